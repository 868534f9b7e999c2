#pragma once

#include "analysis/devicetype.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <QElapsedTimer>

#include <functional>

class DeviceParameter;
class ZovHardware;

// The base of every device class: the three camera generations and the emulated device. It
// speaks to the camera only through the transport given to open(), and offers the device
// worker one surface: identity, named parameters, scans and a periodic tick.
//
// The base owns the per-chip post-processing of received frames (brightness, contrast and a
// low-intensity cut) with its settings, and the limiting of parameter values.
//
// A frame is width x height 8-bit grey bytes of the current imageSize, rows from the top.
//
// Threads: everything runs in the device thread; there is no lock.
class ZovDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceType::Type type READ type CONSTANT)
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY
                   serialNumberChanged)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged)
    Q_PROPERTY(bool processImage READ processImage WRITE setProcessImage NOTIFY
                   processImageChanged)
    Q_PROPERTY(int processImageBrightness READ processImageBrightness WRITE
                   setProcessImageBrightness NOTIFY processImageBrightnessChanged)
    Q_PROPERTY(int processImageContrast READ processImageContrast WRITE setProcessImageContrast
                   NOTIFY processImageContrastChanged)
    Q_PROPERTY(int processImageLowIntencity READ processImageLowIntencity WRITE
                   setProcessImageLowIntencity NOTIFY processImageLowIntencityChanged)

public:
    using FrameList = QList<QByteArray>;

    // The post-processing values are kept within these ranges whatever sets them: a contrast of
    // 259 would have no finite factor.
    static constexpr int MinBrightness = -100;
    static constexpr int MaxBrightness = 100;
    static constexpr int MinContrast = -255;
    static constexpr int MaxContrast = 255;
    static constexpr int MinLowIntensity = 0;
    static constexpr int MaxLowIntensity = 255;
    // The largest frame side a camera may report; larger geometry is refused before it sizes a
    // buffer.
    static constexpr int MaxImageSide = 4096;

    explicit ZovDevice(QObject *parent = nullptr);
    ~ZovDevice() override;

    DeviceType::Type type() const { return m_type.type(); }
    QString typeName() const { return QString::fromLatin1(m_type.name()); }
    QString chipId() const { return m_chipId; }
    void setChipId(const QString &chipId);
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &serialNumber);
    QSize imageSize() const { return m_imageSize; }
    void setImageSize(const QSize &size);
    bool processImage() const { return m_processImage; }
    void setProcessImage(bool on);
    int processImageBrightness() const { return m_brightness; }
    void setProcessImageBrightness(int brightness);
    int processImageContrast() const { return m_contrast; }
    void setProcessImageContrast(int contrast);
    int processImageLowIntencity() const { return m_lowIntensity; }
    void setProcessImageLowIntencity(int level);

    ZovHardware *hardware() const { return m_hardware; }
    const QVector<DeviceParameter *> &parameters() const { return m_parameters; }
    // The first parameter of that exact name, or null.
    DeviceParameter *findParameter(const QString &name) const;

    // Binds the transport and runs the class's start, then loads the chip's post-processing
    // settings. Called once by the worker.
    bool open(ZovHardware *hardware);
    // One scan: getImages, then the post-processing when it is on.
    bool grabImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer);
    // Brightness and contrast, then the low-intensity cut, on every frame in place.
    void postProcess(FrameList &frames) const;
    void postProcessIfEnabled(FrameList &frames) const;
    void applyBrightnessContrast(char *bytes, int count) const;
    void cutLowIntensity(char *bytes, int count) const;

    // Stores a value read from the device, limited to the bounds; the read-only flag does not
    // apply (the device is the source). Unknown names are ignored.
    void updateParameter(const QString &name, const QVariant &value);
    // Post-processing on with these values (kept within their ranges), then saved.
    void setImageProcessing(int brightness, int contrast);
    // Writes the post-processing values to the group "device_" + chip id; nothing without a
    // chip id.
    void saveImageProcessing() const;
    // Reads them back from that group (stored values outside their ranges are clamped); nothing
    // without a chip id. open() runs it; a device that learns its chip id later runs it again.
    void loadImageProcessing();

    // Replaces the monotonic clock (milliseconds) behind the device's periodic work; for tests.
    void setClock(std::function<qint64()> now);
    qint64 clockMs() const;

    // Reads the parameter values from the device into the parameter list.
    virtual bool readParams() = 0;
    // The user's changes: limited, stored, and the changed ones sent. Read-only and unknown
    // names are skipped; nothing changed sends nothing.
    virtual bool setParameters(const QVariantMap &parameters);
    virtual bool calibrationSupported() const;
    virtual bool fanSupported() const = 0;
    virtual int fanTimeout() const = 0;
    virtual bool setFanOn(bool on) = 0;
    virtual QVariantMap imageProcessParams() const;
    virtual void setImageProcessParams(const QVariantMap &params);

    // The value as the parameter's bounds and type allow it.
    static QVariant limitedValue(const DeviceParameter *parameter, const QVariant &value);

public slots:
    virtual void processTicker(int counter) = 0;

signals:
    void chipIdChanged();
    void serialNumberChanged();
    void imageSizeChanged();
    void processImageChanged();
    void processImageBrightnessChanged();
    void processImageContrastChanged();
    void processImageLowIntencityChanged();
    void parametersChanged();

protected:
    // The protocol's start once the transport is bound: sets imageSize and, where the protocol
    // reports them, chip id and serial number.
    virtual bool initialise() = 0;
    // One scan: clears the list and appends frames of imageSize.
    virtual bool getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer) = 0;
    // Sends the named parameters to the device.
    virtual bool writeParams(const QStringList &names) = 0;

    DeviceType &deviceType() { return m_type; }
    // A parameter owned by the device, appended to the list.
    DeviceParameter *addParameter(int type, const QString &name, const QString &description,
                                  const QVariant &value, const QVariant &min, const QVariant &max,
                                  bool readOnly);
    void appendParameter(DeviceParameter *parameter);
    // Deletes every parameter object and empties the list.
    void deleteParameters();
    static bool isPlausibleImageSize(const QSize &size);

    // The fan as devices with "fan_on" and "fan_timeout" parameters have it: supported when
    // "fan_on" exists; switching goes through setParameters, so nothing is sent for the state
    // the fan already has.
    bool hasFanParameter() const;
    int fanTimeoutParameter() const;
    bool switchFanParameter(bool on);

private:
    QString m_chipId;
    QString m_serialNumber;
    QSize m_imageSize { -1, -1 };
    bool m_processImage = true;
    int m_brightness = 0;
    int m_contrast = 0;
    int m_lowIntensity = 0;
    DeviceType m_type;
    ZovHardware *m_hardware = nullptr;
    QVector<DeviceParameter *> m_parameters;
    std::function<qint64()> m_clock;
    QElapsedTimer m_monotonic;
};
