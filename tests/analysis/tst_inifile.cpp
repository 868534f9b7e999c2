/*
 * Tests IniFile by writing small files into a temporary directory, opening them with IniFile (true
 * to read, false to write) and calling parse before any lookup. The data-driven slots pair a _data
 * table with a body that fetches the columns and compares getString, getInt, getDouble, the list
 * getters or the section listing against the row. The writer tests compare the bytes left in the
 * file exactly. One round trip runs under a decimal-comma C locale and checks the file both with
 * IniFile and with a Python script run through PythonIni, whose JSON output is parsed here.
 */
#include "analysis/inifile.h"

#include "pythonini.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <clocale>
#include <cstdio>

namespace {

// Returns the path of test.ini in the given directory, or an empty QString when opening fails.
// Every call in one directory reuses that same file name, so a later call overwrites an earlier
// file.
QString writeText(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("test.ini"));
    QFile file(path);
    // A short write also counts as failure, so no test goes on with half of its text on disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

// Switches the C library to a locale that writes decimal commas, for the life of the object.
class CommaLocale
{
public:
    // Stays inactive unless the locale can be set and printf then really writes 0.5 as "0,5". A
    // locale that exists but still writes a point therefore fails the test instead of testing
    // nothing.
    CommaLocale()
    {
        const char *old = std::setlocale(LC_ALL, nullptr);
        // A null answer from setlocale leaves "C" as the locale to restore.
        m_old = old ? old : "C";
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        m_active = m_active && QByteArray(text) == "0,5";
    }
    // Restoring the saved name keeps later tests under the locale they started with.
    ~CommaLocale() { std::setlocale(LC_ALL, m_old.constData()); }
    bool isActive() const { return m_active; }

private:
    QByteArray m_old;
    bool m_active = false;
};

} // namespace

class tst_IniFile : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover trimming, comments that need a blank before the semicolon, case-sensitive
    // section and key names, the cut of long section names, and lines longer than the reader's
    // buffer.
    void parseLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "<absent>" when the lookup falls back

        QTest::newRow("plain") << QByteArray("[common]\nArea=5\n") << "common"
                               << "Area"
                               << "5";
        QTest::newRow("blanks around key and value")
                << QByteArray("  [common]\n\t Area \t=  5  \n") << "common"
                << "Area"
                << "5";
        QTest::newRow("comment after blank ends the value")
                << QByteArray("[common]\nArea = 5 ; note\n") << "common"
                << "Area"
                << "5";
        QTest::newRow("semicolon without blank is kept")
                << QByteArray("[common]\nArea=5;x\n") << "common"
                << "Area"
                << "5;x";
        QTest::newRow("value starting with semicolon")
                << QByteArray("[common]\nArea= ;x\n") << "common"
                << "Area"
                << ";x";
        // Quotes give no protection: the comment starts at " ;", so only the opening quote and a
        // are kept.
        QTest::newRow("comment inside quotes still ends the value")
                << QByteArray("[common]\nName=\"a ;b\"\n") << "common"
                << "Name"
                << "\"a";
        QTest::newRow("comment lines")
                << QByteArray("[common]\n; Area=1\n# Area=2\n  ;Area=3\nArea=4\n") << "common"
                << "Area"
                << "4";
        QTest::newRow("CRLF lines") << QByteArray("[common]\r\nArea=5\r\nName=\"x\"\r\n")
                                    << "common"
                                    << "Name"
                                    << "\"x\"";
        QTest::newRow("header with comment is malformed, keys stay in the section before")
                << QByteArray("[a]\n[common ;x]\nArea=5\n") << "a"
                << "Area"
                << "5";
        QTest::newRow("text after the bracket is ignored")
                << QByteArray("[common] trailing\nArea=5\n") << "common"
                << "Area"
                << "5";
        // Unlike keys and values, section names keep their inner blanks.
        QTest::newRow("section name untrimmed")
                << QByteArray("[ common ]\nArea=5\n") << " common "
                << "Area"
                << "5";
        // Pairs before the first header go into the section with the empty name.
        QTest::newRow("pairs before any header") << QByteArray("Area=5\n[x]\n") << ""
                                                 << "Area"
                                                 << "5";
        QTest::newRow("line without equals is skipped")
                << QByteArray("[common]\ngarbage\nArea=5\n") << "common"
                << "garbage"
                << "<absent>";
        // Opening common a second time adds to the section instead of replacing it, so A is still
        // found.
        QTest::newRow("repeated header feeds one section")
                << QByteArray("[common]\nA=1\n[other]\nB=2\n[common]\nC=3\n") << "common"
                << "A"
                << "1";
        QTest::newRow("keys differ by case") << QByteArray("[c]\nArea=1\narea=2\n") << "c"
                                             << "area"
                                             << "2";
        QTest::newRow("sections differ by case") << QByteArray("[C]\nArea=1\n") << "c"
                                                 << "Area"
                                                 << "<absent>";
        QTest::newRow("later of two equal keys wins") << QByteArray("[c]\nArea=1\nArea=2\n")
                                                      << "c"
                                                      << "Area"
                                                      << "2";
        QTest::newRow("empty value") << QByteArray("[common]\nIntensity=\n") << "common"
                                     << "Intensity"
                                     << "";
        QTest::newRow("long section name is cut to 198")
                << QByteArray("[" + QByteArray(250, 's') + "]\nA=1\n")
                << QString(198, QLatin1Char('s')) << "A"
                << "1";
        QTest::newRow("long key kept whole")
                << QByteArray("[c]\n" + QByteArray(250, 'k') + "=1\n") << "c"
                << QString(250, QLatin1Char('k')) << "1";
        QTest::newRow("no line break at the end") << QByteArray("[c]\nA=1") << "c"
                                                  << "A"
                                                  << "1";
        QTest::newRow("line longer than the buffer is read in pieces")
                << QByteArray("[c]\n" + QByteArray(9999, 'x') + "A=1\n") << "c"
                << "A"
                << "1";
    }
    // The default "<absent>" marks a failed lookup, so rows expecting it prove that the key or
    // section was never stored.
    void parseLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        IniFile ini(writeText(dir, text), true);
        QVERIFY(ini.isOpen());
        ini.parse();
        const std::string value =
                ini.getString(section.toStdString(), key.toStdString(), "<absent>");
        QCOMPARE(QString::fromStdString(value), expected);
    }

    // parse returns the 1-based number of the first malformed line: 3 for "broken", not 4 for the
    // unclosed header. It returns 0 when every line is well formed.
    void parseReportsFirstMalformedLine()
    {
        QTemporaryDir dir;
        IniFile ini(writeText(dir, "[c]\nA=1\nbroken\n[also broken\n"), true);
        QCOMPARE(ini.parse(), 3);
        // This writeText call overwrites the same test.ini with text that has no faults.
        IniFile clean(writeText(dir, "[c]\nA=1\n"), true);
        QCOMPARE(clean.parse(), 0);
    }

    // The whole table, for callers that carry a file over: sections fed twice are one, a key
    // given twice is there twice, values stay as written.
    void sectionsAndEntries()
    {
        QTemporaryDir dir;
        IniFile ini(writeText(dir, "top=1\n[b]\nz=\"q\"\na=2\n[a]\nk=v ; note\n[b]\na=3\n"), true);
        ini.parse();
        // The names come back sorted, not in file order, with the empty top-level section first. b
        // is listed once even though its header appears twice.
        QCOMPARE(ini.sectionNames(), std::vector<std::string>({ "", "a", "b" }));
        using Entries = std::vector<std::pair<std::string, std::string>>;
        // Entries are sorted by key and keep both values of a in file order. z keeps its quotes,
        // and k in the next check has lost its comment.
        QCOMPARE(ini.sectionEntries("b"), Entries({ { "a", "2" }, { "a", "3" }, { "z", "\"q\"" } }));
        QCOMPARE(ini.sectionEntries("a"), Entries({ { "k", "v" } }));
        // A section that is not there gives an empty vector.
        QVERIFY(ini.sectionEntries("c").empty());
    }

    // The rows show that an empty value falls back to the default while text without a number
    // gives 0. Integers stop at the first non-digit, so 1.5e2 gives 1. Only a point is a decimal
    // separator. Integers out of range saturate at INT_MAX or INT_MIN, while doubles overflow to
    // HUGE_VAL or underflow to 0.
    void numbersAndDefaults_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expectedInt");
        QTest::addColumn<double>("expectedDouble");
        // getInt default 7, getDouble default 7.5
        QTest::newRow("empty gives the default") << QByteArray("") << 7 << 7.5;
        QTest::newRow("integer") << QByteArray("42") << 42 << 42.0;
        QTest::newRow("sign and trailing text") << QByteArray("-12abc") << -12 << -12.0;
        QTest::newRow("plus sign") << QByteArray("+3.25") << 3 << 3.25;
        QTest::newRow("no number") << QByteArray("abc") << 0 << 0.0;
        // Number reads do not strip quotes, so this value is text without a number.
        QTest::newRow("quoted value is no number") << QByteArray("\"5\"") << 0 << 0.0;
        QTest::newRow("exponent") << QByteArray("1.5e2") << 1 << 150.0;
        QTest::newRow("leading point") << QByteArray(".5") << 0 << 0.5;
        QTest::newRow("comma is no decimal separator") << QByteArray("0,5") << 0 << 0.0;
        QTest::newRow("int saturates") << QByteArray("99999999999") << INT_MAX << 99999999999.0;
        QTest::newRow("negative int saturates")
                << QByteArray("-99999999999") << INT_MIN << -99999999999.0;
        QTest::newRow("double overflow") << QByteArray("1e999") << 1 << HUGE_VAL;
        QTest::newRow("double underflow") << QByteArray("1e-999") << 1 << 0.0;
    }
    // Besides the row's value, a missing key and a missing section both return the default passed
    // in.
    void numbersAndDefaults()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expectedInt);
        QFETCH(double, expectedDouble);
        QTemporaryDir dir;
        IniFile ini(writeText(dir, "[c]\nv=" + value + "\n"), true);
        ini.parse();
        QCOMPARE(ini.getInt("c", "v", 7), expectedInt);
        QCOMPARE(ini.getDouble("c", "v", 7.5), expectedDouble);
        QCOMPARE(ini.getInt("c", "absent", 7), 7);
        QCOMPARE(ini.getDouble("absent", "v", 7.5), 7.5);
    }

    // With true as the fourth argument, getString strips one pair of quotes only when the value
    // starts and ends with a quote and has at least two characters. A lone quote is therefore
    // kept.
    void unquoteChangesTheTable_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("unquoted");
        QTest::newRow("quoted number") << QByteArray("\"5\"") << "5";
        QTest::newRow("single quote character") << QByteArray("\"") << "\"";
        QTest::newRow("two quote characters") << QByteArray("\"\"") << "";
        QTest::newRow("quote at one end only") << QByteArray("\"abc") << "\"abc";
    }
    void unquoteChangesTheTable()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, unquoted);
        QTemporaryDir dir;
        IniFile ini(writeText(dir, "[c]\nv=" + value + "\n"), true);
        ini.parse();
        QCOMPARE(QString::fromStdString(ini.getString("c", "v", "", true)), unquoted);
        // The table itself changed: a plain lookup sees the shortened value.
        QCOMPARE(QString::fromStdString(ini.getString("c", "v")), unquoted);
        // After unquoting, getInt reads 5 where the quoted text gave 0.
        if (value == "\"5\"")
            QCOMPARE(ini.getInt("c", "v", 9), 5);
    }

    // Items are split on |, with the surrounding quotes optional. Empty items are dropped, and at
    // most count items are stored. stored is the number the getter must report.
    void lists_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<int>>("expected"); // 5 positions, -1 is the untouched canary
        QTest::addColumn<int>("stored");
        QTest::newRow("three items") << QByteArray("\"1|2|3\"") << 5
                                     << QVector<int> { 1, 2, 3, -1, -1 } << 3;
        QTest::newRow("empty runs give no items")
                << QByteArray("|1||2|") << 5 << QVector<int> { 1, 2, -1, -1, -1 } << 2;
        QTest::newRow("two quotes alone") << QByteArray("\"\"") << 5
                                          << QVector<int> { -1, -1, -1, -1, -1 } << 0;
        QTest::newRow("more items than count")
                << QByteArray("\"1|2|3|4|5|6|7\"") << 4 << QVector<int> { 1, 2, 3, 4, -1 } << 4;
        QTest::newRow("count 0") << QByteArray("\"1|2\"") << 0
                                 << QVector<int> { -1, -1, -1, -1, -1 } << 0;
        // An item of 5000 sevens saturates to INT_MAX in the int list.
        QTest::newRow("very long item")
                << QByteArray("\"1|" + QByteArray(5000, '7') + "|3\"") << 5
                << QVector<int> { 1, INT_MAX, 3, -1, -1 } << 3;
    }
    // The same value is read as ints and as doubles, and both getters must report the same count.
    void lists()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, count);
        QFETCH(QVector<int>, expected);
        QFETCH(int, stored);
        QTemporaryDir dir;
        IniFile ini(writeText(dir, "[c]\nv=" + value + "\n"), true);
        ini.parse();
        QVector<int> ints(5, -1);
        QCOMPARE(ini.getIntList("c", "v", ints.data(), count), stored);
        QCOMPARE(ints, expected);
        QVector<double> doubles(5, -1.0);
        QCOMPARE(ini.getDoubleList("c", "v", doubles.data(), count), stored);
        // The doubles are checked against the int expectations, except for the saturated slot,
        // whose double holds the full long number.
        for (int i = 0; i < 5; ++i) {
            if (expected[i] != INT_MAX)
                QCOMPARE(doubles[i], double(expected[i]));
        }
        // A missing key returns 0 and writes nothing into the array.
        QVector<int> untouched(5, -1);
        QCOMPARE(ini.getIntList("c", "absent", untouched.data(), 5), 0);
        QCOMPARE(untouched, QVector<int>(5, -1));
    }

    // A path that does not exist leaves the reader closed. parse returns 0 and every getter
    // returns its default; the list getter leaves the array unchanged.
    void missingFileGivesDefaults()
    {
        QTemporaryDir dir;
        IniFile ini(dir.filePath(QStringLiteral("none.ini")), true);
        QVERIFY(!ini.isOpen());
        QCOMPARE(ini.parse(), 0);
        QCOMPARE(ini.getInt("c", "v", 3), 3);
        QCOMPARE(QString::fromStdString(ini.getString("c", "v", "d")), QStringLiteral("d"));
        int values[2] = { 8, 9 };
        QCOMPARE(ini.getIntList("c", "v", values, 2), 0);
        QCOMPARE(values[0], 8);
    }

    // Opening for writing fails when the folder does not exist, and commit then reports false.
    void unwritablePathIsReported()
    {
        QTemporaryDir dir;
        IniFile ini(dir.filePath(QStringLiteral("missing/folder/out.ini")), false);
        QVERIFY(!ini.isOpen());
        ini.writeSection("common"); // does nothing
        QVERIFY(!ini.commit());
    }

    // Each write adds one line. Doubles get 15 decimals and a point, strings are quoted only when
    // asked, lists are joined with | inside quotes, and an empty list becomes a pair of quotes.
    void writerLinesAreExact()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.ini"));
        {
            IniFile ini(path, false);
            QVERIFY(ini.isOpen());
            ini.writeSection("common");
            ini.writeInt("Area", -42);
            ini.writeDouble("Energy", 0.5);
            ini.writeDouble("Big", -1234567.125);
            ini.writeString("Name", "Right eye", true);
            ini.writeString("DeviceType", "LUMIVEX", false);
            const int ints[] = { 1, -2, 3 };
            ini.writeIntList("inner", ints, 3);
            const double doubles[] = { 0.25, 2.0 };
            ini.writeDoubleList("angle", doubles, 2);
            ini.writeIntList("none", ints, 0);
            QVERIFY(ini.commit());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 QByteArray("[common]\n"
                            "Area=-42\n"
                            "Energy=0.500000000000000\n"
                            "Big=-1234567.125000000000000\n"
                            "Name=\"Right eye\"\n"
                            "DeviceType=LUMIVEX\n"
                            "inner=\"1|-2|3\"\n"
                            "angle=\"0.250000000000000|2.000000000000000\"\n"
                            "none=\"\"\n"));
    }

    // Under a locale with decimal commas the file still holds decimal points, reads back to the
    // 15 decimals written, and an independent ini reader agrees.
    void roundTripUnderCommaLocale()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("round.ini"));
        // The second and third values need more than 15 decimals, so they test the rounding. The
        // ints include both int limits.
        const double values[] = { 0.123456789012345, -98765.000000000001, 1e-12, 3.0 };
        const int ints[] = { 0, -1, 2147483647, -2147483647 - 1 };
        {
            // The comma locale stays in force while writing and reading back. It is restored when
            // this block ends, before the Python reader runs.
            CommaLocale comma;
            QVERIFY2(comma.isActive(), "the de_DE.UTF-8 locale is missing (tools/setup.sh makes it)");
            {
                IniFile ini(path, false);
                ini.writeSection("numbers");
                for (int i = 0; i < 4; ++i) {
                    ini.writeDouble("d" + std::to_string(i), values[i]);
                    ini.writeInt("i" + std::to_string(i), ints[i]);
                }
                ini.writeDoubleList("list", values, 4);
            }
            IniFile ini(path, true);
            ini.parse();
            double list[4] = {};
            QCOMPARE(ini.getDoubleList("numbers", "list", list, 4), 4);
            for (int i = 0; i < 4; ++i) {
                // The expected value is the input rounded to 15 decimals. The tolerance is 1e-15
                // relative to its size, or an absolute 1e-15 below 1.
                const double expected = std::round(values[i] * 1e15) / 1e15;
                QVERIFY(qAbs(ini.getDouble("numbers", "d" + std::to_string(i), 0) - expected)
                        <= 1e-15 * qMax(1.0, qAbs(expected)));
                // A list item and the matching single value must parse to the same double.
                QCOMPARE(list[i], ini.getDouble("numbers", "d" + std::to_string(i), 0));
                QCOMPARE(ini.getInt("numbers", "i" + std::to_string(i), 7), ints[i]);
            }
        }
        // The script prints the numbers section as a JSON object of strings, so the values are
        // compared as the text that was written.
        const QString output = PythonIni::run(
                QStringLiteral("print(json.dumps({k: v for k, v in p['numbers'].items()}))\n"),
                path);
        const QJsonObject parsed = QJsonDocument::fromJson(output.toUtf8()).object();
        QCOMPARE(parsed.value(QStringLiteral("d0")).toString(),
                 QStringLiteral("0.123456789012345"));
        QCOMPARE(parsed.value(QStringLiteral("d1")).toString(),
                 QStringLiteral("-98765.000000000000000"));
        QCOMPARE(parsed.value(QStringLiteral("d2")).toString(),
                 QStringLiteral("0.000000000001000"));
        QCOMPARE(parsed.value(QStringLiteral("i2")).toString(), QStringLiteral("2147483647"));
        // The Python reader keeps the quotes around the list value.
        QCOMPARE(parsed.value(QStringLiteral("list")).toString(),
                 QStringLiteral("\"0.123456789012345|-98765.000000000000000|0.000000000001000|"
                                "3.000000000000000\""));
    }
};

QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_inifile.moc"
