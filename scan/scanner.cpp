/*
 * Implements the Scanner's core flow. The constructors wire the device controller's signals to
 * mirrored properties and fill in any web-service call the host left out, and each setter routes
 * through assignChanged with the matching notify signal. startExperiment() resets every flag and
 * reruns deviceConnected(). After that, scan() lazily starts the experiment through
 * ensureExperiment() on the first capture and asks the device for an image. ticker() turns the
 * device's counter into the waiting countdown, and the parameters model feeds the battery state;
 * the capture times are loaded at construction and saved at destruction.
 */
#include "scan/scanner.h"

#include "core/appconfig.h"
#include "core/changerule.h"
#include "data/fingerimageset.h"
#include "devicecontrol/calibrator.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/deviceparametersmodel.h"
#include "reports/videoencoder.h"
#include "web/rpcworker.h"

namespace {

// Name of the row in the device parameters model whose value is the battery level.
const QString batteryParameter = QStringLiteral("battery");
// Strict bound: a level of 29 is low, 30 is not.
constexpr int lowBatteryBelow = 30;

} // namespace

// The delegated constructor has already installed a calibrationDue that always answers false; this
// body replaces it.
Scanner::Scanner(QObject *parent)
    : Scanner(DeviceController::instance(), Services(), parent)
{
    // The program's own scanner asks the stored calibration dates.
    DeviceController *device = m_device;
    // Captures the controller pointer rather than this, and passes the current UTC time to the due
    // check.
    m_services.calibrationDue = [device](bool offline, const QString &chipId) {
        return Calibrator::lastCalibrationDate(offline, chipId, device->calibrationSupported(),
                                               QDateTime::currentDateTimeUtc());
    };
}

// m_checkRecords starts with 10 default-constructed entries, and m_video stays null until the end
// of this body.
Scanner::Scanner(DeviceController *device, Services services, QObject *parent)
    : QObject(parent)
    , m_device(device)
    , m_services(std::move(services))
    , m_rpc(new RPCWorker(this))
    , m_video(nullptr)
    , m_images(std::make_unique<FingerImageSet>())
    , m_startTime(QDateTime::currentDateTime())
    , m_checkRecords(10)
{
    // Listeners may record or queue the panel states.
    qRegisterMetaType<Scanner::FingerCheckState>("Scanner::FingerCheckState");
    // The std::array member has no initializer, so its enum values would otherwise be
    // indeterminate.
    m_fingerStates.fill(NO_STATE);
    // Calls a host leaves out go to the web service.
    if (!m_services.startExperiment)
        m_services.startExperiment = [rpc = m_rpc](int cardId, int &expId, int expType,
                                                   const QString &comments, const QString &chipId) {
            // rpc is a child of this Scanner, so it lives as long as the lambda stored in
            // m_services.
            return rpc->startExperiment(cardId, expId, expType, comments, chipId);
        };
    if (!m_services.calibrationDue)
        m_services.calibrationDue = [](bool, const QString &) { return false; };
    // Loaded before the device signals are connected. This activates the first-generation timings
    // until deviceConnected() picks the connected generation.
    m_captureTimes.loadFromConfig(QStringLiteral("captimes"));

    connect(m_device, &DeviceController::connectedChanged, this, &Scanner::deviceConnected);
    // Each mirrored device value is passed with the Scanner's own member and notify signal, so
    // listeners bind only to Scanner.
    connect(m_device, &DeviceController::busyChanged, this,
            [this] { assignChanged(this, m_busy, m_device->busy(), &Scanner::busyChanged); });
    connect(m_device, &DeviceController::isSerieChanged, this, [this] {
        assignChanged(this, m_isSerie, m_device->isSerie(), &Scanner::isSerieChanged);
    });
    connect(m_device, &DeviceController::serieCounterChanged, this, [this] {
        assignChanged(this, m_serieCounter, m_device->serieCounter(),
                      &Scanner::serieCounterChanged);
    });
    connect(m_device, &DeviceController::serieMaxCounterChanged, this, [this] {
        assignChanged(this, m_serieMaxCounter, m_device->serieMaxCounter(),
                      &Scanner::serieMaxCounterChanged);
    });
    // Forwarded signal to signal: autoClean() reads the device, so there is no mirrored member to
    // update.
    connect(m_device, &DeviceController::autoCleanChanged, this, &Scanner::autoCleanChanged);
    connect(m_device, &DeviceController::ticker, this, &Scanner::ticker);
    connect(m_device, &DeviceController::imageReady, this, &Scanner::imageReady);
    connect(m_device, &DeviceController::endSerie, this, &Scanner::endSerie);
    DeviceParametersModel *parameters = m_device->parameters();
    // A model reset can add or remove the battery row, so both presence and level are reloaded.
    connect(parameters, &QAbstractItemModel::modelReset, this, &Scanner::parametersReload);
    // qOverload picks the three-argument slot, since two overloads share the name.
    connect(parameters, &QAbstractItemModel::dataChanged, this,
            qOverload<const QModelIndex &, const QModelIndex &, const QVector<int> &>(
                &Scanner::parametersDataChanged));
    // The device controller always knows which finger is being scanned.
    connect(this, &Scanner::currentFingerChanged, this,
            [this] { m_device->setCurrentFinger(m_currentFinger); });

    // Initial copies, because the connections above report only later changes. deviceConnected()
    // is not run here, so canScan, the generation timings and the fps filter wait for the next
    // connectedChanged or startExperiment().
    m_connected = m_device->connected();
    m_busy = m_device->busy();
    m_isSerie = m_device->isSerie();
    m_serieCounter = m_device->serieCounter();
    m_serieMaxCounter = m_device->serieMaxCounter();
    setCurrentFinger(FingerType::FINGER_1R);
    parametersReload();

    // Off when the setting is missing.
    m_recordVideo = AppConfig::instance()->boolValue(QStringLiteral("video/record"), false);
    m_video = new VideoEncoder(this);
    // m_fpsActive starts as the full list and is narrowed per device generation in
    // deviceConnected().
    buildFpsList();
    m_fpsActive = m_fpsAll;
}

Scanner::~Scanner()
{
    // Persists the per-generation timings under the same group the constructor loaded.
    m_captureTimes.saveToConfig(QStringLiteral("captimes"));
    m_images.reset(); // removes the cached pictures
}

void Scanner::setOffline(bool offline)
{
    assignChanged(this, m_offline, offline, &Scanner::offlineChanged);
}
void Scanner::setIncrementFingerIndex(bool on)
{
    assignChanged(this, m_incrementFingerIndex, on, &Scanner::incrementFingerIndexChanged);
}
void Scanner::setRecordVideo(bool on)
{
    assignChanged(this, m_recordVideo, on, &Scanner::recordVideoChanged);
}
void Scanner::setCardId(int cardId)
{
    assignChanged(this, m_cardId, cardId, &Scanner::cardIdChanged);
}
void Scanner::setUserName(const QString &name)
{
    assignChanged(this, m_userName, name, &Scanner::userNameChanged);
}
void Scanner::setUserSex(int sex)
{
    assignChanged(this, m_userSex, sex, &Scanner::userSexChanged);
}
void Scanner::setUserBirthday(const QDate &birthday)
{
    assignChanged(this, m_userBirthday, birthday, &Scanner::userBirthdayChanged);
}
void Scanner::setComments(const QString &comments)
{
    assignChanged(this, m_comments, comments, &Scanner::commentsChanged);
}
void Scanner::setCurrentFinger(FingerType::Type finger)
{
    assignChanged(this, m_currentFinger, finger, &Scanner::currentFingerChanged);
}
void Scanner::setCurrentFingerIndex(int index)
{
    assignChanged(this, m_currentFingerIndex, index, &Scanner::currentFingerIndexChanged);
}

bool Scanner::autoClean() const
{
    return m_device->autoClean();
}
void Scanner::setAutoClean(bool on)
{
    m_device->setAutoClean(on);
}

QImage Scanner::image() const
{
    return m_device->image();
}
QImage Scanner::imageFiltered() const
{
    return m_device->imageFiltered();
}
QDateTime Scanner::imageDateTime() const
{
    return m_device->imageDateTime();
}
uint Scanner::imageDateTimeT() const
{
    // Seconds since the epoch, truncated to an unsigned 32-bit value.
    return uint(m_device->imageDateTime().toSecsSinceEpoch());
}
FingerParam *Scanner::fingerParameters() const
{
    return m_device->fingerParameters();
}

bool Scanner::isFingerMode(ExperimentTypes::Type type)
{
    // Environment scans are not finger modes: they skip the calibration check and the energy-wait
    // countdown.
    return type == ExperimentTypes::FULL_SCAN || type == ExperimentTypes::STRESSTEST_SCAN
        || type == ExperimentTypes::ONEFINGER_SCAN;
}

bool Scanner::isFirstGenerationDevice() const
{
    // Device type 1 counts as first generation, both here and in deviceConnected().
    return m_device->deviceType() == 1;
}

void Scanner::setCanScan(bool canScan)
{
    if (m_canScan != canScan) {
        m_canScan = canScan;
        emit canScanChanged();
    }
    // Recomputed on every call, even when canScan is unchanged. The && chain calls the service
    // check only when connected and in a finger mode; otherwise needToCalibrate becomes false.
    const bool due = m_connected && isFingerMode(m_currentMode)
        && m_services.calibrationDue(m_offline, m_device->chipId());
    assignChanged(this, m_needToCalibrate, due, &Scanner::needToCalibrateChanged);
}

void Scanner::deviceConnected()
{
    // Runs for connects and disconnects alike, and is also called from startExperiment(). Each
    // call clears the scanning and waiting state and enables reset.
    assignChanged(this, m_connected, m_device->connected(), &Scanner::connectedChanged);
    setCanScan(m_connected);
    assignChanged(this, m_canReset, true, &Scanner::canResetChanged);
    assignChanged(this, m_scanning, false, &Scanner::scanningChanged);
    assignChanged(this, m_isWaiting, false, &Scanner::isWaitingChanged);
    assignChanged(this, m_onPreview, false, &Scanner::onPreviewChanged);
    assignChanged(this, m_waitSeconds, 0, &Scanner::waitSecondsChanged);
    if (m_connected) {
        const bool first = isFirstGenerationDevice();
        // Any type other than 1 selects the later-generation pair by passing 2.
        m_captureTimes.applyDefaults(first ? 1 : 2);
        // First-generation devices cannot take pictures faster than one in five seconds.
        m_fpsActive.clear();
        // An entry with msecs 1000 stays on a later device but is dropped on a first-generation
        // one; 5000 stays on both. When disconnected, the previous list and timings are kept.
        for (const FpsEntry &entry : qAsConst(m_fpsAll))
            if (!first || entry.msecs >= 5000)
                m_fpsActive.append(entry);
    }
}

void Scanner::startExperiment(ExperimentTypes::Type type)
{
    // The mode is set before setCanScan() below, which reads it for the calibration check.
    assignChanged(this, m_currentMode, type, &Scanner::currentModeChanged);
    assignChanged(this, m_isError, false, &Scanner::isErrorChanged);
    assignChanged(this, m_errorString, QString(), &Scanner::errorStringChanged);
    assignChanged(this, m_isErrorFingers, false, &Scanner::isErrorFingersChanged);
    assignChanged(this, m_errorFingersString, QString(), &Scanner::errorFingersStringChanged);
    // Clearing this makes the next scan() start a new experiment through ensureExperiment().
    assignChanged(this, m_expStarted, false, &Scanner::expStartedChanged);

    // Overridden by deviceConnected() below, which sets canScan to the connection state, so
    // canScan ends up equal to connected.
    setCanScan(true);
    assignChanged(this, m_canStop, false, &Scanner::canStopChanged);
    assignChanged(this, m_canReset, true, &Scanner::canResetChanged);
    assignChanged(this, m_canAnalyze, false, &Scanner::canAnalyzeChanged);
    assignChanged(this, m_scanning, false, &Scanner::scanningChanged);
    assignChanged(this, m_isWaiting, false, &Scanner::isWaitingChanged);
    assignChanged(this, m_waitSeconds, 0, &Scanner::waitSecondsChanged);
    assignChanged(this, m_autoCleanEnabled, true, &Scanner::autoCleanEnabledChanged);
    assignChanged(this, m_cleanImagesEnabled, false, &Scanner::cleanImagesEnabledChanged);

    deviceConnected();

    // The finger panels follow currentFingerChanged: they need it even when the finger stays.
    if (type == ExperimentTypes::FULL_SCAN || type == ExperimentTypes::ONEFINGER_SCAN
        || type == ExperimentTypes::STRESSTEST_SCAN) {
        // Stress tests start at finger 4L, the other finger modes at 1R.
        m_currentFinger = type == ExperimentTypes::STRESSTEST_SCAN ? FingerType::FINGER_4L
                                                                   : FingerType::FINGER_1R;
        emit currentFingerChanged();
    }
    // -1: no finger index chosen yet.
    setCurrentFingerIndex(-1);
    emit prepare();
}

void Scanner::reset()
{
    // Reruns with the current mode. This drops the started experiment but leaves the card and user
    // fields as they are.
    startExperiment(m_currentMode);
}

QString Scanner::startErrorText(int errorCode)
{
    // Codes 0, 1, 2, 6 and -1 have their own texts; -1 is the request itself failing rather than
    // an answer from the service.
    switch (errorCode) {
    case 0:
        return tr("Can't create experiment on server, please contact administrator.");
    case 1:
        return tr("Invalid login or password. Please try again.");
    case 2:
        return tr("Incorrect password, please try again.");
    case 6:
        return tr("Access denied.");
    case -1:
        return tr("Please check internet connection.");
    default:
        // An unnamed code still tells the user, and support, what the service answered.
        return tr("The server refused to create the experiment (error %1).").arg(errorCode);
    }
}

void Scanner::setError(const QString &text)
{
    assignChanged(this, m_errorString, text, &Scanner::errorStringChanged);
    assignChanged(this, m_isError, true, &Scanner::isErrorChanged);
}

bool Scanner::ensureExperiment()
{
    // The body runs once per experiment; startExperiment() clears m_expStarted to allow the next
    // one.
    if (m_expStarted)
        return true;
    // Each new experiment starts with empty environment records, an empty image set and a fresh
    // start time.
    m_envData.clear();
    m_firstRecordTime = 0;
    m_lastRecordTime = 0;
    m_recordCount = 0;
    m_images->clear();
    m_startTime = QDateTime::currentDateTime();
    // Offline and environment experiments start locally without a service call, and m_expId keeps
    // whatever it held.
    if (m_offline || m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        assignChanged(this, m_expStarted, true, &Scanner::expStartedChanged);
        return true;
    }
    // A failed start must never leave the previous experiment's id behind.
    m_expId = 0;
    int newId = 0;
    // The comments argument is always empty here, whatever m_comments holds.
    const int code = m_services.startExperiment(m_cardId, newId, int(m_currentMode), QString(),
                                                m_device->chipId());
    // Both conditions must hold: code 0 with id 0 counts as a failure and shows the code-0 text.
    if (code == 0 && newId > 0) {
        m_expId = newId;
        assignChanged(this, m_expStarted, true, &Scanner::expStartedChanged);
        emit expIdChanged();
        return true;
    }
    setError(startErrorText(code));
    // Emitted on failure too, since m_expId was zeroed above.
    emit expIdChanged();
    return false;
}

void Scanner::scan()
{
    scan(-1);
}

void Scanner::scan(int finger)
{
    // The controls are locked before ensureExperiment(), whose service call returns its answer
    // directly; a failed start restores them below.
    setCanScan(false);
    assignChanged(this, m_canReset, false, &Scanner::canResetChanged);
    assignChanged(this, m_scanning, true, &Scanner::scanningChanged);
    if (ensureExperiment()) {
        assignChanged(this, m_canAnalyze, false, &Scanner::canAnalyzeChanged);
        // The finger is passed through unchanged; the parameterless scan() sends -1.
        m_device->getImage(0, finger);
        return;
    }
    setCanScan(true);
    assignChanged(this, m_canReset, true, &Scanner::canResetChanged);
    assignChanged(this, m_scanning, false, &Scanner::scanningChanged);
}

void Scanner::ticker(int counter)
{
    // Counter ticks that arrive before the experiment starts are ignored.
    if (!m_expStarted)
        return;
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        // Counted in whole seconds: a skip time of 180000 ms shows 150 at counter 30 and keeps
        // waiting until counter 180. Past that point the shown value goes negative while isWaiting
        // stays false.
        const int remaining = m_captureTimes.numSkipTime() / 1000 - counter;
        assignChanged(this, m_waitSeconds, remaining, &Scanner::waitSecondsChanged);
        assignChanged(this, m_isWaiting, remaining > 0, &Scanner::isWaitingChanged);
    } else if (isFingerMode(m_currentMode) && !m_isSerie && m_isWaiting) {
        // With a 5000 ms wait, counter 4 shows 1 second and counter 5 ends the wait; a
        // later-generation wait of 0 ends it at the first tick. Integer division drops fractions,
        // so 2500 ms counts as 2 seconds.
        const int remaining = m_captureTimes.energyWaitTime() / 1000 - counter;
        if (remaining < 1) {
            assignChanged(this, m_isWaiting, false, &Scanner::isWaitingChanged);
            // Scanning is re-enabled only if the device is still connected.
            setCanScan(m_connected);
        } else {
            assignChanged(this, m_waitSeconds, remaining, &Scanner::waitSecondsChanged);
        }
    }
}

void Scanner::setBattery(int value, bool low)
{
    assignChanged(this, m_battery, value, &Scanner::batteryChanged);
    assignChanged(this, m_lowBattery, low, &Scanner::lowBatteryChanged);
}

void Scanner::parametersReload()
{
    assignChanged(this, m_batteryPresent, m_device->parameterExists(batteryParameter),
           &Scanner::batteryPresentChanged);
    // Without a battery row, the level is reported as 0 and not low.
    if (m_batteryPresent) {
        const int value = m_device->parameter(batteryParameter).toInt();
        setBattery(value, value < lowBatteryBelow);
    } else {
        setBattery(0, false);
    }
}

void Scanner::parametersDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                    const QVector<int> &roles)
{
    // No roles means every role changed: a battery update must not be missed.
    if (!roles.isEmpty() && !roles.contains(DeviceParametersModel::ValueRole))
        return;
    // Only column 0 of each changed row is read, and the loop stops at the first battery row.
    const QAbstractItemModel *model = m_device->parameters();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (model->data(index, DeviceParametersModel::NameRole).toString() == batteryParameter) {
            const int value = model->data(index, DeviceParametersModel::ValueRole).toInt();
            setBattery(value, value < lowBatteryBelow);
            return;
        }
    }
}

void Scanner::parametersDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // An empty roles vector goes through the three-argument handler, meaning every role changed.
    parametersDataChanged(topLeft, bottomRight, {});
}

DeviceType::Type connectedDeviceType()
{
    // Uses the process-wide controller, not the device of any particular Scanner.
    return DeviceController::instance()->deviceType();
}

bool isThirdGenerationDevice()
{
    // The generation test itself is left to DeviceType.
    return DeviceType(connectedDeviceType()).isThirdGeneration();
}
