#pragma once

#include "web/jsonrpcmessage.h"

#include <QObject>
#include <QStringList>

#include <memory>

class ContentSource;
class PasswordStore;

// Logs the user in ("user_getInfo") and keeps what the program remembers between runs: the
// logins used before, and on request the last login with its password, which lives in the
// system keyring, never in the settings file.
//
// Every doLogin() is followed by exactly one endlogin(): an empty text for success, else the
// text to show.
class LoginManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList logins READ logins NOTIFY loginsChanged)
    Q_PROPERTY(bool remember READ remember NOTIFY rememberChanged)
    Q_PROPERTY(QString login READ login NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password NOTIFY passwordChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString softVersion READ softVersion CONSTANT)
    Q_PROPERTY(QString osType READ osType CONSTANT)
    Q_PROPERTY(QString osVersion READ osVersion CONSTANT)
    Q_PROPERTY(QString cpuType READ cpuType CONSTANT)

public:
    explicit LoginManager(QObject *parent = nullptr);
    ~LoginManager() override;

    // The keyring every manager uses from now on; null restores the system keyring.
    static void setPasswordStore(std::shared_ptr<PasswordStore> store);
    static std::shared_ptr<PasswordStore> passwordStore();
    // Forgets the remembered password ("Remember me" off), as logging out does.
    static void forgetRemembered();

    QStringList logins() const { return m_logins; }
    bool remember() const { return m_remember; }
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QString softVersion() const { return m_softVersion; }
    QString osType() const { return m_osType; }
    QString osVersion() const { return m_osVersion; }
    QString cpuType() const { return m_cpuType; }

    Q_INVOKABLE void doLogin(const QString &login, const QString &password, bool remember);
    Q_INVOKABLE void readConfig();
    Q_INVOKABLE void logout();

    // The text shown for an outcome code of the service.
    static QString errorText(int code);

public slots:
    void readLoginResponse(const JsonRpcMessage &response);

signals:
    void loginsChanged();
    void rememberChanged();
    void loginChanged();
    void passwordChanged();
    void languageChanged();
    void beginlogin();
    void endlogin(const QString &error);
    // Something the user should know that does not stop the login.
    void notice(const QString &text);

private:
    void storeRemembered();
    void applyDataVersions(const QJsonObject &versions);

    QStringList m_logins;
    bool m_remember = false;
    QString m_login;
    QString m_password;
    QString m_language;
    const QString m_softVersion;
    const QString m_osType;
    const QString m_osVersion;
    const QString m_cpuType;
    ContentSource *m_source;
};
