/*
 * Checks the text helpers declared in core/textutils.h against fixed rows and, for some of them,
 * against Qt's own output: QTextDocumentFragment for HTML to plain text and QByteArray::fromBase64
 * for decoding. Most tests pair a _data slot of named rows with a slot that fetches one row and
 * compares one call. Helpers that read process-wide state are driven through that state. The TZ
 * variable is set through the TimeZone guard, and the default QLocale is set and restored around
 * each call. Translators are installed through EchoTranslation, and the system locale is handled
 * by SystemLocaleFixture, whose checks run only on its isChild() path. main pins an English system
 * locale and UTC before it builds the QGuiApplication that text layout needs.
 */
#include "core/textutils.h"

#include "systemlocalefixture.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Answers every lookup with "[context]source", so a test sees which context a text is looked up in.
class ContextEchoTranslator : public QTranslator
{
public:
    // Reports non-empty, because a QTranslator with no file loaded reports empty, and this one
    // answers from code instead of from a file.
    bool isEmpty() const override { return false; }
    // Builds the echo from context and source alone; the disambiguation and the count are ignored,
    // so plural lookups echo the same way. Example: context MonthNames with source Jan gives
    // [MonthNames]Jan.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QLatin1Char('[') + QLatin1String(context) + QLatin1Char(']')
            + QString::fromUtf8(sourceText);
    }
};

// Installs the echo translator for the lifetime of the object.
class EchoTranslation
{
public:
    // Installed on construction, so every QCoreApplication::translate call in the enclosing scope
    // reaches the echo. The destructor body removes it before the member translator itself is
    // destroyed.
    EchoTranslation() { QCoreApplication::installTranslator(&m_translator); }
    ~EchoTranslation() { QCoreApplication::removeTranslator(&m_translator); }

private:
    // Held by value inside the guard, so its address stays fixed for as long as it is installed.
    ContextEchoTranslator m_translator;
};

// Sets the time zone rule for the lifetime of the object.
class TimeZone
{
public:
    // Saves the TZ value in force before overwriting it, so that the destructor can put it back.
    explicit TimeZone(const QByteArray &rule)
        : m_previous(qgetenv("TZ"))
    {
        set(rule);
    }
    // Restores the saved rule, so a row that changes the zone leaves it as it found it.
    ~TimeZone() { set(m_previous); }

private:
    // Setting the variable alone is not enough: tzset makes the C library re-read TZ, so
    // local-time conversions after this call use the new rule.
    static void set(const QByteArray &rule)
    {
        qputenv("TZ", rule);
        tzset();
    }
    QByteArray m_previous;
};

// Shared quiet NaN for rows that check how a helper treats a value that compares unequal to
// everything, itself included.
const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Each private slot is one test; a slot named X_data supplies rows that QtTest feeds to slot X one
// at a time, each under its row name.
class tst_TextUtils : public QObject
{
    Q_OBJECT

private slots:
    // Rows pair a text with the entries textCharacters should split it into: a surrogate pair
    // stays one entry, while an unpaired half is kept as an entry of its own rather than dropped.
    void textCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("characters");
        // One character outside the Basic Multilingual Plane, so it takes two UTF-16 units;
        // smile.at(0) below is its first unit on its own.
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("letters") << "Ab" << QStringList { "A", "b" };
        QTest::newRow("an emoji stays whole")
            << QStringLiteral("A") + smile + QStringLiteral("B")
            << QStringList { QStringLiteral("A"), smile, QStringLiteral("B") };
        QTest::newRow("a lone half stays an entry") << QString(smile.at(0)) + QStringLiteral("x")
                                                    << QStringList { QString(smile.at(0)), "x" };
        // A null string gives an empty list, not a list holding one empty entry.
        QTest::newRow("empty") << QString() << QStringList();
    }
    void textCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, characters);
        // The leading :: picks the free function from textutils.h instead of this slot of the same
        // name; the same holds in every slot below.
        QCOMPARE(::textCharacters(text), characters);
    }

    // With full off only the five special characters change; with full on, white space also
    // becomes markup that keeps its layout when the result is shown as HTML.
    void escapeHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("expected");
        // Each of & < > ' and the double quote maps to its entity, the single quote to a numeric
        // one.
        QTest::newRow("all five") << "a<b & 'c' \"d\">" << false
                                  << "a&lt;b &amp; &#039;c&#039; &quot;d&quot;&gt;";
        QTest::newRow("tag-like name") << "<b>&" << false << "&lt;b&gt;&amp;";
        // An existing entity is not recognised: its & is escaped like any other, so escaping twice
        // nests.
        QTest::newRow("entity escaped once") << "&lt;" << false << "&amp;lt;";
        QTest::newRow("plain keeps layout") << "a b\tc\nd" << false << "a b\tc\nd";
        QTest::newRow("empty") << "" << true << "";
        // Every space becomes its own &nbsp;, so a run of two spaces gives two entities and keeps
        // its width.
        QTest::newRow("full spaces") << "a b  c" << true << "a&nbsp;b&nbsp;&nbsp;c";
        // The & in the input is escaped, while the entities the function adds for spaces (see the
        // row above) are left as they are.
        QTest::newRow("full nbsp in input") << "x&nbsp;y" << true << "x&amp;nbsp;y";
        // A tab becomes four &nbsp; entities.
        QTest::newRow("full tab") << "x\ty" << true << "x&nbsp;&nbsp;&nbsp;&nbsp;y";
        // The line break tag keeps its own space.
        QTest::newRow("full line feed") << "a b\nc" << true << "a&nbsp;b<br />\nc";
        // Both kinds of replacement at once: < > and & become entities, the two spaces become
        // &nbsp;, and the line feed becomes a break tag followed by the line feed itself.
        QTest::newRow("full mixed") << "<i> & \n" << true << "&lt;i&gt;&nbsp;&amp;&nbsp;<br />\n";
    }
    void escapeHtml()
    {
        QFETCH(QString, text);
        QFETCH(bool, full);
        QFETCH(QString, expected);
        QCOMPARE(::escapeHtml(text, full), expected);
    }

    // The one-pass decoder gives what Qt's decoder gives for the text's Latin-1 form.
    void bytesFromBase64_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("padded") << QStringLiteral("aGVsbG8gd29ybGQ=");
        // Raw bytes turned into Base64 by Qt itself, so this row runs the decoder over text that
        // Qt produced.
        QTest::newRow("every value") << QString::fromLatin1(QByteArray(
                                            "\x00\x10\x83\x10\x51\x87\x20\x92\x8b\x30\xd3\x8f\x41\x14"
                                            "\x93\x51\x55\x97\x61\x96\x9b\x71\xd7\x9f\x82\x18\xa3\x92"
                                            "\x59\xa7\xa2\x9a\xab\xb2\xdb\xaf\xc3\x1c\xb3\xd3\x5d\xb7"
                                            "\xe3\x9e\xbb\xf3\xdf\xbf",
                                            48)
                                            .toBase64());
        // Line breaks, a blank and a tab sit between groups of characters; the decoder must treat
        // them as Qt's decoder does.
        QTest::newRow("line breaks and blanks") << QStringLiteral("aGVs\nbG8g\r\nd2 9y\tbGQ");
        // Padding characters appear in the middle of the text, not only at its end.
        QTest::newRow("padding inside") << QStringLiteral("aG=VsbA==G8");
        QTest::newRow("URL alphabet is passed over") << QStringLiteral("ab-_cd");
        // toLatin1 cannot hold these characters, so the expected bytes come from whatever it puts
        // in their place; the helper reads the QString directly and must still land on the same
        // bytes.
        QTest::newRow("characters beyond Latin-1")
            << QString::fromUtf8("aGVs\u2603bG8\u00e9gd2\U0001F600");
        // Ten characters, not a multiple of four, so the last two make only a partial group.
        QTest::newRow("odd tail") << QStringLiteral("aGVsbG8gd2");
    }
    void bytesFromBase64()
    {
        QFETCH(QString, text);
        // Qt's decoder is the reference; the helper takes the QString as it is, so any row where
        // the two results differ fails here.
        QCOMPARE(::bytesFromBase64(text), QByteArray::fromBase64(text.toLatin1()));
    }

    // A maxLength of zero or below means no limit; a positive one cuts the plain text to that many
    // characters, and the result is trimmed after the cut.
    void htmlToPlainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tags dropped") << "<p>Hello <b>world</b></p>" << 0 << "Hello world";
        QTest::newRow("entities") << "a &amp; b &lt;c&gt;" << 0 << "a & b <c>";
        QTest::newRow("cut") << "<p>Hello <b>world</b></p>" << 7 << "Hello w";
        // Cutting "ab cd" at 3 leaves "ab ", and trimming then drops the space, so the result can
        // be shorter than the limit.
        QTest::newRow("cut then trimmed") << "<p>ab cd</p>" << 3 << "ab";
        QTest::newRow("longer limit") << "<p>Hello</p>" << 50 << "Hello";
        QTest::newRow("limit equal to length") << "Hello" << 5 << "Hello";
        // A negative limit acts like zero: nothing is cut.
        QTest::newRow("negative limit") << "Hello" << -3 << "Hello";
        QTest::newRow("trimmed") << "  <i>x</i>  " << 0 << "x";
        QTest::newRow("empty") << "" << 10 << "";
        // Text without markup reads as it would in a document.
        QTest::newRow("blanks and line ends collapse")
            << "  Big\t\tnews\r\n  today  " << 0 << "Big news today";
        // White space collapses before the cut: "ab   cd ef" becomes "ab cd ef", and the first
        // five characters of that are "ab cd".
        QTest::newRow("cut after collapsing") << "ab   cd ef" << 5 << "ab cd";
        // No-break spaces do not collapse: the two of them come out as two ordinary spaces.
        QTest::newRow("no-break space") << QString::fromUtf8("a\u00a0\u00a0b") << 0 << "a  b";
        // With no tag or entity in the text, a lone > and both kinds of quote pass through
        // unchanged.
        QTest::newRow("angle bracket and quotes") << "a > b \"c\" 'd'" << 0 << "a > b \"c\" 'd'";
    }

    // Every text gives what a document made of it gives: texts without markup are read without
    // one. Random texts from pieces of markup, entities, white space of every kind and other
    // characters, cut at several lengths.
    void htmlToPlainTextReadsAsADocument()
    {
        // The pieces cover letters, a character outside the Basic Multilingual Plane, many kinds
        // of blank and line separator, a control character and other special code points, entities
        // valid and broken, and tags both whole and unclosed.
        const QStringList pieces { "a", "Zeb", "\u00e9", "\U0001F600", " ", "  ", "\t", "\n",
                                   "\r\n", "\r", "\u00a0", "\u3000", "\u2028", "\u2029",
                                   "\u0085", "\f", "\u0001", ">", "\"", "'", ";", "#", "7",
                                   "&", "&amp;", "&lt;", "&#160;", "&nbsp;", "&bogus", "<",
                                   "<b>", "</b>", "<br>", "<p>", "</p>", "<i x=\"1\">",
                                   "\ufdd0", "\ufffc" };
        // A fixed seed, so every run draws the same 3000 texts and a failure repeats.
        QRandomGenerator random(20261215);
        for (int sample = 0; sample < 3000; ++sample) {
            QString html;
            // Zero to eleven pieces per text; a count of zero checks the empty text.
            const int count = random.bounded(12);
            for (int i = 0; i < count; ++i)
                html += pieces.at(random.bounded(pieces.size()));
            // Zero means no limit; the other lengths cut inside the short texts or reach beyond
            // them.
            for (int maxLength : { 0, 1, 4, 9 }) {
                // Qt's own conversion of the same text is the reference for every sample and every
                // length.
                QString expected = QTextDocumentFragment::fromHtml(html).toPlainText();
                // The reference is cut only when the limit is positive and shorter than the text,
                // and it is trimmed after the cut, the same order the fixed rows show.
                if (maxLength > 0 && maxLength < expected.size())
                    expected.truncate(maxLength);
                QCOMPARE(::htmlToPlainText(html, maxLength), expected.trimmed());
            }
        }
    }
    void htmlToPlainText()
    {
        QFETCH(QString, html);
        QFETCH(int, maxLength);
        QFETCH(QString, expected);
        QCOMPARE(::htmlToPlainText(html, maxLength), expected);
    }

    // Only the part between the end of the opening body tag and the last closing body tag counts,
    // and it is trimmed; without a lowercase body tag the whole text is used. A positive maxLength
    // turns that part into plain text cut to the limit; zero keeps the markup.
    void htmlBodyText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("expected");
        const QString page = QStringLiteral(
            "<html><head><title>Title</title></head>\n<body class=\"x\">\n<p>Hi <b>there</b></p>\n"
            "</body></html>");
        // The body tag's attribute, the head and the line breaks around the paragraph are all
        // dropped.
        QTest::newRow("body markup") << page << 0 << "<p>Hi <b>there</b></p>";
        QTest::newRow("body plain") << page << 200 << "Hi there";
        // The plain form "Hi there" is cut to two characters.
        QTest::newRow("body plain cut") << page << 2 << "Hi";
        QTest::newRow("no body unchanged") << "  <p>x</p> \n" << 0 << "<p>x</p>";
        QTest::newRow("no body plain") << "  <p>x</p> \n" << 10 << "x";
        // Uppercase tags are not matched, so the whole text is used, only trimmed.
        QTest::newRow("body tag is case-sensitive")
            << " <BODY><p>x</p></BODY> " << 0 << "<BODY><p>x</p></BODY>";
        // The search is for the last closing tag, so earlier closing tags stay in the result.
        QTest::newRow("last closing tag") << "<body>a</body>b</body>c" << 0 << "a</body>b";
        // Without a closing tag the body runs to the end of the text.
        QTest::newRow("no closing tag") << "<body>a<p>b</p>" << 0 << "a<p>b</p>";
    }
    void htmlBodyText()
    {
        QFETCH(QString, html);
        QFETCH(int, maxLength);
        QFETCH(QString, expected);
        QCOMPARE(::htmlBodyText(html, maxLength), expected);
    }

    // The top-level domain must be 2 to 16 letters, as the rows on either side of each bound show;
    // the address may sit anywhere in the text.
    void isValidEmail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("simple") << "a@b.cc" << true;
        QTest::newRow("mixed case and signs") << "John.Doe+tag_1%x@Mail-Host.Example.COM" << true;
        QTest::newRow("16-letter domain") << "a@b.abcdefghijklmnop" << true;
        QTest::newRow("17-letter domain") << "a@b.abcdefghijklmnopq" << false;
        QTest::newRow("1-letter domain") << "a@b.c" << false;
        QTest::newRow("no dot in domain") << "a@b" << false;
        // A top-level domain made of digits fails, even at two characters.
        QTest::newRow("digits as top domain") << "a@b.12" << false;
        QTest::newRow("no local part") << "@b.cc" << false;
        QTest::newRow("two at signs") << "a@@b.cc" << false;
        // A match between surrounding words counts, so the check searches the text rather than
        // matching all of it.
        QTest::newRow("address between words") << "x a@b.cc y" << true;
        QTest::newRow("leading text") << "mail: a@b.cc" << true;
        // Two addresses joined by a comma still pass, since one match is enough.
        QTest::newRow("two addresses") << "a@b.cc,c@d.ee" << true;
        QTest::newRow("leading space") << " a@b.cc" << true;
        QTest::newRow("trailing line feed") << "a@b.cc\n" << true;
        // Empty text holds no address.
        QTest::newRow("empty") << "" << false;
    }
    void isValidEmail()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(::isValidEmail(text), valid);
    }

    // Hours do not wrap at a day and take as many digits as they need; minutes and seconds always
    // take two.
    void durationText_data()
    {
        QTest::addColumn<quint32>("seconds");
        QTest::addColumn<bool>("withSeconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0u << false << "00:00";
        QTest::newRow("zero with seconds") << 0u << true << "00:00:00";
        // 3725 seconds is 1 hour, 2 minutes and 5 seconds; without seconds the 5 are dropped, not
        // rounded into the minutes.
        QTest::newRow("3725") << 3725u << false << "01:02";
        QTest::newRow("3725 with seconds") << 3725u << true << "01:02:05";
        QTest::newRow("last second of a day") << 86399u << true << "23:59:59";
        QTest::newRow("100 hours") << 360000u << false << "100:00";
        // The largest quint32: 4294967295 / 3600 is 1193046 hours with 1695 seconds left over,
        // which makes 28 minutes and 15 seconds.
        QTest::newRow("largest") << 4294967295u << true << "1193046:28:15";
    }
    void durationText()
    {
        QFETCH(quint32, seconds);
        QFETCH(bool, withSeconds);
        QFETCH(QString, expected);
        QCOMPARE(::durationText(seconds, withSeconds), expected);
    }

    // Rows give a TZ rule, a Unix time in seconds and a length; a nonzero length is appended in
    // parentheses in the form durationText writes.
    void timestampText_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<quint32>("epoch");
        QTest::addColumn<quint32>("duration");
        QTest::addColumn<bool>("withSeconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("epoch") << QByteArray("UTC0") << 0u << 0u << false << "1970-01-01 00:00";
        // 90061 is one day (86400) plus 3661 seconds, which is 01:01:01 on January 2.
        QTest::newRow("with seconds")
            << QByteArray("UTC0") << 90061u << 0u << true << "1970-01-02 01:01:01";
        // The length 3725 follows the local time, as 01:02 without seconds and as 01:02:05 with
        // them.
        QTest::newRow("duration") << QByteArray("UTC0") << 1700000000u << 3725u << false
                                  << "2023-11-14 22:13 (01:02)";
        QTest::newRow("duration with seconds") << QByteArray("UTC0") << 1700000000u << 3725u << true
                                               << "2023-11-14 22:13:20 (01:02:05)";
        // Midnight UTC shows as 03:00 under this rule, so the stamp is written in local time, not
        // in UTC.
        QTest::newRow("local time")
            << QByteArray("XYZ-3") << 0u << 0u << false << "1970-01-01 03:00";
    }
    void timestampText()
    {
        QFETCH(QByteArray, zone);
        QFETCH(quint32, epoch);
        QFETCH(quint32, duration);
        QFETCH(bool, withSeconds);
        QFETCH(QString, expected);
        // Declared before the call, so the rule is in force during it and restored when the slot
        // returns, even when a failing QCOMPARE returns early.
        const TimeZone tz(zone);
        QCOMPARE(::timestampText(epoch, duration, withSeconds), expected);
    }

    // In Arabic the date and its length are written with Arabic-Indic digits, kept left to right.
    void timestampTextInArabic()
    {
        // UTC, so that the expected hour does not depend on whatever rule was in force before.
        const TimeZone tz("UTC0");
        // A copy of the current default, put back right after the call so that a failed comparison
        // cannot leave Arabic as the default for later tests.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QString text = ::timestampText(1700000000u, 3725u, false);
        QLocale::setDefault(before);
        // The whole text, length included, sits inside one pair of directional marks, and every
        // digit is Arabic-Indic.
        QCOMPARE(text, QStringLiteral("\u2066\u0662\u0660\u0662\u0663-\u0661\u0661-\u0661\u0664 "
                                      "\u0662\u0662:\u0661\u0663 (\u0660\u0661:\u0660\u0662)\u2069"));
    }

    // A time of day reads as the interface language writes one: its separator between hours and
    // minutes and its digits; a format with words there keeps the colon.
    void clockTextInTheLanguage_data()
    {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<bool>("withSeconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << false
                                 << "09:05";
        QTest::newRow("German, seconds") << QLocale(QLocale::German) << true << "09:05:07";
        QTest::newRow("Finnish, a point") << QLocale(QLocale::Finnish) << false << "09.05";
        QTest::newRow("Danish, seconds") << QLocale(QLocale::Danish) << true << "09.05.07";
        QTest::newRow("Canadian French, words between")
            << QLocale(QLocale::French, QLocale::Canada) << false << "09:05";
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << true
                                << QStringLiteral("\u0660\u0669:\u0660\u0665:\u0660\u0667");
        QTest::newRow("Persian") << QLocale(QLocale::Persian) << false
                                 << QStringLiteral("\u06f0\u06f9:\u06f0\u06f5");
    }
    void clockTextInTheLanguage()
    {
        QFETCH(QLocale, language);
        QFETCH(bool, withSeconds);
        QFETCH(QString, expected);
        const QLocale before;
        QLocale::setDefault(language);
        // A fixed time with nonzero seconds, so the rows show whether the seconds are dropped or
        // kept.
        const QString clock = ::clockText(QTime(9, 5, 7), withSeconds);
        // A stamp for the same time with a zero length, so no parenthesised part follows the
        // clock.
        const QString stamp = ::timestampText(QDateTime(QDate(2026, 12, 9), QTime(9, 5, 7)), 0,
                                              withSeconds);
        // An invalid time, with the seconds argument left at its default, gives an empty string.
        const QString invalid = ::clockText(QTime());
        // Restored before any comparison, because a failing QCOMPARE returns from the slot.
        QLocale::setDefault(before);
        QCOMPARE(clock, expected);
        // The date and time of a stamp follow the same rule.
        QVERIFY2(stamp.contains(QLatin1Char(' ') + expected), qPrintable(stamp));
        QCOMPARE(invalid, QString());
    }

    // The interface language decides the digits, not the system's: a German interface on an
    // Arabic system writes Latin ones.
    void timestampTextKeepsTheInterfaceDigits()
    {
        // The checks below run only on the isChild() path; otherwise the slot asserts
        // passesInLocale for the Arabic system locale and returns.
        if (!SystemLocaleFixture::isChild()) {
            QVERIFY(SystemLocaleFixture::passesInLocale("ar_EG.UTF-8"));
            return;
        }
        const TimeZone tz("UTC0");
        const QLocale before;
        // A German interface on an Arabic system: the expected text has Latin digits and no
        // directional marks.
        QLocale::setDefault(QLocale(QLocale::German));
        const QString text = ::timestampText(1700000000u, 3725u, false);
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("2023-11-14 22:13 (01:02)"));
    }

    void utcOffsetText_data()
    {
        // POSIX rules count west of Greenwich as positive, so "AAA-3" is three hours ahead of UTC.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTC") << QByteArray("UTC0") << "+00:00";
        QTest::newRow("east") << QByteArray("AAA-3") << "+03:00";
        // Minutes in the rule carry through to the text: -5:45 gives +05:45.
        QTest::newRow("east with minutes") << QByteArray("NPT-5:45") << "+05:45";
        QTest::newRow("west with minutes") << QByteArray("NST+3:30") << "-03:30";
        // The sign shows even when the hours are zero: +0:30 gives -00:30.
        QTest::newRow("west under an hour") << QByteArray("BBB+0:30") << "-00:30";
        // The hour field stays two digits at the largest eastern offset in the rows.
        QTest::newRow("far east") << QByteArray("CCC-14") << "+14:00";
    }
    void utcOffsetText()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, expected);
        const TimeZone tz(zone);
        QCOMPARE(::utcOffsetText(), expected);
    }

    // Index 0 is January; any index from 12 up gives an empty string, the largest uint included.
    void monthName_data()
    {
        QTest::addColumn<uint>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << 0u << "Jan";
        QTest::newRow("June") << 5u << "Jun";
        QTest::newRow("last") << 11u << "Dec";
        QTest::newRow("12") << 12u << "";
        QTest::newRow("largest") << 4294967295u << "";
    }
    void monthName()
    {
        QFETCH(uint, index);
        QFETCH(QString, expected);
        QCOMPARE(::monthName(index), expected);
    }

    void formatByteSize_data()
    {
        // The test runs with an English system locale (see main()).
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("expected");
        // Below the threshold the size prints as a whole number of bytes with group separators,
        // and the sign is kept.
        QTest::newRow("zero") << Q_INT64_C(0) << "0 Bytes";
        QTest::newRow("negative") << Q_INT64_C(-5) << "-5 Bytes";
        QTest::newRow("largest in bytes") << Q_INT64_C(10240) << "10,240 Bytes";
        // One byte over 10240 switches unit: 10241 / 1024 is about 10.0009, shown with two
        // decimals as 10.00.
        QTest::newRow("smallest in KB") << Q_INT64_C(10241) << "10.00 KB";
        // 15872 / 1024 is exactly 15.5.
        QTest::newRow("KB rounding") << Q_INT64_C(15872) << "15.50 KB";
        // 10485760 is 10240 x 1024, the last size shown in KB; each unit holds up to 10240 of the
        // unit below it.
        QTest::newRow("largest in KB") << Q_INT64_C(10485760) << "10,240.00 KB";
        QTest::newRow("smallest in MB") << Q_INT64_C(10485761) << "10.00 MB";
        QTest::newRow("largest in MB") << Q_INT64_C(10737418240) << "10,240.00 MB";
        QTest::newRow("smallest in GB") << Q_INT64_C(10737418241) << "10.00 GB";
        // GB is the largest unit, so 1024^4 bytes shows as 1,024.00 GB instead of moving on to a
        // larger one.
        QTest::newRow("one TiB") << Q_INT64_C(1099511627776) << "1,024.00 GB";
    }
    void formatByteSize()
    {
        QFETCH(qint64, size);
        QFETCH(QString, expected);
        QCOMPARE(::formatByteSize(size), expected);
    }

    // The result counts how many of at most maxDecimals places remain after rounding to that many
    // and dropping trailing zeros.
    void significantDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("maxDecimals");
        QTest::addColumn<int>("expected");
        // 2.500 at three places drops two zeros, which leaves one place.
        QTest::newRow("2.50 of 3") << 2.50 << 3 << 1;
        QTest::newRow("2.0 of 3") << 2.0 << 3 << 0;
        QTest::newRow("2.345 of 2") << 2.345 << 2 << 2;
        QTest::newRow("2.25 of 4") << 2.25 << 4 << 2;
        QTest::newRow("zero") << 0.0 << 4 << 0;
        QTest::newRow("negative") << -1.25 << 2 << 2;
        // 1.999 rounds to 2.00 at two places, so no decimals remain.
        QTest::newRow("rounding carries") << 1.999 << 2 << 0;
        // 0.125 at two places rounds up to 0.13 and keeps both places.
        QTest::newRow("half rounds up") << 0.125 << 2 << 2;
        // 0.0004 rounds to 0.000 at three places, so the count is zero.
        QTest::newRow("below resolution") << 0.0004 << 3 << 0;
        QTest::newRow("no decimals allowed") << 2.5 << 0 << 0;
        // A double this large holds no fractional digits, so the count is zero.
        QTest::newRow("huge") << 1e300 << 3 << 0;
        // 123456789.5 still holds its half exactly, so one place remains.
        QTest::newRow("large with fraction") << 123456789.5 << 3 << 1;
        QTest::newRow("not a number") << NaN << 3 << 0;
    }
    void significantDecimals()
    {
        QFETCH(double, value);
        QFETCH(int, maxDecimals);
        QFETCH(int, expected);
        QCOMPARE(::significantDecimals(value, maxDecimals), expected);
    }

    // Counts the digits of the magnitude: the sign is not counted, and zero has one digit.
    void decimalDigitCount_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("7") << 7 << 1;
        QTest::newRow("10") << 10 << 2;
        QTest::newRow("99999") << 99999 << 5;
        QTest::newRow("-705") << -705 << 3;
        QTest::newRow("largest") << INT_MAX << 10;
        // The magnitude of INT_MIN, 2147483648, also counts as ten digits.
        QTest::newRow("smallest") << INT_MIN << 10;
    }
    void decimalDigitCount()
    {
        QFETCH(int, n);
        QFETCH(int, expected);
        QCOMPARE(::decimalDigitCount(n), expected);
    }

    // Rows give the bound that a value is rounded to, the direction of rounding, and the threshold
    // below which rounding goes to whole numbers.
    void roundToNiceStep_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("expected");
        // At or above the threshold the value moves to a coarser step: 47 rounded up goes to 50.
        QTest::newRow("47 up") << 47.0 << true << 20.0 << 50.0;
        // A value already on a step still moves a full step in the chosen direction: 50 up gives
        // 60.
        QTest::newRow("50 up, on a step") << 50.0 << true << 20.0 << 60.0;
        QTest::newRow("1234 down") << 1234.0 << false << 20.0 << 1200.0;
        // 1200 rounded down gives 1100, not 1200.
        QTest::newRow("1200 down, on a step") << 1200.0 << false << 20.0 << 1100.0;
        QTest::newRow("7.3 up, below threshold") << 7.3 << true << 20.0 << 8.0;
        QTest::newRow("7.3 down, below threshold") << 7.3 << false << 20.0 << 7.0;
        // A whole number below the threshold is left as it is, unlike a value sitting on a coarse
        // step.
        QTest::newRow("whole number below threshold") << 5.0 << true << 20.0 << 5.0;
        QTest::newRow("3.2 down") << 3.2 << false << 10.0 << 3.0;
        QTest::newRow("7.9 up") << 7.9 << true << 10.0 << 8.0;
        QTest::newRow("15 up, threshold 1") << 15.0 << true << 1.0 << 20.0;
        // The step grows with the value: 10 for 999, 100 for 1000 and 1000 for 12345.
        QTest::newRow("999 up, step 10") << 999.0 << true << 20.0 << 1000.0;
        QTest::newRow("1000 up, step 100") << 1000.0 << true << 20.0 << 1100.0;
        QTest::newRow("12345 up, step 1000") << 12345.0 << true << 20.0 << 13000.0;
        // Zero stays zero.
        QTest::newRow("zero") << 0.0 << true << 1.0 << 0.0;
        // A negative lower bound moves away from zero like a positive upper bound, so the data
        // stays inside the axis.
        QTest::newRow("-47 down") << -47.0 << false << 20.0 << -50.0;
        QTest::newRow("-50 down, on a step") << -50.0 << false << 20.0 << -60.0;
        // Rounding a negative value up moves it toward zero: -47 gives -40, the mirror of 47
        // rounded down.
        QTest::newRow("-47 up") << -47.0 << true << 20.0 << -40.0;
        QTest::newRow("-50 up, on a step") << -50.0 << true << 20.0 << -40.0;
        QTest::newRow("-7.3 down, below threshold") << -7.3 << false << 20.0 << -8.0;
        QTest::newRow("-7.3 up, below threshold") << -7.3 << true << 20.0 << -7.0;
        // The mirror of 3.4 rounded up with threshold 1 is 10, so rounding -3.4 down reaches -10.
        QTest::newRow("-3.4 down, threshold 1") << -3.4 << false << 1.0 << -10.0;
    }
    void roundToNiceStep()
    {
        QFETCH(double, value);
        QFETCH(bool, up);
        QFETCH(double, threshold);
        QFETCH(double, expected);
        QCOMPARE(::roundToNiceStep(value, up, threshold), expected);
    }

    // Axis bounds must hold the data: an upper bound never lies below the value and a lower
    // bound never above it, for negative values as for positive ones, and both are mirror images.
    void roundToNiceStepEnclosesValues()
    {
        // Three thresholds crossed with magnitudes around the edges of steps, each tried with both
        // signs.
        const double thresholds[] = { 1.0, 10.0, 20.0 };
        const double magnitudes[] = { 0.2,  0.9,   3.4,    9.99,   10.0,   47.0,    50.0,
                                      99.5, 999.0, 1000.0, 1234.0, 9999.9, 12345.0, 1e6 };
        for (double threshold : thresholds) {
            for (double m : magnitudes) {
                for (double v : { m, -m }) {
                    const double upper = ::roundToNiceStep(v, true, threshold);
                    const double lower = ::roundToNiceStep(v, false, threshold);
                    // Names the value and the threshold in any failure message.
                    const QByteArray where =
                        QByteArray::number(v) + " threshold " + QByteArray::number(threshold);
                    QVERIFY2(upper >= v, where.constData());
                    QVERIFY2(lower <= v, where.constData());
                    // Mirror check: rounding -v down must give exactly the negation of rounding v
                    // up.
                    QVERIFY2(::roundToNiceStep(-v, false, threshold) == -upper, where.constData());
                }
            }
        }
    }

    void roundToNiceStepNonFinite()
    {
        const double inf = std::numeric_limits<double>::infinity();
        // Infinities pass through unchanged, each in the direction it points.
        QCOMPARE(::roundToNiceStep(inf, true, 10), inf);
        QCOMPARE(::roundToNiceStep(-inf, false, 10), -inf);
        // NaN stays NaN.
        QVERIFY(std::isnan(::roundToNiceStep(NaN, true, 10)));
    }

    // Byte sizes follow the system locale; the energy text follows the interface language.
    void systemLocale()
    {
        // Runs on the child path only, as in the test above, here under a German system locale.
        if (!SystemLocaleFixture::isChild()) {
            QVERIFY(SystemLocaleFixture::passesInLocale("de_DE.UTF-8"));
            return;
        }
        // Confirms that the system locale is German before checking anything that depends on it.
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
        // German groups digits with a dot and marks decimals with a comma, so the byte helper
        // follows the system locale.
        QCOMPARE(::formatByteSize(10240), QStringLiteral("10.240 Bytes"));
        QCOMPARE(::formatByteSize(15872), QStringLiteral("15,50 KB"));
        QCOMPARE(::formatByteSize(Q_INT64_C(10485760)), QStringLiteral("10.240,00 KB"));
        // The program always sets the interface language as the default locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // With an English default locale the energy uses a dot for decimals and no group
        // separator, even though the system locale is German.
        QCOMPARE(::energyText(12345.678, false, false),
                 QStringLiteral("Energy 12345.68 Joules (\u00d710\u02c9\u00b2)"));
        // Leaves the system locale as the default when the slot ends.
        QLocale::setDefault(QLocale::system());
    }

    // An energy reads like every other number of the window or report: the interface language's
    // decimal sign and digits, and in a right-to-left language the exponent kept left to right.
    void energyTextInLanguage_data()
    {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QString>("expected");
        // In the plain form the power is written with raised characters.
        const QString plainUnit = QStringLiteral(" Joules (\u00d710\u02c9\u00b2)");
        // Arabic-Indic digits have no raised forms: the power follows a caret.
        const QString isolatedUnit =
            QStringLiteral(" Joules (\u2066\u00d7\u0661\u0660\u200e^-\u0662\u2069)");
        // German and French both give a comma for decimals and no grouping; 1234.567 rounds to two
        // places as 1234,57.
        QTest::newRow("German") << QLocale(QLocale::German) << "Energy 1234,57" + plainUnit;
        QTest::newRow("French") << QLocale(QLocale::French) << "Energy 1234,57" + plainUnit;
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt)
                                << QStringLiteral(
                                       "Energy \u0661\u0662\u0663\u0664\u066b\u0665\u0667")
                + isolatedUnit;
    }
    void energyTextInLanguage()
    {
        QFETCH(QLocale, language);
        QFETCH(QString, expected);
        const QLocale before;
        QLocale::setDefault(language);
        // 1234.567 with both flags off gives two decimals and the plain unit.
        const QString text = ::energyText(1234.567, false, false);
        QLocale::setDefault(before);
        QCOMPARE(text, expected);
    }

    void energyText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("asInteger");
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("expected");
        const QString plainUnit = QStringLiteral(" Joules (\u00d710\u02c9\u00b2)");
        // In the HTML form the power sits in a sup element with Latin digits.
        const QString htmlUnit = QStringLiteral(" Joules (\u00d710<sup>-2</sup>)");
        QTest::newRow("42.5 plain") << 42.5 << false << false << "Energy 42.50" + plainUnit;
        // asInteger rounds to a whole number: 42.5 gives 43 and -2.5 gives -2, so halves round
        // upward.
        QTest::newRow("42.5 whole") << 42.5 << true << false << "Energy 43" + plainUnit;
        QTest::newRow("negative half whole") << -2.5 << true << true << "Energy -2" + htmlUnit;
        QTest::newRow("no group separator")
            << 12345.678 << false << true << "Energy 12345.68" + htmlUnit;
        // 0.4 rounds to 0.
        QTest::newRow("small whole") << 0.4 << true << false << "Energy 0" + plainUnit;
    }
    void energyText()
    {
        QFETCH(double, value);
        QFETCH(bool, asInteger);
        QFETCH(bool, html);
        QFETCH(QString, expected);
        QCOMPARE(::energyText(value, asInteger, html), expected);
    }

    // The power of ten in the digits of the language, as the energy before it.
    void energyUnitText_data()
    {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << QLocale(QLocale::English) << false
                                 << QStringLiteral(" Joules (\u00d710\u02c9\u00b2)");
        QTest::newRow("English, HTML") << QLocale(QLocale::English) << true
                                       << QStringLiteral(" Joules (\u00d710<sup>-2</sup>)");
        // A German interface keeps Latin digits and a plain minus in the HTML form.
        QTest::newRow("German, HTML") << QLocale(QLocale::German) << true
                                      << QStringLiteral(" Joules (\u00d710<sup>-2</sup>)");
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << false
                                << QStringLiteral(
                                       " Joules (\u2066\u00d7\u0661\u0660\u200e^-\u0662\u2069)");
        // The HTML form keeps its sup element but still writes Arabic-Indic digits inside it.
        QTest::newRow("Arabic, HTML")
            << QLocale(QLocale::Arabic, QLocale::Egypt) << true
            << QStringLiteral(" Joules (\u2066\u00d7\u0661\u0660<sup>\u200e-\u0662</sup>\u2069)");
    }
    void energyUnitText()
    {
        QFETCH(QLocale, language);
        QFETCH(bool, html);
        QFETCH(QString, expected);
        const QLocale before;
        QLocale::setDefault(language);
        const QString text = ::energyUnitText(html);
        QLocale::setDefault(before);
        QCOMPARE(text, expected);
    }

    // An Arabic line lays the exponent out left to right: the sign, ten, the minus, the power.
    void energyUnitReadsLeftToRight_data()
    {
        QTest::addColumn<bool>("html");
        QTest::newRow("plain") << false;
        QTest::newRow("HTML") << true;
    }
    void energyUnitReadsLeftToRight()
    {
        QFETCH(bool, html);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        // Arabic words and a digit come before the unit, so the unit sits inside a right-to-left
        // paragraph.
        const QString line =
            QStringLiteral("\u0627\u0644\u0637\u0627\u0642\u0629 \u0664") + ::energyUnitText(html);
        QLocale::setDefault(before);
        QTextDocument document;
        QTextOption option;
        // The option makes the paragraph's base direction right to left for plain and HTML input
        // alike.
        option.setTextDirection(Qt::RightToLeft);
        document.setDefaultTextOption(option);
        if (html)
            document.setHtml(line);
        else
            document.setPlainText(line);
        // The fixed width and the documentSize call make the document lay itself out, so the first
        // block has a line to measure; the check confirms that layout happened.
        document.setTextWidth(800);
        QVERIFY(document.documentLayout()->documentSize().width() > 0);
        const QTextBlock block = document.firstBlock();
        const QTextLine laid = block.layout()->lineAt(0);
        const QString text = block.text();
        // Each search below starts at the multiplication sign, so the digit in the Arabic prefix
        // is skipped.
        const int times = text.indexOf(QChar(0x00d7));
        QVERIFY(times > 0);
        QList<qreal> xs;
        // x positions of the sign, the first digit of ten, the minus and the power, in that order.
        for (const QChar c : { QChar(0x00d7), QChar(0x0661), QChar('-'), QChar(0x0662) })
            xs << laid.cursorToX(text.indexOf(c, times));
        // Positions that never decrease and have distinct ends mean the four characters are drawn
        // left to right.
        QVERIFY2(std::is_sorted(xs.begin(), xs.end()) && xs.first() < xs.last(),
                 qPrintable(
                     QStringLiteral("%1, %2, %3, %4").arg(xs[0]).arg(xs[1]).arg(xs[2]).arg(xs[3])));
    }

    // A title of words and figures in a right-to-left language: the date and the time keep their
    // reading order ("07_09" does not read "09_07"); a left-to-right language leaves it as it is.
    void figuresLeftToRight()
    {
        // An Arabic word followed by a date, a time and a number in parentheses.
        const QString title =
            QStringLiteral("\u0645\u0642\u0627\u0631\u0646\u0629 2026-12-17 07_09 (1.5)");
        // While the default locale is left to right, the text comes back unchanged.
        QCOMPARE(::figuresLeftToRight(title), title);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QString isolated = ::figuresLeftToRight(title);
        QLocale::setDefault(before);
        // The date and the time are wrapped together as one isolated run, and the number inside
        // the parentheses is wrapped on its own.
        QCOMPARE(isolated,
                 QStringLiteral("\u0645\u0642\u0627\u0631\u0646\u0629 \u20662026-12-17 "
                                "07_09\u2069 (\u20661.5\u2069)"));
        // Laid out right to left, as a window manager lays out an Arabic title.
        QTextLayout layout(isolated);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // A width of 1000 holds the whole title on one line, so every figure can be measured on
        // the same line.
        line.setLineWidth(1000);
        layout.endLayout();
        QList<qreal> xs;
        // Each figure's x position; ascending order means they appear left to right in the order
        // they are written.
        for (const char *figure : { "2026", "12", "17", "07", "09" })
            xs << line.cursorToX(isolated.indexOf(QLatin1String(figure)));
        QVERIFY2(std::is_sorted(xs.begin(), xs.end()),
                 qPrintable(QStringLiteral("%1, %2, %3, %4, %5")
                                .arg(xs[0])
                                .arg(xs[1])
                                .arg(xs[2])
                                .arg(xs[3])
                                .arg(xs[4])));
    }

    // Each text is looked up in the context the translation files use.
    void translationContexts()
    {
        // Alive for the whole slot, so every helper called below looks its text up through the
        // echo.
        const EchoTranslation echo;
        QCOMPARE(::monthName(0), QStringLiteral("[MonthNames]Jan"));
        QCOMPARE(::monthName(11), QStringLiteral("[MonthNames]Dec"));
        // An index out of range gives an empty string, not an echoed text.
        QCOMPARE(::monthName(12), QString());
        // Byte units are looked up in the QCoreApplication context; the number itself is not
        // translated.
        QCOMPARE(::formatByteSize(1), QStringLiteral("1 [QCoreApplication]Bytes"));
        QCOMPARE(::formatByteSize(20480), QStringLiteral("20.00 [QCoreApplication]KB"));
        QCOMPARE(::formatByteSize(Q_INT64_C(20971520)),
                 QStringLiteral("20.00 [QCoreApplication]MB"));
        QCOMPARE(::formatByteSize(Q_INT64_C(21474836480)),
                 QStringLiteral("20.00 [QCoreApplication]GB"));
        // The power of ten is a number the program writes, not a text.
        QCOMPARE(::energyText(1.0, true, false),
                 QStringLiteral("[common]Energy 1 [common]Joules (\u00d710\u02c9\u00b2)"));
        QCOMPARE(::energyUnitText(true), QStringLiteral(" [common]Joules (\u00d710<sup>-2</sup>)"));
    }

    // The rows put up to 2 in band 0, above 2 and below 4 in band 1, 4 in band 2, 6 to below 8 in
    // band 3 and 8 or more in band 4; NaN lands in the top band.
    void energyBandIndex_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("negative") << -1.0 << 0;
        QTest::newRow("2") << 2.0 << 0;
        QTest::newRow("just above 2") << 2.0001 << 1;
        QTest::newRow("just below 4") << 3.999 << 1;
        QTest::newRow("4") << 4.0 << 2;
        QTest::newRow("6") << 6.0 << 3;
        QTest::newRow("7.99") << 7.99 << 3;
        QTest::newRow("8") << 8.0 << 4;
        QTest::newRow("100") << 100.0 << 4;
        QTest::newRow("not a number") << NaN << 4;
    }
    void energyBandIndex()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(::energyBandIndex(value), expected);
    }

    // The rows put below 4 at level 0, 4 through 6 at level 1 and above 6 at level 3; NaN lands at
    // the highest level.
    void valueLevelIndex_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("negative") << -10.0 << 0;
        QTest::newRow("3.99") << 3.99 << 0;
        QTest::newRow("4") << 4.0 << 1;
        QTest::newRow("6") << 6.0 << 1;
        QTest::newRow("6.01") << 6.01 << 3;
        QTest::newRow("not a number") << NaN << 3;
    }
    void valueLevelIndex()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(::valueLevelIndex(value), expected);
    }
};

// Fixes the system locale and TZ before the application object exists; a QGuiApplication is built
// because several tests lay out text.
int main(int argc, char *argv[])
{
    // A fixed English system locale and time zone, whatever the machine uses.
    SystemLocaleFixture::pin();
    // UTC is the process default; the TimeZone guards in single tests change it and put it back.
    qputenv("TZ", "UTC0");
    QGuiApplication app(argc, argv);
    tst_TextUtils test;
    // Runs every private slot of the test object, passing on the command-line arguments that
    // QtTest understands.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textutils.moc"
