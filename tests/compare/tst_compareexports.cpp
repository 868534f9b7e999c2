// The comparison window's outputs: pictures of the page shown, tables of the compared experiments
// (read back with python3), the parameter print-out, the comparison report with its pictures and
// the statistics window.

#include "../data/onefingerfixture.h"
#include "../diagrams/chartpicturetools.h"
#include "../reports/energyreporttools.h"
#include "../reports/tablereadback.h"
#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"
#include "compare/compare.h"
#include "compare/comparefiltermodel.h"
#include "compare/ui/comparewindow.h"
#include "compare/ui/monstatwindow.h"
#include "compare/ui/ofwindow.h"
#include "core/appconfig.h"
#include "core/chartpalette.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "diagrams/aurawidget.h"
#include "diagrams/chakrawidget.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/diagramwidgetprivate.h"
#include "diagrams/radardiagramwidget.h"
#include "diagrams/sebcontainerwidget.h"
#include "externaltools.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "plot/multiplotwidget.h"
#include "pngcheck.h"
#include "reports/energycomparereport.h"
#include "reports/ui/editdocumentwindow.h"
#include "reports/ui/exttextedit.h"
#include "reports/ui/fullreportoptionsdialog.h"
#include "reports/ui/paramsexportdialog.h"
#include "params/chakrainfo.h"
#include "params/chakrainformation.h"
#include "web/contentsourcemanager.h"
#include "web/userdata.h"
#include "whenshown.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QToolButton>
#include <QtTest>

namespace {

// Every view option the account can grant; setAccount switches all of them on, so each tab, the
// CSV export and the report are offered in every test.
const QStringList allViewOptions = { "efield",  "fingers",      "analysis",      "organs_balance",
                                     "chakras", "doshas",       "lifestyle",     "enneagram",
                                     "diagram", "neurodynamic", "export_to_csv", "report" };

// The one time the windows see through setClock, so proposed names are fixed; it appears in them
// as "2024-03-02 14_05".
const QDateTime stamp(QDate(2024, 3, 2), QTime(14, 5));

// A long hyphenated name, used to check that legends and PDF text show names uncut.
const QString longName = QStringLiteral("Otto Lindqvist-Hallberg");

// Replaces the account's functions with all views on and fixed scan names. scanTexts overrides or
// adds scan entries, e.g. stressTable renames the stress test, and notFinger adds
// one_finger_not_finger. init calls it with no arguments, so a test's changes end with that test.
void setAccount(const QJsonObject &scanTexts = {}, bool notFinger = false)
{
    QJsonObject view;
    for (const QString &option : allViewOptions)
        view.insert(option, true);
    view.insert(QStringLiteral("analysis_header"), QStringLiteral("Analysis"));
    QJsonObject scan { { "environment_name", "Environment" },
                       { "stress_test_name", "Stress test" },
                       { "one_finger_name", "One finger" } };
    // Applied after the defaults, so a key given in scanTexts replaces the default text under that
    // key.
    for (auto it = scanTexts.begin(); it != scanTexts.end(); ++it)
        scan.insert(it.key(), it.value());
    if (notFinger)
        scan.insert(QStringLiteral("one_finger_not_finger"), true);
    // The views and scan texts are passed nested under functions, in one object.
    UserData::instance()->readFunctions(QJsonObject {
        { QStringLiteral("functions"), QJsonObject { { "view", view }, { "scan", scan } } } });
}

QAction *tab(const CompareWindow &window, const QString &name)
{
    // Looks only at the window's direct children and returns null when no action has that object
    // name.
    return window.findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

// The stored report options: only the given modules ticked, all in the report's order.
void storeReportModules(const QStringList &ticked)
{
    // Built only to read the report's module keys in their order, so the stored list matches the
    // modules the report has.
    EnergyCompareReport report(false, true, true);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version is set before writing, fixing the layout: a count, then each module key
    // followed by whether it is ticked.
    out.setVersion(17);
    out << qint32(report.modules().size());
    for (const ReportModule &module : report.modules())
        out << module.key << ticked.contains(module.key);
    // Stored base64 under fullreport/tabs in the per-test settings that init loads, so it lasts
    // only for the current test.
    AppConfig::instance()->setValue(QStringLiteral("fullreport/tabs"), bytes.toBase64());
}

// Presses OK in the report options once they show, with the modules they offer ticked.
void acceptReportOptions()
{
    // Registered before the button is pressed, so the callback is waiting when the dialog shows.
    whenShown<FullReportOptionsDialog>([](FullReportOptionsDialog *dialog) {
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
}

// Presses the window's Report button, accepting the options as they show; the report's document.
EditDocumentWindow *openReport(CompareWindow &window)
{
    acceptReportOptions();
    window.findChild<QToolButton *>(QStringLiteral("ReportButton"))->click();
    // Null when no report window was made, as after rejected options; callers check for that
    // before use.
    return window.findChild<EditDocumentWindow *>();
}

QPixmap documentPicture(const EditDocumentWindow *document, const QString &name)
{
    // The picture is taken from the editor document's image resources under its name.
    const QVariant resource =
        document->editor()->document()->resource(QTextDocument::ImageResource, QUrl(name));
    // A resource may be stored as a pixmap or as an image; both end up as a pixmap, and a missing
    // name gives a null pixmap, which the tests read as a missing picture.
    if (resource.canConvert<QPixmap>())
        return resource.value<QPixmap>();
    return QPixmap::fromImage(resource.value<QImage>());
}

// The image formats of the document's pictures, by name.
QMap<QString, QTextImageFormat> documentImages(const EditDocumentWindow *document)
{
    QMap<QString, QTextImageFormat> images;
    // Every fragment of every block is visited; a name used by several images keeps the last
    // format found.
    for (QTextBlock block = document->editor()->document()->begin(); block.isValid();
         block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                images.insert(format.toImageFormat().name(), format.toImageFormat());
        }
    return images;
}

// What the report rendering may change in the views, to compare before and after.
QVariantList viewState(const CompareWindow &window)
{
    auto *aura = window.findChild<AuraWidget *>();
    auto *chakras = window.findChild<ChakraWidget *>();
    auto *radar = window.findChild<RadarDiagramWidget *>();
    auto *balance =
        window.findChild<QWidget *>(QStringLiteral("BalancePage"))->findChild<LegendWidget *>();
    // Energy field image flag, its legend row and current index, the chakra and radar selections
    // and the balance legend row; the order must stay the same between the calls compared.
    QVariantList state { aura->showImage(),      aura->legendWidget()->currentRow(),
                         aura->currentIndex(),   chakras->selectedIndex(),
                         radar->selectedIndex(), balance->currentRow() };
    // Each diagram page adds three flags, so a report that leaves a parameter, title or highlight
    // setting changed shows up in the comparison.
    for (const char *page : { "DiagramPage", "DiagramIPage" }) {
        auto *diagram =
            window.findChild<QWidget *>(QLatin1String(page))->findChild<DiagramWidget *>();
        state << diagram->showParams() << diagram->showTitle()
              << diagram->drawing()->highlightSelected();
    }
    return state;
}

} // namespace

class TestCompareExports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void pictures_data();
    void pictures();
    void environmentTable();
    void failedExportsNameTheReason_data();
    void failedExportsNameTheReason();
    void stressTable_data();
    void stressTable();
    void fullScanTable_data();
    void fullScanTable();
    void oneFingerTable_data();
    void oneFingerTable();
    void printOut_data();
    void printOut();
    void reportPicturesPerExperiment_data();
    void reportPicturesPerExperiment();
    void reportAllModulesKeepsViews();
    void reportLegendsAreWhole();
    void reportCancelled();
    void statisticsWithoutLabels();

private:
    // Rows of the experiments; each card named "Person <id>" unless a name is given.
    void addRows(const QList<int> &ids, int type, const QString &name = QString());
    // Fixture files for the whole run, copied in once by initTestCase under the ids the tests
    // name.
    QTemporaryDir m_cache;
    // A fresh folder per test for the settings file and the exported files, so nothing written by
    // one test is read by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Answers file dialogs with nextFileName and records their captions, filters, start paths and
    // warnings; built anew in init and dropped in cleanup.
    std::unique_ptr<FakeDialogChooser> m_chooser;
};

void TestCompareExports::initTestCase()
{
    QVERIFY(m_cache.isValid());
    const QString lvd = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/");
    // 321 and 323 share one stress file, and no file is made for 322 or 319, so stressTable loads
    // two of three rows and printOut's "no experiment" row loads nothing.
    const QList<QPair<int, QString>> fixtures = {
        { 312, "full.lvd" }, // a full scan with analysis values only
        { 321, "stress.lvd" },
        { 323, "stress.lvd" },
        { 331, "environment-series.lvd" },
    };
    for (const auto &fixture : fixtures)
        QVERIFY(QFile::copy(lvd + fixture.second,
                            m_cache.filePath(QStringLiteral("%1.lvd").arg(fixture.first))));
    // One-finger series of two and three images with named sectors and statistics sectors.
    QVERIFY(writeOneFingerSeries(m_cache.filePath(QStringLiteral("301.lvd")), { 4, 4 }));
    // Both one-finger series are written by the fixture helper rather than copied from the data
    // folder.
    QVERIFY(writeOneFingerSeries(m_cache.filePath(QStringLiteral("303.lvd")), { 3, 3, 3 }));
    // Full scans with every view's data: energy field, chakras, diagrams, organs, lifestyle.
    QTemporaryDir scans;
    // Six lifestyle values each: rising for 311, falling for 313 and flat for 314, so the three
    // scans draw differently.
    const QList<QPair<int, QList<double>>> fullScans = {
        { 311, { 40, 50, 60, 70, 80, 90 } },
        { 313, { 60, 50, 40, 30, 20, 10 } },
        { 314, { 55, 55, 55, 55, 55, 55 } },
    };
    for (const auto &scan : fullScans) {
        // Made in a local temporary folder, which only has to last until each file is copied into
        // the cache.
        std::unique_ptr<DataFile> file =
            EnergyTest::fullScan(scans, {}, EnergyTest::lifestyle(scan.second));
        QVERIFY(file);
        QVERIFY(QFile::copy(file->fileName(),
                            m_cache.filePath(QStringLiteral("%1.lvd").arg(scan.first))));
    }
    // Three scans of one person with a long name, at three times.
    for (int k = 0; k < 3; ++k) {
        std::unique_ptr<DataFile> file =
            EnergyTest::fullScan(scans, {}, EnergyTest::lifestyle({ 50, 60, 70, 80, 90, 40 }));
        QVERIFY(file);
        // All three share the long name, so their display names differ only by the time set next.
        file->setUserName(longName);
        // Days 9 to 11 and minutes 14 to 16 of the same hour, in UTC, one step per scan.
        file->setCreated(QDateTime(QDate(2026, 12, 9 + k), QTime(2, 14 + k), Qt::UTC));
        // Saved before the copy so the copied file carries the new name and time.
        QVERIFY(file->saveFile());
        QVERIFY(QFile::copy(file->fileName(),
                            m_cache.filePath(QStringLiteral("%1.lvd").arg(315 + k))));
    }
    // Registered once all files are in place, as the folder the windows load experiments from.
    QVERIFY(ContentSourceManager::instance()->createDownloadSource(
        m_cache.path() + QLatin1Char('/'), ContentSourceManager::EXP_DOWNLOAD_SOURCE));
}

void TestCompareExports::init()
{
    // Resets any account texts the previous test changed.
    setAccount();
    m_dir = std::make_unique<QTemporaryDir>();
    // Settings go to a new file in the per-test folder, so stored report modules and paths last
    // only one test.
    AppConfig::instance()->load(m_dir->filePath(QStringLiteral("config.ini")));
    // Save dialogs start in the per-test folder, which is why start paths are compared with paths
    // in m_dir.
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), m_dir->path());
    // The shared list starts empty and unfiltered; addRows then fills it.
    Compare::instance()->clear();
    Compare::instance()->setExpType(0);
    m_chooser = std::make_unique<FakeDialogChooser>();
}

void TestCompareExports::cleanup()
{
    m_chooser.reset();
    // Removes the writer oneFingerTable installs, whose lambda holds references to that test's
    // locals.
    setOneFingerTableWriter({});
}

void TestCompareExports::cleanupTestCase()
{
    // Points the settings at no file, as the last per-test folder is removed with m_dir.
    AppConfig::instance()->load(QString());
}

void TestCompareExports::addRows(const QList<int> &ids, int type, const QString &name)
{
    // dt counts 1, 2, 3 in the order given, so rows can also be told apart by time.
    int dt = 0;
    for (int id : ids) {
        QSharedPointer<CardItem> card(new CardItem);
        // An empty name gives each row its own person, e.g. "Person 311".
        card->setName(name.isEmpty() ? QStringLiteral("Person %1").arg(id) : name);
        QSharedPointer<ExpItem> experiment(new ExpItem);
        experiment->setId(id);
        experiment->setExptype(ExperimentTypes::Type(type));
        experiment->setDt(++dt);
        Compare::instance()->addExperiment(card, experiment);
    }
    // Ends with the list filtered to the rows' type, the type each test then loads.
    Compare::instance()->setExpType(type);
}

void TestCompareExports::pictures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("centers");
    QTest::addColumn<QString>("proposed");
    // The leading space is kept, so proposed names read "<title> 2024-03-02 14_05<suffix>".
    const QString time = QStringLiteral(" 2024-03-02 14_05");
    // The two diagram rows reach their pages by tab actions and differ only in the suffix after
    // the time.
    QTest::newRow("area diagram") << 2 << "actionDiagram_S" << false
                                  << "Compare diagram" + time + " S.png";
    QTest::newRow("energy diagram")
        << 2 << "actionDiagram_J" << false << "Compare diagram" + time + " J.png";
    QTest::newRow("chakras") << 2 << "actionChakras" << false << "Compare chakras" + time + ".png";
    // Same tab as chakras with the nervous centres button pressed first, which changes the
    // proposed title.
    QTest::newRow("nervous centres")
        << 2 << "actionChakras" << true << "Compare nervous centers" + time + ".png";
    QTest::newRow("energy field") << 2 << "actionEnergy_field" << false
                                  << "Compare energy field" + time + ".png";
    QTest::newRow("analysis") << 2 << "actionAnalysis" << false
                              << "Compare analysis" + time + ".png";
    QTest::newRow("graphs") << 2 << "actionGraphs" << false << "Graphs" + time + ".png";
    QTest::newRow("projections") << 2 << "actionCompare" << false
                                 << "Compare fields" + time + ".png";
    // Fingers and neurodynamic have no picture to save: an empty proposed name means no dialog
    // shows and no file is written.
    QTest::newRow("fingers") << 2 << "actionFingers" << false << QString();
    QTest::newRow("neurodynamic") << 2 << "actionNeurodynamic" << false << QString();
    // One-finger and stress rows switch no page; the picture comes from the page the window opens
    // with.
    QTest::newRow("one finger") << 8 << QString() << false
                                << "Compare One finger Statistics" + time + ".png";
    QTest::newRow("stress test") << 4 << QString() << false
                                 << "Compare Stress test" + time + ".png";
    // Environment pages are reached by the tool buttons named in the page column.
    QTest::newRow("environment plots")
        << 1 << "EnPlotsButton" << false << "Compare environment - plots" + time + ".png";
    QTest::newRow("environment charts")
        << 1 << "EnChartsButton" << false << "Compare environment - charts" + time + ".png";
    QTest::newRow("environment cloud")
        << 1 << "EnCloudButton" << false << "Compare environment - cloud" + time + ".png";
}

void TestCompareExports::pictures()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(bool, centers);
    QFETCH(QString, proposed);
    // Where the layout fixes the picture's size it is checked, else only that it is a PNG.
    QSize size;
    // Ids per type: the environment series, three full scans, two stress tests and two one-finger
    // series.
    const QMap<int, QList<int>> ids = {
        { 1, { 331 } }, { 2, { 311, 313, 314 } }, { 4, { 321, 323 } }, { 8, { 301, 303 } }
    };
    addRows(ids.value(type), type);
    CompareWindow window;
    // The clock is fixed so the time in the proposed name is known.
    window.setClock([] { return stamp; });
    // The plots are drawn as the user sees them.
    window.show();
    // Waits until the window is on screen, since the plots are saved as drawn.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // addRows already filtered the rows to this type, and every one of them must load.
    window.loadExperiments(type);
    QCOMPARE(window.experiments().size(), ids.value(type).size());
    if (centers) {
        auto *button = window.findChild<QToolButton *>(QStringLiteral("nervousCentersButton"));
        // The button must start unchecked, or the click would switch back to chakras.
        QVERIFY(!button->isChecked());
        button->click();
    }
    // Full scans switch pages with tab actions and environment with tool buttons; the other types
    // stay on their first page.
    if (type == 2)
        tab(window, page)->trigger();
    if (type == 1)
        window.findChild<QToolButton *>(page)->click();

    const QString file = m_dir->filePath(QStringLiteral("picture.png"));
    // The chooser answers the next save dialog with this path, whatever name is proposed.
    m_chooser->nextFileName = file;
    window.findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    if (proposed.isEmpty()) {
        QVERIFY(m_chooser->captions.isEmpty());
        QVERIFY(!QFile::exists(file));
        return;
    }
    QCOMPARE(m_chooser->captions, QStringList { "Save as picture" });
    QCOMPARE(m_chooser->filters, QStringList { "PNG files (*.png)" });
    // The start path is the folder from fnamedialog/currentpath joined with the proposed name.
    QCOMPARE(m_chooser->startPaths.first(), m_dir->path() + QLatin1Char('/') + proposed);
    // The probe gives an empty string for a file that is not a PNG and otherwise its size as
    // "width height".
    const QString probe = pngProbe(file);
    QVERIFY2(!probe.isEmpty(), qPrintable(file));
    if (page == QLatin1String("actionGraphs")) {
        // Four charts of 500 x 500 and their legend to the right, top-aligned.
        const QPixmap legend = renderLegendPixmap(
            window.findChild<QWidget *>(QStringLiteral("GraphsPage"))->findChild<LegendWidget *>(),
            1, false);
        QVERIFY(!legend.isNull());
        // e.g. a legend of 300 x 120 gives 2300 x 500, and one of 300 x 700 gives 2300 x 700.
        size = QSize(2000 + legend.width(), qMax(500, legend.height()));
    } else if (type == 8) {
        // The plot at 900 x 650 above its legend.
        const QPixmap legend = renderLegendPixmap(
            window.findChild<QWidget *>(QStringLiteral("OfPage"))->findChild<LegendWidget *>(), 1,
            false);
        QVERIFY(!legend.isNull());
        // e.g. a legend of 400 x 80 gives 900 x 730; a legend wider than 900 widens the picture.
        size = QSize(qMax(900, legend.width()), 650 + legend.height());
    }
    // Other pages leave size invalid, so only the PNG check above applies to them.
    if (size.isValid())
        QCOMPARE(probe, QStringLiteral("%1 %2").arg(size.width()).arg(size.height()));
}

void TestCompareExports::environmentTable()
{
    addRows({ 331 }, 1);
    CompareWindow window;
    window.setClock([] { return stamp; });
    window.loadExperiments(1);
    const QString file = m_dir->filePath(QStringLiteral("table.csv"));
    m_chooser->nextFileName = file;
    // Tables go through the parameters export action, which proposes a .csv name for the
    // environment as well.
    window.findChild<QAction *>(QStringLiteral("actionParametersExport_to_CSV"))->trigger();
    QCOMPARE(m_chooser->startPaths,
             QStringList { m_dir->filePath(QStringLiteral("Compare environment 2024-03-02 "
                                                          "14_05.csv")) });
    // csvRows reads the file back into an array of rows, each an array of cells.
    const QJsonArray rows = csvRows(file);
    // More than two rows means the heading and at least two data rows.
    QVERIFY2(rows.size() > 2, qPrintable(file));
    const QJsonArray heading = rows.first().toArray();
    // Column 0 is not checked; the next three headings name the environment values.
    QCOMPARE(heading.at(1).toString(), QStringLiteral("Label"));
    QCOMPARE(heading.at(2).toString(), QStringLiteral("Area"));
    QCOMPARE(heading.at(3).toString(), QStringLiteral("Intensity"));
}

// A picture or table that the system refuses is reported with the file and the system's reason.
void TestCompareExports::failedExportsNameTheReason_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("failure");
    QTest::newRow("chakras picture into a locked folder")
        << 2 << "SaveAsPictureButton"
        << "chakras.png" << int(WriteFailure::LockedFolder);
    QTest::newRow("stress picture through a plain file")
        << 4 << "SaveAsPictureButton"
        << "stress.png" << int(WriteFailure::PlainFileInPath);
    QTest::newRow("stress table onto a full disk") << 4 << "actionParametersExport_to_CSV"
                                                   << "stress.csv" << int(WriteFailure::DiskFull);
    QTest::newRow("environment table into a missing folder")
        << 1 << "actionParametersExport_to_CSV"
        << "environment.csv" << int(WriteFailure::MissingFolder);
}

void TestCompareExports::failedExportsNameTheReason()
{
    QFETCH(int, type);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, failure);
    const QMap<int, QList<int>> ids = { { 1, { 331 } }, { 2, { 311, 313 } }, { 4, { 321, 323 } } };
    addRows(ids.value(type), type);
    CompareWindow window;
    window.loadExperiments(type);
    // Full scans show the chakras page first, matching the chakras.png name the row uses.
    if (type == 2)
        tab(window, QStringLiteral("actionChakras"))->trigger();
    // The refusal describes a path in the per-test folder that the given kind of failure blocks.
    const WriteFailure refusal(WriteFailure::Kind(failure), m_dir->path(), name);
    // Prepared before the chooser hands out the path, so the export meets the refusal when it
    // writes.
    PREPARE_WRITE_FAILURE(refusal);
    m_chooser->nextFileName = refusal.path();
    // Picture rows name a tool button and table rows an action, so a button is looked for first.
    if (auto *button = window.findChild<QToolButton *>(control))
        button->click();
    else
        window.findChild<QAction *>(control)->trigger();
    // Exactly one warning, which must name both the path and the reason the refusal carries.
    QCOMPARE(m_chooser->warnings.size(), 1);
    const QString message = m_chooser->warnings.first();
    VERIFY_NAMES_REFUSAL(message, refusal.path(), refusal);
    // The failed export leaves no file behind.
    QVERIFY(!QFile::exists(refusal.path()));
}

void TestCompareExports::stressTable_data()
{
    QTest::addColumn<QString>("accountName");
    QTest::addColumn<QString>("proposed");
    // The account's name is lower-cased in the proposed file name: "Stress Test" gives "Compare
    // stress test 2024-03-02 14_05.csv".
    QTest::newRow("plain") << "Stress Test"
                           << "Compare stress test 2024-03-02 14_05.csv";
    // The account's text goes into a file name: it never makes a folder of it.
    QTest::newRow("slash") << "Stress/../Test"
                           << "Compare stress..test 2024-03-02 14_05.csv";
}

void TestCompareExports::stressTable()
{
    QFETCH(QString, accountName);
    QFETCH(QString, proposed);
    // Only the stress test name changes; the other scan texts keep their defaults.
    setAccount(QJsonObject { { "stress_test_name", accountName } });
    // No file exists for 322, so only 321 and 323 load.
    addRows({ 321, 322, 323 }, 4);
    CompareWindow window;
    window.setClock([] { return stamp; });
    window.loadExperiments(4);
    QCOMPARE(window.experiments().size(), 2);
    const QString file = m_dir->filePath(QStringLiteral("stress.csv"));
    m_chooser->nextFileName = file;
    window.findChild<QAction *>(QStringLiteral("actionParametersExport_to_CSV"))->trigger();
    QCOMPARE(m_chooser->captions, QStringList { "Export to CSV" });
    // In the slash row "Stress/../Test" loses its slashes and becomes "stress..test", so the
    // proposed file stays in the per-test folder.
    QCOMPARE(m_chooser->startPaths, QStringList { m_dir->filePath(proposed) });

    // The result table names the loaded experiments, one column each.
    const QJsonArray rows = csvRows(file);
    QVERIFY2(rows.size() > 1, qPrintable(file));
    const QJsonArray heading = rows.at(0).toArray();
    // Parameters plus one column per loaded experiment; the unloaded 322 gets none.
    QCOMPARE(heading.size(), 3);
    QCOMPARE(heading.at(0).toString(), QStringLiteral("Parameters"));
    // Headings follow the window's load order and use each experiment's default save file name.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(heading.at(i + 1).toString(), window.experiments().at(i)->defaultSaveFileName());
}

void TestCompareExports::fullScanTable_data()
{
    QTest::addColumn<bool>("centers");
    QTest::addColumn<QString>("chakraTitle");
    QTest::newRow("chakras") << false << "Chakras";
    QTest::newRow("nervous centres") << true << "Nervous centers";
}

void TestCompareExports::fullScanTable()
{
    QFETCH(bool, centers);
    QFETCH(QString, chakraTitle);
    addRows({ 311, 313 }, 2);
    CompareWindow window;
    window.setClock([] { return stamp; });
    window.loadExperiments(2);
    QCOMPARE(window.experiments().size(), 2);
    // The nervous centres view is switched on before the export, which then names the section
    // after it.
    if (centers)
        window.findChild<QToolButton *>(QStringLiteral("nervousCentersButton"))->click();
    QString offeredTitle;
    // The export first shows its options; the chakra checkbox text is kept and OK pressed.
    whenShown<ParamsExportDialog>([&offeredTitle](ParamsExportDialog *dialog) {
        offeredTitle = dialog->findChild<QCheckBox *>(QStringLiteral("ChakrasCheck"))->text();
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    // The export writes wherever the chooser points, here a path with an .xlsx suffix, although a
    // .csv name is proposed.
    const QString file = m_dir->filePath(QStringLiteral("full.xlsx"));
    m_chooser->nextFileName = file;
    window.findChild<QAction *>(QStringLiteral("actionParametersExport_to_CSV"))->trigger();
    QCOMPARE(offeredTitle, chakraTitle);
    QCOMPARE(m_chooser->startPaths,
             QStringList { m_dir->filePath(QStringLiteral("Compare parameters 2024-03-02 "
                                                          "14_05.csv")) });
    // The chakra section carries the tab's name and names the chakras as the view does.
    const QStringList rows = TableReadback::rows(file);
    // More than ten rows, so the table holds more than headings; on failure all rows are printed.
    QVERIFY2(rows.size() > 10, qPrintable(rows.join('\n')));
    // The first chakra listed serves as a sample of how the chakras are named.
    const ChakraInfo *crown = ChakraInformation::instance()->chakras().first();
    QVERIFY2(rows.join('\n').contains(chakraTitle), qPrintable(rows.join('\n')));
    const QString chakraName = centers ? crown->nameCenter() : crown->name();
    bool named = false;
    // Each row comes back as cells joined by '|', so the name must match a whole cell.
    for (const QString &row : rows)
        named = named || row.split('|').contains(chakraName);
    QVERIFY2(named, qPrintable(chakraName));
}

void TestCompareExports::oneFingerTable_data()
{
    QTest::addColumn<bool>("notFinger");
    QTest::newRow("finger") << false;
    QTest::newRow("not a finger") << true;
}

void TestCompareExports::oneFingerTable()
{
    QFETCH(bool, notFinger);
    // notFinger decides which sector names the dialog offers.
    setAccount({}, notFinger);
    addRows({ 301, 303 }, 8);
    CompareWindow window;
    window.setClock([] { return stamp; });
    window.loadExperiments(8);
    QCOMPARE(window.experiments().size(), 2);
    QList<DataFile *> handed;
    QStringList handedParameters;
    // The writer receives what the window hands over, in place of a written file; cleanup removes
    // it again.
    setOneFingerTableWriter([&](BaseOutFile *, const QList<DataFile *> &experiments,
                                const QVector<int> &, const QStringList &parameters) {
        handed = experiments;
        handedParameters = parameters;
    });
    QStringList offered;
    // The sector dialog is matched as a plain QDialog; its SectorsList items are recorded and OK
    // pressed.
    whenShown<QDialog>([&offered](QDialog *dialog) {
        auto *sectors = dialog->findChild<QListWidget *>(QStringLiteral("SectorsList"));
        for (int i = 0; i < sectors->count(); ++i)
            offered << sectors->item(i)->text();
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    m_chooser->nextFileName = m_dir->filePath(QStringLiteral("table.csv"));
    window.findChild<QAction *>(QStringLiteral("actionParametersExport_to_CSV"))->trigger();
    // The same experiment objects, in the window's order.
    QCOMPARE(handed, window.experiments());
    QVERIFY(!handedParameters.isEmpty());
    const FingerParam *first = window.experiments().first()->fingerParams()->fingers().first();
    // "Whole image" comes first, then the first experiment's named sectors, or its statistics
    // sectors when the account sets one_finger_not_finger.
    QCOMPARE(offered,
             QStringList { "Whole image" }
                 + (notFinger ? first->statSectorNames() : first->sectorNames()));
    // One-finger tables get the same proposed name as full-scan parameters.
    QCOMPARE(m_chooser->startPaths,
             QStringList { m_dir->filePath(QStringLiteral("Compare parameters 2024-03-02 "
                                                          "14_05.csv")) });
}

void TestCompareExports::printOut_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("opened");
    // Only full scans that have files open a print-out.
    QTest::newRow("full scans") << 2 << QList<int> { 311, 313 } << true;
    // 319 has no file, so nothing loads and no document opens.
    QTest::newRow("no experiment") << 2 << QList<int> { 319 } << false;
    // Stress tests load but get no print-out.
    QTest::newRow("stress tests") << 4 << QList<int> { 321 } << false;
}

void TestCompareExports::printOut()
{
    QFETCH(int, type);
    QFETCH(QList<int>, ids);
    QFETCH(bool, opened);
    addRows(ids, type);
    CompareWindow window;
    window.setClock([] { return stamp; });
    window.loadExperiments(type);
    window.findChild<QAction *>(QStringLiteral("actionPrintParameters"))->trigger();
    // The print-out opens as a child window of the compare window.
    auto *document = window.findChild<EditDocumentWindow *>();
    QCOMPARE(document != nullptr, opened);
    if (!opened)
        return;
    // The document name identifies the template; the title carries the fixed time.
    QCOMPARE(document->documentName(), QStringLiteral("paramsreport"));
    QCOMPARE(document->title(), QStringLiteral("Compare parameters 2024-03-02 14_05"));
    QVERIFY(document->isVisible());
    // The report object is gone; the document stays on its own.
    QCOMPARE(window.findChildren<Report *>().size(), 1);
    const QString text = document->editor()->toPlainText();
    // The first loaded experiment's display name must appear in the text.
    const QString name = window.experiments().first()->displayName();
    QVERIFY2(text.contains(name), qPrintable(text.left(400)));
}

void TestCompareExports::reportPicturesPerExperiment_data()
{
    QTest::addColumn<QList<int>>("ids");
    // Indexes of the experiments whose energy field picture must exist.
    QTest::addColumn<QList<int>>("fields");
    QTest::newRow("three fields") << QList<int> { 311, 313, 314 } << QList<int> { 0, 1, 2 };
    // The energy field has no entry for the middle scan: its picture is missing, and no other
    // scan's field goes under its name.
    QTest::newRow("middle without field") << QList<int> { 311, 312, 314 } << QList<int> { 0, 2 };
}

void TestCompareExports::reportPicturesPerExperiment()
{
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, fields);
    // Only the energy field and balance modules are ticked, so no chakras picture is made.
    storeReportModules({ "efield", "energybalance" });
    addRows(ids, 2);
    CompareWindow window;
    window.setClock([] { return stamp; });
    window.loadExperiments(2);
    // All three load, including 312, which has no field entry.
    QCOMPARE(window.experiments().size(), 3);
    auto *document = openReport(window);
    QVERIFY(document);
    QCOMPARE(document->documentName(), QStringLiteral("energycomparereport"));
    QCOMPARE(document->title(), QStringLiteral("Compare parameters 2024-03-02 14_05"));

    const QMap<QString, QTextImageFormat> images = documentImages(document);
    // j runs one past the three scans, so a fourth picture of either kind must not exist.
    for (int j = 0; j < 4; ++j) {
        const QString aura = QStringLiteral("aura%1.png").arg(j);
        // With 312 in the middle, aura1.png is null while aura2.png belongs to 314 and is not
        // moved down to index 1.
        QCOMPARE(!documentPicture(document, aura).isNull(), fields.contains(j));
        if (fields.contains(j)) {
            QVERIFY2(images.contains(aura), qPrintable(aura));
            const QPixmap pixmap = documentPicture(document, aura);
            // Full size at device pixel ratio 1, whatever the screen's ratio is.
            QCOMPARE(pixmap.size(), QSize(1620, 660));
            QCOMPARE(pixmap.devicePixelRatio(), 1.0);
        }
        // Every scan has its balance picture.
        const QString balance = QStringLiteral("balance%1.png").arg(j);
        // Balance pictures exist for indexes 0 to 2 only.
        QCOMPARE(images.contains(balance), j < 3);
        if (j < 3) {
            const QPixmap pixmap = documentPicture(document, balance);
            QCOMPARE(pixmap.size(), QSize(1620, 780));
            QCOMPARE(pixmap.devicePixelRatio(), 1.0);
        }
    }
    QVERIFY(!images.contains(QStringLiteral("chakras.png")));
    // The program's logo heads the report at twice its drawn size.
    QVERIFY(images.contains(QStringLiteral("logo.png")));
    QCOMPARE(documentPicture(document, QStringLiteral("logo.png")).size(), QSize(500, 150));
}

void TestCompareExports::reportAllModulesKeepsViews()
{
    // No modules are stored in this test's fresh settings, so the report gets what the options
    // dialog ticks by default.
    addRows({ 311, 313, 314 }, 2);
    CompareWindow window;
    window.loadExperiments(2);
    // Views away from their first rows, so that a forgotten restore shows.
    window.findChild<AuraWidget *>()->legendWidget()->setCurrentRow(1);
    // Balance legend at row 2, chakra legend at row 2 and radar selection 1, none of them the
    // first.
    window.findChild<QWidget *>(QStringLiteral("BalancePage"))
        ->findChild<LegendWidget *>()
        ->setCurrentRow(2);
    window.findChild<ChakraWidget *>()->currentLegendRowChanged(2);
    window.findChild<RadarDiagramWidget *>()->setSelectedIndex(1);
    const QVariantList before = viewState(window);

    auto *document = openReport(window);
    QVERIFY(document);
    // Rendering the report must leave every recorded view setting as it was.
    QCOMPARE(viewState(window), before);

    const QMap<QString, QTextImageFormat> images = documentImages(document);
    // The analysis panel's preferred height sets the expected height of params.png.
    const int height = window.findChild<QWidget *>(QStringLiteral("EnAnalysisPage"))
                           ->findChild<SEBContainerWidget *>()
                           ->preferredHeight();
    QVERIFY(images.contains(QStringLiteral("params.png")));
    // The editor scales the page to the screen; the area diagram is 540 wide in the template.
    const double scale = images.value(QStringLiteral("diagram.png")).width() / 540.0;
    // e.g. diagram.png 810 wide gives scale 1.5, so params.png must be within a pixel of 486 × 1.5
    // = 729 wide; a zero scale would make every check below meaningless.
    QVERIFY(scale > 0);
    // The editor keeps whole pixels.
    QVERIFY(qAbs(images.value(QStringLiteral("params.png")).width() - 486 * scale) < 1);
    // The height is 45 % of the panel's preferred height, rounded, then scaled: a 600 high panel
    // at scale 1.5 gives 270 × 1.5 = 405.
    QVERIFY(
        qAbs(images.value(QStringLiteral("params.png")).height() - qRound(height * 0.45) * scale)
        < 1);
    // Rendered 1080 wide at twice the scale.
    QCOMPARE(documentPicture(document, QStringLiteral("params.png")).width(), 2160);
    // The other page-wide pictures must all be present.
    for (const char *name : { "chakras.png", "diagram.png", "diagrami.png", "enneagram.png" })
        QVERIFY2(!documentPicture(document, QLatin1String(name)).isNull(), name);
    // Lifestyle pictures are checked only when that tab shows; otherwise the test ends here.
    if (!tab(window, "actionLifestyle")->isVisible())
        return;
    // One icon per sphere, numbered 1 to 6.
    for (int sphere = 1; sphere <= 6; ++sphere) {
        const QString name = QStringLiteral("lifestyle_%1.png").arg(sphere);
        QVERIFY2(images.contains(name), qPrintable(name));
        // The icons come in the size they are kept in, at least the 160 pixels asked for.
        const QSize icon = documentPicture(document, name).size();
        // Square and at least 160 wide.
        QVERIFY(icon.width() >= 160 && icon.width() == icon.height());
    }
}

// The comparison report names every scan whole: the legend under its analysis bars (a picture in
// the PDF) shows each entry uncut, as the window names it, and the PDF's text cuts nothing.
void TestCompareExports::reportLegendsAreWhole()
{
    const QString person = longName;
    // Only the about, analysis and chakras modules are ticked.
    storeReportModules({ "about", "analysis", "chakras" });
    // All three rows carry the long name, so only their times tell them apart.
    addRows({ 315, 316, 317 }, 2, person);
    CompareWindow window;
    window.setClock([] { return stamp; });
    window.loadExperiments(2);
    QCOMPARE(window.experiments().size(), 3);
    auto *document = openReport(window);
    QVERIFY(document);

    const LegendWidget *legend = window.findChild<QWidget *>(QStringLiteral("EnAnalysisPage"))
                                     ->findChild<SEBContainerWidget *>()
                                     ->legendWidget();
    QList<QPair<QColor, QString>> rows;
    for (int i = 0; i < 3; ++i) {
        const QString entry = window.experiments().at(i)->displayName();
        // Each name ends with the whole person name and has no underscore.
        QVERIFY2(entry.endsWith(person) && !entry.contains(QLatin1Char('_')), qPrintable(entry));
        // Colours come from the chart palette by row index, as the legend draws them.
        rows.append({ chartPaletteColor(unsigned(i)), entry });
    }
    // The legend's rows close the picture, drawn at twice the scale.
    const QImage picture = documentPicture(document, QStringLiteral("params.png")).toImage();
    // Three rows of 32 with two gaps of 4: 3 × 32 + 2 × 4 = 104 pixels at the bottom of the
    // picture.
    const int legendHeight = 3 * 32 + 2 * 4;
    const QString fault =
        legendRowsAreWhole(picture, picture.height() - legendHeight, legend->font(), rows, 2);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    const QString pdf = m_dir->filePath(QStringLiteral("comparison.pdf"));
    m_chooser->nextFileName = pdf;
    // Saving the document writes the PDF to the chooser's path.
    document->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    // Given "-" as output, pdftotext writes the PDF's text to standard output.
    const QString text = run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    QVERIFY2(text.contains(person), qPrintable(text.left(600)));
    // U+2026 is the horizontal ellipsis that shortened text would carry.
    QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
}

void TestCompareExports::reportCancelled()
{
    addRows({ 311, 313, 314 }, 2);
    CompareWindow window;
    window.loadExperiments(2);
    // The energy field legend is moved off its first row, so any change to it would show.
    window.findChild<AuraWidget *>()->legendWidget()->setCurrentRow(2);
    const QVariantList before = viewState(window);
    // The options dialog is rejected as soon as it shows.
    whenShown<FullReportOptionsDialog>([](FullReportOptionsDialog *dialog) { dialog->reject(); });
    window.findChild<QToolButton *>(QStringLiteral("ReportButton"))->click();
    // No document window is made after the rejection.
    QVERIFY(!window.findChild<EditDocumentWindow *>());
    // The window still holds one Report child after the cancel.
    QVERIFY(window.findChildren<Report *>().size() == 1);
    // Cancelling leaves the views as they were.
    QCOMPARE(viewState(window), before);
}

void TestCompareExports::statisticsWithoutLabels()
{
    addRows({ 331 }, 1);
    CompareWindow window;
    window.loadExperiments(1);
    MultiPlotWidget *source = window.findChild<MultiPlotWidget *>();
    // More than three points, so labels at 1 and 3 lie inside the series.
    QVERIFY(source->maxPointCount() > 3);
    source->setLabel(QStringLiteral("Start"), 1);
    source->setLabel(QStringLiteral("End"), 3);
    // The two labels make the labelled series two points long.
    QCOMPARE(source->currentSeriesPointCount(), 2);

    QString title;
    // -1 stays if the window never shows, and the comparison with 0 then fails.
    int labelled = -1;
    int points = 0;
    whenShown<MonStatwindow>([&](MonStatwindow *statistics) {
        title = statistics->windowTitle();
        labelled = statistics->plotWidget()->currentSeriesPointCount();
        points = statistics->plotWidget()->maxPointCount();
        // A label set there stays there.
        statistics->plotWidget()->setLabel(QStringLiteral("Elsewhere"), 2);
        // Marked modified before it is accepted, so the window closes with a change pending.
        statistics->setWindowModified(true);
        statistics->accept();
    });
    window.findChild<QToolButton *>(QStringLiteral("StatisticsButton"))->click();
    // The title ends in the "[*]" placeholder Qt uses for the modified mark.
    QCOMPARE(title, QStringLiteral("Statistics - Compare environment [*]"));
    // No labels are carried over from the source plot.
    QCOMPARE(labelled, 0);
    // Every point of the source is passed on.
    QCOMPARE(points, source->maxPointCount());
    // The statistics window is gone once accepted.
    QVERIFY(!window.findChild<MonStatwindow *>());
    QCOMPARE(source->currentSeriesPointCount(), 2);
    // The source keeps its own labels; the one set at 2 in the statistics window does not reach
    // it.
    QCOMPARE(source->pointLabel(1), QStringLiteral("Start"));
    QCOMPARE(source->pointLabel(2), QString());
}

QTEST_MAIN(TestCompareExports)
#include "tst_compareexports.moc"
