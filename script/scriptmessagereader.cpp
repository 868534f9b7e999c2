/*
 * Collects incoming bytes in one buffer and hands out whole frames from m_offset. Consumed bytes
 * are removed only at the next append.
 */
#include "script/scriptmessagereader.h"

#include <QtEndian>

ScriptMessageReader::ScriptMessageReader(qint64 maximumFrame)
    : m_maximumFrame(maximumFrame)
{ }

void ScriptMessageReader::append(const QByteArray &bytes)
{
    if (m_broken)
        return;
    // What has been read already goes before the buffer grows again.
    if (m_offset > 0) {
        m_buffer.remove(0, m_offset);
        m_offset = 0;
    }
    m_buffer.append(bytes);
}

bool ScriptMessageReader::next(ScriptMessage *message)
{
    // Fewer than four bytes cannot hold the length yet.
    if (m_broken || m_buffer.size() - m_offset < 4)
        return false;
    const quint32 length = qFromBigEndian<quint32>(m_buffer.constData() + m_offset);
    // A zero length cannot hold the kind byte. Once broken, the reader stays broken.
    if (length == 0 || qint64(length) > m_maximumFrame) {
        m_broken = true;
        return false;
    }
    // A length of 11 needs 15 bytes from m_offset.
    if (qint64(m_buffer.size() - m_offset - 4) < qint64(length))
        return false;
    const quint8 kind = quint8(m_buffer.at(m_offset + 4));
    if (kind > ScriptMessage::Finished) {
        m_broken = true;
        return false;
    }
    message->kind = ScriptMessage::Kind(kind);
    message->body = m_buffer.mid(m_offset + 5, int(length) - 1);
    m_offset += 4 + int(length);
    return true;
}
