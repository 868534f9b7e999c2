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

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A percent-encoded character at pos, encoded once ("%3D") or more ("%253D": "%25" is the
// percent sign, and each one wraps a further layer). Returns how many times it is encoded, 0
// when no encoded character stands at pos; *value receives the character and *end the position
// after it.
int percentEncodedAt(const QString &text, int pos, int *value, int *end)
{
    if (pos >= text.size() || text.at(pos) != QLatin1Char('%'))
        return 0;
    int depth = 0;
    int p = pos + 1;
    while (p + 1 < text.size()) {
        const int high = hexDigit(text.at(p));
        const int low = hexDigit(text.at(p + 1));
        if (high < 0 || low < 0)
            break;
        *value = high * 16 + low;
        p += 2;
        ++depth;
        if (*value != 0x25)
            break;
    }
    *end = p;
    return depth;
}

// Whether a word can begin at pos: at the start, after a character that is no part of a word,
// or after the percent-encoded form of such a character ("%26pass" in an encoded query).
bool startsWord(const QString &text, int pos)
{
    if (pos == 0 || !isWordChar(text.at(pos - 1)))
        return true;
    int start = pos - 3;
    while (start >= 0 && text.at(start) != QLatin1Char('%')) {
        if (start < 1 || text.at(start) != QLatin1Char('5')
            || text.at(start - 1) != QLatin1Char('2'))
            return false;
        start -= 2;
    }
    int value = 0;
    int end = 0;
    return start >= 0 && percentEncodedAt(text, start, &value, &end) > 0 && end == pos
        && !isWordChar(QChar(ushort(value)));
}

// Length of the secret name that stands at pos as a whole word; 0 when none does.
int secretNameAt(const QString &text, int pos)
{
    const QChar first = text.at(pos).toLower();
    if (first != QLatin1Char('l') && first != QLatin1Char('p'))
        return 0;
    if (!startsWord(text, pos))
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

// Where the quoted value that starts at pos ends; limit (the end of the text, or of the URL
// authority the value stands in) when it is not closed before, so that an unclosed secret is
// masked to the end rather than shown.
int quotedValueEnd(const QString &text, int pos, int limit, const QString &quote)
{
    const QChar quoteChar = quote.back();
    const int escapes = quote.size() - 1;
    for (int i = pos; i < limit; ++i) {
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
    return limit;
}

// A bare value after a quoted name is a JSON token (a number, true, false, null) or a value in
// Qt's debug form of a map, both of which end at a space or a delimiter.
bool endsTokenValue(QChar c)
{
    static const QString terminators = QStringLiteral("&#\"',;)}]<>\\");
    return c.isSpace() || terminators.contains(c);
}

// Where a bare value after an unquoted name ("pass=...", "Password: ...") ends. A password may
// hold spaces and any punctuation, and Qt shows the URLs in its texts with the spaces of their
// query values decoded, so the value runs to the next parameter ('&'), a double quote (with the
// backslashes that escape it) or the end of the line. A value whose '=' is percent-encoded
// (depth layers deep) also ends at an '&' encoded no deeper than that '=': its own '&'
// characters are encoded once more.
int plainValueEnd(const QString &text, int pos, int limit, int depth)
{
    for (int i = pos; i < limit; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&') || isLineEnd(c))
            return i;
        if (c == QLatin1Char('"')) {
            int start = i;
            while (start > pos && text.at(start - 1) == QLatin1Char('\\'))
                --start;
            return start;
        }
        int value = 0;
        int end = 0;
        const int encoded = depth > 0 ? percentEncodedAt(text, i, &value, &end) : 0;
        if (encoded > 0 && encoded <= depth && value == '&')
            return i;
    }
    return limit;
}

// Qt keeps these encoded in a URL's user info (with '%' and the control characters), so they
// end its authority; spaces and the rest of the punctuation are shown as they are.
bool endsAuthority(QChar c)
{
    static const QString terminators = QStringLiteral("/?#\"\\<>");
    return c.unicode() < 0x20 || terminators.contains(c);
}

// The authority of a URL ("user:password@host:port"): where it starts and ends, and its user
// info's last '@' and first ':' (-1 when it has none).
struct Authority
{
    int start = -1;
    int end = -1;
    int at = -1;
    int colon = -1;
};

// Whether pos holds "://" after a URL scheme; fills in the authority that follows.
bool authorityAt(const QString &text, int pos, Authority *authority)
{
    if (pos == 0 || text.at(pos) != QLatin1Char(':')
        || !text.midRef(pos).startsWith(QLatin1String("://")))
        return false;
    const QChar scheme = text.at(pos - 1);
    if (!(scheme.isLetterOrNumber() || scheme == QLatin1Char('+') || scheme == QLatin1Char('-')
          || scheme == QLatin1Char('.')))
        return false;
    authority->start = pos + 3;
    authority->at = -1;
    authority->colon = -1;
    int i = authority->start;
    for (; i < text.size() && !endsAuthority(text.at(i)); ++i) {
        if (text.at(i) == QLatin1Char('@'))
            authority->at = i;
    }
    authority->end = i;
    if (authority->at >= 0) {
        const int colon = text.indexOf(QLatin1Char(':'), authority->start);
        if (colon >= 0 && colon < authority->at)
            authority->colon = colon;
    }
    return true;
}

} // namespace

QString maskCredentials(const QString &text)
{
    QString result;
    int copied = 0;
    auto mask = [&](int start, int end) {
        result += text.midRef(copied, start - copied);
        result += Mask;
        copied = end;
    };
    int pos = 0;
    const int size = text.size();
    // A value that starts inside a URL's authority ends with it at the latest: were it to
    // swallow the character that ends the authority, masking the text again would read the
    // authority, and perhaps a user info, differently.
    int authorityEnd = -1;
    int nextComma = -2;
    while (pos < size) {
        Authority authority;
        if (authorityAt(text, pos, &authority)) {
            authorityEnd = authority.end;
            if (authority.at < 0) {
                pos = authority.start;
                continue;
            }
            // The user name stays; the password goes.
            if (authority.colon >= 0 && authority.at > authority.colon + 1)
                mask(authority.colon + 1, authority.at);
            pos = authority.at + 1;
            continue;
        }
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
        // name=value, name: value, "name": value, Qt's debug form of a map entry,
        // ("name", value), and a percent-encoded query inside a query, name%3Dvalue.
        bool separated = p < size
            && (text.at(p) == QLatin1Char('=') || text.at(p) == QLatin1Char(':')
                || (quotedName && text.at(p) == QLatin1Char(',')));
        int depth = 0;
        if (separated) {
            ++p;
        } else if (!quotedName) {
            int value = 0;
            int end = 0;
            depth = percentEncodedAt(text, p, &value, &end);
            separated = depth > 0 && value == '=';
            if (separated)
                p = end;
        }
        if (!separated) {
            pos += nameLength;
            continue;
        }
        while (p < size && isBlank(text.at(p)))
            ++p;
        // Qt's debug form of a variant: QVariant(QString, "secret").
        if (text.midRef(p).startsWith(QLatin1String("QVariant("))) {
            // The next comma is looked up once for all the names before it, so that a text
            // full of names without one is not searched to its end again and again.
            if (nextComma != -1 && nextComma < p)
                nextComma = text.indexOf(QLatin1Char(','), p);
            if (nextComma >= 0) {
                p = nextComma + 1;
                while (p < size && isBlank(text.at(p)))
                    ++p;
            }
        }

        const QString quote = openingQuoteAt(text, p);
        const int valueStart = p + quote.size();
        const int limit = pos < authorityEnd && valueStart <= authorityEnd ? authorityEnd : size;
        int valueEnd = valueStart;
        int next = valueStart;
        if (!quote.isEmpty()) {
            valueEnd = quotedValueEnd(text, valueStart, limit, quote);
            next = valueEnd < limit ? valueEnd + quote.size() : limit;
        } else if (quotedName) {
            while (valueEnd < limit && !endsTokenValue(text.at(valueEnd)))
                ++valueEnd;
            next = valueEnd;
        } else {
            valueEnd = plainValueEnd(text, valueStart, limit, depth);
            next = valueEnd;
        }
        if (valueEnd > valueStart)
            mask(valueStart, valueEnd);
        pos = qMax(next, pos + nameLength);
    }
    if (copied == 0)
        return text;
    result += text.midRef(copied);
    return result;
}
