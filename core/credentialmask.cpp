#include "core/credentialmask.h"

#include <QVarLengthArray>

namespace {

// Names whose values are secrets; where one name begins another, the longer comes first.
const QLatin1String SecretNames[] = { QLatin1String("logindata"), QLatin1String("passphrase"),
                                      QLatin1String("password"),  QLatin1String("passwd"),
                                      QLatin1String("pass"),      QLatin1String("pwd") };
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

// The character at pos, read through a JSON escape ("\u0077" is 'w'); *length receives how many
// characters of the text it takes.
QChar charAt(const QString &text, int pos, int *length)
{
    if (text.at(pos) == QLatin1Char('\\') && pos + 5 < text.size()
        && text.at(pos + 1) == QLatin1Char('u')) {
        int value = 0;
        int digits = 0;
        for (; digits < 4; ++digits) {
            const int digit = hexDigit(text.at(pos + 2 + digits));
            if (digit < 0)
                break;
            value = value * 16 + digit;
        }
        if (digits == 4) {
            *length = 6;
            return QChar(ushort(value));
        }
    }
    *length = 1;
    return text.at(pos);
}

// Whether a word can begin at pos: at the start, after a character that is no part of a word,
// after an underscore (a prefixed name such as user_password), or after the percent-encoded form
// of a character that is no part of a word ("%26pass" in an encoded query).
bool startsWord(const QString &text, int pos)
{
    if (pos == 0 || !isWordChar(text.at(pos - 1)) || text.at(pos - 1) == QLatin1Char('_'))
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

// How many characters of the text the secret name at pos takes as a whole word, its letters
// plain or JSON-escaped ("pass\u0077ord"); 0 when none stands there.
int secretNameAt(const QString &text, int pos)
{
    int length = 0;
    const QChar first = charAt(text, pos, &length).toLower();
    if (first != QLatin1Char('l') && first != QLatin1Char('p'))
        return 0;
    // An escaped first letter belongs to a JSON string: the name opens it.
    if (length > 1 ? pos == 0 || !isQuote(text.at(pos - 1)) : !startsWord(text, pos))
        return 0;
    for (const QLatin1String &name : SecretNames) {
        int end = pos;
        int matched = 0;
        while (matched < name.size() && end < text.size()) {
            if (charAt(text, end, &length).toLower() != QLatin1Char(name.at(matched)))
                break;
            end += length;
            ++matched;
        }
        if (matched < name.size())
            continue;
        if (end < text.size() && isWordChar(charAt(text, end, &length)))
            continue;
        return end - pos;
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

// Where a value that opens with a bracket ends: after the bracket that closes it, brackets and
// strings inside it read as they nest ("[["a]\"", 1], {"b": "x)"}]"). A word right before the
// bracket goes with it, as Qt writes a container's type before its items ("QMap((...))"). Strings
// open with a double quote, and with a single quote where the name was quoted by one; their
// quotes carry as many backslashes as the name's quote (JSON inside a JSON string). -1 when no
// bracket opens the value; limit when the bracket is not closed before it, *closed being false.
int bracketedValueEnd(const QString &text, int pos, int limit, const QString &nameQuote,
                      bool *closed)
{
    *closed = false;
    int i = pos;
    while (i < limit && (isWordChar(text.at(i)) || text.at(i) == QLatin1Char(':')))
        ++i;
    static const QString openers = QStringLiteral("([{");
    static const QString closers = QStringLiteral(")]}");
    if (i >= limit || !openers.contains(text.at(i)))
        return -1;
    const int escapes = nameQuote.isEmpty() ? 0 : nameQuote.size() - 1;
    const bool singleQuotes = !nameQuote.isEmpty() && nameQuote.back() == QLatin1Char('\'');
    QVarLengthArray<QChar, 32> expected;
    for (; i < limit; ++i) {
        const QChar c = text.at(i);
        const int opener = openers.indexOf(c);
        if (opener >= 0) {
            expected.append(closers.at(opener));
            continue;
        }
        if (c == expected.last()) {
            expected.removeLast();
            if (expected.isEmpty()) {
                *closed = true;
                return i + 1;
            }
            continue;
        }
        if (c != QLatin1Char('"') && !(singleQuotes && c == QLatin1Char('\''))) {
            // Outside a string a backslash at the name's level escapes what follows it.
            if (escapes == 0 && c == QLatin1Char('\\'))
                ++i;
            continue;
        }
        if (escapes > 0) {
            int run = 0;
            while (i - run > pos && text.at(i - run - 1) == QLatin1Char('\\'))
                ++run;
            if (run != escapes)
                continue;
        }
        const QString quote = text.mid(i - escapes, escapes + 1);
        const int end = quotedValueEnd(text, i + 1, limit, quote);
        if (end >= limit)
            return limit;
        i = end + quote.size() - 1;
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
// query values decoded, so the value runs to the end of the line, or to an escaped double quote
// (with the backslashes that escape it) or one that closes what the value stands in (a quote
// followed by a delimiter or the end). After '=' it is a parameter, which also ends at the next
// '&': a value whose '=' is percent-encoded (depth layers deep) also ends at an '&' encoded no
// deeper than that '=', its own '&' characters being encoded once more. After ':' an '&' is part
// of the password.
int plainValueEnd(const QString &text, int pos, int limit, int depth, bool parameter)
{
    for (int i = pos; i < limit; ++i) {
        const QChar c = text.at(i);
        if ((parameter && c == QLatin1Char('&')) || isLineEnd(c))
            return i;
        if (c == QLatin1Char('"')) {
            int start = i;
            while (start > pos && text.at(start - 1) == QLatin1Char('\\'))
                --start;
            if (start < i || i + 1 >= limit || endsTokenValue(text.at(i + 1)))
                return start;
            continue;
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

// Where a word of user info written without a URL around it, or a URL's user info written raw,
// ends: at a blank, a quote, an angle bracket or a control character.
bool endsUserInfoWord(QChar c)
{
    return c.unicode() <= 0x20 || isQuote(c) || c == QLatin1Char('<') || c == QLatin1Char('>');
}

bool isUserNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_')
        || c == QLatin1Char('-') || c == QLatin1Char('%') || c == QLatin1Char('+');
}

// Whether a secret name with a separator after it ("pass=", "pass:", "pass%3D") stands at pos.
bool assignedNameAt(const QString &text, int pos)
{
    const int length = secretNameAt(text, pos);
    if (length == 0 || pos + length >= text.size())
        return false;
    const QChar next = text.at(pos + length);
    return next == QLatin1Char('=') || next == QLatin1Char(':') || next == QLatin1Char('%');
}

// The end of the word of user info that a position lies in, and the last '@' in it, found once
// for all the positions of the word: a long word full of colons is not searched again and again.
struct UserInfoWord
{
    int end = -1;
    int lastAt = -1;
    // The last "//" and the last secret name with a separator ("pass=") in the word: user info
    // holding either is read as a URL or as that name's value (which may hold the '@' itself).
    int lastSlashes = -1;
    int lastName = -1;
};

// The password of "user:password@host" whose user name starts at pos: true with where the
// password starts (after the ':') and ends (at the last '@' of the word). The password may hold
// any character but a blank, a quote or an angle bracket, so a '/', '?' or '#' in it does not end
// it; one that reads as a port ("host:8080/...") is none.
bool userInfoPasswordAt(const QString &text, int pos, UserInfoWord *word, int *start, int *end)
{
    int colon = pos;
    while (colon < text.size() && isUserNameChar(text.at(colon)))
        ++colon;
    if (colon == pos || colon + 1 >= text.size() || text.at(colon) != QLatin1Char(':'))
        return false;
    // A user name that holds a secret name with a separator ("pass:...", "pass%3D...") is that
    // name with its value.
    for (int i = pos; i < colon; ++i) {
        if (assignedNameAt(text, i))
            return false;
    }
    if (word->end <= colon) {
        word->lastAt = -1;
        word->lastSlashes = -1;
        word->lastName = -1;
        int slashes = -1;
        int name = -1;
        int i = colon + 1;
        for (; i < text.size() && !endsUserInfoWord(text.at(i)); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('/') && text.at(i - 1) == QLatin1Char('/'))
                slashes = i - 1;
            if (c == QLatin1Char('@'))
                word->lastAt = i;
            if (assignedNameAt(text, i))
                name = i;
        }
        word->end = i;
        word->lastSlashes = slashes;
        word->lastName = name;
    }
    const int at = word->lastAt;
    if (at <= colon + 1 || at + 1 >= word->end || !isUserNameChar(text.at(at + 1)))
        return false;
    // A scheme ("http://...") or a URL inside the word is read as a URL.
    if (word->lastSlashes > colon || word->lastName > colon)
        return false;
    int digits = colon + 1;
    while (digits < at && text.at(digits).isDigit())
        ++digits;
    if (digits > colon + 1 && (digits == at || endsAuthority(text.at(digits))))
        return false;
    *start = colon + 1;
    *end = at;
    return true;
}

// The password of a URL's user info typed raw, its '/', '?', '#' or a control character having
// ended the authority before any '@': the user name starts at pos (the authority's start). True
// with where the password starts (after the ':') and ends (at the '@' before the host). A raw
// password may hold anything but what ends a quoted URL ('"', '\', '<', '>'): names with
// separators ("pass:word", "?password=x"), blanks, tabs, line ends and other control characters
// (raw, or as the escapes of a JSON text) among them. It runs to the last '@' before the first
// blank or line end that follows an '@'. Digits alone before the '/', '?', '#' or control
// character are a port, not a password.
bool rawUrlPasswordAt(const QString &text, int pos, int *start, int *end)
{
    int colon = pos;
    while (colon < text.size() && isUserNameChar(text.at(colon)))
        ++colon;
    if (colon + 1 >= text.size() || text.at(colon) != QLatin1Char(':'))
        return false;
    int digits = colon + 1;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    if (digits > colon + 1 && (digits == text.size() || endsAuthority(text.at(digits))))
        return false;
    int at = -1;
    for (int i = colon + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // In a JSON text a control character is an escape ("\t", "\u0001"), which goes with the
        // password; an escaped quote or backslash ends what the URL stands in.
        if (c == QLatin1Char('\\') && i + 1 < text.size() && text.at(i + 1).isLetterOrNumber()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('<')
            || c == QLatin1Char('>') || (at >= 0 && c.isSpace()))
            break;
        if (c == QLatin1Char('@'))
            at = i;
    }
    if (at < 0 || at + 1 >= text.size() || !isUserNameChar(text.at(at + 1)))
        return false;
    *start = colon + 1;
    *end = at;
    return true;
}

// Whether user info without a URL around it may start at pos: a letter or a digit at the start,
// after a blank or after a character that opens or separates a value.
bool startsUserInfoWord(const QString &text, int pos)
{
    // A user name starts with a letter or a digit, never with what ends a value before it.
    if (!text.at(pos).isLetterOrNumber())
        return false;
    if (pos == 0)
        return true;
    static const QString openers = QStringLiteral("\"'(<[{=,;");
    const QChar before = text.at(pos - 1);
    return before.isSpace() || openers.contains(before);
}

} // namespace

namespace {

// One reading of the text: the secrets it finds, masked.
QString maskOnce(const QString &text)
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
    UserInfoWord userInfoWord;
    while (pos < size) {
        Authority authority;
        int passwordStart = 0;
        int passwordEnd = 0;
        if (authorityAt(text, pos, &authority)) {
            authorityEnd = authority.end;
            if (authority.at < 0) {
                // A password typed raw, whose '/', '?' or '#' ended the authority early. Once
                // it is masked, the authority runs on from its '@' to the first character that
                // ends one.
                if (rawUrlPasswordAt(text, authority.start, &passwordStart, &passwordEnd)) {
                    mask(passwordStart, passwordEnd);
                    int end = passwordEnd + 1;
                    while (end < size && !endsAuthority(text.at(end)))
                        ++end;
                    authorityEnd = end;
                    pos = passwordEnd + 1;
                    continue;
                }
                pos = authority.start;
                continue;
            }
            // The user name stays; the password goes.
            if (authority.colon >= 0 && authority.at > authority.colon + 1)
                mask(authority.colon + 1, authority.at);
            pos = authority.at + 1;
            continue;
        }
        // User info without a URL around it: "anna:secret@relay.test".
        if (pos >= authorityEnd && startsUserInfoWord(text, pos)
            && userInfoPasswordAt(text, pos, &userInfoWord, &passwordStart, &passwordEnd)) {
            mask(passwordStart, passwordEnd);
            pos = passwordEnd + 1;
            continue;
        }
        const int nameLength = secretNameAt(text, pos);
        if (nameLength == 0) {
            ++pos;
            continue;
        }
        // A quoted name ("pass", 'pass', \"pass\", "user_pass") is closed by the same quote.
        int p = pos + nameLength;
        bool quotedName = false;
        QString nameQuote;
        int wordStart = pos;
        while (wordStart > 0 && isWordChar(text.at(wordStart - 1)))
            --wordStart;
        if (wordStart > 0 && isQuote(text.at(wordStart - 1))) {
            int quoteEnd = p;
            while (quoteEnd < size && text.at(quoteEnd) == QLatin1Char('\\'))
                ++quoteEnd;
            if (quoteEnd < size && text.at(quoteEnd) == text.at(wordStart - 1)) {
                nameQuote = text.mid(p, quoteEnd + 1 - p);
                p = quoteEnd + 1;
                quotedName = true;
            }
        }
        // The separator may stand on a line of its own (JSON written one token a line).
        while (p < size && (isBlank(text.at(p)) || isLineEnd(text.at(p))))
            ++p;
        // name=value, name: value, "name": value, Qt's debug form of a map entry,
        // ("name", value), and a percent-encoded query inside a query, name%3Dvalue.
        bool separated = p < size
            && (text.at(p) == QLatin1Char('=') || text.at(p) == QLatin1Char(':')
                || (quotedName && text.at(p) == QLatin1Char(',')));
        int depth = 0;
        const bool parameter = separated && text.at(p) == QLatin1Char('=');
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
        // Nothing after the separator on its line: the value is on the next one.
        if (p < size && isLineEnd(text.at(p))) {
            int q = p + (text.midRef(p).startsWith(QLatin1String("\r\n")) ? 2 : 1);
            while (q < size && isBlank(text.at(q)))
                ++q;
            if (q < size && !isLineEnd(text.at(q)))
                p = q;
        }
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
        } else {
            // An array, an object or a tuple ("[...]", "{...}", "(...)", "QMap(...)") goes whole,
            // to its closing bracket.
            bool closed = false;
            const int bracketEnd = bracketedValueEnd(text, valueStart, limit, nameQuote, &closed);
            if (quotedName) {
                if (bracketEnd >= 0) {
                    valueEnd = bracketEnd;
                } else {
                    while (valueEnd < limit && !endsTokenValue(text.at(valueEnd)))
                        ++valueEnd;
                }
            } else {
                valueEnd = plainValueEnd(text, valueStart, limit, depth, parameter || depth > 0);
                // A bare value may itself hold brackets and run on after them; one whose
                // bracket is not closed (a message cut short) goes to the end of its line.
                if (bracketEnd >= 0 && !closed) {
                    int lineEnd = valueStart;
                    while (lineEnd < limit && !isLineEnd(text.at(lineEnd)))
                        ++lineEnd;
                    valueEnd = qMax(valueEnd, lineEnd);
                } else {
                    valueEnd = qMax(valueEnd, bracketEnd);
                }
            }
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

} // namespace

QString maskCredentials(const QString &text)
{
    // What one reading masks can change how the rest reads: a masked value no longer holds the
    // '@' or the separator that hid a secret before it ("G://a:/@Pass :@"). The text is read
    // again until a reading finds nothing more, so masking a masked text changes nothing. Each
    // reading only masks more, and a value already masked reads as masked again; the bound
    // is a backstop.
    QString masked = maskOnce(text);
    if (masked.isSharedWith(text))
        return masked;
    for (int reading = 0; reading < 16; ++reading) {
        QString again = maskOnce(masked);
        if (again.isSharedWith(masked) || again == masked)
            break;
        masked = std::move(again);
    }
    return masked;
}
