#pragma once

#include "versionnumber.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the update server whether a newer program version exists and hands an update over to
// the updater program, which lies beside the program.
class Updater : public QObject
{
    Q_OBJECT

public:
    explicit Updater(QObject *parent = nullptr);
    ~Updater() override;

    // The access manager that carries the check (the program's network access); without one
    // the updater uses an access manager of its own.
    void setNetworkAccessManager(QNetworkAccessManager *manager);
    // Gives the host name of the web-service server in use when the update starts.
    void setServerHostSource(std::function<QString()> source);

    // The platform's file name of the updater program.
    static QString updaterFileName();

    // The updater program's arguments for the current update address and version.
    QStringList updaterArguments() const;
    QString updateUrl() const { return m_updateUrl; }
    VersionNumber currentVersion() const { return m_currentVersion; }

    Q_INVOKABLE void check(const QString &url, const QString &version);
    // Starts the updater program and ends the event loop. When the updater cannot be started,
    // the program keeps running, the failure is logged and updateStartFailed() tells the user.
    Q_INVOKABLE bool startUpdate();

signals:
    void updateAvailable(const QString &newversion);
    void updateStartFailed(const QString &message);

public slots:
    void updateDownloadFinished();

private:
    bool parseUpdateReply(const QStringList &lines, VersionNumber &found) const;
    QNetworkAccessManager *networkAccess();

    QPointer<QNetworkReply> m_reply;
    VersionNumber m_currentVersion;
    QString m_updateUrl;
    QPointer<QNetworkAccessManager> m_network;
    QNetworkAccessManager *m_ownNetwork = nullptr;
    std::function<QString()> m_hostSource;
};
