/*
 * Tests CSVFile through the BaseOutFile interface. Each writes_data row is a Writer lambda that
 * writeTable runs on a freshly opened file, and the bytes on disk after the file goes out of scope
 * are compared with the expected ones. Other tests read the output back with Python's csv module,
 * write under a German locale in a child process via SystemLocaleFixture, and check that an
 * existing file is replaced only once the table is closed. main pins the locale before
 * QCoreApplication is built.
 */
#include "reports/csvfile.h"

#include "tests/core/systemlocalefixture.h"

#include <QtTest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <functional>

// The CSV dialect of the table exports: what the bytes are, and that a real CSV reader reads the
// cells back.
class TestCsvFile : public QObject
{
    Q_OBJECT

private slots:
    void writes_data();
    void writes();
    void realReaderSeesTheCells();
    void decimalSeparatorFollowsTheSystemLocale();
    void replacesAnExistingFileOnlyWhenFinished();
    void openFailsForAMissingFolder();

private:
    QTemporaryDir m_dir;
};

using Writer = std::function<void(BaseOutFile &)>;
// Lets std::function writers travel as a data column of writes.
Q_DECLARE_METATYPE(Writer)

static QByteArray writeTable(const QString &path, const Writer &writer)
{
    {
        // The file lives only in this block, so its content is on disk when it is read back below.
        CSVFile file;
        if (!file.open(path))
            return "<not opened>";
        writer(file);
    }
    QFile result(path);
    if (!result.open(QIODevice::ReadOnly))
        return "<missing>";
    return result.readAll();
}

void TestCsvFile::writes_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QByteArray>("expected");
    // Text is always quoted, even when empty.
    QTest::newRow("empty text") << Writer([](BaseOutFile &f) { f.writeString(QString()); })
                                << QByteArray("\"\"");
    QTest::newRow("inner quote doubled")
            << Writer([](BaseOutFile &f) { f.writeString(QStringLiteral("ab\"cd")); })
            << QByteArray("\"ab\"\"cd\"");
    // Semicolons are the separator, so they are removed from text rather than escaped.
    QTest::newRow("separator dropped")
            << Writer([](BaseOutFile &f) { f.writeString(QStringLiteral("a;b;c")); })
            << QByteArray("\"abc\"");
    QTest::newRow("doubles: two decimals, no groups")
            << Writer([](BaseOutFile &f) { f.writeDouble(1234567.5).nextCell().writeDouble(-2.5); })
            << QByteArray("1234567.50;-2.50");
    QTest::newRow("variants are quoted")
            << Writer([](BaseOutFile &f) {
                   f.writeVariant(0.5).nextCell().writeVariant(7).nextCell().writeVariant(
                           QVariant());
               })
            << QByteArray("\"0.50\";\"7\";\"\"");
    QTest::newRow("ints are not quoted")
            << Writer([](BaseOutFile &f) { f.writeInt(7).nextCell().writeInt(-12345678); })
            << QByteArray("7;-12345678");
    // Moves of zero write no separator and no line break, so the two ints touch.
    QTest::newRow("zero moves write nothing")
            << Writer([](BaseOutFile &f) { f.writeInt(1).nextCell(0).nextRow(0).writeInt(2); })
            << QByteArray("12");
    // nextCell(3) writes three separators, which leaves two empty cells between the values.
    QTest::newRow("three cells right")
            << Writer([](BaseOutFile &f) { f.writeInt(1).nextCell(3).writeInt(2); })
            << QByteArray("1;;;2");
    // Rows end with a bare line feed.
    QTest::newRow("one row") << Writer([](BaseOutFile &f) {
        f.writeString(QStringLiteral("a")).nextCell(1).writeDouble(1).nextRow(1);
    }) << QByteArray("\"a\";1.00\n");
    // Text that starts with =, @, + or - gets a leading apostrophe inside its quotes.
    QTest::newRow("formula text made plain")
            << Writer([](BaseOutFile &f) {
                   f.writeString(QStringLiteral("=1+1")).nextCell().writeString(
                           QStringLiteral("@SUM(A1)"));
                   f.nextCell().writeString(QStringLiteral("+x")).nextCell().writeString(
                           QStringLiteral("-cmd"));
               })
            << QByteArray("\"'=1+1\";\"'@SUM(A1)\";\"'+x\";\"'-cmd\"");
    // A lone sign, and text that reads as a signed number, get no apostrophe; a negative variant
    // is formatted as a number first.
    QTest::newRow("numbers and lone signs stay")
            << Writer([](BaseOutFile &f) {
                   f.writeString(QStringLiteral("-")).nextCell().writeString(
                           QStringLiteral("-2.50"));
                   f.nextCell().writeString(QStringLiteral("+3")).nextCell().writeVariant(-0.5);
               })
            << QByteArray("\"-\";\"-2.50\";\"+3\";\"-0.50\"");
    QTest::newRow("non-Latin text in UTF-8")
            << Writer([](BaseOutFile &f) { f.writeString(QStringLiteral("Zürich Ωμέγα")); })
            << QString(QStringLiteral("\"Zürich Ωμέγα\"")).toUtf8();
}

void TestCsvFile::writes()
{
    QFETCH(Writer, writer);
    QFETCH(QByteArray, expected);
    QCOMPARE(writeTable(m_dir.filePath(QStringLiteral("t.csv")), writer), expected);
}

void TestCsvFile::realReaderSeesTheCells()
{
    const QString path = m_dir.filePath(QStringLiteral("reader.csv"));
    writeTable(path, [](BaseOutFile &f) {
        f.writeString(QStringLiteral("Name")).nextCell().writeString(QStringLiteral("Note"));
        f.nextRow();
        f.writeString(QStringLiteral("A \"quoted\" one")).nextCell();
        // The line break inside a quoted cell must come back as part of that cell, not as a new
        // row.
        f.writeString(QStringLiteral("two\nlines")).nextCell().writeDouble(3.25);
        f.nextRow();
    });
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                  "    print(json.dumps(list(csv.reader(f, delimiter=';'))))"),
                   path });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].toArray().toVariantList(),
             QVariantList({ QStringLiteral("Name"), QStringLiteral("Note") }));
    // The double comes back as text with two decimals, since the csv reader parses no numbers.
    QCOMPARE(rows[1].toArray().toVariantList(),
             QVariantList({ QStringLiteral("A \"quoted\" one"), QStringLiteral("two\nlines"),
                            QStringLiteral("3.25") }));
}

void TestCsvFile::decimalSeparatorFollowsTheSystemLocale()
{
    // The parent process runs this test again in a child under a German locale and passes when the
    // child passes; only the child writes.
    if (!SystemLocaleFixture::isChild()) {
        QVERIFY(SystemLocaleFixture::passesInLocale("de_DE.UTF-8"));
        return;
    }
    const QByteArray written =
            writeTable(m_dir.filePath(QStringLiteral("de.csv")), [](BaseOutFile &f) {
                f.writeDouble(1234.5).nextCell().writeVariant(0.25);
            });
    // Under that locale both the plain double and the quoted variant use a comma for decimals,
    // while the separator stays a semicolon.
    QCOMPARE(written, QByteArray("1234,50;\"0,25\""));
}

void TestCsvFile::replacesAnExistingFileOnlyWhenFinished()
{
    const QString path = m_dir.filePath(QStringLiteral("old.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer table;;;;;;;;;;;;;;;\n");
    old.close();
    {
        CSVFile file;
        QVERIFY(file.open(path));
        file.writeInt(1);
        // 46 is the length of the old content, so the old file is intact while the new table is
        // open.
        QCOMPARE(QFileInfo(path).size(), qint64(46)); // untouched while the table is written
        QVERIFY(file.close());
    }
    QFile result(path);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), QByteArray("1"));
}

void TestCsvFile::openFailsForAMissingFolder()
{
    CSVFile file;
    QVERIFY(!file.open(m_dir.filePath(QStringLiteral("missing/t.csv"))));
    QVERIFY(!file.isOpen());
    // Writes after a failed open are ignored, and close() reports the failure.
    file.writeInt(1).nextRow(); // nothing to write into, and no crash
    QVERIFY(!file.close());
}

int main(int argc, char **argv)
{
    // The locale is pinned before the application object exists.
    SystemLocaleFixture::pin();
    QCoreApplication app(argc, argv);
    TestCsvFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_csvfile.moc"
