#pragma once

#include "analysis/devicetype.h"
#include "analysis/fingertype.h"
#include "core/singleton.h"
#include "device/deviceparametervalue.h"
#include "devicecontrol/devicesnapshot.h"
#include "devicecontrol/deviceworker.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSize>
#include <QTimer>
#include <QVariantMap>

#include <functional>

class DeviceParametersModel;
class Ellipse;
class EllipsePosSettings;
class FingerParam;
class QThread;
class ZovHardware;

// The one way the rest of the program reaches the camera. It owns the device thread and its
// worker, hands requests over as queued calls (a request's values before the mode that acts on
// them), and turns the worker's reports into properties and signals: connection, identity, busy
// state, series counter, parameters, fan countdown and every received frame. It also queues
// frames that do not come from the camera (imported pictures, edited fingers, noise frames) to
// the same frame handling. Every frame carries its own size.
class DeviceController : public Singleton<DeviceController>
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(DeviceType::Type deviceType READ deviceType NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceStringState READ deviceStringState NOTIFY deviceChanged)
    Q_PROPERTY(QString prefferedHardware READ prefferedHardware WRITE setPrefferedHardware NOTIFY
                   prefferedHardwareChanged)
    Q_PROPERTY(QString prefferedHardwareName READ prefferedHardwareName WRITE
                   setPrefferedHardwareName NOTIFY prefferedHardwareNameChanged)
    Q_PROPERTY(QString chipId READ chipId NOTIFY chipIdChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageReady)
    Q_PROPERTY(QImage imageFiltered READ imageFiltered NOTIFY imageReady)
    Q_PROPERTY(QDateTime imageDateTime READ imageDateTime NOTIFY imageReady)
    Q_PROPERTY(DeviceParametersModel *parameters READ parameters CONSTANT)
    Q_PROPERTY(EllipsePosSettings *ellipsePosSettings READ ellipsePosSettings CONSTANT)
    Q_PROPERTY(FingerParam *fingerParameters READ fingerParameters WRITE setFingerParameters NOTIFY
                   fingerParametersChanged)
    Q_PROPERTY(FingerType::Type currentFinger READ currentFinger WRITE setCurrentFinger NOTIFY
                   currentFingerChanged)
    Q_PROPERTY(bool autoClean READ autoClean WRITE setAutoClean NOTIFY autoCleanChanged)
    Q_PROPERTY(bool manualClean READ manualClean WRITE setManualClean NOTIFY manualCleanChanged)
    Q_PROPERTY(bool fixedNoiseLevel READ fixedNoiseLevel WRITE setFixedNoiseLevel NOTIFY
                   fixedNoiseLevelChanged)
    Q_PROPERTY(int noiseLevel READ noiseLevel WRITE setNoiseLevel NOTIFY noiseLevelChanged)
    Q_PROPERTY(bool isSerie READ isSerie NOTIFY isSerieChanged)
    Q_PROPERTY(int serieCounter READ serieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int serieMaxCounter READ serieMaxCounter NOTIFY serieMaxCounterChanged)
    Q_PROPERTY(bool isCustomEllipse READ isCustomEllipse NOTIFY isCustomEllipseChanged)
    Q_PROPERTY(Ellipse *customEllipse READ customEllipse NOTIFY customEllipseChanged)
    Q_PROPERTY(bool fanSupported READ fanSupported NOTIFY fanSupportedChanged)
    Q_PROPERTY(bool fanOn READ fanOn NOTIFY fanOnChanged)
    Q_PROPERTY(int fanTimer READ fanTimer NOTIFY fanTimerChanged)

public:
    // A controller on its own worker options (transports, clock); the program uses instance().
    explicit DeviceController(const DeviceWorker::Options &options, QObject *parent = nullptr);
    ~DeviceController() override;

    // How long the destructor waits for the device thread.
    static constexpr int StopTimeout = 30000;

    bool connected() const { return m_connected; }
    bool busy() const { return m_busy; }
    DeviceType::Type deviceType() const { return m_device.type; }
    QString deviceName() const;
    // The device text stored with every finger: "device{type=NAME|chipid=%cid%CHIP|k=v...}".
    QString deviceStringState() const;
    QString prefferedHardware() const { return m_prefferedHardware; }
    void setPrefferedHardware(const QString &hardware);
    QString prefferedHardwareName() const { return m_prefferedHardwareName; }
    void setPrefferedHardwareName(const QString &name);
    QString chipId() const { return m_device.chipId; }
    QString serialNumber() const { return m_device.serialNumber; }
    QSize imageSize() const { return m_imageSize; }
    void setImageSize(const QSize &size);
    QImage image() const { return m_image; }
    QImage imageFiltered() const { return m_imageFiltered; }
    QDateTime imageDateTime() const { return m_imageDateTime; }
    DeviceParametersModel *parameters() const { return m_parameters; }
    EllipsePosSettings *ellipsePosSettings() const { return m_ellipsePosSettings; }
    FingerParam *fingerParameters() const { return m_fingerParameters; }
    void setFingerParameters(FingerParam *parameters);
    FingerType::Type currentFinger() const { return m_currentFinger; }
    void setCurrentFinger(FingerType::Type finger);
    bool autoClean() const { return m_autoClean; }
    void setAutoClean(bool on);
    bool manualClean() const { return m_manualClean; }
    void setManualClean(bool on);
    bool fixedNoiseLevel() const { return m_fixedNoiseLevel; }
    void setFixedNoiseLevel(bool on);
    int noiseLevel() const { return m_noiseLevel; }
    void setNoiseLevel(int level);
    bool isSerie() const { return m_isSerie; }
    int serieCounter() const { return m_serieCounter; }
    int serieMaxCounter() const { return m_serieMaxCounter; }
    bool isCustomEllipse() const { return m_isCustomEllipse; }
    Ellipse *customEllipse() const { return m_customEllipse; }
    bool fanSupported() const { return m_device.fanSupported; }
    bool fanOn() const { return m_fanOn; }
    int fanTimer() const { return m_fanTimerValue; }
    int currentScanId() const { return m_currentScanId; }

    Q_INVOKABLE void turnFan(bool on);
    Q_INVOKABLE bool parameterExists(const QString &name) const;
    Q_INVOKABLE QVariant parameter(const QString &name) const;
    Q_INVOKABLE void setParameter(const QString &name, const QVariant &value);
    Q_INVOKABLE void setPrefferedHardwareAndName(const QString &hardware, const QString &name);

    bool isThirdGeneration() const;
    bool calibrationSupported() const;
    // The worker's transports in search order; they belong to the device thread.
    QList<ZovHardware *> hardwareList() const;
    void imageProcessing(int &brightness, int &contrast) const;
    void setImageProcessing(int brightness, int contrast);
    QVariantMap imageProcessParams() const;
    void setImageProcessParams(const QVariantMap &params);
    // Raw access to the open link for remote tuning; the GUI thread waits for the device thread.
    qint64 writeBytesDirectly(const QByteArray &bytes);
    QByteArray readBytesDirectly(int count);
    qint64 bytesAvailable();
    void connectRelay();

    // Frames that do not come from the camera, handled like camera frames once the event loop
    // comes back. The size goes with the frame; a frame with fewer bytes than it says is
    // refused.
    void injectImageData(const QByteArray &pixels, int width, int height, const QDateTime &dt,
                         bool customEllipse, Ellipse *ellipse, int currentScanId);
    void injectImage(const QImage &image, const QDateTime &dt, bool customEllipse, Ellipse *ellipse,
                     int currentScanId);
    // 370 x 285 bytes of emulated background (0..20), dated now.
    void injectNoiseFrame(int currentScanId);

public slots:
    void closeDevice();
    void getImage(int currentScanId = 0, int finger = -1);
    void startSerie(int delay, int maxCaptures, int currentScanId = 0, int startDelayMsecs = 0,
                    int maxbadimages = 5);
    void stopSerie();
    void readParams();
    // Sends the model's writable values to the device.
    void writeParameters();
    void imageReceived(const QList<QByteArray> &images, const QSize &size, const QDateTime &dt,
                       bool customEllipse, Ellipse *ellipse);

signals:
    void connectedChanged();
    void busyChanged();
    void chipIdChanged();
    void serialNumberChanged();
    void imageSizeChanged();
    void fingerParametersChanged();
    void currentFingerChanged();
    void autoCleanChanged();
    void manualCleanChanged();
    void fixedNoiseLevelChanged();
    void noiseLevelChanged();
    void isSerieChanged();
    void serieCounterChanged();
    void serieMaxCounterChanged();
    void isCustomEllipseChanged();
    void customEllipseChanged();
    void fanSupportedChanged();
    void fanOnChanged();
    void fanTimerChanged();
    void deviceChanged();
    void prefferedHardwareChanged();
    void prefferedHardwareNameChanged();
    void hardwareItemListChanged(const QString &hardwareName);
    void imageReady(int currentScanId);
    void endSerie();
    void paramsReceived();
    void paramsSent();
    void needToFixDriver();
    void ticker(int counter);
    void connecting(bool connecting);
    // A requested image that could not be taken, with the request's tag.
    void imageFailed(int currentScanId);
    // A parameter read or write that failed after its attempts; a write refused while busy.
    void paramsReadFailed();
    void paramsWriteFailed();
    void writeParamsRejected();

private slots:
    void connectionChanged(const DeviceSnapshot &device);
    void serieCntChanged(int counter);
    void workModeChanged(int mode);
    void parametersChanged(const DeviceParameterValues &parameters, bool deviceOpen);
    void fanTimout();

private:
    friend class Singleton<DeviceController>;
    DeviceController();

    // Runs f in the device thread at the worker's next pass.
    void post(std::function<void(DeviceWorker *)> f);
    // Runs f in the device thread and waits for it; false when the thread does not run.
    bool call(const std::function<void(DeviceWorker *)> &f);
    void saveSettings() const;
    void setFanTimerValue(int value);
    void setFanOnValue(bool on);
    // Runs the glow analysis on the frame with the controller's settings and the chip's stored
    // energy multiplier; sets the processed picture and a new finger record.
    void analyseFrame(QByteArray frame, const QSize &size, bool customEllipse);
    void handleFrame(const QByteArray &bytes, const QSize &size, const QDateTime &dt,
                     bool customEllipse, Ellipse *ellipse);

    QThread *m_thread;
    QImage m_image;
    QImage m_imageFiltered;
    QDateTime m_imageDateTime;
    QTimer m_fanTimer;
    int m_currentScanId = 0;
    DeviceParametersModel *m_parameters;
    EllipsePosSettings *m_ellipsePosSettings;
    Ellipse *m_customEllipse;
    FingerParam *m_fingerParameters;
    DeviceWorker *m_worker;

    bool m_connected = false;
    bool m_busy = false;
    DeviceSnapshot m_device;
    QString m_prefferedHardware;
    QString m_prefferedHardwareName;
    QSize m_imageSize { -1, -1 };
    FingerType::Type m_currentFinger = FingerType::FINGER_1R;
    bool m_autoClean = true;
    bool m_manualClean = false;
    bool m_fixedNoiseLevel = false;
    int m_noiseLevel = 0;
    bool m_isSerie = false;
    int m_seriesDelay = 0; // frame interval of the last series asked for, in ms
    int m_serieCounter = 0;
    int m_serieMaxCounter = 0;
    bool m_isCustomEllipse = false;
    bool m_fanOn = false;
    int m_fanTimerValue = 0;
};
