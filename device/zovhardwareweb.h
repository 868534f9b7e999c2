#pragma once

#include "device/zovhardware.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QJsonValue>
#include <QMutex>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

class QJsonObject;
class QTimer;
class QWebSocket;

// The transport to a camera attached to another computer, through the web service's WebSocket
// relay. To the device classes it is a byte stream like any other; every read and every write is
// one request to the relay, answered by the camera's side with the bytes read or the count
// written. Requests carry an "id" that the camera's side echoes, so that an answer that comes too
// late is never taken for the next request's.
class ZovHardwareWeb : public ZovHardware
{
    Q_OBJECT

public:
    using UrlSource = std::function<QUrl()>;

    explicit ZovHardwareWeb(QObject *parent = nullptr);
    ~ZovHardwareWeb() override;

    // Where the relay lives, asked on the device thread at every connection attempt. The program
    // gives the web-service endpoints' relay address; without a source no connection is tried.
    static void setUrlSource(UrlSource source);

    void close() override;
    qint64 bytesAvailable() const override;
    QString typeName() const override;
    bool isPhysical() const override;
    bool enumerateDevices() override;
    bool checkStatus() override;

    // Pushes the camera's post-processing settings to the remote side and waits for its answer.
    void sendSetParams(const QVariantMap &params);
    // Fetches the remote side's post-processing settings; true when it answered.
    bool requestRemoteParams();
    QVariantMap remoteParams() const { return m_remoteParams; }
    // Copies of the list under its lock, for readers on other threads.
    QVector<HardwareItem> deviceListCopy() const;

    int answerTimeout() const { return m_answerTimeout; }
    void setAnswerTimeout(int ms) { m_answerTimeout = ms; }

public slots:
    void sendListCommand();
    void onConnected();
    void onDisconnected();
    void onTextMessageReceived(const QString &message);
    void connectError(QAbstractSocket::SocketError e);
    void connectToHost();

protected:
    bool openDevice() override;
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    // Sends one request and waits for its answer; the answer is nullopt when none came.
    std::optional<QJsonValue> request(QJsonObject message);
    bool sendStreamRequest(bool read, const QJsonValue &value, QJsonValue &answer);
    void waitForAnswer();
    QByteArray fetch(qint64 count);

    int m_answerTimeout = 10000;
    QTimer *m_listTimer = nullptr;
    QWebSocket *m_socket = nullptr;
    QUrl m_requestUrl;

    std::optional<QJsonValue> m_answer;
    bool m_waiting = false;
    int m_requestId = 0;
    // Requests that gave up without an answer, whose answers a camera side that does not echo
    // the id may still send.
    int m_staleAnswers = 0;
    int m_remotePending = 0;
    QByteArray m_readBuffer;

    mutable QMutex m_listLock;
    QVariantMap m_remoteParams;
};
