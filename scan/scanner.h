/*
 * Declares the Scanner capture controller, its injectable web-service calls and two free helpers
 * that ask the process-wide device controller for its type. Most properties are read-only mirrors
 * or flags that Scanner sets itself; the writable ones are user and experiment inputs. Public
 * slots drive the capture flow, private slots receive the device controller's signals and
 * parameter-model updates, and the private helpers are grouped by the source files that implement
 * them. Images, the finger-image set and the capture times are reached through accessors as well
 * as properties.
 */
#pragma once

#include "analysis/devicetype.h"
#include "analysis/fingerimagecheck.h"
#include "analysis/fingertype.h"
#include "data/experimenttypes.h"
#include "scan/capturetimes.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

// Forward declarations suffice because the header holds these types only through pointers or
// unique_ptr. The out-of-line destructor lets unique_ptr see the complete FingerImageSet in
// scanner.cpp.
class DeviceController;
class Ellipse;
class FingerImageSet;
class FingerParam;
class RPCWorker;
class VideoEncoder;

// The capture controller behind the capture page: it mirrors the device controller's state,
// starts an experiment on the web service (or locally when offline), asks the device for each
// finger, counts down the energy wait between captures and watches the device's battery.
// GUI thread only: the device controller's signals arrive there and are handled directly.
class Scanner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)
    Q_PROPERTY(ExperimentTypes::Type currentMode READ currentMode NOTIFY currentModeChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool expStarted READ expStarted NOTIFY expStartedChanged)
    Q_PROPERTY(int expId READ expId NOTIFY expIdChanged)
    Q_PROPERTY(bool canScan READ canScan NOTIFY canScanChanged)
    Q_PROPERTY(bool canStop READ canStop NOTIFY canStopChanged)
    Q_PROPERTY(bool canReset READ canReset NOTIFY canResetChanged)
    Q_PROPERTY(bool canAnalyze READ canAnalyze NOTIFY canAnalyzeChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(bool isSerie READ isSerie NOTIFY isSerieChanged)
    Q_PROPERTY(int serieCounter READ serieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int serieMaxCounter READ serieMaxCounter NOTIFY serieMaxCounterChanged)
    Q_PROPERTY(bool incrementFingerIndex READ incrementFingerIndex WRITE setIncrementFingerIndex
                   NOTIFY incrementFingerIndexChanged)
    Q_PROPERTY(bool isWaiting READ isWaiting NOTIFY isWaitingChanged)
    Q_PROPERTY(int waitSeconds READ waitSeconds NOTIFY waitSecondsChanged)
    Q_PROPERTY(bool onPreview READ onPreview NOTIFY onPreviewChanged)
    Q_PROPERTY(bool isVideoRecording READ isVideoRecording NOTIFY isVideoRecordingChanged)
    Q_PROPERTY(bool recordVideo READ recordVideo WRITE setRecordVideo NOTIFY recordVideoChanged)
    Q_PROPERTY(bool needToCalibrate READ needToCalibrate NOTIFY needToCalibrateChanged)
    Q_PROPERTY(bool autoCleanEnabled READ autoCleanEnabled NOTIFY autoCleanEnabledChanged)
    Q_PROPERTY(bool autoClean READ autoClean WRITE setAutoClean NOTIFY autoCleanChanged)
    Q_PROPERTY(bool cleanImagesEnabled READ cleanImagesEnabled NOTIFY cleanImagesEnabledChanged)
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(int userSex READ userSex WRITE setUserSex NOTIFY userSexChanged)
    Q_PROPERTY(
        QDate userBirthday READ userBirthday WRITE setUserBirthday NOTIFY userBirthdayChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(FingerType::Type currentFinger READ currentFinger WRITE setCurrentFinger NOTIFY
                   currentFingerChanged)
    Q_PROPERTY(int currentFingerIndex READ currentFingerIndex WRITE setCurrentFingerIndex NOTIFY
                   currentFingerIndexChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY isErrorChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool isErrorFingers READ isErrorFingers NOTIFY isErrorFingersChanged)
    Q_PROPERTY(QString errorFingersString READ errorFingersString NOTIFY errorFingersStringChanged)
    Q_PROPERTY(bool batteryPresent READ batteryPresent NOTIFY batteryPresentChanged)
    Q_PROPERTY(int battery READ battery NOTIFY batteryChanged)
    Q_PROPERTY(bool lowBattery READ lowBattery NOTIFY lowBatteryChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageReceived)
    Q_PROPERTY(QImage imageFiltered READ imageFiltered NOTIFY imageReceived)
    Q_PROPERTY(QDateTime imageDateTime READ imageDateTime NOTIFY imageReceived)
    Q_PROPERTY(uint imageDateTimeT READ imageDateTimeT NOTIFY imageReceived)
    Q_PROPERTY(FingerParam *fingerParameters READ fingerParameters NOTIFY imageReceived)

public:
    // Per-panel check result. The constructor registers it as a metatype, so panelStateChanged can
    // also cross queued connections.
    enum FingerCheckState { NO_STATE = 0, IMG_WARNING = 1, IMG_OK = 2 };
    Q_ENUM(FingerCheckState)

    // The web service's experiment start: the service's error code (-1 when the request failed)
    // and, with code 0, the new experiment's id in expId.
    using StartExperimentCall = std::function<int(int cardId, int &expId, int expType,
                                                  const QString &comments, const QString &chipId)>;
    // Whether the connected device is due for calibration (offline flag, chip id).
    using CalibrationDueCall = std::function<bool(bool offline, const QString &chipId)>;

    // The calls a host can supply; the constructor fills in any empty member. The start then goes
    // to the RPC worker, and the calibration check answers false unless the parameterless
    // constructor installs the calibrator-based one.
    struct Services
    {
        // Its return code is read by ensureExperiment(), where only 0 with a positive id counts as
        // started.
        StartExperimentCall startExperiment;
        // Called from setCanScan() only while connected and in a finger mode.
        CalibrationDueCall calibrationDue;
    };

    // On the process-wide device controller.
    explicit Scanner(QObject *parent = nullptr);
    // On a given device controller and web-service calls (tests, other hosts).
    Scanner(DeviceController *device, Services services, QObject *parent = nullptr);
    // Saves the capture times to the "captimes" group before the image set is released.
    ~Scanner() override;

    bool offline() const { return m_offline; }
    void setOffline(bool offline);
    ExperimentTypes::Type currentMode() const { return m_currentMode; }
    // Mirror of the device's connection state, updated by deviceConnected().
    bool connected() const { return m_connected; }
    bool busy() const { return m_busy; }
    bool expStarted() const { return m_expStarted; }
    // 0 after a failed online start; offline and environment experiments do not set it.
    int expId() const { return m_expId; }
    // Set by setCanScan(); right after startExperiment() it equals the connection state.
    bool canScan() const { return m_canScan; }
    bool canStop() const { return m_canStop; }
    bool canReset() const { return m_canReset; }
    bool canAnalyze() const { return m_canAnalyze; }
    bool scanning() const { return m_scanning; }
    bool isSerie() const { return m_isSerie; }
    int serieCounter() const { return m_serieCounter; }
    int serieMaxCounter() const { return m_serieMaxCounter; }
    bool incrementFingerIndex() const { return m_incrementFingerIndex; }
    void setIncrementFingerIndex(bool on);
    bool isWaiting() const { return m_isWaiting; }
    // Whole seconds left in the current wait; in environment mode it can go negative after the
    // skip time.
    int waitSeconds() const { return m_waitSeconds; }
    bool onPreview() const { return m_onPreview; }
    bool isVideoRecording() const { return m_isVideoRecording; }
    bool recordVideo() const { return m_recordVideo; }
    void setRecordVideo(bool on);
    // True only while connected, in a finger mode and with the service reporting calibration due.
    bool needToCalibrate() const { return m_needToCalibrate; }
    bool autoCleanEnabled() const { return m_autoCleanEnabled; }
    // Not stored here: reads and writes go straight to the device controller.
    bool autoClean() const;
    void setAutoClean(bool on);
    bool cleanImagesEnabled() const { return m_cleanImagesEnabled; }
    int cardId() const { return m_cardId; }
    void setCardId(int cardId);
    QString userName() const { return m_userName; }
    void setUserName(const QString &name);
    int userSex() const { return m_userSex; }
    void setUserSex(int sex);
    QDate userBirthday() const { return m_userBirthday; }
    void setUserBirthday(const QDate &birthday);
    QString comments() const { return m_comments; }
    void setComments(const QString &comments);
    FingerType::Type currentFinger() const { return m_currentFinger; }
    void setCurrentFinger(FingerType::Type finger);
    // Set to -1 by each startExperiment().
    int currentFingerIndex() const { return m_currentFingerIndex; }
    void setCurrentFingerIndex(int index);
    bool isError() const { return m_isError; }
    QString errorString() const { return m_errorString; }
    bool isErrorFingers() const { return m_isErrorFingers; }
    QString errorFingersString() const { return m_errorFingersString; }
    bool batteryPresent() const { return m_batteryPresent; }
    int battery() const { return m_battery; }
    bool lowBattery() const { return m_lowBattery; }
    // These read the device controller on each call; imageReceived is their notify signal.
    QImage image() const;
    QImage imageFiltered() const;
    QDateTime imageDateTime() const;
    uint imageDateTimeT() const;
    FingerParam *fingerParameters() const;

    // A non-const reference, so callers can change timings. The stored per-generation values and
    // skip settings are saved when the Scanner is destroyed.
    CaptureTimes &captureTimes() { return m_captureTimes; }
    // Owned by the Scanner; the pointer stays valid until destruction, and the set is cleared at
    // each experiment start.
    FingerImageSet *fingerImageSet() const { return m_images.get(); }
    // Reset by ensureExperiment() when a new experiment begins.
    QDateTime startTime() const { return m_startTime; }
    // The environment records of the running experiment, each after "!expdatasplitter!".
    QString environmentData() const { return m_envData; }
    // The offline data file the last calculation wrote (empty when it wrote none).
    QString lastOfflineFile() const { return m_lastOfflineFile; }
    // The capture video of the last environment series that recorded one.
    QString lastVideoFile() const { return m_videoFile; }

    // The user-visible text of a failed experiment start.
    static QString startErrorText(int errorCode);
    // The code of a finger 0..9 in the names of imported pictures ("1R" ... "5L").
    static QString fingerFileCode(int finger);
    // A label as it may stand in a record: without record markers and line breaks.
    static QString cleanLabel(const QString &label);

    Q_INVOKABLE void addLabel(const QString &label);
    Q_INVOKABLE int captureDelayTime() const;
    Q_INVOKABLE void setCaptureDelayTime(int interval);
    Q_INVOKABLE int findFPSIndex(int interval_ms) const;
    Q_INVOKABLE QStringList fpsList() const;
    Q_INVOKABLE int fpsInterval(int index) const;
    Q_INVOKABLE QImage fingerImage(int index) const;
    // Re-analyses an image for a finger (or a one-finger index) as if it had just been taken.
    // The ellipse is copied when customEllipse is set; the caller keeps its own.
    Q_INVOKABLE void editFinger(FingerType::Type finger, int index, const QImage &image,
                                bool customEllipse, const Ellipse *ellipse);
    Q_INVOKABLE bool removeFinger(int index);
    Q_INVOKABLE void recalcFingers();
    Q_INVOKABLE void import(const QString &directory);

public slots:
    // Resets all state for the given type; the experiment itself starts on the first scan().
    void startExperiment(ExperimentTypes::Type type);
    // The same as startExperiment() with the current mode.
    void reset();
    // Starts the experiment if needed, then asks the device for an image of this finger.
    void scan(int finger);
    // The same as scan(-1).
    void scan();
    void startSerie(int interval, int numimages, int maxbadimages);
    void startSerie(int interval, int numimages);
    void stopSerie();
    void calculate();
    void cleanImages();
    void ellipseUp();

signals:
    void offlineChanged();
    void currentModeChanged();
    void connectedChanged();
    void busyChanged();
    void expStartedChanged();
    void expIdChanged();
    void canStopChanged();
    void canResetChanged();
    void canAnalyzeChanged();
    void scanningChanged();
    void isSerieChanged();
    void serieCounterChanged();
    void serieMaxCounterChanged();
    void incrementFingerIndexChanged();
    void isWaitingChanged();
    void waitSecondsChanged();
    void onPreviewChanged();
    void isVideoRecordingChanged();
    void recordVideoChanged();
    void needToCalibrateChanged();
    void autoCleanEnabledChanged();
    void cleanImagesEnabledChanged();
    void cardIdChanged();
    void userNameChanged();
    void userSexChanged();
    void userBirthdayChanged();
    void commentsChanged();
    void currentFingerChanged();
    void currentFingerIndexChanged();
    void isErrorChanged();
    void errorStringChanged();
    void isErrorFingersChanged();
    void errorFingersStringChanged();
    void batteryPresentChanged();
    void batteryChanged();
    void lowBatteryChanged();
    void canScanChanged();
    // Emitted at the end of startExperiment(), after the state reset.
    void prepare();
    void startUploadFinger(int index);
    void endUploadFinger(int index, bool iserror);
    // Carries FingerCheckState, which the constructor registers as a metatype.
    void panelStateChanged(int index, Scanner::FingerCheckState state);
    // Also serves as the notify signal of the image properties.
    void imageReceived(int index);
    void beginCalculate();
    void endCalculate(bool error);
    void beginRecalcFingers();
    void endRecalcFingers(bool error);
    void autoCleanChanged();

private slots:
    // Reacts to connection changes and is also called by startExperiment().
    void deviceConnected();
    // The counter is treated as seconds: ticker() divides the millisecond timings by 1000 before
    // subtracting it.
    void ticker(int counter);
    void parametersReload();
    // Acts only on value-role or all-role changes, and only on the battery row.
    void parametersDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QVector<int> &roles);
    // Forwards with an empty role list.
    void parametersDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void imageReady(int currentScanId);
    void endSerie();
    void importImage();

private:
    // One capture-interval choice; msecs decides whether it is offered on a first-generation
    // device, which needs 5000 or more.
    struct FpsEntry
    {
        QString text;
        int numerator = 1;
        int seconds = 0;
        int msecs = 0;
    };
    // An image waiting to be imported, with its target finger and index; the values cx to theta
    // are used when customEllipse is set.
    struct ImportItem
    {
        QString path;
        FingerType::Type finger = FingerType::FINGER_1R;
        int index = 0;
        QImage image;
        bool customEllipse = false;
        double cx = 0, cy = 0, axisA = 0, axisB = 0, theta = 0;
    };

    // Also recomputes needToCalibrate on every call.
    void setCanScan(bool canScan);
    // True when the experiment is running or has just started. False after a failed service start,
    // with the error text set.
    bool ensureExperiment();
    void setBattery(int value, bool low);
    void setError(const QString &text);
    // Static: true for full, stress-test and one-finger scans.
    static bool isFingerMode(ExperimentTypes::Type type);
    // True for device type 1.
    bool isFirstGenerationDevice() const;

    // Finger images (scannerfingers.cpp).
    void handleFingerImage();
    void storeAndUploadFinger();
    QString descriptionText(int index) const;
    void checkFingerSet();
    bool hasEnoughImages() const;
    void scheduleImport();
    // Every stored image with its finger, index and stored ellipse (no custom ellipse).
    QList<ImportItem> storedImages() const;
    // Series and environment (scannerseries.cpp).
    void buildFpsList();
    bool beginSerie();
    void handleEnvironmentImage();
    void appendEnvironmentRecord(const QDateTime &time, int area, double midIntensity);
    void appendEnvironmentText(const QString &record);
    void startVideo();
    void addVideoFrame();
    void stopVideo();
    // Import and calculation (scannerimport.cpp).
    void importFinger(int finger, const QString &directory);
    bool storeOffline(QString &fileName);

    // Set once in the constructor; the parameterless constructor uses the process-wide controller.
    DeviceController *m_device;
    // Both calls are non-empty after construction.
    Services m_services;
    // Child QObject of the Scanner, created in the constructor's initializer list.
    RPCWorker *m_rpc;
    // Null until the end of the constructor body, then a child of the Scanner.
    VideoEncoder *m_video;
    // Released explicitly in the destructor after the capture times are saved.
    std::unique_ptr<FingerImageSet> m_images;
    // Loaded in the constructor and saved in the destructor under "captimes".
    CaptureTimes m_captureTimes;
    QDateTime m_startTime;

    bool m_offline = false;
    // -1 until the first startExperiment(). It is not a finger mode, so no calibration check runs
    // before then.
    ExperimentTypes::Type m_currentMode = ExperimentTypes::Type(-1);
    bool m_connected = false;
    bool m_busy = false;
    bool m_expStarted = false;
    int m_expId = 0;
    bool m_canScan = false;
    bool m_canStop = false;
    bool m_canReset = false;
    bool m_canAnalyze = false;
    bool m_scanning = false;
    bool m_isSerie = false;
    int m_serieCounter = 0;
    int m_serieMaxCounter = 0;
    bool m_incrementFingerIndex = true;
    bool m_isWaiting = false;
    int m_waitSeconds = 0;
    bool m_onPreview = false;
    bool m_isVideoRecording = false;
    bool m_recordVideo = false;
    bool m_needToCalibrate = false;
    // Enabled by startExperiment().
    bool m_autoCleanEnabled = false;
    bool m_cleanImagesEnabled = false;
    int m_cardId = 0;
    QString m_userName;
    int m_userSex = 0;
    QDate m_userBirthday;
    QString m_comments;
    FingerType::Type m_currentFinger = FingerType::FINGER_1R;
    // -1 means no finger index has been chosen.
    int m_currentFingerIndex = -1;
    bool m_isError = false;
    QString m_errorString;
    bool m_isErrorFingers = false;
    QString m_errorFingersString;
    bool m_batteryPresent = false;
    int m_battery = 0;
    bool m_lowBattery = false;

    // Cleared, together with the counters below, at each experiment start.
    QString m_envData;
    qint64 m_firstRecordTime = 0;
    qint64 m_lastRecordTime = 0;
    int m_recordCount = 0;
    int m_serieImageCount = 0;
    // One state per finger panel for 10 fingers, filled with NO_STATE in the constructor.
    std::array<FingerCheckState, 10> m_fingerStates;
    // Constructed with 10 entries.
    QVector<FingerCheckData> m_checkRecords;
    // Built once in the constructor.
    QList<FpsEntry> m_fpsAll;
    // m_fpsAll narrowed to intervals of 5000 ms or longer on first-generation devices.
    QList<FpsEntry> m_fpsActive;
    QList<ImportItem> m_importQueue;
    bool m_importSerie = false; // an environment import stands in for a device series
    QSize m_videoSize;
    QString m_videoFile;
    QString m_lastOfflineFile;
};

// The type of the device connected to the process-wide device controller, for the capture page.
DeviceType::Type connectedDeviceType();
// Whether that device is of the third generation or later.
bool isThirdGenerationDevice();
