#include "core/textutils.h"

#include <array>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <cmath>

QString escapeHtml(const QString &text, bool full)
{
    QString result = text;
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    result.replace(QLatin1Char('\''), QLatin1String("&#039;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    if (full) {
        // Spaces and tabs before line feeds: the space inside "<br />" is part of the tag.
        result.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        result.replace(QLatin1Char('\t'), QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;"));
        result.replace(QLatin1Char('\n'), QLatin1String("<br />\n"));
    }
    return result;
}

QByteArray bytesFromBase64(const QString &text)
{
    // The value of each ASCII character in the alphabet; -1 for the rest.
    static const auto values = [] {
        std::array<signed char, 128> table {};
        table.fill(-1);
        for (int i = 0; i < 26; ++i) {
            table[std::size_t('A' + i)] = static_cast<signed char>(i);
            table[std::size_t('a' + i)] = static_cast<signed char>(26 + i);
        }
        for (int i = 0; i < 10; ++i)
            table[std::size_t('0' + i)] = static_cast<signed char>(52 + i);
        table[std::size_t('+')] = 62;
        table[std::size_t('/')] = 63;
        return table;
    }();
    QByteArray bytes(int((qint64(text.size()) * 3) / 4) + 3, Qt::Uninitialized);
    char *out = bytes.data();
    uint buffer = 0;
    int bits = 0;
    const ushort *in = text.utf16();
    const ushort *const end = in + text.size();
    const auto value = [](ushort c) { return c < 128 ? int(values[c]) : -1; };
    while (in != end) {
        // Whole groups of four characters of the alphabet give three bytes at once.
        if (bits == 0 && end - in >= 4 && ((in[0] | in[1] | in[2] | in[3]) & 0xFF80) == 0) {
            const int a = values[in[0]];
            const int b = values[in[1]];
            const int c = values[in[2]];
            const int d = values[in[3]];
            if ((a | b | c | d) >= 0) {
                const uint group = (uint(a) << 18) | (uint(b) << 12) | (uint(c) << 6) | uint(d);
                out[0] = char(group >> 16);
                out[1] = char(group >> 8);
                out[2] = char(group);
                out += 3;
                in += 4;
                continue;
            }
        }
        const int d = value(*in++);
        if (d < 0)
            continue;
        buffer = (buffer << 6) | uint(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            *out++ = char(buffer >> bits);
            buffer &= (1u << bits) - 1;
        }
    }
    bytes.truncate(int(out - bytes.data()));
    return bytes;
}

namespace {

bool isHtmlBlank(ushort c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The plain text a document makes of HTML without markup or entities, read without building
// one: runs of blanks and line ends become one space, those at the start none. False, leaving
// the rest to the document, for a text with a '<' or an '&', or with a character the document
// turns into another (other white space, control characters).
bool markupFreePlainText(const QString &html, QString *text)
{
    text->resize(html.size());
    QChar *out = text->data();
    bool blank = false;
    for (const QChar c : html) {
        const ushort u = c.unicode();
        if (isHtmlBlank(u)) {
            blank = out != text->constData();
            continue;
        }
        if (u == '<' || u == '&' || u < 0x20 || c.isSpace() || u == 0xfdd0 || u == 0xfdd1)
            return false;
        if (blank)
            *out++ = QLatin1Char(' ');
        blank = false;
        *out++ = c;
    }
    if (blank)
        *out++ = QLatin1Char(' ');
    text->truncate(int(out - text->constData()));
    return true;
}

} // namespace

QString htmlToPlainText(const QString &html, int maxLength)
{
    // Most texts (the news feed's titles among them) hold no markup: a whole document per text
    // would cost far more than reading them.
    QString text;
    if (!markupFreePlainText(html, &text))
        text = QTextDocumentFragment::fromHtml(html).toPlainText();
    if (maxLength > 0 && maxLength < text.size())
        text.truncate(maxLength);
    return text.trimmed();
}

QString htmlBodyText(const QString &html, int maxLength)
{
    QString text = html;
    const int bodyStart = text.indexOf(QLatin1String("<body"));
    if (bodyStart >= 0) {
        text.remove(0, bodyStart);
        text.remove(0, text.indexOf(QLatin1Char('>')) + 1);
        const int bodyEnd = text.lastIndexOf(QLatin1String("</body>"));
        if (bodyEnd >= 0)
            text.truncate(bodyEnd);
    }
    if (maxLength > 0)
        text = htmlToPlainText(text, maxLength);
    return text.trimmed();
}

bool isValidEmail(const QString &text)
{
    // A search: a text that holds an address among other words passes, and is used whole.
    static const QRegularExpression address(
        QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,16}\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return address.match(text).hasMatch();
}

QString durationText(quint32 seconds, bool withSeconds)
{
    const QLatin1Char zero('0');
    QString text = QStringLiteral("%1:%2")
                       .arg(seconds / 3600, 2, 10, zero)
                       .arg((seconds % 3600) / 60, 2, 10, zero);
    if (withSeconds)
        text += QStringLiteral(":%1").arg(seconds % 60, 2, 10, zero);
    return text;
}

QString languageDigits(const QString &text)
{
    const QChar zero = QLocale().zeroDigit();
    if (zero == QLatin1Char('0'))
        return text;
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(zero.unicode() + (c.unicode() - '0'));
    }
    return result;
}

QString timeSeparator()
{
    // What the language's short time format puts between the hours and the minutes; a format
    // with words there ("H 'h' mm") falls back to the colon.
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    int from = 0;
    while (from < format.size() && format.at(from).toLower() != QLatin1Char('h'))
        ++from;
    while (from < format.size() && format.at(from).toLower() == QLatin1Char('h'))
        ++from;
    const int minutes = format.indexOf(QLatin1Char('m'), from);
    if (minutes != from + 1)
        return QStringLiteral(":");
    const QChar separator = format.at(from);
    if (separator.isLetterOrNumber() || separator.isSpace() || separator == QLatin1Char('\''))
        return QStringLiteral(":");
    return QString(separator);
}

QString clockText(const QTime &time, bool withSeconds)
{
    if (!time.isValid())
        return QString();
    const QString separator = timeSeparator();
    const QLatin1Char zero('0');
    QString text = QStringLiteral("%1%2%3")
                       .arg(time.hour(), 2, 10, zero)
                       .arg(separator)
                       .arg(time.minute(), 2, 10, zero);
    if (withSeconds)
        text += separator + QStringLiteral("%1").arg(time.second(), 2, 10, zero);
    return languageDigits(text);
}

QString timestampText(const QDateTime &time, quint32 durationSeconds, bool withSeconds)
{
    if (!time.isValid())
        return QString();
    const QDateTime local = time.toLocalTime();
    QString text = languageDigits(QLocale::c().toString(local.date(), QStringLiteral("yyyy-MM-dd")))
        + QLatin1Char(' ') + clockText(local.time(), withSeconds);
    if (durationSeconds != 0)
        text += QStringLiteral(" (%1)").arg(languageDigits(durationText(durationSeconds, withSeconds)));
    return leftToRightIsolated(text);
}

QString timestampText(quint32 epochSeconds, quint32 durationSeconds, bool withSeconds)
{
    return timestampText(QDateTime::fromSecsSinceEpoch(epochSeconds, Qt::LocalTime),
                         durationSeconds, withSeconds);
}

QString leftToRightIsolated(const QString &text)
{
    if (text.isEmpty() || QLocale().textDirection() != Qt::RightToLeft)
        return text;
    return QChar(0x2066) + text + QChar(0x2069); // left-to-right isolate ... pop directional isolate
}

QString figuresLeftToRight(const QString &text)
{
    if (QLocale().textDirection() != Qt::RightToLeft)
        return text;
    // From a digit to a digit, across the separators of dates, times and numbers.
    static const QRegularExpression figures(QStringLiteral("\\d[\\d\\-_:./ ]*\\d|\\d"));
    QString result;
    int at = 0;
    for (QRegularExpressionMatchIterator it = figures.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.midRef(at, match.capturedStart() - at);
        result += leftToRightIsolated(match.captured());
        at = match.capturedEnd();
    }
    result += text.midRef(at);
    return result;
}

QStringList textCharacters(const QString &text)
{
    QStringList characters;
    for (int i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate();
        characters.append(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return characters;
}

QString utcOffsetText()
{
    return utcOffsetText(QDateTime::currentDateTime());
}

QString utcOffsetText(const QDateTime &at)
{
    const int offset = at.toLocalTime().offsetFromUtc();
    const int magnitude = std::abs(offset);
    const QLatin1Char zero('0');
    return QStringLiteral("%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 3600, 2, 10, zero)
        .arg((magnitude % 3600) / 60, 2, 10, zero);
}

QString monthName(uint index)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("MonthNames", "Jan"), QT_TRANSLATE_NOOP("MonthNames", "Feb"),
        QT_TRANSLATE_NOOP("MonthNames", "Mar"), QT_TRANSLATE_NOOP("MonthNames", "Apr"),
        QT_TRANSLATE_NOOP("MonthNames", "May"), QT_TRANSLATE_NOOP("MonthNames", "Jun"),
        QT_TRANSLATE_NOOP("MonthNames", "Jul"), QT_TRANSLATE_NOOP("MonthNames", "Aug"),
        QT_TRANSLATE_NOOP("MonthNames", "Sep"), QT_TRANSLATE_NOOP("MonthNames", "Oct"),
        QT_TRANSLATE_NOOP("MonthNames", "Nov"), QT_TRANSLATE_NOOP("MonthNames", "Dec"),
    };
    if (index >= std::size(names))
        return QString();
    return QCoreApplication::translate("MonthNames", names[index]);
}

QString formatByteSize(qint64 size)
{
    // The interface language's locale (the default one), which is the system's until a language
    // is chosen.
    const QLocale locale;
    QString number;
    const char *unit;
    if (size <= 10240) {
        number = locale.toString(size);
        unit = QT_TRANSLATE_NOOP("QCoreApplication", "Bytes");
    } else if (size <= 10485760) {
        number = locale.toString(double(size) / 1024, 'f', 2);
        unit = QT_TRANSLATE_NOOP("QCoreApplication", "KB");
    } else if (size <= Q_INT64_C(10737418240)) {
        number = locale.toString(double(size) / 1048576, 'f', 2);
        unit = QT_TRANSLATE_NOOP("QCoreApplication", "MB");
    } else {
        number = locale.toString(double(size) / 1073741824, 'f', 2);
        unit = QT_TRANSLATE_NOOP("QCoreApplication", "GB");
    }
    return number + QLatin1Char(' ') + QCoreApplication::translate("QCoreApplication", unit);
}

// Rounds to the nearest whole number with halves rounded upward (toward +infinity), in floating
// point so that values beyond the integer range cannot overflow.
static double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

int significantDecimals(double value, int maxDecimals)
{
    // A whole number needs no decimals; this also keeps huge values away from inexact digits.
    if (maxDecimals <= 0 || !std::isfinite(value) || value == std::floor(value))
        return 0;
    double scaled = std::fabs(roundHalfUp(value * std::pow(10.0, maxDecimals)));
    if (!std::isfinite(scaled))
        return 0;
    for (int count = maxDecimals; count > 0; --count) {
        if (std::fmod(scaled, 10.0) != 0.0)
            return count;
        scaled = std::floor(scaled / 10.0);
    }
    return 0;
}

int decimalDigitCount(int n)
{
    int count = 1;
    while ((n /= 10) != 0)
        ++count;
    return count;
}

double roundToNiceStep(double value, bool up, double threshold)
{
    if (!std::isfinite(value))
        return value;
    const double magnitude = std::fabs(value);
    if (magnitude <= threshold)
        return up ? std::ceil(value) : std::floor(value);

    // Step 10 below 1000, then a tenth of the largest power of 10 not above the whole part.
    const double whole = std::floor(magnitude);
    double power = 10.0;
    while (power * 10.0 <= whole)
        power *= 10.0;
    const double step = power <= 10.0 ? 10.0 : power / 10.0;

    // Rounded on the signed value, so that a negative lower bound moves away from zero like a
    // positive upper bound does, and the data stays inside the bounds.
    const double rounded = step * (up ? std::ceil(value / step) : std::floor(value / step));
    if (std::fabs(rounded - value) < 0.0001)
        return up ? rounded + step : rounded - step;
    return rounded;
}

namespace {

QLocale readerLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString localeDecimal(double value, int decimals)
{
    return readerLocale().toString(value, 'f', decimals);
}

QString localeInteger(qint64 value)
{
    return readerLocale().toString(value);
}

QString localeNumber(double value)
{
    return readerLocale().toString(value, 'g', 6);
}

QString energyUnitText(bool html)
{
    // The power of ten is a number like the value before it, in the same digits. Plain text has
    // raised digits only among the Latin ones ("×10ˉ²"); in other digits the power follows a caret.
    // Between two Arabic-Indic numbers a sign takes their right-to-left order ("×٢-١٠"); a
    // left-to-right mark before it keeps the formula's order, ten first.
    const QString ten = localeInteger(10);
    const QString power = localeInteger(2);
    const QString mark = power == QLatin1String("2") ? QString() : QString(QChar(0x200e));
    QString exponent;
    if (html)
        exponent = QStringLiteral("×%1<sup>%2-%3</sup>").arg(ten, mark, power);
    else if (mark.isEmpty())
        exponent = QStringLiteral("×10ˉ²");
    else
        exponent = QStringLiteral("×%1%2^-%3").arg(ten, mark, power);
    // Between right-to-left words the neutral "×" and "ˉ²" would join the Arabic run and the
    // formula would read "²ˉ10×"; an isolate keeps it one left-to-right piece.
    return QLatin1Char(' ') + QCoreApplication::translate("common", "Joules") + QLatin1String(" (")
        + leftToRightIsolated(exponent) + QLatin1Char(')');
}

QString energyText(double value, bool asInteger, bool html)
{
    const QLocale locale = readerLocale();
    const QString number = asInteger ? locale.toString(roundHalfUp(value), 'f', 0)
                                     : locale.toString(value, 'f', 2);
    return QCoreApplication::translate("common", "Energy") + QLatin1Char(' ') + number
        + energyUnitText(html);
}

int energyBandIndex(double value)
{
    if (value <= 2)
        return 0;
    if (value < 4)
        return 1;
    if (value < 6)
        return 2;
    if (value < 8)
        return 3;
    return 4;
}

int valueLevelIndex(double value)
{
    if (value < 4)
        return 0;
    if (value <= 6)
        return 1;
    return 3;
}
