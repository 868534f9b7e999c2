/*
 * Exercises TrackerWidget against a SeriesService test backend. Each test fills the service with
 * scans at fixed local times and waits for their calculation. It then loads a card into a fresh
 * tracker and inspects the symbolic x axis, the numeric value axis, the value groups, the
 * biorhythm curves, the tooltip or the stored autoscale setting. The helpers in the anonymous
 * namespace turn local time strings into epoch seconds, wait for a card load to end, and sum up
 * which x positions hold values. The time zone is fixed once in initTestCase, and m_oneScan keeps
 * one calculated service across the rows of oneKindOfDigitNoOverlap only.
 */
#include "tests/views/seriesservice.h"

#include "../core/crudini.h"
#include "../textrecorder.h"

#include "core/appconfig.h"
#include "core/textutils.h"
#include "organcharts/trackerwidget.h"
#include "params/analysiszone.h"
#include "params/analysiszoneslist.h"
#include "plot/plotaxiszone.h"
#include "plot/qplotmultipointsarray.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget.h"
#include "views/experimentpropertymodel.h"
#include "widgets/datecombowidget.h"

#include <QCheckBox>
#include <QPainter>
#include <QComboBox>
#include <QProcess>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>

namespace {

// Keys for the two parameters: energy is parameter index 0 and stress is index 1. They are used
// both in scripted exp_getParams answers and in valuesOf lookups.
const QString energyPath = QStringLiteral("//*/params/common/Energy");
const QString stressPath = QStringLiteral("//*/params/common/Stress");

// Reads the string as local time, so it depends on the TZ set in initTestCase. For example,
// "2024-03-05 13:30:00" at three hours east of UTC is 10:30 UTC.
qint64 at(const QString &localTime)
{
    return QDateTime::fromString(localTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        .toSecsSinceEpoch();
}

// Sets the card and waits until the load it starts has ended (and the plot was redrawn).
bool loadCard(TrackerWidget &tracker, int card = SeriesService::demoCard)
{
    // The spy is created before setCardId so that the signal at the start of the load is not
    // missed.
    QSignalSpy spy(tracker.model(), &ExperimentPropertyModel::loadingChanged);
    tracker.setCardId(card);
    // At least two loadingChanged emissions plus loading() being false means a load has both begun
    // and ended. Waiting on loading() alone could return before the load started. The result is
    // false if calculationWait runs out.
    return QTest::qWaitFor([&] { return spy.count() >= 2 && !tracker.model()->loading(); },
                           calculationWait);
}

QStringList labelsOf(const TrackerWidget &tracker)
{
    // The static_cast requires the x axis to be a QPlotSymbolicAxis; this holds for every layout
    // these tests build.
    return static_cast<QPlotSymbolicAxis *>(tracker.plotWidget()->xAxis())->labels();
}

QPlotNumericAxis *valueAxisOf(const TrackerWidget &tracker)
{
    // The static_cast likewise requires a numeric y axis.
    return static_cast<QPlotNumericAxis *>(tracker.plotWidget()->yAxis());
}

// "index:count" for every x position that holds values.
QStringList occupied(const TrackerWidget &tracker)
{
    // Empty groups are skipped, so group sizes {1, 0, 2} give "0:1" and "2:2".
    QStringList result;
    const QVector<PlotValueGroup> &groups = tracker.mainSeries()->groups();
    for (int i = 0; i < groups.size(); ++i) {
        if (!groups.at(i).values.isEmpty())
            result.append(QStringLiteral("%1:%2").arg(i).arg(groups.at(i).values.size()));
    }
    return result;
}

} // namespace

class tst_TrackerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Buckets are local days and hours: three hours east of UTC, all year.
        qputenv("TZ", "Etc/GMT-3");
        // tzset makes the C runtime reread TZ at once. This must happen before any local time
        // string is turned into seconds, which is why it sits in initTestCase.
        tzset();
    }

    // The service shared by the rows of one function goes before the next function starts its own.
    void init()
    {
        // The test is by the running function's name. All rows of oneKindOfDigitNoOverlap reuse
        // one service, and any other function starts without it.
        if (m_oneScan
            && QLatin1String(QTest::currentTestFunction())
                != QLatin1String("oneKindOfDigitNoOverlap"))
            m_oneScan.reset();
    }
    // Releases the shared service when oneKindOfDigitNoOverlap was the last function to run.
    void cleanupTestCase() { m_oneScan.reset(); }

    // positions is the number of x slots: 24 hours for a one-day range, otherwise one per day
    // counting both ends. cyclePoints is the expected point count of each biorhythm curve: 0 in
    // hour mode, one per day otherwise.
    void xModes_data()
    {
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QStringList>("scans"); // local creation times
        QTest::addColumn<int>("positions");
        QTest::addColumn<QStringList>("labels"); // "index=label" of every non-empty label checked
        QTest::addColumn<QStringList>("occupied");
        QTest::addColumn<int>("cyclePoints");

        // The scan at midnight of 6 March lies outside the one-day range. Only hour 0 and hour 13,
        // where 13:30 falls, hold a value.
        QTest::newRow("one day") << QDate(2024, 3, 5) << QDate(2024, 3, 5)
                                 << QStringList { "2024-03-05 00:00:00", "2024-03-05 13:30:00",
                                                  "2024-03-06 00:00:00" }
                                 << 24 << QStringList { "0=00:00", "13=13:00", "23=23:00" }
                                 << QStringList { "0:1", "13:1" } << 0;
        // 1 January to 1 February is 31 days apart, so day mode with day-of-month labels still
        // applies. 23:59:59 on the last day lands in slot 31, whose label starts again at "01".
        QTest::newRow("31 days") << QDate(2024, 1, 1) << QDate(2024, 2, 1)
                                 << QStringList { "2024-02-01 23:59:59" } << 32
                                 << QStringList { "0=01", "30=31", "31=01" }
                                 << QStringList { "31:1" } << 32;
        // A scan at 00:00 belongs to the day it starts, slot 1, not to the day before.
        QTest::newRow("midnight starts the day")
            << QDate(2024, 1, 1) << QDate(2024, 1, 3) << QStringList { "2024-01-02 00:00:00" } << 3
            << QStringList { "0=01", "1=02", "2=03" } << QStringList { "1:1" } << 3;
        // Two scans on one day share one slot, hence "1:2".
        QTest::newRow("two on one day")
            << QDate(2024, 1, 1) << QDate(2024, 1, 3)
            << QStringList { "2024-01-02 09:00:00", "2024-01-02 18:00:00" } << 3
            << QStringList { "0=01", "1=02", "2=03" } << QStringList { "1:2" } << 3;
        // A 32-day span moves past the day mode. Only the listed month labels may be non-empty,
        // and the whole list is compared exactly.
        QTest::newRow("32 days: month labels")
            << QDate(2024, 1, 1) << QDate(2024, 2, 2) << QStringList() << 33
            << QStringList { "14=" + monthName(0) } << QStringList() << 33;
        QTest::newRow("20 January to 10 March")
            << QDate(2024, 1, 20) << QDate(2024, 3, 10) << QStringList() << 51
            << QStringList { "26=" + monthName(1) } << QStringList() << 51;
        QTest::newRow("15 January to 20 February")
            << QDate(2024, 1, 15) << QDate(2024, 2, 20) << QStringList() << 37
            << QStringList { "0=" + monthName(0), "31=" + monthName(1) } << QStringList() << 37;
    }

    // One row per x-axis mode. It checks the labels, the slot count, which slots are filled and
    // the biorhythm point count for each.
    void xModes()
    {
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(QStringList, scans);
        QFETCH(int, positions);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, occupied);
        QFETCH(int, cyclePoints);

        SeriesService service;
        QVERIFY(service.isValid());
        for (const QString &scan : scans)
            QVERIFY(service.addScan(ExperimentTypes::FULL_SCAN, at(scan), scan) > 0);
        QVERIFY(service.waitCalculated());
        TrackerWidget tracker;
        // A birthday is set so the three biorhythm curves get points; without one they stay empty,
        // as the biorhythms test shows.
        tracker.birthdayEdit()->setDate(QDate(1980, 6, 1));
        // The range is set before loadCard, so the load already uses it.
        tracker.model()->setDateRange(begin, end);
        QVERIFY(loadCard(tracker));

        const QStringList shown = labelsOf(tracker);
        QCOMPARE(shown.size(), positions);
        QCOMPARE(tracker.mainSeries()->groups().size(), positions);
        QStringList nonEmpty;
        for (int i = 0; i < shown.size(); ++i) {
            if (!shown.at(i).isEmpty())
                nonEmpty.append(QStringLiteral("%1=%2").arg(i).arg(shown.at(i)));
        }
        // The hour test must come first, because the one-day range also has daysTo 0 ≤ 31. The ≤
        // 31 branch also checks that the grid is on, and the month branch checks the exact labels
        // with the grid off.
        if (positions == 24) {
            QCOMPARE(nonEmpty.size(), 24);
            for (const QString &label : labels)
                QVERIFY2(nonEmpty.contains(label), qPrintable(label));
        } else if (begin.daysTo(end) <= 31) {
            QCOMPARE(nonEmpty.size(), positions);
            for (const QString &label : labels)
                QVERIFY2(nonEmpty.contains(label), qPrintable(label));
            QVERIFY(tracker.plotWidget()->xAxis()->isGridVisible());
        } else {
            QCOMPARE(nonEmpty, labels);
            QVERIFY(!tracker.plotWidget()->xAxis()->isGridVisible());
        }
        // The :: is needed because the QFETCH variable named occupied hides the helper function
        // inside this scope.
        QCOMPARE(::occupied(tracker), occupied);
        // Indices 0 to 2 are the three biorhythm curves.
        for (int k = 0; k < 3; ++k)
            QCOMPARE(tracker.biorhythmSeries(k)->points().size(), cyclePoints);
    }

    // The chart writes every figure in one kind of digit, the language's: the value axis, the
    // hour labels and the legend; and at any width no label runs into another (fewer hours are
    // labelled where they would).
    void oneKindOfDigitNoOverlap_data()
    {
        // Four languages times three widths give twelve rows. All of them share the one calculated
        // scan in m_oneScan.
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<int>("width");
        const QList<QPair<const char *, QLocale>> languages = {
            { "Arabic", QLocale(QLocale::Arabic, QLocale::Egypt) },
            { "English", QLocale(QLocale::English, QLocale::UnitedStates) },
            { "German", QLocale(QLocale::German) },
            { "Japanese", QLocale(QLocale::Japanese) },
        };
        for (const auto &language : languages)
            for (int width : { 320, 700, 1400 })
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2 wide").arg(language.first).arg(width)))
                    << language.second << width;
    }

    void oneKindOfDigitNoOverlap()
    {
        QFETCH(QLocale, language);
        QFETCH(int, width);
        // One service with one calculated scan serves every row: each calculation takes seconds.
        if (!m_oneScan) {
            m_oneScan = std::make_unique<SeriesService>();
            QVERIFY(m_oneScan->isValid());
            QVERIFY(m_oneScan->addScan(ExperimentTypes::FULL_SCAN, at("2024-03-05 13:30:00"), "a")
                    > 0);
            QVERIFY(m_oneScan->waitCalculated());
        }
        // Keeps the current default locale so it can be restored once painting is done.
        const QLocale before;
        // Changing the default locale before building the tracker makes the widget format its
        // numbers in the language under test.
        QLocale::setDefault(language);
        TrackerWidget tracker;
        tracker.model()->setDateRange(QDate(2024, 3, 5), QDate(2024, 3, 5));
        // The load result is only stored here. It is checked after the default locale is restored,
        // so a timeout cannot leave the test language in place for later rows.
        const bool loaded = loadCard(tracker);
        // The device records each string the plot draws together with its rectangle, at the row's
        // width and 400 pixels high.
        TextRecordingDevice device(QSize(width, 400));
        QPainter painter(&device);
        tracker.plotWidget()->paintTo(&painter, QRect(0, 0, width, 400), false);
        painter.end();
        QStringList valueLabels;
        // Tick labels are collected while the test language is still the default, so they match
        // what was painted.
        for (int i = 0; i < valueAxisOf(tracker)->tickCount(); ++i)
            valueLabels.append(valueAxisOf(tracker)->tickLabel(i));
        QLocale::setDefault(before);
        QVERIFY(loaded);

        const QVector<RecordedText> &texts = device.texts();
        const QStringList drawn = device.strings();
        const QStringList hours = labelsOf(tracker);
        // A one-day range is in hour mode, so there are 24 hour labels.
        QCOMPARE(hours.size(), 24);
        // Even at 320 pixels, where fewer hours are labelled, the first hour is drawn, and only
        // once.
        QCOMPARE(drawn.count(hours.first()), 1);
        // At least one value-axis tick label must appear among the drawn strings. On failure the
        // message lists everything that was drawn.
        QVERIFY2(std::any_of(valueLabels.cbegin(), valueLabels.cend(),
                             [&](const QString &label) { return drawn.contains(label); }),
                 qPrintable(drawn.join(' ')));
        // Every character that is a Unicode digit must lie in the language's run of ten digits.
        // With Arabic (Egypt), which uses Arabic-Indic digits, an ASCII "5" fails.
        const QChar zero = language.zeroDigit();
        for (const QString &text : drawn)
            for (const QChar c : text)
                QVERIFY2(
                    !c.isDigit()
                        || (c.unicode() >= zero.unicode() && c.unicode() <= zero.unicode() + 9),
                    qPrintable(text));
        // Every pair of recorded texts is checked. The first rectangle is shrunk by half a pixel
        // on each side, so two boxes that only share an edge, such as x 0–10 and 10–20, do not
        // count as overlapping.
        for (int i = 0; i < texts.size(); ++i)
            for (int j = i + 1; j < texts.size(); ++j)
                QVERIFY2(
                    !texts.at(i).rect.adjusted(0.5, 0.5, -0.5, -0.5).intersects(texts.at(j).rect),
                    qPrintable(texts.at(i).text + QStringLiteral(" runs into ")
                               + texts.at(j).text));
    }

    void pointPerExperiment()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        // Three full scans, then one stress test scan. The stress test scan is later left out by
        // the FULL_SCAN filter.
        const QStringList times { "2024-01-03 10:00:00", "2024-02-07 11:30:00",
                                  "2024-03-09 08:15:00" };
        for (const QString &time : times)
            QVERIFY(service.addScan(ExperimentTypes::FULL_SCAN, at(time), time) > 0);
        QVERIFY(service.addScan(ExperimentTypes::STRESSTEST_SCAN, at("2024-03-10 09:00:00"), "s")
                > 0);

        QVERIFY(service.waitCalculated());

        // As the results window sets it up.
        TrackerWidget tracker;
        // With a limit of 2, only two of the three full scans are shown.
        tracker.setExpLimit(2);
        tracker.setExperimentType(ExperimentTypes::FULL_SCAN, true, true);
        // Index 1 selects stress, as the series name checked below confirms.
        tracker.setParameterIndex(1);
        tracker.setControlsVisible(false);
        tracker.setBiorhythmsVisible(false, false);
        tracker.setSortDescending(true);
        tracker.setLegendVisible(false);
        tracker.showAllDates();
        // showAllDates was called before the load, so the chart is not tied to a date range.
        QVERIFY(loadCard(tracker));

        // The two newest full scans, oldest left.
        QCOMPARE(labelsOf(tracker),
                 (QStringList { timestampText(quint32(at(times.at(1)))),
                                timestampText(quint32(at(times.at(2)))) }));
        QCOMPARE(::occupied(tracker), (QStringList { "0:1", "1:1" }));
        // Slot 1, the right-hand one, holds the newest full scan.
        const PlotValue newest = tracker.mainSeries()->groups().at(1).values.at(0);
        // The "dt" attribute carries the creation time in epoch seconds.
        QCOMPARE(newest.attributes.value("dt").toLongLong(), at(times.at(2)));
        // Experiment 3 is the third scan added here, the newest full scan. Its stress value from
        // the service must equal the plotted value.
        QCOMPARE(newest.value, service.valuesOf(3, { stressPath }).value(stressPath).toDouble());
        QCOMPARE(tracker.mainSeries()->name(), QStringLiteral("Stress"));
        QCOMPARE(tracker.mainSeries()->pen().color(), QColor("#004693"));
        // Only the main series remains, because setBiorhythmsVisible(false, false) removed the
        // three curves.
        QCOMPARE(tracker.plotWidget()->plotCount(), 1);
        QVERIFY(!tracker.plotWidget()->isLegendVisible());
        QVERIFY(tracker.headerBar()->isHidden());

        // A scan taken since: once calculated, the window shows it for the same card, whose
        // history then holds it.
        QVERIFY(service.addScan(ExperimentTypes::FULL_SCAN, at("2024-03-11 07:00:00"), "new") > 0);
        QVERIFY(service.waitCalculated());
        // The same card is loaded again. Within the limit of 2, the new scan now takes the
        // right-hand slot.
        QVERIFY(loadCard(tracker));
        QCOMPARE(labelsOf(tracker).last(), timestampText(quint32(at("2024-03-11 07:00:00"))));
    }

    // low and high are the value-axis bounds each row expects after loading.
    void autoscale_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("autoscale");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");

        // The rows expect autoscaled bounds to widen outward to whole steps: 37.2–58.9 gives 30–60
        // for energy, and 2.4–3.1 gives 2–4 for stress.
        QTest::newRow("energy") << 0 << QList<double> { 37.2, 58.9 } << true << 30.0 << 60.0;
        QTest::newRow("stress") << 1 << QList<double> { 2.4, 3.1 } << true << 2.0 << 4.0;
        // Values above 100 still give an upper bound of 100 rather than 110.
        QTest::newRow("energy above the scale")
            << 0 << QList<double> { 95.0, 104.0 } << true << 90.0 << 100.0;
        // With nothing to scale to, the axis keeps the parameter's full range: 0–100 for energy
        // and 0–10 for stress.
        QTest::newRow("no values") << 0 << QList<double>() << true << 0.0 << 100.0;
        QTest::newRow("stress, no values") << 1 << QList<double>() << true << 0.0 << 10.0;
        QTest::newRow("autoscale off")
            << 0 << QList<double> { 37.2, 58.9 } << false << 0.0 << 100.0;
    }

    void autoscale()
    {
        QFETCH(int, parameter);
        QFETCH(QList<double>, values);
        QFETCH(bool, autoscale);
        QFETCH(double, low);
        QFETCH(double, high);

        SeriesService service;
        QVERIFY(service.isValid());
        QJsonObject answer;
        for (int i = 0; i < values.size(); ++i) {
            // Times are 10:00, 11:00 and so on. The string is only a valid hour for fewer than ten
            // values.
            const QString time = QStringLiteral("2024-05-04 1%1:00:00").arg(i);
            const int id = service.addScan(ExperimentTypes::FULL_SCAN, at(time), time);
            QVERIFY(id > 0);
            // Both paths get the same number, so the row's value list applies whichever parameter
            // is selected.
            answer.insert(
                QString::number(id),
                QJsonObject { { energyPath, values.at(i) }, { stressPath, values.at(i) } });
        }
        // Scripts the reply to exp_getParams with these per-experiment values and errorcode 0.
        service.script(QStringLiteral("exp_getParams"),
                       QJsonObject { { "errorcode", 0 }, { "values", answer } });

        TrackerWidget tracker;
        // Set before the load, so the bounds are computed with this choice.
        tracker.autoscaleCheck()->setChecked(autoscale);
        tracker.setParameterIndex(parameter);
        tracker.model()->setDateRange(QDate(2024, 5, 4), QDate(2024, 5, 4));
        QVERIFY(loadCard(tracker));
        QCOMPARE(::occupied(tracker).size(), values.size());
        QCOMPARE(valueAxisOf(tracker)->minimum(), low);
        QCOMPARE(valueAxisOf(tracker)->maximum(), high);
    }

    void zoneBands()
    {
        SeriesService service;
        TrackerWidget tracker;
        tracker.setParameterIndex(1);
        const AnalysisZone *optimal = nullptr;
        // Looks for the stress zone that spans 2 to 3. The test fails at QVERIFY if there is none.
        for (const AnalysisZone *zone : AnalysisZonesList::instance()->stress()->zones()) {
            if (zone->min() == 2 && zone->max() == 3)
                optimal = zone;
        }
        QVERIFY(optimal);
        // Both band colours are expected at alpha 128.
        QColor zoneColour = optimal->zoneColor();
        zoneColour.setAlpha(128);
        QColor subColour = optimal->subZoneColor();
        subColour.setAlpha(128);
        const QList<PlotAxisZone> bands = valueAxisOf(tracker)->zones();
        // The zone is expected to be split at its midpoint, 2.5. The lower half uses the zone
        // colour and the upper half the sub-zone colour, with white text.
        const PlotAxisZone lower(2, 2.5, PlotZoneStyle(optimal->name(), zoneColour, Qt::white));
        const PlotAxisZone upper(2.5, 3, PlotZoneStyle(optimal->name(), subColour, Qt::white));
        QVERIFY(bands.contains(lower));
        QVERIFY(bands.contains(upper));
        // The lower band must come directly before the upper one in the axis's list.
        QCOMPARE(bands.indexOf(upper), bands.indexOf(lower) + 1);
        // "Low" has no sub-zone: one band.
        QCOMPARE(bands.first().from, 0.0);
        QCOMPARE(bands.first().to, 2.0);
    }

    void biorhythms()
    {
        SeriesService service;
        TrackerWidget tracker;
        // A 31-day range that starts on the birthday gives 31 daily points per curve. Day 0 sits
        // at 50 on every curve.
        const QDate birthday(2024, 4, 1);
        tracker.model()->setDateRange(birthday, birthday.addDays(30));
        tracker.birthdayEdit()->setDate(birthday);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(tracker.biorhythmSeries(k)->points().size(), 31);
            QCOMPARE(tracker.biorhythmSeries(k)->points().at(0).value, 50.0);
        }
        // After 23 days curve 0 is back at 50, one whole period for a 23-day cycle.
        QVERIFY(std::fabs(tracker.biorhythmSeries(0)->points().at(23).value - 50.0) < 1e-9);
        // A quarter of the emotional cycle: its top.
        QVERIFY(std::fabs(tracker.biorhythmSeries(1)->points().at(7).value - 100.0) < 1e-9);
        // Without a birthday the curves stay in the plot, empty.
        tracker.birthdayEdit()->setDate(QDate());
        // Four plots: the main series and the three curves.
        QCOMPARE(tracker.plotWidget()->plotCount(), 4);
        QCOMPARE(tracker.biorhythmSeries(2)->points().size(), 0);
    }

    void biorhythmsVisibleTwice()
    {
        // The service only needs to exist; no scans are added.
        SeriesService service;
        TrackerWidget tracker;
        tracker.setBiorhythmsVisible(true, true);
        QCOMPARE(tracker.plotWidget()->plotCount(), 4);
        // Hiding twice must leave just the main series and must not remove more than the three
        // curves.
        tracker.setBiorhythmsVisible(false, true);
        tracker.setBiorhythmsVisible(false, true);
        QCOMPARE(tracker.plotWidget()->plotCount(), 1);
        // While hidden, the curve accessors return null.
        QVERIFY(!tracker.biorhythmSeries(0));
        tracker.setBiorhythmsVisible(true, false);
        // Showing the curves again brings back all three, with their names.
        QCOMPARE(tracker.plotWidget()->plotCount(), 4);
        QCOMPARE(tracker.biorhythmSeries(2)->name(), QStringLiteral("Intellectual cycle"));
    }

    void tooltip()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        const qint64 created = at("2024-06-01 09:05:00");
        const int id = service.addScan(ExperimentTypes::FULL_SCAN, created, "tip");
        QVERIFY(id > 0);
        // Logs in as the demo user and stores a comment whose markup is already escaped. The call
        // must return 0.
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        QCOMPARE(source.blockingCallInt(
                     QStringLiteral("exp_updateExpComments"),
                     { { "expid", id }, { "comments", "<p>keep &lt;b&gt;calm</p>" } }),
                 0);
        QVERIFY(service.waitCalculated());

        TrackerWidget tracker;
        tracker.setSortDescending(true);
        tracker.showAllDates();
        QVERIFY(loadCard(tracker));
        // Only one scan exists, so one slot holds one value.
        QCOMPARE(::occupied(tracker), QStringList { "0:1" });
        const PlotValue value = tracker.mainSeries()->groups().at(0).values.at(0);

        // Hovering the value must open a tooltip. QTRY_VERIFY waits, since the tooltip may appear
        // only after the event loop runs.
        tracker.hoverPoint(value, tracker.mainSeries());
        QTRY_VERIFY(QToolTip::isVisible());
        const QString text = QToolTip::text();
        // The escaped "&lt;b&gt;" must stay escaped. If it were turned into a real <b> tag, the
        // comment would render bold.
        QVERIFY2(text.contains("<br><br>keep &lt;b&gt;calm</td>"), qPrintable(text));
        QVERIFY(!text.contains("<b>calm"));
        // After the timestamp and a blank line, the value is shown with two decimals, so 37.2
        // reads "Energy: 37.20".
        QVERIFY(text.contains(QStringLiteral("<br>%1<br><br>Energy: %2")
                                  .arg(timestampText(quint32(created)))
                                  .arg(value.value, 0, 'f', 2)));

        // Hovering nothing hides the tooltip again.
        tracker.hoverPoint(PlotValue(), nullptr);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void autoscaleSetting()
    {
        // The temporary directory keeps config.ini away from any real configuration.
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("config.ini"));
        // With a fresh file, autoscale starts unchecked.
        AppConfig::instance()->load(config);
        {
            TrackerWidget tracker;
            QVERIFY(!tracker.autoscaleCheck()->isChecked());
            tracker.autoscaleCheck()->setChecked(true);
        }
        // AppConfig is pointed at another file before config.ini is read from disk. The checks
        // then see what was written once the tracker's scope ended.
        AppConfig::instance()->load(dir.filePath(QStringLiteral("other.ini")));
        QCOMPARE(crudini(config, "tracker", "autoscale"), QStringLiteral("true"));
        AppConfig::instance()->load(config);
        {
            TrackerWidget tracker;
            // A new tracker reads the stored true back.
            QVERIFY(tracker.autoscaleCheck()->isChecked());
            tracker.autoscaleCheck()->setChecked(false);
        }
        AppConfig::instance()->load(dir.filePath(QStringLiteral("other.ini")));
        QCOMPARE(crudini(config, "tracker", "autoscale"), QStringLiteral("false"));
        // Drops the singleton, which still points at a file in the temporary directory that is
        // removed when dir goes out of scope.
        AppConfig::destroyInstance();
    }

private:
    // Created by the first row of oneKindOfDigitNoOverlap. It is reset in init when another
    // function starts, and in cleanupTestCase.
    std::unique_ptr<SeriesService> m_oneScan;
};

QTEST_MAIN(tst_TrackerWidget)
#include "tst_trackerwidget.moc"
