#pragma once

#include <QByteArray>
#include <QString>

// The first and the last few characters of a UTF-8 text that arrives in pieces, without the white
// space around it, kept as the text goes by: whether a downloaded file arrived whole shows at its
// two ends, and the file runs to megabytes. The ends are those that reading the whole text at
// once gives (QString::fromUtf8, trimmed), wherever the pieces cut it: a character cut in two
// waits for its rest, a byte order mark counts only at the text's start, and bytes that end the
// text in the middle of a character are a character that is not white space.
class TextEnds
{
public:
    explicit TextEnds(int length);

    void add(const QByteArray &bytes);
    // Up to `length` characters of the text's start and end, white space aside.
    QString head() const;
    QString tail() const;

    // Where the white space at the start of a text ends, and where the white space at its end
    // begins.
    static int firstNonSpace(const QString &text);
    static int endOfNonSpace(const QString &text);

private:
    // The text of bytes that begin at a character's start and end at a character's end.
    QString decoded(const QByteArray &bytes) const;
    void addText(const QString &text);

    const int m_length;
    bool m_started = false;
    // The bytes of a character that the next piece may complete.
    QByteArray m_pending;
    // The start without its white space, until it is longer than the length.
    QString m_head;
    // The last characters before the white space at the end (up to the length), then that white
    // space (up to the length: no more of it can count).
    QString m_tail;
};
