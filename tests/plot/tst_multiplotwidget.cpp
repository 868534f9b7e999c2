/*
 * Qt Test cases for MultiPlotWidget, a stack of line plots fed either by live samples
 * (appendEnvironmentValues) or by series loaded from DataFile groups. The anonymous-namespace
 * helpers build point lists, serialized series text and two-series experiment files, which the
 * tests load into a stack. The tests then check computed plots, cuts and undo, shared selection,
 * visibility, settings, export and rendering. CSV, XLSX and INI output is read back by a separate
 * python3 process rather than by this codebase. initTestCase points AppConfig at a config file in
 * the temporary directory, and settingsRoundTrip reads that same file later.
 */
#include "core/appconfig.h"
#include "data/datafile.h"
#include "plot/lineplotwidget.h"
#include "plot/multiplotwidget.h"
#include "plot/plotpointfunctions.h"
#include "reports/csvfile.h"
#include "tests/widgets/fakedialogchooser.h"
#include "tests/writefailure.h"
#include "widgets/legendwidget.h"

#include <QtTest>
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Epoch seconds of the first sample; each helper gives sample i the time startTime + i, so export
// dates and times are derived from this value.
constexpr qint64 startTime = 1700000000;

// Builds PlotPoints one second apart with empty labels, so values.at(i) is stamped startTime + i.
PlotPoints pointsOf(const QVector<double> &values)
{
    PlotPoints points;
    for (int i = 0; i < values.size(); ++i)
        points.append({ values.at(i), startTime + i, QString() });
    return points;
}

// Gives a non-constant series so that deviation-based plots get nonzero spreads. For example, i =
// 0 gives base, i = 1 gives base + 4, and i = 8 gives base + 3 + 8 = base + 11.
QVector<double> varying(int count, double base)
{
    QVector<double> values;
    for (int i = 0; i < count; ++i)
        values << base + (i % 7) * 3 + (i % 13);
    return values;
}

// The stored text of one series, as an experiment file holds it.
QString storedText(const QVector<double> &values, const QString &label = QString(), int at = -1)
{
    // A throwaway LinePlotWidget serializes the series, so the text matches what the widget itself
    // would store. With the default at of -1, no label is set.
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("s"));
    for (int i = 0; i < values.size(); ++i)
        plot.appendPoint(values.at(i), startTime + i, false);
    if (at >= 0)
        plot.setLabel(label, at, false);
    return plot.storedText(false);
}

// The area series goes under key "plots" with label "Start" on point 2, and the intensity series
// goes under "plote" without labels. Both are stored in group "plotdata".
std::unique_ptr<DataFile> experiment(const QVector<double> &area, const QVector<double> &intensity,
                                     const QString &comments)
{
    auto file = std::make_unique<DataFile>();
    file->setString(QStringLiteral("plotdata"), QStringLiteral("plots"),
                    storedText(area, QStringLiteral("Start"), 2));
    file->setString(QStringLiteral("plotdata"), QStringLiteral("plote"), storedText(intensity));
    file->setComments(comments);
    return file;
}

// Runs python3 -c with the script and passes arguments as sys.argv[1:]. Output is trimmed, so
// multi-line results split cleanly on '\n'. On a timeout after 60 s or a nonzero exit, the stderr
// text comes back with a prefix, so a failure shows up as a readable QCOMPARE mismatch.
QString runPython(const QString &script, const QStringList &arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList { QStringLiteral("-c"), script } + arguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QStringLiteral("python failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// Returns the index of the first point at or after from that has a value, or -1 if none does. The
// tests use it to see where a computed plot starts producing values.
int firstValueIndex(const PlotPoints &points, int from)
{
    for (int i = from; i < points.size(); ++i)
        if (points.at(i).hasValue())
            return i;
    return -1;
}

} // namespace

class TestMultiPlotWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pointFunctions_data();
    void pointFunctions();
    void liveSamplesAndStartMark();
    void experimentSeries();
    void storesOnlyStoredPlots();
    void lastVisiblePlotStays();
    void selectionIsShared();
    void visiblePlotsOfAStackNotShown();
    void settingsRoundTrip();
    void exportOneExperimentCsv();
    void exportTwoExperimentsXlsx();
    void exportFailureIsReported();
    void picture();
    void meditationStack();

private:
    // Holds config.ini and every exported file; the directory goes away with the test object.
    QTemporaryDir m_dir;
};

void TestMultiPlotWidget::initTestCase()
{
    // Fixes the application font so that text in the plots does not depend on the machine's
    // default font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    QVERIFY(m_dir.isValid());
    // Loading from the temporary directory keeps saveSettings in settingsRoundTrip away from any
    // real configuration.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestMultiPlotWidget::pointFunctions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVector<double>>("a");
    QTest::addColumn<QVariantMap>("context");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");

    QVector<double> ramp;
    for (int i = 1; i <= 600; ++i)
        ramp << i;
    const QVariantMap fromStart { { QStringLiteral("startindex"), 0 } };
    const QVariantMap from300 { { QStringLiteral("startindex"), 300 } };
    // Expected results of PlotPoint::noValue mean the function reports no value at that index.
    const double none = PlotPoint::noValue;
    // Twenty consecutive whole numbers spread by sqrt(35); 180 of them by sqrt(180 x 181 / 12).
    const double d20 = std::sqrt(35.0);
    const double d180 = std::sqrt(180.0 * 181.0 / 12.0);
    // Entropy compares the spread of the 180-point window with that of the 20-point window as a
    // percentage. The result is (1 - sqrt(2715)/sqrt(35)) * 100, which is negative for a ramp.
    const double entropy = (1 - d180 / d20) * 100;

    // 1000 * 50 * 4e-6 = 0.2, using the constant b of 50 set up in pointFunctions.
    QTest::newRow("energy") << "energy" << QVector<double> { 1000 } << QVariantMap() << 0 << 0.2;
    // With no earlier points to fill a window, deviation starts producing values only at index 20.
    QTest::newRow("deviation at 19") << "deviation" << ramp << QVariantMap() << 19 << none;
    QTest::newRow("deviation at 20") << "deviation" << ramp << QVariantMap() << 20 << d20;
    // Thirty zeros give no deviation value even past index 20.
    QTest::newRow("deviation of zeros")
        << "deviation" << QVector<double>(30, 0.0) << QVariantMap() << 25 << none;
    QTest::newRow("entropy at 179") << "entropy" << ramp << fromStart << 179 << none;
    QTest::newRow("entropy at 180") << "entropy" << ramp << fromStart << 180 << entropy;
    // Measured from startindex 300, the first value again needs 180 points, so it appears at 300 +
    // 180 = 480 and not at 479.
    QTest::newRow("entropy at 479 after 300") << "entropy" << ramp << from300 << 479 << none;
    QTest::newRow("entropy at 480 after 300") << "entropy" << ramp << from300 << 480 << entropy;
    // Without a startindex in the context, entropy never produces a value.
    QTest::newRow("entropy without start") << "entropy" << ramp << QVariantMap() << 400 << none;
    // A constant series has zero spread, and entropy must then report no value rather than divide
    // by it.
    QTest::newRow("entropy of a flat window")
        << "entropy" << QVector<double>(300, 5.0) << fromStart << 250 << none;
    QVector<double> gap = ramp;
    // -1e6 stands for a missing sample; the export tests also show such points as empty cells.
    gap[200] = -1e6;
    QTest::newRow("deviation at a missing point")
        << "deviation" << gap << QVariantMap() << 200 << none;
    QTest::newRow("entropy at a missing point") << "entropy" << gap << fromStart << 200 << none;
    QTest::newRow("mid area at a missing point")
        << "midarea" << gap << QVariantMap() << 200 << none;
}

void TestMultiPlotWidget::pointFunctions()
{
    QFETCH(QString, function);
    QFETCH(QVector<double>, a);
    QFETCH(QVariantMap, context);
    QFETCH(int, index);
    QFETCH(double, expected);
    const QMap<QString, PlotPointFunction> functions {
        { QStringLiteral("energy"), computeEnergyPoint },
        { QStringLiteral("deviation"), computeAreaDeviationPoint },
        { QStringLiteral("entropy"), computeEntropyPoint },
        { QStringLiteral("midarea"), computeMidAreaPoint },
    };
    // Every function gets a second series of the same length, held at 50.
    const PlotPoints b = pointsOf(QVector<double>(a.size(), 50.0));
    // An unknown function name would yield a default-constructed PlotPointFunction, so names here
    // must match the map keys.
    const double value = functions.value(function)(pointsOf(a), b, context, index);
    QVERIFY2(std::fabs(value - expected) < 1e-9,
             qPrintable(QStringLiteral("%1 instead of %2").arg(value).arg(expected)));
}

void TestMultiPlotWidget::liveSamplesAndStartMark()
{
    MultiPlotWidget stack;
    stack.addSeries(QStringLiteral("live"));
    const QVector<double> area = varying(600, 100);
    // Sample 300 is appended before markStartIndex is called, so the start mark is index 300.
    for (int i = 0; i < 600; ++i) {
        stack.appendEnvironmentValues(area.at(i), 50, uint(startTime + i), false);
        if (i == 300)
            stack.markStartIndex();
    }
    const PlotPoints energy = stack.findPlot(QStringLiteral("ploten"))->plot->lastSeriesPoints();
    QCOMPARE(energy.size(), 600);
    // Live energy uses the same product as experiments: area * intensity * 4e-6.
    QCOMPARE(energy.at(7).value, area.at(7) * 50 * 4e-6);
    QCOMPARE(stack.lastValue(QStringLiteral("plots")), area.last());
    QCOMPARE(
        firstValueIndex(stack.findPlot(QStringLiteral("plotdev"))->plot->lastSeriesPoints(), 0),
        20);
    // Live, entropy counts only from the start mark.
    const PlotPoints entropy = stack.findPlot(QStringLiteral("plotm"))->plot->lastSeriesPoints();
    // The start mark at 300 plus the 180-point window gives 480.
    QCOMPARE(firstValueIndex(entropy, 0), 480);
    // Both timestamps are startTime-based, so last minus first is (startTime + 599) - startTime =
    // 599.
    QCOMPARE(stack.secondsFromIndex(0), 599);

    // A cut recomputes the plots and drops the start mark.
    for (int p = 0; p < stack.plotCount(); ++p) {
        stack.plotAt(p)->plot->setSelectionStart(550);
        stack.plotAt(p)->plot->setSelectionEnd(599);
    }
    QSignalSpy changed(&stack, &MultiPlotWidget::selectionChanged);
    stack.cutSelection();
    QCOMPARE(changed.count(), 1);
    // Removing points 550 to 599 leaves 600 - 50 = 550.
    QCOMPARE(stack.maxPointCount(), 550);
    const PlotPoints recomputed = stack.findPlot(QStringLiteral("plotm"))->plot->lastSeriesPoints();
    QCOMPARE(recomputed.size(), 550);
    // With the start mark gone, entropy counts from index 0 again and starts at 180, not 480.
    QCOMPARE(firstValueIndex(recomputed, 0), 180);
    // Index 301 would have no value if the old mark at 300 were still in use.
    QVERIFY(recomputed.at(301).hasValue());

    // Undo brings back the stored plots and computes the others anew.
    stack.undoCut();
    // Both the stored area plot and the recomputed deviation plot are back to their full 600
    // points.
    QCOMPARE(stack.findPlot(QStringLiteral("plots"))->plot->lastSeriesPoints().size(), 600);
    QCOMPARE(stack.findPlot(QStringLiteral("plotdev"))->plot->lastSeriesPoints().size(), 600);
}

void TestMultiPlotWidget::experimentSeries()
{
    MultiPlotWidget stack;
    // Has an area series but no "plote" intensity key, so the file is rejected.
    auto noIntensity = std::make_unique<DataFile>();
    noIntensity->setString(QStringLiteral("plotdata"), QStringLiteral("plots"),
                           storedText({ 1, 2, 3 }));
    QVERIFY(!stack.addExperimentSeries(noIntensity.get(), QStringLiteral("plotdata"),
                                       QStringLiteral("x")));
    // A rejected file leaves no partial series in any plot.
    for (int p = 0; p < stack.plotCount(); ++p)
        QCOMPARE(stack.plotAt(p)->plot->seriesCount(), 0);

    const auto file = experiment(varying(250, 1000), QVector<double>(250, 50), "after lunch");
    QVERIFY(stack.addExperimentSeries(file.get(), QStringLiteral("plotdata"),
                                      QStringLiteral("Monday")));
    for (int p = 0; p < stack.plotCount(); ++p) {
        // Each plot, stored or computed, gets one series that takes the given name and the file's
        // comments.
        const LinePlotWidget *plot = stack.plotAt(p)->plot;
        QCOMPARE(plot->seriesCount(), 1);
        QCOMPARE(plot->series(0)->name, QStringLiteral("Monday"));
        QCOMPARE(plot->series(0)->comment, QStringLiteral("after lunch"));
        QCOMPARE(plot->series(0)->points.size(), 250);
        // Computed plots take the labels of the area series.
        if (stack.plotAt(p)->key != QStringLiteral("plote"))
            QCOMPARE(plot->series(0)->points.at(2).label, QStringLiteral("Start"));
    }
    const PlotPoints energy = stack.findPlot(QStringLiteral("ploten"))->plot->lastSeriesPoints();
    // varying(250, 1000) starts at 1000, so energy at point 0 is 1000 * 50 * 4e-6 = 0.2.
    QCOMPARE(energy.at(0).value, 1000 * 50 * 4e-6);
    // Experiments set startindex 0, so entropy starts at 180, unlike the live case.
    QCOMPARE(stack.findPlot(QStringLiteral("plotm"))->properties.toMap().value("startindex"),
             QVariant(0));
    QCOMPARE(firstValueIndex(stack.findPlot(QStringLiteral("plotm"))->plot->lastSeriesPoints(), 0),
             180);
}

void TestMultiPlotWidget::storesOnlyStoredPlots()
{
    MultiPlotWidget stack;
    const auto source = experiment(varying(40, 100), QVector<double>(40, 30), QString());
    QVERIFY(
        stack.addExperimentSeries(source.get(), QStringLiteral("plotdata"), QStringLiteral("a")));
    DataFile target;
    QVERIFY(stack.storeSeries(&target, QStringLiteral("plotdata"), false));
    const QString missing = QStringLiteral("missing");
    // The area text round-trips unchanged from the source file.
    QCOMPARE(target.getString(QStringLiteral("plotdata"), QStringLiteral("plots")),
             source->getString(QStringLiteral("plotdata"), QStringLiteral("plots")));
    QVERIFY(!target.getString(QStringLiteral("plotdata"), QStringLiteral("plote")).isEmpty());
    // getString returns the given default when the key is absent, so "missing" shows the computed
    // plots (energy, entropy) are not written.
    QCOMPARE(target.getString(QStringLiteral("plotdata"), QStringLiteral("ploten"), missing),
             missing);
    QCOMPARE(target.getString(QStringLiteral("plotdata"), QStringLiteral("plotm"), missing),
             missing);
}

void TestMultiPlotWidget::lastVisiblePlotStays()
{
    MultiPlotWidget stack;
    // The test shows the stack and waits for it, so isVisible reflects real on-screen state.
    stack.resize(600, 800);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    // Hiding everything this way still leaves the last plot shown, and its view action stays
    // checked.
    stack.setAllPlotsVisible(false, false);
    for (int p = 0; p < stack.plotCount() - 1; ++p) {
        QVERIFY(!stack.plotAt(p)->plot->isVisible());
        QVERIFY(!stack.plotAt(p)->viewAction->isChecked());
    }
    PlotEntry *last = stack.plotAt(stack.plotCount() - 1);
    QVERIFY(last->plot->isVisible());
    QCOMPARE(stack.firstVisiblePlot(), last);

    // Unchecking the only visible plot in the view menu leaves it checked and shown.
    last->viewAction->trigger();
    QVERIFY(last->viewAction->isChecked());
    QVERIFY(last->plot->isVisible());

    // In this stack, view menu action 1 corresponds to plotAt(1).
    stack.viewMenu()->actions().at(1)->trigger();
    QVERIFY(stack.plotAt(1)->plot->isVisible());
    // With the second argument true, even the last plot is hidden and firstVisiblePlot returns
    // null.
    stack.setAllPlotsVisible(false, true);
    QVERIFY(!stack.firstVisiblePlot());
}

// A stack that is not on screen (a copy for printing, a window not shown yet) still knows which
// plots it shows, and a copy of it shows the same.
void TestMultiPlotWidget::visiblePlotsOfAStackNotShown()
{
    MultiPlotWidget stack;
    // Hiding plot 0 makes plot 1 the first one shown.
    stack.setPlotVisible(0, false, false);
    QCOMPARE(stack.firstVisiblePlot(), stack.plotAt(1));
    stack.setAllPlotsVisible(false, false);
    QCOMPARE(stack.firstVisiblePlot(), stack.plotAt(stack.plotCount() - 1));
    // Now only plot 2 and the last plot are marked shown.
    stack.setPlotVisible(2, true, false);
    MultiPlotWidget copy;
    copy.copyViewState(stack);
    for (int p = 0; p < stack.plotCount(); ++p)
        QCOMPARE(!copy.plotAt(p)->plot->isHidden(), p == 2 || p == stack.plotCount() - 1);
    QCOMPARE(copy.firstVisiblePlot(), copy.plotAt(2));
}

void TestMultiPlotWidget::selectionIsShared()
{
    MultiPlotWidget stack;
    stack.addSeries(QStringLiteral("live"));
    for (int i = 0; i < 100; ++i)
        stack.appendEnvironmentValues(100 + i, 50, uint(startTime + i), false);
    stack.setSelectionEnabled(true);
    stack.resize(700, 1200);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    // Repainting first lays out plotRect and pixelsPerPoint before any positions are computed from
    // them.
    LinePlotWidget *plot = stack.plotAt(2)->plot;
    plot->repaint();
    QSignalSpy changed(&stack, &MultiPlotWidget::selectionChanged);
    const int ppp = plot->pixelsPerPoint();
    // Maps a point index to the middle of its pixel column on the plot's vertical center. For
    // example, point 8 lands at plotRect().left() + 8 * ppp + ppp / 2.
    const auto at = [&](int point) {
        return QPoint(plot->plotRect().left() + point * ppp + ppp / 2,
                      plot->plotRect().center().y());
    };
    // Dragging right to left leaves start 8 and end 3 as given, without swapping, and every plot
    // in the stack gets that range.
    QTest::mousePress(plot, Qt::RightButton, Qt::NoModifier, at(8));
    QTest::mouseRelease(plot, Qt::RightButton, Qt::NoModifier, at(3));
    QVERIFY(changed.count() >= 2);
    for (int p = 0; p < stack.plotCount(); ++p) {
        QCOMPARE(stack.plotAt(p)->plot->selectionStart(), 8);
        QCOMPARE(stack.plotAt(p)->plot->selectionEnd(), 3);
    }
    QVERIFY(stack.hasSelection());
    changed.clear();
    // Clearing emits selectionChanged exactly once, even though every plot in the stack is
    // cleared.
    stack.clearSelection(true);
    QCOMPARE(changed.count(), 1);
    for (int p = 0; p < stack.plotCount(); ++p)
        QVERIFY(!stack.plotAt(p)->plot->hasSelection());
}

void TestMultiPlotWidget::settingsRoundTrip()
{
    {
        // This stack lives in its own block, so it is destroyed before the file is read back.
        MultiPlotWidget stack;
        stack.resize(600, 800);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        stack.setPlotVisibleByKey(QStringLiteral("plotdev"), false, false);
        stack.setLabelColor(QColor(10, 20, 30));
        stack.setFontSize(13);
        stack.saveSettings(QStringLiteral("plots"));
    }
    // Written to the settings file (read back by an independent INI reader).
    const QString path = m_dir.filePath(QStringLiteral("config.ini"));
    // Reloading makes AppConfig reread what saveSettings wrote to the file.
    AppConfig::instance()->load(path);
    // Keys are named <plot key>_visible plus FontSize under the group passed to saveSettings.
    // Booleans are written as false/true.
    QCOMPARE(
        runPython(QStringLiteral("import configparser,sys\n"
                                 "c=configparser.RawConfigParser()\nc.read(sys.argv[1])\n"
                                 "print(c['plots']['plotdev_visible'], c['plots']['plots_visible'],"
                                 " c['plots']['FontSize'])\n"),
                  { path }),
        QStringLiteral("false true 13"));

    MultiPlotWidget stack;
    stack.resize(600, 800);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    stack.loadSettings(QStringLiteral("plots"));
    QVERIFY(!stack.findPlot(QStringLiteral("plotdev"))->viewAction->isChecked());
    QVERIFY(!stack.findPlot(QStringLiteral("plotdev"))->plot->isVisible());
    QVERIFY(stack.findPlot(QStringLiteral("plots"))->plot->isVisible());
    QCOMPARE(stack.labelColor(), QColor(10, 20, 30));
    // The saved font size reaches the plots themselves, checked here on plotAt(4).
    QCOMPARE(stack.plotAt(4)->plot->fontSize(), 13);

    // A group without visibility keys keeps what is shown.
    stack.setPlotVisibleByKey(QStringLiteral("plotdev"), true, false);
    stack.setPlotVisibleByKey(QStringLiteral("plote"), false, false);
    // "envplotsget" was never written, so no visibility keys exist there and the current shown and
    // hidden states remain.
    stack.loadSettings(QStringLiteral("envplotsget"));
    QVERIFY(stack.findPlot(QStringLiteral("plotdev"))->plot->isVisible());
    QVERIFY(!stack.findPlot(QStringLiteral("plote"))->plot->isVisible());
}

void TestMultiPlotWidget::exportOneExperimentCsv()
{
    MultiPlotWidget stack;
    QVector<double> area = varying(30, 1000);
    // Point 5 becomes a missing sample and is expected as an empty cell.
    area[5] = -1e6;
    // The intensity series is shorter: only its 25 rows are written.
    const auto file = experiment(area, QVector<double>(25, 50), QString());
    QVERIFY(stack.addExperimentSeries(file.get(), QStringLiteral("plotdata"), QStringLiteral("a")));

    FakeDialogChooser chooser;
    // FakeDialogChooser answers the save dialog with this path and records any warnings.
    chooser.nextFileName = m_dir.filePath(QStringLiteral("one.csv"));
    stack.exportCsv(nullptr, QStringLiteral("one"));
    QVERIFY(chooser.warnings.isEmpty());
    // The ';' delimiter lets decimal commas from the system locale stay inside a cell. The script
    // prints the row count, the header names after the first column, the first two cells of column
    // 0, and four chosen cells.
    const QString rows = runPython(
        QStringLiteral("import csv,sys\n"
                       "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='utf-8'),"
                       "delimiter=';'))\n"
                       "print(len(rows)); print('|'.join(rows[0][1:]))\n"
                       "print(rows[0][0]); print(rows[1][0]); print(rows[3][1])\n"
                       "print(repr(rows[6][2])); print(rows[1][2]); print(rows[1][4])\n"),
        { chooser.nextFileName });
    const QLocale locale;
    const QStringList lines = rows.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 8);
    // 26 rows is one header row plus the 25 intensity rows.
    QCOMPARE(lines.at(0), QStringLiteral("26"));
    QCOMPARE(lines.at(1), QStringLiteral("Label|Area|Intensity|Energy|Area deviation|Entropy"));
    // The header row's first cell holds the date of the first sample, and row 1 starts with its
    // time.
    QCOMPARE(lines.at(2),
             QDateTime::fromSecsSinceEpoch(startTime).toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(lines.at(3),
             QDateTime::fromSecsSinceEpoch(startTime).toString(QStringLiteral("hh:mm:ss")));
    // rows[3] is point 2, whose label is "Start"; rows[6][2] is the area of point 5, which is
    // missing.
    QCOMPARE(lines.at(4), QStringLiteral("Start"));
    QCOMPARE(lines.at(5), QStringLiteral("''"));
    // Numbers use the system locale with two decimals and no group separator. Area at point 0 is
    // 1000 and energy is 1000 * 50 * 4e-6 = 0.2.
    QCOMPARE(lines.at(6), locale.toString(1000.0, 'f', 2).remove(locale.groupSeparator()));
    QCOMPARE(lines.at(7), locale.toString(0.2, 'f', 2));
}

void TestMultiPlotWidget::exportTwoExperimentsXlsx()
{
    MultiPlotWidget stack;
    QVector<double> area = varying(30, 1000);
    // Row 4 holds point 0, so this missing point lands in row 4 + 4 = 8 of column 3.
    area[4] = -1e6;
    const auto first = experiment(area, QVector<double>(30, 50), QString());
    const auto second = experiment(varying(12, 500), QVector<double>(12, 40), QString());
    QVERIFY(stack.addExperimentSeries(first.get(), QStringLiteral("plotdata"),
                                      QStringLiteral("=cmd|' /C calc'!A0")));
    QVERIFY(stack.addExperimentSeries(second.get(), QStringLiteral("plotdata"),
                                      QStringLiteral("Tuesday")));

    FakeDialogChooser chooser;
    // The .xlsx suffix on the chosen name makes exportCsv write a workbook.
    chooser.nextFileName = m_dir.filePath(QStringLiteral("two.xlsx"));
    stack.exportCsv(nullptr, QStringLiteral("two"));
    QVERIFY(chooser.warnings.isEmpty());
    // The script prints data_type 's' for text and 'n' for numbers, and None for empty cells.
    const QString cells = runPython(
        QStringLiteral("import openpyxl,sys\n"
                       "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                       "print(ws.max_row, ws.max_column)\n"
                       "print(ws.cell(1,1).data_type, ws.cell(1,1).value)\n"
                       "print(ws.cell(1,8).value, ws.cell(3,9).value, ws.cell(3,10).value)\n"
                       "print(ws.cell(2,1).value)\n"
                       "print(ws.cell(4,3).data_type, ws.cell(4,3).value, ws.cell(8,3).value)\n"
                       "print(ws.cell(4,10).value, ws.cell(16,10).value)\n"),
        { chooser.nextFileName });
    const QStringList lines = cells.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() == 6, qPrintable(cells));
    // 30 data rows below the names and headers; 7 columns per experiment.
    QCOMPARE(lines.at(0), QStringLiteral("33 14"));
    // A name that looks like a formula stays text.
    QCOMPARE(lines.at(1), QStringLiteral("s =cmd|' /C calc'!A0"));
    // The second experiment starts at column 8, so its Label and Area headers sit in columns 9 and
    // 10 of row 3.
    QCOMPARE(lines.at(2), QStringLiteral("Tuesday Label Area"));
    QCOMPARE(lines.at(3), QStringLiteral("None"));
    QCOMPARE(lines.at(4), QStringLiteral("n 1000 None"));
    // The second experiment has 12 points in rows 4 to 15, so row 16 of its Area column is empty.
    QCOMPARE(lines.at(5), QStringLiteral("500 None"));
}

void TestMultiPlotWidget::exportFailureIsReported()
{
    MultiPlotWidget stack;
    FakeDialogChooser chooser;
    const WriteFailure refusal(WriteFailure::MissingFolder, m_dir.path(), QStringLiteral("t.csv"));
    // Prepares the write failure described by refusal, and the dialog then hands back its path.
    PREPARE_WRITE_FAILURE(refusal);
    chooser.nextFileName = refusal.path();
    // Nothing to export: no file is asked for.
    stack.exportCsv(nullptr, QStringLiteral("t"));
    // With no series there is nothing to export, and the chooser records no caption.
    QVERIFY(chooser.captions.isEmpty());

    stack.addSeries(QStringLiteral("live"));
    stack.appendEnvironmentValues(100, 50, uint(startTime), false);
    stack.exportCsv(nullptr, QStringLiteral("t"));
    QCOMPARE(chooser.warnings.size(), 1);
    // The file and the system's reason.
    VERIFY_NAMES_REFUSAL(chooser.warnings.first(), refusal.path(), refusal);

    // With no file name from the chooser, exportCsv adds no further warning.
    chooser.nextFileName.clear();
    stack.exportCsv(nullptr, QStringLiteral("t"));
    QCOMPARE(chooser.warnings.size(), 1);
}

void TestMultiPlotWidget::picture()
{
    MultiPlotWidget stack;
    stack.addSeries(QStringLiteral("live"));
    for (int i = 0; i < 60; ++i)
        stack.appendEnvironmentValues(100 + i % 9, 50 + i % 4, uint(startTime + i), false);
    stack.resize(500, 900);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    // Only "plots" and "plote" stay shown after these three calls.
    stack.setPlotVisibleByKey(QStringLiteral("plotdev"), false, false);
    stack.setPlotVisibleByKey(QStringLiteral("plotm"), false, false);
    stack.setPlotVisibleByKey(QStringLiteral("ploten"), false, false);
    const QPixmap picture = stack.toPixmap(false);
    // As tall as two of the last visible plot.
    const LinePlotWidget *last = stack.findPlot(QStringLiteral("plote"))->plot;
    // Two equally tall plots stacked give a picture as wide as one plot and twice its height.
    QCOMPARE(picture.size(), QSize(last->width(), 2 * last->height()));
    const QString file = m_dir.filePath(QStringLiteral("stack.png"));
    // The saved PNG must match the size that toPixmap produced.
    QVERIFY(stack.saveAsPicture(file, false));
    QCOMPARE(QImage(file).size(), picture.size());

    // A bound legend is joined to the right, 10 pixels apart.
    LegendWidget legend;
    stack.setLegendWidget(&legend);
    // The single "live" series gives the legend one row.
    stack.refreshLegend();
    QCOMPARE(legend.rowCount(), 1);
    const QPixmap withLegend = stack.toPixmap(false);
    QVERIFY(withLegend.width() > picture.width() + 10);
    // Joining the legend on the right changes only the width.
    QCOMPARE(withLegend.height(), picture.height());

    // Bands are laid out from the top of the rectangle given.
    QImage image(400, 600, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        // The bands start at y = 200, so row 199 keeps the black fill and the bottom row lies
        // inside a plot band.
        stack.paintVisiblePlots(&painter, QRect(0, 200, 400, 400), false, false);
    }
    QCOMPARE(image.pixelColor(5, 199), QColor(Qt::black));
    QCOMPARE(image.pixelColor(5, 599), QColor(Qt::white));
}

void TestMultiPlotWidget::meditationStack()
{
    MultiPlotWidget stack;
    stack.addMeditationPlots();
    // addMeditationPlots brings the stack to seven plots, and the seventh has no view menu entry.
    QCOMPARE(stack.plotCount(), 7);
    QVERIFY(!stack.plotAt(6)->viewAction->isVisible());
    QCOMPARE(stack.findPlot(QStringLiteral("plotm")), stack.plotAt(4));
    auto file = experiment(varying(200, 300), QVector<double>(200, 40), QString());
    // Area and intensity are copied from "plotdata" into "meddata", and "plotm" gets its own
    // stored series of constant 42.
    file->setString(QStringLiteral("meddata"), QStringLiteral("plots"),
                    file->getString(QStringLiteral("plotdata"), QStringLiteral("plots")));
    file->setString(QStringLiteral("meddata"), QStringLiteral("plote"),
                    file->getString(QStringLiteral("plotdata"), QStringLiteral("plote")));
    file->setString(QStringLiteral("meddata"), QStringLiteral("plotm"),
                    storedText(QVector<double>(200, 42.0)));
    QVERIFY(stack.addExperimentSeries(file.get(), QStringLiteral("meddata"), QStringLiteral("m")));
    // The constant 42 series from the file appears in plotAt(5), and plotAt(6) gets 200 points.
    QCOMPARE(stack.plotAt(5)->plot->series(0)->points.at(10).value, 42.0);
    QCOMPARE(stack.plotAt(6)->plot->series(0)->points.size(), 200);

    DataFile stored;
    // In this stack "plotm" is written back unchanged, whereas the default stack leaves it out
    // (see storesOnlyStoredPlots).
    QVERIFY(stack.storeSeries(&stored, QStringLiteral("meddata"), false));
    QCOMPARE(stored.getString(QStringLiteral("meddata"), QStringLiteral("plotm")),
             file->getString(QStringLiteral("meddata"), QStringLiteral("plotm")));
}

// QTEST_MAIN creates the application and runs initTestCase before the other slots, so every test
// sees the temporary configuration.
QTEST_MAIN(TestMultiPlotWidget)
#include "tst_multiplotwidget.moc"
