/*
 * Tests the capture page's environment and one-finger experiments against the emulator-backed
 * device controller and the local web service. It also tests the page's pure helpers for redraw
 * cadence, plot zoom, rounding and series intervals. initTestCase starts the service and connects
 * the emulator once for the whole program. Each test gets a fresh FakeDialogChooser: its canned
 * answers (nextYes, nextText, nextItem) stand in for the user, and its records (questions,
 * warnings, lastItems, itemRequests) are checked afterwards. Tests that need other user functions
 * call setFunctions before building their NewExpWidget, and online tests call m_web.use() first so
 * the page reaches the local service.
 */
#include "../widgets/fakedialogchooser.h"
#include "scannertestenv.h"
#include "analysis/sectorlayout.h"
#include "core/imageutils.h"
#include "devicecontrol/devicecontroller.h"
#include "plot/graphsform.h"
#include "plot/multiplotwidget.h"
#include "plot/onefingerstatplot.h"
#include "plot/qplotpointsarray.h"
#include "scan/ui/capturesettingsdialog.h"
#include "scan/ui/capturesettingsdialogform.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/newexpwidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "scan/ui/scanuihelpers.h"
#include "views/fingerpanel.h"
#include "web/userdata.h"
#include "widgets/custommessageform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Hands UserData a reply shaped as {"functions": {"scan": scan, "addons": {"record_video":
// recordVideo}}}. Tests call it before constructing the page whose mode it selects.
void setFunctions(const QJsonObject &scan, bool recordVideo = false)
{
    QJsonObject functions { { QStringLiteral("scan"), scan } };
    functions.insert(QStringLiteral("addons"),
                     QJsonObject { { QStringLiteral("record_video"), recordVideo } });
    UserData::instance()->readFunctions(QJsonObject { { QStringLiteral("functions"), functions } });
}

// The points of the statistics plot's line.
int plotPoints(const NewExpWidget &page)
{
    // Returns the count of the first QPlotPointsArray among the plot's children, so -1 marks a
    // plot with no points line at all, distinct from an empty one at 0.
    for (int i = 0; i < page.statPlot()->plotCount(); ++i) {
        if (const auto *points = dynamic_cast<const QPlotPointsArray *>(page.statPlot()->plotAt(i)))
            return points->count();
    }
    return -1;
}

// The config file as crudini reads it: whether the section exists.
bool crudiniHasSection(const QString &path, const QString &section)
{
    QProcess crudini;
    // "crudini --get file section" lists the section's keys. Anything but a normal exit with code
    // 0 reads as the section being absent.
    crudini.start(QStringLiteral("crudini"), { QStringLiteral("--get"), path, section });
    crudini.waitForFinished(30000);
    return crudini.exitStatus() == QProcess::NormalExit && crudini.exitCode() == 0;
}

} // namespace

class TestCapturePageSeries : public QObject
{
    Q_OBJECT

private slots:
    // Built once for all tests: the environment first, then the service, then the controller
    // singleton. The hardware choice is stored in AppConfig before connectEmulator first touches
    // DeviceController::instance().
    void initTestCase()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        QVERIFY2(m_web.start(), qPrintable(m_web.service().errors()));
        AppConfig::instance()->setValue(QStringLiteral("device/hardware"),
                                        QStringLiteral("Emulator"));
        QVERIFY(scantest::connectEmulator(*DeviceController::instance()));
    }
    void cleanupTestCase()
    {
        // Reverse order of setup: the controller singleton goes before the service and the
        // environment it was created in.
        DeviceController::destroyInstance();
        m_web.stop();
        m_env.reset();
    }
    void init()
    {
        // Recreated per test so questions and warnings from one test never reach the next. The
        // next line resets plain finger mode in case a test switched item mode or video on.
        m_chooser = std::make_unique<FakeDialogChooser>();
        setFunctions(QJsonObject { { "one_finger", true } });
    }
    void cleanup()
    {
        m_chooser.reset();
        // Restores the default dialog runner after tests that install their own.
        setDialogRunner({});
    }

    // The rows agree with one redraw per 500 ms of capture time. At 100 ms that is points 0, 5 and
    // 10 but not 1 or 4; at 250 ms it is point 2 but not 1. The 500 ms, 1000 ms and 0 ms rows all
    // expect a redraw.
    void refresh_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("refresh");
        QTest::newRow("100 ms, point 0") << 100 << 0 << true;
        QTest::newRow("100 ms, point 1") << 100 << 1 << false;
        QTest::newRow("100 ms, point 4") << 100 << 4 << false;
        QTest::newRow("100 ms, point 5") << 100 << 5 << true;
        QTest::newRow("100 ms, point 10") << 100 << 10 << true;
        QTest::newRow("250 ms, point 1") << 250 << 1 << false;
        QTest::newRow("250 ms, point 2") << 250 << 2 << true;
        QTest::newRow("500 ms") << 500 << 3 << true;
        QTest::newRow("1000 ms") << 1000 << 7 << true;
        QTest::newRow("0 ms") << 0 << 7 << true;
    }
    void refresh()
    {
        QFETCH(int, interval);
        QFETCH(int, points);
        QTEST(NewExpWidget::refreshesAt(points, interval), "refresh");
    }

    // Boundaries on both sides: under 240 s gives 0 (zoom kept), 240–599 s gives 5, 600–1199 s
    // gives 2, and from 1200 s on gives 1.
    void zoom_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("zoom");
        QTest::newRow("239 s keeps it") << 239 << 0;
        QTest::newRow("240 s") << 240 << 5;
        QTest::newRow("599 s") << 599 << 5;
        QTest::newRow("600 s") << 600 << 2;
        QTest::newRow("1199 s") << 1199 << 2;
        QTest::newRow("1200 s") << 1200 << 1;
        QTest::newRow("a day") << 86400 << 1;
    }
    void zoom()
    {
        QFETCH(int, seconds);
        QTEST(GraphsForm::zoomForDuration(seconds), "zoom");
    }

    // 0.125 gives 0.13 but -0.125 gives -0.12, so a half goes up towards positive infinity rather
    // than away from zero. 0.004 drops to 0.
    void twoDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("kept");
        QTest::newRow("0.125") << 0.125 << 0.13;
        QTest::newRow("-0.125") << -0.125 << -0.12;
        QTest::newRow("2.5 hundredths") << 0.025 << 0.03;
        QTest::newRow("small") << 0.004 << 0.0;
        QTest::newRow("large") << 123.456 << 123.46;
    }
    void twoDecimals()
    {
        QFETCH(double, value);
        QTEST(NewExpWidget::twoDecimals(value), "kept");
    }

    // The hue of the colour the environment run's clock is written in when that colour keeps a
    // text's contrast on the label's background, else -1.
    static int legibleClockHue(const QLabel *label)
    {
        // The clock label is rich text; the first six-digit lower-case font colour in it is taken.
        static const QRegularExpression font(QStringLiteral("color=\"(#[0-9a-f]{6})\""));
        const QRegularExpressionMatch match = font.match(label->text());
        const QColor colour(match.captured(1));
        // An unmatched text yields an invalid QColor, hence the hasMatch check. 4.5 : 1 is the
        // WCAG AA minimum contrast for normal text against the label's window colour.
        if (!match.hasMatch()
            || contrastRatio(colour, label->palette().color(QPalette::Window)) < 4.5)
            return -1;
        // HSL hue in degrees, 0–359; the test expects about 344 during preparation and about 148
        // once measuring starts.
        return colour.hslHue();
    }

    void environmentRun()
    {
        // The plots take labels once they are laid out: an online page, shown.
        m_web.use();
        // false builds the online page, which shows the plots; true gives the offline page with
        // its notice.
        NewExpWidget page(false);
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // A preparation far longer than the test: its end comes from the test's own tick.
        page.scanner()->captureTimes().setNumSkipTime(600000);
        // One capture every 1000 ms, so points arrive within the test's timeouts.
        page.scanner()->setCaptureDelayTime(1000);
        page.startExperimentPage(ExperimentTypes::ENVIRONMENT_SCAN);
        const auto &ui = page.form();
        // Labels stay disabled until the preparation has ended.
        QVERIFY(!ui.AddLabelEStateButton->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(ui.StartEStateButton->isEnabled(), 20000);
        // The slot is called directly, bypassing the button's click signal.
        page.on_StartEStateButton_clicked();
        // The preparation's clock is red, in a shade that reads on the page.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(legibleClockHue(ui.ViewEStateTimerLabel) - 344) <= 3, 20000);
        QVERIFY(!ui.AddLabelEStateButton->isEnabled());
        // The first point must exist before the preparation's end can label it.
        QTRY_VERIFY_WITH_TIMEOUT(page.plots()->maxPointCount() > 0, 30000);

        // The preparation ends: the last point is labelled "Start", the clock turns green.
        QVERIFY(QMetaObject::invokeMethod(page.scanner(), "ticker", Q_ARG(int, 600)));
        // The "Start" label goes on the newest point, at index count − 1.
        const int first = page.plots()->maxPointCount() - 1;
        QCOMPARE(page.plots()->pointLabel(first), QStringLiteral("Start"));
        // 665 seconds after a preparation of 600 are 1:05 of measuring; labels are open.
        QVERIFY(QMetaObject::invokeMethod(page.scanner(), "ticker", Q_ARG(int, 665)));
        QVERIFY(ui.AddLabelEStateButton->isEnabled());
        QVERIFY(ui.EState_OnlyGraphsButton->isEnabled());
        // The clock counts from the end of the preparation: 665 − 600 = 65 s, shown as 00:01:05.
        QVERIFY(ui.ViewEStateTimerLabel->text().contains(QStringLiteral(">00:01:05</font>")));
        // Then green, again in a shade that reads.
        QVERIFY(qAbs(legibleClockHue(ui.ViewEStateTimerLabel) - 148) <= 3);

        // The controller records the measurement from the next frame on.
        page.scanner()->captureTimes().setNumSkipPoints(0);
        // Recording runs asynchronously; wait for the first stored data before comparing.
        QTRY_VERIFY_WITH_TIMEOUT(!page.scanner()->environmentData().isEmpty(), 20000);
        const QString before = page.scanner()->environmentData();
        // An empty text stands for a cancelled input, so the stored data must stay the same.
        m_chooser->nextText = QString();
        page.on_AddLabelEStateButton_clicked();
        QCOMPARE(page.scanner()->environmentData(), before);
        m_chooser->nextText = QStringLiteral("door opened");
        page.on_AddLabelEStateButton_clicked();
        const int last = page.plots()->maxPointCount() - 1;
        QCOMPARE(page.plots()->pointLabel(last), QStringLiteral("door opened"));
        QVERIFY(page.scanner()->environmentData().contains(QStringLiteral("door opened")));

        // The first stop is declined and the scanner can still stop; the second is confirmed with
        // the "Stop experiment ?" question.
        m_chooser->nextYes = false;
        page.on_StopEStateButton_clicked();
        QVERIFY(page.scanner()->canStop());
        m_chooser->nextYes = true;
        page.on_StopEStateButton_clicked();
        QCOMPARE(m_chooser->questions.last(), QStringLiteral("Stop experiment ?"));
        // Stopping completes asynchronously, hence the wait until canStop turns false.
        QTRY_VERIFY_WITH_TIMEOUT(!page.scanner()->canStop(), 20000);
    }

    void intervalChoice()
    {
        // The offline page is enough here, since only the interval chooser is exercised.
        NewExpWidget page(true);
        page.startExperimentPage(ExperimentTypes::ENVIRONMENT_SCAN);
        Scanner *scanner = page.scanner();
        const int before = scanner->captureDelayTime();
        // An empty answer means cancel. The chooser is offered fpsList() with the current interval
        // preselected, and the interval stays unchanged.
        m_chooser->nextItem = QString();
        page.on_EnergyStateSettingsButton_clicked();
        QCOMPARE(m_chooser->lastItems, scanner->fpsList());
        QCOMPARE(m_chooser->lastItemPosition, scanner->findFPSIndex(before));
        QCOMPARE(scanner->captureDelayTime(), before);
        // The test expects this text to leave the interval as it was, while "Every 10 seconds"
        // below sets 10000 ms.
        m_chooser->nextItem = QStringLiteral("Every 7 seconds");
        page.on_EnergyStateSettingsButton_clicked();
        QCOMPARE(scanner->captureDelayTime(), before);
        m_chooser->nextItem = QStringLiteral("Every 10 seconds");
        page.on_EnergyStateSettingsButton_clicked();
        QCOMPARE(scanner->captureDelayTime(), 10000);
    }

    // With record_video on, the settings button opens CaptureSettingsDialog instead of the item
    // chooser, so itemRequests stays 0. The runner rejects the dialog as the close button would,
    // yet interval index 2 and video recording must still apply.
    void settingsDialogAppliesHoweverClosed()
    {
        setFunctions(QJsonObject { { "one_finger", true } }, true);
        NewExpWidget page(true);
        page.startExperimentPage(ExperimentTypes::ENVIRONMENT_SCAN);
        Scanner *scanner = page.scanner();
        scanner->setRecordVideo(false);
        setDialogRunner([](QDialog *dialog) {
            auto *settings = qobject_cast<CaptureSettingsDialog *>(dialog);
            // Any other dialog passing through the runner is simply accepted.
            if (!settings)
                return int(QDialog::Accepted);
            settings->form().FPSComboBox->setCurrentIndex(2);
            settings->form().RecordVideoCheck->setChecked(true);
            return int(QDialog::Rejected); // the window's close button
        });
        page.on_EnergyStateSettingsButton_clicked();
        QCOMPARE(m_chooser->itemRequests, 0);
        QVERIFY(scanner->recordVideo());
        QCOMPARE(scanner->captureDelayTime(), scanner->fpsInterval(2));
    }

    void offlinePageShowsTheNoticeAndKeepsNoPlotSettings()
    {
        // A settings file of its own, which no page has written into yet.
        const QString config = m_env->path() + QStringLiteral("/plots.ini");
        // A file of its own, so a section found later can only come from the pages built here.
        AppConfig::instance()->load(config);
        {
            NewExpWidget page(true);
            QVERIFY(page.plots()->isHidden());
            QVERIFY(page.findChild<QLabel *>(QStringLiteral("OfflineNoticeLabel")));
            QVERIFY(!page.findChild<QToolButton *>(QStringLiteral("selectGraphsBtn")));
        }
        AppConfig::instance()->load(m_env->path() + QStringLiteral("/other.ini")); // writes it
        // The offline page left no envplotsget section behind.
        QVERIFY(!crudiniHasSection(config, QStringLiteral("envplotsget")));
        AppConfig::instance()->load(config);
        {
            // The online page creates the plot settings, which reach the file once loading another
            // config writes it out.
            NewExpWidget page(false);
            QVERIFY(!page.plots()->isHidden());
            QVERIFY(page.findChild<QToolButton *>(QStringLiteral("selectGraphsBtn")));
        }
        // Back to the environment's own config for the tests that follow.
        AppConfig::instance()->load(m_env->configPath());
        QVERIFY(crudiniHasSection(config, QStringLiteral("envplotsget")));
    }

    // 0.57 has no exact binary form and is stored slightly below 0.57, yet the result must still
    // be 570 ms, not 569.
    void serieInterval_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("msecs");
        QTest::newRow("0.5 s") << 0.5 << 500;
        QTest::newRow("0.57 s") << 0.57 << 570;
        QTest::newRow("5 s") << 5.0 << 5000;
    }
    void serieInterval()
    {
        QFETCH(double, seconds);
        QTEST(NewExpWidget::serieIntervalMsecs(seconds), "msecs");
    }

    void oneFingerImagesAndFingerChanges()
    {
        // Recalculating is the service's work: an online page.
        m_web.use();
        // Recalculation needs the service, and the page needs the demo account's card from it.
        NewExpWidget page(false);
        page.setCardId(m_web.demoCard());
        // No energy wait, so each scan starts as soon as canScan allows.
        page.scanner()->captureTimes().setEnergyWaitTime(0);
        page.startExperimentPage(ExperimentTypes::ONEFINGER_SCAN);
        const auto &ui = page.form();
        QVERIFY(ui.OneFinger_ScanSerieButton->isHidden()); // finger mode: single scans only

        // Before the first image only the current finger and the sector names change.
        ui.OneFingerSelectFingerCombo->setCurrentIndex(6);
        // The combo's index is the finger number.
        QCOMPARE(int(page.scanner()->currentFinger()), 6);
        // The sector combo lists the finger's sectors plus one extra entry.
        QCOMPARE(ui.OneFingerSelectSectorCombo->count(),
                 int(SectorLayout::fingerSectors(6).size()) + 1);
        QVERIFY(m_chooser->questions.isEmpty());

        // Two scans in a row; each adds a panel, and the loop waits until the panel's picture has
        // arrived.
        for (int i = 0; i < 2; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(page.scanner()->canScan(), 20000);
            ui.OneFinger_GetDataButton->click();
            QTRY_COMPARE_WITH_TIMEOUT(page.oneFingerGrid()->panelCount(), i + 1, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!page.oneFingerGrid()->panel(i)->isEmpty(), 20000);
        }
        // A panel's name is the finger name plus its scan number, here " 2".
        QCOMPARE(page.oneFingerGrid()->panel(1)->overrideFingerName(),
                 FingerType::fingerName(6) + QStringLiteral(" 2"));
        // The first value list holds one value per scan, and the statistics plot mirrors it.
        QCOMPARE(page.oneFingerValues().first().size(), 2);
        QCOMPARE(plotPoints(page), 2);

        // The same finger again asks nothing.
        ui.OneFingerSelectFingerCombo->setCurrentIndex(5);
        ui.OneFingerSelectFingerCombo->setCurrentIndex(6);
        // Cleared so that only the change below is counted.
        m_chooser->questions.clear();
        QSignalSpy recalc(page.scanner(), &Scanner::beginRecalcFingers);
        // No: the combo returns without recalculation.
        m_chooser->nextYes = false;
        // Changing to a different finger once images exist asks once. Declining puts the combo
        // back on 6 and starts no recalculation.
        ui.OneFingerSelectFingerCombo->setCurrentIndex(2);
        QCOMPARE(m_chooser->questions.size(), 1);
        QCOMPARE(ui.OneFingerSelectFingerCombo->currentIndex(), 6);
        QCOMPARE(int(page.scanner()->currentFinger()), 6);
        QCOMPARE(recalc.count(), 0);
        // Yes: relabelled, recalculated, and the plot refilled at the end.
        m_web.setAnswers({ { QStringLiteral("exp_recalcFingers"), 0 } });
        m_chooser->nextYes = true;
        QSignalSpy ended(page.scanner(), &Scanner::endRecalcFingers);
        ui.OneFingerSelectFingerCombo->setCurrentIndex(2);
        QCOMPARE(int(page.scanner()->currentFinger()), 2);
        // Index 2 is FINGER_3R, and the existing panels are renamed after it.
        QCOMPARE(page.oneFingerGrid()->panel(0)->finger(), FingerType::FINGER_3R);
        QCOMPARE(page.oneFingerGrid()->panel(0)->overrideFingerName(),
                 FingerType::fingerName(2) + QStringLiteral(" 1"));
        QCOMPARE(recalc.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
        // The signal's argument is the error flag; false here.
        QCOMPARE(ended.first().first().toBool(), false); // the service accepted it
        QVERIFY(page.recalculatingPanel()->isHidden());
        QCOMPARE(plotPoints(page), page.oneFingerValues().first().size());

        // A failed recalculation keeps the plot.
        const int points = plotPoints(page);
        // Called directly with true to simulate a failed recalculation.
        page.endRecalcFingers(true);
        QCOMPARE(m_chooser->warnings.last(),
                 QStringLiteral("Error calculating data. Please try again."));
        QCOMPARE(plotPoints(page), points);

        // A removal the controller refuses keeps the panel.
        FingerPanel *stranger = page.oneFingerGrid()->appendPanelToRow(
            0, FingerType::FINGER_3R, &page, nullptr, nullptr,
            SLOT(onRemoveFingerClicked(FingerType::Type)));
        QVERIFY(stranger);
        // This panel was added to the grid alone, wired only to the page's remove slot. Even after
        // a confirmed question, the panel count must stay the same.
        const int panels = page.oneFingerGrid()->panelCount();
        m_chooser->nextYes = true;
        stranger->removeClicked();
        QCOMPARE(page.oneFingerGrid()->panelCount(), panels);
        QCOMPARE(m_chooser->questions.last(), QStringLiteral("Remove finger image?"));
    }

    void itemMode()
    {
        // one_finger_not_finger switches to item mode: no finger picker, the series button shown,
        // and 16 sectors plus one entry, 17 in all.
        setFunctions(QJsonObject { { "one_finger", true }, { "one_finger_not_finger", true } });
        NewExpWidget page(true);
        page.scanner()->captureTimes().setEnergyWaitTime(0);
        page.startExperimentPage(ExperimentTypes::ONEFINGER_SCAN);
        const auto &ui = page.form();
        QVERIFY(ui.OneFingerSelectFingerWidget->isHidden());
        QVERIFY(!ui.OneFinger_ScanSerieButton->isHidden());
        QCOMPARE(ui.OneFingerSelectSectorCombo->count(), 17);
        QCOMPARE(ui.OneFingerSelectSectorCombo->itemText(1), QStringLiteral("Sector 1"));
        QCOMPARE(ui.OneFingerSelectSectorCombo->itemText(16), QStringLiteral("Sector 16"));
        for (int i = 0; i < 2; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(page.scanner()->canScan(), 20000);
            ui.OneFinger_GetDataButton->click();
            QTRY_COMPARE_WITH_TIMEOUT(page.oneFingerGrid()->panelCount(), i + 1, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!page.oneFingerGrid()->panel(i)->isEmpty(), 20000);
        }
        // In item mode panels are named "Image n" instead of after a finger.
        QCOMPARE(page.oneFingerGrid()->panel(0)->overrideFingerName(), QStringLiteral("Image 1"));
        QCOMPARE(page.oneFingerGrid()->panel(1)->overrideFingerName(), QStringLiteral("Image 2"));
        // One value list per combo entry, 17 in all; the last one has a value from each of the two
        // scans.
        QCOMPARE(page.oneFingerValues().size(), 17);
        QCOMPARE(page.oneFingerValues().at(16).size(), 2);
    }

    void plotKeepsTheLastFifty()
    {
        NewExpWidget page(true);
        // 60 values go in, and only the last 50 stay on the line.
        for (int i = 0; i < 60; ++i)
            page.statPlot()->addValue(i);
        QCOMPARE(plotPoints(page), 50);
    }

private:
    // Lives for the whole run, because the controller singleton is created inside it.
    std::unique_ptr<DeviceTestEnv> m_env;
    std::unique_ptr<FakeDialogChooser> m_chooser;
    scantest::ServiceFixture m_web;
};

// QTEST_MAIN creates the application; the moc include is needed because the Q_OBJECT class lives
// in this .cpp.
QTEST_MAIN(TestCapturePageSeries)
#include "tst_capturepageseries.moc"
