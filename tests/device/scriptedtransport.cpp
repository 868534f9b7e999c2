/*
 * Implements the scripted transport. A write is recorded and may take the first script entry,
 * queuing its pieces with due times in m_pending. deliverDue moves pieces that have come due into
 * m_input whenever bytes are counted, read or written. readData drains m_input until the request
 * is filled or the link stays silent for the time-out. Every time comes from now(), which is
 * either the injected clock or the elapsed timer started in the constructor.
 */
#include "scriptedtransport.h"

#include "core/checksums.h"

#include <cstring>
#include <memory>

ScriptedTransport::ScriptedTransport(const QString &typeName, QObject *parent)
    : ZovHardware(parent)
    , m_typeName(typeName)
{
    m_clock.start();
}

ScriptedTransport::~ScriptedTransport() = default;

// The counter is shared, so copies of the returned function share one time. Each call advances
// before returning, e.g. with stepMs 10 the calls give 10, 20, 30.
std::function<qint64()> ScriptedTransport::steppingClock(qint64 stepMs)
{
    auto time = std::make_shared<qint64>(0);
    return [time, stepMs] { return *time += stepMs; };
}

void ScriptedTransport::answer(const QByteArray &request, const QByteArray &reply)
{
    m_script.append({ request, { reply }, 0 });
}

void ScriptedTransport::answerInPieces(const QByteArray &request,
                                       const QList<QByteArray> &pieces, int intervalMs)
{
    m_script.append({ request, pieces, intervalMs });
}

void ScriptedTransport::arrive(const QByteArray &bytes)
{
    m_input.append(bytes);
}

void ScriptedTransport::failWrites(int count, qint64 accepted)
{
    m_failingWrites = count;
    m_acceptedOnFailure = accepted;
}

void ScriptedTransport::breakLink(const QString &error)
{
    m_brokenLink = error;
}

void ScriptedTransport::setOpenResult(bool ok, const QString &error)
{
    m_openOk = ok;
    m_openError = error;
}

void ScriptedTransport::setLinkIdentity(const QString &serialNumber, const QString &chipId)
{
    m_linkSerial = serialNumber;
    m_linkChipId = chipId;
}

QByteArray ScriptedTransport::written() const
{
    QByteArray all;
    for (const QByteArray &bytes : m_writes)
        all.append(bytes);
    return all;
}

QByteArray ScriptedTransport::unread() const
{
    QByteArray all = m_input;
    for (const Piece &piece : m_pending)
        all.append(piece.bytes);
    return all;
}

bool ScriptedTransport::enumerateDevices()
{
    ZovHardware::enumerateDevices();
    if (m_listingFails)
        return false;
    // The base enumeration runs first, even when listing is made to fail, and the scripted units
    // then replace its list.
    devices() = m_units;
    return true;
}

qint64 ScriptedTransport::bytesAvailable() const
{
    // Pieces already due are counted, plus whatever the base buffer holds.
    deliverDue();
    return m_input.size() + ZovHardware::bytesAvailable();
}

bool ScriptedTransport::openDevice()
{
    ++m_openCount;
    // A failed open leaves the serial number and chip id as they were.
    if (!m_openOk) {
        setLastError(m_openError);
        return false;
    }
    setSerialNumber(m_linkSerial);
    setChipId(m_linkChipId);
    return true;
}

void ScriptedTransport::deliverDue() const
{
    const qint64 time = now();
    // writeData clears m_pending before queueing, so the pieces stand in rising due order for a
    // non-negative interval, and the loop can stop at the first piece that is not yet due.
    while (!m_pending.isEmpty() && m_pending.first().due <= time)
        m_input.append(m_pending.takeFirst().bytes);
}

qint64 ScriptedTransport::readData(char *data, qint64 maxSize)
{
    ++m_readCount;
    QElapsedTimer waited;
    waited.start();
    // A broken link fails at once, without waiting for the time-out.
    if (!m_brokenLink.isEmpty()) {
        setLastError(m_brokenLink);
        return 0;
    }
    qint64 got = 0;
    qint64 silenceStart = now();
    // The silence window restarts after each arrival. With a time-out of 100 and pieces 50 apart,
    // a read spanning several pieces completes instead of timing out.
    while (now() - silenceStart < timeout()) {
        if (isAborted()) {
            m_lastReadWait = waited.elapsed();
            return 0;
        }
        deliverDue();
        if (m_input.isEmpty()) {
            // Lets queued events run, such as an abort, while nothing has arrived.
            processEventsBriefly();
            continue;
        }
        // Copies no more than is still missing from maxSize; the rest stays in m_input for the
        // next read.
        const qint64 count = qMin<qint64>(maxSize - got, m_input.size());
        std::memcpy(data + got, m_input.constData(), size_t(count));
        m_input.remove(0, int(count));
        got += count;
        if (got == maxSize)
            break;
        silenceStart = now();
    }
    m_lastReadWait = waited.elapsed();
    return got;
}

qint64 ScriptedTransport::writeData(const char *data, qint64 len)
{
    ZovHardware::writeData(data, len);
    // What is still due of an earlier answer is abandoned with it, so that a test's exchanges
    // never mix.
    m_pending.clear();
    const QByteArray bytes(data, int(len));
    if (m_failingWrites > 0) {
        --m_failingWrites;
        // A failed write keeps at most len bytes, triggers no script entry, and returns the count
        // it kept.
        const qint64 accepted = qMin(m_acceptedOnFailure, len);
        if (accepted > 0)
            m_writes.append(bytes.left(int(accepted)));
        setLastError(QStringLiteral("write failed"));
        return accepted;
    }
    m_writes.append(bytes);
    // Only the first entry is checked, so a non-matching write leaves the whole script waiting.
    if (!m_script.isEmpty()
        && (m_script.first().request.isEmpty() || m_script.first().request == bytes)) {
        const Entry entry = m_script.takeFirst();
        const qint64 time = now();
        for (int i = 0; i < entry.pieces.size(); ++i)
            m_pending.append({ time + qint64(i) * entry.intervalMs, entry.pieces.at(i) });
        deliverDue();
    }
    return len;
}
