#pragma once

#include <QAbstractSocket>
#include <QJsonValue>
#include <QObject>
#include <QPointer>

class DeviceController;
class QTimer;
class QWebSocket;

// The camera's side of the WebSocket relay: while the local camera is connected it keeps a
// connection to the relay (named by the camera's chip id, the account's login and the camera's
// image-processing settings), carries out the raw reads and writes and the settings changes that
// a remote operator sends through it, and answers each read and write under the relay's
// "resourceId". Every step is reported as a time-stamped event text.
class RemoteDeviceTuner : public QObject
{
    Q_OBJECT

public:
    // The most bytes one read asks of the camera, and the largest message taken from the relay.
    static constexpr int maxReadSize = 65536;
    static constexpr int maxMessageSize = 1024 * 1024;
    static constexpr int reconnectInterval = 1000;

    // The controller defaults to the program's one.
    explicit RemoteDeviceTuner(QObject *parent = nullptr, DeviceController *controller = nullptr);
    ~RemoteDeviceTuner() override;

signals:
    void textEvent(const QString &text);

public slots:
    void processConnection();
    void connectToHost();
    void onConnected();
    void closed();
    void onTextMessageReceived(const QString &message);
    void connectError(QAbstractSocket::SocketError e);

private:
    void logEvent(const QString &text);
    void sendAnswer(int resourceId, const QJsonValue &value);

    DeviceController *m_controller;
    QWebSocket *m_socket;
    QTimer *m_reconnectTimer;
};
