#pragma once

#include "device/deviceparametervalue.h"
#include "devicecontrol/devicesnapshot.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QVariantMap>

#include <atomic>
#include <functional>

class Ellipse;
class ZovDevice;
class ZovHardware;

// The one owner of the camera, living in the device thread. Its loop creates the transports,
// searches them and opens a camera by its identity, keeps time in 40 ms steps, ticks once a
// second and checks the link, and serves one work mode at a time: a single image, a timed
// series, its end, reading or writing the parameters. Results leave as signals; requests arrive
// as queued calls between two device operations.
//
// stop() is the one call meant for another thread: it aborts whatever a transport waits for and
// makes the loop end at its next pass.
class DeviceWorker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int scanFingerNumber READ scanFingerNumber WRITE setScanFingerNumber NOTIFY
                   scanFingerNumberChanged)
    Q_PROPERTY(int seriesDelayTime READ seriesDelayTime WRITE setSeriesDelayTime NOTIFY
                   seriesDelayTimeChanged)
    Q_PROPERTY(int serieCounter READ serieCounter WRITE setSerieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int maxBadImages READ maxBadImages WRITE setMaxBadImages NOTIFY maxBadImagesChanged)

public:
    enum WorkMode {
        Idle = 0,
        SingleImage = 1,
        Serie = 2,
        EndSerie = 3,
        ReadParams = 4,
        WriteParams = 5
    };
    Q_ENUM(WorkMode)

    static constexpr qint64 TickStep = 40;

    // What the loop is built from; the defaults are the program's.
    struct Options
    {
        // Creates the transports, in the order they are searched; they belong to the loop.
        std::function<QList<ZovHardware *>()> transports;
        // The device class an identity names (null for none).
        std::function<ZovDevice *(const QString &identity)> devices;
        // Milliseconds of a monotonic clock.
        std::function<qint64()> clock;
        // The pause after a search that found nothing.
        int searchInterval = 1000;
        // How often a failed parameter read or write is tried before it is given up.
        int parameterAttempts = 3;
    };

    explicit DeviceWorker(QObject *parent = nullptr);
    explicit DeviceWorker(const Options &options, QObject *parent = nullptr);
    ~DeviceWorker() override;

    // The program's transports in search order: FTDI, serial, emulator, relay, Bluetooth (those
    // that this build has).
    static QList<ZovHardware *> createDefaultTransports();

    int scanFingerNumber() const { return m_scanFingerNumber; }
    void setScanFingerNumber(int finger);
    int seriesDelayTime() const { return m_seriesDelayTime; }
    void setSeriesDelayTime(int ms);
    int serieCounter() const { return m_serieCounter; }
    void setSerieCounter(int counter);
    int maxBadImages() const { return m_maxBadImages; }
    void setMaxBadImages(int count);

    WorkMode workMode() const { return m_mode; }
    void setWorkMode(WorkMode mode);
    void setSerieMaxCounter(int limit);
    void setStartDelay(int ms);
    void setPreferredHardware(const QString &transport, const QString &unit);

    bool hasDevice() const { return m_device != nullptr; }
    ZovDevice *device() const { return m_device; }
    QList<ZovHardware *> hardwareList() const;
    DeviceSnapshot snapshot() const;

    // Raw access to the open link for remote tuning.
    qint64 writeBytesDirectly(const QByteArray &bytes);
    QByteArray readBytesDirectly(int count);
    qint64 bytesAvailable() const;
    void connectRelay();
    void setImageProcessing(int brightness, int contrast);
    void setImageProcessParams(const QVariantMap &params);
    void setFanOn(bool on);

    // Thread-safe.
    void stop();

public slots:
    void run();
    void closeDevice();
    void readParams();
    // Ignored (and reported as rejected) unless the worker is idle.
    void writeParams(const QVariantMap &params);

signals:
    void scanFingerNumberChanged();
    void seriesDelayTimeChanged();
    void serieCounterChanged(int counter);
    void maxBadImagesChanged();
    void connectionChanged(const DeviceSnapshot &device);
    void workModeChanged(int mode);
    void imageReceived(const QList<QByteArray> &images, const QSize &size, const QDateTime &dt,
                       bool customEllipse, Ellipse *ellipse);
    void ticker(int counter);
    void endSerie();
    void paramsReceived();
    void paramsSent();
    void needToFixDriver();
    void parametersChanged(const DeviceParameterValues &parameters, bool deviceOpen);
    void hardwareItemListChanged(const QString &hardwareName);
    void connecting(bool connecting);
    // A single image that could not be taken.
    void imageFailed();
    // A parameter read or write given up after its attempts.
    void paramsReadFailed();
    void paramsWriteFailed();
    // writeParams while the worker was busy with something else.
    void writeParamsRejected();
    // The open device's identity or post-processing changed without a new connection.
    void deviceUpdated(const DeviceSnapshot &device);

private:
    void setMode(WorkMode mode);
    // Lists the units of the transports that the automatic search passes over.
    void listUnsearchedUnits();
    bool findDevice();
    bool openDevice(ZovHardware *transport, const QString &unit);
    void serveWorkMode(qint64 loopTime, QDateTime &captureTime);
    void capture(QDateTime &captureTime);
    void parameterRequestFailed(bool write);
    void deviceParametersChanged();
    qint64 elapsed() const;
    void pause(int ms);

    Options m_options;
    int m_scanFingerNumber = -1;
    int m_seriesDelayTime = 5000;
    int m_serieCounter = 0;
    int m_maxBadImages = 5;
    WorkMode m_mode = Idle;
    int m_serieLimit = 0;
    qint64 m_nextCapture = 0;
    int m_badImages = 0;
    int m_tickCounter = 0;
    qint64 m_clockStart = 0;
    QString m_preferredTransport;
    QString m_preferredUnit;
    bool m_reopen = false;
    std::atomic<bool> m_stop { false };
    bool m_bufferRetry = false;
    int m_parameterFailures = 0;
    QVariantMap m_parameterMap;
    mutable QMutex m_transportsMutex;
    QList<ZovHardware *> m_transports;
    ZovHardware *m_current = nullptr;
    ZovDevice *m_device = nullptr;
};
