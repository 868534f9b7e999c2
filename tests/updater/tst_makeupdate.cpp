#include "updater/src/makeupdate.h"
#include "updateserver.h"
#include "updatertestsupport.h"

#include <QtTest>

using namespace fernlift;

class TestMakeUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lists_data();
    void lists();
    void oldVersionsAreSkipped();
    void noDowngradeAfterANewerRecord();
    void hostReplacementReachesTheServer_data();
    void hostReplacementReachesTheServer();
    void unsignedPatchesAreRefused_data();
    void unsignedPatchesAreRefused();
    void httpsNeedsATrustedCertificate();
    void httpsChecksTheHostName();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A patch that writes `file` with `content`, signed for `signedVersion` with `key`.
    void addPatch(const QString &name, const QString &file, const QByteArray &content,
                  const QString &signedVersion, const QString &key = "key.pem");
    bool run(const QString &listUrl, const QString &version, const QString &host = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Capture> m_capture;
};

void TestMakeUpdate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_capture = std::make_unique<Capture>();
    QVERIFY(QDir().mkpath(path("www")));
    QVERIFY(QDir().mkpath(path("app")));
    writeFile(path("app/data.txt"), "old");
    for (const QString &key : { "key.pem", "other.pem" })
        QVERIFY(openssl({ "genpkey", "-algorithm", "ed25519", "-out", path(key) }));
    QVERIFY(
        openssl({ "pkey", "-in", path("key.pem"), "-pubout", "-out", path("app/update-key.pem") }));
}

void TestMakeUpdate::addPatch(const QString &name, const QString &file, const QByteArray &content,
                              const QString &signedVersion, const QString &key)
{
    const QString archive = path("www/" + name);
    QVERIFY(makeZip(archive, { { file, content } }));
    QVERIFY(signPatch(archive, signedVersion, path(key)));
}

bool TestMakeUpdate::run(const QString &listUrl, const QString &version, const QString &host)
{
    Version current;
    if (!parseVersionString(version.toStdString(), current))
        return false;
    bool restart = false;
    const Reporter report = m_capture->reporter();
    return MakeUpdateRunnable(report).updateFromServer(listUrl.toStdString(), host.toStdString(),
                                                       current, path("app").toStdString(),
                                                       path("app/Fernlift").toStdString(), restart);
}

void TestMakeUpdate::lists_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("text");
    QTest::newRow("no updates") << QByteArray("0") << QByteArray() << true
                                << "No updates on server.";
    QTest::newRow("no updates, line end")
        << QByteArray("0\r\n") << QByteArray() << true << "No updates on server.";
    QTest::newRow("no records") << QByteArray("1") << QByteArray() << true << "Start updating.";
    QTest::newRow("empty record") << QByteArray("1\n\n") << QByteArray() << false
                                  << "Syntax error: bad update record";
    QTest::newRow("server error") << QByteArray("-1\nclosed") << QByteArray() << false
                                  << "Syntax error: closed";
    QTest::newRow("server error without text")
        << QByteArray("-1\n") << QByteArray() << false << "Syntax error: Can't read next line";
    QTest::newRow("empty reply") << QByteArray() << QByteArray() << false
                                 << "Syntax error: Can't read next line";
    QTest::newRow("unknown code") << QByteArray("2") << QByteArray() << false
                                  << "Syntax error: wrong retcode: 2";
    QTest::newRow("bad version") << QByteArray("1\n1.2.3=http://x/p.zip") << QByteArray() << false
                                 << "Syntax error: bad update version1.2.3=";
    QTest::newRow("redirect") << QByteArray("0")
                              << QByteArray(R"({"/list": {"status": 302, "reason": "Found"}})")
                              << false
                              << "Exception: Invalid http response: Status: 302 reason: Found";
    QTest::newRow("short body") << QByteArray("0\nnothing")
                                << QByteArray(R"({"/list": {"short": 3}})") << false
                                << "Exception: Error downloading file. Size mismatch: 9 != 6";
    QTest::newRow("no content length")
        << QByteArray("0") << QByteArray(R"({"/list": {"nolength": true}})") << false
        << "Exception: Error downloading file.";
    QTest::newRow("password in a patch address")
        << QByteArray("1\n1.1.0.0=http://user:secret@127.0.0.1:9/p.zip") << QByteArray() << false
        << "Exception: Address with a user name or password refused: http://127.0.0.1:9/p.zip";
    QTest::newRow("list above 1 MiB")
        << QByteArray("0\n") + QByteArray(int(maxUpdateListSize) - 1, 'x') << QByteArray() << false
        << "Too large";
}

void TestMakeUpdate::lists()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, script);
    QFETCH(bool, succeeds);
    QFETCH(QString, text);
    writeFile(path("www/list"), list);
    UpdateServer server(path("www"));
    if (!script.isEmpty())
        server.script(script);
    QCOMPARE(run(server.url("list"), "1.0.0.0"), succeeds);
    const QByteArray reported = m_capture->output() + m_capture->errors();
    QVERIFY2(reported.contains(text.toUtf8()), reported.constData());
    QCOMPARE(QString::fromUtf8(m_capture->logText()).contains(text), true);
    QCOMPARE(server.requests(), QStringList { "/list" });
}

void TestMakeUpdate::oldVersionsAreSkipped()
{
    UpdateServer server(path("www"));
    addPatch("p1100.zip", "v1100.txt", "a", "1.1.0.0");
    addPatch("p1200.zip", "v1200.txt", "b", "1.2.0.0");
    addPatch("p1201.zip", "v1201.txt", "c", "1.2.0.1");
    writeFile(path("www/list/1.2.0.0"),
              ("1\n1.1.0.0=" + server.url("p1100.zip") + "\n1.2.0.0=" + server.url("p1200.zip")
               + "\n 1.2.0.1= " + server.url("p1201.zip") + " \r\n")
                  .toUtf8());
    QVERIFY(run(server.url("list/[version]"), "1.2.0.0"));
    QVERIFY(!QFile::exists(path("app/v1100.txt")));
    QVERIFY(!QFile::exists(path("app/v1200.txt")));
    QVERIFY(QFile::exists(path("app/v1201.txt")));
    QCOMPARE(server.requests(), QStringList({ "/list/1.2.0.0", "/p1201.zip.sig", "/p1201.zip" }));
    const QByteArray log = m_capture->logText();
    QVERIFY(log.contains("Skip old version: 1.1.0.0"));
    QVERIFY(log.contains("Skip old version: 1.2.0.0"));
}

void TestMakeUpdate::noDowngradeAfterANewerRecord()
{
    UpdateServer server(path("www"));
    addPatch("p1300.zip", "data.txt", "1.3", "1.3.0.0");
    addPatch("p1200.zip", "data.txt", "1.2", "1.2.0.0");
    writeFile(path("www/list"),
              ("1\n1.3.0.0=" + server.url("p1300.zip") + "\n1.2.0.0=" + server.url("p1200.zip"))
                  .toUtf8());
    QVERIFY(run(server.url("list"), "1.0.0.0"));
    QCOMPARE(snapshot(path("app")).value("data.txt").endsWith(" 1.3"), true);
    QVERIFY(!server.requests().contains("/p1200.zip"));
}

void TestMakeUpdate::hostReplacementReachesTheServer_data()
{
    QTest::addColumn<bool>("withPort");
    QTest::newRow("host keeps each URL's port") << false;
    QTest::newRow("host and port") << true;
}

void TestMakeUpdate::hostReplacementReachesTheServer()
{
    QFETCH(bool, withPort);
    UpdateServer server(path("www"));
    addPatch("p.zip", "new.txt", "n", "1.1.0.0");
    const QString port = withPort ? "9" : QString::number(server.port());
    writeFile(path("www/list"),
              QString("1\n1.1.0.0=http://patches.invalid:%1/p.zip").arg(port).toUtf8());
    const QString host =
        withPort ? QString("127.0.0.1:%1").arg(server.port()) : QString("127.0.0.1");
    QVERIFY(run(QString("http://updates.invalid:%1/list").arg(port), "1.0.0.0", host));
    QVERIFY(QFile::exists(path("app/new.txt")));
    QCOMPARE(server.requests(), QStringList({ "/list", "/p.zip.sig", "/p.zip" }));
}

void TestMakeUpdate::unsignedPatchesAreRefused_data()
{
    QTest::addColumn<QString>("fault");
    // How often the patch is downloaded: a signature that cannot be had is tried again, before
    // the patch; a refused one is final.
    QTest::addColumn<int>("downloads");
    QTest::newRow("no signature") << "none" << 0;
    QTest::newRow("another key") << "key" << 1;
    QTest::newRow("one changed byte") << "byte" << 1;
    QTest::newRow("signed for another version") << "version" << 1;
}

void TestMakeUpdate::unsignedPatchesAreRefused()
{
    QFETCH(QString, fault);
    QFETCH(int, downloads);
    UpdateServer server(path("www"));
    addPatch("p.zip", "data.txt", "new", fault == "version" ? "1.2.0.0" : "1.3.0.0",
             fault == "key" ? "other.pem" : "key.pem");
    if (fault == "none")
        QVERIFY(QFile::remove(path("www/p.zip.sig")));
    if (fault == "byte") {
        QFile zip(path("www/p.zip"));
        QVERIFY(zip.open(QIODevice::ReadWrite));
        QByteArray data = zip.readAll();
        data[data.size() - 1] = char(data[data.size() - 1] ^ 1);
        QVERIFY(zip.seek(0));
        QCOMPARE(zip.write(data), qint64(data.size()));
    }
    writeFile(path("www/list"), ("1\n1.3.0.0=" + server.url("p.zip")).toUtf8());
    const auto before = snapshot(path("app"));
    QVERIFY(!run(server.url("list"), "1.0.0.0"));
    QCOMPARE(snapshot(path("app")), before);
    QVERIFY(!m_capture->ui->errors().empty());
    QCOMPARE(server.requests().count("/p.zip"), downloads);
    QCOMPARE(server.requests().count("/p.zip.sig"), downloads == 0 ? 3 : 1);
}

void TestMakeUpdate::httpsNeedsATrustedCertificate()
{
    QVERIFY(
        openssl({ "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                  "-nodes", "-keyout", path("tls-key.pem"), "-out", path("tls-cert.pem"), "-days",
                  "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1" }));
    UpdateServer server(path("www"),
                        { "--cert", path("tls-cert.pem"), "--key", path("tls-key.pem") });
    writeFile(path("www/list"), "0");
    const QString url = QString("https://127.0.0.1:%1/list").arg(server.port());
    const QByteArray saved = qgetenv("SSL_CERT_FILE");
    qputenv("SSL_CERT_FILE", path("missing.pem").toUtf8());
    QVERIFY(!run(url, "1.0.0.0"));
    qputenv("SSL_CERT_FILE", path("tls-cert.pem").toUtf8());
    const bool trusted = run(url, "1.0.0.0");
    if (saved.isNull())
        qunsetenv("SSL_CERT_FILE");
    else
        qputenv("SSL_CERT_FILE", saved);
    QVERIFY2(trusted, m_capture->errors().constData());
    QVERIFY(m_capture->output().contains("No updates on server."));
}

void TestMakeUpdate::httpsChecksTheHostName()
{
    QVERIFY(openssl({ "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                      "-nodes", "-keyout", path("tls-key.pem"), "-out", path("tls-cert.pem"),
                      "-days", "2", "-subj", "/CN=other.example", "-addext",
                      "subjectAltName=DNS:other.example" }));
    UpdateServer server(path("www"),
                        { "--cert", path("tls-cert.pem"), "--key", path("tls-key.pem") });
    writeFile(path("www/list"), "0");
    const QByteArray saved = qgetenv("SSL_CERT_FILE");
    qputenv("SSL_CERT_FILE", path("tls-cert.pem").toUtf8());
    const bool accepted = run(QString("https://127.0.0.1:%1/list").arg(server.port()), "1.0.0.0");
    if (saved.isNull())
        qunsetenv("SSL_CERT_FILE");
    else
        qputenv("SSL_CERT_FILE", saved);
    QVERIFY(!accepted);
    QVERIFY(!m_capture->output().contains("No updates on server."));
}

QTEST_GUILESS_MAIN(TestMakeUpdate)
#include "tst_makeupdate.moc"
