#pragma once

#include "core/versionnumber.h"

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

    // Gives the host name of the web-service server in use when the update starts.
    void setServerHostSource(std::function<QString()> source);

    // The platform's file name of the updater program.
    static QString updaterFileName();

    QString updateUrl() const { return m_updateUrl; }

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
    // The updater program's arguments for the current update address and version.
    QStringList updaterArguments() const;

    QPointer<QNetworkReply> m_reply;
    VersionNumber m_currentVersion;
    QString m_updateUrl;
    QNetworkAccessManager *m_network;
    std::function<QString()> m_hostSource;
};
