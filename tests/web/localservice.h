#pragma once

// The local web service of tools/, started for one test on 127.0.0.1 on a free port with a data
// folder of its own, and the program's settings pointed at it.

#include "core/appconfig.h"
#include "web/networkmanager.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

class LocalService
{
public:
    static QString scriptPath()
    {
        return QStringLiteral(LUMIVEX_SOURCE_DIR "/tools/webservice.py");
    }
    static QString testKey() { return QStringLiteral("0123456789abcdef"); }
    static QString calculatorPath()
    {
        return QStringLiteral(LUMIVEX_BINARY_DIR "/lumivex_calculate");
    }

    // Starts the service on the data folder (a fresh one when empty), with further options of
    // the script.
    explicit LocalService(const QString &dataFolder = QString(), const QString &key = testKey(),
                          const QStringList &options = {})
        : m_folder(dataFolder.isEmpty() ? m_dir.path() : dataFolder)
        , m_key(key)
        , m_options(options)
    {
        start();
    }
    ~LocalService() { stop(); }

    bool start()
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        // The build's calculation command; the demo experiments are calculated only when a
        // test asks for one.
        m_process.start(QStringLiteral("python3"),
                        QStringList { scriptPath(), QStringLiteral("--data"), m_folder,
                                      QStringLiteral("--port"), QStringLiteral("0"),
                                      QStringLiteral("--key"), m_key,
                                      QStringLiteral("--calculator"), calculatorPath(),
                                      QStringLiteral("--seed-on-demand") }
                            + m_options);
        if (!m_process.waitForStarted(60000))
            return false;
        while (!m_process.canReadLine() && m_process.waitForReadyRead(60000)) { }
        m_url = QUrl(QString::fromUtf8(m_process.readLine().trimmed()));
        return m_url.isValid() && m_url.port() > 0;
    }

    // Ends the service the way the run command does (SIGTERM); true when it stopped cleanly.
    bool stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
            return false;
        }
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    bool isValid() const { return m_url.isValid() && m_url.port() > 0; }
    QUrl url() const { return m_url; }
    QString folder() const { return m_folder; }
    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

    // Points the program's service address and cipher key at this service.
    void useForProgram() const
    {
        AppConfig::instance()->setValue(QStringLiteral("web/server"),
                                        m_url.toString(QUrl::RemovePath));
        AppConfig::instance()->setValue(QStringLiteral("web/cipherKey"), m_key);
        NetworkManager::instance()->setServer(QStringLiteral("en"));
    }

private:
    QTemporaryDir m_dir;
    QString m_folder;
    QString m_key;
    QStringList m_options;
    QProcess m_process;
    QUrl m_url;
};

// Runs the service's own cipher: "--encipher" or "--decipher" with the test key. Null text when
// the script failed.
inline QString runServiceCipher(const QString &mode, const QString &text)
{
    QProcess process;
    process.start(QStringLiteral("python3"),
                  { LocalService::scriptPath(), QStringLiteral("--key"), LocalService::testKey(),
                    mode, text });
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
