// The energy comparison of several full scans: rows per scan in its chart colour, page breaks of
// the picture paragraphs, number formats and the catalogue of modules.

#include "core/chartpalette.h"
#include "energyreporttools.h"
#include "pagetesttools.h"
#include "reportpdf.h"
#include "params/chakrainfo.h"
#include "params/chakrainformation.h"
#include "params/chakraparam.h"
#include "reports/energycomparereport.h"

#include <QRegularExpression>
#include <QtTest>

// Exercises EnergyCompareReport by making full scans in a temporary directory, handing them to the
// report with setDataFileList, calling content() and then reading named values such as NAMES, the
// legends and the lists as HTML strings. Each scan's rows are recognised by the bgcolor of its
// chart palette index, so scan 0 uses chartPaletteColor(0). Two tests go further: they write the
// report to a PDF through ReportPdf and check the printed text. Every test calls content() or
// writes the PDF before it reads any value.
class TestEnergyCompareReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void oneScan();
    void threeScans();
    void numberFormats_data();
    void numberFormats();
    void numbersInTheLanguage_data();
    void numbersInTheLanguage();
    void everyNumberPrintedInTheLanguagesDigits_data();
    void everyNumberPrintedInTheLanguagesDigits();
    void centresHeadings();
    void catalogue();
    void emptyListBuildsEmptyTables();
    void headingsBreakBetweenWords_data();
    void headingsBreakBetweenWords();

private:
    std::unique_ptr<DataFile> scan(const QString &hs = QStringLiteral("42"));

    // One temporary directory per test object, shared by every test function; the scans and the
    // PDFs are all written into it.
    QTemporaryDir m_dir;
};

// Qt Test runs init before each test function; resetting the view options keeps the options that
// catalogue sets from carrying into later tests.
void TestEnergyCompareReport::init()
{
    EnergyTest::setViewOptions();
}

// Passing hs rewrites the fixture's element <hs value="42"/>, so scan("12.5") gives <hs
// value="12.5"/> and the default leaves the file as it is.
std::unique_ptr<DataFile> TestEnergyCompareReport::scan(const QString &hs)
{
    return EnergyTest::fullScan(
        m_dir,
        { { QStringLiteral("<hs value=\"42\"/>"), QStringLiteral("<hs value=\"%1\"/>").arg(hs) } });
}

void TestEnergyCompareReport::oneScan()
{
    auto file = scan();
    QVERIFY(file);
    // The ampersand checks HTML escaping: the name must come back as "Ann &amp; Bo " at the start
    // of NAMES.
    file->setUserName(QStringLiteral("Ann & Bo"));
    EnergyCompareReport report(false, true, true);
    report.setDataFileList({ file.get() });
    const QString html = report.content();
    QVERIFY(!html.isEmpty());
    const QString names = report.reportValue(QStringLiteral("NAMES")).toString();
    QVERIFY(names.startsWith(QStringLiteral("Ann &amp; Bo ")));
    // With a single scan there is nothing to separate, whereas threeScans expects two <br> between
    // three names.
    QVERIFY(!names.contains(QStringLiteral("<br>")));
    // One data row per table: the rows start with the scan's colour cell.
    const QString colour = QStringLiteral("bgcolor=\"%1\"").arg(chartPaletteColor(0).name());
    for (const char *value :
         { "DIAGRAMLEGEND", "DIAGRAMILEGEND", "LIFESTYLELEGEND", "ENNEAGRAMLEGEND" }) {
        const QString table = report.reportValue(QLatin1String(value)).toString();
        // Two rows means the heading row plus one data row; with an empty list only the heading
        // row remains.
        QCOMPARE(table.count(QStringLiteral("<tr>")), 2);
        QCOMPARE(table.count(colour), 1);
    }
    QCOMPARE(report.reportValue(QStringLiteral("CHAKRALIST")).toString().count(colour), 3);
    // Pictures are named by the scan's index, so the only scan gives aura0.png.
    QCOMPARE(report.reportValue(QStringLiteral("AURALIST"))
                 .toString()
                 .count(QStringLiteral("aura0.png")),
             1);
    // Dosha values are printed with two decimals and a percent sign.
    QVERIFY(report.reportValue(QStringLiteral("DOSHASPARAMS"))
                .toString()
                .contains(QStringLiteral("Vata: -1.50%")));
    QCOMPARE(report.reportName(), QStringLiteral("energycomparereport"));
}

void TestEnergyCompareReport::threeScans()
{
    auto a = scan();
    auto b = scan();
    auto c = scan();
    QVERIFY(a && b && c);
    EnergyCompareReport report(false, true, true);
    report.setDataFileList({ a.get(), b.get(), c.get() });
    report.content();
    QCOMPARE(report.reportValue(QStringLiteral("NAMES")).toString().count(QStringLiteral("<br>")),
             2);
    for (const char *value : { "AURALIST", "ORGBALANCELIST" }) {
        const QString text = report.reportValue(QLatin1String(value)).toString();
        // Three pictures produce exactly one page-break paragraph, and the pattern requires it to
        // hold a caption followed by the picture of index 2. The first two scans therefore share a
        // page and the third starts the next one.
        QCOMPARE(text.count(QStringLiteral("class=\"subdescr pagebreak\"")), 1);
        const QRegularExpression third(
            QStringLiteral("class=\"subdescr pagebreak\">[^<]*<br /><img src=\"\\w+2\\.png\""));
        QVERIFY2(third.match(text).hasMatch(), qPrintable(text));
    }
    const QString legend = report.reportValue(QStringLiteral("DIAGRAMILEGEND")).toString();
    // Each scan gets its own palette colour, indices 0 to 2 for three scans.
    for (unsigned i = 0; i < 3; ++i)
        QVERIFY(legend.contains(QStringLiteral("bgcolor=\"%1\"").arg(chartPaletteColor(i).name())));
}

void TestEnergyCompareReport::numberFormats_data()
{
    QTest::addColumn<QString>("hs");
    QTest::addColumn<QString>("cell");
    // -100 marks a missing value and prints as a dash. The other rows show rounding to whole
    // percents: 12.5 goes up to 13%, and both -0.4 and -0.5 print as 0%.
    QTest::newRow("missing value -100") << "-100"
                                        << "<td>-</td>";
    QTest::newRow("12.5 up") << "12.5"
                             << "<td>13%</td>";
    QTest::newRow("-0.4 to 0") << "-0.4"
                               << "<td>0%</td>";
    QTest::newRow("-0.5 to 0") << "-0.5"
                               << "<td>0%</td>";
}

void TestEnergyCompareReport::numberFormats()
{
    QFETCH(QString, hs);
    QFETCH(QString, cell);
    auto file = scan(hs);
    QVERIFY(file);
    ChakraParam *chakra = file->chakraParams()->chakras().at(0);
    // 79.9 must print as 79%, not 80%, unlike the hs value 12.5, which goes up to 13%.
    chakra->setAlign(79.9);
    chakra->setValue(5);
    EnergyCompareReport report(false, false, false);
    report.setDataFileList({ file.get() });
    report.content();
    const QString legend = report.reportValue(QStringLiteral("DIAGRAMILEGEND")).toString();
    // The hs value fills the last cell of the DIAGRAMILEGEND table, so the row's rounding is
    // checked right before the table closes.
    QVERIFY2(legend.endsWith(cell + QStringLiteral("</tr></table>")), qPrintable(legend));
    const QString chakras = report.reportValue(QStringLiteral("CHAKRALIST")).toString();
    QVERIFY(chakras.contains(QStringLiteral("<td>79%</td>")));
    QVERIFY(chakras.contains(QStringLiteral("<td>5.00</td>")));
}

void TestEnergyCompareReport::numbersInTheLanguage_data()
{
    // Every table of numbers as the language writes them, as the comparison window shows them.
    EnergyTest::addNumberRows({
        { "", "CHAKRALIST", 5.25, 2, "" },
        { "", "DIAGRAMLEGEND", 3, 2, "" },
        { "", "DOSHASPARAMS", 1.5, 2, "%" },
        { "", "DIAGRAMILEGEND", 13, 0, "%" },
        { "", "LIFESTYLELEGEND", 67, 0, "%" },
        { "", "ENNEAGRAMLEGEND", 0, 0, "%" },
    });
}

void TestEnergyCompareReport::numbersInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QLocale, locale);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // Scan a supplies the lifestyle 67.9 that prints as 67 with no decimals; scan b supplies the
    // hs 12.5 that prints as 13.
    auto a = EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle({ 67.9, 75, 85, 80, 80, 80 }));
    auto b = scan(QStringLiteral("12.5"));
    QVERIFY(a && b);
    // The rows' labels carry the scans' times, whose separators are the date's, not a number's.
    for (DataFile *file : { a.get(), b.get() })
        file->setCreated(QDateTime());
    // Set after loading so CHAKRALIST holds 5.25, the number the rows expect with two decimals.
    a->chakraParams()->chakras().at(0)->setValue(5.25);
    const EnergyTest::InterfaceLanguage language(code, locale);
    QVERIFY(language.loaded());
    EnergyCompareReport report(false, true, true);
    report.setDataFileList({ a.get(), b.get() });
    report.content();
    // An empty fault string means every number in the value matched the locale's way of writing
    // it.
    const QString fault =
        EnergyTest::numbersFault(report.reportValue(value).toString(), locale, expected);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestEnergyCompareReport::everyNumberPrintedInTheLanguagesDigits_data()
{
    // The whole Arabic comparison as the reader gets it, every module, both chakra views, written
    // directly and from the document window: the numbers that the program writes (tables, page
    // numbers, the centres' numbers, the energy unit's power of ten) in Arabic-Indic digits; the
    // texts of the translator, the report's time and the files' names keep theirs.
    QTest::addColumn<bool>("centers");
    QTest::addColumn<bool>("fromDocumentWindow");
    QTest::newRow("chakras, document window") << false << true;
    QTest::newRow("nervous centres, report") << true << false;
}

void TestEnergyCompareReport::everyNumberPrintedInTheLanguagesDigits()
{
    QFETCH(bool, centers);
    QFETCH(bool, fromDocumentWindow);
    PageTest::pinFont();
    // The language first: the experiments' parameter sets take their texts as they load.
    const EnergyTest::InterfaceLanguage language(QStringLiteral("ar"),
                                                 QLocale(QLocale::Arabic, QLocale::Egypt), true);
    QVERIFY(language.loaded());
    auto a = EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle({ 67.9, 75, 85, 80, 80, 80 }));
    auto b = scan(QStringLiteral("12.5"));
    QVERIFY(a && b);
    // The first constructor argument chooses the nervous centres view in one row and the chakras
    // in the other.
    EnergyTest::TranslatorsDigitsReport<EnergyCompareReport> report(centers, true, true);
    report.templateInLanguageDigits();
    report.setDataFileList({ a.get(), b.get() });
    // Every module in the catalogue is selected, so every part of the report is printed and
    // checked.
    QStringList modules;
    for (const ReportModule &module : report.modules())
        modules << module.key;
    report.setModules(modules);
    // Each entry in the result is a place where Latin digits were printed; an empty list passes.
    const QStringList faults = EnergyTest::latinDigitsOfPrintedReport(
        report, QStringLiteral("energycomparereport"), m_dir.filePath(QStringLiteral("digits.pdf")),
        fromDocumentWindow, { a.get(), b.get() });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestEnergyCompareReport::centresHeadings()
{
    auto file = scan();
    QVERIFY(file);
    // The true first argument gives the centres view; its CHAKRALIST headings are the numbers 1 to
    // 7.
    EnergyCompareReport report(true, false, false);
    report.setDataFileList({ file.get() });
    report.content();
    const QString chakras = report.reportValue(QStringLiteral("CHAKRALIST")).toString();
    QString headings;
    // The width is matched by \d+ so only the bold numbers and their order are fixed, and the
    // seventh must close the row.
    for (int i = 1; i <= 7; ++i)
        headings += QStringLiteral("<td width=\"\\d+\"><b>%1</b></td>").arg(i);
    QVERIFY2(QRegularExpression(headings + QStringLiteral("</tr>")).match(chakras).hasMatch(),
             qPrintable(chakras));
    // The caption is checked only if a chakras module is listed; without one the loop checks
    // nothing.
    for (const ReportModule &module : report.modules()) {
        if (module.key == QLatin1String("chakras"))
            QCOMPARE(module.caption, QStringLiteral("Nervous centers"));
    }
}

void TestEnergyCompareReport::catalogue()
{
    // With these arguments and the default view options, all ten modules are listed in this order.
    EnergyCompareReport all(false, true, true);
    QStringList keys;
    for (const ReportModule &module : all.modules())
        keys << module.key;
    QCOMPARE(keys,
             QStringList({ "about", "lifestyle", "efield", "analysis", "areadiagram",
                           "energydiagram", "energybalance", "chakras", "doshas", "enneagram" }));
    // After the view options change, the second report keeps seven of the ten modules: lifestyle,
    // efield and doshas drop out, and the others keep their order.
    EnergyTest::setViewOptions({ "efield", "doshas" });
    EnergyCompareReport some(false, false, true);
    keys.clear();
    for (const ReportModule &module : some.modules())
        keys << module.key;
    QCOMPARE(keys,
             QStringList({ "about", "analysis", "areadiagram", "energydiagram", "energybalance",
                           "chakras", "enneagram" }));
}

void TestEnergyCompareReport::emptyListBuildsEmptyTables()
{
    auto file = scan();
    QVERIFY(file);
    EnergyCompareReport report(false, false, false);
    // The single file set here must not leak into the tables: with an empty list, NAMES is empty
    // and the legend has only its heading row.
    report.setDataFile(file.get());
    report.setDataFileList({});
    report.content();
    QCOMPARE(report.reportValue(QStringLiteral("NAMES")).toString(), QString());
    QCOMPARE(report.reportValue(QStringLiteral("DIAGRAMLEGEND"))
                 .toString()
                 .count(QStringLiteral("<tr>")),
             1);
}

void TestEnergyCompareReport::headingsBreakBetweenWords_data()
{
    // The report written directly, and saved from the document window as the user does.
    QTest::addColumn<bool>("fromDocumentWindow");
    QTest::newRow("report") << false;
    QTest::newRow("document window") << true;
}

void TestEnergyCompareReport::headingsBreakBetweenWords()
{
    QFETCH(bool, fromDocumentWindow);
    PageTest::pinFont();
    auto a = EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle({ 70, 75, 85, 80, 80, 80 }));
    auto b = EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle({ 60, 65, 95, 70, 90, 50 }));
    QVERIFY(a && b);
    for (DataFile *scan : { a.get(), b.get() })
        scan->setUserName(QStringLiteral("Annabelle Rosenkranz-Lindqvist"));
    EnergyCompareReport report(false, true, true);
    report.setDataFileList({ a.get(), b.get() });
    report.setModules({ QStringLiteral("lifestyle"), QStringLiteral("chakras"),
                        QStringLiteral("enneagram") });

    const QString pdf = m_dir.filePath(QStringLiteral("compare.pdf"));
    // fromDocumentWindow selects the route through the document window, so both ways of saving are
    // checked.
    QVERIFY(ReportPdf::write(report, QStringLiteral("energycomparereport"), pdf, fromDocumentWindow));
    // pdftotext writes the extracted text to standard output when given "-" as the output file.
    const QString text = QString::fromUtf8(PageTest::runTool(QStringLiteral("pdftotext"),
                                                             { pdf, QStringLiteral("-") }));
    QVERIFY(!text.isEmpty());

    QStringList headings = { QStringLiteral("Physical activity"), QStringLiteral("Nutrition"),
                             QStringLiteral("Environment"),       QStringLiteral("Psychology"),
                             QStringLiteral("Regime of the day"), QStringLiteral("Hormonal activity") };
    // The nine enneagram types, indices 0 to 8, add their titles to the six lifestyle headings and
    // the chakra names.
    for (int type = 0; type < 9; ++type)
        headings << a->enneagramParams()->title(type);
    for (const ChakraInfo *chakra : ChakraInformation::instance()->chakras())
        headings << chakra->name();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &heading : qAsConst(headings)) {
        for (const QString &word : heading.split(blanks, Qt::SkipEmptyParts)) {
            // Each word must stand whole, bounded by whitespace or the text's ends. For "Regime of
            // the day", the words Regime, of, the and day are each matched, so a word broken
            // across two lines fails.
            const QRegularExpression whole(QStringLiteral("(^|\\s)%1(\\s|$)")
                                               .arg(QRegularExpression::escape(word)));
            QVERIFY2(whole.match(text).hasMatch(), qPrintable(word + QStringLiteral(" in ") + text));
        }
    }
}

// QTEST_MAIN builds the application and runs every private slot, calling init before each one.
QTEST_MAIN(TestEnergyCompareReport)
#include "tst_energycomparereport.moc"
