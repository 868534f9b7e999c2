/*
 * Runs a calibration as a step machine held in m_step. start loads the chip's tuning values, and
 * online also the service's, then each controller signal moves the run on: paramsSent after a
 * parameter write, endSerie after a series, imageReady after a single image, and ticker during a
 * first-generation wait. Each step corrects power, voltage, black level or post-processing and
 * asks for the next series or image. The last series' areas and intensities become the result,
 * which is range-checked, then uploaded or written offline and stored per chip. m_run changes on
 * every start and stop, so code resuming after an event-serving wait can tell that its run has
 * ended.
 */
#include "devicecontrol/calibrator.h"

#include "analysis/ellipse.h"
#include "analysis/numerichelpers.h"
#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/debuglogger.h"
#include "core/debuglogstream.h"
#include "core/fileutils.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/spectrum.h"
#include "devicecontrol/devicecontroller.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/rpcworker.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QSize>
#include <QVector>

#include <cmath>

namespace {

// Group under which per-chip dates and multipliers are stored; the same name is passed when
// loading the tuning values.
const QString group = QStringLiteral("calibration");
const QString intervalKey = QStringLiteral("calibration/interval");
// The multiplier maps the measured mean intensity onto this value: a mean of 65 gives 130 / 65 =
// 2.
const double referenceIntensity = 130.0;
// Mean glow areas below this mean the cylinder's glow never reached the camera.
const double lowestArea = 1000;

// Fixed-point text as stored in the result, e.g. fixed(2.0, 5) gives "2.00000".
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Rounded to the nearest integer, halves upwards (2.5 gives 3, -2.5 gives -2). Tuning values of
// 0 can make x infinite; the result stays a finite correction that the device bounds limit.
int nearest(double x)
{
    // NaN arises when both a difference and its step are 0; it is handled before the clamp,
    // because every comparison with NaN is false.
    if (std::isnan(x))
        return 0;
    // The clamp keeps the int conversion in range: 1e9 becomes 1000000.
    return int(std::floor(qBound(-1e6, x, 1e6) + 0.5));
}

QString cableText()
{
    return Calibrator::tr("Calibration has failed. Please check the connection of the calibration "
                          "cable and try again. If the problem persists - contact your local "
                          "representative.");
}

QString cantCalibrateText()
{
    return Calibrator::tr("Can't calibrate device.");
}

} // namespace

// A null controller is resolved lazily by controller().
Calibrator::Calibrator(QObject *parent)
    : Calibrator(nullptr, parent)
{ }

// The interval is read once from the configuration (30 when absent) and written back in the
// destructor; the RPC worker is a child and goes with the calibrator.
Calibrator::Calibrator(DeviceController *controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_interval(AppConfig::instance()->intValue(intervalKey, 30))
    , m_rpc(new RPCWorker(this))
{ }

// Disconnecting first keeps controller signals away from a calibrator that is being destroyed.
Calibrator::~Calibrator()
{
    disconnectController();
    AppConfig::instance()->setValue(intervalKey, m_interval);
    m_settings.save();
}

// Resolving lazily lets a calibrator exist before the program's controller does; m_controller is a
// QPointer, so once a given controller is destroyed the next call falls back to the program's
// instance.
DeviceController *Calibrator::controller()
{
    if (!m_controller)
        m_controller = DeviceController::instance();
    return m_controller;
}

void Calibrator::connectController(bool run)
{
    DeviceController *c = controller();
    // UniqueConnection lets start and reset call this repeatedly without any slot running twice
    // per signal.
    const auto unique = Qt::UniqueConnection;
    connect(c, &DeviceController::connectedChanged, this, &Calibrator::connectionChanged, unique);
    connect(c, &DeviceController::paramsSent, this, &Calibrator::paramsSent, unique);
    // A reset only needs disconnection and the end of its parameter write; series, images and
    // ticks belong to a run.
    if (!run)
        return;
    connect(c, &DeviceController::serieCounterChanged, this, &Calibrator::serieCounterChanged,
            unique);
    connect(c, &DeviceController::imageReady, this, &Calibrator::imageReady, unique);
    connect(c, &DeviceController::endSerie, this, &Calibrator::endSerie, unique);
    connect(c, &DeviceController::ticker, this, &Calibrator::ticker, unique);
}

// Drops every connection from the controller to this object, so no signal reaches a run that has
// ended.
void Calibrator::disconnectController()
{
    if (m_controller)
        m_controller->disconnect(this);
}

void Calibrator::setOffline(bool offline)
{
    if (m_offline == offline)
        return;
    m_offline = offline;
    emit offlineChanged();
}

void Calibrator::setWorking(bool working)
{
    if (m_working == working)
        return;
    m_working = working;
    emit workingChanged();
}

void Calibrator::setWaiting(bool waiting)
{
    if (m_waiting == waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged();
}

void Calibrator::setProgress(double progress)
{
    if (qFuzzyCompare(m_progress, progress))
        return;
    m_progress = progress;
    emit progressChanged();
}

void Calibrator::setMeasurements(const QList<double> &intensities, const QList<int> &areas)
{
    m_intensities = intensities;
    m_areas = areas;
}

// The order matters: connections go and the flags fall before the result is judged, so nothing
// from the device can step the run on while the upload serves events.
void Calibrator::finishCalibration(const QString &chipId, const QString &deviceName)
{
    DebugLogger::instance()->write(QStringLiteral("Calibration complete"));
    disconnectController();
    setWorking(false);
    setWaiting(false);

    const QJsonObject result = makeResult(chipId, deviceName, m_intensities, m_areas);
    // The multiplier is read back from the result's text, so the range check sees the five-decimal
    // value that is uploaded or stored.
    const double multiplier = result.value(QStringLiteral("multiplier")).toString().toDouble();
    // A mean intensity of 5 gives 130 / 5 = 26, above 20, and is refused.
    if (!multiplierAcceptable(multiplier)) {
        DebugLogger::instance()->write(
            QStringLiteral("Calibration multiplier %1 refused").arg(multiplier));
        emit error(tr("Calibration has failed. Please check the connection of the calibration "
                      "cable and try again. If the problem persists - contact your local "
                      "representative."));
        emit complete(false);
        return;
    }
    const quint64 now = quint64(QDateTime::currentSecsSinceEpoch());

    if (m_offline) {
        const DownloadSource *cache = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        // Without a download source there is no folder, and the run completes as failed. When the
        // file is kept, the online date is stored as 0 and dateOffline as now, so only the offline
        // check counts the run as today's.
        const bool saved = cache && !saveOfflineResult(cache->cacheDir(), chipId, result).isEmpty();
        // A result that was not kept must not count as a calibration.
        if (saved)
            saveCalibration(chipId, 0, now, multiplier);
        emit complete(saved);
        return;
    }

    emit uploadCalibration();
    // setCalibration returns its answer directly, and 0 means accepted; the signals around it let
    // the interface show the upload. Online, both dates are stored as now.
    const int answer = m_rpc->setCalibration(result);
    emit endUploadCalibration();
    if (answer == 0)
        saveCalibration(chipId, now, now, multiplier);
    else
        emit error(tr("Error calculating data. Please try again."));
    emit complete(answer == 0);
}

void Calibrator::finishRun()
{
    DeviceController *c = controller();
    finishCalibration(c->chipId(), c->deviceName());
}

// The message goes out before stop reports complete(false).
void Calibrator::fail(const QString &message)
{
    emit error(message);
    stop();
}

// The QPointer is tested first, so m_run and m_working are read only while the object still
// exists; a stop or a new start during the wait changes m_run.
bool Calibrator::waitForRun(int ms)
{
    const QPointer<Calibrator> self(this);
    const quint64 run = m_run;
    waitProcessingEvents(ms);
    return self && m_run == run && m_working;
}

void Calibrator::start()
{
    // Incrementing m_run invalidates any wait left over from an earlier run. Clearing m_resetting
    // makes a later stop report a failed run, not a reset.
    const quint64 run = ++m_run;
    m_resetting = false;
    connectController(true);
    DeviceController *c = controller();
    // Without a device the run ends at once with complete(false) and no error text.
    if (!c->connected()) {
        stop();
        return;
    }
    // Local tuning values load first; online, the service's values are applied over them.
    m_settings.load(DeviceType(c->deviceType()), c->chipId(), group);
    if (!m_offline) {
        emit downloadParams();
        QVariantMap values;
        const QPointer<Calibrator> self(this);
        const bool ok = m_rpc->calibrationParams(c->chipId(), values);
        // The wait for the service serves events: the device may have gone, or the run been
        // stopped, meanwhile.
        if (!self || m_run != run)
            return;
        emit endDownloadParams();
        // A failed download leaves the run not working, so only the connections are dropped and no
        // complete signal follows.
        if (!ok) {
            emit error(tr("Error calculating data. Please try again."));
            disconnectController();
            return;
        }
        m_settings.applyMap(values);
    }
    writeDebugLog(QStringLiteral("Calibration started"));
    setWorking(true);
    setProgress(0);
    const DeviceType type(c->deviceType());
    // LUMIVEX2 and third-generation devices take the power and spectrum path from step 2; every
    // other device takes the voltage path, starting a series at step 0.
    if (type.type() == DeviceType::LUMIVEX2 || type.isThirdGeneration()) {
        setInitialParameters();
    } else {
        m_step = 0;
        startSerie(m_settings.intValue("numImages"), false);
    }
}

// Step 2: the single write at the end ends in paramsSent, which starts the first-check series.
// Power is raised by powerDelta for the run (step 8 takes it back) and lifted to midPowerLevel
// when below lowPowerLevel.
void Calibrator::setInitialParameters()
{
    DeviceController *c = controller();
    m_step = 2;
    m_retryCount = 0;
    const int powerDelta = m_settings.intValue("powerDelta");
    if (powerDelta != 0)
        setPower(currentPower() + powerDelta, false);
    if (currentPower() < m_settings.intValue("lowPowerLevel"))
        setPower(m_settings.intValue("midPowerLevel"), false);
    c->setParameter(QStringLiteral("delay2"), m_settings.intValue("delay"));
    if (c->fanSupported())
        c->setParameter(QStringLiteral("fan_on"), 1);
    c->writeParameters();
}

// Incrementing m_run ends any wait in progress. After a reset, a stop only logs: no series is
// stopped and no complete is reported.
void Calibrator::stop()
{
    ++m_run;
    disconnectController();
    setWorking(false);
    setWaiting(false);
    if (m_resetting) {
        // The log line has always been spelt with a Cyrillic "с".
        writeDebugLog(QStringLiteral("Devi\u0441e was reset."));
        return;
    }
    writeDebugLog(QStringLiteral("Calibration stopped"));
    controller()->stopSerie();
    emit complete(false);
}

// Only setBlackLevel writes parameters, so power and filter mode ride along in that write; its
// paramsSent ends the reset with endReset and a quiet stop. Brightness and contrast go to the
// device separately.
void Calibrator::reset()
{
    m_resetting = true;
    connectController(false);
    setWorking(true);
    DebugLogStream().noquote() << "Reset device";
    setBrightnessContrast(0, 0);
    setPower(240, false);
    controller()->setParameter(QStringLiteral("filter_mode"), 2);
    setBlackLevel(135);
}

// Losing the device ends any run and keeps the current tuning values; a new connection loads those
// of the new device.
void Calibrator::connectionChanged()
{
    DeviceController *c = controller();
    if (!c->connected()) {
        stop();
        m_settings.save();
        return;
    }
    m_settings.load(DeviceType(c->deviceType()), c->chipId(), group);
}

void Calibrator::serieCounterChanged()
{
    const DeviceController *c = controller();
    if (c->serieMaxCounter() <= 0)
        return;
    // Three of twelve images give 25; a maximum of 0 or less is skipped, which keeps the division
    // away from zero.
    setProgress(100.0 * c->serieCounter() / c->serieMaxCounter());
}

bool Calibrator::testObjectInPlace(const QSize &imageSize, double cx, double cy, double axisA,
                                   double axisB, int area)
{
    const int w = imageSize.width();
    const int h = imageSize.height();
    const int x = int(cx);
    const int y = int(cy);
    // The centre is truncated and tested inclusively: on 640×480, x must lie in 160..480 and y in
    // 120..360, and cx = 159.9 counts as 159 and fails.
    const bool centred = x >= w / 4 && x <= w / 4 + w / 2 && y >= h / 4 && y <= h / 4 + h / 2;
    const auto axisOk = [](double axis) { return axis >= 45 && axis <= 75; };
    return centred && axisOk(axisA) && axisOk(axisB) && std::abs(axisA - axisB) <= 10
        && area >= 100;
}

void Calibrator::imageReady(int currentScanId)
{
    // Images that others asked for are none of the run's business.
    if (currentScanId != RequestTag)
        return;
    DeviceController *c = controller();
    const FingerParam *finger = c->fingerParameters();
    const int area = finger->area();
    DebugLogStream().noquote() << "AREA: " << area;
    const Ellipse *e = finger->ellipse();
    if (!testObjectInPlace(c->imageSize(), e->cx(), e->cy(), e->axisA(), e->axisB(), area)) {
        fail(tr("Wrong position of titanium cylinder."));
        return;
    }
    // Outside step 5 every image belongs to a series, and its area and mid intensity join the
    // lists the result is made from.
    if (m_step != 5) {
        m_areas.append(area);
        m_intensities.append(finger->midIntensity());
        return;
    }
    const Spectrum *spectrum = finger->spectrumFiltered();
    const int maxRetries = m_settings.intValue("maxRetriesCount");
    // Step 5 tunes the spectrum with single images. Once both the minimum and the width are in
    // range, the final series starts at step 7 with a fresh retry count.
    if (checkSpectrumMin()) {
        if (checkSpectrumWidth()) {
            m_step = 7;
            m_retryCount = 0;
            startSerie(m_settings.intValue("numImages"), false);
            return;
        }
        // A device whose width never comes into range must not be corrected for ever.
        if (m_retryCount >= maxRetries) {
            fail(cantCalibrateText());
            return;
        }
        ++m_retryCount;
        // With spectrumWidth 40 and width 30, d = 10. A contrastStep of 2.5 raises contrast by 4,
        // and a blackLevelStepContrast of 5 lowers the black level by 2.
        const int d = m_settings.intValue("spectrumWidth") - spectrum->width();
        changeBrightnessContrast(0, nearest(d / m_settings.doubleValue("contrastStep")));
        const int b = currentBlackLevel();
        setBlackLevel(b - nearest(d / m_settings.doubleValue("blackLevelStepContrast")));
        takeImage();
        return;
    }
    if (m_retryCount >= maxRetries) {
        fail(cantCalibrateText());
        return;
    }
    ++m_retryCount;
    const int b = currentBlackLevel();
    // Minimum 60 against spectrumMin 50 gives d = 10. With contrast off and blackLevelStep 4,
    // nearest(2.5) = 3 raises the black level by 3; the write's paramsSent at step 5 takes the
    // next image.
    const int d = spectrum->minIntencity() - m_settings.intValue("spectrumMin");
    int brightness = 0;
    int contrast = 0;
    c->imageProcessing(brightness, contrast);
    const double step = contrast > 0 ? m_settings.doubleValue("blackLevelStepContrast")
                                     : m_settings.doubleValue("blackLevelStep");
    setBlackLevel(b + nearest(d / step));
}

void Calibrator::endSerie()
{
    // The step says which check applies to the finished series; at any other step a series end
    // stops the run.
    switch (m_step) {
    case 3:
        // When the area is out of bounds, checkArea has already written new power with step 4 set,
        // or failed the run.
        if (!checkArea(4, true))
            return;
        if (checkSpectrumMin() && checkSpectrumWidth()) {
            m_step = 7;
            m_retryCount = 0;
            startSerie(m_settings.intValue("numImages"), false);
        } else {
            // A spectrum out of range gets the start post-processing and black level; that write
            // leads through step 6 into the single-image loop at step 5.
            setBrightnessContrast(m_settings.intValue("startBrightness"),
                                  m_settings.intValue("startContrast"));
            m_step = 6;
            setBlackLevel(m_settings.intValue("startBlackLevel"));
        }
        break;
    case 7: {
        if (!checkArea(7, false))
            return;
        // The powerDelta added at the start is taken back first (step 8), and that write's
        // paramsSent finishes the run.
        const int powerDelta = m_settings.intValue("powerDelta");
        if (powerDelta != 0) {
            m_step = 8;
            setPower(currentPower() - powerDelta, true);
        } else {
            finishRun();
        }
        break;
    }
    case 0:
        // false means a new voltage went out, and paramsSent then starts the wait, or that the run
        // failed.
        if (checkVoltage())
            finishRun();
        break;
    default:
        stop();
        break;
    }
}

void Calibrator::paramsSent()
{
    // A reset's only write ends it here, before any run step is looked at.
    if (m_resetting) {
        emit endReset();
        stop();
        return;
    }
    switch (m_step) {
    case 0:
        // First generation, after a voltage change: the run waits m_interval seconds, counted down
        // by ticker.
        m_step = 1;
        setWaiting(true);
        break;
    case 2:
    case 4: {
        // Step 4 follows a power correction, so the device gets delayTime before the series; step
        // 2 follows the initial settings and starts at once.
        const bool wait = m_step == 4;
        m_step = 3;
        startSerie(m_settings.intValue("numImagesFirstCheck"), wait);
        break;
    }
    case 6:
        m_retryCount = 0;
        m_step = 5;
        takeImage();
        break;
    case 5:
        takeImage();
        break;
    case 7:
        // At step 7, each power correction costs one retry, and the count was reset when the step
        // was entered.
        if (m_retryCount < m_settings.intValue("maxRetriesCount")) {
            ++m_retryCount;
            startSerie(m_settings.intValue("numImages"), true);
        } else {
            fail(cantCalibrateText());
        }
        break;
    case 8:
        finishRun();
        break;
    default:
        break;
    }
}

void Calibrator::ticker(int counter)
{
    if (m_step != 1)
        return;
    // With an interval of 30 and counter 12, wait(18) is emitted; at 30 or more the series starts
    // again at step 0.
    const int remaining = m_interval - counter;
    if (remaining > 0) {
        emit wait(remaining);
        return;
    }
    setWaiting(false);
    m_step = 0;
    startSerie(m_settings.intValue("numImages"), false);
}

bool Calibrator::thirdGeneration()
{
    return controller()->isThirdGeneration();
}

// Power is hi_volt on third-generation devices and pulsewidth otherwise, the same choice as in
// setPower.
int Calibrator::currentPower()
{
    return controller()
        ->parameter(thirdGeneration() ? QStringLiteral("hi_volt") : QStringLiteral("pulsewidth"))
        .toInt();
}

void Calibrator::setPower(int value, bool write)
{
    DebugLogStream().noquote() << "Set new power: " << currentPower() << " -> " << value;
    DeviceController *c = controller();
    c->setParameter(thirdGeneration() ? QStringLiteral("hi_volt") : QStringLiteral("pulsewidth"),
                    value);
    if (write)
        c->writeParameters();
}

// The black level is gain on third-generation devices and blacklevel otherwise.
int Calibrator::currentBlackLevel()
{
    return controller()
        ->parameter(thirdGeneration() ? QStringLiteral("gain") : QStringLiteral("blacklevel"))
        .toInt();
}

// Unlike setPower, this always writes, so every black-level change produces a paramsSent that
// moves the step machine on.
void Calibrator::setBlackLevel(int value)
{
    DebugLogStream().noquote() << "Set black level: " << value;
    DeviceController *c = controller();
    c->setParameter(thirdGeneration() ? QStringLiteral("gain") : QStringLiteral("blacklevel"),
                    value);
    c->writeParameters();
}

void Calibrator::setBrightnessContrast(int brightness, int contrast)
{
    writeDebugLog(
        QStringLiteral("Set brightness %1 and contrast %2").arg(brightness).arg(contrast));
    controller()->setImageProcessing(brightness, contrast);
}

// Both values stay within 0..255: contrast 250 raised by 10 becomes 255. false when the clamp
// leaves both unchanged.
bool Calibrator::changeBrightnessContrast(int brightnessDelta, int contrastDelta)
{
    int brightness = 0;
    int contrast = 0;
    controller()->imageProcessing(brightness, contrast);
    const int newBrightness = qBound(0, brightness + brightnessDelta, 255);
    const int newContrast = qBound(0, contrast + contrastDelta, 255);
    if (newBrightness == brightness && newContrast == contrast) {
        DebugLogStream().noquote() << "Nothing changed";
        return false;
    }
    setBrightnessContrast(newBrightness, newContrast);
    return true;
}

void Calibrator::takeImage()
{
    // The wait serves events: the run may end inside it, and then asks for nothing more.
    if (!waitForRun(m_settings.intValue("delayTime")))
        return;
    // Finger -1 with the run's tag, which is the only tag imageReady accepts.
    controller()->getImage(RequestTag, -1);
}

void Calibrator::startSerie(int count, bool wait)
{
    const int delay = m_settings.intValue("delayTime");
    if (wait) {
        writeDebugLog(QStringLiteral("Wait %1 msec").arg(delay));
        if (!waitForRun(delay))
            return;
    }
    writeDebugLog(QStringLiteral("Start serie: %1").arg(count));
    // Clearing the lists makes the result reflect the last series alone.
    m_areas.clear();
    m_intensities.clear();
    setProgress(0);
    // delayTime serves as both the delay between images and the start delay, with at most 1 bad
    // image.
    controller()->startSerie(delay, count, RequestTag, delay, 1);
}

bool Calibrator::checkSpectrumMin()
{
    const int m = controller()->fingerParameters()->spectrumFiltered()->minIntencity();
    const int target = m_settings.intValue("spectrumMin");
    const int delta = m_settings.intValue("spectrumMinDelta");
    writeDebugLog(QStringLiteral("Spectrum min: %1 [%2, %3])")
            .arg(m)
            .arg(target - delta)
            .arg(target + delta));
    // spectrumMin 50 with spectrumMinDelta 5 accepts 45..55 inclusive.
    return m >= target - delta && m <= target + delta;
}

bool Calibrator::checkSpectrumWidth()
{
    const int w = controller()->fingerParameters()->spectrumFiltered()->width();
    const int least = m_settings.intValue("spectrumWidth");
    writeDebugLog(QStringLiteral("Spectrum width: %1 [%2]").arg(w).arg(least));
    // The width has a lower bound only.
    return w >= least;
}

bool Calibrator::checkArea(int nextStep, bool first)
{
    const QVector<int> areas(m_areas.cbegin(), m_areas.cend());
    // A mean area below 1000 fails as a cable fault before the tuning bounds are looked at.
    const double mid = meanOfInts(areas.constData(), areas.size());
    const int low = m_settings.intValue(first ? "lowAreaBoundFirst" : "lowAreaBound");
    const int high = m_settings.intValue(first ? "highAreaBoundFirst" : "highAreaBound");
    DebugLogStream().noquote() << "End serie. Mid Area" << mid << " (" << low << ", " << high
                               << ")";
    if (mid < lowestArea) {
        DebugLogStream().noquote() << "Very low mid area.";
        fail(cableText());
        return false;
    }
    if (mid >= low && mid <= high) {
        DebugLogStream().noquote() << "Area in bounds.";
        return true;
    }
    const int current = currentPower();
    const int pulseK = m_settings.intValue("pulseK");
    // With current 200, mean 5000, targetArea 4000 and pulseK 20, power becomes 200 - 50 = 150
    // before the clamp to lowPowerLevel..highPowerLevel. A pulseK of 0 or less leaves the power
    // unchanged, which fails below.
    int power = pulseK > 0 ? current - nearest((mid - m_settings.intValue("targetArea")) / pulseK)
                           : current;
    if (power > m_settings.intValue("highPowerLevel"))
        power = m_settings.intValue("highPowerLevel");
    if (power < m_settings.intValue("lowPowerLevel"))
        power = m_settings.intValue("lowPowerLevel");
    if (power == current) {
        DebugLogStream().noquote() << "Cant change power.";
        fail(cableText());
        return false;
    }
    // The first check's corrections are bounded like those of the main series: a glow that does
    // not follow the power would otherwise keep the run going for ever.
    if (first) {
        if (m_retryCount >= m_settings.intValue("maxRetriesCount")) {
            DebugLogStream().noquote() << "Too many power corrections.";
            fail(cantCalibrateText());
            return false;
        }
        ++m_retryCount;
    }
    // The step is set before the write, so the write's paramsSent finds it.
    m_step = nextStep;
    setPower(power, true);
    return false;
}

bool Calibrator::checkVoltage()
{
    const QVector<int> areas(m_areas.cbegin(), m_areas.cend());
    // The areas stay: after the last series they are the result's test-object area.
    const int mid = int(meanOfInts(areas.constData(), areas.size()));
    DeviceController *c = controller();
    const int old = c->parameter(QStringLiteral("voltage")).toInt();
    const int low = m_settings.intValue("lowAreaBound");
    const int high = m_settings.intValue("highAreaBound");
    const int pulseK = m_settings.intValue("pulseK");
    int voltage = old;
    if ((mid < low || mid > high) && pulseK != 0)
        voltage = ((low + high) / 2 - mid) / pulseK + old;
    writeDebugLog(QStringLiteral("midarea: %1, old voltage: %2, new voltage: %3")
            .arg(mid)
            .arg(old)
            .arg(voltage));
    if (voltage == old)
        return true;
    // A change is accepted only within its own direction's bound: raising 100 to 300 needs
    // highPowerLevel of at least 300.
    if ((voltage < old && voltage >= m_settings.intValue("lowPowerLevel"))
        || (voltage > old && voltage <= m_settings.intValue("highPowerLevel"))) {
        writeDebugLog(QStringLiteral("Set new params: %1 -> %2").arg(old).arg(voltage));
        c->setParameter(QStringLiteral("voltage"), voltage);
        c->writeParameters();
        return false;
    }
    // The cylinder's glow cannot be brought into range: no result from it.
    writeDebugLog(QStringLiteral("Voltage out of bounds."));
    fail(cantCalibrateText());
    return false;
}

bool Calibrator::multiplierAcceptable(double multiplier)
{
    return multiplier >= minMultiplier && multiplier <= maxMultiplier;
}

// Keys carry the chip id, e.g. date_, dateOffline_ and multiplier_ followed by it, inside the
// group.
void Calibrator::saveCalibration(const QString &chipId, quint64 date, quint64 dateOffline,
                                 double multiplier)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("date_") + chipId, date);
    config->setValue(QStringLiteral("dateOffline_") + chipId, dateOffline);
    config->setValue(QStringLiteral("multiplier_") + chipId, multiplier);
    config->endGroup();
}

double Calibrator::multiplier(const QString &chipId)
{
    return AppConfig::instance()->doubleValue(group + QStringLiteral("/multiplier_") + chipId, 1.0);
}

bool Calibrator::lastCalibrationDate(bool offline, const QString &chipId)
{
    return lastCalibrationDate(offline, chipId,
                               DeviceController::instance()->calibrationSupported(),
                               QDateTime::currentDateTimeUtc());
}

bool Calibrator::lastCalibrationDate(bool offline, const QString &chipId, bool supported,
                                     const QDateTime &now)
{
    if (!supported)
        return false;
    const QString key =
        group + (offline ? QStringLiteral("/dateOffline_") : QStringLiteral("/date_")) + chipId;
    const qint64 seconds = AppConfig::instance()->int64Value(key, 0);
    // An absent key reads as 0, 1 January 1970, which is never today, so a chip never calibrated
    // is due.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date() != now.toUTC().date();
}

QJsonObject Calibrator::makeResult(const QString &chipId, const QString &deviceName,
                                   const QList<double> &intensities, const QList<int> &areas)
{
    const QVector<double> intensityValues(intensities.cbegin(), intensities.cend());
    const QVector<int> areaValues(areas.cbegin(), areas.cend());
    const double calvalue = meanOfDoubles(intensityValues.constData(), intensityValues.size());
    const double area = meanOfInts(areaValues.constData(), areaValues.size());
    // A mean intensity of 0 or less gives multiplier 1.
    const double multiplier = calvalue > 0 ? referenceIntensity / calvalue : 1.0;
    return { { QStringLiteral("chipid"), chipId },
             { QStringLiteral("calvalue"), fixed(calvalue, 2) },
             { QStringLiteral("multiplier"), fixed(multiplier, 5) },
             { QStringLiteral("devicetype"), deviceName },
             { QStringLiteral("testobjectarea"), fixed(area, 2) } };
}

QString Calibrator::saveOfflineResult(const QString &folder, const QString &chipId,
                                      const QJsonObject &result)
{
    // A name of the form off_N.lvd that is not yet taken in the folder; an empty name means none
    // could be had.
    const QString name = uniqueFileName(folder, QStringLiteral("off_"), QStringLiteral("lvd"));
    if (name.isEmpty())
        return QString();
    // The empty file claims the name; the save replaces it.
    DataFile file;
    file.setFileName(name);
    file.setIsOffline(true);
    file.setChipId(chipId);
    file.setExpType(ExperimentTypes::CALIBRATION_SCAN);
    file.setOfflineDataString(
        QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)));
    // A failed save removes the claimed file, so no partial file is left behind.
    if (!file.saveFile()) {
        QFile::remove(name);
        return QString();
    }
    return name;
}
