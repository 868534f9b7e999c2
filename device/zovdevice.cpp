/*
 * Holds the state that every device class shares: identity, the parameter list and the per-chip
 * post-processing settings. open() binds the transport, clears the identity and runs the
 * subclass's initialise(), then loads the settings stored under the chip id. grabImages() calls
 * the subclass's getImages() and, when processing is on, maps each frame through a brightness and
 * contrast table and then zeroes its dark pixels. setParameters() limits and compares the offered
 * values and passes only the changed names to writeParams().
 */
#include "device/zovdevice.h"

#include "core/appconfig.h"
#include "device/deviceparameter.h"

#include <cmath>

namespace {

// These names are both the stored settings keys and the keys of imageProcessParams(); renaming one
// loses values that were already saved.
const QString ProcessImageKey = QStringLiteral("processImage");
const QString BrightnessKey = QStringLiteral("processImageBrightness");
const QString ContrastKey = QStringLiteral("processImageContrast");
const QString LowIntensityKey = QStringLiteral("processImageLowIntencity");

QString settingsGroup(const QString &chipId)
{
    return QStringLiteral("device_") + chipId;
}

// The brightness and contrast mapping of every grey level, worked out once per frame.
void brightnessContrastTable(int brightness, int contrast, unsigned char table[256])
{
    // Example: contrast 0 gives factor 259*255/(255*259) = 1; contrast 255 gives 259*510/(255*4) =
    // 129.5. The contrast range keeps the divisor at 4 or more.
    const long double factor = 259.0L * (contrast + 255) / (255.0L * (259 - contrast));
    for (int v = 0; v < 256; ++v) {
        // trunc rounds toward zero; with factor 129.5, level 129 gives 129 and level 127 gives
        // -129.
        const long double scaled = std::trunc(factor * (v - 128));
        const long double mapped = scaled + brightness + 128;
        // Example: contrast 255 with brightness 0 maps 129 to 257, clamped to 255, and 127 to -1,
        // clamped to 0.
        table[v] = static_cast<unsigned char>(mapped < 0 ? 0 : (mapped > 255 ? 255 : int(mapped)));
    }
}

} // namespace

ZovDevice::ZovDevice(QObject *parent)
    : QObject(parent)
{
    m_type.clear();
    // clockMs() counts from construction unless a clock is injected.
    m_monotonic.start();
}

ZovDevice::~ZovDevice()
{
    // Nothing is saved when no chip id was learnt.
    saveImageProcessing();
}

void ZovDevice::setChipId(const QString &chipId)
{
    // An unchanged value emits no signal; the other setters follow the same rule.
    if (m_chipId == chipId)
        return;
    m_chipId = chipId;
    emit chipIdChanged();
}

void ZovDevice::setSerialNumber(const QString &serialNumber)
{
    if (m_serialNumber == serialNumber)
        return;
    m_serialNumber = serialNumber;
    emit serialNumberChanged();
}

void ZovDevice::setImageSize(const QSize &size)
{
    if (m_imageSize == size)
        return;
    m_imageSize = size;
    emit imageSizeChanged();
}

void ZovDevice::setProcessImage(bool on)
{
    if (m_processImage == on)
        return;
    m_processImage = on;
    emit processImageChanged();
}

void ZovDevice::setProcessImageBrightness(int brightness)
{
    // The value is clamped before the compare, so offering 150 while the brightness is already 100
    // emits nothing.
    brightness = qBound(MinBrightness, brightness, MaxBrightness);
    if (m_brightness == brightness)
        return;
    m_brightness = brightness;
    emit processImageBrightnessChanged();
}

void ZovDevice::setProcessImageContrast(int contrast)
{
    contrast = qBound(MinContrast, contrast, MaxContrast);
    if (m_contrast == contrast)
        return;
    m_contrast = contrast;
    emit processImageContrastChanged();
}

void ZovDevice::setProcessImageLowIntencity(int level)
{
    level = qBound(MinLowIntensity, level, MaxLowIntensity);
    if (m_lowIntensity == level)
        return;
    m_lowIntensity = level;
    emit processImageLowIntencityChanged();
}

DeviceParameter *ZovDevice::findParameter(const QString &name) const
{
    for (DeviceParameter *parameter : m_parameters) {
        if (parameter->name() == name)
            return parameter;
    }
    return nullptr;
}

bool ZovDevice::open(ZovHardware *hardware)
{
    // The identity is cleared before initialise(), so values from an earlier open do not survive;
    // a size of -1 x -1 marks it as unknown until the protocol sets it.
    m_hardware = hardware;
    setChipId(QString());
    setSerialNumber(QString());
    setImageSize(QSize(-1, -1));
    // On failure the stored settings are not loaded.
    if (!initialise())
        return false;
    // Runs after initialise() because that is where the chip id is set.
    loadImageProcessing();
    return true;
}

void ZovDevice::loadImageProcessing()
{
    // Without a chip id there is no group of this camera: a shared "device_" group would hand
    // one camera's values to another.
    if (m_chipId.isEmpty())
        return;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(settingsGroup(m_chipId));
    // A missing key keeps the current value.
    m_processImage = config->boolValue(ProcessImageKey, m_processImage);
    m_brightness = qBound(MinBrightness, config->intValue(BrightnessKey, m_brightness), MaxBrightness);
    m_contrast = qBound(MinContrast, config->intValue(ContrastKey, m_contrast), MaxContrast);
    m_lowIntensity =
        qBound(MinLowIntensity, config->intValue(LowIntensityKey, m_lowIntensity), MaxLowIntensity);
    config->endGroup();
}

void ZovDevice::saveImageProcessing() const
{
    if (m_chipId.isEmpty())
        return;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(settingsGroup(m_chipId));
    config->setValue(ProcessImageKey, m_processImage);
    config->setValue(BrightnessKey, m_brightness);
    config->setValue(ContrastKey, m_contrast);
    config->setValue(LowIntensityKey, m_lowIntensity);
    config->endGroup();
}

bool ZovDevice::grabImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer)
{
    const bool ok = getImages(frames, compressed, finger, fromBuffer);
    // Frames of a failed scan are left untouched.
    if (ok && m_processImage)
        postProcess(frames);
    return ok;
}

void ZovDevice::postProcess(FrameList &frames) const
{
    // With both values at 0 the table would map each level to itself, so the pass is skipped.
    if (m_contrast != 0 || m_brightness != 0) {
        for (QByteArray &frame : frames)
            applyBrightnessContrast(frame.data(), frame.size());
    }
    // The cut runs after brightness and contrast, so the threshold compares adjusted levels.
    if (m_lowIntensity > 0) {
        for (QByteArray &frame : frames)
            cutLowIntensity(frame.data(), frame.size());
    }
}

void ZovDevice::postProcessIfEnabled(FrameList &frames) const
{
    if (m_processImage)
        postProcess(frames);
}

void ZovDevice::applyBrightnessContrast(char *bytes, int count) const
{
    unsigned char table[256];
    // The table is built again on each call, that is once per frame.
    brightnessContrastTable(m_brightness, m_contrast, table);
    auto *pixels = reinterpret_cast<unsigned char *>(bytes);
    for (int i = 0; i < count; ++i)
        pixels[i] = table[pixels[i]];
}

void ZovDevice::cutLowIntensity(char *bytes, int count) const
{
    // Guards direct callers that bypass postProcess().
    if (m_lowIntensity <= 0)
        return;
    auto *pixels = reinterpret_cast<unsigned char *>(bytes);
    for (int i = 0; i < count; ++i) {
        // Strictly below: at level 10 a pixel of 9 becomes 0 and a pixel of 10 stays.
        if (pixels[i] < m_lowIntensity)
            pixels[i] = 0;
    }
}

QVariant ZovDevice::limitedValue(const DeviceParameter *parameter, const QVariant &value)
{
    // A parameter without limits, or a type other than Integer and Float, gets the value
    // unchanged.
    if (!parameter->hasLimits())
        return value;
    switch (parameter->type()) {
    case DeviceParameter::Integer: {
        // A value that does not convert becomes 0, and is then raised to the minimum if needed.
        int v = value.toInt();
        v = qMax(v, parameter->min().toInt());
        v = qMin(v, parameter->max().toInt());
        // The minimum is applied first and the maximum last, so with min 0 and max 255 an offered
        // 300 becomes 255.
        return v;
    }
    case DeviceParameter::Float: {
        double v = value.toDouble();
        v = qMax(v, parameter->min().toDouble());
        v = qMin(v, parameter->max().toDouble());
        return v;
    }
    default:
        return value;
    }
}

void ZovDevice::updateParameter(const QString &name, const QVariant &value)
{
    DeviceParameter *parameter = findParameter(name);
    if (!parameter)
        return;
    // The read-only flag is not checked here, unlike in setParameters().
    parameter->setValue(limitedValue(parameter, value));
}

bool ZovDevice::setParameters(const QVariantMap &parameters)
{
    QStringList changed;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        DeviceParameter *parameter = findParameter(it.key());
        if (!parameter || parameter->readOnly())
            continue;
        const QVariant value = limitedValue(parameter, it.value());
        bool differs = false;
        switch (parameter->type()) {
        case DeviceParameter::Integer:
            differs = parameter->value().toInt() != value.toInt();
            break;
        case DeviceParameter::Float: {
            const double stored = parameter->value().toDouble();
            const double offered = value.toDouble();
            // A relative test: 1.0 against 1.0 + 1e-13 gives 0.1 against 1, so no change. When
            // either value is 0, any nonzero difference counts.
            differs = std::abs(stored - offered) * 1e12 > qMin(std::abs(stored), std::abs(offered));
            break;
        }
        default:
            differs = parameter->value() != value;
            break;
        }
        if (!differs)
            continue;
        // The new value is stored before the write, so it stays stored even if writeParams()
        // fails.
        parameter->setValue(value);
        changed.append(parameter->name());
    }
    if (changed.isEmpty())
        return true;
    // The names follow the key order of the map, not the order of the parameter list.
    return writeParams(changed);
}

bool ZovDevice::calibrationSupported() const
{
    // Any recognised device type counts as supporting calibration.
    return m_type.type() != DeviceType::UNKNOWN;
}

QVariantMap ZovDevice::imageProcessParams() const
{
    QVariantMap params;
    params.insert(ProcessImageKey, m_processImage);
    params.insert(BrightnessKey, m_brightness);
    params.insert(ContrastKey, m_contrast);
    params.insert(LowIntensityKey, m_lowIntensity);
    return params;
}

void ZovDevice::setImageProcessParams(const QVariantMap &params)
{
    // Only the keys present are applied, each clamped by its setter; the settings are saved even
    // when nothing changed.
    if (params.contains(ProcessImageKey))
        setProcessImage(params.value(ProcessImageKey).toBool());
    if (params.contains(BrightnessKey))
        setProcessImageBrightness(params.value(BrightnessKey).toInt());
    if (params.contains(ContrastKey))
        setProcessImageContrast(params.value(ContrastKey).toInt());
    if (params.contains(LowIntensityKey))
        setProcessImageLowIntencity(params.value(LowIntensityKey).toInt());
    saveImageProcessing();
}

void ZovDevice::setImageProcessing(int brightness, int contrast)
{
    // The low-intensity level is left as it is.
    setProcessImage(true);
    setProcessImageBrightness(brightness);
    setProcessImageContrast(contrast);
    saveImageProcessing();
}

DeviceParameter *ZovDevice::addParameter(int type, const QString &name, const QString &description,
                                         const QVariant &value, const QVariant &min,
                                         const QVariant &max, bool readOnly)
{
    // The device is the QObject parent and owns the object; the list holds it as well.
    auto *parameter = new DeviceParameter(this);
    parameter->setType(DeviceParameter::Type(type));
    parameter->setName(name);
    parameter->setDescription(description);
    parameter->setValue(value);
    parameter->setMin(min);
    parameter->setMax(max);
    parameter->setReadOnly(readOnly);
    m_parameters.append(parameter);
    return parameter;
}

void ZovDevice::appendParameter(DeviceParameter *parameter)
{
    parameter->setParent(this);
    m_parameters.append(parameter);
}

void ZovDevice::deleteParameters()
{
    // The list is already empty while the objects are being destroyed.
    const QVector<DeviceParameter *> parameters = std::exchange(m_parameters, {});
    qDeleteAll(parameters);
}

bool ZovDevice::isPlausibleImageSize(const QSize &size)
{
    // Both bounds are inclusive: a side of 4096 passes, while 0 or 4097 is refused.
    return size.width() > 0 && size.height() > 0 && size.width() <= MaxImageSide
        && size.height() <= MaxImageSide;
}

void ZovDevice::setClock(std::function<qint64()> now)
{
    m_clock = std::move(now);
}

qint64 ZovDevice::clockMs() const
{
    return m_clock ? m_clock() : m_monotonic.elapsed();
}

bool ZovDevice::hasFanParameter() const
{
    return findParameter(QStringLiteral("fan_on")) != nullptr;
}

int ZovDevice::fanTimeoutParameter() const
{
    const DeviceParameter *parameter = findParameter(QStringLiteral("fan_timeout"));
    // A device without the parameter reports 0.
    return parameter ? parameter->value().toInt() : 0;
}

bool ZovDevice::switchFanParameter(bool on)
{
    // Without a fan parameter there is nothing to switch, and the call counts as success.
    if (!hasFanParameter())
        return true;
    // Going through setParameters() means the bounds apply and a read-only fan_on is skipped.
    return setParameters({ { QStringLiteral("fan_on"), on ? 1 : 0 } });
}
