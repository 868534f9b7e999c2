/*
 * Owns the device worker on its own thread and mirrors the worker's state for the GUI thread.
 * Requests reach the worker as queued closures through post, or blocking through call for raw byte
 * access. The worker's signals come back to slots that update the cached DeviceSnapshot, the
 * connection, busy and series flags, and the parameter model. Each frame, whether from the device
 * or injected, is checked against its size, made a gray image, analysed with the live settings and
 * the chip's multiplier, and gives new finger parameters before imageReady carries the last
 * request's scan tag. A one-second fan timer switches the fan off when it reaches zero.
 */
#include "devicecontrol/devicecontroller.h"

#include "analysis/glowanalysis.h"
#include "analysis/glowsequences.h"
#include "devicecontrol/calibrator.h"

#include "analysis/ellipse.h"
#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "core/imageutils.h"
#include "data/fingerparam.h"
#include "device/deviceparameter.h"
#include "device/noisetable.h"
#include "devicecontrol/deviceparametersmodel.h"
#include "devicecontrol/ellipsepossettings.h"

#include <QThread>

namespace {

const QString AutoCleanKey = QStringLiteral("device/autoClean");
const QString FixedNoiseLevelKey = QStringLiteral("device/fixedNoiseLevel");
const QString NoiseLevelKey = QStringLiteral("device/noiseLevel");
const QString HardwareKey = QStringLiteral("device/hardware");
const QString HardwareNameKey = QStringLiteral("device/hardwarename");
const QString EllipseGroup = QStringLiteral("ellipsesettings");

// The size of noise frames: 370 × 285 = 105450 bytes.
constexpr int NoiseWidth = 370;
constexpr int NoiseHeight = 285;

QImage grayImage(const QByteArray &bytes, const QSize &size)
{
    // Copied row by row because QImage scan lines are padded to 4-byte multiples: a width of 370
    // has 372-byte lines. bytes must hold width × height bytes, which handleFrame checks.
    QImage image(size, QImage::Format_Indexed8);
    for (int y = 0; y < size.height(); ++y)
        memcpy(image.scanLine(y), bytes.constData() + y * size.width(), size_t(size.width()));
    setGrayColorTable(image);
    return image;
}

} // namespace

DeviceController::DeviceController()
    : DeviceController(DeviceWorker::Options())
{ }

DeviceController::DeviceController(const DeviceWorker::Options &options, QObject *parent)
    : Singleton<DeviceController>(parent)
    , m_thread(new QThread)
    , m_parameters(new DeviceParametersModel(this))
    , m_ellipsePosSettings(new EllipsePosSettings(this))
    , m_customEllipse(new Ellipse(this))
    , m_fingerParameters(new FingerParam(this))
    , m_worker(new DeviceWorker(options))
{
    // Settings are read before the thread starts, so the first frame is analysed with them.
    m_ellipsePosSettings->loadFromConfig(EllipseGroup);
    AppConfig *config = AppConfig::instance();
    m_autoClean = config->boolValue(AutoCleanKey, true);
    m_fixedNoiseLevel = config->boolValue(FixedNoiseLevelKey, false);
    m_noiseLevel = config->intValue(NoiseLevelKey, 0);

    // The worker has no parent, so it can move to the thread. It is deleted on the thread's
    // finish, not by the controller.
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // run is connected before m_thread->start below, or the worker would never start.
    connect(m_thread, &QThread::started, m_worker, &DeviceWorker::run);
    connect(m_worker, &DeviceWorker::connectionChanged, this, &DeviceController::connectionChanged);
    // Updates are ignored unless the device is open and the controller connected, so a late update
    // cannot bring back a closed device's state.
    connect(m_worker, &DeviceWorker::deviceUpdated, this, [this](const DeviceSnapshot &device) {
        if (device.open && m_connected)
            m_device = device;
    });
    connect(m_worker, &DeviceWorker::hardwareItemListChanged, this,
            &DeviceController::hardwareItemListChanged);
    connect(m_worker, &DeviceWorker::connecting, this, &DeviceController::connecting);
    connect(m_worker, &DeviceWorker::workModeChanged, this, &DeviceController::workModeChanged);
    connect(m_worker, &DeviceWorker::imageReceived, this, &DeviceController::imageReceived,
            Qt::QueuedConnection);
    connect(m_worker, &DeviceWorker::serieCounterChanged, this, &DeviceController::serieCntChanged);
    connect(m_worker, &DeviceWorker::endSerie, this, &DeviceController::endSerie);
    connect(m_worker, &DeviceWorker::ticker, this, &DeviceController::ticker);
    connect(m_worker, &DeviceWorker::paramsReceived, this, &DeviceController::paramsReceived);
    connect(m_worker, &DeviceWorker::paramsSent, this, &DeviceController::paramsSent);
    connect(m_worker, &DeviceWorker::parametersChanged, this, &DeviceController::parametersChanged);
    connect(m_worker, &DeviceWorker::needToFixDriver, this, &DeviceController::needToFixDriver);
    connect(m_worker, &DeviceWorker::imageFailed, this,
            [this] { emit imageFailed(m_currentScanId); });
    connect(m_worker, &DeviceWorker::paramsReadFailed, this, &DeviceController::paramsReadFailed);
    connect(m_worker, &DeviceWorker::paramsWriteFailed, this, &DeviceController::paramsWriteFailed);
    connect(m_worker, &DeviceWorker::writeParamsRejected, this,
            &DeviceController::writeParamsRejected);

    // The stored hardware choice is posted before the thread starts, and runs once its event loop
    // does.
    setPrefferedHardwareAndName(config->stringValue(HardwareKey),
                                config->stringValue(HardwareNameKey));
    m_fanTimer.setInterval(1000);
    connect(&m_fanTimer, &QTimer::timeout, this, &DeviceController::fanTimout);
    m_thread->start();
    m_currentFinger = FingerType::FINGER_1R;
}

DeviceController::~DeviceController()
{
    // The worker is asked to stop before quit, so that its loop can return within StopTimeout.
    m_worker->stop();
    m_thread->quit();
    if (m_thread->wait(StopTimeout)) {
        delete m_thread;
    } else {
        // A transport that ignores the abort keeps the thread alive: it must not be destroyed
        // while it runs, so it is left to end on its own and clean up after itself.
        DebugLogger::instance()->write(QStringLiteral("Device thread did not stop in time"));
        // Cut from the controller, the late worker can no longer reach an object that is gone.
        m_worker->disconnect(this);
        connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    }
    saveSettings();
}

void DeviceController::saveSettings() const
{
    AppConfig *config = AppConfig::instance();
    config->setValue(HardwareKey, m_prefferedHardware);
    config->setValue(HardwareNameKey, m_prefferedHardwareName);
    m_ellipsePosSettings->saveToConfig(EllipseGroup);
    config->setValue(AutoCleanKey, m_autoClean);
    config->setValue(FixedNoiseLevelKey, m_fixedNoiseLevel);
    config->setValue(NoiseLevelKey, m_noiseLevel);
}

void DeviceController::post(std::function<void(DeviceWorker *)> f)
{
    // Only the worker is captured: a request still queued never reaches back into the controller.
    DeviceWorker *worker = m_worker;
    // Returns at once; the closure runs later, in order, on the worker's thread.
    QMetaObject::invokeMethod(
        worker, [worker, f = std::move(f)] { f(worker); }, Qt::QueuedConnection);
}

bool DeviceController::call(const std::function<void(DeviceWorker *)> &f)
{
    // Without a running thread nothing is asked, and the caller's defaults (0 or an empty array)
    // are returned.
    if (!m_thread->isRunning())
        return false;
    DeviceWorker *worker = m_worker;
    // f is captured by reference, which holds because the caller blocks until the worker has run
    // it.
    QMetaObject::invokeMethod(
        worker, [worker, &f] { f(worker); }, Qt::BlockingQueuedConnection);
    return true;
}

QString DeviceController::deviceName() const
{
    return QString::fromLatin1(DeviceType(m_device.type).name());
}

QString DeviceController::deviceStringState() const
{
    // Parameter values are appended only while connected, each as |name=value, before the closing
    // brace.
    QString text = QStringLiteral("device{type=") + deviceName() + QStringLiteral("|chipid=%cid%")
        + m_device.chipId;
    if (m_connected) {
        const QVariantMap values = m_parameters->getValues();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            text += QLatin1Char('|') + it.key() + QLatin1Char('=') + it.value().toString();
    }
    return text + QLatin1Char('}');
}

void DeviceController::setPrefferedHardware(const QString &hardware)
{
    if (m_prefferedHardware == hardware)
        return;
    m_prefferedHardware = hardware;
    AppConfig::instance()->setValue(HardwareKey, hardware);
    const QString name = m_prefferedHardwareName;
    // The worker always receives hardware and name together, here with the name as it stands.
    post([hardware, name](DeviceWorker *worker) { worker->setPreferredHardware(hardware, name); });
    emit prefferedHardwareChanged();
}

void DeviceController::setPrefferedHardwareName(const QString &name)
{
    if (m_prefferedHardwareName == name)
        return;
    m_prefferedHardwareName = name;
    AppConfig::instance()->setValue(HardwareNameKey, name);
    const QString hardware = m_prefferedHardware;
    post([hardware, name](DeviceWorker *worker) { worker->setPreferredHardware(hardware, name); });
    emit prefferedHardwareNameChanged();
}

void DeviceController::setPrefferedHardwareAndName(const QString &hardware, const QString &name)
{
    if (hardware == m_prefferedHardware && name == m_prefferedHardwareName)
        return;
    m_prefferedHardware = hardware;
    m_prefferedHardwareName = name;
    AppConfig::instance()->setValue(HardwareKey, hardware);
    AppConfig::instance()->setValue(HardwareNameKey, name);
    post([hardware, name](DeviceWorker *worker) { worker->setPreferredHardware(hardware, name); });
    emit prefferedHardwareChanged();
}

void DeviceController::setImageSize(const QSize &size)
{
    if (m_imageSize == size)
        return;
    m_imageSize = size;
    emit imageSizeChanged();
}

void DeviceController::setFingerParameters(FingerParam *parameters)
{
    if (m_fingerParameters == parameters)
        return;
    m_fingerParameters = parameters;
    emit fingerParametersChanged();
}

void DeviceController::setCurrentFinger(FingerType::Type finger)
{
    if (m_currentFinger == finger)
        return;
    m_currentFinger = finger;
    emit currentFingerChanged();
}

void DeviceController::setAutoClean(bool on)
{
    if (m_autoClean == on)
        return;
    m_autoClean = on;
    AppConfig::instance()->setValue(AutoCleanKey, on);
    emit autoCleanChanged();
}

void DeviceController::setManualClean(bool on)
{
    if (m_manualClean == on)
        return;
    m_manualClean = on;
    emit manualCleanChanged();
}

void DeviceController::setFixedNoiseLevel(bool on)
{
    if (m_fixedNoiseLevel == on)
        return;
    m_fixedNoiseLevel = on;
    AppConfig::instance()->setValue(FixedNoiseLevelKey, on);
    emit fixedNoiseLevelChanged();
}

void DeviceController::setNoiseLevel(int level)
{
    if (m_noiseLevel == level)
        return;
    m_noiseLevel = level;
    AppConfig::instance()->setValue(NoiseLevelKey, level);
    emit noiseLevelChanged();
}

void DeviceController::setFanTimerValue(int value)
{
    if (m_fanTimerValue == value)
        return;
    m_fanTimerValue = value;
    emit fanTimerChanged();
}

void DeviceController::setFanOnValue(bool on)
{
    if (m_fanOn == on)
        return;
    m_fanOn = on;
    emit fanOnChanged();
}

void DeviceController::turnFan(bool on)
{
    // Switching on restarts the countdown from the device's fanTimeout; the worker is told only
    // while connected, but the shown value follows every call.
    if (on) {
        if (m_connected)
            setFanTimerValue(m_device.fanTimeout);
        m_fanTimer.start();
    } else {
        m_fanTimer.stop();
    }
    if (m_connected)
        post([on](DeviceWorker *worker) { worker->setFanOn(on); });
    setFanOnValue(on);
}

void DeviceController::fanTimout()
{
    // Called once a second: with a fanTimeout of 60, the fan goes off after 60 ticks.
    m_fanTimerValue -= 1;
    emit fanTimerChanged();
    if (m_fanTimerValue <= 0)
        turnFan(false);
}

bool DeviceController::parameterExists(const QString &name) const
{
    return m_parameters->parameterExists(name);
}

QVariant DeviceController::parameter(const QString &name) const
{
    return m_parameters->parameter(name);
}

void DeviceController::setParameter(const QString &name, const QVariant &value)
{
    m_parameters->setParameter(name, value);
}

bool DeviceController::isThirdGeneration() const
{
    return DeviceType(m_device.type).isThirdGeneration();
}

bool DeviceController::calibrationSupported() const
{
    return m_connected && m_device.calibrationSupported;
}

QList<ZovHardware *> DeviceController::hardwareList() const
{
    return m_worker->hardwareList();
}

void DeviceController::imageProcessing(int &brightness, int &contrast) const
{
    // Answered from the last snapshot without asking the device; both are 0 while disconnected.
    brightness = m_connected ? m_device.brightness : 0;
    contrast = m_connected ? m_device.contrast : 0;
}

void DeviceController::setImageProcessing(int brightness, int contrast)
{
    post([brightness, contrast](DeviceWorker *worker) {
        worker->setImageProcessing(brightness, contrast);
    });
}

QVariantMap DeviceController::imageProcessParams() const
{
    return m_connected ? m_device.imageProcessParams : QVariantMap();
}

void DeviceController::setImageProcessParams(const QVariantMap &params)
{
    if (!m_connected)
        return;
    post([params](DeviceWorker *worker) { worker->setImageProcessParams(params); });
}

qint64 DeviceController::writeBytesDirectly(const QByteArray &bytes)
{
    qint64 written = 0;
    call([&written, &bytes](DeviceWorker *worker) { written = worker->writeBytesDirectly(bytes); });
    return written;
}

QByteArray DeviceController::readBytesDirectly(int count)
{
    QByteArray bytes;
    call([&bytes, count](DeviceWorker *worker) { bytes = worker->readBytesDirectly(count); });
    return bytes;
}

qint64 DeviceController::bytesAvailable()
{
    qint64 available = 0;
    call([&available](DeviceWorker *worker) { available = worker->bytesAvailable(); });
    return available;
}

void DeviceController::connectRelay()
{
    post([](DeviceWorker *worker) { worker->connectRelay(); });
}

void DeviceController::closeDevice()
{
    post([](DeviceWorker *worker) { worker->closeDevice(); });
}

void DeviceController::getImage(int currentScanId, int finger)
{
    // Set here on the GUI thread before the request is posted, so the frame it brings is tagged
    // with this id.
    m_currentScanId = currentScanId;
    post([finger](DeviceWorker *worker) {
        worker->setScanFingerNumber(finger);
        worker->setWorkMode(DeviceWorker::SingleImage);
    });
}

void DeviceController::startSerie(int delay, int maxCaptures, int currentScanId,
                                  int startDelayMsecs, int maxbadimages)
{
    m_currentScanId = currentScanId;
    m_seriesDelay = delay;
    // The new maximum is signalled before the series starts, so progress is computed against it.
    if (m_serieMaxCounter != maxCaptures) {
        m_serieMaxCounter = maxCaptures;
        emit serieMaxCounterChanged();
    }
    if (fanSupported())
        turnFan(true);
    post([delay, maxCaptures, startDelayMsecs, maxbadimages](DeviceWorker *worker) {
        worker->setSeriesDelayTime(delay);
        worker->setSerieMaxCounter(maxCaptures);
        worker->setMaxBadImages(maxbadimages);
        // A start delay of 0 or less leaves the worker's start delay as it was.
        if (startDelayMsecs > 0)
            worker->setStartDelay(startDelayMsecs);
        worker->setWorkMode(DeviceWorker::Serie);
    });
}

void DeviceController::stopSerie()
{
    // Switching the fan off also stops its countdown.
    if (fanSupported())
        turnFan(false);
    post([](DeviceWorker *worker) { worker->setWorkMode(DeviceWorker::EndSerie); });
}

void DeviceController::readParams()
{
    post([](DeviceWorker *worker) { worker->readParams(); });
}

void DeviceController::writeParameters()
{
    // The values are taken now, so later setParameter calls do not change this write; its end
    // comes back through paramsSent.
    const QVariantMap values = m_parameters->getWritableValues();
    post([values](DeviceWorker *worker) { worker->writeParams(values); });
}

void DeviceController::connectionChanged(const DeviceSnapshot &device)
{
    // A connection change ends any busy state the worker had reported.
    if (m_busy) {
        m_busy = false;
        emit busyChanged();
    }
    const DeviceSnapshot before = m_device;
    m_device = device;
    if (before.type != device.type)
        emit deviceChanged();
    if (before.chipId != device.chipId)
        emit chipIdChanged();
    if (before.serialNumber != device.serialNumber)
        emit serialNumberChanged();
    setImageSize(device.imageSize);
    if (before.fanSupported != device.fanSupported)
        emit fanSupportedChanged();
    setFanOnValue(false);
    if (!device.open)
        m_fanTimer.stop();
    // A closed device shows a fan timer of 0 and stopped; an open one shows its full timeout with
    // the fan off.
    setFanTimerValue(device.open ? device.fanTimeout : 0);
    // connectedChanged comes last, so listeners see the new type, chip id and image size already
    // in place.
    if (m_connected != device.open) {
        m_connected = device.open;
        emit connectedChanged();
    }
}

void DeviceController::workModeChanged(int mode)
{
    // Busy for every mode but Idle; isSerie only in Serie.
    const bool busy = mode != DeviceWorker::Idle;
    if (m_busy != busy) {
        m_busy = busy;
        emit busyChanged();
    }
    const bool serie = mode == DeviceWorker::Serie;
    if (m_isSerie != serie) {
        m_isSerie = serie;
        emit isSerieChanged();
    }
}

void DeviceController::serieCntChanged(int counter)
{
    if (m_serieCounter == counter)
        return;
    m_serieCounter = counter;
    emit serieCounterChanged();
}

void DeviceController::parametersChanged(const DeviceParameterValues &parameters, bool deviceOpen)
{
    // A closed device empties the model instead of keeping its last values.
    if (!deviceOpen) {
        m_parameters->clear();
        return;
    }
    // The model copies during the call; these stand-ins hold the device thread's values.
    QObject holder;
    QVector<DeviceParameter *> list;
    for (const DeviceParameterValue &values : parameters) {
        auto *parameter = new DeviceParameter(&holder);
        parameter->assign(values);
        list.append(parameter);
    }
    m_parameters->setParameters(list);
}

void DeviceController::imageReceived(const QList<QByteArray> &images, const QSize &size,
                                     const QDateTime &dt, bool customEllipse, Ellipse *ellipse)
{
    // Each frame is handled in turn, and each emits its own imageReady.
    for (const QByteArray &frame : images)
        handleFrame(frame, size, dt, customEllipse, ellipse);
    // The controller owns an ellipse that came with injected frames.
    if (customEllipse && ellipse)
        ellipse->deleteLater();
}

void DeviceController::handleFrame(const QByteArray &bytes, const QSize &size, const QDateTime &dt,
                                   bool customEllipse, Ellipse *ellipse)
{
    // The product is computed in 64 bits so that large sizes cannot overflow; 640×480 needs 307200
    // bytes, and extra bytes are ignored.
    const qint64 expected = qint64(size.width()) * size.height();
    if (size.width() <= 0 || size.height() <= 0 || bytes.size() < expected) {
        DebugLogger::instance()->write(QStringLiteral("Frame refused: %1 bytes for %2x%3")
                                           .arg(bytes.size())
                                           .arg(size.width())
                                           .arg(size.height()));
        return;
    }
    m_imageDateTime = dt;
    m_image = grayImage(bytes, size);
    if (m_isCustomEllipse != customEllipse) {
        m_isCustomEllipse = customEllipse;
        emit isCustomEllipseChanged();
    }
    // The values are copied because the given ellipse is deleted after the frames.
    if (customEllipse && ellipse)
        m_customEllipse->set(ellipse->cx(), ellipse->cy(), ellipse->axisA(), ellipse->axisB(),
                             ellipse->theta());
    // Analysis comes before imageReady, so slots such as the calibrator's read this frame's
    // parameters.
    analyseFrame(bytes, size, customEllipse);
    emit fingerParametersChanged();
    emit imageReady(m_currentScanId);
    // While the fan is on, each frame restarts its countdown and keeps it on.
    if (m_fanOn && m_connected) {
        setFanTimerValue(m_device.fanTimeout);
        post([](DeviceWorker *worker) { worker->setFanOn(true); });
    }
}

// The frame is taken by value, so processing in place through data() detaches from the caller's
// bytes and leaves them untouched.
void DeviceController::analyseFrame(QByteArray frame, const QSize &size, bool customEllipse)
{
    const int w = size.width();
    const int h = size.height();
    const EllipsePosSettings *position = m_ellipsePosSettings;
    const auto values = [](const Ellipse *e) {
        return EllipseValues { e->cx(), e->cy(), e->axisA(), e->axisB(), e->theta() };
    };
    LiveAnalysisSettings settings;
    settings.currentFinger = int(m_currentFinger);
    settings.fixedNoiseLevel = m_fixedNoiseLevel;
    settings.noiseLevel = m_noiseLevel;
    settings.autoEllipse = position->isAuto();
    settings.fixedEllipse = values(position->ellipse());
    settings.eraseRadius = int(position->eraseRadius());
    settings.hasCustomEllipse = customEllipse;
    settings.customEllipse = values(m_customEllipse);
    settings.autoClean = m_autoClean;
    settings.manualClean = m_manualClean;
    // The chip's stored calibration multiplier, or 1.0 when none is stored.
    settings.energyMultiplier = Calibrator::multiplier(chipId());

    // The frame's bytes become the processed picture.
    auto *buffer = reinterpret_cast<std::uint8_t *>(frame.data());
    GlowAnalysis record;
    analyseLiveFrame(buffer, w, h, settings, record);
    m_imageFiltered = grayImage(frame, size);

    // Fast series would flood the debug folder with pictures.
    if (!(m_isSerie && m_seriesDelay <= 999)) {
        DebugLogger::instance()->writeImage(m_image);
        DebugLogger::instance()->writeImage(m_imageFiltered);
    }

    // Each frame gets a new FingerParam owned by the controller, so callers must fetch
    // fingerParameters() again after each frame rather than keep an earlier pointer.
    delete m_fingerParameters;
    m_fingerParameters = new FingerParam(this);
    m_fingerParameters->setFromAnalysis(record, m_imageFiltered);
}

void DeviceController::injectImageData(const QByteArray &pixels, int width, int height,
                                       const QDateTime &dt, bool customEllipse, Ellipse *ellipse,
                                       int currentScanId)
{
    // The tag is set at once, but the frame is handled queued, after pending events, on the same
    // path as the device's frames; with customEllipse set, the controller takes the ellipse.
    m_currentScanId = currentScanId;
    QMetaObject::invokeMethod(
        this,
        [this, frames = QList<QByteArray> { pixels }, size = QSize(width, height), dt,
         customEllipse, ellipse] { imageReceived(frames, size, dt, customEllipse, ellipse); },
        Qt::QueuedConnection);
}

void DeviceController::injectImage(const QImage &image, const QDateTime &dt, bool customEllipse,
                                   Ellipse *ellipse, int currentScanId)
{
    // 8-bit images are passed on as they are; all others are converted to Grayscale8.
    const QImage gray =
        image.depth() == 8 ? image : image.convertToFormat(QImage::Format_Grayscale8);
    injectImageData(imageToRawBytes(gray), gray.width(), gray.height(), dt, customEllipse, ellipse,
                    currentScanId);
}

void DeviceController::injectNoiseFrame(int currentScanId)
{
    QByteArray frame(NoiseWidth * NoiseHeight, '\0');
    // The noise table fills every byte of the frame.
    NoiseTable::instance().fill(reinterpret_cast<std::uint8_t *>(frame.data()), frame.size());
    injectImageData(frame, NoiseWidth, NoiseHeight, QDateTime::currentDateTime(), false, nullptr,
                    currentScanId);
}
