#include "core/credentialmask.h"

namespace {

// Names whose values are secrets; where one name begins another, the longer comes first.
const QLatin1String SecretNames[] = { QLatin1String("logindata"), QLatin1String("password"),
                                      QLatin1String("passwd"), QLatin1String("pass"),
                                      QLatin1String("pwd") };
const QLatin1String Mask("***");

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Length of the secret name that stands at pos as a whole word; 0 when none does.
int secretNameAt(const QString &text, int pos)
{
    const QChar first = text.at(pos).toLower();
    if (first != QLatin1Char('l') && first != QLatin1Char('p'))
        return 0;
    if (pos > 0 && isWordChar(text.at(pos - 1)))
        return 0;
    for (const QLatin1String &name : SecretNames) {
        const int end = pos + name.size();
        if (end > text.size() || text.midRef(pos, name.size()).compare(name, Qt::CaseInsensitive))
            continue;
        if (end < text.size() && isWordChar(text.at(end)))
            continue;
        return name.size();
    }
    return 0;
}

// The quote that opens a value at pos: a quote character, possibly preceded by the backslashes
// that escape it (JSON carried inside a JSON string). Empty when the value is bare.
QString openingQuoteAt(const QString &text, int pos)
{
    int end = pos;
    while (end < text.size() && text.at(end) == QLatin1Char('\\'))
        ++end;
    if (end < text.size() && isQuote(text.at(end)))
        return text.mid(pos, end - pos + 1);
    return QString();
}

// Where the quoted value that starts at pos ends; the end of the text when it is not closed, so
// that an unclosed secret is masked to the end rather than shown.
int quotedValueEnd(const QString &text, int pos, const QString &quote)
{
    const QChar quoteChar = quote.back();
    const int escapes = quote.size() - 1;
    for (int i = pos; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (escapes == 0) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quoteChar)
                return i;
            continue;
        }
        if (c != quoteChar)
            continue;
        int run = 0;
        while (i - run - 1 >= pos && text.at(i - run - 1) == QLatin1Char('\\'))
            ++run;
        if (run == escapes)
            return i - escapes;
    }
    return text.size();
}

bool endsBareValue(QChar c)
{
    static const QString terminators = QStringLiteral("&#\"',;)}]<>\\");
    return c.isSpace() || terminators.contains(c);
}

} // namespace

QString maskCredentials(const QString &text)
{
    QString result;
    int copied = 0;
    int pos = 0;
    const int size = text.size();
    while (pos < size) {
        const int nameLength = secretNameAt(text, pos);
        if (nameLength == 0) {
            ++pos;
            continue;
        }
        // A quoted name ("pass", 'pass', \"pass\") is closed by the same quote.
        int p = pos + nameLength;
        bool quotedName = false;
        if (pos > 0 && isQuote(text.at(pos - 1))) {
            int quoteEnd = p;
            while (quoteEnd < size && text.at(quoteEnd) == QLatin1Char('\\'))
                ++quoteEnd;
            if (quoteEnd < size && text.at(quoteEnd) == text.at(pos - 1)) {
                p = quoteEnd + 1;
                quotedName = true;
            }
        }
        while (p < size && isBlank(text.at(p)))
            ++p;
        // name=value, name: value, "name": value, and Qt's debug form of a map entry,
        // ("name", value).
        const bool separated = p < size
            && (text.at(p) == QLatin1Char('=') || text.at(p) == QLatin1Char(':')
                || (quotedName && text.at(p) == QLatin1Char(',')));
        if (!separated) {
            pos += nameLength;
            continue;
        }
        ++p;
        while (p < size && isBlank(text.at(p)))
            ++p;
        // Qt's debug form of a variant: QVariant(QString, "secret").
        if (text.midRef(p).startsWith(QLatin1String("QVariant("))) {
            const int comma = text.indexOf(QLatin1Char(','), p);
            if (comma >= 0) {
                p = comma + 1;
                while (p < size && isBlank(text.at(p)))
                    ++p;
            }
        }

        int valueStart = p;
        int valueEnd = p;
        int next = p;
        const QString quote = openingQuoteAt(text, p);
        if (!quote.isEmpty()) {
            valueStart = p + quote.size();
            valueEnd = quotedValueEnd(text, valueStart, quote);
            next = qMin(size, valueEnd + quote.size());
        } else {
            while (valueEnd < size && !endsBareValue(text.at(valueEnd)))
                ++valueEnd;
            next = valueEnd;
        }
        if (valueEnd > valueStart) {
            result += text.midRef(copied, valueStart - copied);
            result += Mask;
            copied = valueEnd;
        }
        pos = qMax(next, pos + nameLength);
    }
    if (copied == 0)
        return text;
    result += text.midRef(copied);
    return result;
}
