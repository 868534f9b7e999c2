#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

// Text, HTML, number and date formatting shared by every window, report and exporter.
// The functions keep no state; the translated texts follow the translators installed on the
// application.

// Replaces &, ", ', < and > by their entities (the ampersand first, so entities are never escaped
// twice). With full set, spaces become "&nbsp;", a tab four of them and a line feed "<br />\n",
// so that the text keeps its layout in rich text.
QString escapeHtml(const QString &text, bool full = false);

// The bytes of a standard Base64 text, decoded in one pass straight from the text: what
// QByteArray::fromBase64 gives for the text's Latin-1 form (characters outside the alphabet,
// padding among them, are passed over).
QByteArray bytesFromBase64(const QString &text);

// The plain text of an HTML fragment, cut to maxLength characters when maxLength is positive, and
// trimmed.
QString htmlToPlainText(const QString &html, int maxLength = 0);

// The content of a page's body (the whole text when it has no "<body"), trimmed; with a positive
// maxLength it is turned into plain text of at most that many characters.
QString htmlBodyText(const QString &html, int maxLength = 0);

// True when the text holds an e-mail address anywhere in it (letters compared
// case-insensitively); the top-level domain has 2 to 16 letters.
bool isValidEmail(const QString &text);

// "hh:mm" or "hh:mm:ss" (hours take more digits above 99).
QString durationText(quint32 seconds, bool withSeconds = false);

// The text with its digits 0-9 written as the interface language (the default locale) writes
// them: Arabic-Indic digits in Arabic, the text as it is elsewhere. Every number, date and time
// that a view shows a reader goes through it (or through the locale's own formatting), so that a
// view never mixes two kinds of digits; files, the protocol and settings keep Latin digits.
QString languageDigits(const QString &text);

// What the interface language writes between hours and minutes: ":" in most languages, "." in
// some (Finnish, Danish).
QString timeSeparator();

// The time of day as "hh:mm" or "hh:mm:ss" on the 24-hour clock, with the language's separator
// and digits; an empty text for an invalid time.
QString clockText(const QTime &time, bool withSeconds = false);

// The local time as "yyyy-MM-dd hh:mm[:ss]", followed by " (duration)" when the duration is not 0,
// in the language's digits and time separator (isolated left to right, as leftToRightIsolated
// does); an empty text for an invalid time.
QString timestampText(const QDateTime &time, quint32 durationSeconds = 0, bool withSeconds = false);
// The same for a time in seconds since the epoch.
QString timestampText(quint32 epochSeconds, quint32 durationSeconds = 0, bool withSeconds = false);

// A text that must read left to right whatever surrounds it, such as a date and a time in figures:
// in a right-to-left interface language (that of the default locale) it is wrapped in a
// left-to-right isolate, so that "2023-11-20 22:13" does not read "22:13 2023-11-20"; otherwise it
// is returned as it is.
QString leftToRightIsolated(const QString &text);
// The text with each run of figures in it (a date and a time such as "2026-12-17 07_09", a
// version) isolated as leftToRightIsolated does: for titles made of words and figures, such as a
// default file name shown as a window's title. Otherwise unchanged.
QString figuresLeftToRight(const QString &text);

// The text's characters one by one. A character outside Unicode's basic plane (an emoji, say)
// takes two UTF-16 units; it stays whole, where a walk over QChar would cut it into two halves
// that show as replacement marks. A lone half stays an entry of its own.
QStringList textCharacters(const QString &text);

// The current local offset from UTC, such as "+03:00" or "-05:30" ("+00:00" for UTC).
QString utcOffsetText();
// The local offset from UTC in force at that time, in the same form.
QString utcOffsetText(const QDateTime &at);

// The translated short name of month 0 (January) to 11; an empty text for any other index.
QString monthName(uint index);

// The size in the default locale (the interface language's) with its unit: Bytes up to 10240, then
// KB, MB and GB with two decimals.
QString formatByteSize(qint64 size);

// The fewest decimals (0..maxDecimals) that show the value, rounded to maxDecimals decimals,
// without trailing zeros.
int significantDecimals(double value, int maxDecimals);

// The number of decimal digits of |n| (1 for 0).
int decimalDigitCount(int n);

// Rounds an axis bound to a "nice" value: whole numbers up to the threshold, else multiples of 10,
// 100, ... depending on the magnitude. up rounds toward +infinity, otherwise toward -infinity; a
// value that already lies on a step moves one more step in that direction, so data on the bound
// keeps a margin.
double roundToNiceStep(double value, bool up, double threshold);

// A number as the interface language writes it (the default locale, QLocale()), in fixed notation
// with that many decimals and without group separators: "1234.50", "1234,50" in German, with
// Arabic-Indic digits in Arabic. For numbers that a user reads; files, the protocol, settings and
// the other machine formats keep QString::number.
QString localeDecimal(double value, int decimals);
// A whole number likewise: the language's digits, no group separators.
QString localeInteger(qint64 value);
// A number in its shortest form of at most six significant digits ("2.5", "66"), likewise.
QString localeNumber(double value);

// " Joules (×10⁻²)" with the exponent as HTML or as plain text; it starts with a space so that it
// can follow a number or a name directly. The exponent is written in the interface language's
// digits, as the energy before it is ("×١٠^-٢" in plain Arabic text, which has no raised
// Arabic-Indic digits). In a right-to-left interface language the exponent is isolated as
// left-to-right text, so that "×10⁻²" is not read backwards.
QString energyUnitText(bool html);

// "Energy 42.50 Joules (...)": the value as a whole number or with two decimals, followed by the
// unit. The number is written in the interface language, without group separators, so that it
// reads like every other number of the window or report ("42,50" in German, Arabic-Indic digits in
// Arabic).
QString energyText(double value, bool asInteger, bool html);

// The value band of an energy: 0 up to 2, 1 below 4, 2 below 6, 3 below 8, else 4.
int energyBandIndex(double value);

// The level of a value for the reports: 0 below 4, 1 from 4 to 6, 3 above 6.
int valueLevelIndex(double value);
