/*
 * Drives the new-experiment screen, which has pages for environment, full, stress-test, one-finger
 * and calibration experiments, and hands all scan and calibration work to a Scanner and a
 * Calibrator built over a DeviceController. The constructor builds the pages, grids and overlay
 * message panels, then binds scanner, calibrator and device signals to slots that each re-read
 * their object's current state and update the widgets. The constructor also calls those slots
 * once, so the page starts out matching the state of the scanner and device. startExperimentPage
 * must run first to pick the mode, because most slots branch on the scanner's current mode to
 * choose which page's widgets to touch. Key presses on the page and on the two data buttons go
 * through handleKey, and a KeysKeeper puts keyboard focus back on the page's scan button, grid or
 * the widget itself.
 */
#include "scan/ui/newexpwidget.h"

#include "analysis/devicetype.h"
#include "analysis/ellipse.h"
#include "core/imageutils.h"
#include "core/textutils.h"
#include "data/fingerparam.h"
#include "data/spectrum.h"
#include "devicecontrol/calibrator.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ui/deviceinfodialog.h"
#include "devicecontrol/ui/selectdevicedialog.h"
#include "plot/multiplotwidget.h"
#include "plot/onefingerstatplot.h"
#include "scan/ui/editimagewindow.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/grabimagepreviewwidget.h"
#include "scan/ui/imageareawidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "scan/ui/scanuihelpers.h"
#include "views/fingerpanel.h"
#include "web/userdata.h"
#include "widgets/buttonaction.h"
#include "widgets/custommessageform.h"
#include "widgets/dialogchooser.h"
#include "widgets/informationlabel.h"
#include "widgets/keyskeeper.h"
#include "widgets/mirrormenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

// Milliseconds the device may stay disconnected before the no-device panel appears: 7000 gives
// seven seconds. setNoDeviceInterval can replace it.
constexpr int NoDeviceInterval = 7000;

// The finger names of the prompt, by finger number.
const char *const PromptFingerNames[] = {
    QT_TRANSLATE_NOOP("FingerType", "Right thumb finger"),
    QT_TRANSLATE_NOOP("FingerType", "Right fore finger"),
    QT_TRANSLATE_NOOP("FingerType", "Right middle finger"),
    QT_TRANSLATE_NOOP("FingerType", "Right ring finger"),
    QT_TRANSLATE_NOOP("FingerType", "Right little finger"),
    QT_TRANSLATE_NOOP("FingerType", "Left thumb finger"),
    QT_TRANSLATE_NOOP("FingerType", "Left fore finger"),
    QT_TRANSLATE_NOOP("FingerType", "Left middle finger"),
    QT_TRANSLATE_NOOP("FingerType", "Left ring finger"),
    QT_TRANSLATE_NOOP("FingerType", "Left little finger"),
};

// Maps a finger number 0..9 to its translated prompt name.
QString promptFingerName(int finger)
{
    // Out-of-range numbers, negative ones included, give an empty string, so the prompt shows a
    // blank name instead of reading past the table.
    if (finger < 0 || finger >= int(std::size(PromptFingerNames)))
        return QString();
    // The table holds untranslated source strings marked with QT_TRANSLATE_NOOP, so they are
    // translated here with the same "FingerType" context.
    return QCoreApplication::translate("FingerType", PromptFingerNames[finger]);
}

// Checks the connection first, so a disconnected device never counts as this type, whatever type
// it last reported.
bool isRuna(const DeviceController *device)
{
    return device->connected() && device->deviceType() == DeviceType::RUNA;
}

// Only web pages leave the program from a message label.
void openWebLink(const QString &link)
{
    // Used for links in the error label.
    const QUrl url(link);
    // Scheme names are compared in lower case, so "HTTPS" passes as well as "https".
    const QString scheme = url.scheme().toLower();
    // Invalid URLs and every other scheme, such as file or mailto, are silently dropped.
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        QDesktopServices::openUrl(url);
}

} // namespace

// Without an explicit device, the shared DeviceController instance is used, and the Scanner and
// Calibrator are built with their own default constructors.
NewExpWidget::NewExpWidget(bool offline, QWidget *parent, DeviceController *device)
    : QWidget(parent)
    , ui(std::make_unique<NewExpWidgetForm>())
    , m_device(device ? device : DeviceController::instance())
    , m_offline(offline)
{
    // The form's widgets must exist before any of them get filters, connections or state below.
    ui->setupUi(this);
    // The scanner is given the same device as m_device only when one is passed in; otherwise it is
    // built from its default constructor.
    m_scanner = device ? new Scanner(device, Scanner::Services(), this) : new Scanner(this);
    m_scanner->setOffline(offline);
    m_calibrator = device ? new Calibrator(device, this) : new Calibrator(this);
    m_calibrator->setOffline(offline);

    // The widget filters its own key presses, and the two data buttons are filtered too, so Space
    // and the arrows reach handleKey even while those buttons have focus.
    installEventFilter(this);
    ui->Energy_GetDataButton->installEventFilter(this);
    ui->Params_GetDataButton->installEventFilter(this);
    // The finger menus are built this early because deviceConnected, called further down, attaches
    // them to the data buttons through updateScanMenus.
    buildMenus();

    // Newcomers without a camera are sent to the emulated one from here.
    m_noDevicePanel = new CustomMessageForm(
        0, tr("Unable to find your %1 device!").arg(QStringLiteral("Lumivex")),
        tr("Please connect the device to your computer now.") + QStringLiteral("\n\n")
            + tr("To try the program without a camera, choose the device type \"Emulator\" in "
                 "the device choice (Ctrl+D)."),
        this);
    // The bottom button below re-triggers the select-device action, so it opens the same dialog as
    // Ctrl+D.
    m_noDevicePanel->setBottomButtonText(tr("Select device..."));
    m_noDevicePanel->setBottomButtonVisible(true);
    // A solid button, readable on the panel's colour.
    if (auto *button =
            m_noDevicePanel->findChild<QToolButton *>(QStringLiteral("BottomToolButton")))
        button->setProperty("class", QStringLiteral("btn-primary"));
    // Forwarding to QAction::trigger runs on_actionSelectDevice_triggered through the form's
    // action.
    connect(m_noDevicePanel, &CustomMessageForm::bottomToolButtonClicked, ui->actionSelectDevice,
            &QAction::trigger);
    // Shown by errorCalibration, with the calibrator's error text set as the panel's bottom text.
    m_calibrationErrorPanel = new CustomMessageForm(
        3, tr("Calibration failed!"),
        tr("Please check the position of the metal cylinder and both contact ends of the "
           "calibration wire and try again. If this message will appear again - please contact "
           "your dealer."),
        this);
    // Until the first count-down arrives the pause shows the whole interval.
    m_cyclePausePanel = new CustomMessageForm(
        1, cyclePauseText(m_calibrator->calibrationInterval()), QString(), this);
    // Shown between beginCalculate and endCalculate.
    m_calculatingPanel =
        new CustomMessageForm(1, tr("Preparing your results"),
                              tr("Please be patient. This may take a few moments."), this);
    // The recalc slots that show and hide this panel are connected in bindScanner.
    m_recalculatingPanel =
        new CustomMessageForm(1, tr("Recalculating fingers"),
                              tr("Please be patient. This may take a few moments."), this);
    // Every overlay starts hidden. Each one is shown later by its own signal, or by the no-device
    // timer.
    for (CustomMessageForm *panel : messagePanels())
        panel->hide();
    // Started by deviceConnected on disconnection and stopped on connection, so a brief drop-out
    // never shows the panel.
    m_noDeviceTimer = new QTimer(this);
    m_noDeviceTimer->setObjectName(QStringLiteral("NoDeviceTimer"));
    // Single-shot: the panel appears once per disconnection and is not re-shown while the device
    // stays away.
    m_noDeviceTimer->setSingleShot(true);
    m_noDeviceTimer->setInterval(NoDeviceInterval);
    connect(m_noDeviceTimer, &QTimer::timeout, m_noDevicePanel, &QWidget::show);

    // The error label is plain text, so scanner error strings are never read as markup.
    ui->ErrorLabel->hide();
    ui->ErrorLabel->setType(InformationLabel::Error);
    ui->ErrorLabel->setTextFormat(Qt::PlainText);
    // The signal is linked to the free function openWebLink in the anonymous namespace, which
    // filters schemes before opening anything.
    connect(ui->ErrorLabel, &QLabel::linkActivated, this, &openWebLink);
    ui->ExpcommentWidget->hide();
    // This warning is rich text, because a Calibrate link is appended to its form text.
    ui->WarningCalibrationLabel->setType(InformationLabel::Warning);
    ui->WarningCalibrationLabel->setTextFormat(Qt::RichText);
    ui->WarningCalibrationLabel->hide();
    ui->WarningCalibrationLabel->setText(ui->WarningCalibrationLabel->text()
                                         + QStringLiteral(" <a href=\"#\">") + tr("Calibrate")
                                         + QStringLiteral("</a>."));
    // Clicking the Calibrate link switches straight to the calibration page and starts that
    // experiment mode.
    connect(ui->WarningCalibrationLabel, &QLabel::linkActivated, this,
            [this] { startExperimentPage(ExperimentTypes::CALIBRATION_SCAN); });

    buildEnvironment(offline);
    // The preview overlay is shown and hidden by onPreview and placed by resizeEvent.
    m_preview = new GrabImagePreviewWidget(this);
    m_preview->setObjectName(QStringLiteral("ImagePreview"));
    // All four import buttons share one handler, which asks for a folder and passes it to the
    // scanner.
    for (QToolButton *import : { ui->VarnikImportButton, ui->EnergyImportButton,
                                 ui->ParamsImportButton, ui->OneFingerImportButton })
        connect(import, &QToolButton::clicked, this, &NewExpWidget::processImportEvent);

    buildGrids();
    buildOneFinger();
    UserData *user = UserData::instance();
    const QString scan = QStringLiteral("scan");
    // Page titles come from per-user translated text under the "scan" group, not from the form.
    ui->VarnikLabel->setText(user->getTranslated(scan, QStringLiteral("environment_name")));
    ui->EnergyLabel->setText(user->getTranslated(scan, QStringLiteral("full_scan_name")));
    ui->StressTestLabel->setText(user->getTranslated(scan, QStringLiteral("stress_test_name")));
    ui->OneFingerLabel->setText(user->getTranslated(scan, QStringLiteral("one_finger_name")));
    // Must follow the form setup, because the panel is inserted at a fixed position in the
    // calibration layout.
    buildCalibrationPanel();

    // The offline restrictions run after the grids are built, because they change every
    // FingersGridWidget child.
    if (offline)
        applyOfflineRestrictions();

    // The full-scan page shows until startExperimentPage picks another one.
    ui->stackedWidget->setCurrentIndex(NewExpWidgetForm::EnergyPage);
    addAction(ui->actionSelectDevice);
    // Button actions are made after the offline restrictions, so hidden buttons still get actions.
    buildButtonActions();

    // All scanner and device bindings are made before the initial sync below. A signal fired
    // during that sync therefore already reaches its slot.
    bindScanner();
    // Each call re-reads one piece of scanner or device state, bringing the page up to date before
    // any change signal arrives.
    deviceConnected();
    isError();
    isErrorFingers();
    canScan();
    canStop();
    canReset();
    canAnalyze();
    needToCalibrate();
    waiting();
    onPreview();
    autoCleanChanged();
    autoCleanEnabledChanged();
    cleanImagesEnabledChanged();

    // The device sends images for scans too. calibrationImageReceived ignores them unless the
    // calibrator is working.
    connect(m_device, &DeviceController::imageReady, this, &NewExpWidget::calibrationImageReceived);
    Calibrator *c = m_calibrator;
    connect(c, &Calibrator::workingChanged, this, &NewExpWidget::calibrationWorking);
    connect(c, &Calibrator::wait, this, &NewExpWidget::waitCalibration);
    connect(c, &Calibrator::waitingChanged, this, &NewExpWidget::waitingCalibrationChanged);
    connect(c, &Calibrator::progressChanged, this, &NewExpWidget::calibrationProgressChanged);
    connect(c, &Calibrator::uploadCalibration, this, &NewExpWidget::uploadCalibration);
    connect(c, &Calibrator::endUploadCalibration, this, &NewExpWidget::endUploadCalibration);
    connect(c, &Calibrator::downloadParams, this, &NewExpWidget::downloadParams);
    connect(c, &Calibrator::endDownloadParams, this, &NewExpWidget::endDownloadParams);
    connect(c, &Calibrator::complete, this, &NewExpWidget::completeCalibration);
    connect(c, &Calibrator::error, this, &NewExpWidget::errorCalibration);
    connect(c, &Calibrator::endReset, this, &NewExpWidget::completeReset);
    // The start, stop and reset buttons call the calibrator directly, and its signals then drive
    // the widget state through calibrationWorking.
    connect(ui->Calibration_StartButton, &QToolButton::clicked, c, &Calibrator::start);
    connect(ui->Calibration_StopButton, &QToolButton::clicked, c, &Calibrator::stop);
    connect(ui->Calibration_ResetButton, &QToolButton::clicked, c, &Calibrator::reset);
    // Shown only while calibration data is uploaded or parameters are downloaded, by
    // setTransferState.
    ui->Calibration_WaitPanel->hide();
    calibrationWorking();
    // The pause panel follows the calibrator's current waiting state, in case a pause is already
    // under way.
    m_cyclePausePanel->setVisible(c->waiting());

    // All three fan signals redraw the buttons in full, and updateFanButtons right after sets the
    // first state.
    connect(m_device, &DeviceController::fanSupportedChanged, this,
            &NewExpWidget::updateFanButtons);
    connect(m_device, &DeviceController::fanOnChanged, this, &NewExpWidget::updateFanButtons);
    connect(m_device, &DeviceController::fanTimerChanged, this, &NewExpWidget::updateFanButtons);
    updateFanButtons();

    // Shown, after a dialog or when a button that has them is disabled (a scan begins, the device
    // goes), the page keeps the keys: they would pass down the Tab chain into the note, where
    // Space and the letters meant for the page are typed and saved with the experiment.
    m_keys = std::make_unique<KeysKeeper>(this, [this] { return keysHome(); });
}

// Plot settings are saved under "envplotsget" only when the scanner is online; an offline widget
// leaves the saved settings alone.
NewExpWidget::~NewExpWidget()
{
    if (!m_scanner->offline())
        m_plots->saveSettings(QStringLiteral("envplotsget"));
}

// Lists every overlay message panel, so the constructor can hide them together and resizeEvent can
// reposition them together.
QList<CustomMessageForm *> NewExpWidget::messagePanels() const
{
    return { m_noDevicePanel, m_calibrationErrorPanel, m_cyclePausePanel, m_calculatingPanel,
             m_recalculatingPanel };
}

// Builds the drop-down finger menus that updateScanMenus attaches to the data buttons for one
// device type.
void NewExpWidget::buildMenus()
{
    // One entry for each of the ten fingers, numbered 0..9. Each entry stores its finger number in
    // the "fingertype" property that scanSpecificFinger reads.
    m_fingerMenu = new QMenu(this);
    for (int finger = 0; finger < 10; ++finger) {
        QAction *action = m_fingerMenu->addAction(FingerType::fingerName(finger));
        action->setProperty("fingertype", finger);
        connect(action, &QAction::triggered, this, &NewExpWidget::scanSpecificFinger);
    }
    // The stress-test menu offers only the two ring fingers, matching the two panels of the stress
    // grid.
    m_ringFingerMenu = new QMenu(this);
    const struct
    {
        const char *text;
        int finger;
    } rings[] = { { QT_TRANSLATE_NOOP("FingerType", "Left ring"), FingerType::FINGER_4L },
                  { QT_TRANSLATE_NOOP("FingerType", "Right ring"), FingerType::FINGER_4R } };
    for (const auto &ring : rings) {
        QAction *action =
            m_ringFingerMenu->addAction(QCoreApplication::translate("FingerType", ring.text));
        action->setProperty("fingertype", ring.finger);
        connect(action, &QAction::triggered, this, &NewExpWidget::scanSpecificFinger);
    }
}

// Wraps each listed button in a ButtonAction, so fillCaptureMenu can mirror it into a menu.
void NewExpWidget::buildButtonActions()
{
    NewExpWidgetForm &f = *ui;
    const QList<QAbstractButton *> buttons = {
        f.VarnikImportButton,       f.StopEStateButton,          f.EnergyStateSettingsButton,
        f.AddLabelEStateButton,     f.EState_OnlyGraphsButton,   f.EState_CancelButton,
        f.EnergyImportButton,       f.Energy_AutoCleanCheck,     f.Energy_CleanButton,
        f.Energy_NextButton,        f.EnergyResetButton,         f.Energy_CancelButton,
        f.ParamsImportButton,       f.Params_AutoCleanCheck,     f.Params_CleanButton,
        f.Params_NextButton,        f.Params_ResetButton,        f.Params_CancelButton,
        f.OneFingerImportButton,    f.OneFinger_ScanSerieButton, f.OneFinger_StopSerieButton,
        f.OneFinger_AutoCleanCheck, f.OneFinger_CleanButton,     f.OneFinger_NextButton,
        f.OneFingerSettingsButton,  f.OneFinger_ResetButton,     f.OneFinger_CancelButton,
        f.DeviceInfoButton,         f.Calibration_StartButton,   f.Calibration_ResetButton,
        f.Calibration_StopButton,   f.Calibration_CancelButton,
    };
    // These buttons discard the experiment, so their actions ask for confirmation first.
    const QList<QAbstractButton *> cancels = { f.EState_CancelButton, f.Energy_CancelButton,
                                               f.Params_CancelButton, f.OneFinger_CancelButton,
                                               f.Calibration_CancelButton };
    // The actions are kept in list order, which is the order fillCaptureMenu adds them to the
    // menu.
    for (QAbstractButton *button : buttons) {
        auto *action = new ButtonAction(button, this);
        // A key is pressed more lightly than a button is aimed at: Cancel asks first, and
        // Enter keeps the experiment.
        if (cancels.contains(button))
            action->setConfirmation([this] {
                return DialogChooser::current()->confirm(
                    this, window()->windowTitle(),
                    tr("Cancel the experiment? Everything captured so far will be lost."));
            });
        m_buttonActions.append(action);
    }
}

// Mirrors every button action, then a separator, then the select-device action. It must be called
// after the constructor, because the constructor fills the button actions.
void NewExpWidget::fillCaptureMenu(MirrorMenu *menu) const
{
    for (ButtonAction *action : m_buttonActions)
        menu->addMirror(action);
    menu->addSeparator();
    menu->addMirror(ui->actionSelectDevice);
}

// The grids are built with old-style SLOT strings, so these signatures must match the slots'
// declarations exactly, or the connections fail at run time.
void NewExpWidget::buildGrids()
{
    const char *clicked = SLOT(setCurrentFinger(FingerType::Type));
    const char *edit = SLOT(onEditFingerClicked(FingerType::Type));
    // Tiles clicked in the full-scan and stress grids select a finger through setCurrentFinger,
    // and their edit buttons open onEditFingerClicked.
    m_fullScanGrid = new FingersGridWidget(this);
    m_fullScanGrid->setObjectName(QStringLiteral("FullScanGrid"));
    m_fullScanGrid->buildFullScan(this, clicked, edit);
    ui->EnergyPageLayout->addWidget(m_fullScanGrid);
    // The controller's finger-check advice is shown as the text it is.
    ui->EnergyErrorFingersLabel->setTextFormat(Qt::PlainText);
    ui->ParamsErrorFingersLabel->setTextFormat(Qt::PlainText);
    ui->EnergyErrorFingersLabel->hide();
    m_stressGrid = new FingersGridWidget(this);
    m_stressGrid->setObjectName(QStringLiteral("StressGrid"));
    m_stressGrid->buildStressTest(this, clicked, edit);
    ui->ParamsPageLayout->addWidget(m_stressGrid);
    ui->ParamsErrorFingersLabel->hide();
    // The one-finger grid gets no builder here; its panels are added as images arrive, inside a
    // scroll area.
    m_oneFingerGrid = new FingersGridWidget(this);
    m_oneFingerGrid->setObjectName(QStringLiteral("OneFingerGrid"));
    ui->OneFingerLayout->addWidget(m_oneFingerGrid->createScrollArea());
}

// Builds the panel that shows live calibration images, with no placeholder and none of the finger
// overlays.
void NewExpWidget::buildCalibrationPanel()
{
    m_calibrationPanel = new FingerPanel(this);
    m_calibrationPanel->setObjectName(QStringLiteral("CalibrationPanel"));
    m_calibrationPanel->setNoImageText(QString());
    m_calibrationPanel->setNoImageFile(QString());
    m_calibrationPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_calibrationPanel->setShowSectors(false);
    m_calibrationPanel->setShowContours(false);
    m_calibrationPanel->setShowEllipse(false);
    m_calibrationPanel->setShowFingerName(false);
    // Inserted at index 3, so it sits at a fixed place among the calibration layout's other items.
    ui->CalibrationVerticalLayout->insertWidget(3, m_calibrationPanel);
    ui->CalibrationProgressWidget->hide();
}

// Offline, the import, device-info, graphs-only and cancel buttons are hidden, and every grid
// switches to a synced image set.
void NewExpWidget::applyOfflineRestrictions()
{
    for (QWidget *widget : std::initializer_list<QWidget *> {
             ui->VarnikImportButton, ui->DeviceInfoButton, ui->EState_OnlyGraphsButton,
             ui->EnergyImportButton, ui->ParamsImportButton, ui->OneFingerImportButton,
             ui->EState_CancelButton, ui->Energy_CancelButton, ui->Params_CancelButton,
             ui->OneFinger_CancelButton, ui->Calibration_CancelButton })
        widget->hide();
    for (FingersGridWidget *grid : findChildren<FingersGridWidget *>())
        grid->setSyncImageSet(true);
}

// Links scanner and device signals to the state-sync slots and the page buttons to scanner
// actions.
void NewExpWidget::bindScanner()
{
    Scanner *s = m_scanner;
    connect(m_device, &DeviceController::connectedChanged, this, &NewExpWidget::deviceConnected);
    connect(s, &Scanner::isErrorChanged, this, &NewExpWidget::isError);
    connect(s, &Scanner::isErrorFingersChanged, this, &NewExpWidget::isErrorFingers);
    connect(s, &Scanner::canScanChanged, this, &NewExpWidget::canScan);
    connect(s, &Scanner::canStopChanged, this, &NewExpWidget::canStop);
    connect(s, &Scanner::canResetChanged, this, &NewExpWidget::canReset);
    connect(s, &Scanner::canAnalyzeChanged, this, &NewExpWidget::canAnalyze);
    connect(s, &Scanner::needToCalibrateChanged, this, &NewExpWidget::needToCalibrate);
    connect(s, &Scanner::prepare, this, &NewExpWidget::prepare);
    connect(s, &Scanner::scanningChanged, this, &NewExpWidget::scanning);
    connect(s, &Scanner::isSerieChanged, this, &NewExpWidget::serieChanged);
    connect(s, &Scanner::serieCounterChanged, this, &NewExpWidget::serieCounterChanged);
    connect(s, &Scanner::serieMaxCounterChanged, this, &NewExpWidget::serieCounterChanged);
    connect(s, &Scanner::isWaitingChanged, this, &NewExpWidget::waiting);
    connect(s, &Scanner::waitSecondsChanged, this, &NewExpWidget::waitSeconds);
    connect(s, &Scanner::onPreviewChanged, this, &NewExpWidget::onPreview);
    connect(s, &Scanner::currentFingerChanged, this, &NewExpWidget::currentFingerChanged);
    connect(s, &Scanner::startUploadFinger, this, &NewExpWidget::startUploadFinger);
    connect(s, &Scanner::endUploadFinger, this, &NewExpWidget::endUploadFinger);
    connect(s, &Scanner::panelStateChanged, this, &NewExpWidget::panelStateChanged);
    connect(s, &Scanner::imageReceived, this, &NewExpWidget::imageReceived);
    connect(s, &Scanner::beginCalculate, this, &NewExpWidget::beginCalculate);
    connect(s, &Scanner::endCalculate, this, &NewExpWidget::endCalculate);
    connect(s, &Scanner::beginRecalcFingers, this, &NewExpWidget::beginRecalcFingers);
    connect(s, &Scanner::endRecalcFingers, this, &NewExpWidget::endRecalcFingers);
    connect(s, &Scanner::autoCleanChanged, this, &NewExpWidget::autoCleanChanged);
    connect(s, &Scanner::autoCleanEnabledChanged, this, &NewExpWidget::autoCleanEnabledChanged);
    connect(s, &Scanner::cleanImagesEnabledChanged, this, &NewExpWidget::cleanImagesEnabledChanged);

    // The reset buttons of all three finger pages go straight to Scanner::reset.
    for (QToolButton *b :
         { ui->EnergyResetButton, ui->Params_ResetButton, ui->OneFinger_ResetButton })
        connect(b, &QToolButton::clicked, s, &Scanner::reset);
    // On that device type, a full scan is first moved to FINGER_1R and then scanned. Other devices
    // keep whatever finger is current.
    connect(ui->Energy_GetDataButton, &QToolButton::clicked, this, [this] {
        if (isRuna(m_device))
            m_scanner->setCurrentFinger(FingerType::FINGER_1R);
        // Scans with -1, while the finger menus call scan with an explicit finger number.
        m_scanner->scan(-1);
    });
    connect(ui->Params_GetDataButton, &QToolButton::clicked, this, [this] {
        // A RUNA device starts the stress scan at the first finger of its grid.
        if (isRuna(m_device))
            m_scanner->setCurrentFinger(FingerType::FINGER_4L);
        m_scanner->scan(-1);
    });
    // The one-finger page scans the finger chosen in its combo box.
    connect(ui->OneFinger_GetDataButton, &QToolButton::clicked, this,
            [this] { m_scanner->scan(-1); });
    // Next on each finger page starts the scanner's calculation, which is bracketed by
    // beginCalculate and endCalculate.
    for (QToolButton *b :
         { ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton })
        connect(b, &QToolButton::clicked, s, &Scanner::calculate);
    for (QToolButton *b :
         { ui->EState_CancelButton, ui->Energy_CancelButton, ui->Params_CancelButton,
           ui->OneFinger_CancelButton, ui->Calibration_CancelButton })
        connect(b, &QToolButton::clicked, this, &NewExpWidget::onCancelButtonClicked);
    connect(ui->OneFinger_StopSerieButton, &QToolButton::clicked, s, &Scanner::stopSerie);
    // Each edit sends the trimmed note to the scanner, so the experiment always holds the latest
    // text, without leading or trailing whitespace.
    connect(ui->CommentsTextEdit, &QPlainTextEdit::textChanged, this,
            [this] { m_scanner->setComments(ui->CommentsTextEdit->toPlainText().trimmed()); });
    connect(ui->Energy_AutoCleanCheck, &QCheckBox::clicked, s, &Scanner::setAutoClean);
    // This check box uses toggled, which also fires on programmatic changes. autoCleanChanged
    // blocks its signals, so the sync does not echo back into setAutoClean.
    connect(ui->Params_AutoCleanCheck, &QCheckBox::toggled, s, &Scanner::setAutoClean);
    connect(ui->OneFinger_AutoCleanCheck, &QCheckBox::clicked, s, &Scanner::setAutoClean);
    for (QToolButton *b :
         { ui->Energy_CleanButton, ui->Params_CleanButton, ui->OneFinger_CleanButton })
        connect(b, &QToolButton::clicked, s, &Scanner::cleanImages);
    for (QToolButton *b : { ui->Energy_EllipseUpButton, ui->Params_EllipseUpButton })
        connect(b, &QToolButton::clicked, s, &Scanner::ellipseUp);
}

// The user setters just pass their values on to the scanner.
void NewExpWidget::setCardId(int cardId)
{
    m_scanner->setCardId(cardId);
}

void NewExpWidget::setUserName(const QString &name)
{
    m_scanner->setUserName(name);
}

void NewExpWidget::setUserSex(int sex)
{
    m_scanner->setUserSex(sex);
}

void NewExpWidget::setUserBirthday(const QDate &birthday)
{
    m_scanner->setUserBirthday(birthday);
}

// Sets the same user-name text on the header label of all four scan pages.
void NewExpWidget::setNameLabels(const QString &text)
{
    for (QLabel *label : { ui->FullScanUserNameLabel, ui->StressTestScanUserNameLabel,
                           ui->EnvironmentUserNameLabel, ui->OneFingerUserNameLabel })
        label->setText(text);
}

// Clears the note, starts the scanner in the mode for the given experiment type and shows its
// page. Unknown types return right after the note is cleared, so no page or mode changes.
void NewExpWidget::startExperimentPage(int type)
{
    ui->CommentsTextEdit->clear();
    // page stays -1 for calibration, which sets up its own page in its case and skips the generic
    // block below.
    int page = -1;
    switch (type) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        page = NewExpWidgetForm::EnergyStatePage;
        break;
    case ExperimentTypes::FULL_SCAN:
        page = NewExpWidgetForm::EnergyPage;
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        page = NewExpWidgetForm::ParamsPage;
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        page = NewExpWidgetForm::OneFingerPage;
        break;
    case ExperimentTypes::CALIBRATION_SCAN:
        // Calibration hides the preview and the note, because no note is collected for it.
        m_scanner->startExperiment(ExperimentTypes::CALIBRATION_SCAN);
        m_preview->hide();
        ui->ExpcommentWidget->hide();
        ui->stackedWidget->setCurrentIndex(NewExpWidgetForm::CalibrationPage);
        break;
    default:
        return;
    }
    // Only the four scan pages get the scanner start, the visible note and the page switch here.
    if (page >= 0) {
        m_scanner->startExperiment(ExperimentTypes::Type(type));
        ui->ExpcommentWidget->show();
        ui->stackedWidget->setCurrentIndex(page);
    }
    // A page in view takes the keys at once; one not yet shown takes them as it appears.
    if (isVisible())
        m_keys->keysHome();
}

// Returns the start button of the current mode's page, or nullptr in calibration or any other
// mode.
QToolButton *NewExpWidget::scanButton() const
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        return ui->StartEStateButton;
    case ExperimentTypes::FULL_SCAN:
        return ui->Energy_GetDataButton;
    case ExperimentTypes::STRESSTEST_SCAN:
        return ui->Params_GetDataButton;
    case ExperimentTypes::ONEFINGER_SCAN:
        return ui->OneFinger_GetDataButton;
    default:
        return nullptr;
    }
}

// Picks where keyboard focus goes: the mode's enabled, visible start button first, else the
// full-scan or stress grid, else the widget itself.
QWidget *NewExpWidget::keysHome()
{
    const ExperimentTypes::Type mode = m_scanner->currentMode();
    QToolButton *button =
        mode == ExperimentTypes::CALIBRATION_SCAN ? ui->Calibration_StartButton : scanButton();
    // isVisibleTo(this) also rejects buttons hidden by their page or by the offline restrictions.
    if (button && button->isEnabled() && button->isVisibleTo(this))
        return button;
    if (mode == ExperimentTypes::FULL_SCAN)
        return m_fullScanGrid;
    if (mode == ExperimentTypes::STRESSTEST_SCAN)
        return m_stressGrid;
    // One-finger, environment and calibration modes fall back to the widget when their button
    // cannot take focus.
    return this;
}

// Counts a started scanner experiment or a working calibrator as in progress.
bool NewExpWidget::isExperimentInProgress() const
{
    return m_scanner->expStarted() || m_calibrator->working();
}

void NewExpWidget::setNoDeviceInterval(int msecs)
{
    m_noDeviceTimer->setInterval(msecs);
}

FingersGridWidget *NewExpWidget::currentGrid() const
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        return m_fullScanGrid;
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_stressGrid;
    case ExperimentTypes::ONEFINGER_SCAN:
        return m_oneFingerGrid;
    default:
        return nullptr;
    }
}

// Runs on every connection change. Connected stops the no-device countdown and hides its panel;
// disconnected starts the countdown and disables the device-dependent buttons.
void NewExpWidget::deviceConnected()
{
    DeviceController *device = m_device;
    if (device->connected()) {
        m_noDeviceTimer->stop();
        m_noDevicePanel->hide();
        ui->DeviceInfoButton->setEnabled(true);
        ui->Calibration_StartButton->setEnabled(true);
        // Reset is offered only for third-generation devices.
        ui->Calibration_ResetButton->setEnabled(device->isThirdGeneration());
    } else {
        m_noDeviceTimer->start();
        ui->DeviceInfoButton->setEnabled(false);
        ui->Calibration_StartButton->setEnabled(false);
        ui->Calibration_ResetButton->setEnabled(false);
    }
    // The device type can change with the connection, so the finger menus are re-attached every
    // time.
    updateScanMenus();
}

// MenuButtonPopup gives the button a separate arrow that opens the finger menu. DelayedPopup with
// no menu makes it a plain button again.
void NewExpWidget::updateScanMenus()
{
    if (isRuna(m_device)) {
        ui->Energy_GetDataButton->setMenu(m_fingerMenu);
        ui->Energy_GetDataButton->setPopupMode(QToolButton::MenuButtonPopup);
        ui->Params_GetDataButton->setMenu(m_ringFingerMenu);
        ui->Params_GetDataButton->setPopupMode(QToolButton::MenuButtonPopup);
    } else {
        ui->Energy_GetDataButton->setMenu(nullptr);
        ui->Energy_GetDataButton->setPopupMode(QToolButton::DelayedPopup);
        ui->Params_GetDataButton->setMenu(nullptr);
        ui->Params_GetDataButton->setPopupMode(QToolButton::DelayedPopup);
    }
}

// Shows the scanner's error text while it reports an error, and hides the label otherwise.
void NewExpWidget::isError()
{
    if (m_scanner->isError()) {
        ui->ErrorLabel->setText(m_scanner->errorString());
        ui->ErrorLabel->show();
    } else {
        ui->ErrorLabel->hide();
    }
}

// Only the full-scan and stress pages have a finger-error label, so the other modes leave labels
// untouched.
void NewExpWidget::isErrorFingers()
{
    QLabel *label = nullptr;
    if (m_scanner->currentMode() == ExperimentTypes::FULL_SCAN)
        label = ui->EnergyErrorFingersLabel;
    else if (m_scanner->currentMode() == ExperimentTypes::STRESSTEST_SCAN)
        label = ui->ParamsErrorFingersLabel;
    if (!label)
        return;
    if (m_scanner->isErrorFingers()) {
        label->setText(m_scanner->errorFingersString());
        label->show();
    } else {
        label->hide();
    }
}

// Enables or disables every start-type button together from the scanner's canScan.
void NewExpWidget::canScan()
{
    const bool can = m_scanner->canScan();
    ui->StartEStateButton->setEnabled(can);
    const QList<QToolButton *> buttons = { ui->EnergyStateSettingsButton, ui->Energy_GetDataButton,
                                           ui->Params_GetDataButton, ui->OneFinger_GetDataButton };
    for (QToolButton *b : buttons)
        b->setEnabled(can);
    // When scanning becomes possible, focus moves to the current mode's start button, so Space or
    // Enter starts the next scan.
    if (QToolButton *button = can ? scanButton() : nullptr)
        button->setFocus();
    ui->OneFinger_ScanSerieButton->setEnabled(can);
    ui->OneFingerSettingsButton->setEnabled(can);
}

// The stop-series button, image counter and environment timer label are shown only while a stop is
// possible.
void NewExpWidget::canStop()
{
    const bool can = m_scanner->canStop();
    ui->StopEStateButton->setEnabled(can);
    ui->OneFinger_StopSerieButton->setVisible(can);
    ui->OneFinger_ImageNumLabel->setVisible(can);
    ui->ViewEStateTimerLabel->setVisible(can);
}

// EnergyStateSettingsButton is also set by canScan, so whichever of canScan and canReset runs last
// decides its state.
void NewExpWidget::canReset()
{
    const bool can = m_scanner->canReset();
    for (QToolButton *b :
         { ui->EnergyResetButton, ui->Params_ResetButton, ui->OneFinger_ResetButton,
           ui->EState_CancelButton, ui->EnergyStateSettingsButton })
        b->setEnabled(can);
}

// Enables the analyze and ellipse buttons. Once analysis is possible, it puts the "scan complete"
// prompt on the full-scan or stress page.
void NewExpWidget::canAnalyze()
{
    const bool can = m_scanner->canAnalyze();
    for (QToolButton *b : { ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton,
                            ui->Params_EllipseUpButton, ui->Energy_EllipseUpButton })
        b->setEnabled(can);
    // Runs before the early return, so the one-finger hint updates even when analysis is not
    // possible.
    showOneFingerNeed();
    if (!can)
        return;
    const QString complete = tr("Scan complete. Please click <b>Analyze</b> to submit.");
    if (m_scanner->currentMode() == ExperimentTypes::FULL_SCAN)
        ui->Energy_InfoLabel->setText(complete);
    else if (m_scanner->currentMode() == ExperimentTypes::STRESSTEST_SCAN)
        ui->Params_InfoLabel->setText(complete);
}

// The warning carries the Calibrate link that opens the calibration page.
void NewExpWidget::needToCalibrate()
{
    ui->WarningCalibrationLabel->setVisible(m_scanner->needToCalibrate());
}

// Clears the current mode's page before a new scan, then re-syncs the start buttons.
void NewExpWidget::prepare()
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
        // currentGrid is non-null for both of these modes, so the call is safe to make here.
        currentGrid()->clearImages();
        break;
    case ExperimentTypes::CALIBRATION_SCAN:
        calibrationWorking();
        break;
    case ExperimentTypes::ENVIRONMENT_SCAN:
        m_plots->reset();
        ui->AddLabelEStateButton->setEnabled(false);
        ui->EState_OnlyGraphsButton->setEnabled(false);
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        m_oneFingerGrid->clear();
        m_statPlot->clearValues();
        OneFingerStatPlot::levelZones(m_statPlot, true);
        m_oneFingerValues.clear();
        // Re-runs the finger-combo handler on its current index, so the one-finger page is
        // refreshed for the chosen finger without the user changing it.
        on_OneFingerSelectFingerCombo_currentIndexChanged(
            ui->OneFingerSelectFingerCombo->currentIndex());
        ui->OneFingerSelectSectorCombo->setCurrentIndex(0);
        showOneFingerNeed();
        break;
    default:
        break;
    }
    // Runs for every mode, including the default, so the start buttons always reflect the new
    // state.
    canScan();
}

// Shows each finger page's wait panel with a generic message while the scanner is scanning.
void NewExpWidget::scanning()
{
    QLabel *label = nullptr;
    QWidget *panel = nullptr;
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        label = ui->Energy_WaitLabel;
        panel = ui->Energy_WaitPanel;
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        label = ui->Params_WaitLabel;
        panel = ui->Params_WaitPanel;
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        label = ui->OneFinger_WaitLabel;
        panel = ui->OneFinger_WaitPanel;
        break;
    default:
        return;
    }
    label->setText(tr("Please wait..."));
    panel->setVisible(m_scanner->scanning());
}

// waiting and scanning both drive the finger pages' wait panels, so the later of the two signals
// decides whether they show.
void NewExpWidget::waiting()
{
    const bool wait = m_scanner->isWaiting();
    ui->EStateWaitLabel->setVisible(wait);
    ui->Energy_WaitPanel->setVisible(wait);
    ui->Params_WaitPanel->setVisible(wait);
    ui->OneFinger_WaitPanel->setVisible(wait);
    // The first point after the preparation marks the start.
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN && !wait
        && m_scanner->waitSeconds() <= 0 && m_plots->maxPointCount() > 0) {
        m_plots->setLabel(tr("Start"), -1);
        m_plots->markStartIndex();
    }
}

// In environment mode the label shows a coloured timer; on the finger pages it shows a countdown
// message.
void NewExpWidget::waitSeconds()
{
    QLabel *label = nullptr;
    const int seconds = m_scanner->waitSeconds();
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::ENVIRONMENT_SCAN: {
        // Red while preparing, green while measuring, each moved just far enough from the
        // theme's background to be read.
        const QColor colour =
            legibleColor(QColor(seconds > 0 ? 0xd31145 : 0x00a14b),
                         ui->ViewEStateTimerLabel->palette().color(QPalette::Window));
        ui->ViewEStateTimerLabel->setText(
            QStringLiteral("<font size=\"+3\" color=\"%1\">%2</font>")
                .arg(colour.name(), durationText(quint32(std::abs(seconds)), true)));
        // Adding labels and the graphs-only view is allowed only once the scanner stops waiting.
        ui->AddLabelEStateButton->setEnabled(!m_scanner->isWaiting());
        ui->EState_OnlyGraphsButton->setEnabled(!m_scanner->isWaiting());
        return;
    }
    case ExperimentTypes::FULL_SCAN:
        label = ui->Energy_WaitLabel;
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        label = ui->Params_WaitLabel;
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        label = ui->OneFinger_WaitLabel;
        break;
    default:
        return;
    }
    // %1 is the raw signed seconds value, unlike the environment timer, which shows the absolute
    // value.
    label->setText(tr("Please wait %1 seconds...").arg(seconds));
}

void NewExpWidget::onPreview()
{
    m_preview->setVisible(m_scanner->onPreview());
}

void NewExpWidget::autoCleanChanged()
{
    // Copies the scanner's auto-clean flag to all three pages' check boxes.
    const bool on = m_scanner->autoClean();
    for (QCheckBox *check :
         { ui->Energy_AutoCleanCheck, ui->Params_AutoCleanCheck, ui->OneFinger_AutoCleanCheck }) {
        // Blocking signals stops the toggled connection from sending the value straight back to
        // Scanner::setAutoClean.
        const QSignalBlocker block(check);
        check->setChecked(on);
    }
}

void NewExpWidget::autoCleanEnabledChanged()
{
    for (QCheckBox *check :
         { ui->Energy_AutoCleanCheck, ui->Params_AutoCleanCheck, ui->OneFinger_AutoCleanCheck })
        check->setEnabled(m_scanner->autoCleanEnabled());
}

void NewExpWidget::cleanImagesEnabledChanged()
{
    for (QToolButton *b :
         { ui->Energy_CleanButton, ui->Params_CleanButton, ui->OneFinger_CleanButton })
        b->setEnabled(m_scanner->cleanImagesEnabled());
}

// Resets the scanner and reports the experiment as ended without success, with the second flag set
// for a cancel.
void NewExpWidget::onCancelButtonClicked()
{
    m_scanner->reset();
    emit expEnded(false, true);
}

// Disables every Next button while the results are calculated, so the calculation cannot be
// started twice.
void NewExpWidget::beginCalculate()
{
    m_calculatingPanel->show();
    for (QToolButton *b :
         { ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton })
        b->setEnabled(false);
}

// Always hides the panel and re-enables Next. An error keeps the experiment and only warns, so the
// user can try again.
void NewExpWidget::endCalculate(bool error)
{
    m_calculatingPanel->hide();
    for (QToolButton *b :
         { ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton })
        b->setEnabled(true);
    if (error) {
        DialogChooser::current()->warning(this, window()->windowTitle(),
                                          tr("Error calculating data. Please try again."));
        return;
    }
    // On success, the end is reported before the one-finger grid and stat plot are cleared for the
    // next experiment.
    emit expEnded(true, false);
    m_oneFingerGrid->clear();
    m_statPlot->clearValues();
    OneFingerStatPlot::levelZones(m_statPlot, true);
}

// An empty folder means the dialog was cancelled, and nothing is imported.
void NewExpWidget::processImportEvent()
{
    const QString folder = chooseDirectory(tr("Select directory containing finger images"),
                                           QStringLiteral("*.bmp"), this);
    if (!folder.isEmpty())
        m_scanner->import(folder);
}

// Finger panels and keyboard.

void NewExpWidget::setScannerFinger(int finger)
{
    m_scanner->setCurrentFinger(FingerType::Type(finger));
}

// Scans the finger stored on the triggering menu action.
void NewExpWidget::scanSpecificFinger()
{
    bool ok = false;
    // ok stays false when there is no sender or the property is missing or not a number, and the
    // call then does nothing.
    const int finger = sender() ? sender()->property("fingertype").toInt(&ok) : 0;
    if (!ok)
        return;
    // The scanner's current finger is set first, so the grid and prompt follow it, and then that
    // finger is scanned.
    setScannerFinger(finger);
    m_scanner->scan(finger);
}

void NewExpWidget::setCurrentFinger(FingerType::Type finger)
{
    setScannerFinger(finger);
}

// Moves the active tile and the prompt to the scanner's new finger. In one-finger mode it moves
// the finger combo box instead.
void NewExpWidget::currentFingerChanged()
{
    const int finger = m_scanner->currentFinger();
    const QString prompt =
        tr("Place your <b>%1</b> on the device lens and either press the spacebar or click on "
           "<b>Scan</b>.")
            .arg(promptFingerName(finger));
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        m_fullScanGrid->setActivePanel(finger);
        ui->Energy_InfoLabel->setText(prompt);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        // The stress grid has two panels: FINGER_4L is panel 0, and any other finger, in practice
        // FINGER_4R, is panel 1.
        m_stressGrid->setActivePanel(finger == FingerType::FINGER_4L ? 0 : 1);
        ui->Params_InfoLabel->setText(prompt);
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        ui->OneFingerSelectFingerCombo->setCurrentIndex(finger);
        break;
    default:
        break;
    }
}

// Handled key presses are consumed, so the focused widget never sees them; all other events go on
// to QWidget.
bool NewExpWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key is consumed. Full-scan and stress modes swallow their navigation keys
// even when no move is possible, so focus does not jump around.
bool NewExpWidget::handleKey(int key)
{
    const ExperimentTypes::Type mode = m_scanner->currentMode();
    const int f = m_scanner->currentFinger();
    if (key == Qt::Key_Space
        && (mode == ExperimentTypes::FULL_SCAN || mode == ExperimentTypes::STRESSTEST_SCAN)) {
        // Space is consumed even when no scan is possible, so it never presses the focused button
        // or types into the note.
        if (m_scanner->canScan())
            m_scanner->scan(-1);
        return true;
    }
    // Full-scan fingers 0..9 form two rows of five: 0..4 on top and 5..9 below. Left and Right
    // step by one, and Up and Down move by five.
    if (mode == ExperimentTypes::FULL_SCAN) {
        switch (key) {
        case Qt::Key_Left:
            if (f > 0)
                setScannerFinger(f - 1);
            return true;
        case Qt::Key_Right:
            // Right stops at 9: finger 8 goes to 9, and 9 stays put.
            if (f <= 8)
                setScannerFinger(f + 1);
            return true;
        case Qt::Key_Up:
            if (f > 4)
                setScannerFinger(f - 5);
            return true;
        case Qt::Key_Down:
            // Down from the top row jumps five: finger 2 goes to 7. Fingers 5..9 stay where they
            // are.
            if (f <= 4)
                setScannerFinger(f + 5);
            return true;
        case Qt::Key_Home:
            setScannerFinger(0);
            return true;
        case Qt::Key_End:
            setScannerFinger(9);
            return true;
        default:
            return false;
        }
    }
    // The stress page has only the left and right ring fingers, so Left and Right switch between
    // them and the other navigation keys do nothing.
    if (mode == ExperimentTypes::STRESSTEST_SCAN) {
        switch (key) {
        case Qt::Key_Left:
            if (f == FingerType::FINGER_4R)
                setScannerFinger(FingerType::FINGER_4L);
            return true;
        case Qt::Key_Right:
            if (f == FingerType::FINGER_4L)
                setScannerFinger(FingerType::FINGER_4R);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
        }
    }
    return false;
}

// Fills a finger panel with the device's filtered image, the filtered spectrum, the noise level
// and the fitted ellipse. It does nothing when the scanner has no finger parameters yet.
void NewExpWidget::showFingerImage(FingerPanel *panel)
{
    DeviceController *device = m_device;
    const FingerParam *finger = m_scanner->fingerParameters();
    if (!finger)
        return;
    panel->setImage(device->imageFiltered(), finger->spectrumFiltered()->spectrum(), true, true);
    panel->setNoiseLevel(finger->noiseLevel());
    panel->setEditButtonVisible(true);
    panel->setEllipse(*finger->ellipse());
}

// Sends each received image to the handler for the current mode. On the finger pages, the index
// picks the panel with panel().
void NewExpWidget::imageReceived(int index)
{
    const ExperimentTypes::Type mode = m_scanner->currentMode();
    if (mode == ExperimentTypes::ENVIRONMENT_SCAN) {
        environmentImage();
        return;
    }
    if (mode == ExperimentTypes::ONEFINGER_SCAN) {
        oneFingerImage(index);
        return;
    }
    if (mode != ExperimentTypes::FULL_SCAN && mode != ExperimentTypes::STRESSTEST_SCAN)
        return;
    // An index with no panel is ignored.
    if (FingerPanel *panel = currentGrid()->panel(index))
        showFingerImage(panel);
}

// Shows the upload cloud on the panel being uploaded. These upload slots look panels up with
// panelByIndex, not panel().
void NewExpWidget::startUploadFinger(int index)
{
    const ExperimentTypes::Type mode = m_scanner->currentMode();
    if (mode == ExperimentTypes::ONEFINGER_SCAN) {
        oneFingerUploadStarted(index);
        return;
    }
    if (mode != ExperimentTypes::FULL_SCAN && mode != ExperimentTypes::STRESSTEST_SCAN)
        return;
    if (FingerPanel *panel = currentGrid()->panelByIndex(index))
        panel->setCloudIconVisible(true, false);
}

// On the one-finger page a failed upload removes the panel and updates the hint. Everywhere else,
// success or failure just hides the cloud.
void NewExpWidget::endUploadFinger(int index, bool iserror)
{
    FingersGridWidget *grid = currentGrid();
    FingerPanel *panel = grid ? grid->panelByIndex(index) : nullptr;
    if (!panel)
        return;
    if (grid == m_oneFingerGrid && iserror) {
        grid->removePanel(panel);
        showOneFingerNeed();
    } else
        panel->setCloudIconVisible(false, false);
}

// Passes a finger's check state to its panel in the current mode's grid, if there is one.
void NewExpWidget::panelStateChanged(int index, Scanner::FingerCheckState state)
{
    FingersGridWidget *grid = currentGrid();
    if (FingerPanel *panel = grid ? grid->panelByIndex(index) : nullptr)
        panel->setPanelState(state);
}

// Opens the image editor for the clicked panel's finger. An accepted edit sends the edited gray
// image, the changed flag and the ellipse to the scanner.
void NewExpWidget::onEditFingerClicked(FingerType::Type finger)
{
    // Only FingerPanel senders are handled, because the panel is needed to find the image index
    // and the starting ellipse.
    auto *panel = qobject_cast<FingerPanel *>(sender());
    if (!panel)
        return;
    const int index = FingersGridWidget::panelIndex(panel);
    // The editor is owned by a unique_ptr and deleted when the method returns, whether accepted or
    // not.
    const std::unique_ptr<EditImageWindow> editor(new EditImageWindow(this));
    editor->setImage(m_scanner->fingerImage(index), panel->ellipse());
    // Rejecting the editor leaves the finger unchanged.
    if (execDialog(editor.get()) != QDialog::Accepted)
        return;
    // The controller copies the ellipse.
    Ellipse ellipse;
    ellipse.assign(editor->ellipse());
    m_scanner->editFinger(finger, index, editor->imageArea()->grayImage(), editor->ellipseChanged(),
                          &ellipse);
}

// Calibration, fans and device dialogs.

QString NewExpWidget::cyclePauseText(int seconds) const
{
    // %n picks the plural form for the count of seconds, so 1 and 5 read correctly in each
    // language.
    return tr("Please take out the metal cylinder insert, ventilate the area around the glass "
              "electrode and put the metal cylinder insert back.")
        + QStringLiteral("\n\n") + tr("Next cycle will start in %n second(s)", nullptr, seconds);
}

// Syncs the calibration buttons to the calibrator. While it works, only Stop is enabled, and the
// error, pause and old image are cleared.
void NewExpWidget::calibrationWorking()
{
    const bool working = m_calibrator->working();
    ui->Calibration_StartButton->setEnabled(!working);
    ui->Calibration_StopButton->setEnabled(working);
    ui->Calibration_CancelButton->setEnabled(!working);
    if (working) {
        ui->Calibration_ResetButton->setEnabled(false);
        m_calibrationErrorPanel->hide();
        m_cyclePausePanel->hide();
        ui->CalibrationProgressBar->setValue(0);
        ui->CalibrationProgressWidget->show();
        m_calibrationPanel->clearImage(tr("No image"));
        m_calibrationPanel->setPanelState(Scanner::NO_STATE);
    } else {
        // When the calibrator is idle, Reset is offered only for a connected third-generation
        // device, the same rule deviceConnected uses.
        ui->Calibration_ResetButton->setEnabled(m_device->connected()
                                                && m_device->isThirdGeneration());
        // Focus returns to Start only while the calibration page is the scanner's mode, so it is
        // not taken from other pages.
        if (m_scanner->currentMode() == ExperimentTypes::CALIBRATION_SCAN)
            ui->Calibration_StartButton->setFocus();
    }
}

// Shows live device images during calibration. The spectrum falls back to an empty Histogram when
// the device has no finger parameters.
void NewExpWidget::calibrationImageReceived(int)
{
    if (!m_calibrator->working())
        return;
    DeviceController *device = m_device;
    const FingerParam *finger = device->fingerParameters();
    m_calibrationPanel->setImage(device->imageFiltered(),
                                 finger ? finger->spectrumFiltered()->spectrum() : Histogram {},
                                 true, true);
}

// The pause overlay follows the calibrator's waiting flag, and its text is updated by
// waitCalibration.
void NewExpWidget::waitingCalibrationChanged()
{
    m_cyclePausePanel->setVisible(m_calibrator->waiting());
}

void NewExpWidget::waitCalibration(int seconds)
{
    m_cyclePausePanel->setTopText(cyclePauseText(seconds));
}

void NewExpWidget::calibrationProgressChanged()
{
    // Progress is truncated, not rounded: 42.9 shows as 42.
    ui->CalibrationProgressBar->setValue(int(std::trunc(m_calibrator->progress())));
}

// A success message is shown only on success, but the experiment end is reported either way, with
// ok as its first flag.
void NewExpWidget::completeCalibration(bool ok)
{
    ui->CalibrationProgressWidget->hide();
    m_cyclePausePanel->hide();
    if (ok)
        DialogChooser::current()->information(this, window()->windowTitle(),
                                              tr("Calibration complete."));
    emit expEnded(ok, false);
}

void NewExpWidget::errorCalibration(const QString &error)
{
    m_calibrationErrorPanel->setBottomText(error);
    m_calibrationErrorPanel->show();
}

void NewExpWidget::completeReset()
{
    DialogChooser::current()->information(this, window()->windowTitle(),
                                          tr("The device has been reset."));
}

// Disables the whole widget during a calibration transfer and shows the wait panel and a cloud
// icon, whose direction depends on download.
void NewExpWidget::setTransferState(bool busy, bool download)
{
    setEnabled(!busy);
    ui->Calibration_WaitPanel->setVisible(busy);
    m_calibrationPanel->setCloudIconVisible(busy, download);
    if (busy) {
        // The transfer blocks: paint the disabled page first, without taking the user's input.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// The four transfer slots differ only in the busy and download flags they pass.
void NewExpWidget::uploadCalibration()
{
    setTransferState(true, false);
}

void NewExpWidget::endUploadCalibration()
{
    setTransferState(false, false);
}

void NewExpWidget::downloadParams()
{
    setTransferState(true, true);
}

void NewExpWidget::endDownloadParams()
{
    setTransferState(false, true);
}

// Shows the device's chip id and serial number in a modal dialog, which the unique_ptr deletes
// afterwards.
void NewExpWidget::on_DeviceInfoButton_clicked()
{
    DeviceController *device = m_device;
    const std::unique_ptr<DeviceInfoDialog> dialog(
        new DeviceInfoDialog(device->chipId(), device->serialNumber(), this));
    execDialog(dialog.get());
}

// Offers the preferred hardware and name as the starting selection. Only an accepted dialog
// changes the device's preference.
void NewExpWidget::on_actionSelectDevice_triggered()
{
    DeviceController *device = m_device;
    const std::unique_ptr<SelectDeviceDialog> dialog(new SelectDeviceDialog(this, device));
    dialog->setSelection(device->prefferedHardware(), device->prefferedHardwareName());
    if (execDialog(dialog.get()) != QDialog::Accepted)
        return;
    QString hardware;
    QString name;
    dialog->selection(hardware, name);
    device->setPrefferedHardwareAndName(hardware, name);
}

// Hides every fan button when the device has no fan support. Otherwise all three show the same
// state.
void NewExpWidget::updateFanButtons()
{
    DeviceController *device = m_device;
    const QList<QToolButton *> fans = { ui->EnergyFanButton, ui->OneFingerFanButton,
                                        ui->ParamsFanButton };
    if (!device->fanSupported()) {
        for (QToolButton *fan : fans)
            fan->hide();
        return;
    }
    const bool on = device->fanOn();
    // While the fan runs, each button shows the device's fan timer in its title, is checked and is
    // disabled, so the fan cannot be switched again until it stops.
    const QString title = on ? tr("Fan (%1)").arg(device->fanTimer()) : tr("Fan");
    for (QToolButton *fan : fans) {
        fan->show();
        fan->setChecked(on);
        fan->setEnabled(!on);
        fan->setText(title);
    }
}

// All three fan buttons only turn the fan on; the device's change signals then redraw them.
void NewExpWidget::on_EnergyFanButton_clicked()
{
    m_device->turnFan(true);
}

void NewExpWidget::on_OneFingerFanButton_clicked()
{
    m_device->turnFan(true);
}

void NewExpWidget::on_ParamsFanButton_clicked()
{
    m_device->turnFan(true);
}

// The overlays sit on top of the widget, so they are placed again after the base class has applied
// the new size.
void NewExpWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_preview->placeInParent();
    for (CustomMessageForm *panel : messagePanels())
        panel->reposition();
}
