/*
 * Drives the comparison window through Qt Test against real scan files, which are copied into a
 * temporary cache that the content source manager serves as its experiment download source. Each
 * case fills the shared Compare singleton with card and experiment rows, builds a fresh
 * CompareWindow, loads one experiment type and finds widgets by object name: tab bar actions,
 * stacked pages, legends, bar charts, combo boxes and plot axes. Account view options, the
 * configuration file and the Compare list are global, so init resets all three before every case.
 * The helpers in the anonymous namespace read back bar keys, chart titles and legend rows as plain
 * lists that the cases can compare.
 */
#include "../core/encodedpairs.h"
#include "../data/onefingerfixture.h"
#include "../diagrams/auratesttools.h"
#include "../textrecorder.h"
#include "compare/compare.h"
#include "compare/comparefiltermodel.h"
#include "compare/ui/boxstatistics.h"
#include "compare/ui/comparefieldswidget.h"
#include "compare/ui/comparewindow.h"
#include "core/appconfig.h"
#include "core/chartpalette.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/fingerproperty.h"
#include "data/fingerpropertylist.h"
#include "diagrams/barchartwidget.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotwidget.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/userdata.h"
#include "widgets/legendwidget.h"
#include "widgets/menubuttonaction.h"

#include <QAction>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

// Used both as the card name in addRows and as the user name written into scans 351 to 353, so
// legend display names can be checked to end with it.
const QString longName = QStringLiteral("Otto Lindqvist-Hallberg");

// Every view option the account can grant. init enables all of them, and accountOptions removes
// some to see which tabs, charts and export entries drop out.
const QStringList allViewOptions = { "efield",  "fingers",      "analysis",      "organs_balance",
                                     "chakras", "doshas",       "lifestyle",     "enneagram",
                                     "diagram", "neurodynamic", "export_to_csv", "report" };

// Builds the account's functions object with a view map and hands it to the UserData singleton.
// Each listed option is set to true on top of any texts passed in, such as analysis_name. Options
// that are not listed are left out of the map rather than set to false.
void setViewOptions(const QStringList &options, const QJsonObject &texts = {})
{
    QJsonObject view = texts;
    for (const QString &option : options)
        view.insert(option, true);
    UserData::instance()->readFunctions(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "view", view } } } });
}

// The tab bar is found by object name, and callers dereference the result without a null check.
QToolBar *fieldBar(const CompareWindow &window)
{
    return window.findChild<QToolBar *>(QStringLiteral("EnFieldToolBar"));
}

// Only direct children of the window are searched, so an action with the same name deeper in the
// widget tree is not returned.
QAction *tab(const CompareWindow &window, const QString &name)
{
    return window.findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

// Keys come in the order tabList reports them, which includes tabs that are hidden on the bar.
QStringList barKeys(const CompareWindow &window)
{
    QStringList keys;
    for (const ToolBarTabInfo &info : window.tabList())
        keys.append(info.key);
    return keys;
}

// What the settings dialog offers without making a window: the tabs of the window's own bar, in
// its order, with its texts and icons (a window with no stored order).
QString offeredTabsDiffer(const CompareWindow &window, bool nervousCenters)
{
    // The lists are compared index by index, so a reordered list fails just as a missing tab does.
    // Icons are matched by cacheKey, so they must share icon data; a similar-looking picture is
    // not enough.
    const QList<ToolBarTabInfo> offered = CompareWindow::availableTabs(nervousCenters);
    const QList<ToolBarTabInfo> bar = window.tabList();
    if (offered.size() != bar.size())
        return QStringLiteral("%1 tabs offered, %2 on the bar").arg(offered.size()).arg(bar.size());
    for (int i = 0; i < bar.size(); ++i)
        if (offered.at(i).key != bar.at(i).key || offered.at(i).text != bar.at(i).text
            || offered.at(i).icon.cacheKey() != bar.at(i).icon.cacheKey())
            return QStringLiteral("offered %1 \"%2\", on the bar %3 \"%4\"")
                .arg(offered.at(i).key, offered.at(i).text, bar.at(i).key, bar.at(i).text);
    // An empty string means the lists agree. Callers pass the result to QVERIFY2 as the failure
    // message.
    return QString();
}

// Unlike barKeys, this reads the toolbar itself and skips hidden actions and actions without a key
// property.
QStringList visibleBarKeys(const CompareWindow &window)
{
    QStringList keys;
    for (QAction *action : fieldBar(window)->actions())
        if (action->isVisible() && !action->property("key").toString().isEmpty())
            keys.append(action->property("key").toString());
    return keys;
}

// The bar charts under the widget, by title (several charts may share one).
QMultiMap<QString, BarChartWidget *> barCharts(const QWidget *parent)
{
    // A multimap is used because titles repeat. count(title) tells how many charts share a title,
    // and value(title) gives the most recently inserted chart.
    QMultiMap<QString, BarChartWidget *> charts;
    for (BarChartWidget *chart : parent->findChildren<BarChartWidget *>())
        charts.insert(chart->title(), chart);
    return charts;
}

// Reads the legend's model directly, so rows are returned whether or not they are drawn.
QStringList legendNames(const LegendWidget *legend)
{
    QStringList names;
    for (int row = 0; row < legend->legendModel()->rowCount(); ++row)
        names.append(legend->legendModel()->item(row)->text());
    return names;
}

} // namespace

// Each private slot is one Qt Test case, and each _data slot feeds rows to the case of the same
// name. m_cache lives for the whole run, while m_config is replaced before every case.
class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void accountOptions_data();
    void accountOptions();
    void analysisTabText();
    void fingerTabs();
    void tabSettings_data();
    void tabSettings();
    void environmentSubPages();
    void viewButtonsHaveTheirIcons();
    void loadingWithMissingRow_data();
    void loadingWithMissingRow();
    void legendsShowWholeEntries_data();
    void legendsShowWholeEntries();
    void environmentComparison();
    void environmentSeriesWithoutValues();
    void rejectedEnergyFieldKeepsTheBarsInStep();
    void neurodynamicTabNeedsThree();
    void otherTypeEmptiesList();
    void inputRefusedWhileLoading();
    void energyReserveCaption_data();
    void energyReserveCaption();
    void boxStatisticsValues_data();
    void boxStatisticsValues();
    void oneFingerPlotRange();
    void oneFingerSectorsOfBothSexes();

private:
    void addRows(const QList<QPair<int, QString>> &rows, int type, const QList<int> &sexes = {});
    // Holds the copied and generated .lvd files, named by experiment id, for the whole run.
    QTemporaryDir m_cache;
    // Recreated in init so every case starts from an empty config.ini. Replacing the pointer
    // destroys the previous temporary directory.
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestCompareWindow::cleanupTestCase()
{
    // After the last case, loads the configuration from an empty path so it stops naming the file
    // inside m_config's temporary directory.
    AppConfig::instance()->load(QString());
}

void TestCompareWindow::initTestCase()
{
    QVERIFY(m_cache.isValid());
    // LUMIVEX_TEST_DATA_DIR is a string literal supplied by the build, joined to the subfolder by
    // literal concatenation.
    const QString lvd = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/");
    // Each id becomes the file <id>.lvd in the cache. Ids left out of this list (302, 312, 322,
    // 332) stay uncached, which the missing-row cases rely on.
    const QList<QPair<int, QString>> fixtures = {
        { 301, "onefinger.lvd" },   { 303, "onefinger.lvd" },
        { 311, "full.lvd" },        { 313, "full.lvd" },
        { 314, "full.lvd" },        { 321, "stress.lvd" },
        { 323, "stress.lvd" },      { 331, "environment-series.lvd" },
        { 333, "environment.lvd" },
    };
    // The cache directory starts empty, so QFile::copy never meets an existing file here.
    for (const auto &fixture : fixtures)
        QVERIFY(QFile::copy(lvd + fixture.second,
                            m_cache.filePath(QStringLiteral("%1.lvd").arg(fixture.first))));
    // One-finger series of one image: 3 sectors (with women's names) and 2.
    QVERIFY(writeOneFingerSeries(m_cache.filePath(QStringLiteral("305.lvd")), { 3 }));
    QVERIFY(writeOneFingerSeries(m_cache.filePath(QStringLiteral("306.lvd")), { 2 }));
    {
        // The scan is reloaded and edited in place. Women's names go into NameW0 to NameW2 of
        // finger0, and the user sex is set to 1. NameW1 gets the text "Zone 2", which
        // oneFingerSectorsOfBothSexes expects to appear alone rather than paired with a second
        // name.
        DataFile woman;
        QVERIFY(woman.load(m_cache.filePath(QStringLiteral("305.lvd"))));
        LVDNode *sectors = makeNode(woman, QStringLiteral("fingerlist/fingers/finger0/sectors"));
        sectors->setString(QStringLiteral("NameW0"), QStringLiteral("Her zone 1"));
        sectors->setString(QStringLiteral("NameW1"), QStringLiteral("Zone 2"));
        sectors->setString(QStringLiteral("NameW2"), QStringLiteral("Her zone 3"));
        woman.setUserSex(1);
        QVERIFY(woman.saveFile());
    }
    {
        // An environment series whose measurements are all gone: stored, but without a point.
        const QString path = m_cache.filePath(QStringLiteral("335.lvd"));
        QVERIFY(QFile::copy(lvd + QStringLiteral("environment-series.lvd"), path));
        DataFile empty;
        QVERIFY(empty.load(path));
        QByteArray noPoints;
        // A serialized point count of zero, base64 encoded, replaces both plot entries. The series
        // is therefore still stored but holds no points.
        QDataStream(&noPoints, QIODevice::WriteOnly) << quint32(0);
        for (const char *plot : { "plote", "plots" })
            empty.setString(QStringLiteral("plotdata"), QLatin1String(plot),
                            QString::fromLatin1(noPoints.toBase64()));
        QVERIFY(empty.saveFile());
    }
    // Full scans with an energy field the window takes, a weak one and a strong one; the
    // plain full scan fixture has none, so the energy field refuses it.
    for (const auto &field : { qMakePair(341, 2500000), qMakePair(343, 5000000) }) {
        // Ids 341 and 343 get intensities 2500000 and 5000000.
        // rejectedEnergyFieldKeepsTheBarsInStep relies on the second being larger when it checks
        // its last bar.
        const QString path = m_cache.filePath(QStringLiteral("%1.lvd").arg(field.first));
        QVERIFY(QFile::copy(lvd + QStringLiteral("full.lvd"), path));
        DataFile scan;
        QVERIFY(scan.load(path));
        AuraViewFixture view;
        view.intencity = field.second;
        // The same aura view is added under each of the three efield nodes.
        for (const char *side : { "efieldl", "efieldf", "efieldr" })
            addAuraView(scan, QStringLiteral("energy/efield/") + QLatin1String(side), view);
        QVERIFY(scan.saveFile());
    }
    // Three scans of one person with a long name, an hour and a week apart.
    for (int k = 0; k < 3; ++k) {
        // Ids 351, 352 and 353.
        const QString path = m_cache.filePath(QStringLiteral("%1.lvd").arg(351 + k));
        QVERIFY(QFile::copy(lvd + QStringLiteral("full.lvd"), path));
        DataFile scan;
        QVERIFY(scan.load(path));
        scan.setUserName(longName);
        // k / 2 is 0, 0 and 1, so the first two scans share a day and the third falls seven days
        // later. The hours are 2, 3 and 4.
        scan.setCreated(QDateTime(QDate(2026, 12, 9 + 7 * (k / 2)), QTime(2 + k, 14), Qt::UTC));
        QVERIFY(scan.saveFile());
    }
    // Registers the cache path, with a trailing slash, as the experiment download source, so loads
    // look for <id>.lvd there.
    QVERIFY(ContentSourceManager::instance()->createDownloadSource(
        m_cache.path() + QLatin1Char('/'), ContentSourceManager::EXP_DOWNLOAD_SOURCE));
}

void TestCompareWindow::init()
{
    // View options and the Compare list are singletons shared across cases. Each case therefore
    // starts with every option granted, an empty list and type 0.
    setViewOptions(allViewOptions);
    m_config = std::make_unique<QTemporaryDir>();
    // A fresh config.ini per case keeps stored tab orders and chakra settings from leaking between
    // cases.
    AppConfig::instance()->load(m_config->filePath(QStringLiteral("config.ini")));
    Compare::instance()->clear();
    Compare::instance()->setExpType(0);
}

// Rows of one type in this order; an id without a cached file stays a row of the list.
void TestCompareWindow::addRows(const QList<QPair<int, QString>> &rows, int type,
                                const QList<int> &sexes)
{
    // dt is read as the sexes index before it is incremented. Row i therefore takes sexes[i], or 0
    // when the list is shorter, and gets dt i + 1.
    int dt = 0;
    for (const auto &row : rows) {
        QSharedPointer<CardItem> card(new CardItem);
        card->setName(row.second);
        card->setSex(sexes.value(dt));
        QSharedPointer<ExpItem> experiment(new ExpItem);
        experiment->setId(row.first);
        experiment->setExptype(ExperimentTypes::Type(type));
        experiment->setDt(++dt);
        Compare::instance()->addExperiment(card, experiment);
    }
    // Setting the type after adding makes the filter model show these rows. A count mismatch marks
    // the running case failed, though the caller carries on.
    Compare::instance()->setExpType(type);
    QCOMPARE(Compare::instance()->filterModel()->rowCount(), rows.size());
}

void TestCompareWindow::accountOptions_data()
{
    // Each row lists the view options taken away and the tab keys expected to vanish. It also says
    // whether the three energy charts, the alignment chart and CSV export should show.
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("absentTabs");
    QTest::addColumn<bool>("energyCharts");
    QTest::addColumn<bool>("alignmentChart");
    QTest::addColumn<bool>("exportShown");
    QTest::newRow("everything") << QStringList() << QStringList() << true << true << true;
    QTest::newRow("no efield") << QStringList { "efield" } << QStringList { "compare", "fullscan" }
                               << false << true << true;
    // Graphs disappears only in this row, where neither the energy charts nor the alignment chart
    // is expected to show.
    QTest::newRow("neither efield nor chakras")
        << QStringList { "efield", "chakras" }
        << QStringList { "compare", "fullscan", "chakras", "graphs" } << false << false << true;
    QTest::newRow("no chakras") << QStringList { "chakras" } << QStringList { "chakras" } << true
                                << false << true;
    QTest::newRow("no export") << QStringList { "export_to_csv" } << QStringList() << true << true
                               << false;
    QTest::newRow("no neurodynamic")
        << QStringList { "neurodynamic" } << QStringList { "neurodynamic" } << true << true << true;
}

void TestCompareWindow::accountOptions()
{
    QFETCH(QStringList, removed);
    QFETCH(QStringList, absentTabs);
    QFETCH(bool, energyCharts);
    QFETCH(bool, alignmentChart);
    QFETCH(bool, exportShown);
    QStringList options = allViewOptions;
    for (const QString &option : removed)
        options.removeAll(option);
    setViewOptions(options);
    CompareWindow window;

    // The full bar order. The row's absent keys are removed from it, and the remaining keys keep
    // their relative order.
    QStringList expected = { "lifestyle", "compare",  "fullscan",    "chakras",  "doshas",
                             "enneagram", "analysis", "balance",     "diagramj", "diagrams",
                             "fingers",   "graphs",   "neurodynamic" };
    for (const QString &key : absentTabs)
        expected.removeAll(key);
    QCOMPARE(barKeys(window), expected);
    const QString differ = offeredTabsDiffer(window, false);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // A removed tab stays in the group.
    QCOMPARE(tab(window, "actionCompare")->actionGroup()->actions().size(), 13);

    auto *graphs = window.findChild<QWidget *>(QStringLiteral("GraphsPage"));
    QStringList shownCharts;
    for (BarChartWidget *widget : graphs->findChildren<BarChartWidget *>())
        if (!widget->isHidden())
            shownCharts.append(widget->objectName());
    // Only charts not explicitly hidden are counted: 3 energy charts plus 1 alignment chart. For
    // example, the no chakras row expects 3 + 0 = 3.
    QCOMPARE(shownCharts.size(), (energyCharts ? 3 : 0) + (alignmentChart ? 1 : 0));

    auto *csv = window.findChild<QToolButton *>(QStringLiteral("SaveAsCSVButton"));
    QCOMPARE(!csv->isHidden(), exportShown);
    MenuButtonAction *parameters = window.findChild<MenuButtonAction *>();
    QVERIFY(parameters);
    QVERIFY(fieldBar(window)->actions().contains(parameters));
    // An empty name matches any object name, so the first direct QMenu child of the window is
    // taken.
    QMenu *menu = window.findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(menu);
    QStringList entries;
    // Separators are written as | so the expected list records where they sit.
    for (QAction *action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(entries,
             exportShown ? QStringList({ "Print", "|", "Export" }) : QStringList { "Print" });
}

void TestCompareWindow::analysisTabText()
{
    // The analysis_name text arrives with surrounding spaces, and the tab text and tool tip are
    // expected to be trimmed.
    setViewOptions(allViewOptions,
                   QJsonObject { { "analysis_name", QStringLiteral("  Stress index ") } });
    {
        CompareWindow window;
        QCOMPARE(tab(window, "actionAnalysis")->text(), QStringLiteral("Stress index"));
        QCOMPARE(tab(window, "actionAnalysis")->toolTip(), QStringLiteral("Stress index"));
        const QString differ = offeredTabsDiffer(window, false);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }
    {
        // The chakra tab is named after the view the chakra settings hold.
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), true);
        CompareWindow window;
        QCOMPARE(tab(window, "actionChakras")->text(), QStringLiteral("Nervous centers"));
        // Passing true asks availableTabs for the same naming that the stored onlyCenters setting
        // gives the window.
        const QString differ = offeredTabsDiffer(window, true);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
        // Reset so the last window of this case sees the default chakra naming again.
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), false);
    }
    // Without analysis_name the tab has no text, but it must still carry an icon.
    setViewOptions(allViewOptions);
    CompareWindow window;
    QCOMPARE(tab(window, "actionAnalysis")->text(), QString());
    QVERIFY(!tab(window, "actionAnalysis")->icon().isNull());
}

void TestCompareWindow::fingerTabs()
{
    CompareWindow window;
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("FingersTab"));
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        names.append(tabs->tabText(i));
    QCOMPARE(
        names,
        QStringList({ "Right thumb", "Right fore", "Right middle", "Right ring", "Right little",
                      "Left thumb", "Left fore", "Left middle", "Left ring", "Left little" }));
}

void TestCompareWindow::tabSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("checked");
    // Stored values are comma-separated key:visible pairs, which encodedPairs turns into the
    // setting. Keys that are not named keep their form order after the named ones.
    const QStringList formOrder = { "lifestyle", "compare",  "fullscan",    "chakras",  "doshas",
                                    "enneagram", "analysis", "balance",     "diagramj", "diagrams",
                                    "fingers",   "graphs",   "neurodynamic" };
    QTest::newRow("nothing stored") << QString() << formOrder << formOrder << "actionLifestyle";
    // A value starting with ! is stored raw. The window must ignore it and fall back to the form
    // order with lifestyle checked.
    QTest::newRow("damaged") << QStringLiteral("!!not a stream!!") << formOrder << formOrder
                             << "actionLifestyle";
    QStringList moved = formOrder;
    moved.removeAll("neurodynamic");
    moved.removeAll("graphs");
    moved = QStringList { "neurodynamic", "graphs" } + moved;
    QStringList movedVisible = moved;
    movedVisible.removeAll("neurodynamic");
    QTest::newRow("neurodynamic hidden, then graphs")
        << QStringLiteral("neurodynamic:0,graphs:1") << moved << movedVisible << "actionLifestyle";
    QStringList noLifestyle = formOrder;
    noLifestyle.removeAll("lifestyle");
    // Hiding the first tab moves the initial check to the next visible tab, actionCompare, which
    // shows ComparePage.
    QTest::newRow("lifestyle hidden")
        << QStringLiteral("lifestyle:0") << formOrder << noLifestyle << "actionCompare";
}

void TestCompareWindow::tabSettings()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, order);
    QFETCH(QStringList, visible);
    QFETCH(QString, checked);
    if (!stored.isEmpty()) {
        // The damaged row is stored raw and the others are encoded. The check catches encodedPairs
        // returning nothing.
        const QString value = stored.startsWith('!') ? stored : encodedPairs(stored);
        QVERIFY(!value.isEmpty());
        AppConfig::instance()->setValue(QStringLiteral("viewCompare/tabs"), value);
    }
    CompareWindow window;
    QCOMPARE(barKeys(window), order);
    QCOMPARE(visibleBarKeys(window), visible);
    QVERIFY(tab(window, checked)->isChecked());
    // The page shown must match the checked tab: LifestylePage for actionLifestyle, otherwise
    // ComparePage.
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("EnFieldStackedWidget"));
    QCOMPARE(pages->currentWidget()->objectName(),
             checked == "actionLifestyle" ? QStringLiteral("LifestylePage")
                                          : QStringLiteral("ComparePage"));
    // Applying again keeps the bar as it is.
    const QList<QAction *> before = fieldBar(window)->actions();
    // A second apply with unchanged settings must neither reorder nor recreate actions, which is
    // why the action pointers themselves are compared.
    window.applyTabSettings();
    QCOMPARE(fieldBar(window)->actions(), before);
}

void TestCompareWindow::environmentSubPages()
{
    CompareWindow window;
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("EnStackedWidget"));
    const QStringList names = { "EnPlotsButton", "EnChartsButton", "EnCloudButton" };
    // Clicking from the last button back to the first checks that each button selects its own page
    // index and that only the clicked button stays checked.
    for (int clicked = 2; clicked >= 0; --clicked) {
        window.findChild<QToolButton *>(names.at(clicked))->click();
        QCOMPARE(pages->currentIndex(), clicked);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(window.findChild<QToolButton *>(names.at(i))->isChecked(), i == clicked);
    }
}

void TestCompareWindow::viewButtonsHaveTheirIcons()
{
    CompareWindow window;
    const QList<QPair<QString, QIcon>> icons = {
        { QStringLiteral("Graphs"), tab(window, "actionGraphs")->icon() },
        { QStringLiteral("Neurodynamic"), tab(window, "actionNeurodynamic")->icon() },
        { QStringLiteral("Cloud"),
          window.findChild<QToolButton *>(QStringLiteral("EnCloudButton"))->icon() },
    };
    for (const auto &icon : icons) {
        // Each icon is rendered at 24 x 24 and passes if any pixel has nonzero alpha. Both loops
        // stop at the first such pixel.
        const QImage picture = icon.second.pixmap(QSize(24, 24)).toImage();
        bool drawn = false;
        for (int y = 0; y < picture.height() && !drawn; ++y)
            for (int x = 0; x < picture.width() && !drawn; ++x)
                drawn = qAlpha(picture.pixel(x, y)) > 0;
        QVERIFY2(drawn, qPrintable(icon.first));
    }
}

void TestCompareWindow::loadingWithMissingRow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("firstId");
    QTest::addColumn<QString>("legendPage");
    // Each type's ids start at firstId, and firstId + 1 has no cached file. legendPage names the
    // page whose legend is checked.
    QTest::newRow("one finger") << 8 << 301 << "OfPage";
    QTest::newRow("full scan") << 2 << 311 << "FingersPage";
    QTest::newRow("stress test") << 4 << 321 << "AnalysisPage";
}

void TestCompareWindow::loadingWithMissingRow()
{
    QFETCH(int, type);
    QFETCH(int, firstId);
    QFETCH(QString, legendPage);
    // The middle row's file is not in the cache.
    addRows({ { firstId, "Anna" }, { firstId + 1, "Boris" }, { firstId + 2, "Clara" } }, type);
    CompareWindow window;
    // The spy records every loadingProgress text emitted while loadExperiments runs.
    QSignalSpy progress(&window, &CompareWindow::loadingProgress);
    window.loadExperiments(type);
    QCOMPARE(window.comparedType(), type);
    // The uncached middle row is dropped, leaving ids firstId and firstId + 2 in row order.
    QCOMPARE(window.experiments().size(), 2);
    QVERIFY(
        window.experiments().at(0)->fileName().endsWith(QStringLiteral("/%1.lvd").arg(firstId)));
    QVERIFY(window.experiments().at(1)->fileName().endsWith(
        QStringLiteral("/%1.lvd").arg(firstId + 2)));
    QStringList texts;
    for (const QList<QVariant> &arguments : progress)
        texts.append(arguments.at(0).toString());
    // The progress count covers all three rows, the missing one included.
    QCOMPARE(texts, QStringList({ "Loading... (1/3)", "Loading... (2/3)", "Loading... (3/3)" }));

    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("VEexpTypesViewWidget"));
    QWidget *typePage = pages->currentWidget();
    auto *page = window.findChild<QWidget *>(legendPage);
    // The legend page may be the current type page itself or may be nested inside it.
    QVERIFY(page == typePage || typePage->isAncestorOf(page));
    LegendWidget *legend = page->findChild<LegendWidget *>();
    QVERIFY(legend);
    const QStringList names = legendNames(legend);
    QCOMPARE(names, QStringList({ window.experiments().at(0)->displayName(),
                                  window.experiments().at(1)->displayName() }));
    QCOMPARE(legend->currentRow(), 0);
    // The second legend row takes palette colour 1, so colours follow the row index.
    QCOMPARE(legend->legendModel()->item(1)->data(LegendWidget::legendColorRole).value<QColor>(),
             chartPaletteColor(1));
    // Once loading ends, the window is enabled again and its loadingCover is hidden.
    QVERIFY(window.isEnabled());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("loadingCover"))->isVisible());
}

// Three scans of one person with a long name: in every legend of a full-scan comparison, at the
// width of a 1920 x 1080 screen at scale 2 and of a 1280 x 720 one, each row shows its date and
// time as the language writes them (the rest of the name may be cut) and holds the whole entry in
// its tool tip; the window still fits the screen.
void TestCompareWindow::legendsShowWholeEntries_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("width");
    for (const char *action : { "actionFingers", "actionBalance", "actionGraphs", "actionAnalysis" })
        for (int width : { 960, 1280 })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 wide").arg(action).arg(width)))
                << QString::fromLatin1(action) << width;
}

void TestCompareWindow::legendsShowWholeEntries()
{
    QFETCH(QString, action);
    QFETCH(int, width);
    // Type 2 with ids 351 to 353, the three long-name scans.
    addRows({ { 351, longName }, { 352, longName }, { 353, longName } }, 2);
    CompareWindow window;
    // The window is shown so layouts get real sizes before the legend is rendered.
    window.resize(width, 540);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.loadExperiments(2);
    QCOMPARE(window.experiments().size(), 3);
    QStringList entries;
    for (const DataFile *experiment : window.experiments()) {
        entries.append(experiment->displayName());
        // Every display name must end with " - " plus the user name and must contain no
        // underscore.
        QVERIFY2(entries.last().endsWith(QStringLiteral(" - ") + longName), qPrintable(entries.last()));
        QVERIFY2(!entries.last().contains(QLatin1Char('_')), qPrintable(entries.last()));
    }
    // The window's minimum width must fit the target width, and the window must still have that
    // width after the page switch.
    QVERIFY(window.minimumSizeHint().width() <= width);
    QAction *page = tab(window, action);
    QVERIFY(page && page->isVisible());
    page->trigger();
    QApplication::processEvents();
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("EnFieldStackedWidget"));
    LegendWidget *legend = nullptr;
    // If several legends are visible, the last one found is taken.
    for (LegendWidget *candidate : pages->currentWidget()->findChildren<LegendWidget *>())
        if (candidate->isVisible())
            legend = candidate;
    QVERIFY(legend);
    QCOMPARE(window.width(), width);

    // TextRecordingDevice captures the strings the legend paints, and exactly one string per row
    // is expected.
    TextRecordingDevice device(legend->size());
    legend->render(&device);
    const QStringList shown = device.strings();
    const int rows = legend->rowCount();
    QVERIFY(rows > 0);
    QCOMPARE(shown.size(), rows);
    for (int row = 0; row < rows; ++row) {
        const QString entry = legend->legendModel()->item(row)->text();
        QVERIFY2(entries.contains(entry), qPrintable(entry));
        // rowLead gives the part of the entry that must survive eliding. The painted text must
        // start with it, while the tool tip keeps the whole entry.
        QVERIFY2(shown.at(row).startsWith(LegendWidget::rowLead(entry)), qPrintable(shown.at(row)));
        QCOMPARE(legend->legendModel()->item(row)->toolTip(), entry);
    }
}

void TestCompareWindow::environmentComparison()
{
    // A series, an uncached row and an experiment without stored series.
    addRows({ { 331, "Anna" }, { 332, "Boris" }, { 333, "Clara" } }, 1);
    CompareWindow window;
    QSignalSpy progress(&window, &CompareWindow::loadingProgress);
    window.loadExperiments(1);
    QCOMPARE(window.experiments().size(), 2);
    // No progress signal is expected for this type.
    QCOMPARE(progress.count(), 0);
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("VEexpTypesViewWidget"));
    // Environment rows show EnvPage with the plots sub-page checked, the statistics button shown
    // and the report button hidden.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("EnvPage"));
    QVERIFY(window.findChild<QToolButton *>(QStringLiteral("EnPlotsButton"))->isChecked());
    QVERIFY(!window.findChild<QToolButton *>(QStringLiteral("StatisticsButton"))->isHidden());
    QVERIFY(window.findChild<QToolButton *>(QStringLiteral("ReportButton"))->isHidden());
    // Only the experiment with series reaches the charts, one row in their shared legend.
    auto *charts = window.findChild<QWidget *>(QStringLiteral("EnChartsPage"));
    QVERIFY(!charts->findChildren<BarChartWidget *>().isEmpty());
    LegendWidget *legend = charts->findChild<LegendWidget *>();
    // 333 loads but has no stored series, so only the first experiment appears in the shared
    // legend.
    QCOMPARE(legendNames(legend), QStringList { window.experiments().first()->displayName() });
}

void TestCompareWindow::environmentSeriesWithoutValues()
{
    // 331 has a series, and 335 is its copy with zero points in both plots.
    addRows({ { 331, "Anna" }, { 335, "Boris" } }, 1);
    CompareWindow window;
    window.loadExperiments(1);
    QCOMPARE(window.experiments().size(), 2);
    const auto charts = barCharts(window.findChild<QWidget *>(QStringLiteral("EnChartsPage")));
    QVERIFY(!charts.isEmpty());
    for (const QString &title :
         { QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("Mid") })
        QVERIFY2(charts.contains(title), qPrintable(title));
    bool anyValue = false;
    // Iterating the multimap visits every chart, including charts that share a title.
    for (auto chart = charts.cbegin(); chart != charts.cend(); ++chart) {
        const QVector<double> values = chart.value()->barValues();
        // One bar per experiment: the series without values has 0, not the other's value.
        QCOMPARE(values.size(), 2);
        QCOMPARE(values.at(1), 0.0);
        // At least one chart must show a nonzero first bar, so a zero in slot 1 cannot come from
        // an entirely empty chart.
        anyValue = anyValue || values.at(0) != 0.0;
    }
    QVERIFY(anyValue);
}

void TestCompareWindow::rejectedEnergyFieldKeepsTheBarsInStep()
{
    // The middle experiment has no energy field.
    addRows({ { 341, "Anna" }, { 311, "Boris" }, { 343, "Clara" } }, 2);
    CompareWindow window;
    window.loadExperiments(2);
    QCOMPARE(window.experiments().size(), 3);
    const auto charts = barCharts(window.findChild<QWidget *>(QStringLiteral("GraphsPage")));
    for (const QString &title : { QStringLiteral("Left energy"), QStringLiteral("Front energy"),
                                  QStringLiteral("Right energy") }) {
        // Each energy chart must appear exactly once under its title.
        QCOMPARE(charts.count(title), 1);
        const QVector<double> values = charts.value(title)->barValues();
        QCOMPARE(values.size(), 3);
        QVERIFY2(values.at(0) > 0, qPrintable(title));
        // The field-less 311 keeps its slot with 0, so later bars stay aligned with the legend
        // rows.
        QCOMPARE(values.at(1), 0.0);
        // The last bar is the strong field's own, not the weak one's carried over.
        QVERIFY2(values.at(2) > values.at(0), qPrintable(title));
    }
    // Projections only of the experiments with a field.
    QCOMPARE(window.findChild<CompareFieldsWidget *>()->count(), 2);
}

void TestCompareWindow::neurodynamicTabNeedsThree()
{
    // Two full scans are too few for the neurodynamic tab.
    addRows({ { 311, "Anna" }, { 313, "Boris" } }, 2);
    CompareWindow window;
    window.loadExperiments(2);
    QCOMPARE(window.experiments().size(), 2);
    QVERIFY(!tab(window, "actionNeurodynamic")->isVisible());
    // Every loaded experiment has a bar, in step with the legend.
    auto *graphs = window.findChild<QWidget *>(QStringLiteral("GraphsPage"));
    QCOMPARE(legendNames(graphs->findChild<LegendWidget *>()).size(), 2);

    // The same window reloads after the list is cleared and refilled with three scans, and the tab
    // must then become visible.
    Compare::instance()->clear();
    addRows({ { 311, "Anna" }, { 313, "Boris" }, { 314, "Clara" } }, 2);
    window.loadExperiments(2);
    QCOMPARE(window.experiments().size(), 3);
    QVERIFY(tab(window, "actionNeurodynamic")->isVisible());
}

void TestCompareWindow::otherTypeEmptiesList()
{
    // After loading type 8, a load of type 5, which has no rows, empties the experiment list. It
    // still records 5 as the compared type and leaves the shown page unchanged.
    addRows({ { 301, "Anna" } }, 8);
    CompareWindow window;
    window.loadExperiments(8);
    QCOMPARE(window.experiments().size(), 1);
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("VEexpTypesViewWidget"));
    QWidget *shown = pages->currentWidget();
    window.loadExperiments(5);
    QVERIFY(window.experiments().isEmpty());
    QCOMPARE(window.comparedType(), 5);
    QCOMPARE(pages->currentWidget(), shown);
}

void TestCompareWindow::inputRefusedWhileLoading()
{
    // Two cached one-finger rows, so loadingProgress fires twice while loading runs.
    addRows({ { 301, "Anna" }, { 303, "Clara" } }, 8);
    CompareWindow window;
    QSignalSpy back(&window, &CompareWindow::backClicked);
    auto *returnButton = window.findChild<QToolButton *>(QStringLiteral("ReturnButton"));
    int nestedSize = -1;
    // At each progress step the handler clicks Return, calls its slot directly and starts a nested
    // load of type 2. All three must be refused while the outer load runs.
    connect(&window, &CompareWindow::loadingProgress, &window, [&](const QString &) {
        QTest::mouseClick(returnButton, Qt::LeftButton);
        window.on_ReturnButton_clicked();
        // A nested load would empty the list that is being built.
        const int before = window.experiments().size();
        window.loadExperiments(2);
        // nestedSize stays -1 if the handler never ran and becomes -2 if the nested load changed
        // the list size.
        nestedSize = window.experiments().size() == before ? before : -2;
    });
    window.loadExperiments(8);
    QVERIFY(nestedSize >= 0);
    QCOMPARE(back.count(), 0);
    // The outer load ends as type 8 with both experiments. Return works again afterwards and emits
    // backClicked once.
    QCOMPARE(window.comparedType(), 8);
    QCOMPARE(window.experiments().size(), 2);
    returnButton->click();
    QCOMPARE(back.count(), 1);
}

void TestCompareWindow::energyReserveCaption_data()
{
    QTest::addColumn<double>("hs");
    QTest::addColumn<QString>("text");
    // 56.5 rounds up to 57, -0.5 still yields 0%, and -0.6 yields an empty caption.
    QTest::newRow("56.5") << 56.5 << "Energy reserve* 57%";
    QTest::newRow("-0.5") << -0.5 << "Energy reserve* 0%";
    QTest::newRow("-0.6") << -0.6 << QString();
}

void TestCompareWindow::energyReserveCaption()
{
    QFETCH(double, hs);
    QFETCH(QString, text);
    QCOMPARE(CompareWindow::energyReserveCaption(hs), text);
    // The label follows the energy diagram's legend and hides without an experiment.
    addRows({ { 311, "Anna" } }, 2);
    CompareWindow window;
    window.loadExperiments(2);
    QCOMPARE(window.experiments().size(), 1);
    auto *label = window.findChild<QLabel *>(QStringLiteral("energyReserveLabel"));
    // Row 0 is the loaded experiment, so the label shows its hs caption. Row 1 has no experiment,
    // so the label hides.
    window.currentDiagramILegendRowChanged(0);
    QCOMPARE(
        label->text(),
        CompareWindow::energyReserveCaption(window.experiments().first()->diagramParams()->hs()));
    window.currentDiagramILegendRowChanged(1);
    QVERIFY(label->isHidden());
}

void TestCompareWindow::boxStatisticsValues_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("q1");
    QTest::addColumn<double>("q3");
    QTest::addColumn<double>("spread");
    // Quartiles are medians of the values below and above the median: 1,2 gives 1.5 and 4,5 gives
    // 4.5. Spread is the sample standard deviation: squared deviations 4+1+0+1+4 = 10, divided by
    // n - 1 = 4 gives 2.5, and its root is 1.5811388.
    QTest::newRow("1..5, shuffled")
        << QVector<double> { 4, 1, 5, 3, 2 } << 3.0 << 1.5 << 4.5 << 1.5811388;
    // For 1..4 the halves are 1,2 and 3,4. Squared deviations 2.25+0.25+0.25+2.25 = 5, divided by
    // 3, give a root of 1.2909944.
    QTest::newRow("1..4") << QVector<double> { 1, 2, 3, 4 } << 2.5 << 1.5 << 3.5 << 1.2909944;
    // With a single value every statistic is 7 and the spread is 0, although n - 1 is zero here.
    QTest::newRow("one value") << QVector<double> { 7 } << 7.0 << 7.0 << 7.0 << 0.0;
}

void TestCompareWindow::boxStatisticsValues()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, median);
    QFETCH(double, q1);
    QFETCH(double, q3);
    QFETCH(double, spread);
    const BoxStatistics box = boxStatistics(values);
    QCOMPARE(box.median, median);
    QCOMPARE(box.lowerQuartile, q1);
    QCOMPARE(box.upperQuartile, q3);
    // Spread is compared within 1e-6 because the expected roots are rounded to seven places.
    QVERIFY2(std::abs(box.spread - spread) < 1e-6, qPrintable(QString::number(box.spread)));
    QVERIFY(std::isfinite(box.spread));
    if (values.size() == 5) {
        // The whisker ends for 1..5: 1.5 - 1.5811 = -0.0811 and 4.5 + 1.5811 = 6.0811.
        QVERIFY(std::abs((box.lowerQuartile - box.spread) - -0.0811) < 1e-4);
        QVERIFY(std::abs((box.upperQuartile + box.spread) - 6.0811) < 1e-4);
    }
}

void TestCompareWindow::oneFingerPlotRange()
{
    addRows({ { 301, "Anna" } }, 8);
    CompareWindow window;
    window.loadExperiments(8);
    QCOMPARE(window.experiments().size(), 1);
    auto *plot = window.findChild<QPlotWidget *>(QStringLiteral("ofStatPlot"));
    auto *params = window.findChild<QComboBox *>(QStringLiteral("OfStatParamCombo"));
    const QVector<FingerProperty *> &catalogue = FingerPropertyList::instance()->properties();
    int areaC = -1;
    for (int i = 0; i < catalogue.size(); ++i)
        if (catalogue.at(i)->propertyName() == QLatin1String("areaC"))
            areaC = i;
    QVERIFY(areaC >= 0);
    // The test relies on the combo listing parameters in catalogue order, so areaC's catalogue
    // index selects it.
    params->setCurrentIndex(areaC);
    // The raw areaC values of finger 0 of the single experiment give the expected range.
    const QVariantList raw = window.experiments().first()->getFingerStatValues(0, "areaC");
    QVERIFY(!raw.isEmpty());
    double low = raw.first().toDouble(), high = low;
    for (const QVariant &value : raw) {
        low = std::min(low, value.toDouble());
        high = std::max(high, value.toDouble());
    }
    auto *axis = dynamic_cast<QPlotNumericAxis *>(plot->yAxis());
    QVERIFY(axis);
    // The axis pads a tenth of the span at each end. Values from 20 to 70 give d = 5 and an axis
    // from 15 to 75.
    const double d = (high - low) / 10;
    QCOMPARE(axis->minimum(), low - d);
    QCOMPARE(axis->maximum(), high + d);
    // The level zones show for points only.
    QVERIFY(!axis->zones().isEmpty());
    // Switching to the analysis view must clear the level zones.
    window.findChild<QToolButton *>(QStringLiteral("OfStatAnalysisButton"))->click();
    QVERIFY(axis->zones().isEmpty());
}

void TestCompareWindow::oneFingerSectorsOfBothSexes()
{
    // The first row is a woman's scan with three sectors, named differently for women except the
    // second; the second row a man's with two.
    addRows({ { 305, "Anna" }, { 306, "Boris" } }, 8, { 1, 0 });
    CompareWindow window;
    window.loadExperiments(8);
    QCOMPARE(window.experiments().size(), 2);
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("OfStatSectorCombo"));
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown.append(combo->itemText(i));
    // Men's and women's names are joined with " / " when they differ and shown once when they
    // match. Only two sector entries follow Whole image, as many as the two-sector scan has, so
    // the woman's third sector is left out.
    QCOMPARE(shown, QStringList({ "Whole image", "Zone 1 / Her zone 1", "Zone 2" }));
    // Whole image is selected by default.
    QCOMPARE(combo->currentIndex(), 0);
}

// QTEST_MAIN creates the application object the widgets need and runs the private slots as test
// cases.
QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
