#pragma once

#include "web/jsonrpcmessage.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// Where the program's web-service calls go: sends JSON-RPC requests with the enciphered login
// data and hands the replies back, asynchronously through ready() or as the result of a
// blocking call.
class ContentSource : public QObject
{
    Q_OBJECT

public:
    explicit ContentSource(QObject *parent = nullptr);

    // Stores the account and rebuilds the login data: login, password hash and the software
    // word joined by "|||", enciphered with the program's key.
    Q_INVOKABLE void setLoginPassword(const QString &login, const QString &password);
    // The login data of that account, as every request carries it.
    static QString makeLoginData(const QString &login, const QString &password);
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    QString loginData() const { return m_loginData; }
    bool isInitialized() const { return m_initialized; }

    Q_INVOKABLE virtual void sendRequest(const QString &method, const QJsonObject &params) = 0;
    Q_INVOKABLE virtual JsonRpcMessage sendBlockingRequest(const QString &method,
                                                           const QJsonObject &params) = 0;

signals:
    // Every asynchronous reply of this source, in the order the replies finish.
    void ready(JsonRpcMessage response);

protected:
    void setInitialized(bool on) { m_initialized = on; }

private:
    QString m_login;
    QString m_password;
    QString m_loginData;
    bool m_initialized = false;
};
