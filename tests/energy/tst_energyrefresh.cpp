/*
 * Tests how the full-scan window fills itself from a data file: which tabs and summary cards it
 * shows, its colour rules for diagram markers and card borders, its organ tree and finger panels,
 * the products reports fetched through a local web service and a download cache, and the
 * conclusions report. ProbeWindow overrides the window's report and finger-window openers,
 * recording what they would show in place of the window's own handling. Its afterChoice and opened
 * hooks let a test act while the report is being made. initTestCase creates the local service and
 * the report download source, which all tests share. init clears the user's tab settings and turns
 * every view option on before each test.
 */
#include "../diagrams/radarbadgecheck.h"
#include "../reports/energyreporttools.h"
#include "../web/localservice.h"
#include "../widgets/fakedialogchooser.h"
#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/debuglogger.h"
#include "core/imageutils.h"
#include "diagrams/aurawidget.h"
#include "diagrams/diagramentry.h"
#include "diagrams/hzonesbarrow.h"
#include "diagrams/hzonesbarwidget.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/radardiagramwidget.h"
#include "diagrams/sebcontainerwidget.h"
#include "energy/energywindow.h"
#include "energy/energywindowform.h"
#include "organcharts/teethwidget.h"
#include "organcharts/vertebraswidget.h"
#include "params/organsparams.h"
#include "params/system.h"
#include "reports/report.h"
#include "reports/ui/exttextbrowser.h"
#include "scan/ui/fingersgridwidget.h"
#include "views/fingerpanel.h"
#include "views/multiimagepanel.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "widgets/cardwidget.h"
#include "widgets/simpleimagepanel.h"

#include <QAction>
#include <QBuffer>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {

// The report-data downloads of every window come from the local service of this run.
const int reportId = 7;

// Keeps what the window would open in windows of its own.
class ProbeWindow : public EnergyWindow
{
public:
    using EnergyWindow::EnergyWindow;
    // The module keys handed back as the user's choice of report modules.
    QStringList modules;
    // Returned from chooseReportModules. Setting it to false makes the window go on as if the
    // choice were cancelled, so no report HTML arrives.
    bool accept = true;
    QString html;
    // The report's pictures keyed by name, such as "diagram.png". A value may hold a QImage or a
    // QPixmap, so tests read both.
    QMap<QUrl, QVariant> images;
    // One (finger, sectors) entry for each finger window asked for, in order.
    QList<QPair<int, QVector<int>>> fingers;
    // Set at the module choice and read when the report opens, so openReportWindow relies on
    // chooseReportModules having run first.
    const Report *report = nullptr;
    QVariant paramsHeight;
    int selectedNoteDuring = -2;
    // Counts module choices. A second Report press that is refused never reaches
    // chooseReportModules and leaves this count unchanged.
    int choices = 0;
    // Set as the report opens, wherever the window is by then.
    std::function<void()> opened;
    // Runs as the options are answered: what happens in the program while the report is made.
    std::function<void()> afterChoice;

protected:
    // Takes the place of the module dialog.
    bool chooseReportModules(const Report *shown, QStringList *chosen) override
    {
        report = shown;
        *chosen = modules;
        ++choices;
        // Runs before the choice is returned. Whatever it queues, such as timers or posted input,
        // is handled only once the window's report-making lets events through, which is what the
        // conclusions tests observe.
        if (afterChoice)
            afterChoice();
        return accept;
    }
    void openReportWindow(const QString &text, const QMap<QUrl, QVariant> &pictures,
                          const QString &) override
    {
        html = text;
        images = pictures;
        // Read here, while the report is still live. conclusionsPictures compares it with the
        // height of "params.png".
        paramsHeight = report->reportValue(QStringLiteral("PARAMSHEIGHT"));
        if (opened)
            opened();
    }
    void showFingerWindow(int finger, const QVector<int> &sectors) override
    {
        fingers.append({ finger, sectors });
    }
};

// Runs a function when a key press of the key reaches the window.
class KeyWatch : public QObject
{
public:
    // Filtering on qApp sees the events of every object, including the QWindow that a platform key
    // event reaches first. The destructor removes the filter, so the watch ends with the scope
    // that owns it.
    KeyWatch(QWindow *window, int key, std::function<void()> taken)
        : m_window(window)
        , m_key(key)
        , m_taken(std::move(taken))
    {
        qApp->installEventFilter(this);
    }
    ~KeyWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == m_key)
            m_taken();
        // The event is never consumed, so the window still handles the key normally.
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow *m_window;
    int m_key;
    std::function<void()> m_taken;
};

// Lists the toolbar tabs a user can see, in toolbar order. Only visible actions carrying a
// non-empty "key" property count. mid(6) strips the first six characters of the object name, so
// "actionTeeth" gives "Teeth".
QStringList visibleTabs(EnergyWindow &window)
{
    QStringList names;
    for (QAction *action : window.form()->mainToolBar->actions())
        if (action->isVisible() && !action->property("key").toString().isEmpty())
            names.append(action->objectName().mid(6));
    // The summary action is checked on its own and put first whenever it is visible.
    if (window.form()->actionSummary->isVisible())
        names.prepend(QStringLiteral("Summary"));
    return names;
}

// Every "view" option of the window, each on unless named in `off`.
void setViewOptions(const QStringList &off = {})
{
    // Unlike the export tests, this list includes "products" and "products2", so the products tabs
    // may appear.
    QJsonObject view;
    for (const char *option :
         { "lifestyle",     "efield",         "analysis",      "analysis_balance",
           "diagram",       "organs_balance", "chakras",       "chakras_description",
           "doshas",        "vertebras",      "teeth",         "enneagram",
           "biorthytms",    "yin_yang",       "organs_energy", "fingers",
           "products",      "products2",      "report",        "export_to_csv",
           "efield_sectors" })
        view.insert(QLatin1String(option), !off.contains(QLatin1String(option)));
    view.insert(QStringLiteral("analysis_name"), QStringLiteral("Analysis"));
    view.insert(QStringLiteral("vertebras_name"), QStringLiteral("Spine"));
    UserData::instance()->readFunctions(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "view", view } } } });
}

// Shows the window (1200 x 800) with the scan, as the program does.
bool showScan(EnergyWindow &window, DataFile *data)
{
    // The size is set before showing, and the scan is loaded after the window is shown. Returns
    // setDataFile's result.
    window.resize(1200, 800);
    window.show();
    return window.setDataFile(data);
}

QString pdfText(const QString &file)
{
    QProcess tool;
    // The "-" argument makes pdftotext write the text to standard output. A timeout of 30 seconds
    // or a non-zero exit gives the marker text.
    tool.start(QStringLiteral("pdftotext"), { file, QStringLiteral("-") });
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The fixture's organ list, to be replaced.
const QString fixtureOrgans =
    QStringLiteral("<organs><organs><Name0 value=\"Heart\"/><Left_value0 value=\"2\"/>"
                   "<Right_value0 value=\"-99999\"/><ShowInOrgans0 value=\"1\"/>"
                   "<FingersSectors0 value=\"1|3|2\"/><Name1 value=\"Lungs\"/>"
                   "<Left_value1 value=\"-999999\"/><Right_value1 value=\"4\"/></organs>");

// Two organs of one system: the heart on right-hand sectors only, the lungs on both hands.
const QString organsNode = QStringLiteral(
    "<organs><organs><Name0 value=\"Heart\"/><Left_value0 value=\"-999999\"/>"
    "<Right_value0 value=\"3\"/><ShowInOrgans0 value=\"1\"/><FingersSectors0 value=\"1|3|1|4\"/>"
    "<Name1 value=\"Lungs\"/><Left_value1 value=\"2\"/><Right_value1 value=\"4\"/>"
    "<ShowInOrgans1 value=\"1\"/><FingersSectors1 value=\"1|5|6|2\"/></organs>");

} // namespace

class TestEnergyRefresh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void visibility_data();
    void visibility();
    void markerColours_data();
    void markerColours();
    void energyDiagramHoldsTwoEntries();
    void analysisWithoutBalanceOption();

    void cardColours();
    void zoneBorders_data();
    void zoneBorders();
    void cardTexts();
    void cardPicturesKeepTheSelection();
    void enneagramFitsTheSmallestWindow_data();
    void enneagramFitsTheSmallestWindow();
    void analysisCardBorder();

    void organTreeItems();
    void treeKeepsExpandedRows();
    void systemGivesOnePanelPerFinger();
    void rightOnlyOrganHidesTheLeftSide();
    void systemWithoutOrgansIsNoOrgan();
    void overallListsEachOrganOnce();
    void fingerClicksOpenTheFingerWindow();

    void productsWithoutIdentifier();
    void cachedReportFillsAtOnce();
    void uncachedReportIsQueuedToTheFront();
    void productsPdfReadsBack();
    void endToEndFromTheService();
    void productsAfterTheServiceMoves();

    void conclusionsPictures();
    void conclusionsCancelled();
    void conclusionsWhileTheExperimentChanges_data();
    void conclusionsWhileTheExperimentChanges();
    void conclusionsTakeInputWhileTheyAreMade();
    void conclusionsPressedAgainWhileTheyAreMade();
    void conclusionsWhenTheWindowGoesMeanwhile();

private:
    std::unique_ptr<DataFile> scan(const QMap<QString, QString> &replace = {},
                                   const QString &lifestyle = QString());
    // The scan whose one system holds the organs of organsNode.
    std::unique_ptr<DataFile> organScan();

    QTemporaryDir m_dir;
    // The report download cache, kept apart from m_dir so that tests can put cache files into it
    // directly.
    QTemporaryDir m_cache;
    std::unique_ptr<LocalService> m_service;
    // Created once for the whole run. Tests spy on its added, started and finished signals and
    // queue requests on it directly.
    DownloadSource *m_reports = nullptr;
};

void TestEnergyRefresh::initTestCase()
{
    DebugLogger::instance()->setLogFolder(m_dir.filePath(QStringLiteral("logs")));
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    m_service = std::make_unique<LocalService>();
    // The service must be usable before any test runs, and its errors are shown otherwise.
    QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
    m_service->useForProgram();
    // Logs in as "demo". The service serves this account's reports from "files/demo" under its
    // folder, where endToEndFromTheService puts the report JSON.
    ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                       passwordHash(QStringLiteral("demo")));
    // The cache path is given with a trailing slash.
    m_reports = ContentSourceManager::instance()->createDownloadSource(
        m_cache.path() + QLatin1Char('/'), ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    QVERIFY(m_reports);
}

void TestEnergyRefresh::cleanupTestCase()
{
    m_service.reset();
    // Loading an empty path detaches the settings from the temporary folder before it is removed.
    AppConfig::instance()->load(QString());
}

void TestEnergyRefresh::init()
{
    // Clears the user's tab settings, which visibility and other tests set, so hidden tabs do not
    // carry over.
    AppConfig::instance()->setValue(QStringLiteral("viewFullScan/tabs"), QString());
    setViewOptions();
}

std::unique_ptr<DataFile> TestEnergyRefresh::scan(const QMap<QString, QString> &replace,
                                                  const QString &lifestyle)
{
    return EnergyTest::fullScan(m_dir, replace, lifestyle);
}

std::unique_ptr<DataFile> TestEnergyRefresh::organScan()
{
    // Swaps the fixture's organ list for organsNode and the first system's organ list "1|0|9" for
    // "0|1", so the one system holds exactly the heart and the lungs.
    return scan({ { fixtureOrgans, organsNode },
                  { QStringLiteral("<Organs0 value=\"1|0|9\"/>"),
                    QStringLiteral("<Organs0 value=\"0|1\"/>") } });
}

void TestEnergyRefresh::visibility_data()
{
    // Columns: the fixture kind; a tab the user hid; an option missing from the account; the tabs
    // expected visible, in order; and the tab expected checked.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("lacking");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("current");

    // The fixture has no finger pictures and a single dosha.
    const QStringList full = { "Summary",   "Lifestyle", "Energy_field", "Chakras",
                               "Vertebras", "Teeth",     "Analysis",     "Diagram",
                               "Balance",   "Screening", "YinYang",      "Biorhythms" };
    QTest::newRow("full") << "full"
                          << ""
                          << "" << full << "Summary";
    QStringList withoutTeeth = full;
    withoutTeeth.removeAll(QStringLiteral("Teeth"));
    QTest::newRow("hidden by the user") << "full"
                                        << "teeth"
                                        << "" << withoutTeeth << "Summary";
    QStringList withoutChakras = full;
    withoutChakras.removeAll(QStringLiteral("Chakras"));
    QTest::newRow("no permission") << "full"
                                   << ""
                                   << "chakras" << withoutChakras << "Summary";
    QStringList noOrgans = full;
    // The no-organs fixture loses these tabs. "Doshas" is not in `full`, and removing it again
    // changes nothing.
    for (const char *tab : { "Doshas", "Vertebras", "Teeth", "Balance", "Screening", "YinYang" })
        noOrgans.removeAll(QLatin1String(tab));
    QTest::newRow("no organs") << "no organs"
                               << ""
                               << "" << noOrgans << "Summary";
    QStringList noBirthday = full;
    noBirthday.removeAll(QStringLiteral("Biorhythms"));
    QTest::newRow("no birthday") << "no birthday"
                                 << ""
                                 << "" << noBirthday << "Summary";
    // A default DataFile with nothing loaded keeps only the summary tab.
    QTest::newRow("every tab failing") << "empty"
                                       << ""
                                       << "" << QStringList { "Summary" } << "Summary";
    // The offline path reads no "hidden" flag.
    QTest::newRow("offline") << "offline"
                             << "fingers"
                             << "" << QStringList { "Fingers" } << "Fingers";
    // The unchanged offline file's picture does not decode, so no tab is shown, none is checked
    // and the page stack is hidden.
    QTest::newRow("offline, broken picture") << "offline broken"
                                             << ""
                                             << "" << QStringList() << "";
}

void TestEnergyRefresh::visibility()
{
    QFETCH(QString, fixture);
    QFETCH(QString, hidden);
    QFETCH(QString, lacking);
    QFETCH(QStringList, tabs);
    QFETCH(QString, current);

    setViewOptions(lacking.isEmpty() ? QStringList() : QStringList { lacking });
    if (!hidden.isEmpty())
        AppConfig::instance()->setPairList(QStringLiteral("viewFullScan/tabs"),
                                           { { hidden, false } });
    std::unique_ptr<DataFile> data;
    // Six lifestyle scores of 50 give the lifestyle tab something to show.
    const QString lifestyle = EnergyTest::lifestyle({ 50, 50, 50, 50, 50, 50 });
    if (fixture == QLatin1String("full")) {
        data = scan({}, lifestyle);
    } else if (fixture == QLatin1String("no organs")) {
        // Renaming the outer organs element means the window finds no organ list, while the inner
        // content stays in place.
        data = scan({ { QStringLiteral("<organs><organs>"), QStringLiteral("<nothing><organs>") },
                      { QStringLiteral("</vertebras></organs>"),
                        QStringLiteral("</vertebras></nothing>") } },
                    lifestyle);
    } else if (fixture == QLatin1String("no birthday")) {
        // An empty birthday gives an invalid date, checked right after.
        data = scan({ { QStringLiteral("<birthday value=\"1980-05-05\"/>"),
                        QStringLiteral("<birthday value=\"\"/>") } },
                    lifestyle);
        QVERIFY(!data->userBirthday().isValid());
    } else if (fixture == QLatin1String("empty")) {
        // Nothing loaded: every parameter set is invalid.
        data = std::make_unique<DataFile>();
    } else {
        // The stored offline file with a picture that decodes, or its own broken one.
        QFile stored(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/offline.lvd"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(stored.readAll());
        if (fixture == QLatin1String("offline")) {
            // An 8 × 8 grey PNG is enough for a picture that decodes.
            QImage image(8, 8, QImage::Format_Grayscale8);
            image.fill(120);
            QByteArray png;
            QBuffer buffer(&png);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
            // One picture for each of the ten fingers.
            QString entries;
            // Builds ten entries separated by the file's own splitter markers: finger index, two
            // fields of 4, the Base64 PNG, and "capture".
            for (int finger = 0; finger < 10; ++finger)
                entries += QStringLiteral("!expdatasplitter!%1!expdatasplitter_int!4"
                                          "!expdatasplitter_int!4!expdatasplitter_int!%2"
                                          "!expdatasplitter_int!capture")
                               .arg(finger)
                               .arg(QString::fromLatin1(png.toBase64()));
            // 27 is the length of `offline_data_string value="`, so `start` points at the first
            // character of the attribute's value.
            const int start = text.indexOf(QStringLiteral("offline_data_string value=\"")) + 27;
            // Replaces the whole value, up to its closing quote, with the ten entries.
            text.replace(start, text.indexOf(QLatin1Char('"'), start) - start, entries);
        }
        // Each fixture gets its own copy in m_dir. "offline broken" is written unchanged, with the
        // file's own picture.
        const QString path = m_dir.filePath(fixture + QStringLiteral(".lvd"));
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(text.toUtf8()) > 0);
        copy.close();
        data = std::make_unique<DataFile>();
        QVERIFY(data->load(path));
    }
    QVERIFY(data);
    // Without an experiment identifier no products report is requested, as
    // productsWithoutIdentifier shows. The offline files keep their own identifier.
    if (!fixture.startsWith(QLatin1String("offline")))
        data->setExpId(-1);

    // The window is never shown. QAction::isVisible reads the action's own flag, so tab visibility
    // can be checked without a shown window.
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    QCOMPARE(visibleTabs(window).join(QLatin1Char(',')), tabs.join(QLatin1Char(',')));
    QString checked;
    // If several visible actions were checked, the last one in toolbar order would win.
    for (QAction *action : window.form()->mainToolBar->actions())
        if (action->isChecked() && action->isVisible())
            checked = action->objectName().mid(6);
    QCOMPARE(checked, current);
    // No conclusions without results, and no page without a tab.
    QCOMPARE(window.form()->actionConclusions->isVisible(),
             !fixture.startsWith(QLatin1String("offline")));
    // isVisibleTo(&window) is used because the window itself is not shown.
    QCOMPARE(window.form()->stackedWidget->isVisibleTo(&window), !current.isEmpty());
}

void TestEnergyRefresh::markerColours_data()
{
    QTest::addColumn<QList<double>>("differences");
    QTest::addColumn<QStringList>("colours");
    // ARGB names with alpha 0x40.
    const QString green = QStringLiteral("#406cb33e");
    const QString yellow = QStringLiteral("#40fff353");
    const QString red = QStringLiteral("#40d31145");
    // The mean is about 1.03. 1.5 lies about 45 % above it and 0.6 about 42 % below, both within
    // 90 %, so all three are green.
    QTest::newRow("within 90 %") << QList<double> { 1.0, 1.5, 0.6 }
                                 << QStringList { green, green, green };
    // The mean is 1.0. 3.0 lies 200 % above it (yellow) and -1.0 lies 200 % below (red).
    QTest::newRow("far above and below")
        << QList<double> { 1.0, 3.0, -1.0 } << QStringList { green, yellow, red };
    // A negative mean keeps high differences yellow and low ones red.
    QTest::newRow("negative mean")
        << QList<double> { -1.0, -1.0, -4.0 } << QStringList { green, green, red };
    // 1.0 and -1.0 average to 0, which falls within 1e-12, so no colours come back at all.
    QTest::newRow("mean within 1e-12") << QList<double> { 1.0, -1.0 } << QStringList();
    QTest::newRow("no items") << QList<double>() << QStringList();
}

void TestEnergyRefresh::markerColours()
{
    QFETCH(QList<double>, differences);
    QFETCH(QStringList, colours);
    QStringList names;
    // Colours are compared as "#aarrggbb" text, so a wrong alpha fails too.
    for (const QColor &colour : EnergyWindow::diagramMarkerColors(differences))
        names.append(colour.name(QColor::HexArgb));
    QCOMPARE(names, colours);
}

void TestEnergyRefresh::energyDiagramHoldsTwoEntries()
{
    auto data = scan();
    QVERIFY(data);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    // The window holds two diagram entries. The second is drawn with a pen width of 3, and the
    // first in the red used by these tests.
    const QList<DiagramEntry> &entries = window.energyDiagram()->diagrams();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(1).penWidth, 3);
    QCOMPARE(entries.at(0).color, QColor(0xD3, 0x11, 0x45));
    QVERIFY(window.form()->HSLabel->text().endsWith(QStringLiteral("* 42%")));

    // A file without diagram values leaves both diagrams empty and reads nothing.
    auto none = scan({ { QStringLiteral("<diagram>"), QStringLiteral("<nodiagram>") },
                       { QStringLiteral("</diagram>"), QStringLiteral("</nodiagram>") } });
    QVERIFY(none);
    QVERIFY(window.setDataFile(none.get()));
    QVERIFY(window.energyDiagram()->diagrams().isEmpty());
    QVERIFY(!window.form()->actionDiagram->isVisible());
}

void TestEnergyRefresh::analysisWithoutBalanceOption()
{
    auto data = scan();
    QVERIFY(data);
    // A new window is made after each options change, so each one starts under that option state.
    for (bool allowed : { true, false }) {
        setViewOptions(allowed ? QStringList() : QStringList { "analysis_balance" });
        EnergyWindow window;
        window.show();
        QVERIFY(window.setDataFile(data.get()));
        SEBContainerWidget *bars = window.analysisBars();
        QVERIFY(bars->isBarVisible(SEBContainerWidget::StressBar));
        QVERIFY(bars->isBarVisible(SEBContainerWidget::EnergyBar));
        QCOMPARE(bars->isBarVisible(SEBContainerWidget::ResilienceBar), allowed);
        QCOMPARE(bars->isBarVisible(SEBContainerWidget::EnergyReserveBar), allowed);
        // isHidden reads the button's own hidden flag, independent of which tab is current.
        QCOMPARE(!window.howToInterpretButton()->isHidden(), allowed);
    }
}

void TestEnergyRefresh::cardColours()
{
    // Only this exact pale colour is swapped. A colour one step further in blue is kept as it is.
    QCOMPARE(EnergyWindow::cardColor(QColor(0xFB, 0xF9, 0xD2)), QColor(0xFC, 0xF5, 0xA5));
    QCOMPARE(EnergyWindow::cardColor(QColor(0xFB, 0xF9, 0xD3)), QColor(0xFB, 0xF9, 0xD3));
}

void TestEnergyRefresh::zoneBorders_data()
{
    QTest::addColumn<QList<QColor>>("zones");
    QTest::addColumn<QColor>("border");
    const QColor neutral(0xB3, 0xD7, 0x9C);
    // Four different colours share nothing, so the border is the neutral colour.
    QTest::newRow("four zones") << QList<QColor> { Qt::red, Qt::green, Qt::blue, Qt::yellow }
                                << neutral;
    // Two bars in 6CB33E give the border that colour.
    QTest::newRow("two in one zone")
        << QList<QColor> { Qt::red, QColor(0x6C, 0xB3, 0x3E), Qt::blue, QColor(0x6C, 0xB3, 0x3E) }
        << QColor(0x6C, 0xB3, 0x3E);
    // A shared pale colour becomes the same swapped colour that cardColor gives.
    QTest::newRow("pale zone shared")
        << QList<QColor> { QColor(0xFB, 0xF9, 0xD2), QColor(0xFB, 0xF9, 0xD2) }
        << QColor(0xFC, 0xF5, 0xA5);
    QTest::newRow("no bar") << QList<QColor>() << neutral;
}

void TestEnergyRefresh::zoneBorders()
{
    QFETCH(QList<QColor>, zones);
    QFETCH(QColor, border);
    QCOMPARE(EnergyWindow::sharedZoneColor(zones), border);
}

void TestEnergyRefresh::cardTexts()
{
    // Three enneagram scores are added before the energy element closes, and the lifestyle
    // includes a fractional and a negative score.
    auto data = scan({ { QStringLiteral("</energy>"),
                         QStringLiteral("<enneagram><common><reformer value=\"59.5\"/>"
                                        "<helper value=\"0.2\"/><archiever value=\"0\"/>"
                                        "</common></enneagram></energy>") } },
                     EnergyTest::lifestyle({ 59.9, -0.5, 70, 70, 70, 70 }));
    QVERIFY(data);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    const auto cardText = [](CardWidget *card) {
        QStringList texts;
        for (const QLabel *label : card->findChildren<QLabel *>())
            texts.append(label->text());
        return texts.join(QLatin1Char('\n'));
    };
    const QString spheres = cardText(window.lifestyleCard());
    // Lifestyle 59.9 is shown as 59 %, so this card does not round up, and -0.5 is shown as 0 %.
    QVERIFY2(spheres.contains(QStringLiteral(": 59%</font>")), qPrintable(spheres));
    QVERIFY2(spheres.contains(QStringLiteral(": 0%</font>")), qPrintable(spheres));
    if (window.form()->actionEnneagram->isVisible()) {
        const QString types = cardText(window.enneagramCard());
        // Enneagram 59.5 is shown as 60 %, unlike the lifestyle card's 59 for 59.9. Of the three
        // scores, exactly two get a percentage.
        QVERIFY2(types.contains(QStringLiteral(": 60%")), qPrintable(types));
        QVERIFY2(types.contains(QStringLiteral(": 0%")), qPrintable(types));
        QCOMPARE(types.count(QLatin1Char('%')), 2);
    } else {
        QFAIL("the enneagram of the fixture was not read");
    }
}

// In the window at its smallest, the enneagram tab keeps the room its badges' names need (the
// page scrolls): each name, in the longest languages, lies whole inside its own badge and under no
// other, as the chart paints itself there.
void TestEnergyRefresh::enneagramFitsTheSmallestWindow_data()
{
    // Russian and Japanese are taken as the languages with the longest badge names.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("ru") << "ru" << QLocale(QLocale::Russian, QLocale::Russia);
    QTest::newRow("jp") << "jp" << QLocale(QLocale::Japanese, QLocale::Japan);
}

void TestEnergyRefresh::enneagramFitsTheSmallestWindow()
{
    QFETCH(QString, code);
    QFETCH(QLocale, locale);
    // Loads the interface translation for this row. The badge texts are checked in that language.
    const EnergyTest::InterfaceLanguage language(code, locale);
    QVERIFY(language.loaded());
    QString scores;
    // Nine types, each scoring 55, under the element names the file uses.
    for (const char *type : { "reformer", "helper", "archiever", "individualist", "investigator",
                              "loyalist", "enthusiast", "chalennger", "peacemaker" })
        scores += QStringLiteral("<%1 value=\"55\"/>").arg(QLatin1String(type));
    auto data = scan(
        { { QStringLiteral("</energy>"),
            QStringLiteral("<enneagram><common>%1</common></enneagram></energy>").arg(scores) } });
    QVERIFY(data);
    EnergyWindow window;
    window.show();
    // Waiting for the window to be exposed makes layout and painting real before sizes are
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.setDataFile(data.get()));
    window.form()->actionEnneagram->trigger();
    // resize(1, 1) is clamped to the window's minimum size, which is the smallest window the test
    // is about.
    window.resize(1, 1);
    auto *chart = window.form()->EnneagramTab->findChild<RadarDiagramWidget *>();
    QVERIFY(chart);
    QCOMPARE(chart->axes().size(), 9);
    const QSize least = chart->minimumSizeHint();
    // QTRY retries while the layout settles through queued events. On failure, the message gives
    // the chart, window and required sizes.
    QTRY_VERIFY2(chart->isVisible() && chart->width() >= least.width()
                     && chart->height() >= least.height(),
                 qPrintable(QStringLiteral("the chart is %1 x %2 in a window of %3 x %4; its "
                                           "names need %5 x %6")
                                .arg(chart->width())
                                .arg(chart->height())
                                .arg(window.width())
                                .arg(window.height())
                                .arg(least.width())
                                .arg(least.height())));
    // Records every text the chart paints at its current size. badgeFaults compares those texts
    // with the chart's badges.
    TextRecordingDevice device(chart->size());
    chart->render(&device);
    QVERIFY(!device.texts().isEmpty());
    const QStringList faults = RadarCheck::badgeFaults(*chart, device.texts());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestEnergyRefresh::cardPicturesKeepTheSelection()
{
    auto data = scan();
    QVERIFY(data);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    QVERIFY(window.form()->actionTeeth->isVisible());
    // The tooth picture is rendered two thirds as wide as high: 341 x 512, then 170 x 256.
    const auto picture = [](CardWidget *card) {
        const auto *panel = card->findChild<SimpleImagePanel *>();
        return panel ? panel->pixmap().size() : QSize();
    };
    // The teeth card's picture is 170 × 256 and the vertebrae card's is square.
    QCOMPARE(picture(window.teethCard()), QSize(170, 256));
    QCOMPARE(picture(window.vertebrasCard()), QSize(256, 256));
    window.teethWidget()->setSelectedItem(3);
    QCOMPARE(window.teethWidget()->selectedItemUid(), 3);
    // Rebuilding the summary cards must not reset the tooth chosen in the teeth tab.
    window.updateSummaryCards();
    QCOMPARE(window.teethWidget()->selectedItemUid(), 3);
}

void TestEnergyRefresh::analysisCardBorder()
{
    auto data = scan();
    QVERIFY(data);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    QVERIFY(window.analysisCard()->isVisibleTo(&window));
    // Stress 3.5 and energy 61 lie in zones of different colours, and no other bar is filled:
    // no colour is shared, so the border is the neutral green.
    QCOMPARE(window.analysisCard()->borderPen().color(), QColor(0xB3, 0xD7, 0x9C));
}

void TestEnergyRefresh::organTreeItems()
{
    EnergyWindow window;
    // A pair item shows its value with two decimals and its percentage rounded, so 87.4 gives
    // "87%". The uid 3 is stored under Qt::UserRole.
    QTreeWidgetItem *pair =
        window.createOrganTreeItem(QStringLiteral("Liver"), 4.52, 3, true, 87.4, nullptr);
    QCOMPARE(pair->text(0), QStringLiteral("Liver (4.52/87%)"));
    QCOMPARE(pair->data(0, Qt::UserRole).toInt(), 3);
    QTreeWidgetItem *single =
        window.createOrganTreeItem(QStringLiteral("Brain"), 3.1, 0, false, 50, pair);
    // A single organ (fourth argument false) shows only its value: 3.1 gives "3.10". The item
    // hangs under the given parent.
    QCOMPARE(single->text(0), QStringLiteral("Brain (3.10)"));
    QCOMPARE(single->parent(), pair);
    // The second square of a single organ is transparent.
    const QImage icon = single->icon(0).pixmap(36, 16).toImage();
    QCOMPARE(qAlpha(icon.pixel(30, 8)), 0);
    QVERIFY(qAlpha(icon.pixel(8, 8)) > 0);
}

void TestEnergyRefresh::treeKeepsExpandedRows()
{
    // Adds a second system, "Second", so the tree has two top-level rows.
    auto data = scan({ { QStringLiteral("<Organs0 value=\"1|0|9\"/>"),
                         QStringLiteral("<Organs0 value=\"1|0|9\"/><Name1 value=\"Second\"/>"
                                        "<Left_value1 value=\"1\"/><Right_value1 value=\"1\"/>"
                                        "<Organs1 value=\"0\"/>") } });
    QVERIFY(data);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    QTreeWidget *tree = window.form()->ScreenTreeWidget;
    QCOMPARE(tree->topLevelItemCount(), 2);
    // After loading, the first system is selected.
    QVERIFY(tree->topLevelItem(0)->isSelected());
    tree->topLevelItem(1)->setExpanded(true);
    // Reloading the same file keeps which rows were expanded and which one was selected.
    QVERIFY(window.setDataFile(data.get()));
    QVERIFY(!tree->topLevelItem(0)->isExpanded());
    QVERIFY(tree->topLevelItem(1)->isExpanded());
    QVERIFY(tree->topLevelItem(0)->isSelected());
}

void TestEnergyRefresh::systemGivesOnePanelPerFinger()
{
    auto data = organScan();
    QVERIFY(data);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    QTreeWidget *tree = window.form()->ScreenTreeWidget;
    tree->clearSelection();
    // Selecting the whole system combines the sectors of all its organs.
    tree->topLevelItem(0)->setSelected(true);
    // Heart: finger 1 sectors 3 and 4 (entries "1|3", "1|4"); lungs: finger 1 sector 5, finger 6
    // sector 2.
    const auto *first = window.findChild<FingerPanel *>(QStringLiteral("OSFingerPanel1"));
    const auto *sixth = window.findChild<FingerPanel *>(QStringLiteral("OSFingerPanel6"));
    QVERIFY(first && sixth);
    // Finger 1 collects sectors 3 and 4 from the heart and 5 from the lungs, in ascending order.
    // Finger 6 gets sector 2.
    QCOMPARE(first->selectedSectors(), QVector<int>({ 3, 4, 5 }));
    QCOMPARE(sixth->selectedSectors(), QVector<int>({ 2 }));
    // One finger panel on each side, and the left value label is shown because the lungs have a
    // left value.
    QCOMPARE(window.form()->RightScreenLayout->count(), 1);
    QCOMPARE(window.form()->LeftScreenLayout->count(), 1);
    QVERIFY(!window.form()->LeftScreenValueLabel->isHidden());
}

void TestEnergyRefresh::rightOnlyOrganHidesTheLeftSide()
{
    auto data = organScan();
    QVERIFY(data);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    QTreeWidget *tree = window.form()->ScreenTreeWidget;
    tree->topLevelItem(0)->setExpanded(true);
    tree->clearSelection();
    QTreeWidgetItem *heart = tree->topLevelItem(0)->child(0);
    QVERIFY(heart->text(0).startsWith(QStringLiteral("Heart")));
    heart->setSelected(true);
    // The heart alone has no left-hand panel, and the left value and name labels are hidden.
    QCOMPARE(window.form()->LeftScreenLayout->count(), 0);
    QCOMPARE(window.form()->RightScreenLayout->count(), 1);
    QVERIFY(window.form()->LeftScreenValueLabel->isHidden());
    QVERIFY(window.form()->ScreenLeftNameLabel->isHidden());
    QVERIFY(!window.form()->RightScreenValueLabel->isHidden());
    // Another selection replaces every panel of the one before.
    tree->clearSelection();
    tree->topLevelItem(0)->child(1)->setSelected(true);
    // Exactly one finger-1 panel exists after the new selection, showing only the lungs' sector 5,
    // so the heart's panel did not stay alongside it.
    QCOMPARE(window.findChildren<FingerPanel *>(QStringLiteral("OSFingerPanel1")).size(), 1);
    QCOMPARE(window.findChild<FingerPanel *>(QStringLiteral("OSFingerPanel1"))->selectedSectors(),
             QVector<int>({ 5 }));
}

void TestEnergyRefresh::systemWithoutOrgansIsNoOrgan()
{
    // The system names only an organ the file does not have.
    auto data = scan({ { QStringLiteral("<Organs0 value=\"1|0|9\"/>"),
                         QStringLiteral("<Organs0 value=\"9\"/>") } });
    QVERIFY(data);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    QTreeWidget *tree = window.form()->ScreenTreeWidget;
    // An organ index the file lacks adds no child row.
    QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
    tree->clearSelection();
    tree->topLevelItem(0)->setSelected(true);
    // Selecting the system shows its name and no finger panel on either side.
    QVERIFY(window.form()->ScreenOrgNameLabel->text().startsWith(QStringLiteral("Circulation")));
    QCOMPARE(window.form()->LeftScreenLayout->count() + window.form()->RightScreenLayout->count(),
             0);
}

void TestEnergyRefresh::overallListsEachOrganOnce()
{
    // C1 lists organs 0 and 1, and C2 lists organ 1.
    auto data = scan({ { QStringLiteral("<vertebras><Name0 value=\"C1\"/><Left_value0 value=\"1\"/>"
                                        "<Right_value0 value=\"1\"/></vertebras>"),
                         QStringLiteral("<vertebras><Name0 value=\"C1\"/><Left_value0 value=\"1\"/>"
                                        "<Right_value0 value=\"1\"/><Organs0 value=\"0|1\"/>"
                                        "<Name1 value=\"C2\"/><Left_value1 value=\"3\"/>"
                                        "<Right_value1 value=\"3\"/><Organs1 value=\"1\"/>"
                                        "</vertebras>") } });
    QVERIFY(data);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    // Note 0 lists the organs of all vertebrae. The lungs appear under both C1 and C2 but are
    // listed once.
    window.clickedOnVertebrasNote(0);
    const QString text = window.form()->VertebrasOrgansLabel->text();
    QVERIFY2(text.endsWith(QStringLiteral(":</b> Heart, Lungs")), qPrintable(text));
    // A heading in a blue that reads on the window.
    const QRegularExpressionMatch heading =
        QRegularExpression(QStringLiteral("^<span [^>]*color: (#[0-9a-f]{6})\">Spine<")).match(text);
    QVERIFY2(heading.hasMatch(), qPrintable(text));
    // A contrast of at least 4.5 : 1 against the window colour, the level WCAG sets for normal
    // text.
    QVERIFY(contrastRatio(QColor(heading.captured(1)), window.palette().color(QPalette::Window))
            >= 4.5);
    // Note 2 shows C2 alone, with only the lungs. Its energy bar's first row holds C2's value of
    // 3.
    window.clickedOnVertebrasNote(2);
    QVERIFY(window.form()->VertebrasOrgansLabel->text().contains(QStringLiteral("C2")));
    QVERIFY(window.form()->VertebrasOrgansLabel->text().endsWith(QStringLiteral(":</b> Lungs")));
    QCOMPARE(window.vertebrasBars()->energyBar()->row(0)->value, 3.0);
}

void TestEnergyRefresh::fingerClicksOpenTheFingerWindow()
{
    auto data = organScan();
    QVERIFY(data);
    ProbeWindow window;
    QVERIFY(window.setDataFile(data.get()));
    // A grid panel click opens its finger (index 3) with the whole finger marked as -1.
    window.fingersGrid()->panelByIndex(3)->clicked(FingerType::FINGER_4R);
    // A sector of -1 opens nothing, so this call adds no entry and the next entry is (2, {7}).
    emit window.auraWidget()->clickedOnSector(2, -1);
    emit window.auraWidget()->clickedOnSector(2, 7);
    window.form()->ScreenTreeWidget->clearSelection();
    window.form()->ScreenTreeWidget->topLevelItem(0)->setSelected(true);
    // A click in the organ panel opens finger 1 with the selected system's sectors 3, 4 and 5.
    emit window.findChild<FingerPanel *>(QStringLiteral("OSFingerPanel1"))
        ->clicked(FingerType::FINGER_2R);
    QCOMPARE(window.fingers.size(), 3);
    QCOMPARE(window.fingers.at(0), qMakePair(3, QVector<int> { -1 }));
    QCOMPARE(window.fingers.at(1), qMakePair(2, QVector<int> { 7 }));
    QCOMPARE(window.fingers.at(2), qMakePair(1, QVector<int> { 3, 4, 5 }));
}

void TestEnergyRefresh::productsWithoutIdentifier()
{
    auto data = scan();
    QVERIFY(data);
    data->setExpId(-1);
    // No identifier means no request is queued, so `added` stays at 0.
    QSignalSpy added(m_reports, &DownloadSource::added);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    QVERIFY(!window.form()->actionProducts->isVisible());
    QVERIFY(!window.form()->actionProducts2->isVisible());
    QCOMPARE(added.count(), 0);
}

void TestEnergyRefresh::cachedReportFillsAtOnce()
{
    // The cache file for experiment 41 is written before the window exists, so the report can be
    // read from it straight away.
    QFile cached(m_reports->getTempCacheFileName(41));
    QVERIFY(cached.open(QIODevice::WriteOnly));
    cached.write("{\"items\": [{\"title\": \"Green tea\", \"description\": \"\", \"url\": "
                 "\"https://shop.example.com/tea\"}]}");
    cached.close();
    auto data = scan();
    QVERIFY(data);
    data->setExpId(41);
    QSignalSpy added(m_reports, &DownloadSource::added);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    // Filled synchronously from the cache, with no download queued.
    QVERIFY(window.productsReportReady());
    QVERIFY(window.productsBrowser()->toPlainText().contains(QStringLiteral("Green tea")));
    QVERIFY(window.form()->actionProducts->isVisible());
    QCOMPARE(added.count(), 0);
}

void TestEnergyRefresh::uncachedReportIsQueuedToTheFront()
{
    auto data = scan();
    QVERIFY(data);
    data->setExpId(501);
    // Two other requests wait before the window asks; 502 stays behind the shown one.
    QSignalSpy started(m_reports, &DownloadSource::started);
    QSignalSpy finished(m_reports, &DownloadSource::finished);
    EnergyWindow window;
    m_reports->append(502);
    m_reports->append(501);
    m_reports->append(503);
    QVERIFY(window.setDataFile(data.get()));
    QVERIFY(!window.productsReportReady());
    QVERIFY(window.productsBrowser()->toPlainText().contains(QStringLiteral("Loading...")));
    // The service has none of these reports, so all three finish, as failures, within 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 30000);
    // The shown experiment's request was moved ahead of 502 and started first.
    QCOMPARE(started.first().first().toInt(), 501);
    // The failure of the shown experiment is told; those of others change nothing after it.
    const QString shown = window.productsBrowser()->toHtml();
    QVERIFY2(window.productsBrowser()->toPlainText().startsWith(QStringLiteral("Download failed")),
             qPrintable(window.productsBrowser()->toPlainText()));
    // The failure text is drawn in the red the tests use.
    QVERIFY(shown.contains(QStringLiteral("#d31145")));
    // A finished signal for an experiment the window does not show leaves its text as it was.
    emit m_reports->finished(777, true, QStringLiteral("other"));
    QCOMPARE(window.productsBrowser()->toHtml(), shown);
}

void TestEnergyRefresh::productsPdfReadsBack()
{
    auto data = scan();
    QVERIFY(data);
    data->setExpId(-1);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    // Only the first products browser gets this text. The second tab's PDF must not contain it.
    window.productsBrowser()->setHtml(QStringLiteral("<p>Chamomile blend</p>"));
    FakeDialogChooser chooser;
    for (int tab = 0; tab < 2; ++tab) {
        chooser.nextFileName = m_dir.filePath(QStringLiteral("products%1.pdf").arg(tab));
        if (tab == 0)
            window.on_ProductsSaveAsPDFButton_clicked();
        else
            window.on_Products2SaveAsPDFButton_clicked();
        // Both tabs propose a file name ending "(products).pdf".
        QVERIFY(chooser.startPaths.last().endsWith(QStringLiteral("(products).pdf")));
        const QString text = pdfText(chooser.nextFileName);
        if (tab == 0)
            QVERIFY2(text.contains(QStringLiteral("Chamomile blend")), qPrintable(text));
        else
            QVERIFY2(!text.contains(QStringLiteral("Chamomile")), qPrintable(text));
    }
}

void TestEnergyRefresh::endToEndFromTheService()
{
    // The service serves report 7 for the demo account from this file.
    QVERIFY(QDir().mkpath(m_service->folder() + QStringLiteral("/files/demo")));
    QFile json(m_service->folder() + QStringLiteral("/files/demo/%1.json").arg(reportId));
    QVERIFY(json.open(QIODevice::WriteOnly));
    json.write("{\"items\": [{\"title\": \"Rose hip syrup\", \"description\": \"<p>vitamin</p>\","
               " \"url\": \"https://shop.example.com/rose\"}]}");
    json.close();
    auto data = scan({}, EnergyTest::lifestyle({ 50, 50, 50, 50, 50, 50 }));
    QVERIFY(data);
    data->setExpId(reportId);
    EnergyWindow window;
    QVERIFY(showScan(window, data.get()));
    // The download runs through the local service, so the report arrives asynchronously, within 30
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(window.productsReportReady(), 30000);
    QVERIFY(window.productsBrowser()->toPlainText().contains(QStringLiteral("Rose hip syrup")));
    QStringList tabs = visibleTabs(window);
    QVERIFY(tabs.contains(QStringLiteral("Products")));
    QVERIFY(tabs.contains(QStringLiteral("Products2")));
    QVERIFY(tabs.contains(QStringLiteral("Lifestyle")));
    QVERIFY(!window.form()->YinYangListWidget->item(0)->text().isEmpty());
    QVERIFY(window.form()->TeethLabel->text().contains(QStringLiteral("#11")));
    QVERIFY(window.lifestyleCard()->isVisibleTo(&window));
    QVERIFY(window.teethCard()->isVisibleTo(&window));
    // Chosen by their names, the products tabs show what they are named after: the service's
    // recommendations, and the nutrition products of the finger sectors.
    const auto shownByName = [&window](const QString &name) {
        for (QAction *tab : window.form()->mainToolBar->actions())
            if (tab->text() == name)
                tab->trigger();
        const auto *browser =
            window.form()->stackedWidget->currentWidget()->findChild<ExtTextBrowser *>();
        return browser ? browser->toPlainText() : QString();
    };
    QVERIFY(shownByName(QStringLiteral("Products")).contains(QStringLiteral("Rose hip syrup")));
    const QString nutrition = shownByName(QStringLiteral("Nutrition products"));
    // Links to the partner shop's product pages, or the note that no sector asks for any.
    QVERIFY2(nutrition.contains(QStringLiteral("/produit/"))
                 || nutrition.contains(QStringLiteral("List empty")),
             qPrintable(nutrition));
}

// The products report is kept between starts, and the service may listen on another port at the
// next one: the report's pictures come from where the service is now.
void TestEnergyRefresh::productsAfterTheServiceMoves()
{
    // A demo experiment without a report of its own in the data folder: the service's demo
    // report, three products whose pictures are one colour each.
    const int id = 3;
    const QList<QColor> colours { QColor(0x6C, 0xB3, 0x3E), QColor(0xE8, 0x7D, 0x1D),
                                  QColor(0x00, 0x96, 0xD6) };
    // The centre pixel colour of each picture in the products browser, read as a QImage or else as
    // a QPixmap. A picture that fails to load gives an invalid colour and breaks the comparison.
    const auto shown = [](EnergyWindow &window) {
        QList<QColor> found;
        for (const QVariant &picture : ExtTextBrowser::documentImages(window.productsBrowser())) {
            QImage image = picture.value<QImage>();
            if (image.isNull())
                image = picture.value<QPixmap>().toImage();
            found << (image.isNull() ? QColor() : image.pixelColor(image.rect().center()));
        }
        return found;
    };
    auto data = scan();
    QVERIFY(data);
    data->setExpId(id);
    {
        EnergyWindow window;
        QVERIFY(showScan(window, data.get()));
        window.form()->actionProducts->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window.productsReportReady(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(window), colours, 30000);
    }

    // The service starts again over its data folder, its former port taken by another program.
    const int former = m_service->url().port();
    QVERIFY(m_service->stop());
    QTcpServer other;
    // Holding the former port forces the restarted service onto another one, as checked next.
    QVERIFY(other.listen(QHostAddress::LocalHost, quint16(former)));
    QVERIFY2(m_service->start(), qPrintable(m_service->errors()));
    QVERIFY(m_service->url().port() != former);
    m_service->useForProgram();
    // Tells the content sources that the service's URLs changed. The log is cleared so only this
    // run's lines are searched afterwards.
    ContentSourceManager::instance()->urlsChanged();
    DebugLogger::instance()->clear();

    QSignalSpy added(m_reports, &DownloadSource::added);
    EnergyWindow window;
    QVERIFY(showScan(window, data.get()));
    window.form()->actionProducts->trigger();
    // The report comes from the download folder, its pictures from the service as it is now.
    QVERIFY(window.productsReportReady());
    QCOMPARE(added.count(), 0);
    // The pictures are fetched from the service's new port, and the log mentions no picture that
    // was not loaded.
    QTRY_COMPARE_WITH_TIMEOUT(shown(window), colours, 30000);
    const QString log = DebugLogger::instance()->lastLogLines(100);
    QVERIFY2(!log.contains(QStringLiteral("not loaded")), qPrintable(log));
}

void TestEnergyRefresh::conclusionsPictures()
{
    auto data = scan();
    QVERIFY(data);
    data->setExpId(-1);
    ProbeWindow window;
    QVERIFY(window.setDataFile(data.get()));
    // "chakrasdescr" is chosen but "chakras" is not, so no "chakras.png" is expected.
    window.modules = QStringList { "teeth", "analysis", "areadiagram", "vertebra", "chakrasdescr" };
    window.teethWidget()->setSelectedItem(3);
    window.vertebrasWidget()->setSelectedNote(1);
    window.areaDiagram()->setShowParams(true);
    window.form()->actionConclusions->trigger();
    QVERIFY(!window.html.isEmpty());
    const QImage diagram = window.images.value(QUrl(QStringLiteral("diagram.png"))).value<QImage>();
    const QPixmap diagramPixmap =
        window.images.value(QUrl(QStringLiteral("diagram.png"))).value<QPixmap>();
    // The report's diagram picture is 1080 × 480, whichever of QImage or QPixmap it was stored as.
    QCOMPARE(diagram.isNull() ? diagramPixmap.size() : diagram.size(), QSize(1080, 480));
    QVERIFY(window.images.contains(QUrl(QStringLiteral("logo.png"))));
    QVERIFY(window.images.contains(QUrl(QStringLiteral("teeth.png"))));
    QVERIFY(!window.images.contains(QUrl(QStringLiteral("chakras.png"))));
    const QVariant params = window.images.value(QUrl(QStringLiteral("params.png")));
    const int paramsHeight = params.canConvert<QImage>() ? params.value<QImage>().height()
                                                         : params.value<QPixmap>().height();
    QVERIFY(paramsHeight > 0);
    // PARAMSHEIGHT is a third of the params picture's height; a picture 300 px high gives 100.
    QCOMPARE(window.paramsHeight.toInt(), paramsHeight / 3);
    // The tooth, note and parameters selections made before the report are the same after it.
    QCOMPARE(window.teethWidget()->selectedItemUid(), 3);
    QCOMPARE(window.vertebrasWidget()->selectedNoteIndex(), 1);
    QVERIFY(window.areaDiagram()->showParams());
}

void TestEnergyRefresh::conclusionsCancelled()
{
    auto data = scan();
    QVERIFY(data);
    data->setExpId(-1);
    ProbeWindow window;
    QVERIFY(window.setDataFile(data.get()));
    window.accept = false;
    // With accept false, no report HTML arrives.
    window.form()->actionConclusions->trigger();
    QVERIFY(window.html.isEmpty());
}

// While the report's pictures are drawn the program goes on with its work (a timer here). An
// experiment that stays gives its report with every module; one that the window
// replaces meanwhile gives none, rather than a report of two experiments. The busy cursor goes
// either way.
void TestEnergyRefresh::conclusionsWhileTheExperimentChanges_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("the experiment stays") << false;
    QTest::newRow("another experiment is shown") << true;
}

void TestEnergyRefresh::conclusionsWhileTheExperimentChanges()
{
    QFETCH(bool, replaced);
    auto data = scan();
    // Two separate scans, so that replacing one with the other is a real change of experiment.
    auto other = scan();
    QVERIFY(data && other);
    data->setExpId(-1);
    other->setExpId(-1);
    ProbeWindow window;
    QVERIFY(window.setDataFile(data.get()));
    window.modules = QStringList { "efield", "chakras", "areadiagram", "teeth", "lifestyle" };
    bool ran = false;
    // The timer runs while the report's pictures are drawn. It has the window as its context, so
    // it would be dropped if the window were gone.
    window.afterChoice = [&] {
        QTimer::singleShot(0, &window, [&] {
            ran = true;
            if (replaced)
                window.setDataFile(other.get());
        });
    };
    window.form()->actionConclusions->trigger();
    QVERIFY(ran);
    // No busy cursor is left, whichever way the report ended.
    QVERIFY(!QApplication::overrideCursor());
    if (replaced) {
        QVERIFY(window.html.isEmpty());
        QCOMPARE(window.dataFile(), other.get());
        return;
    }
    QVERIFY(!window.html.isEmpty());
    for (const char *picture : { "aura.png", "chakras.png", "diagram.png", "teeth.png" })
        QVERIFY2(window.images.contains(QUrl(QLatin1String(picture))), picture);
}

// Input that arrives while the pictures are drawn is taken then, not held back until the report
// is open: a key press handed in the way the platform hands in real input reaches the window
// before the report opens. The report is whole.
void TestEnergyRefresh::conclusionsTakeInputWhileTheyAreMade()
{
    auto data = scan();
    QVERIFY(data);
    data->setExpId(-1);
    ProbeWindow window;
    QVERIFY(window.setDataFile(data.get()));
    // Shown so that the window has a native handle to receive platform key events.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.modules = QStringList { "efield", "chakras", "areadiagram", "teeth", "lifestyle" };
    QWindow *handle = window.windowHandle();
    bool keyTaken = false;
    bool openedFirst = false;
    // F13 is used as a key the window is unlikely to act on.
    KeyWatch watch(handle, Qt::Key_F13, [&] { keyTaken = true; });
    window.opened = [&] { openedFirst = !keyTaken; };
    window.afterChoice = [&] {
        // AsynchronousDelivery queues the key as platform input, which arrives only when events
        // are processed. keyTaken is therefore set only if the window lets events through while
        // drawing.
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            handle, QEvent::KeyPress, Qt::Key_F13, Qt::NoModifier);
    };
    window.form()->actionConclusions->trigger();
    QVERIFY(!window.html.isEmpty());
    QVERIFY(keyTaken);
    // openedFirst is false, so the key was taken before the report opened.
    QVERIFY(!openedFirst);
    for (const char *picture : { "aura.png", "chakras.png", "diagram.png", "teeth.png" })
        QVERIFY2(window.images.contains(QUrl(QLatin1String(picture))), picture);
    QVERIFY(!QApplication::overrideCursor());
}

// Report pressed again while a report is made (here from a timer, as input may now come in
// then) asks for no second report and leaves the first one whole; once it is open, Report works
// again.
void TestEnergyRefresh::conclusionsPressedAgainWhileTheyAreMade()
{
    auto data = scan();
    QVERIFY(data);
    data->setExpId(-1);
    ProbeWindow window;
    QVERIFY(window.setDataFile(data.get()));
    window.modules = QStringList { "efield", "chakras", "areadiagram", "teeth" };
    int reports = 0;
    window.opened = [&] { ++reports; };
    window.afterChoice = [&] {
        // The hook clears itself, so the second press does not queue yet another one.
        window.afterChoice = nullptr;
        QTimer::singleShot(0, &window, [&] { window.form()->actionConclusions->trigger(); });
    };
    window.form()->actionConclusions->trigger();
    // The second press came in while the first report was being made, yet there was a single
    // module choice and a single report.
    QCOMPARE(window.choices, 1);
    QCOMPARE(reports, 1);
    for (const char *picture : { "aura.png", "chakras.png", "diagram.png", "teeth.png" })
        QVERIFY2(window.images.contains(QUrl(QLatin1String(picture))), picture);
    QVERIFY(!QApplication::overrideCursor());

    // Once the first report is open, Report works again.
    window.form()->actionConclusions->trigger();
    QCOMPARE(window.choices, 2);
    QCOMPARE(reports, 2);
}

// The window is destroyed while its report is made: nothing is opened, nothing of the window is
// touched again, and the busy cursor goes.
void TestEnergyRefresh::conclusionsWhenTheWindowGoesMeanwhile()
{
    auto data = scan();
    QVERIFY(data);
    data->setExpId(-1);
    // Made on the heap so it can be deleted while its report is being made. The QPointer becomes
    // null once that happens.
    auto *window = new ProbeWindow;
    QPointer<ProbeWindow> alive(window);
    QVERIFY(window->setDataFile(data.get()));
    window->modules = QStringList { "efield", "chakras", "areadiagram", "teeth", "lifestyle" };
    bool opened = false;
    window->opened = [&] { opened = true; };
    // The window is the timer's context, and the deletion happens during the drawing the trigger
    // starts.
    window->afterChoice = [window] { QTimer::singleShot(0, window, [window] { delete window; }); };
    window->form()->actionConclusions->trigger();
    // The window is gone, nothing was opened, and the busy cursor was restored.
    QVERIFY(alive.isNull());
    QVERIFY(!opened);
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestEnergyRefresh)
#include "tst_energyrefresh.moc"
