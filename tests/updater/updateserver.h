#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QtTest>

// The test server of updateserver.py on 127.0.0.1, stopped with the object. Its requests and its
// script lie beside the folder it serves.
class UpdateServer
{
public:
    explicit UpdateServer(const QString &folder, const QStringList &tls = {})
        : m_requests(folder + "/../requests.txt")
        , m_script(folder + "/../script.json")
    {
        m_process.start("python3",
                        QStringList { LUMIVEX_SOURCE_DIR "/tests/updater/updateserver.py", folder,
                                      m_requests, "--script", m_script }
                            + tls);
        while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) { }
        m_port = m_process.readLine().trimmed().toInt();
    }
    ~UpdateServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    int port() const { return m_port; }
    QString url(const QString &path) const
    {
        return QString("http://127.0.0.1:%1/%2").arg(m_port).arg(path);
    }
    void script(const QByteArray &json)
    {
        QFile file(m_script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(json), qint64(json.size()));
    }
    QStringList requests() const
    {
        QFile file(m_requests);
        return file.open(QIODevice::ReadOnly)
            ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
            : QStringList();
    }

private:
    QString m_requests;
    QString m_script;
    QProcess m_process;
    int m_port = 0;
};

// Runs python3 with the given script; the arguments follow it.
inline bool runPython(const QString &script, const QStringList &arguments)
{
    QProcess python;
    python.start("python3", QStringList { "-c", script } + arguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return false;
    }
    return true;
}

// Runs openssl with the arguments; false (with its errors as a warning) when it fails.
inline bool openssl(const QStringList &arguments)
{
    QProcess process;
    process.start("openssl", arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << process.readAllStandardError();
        return false;
    }
    return true;
}

// A release key pair: the private key in `key`, its public half in `publicKey`.
inline bool makeKeyPair(const QString &key, const QString &publicKey)
{
    return openssl({ "genpkey", "-algorithm", "ed25519", "-out", key })
        && openssl({ "pkey", "-in", key, "-pubout", "-out", publicKey });
}

// Signs `archive` for `version` as a release does: the signature of the version text, a line feed
// and the archive, beside it as archive + ".sig".
inline bool signPatch(const QString &archive, const QString &version, const QString &key)
{
    QFile zip(archive);
    if (!zip.open(QIODevice::ReadOnly))
        return false;
    const QString message = archive + ".message";
    QFile file(message);
    if (!file.open(QIODevice::WriteOnly) || file.write(version.toUtf8() + "\n" + zip.readAll()) < 0)
        return false;
    file.close();
    const bool signedOk = openssl(
        { "pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", message, "-out", archive + ".sig" });
    QFile::remove(message);
    return signedOk;
}
