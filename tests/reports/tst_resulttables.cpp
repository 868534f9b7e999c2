// The result tables of experiments: section layout, the cell rules of the spreadsheet, and the
// exports read back by independent readers (python3 csv and openpyxl).

#include "analysis/numerichelpers.h"
#include "core/valuetable.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/fingersector.h"
#include "reports/csvfile.h"
#include "reports/excelfile.h"
#include "web/userdata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Shape of a generated full scan. The defaults give 14 meridians, 3 vertebrae, 3 sectors per
// finger and ten fingers. The name is XML-escaped when written, while the creation time goes into
// the file as it is.
struct ScanShape
{
    QString name = QStringLiteral("Ann");
    QString created = QStringLiteral("2024-03-01T10:05:00");
    int meridians = 14;
    int vertebrae = 3;
    int sectors = 3;
    bool fingers = true;
};

// A full scan whose tree holds fingers with sectors, organs, systems, meridians, vertebrae, teeth
// and doshas; the scalar results are set on the loaded sets by each test.
QString fullScanXml(const ScanShape &shape)
{
    // Collects ten finger elements. When shape.fingers is false the loop body never runs, so the
    // fingers element stays empty.
    QString fingers;
    // Element names of the ten fingers, in the order their indexes f run.
    const char *const keys[] = { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" };
    for (int f = 0; shape.fingers && f < 10; ++f) {
        QString sectors;
        // Sector values encode finger and sector: AreaN = 100*f + 10*s + 1 and AreaStatN = 100*f +
        // 10*s + 5. For example, finger 0 sector 2 gives Area2 = 21 and AreaStat2 = 25, which the
        // sector tests look for.
        for (int s = 0; s < shape.sectors; ++s)
            sectors += QStringLiteral("<Area%1 value=\"%2\"/><AreaStat%1 value=\"%3\"/>")
                           .arg(s)
                           .arg(100 * f + 10 * s + 1)
                           .arg(100 * f + 10 * s + 5);
        // The common part holds the finger index as Finger and 1000 + f as Area. These are the
        // numbers the whole-image rows are expected to show.
        fingers += QStringLiteral("<%1><common><Finger value=\"%2\"/><Area value=\"%3\"/></common>"
                                  "<sectors>%4</sectors></%1>")
                       .arg(QLatin1String(keys[f]))
                       .arg(f)
                       .arg(1000 + f)
                       .arg(sectors);
    }
    // Builds indexed Name/Left_value/Right_value triples for a group. Item i is named "<prefix> i"
    // with left 10 + i and right 20 + 3*i; item 2 of the meridians is "Meridian 2", 12, 26.
    const auto group = [](const QString &tag, const QString &prefix, int count) {
        QString items;
        for (int i = 0; i < count; ++i)
            items += QStringLiteral("<Name%1 value=\"%2 %1\"/><Left_value%1 value=\"%3\"/>"
                                    "<Right_value%1 value=\"%4\"/>")
                         .arg(i)
                         .arg(prefix)
                         .arg(10 + i)
                         .arg(20 + 3 * i);
        // The two-argument arg fills %1 and %2 in one pass, so a "%" inside the items cannot be
        // substituted again.
        return QStringLiteral("<%1>%2</%1>").arg(tag, items);
    };
    // Assembles the document. The meridian and vertebra groups are inserted after the systems. The
    // comments are escaped HTML paragraphs, which the CSV test expects flattened to "firstsecond".
    // Heart (2, 4) and Circulation (1, 3) are the organ and system whose averages the CSV test
    // reads back.
    return QStringLiteral(
               "<lumivex><userinfo><name value=\"%1\"/><sex value=\"1\"/>"
               "<birthday value=\"1980-05-05\"/></userinfo><expinfo>"
               "<comments value=\"&lt;p&gt;first&lt;/p&gt;&lt;p&gt;second&lt;/p&gt;\"/>"
               "<created value=\"%2\"/></expinfo><energy>"
               "<params><common><Stress value=\"3.5\"/><Energy value=\"61\"/></common></params>"
               "<fingers>%3</fingers>"
               "<organs><organs><Name0 value=\"Heart\"/><Left_value0 value=\"2\"/>"
               "<Right_value0 value=\"4\"/><Name1 value=\"Lungs\"/><Left_value1 value=\"3\"/>"
               "<Right_value1 value=\"5\"/></organs>"
               "<systems><Name0 value=\"Circulation\"/><Left_value0 value=\"1\"/>"
               "<Right_value0 value=\"3\"/><Organs0 value=\"0|1\"/></systems>%4%5"
               "<doshas><Name0 value=\"Vata\"/><Left_value0 value=\"6\"/>"
               "<Right_value0 value=\"8\"/><dev0 value=\"-1.5\"/></doshas>"
               "<teeth><Name0 value=\"Incisor\"/><Left_value0 value=\"1\"/>"
               "<Right_value0 value=\"1\"/><index0 value=\"11\"/></teeth>"
               "</organs><lifestyle><common/></lifestyle></energy></lumivex>")
        .arg(shape.name.toHtmlEscaped(), shape.created, fingers,
             group(QStringLiteral("meridians"), QStringLiteral("Meridian"), shape.meridians),
             group(QStringLiteral("vertebras"), QStringLiteral("V"), shape.vertebrae));
}

using Rows = QVector<QStringList>;

// Converts a JSON array of arrays into string rows. A non-string cell becomes an empty string, and
// an empty or null array gives no rows.
Rows toRows(const QJsonArray &array)
{
    Rows rows;
    for (const QJsonValue &row : array) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// Runs a python3 snippet that prints JSON; sys.argv[1] is the file.
QJsonDocument runPython(const QString &script, const QString &path)
{
    // The script is passed with -c and the path follows it, so the script sees the path as
    // sys.argv[1].
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, path });
    // On a failed start, a timeout of 60 s or a non-zero exit, stderr is logged and an empty
    // document is returned. Its array() is empty, so callers get no rows and their comparisons
    // fail instead of crashing.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    // Output that is not valid JSON gives a null document, which is handled like a failure.
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}

// Reads the CSV with Python's reader, using ';' as the separator and newline='' so quoted line
// breaks stay inside their cell. Every cell comes back as text.
Rows readCsv(const QString &path)
{
    return toRows(
        runPython(QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, delimiter=';'))))"),
                  path)
            .array());
}

// Cells as [type, text] rows; empty cells as ["", ""].
QJsonArray readXlsx(const QString &path)
{
    // Iterates the active sheet from A1, so JSON row r and column c match sheet row r+1 and column
    // c+1. The data_type is kept so tests can tell text ("s") from numbers ("n").
    return runPython(
               QStringLiteral("import json, sys, openpyxl\n"
                              "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                              "rows = [[[c.data_type, '' if c.value is None else str(c.value)]"
                              " for c in row] for row in ws.iter_rows(min_row=1, min_col=1)]\n"
                              "print(json.dumps(rows))"),
               path)
        .array();
}

// The row whose column holds the text, from a start row; -1 when none does.
int findRow(const Rows &rows, int column, const QString &text, int from = 0)
{
    // Rows too short to have the column are skipped, not treated as a mismatch.
    for (int r = from; r < rows.size(); ++r) {
        if (column < rows.at(r).size() && rows.at(r).at(column) == text)
            return r;
    }
    return -1;
}

QString cell(const Rows &rows, int row, int column)
{
    if (row < 0 || row >= rows.size() || column >= rows.at(row).size())
        return QStringLiteral("<none>");
    return rows.at(row).at(column);
}

} // namespace

// Each test slot builds scans through scan(), exports them into a ValueTable or an output file,
// and checks cells. Generated files live in one temporary directory for the whole run, and loaded
// DataFiles are owned until cleanup().
class TestResultTables : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fullScanCsvColumns();
    void fullScanXlsxKeepsTextsAsText();
    void parameterCells_data();
    void parameterCells();
    void lifestyleRounding_data();
    void lifestyleRounding();
    void yinYangHalves_data();
    void yinYangHalves();
    void vertebraeBlocks();
    void fingerSectorsChosen();
    void imageLabelsFromTheAccount();
    void stressTestWithoutFingersWritesNothing();
    void stressTestColumns();
    void oneFingerColumns();

private:
    // Writes the generated XML, loads it and returns a DataFile owned by m_files. It returns
    // nullptr if writing or loading fails or the type is not a full scan. The pointer stays valid
    // until cleanup().
    DataFile *scan(const ScanShape &shape = ScanShape());

    // Holds every generated scan and export. It is removed with the test object.
    QTemporaryDir m_dir;
    // Owns the loaded scans so pointers from scan() stay valid for the rest of one test function.
    std::vector<std::unique_ptr<DataFile>> m_files;
};

// Clears the account functions of the UserData singleton before every test function and every data
// row. imageLabelsFromTheAccount switches a function on, and the singleton would otherwise carry
// it into later tests.
void TestResultTables::init()
{
    UserData::instance()->readFunctions(QJsonObject());
}

void TestResultTables::cleanup()
{
    // Destroys the scans loaded by the last test, so any pointer from scan() is dangling
    // afterwards.
    m_files.clear();
}

DataFile *TestResultTables::scan(const ScanShape &shape)
{
    // Names the file by the number of scans already held, giving scan0.lvd and scan1.lvd within
    // one test. After cleanup the count restarts, and WriteOnly truncates the old file of that
    // name.
    const QString path = m_dir.filePath(QStringLiteral("scan%1.lvd").arg(m_files.size()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fullScanXml(shape).toUtf8()) < 0)
        return nullptr;
    // Closing flushes the bytes before DataFile reads the same path.
    file.close();
    auto data = std::make_unique<DataFile>();
    // A load that fails or yields another experiment type drops the DataFile and returns nullptr,
    // which the callers' QVERIFY catches.
    if (!data->load(path) || data->expType() != ExperimentTypes::FULL_SCAN)
        return nullptr;
    m_files.push_back(std::move(data));
    return m_files.back().get();
}

void TestResultTables::fullScanCsvColumns()
{
    // The two scans differ only in creation time, and their stress values are then set apart. This
    // lets the column of each scan be identified.
    DataFile *first = scan();
    ScanShape second;
    second.created = QStringLiteral("2024-03-02T11:30:00");
    DataFile *other = scan(second);
    QVERIFY(first && other);
    first->analysisParams()->setStress(3.25);
    other->analysisParams()->setStress(5.5);

    const QString path = m_dir.filePath(QStringLiteral("full.csv"));
    {
        CSVFile out;
        QVERIFY(out.open(path));
        // With these flags the test expects Parameters, Lifestyle, Yin Yang, organ and finger
        // sections, and no Chakras section.
        DataFile::exportFullScan(&out, { first, other }, true, true, false, QString(), false, true,
                                 true, true, true, true, true, true);
        QVERIFY(out.close());
    }
    const Rows rows = readCsv(path);
    QVERIFY(!rows.isEmpty());
    // Row 0 holds each scan's creation time as "yyyy-MM-dd HH:mm", one column per scan from column
    // 2, in the order the scans were passed.
    QCOMPARE(cell(rows, 0, 2), QStringLiteral("2024-03-01 10:05"));
    QCOMPARE(cell(rows, 0, 3), QStringLiteral("2024-03-02 11:30"));
    // The person cell joins the name, the sex and the birthday; sex value 1 is shown as "(F)".
    QCOMPARE(cell(rows, 1, 2), QStringLiteral("Ann (F) 1980-05-05"));
    // The comments as plain text on one line.
    QCOMPARE(cell(rows, 2, 2), QStringLiteral("firstsecond"));

    // Section titles in column 1, values of the scans in columns 2 and 3.
    const int parameters = findRow(rows, 1, QStringLiteral("Parameters"));
    // Rows 0 to 2 hold dates, person and comments, so the first section starts later.
    QVERIFY(parameters > 2);
    QCOMPARE(cell(rows, parameters - 1, 1), QString()); // an empty row before each section
    QCOMPARE(cell(rows, parameters + 1, 1), QStringLiteral("Stress"));
    QCOMPARE(cell(rows, parameters + 1, 2), QStringLiteral("3.25"));
    // Values are written with two decimals, so 5.5 becomes "5.50".
    QCOMPARE(cell(rows, parameters + 1, 3), QStringLiteral("5.50"));
    QCOMPARE(cell(rows, parameters + 13, 1), QStringLiteral("Energy field"));
    QVERIFY(findRow(rows, 1, QStringLiteral("Lifestyle")) > parameters);
    QVERIFY(findRow(rows, 1, QStringLiteral("Yin Yang")) > parameters);
    // findRow returns -1 here, so that section must be absent entirely.
    QCOMPARE(findRow(rows, 1, QStringLiteral("Chakras")), -1);

    // Organs and fingers keep their titles in column 0.
    const int organs = findRow(rows, 0, QStringLiteral("Organs and systems"));
    QVERIFY(organs > parameters);
    QCOMPARE(cell(rows, organs + 1, 2), QStringLiteral("Energy"));
    // Systems are titled in column 0 and their organs in column 1 below them. 2.00 is the mean of
    // Circulation's 1 and 3, and 3.00 is the mean of Heart's 2 and 4. Both scans come from the
    // same XML, so either scan column shows the same value.
    QCOMPARE(cell(rows, organs + 2, 0), QStringLiteral("Circulation"));
    QCOMPARE(cell(rows, organs + 2, 2), QStringLiteral("2.00"));
    QCOMPARE(cell(rows, organs + 3, 1), QStringLiteral("Heart"));
    QCOMPARE(cell(rows, organs + 3, 3), QStringLiteral("3.00"));
    const int fingers = findRow(rows, 0, QStringLiteral("Fingers and sectors"));
    QVERIFY(fingers > organs);
    QCOMPARE(cell(rows, fingers + 1, 0), QStringLiteral("Finger"));
    QCOMPARE(cell(rows, fingers + 1, 1), QStringLiteral("Sector"));
}

// A name starting with "=" must not become a formula. CSV gets a leading apostrophe, while the
// xlsx cell is typed as text and keeps the name unchanged.
void TestResultTables::fullScanXlsxKeepsTextsAsText()
{
    ScanShape shape;
    shape.name = QStringLiteral("=1+1");
    DataFile *file = scan(shape);
    QVERIFY(file);
    const QString csvPath = m_dir.filePath(QStringLiteral("name.csv"));
    const QString xlsxPath = m_dir.filePath(QStringLiteral("name.xlsx"));
    {
        CSVFile csv;
        ExcelFile xlsx;
        QVERIFY(csv.open(csvPath));
        QVERIFY(xlsx.open(xlsxPath));
        // The two outputs have different types, so both are cast to BaseOutFile* to form one
        // initializer list. The same export then runs into each.
        for (BaseOutFile *out :
             { static_cast<BaseOutFile *>(&csv), static_cast<BaseOutFile *>(&xlsx) })
            DataFile::exportFullScan(out, { file }, true, false, false, QString(), false, false,
                                     false, false, false, false, false, false);
        QVERIFY(csv.close());
        QVERIFY(xlsx.close());
    }
    QCOMPARE(cell(readCsv(csvPath), 1, 2), QStringLiteral("'=1+1 (F) 1980-05-05"));
    const QJsonArray sheet = readXlsx(xlsxPath);
    QVERIFY(sheet.size() > 4);
    // Sheet row 2, column C, as a [type, text] pair.
    const QJsonArray person = sheet.at(1).toArray().at(2).toArray();
    QCOMPARE(person.at(0).toString(), QStringLiteral("s"));
    QCOMPARE(person.at(1).toString(), QStringLiteral("=1+1 (F) 1980-05-05"));
    // The stress value is a number in the scan's column.
    const QJsonArray stress = sheet.at(5).toArray().at(2).toArray();
    QCOMPARE(sheet.at(5).toArray().at(1).toArray().at(1).toString(), QStringLiteral("Stress"));
    QCOMPARE(stress.at(0).toString(), QStringLiteral("n"));
    QCOMPARE(stress.at(1).toString(), QStringLiteral("3.5"));
}

// Expected cells are QVariants, so a "-" text and a number are told apart. A domination of 4.0 and
// a resilience of 0 are expected as "-". The same reserve of 4.0 also shows as "-", yet a reserve
// of 0 stays 0.
void TestResultTables::parameterCells_data()
{
    QTest::addColumn<double>("domination");
    QTest::addColumn<double>("resilience");
    QTest::addColumn<double>("reserve");
    QTest::addColumn<QVariant>("dominationCell");
    QTest::addColumn<QVariant>("resilienceCell");
    QTest::addColumn<QVariant>("reserveCell");
    const QVariant dash(QStringLiteral("-"));
    QTest::newRow("four is no value") << 4.0 << 50.0 << 4.0 << dash << QVariant(50.0) << dash;
    QTest::newRow("4.1 is a value")
        << 4.1 << 0.5 << 0.0 << QVariant(4.1) << QVariant(0.5) << QVariant(0.0);
    QTest::newRow("resilience 0 is no value")
        << 2.0 << 0.0 << 12.0 << QVariant(2.0) << dash << QVariant(12.0);
}

void TestResultTables::parameterCells()
{
    QFETCH(double, domination);
    QFETCH(double, resilience);
    QFETCH(double, reserve);
    DataFile *file = scan();
    QVERIFY(file);
    AnalysisParams *analysis = file->analysisParams();
    // Left and right dominations get the same input, so rows 2 and 3 are checked against the same
    // expected cell.
    analysis->setLeftBalanceEnergyDomination(domination);
    analysis->setRightBalanceEnergyDomination(domination);
    analysis->setResilience(resilience);
    analysis->setEnergyReserve(reserve);
    ValueTable table;
    DataFile::exportParameters({ file }, table, false);
    QCOMPARE(table.value(2, 0).toString(), QStringLiteral("Left energy domination"));
    QTEST(table.value(2, 1), "dominationCell");
    QTEST(table.value(3, 1), "dominationCell");
    QTEST(table.value(4, 1), "resilienceCell");
    QTEST(table.value(5, 1), "reserveCell");
    // The fixed positions of later rows check that a dash does not shift the layout.
    QCOMPARE(table.value(9, 0).toString(), QStringLiteral("EC"));
    QCOMPARE(table.value(14, 0).toString(), QStringLiteral("Area"));

    // A scan without an analysis set leaves the titles out when no scan has one.
    analysis->setLoaded(false);
    ValueTable empty;
    DataFile::exportParameters({ file }, empty, true);
    QCOMPARE(empty.value(0, 0).toString(), QStringLiteral("Parameters"));
    QVERIFY(!empty.value(1, 0).isValid());
    QVERIFY(!empty.value(1, 1).isValid());
    QCOMPARE(empty.value(13, 0).toString(), QStringLiteral("Energy field"));
}

void TestResultTables::lifestyleRounding_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("written");
    // Halves go upward. 49.5 gives 50 and -0.5 gives 0, not -1; only below -0.5 does a value reach
    // -1.
    QTest::newRow("49.5 up") << 49.5 << 50;
    QTest::newRow("49.49 down") << 49.49 << 49;
    QTest::newRow("-0.5 to 0") << -0.5 << 0;
    QTest::newRow("-0.51 to -1") << -0.51 << -1;
}

void TestResultTables::lifestyleRounding()
{
    QFETCH(double, score);
    DataFile *file = scan();
    QVERIFY(file);
    file->lifestyleParams()->setNutrition(score);
    ValueTable table;
    DataFile::exportLifestyle({ file }, table, true);
    QCOMPARE(table.value(0, 0).toString(), QStringLiteral("Lifestyle"));
    // The heading flag adds the section title in row 0 and a "%" unit row, so Nutrition lands in
    // row 3.
    QCOMPARE(table.value(1, 1).toString(), QStringLiteral("%"));
    QCOMPARE(table.value(3, 0).toString(), QStringLiteral("Nutrition"));
    QTEST(table.value(3, 1).toInt(), "written");
    // The score must be stored as an int, not as a rounded double.
    QCOMPARE(table.value(3, 1).userType(), int(QMetaType::Int));
}

void TestResultTables::yinYangHalves_data()
{
    QTest::addColumn<int>("meridians");
    QTest::addColumn<int>("yinCount");
    // Yin takes the first half of the meridians, rounded down: 14 gives 7 and 7, and 5 gives 2 yin
    // and 3 yang.
    QTest::newRow("14 meridians") << 14 << 7;
    QTest::newRow("5 meridians") << 5 << 2;
}

void TestResultTables::yinYangHalves()
{
    QFETCH(int, meridians);
    QFETCH(int, yinCount);
    ScanShape shape;
    shape.meridians = meridians;
    DataFile *file = scan(shape);
    QVERIFY(file);
    const QVector<System *> &items = file->organsParams()->meridians();
    QCOMPARE(items.size(), meridians);
    double yin = 0;
    double yang = 0;
    for (int i = 0; i < items.size(); ++i)
        (i < yinCount ? yin : yang) += items.at(i)->value();
    ValueTable table;
    DataFile::exportYinYang({ file }, table, false);
    QCOMPARE(table.value(1, 0).toString(), QStringLiteral("Yin"));
    // Each share is checked against percentShare, with yin and yang swapped for the second row.
    QCOMPARE(table.value(1, 1).toDouble(), percentShare(yin, yang));
    QCOMPARE(table.value(2, 1).toDouble(), percentShare(yang, yin));
    // Meridians fill rows 3 to 2 + meridians, so the Balance heading lands at 3 + meridians. The
    // first meridian's balance is in the next row.
    QCOMPARE(table.value(3, 0).toString(), items.at(0)->name());
    // The balances follow the last meridian at once.
    QCOMPARE(table.value(3 + meridians, 1).toString(), QStringLiteral("Balance"));
    QCOMPARE(table.value(4 + meridians, 1).toDouble(), items.at(0)->balance());
}

void TestResultTables::vertebraeBlocks()
{
    DataFile *first = scan();
    DataFile *second = scan();
    QVERIFY(first && second);
    const QVector<System *> &vertebrae = first->organsParams()->vertebras();
    QCOMPARE(vertebrae.size(), 3);

    ValueTable one;
    DataFile::exportVertebrae({ first }, one, false);
    // With one scan, column 2 heads the balances beside the values.
    QCOMPARE(one.value(0, 2).toString(), QStringLiteral("Balance"));
    QCOMPARE(one.value(1, 0).toString(), vertebrae.at(0)->name());
    QCOMPARE(one.value(1, 1).toDouble(), vertebrae.at(0)->value());
    QCOMPARE(one.value(1, 2).toDouble(), vertebrae.at(0)->balance());
    // One heading row plus the three vertebrae.
    QCOMPARE(one.rows(), 4);

    ValueTable two;
    DataFile::exportVertebrae({ first, second }, two, false);
    // With two scans, column 2 holds the second scan's values, so it has no Balance heading. The
    // balances move to a separate block.
    QVERIFY(!two.value(0, 2).isValid());
    QCOMPARE(two.value(1, 2).toDouble(), second->organsParams()->vertebras().at(0)->value());
    // Rows 1 to 3 hold values and row 4 stays empty. The balance block starts with its heading in
    // row 5.
    QVERIFY(!two.value(4, 0).isValid()); // one empty row between the blocks
    QCOMPARE(two.value(5, 1).toString(), QStringLiteral("Balance"));
    QCOMPARE(two.value(6, 0).toString(), vertebrae.at(0)->name());
    QCOMPARE(two.value(6, 2).toDouble(), second->organsParams()->vertebras().at(0)->balance());

    ValueTable none;
    DataFile::exportVertebrae({}, none, true);
    // No scans give no rows, even with the heading flag set.
    QCOMPARE(none.rows(), 0);
}

void TestResultTables::fingerSectorsChosen()
{
    DataFile *file = scan();
    QVERIFY(file);
    const FingerParam *thumb = file->fingerParams()->fingers().at(0);
    QCOMPARE(thumb->sectors().size(), 3);
    ValueTable table;
    // Asks for sectors 0 and 2 of the "area" value, with the title row.
    DataFile::exportFingersAndSectors({ file }, table, true, { 0, 2 }, { QStringLiteral("area") });
    QCOMPARE(table.value(0, 0).toString(), QStringLiteral("Fingers and sectors"));
    QCOMPARE(table.value(1, 0).toString(), QStringLiteral("Finger"));
    QCOMPARE(table.value(1, 1).toString(), QStringLiteral("Sector"));
    // Two rows per finger: its first and third sector, no whole-finger row.
    QCOMPARE(table.value(2, 0).toString(), thumb->name());
    QCOMPARE(table.value(2, 1).toString(), thumb->sectors().at(0)->name());
    // finger() is the generated Finger index, so sector 0 of finger 0 is 100*0 + 1 = 1 and sector
    // 2 is 21.
    QCOMPARE(table.value(2, 2).toDouble(), 100.0 * thumb->finger() + 1);
    QCOMPARE(table.value(3, 1).toString(), thumb->sectors().at(2)->name());
    QCOMPARE(table.value(3, 2).toDouble(), 100.0 * thumb->finger() + 21);
    QCOMPARE(table.value(4, 0).toString(), file->fingerParams()->fingers().at(1)->name());
    // Title row, heading row, then two rows for each of the ten fingers: 22 rows.
    QCOMPARE(table.rows(), 2 + 2 * 10);
    for (int r = 0; r < table.rows(); ++r)
        QVERIFY(table.value(r, 1).toString() != QLatin1String("Whole image"));

    ValueTable whole;
    // Index -1 asks for the whole-image row. Without the title, the heading is row 0 and the
    // fingers start at row 1 with 1000 + index.
    DataFile::exportFingersAndSectors({ file }, whole, false, { -1 }, { QStringLiteral("area") });
    QCOMPARE(whole.value(1, 1).toString(), QStringLiteral("Whole image"));
    QCOMPARE(whole.value(1, 2).toDouble(), 1000.0 + thumb->finger());
    QCOMPARE(whole.value(2, 2).toDouble(),
             1000.0 + file->fingerParams()->fingers().at(1)->finger());
}

void TestResultTables::imageLabelsFromTheAccount()
{
    DataFile *file = scan();
    QVERIFY(file);
    // Turns on the account function one_finger_not_finger. init() clears it again before the next
    // test.
    UserData::instance()->readFunctions(QJsonObject {
        { QStringLiteral("functions"),
          QJsonObject {
              { QStringLiteral("scan"),
                QJsonObject { { QStringLiteral("one_finger_not_finger"), true } } } } } });
    ValueTable table;
    DataFile::exportFingersAndSectors({ file }, table, true, { 0 }, { QStringLiteral("area") });
    // No title row, "Image" heads the labels and the statistics sectors are read.
    QCOMPARE(table.value(0, 0).toString(), QStringLiteral("Image"));
    // Thumb sector 0 now reads AreaStat0 = 5 instead of Area0 = 1.
    QCOMPARE(table.value(1, 2).toDouble(),
             100.0 * file->fingerParams()->fingers().at(0)->finger() + 5);
}

void TestResultTables::stressTestWithoutFingersWritesNothing()
{
    ScanShape shape;
    shape.fingers = false;
    DataFile *file = scan(shape);
    QVERIFY(file);
    // A scan with an empty fingers element may load as either an unloaded set or an empty list, so
    // both cases are accepted.
    QVERIFY(!file->fingerParams()->loaded() || file->fingerParams()->fingers().isEmpty());
    const QString path = m_dir.filePath(QStringLiteral("stress.csv"));
    {
        CSVFile out;
        QVERIFY(out.open(path));
        file->exportSingleStressTest(&out);
        QVERIFY(out.close());
    }
    // The file is opened only after the CSVFile is closed, so its size is final.
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.size(), qint64(0));
}

void TestResultTables::stressTestColumns()
{
    DataFile first;
    DataFile second;
    for (DataFile *file : { &first, &second })
        QVERIFY(file->load(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/paramsets/stresstest.lvd")));
    QCOMPARE(first.expType(), ExperimentTypes::STRESSTEST_SCAN);
    second.analysisParams()->setStress(2.5);
    const QString path = m_dir.filePath(QStringLiteral("stresstests.csv"));
    {
        CSVFile out;
        QVERIFY(out.open(path));
        DataFile::exportStressTest(&out, { &first, &second });
        QVERIFY(out.close());
    }
    const Rows rows = readCsv(path);
    // Row 0 titles each file's column with its default save name, starting at column 1.
    QCOMPARE(cell(rows, 0, 0), QStringLiteral("Parameters"));
    QCOMPARE(cell(rows, 0, 1), first.defaultSaveFileName());
    QCOMPARE(cell(rows, 2, 0), QStringLiteral("Stress"));
    // The first file keeps its stored stress, printed with two decimals; the second shows its
    // overridden 2.50.
    QCOMPARE(cell(rows, 2, 1), QStringLiteral("6.00"));
    QCOMPARE(cell(rows, 2, 2), QStringLiteral("2.50"));
    QCOMPARE(cell(rows, 3, 0), QStringLiteral("Energy"));
}

void TestResultTables::oneFingerColumns()
{
    // One-finger series take four columns each, and each labels its own images by number.
    DataFile first;
    DataFile second;
    // Both series load the same file, so their four-column blocks must hold the same values.
    for (DataFile *file : { &first, &second })
        QVERIFY(file->load(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/fingers/onefinger.lvd")));
    QCOMPARE(first.expType(), ExperimentTypes::ONEFINGER_SCAN);
    const int images = first.fingerParams()->fingers().size();
    QVERIFY(images > 1);
    const QString path = m_dir.filePath(QStringLiteral("onefinger.csv"));
    {
        CSVFile out;
        QVERIFY(out.open(path));
        DataFile::exportOneFinger(&out, { &first, &second }, { -1 }, { QStringLiteral("area") });
        QVERIFY(out.close());
    }
    const Rows rows = readCsv(path);
    // Columns 2 and 6 are the value columns of the two blocks.
    QCOMPARE(cell(rows, 0, 2), cell(rows, 0, 6));
    QVERIFY(!cell(rows, 0, 2).isEmpty());
    const int heading = findRow(rows, 0, QStringLiteral("Finger"));
    QVERIFY(heading > 3);
    QCOMPARE(cell(rows, heading - 1, 0), QStringLiteral("Fingers and sectors"));
    QCOMPARE(cell(rows, heading, 4), QStringLiteral("Finger"));
    QCOMPARE(cell(rows, heading, 6), cell(rows, heading, 2));
    for (int i = 0; i < images; ++i) {
        // Images are labelled 1, 2 and so on in each block's first column, 0 and 4.
        QCOMPARE(cell(rows, heading + 1 + i, 0), QString::number(i + 1));
        QCOMPARE(cell(rows, heading + 1 + i, 4), QString::number(i + 1));
        QCOMPARE(cell(rows, heading + 1 + i, 1), QStringLiteral("Whole image"));
        // The expected text is the image's area followed by ".00".
        const QString area =
            QStringLiteral("%1.00").arg(first.fingerParams()->fingers().at(i)->area());
        QCOMPARE(cell(rows, heading + 1 + i, 2), area);
        QCOMPARE(cell(rows, heading + 1 + i, 6), area);
    }
}

// Creates the application and runs every private slot. init() and cleanup() wrap each test
// function and each of its data rows.
QTEST_MAIN(TestResultTables)
#include "tst_resulttables.moc"
