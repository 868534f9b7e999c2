#include "web/textends.h"

namespace {

// How many of the bytes form whole characters: the last character is left out when its bytes
// end before its first byte says it does.
int wholeCharacters(const QByteArray &bytes)
{
    const int size = bytes.size();
    for (int i = size - 1; i >= qMax(0, size - 3); --i) {
        const uchar byte = uchar(bytes.at(i));
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte
        if (byte < 0xC0)
            return size;
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        return size - i < length ? i : size;
    }
    return size;
}

} // namespace

TextEnds::TextEnds(int length)
    : m_length(length)
{ }

int TextEnds::firstNonSpace(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

int TextEnds::endOfNonSpace(const QString &text)
{
    int i = text.size();
    while (i > 0 && text.at(i - 1).isSpace())
        --i;
    return i;
}

QString TextEnds::decoded(const QByteArray &bytes) const
{
    // QString::fromUtf8 drops a byte order mark at the start of what it reads; past the text's
    // start the mark is a character of the text.
    if (!m_started)
        return QString::fromUtf8(bytes);
    return QString::fromUtf8(' ' + bytes).mid(1);
}

void TextEnds::add(const QByteArray &bytes)
{
    const QByteArray text = m_pending + bytes;
    const int whole = wholeCharacters(text);
    m_pending = text.mid(whole);
    if (whole == 0)
        return;
    addText(decoded(text.left(whole)));
    m_started = true;
}

void TextEnds::addText(const QString &text)
{
    if (m_head.size() <= m_length) {
        m_head += text;
        m_head.remove(0, firstNonSpace(m_head));
        if (m_head.size() > m_length)
            m_head.truncate(m_length + 1);
    }
    m_tail += text;
    const int end = endOfNonSpace(m_tail);
    m_tail = m_tail.left(end).right(m_length) + m_tail.mid(end).right(m_length);
}

QString TextEnds::head() const
{
    TextEnds ends = *this;
    ends.addText(decoded(m_pending));
    return ends.m_head.left(m_length);
}

QString TextEnds::tail() const
{
    TextEnds ends = *this;
    ends.addText(decoded(m_pending));
    return ends.m_tail.left(endOfNonSpace(ends.m_tail)).right(m_length);
}
