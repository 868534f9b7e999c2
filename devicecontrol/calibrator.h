#pragma once

#include "devicecontrol/calibrationdata.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class DeviceController;
class QDateTime;
class QSize;
class RPCWorker;

// The calibration of a camera on the metal test cylinder. A run takes series and single images
// of the cylinder through the device controller, checks where the cylinder lies in every image,
// and corrects the power (or, on the first generation, the voltage), the black level and the
// post-processing until the glow area and the spectrum meet the device's tuning values; the
// mean intensity of the last series then gives the energy multiplier, which goes to the web
// service or, offline, into an offline file, and is stored per chip id.
//
// The run is driven by the controller's signals; waits keep the GUI thread's events running.
class Calibrator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    // The request tag of the calibration's images.
    static constexpr int RequestTag = 0;

    // A calibrator of the program's controller.
    explicit Calibrator(QObject *parent = nullptr);
    // A calibrator of the given controller (null: the program's).
    explicit Calibrator(DeviceController *controller, QObject *parent = nullptr);
    ~Calibrator() override;

    bool offline() const { return m_offline; }
    void setOffline(bool offline);
    bool working() const { return m_working; }
    bool waiting() const { return m_waiting; }
    double progress() const { return m_progress; }

    // Seconds a first-generation run waits after a voltage change.
    Q_INVOKABLE int calibrationInterval() const { return m_interval; }
    // The tuning values of the device being calibrated.
    const CalibrationData &settings() const { return m_settings; }

    // Whether the cylinder lies where a calibration can measure it: the ellipse's centre inside
    // the middle half of the image (border included), both axes within 45..75 and no more than 10
    // apart, and a glow area of at least 100.
    static bool testObjectInPlace(const QSize &imageSize, double cx, double cy, double axisA,
                                  double axisB, int area);

    // The measurements of the run's last series.
    void setMeasurements(const QList<double> &intensities, const QList<int> &areas);
    // Ends a successful run: the result goes to the web service, or offline into a file in the
    // folder of downloaded experiments; the multiplier and dates are stored once it is kept.
    void finishCalibration(const QString &chipId, const QString &deviceName);

    // Multipliers outside this range come from a run that did not see the test object properly
    // and would skew every energy measured afterwards.
    static constexpr double minMultiplier = 0.25;
    static constexpr double maxMultiplier = 20.0;
    static bool multiplierAcceptable(double multiplier);

    // Writes the dates (seconds since 1970 UTC; date 0 after an offline run) and the multiplier
    // of a chip into the group "calibration".
    static void saveCalibration(const QString &chipId, quint64 date, quint64 dateOffline,
                                double multiplier);
    // The stored multiplier of a chip; 1.0 when none is stored.
    static double multiplier(const QString &chipId);
    // Whether a device that supports calibration is due for one: its last calibration (online,
    // or any when offline) was not on today's date in UTC.
    static bool lastCalibrationDate(bool offline, const QString &chipId, bool supported,
                                    const QDateTime &now);
    // The same for the program's controller's device, today.
    static bool lastCalibrationDate(bool offline, const QString &chipId);

    // The result of a run: chip id, mean intensity ("calvalue"), 130 / calvalue as multiplier
    // (1 without intensity), device type name and mean area, all as text.
    static QJsonObject makeResult(const QString &chipId, const QString &deviceName,
                                  const QList<double> &intensities, const QList<int> &areas);
    // Writes the result as the next free "off_N.lvd" offline file of the folder; the file name,
    // or an empty text when it could not be written (no partial file is left behind).
    static QString saveOfflineResult(const QString &folder, const QString &chipId,
                                     const QJsonObject &result);

public slots:
    void start();
    // Ends a run or reset as a failure (complete(false)), or quietly after a reset.
    void stop();
    // Puts the device's power, black level, filter and post-processing back to fixed values.
    void reset();

    // The controller's signals, connected while a run or reset is in progress.
    void connectionChanged();
    void serieCounterChanged();
    void imageReady(int currentScanId);
    void endSerie();
    void paramsSent();
    void ticker(int counter);

signals:
    void offlineChanged();
    void workingChanged();
    void waitingChanged();
    void progressChanged();
    void wait(int seconds);
    void uploadCalibration();
    void endUploadCalibration();
    void downloadParams();
    void endDownloadParams();
    void complete(bool ok);
    void error(const QString &error);
    void endReset();

private:
    DeviceController *controller();
    void connectController(bool run);
    void disconnectController();
    void setWorking(bool working);
    void setWaiting(bool waiting);
    void setProgress(double progress);
    // The run's end with a result, for the connected device.
    void finishRun();
    void fail(const QString &message);

    bool thirdGeneration();
    int currentPower();
    void setPower(int value, bool write);
    int currentBlackLevel();
    void setBlackLevel(int value);
    void setBrightnessContrast(int brightness, int contrast);
    bool changeBrightnessContrast(int brightnessDelta, int contrastDelta);
    void takeImage();
    void startSerie(int count, bool wait);
    bool checkSpectrumMin();
    bool checkSpectrumWidth();
    bool checkArea(int nextStep, bool first);
    bool checkVoltage();
    void setInitialParameters();
    // Waits, serving events; false when the run ended (or the calibrator went) meanwhile.
    bool waitForRun(int ms);

    QPointer<DeviceController> m_controller;
    bool m_offline = false;
    bool m_working = false;
    bool m_waiting = false;
    double m_progress = 0;
    int m_step = 0;
    int m_retryCount = 0;
    bool m_resetting = false;
    // Counts starts and stops: a wait that outlived its run sees a different number.
    quint64 m_run = 0;
    int m_interval = 30;
    QList<double> m_intensities;
    QList<int> m_areas;
    CalibrationData m_settings;
    RPCWorker *m_rpc;
};
