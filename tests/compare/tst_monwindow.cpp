/*
 * Tests the environment window (MonWindow) and the meditation window (MedWindow) with Qt Test:
 * each test builds a window, hands it a DataFile, drives its actions by object name and checks
 * plots, action states, dialogs and written files. A DataFile is either loaded from the shared
 * fixture or filled with series text that storedText makes through a real LinePlotWidget, so the
 * windows read the same format they write. Saved experiments are checked from outside the program:
 * xmllint checks that the XML is well formed, and a python3 script decodes each stored series leaf
 * to JSON. initTestCase points the application directory at one temporary directory kept for the
 * whole run. init then resets the account options and loads a new settings file, so no test sees
 * options or a stored plot view left by an earlier one. Questions, file names and warnings go
 * through FakeDialogChooser, and modal windows are handled by callbacks registered with whenShown
 * before the action that opens them.
 */
#include "compare/ui/medwindow.h"
#include "compare/ui/monstatwindow.h"
#include "compare/ui/monwindow.h"
#include "core/appconfig.h"
#include "core/fileutils.h"
#include "data/datafile.h"
#include "diagrams/environmentcloudwidget.h"
#include "plot/lineplotwidget.h"
#include "plot/multiplotwidget.h"
#include "tests/compare/externaltools.h"
#include "tests/compare/hourlylabels.h"
#include "tests/compare/whenshown.h"
#include "tests/compare/zoomlimits.h"
#include "tests/widgets/fakedialogchooser.h"
#include "tests/writefailure.h"
#include "views/experimenthost.h"
#include "web/userdata.h"
#include "widgets/menubuttonaction.h"

#include <QtTest>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <memory>

namespace {

// Several tests count on this experiment holding 1200 samples per series;
// loadWithoutIntensityClearsThePlots checks that count, and the cut, save and CSV tests derive
// their numbers from it.
const QString fixture = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/environment-series.lvd");

// Reads every leaf under the node of an experiment file as the series layout: a big-endian
// 32-bit count, then per point a double, a QString (32-bit byte length, UTF-16BE; all ones for
// a null text) and a 32-bit time. Prints {key: [[value, label, time], ...]}; an empty leaf gives
// an empty list.
QJsonObject storedSeries(const QString &file, const QString &node)
{
    // The closing assert stops the script on leftover bytes, so a leaf with more data than its
    // count gives no JSON. A leaf without a value attribute decodes to no bytes and skips the
    // loop, which gives the empty list that meditationEntropyIsStoredOrComputed expects for plotm.
    const QString script =
        QStringLiteral("import base64,json,struct,sys,xml.etree.ElementTree as ET\n"
                       "root=ET.parse(sys.argv[1]).getroot()\n"
                       "out={}\n"
                       "for leaf in root.find(sys.argv[2]):\n"
                       "  data=base64.b64decode(leaf.get('value',''))\n"
                       "  points=[]\n"
                       "  if data:\n"
                       "    (n,)=struct.unpack_from('>i',data,0); o=4\n"
                       "    for i in range(n):\n"
                       "      (v,)=struct.unpack_from('>d',data,o); o+=8\n"
                       "      (l,)=struct.unpack_from('>I',data,o); o+=4\n"
                       "      label=''\n"
                       "      if l!=0xFFFFFFFF:\n"
                       "        label=data[o:o+l].decode('utf-16-be'); o+=l\n"
                       "      (t,)=struct.unpack_from('>i',data,o); o+=4\n"
                       "      points.append([v,label,t])\n"
                       "    assert o==len(data)\n"
                       "  out[leaf.tag]=points\n"
                       "print(json.dumps(out))\n");
    // Python places the arguments after -c and the script in sys.argv, so the script reads the
    // file as sys.argv[1] and the node name as sys.argv[2].
    const QString text =
        run(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, file, node });
    // Output that does not parse as a JSON object gives an empty object, so callers then see
    // missing keys and arrays of size zero, and their size checks fail.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Gives an empty string when xmllint accepts the file and its error output otherwise, so QCOMPARE
// against QString() prints the parser's complaint when a test fails.
QString xmllintErrors(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), file });
    // waitForFinished also returns false when the process never started, so a missing xmllint
    // gives this message too and fails the comparison, as a hang does.
    if (!process.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    return process.exitCode() == 0 ? QString() : QString::fromUtf8(process.readAllStandardError());
}

// Wraps the given JSON as the value of "functions" before handing it to UserData; passing "{}"
// enables none of the three options in allOptions.
void setOptions(const QByteArray &functions)
{
    UserData::instance()->readFunctions(
        QJsonDocument::fromJson("{\"functions\":" + functions + "}").object());
}

// Turns on CSV export, environment editing and video recording. The data rows that drop one of
// these pass a JSON holding only the others.
const QByteArray allOptions = R"({"view":{"export_to_csv":true},
                                  "database":{"can_edit_environment":true},
                                  "addons":{"record_video":true}})";

// A stored series text of these values at these times, with labels by index.
QString storedText(const QVector<double> &values, const QVector<qint64> &times,
                   const QMap<int, QString> &labels = {})
{
    // A real plot widget writes the text, so the tests feed the windows what LinePlotWidget itself
    // stores.
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("s"));
    for (int i = 0; i < values.size(); ++i)
        plot.appendPoint(values.at(i), times.value(i, 1000 + 10 * i), false);
    // Labels go on after every point is in, so each label's index already exists; a QMap key is
    // the sample index and its value the label text.
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        plot.setLabel(it.value(), it.key(), false);
    return plot.storedText(false);
}

// Consecutive values from base up, one apart: ramp(3, 100) gives 100, 101, 102.
QVector<double> ramp(int count, double base)
{
    QVector<double> values;
    for (int i = 0; i < count; ++i)
        values << base + i;
    return values;
}

QVector<double> values(const PlotPoints &points)
{
    QVector<double> result;
    for (const PlotPoint &point : points)
        result << point.value;
    return result;
}

// The points the plot at this stack index shows now, so after a cut they reflect the removed
// samples.
PlotPoints currentPoints(TimeSeriesWindow &window, int plot)
{
    return window.plotWidget()->plotAt(plot)->plot->currentSeriesPoints();
}

// Selects the block from first to last in every plot, as a drag over one of them does.
void select(TimeSeriesWindow &window, int first, int last)
{
    // Each plot gets the same bounds and the stack emits selectionChanged only once, after all of
    // them are set, so listeners never see plots with different selections.
    MultiPlotWidget *stack = window.plotWidget();
    for (int p = 0; p < stack->plotCount(); ++p) {
        stack->plotAt(p)->plot->setSelectionStart(first);
        stack->plotAt(p)->plot->setSelectionEnd(last);
    }
    emit stack->selectionChanged();
}

// Gives null when the window has no action of that name; options relies on this to check that the
// meditation window lacks Analysis and Cloud.
QAction *action(QWidget &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

// Names the window lacks are skipped rather than reported, so only actions that exist and are
// enabled are returned.
QStringList enabledOf(QWidget &window, const QStringList &names)
{
    QStringList enabled;
    for (const QString &name : names)
        if (QAction *a = window.findChild<QAction *>(name); a && a->isEnabled())
            enabled << name;
    return enabled;
}

// A meditation window, or an environment window as the host makes it.
std::unique_ptr<TimeSeriesWindow> makeWindow(bool meditation)
{
    // The environment window has no parent and no host and gets the list { 0, 1 }, as every other
    // environment window in these tests does.
    if (meditation)
        return std::make_unique<MedWindow>();
    return std::make_unique<MonWindow>(nullptr, nullptr, QList<int> { 0, 1 });
}

// The environment fixture loaded and on screen.
bool showFixture(MonWindow &window, DataFile &data)
{
    // Short-circuit order matters: the window is only given data that loaded. Showing it at a
    // fixed 900 by 600 and waiting until it is exposed gives it real geometry, which the scroll
    // range and the picture export depend on.
    if (!data.load(fixture) || !window.setDataFile(&data))
        return false;
    window.resize(900, 600);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// The panel that shows the windows: Save As as the host does it, through the file chooser.
class FakeHost : public QWidget, public ExperimentHost
{
public:
    // Set by the test after the window is built, because the window takes the host in its
    // constructor.
    ExpWindow *window = nullptr;
    int saveAsCalls = 0;
    bool lastSave = false;

    // Stands in for the host's Save As, which the window calls for Save selected, so saveSelected
    // can see how often it runs and what the save returned.
    void saveAs() override
    {
        ++saveAsCalls;
        const QString name = DialogChooser::current()->saveFileName(
            this, QStringLiteral("Save As"), window->defaultSaveFileName(QStringLiteral("lvd"), {}),
            QStringLiteral("Lumivex files (*.lvd);;All Files (*)"));
        // An empty name from the chooser means cancelled: the file name is not touched and
        // lastSave keeps its earlier value.
        if (name.isEmpty())
            return;
        // Renames the data file before saving, so the window's save writes to the chosen path.
        window->dataFile()->setFileName(name);
        lastSave = window->save();
    }
};

} // namespace

class TestMonWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void experimentDataText_data();
    void experimentDataText();
    void loadWithoutIntensityClearsThePlots();
    void actionStates_data();
    void actionStates();
    void meditationShowsEntropyOnly();
    void meditationEntropyIsStoredOrComputed();
    void toolBarOrder_data();
    void toolBarOrder();
    void options_data();
    void options();
    void videoButton_data();
    void videoButton();
    void navigationStopsAtTheEnds();
    void undoRestoresTheLastCut();
    void cutSaveReload();
    void saveSelected();
    void closeQuestion_data();
    void closeQuestion();
    void printSlicesPages_data();
    void printSlicesPages();
    void printOnANarrowPageEnds();
    void statisticsLabelsNeedEditing_data();
    void statisticsLabelsNeedEditing();
    void meditationStatisticsOffersItsPlots();
    void pictureTableAndCloud();
    void failedPictureAndTableNameTheReason_data();
    void failedPictureAndTableNameTheReason();
    void endToEnd();

private:
    QString copyOfFixture(const QString &name);

    // One temporary directory for the whole run; it holds the per-test settings files, fixture
    // copies, saved experiments, PDFs, pictures and tables.
    QTemporaryDir m_dir;
};

void TestMonWindow::initTestCase()
{
    // init and copyOfFixture build paths inside this directory, so an invalid one stops the run
    // before any test starts.
    QVERIFY(m_dir.isValid());
    setAppDirPathOverride(m_dir.path());
}

void TestMonWindow::init()
{
    // Resets the options every time, so a test that drops an option does not leave it dropped for
    // the tests after it.
    setOptions(allOptions);
    // Fresh settings for every test: no stored plot view.
    static int generation = 0;
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config%1.ini").arg(++generation)));
    // File dialogs start in the temporary directory.
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), m_dir.path());
}

QString TestMonWindow::copyOfFixture(const QString &name)
{
    // QFile::copy does not overwrite, so any copy left by an earlier data row is removed first.
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    if (!QFile::copy(fixture, path))
        return QString();
    // The copy takes over the fixture's permissions, so the owner gets read and write access here
    // and the windows can save back into it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void TestMonWindow::experimentDataText_data()
{
    QTest::addColumn<bool>("meditation");
    QTest::addColumn<QVector<double>>("area");
    QTest::addColumn<QVector<double>>("intensity");
    QTest::addColumn<QVector<double>>("entropy");
    QTest::addColumn<int>("labelIndex");
    QTest::addColumn<QString>("areaLabel");
    QTest::addColumn<QString>("intensityLabel");
    QTest::addColumn<QString>("expected");
    // In each expected text every record is preceded by the splitter, and a label record
    // "lbl;index;text" comes right after the sample it names.
    const QString s = QStringLiteral("!expdatasplitter!");
    const QVector<double> none;
    // Two samples at the default times 1000 and 1010 give "1000;12.5;87.25" and "1010;13;88", then
    // the label record for index 1 at the end, after the sample it belongs to.
    QTest::newRow("environment, label on the second sample")
        << false << QVector<double> { 12.5, 13 } << QVector<double> { 87.25, 88 } << none << 1
        << "A"
        << "" << s + "1000;12.5;87.25" + s + "1010;13;88" + s + "lbl;1;A";
    // Meditation records add entropy as a fourth field, and the label for index 0 sits between the
    // first and the second sample.
    QTest::newRow("meditation, label on the first sample")
        << true << QVector<double> { 12.5, 13 } << QVector<double> { 87.25, 88 }
        << QVector<double> { 0.5, 0.75 } << 0 << "A"
        << "" << s + "1000;12.5;87.25;0.5" + s + "lbl;0;A" + s + "1010;13;88;0.75";
    // Values are written with six significant digits: 1234567 becomes 1.23457e+06, 0.000123456789
    // becomes 0.000123457 and 1e-7 becomes 1e-07.
    QTest::newRow("six significant digits")
        << false << QVector<double> { 1234567, 13.0 } << QVector<double> { 0.000123456789, 1e-7 }
        << none << -1 << ""
        << "" << s + "1000;1.23457e+06;0.000123457" + s + "1010;13;1e-07";
    // Series of different lengths give no text at all, and the next row does the same for entropy.
    QTest::newRow("area and intensity of different lengths")
        << false << QVector<double> { 1, 2, 3 } << QVector<double> { 1, 2 } << none << -1 << ""
        << "" << QString();
    QTest::newRow("entropy of another length")
        << true << QVector<double> { 1, 2 } << QVector<double> { 1, 2 } << QVector<double> { 1 }
        << -1 << ""
        << "" << QString();
    // A label set only on Intensity leaves no lbl record.
    QTest::newRow("labels come from Area only")
        << false << QVector<double> { 1, 2 } << QVector<double> { 3, 4 } << none << 0 << ""
        << "I" << s + "1000;1;3" + s + "1010;2;4";
    // Every splitter in a label is removed until none is left, and the newline becomes a space.
    // Removing the inner splitter first joins "!expdata" and "splitter!" into a new splitter, and
    // removing that one leaves "x1;2;3 lbl;1;B", so the label cannot start a record of its own.
    QTest::newRow("a label cannot forge records")
        << false << QVector<double> { 1, 2 } << QVector<double> { 3, 4 } << none << 0
        << "x!expdata!expdatasplitter!splitter!1;2;3\nlbl;1;B"
        << "" << s + "1000;1;3" + s + "lbl;0;x1;2;3 lbl;1;B" + s + "1010;2;4";
}

void TestMonWindow::experimentDataText()
{
    QFETCH(bool, meditation);
    QFETCH(QVector<double>, area);
    QFETCH(QVector<double>, intensity);
    QFETCH(QVector<double>, entropy);
    QFETCH(int, labelIndex);
    QFETCH(QString, areaLabel);
    QFETCH(QString, intensityLabel);
    QFETCH(QString, expected);
    // Environment series live under plotdata and meditation series under meddata.
    const QString node = meditation ? QStringLiteral("meddata") : QStringLiteral("plotdata");
    QMap<int, QString> areaLabels;
    QMap<int, QString> intensityLabels;
    // A row with no label text adds no label, so the -1 index in those rows is never used.
    if (!areaLabel.isEmpty())
        areaLabels.insert(labelIndex, areaLabel);
    if (!intensityLabel.isEmpty())
        intensityLabels.insert(labelIndex, intensityLabel);
    DataFile file;
    file.setString(node, QStringLiteral("plots"), storedText(area, {}, areaLabels));
    file.setString(node, QStringLiteral("plote"), storedText(intensity, {}, intensityLabels));
    // The entropy leaf is written only when the row gives entropy, so the environment rows store
    // just Area and Intensity.
    if (!entropy.isEmpty())
        file.setString(node, QStringLiteral("plotm"), storedText(entropy, {}));
    const std::unique_ptr<TimeSeriesWindow> window = makeWindow(meditation);
    QVERIFY(window->setDataFile(&file));
    QCOMPARE(window->viewData(), expected);
}

void TestMonWindow::loadWithoutIntensityClearsThePlots()
{
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile good;
    QVERIFY(good.load(fixture));
    QVERIFY(window.setDataFile(&good));
    // The good file is shown first, so the check that follows proves that a failed load removes
    // data that was on screen.
    QCOMPARE(currentPoints(window, 0).size(), 1200);

    DataFile bad;
    // This file has Area but no Intensity leaf, so setDataFile must fail.
    bad.setString(QStringLiteral("plotdata"), QStringLiteral("plots"), storedText({ 1, 2, 3 }, {}));
    QVERIFY(!window.setDataFile(&bad));
    // After the failed load no plot keeps a series and the view text is empty; nothing from the
    // earlier file stays.
    for (int p = 0; p < window.plotWidget()->plotCount(); ++p)
        QCOMPARE(window.plotWidget()->plotAt(p)->plot->seriesCount(), 0);
    QVERIFY(window.viewData().isEmpty());
}

void TestMonWindow::actionStates_data()
{
    QTest::addColumn<bool>("meditation");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QStringList>("enabled");
    // Actions expected to be enabled once data is shown and nothing is selected.
    const QStringList loaded {
        "actionPrint",       "actionStatistics",      "actionAnalysis",
        "actionEdit_labels", "actionSave_as_picture", "actionExport_to_CSV"
    };
    // A selection adds the three actions that work on the selected block.
    const QStringList selected =
        loaded + QStringList { "actionPrintSelected", "actionCut", "actionSave_selected" };
    QTest::newRow("after construction") << false << 0 << QStringList();
    QTest::newRow("after loading") << false << 1 << loaded;
    QTest::newRow("with a selection") << false << 2 << selected;
    // Undo comes on only after a cut.
    QTest::newRow("after a cut") << false << 3 << (loaded + QStringList { "actionUndo" });
    QTest::newRow("after undo") << false << 4 << loaded;
    // Loading a file again over a selection drops the selection, and with it the actions that need
    // one.
    QTest::newRow("loaded again over a selection") << false << 5 << loaded;
    QTest::newRow("meditation after construction") << true << 0 << QStringList();
    QStringList meditationLoaded = loaded;
    meditationLoaded.removeAll(QStringLiteral("actionAnalysis"));
    // The meditation window has no analysis view, so it is the loaded set without Analysis.
    QTest::newRow("meditation after loading") << true << 1 << meditationLoaded;
}

void TestMonWindow::actionStates()
{
    QFETCH(bool, meditation);
    QFETCH(int, stage);
    QFETCH(QStringList, enabled);
    FakeDialogChooser chooser;
    // Answers yes to the question a cut asks, so the stage-3 cut really happens.
    chooser.nextYes = true;
    const std::unique_ptr<TimeSeriesWindow> window = makeWindow(meditation);
    const QString node = meditation ? QStringLiteral("meddata") : QStringLiteral("plotdata");
    DataFile file;
    file.setString(node, QStringLiteral("plots"), storedText(ramp(30, 100), {}));
    file.setString(node, QStringLiteral("plote"), storedText(ramp(30, 50), {}));
    // Each stage includes all the steps of the stages below it: stage 3, for example, loads,
    // selects 5 to 9 and cuts.
    if (stage >= 1)
        QVERIFY(window->setDataFile(&file));
    if (stage >= 2)
        select(*window, 5, 9);
    if (stage >= 3)
        action(*window, "actionCut")->trigger();
    if (stage >= 4)
        action(*window, "actionUndo")->trigger();
    if (stage >= 5) {
        select(*window, 5, 9);
        QVERIFY(window->setDataFile(&file));
    }
    // The navigation actions are listed yet appear in no expected row, so they must stay disabled
    // at every stage with these 30 samples in a window that is never shown.
    const QStringList names { "actionPrint",         "actionStatistics",  "actionAnalysis",
                              "actionPrintSelected", "actionCut",         "actionUndo",
                              "actionSave_selected", "actionEdit_labels", "actionSave_as_picture",
                              "actionExport_to_CSV", "actionNext",        "actionPrevious",
                              "actionTo_end",        "actionTo_begin" };
    QStringList actual = enabledOf(*window, names);
    // Both lists are sorted, so only which actions are enabled is compared, not their order.
    actual.sort();
    enabled.sort();
    QCOMPARE(actual, enabled);
}

void TestMonWindow::meditationShowsEntropyOnly()
{
    // Settings that would show Area and Mid area and hide Entropy.
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("plots/plots_visible"), true);
    config->setValue(QStringLiteral("plots/plotmids_visible"), true);
    config->setValue(QStringLiteral("plots/plotm_visible"), false);
    MedWindow window;
    MultiPlotWidget *stack = window.plotWidget();
    // Seven plots; only the one at index 4 shows and is checked in its view menu, whatever the
    // settings above say.
    QCOMPARE(stack->plotCount(), 7);
    for (int p = 0; p < stack->plotCount(); ++p) {
        QCOMPARE(!stack->plotAt(p)->plot->isHidden(), p == 4);
        QCOMPARE(stack->plotAt(p)->viewAction->isChecked(), p == 4);
    }
    // The Mid area plot's view entry is hidden in the meditation window.
    QVERIFY(!stack->findPlot(QStringLiteral("plotmids"))->viewAction->isVisible());
    // The environment window keeps the stored choice over its own start.
    MonWindow environment(nullptr, nullptr, { 0, 1 });
    // Plots 0 and 1 show and plot 4 stays hidden here, as the stored settings say.
    QVERIFY(!environment.plotWidget()->plotAt(0)->plot->isHidden());
    QVERIFY(environment.plotWidget()->plotAt(4)->plot->isHidden());
    QVERIFY(environment.plotWidget()->plotAt(1)->plot->isHidden() == false);
}

void TestMonWindow::meditationEntropyIsStoredOrComputed()
{
    const QString path = m_dir.filePath(QStringLiteral("meditation.lvd"));
    const QString node = QStringLiteral("meddata");
    MedWindow window;
    {
        DataFile stored;
        stored.setString(node, QStringLiteral("plots"), storedText(ramp(5, 100), {}));
        stored.setString(node, QStringLiteral("plote"), storedText(ramp(5, 50), {}));
        stored.setString(node, QStringLiteral("plotm"), storedText({ 7, 6, 5, 4, 3 }, {}));
        QVERIFY(window.setDataFile(&stored));
        // A stored entropy series is shown as it is, both in plot 4 and in plot 5.
        QCOMPARE(values(currentPoints(window, 4)), QVector<double>({ 7, 6, 5, 4, 3 }));
        QCOMPARE(values(currentPoints(window, 5)), QVector<double>({ 7, 6, 5, 4, 3 }));
    }
    DataFile computed;
    computed.setString(node, QStringLiteral("plots"), storedText(ramp(5, 100), {}));
    computed.setString(node, QStringLiteral("plote"), storedText(ramp(5, 50), {}));
    computed.setFileName(path);
    QVERIFY(window.setDataFile(&computed));
    // Without a stored entropy series, plot 4 still gets one point per sample, while plot 5 stays
    // empty.
    QCOMPARE(currentPoints(window, 4).size(), 5);
    QCOMPARE(window.plotWidget()->plotAt(5)->plot->seriesCount(), 0);
    // The file name was set to a path in the temporary directory just above, so this save writes
    // there.
    QVERIFY(window.save());
    QCOMPARE(xmllintErrors(path), QString());
    const QJsonObject leaves = storedSeries(path, node);
    QCOMPARE(leaves.value(QStringLiteral("plots")).toArray().size(), 5);
    QVERIFY(leaves.contains(QStringLiteral("plotm")));
    // With no stored entropy, the save writes an empty plotm leaf rather than leaving the leaf
    // out.
    QVERIFY(leaves.value(QStringLiteral("plotm")).toArray().isEmpty());

    // The empty leaf reads as no entropy stored.
    DataFile reloaded;
    QVERIFY(reloaded.load(path));
    // Reloading the saved file gives the same state as before the save: a computed entropy in plot
    // 4 and nothing in plot 5.
    QVERIFY(window.setDataFile(&reloaded));
    QCOMPARE(currentPoints(window, 4).size(), 5);
    QCOMPARE(window.plotWidget()->plotAt(5)->plot->seriesCount(), 0);
}

void TestMonWindow::toolBarOrder_data()
{
    QTest::addColumn<bool>("meditation");
    QTest::addColumn<QByteArray>("functions");
    QTest::addColumn<QString>("expected");
    // The groups every window shares at the end: Print, the two zoom pairs, the four navigation
    // actions and View; "|" marks a separator and commas join a group's items.
    const QString tail = QStringLiteral(
        "Print|actionZoomIn,actionZoomOut|actionZoomInVertical,actionZoomOutVertical|"
        "actionTo_begin,actionPrevious,actionNext,actionTo_end|View");
    QTest::newRow("environment")
        << false << allOptions
        << "actionSave_as_picture|actionSave_selected|actionEdit_labels|actionCut,actionUndo|"
           "actionStatistics,actionAnalysis,actionCloud|"
            + tail;
    QTest::newRow("meditation")
        << true << allOptions
        << "actionSave_as_picture|actionSave_selected|actionEdit_labels|actionCut,actionUndo|"
           "actionStatistics|"
            + tail;
    // With no options, the groups for saving a selection, editing labels and cutting disappear
    // along with their separators.
    QTest::newRow("environment without editing")
        << false << QByteArray("{}")
        << "actionSave_as_picture|actionStatistics,actionAnalysis,actionCloud|" + tail;
}

// The visible items of the tool bar: action names, "|" for separators, the menu buttons by text.
void TestMonWindow::toolBarOrder()
{
    QFETCH(bool, meditation);
    QFETCH(QByteArray, functions);
    QFETCH(QString, expected);
    setOptions(functions);
    const std::unique_ptr<TimeSeriesWindow> window = makeWindow(meditation);
    QString items;
    // Invisible items are skipped, separators included, so a hidden group leaves no double "|".
    for (QAction *item : window->toolBar()->actions()) {
        if (!item->isVisible())
            continue;
        if (item->isSeparator()) {
            items += QLatin1Char('|');
            continue;
        }
        // A comma only goes between two items in the same group, never right after a separator or
        // at the start.
        if (!items.isEmpty() && !items.endsWith(QLatin1Char('|')))
            items += QLatin1Char(',');
        auto *menuButton = qobject_cast<MenuButtonAction *>(item);
        // A menu button action must have a button; it is written as that button's text, which
        // gives "Print" and "View" in the expected strings.
        QVERIFY(!menuButton || menuButton->lastButton());
        items += menuButton ? menuButton->lastButton()->text() : item->objectName();
    }
    QCOMPARE(items, expected);
}

void TestMonWindow::options_data()
{
    QTest::addColumn<bool>("meditation");
    QTest::addColumn<QByteArray>("functions");
    QTest::addColumn<bool>("exportInMenu");
    QTest::addColumn<bool>("editing");
    QTest::newRow("everything") << false << allOptions << true << true;
    QTest::newRow("no export") << false
                               << QByteArray(R"({"database":{"can_edit_environment":true}})")
                               << false << true;
    QTest::newRow("no editing") << false << QByteArray(R"({"view":{"export_to_csv":true}})") << true
                                << false;
    QTest::newRow("meditation, nothing") << true << QByteArray("{}") << false << false;
    QTest::newRow("meditation, everything") << true << allOptions << true << true;
}

void TestMonWindow::options()
{
    QFETCH(bool, meditation);
    QFETCH(QByteArray, functions);
    QFETCH(bool, exportInMenu);
    QFETCH(bool, editing);
    setOptions(functions);
    const std::unique_ptr<TimeSeriesWindow> window = makeWindow(meditation);
    QMenu *printMenu = nullptr;
    // The menu that holds Print; if several did, the last one found would be checked.
    for (QMenu *menu : window->findChildren<QMenu *>())
        if (menu->actions().contains(action(*window, "actionPrint")))
            printMenu = menu;
    QVERIFY(printMenu);
    QStringList entries;
    for (QAction *entry : printMenu->actions())
        entries << (entry->isSeparator() ? QStringLiteral("|") : entry->objectName());
    // The print menu always holds Print and Print selected; export is added after a separator only
    // with the CSV option.
    QStringList expected { "actionPrint", "actionPrintSelected" };
    if (exportInMenu)
        expected << "|"
                 << "actionExport_to_CSV";
    QCOMPARE(entries, expected);
    QCOMPARE(action(*window, "actionExport_to_CSV")->isVisible(), exportInMenu);
    // The editing actions exist in every case but are visible only with the editing option.
    for (const char *name :
         { "actionCut", "actionUndo", "actionSave_selected", "actionEdit_labels" })
        QCOMPARE(action(*window, name)->isVisible(), editing);
    // The meditation window has no analysis view, cloud or video whatever the account holds.
    QCOMPARE(action(*window, "actionAnalysis") != nullptr, !meditation);
    QCOMPARE(action(*window, "actionCloud") != nullptr, !meditation);
    if (meditation)
        QVERIFY(!window->findChild<QToolButton *>(QStringLiteral("videoButton")));
}

void TestMonWindow::videoButton_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("videoName");
    QTest::addColumn<bool>("shown");
    // The fixture was created at 2019-05-01T10:00:00Z.
    QTest::newRow("recorded") << true << "capture_1556704800.wmv" << true;
    QTest::newRow("another experiment's video") << true << "capture_1556704801.wmv" << false;
    QTest::newRow("another kind of file") << true << "capture_1556704800.avi" << false;
    QTest::newRow("not allowed") << false << "capture_1556704800.wmv" << false;
}

void TestMonWindow::videoButton()
{
    QFETCH(bool, allowed);
    QFETCH(QString, videoName);
    QFETCH(bool, shown);
    // Only the video option is dropped; CSV export stays, as in the other rows.
    if (!allowed)
        setOptions(R"({"view":{"export_to_csv":true}})");
    QDir video(dataSubDirPath(QStringLiteral("video")));
    // The video folder is emptied for each row, so a file made for an earlier row cannot make the
    // button show.
    QVERIFY(video.removeRecursively());
    video.mkpath(QStringLiteral("."));
    const QString videoPath = video.filePath(videoName);
    QFile file(videoPath);
    // An empty file is enough; the check only needs a file with the right name.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    MonWindow window(nullptr, nullptr, { 0, 1 });
    QList<QUrl> opened;
    // Records the URL instead of opening a player, and reports success.
    window.setUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    // The button exists only when the video option is on.
    QCOMPARE(window.videoButton() != nullptr, allowed);
    DataFile data;
    QVERIFY(data.load(fixture));
    QVERIFY(window.setDataFile(&data));
    if (!allowed)
        return;
    // With the option on, the button is built in any case but shown only when a matching file is
    // found.
    QCOMPARE(!window.videoButton()->isHidden(), shown);
    if (!shown)
        return;
    QCOMPARE(window.videoButton()->text(), QStringLiteral("Play video"));
    window.videoButton()->click();
    // Clicking opens the video by its absolute local path as a file URL.
    QCOMPARE(opened, QList<QUrl> { QUrl::fromLocalFile(QFileInfo(videoPath).absoluteFilePath()) });
}

void TestMonWindow::navigationStopsAtTheEnds()
{
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile data;
    QVERIFY(showFixture(window, data));
    auto *bar = window.findChild<QScrollBar *>(QStringLiteral("SB"));
    // The scroll range is only set after layout, so the test waits for it instead of reading it at
    // once.
    QTRY_VERIFY(bar->maximum() > 100);
    QAction *next = action(window, "actionNext");
    QAction *toEnd = action(window, "actionTo_end");
    QVERIFY(next->isEnabled());
    // At the start, Previous is off and Next is on.
    QVERIFY(!action(window, "actionPrevious")->isEnabled());
    const int end = bar->maximum();
    bar->setValue(end - 10);
    // Moving the bar moves the plots; the wait covers the time the window needs to follow.
    QTRY_COMPARE(window.plotWidget()->scrollPosition(), end - 10);
    QTRY_VERIFY(action(window, "actionPrevious")->isEnabled());
    QVERIFY(next->isEnabled());
    // Ten samples short of the end, one Next lands on the end itself and goes no further.
    next->trigger();
    QCOMPARE(window.plotWidget()->scrollPosition(), end);
    QTRY_COMPARE(bar->value(), end);
    // At the end, Next and To end both turn off, and To begin turns Next back on.
    QVERIFY(!next->isEnabled());
    QVERIFY(!toEnd->isEnabled());
    action(window, "actionTo_begin")->trigger();
    QTRY_COMPARE(bar->value(), 0);
    QVERIFY(next->isEnabled());

    // Checks the window's zoom limits with the shared helper, after the navigation steps.
    verifyZoomLimits(window, window.plotWidget());
}

void TestMonWindow::undoRestoresTheLastCut()
{
    FakeDialogChooser chooser;
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile data;
    data.setString(QStringLiteral("plotdata"), QStringLiteral("plots"),
                   storedText(ramp(20, 0), {}));
    data.setString(QStringLiteral("plotdata"), QStringLiteral("plote"),
                   storedText(ramp(20, 100), {}));
    // An old time stamp, so the check further down can tell that a confirmed cut stamps the data
    // with the current time.
    data.setModified(QDateTime::fromSecsSinceEpoch(1000, Qt::UTC));
    QVERIFY(window.setDataFile(&data));
    QSignalSpy changes(&window, &ExpWindow::expDataChanged);
    QSignalSpy stamped(&data, &DataFile::modifiedChanged);

    // A No keeps everything.
    select(window, 2, 4);
    action(window, "actionCut")->trigger();
    QCOMPARE(chooser.questions, QStringList { QStringLiteral("Cut selected ?") });
    QCOMPARE(currentPoints(window, 0).size(), 20);
    QVERIFY(!window.isWindowModified());

    chooser.nextYes = true;
    action(window, "actionCut")->trigger();
    // The confirmed cut changes the stamp once.
    QCOMPARE(stamped.count(), 1);
    QVERIFY(data.modified().secsTo(QDateTime::currentDateTime()) < 60);
    select(window, 5, 7);
    action(window, "actionCut")->trigger();
    // ramp(20, 0) holds 0 to 19. The first cut removes 2, 3 and 4, leaving 17 values. The second
    // selection, 5 to 7, counts in the shortened series and so removes 8, 9 and 10, leaving 14
    // values.
    QVector<double> afterTwo = ramp(20, 0);
    afterTwo.remove(2, 3);
    afterTwo.remove(5, 3);
    QCOMPARE(values(currentPoints(window, 0)), afterTwo);
    // The declined cut emitted nothing; each confirmed cut emitted once.
    QCOMPARE(changes.count(), 2);
    QVERIFY(window.isWindowModified());

    // Undo brings back only the second cut, giving the 17 values left by the first, and it brings
    // them back in Intensity and in the computed plot as well.
    action(window, "actionUndo")->trigger();
    QVector<double> afterUndo = ramp(20, 0);
    afterUndo.remove(2, 3);
    QCOMPARE(values(currentPoints(window, 0)), afterUndo);
    QCOMPARE(values(currentPoints(window, 1)).size(), afterUndo.size());
    // The computed plots follow.
    QCOMPARE(currentPoints(window, 2).size(), afterUndo.size());
    // Undo goes back one step only, so it turns off after one use.
    QVERIFY(!action(window, "actionUndo")->isEnabled());
    QCOMPARE(changes.count(), 3);
}

void TestMonWindow::cutSaveReload()
{
    FakeDialogChooser chooser;
    chooser.nextYes = true;
    const QString path = copyOfFixture(QStringLiteral("cut.lvd"));
    QVERIFY(!path.isEmpty());
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile data;
    QVERIFY(data.load(path));
    QVERIFY(window.setDataFile(&data));
    // Selecting 100 to 299 cuts 200 of the 1200 samples, leaving 1000.
    select(window, 100, 299);
    action(window, "actionCut")->trigger();
    QVERIFY(window.isWindowModified());
    QVERIFY(window.save());
    QVERIFY(!window.isWindowModified());

    QCOMPARE(xmllintErrors(path), QString());
    const QJsonObject leaves = storedSeries(path, QStringLiteral("plotdata"));
    // QJsonObject keys come sorted, so this says the saved node holds exactly the two leaves plote
    // and plots.
    QCOMPARE(QStringList(leaves.keys()), QStringList({ "plote", "plots" }));
    QCOMPARE(leaves.value(QStringLiteral("plots")).toArray().size(), 1000);
    QCOMPARE(leaves.value(QStringLiteral("plote")).toArray().size(), 1000);
    // The sample after the cut follows the one before it.
    const PlotPoints shown = currentPoints(window, 0);
    const QJsonArray area = leaves.value(QStringLiteral("plots")).toArray();
    // Index 100 is now the sample that came right after the cut block; the file keeps the value
    // and the time the window shows for it.
    QCOMPARE(area.at(100).toArray().at(2).toInt(), int(shown.at(100).time));
    QCOMPARE(area.at(100).toArray().at(0).toDouble(), shown.at(100).value);

    DataFile reloaded;
    QVERIFY(reloaded.load(path));
    MonWindow second(nullptr, nullptr, { 0, 1 });
    QVERIFY(second.setDataFile(&reloaded));
    QCOMPARE(currentPoints(second, 0).size(), 1000);
    // A second window loading the saved file shows the same view text as the window that saved it.
    QCOMPARE(second.viewData(), window.viewData());
}

void TestMonWindow::saveSelected()
{
    FakeDialogChooser chooser;
    const QString path = copyOfFixture(QStringLiteral("whole.lvd"));
    const QString block = m_dir.filePath(QStringLiteral("block.lvd"));
    QFile::remove(block);
    FakeHost host;
    MonWindow window(nullptr, &host, { 0, 1 });
    host.window = &window;
    DataFile data;
    QVERIFY(data.load(path));
    QVERIFY(window.setDataFile(&data));
    // Samples 100 to 199, a block of 100.
    select(window, 100, 199);
    QSignalSpy renamed(&data, &DataFile::fileNameChanged);

    // Cancelled: nothing changes.
    chooser.nextFileName.clear();
    action(window, "actionSave_selected")->trigger();
    QCOMPARE(host.saveAsCalls, 1);
    QCOMPARE(renamed.count(), 0);
    QVERIFY(!QFile::exists(block));

    // The experiment's own file is no target for a part of it.
    chooser.nextFileName = path;
    action(window, "actionSave_selected")->trigger();
    QVERIFY(!host.lastSave);
    QCOMPARE(chooser.warnings.size(), 1);
    QCOMPARE(storedSeries(path, QStringLiteral("plotdata"))
                 .value(QStringLiteral("plots"))
                 .toArray()
                 .size(),
             1200);

    // Saved to another file, the block holds just the 100 selected samples, starting with the time
    // of the window's sample 100.
    chooser.nextFileName = block;
    action(window, "actionSave_selected")->trigger();
    QVERIFY(host.lastSave);
    // After the block is written, the data file has its own name again and the window still shows
    // all 1200 samples.
    QCOMPARE(data.fileName(), path);
    QCOMPARE(xmllintErrors(block), QString());
    const QJsonObject leaves = storedSeries(block, QStringLiteral("plotdata"));
    const QJsonArray area = leaves.value(QStringLiteral("plots")).toArray();
    QCOMPARE(area.size(), 100);
    QCOMPARE(leaves.value(QStringLiteral("plote")).toArray().size(), 100);
    QCOMPARE(area.at(0).toArray().at(2).toInt(), int(currentPoints(window, 0).at(100).time));
    QCOMPARE(currentPoints(window, 0).size(), 1200);
    // The experiment in memory holds every sample again.
    LinePlotWidget inMemory;
    // Reads the stored Area text straight from the DataFile, which must hold every sample again
    // and not just the saved block.
    inMemory.addStoredSeries(QStringLiteral("t"),
                             data.getString(QStringLiteral("plotdata"), QStringLiteral("plots")));
    QCOMPARE(inMemory.seriesPoints(0).size(), 1200);
    // Later saves go to the experiment's own file, with every sample.
    QVERIFY(window.save());
    QCOMPARE(storedSeries(path, QStringLiteral("plotdata"))
                 .value(QStringLiteral("plots"))
                 .toArray()
                 .size(),
             1200);
    QCOMPARE(storedSeries(block, QStringLiteral("plotdata"))
                 .value(QStringLiteral("plots"))
                 .toArray()
                 .size(),
             100);
}

void TestMonWindow::closeQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("failure"); // how the save fails; -1: it does not
    QTest::addColumn<bool>("closes");
    QTest::newRow("save") << "Save" << -1 << true;
    QTest::newRow("save into a missing folder")
        << "Save" << int(WriteFailure::MissingFolder) << false;
    QTest::newRow("save onto a full disk") << "Save" << int(WriteFailure::DiskFull) << false;
    QTest::newRow("discard") << "Discard" << -1 << true;
    QTest::newRow("cancel") << "Cancel" << -1 << false;
}

void TestMonWindow::closeQuestion()
{
    QFETCH(QString, answer);
    QFETCH(int, failure);
    QFETCH(bool, closes);
    const bool writable = failure < 0;
    FakeDialogChooser chooser;
    chooser.nextYes = true;
    // Each row works on a new copy of the fixture, so rows do not see each other's saves.
    const QString path = copyOfFixture(QStringLiteral("close.lvd"));
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile data;
    QVERIFY(data.load(path));
    QVERIFY(window.setDataFile(&data));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Nothing changed: no question.
    QVERIFY(window.close());
    window.show();
    select(window, 10, 19);
    // Cutting samples 10 to 19 leaves 1190 of the 1200 samples and makes the window modified.
    action(window, "actionCut")->trigger();
    QTemporaryDir folder;
    std::unique_ptr<WriteFailure> refusal;
    // Failure rows other than a full disk point the data file at a path inside the failing folder;
    // a full disk leaves the name as it is.
    if (!writable) {
        refusal = std::make_unique<WriteFailure>(WriteFailure::Kind(failure), folder.path(),
                                                 QStringLiteral("close.lvd"));
        PREPARE_WRITE_FAILURE(*refusal);
        // A full disk refuses the experiment's own file, which stays as it was.
        if (failure != WriteFailure::DiskFull)
            data.setFileName(refusal->path());
    }
    QString text;
    // Registered before close, because the question is modal; the handler records the text and
    // clicks the button whose text, without its & mnemonic marks, is the row's answer.
    whenShown<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        for (QAbstractButton *button : box->buttons())
            if (button->text().remove(QLatin1Char('&')) == answer)
                button->click();
    });
    // Only a save that works and a discard close the window; cancelling or a failed save keeps it
    // open.
    QCOMPARE(window.close(), closes);
    QCOMPARE(text,
             QStringLiteral("The file has been modified.\nDo you want to save your changes?"));
    QCOMPARE(window.isVisible(), !closes);
    // A failed save gives exactly one warning, and the warning must name the file and the reason
    // for the refusal.
    QCOMPARE(chooser.warnings.size(), writable ? 0 : 1);
    if (refusal) {
        const QString message = chooser.warnings.first();
        VERIFY_NAMES_REFUSAL(message, data.fileName(), *refusal);
        // The WriteFailure is destroyed before the copy is read back below.
        refusal.reset();
    }
    const int stored = storedSeries(path, QStringLiteral("plotdata"))
                           .value(QStringLiteral("plots"))
                           .toArray()
                           .size();
    // The copy holds 1190 samples only when Save worked; Discard, Cancel and the failed saves
    // leave all 1200.
    QCOMPARE(stored, answer == QLatin1String("Save") && writable ? 1190 : 1200);
    // The window stays modified unless its changes were written.
    QCOMPARE(window.isWindowModified(), !(answer == QLatin1String("Save") && writable));
}

// The plots' picture and table, refused by the system, are reported with the file and the
// system's reason.
void TestMonWindow::failedPictureAndTableNameTheReason_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("failure");
    // Each row pairs an action with a kind of write failure; the file name's extension is the one
    // that action's export produces.
    QTest::newRow("picture into a locked folder") << "actionSave_as_picture"
                                                  << "plots.png" << int(WriteFailure::LockedFolder);
    QTest::newRow("table onto a full disk") << "actionExport_to_CSV"
                                            << "plots.csv" << int(WriteFailure::DiskFull);
    QTest::newRow("table through a plain file")
        << "actionExport_to_CSV"
        << "plots.xlsx" << int(WriteFailure::PlainFileInPath);
}

void TestMonWindow::failedPictureAndTableNameTheReason()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(int, failure);
    FakeDialogChooser chooser;
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile data;
    QVERIFY(showFixture(window, data));
    QTemporaryDir folder;
    const WriteFailure refusal(WriteFailure::Kind(failure), folder.path(), name);
    PREPARE_WRITE_FAILURE(refusal);
    // The chooser returns the path the failure was prepared for, so the export is refused there.
    chooser.nextFileName = refusal.path();
    ::action(window, qPrintable(action))->trigger();
    QCOMPARE(chooser.warnings.size(), 1);
    const QString message = chooser.warnings.first();
    VERIFY_NAMES_REFUSAL(message, refusal.path(), refusal);
    // After the refusal no file, not even part of one, is left at that path.
    QVERIFY(!QFile::exists(refusal.path()));
}

void TestMonWindow::printSlicesPages_data()
{
    // The length of the series, counted in widths of the visible page area; the page count is the
    // rounded-up number of widths.
    QTest::addColumn<double>("widths");
    QTest::addColumn<bool>("selectedOnly");
    QTest::addColumn<int>("pages");
    QTest::newRow("one visible width") << 1.0 << false << 1;
    QTest::newRow("two and a half widths") << 2.5 << false << 3;
    QTest::newRow("a selected block of two and a half widths") << 2.5 << true << 3;
}

void TestMonWindow::printSlicesPages()
{
    QFETCH(double, widths);
    QFETCH(bool, selectedOnly);
    QFETCH(int, pages);
    const QString pdf = m_dir.filePath(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);

    // The visible width and the point spacing on the page, from a first print.
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile probe;
    probe.setString(QStringLiteral("plotdata"), QStringLiteral("plots"),
                    storedText(ramp(10, 100), {}));
    probe.setString(QStringLiteral("plotdata"), QStringLiteral("plote"),
                    storedText(ramp(10, 50), {}));
    QVERIFY(window.setDataFile(&probe));
    window.paintRequested(&printer);
    LinePlotWidget *area = window.plotWidget()->plotAt(0)->plot;
    {
        QPainter painter(&printer);
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        window.plotWidget()->paintVisiblePlots(&painter, QRect(QPoint(0, 0), page.size()), false,
                                               true);
    }
    const int visible = window.plotWidget()->viewportWidth();
    const int spacing = area->pixelsPerPoint();
    QVERIFY(visible > 0 && spacing > 0);
    // One width is exactly visible / spacing points, which fit on one page; 2.5 widths round up.
    // With, say, 800 visible pixels and 4 pixels a point, that gives 200 points, or 500 points and
    // three pages.
    const int count =
        widths == 1.0 ? visible / spacing : int(std::ceil(widths * visible / spacing));

    DataFile data;
    // For the selected case, 50 more samples sit before and after the block, so only the selected
    // part decides the page count.
    const int extra = selectedOnly ? 50 : 0;
    data.setString(QStringLiteral("plotdata"), QStringLiteral("plots"),
                   storedText(ramp(count + 2 * extra, 100), {}));
    data.setString(QStringLiteral("plotdata"), QStringLiteral("plote"),
                   storedText(ramp(count + 2 * extra, 50), {}));
    QVERIFY(window.setDataFile(&data));
    // A scroll position the print must leave as it was when the series is wider than one page.
    window.plotWidget()->setScrollPosition(40, false);
    if (selectedOnly) {
        select(window, extra, extra + count - 1);
        // Print selected prints from the preview; the painting is the same as here.
        whenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog *preview) {
            window.paintRequested(&printer);
            preview->reject();
        });
        action(window, "actionPrintSelected")->trigger();
    } else {
        window.paintRequested(&printer);
    }
    QCOMPARE(pdfPages(pdf), pages);
    // The window keeps its series and its place (none when all fits).
    QCOMPARE(currentPoints(window, 0).size(), count + 2 * extra);
    // After printing, the window holds the same series. Its position is back at 40 when the series
    // is wider than one page, and 0 when all of it fits.
    QCOMPARE(window.plotWidget()->scrollPosition(), widths > 1 ? 40 : 0);
}

void TestMonWindow::printOnANarrowPageEnds()
{
    // A page narrower than the plot's margins leaves no width for the series.
    const QString pdf = m_dir.filePath(QStringLiteral("narrow.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QSizeF(12, 100), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile data;
    QVERIFY(data.load(fixture));
    QVERIFY(window.setDataFile(&data));
    window.paintRequested(&printer);
    // The page leaves the series no width, yet printing ends after writing one page.
    QVERIFY(window.plotWidget()->viewportWidth() <= 0);
    QCOMPARE(pdfPages(pdf), 1);
}

void TestMonWindow::statisticsLabelsNeedEditing_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("may edit") << true;
    QTest::newRow("may not edit") << false;
}

void TestMonWindow::statisticsLabelsNeedEditing()
{
    QFETCH(bool, editing);
    // Drops only the editing option; CSV export stays on.
    if (!editing)
        setOptions(R"({"view":{"export_to_csv":true}})");
    FakeDialogChooser chooser;
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile data;
    QVERIFY(data.load(fixture));
    QVERIFY(window.setDataFile(&data));
    window.show();
    QSignalSpy changes(&window, &ExpWindow::expDataChanged);
    QString title;
    int statisticsPlots = 0;
    // The text the chooser gives when the statistics window asks for a label.
    chooser.nextText = QStringLiteral("Door");
    // The statistics window is modal, so its handler reads the title and the plot count,
    // right-clicks sample 500 and then closes the window.
    whenShown<MonStatwindow>([&](MonStatwindow *statistics) {
        title = statistics->windowTitle();
        statisticsPlots = statistics->plotWidget()->plotCount();
        statistics->rightClicked(500);
        statistics->reject();
    });
    action(window, "actionStatistics")->trigger();
    QCOMPARE(
        title,
        QStringLiteral("Statistics - %1 [*]").arg(data.displayName()));
    QCOMPARE(statisticsPlots, 5);
    // With editing allowed, the right-click labels sample 500 in plots 0 and 3 and marks the
    // window modified with one change signal; without it, nothing changes.
    QCOMPARE(window.plotWidget()->plotAt(0)->plot->pointLabel(500),
             editing ? QStringLiteral("Door") : QString());
    QCOMPARE(window.plotWidget()->plotAt(3)->plot->pointLabel(500),
             editing ? QStringLiteral("Door") : QString());
    QCOMPARE(changes.count(), editing ? 1 : 0);
    QCOMPARE(window.isWindowModified(), editing);
}

void TestMonWindow::meditationStatisticsOffersItsPlots()
{
    MedWindow window;
    DataFile data;
    data.setString(QStringLiteral("meddata"), QStringLiteral("plots"),
                   storedText(ramp(30, 100), {}));
    data.setString(QStringLiteral("meddata"), QStringLiteral("plote"),
                   storedText(ramp(30, 50), {}));
    data.setString(QStringLiteral("meddata"), QStringLiteral("plotm"), storedText(ramp(30, 1), {}));
    QVERIFY(window.setDataFile(&data));
    // Turns on the plot at index 1 besides the entropy plot shown by default.
    window.plotWidget()->setPlotVisible(1, true, true);
    window.show();
    QStringList shown;
    int plots = 0;
    whenShown<MonStatwindow>([&](MonStatwindow *statistics) {
        MultiPlotWidget *stack = statistics->plotWidget();
        plots = stack->plotCount();
        for (int p = 0; p < stack->plotCount(); ++p)
            if (stack->plotAt(p)->viewAction->isChecked())
                shown << stack->plotAt(p)->key;
        statistics->reject();
    });
    action(window, "actionStatistics")->trigger();
    QCOMPARE(plots, 7);
    // The statistics window offers all seven plots but checks only the two the main window shows,
    // in stack order: plote and plotm.
    QCOMPARE(shown, QStringList({ "plote", "plotm" }));
}

void TestMonWindow::pictureTableAndCloud()
{
    FakeDialogChooser chooser;
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile data;
    QVERIFY(showFixture(window, data));
    // The default file name, which the dialog's start path for the picture must end with, plus
    // .png.
    const QString name = data.defaultSaveFileName(QString(), QString());

    chooser.nextFileName = m_dir.filePath(QStringLiteral("plots.png"));
    action(window, "actionSave_as_picture")->trigger();
    QCOMPARE(chooser.filters.last(), QStringLiteral("PNG files (*.png)"));
    QCOMPARE(QFileInfo(chooser.startPaths.last()).fileName(), name + QStringLiteral(".png"));
    const QImage picture(chooser.nextFileName);
    QVERIFY(!picture.isNull());
    // The picture must not be a thin strip: its height is more than a quarter of its width.
    QVERIFY(picture.height() > picture.width() / 4);

    chooser.nextFileName = m_dir.filePath(QStringLiteral("plots.csv"));
    action(window, "actionExport_to_CSV")->trigger();
    QVERIFY(chooser.warnings.isEmpty());
    const QJsonArray table = csvRows(chooser.nextFileName);
    // One header row plus one row for each of the 1200 samples.
    QCOMPARE(table.size(), 1201);
    const QJsonArray head = table.at(0).toArray();
    QCOMPARE(head.at(1).toString(), QStringLiteral("Label"));
    QCOMPARE(head.at(2).toString(), QStringLiteral("Area"));
    QCOMPARE(head.at(6).toString(), QStringLiteral("Entropy"));

    // The analysis view and the point cloud, a window of its own.
    action(window, "actionAnalysis")->trigger();
    QVERIFY(window.plotWidget()->analysisMode());
    // The cloud opens as a top-level window of its own, so it is found among the application's
    // top-level widgets.
    action(window, "actionCloud")->trigger();
    EnvironmentCloudWidget *cloud = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<EnvironmentCloudWidget *>(top))
            cloud = found;
    QVERIFY(cloud);
    QVERIFY(cloud->isVisible());
    QVERIFY(cloud->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!cloud->parameters().isEmpty());
    QPointer<EnvironmentCloudWidget> guard(cloud);
    cloud->close();
    // WA_DeleteOnClose deletes the cloud later, not at close, so the guarded pointer is polled
    // until it becomes null.
    QTRY_VERIFY(!guard);
}

void TestMonWindow::endToEnd()
{
    FakeDialogChooser chooser;
    MonWindow window(nullptr, nullptr, { 0, 1 });
    DataFile data;
    QVERIFY(showFixture(window, data));

    // Hourly labels through the labels dialog's interval labels.
    answerWithHourlyLabels();
    action(window, "actionEdit_labels")->trigger();
    QVERIFY(window.isWindowModified());
    // One more in the statistics window.
    chooser.nextText = QStringLiteral("Door");
    // As in statisticsLabelsNeedEditing, the right-click labels sample 500 with "Door".
    whenShown<MonStatwindow>([](MonStatwindow *statistics) {
        statistics->rightClicked(500);
        statistics->reject();
    });
    action(window, "actionStatistics")->trigger();

    const QString copy = m_dir.filePath(QStringLiteral("labelled.lvd"));
    QFile::remove(copy);
    // Renaming the data file before the save keeps the fixture as it is and writes the labelled
    // experiment to a new file.
    data.setFileName(copy);
    QVERIFY(window.save());
    QCOMPARE(xmllintErrors(copy), QString());

    DataFile reloaded;
    QVERIFY(reloaded.load(copy));
    MonWindow second(nullptr, nullptr, { 0, 1 });
    QVERIFY(second.setDataFile(&reloaded));
    QStringList labels;
    const PlotPoints points = currentPoints(second, 0);
    for (int i = 0; i < points.size(); ++i)
        if (!points.at(i).label.isEmpty())
            labels << QStringLiteral("%1=%2").arg(i).arg(points.at(i).label);
    // Three hourly labels, at samples 360, 720 and 1080, plus the statistics label at 500, all
    // survive the save and the reload.
    QCOMPARE(labels, QStringList({ "360=1 h", "500=Door", "720=2 h", "1080=3 h" }));
    const QString text = second.viewData();
    QVERIFY(text.contains(QStringLiteral("!expdatasplitter!lbl;500;Door!expdatasplitter!")));
    // Each of the 1200 sample records and each of the 4 label records is preceded by one splitter,
    // giving 1204.
    QCOMPARE(text.count(QStringLiteral("!expdatasplitter!")), 1200 + 4);
}

// Creates the application object that the widgets need and runs every private slot in declaration
// order, with the data rows first for each test that has them.
QTEST_MAIN(TestMonWindow)
#include "tst_monwindow.moc"
