#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

class ContentSource;
class DataFile;
class Ellipse;
class QImage;
class RemoteContentSource;

// The web-service calls of scanning, calibration, sharing and upload, each one blocking call
// (events keep being served while it waits) with typed arguments and a simple result. Holds no
// state between calls; failures are logged by the request source, never shown here.
class RPCWorker : public QObject
{
    Q_OBJECT

public:
    explicit RPCWorker(QObject *parent = nullptr);
    ~RPCWorker() override;

    // How many times a finger upload is sent when the service cannot be reached, and the pause
    // between two attempts (tests shorten it; 0 or less restores the default).
    static constexpr int fingerAttempts = 5;
    static int retryPause();
    static void setRetryPause(int msecs);

    // True with cardId set to the found card's id when the service found it.
    bool findCard(const QString &name, int &cardId);
    // -1 when the call failed, else the service's "errorcode"; expId is -1 unless it is 0.
    int startExperiment(int cardId, int &expId, int expType, const QString &comments,
                        const QString &chipId);
    bool updateExpComments(int expId, const QString &comments);
    // The service's integer answer; -1 when the call failed.
    int setCalibration(const QJsonObject &params);
    // False without a request when fingerIndex is negative.
    bool removeFinger(int expId, int fingerIndex);
    bool calcExp(int expId);
    bool recalcFingers(int expId, int fingerNum, const QString &ellipse);
    bool sharePut(const QString &title, const QString &image, const QString &emailAddress,
                  const QString &type, QString &link);
    // Uploads a finger picture. The ellipse is zeroed, then set from the service's
    // "Ellipse|cx|cy|a|b|theta" output. Returns the "errorcode", or -1 when the service could
    // not be reached in fingerAttempts attempts or answered with an error. Only a failed
    // transport is tried again: once the service has answered (or may have), the finger is
    // never sent twice.
    int postNewFinger(int expId, int expType, const QString &chipId, int fingerIndex,
                      const QImage &image, double cx, double cy, Ellipse *ellipse,
                      const QString &addData);
    // True with params replaced by the whole result object when the service answered with
    // "errorcode" 0; params untouched otherwise.
    bool calibrationParams(const QString &chipId, QVariantMap &params);

    // Fills the named parameters of an experiment upload into params (other keys stay).
    static void makeUploadParams(const DataFile &file, int cardId, QJsonObject &params);
    // Sends the upload through source; the reply arrives through its ready() signal.
    static void sendUploadExperiment(ContentSource *source, const DataFile &file, int cardId);
    // The service's integer answer (0: accepted); -1 when the call failed.
    static int uploadExperiment(const DataFile &file, int cardId);

    // Reads "Ellipse|cx|cy|a|b|theta" into the ellipse; false, ellipse untouched, otherwise.
    static bool applyEllipseOutput(const QString &output, Ellipse *ellipse);

private:
    RemoteContentSource *m_source;
};
