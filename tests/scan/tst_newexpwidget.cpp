/*
 * Tests the capture page NewExpWidget and its form NewExpWidgetForm. It checks which pages and
 * buttons show, how keys move the active finger, how devices and dialogs act on the page, and full
 * scans against a local web service. Most tests build the page with true, which hides the cancel
 * and import buttons, and many give it their own DeviceController. That controller has no
 * transports, the emulator, or one serial unit whose RecordingDevice stores in a global atomic the
 * finger each image request named. Boxes is the current DialogChooser for the whole run, and init
 * clears what it recorded. Dialogs are answered by setDialogRunner stubs or by EscapeTheDialog,
 * which presses Escape in the next active modal. Online pages come from onlinePageForTheDemoCard,
 * which uses the ServiceFixture started in initTestCase.
 */
#include "../devicecontrol/emulatorchoice.h"
#include "../devicecontrol/workerrig.h"
#include "../widgets/keystarget.h"
#include "scannertestenv.h"
#include "devicecontrol/calibrator.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ui/selectdevicedialog.h"
#include "scan/ui/editimagewindow.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/grabimagepreviewwidget.h"
#include "scan/ui/newexpwidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "scan/ui/scanuihelpers.h"
#include "views/fingerpanel.h"
#include "widgets/custommessageform.h"
#include "widgets/dialogchooser.h"
#include "widgets/informationlabel.h"
#include "widgets/progressindicator.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Everything in the page's context translated to "X".
class Everything : public QTranslator
{
public:
    // Returns "X" for any non-empty source text in the "NewExpWidget" context and a null string
    // for everything else, which Qt treats as no translation. Reporting isEmpty as false marks the
    // translator as holding translations even though it loads no file.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("NewExpWidget") && *sourceText
            ? QStringLiteral("X")
            : QString();
    }
    bool isEmpty() const override { return false; }
};

// Keeps the boxes the page shows.
class Boxes : public DialogChooser
{
public:
    // Each box's text is appended to its list, and the parent and title are ignored. Tests compare
    // whole lists, so the order and the number of boxes both matter.
    QStringList warnings;
    QStringList informations;
    void warning(QWidget *, const QString &, const QString &text) override { warnings << text; }
    void information(QWidget *, const QString &, const QString &text) override
    {
        informations << text;
    }
};

// A RUNA camera that remembers which finger it was asked for last.
std::atomic<int> lastRequestedFinger { -100 };

// A probe camera that writes the finger of each image request into lastRequestedFinger before
// delegating. Tests reset the value to -100 first, so a changed value proves a new request was
// made.
class RecordingDevice : public ProbeDevice
{
public:
    explicit RecordingDevice(DeviceType::Type type, bool fan = false)
        : ProbeDevice(type)
        , m_fan(fan)
    {
        // One all-zero frame of 8 bytes matches the 4 by 2 start image size.
        startChipId = QStringLiteral("PROBE1");
        startImageSize = QSize(4, 2);
        frames = { QByteArray(8, '\0') };
    }

protected:
    bool getImages(FrameList &out, bool &compressed, int finger, bool fromBuffer) override
    {
        // The value is atomic because the test thread polls it with QTRY while the device side
        // writes it.
        lastRequestedFinger = finger;
        return ProbeDevice::getImages(out, compressed, finger, fromBuffer);
    }
    // Fan support comes from the constructor argument, so one type can be built with or without a
    // fan. The fan timeout is fixed at 12.
    bool fanSupported() const override { return m_fan; }
    int fanTimeout() const override { return 12; }

private:
    const bool m_fan;
};

// A camera of the type behind a serial unit.
DeviceWorker::Options probeOptions(DeviceType::Type type, bool fan = false)
{
    // Gives the worker one serial unit named "probe001". Whatever device name the worker asks for,
    // it builds a RecordingDevice of the chosen type, and it searches every 10 units.
    DeviceWorker::Options options;
    options.transports = [] {
        return QList<ZovHardware *> { unitTransport("Serial", "probe001", 1000) };
    };
    options.devices = [type, fan](const QString &) {
        return static_cast<ZovDevice *>(new RecordingDevice(type, fan));
    };
    options.searchInterval = 10;
    return options;
}

bool sendKey(NewExpWidget &page, QObject *target, int key)
{
    // Calls the page's event filter directly with a synthetic key press, skipping focus and event
    // delivery. The return value tells whether the filter consumed the key. The cast goes through
    // QObject's public eventFilter, which dispatches virtually to the page's override.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    return static_cast<QObject &>(page).eventFilter(target, &event);
}

// Closes the next modal dialog with Escape, pressed where its keys are once it has them.
class EscapeTheDialog : public QObject
{
public:
    EscapeTheDialog()
    {
        // Ticks every 10 ms. A tick acts only when a modal widget exists and is already the active
        // window, so keys are not sent before the dialog can take them.
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isActiveWindow())
                return;
            m_closed = modal->metaObject()->className();
            // Stopping the timer after the first match means only one dialog is ever closed.
            m_timer.stop();
            QWidget *focus = QApplication::focusWidget();
            // The Escape goes to the focused widget if it belongs to the dialog, and to the dialog
            // itself otherwise.
            QTest::keyClick(focus && focus->window() == modal ? focus : modal, Qt::Key_Escape);
        });
        m_timer.start();
    }
    // The class of the dialog closed, empty while none was.
    QString closed() const { return m_closed; }

private:
    QTimer m_timer;
    QString m_closed;
};

} // namespace

class TestNewExpWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        // Emulator hardware is set in the config before any test builds a page. The service must
        // start, or its errors are reported and the test case stops.
        AppConfig::instance()->setValue(QStringLiteral("device/hardware"),
                                        QStringLiteral("Emulator"));
        QVERIFY2(m_web.start(), qPrintable(m_web.service().errors()));
        DialogChooser::setCurrent(&m_boxes);
    }
    void cleanupTestCase()
    {
        // Tears down in reverse order: the chooser hook first, then the shared controller, the
        // service and finally the environment.
        DialogChooser::setCurrent(nullptr);
        DeviceController::destroyInstance();
        m_web.stop();
        m_env.reset();
    }
    void init()
    {
        // Clears the recorded boxes so each test compares only its own warnings and informations.
        m_boxes.warnings.clear();
        m_boxes.informations.clear();
    }
    // Resets any dialog runner a test installed, so later dialogs are not answered by a stale
    // stub.
    void cleanup() { setDialogRunner({}); }

    void formObjects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        // A non-empty text must show exactly as given even though the translator is installed. An
        // empty one means the widget's text, if any, must come out as "X".
        QTest::addColumn<QString>("text"); // fixed texts; empty: translated
        QTest::newRow("error") << "ErrorLabel"
                               << "InformationLabel"
                               << "Error TextLabel";
        QTest::newRow("timer") << "ViewEStateTimerLabel"
                               << "QLabel"
                               << "<font size=\"+3\" color=\"red\">00:00:00</font>";
        QTest::newRow("finger errors") << "EnergyErrorFingersLabel"
                                       << "QLabel"
                                       << "TextLabel";
        QTest::newRow("stress errors") << "ParamsErrorFingersLabel"
                                       << "QLabel"
                                       << "TextLabel";
        QTest::newRow("image count") << "OneFinger_ImageNumLabel"
                                     << "QLabel"
                                     << "1/";
        QTest::newRow("device info") << "DeviceInfoButton"
                                     << "QToolButton"
                                     << "...";
        QTest::newRow("scan") << "Energy_GetDataButton"
                              << "QToolButton"
                              << "";
        QTest::newRow("wait") << "Params_WaitProgress"
                              << "ProgressIndicator"
                              << "";
        QTest::newRow("pages") << "stackedWidget"
                               << "QStackedWidget"
                               << "";
        QTest::newRow("note") << "CommentsTextEdit"
                              << "QPlainTextEdit"
                              << "";
        QTest::newRow("interval") << "OneFinger_IntervalEdit"
                                  << "QDoubleSpinBox"
                                  << "";
        QTest::newRow("sectors") << "OneFingerSelectSectorCombo"
                                 << "QComboBox"
                                 << "";
        QTest::newRow("progress") << "CalibrationProgressBar"
                                  << "QProgressBar"
                                  << "";
        QTest::newRow("warning") << "WarningCalibrationLabel"
                                 << "InformationLabel"
                                 << "";
    }
    void formObjects()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, text);
        Everything translator;
        // The translator is active only while setupUi runs, so only the texts setupUi fills in
        // pass through it.
        QCoreApplication::installTranslator(&translator);
        QWidget page;
        NewExpWidgetForm form;
        form.setupUi(&page);
        QCoreApplication::removeTranslator(&translator);
        QWidget *widget = page.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QString shown;
        // Only labels and buttons have a text to check. For other widgets shown stays empty, so
        // just the class name and the window title are checked.
        if (auto *label = qobject_cast<QLabel *>(widget))
            shown = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            shown = button->text();
        if (!text.isEmpty())
            QCOMPARE(shown, text); // fixed texts stay untranslated
        else if (!shown.isEmpty())
            QCOMPARE(shown, QStringLiteral("X"));
        // The page's window title is translated in every row.
        QCOMPARE(page.windowTitle(), QStringLiteral("X"));
    }

    void formSeriesFieldsAndFirstPage()
    {
        QWidget page;
        NewExpWidgetForm form;
        form.setupUi(&page);
        // The bare form starts on OneFingerPage, while the NewExpWidget in choosingThePage starts
        // on EnergyPage.
        QCOMPARE(form.stackedWidget->currentIndex(), int(NewExpWidgetForm::OneFingerPage));
        QCOMPARE(form.stackedWidget->currentWidget()->objectName(),
                 QStringLiteral("OneFingerPage"));
        // The series image count runs from 1 to 1000 and starts at 1. The interval runs from 0.1
        // to 100 seconds and starts at 5.
        QCOMPARE(form.OneFinger_NumImagesEdit->minimum(), 1);
        QCOMPARE(form.OneFinger_NumImagesEdit->maximum(), 1000);
        QCOMPARE(form.OneFinger_NumImagesEdit->value(), 1);
        QCOMPARE(form.OneFinger_IntervalEdit->minimum(), 0.1);
        QCOMPARE(form.OneFinger_IntervalEdit->maximum(), 100.0);
        QCOMPARE(form.OneFinger_IntervalEdit->value(), 5.0);
        QCOMPARE(form.OneFinger_IntervalEdit->suffix(), QStringLiteral(" seconds"));
        QCOMPARE(form.actionSelectDevice->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    }

    void offlinePageHidesCancelAndImport()
    {
        NewExpWidget page(true);
        for (const char *name :
             { "VarnikImportButton", "DeviceInfoButton", "EState_OnlyGraphsButton",
               "EnergyImportButton", "ParamsImportButton", "OneFingerImportButton",
               "EState_CancelButton", "Energy_CancelButton", "Params_CancelButton",
               "OneFinger_CancelButton", "Calibration_CancelButton" })
            QVERIFY2(page.findChild<QWidget *>(QLatin1String(name))->isHidden(), name);
        // Only the page built with true syncs the image set of its grids. The page built with
        // false does not, and it keeps its cancel buttons.
        QVERIFY(page.fullScanGrid()->syncImageSet());
        QVERIFY(page.oneFingerGrid()->syncImageSet());
        // Texts of the controller, the procedure and the service show as the text they are.
        QCOMPARE(page.form().ErrorLabel->textFormat(), Qt::PlainText);
        QCOMPARE(page.form().EnergyErrorFingersLabel->textFormat(), Qt::PlainText);
        QCOMPARE(page.form().ParamsErrorFingersLabel->textFormat(), Qt::PlainText);
        NewExpWidget online(false);
        QVERIFY(!online.findChild<QWidget *>(QStringLiteral("Energy_CancelButton"))->isHidden());
        QVERIFY(!online.fullScanGrid()->syncImageSet());
    }

    void choosingThePage()
    {
        NewExpWidget page(true);
        const auto &ui = page.form();
        QCOMPARE(ui.stackedWidget->currentIndex(), int(NewExpWidgetForm::EnergyPage));
        ui.CommentsTextEdit->setPlainText(QStringLiteral("note"));
        // Type 5 clears the note but leaves EnergyPage in place and the scanner's mode at -1.
        page.startExperimentPage(5);
        QVERIFY(ui.CommentsTextEdit->toPlainText().isEmpty());
        QCOMPARE(ui.stackedWidget->currentIndex(), int(NewExpWidgetForm::EnergyPage));
        QCOMPARE(int(page.scanner()->currentMode()), -1);

        page.startExperimentPage(ExperimentTypes::STRESSTEST_SCAN);
        QCOMPARE(ui.stackedWidget->currentIndex(), int(NewExpWidgetForm::ParamsPage));
        QVERIFY(!ui.ExpcommentWidget->isHidden());
        page.startExperimentPage(ExperimentTypes::CALIBRATION_SCAN);
        QCOMPARE(ui.stackedWidget->currentIndex(), int(NewExpWidgetForm::CalibrationPage));
        // The note widget and the preview are hidden only on the calibration page, and a later
        // full scan brings the note back.
        QVERIFY(ui.ExpcommentWidget->isHidden());
        QVERIFY(page.preview()->isHidden());
        QCOMPARE(int(page.scanner()->currentMode()), int(ExperimentTypes::CALIBRATION_SCAN));
        page.startExperimentPage(ExperimentTypes::FULL_SCAN);
        QVERIFY(!ui.ExpcommentWidget->isHidden());
    }

    void noteReachesTheControllerTrimmed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("blanks around") << "  x  "
                                       << "x";
        QTest::newRow("only blanks") << "   "
                                     << "";
        QTest::newRow("lines") << "\n a b \n"
                               << "a b";
    }
    void noteReachesTheControllerTrimmed()
    {
        QFETCH(QString, typed);
        NewExpWidget page(true);
        page.startExperimentPage(ExperimentTypes::FULL_SCAN);
        // Setting another text first makes the typed value a real change. This shows that a blank
        // note replaces the stored text with an empty one instead of keeping the earlier note.
        page.form().CommentsTextEdit->setPlainText(QStringLiteral("something"));
        page.form().CommentsTextEdit->setPlainText(typed);
        QTEST(page.scanner()->comments(), "stored");
    }

    void noDevicePanelAfterTheInterval()
    {
        // No transports means no device will ever connect. The 50 ms interval makes the no-device
        // panel show almost at once after deviceConnected restarts the timer.
        DeviceController device(noTransports());
        NewExpWidget page(true, nullptr, &device);
        page.setNoDeviceInterval(50);
        page.show();
        page.deviceConnected(); // restarts the timer with the short interval
        QVERIFY(!page.form().DeviceInfoButton->isEnabled());
        QVERIFY(!page.form().Calibration_StartButton->isEnabled());
        QTRY_VERIFY(page.noDevicePanel()->isVisible());

        // The panel leads to the device choice, where the emulator waits.
        QString opened;
        // The stub records which dialog the panel's button opened and rejects it, so nothing
        // changes.
        setDialogRunner([&opened](QDialog *dialog) {
            opened = dialog->objectName();
            return int(QDialog::Rejected);
        });
        auto *button =
            page.noDevicePanel()->findChild<QToolButton *>(QStringLiteral("BottomToolButton"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("SelectDeviceDialog"));
    }

    void deviceReconnectedInTimeShowsNoPanel()
    {
        DeviceController device(scantest::emulatorOptions());
        NewExpWidget page(true, nullptr, &device);
        page.show();
        QSignalSpy shown(page.findChild<QTimer *>(QStringLiteral("NoDeviceTimer")),
                         &QTimer::timeout);
        device.setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY_WITH_TIMEOUT(device.connected(), 20000);
        QVERIFY(!page.findChild<QTimer *>(QStringLiteral("NoDeviceTimer"))->isActive());
        QVERIFY(!page.noDevicePanel()->isVisible());
        QCOMPARE(shown.count(), 0);
        QVERIFY(page.form().DeviceInfoButton->isEnabled());
    }

    void calculationEnd()
    {
        NewExpWidget page(true);
        QSignalSpy ended(&page, &NewExpWidget::expEnded);
        // beginCalculate shows the calculating panel and disables Next. endCalculate(true)
        // re-enables both Next buttons, hides the panel and warns without ending the experiment.
        // endCalculate(false) emits expEnded once, with true and false.
        page.beginCalculate();
        QVERIFY(page.calculatingPanel()->isVisibleTo(&page));
        QVERIFY(!page.form().Energy_NextButton->isEnabled());
        page.endCalculate(true);
        QVERIFY(page.form().Energy_NextButton->isEnabled());
        QVERIFY(page.form().OneFinger_NextButton->isEnabled());
        QVERIFY(!page.calculatingPanel()->isVisibleTo(&page));
        QCOMPARE(m_boxes.warnings, QStringList { "Error calculating data. Please try again." });
        QCOMPARE(ended.count(), 0);
        page.endCalculate(false);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first(), (QVariantList { true, false }));
    }

    void keys_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("finger");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<int>("after");
        // Full scan treats fingers 0 to 9 as two rows of five. Left and Right step by one and stop
        // at 0 and 9. Down adds 5 on the top row (2 to 7) and stays put on the bottom row (5 and
        // 9). Up subtracts 5 on the bottom row (7 to 2) and stays on the top row. Home goes to 0,
        // End to 9, and other keys pass through.
        const int full = ExperimentTypes::FULL_SCAN;
        const int stress = ExperimentTypes::STRESSTEST_SCAN;
        QTest::newRow("full Right at 9") << full << 9 << int(Qt::Key_Right) << true << 9;
        QTest::newRow("full Left at 0") << full << 0 << int(Qt::Key_Left) << true << 0;
        QTest::newRow("full Right at 3") << full << 3 << int(Qt::Key_Right) << true << 4;
        QTest::newRow("full Left at 3") << full << 3 << int(Qt::Key_Left) << true << 2;
        QTest::newRow("full Down at 5") << full << 5 << int(Qt::Key_Down) << true << 5;
        QTest::newRow("full Down at 9") << full << 9 << int(Qt::Key_Down) << true << 9;
        QTest::newRow("full Down at 2") << full << 2 << int(Qt::Key_Down) << true << 7;
        QTest::newRow("full Up at 0") << full << 0 << int(Qt::Key_Up) << true << 0;
        QTest::newRow("full Up at 4") << full << 4 << int(Qt::Key_Up) << true << 4;
        QTest::newRow("full Up at 7") << full << 7 << int(Qt::Key_Up) << true << 2;
        QTest::newRow("full Home") << full << 6 << int(Qt::Key_Home) << true << 0;
        QTest::newRow("full End") << full << 1 << int(Qt::Key_End) << true << 9;
        QTest::newRow("full other key") << full << 1 << int(Qt::Key_A) << false << 1;
        // Stress scan moves only between fingers 3 and 8: Left from 3 goes to 8, Right from 8 goes
        // to 3, and the other directions stay. Up and Home are consumed without moving. A
        // one-finger page passes Left through untouched.
        QTest::newRow("stress Left at 8") << stress << 8 << int(Qt::Key_Left) << true << 8;
        QTest::newRow("stress Right at 3") << stress << 3 << int(Qt::Key_Right) << true << 3;
        QTest::newRow("stress Left at 3") << stress << 3 << int(Qt::Key_Left) << true << 8;
        QTest::newRow("stress Right at 8") << stress << 8 << int(Qt::Key_Right) << true << 3;
        QTest::newRow("stress Up") << stress << 8 << int(Qt::Key_Up) << true << 8;
        QTest::newRow("stress Home") << stress << 3 << int(Qt::Key_Home) << true << 3;
        QTest::newRow("one finger Left")
            << int(ExperimentTypes::ONEFINGER_SCAN) << 3 << int(Qt::Key_Left) << false << 3;
    }
    void keys()
    {
        QFETCH(int, type);
        QFETCH(int, finger);
        QFETCH(int, key);
        // A controller without transports keeps any device activity out of the key handling.
        DeviceController device(noTransports());
        NewExpWidget page(true, nullptr, &device);
        page.startExperimentPage(type);
        page.scanner()->setCurrentFinger(FingerType::Type(finger));
        QTEST(sendKey(page, &page, key), "consumed");
        QTEST(int(page.scanner()->currentFinger()), "after");
    }

    void arrowsMoveTheActivePanelAndPrompt()
    {
        DeviceController device(noTransports());
        NewExpWidget page(true, nullptr, &device);
        page.startExperimentPage(ExperimentTypes::FULL_SCAN);
        page.scanner()->setCurrentFinger(FingerType::FINGER_2R);
        // Down from FINGER_2R activates panel 6, deactivates panel 1 and changes the prompt to
        // name the new finger.
        sendKey(page, &page, Qt::Key_Down);
        QVERIFY(page.fullScanGrid()->panel(6)->active());
        QVERIFY(!page.fullScanGrid()->panel(1)->active());
        QVERIFY(page.form().Energy_InfoLabel->text().contains(QStringLiteral("Left fore finger")));
        page.startExperimentPage(ExperimentTypes::STRESSTEST_SCAN);
        page.scanner()->setCurrentFinger(FingerType::FINGER_4R);
        // On the stress grid FINGER_4R is panel 1. Left moves to panel 0, and the prompt names the
        // left ring finger.
        QVERIFY(page.stressGrid()->panel(1)->active());
        sendKey(page, &page, Qt::Key_Left);
        QVERIFY(page.stressGrid()->panel(0)->active());
        QVERIFY(page.form().Params_InfoLabel->text().contains(QStringLiteral("Left ring finger")));
    }

    void spaceWithoutScanDoesNotPressScan()
    {
        DeviceController device(noTransports());
        NewExpWidget page(true, nullptr, &device);
        page.startExperimentPage(ExperimentTypes::FULL_SCAN);
        QVERIFY(!page.scanner()->canScan());
        QSignalSpy clicked(page.form().Energy_GetDataButton, &QToolButton::clicked);
        QSignalSpy scanning(page.scanner(), &Scanner::scanningChanged);
        // Without a device the scanner cannot scan. The filter still consumes Space sent to the
        // scan button, and a real Space click neither clicks the button nor starts scanning.
        QVERIFY(sendKey(page, page.form().Energy_GetDataButton, Qt::Key_Space));
        QTest::keyClick(page.form().Energy_GetDataButton, Qt::Key_Space);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(scanning.count(), 0);
    }

    void runaScanButtons()
    {
        DeviceController device(probeOptions(DeviceType::RUNA));
        device.setPrefferedHardware(QStringLiteral("Serial"));
        NewExpWidget page(true, nullptr, &device);
        QTRY_VERIFY_WITH_TIMEOUT(device.connected(), 20000);
        QCOMPARE(device.deviceType(), DeviceType::RUNA);
        // On a RUNA device the two scan buttons carry finger menus, and the full-scan menu offers
        // 10 fingers.
        QCOMPARE(page.form().Energy_GetDataButton->menu(), page.fingerMenu());
        QCOMPARE(page.form().Params_GetDataButton->menu(), page.ringFingerMenu());
        QCOMPARE(page.fingerMenu()->actions().size(), 10);
        page.scanner()->captureTimes().setEnergyWaitTime(0);

        page.startExperimentPage(ExperimentTypes::FULL_SCAN);
        page.scanner()->setCurrentFinger(FingerType::FINGER_3L);
        lastRequestedFinger = -100;
        page.form().Energy_GetDataButton->click();
        // A full-scan click from FINGER_3L moves the current finger to 0 and asks the camera for
        // finger -1.
        QCOMPARE(int(page.scanner()->currentFinger()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(lastRequestedFinger.load(), -1, 20000);

        page.scanner()->reset();
        page.startExperimentPage(ExperimentTypes::STRESSTEST_SCAN);
        page.scanner()->setCurrentFinger(FingerType::FINGER_4R);
        // Each step waits until the device is idle and resets the sentinel, so the next compare
        // sees only the request made by that step.
        QTRY_VERIFY_WITH_TIMEOUT(!device.busy(), 20000);
        lastRequestedFinger = -100;
        page.form().Params_GetDataButton->click();
        // The stress button from FINGER_4R switches to FINGER_4L and still asks for -1. The first
        // ring-menu entry also selects FINGER_4L, but its request names finger 8.
        QCOMPARE(int(page.scanner()->currentFinger()), int(FingerType::FINGER_4L));
        QTRY_COMPARE_WITH_TIMEOUT(lastRequestedFinger.load(), -1, 20000);

        page.scanner()->reset();
        page.startExperimentPage(ExperimentTypes::STRESSTEST_SCAN);
        QTRY_VERIFY_WITH_TIMEOUT(!device.busy(), 20000);
        lastRequestedFinger = -100;
        page.ringFingerMenu()->actions().first()->trigger(); // "Left ring"
        QCOMPARE(int(page.scanner()->currentFinger()), int(FingerType::FINGER_4L));
        QTRY_COMPARE_WITH_TIMEOUT(lastRequestedFinger.load(), 8, 20000);

        page.scanner()->reset();
        page.startExperimentPage(ExperimentTypes::ONEFINGER_SCAN);
        page.scanner()->setCurrentFinger(FingerType::FINGER_2L);
        QTRY_VERIFY_WITH_TIMEOUT(!device.busy(), 20000);
        lastRequestedFinger = -100;
        page.form().OneFinger_GetDataButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(lastRequestedFinger.load(), -1, 20000);
    }

    void imagesBeyondTheGridAndCancelledEdits()
    {
        NewExpWidget page(true);
        page.startExperimentPage(ExperimentTypes::STRESSTEST_SCAN);
        // The stress grid has no panel at position 5, so the image is ignored and panel 0 stays
        // empty.
        page.imageReceived(5); // no panel at position 5: nothing happens
        QVERIFY(page.stressGrid()->panel(0)->isEmpty());
        QSignalSpy ready(DeviceController::instance(), &DeviceController::imageReady);
        // Rejecting the edit dialog produces no new image and leaves the panel empty.
        setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
        FingerPanel *panel = page.stressGrid()->panel(0);
        panel->editClicked();
        QCOMPARE(ready.count(), 0);
        QVERIFY(panel->isEmpty());
    }

    void uploadMarksAndStates()
    {
        NewExpWidget page(true);
        page.startExperimentPage(ExperimentTypes::FULL_SCAN);
        FingerPanel *panel = page.fullScanGrid()->panel(4);
        // A known state reaches panel 4, while position 42 matches no panel and is ignored.
        // Switching to type 5 keeps the full-scan grid and its warning state.
        page.panelStateChanged(4, Scanner::IMG_WARNING);
        QCOMPARE(panel->panelState(), Scanner::IMG_WARNING);
        page.panelStateChanged(42, Scanner::IMG_OK); // no such panel
        page.startExperimentPage(5); // another type keeps the grid of the experiment
        QCOMPARE(panel->panelState(), Scanner::IMG_WARNING);
    }

    void calibrationPage()
    {
        DeviceController device(probeOptions(DeviceType::LUMIVEX2));
        device.setPrefferedHardware(QStringLiteral("Serial"));
        NewExpWidget page(true, nullptr, &device);
        QTRY_VERIFY_WITH_TIMEOUT(device.connected(), 20000);
        // The LUMIVEX2 probe is not third generation. Its calibration page has Start enabled and
        // Reset disabled, and a working notice followed by a reconnect keeps Reset disabled.
        QVERIFY(!device.isThirdGeneration());
        page.startExperimentPage(ExperimentTypes::CALIBRATION_SCAN);
        QVERIFY(page.form().Calibration_StartButton->isEnabled());
        QVERIFY(!page.form().Calibration_ResetButton->isEnabled());
        page.calibrationWorking();
        page.deviceConnected();
        QVERIFY(!page.form().Calibration_ResetButton->isEnabled());

        // Frames while the procedure does not run leave the panel alone.
        QSignalSpy ready(&device, &DeviceController::imageReady);
        // A noise frame arrives while no procedure runs and must leave the calibration panel
        // empty.
        device.injectNoiseFrame(0);
        QVERIFY(ready.wait(20000));
        QVERIFY(page.calibrationPanel()->isEmpty());

        QSignalSpy ended(&page, &NewExpWidget::expEnded);
        QMetaObject::invokeMethod(page.calibrator(), "progressChanged");
        // Success shows "Calibration complete." and ends with true and false. Failure shows no box
        // and ends with false and false.
        page.completeCalibration(true);
        QCOMPARE(m_boxes.informations, QStringList { "Calibration complete." });
        QCOMPARE(ended.takeFirst(), (QVariantList { true, false }));
        page.completeCalibration(false);
        QCOMPARE(m_boxes.informations.size(), 1);
        QCOMPARE(ended.takeFirst(), (QVariantList { false, false }));

        page.errorCalibration(QStringLiteral("<b>cylinder</b> missing"));
        QVERIFY(page.calibrationErrorPanel()->isVisibleTo(&page));

        // The page shuts itself during the procedure's blocking transfers.
        page.uploadCalibration();
        QVERIFY(!page.isEnabled());
        QVERIFY(!page.form().Calibration_WaitPanel->isHidden());
        page.endUploadCalibration();
        QVERIFY(page.isEnabled());
        QVERIFY(page.form().Calibration_WaitPanel->isHidden());
    }

    void progressIsTruncated()
    {
        DeviceController device(noTransports());
        NewExpWidget page(true, nullptr, &device);
        // 999 of 1000 frames of the procedure's series: 99.9 per cent.
        device.startSerie(1000, 1000, Calibrator::RequestTag);
        QVERIFY(QMetaObject::invokeMethod(&device, "serieCntChanged", Q_ARG(int, 999)));
        page.calibrator()->serieCounterChanged();
        QCOMPARE(page.calibrator()->progress(), 99.9);
        // The integer bar shows 99, not 100: the fraction is dropped, not rounded.
        QCOMPARE(page.form().CalibrationProgressBar->value(), 99);
    }

    void fanButtonsFollowTheFan()
    {
        DeviceController device(probeOptions(DeviceType::RUNA, true));
        device.setPrefferedHardware(QStringLiteral("Serial"));
        NewExpWidget page(true, nullptr, &device);
        QTRY_VERIFY_WITH_TIMEOUT(device.connected(), 20000);
        // The fan probe reports fan support. All three fan buttons show, are enabled and read
        // "Fan".
        QTRY_VERIFY(device.fanSupported());
        const QList<QToolButton *> fans = { page.form().EnergyFanButton,
                                            page.form().ParamsFanButton,
                                            page.form().OneFingerFanButton };
        for (QToolButton *fan : fans) {
            QVERIFY(!fan->isHidden());
            QVERIFY(fan->isEnabled());
            QCOMPARE(fan->text(), QStringLiteral("Fan"));
        }
        page.form().ParamsFanButton->click();
        // One click turns the fan on, and all three buttons become disabled, checked and labelled
        // with the remaining fan time.
        QTRY_VERIFY_WITH_TIMEOUT(device.fanOn(), 20000);
        for (QToolButton *fan : fans) {
            QVERIFY(!fan->isEnabled());
            QVERIFY(fan->isChecked());
            QCOMPARE(fan->text(), QStringLiteral("Fan (%1)").arg(device.fanTimer()));
        }
    }

    void pauseShowsTheIntervalUntilTheFirstCountDown()
    {
        NewExpWidget page(true);
        const int interval = page.calibrator()->calibrationInterval();
        const QList<QLabel *> labels = page.cyclePausePanel()->findChildren<QLabel *>();
        const auto shows = [&labels](const QString &text) {
            for (const QLabel *label : labels) {
                if (label->text().contains(text))
                    return true;
            }
            return false;
        };
        // Before any countdown the pause panel states the calibrator's interval.
        // waitCalibration(7) changes it to 7 seconds.
        QVERIFY(shows(QStringLiteral("in %1 second").arg(interval)));
        page.waitCalibration(7);
        QVERIFY(shows(QStringLiteral("in 7 second")));
    }

    void fans()
    {
        DeviceController device(noTransports());
        NewExpWidget page(true, nullptr, &device);
        // Without a device that supports a fan, all three fan buttons stay hidden.
        for (const QToolButton *fan : { page.form().EnergyFanButton, page.form().ParamsFanButton,
                                        page.form().OneFingerFanButton })
            QVERIFY(fan->isHidden());
    }

    void ctrlDOpensDeviceSelection()
    {
        DeviceController device(scantest::emulatorOptions());
        QTRY_VERIFY(!device.hardwareList().isEmpty());
        NewExpWidget page(true, nullptr, &device);
        // chooseEmulator answers the selection dialog that Ctrl+D opens. The choice sets the
        // preferred hardware, and the emulator then connects.
        setDialogRunner(chooseEmulator);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTest::keyClick(&page, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(device.prefferedHardware(), QStringLiteral("Emulator"));
        QTRY_VERIFY_WITH_TIMEOUT(device.connected(), 20000);
        QCOMPARE(device.deviceType(), DeviceType::EMULATOR);

        // A cancelled choice changes nothing.
        setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
        QTest::keyClick(&page, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(device.prefferedHardware(), QStringLiteral("Emulator"));
    }

    // A dialog of the capture page, opened and closed by keys or a click as the user does, gives
    // the keys back where they were: on the page's scan button, or the fingers grid without a
    // device. Space then scans, and neither it nor Alt+A (no shortcut on the page) lands in the
    // note, also while the scan that Space began keeps the scan button off.
    void dialogsGiveTheKeysBack_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<QString>("opener"); // a button's name, or empty for Ctrl+D
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("keys"); // the widget that has them before and after
        const int full = ExperimentTypes::FULL_SCAN;
        // The "fingers grid" value stands for focus on the full-scan grid, which has no object
        // name to compare.
        QTest::newRow("device choice without a camera")
            << full << false << QString() << "SelectDeviceDialog" << "fingers grid";
        QTest::newRow("device choice") << full << true << QString() << "SelectDeviceDialog"
                                       << "Energy_GetDataButton";
        // The account records no video: the settings are the interval's choice.
        QTest::newRow("interval choice")
            << int(ExperimentTypes::ONEFINGER_SCAN) << true << "OneFingerSettingsButton"
            << "QInputDialog"
            << "OneFinger_GetDataButton";
    }
    void dialogsGiveTheKeysBack()
    {
        QFETCH(int, type);
        QFETCH(bool, camera);
        QFETCH(QString, opener);
        QFETCH(QString, keys);
        DeviceController noCamera(noTransports());
        // Rows with a camera use the online page on the shared emulator, and the others use an
        // offline page with no transports. page refers to whichever one was built.
        std::unique_ptr<NewExpWidget> online;
        std::unique_ptr<NewExpWidget> offline;
        if (camera) {
            online = onlinePageForTheDemoCard();
            QVERIFY(online);
        } else {
            offline = std::make_unique<NewExpWidget>(true, nullptr, &noCamera);
        }
        NewExpWidget &page = camera ? *online : *offline;
        const NewExpWidgetForm &form = page.form();
        page.startExperimentPage(type);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        if (camera)
            QTRY_VERIFY_WITH_TIMEOUT(page.scanner()->canScan(), 30000);
        // QVERIFY and QCOMPARE inside the lambda return only from the lambda, so each call is
        // followed by a currentTestFailed check.
        const auto keysAreWhereTheyBelong = [&] {
            QWidget *holder = QApplication::focusWidget();
            QVERIFY(holder);
            QCOMPARE(holder == page.fullScanGrid() ? QStringLiteral("fingers grid")
                                                   : holder->objectName(),
                     keys);
        };
        keysAreWhereTheyBelong();
        if (QTest::currentTestFailed())
            return;

        {
            // The escaper lives only in this block. Its timer stops once one dialog is closed, and
            // it is destroyed before the keys are checked.
            EscapeTheDialog escape;
            if (opener.isEmpty())
                QTest::keyClick(keyTarget(), Qt::Key_D, Qt::ControlModifier);
            else
                QTest::mouseClick(page.findChild<QToolButton *>(opener), Qt::LeftButton);
            QTEST(escape.closed(), "dialog");
        }
        backToTheWindow(&page);
        QTRY_VERIFY(page.isActiveWindow());
        keysAreWhereTheyBelong();
        if (QTest::currentTestFailed())
            return;

        // Counts the filled panels in the grid that matches the row's type.
        const auto taken = [&] {
            FingersGridWidget *grid =
                type == ExperimentTypes::FULL_SCAN ? page.fullScanGrid() : page.oneFingerGrid();
            int images = 0;
            for (int i = 0; i < grid->panelCount(); ++i)
                images += grid->panel(i)->isEmpty() ? 0 : 1;
            return images;
        };
        // Space should scan, while Alt+A and B must not reach the note: the note stays empty in
        // every row.
        QTest::keyClick(keyTarget(), Qt::Key_Space);
        QTest::keyClick(keyTarget(), Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(keyTarget(), Qt::Key_B);
        // With a camera exactly one picture is taken. Without one, Space takes none.
        if (camera)
            QTRY_COMPARE_WITH_TIMEOUT(taken(), 1, 30000);
        else
            QCOMPARE(taken(), 0);
        QCOMPARE(form.CommentsTextEdit->toPlainText(), QString());
        if (camera) {
            // The scan is allowed to finish before reset, so the shared controller is idle for the
            // next test.
            QTRY_VERIFY_WITH_TIMEOUT(page.scanner()->canScan(), 30000);
            page.scanner()->reset();
        }
    }

    void fullScanEndToEnd()
    {
        const std::unique_ptr<NewExpWidget> online = onlinePageForTheDemoCard();
        QVERIFY(online);
        NewExpWidget &page = *online;
        page.show();
        page.startExperimentPage(ExperimentTypes::FULL_SCAN);
        QCOMPARE(page.form().FullScanUserNameLabel->text(), QStringLiteral("Demo User"));
        QSignalSpy ended(&page, &NewExpWidget::expEnded);
        // Fingers are scanned in order 0 to 9. Each must be current and active before Space, and
        // it shows its edit button once filled.
        for (int finger = 0; finger < 10; ++finger) {
            QTRY_VERIFY_WITH_TIMEOUT(page.scanner()->canScan(), 30000);
            QCOMPARE(int(page.scanner()->currentFinger()), finger);
            QVERIFY(page.fullScanGrid()->panel(finger)->active());
            QTest::keyClick(&page, Qt::Key_Space);
            QTRY_VERIFY_WITH_TIMEOUT(!page.fullScanGrid()->panel(finger)->isEmpty(), 30000);
            QVERIFY(page.fullScanGrid()->panel(finger)->isEditButtonVisible());
        }
        QTRY_VERIFY_WITH_TIMEOUT(page.form().Energy_NextButton->isEnabled(), 30000);
        QCOMPARE(page.form().Energy_InfoLabel->text(),
                 QStringLiteral("Scan complete. Please click <b>Analyze</b> to submit."));
        page.form().Energy_NextButton->click();
        // Analyze submits to the service. The experiment must end with true and false within 60
        // seconds, with no warnings.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
        QCOMPARE(ended.first(), (QVariantList { true, false }));
        QVERIFY(m_boxes.warnings.isEmpty());
    }

    // A one-finger series keeps Analyze off until it has the pictures the analysis needs; the
    // info line and the button's tool tip say how many those are and how many are taken.
    void oneFingerSeriesSaysWhatAnalyzeNeeds()
    {
        const std::unique_ptr<NewExpWidget> online = onlinePageForTheDemoCard();
        QVERIFY(online);
        NewExpWidget &page = *online;
        // With a minimum of 3, each of the first three rounds keeps Analyze off. The grid grows
        // one panel per picture, so taken equals panelCount, and both the info line and the tool
        // tip give the count.
        page.scanner()->captureTimes().setOneFingerMinImages(3);
        page.show();
        page.startExperimentPage(ExperimentTypes::ONEFINGER_SCAN);
        const NewExpWidgetForm &form = page.form();
        const auto need = [](int taken) {
            return QStringLiteral("The analysis needs at least 3 pictures: %1 taken so far.")
                .arg(taken);
        };
        for (int taken = 0; taken < 3; ++taken) {
            QTRY_COMPARE_WITH_TIMEOUT(page.oneFingerGrid()->panelCount(), taken, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(form.OneFinger_GetDataButton->isEnabled(), 30000);
            QVERIFY(!form.OneFinger_NextButton->isEnabled());
            QTRY_VERIFY(
                form.OneFinger_InfoLabel->text().endsWith(QStringLiteral("<br>") + need(taken)));
            QVERIFY(
                form.OneFinger_InfoLabel->text().startsWith(QStringLiteral("Place your finger")));
            QCOMPARE(form.OneFinger_NextButton->toolTip(), need(taken));
            QTest::mouseClick(form.OneFinger_GetDataButton, Qt::LeftButton);
        }
        // Enough: Analyze opens and the line asks for nothing more.
        QTRY_VERIFY_WITH_TIMEOUT(form.OneFinger_NextButton->isEnabled(), 30000);
        QCOMPARE(page.oneFingerGrid()->panelCount(), 3);
        QTRY_VERIFY(!form.OneFinger_InfoLabel->text().contains(QStringLiteral("taken so far")));
        QVERIFY(form.OneFinger_InfoLabel->text().startsWith(QStringLiteral("Place your finger")));
        QVERIFY(form.OneFinger_NextButton->toolTip().isEmpty());
        QVERIFY(m_boxes.warnings.isEmpty());
        page.scanner()->reset();
    }

private:
    // A capture page that scans on the emulated camera for the local service's demo card,
    // without pauses; null when the camera does not connect.
    std::unique_ptr<NewExpWidget> onlinePageForTheDemoCard()
    {
        m_web.use();
        DeviceController *device = DeviceController::instance();
        device->setPrefferedHardware(QStringLiteral("Emulator"));
        if (!scantest::connectEmulator(*device))
            return nullptr;
        // The page is built with false, keeps no energy pause and is bound to the service's demo
        // card under the name "Demo User".
        auto page = std::make_unique<NewExpWidget>(false);
        page->scanner()->captureTimes().setEnergyWaitTime(0);
        page->setCardId(m_web.demoCard());
        page->setUserName(QStringLiteral("Demo User"));
        page->setNameLabels(QStringLiteral("Demo User"));
        return page;
    }

    // Holds the device test environment for the whole case and is released last.
    std::unique_ptr<DeviceTestEnv> m_env;
    scantest::ServiceFixture m_web;
    // Made the current DialogChooser in initTestCase and cleared in init, so each test's lists
    // hold only its own boxes.
    Boxes m_boxes;
};

QTEST_MAIN(TestNewExpWidget)
#include "tst_newexpwidget.moc"
