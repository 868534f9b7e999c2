#pragma once

#include <QString>

#include <stdexcept>

// An error of the chakra music engine (the WAV reader and writer, the pitch shifter, the MP3
// encoder). what() holds the English text, for the log and for callers without translations;
// message() the text in the interface language, for the user.
class ChakraMusicError : public std::runtime_error
{
public:
    // text: a source text marked with QT_TRANSLATE_NOOP("ChakraMusicError", ...); its %1, when
    // it has one, takes the argument. A reason (the system's, for a file that could not be
    // written) follows the text on a line of its own.
    explicit ChakraMusicError(const char *text, const QString &argument = QString(),
                              const QString &reason = QString());
    // A text that is already in the interface language (the library loader's).
    static ChakraMusicError translated(const QString &text);

    QString message() const;

private:
    ChakraMusicError(const QString &english, const char *text, const QString &argument,
                     const QString &reason);

    const char *m_text;
    QString m_argument;
    QString m_reason;
};
