// The report object: template language, values and flags, the build cache, cell formatters, and
// the output as PDF (read back by pdfinfo and pdftotext) and as page pictures.

#include "../data/faketranslator.h"
#include "core/imageutils.h"
#include "core/textutils.h"
#include "core/valuetable.h"
#include "data/datafile.h"
#include "pagetesttools.h"
#include "reports/report.h"
#include "web/userdata.h"

#include <QImage>
#include <QJsonObject>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A report of the test's own: counts its builds and can carry a parameters table.
class CountingReport : public Report
{
public:
    // Names the report, then loads the given template file by name; the tests expect a template
    // that cannot be read to leave the content empty.
    explicit CountingReport(const QString &templateName = QStringLiteral("testreport.html"))
    {
        setReportName(QStringLiteral("testreport"));
        loadTemplate(templateName);
    }

    // Sets the template text directly instead of loading a file, so the data-driven cases can test
    // the template language without files on disk.
    void useTemplate(const QString &text) { setTemplateText(text); }
    using Report::loadTemplate;

    // Counts how often fillValues ran; the tests compare it to count builds, since a build only
    // happens once a data file is set and the cached content is dropped.
    int fills = 0;
    // When set, each build also writes a PARAMS value holding the data files' parameters as an
    // HTML table.
    bool withParameters = false;

protected:
    // The base fill runs first so its values exist; FILLS is then overwritten with the new count,
    // so a template can show which build produced the text.
    void fillValues() override
    {
        Report::fillValues();
        ++fills;
        setReportValue(QStringLiteral("FILLS"), fills);
        if (withParameters) {
            ValueTable table;
            // The exporter is given the whole data file list, not only the current file.
            DataFile::exportParameters(dataFileList(), table, true);
            // The attribute text gives the table a border; the HTML is stored as a plain value,
            // and since values are inserted without escaping it lands in the page as a real table.
            setReportValue(QStringLiteral("PARAMS"), table.toHtml(QStringLiteral(" border=\"1\"")));
        }
    }
};

// Runs pdfinfo with UTF-8 output and returns the trimmed text after the first line that starts
// with the key and a colon, e.g. "Pages:   3" gives "3"; a key not found gives "<missing>", so a
// failing comparison still shows a readable value.
QString pdfInfo(const QString &path, const QString &key)
{
    const QString text = QString::fromUtf8(PageTest::runTool(
        QStringLiteral("pdfinfo"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path }));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // The colon is part of the match, so a key such as "Page" hits neither "Pages:" nor "Page
        // size:".
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return QStringLiteral("<missing>");
}

} // namespace

// Each slot tests one side of Report; init clears the user functions before every test so urls
// read by one test are not seen by the next.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void expandsTemplates_data();
    void expandsTemplates();
    void templateComesThroughTheLanguage();
    void buildsOncePerBuild();
    void dataFileListOrderAndEmptyList();
    void valuesAndFlags();
    void imagesReplacedByName();
    void textsFromDataAreEscaped();
    void paramsFormatterTurnsToPercent();
    void unitHeadings_data();
    void unitHeadings();
    void pdfHasPagesAndTitle_data();
    void pdfHasPagesAndTitle();
    void pageImages();
    void unwritablePdfFails();
    void fullScanParametersInPdf();
    void pictureBoxesFitThePictures_data();
    void pictureBoxesFitThePictures();

private:
    // Builds a data file with a fixed user name, birthday and creation time, so titles and date
    // values in the output are the same on every run.
    std::unique_ptr<DataFile> person(const QString &name);

    // One temporary folder for the whole test case; files in it are shared and may be overwritten
    // by later tests.
    QTemporaryDir m_dir;
};

void TestReport::initTestCase()
{
    // Called once before all tests: the font is pinned before anything is laid out, and the run
    // stops if the temporary folder could not be made.
    PageTest::pinFont();
    QVERIFY(m_dir.isValid());
}

void TestReport::init()
{
    // Feeds an empty function object before each test, so urls one test reads are not input for
    // the next.
    UserData::instance()->readFunctions(QJsonObject());
}

std::unique_ptr<DataFile> TestReport::person(const QString &name)
{
    auto file = std::make_unique<DataFile>();
    file->setUserName(name);
    file->setUserBirthday(QDate(1980, 5, 5));
    file->setCreated(QDateTime(QDate(2024, 3, 1), QTime(10, 5), Qt::LocalTime));
    return file;
}

void TestReport::expandsTemplates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QStringList>("modules");
    QTest::addColumn<QString>("expected");

    // An empty map sets no value, and an empty module list selects none, which the "none selected"
    // row shows leaves the module section unchanged.
    const QVariantMap none;
    const QStringList all;
    // A key never set differs from an empty one: unset placeholders stay in the text, while an
    // empty value removes them.
    QTest::newRow("unset placeholder stays") << "Hi [%NAME%]!" << none << all << "Hi [%NAME%]!";
    QTest::newRow("empty value removes it")
        << "Hi [%NAME%]!" << QVariantMap { { "NAME", "" } } << all << "Hi !";
    // Values are inserted as they are, without escaping; escaping user text is the builder's job,
    // see textsFromDataAreEscaped.
    QTest::newRow("markup stays markup")
        << "[%NAME%]" << QVariantMap { { "NAME", "<b>Ann</b>" } } << all << "<b>Ann</b>";
    QTest::newRow("every occurrence, also in attributes")
        << "<img height=\"[%H%]\"/>[%H%]" << QVariantMap { { "H", 40 } } << all
        << "<img height=\"40\"/>40";
    // Numbers print in the shortest form: 2.0 gives "2", 0.1 stays "0.1", and a bool gives "true".
    QTest::newRow("numbers in the shortest form")
        << "[%A%] [%B%] [%C%]" << QVariantMap { { "A", 0.1 }, { "B", 2.0 }, { "C", true } } << all
        << "0.1 2 true";
    // Expansion is a single pass: NAME's value contains the URL placeholder, which stays as text,
    // while the template's own URL placeholder is replaced.
    QTest::newRow("one pass: a value is not expanded again")
        << "[%NAME%] [%URL%]"
        << QVariantMap { { "NAME", "[%URL%]" }, { "URL", "https://a.example" } } << all
        << "[%URL%] https://a.example";
    // An empty flag removes everything from its ifdef comment up to the first endif, so blocks do
    // not nest: the second endif and what follows it stay.
    QTest::newRow("cleared flag removes up to the first endif")
        << "<!--ifdef[%F%]-->a<!--endif-->b<!--endif-->c" << QVariantMap { { "F", "" } } << all
        << "b<!--endif-->c";
    // A set flag only replaces its placeholder; the comment markers stay in the HTML.
    QTest::newRow("set flag keeps block and comments")
        << "<!--ifdef[%F%]-->a<!--endif-->b" << QVariantMap { { "F", "1" } } << all
        << "<!--ifdef1-->a<!--endif-->b";
    QTest::newRow("two blocks, one cleared")
        << "<!--ifdef[%F%]-->a<!--endif--><!--ifdef[%G%]-->b<!--endif-->"
        << QVariantMap { { "F", "1" }, { "G", "" } } << all << "<!--ifdef1-->a<!--endif-->";
    // With the flag never set, the placeholder stays, the ifdef is not bare, and the block is
    // kept.
    QTest::newRow("unset flag keeps its block")
        << "<!--ifdef[%F%]-->a<!--endif-->" << none << all << "<!--ifdef[%F%]-->a<!--endif-->";
    // An ifdef with nothing after it counts as a cleared flag, and the removal spans line breaks.
    QTest::newRow("bare ifdef always goes")
        << "x<!--ifdef-->a\nb<!--endif-->y" << none << all << "xy";
    // The ifdef and endif markers are matched without regard to case.
    QTest::newRow("ifdef markers in any case")
        << "x<!--IFDEF--><!--EndIf-->y" << none << all << "xy";
    // Without a following endif nothing is removed, but the empty placeholder is still replaced,
    // leaving a bare ifdef.
    QTest::newRow("no endif: stays")
        << "<!--ifdef[%F%]-->a" << QVariantMap { { "F", "" } } << all << "<!--ifdef-->a";

    // A module section holds pieces between the modules and modulesend markers, each wrapped in
    // its own module_KEY and module_KEY_end comments; text between pieces, such as |sep|, belongs
    // to no module.
    const QString section =
        QStringLiteral("pre<!--modules--><!--module_a-->A<!--module_a_end-->|sep|"
                       "<!--module_b-->B<!--module_b_end--><!--module_c-->C<!--module_c_end-->"
                       "<!--modulesend-->post");
    // Selected pieces are written in the list's order, not the template's, and text between pieces
    // is dropped; the modules marker goes while modulesend stays.
    QTest::newRow("modules b, a")
        << section << none << QStringList { "b", "a" }
        << "pre<!--module_b-->B<!--module_b_end--><!--module_a-->A<!--module_a_end-->"
           "<!--modulesend-->post";
    // A key listed twice inserts its piece twice.
    QTest::newRow("module listed twice")
        << section << none << QStringList { "c", "c" }
        << "pre<!--module_c-->C<!--module_c_end--><!--module_c-->C<!--module_c_end-->"
           "<!--modulesend-->post";
    QTest::newRow("none selected: unchanged") << section << none << all << section;
    // A key with no piece adds nothing, yet the section is still emptied.
    QTest::newRow("unknown key: nothing")
        << section << none << QStringList { "x" } << "pre<!--modulesend-->post";
    // Upper-case markers are found, but the key taken from them keeps its case, so "about" does
    // not match "ABOUT" and the section empties.
    QTest::newRow("upper-case markers found, key differs")
        << "pre<!--modules--><!--MODULE_ABOUT-->X<!--MODULE_ABOUT_END--><!--modulesend-->post"
        << none << QStringList { "about" } << "pre<!--modulesend-->post";
    // With modulesend before modules no section is found, and the text is left untouched.
    QTest::newRow("section markers in the wrong order: unchanged")
        << "<!--modulesend--><!--module_a-->A<!--module_a_end--><!--modules-->" << none
        << QStringList { "a" }
        << "<!--modulesend--><!--module_a-->A<!--module_a_end--><!--modules-->";
}

void TestReport::expandsTemplates()
{
    QFETCH(QString, text);
    QFETCH(QVariantMap, values);
    QFETCH(QStringList, modules);
    CountingReport report;
    // The template text is set directly, so the values and modules below are the only input to the
    // expansion.
    report.useTemplate(text);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        report.setReportValue(it.key(), it.value());
    report.setModules(modules);
    QTEST(report.content(), "expected");
    QCOMPARE(report.fills, 0); // no data file: no builder
}

void TestReport::templateComesThroughTheLanguage()
{
    {
        CountingReport report;
        // Without a translator the default English template is loaded.
        QVERIFY(report.templateText().contains(QLatin1String("Report for [%NAME%]")));
    }
    // The translator maps the template file name, in the "Report names" context, to a German file;
    // the report made while it exists loads that file.
    FakeTranslator german({ { { "Report names", "testreport.html" }, "testreport_de.html" } });
    CountingReport report;
    report.setReportValue(QStringLiteral("NAME"), QStringLiteral("Ann"));
    // No data file is set, so the NAME value set by the test is the one expanded.
    QVERIFY(report.content().contains(QStringLiteral("Bericht für Ann")));

    // A template that cannot be read gives an empty content.
    report.loadTemplate(QStringLiteral("missing.html"));
    QCOMPARE(report.content(), QString());
}

void TestReport::buildsOncePerBuild()
{
    auto file = person(QStringLiteral("Ann"));
    CountingReport report;
    report.useTemplate(QStringLiteral("[%FILLS%] [%OWN%]"));
    report.setReportValue(QStringLiteral("OWN"), QStringLiteral("mine"));
    // Without a data file there is no build: FILLS stays a placeholder, yet values the caller set
    // are still expanded.
    QCOMPARE(report.content(), QStringLiteral("[%FILLS%] mine"));
    QCOMPARE(report.fills, 0);

    // Setting a data file allows a build; content builds once and caches the text, so the second
    // call gives the same text and fills stays at one.
    report.setDataFile(file.get());
    QCOMPARE(report.content(), QStringLiteral("1 mine"));
    QCOMPARE(report.content(), QStringLiteral("1 mine"));
    QCOMPARE(report.fills, 1);

    // Values set after a build are not seen until the cache is dropped.
    report.setReportValue(QStringLiteral("OWN"), QStringLiteral("changed"));
    QCOMPARE(report.content(), QStringLiteral("1 mine"));
    // reset drops the cache; the next content call builds again, counting 2 and seeing the changed
    // value.
    report.reset();
    QCOMPARE(report.content(), QStringLiteral("2 changed"));
    // Setting a data file again, even the same one, also drops the cache, so the count reaches 3.
    report.setDataFile(file.get());
    QCOMPARE(report.content(), QStringLiteral("3 changed"));
    QCOMPARE(report.fills, 3);
    // reset keeps the values: the caller's survive, the builder's are written again.
    QCOMPARE(report.reportValue(QStringLiteral("OWN")).toString(), QStringLiteral("changed"));
}

void TestReport::dataFileListOrderAndEmptyList()
{
    auto first = person(QStringLiteral("Ann"));
    auto second = person(QStringLiteral("Bo"));
    CountingReport report;
    report.useTemplate(QStringLiteral("[%NAME%] [%FILLS%]"));
    QStringList order;
    // Records the signal order: setting a list emits dataFileChanged before dataFileListChanged,
    // as the list's first file becomes the current one.
    connect(&report, &Report::dataFileChanged, this, [&] { order << QStringLiteral("file"); });
    connect(&report, &Report::dataFileListChanged, this, [&] { order << QStringLiteral("list"); });
    report.setDataFileList({ first.get(), second.get() });
    QCOMPARE(order, QStringList({ "file", "list" }));
    // The first entry of the list becomes the current data file.
    QCOMPARE(report.dataFile(), first.get());
    QCOMPARE(report.content(), QStringLiteral("Ann 1"));

    // An empty list only clears the list: just dataFileListChanged fires, the current file stays,
    // and the cached content is not rebuilt, so fills is still 1.
    report.setDataFileList({});
    QCOMPARE(order, QStringList({ "file", "list", "list" }));
    QCOMPARE(report.dataFile(), first.get());
    QVERIFY(report.dataFileList().isEmpty());
    QCOMPARE(report.content(), QStringLiteral("Ann 1"));
    QCOMPARE(report.fills, 1);
}

void TestReport::valuesAndFlags()
{
    CountingReport report;
    report.useTemplate(QStringLiteral("[%ON%]|[%OFF%]|[%BOOL%]|[%GONE%]"));
    // A flag is stored as a value: true becomes "1" and false an empty string, which is what an
    // ifdef block tests.
    report.setReportFlag(QStringLiteral("ON"), true);
    report.setReportFlag(QStringLiteral("OFF"), false);
    report.setReportValue(QStringLiteral("BOOL"), true);
    report.setReportValue(QStringLiteral("GONE"), QStringLiteral("here"));
    // Storing an invalid QVariant removes the value, so its placeholder stays in the output,
    // unlike the empty OFF value, which clears its placeholder.
    report.setReportValue(QStringLiteral("GONE"), QVariant());
    QVERIFY(report.reportFlag(QStringLiteral("ON")));
    QVERIFY(!report.reportFlag(QStringLiteral("OFF")));
    QCOMPARE(report.reportValue(QStringLiteral("OFF")), QVariant(QString(QLatin1String(""))));
    // A bool true stored with setReportValue is not read back as a set flag.
    QVERIFY(!report.reportFlag(QStringLiteral("BOOL")));
    QVERIFY(!report.reportValue(QStringLiteral("GONE")).isValid());
    // A key never set reads as an unset flag.
    QVERIFY(!report.reportFlag(QStringLiteral("NEVER")));
    QCOMPARE(report.content(), QStringLiteral("1||true|[%GONE%]"));
}

void TestReport::imagesReplacedByName()
{
    CountingReport report;
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QPixmap blue(8, 8);
    blue.fill(Qt::blue);
    // Both calls use the same name; the later pixmap replaces the image, so one entry remains and
    // it holds the 8x8 pixmap.
    report.addImage(QStringLiteral("aura.png"), red);
    report.addPixmap(QStringLiteral("aura.png"), blue);
    // Adding an empty map changes nothing.
    report.addImageResources({});
    QCOMPARE(report.imageResources().size(), 1);
    const QVariant image = report.imageResources().value(QUrl(QStringLiteral("aura.png")));
    QCOMPARE(image.userType(), int(QMetaType::QPixmap));
    QCOMPARE(image.value<QPixmap>().size(), QSize(8, 8));

    // Adding a map replaces entries with the same url and adds new ones: aura.png becomes a QImage
    // again and logo.png makes two entries.
    report.addImageResources(
        { { QUrl(QStringLiteral("aura.png")), red }, { QUrl(QStringLiteral("logo.png")), red } });
    QCOMPARE(report.imageResources().size(), 2);
    QCOMPARE(report.imageResources().value(QUrl(QStringLiteral("aura.png"))).userType(),
             int(QMetaType::QImage));
    // A file that cannot be read still adds an entry under its name, holding a null image.
    report.addImageFromFile(QStringLiteral("none.png"), m_dir.filePath(QStringLiteral("no.png")));
    QVERIFY(
        report.imageResources().value(QUrl(QStringLiteral("none.png"))).value<QImage>().isNull());
}

void TestReport::textsFromDataAreEscaped()
{
    // The site url and name come from the user functions; here the url has a javascript scheme and
    // the name holds markup.
    UserData::instance()->readFunctions(QJsonObject {
        { QStringLiteral("functions"),
          QJsonObject { { QStringLiteral("urls"),
                          QJsonObject { { QStringLiteral("site"), "javascript:alert(1)" },
                                        { QStringLiteral("site_name"), "<i>site</i>" } } } } } });
    // The user name holds markup characters and a placeholder, to check that user text is escaped
    // and not expanded again.
    auto file = person(QStringLiteral("<Ann> & [%SITEURL%]"));
    CountingReport report;
    report.setDataFile(file.get());
    const QString html = report.content();
    // The name appears escaped, and the placeholder inside it stays as text because expansion is
    // one pass.
    QVERIFY2(html.contains(QStringLiteral("Report for &lt;Ann&gt; &amp; [%SITEURL%]")),
             qPrintable(html));
    // The test expects an empty href for that url, with the site name escaped as text inside the
    // link.
    QVERIFY(html.contains(QStringLiteral("<a href=\"\">&lt;i&gt;site&lt;/i&gt;</a>")));
    // Dates are stored as ISO text in year-month-day form.
    QCOMPARE(report.reportValue(QStringLiteral("BIRTHDAY")).toString(),
             QStringLiteral("1980-05-05"));
    QCOMPARE(report.reportValue(QStringLiteral("CREATEDDATE")).toString(),
             QStringLiteral("2024-03-01"));

    // A web url with an ampersand in its query; reset makes the next content call build again with
    // it.
    UserData::instance()->readFunctions(QJsonObject {
        { QStringLiteral("functions"),
          QJsonObject { { QStringLiteral("urls"),
                          QJsonObject { { QStringLiteral("site"),
                                          "https://www.example.com/?a=1&b=2" } } } } } });
    report.reset();
    // The ampersand in the href is written as &amp;, which HTML reads back as the same url.
    QVERIFY(report.content().contains(
        QStringLiteral("<a href=\"https://www.example.com/?a=1&amp;b=2\">")));
}

void TestReport::paramsFormatterTurnsToPercent()
{
    // A small parameters table: numbers coloured by energy until the empty cell in column 2.
    struct Cell
    {
        int row;
        int column;
        QVariant value;
        QString colour; // "" none
    };
    const double energy = 5.0;
    const double percent = 30.0;
    // The two colour scales must differ at both test values, or the table below could not tell the
    // modes apart.
    QVERIFY(energyColor(energy) != percentColor(energy));
    QVERIFY(energyColor(percent) != percentColor(percent));
    const QString e5 = QStringLiteral(" bgcolor=\"%1\"").arg(energyColor(energy).name());
    const QString p5 = QStringLiteral(" bgcolor=\"%1\"").arg(percentColor(energy).name());
    const QString p30 = QStringLiteral(" bgcolor=\"%1\"").arg(percentColor(percent).name());
    // Order matters: the formatter keeps state between calls, and a blank cell in column 2
    // switches it from energy to percent colours for the rest of the table.
    const QVector<Cell> cells = {
        { 0, 2, energy, QString() }, // the heading row is not coloured
        { 1, 1, energy, QString() }, // nor column 1
        { 1, 2, energy, e5 }, // energy mode
        { 1, 3, QStringLiteral("x"), QString() },
        { 2, 2, QStringLiteral("  "), QString() }, // switches to percent
        { 3, 2, energy, p5 },
        { 3, 3, percent, p30 },
    };
    // The formatter's mode is shared by all calls, so it is reset before the table starts.
    Report::resetParamsCellFormatter();
    for (const Cell &cell : cells) {
        QString attributes;
        QVariant value = cell.value;
        // Only the attributes are written; the value must come back unchanged, which the next
        // comparison checks.
        Report::paramsCellFormatter(cell.row, cell.column, &attributes, &value);
        QCOMPARE(attributes, cell.colour);
        QCOMPARE(value, cell.value);
    }
    // A new table starts in energy mode again.
    Report::resetParamsCellFormatter();
    QString attributes;
    QVariant value = energy;
    // Right after the reset, an energy value in column 2 gets the energy colour, not the percent
    // colour left by the table above.
    Report::paramsCellFormatter(1, 2, &attributes, &value);
    QCOMPARE(attributes, e5);
}

void TestReport::unitHeadings_data()
{
    QTest::addColumn<bool>("organTable");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expectedValue");
    QTest::addColumn<QString>("expectedColour"); // "energy", "percent" or ""

    // The heading expected for an energy column: "Energy," followed by the unit text, which is
    // markup and is checked in unitHeadings.
    const QString unit = QStringLiteral("Energy,") + energyUnitText(true);
    QTest::newRow("params: energy heading gets the unit")
        << false << 0 << 1 << QVariant(QStringLiteral("Energy")) << unit << QString();
    QTest::newRow("params: other text stays")
        << false << 0 << 1 << QVariant(QStringLiteral("Stress")) << "Stress" << QString();
    // In the energy params table column 2 takes energy colours and other data columns percent
    // colours.
    QTest::newRow("params: column 2 by energy") << false << 3 << 2 << QVariant(5.0) << "5"
                                                << "energy";
    QTest::newRow("params: other columns by percent") << false << 3 << 1 << QVariant(5.0) << "5"
                                                      << "percent";
    // The organ table puts energy in column 1 and names in column 0, which get no colour.
    QTest::newRow("organs: heading of column 1 gets the unit")
        << true << 0 << 1 << QVariant(QStringLiteral("Energy")) << unit << QString();
    QTest::newRow("organs: column 1 by energy") << true << 2 << 1 << QVariant(5.0) << "5"
                                                << "energy";
    QTest::newRow("organs: later columns by percent") << true << 2 << 2 << QVariant(5.0) << "5"
                                                      << "percent";
    QTest::newRow("organs: names left alone")
        << true << 2 << 0 << QVariant(5.0) << "5" << QString();
}

void TestReport::unitHeadings()
{
    QFETCH(bool, organTable);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, expectedColour);
    QString attributes;
    // The same inputs go to one of two formatters, chosen by the row's table kind.
    if (organTable)
        Report::organTableCellFormatter(row, column, &attributes, &value);
    else
        Report::energyParamsCellFormatter(row, column, &attributes, &value);
    QTEST(value.toString(), "expectedValue");
    // Only a heading with a unit becomes the Markup type; rendering it through a ValueTable shows
    // the unit text unescaped.
    if (value.userType() == qMetaTypeId<ValueTable::Markup>()) {
        // The unit is markup in the table, not escaped text.
        ValueTable table;
        table.setValue(0, 0, value);
        QVERIFY(table.toHtml().contains(energyUnitText(true)));
    }
    // Turns the expected colour name into the bgcolor attribute the formatter writes for the value
    // 5.
    QString colour;
    if (expectedColour == QLatin1String("energy"))
        colour = QStringLiteral(" bgcolor=\"%1\"").arg(energyColor(5.0).name());
    else if (expectedColour == QLatin1String("percent"))
        colour = QStringLiteral(" bgcolor=\"%1\"").arg(percentColor(5.0).name());
    QCOMPARE(attributes, colour);
}

void TestReport::pdfHasPagesAndTitle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain name") << "Ann"
                                << "Ann - 2024-03-01 10:05:00";
    // The title is the user name, a dash and the file's creation time; markup characters come out
    // as plain text, not as entities.
    QTest::newRow("name with markup characters") << "Ann & <Bo>"
                                                 << "Ann & <Bo> - 2024-03-01 10:05:00";
}

void TestReport::pdfHasPagesAndTitle()
{
    QFETCH(QString, name);
    auto file = person(name);
    CountingReport report;
    // A template that lays out as three pages.
    report.useTemplate(PageTest::pagedHtml(3));
    report.setDataFile(file.get());
    const QString path = m_dir.filePath(QStringLiteral("three.pdf"));
    // The file must be written and must not be empty.
    QVERIFY(report.saveToPDF(path, 300));
    QVERIFY(QFile(path).size() > 0);
    QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("3"));
    QCOMPARE(pdfInfo(path, QStringLiteral("Creator")), QStringLiteral("Lumivex"));
    QTEST(pdfInfo(path, QStringLiteral("Title")), "title");
    // pdfinfo names the paper in parentheses after the size; only that name is checked.
    QVERIFY(pdfInfo(path, QStringLiteral("Page size")).endsWith(QLatin1String("(A4)")));
    // The overload without a path returns the PDF bytes, which start with the PDF header.
    QVERIFY(report.saveToPDF(300).startsWith("%PDF"));
}

void TestReport::pageImages()
{
    auto file = person(QStringLiteral("Ann"));
    CountingReport report;
    report.useTemplate(PageTest::pagedHtml(3));
    report.setDataFile(file.get());
    // Each page becomes one QImage in the list.
    const QVariantList pages = report.saveToImages(150);
    QCOMPARE(pages.size(), 3);
    for (const QVariant &page : pages) {
        const QImage image = page.value<QImage>();
        // The size is A4 at 150 pixels per inch: 210 / 25.4 * 150 = 1240.2 and 297 / 25.4 * 150 =
        // 1753.9, rounded to 1240 x 1754.
        QCOMPARE(image.size(), QSize(1240, 1754));
        // A pixel at the left edge, halfway down, lies in the margin, so it must be opaque white,
        // which also shows the page background is filled.
        QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(Qt::white));
    }
}

void TestReport::unwritablePdfFails()
{
    auto file = person(QStringLiteral("Ann"));
    CountingReport report;
    report.useTemplate(PageTest::pagedHtml(1));
    report.setDataFile(file.get());
    // A file with known content, to show that failed saves leave other files alone.
    const QString existing = m_dir.filePath(QStringLiteral("kept.pdf"));
    QFile keep(existing);
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("old");
    keep.close();
    // A path inside folders that do not exist makes the save fail.
    QVERIFY(!report.saveToPDF(m_dir.filePath(QStringLiteral("missing/folder/x.pdf")), 150));
    // A folder in place of the file cannot be replaced either, and nothing else is touched.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("taken.pdf")));
    // A folder in place of the file makes the save fail as well.
    QVERIFY(!report.saveToPDF(m_dir.filePath(QStringLiteral("taken.pdf")), 150));
    QVERIFY(keep.open(QIODevice::ReadOnly));
    QCOMPARE(keep.readAll(), QByteArray("old"));
}

void TestReport::fullScanParametersInPdf()
{
    DataFile file;
    // Loads a full-scan data file from the test data folder and checks its experiment type before
    // building.
    QVERIFY(file.load(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/paramsets/fullscan.lvd")));
    QCOMPARE(file.expType(), ExperimentTypes::FULL_SCAN);
    CountingReport report;
    // Turns on the PARAMS value, so the build adds the parameters table.
    report.withParameters = true;
    // A list with one file also makes it the current file, which allows the build.
    report.setDataFileList({ &file });
    const QString path = m_dir.filePath(QStringLiteral("params.pdf"));
    QVERIFY(report.saveToPDF(path, 150));
    // pdftotext with "-" writes the text to standard output, which runTool returns.
    const QString text = QString::fromUtf8(
        PageTest::runTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }));
    QVERIFY2(text.contains(QStringLiteral("Report for Ann")), qPrintable(text));
    for (const char *title : { "Parameters", "Stress", "Energy reserve", "Resilience", "Front" })
        QVERIFY2(text.contains(QLatin1String(title)), qPrintable(text));
    // A value from the file's parameters, printed with two decimals.
    QVERIFY(text.contains(QStringLiteral("61.00")));
}

void TestReport::pictureBoxesFitThePictures_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("fitted");
    // A tall picture, 660 wide and 1440 high.
    const QSize portrait(660, 1440);
    // The box is 540 x 270; keeping the picture's proportion at height 270 gives width 270 * 660 /
    // 1440 = 123.75, written as 124.
    QTest::newRow("portrait in a wide box: as high as the box")
        << R"(<img src="p.png" width="540" height="270" />)" << portrait
        << R"(<img src="p.png" width="124" height="270" />)";
    // A 1080 x 480 picture in a 500 box keeps width 500 and gets height 500 * 480 / 1080 = 222.2,
    // written as 222.
    QTest::newRow("wide in a square box: as wide as the box")
        << R"(<img src="p.png" width="500" height="500" border="0" />)" << QSize(1080, 480)
        << R"(<img src="p.png" width="500" height="222" border="0" />)";
    // Attribute order does not matter: width 540 * 660 / 1440 = 247.5 is written as 248.
    QTest::newRow("height named first") << R"(<img height="540" src="p.png" width="540">)"
                                        << portrait << R"(<img height="540" src="p.png" width="248">)";
    // 1620 x 1080 has the same 3:2 proportion as 540 x 360, so nothing changes.
    QTest::newRow("same proportions stay") << R"(<img src="p.png" width="540" height="360" />)"
                                           << QSize(1620, 1080)
                                           << R"(<img src="p.png" width="540" height="360" />)";
    // At width 486 the height would be 486 * 406 / 2160 = 91.35, which rounds to the 91 already
    // there, so the box stays.
    QTest::newRow("a box off by its rounding to whole pixels stays")
        << R"(<img src="p.png" width="486" height="91" />)" << QSize(2160, 406)
        << R"(<img src="p.png" width="486" height="91" />)";
    // Only pictures found in the image map are fitted.
    QTest::newRow("a picture the report lacks stays")
        << R"(<img src="other.png" width="540" height="270" />)" << portrait
        << R"(<img src="other.png" width="540" height="270" />)";
    // A box needs both a width and a height to be fitted.
    QTest::newRow("without a height it stays") << R"(<img src="p.png" width="540" />)" << portrait
                                               << R"(<img src="p.png" width="540" />)";
}

void TestReport::pictureBoxesFitThePictures()
{
    QFETCH(QString, tag);
    QFETCH(QSize, picture);
    QFETCH(QString, fitted);
    QPixmap pixmap(picture);
    pixmap.fill(Qt::red);
    Report::ImageMap images;
    images.insert(QUrl(QStringLiteral("p.png")), QVariant::fromValue(pixmap));
    // The tag is wrapped in paragraphs, to check that the text around it is kept as it is.
    const QString around = QStringLiteral("<p align=\"center\">%1</p><p>after</p>");
    // The same wrapper goes around the input and the expected tag, so only the tag itself may
    // change.
    QCOMPARE(Report::fitPictureBoxes(around.arg(tag), images), around.arg(fitted));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
