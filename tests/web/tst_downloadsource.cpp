/*
 * Exercises RemoteDownloadSource, which fetches experiment (.lvd) and report (.json) files by id
 * into a cache folder. It reports each end through the finished signal with the id, an error flag
 * and text for the user. A LocalService started once in initTestCase serves the demo account's
 * files, while TestHttpServer instances script the faults: error statuses, silence, stalls,
 * cut-off and endless bodies, and oversized answers. The tests check queue order, the words shown
 * against the detail in the debug log, that a failed download leaves no file and keeps an old one,
 * the completeness check on a file's ends, and cache pruning under a stubbed free-space probe.
 */
#include "debuglogline.h"
#include "localservice.h"
#include "testhttpserver.h"

#include "tests/heappeak.h"

#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/debuglogger.h"
#include "data/experimenttypes.h"
#include "web/contentsourcemanager.h"
#include "web/remotedownloadsource.h"
#include "web/textends.h"
#include "web/rpcworker.h"

#include <QtTest>

namespace {

// Content of the three experiments put on the service, 45 bytes long. Downloads are compared
// against it, and some tests write it as the old cached file that a failed download must leave
// alone.
const QByteArray Experiment = "<lumivex version=\"1\"><exp id=\"1\"/></lumivex>\n";

// Returns false on a failed open or a short write. With ageDays above 0 the modification time is
// set that many days back for the age-based pruning. The flush comes first so that buffered bytes
// reaching the disk at close do not move the time back to now.
bool writeFile(const QString &path, const QByteArray &bytes, int ageDays = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.flush();
    if (ageDays > 0)
        file.setFileTime(QDateTime::currentDateTime().addDays(-ageDays),
                         QFileDevice::FileModificationTime);
    return true;
}

// A missing or unreadable file reads as an empty array, so a comparison with expected content
// fails instead of stopping the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The trailing slash matters: the source builds file names by appending to its folder, as
// reportData shows with dirOf(cache) + "1.json".
QString dirOf(const QTemporaryDir &dir)
{
    return dir.path() + QLatin1Char('/');
}

// An experiment file of exactly size bytes.
QByteArray experimentOfSize(int size)
{
    // The head is 14 bytes and the tail 16, so experimentOfSize(1024) holds 994 'e' characters and
    // experimentOfSize(5000) holds 4970. The result keeps the start and end tags that the
    // completeness check looks for.
    const QByteArray head = "<lumivex><exp>";
    const QByteArray tail = "</exp></lumivex>";
    return head + QByteArray(size - head.size() - tail.size(), 'e') + tail;
}

// One chunk of a body sent in chunks (Transfer-Encoding: chunked).
QByteArray chunk(const QByteArray &bytes)
{
    // The size line is hexadecimal, so a 13-byte piece gets "d". No zero-size last chunk is added,
    // so a body built from these chunks never ends properly, which is what the cut-off rows need.
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

// The ids of the finished() signals seen so far, with their error flags.
QList<QPair<int, bool>> endings(const QSignalSpy &spy)
{
    // finished carries the id first and the error flag second; the list keeps the order in which
    // the signals came.
    QList<QPair<int, bool>> list;
    for (const QList<QVariant> &arguments : spy)
        list.append({ arguments.at(0).toInt(), arguments.at(1).toBool() });
    return list;
}

} // namespace

class tst_DownloadSource : public QObject
{
    Q_OBJECT

private:
    // Who answers a download: the local service, a server with a scripted answer, one that
    // reads the request and says nothing, or nobody (a port nothing listens on).
    // Stalled: the headers and the start of the body come, then nothing more.
    enum Server { Service, Scripted, Silent, Stalled, Closed };
    // In place of an id: a scan begun on the local service for the test.
    static constexpr int StartedScan = -2;

    // Holds config.ini and the logs folder for the whole case, so the debug log the tests search
    // is written here.
    QTemporaryDir m_config;
    // Started once in initTestCase and stopped in cleanupTestCase; every test that downloads from
    // the service shares it.
    std::unique_ptr<LocalService> m_service;

    // Sources are parented to the test object, so each lives until the case ends and not just to
    // the end of its test. The url carries %1, %2 and %3, which the source fills with login,
    // password hash and id, as valuesArePercentEncoded shows. The credentials default to the demo
    // account whose files initTestCase puts on the service.
    RemoteDownloadSource *newSource(
        const QString &dir, const QString &url,
        ContentSourceManager::DownloadSourceType type = ContentSourceManager::EXP_DOWNLOAD_SOURCE)
    {
        const QString suffix = type == ContentSourceManager::EXP_DOWNLOAD_SOURCE ? "lvd" : "json";
        auto *source = new RemoteDownloadSource(dir, type, suffix, url, this);
        source->setCredentials(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        return source;
    }

private slots:
    // Puts experiments 1 to 3 and the report for 1 under files/demo in the service's folder; these
    // are the only files the service-backed tests download.
    void initTestCase()
    {
        AppConfig::instance()->load(m_config.filePath(QStringLiteral("config.ini")));
        DebugLogger::instance()->setLogFolder(m_config.filePath(QStringLiteral("logs")));
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
        m_service->useForProgram();
        QDir().mkpath(m_service->folder() + "/files/demo");
        for (int id : { 1, 2, 3 })
            QVERIFY(writeFile(m_service->folder() + QStringLiteral("/files/demo/%1.lvd").arg(id),
                              Experiment));
        QVERIFY(writeFile(m_service->folder() + "/files/demo/1.json", "{\"qv\": 1}"));
    }
    void cleanupTestCase()
    {
        QVERIFY(m_service->stop());
        AppConfig::destroyInstance();
    }
    // The free-space probe, the transfer time-out and web/maxDownloadSize are static or global and
    // some tests change them, so each is reset after every test.
    void cleanup()
    {
        DownloadSource::setFreeSpaceProbe({});
        RemoteDownloadSource::setTransferTimeout(0);
        AppConfig::instance()->setValue(QStringLiteral("web/maxDownloadSize"), 0);
    }

    // All four appends run before the event loop does, so every one of them is queued before the
    // first download starts.
    void latestRequestComesFirst()
    {
        QTemporaryDir cache;
        DownloadSource *source = newSource(dirOf(cache), NetworkManager::instance()->expGetUrl());
        QSignalSpy started(source, &DownloadSource::started);
        QSignalSpy finished(source, &DownloadSource::finished);
        QSignalSpy added(source, &DownloadSource::added);
        source->append(1);
        source->append(2);
        source->append(3);
        source->append(2);
        // The second append of 2 is a duplicate and adds nothing.
        QCOMPARE(added.count(), 3);
        // isDownloading is already true for id 1 although it starts last, so it counts queued ids
        // as well.
        QVERIFY(source->isDownloading(1));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 30000);
        // Starts run newest first, 3, 2, 1; appending 2 again did not move it ahead of 3.
        QCOMPARE(started.at(0).at(0).toInt(), 3);
        QCOMPARE(started.at(1).at(0).toInt(), 2);
        QCOMPARE(started.at(2).at(0).toInt(), 1);
        QCOMPARE(endings(finished),
                 (QList<QPair<int, bool>> { { 3, false }, { 2, false }, { 1, false } }));
        for (int id : { 1, 2, 3 }) {
            QVERIFY(source->exists(id));
            QCOMPARE(readFile(source->getTempCacheFileName(id)), Experiment);
        }
        // Once the queue is empty, no id counts as downloading and currentId is -1.
        QVERIFY(!source->isDownloading(1));
        QCOMPARE(source->currentId(), -1);
    }

    // A report source stores its file under the id with the json suffix, in the same kind of cache
    // folder.
    void reportData()
    {
        QTemporaryDir cache;
        DownloadSource *source = newSource(dirOf(cache), NetworkManager::instance()->expReportUrl(),
                                           ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        QSignalSpy finished(source, &DownloadSource::finished);
        source->append(1);
        QVERIFY(finished.wait(30000));
        QVERIFY(!finished.first().at(1).toBool());
        QVERIFY(source->exists(1));
        QCOMPARE(source->getTempCacheFileName(1), dirOf(cache) + "1.json");
    }

    // A failed download tells the user what happened in words (the result view shows them as
    // they are): never the address, the password hash or Qt's transfer text, which go to the
    // debug log. No file is left.
    void failureIsToldInWords_data()
    {
        // Each row names who answers, the account, the id, a scripted answer where one is needed,
        // the words the user must see, and a piece that the debug log line must contain.
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("logged");
        const QString notFound = "This experiment was not found on the web service.";
        const QString notCalculated = "This experiment has not been calculated yet.";
        QTest::newRow("no such experiment") << int(Service) << "demo" << 99999 << QByteArray()
                                            << notFound << "server replied: Not Found";
        // An experiment is answered only to its own account.
        QTest::newRow("wrong account")
            << int(Service) << "nobody" << 1 << QByteArray()
            << "The web service refused the download. Please log in again."
            << "Forbidden";
        // A scan begun on the service whose analysis was never asked for.
        QTest::newRow("not calculated yet") << int(Service) << "demo" << StartedScan << QByteArray()
                                            << notCalculated << "Not calculated yet";
        QTest::newRow("still calculating")
            << int(Scripted) << "demo" << 7
            << TestHttpServer::httpAnswer("still calculating", 503, "Busy")
            << "This experiment has not been calculated yet, or the web service is busy. Please "
               "try again in a moment."
            << "Busy";
        QTest::newRow("calculation failed")
            << int(Scripted) << "demo" << 7
            << TestHttpServer::httpAnswer("failed", 422, "the right thumb shows no glow")
            << "The web service could not calculate this experiment: the right thumb shows no "
               "glow"
            << "the right thumb shows no glow";
        QTest::newRow("service fault")
            << int(Scripted) << "demo" << 7
            << TestHttpServer::httpAnswer("oops", 500, "Internal Server Error")
            << "The web service could not send this experiment (error 500)."
            << "Internal Server Error";
        // The port comes from a server that is already gone when the download runs, so the
        // connection is refused.
        QTest::newRow("nobody listening")
            << int(Closed) << "demo" << 7 << QByteArray()
            << "The web service could not be reached. Please check the internet connection."
            << "Connection refused";
        // The silent server reads the request and never replies; the 300 ms transfer time-out
        // cancels the transfer.
        QTest::newRow("no answer")
            << int(Silent) << "demo" << 7 << QByteArray()
            << "The web service did not answer in time. Please check the internet connection."
            << "Operation canceled";
        // The status said all was well; the silence that followed is what the user must read.
        QTest::newRow("answer stalls after its status")
            << int(Stalled) << "demo" << 7
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                          "Content-Length: 100000\r\n\r\n<?xml version=\"1.0\"")
            << "The web service did not answer in time. Please check the internet connection."
            << "Operation canceled";
        // The service answered, and the connection closed before the whole file came. Qt tells
        // it as the connection closed, or, by the timing of the close, as a reply that ended
        // without an error and short of its length: the words are the same.
        const QString cutShort = "The download of this experiment was cut short. Please check the "
                                 "internet connection and try again.";
        const QByteArray fiveMebibytes = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream"
                                         "\r\nContent-Length: 5242880\r\n\r\n";
        // Content-Length 5242880 is 5 MiB, and about 100 KiB follow before the server closes,
        // since keepOpen is off for scripted rows. The log gives the bytes received against that
        // length.
        QTest::newRow("closed after 100 KB of 5 MB")
            << int(Scripted) << "demo" << 7
            << fiveMebibytes + "<lumivex>" + QByteArray(100 * 1024, 'e') << cutShort
            << "of 5242880 bytes";
        // Only the headers come, so the log reads 0 of 5242880 bytes.
        QTest::newRow("closed right after its status")
            << int(Scripted) << "demo" << 7 << fiveMebibytes << cutShort << "0 of 5242880 bytes";
        // Qt may take a body in chunks whose connection closed before the last chunk as whole;
        // the file's end tells that it was not.
        QTest::newRow("closed before the last chunk")
            << int(Scripted) << "demo" << 7
            << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                + chunk("<lumivex><exp id=\"7\">") + chunk(QByteArray(100 * 1024, 'e'))
            << cutShort << "failed: ";
        // Without a length or chunks the close is the body's end: only the file's end tells.
        QTest::newRow("closed without a length")
            << int(Scripted) << "demo" << 7
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n<lumivex><exp id=\"7\">")
            << cutShort << "no complete file came (it begins with \"<lumivex><exp id\"";
    }
    void failureIsToldInWords()
    {
        QFETCH(int, server);
        QFETCH(QString, login);
        QFETCH(int, id);
        QFETCH(QByteArray, answer);
        QFETCH(QString, words);
        QFETCH(QString, logged);
        // The source fills these placeholders with login, password hash and id, so the scripted
        // server sees a request shaped like one to the service.
        const QString path = QStringLiteral("/rqx/expget.php?login=%1&pass=%2&expid=%3");
        QString url = NetworkManager::instance()->expGetUrl();
        std::unique_ptr<TestHttpServer> scripted;
        // Scripted, Silent and Stalled rows run a TestHttpServer: Silent never answers, and
        // Stalled sends its headers and the start of a body, then keeps the connection open. The
        // 300 ms transfer time-out lets those rows end well within the 30-second wait.
        if (server == Scripted || server == Silent || server == Stalled) {
            scripted = std::make_unique<TestHttpServer>(
                server == Silent ? TestHttpServer::Silent : TestHttpServer::Immediate);
            scripted->answer = answer;
            scripted->keepOpen = server == Stalled;
            url = scripted->url(path).toString();
            RemoteDownloadSource::setTransferTimeout(300);
        } else if (server == Closed) {
            // The server listens only inside this block and is destroyed before the download, so
            // its port refuses the connection.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            url = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()) + path;
        }
        // For StartedScan the test logs the manager in as demo and begins a full scan on the card
        // found by name, so the service knows the experiment but has calculated nothing for it.
        if (id == StartedScan) {
            ContentSourceManager::instance()->setLoginPassword(
                QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
            RPCWorker worker;
            int card = 0;
            QVERIFY(worker.findCard(QStringLiteral("Demo User"), card));
            QCOMPARE(worker.startExperiment(card, id, ExperimentTypes::FULL_SCAN, QString(),
                                            QStringLiteral("0A1B")),
                     0);
        }
        QTemporaryDir cache;
        DownloadSource *source = newSource(dirOf(cache), url);
        // The row's login replaces demo while the password hash stays that of demo, so the
        // wrong-account row differs only by its login.
        source->setCredentials(login, passwordHash(QStringLiteral("demo")));
        QSignalSpy finished(source, &DownloadSource::finished);
        source->append(id);
        QVERIFY(finished.wait(30000));
        // The signal carries the id, an error flag of true, and the words for the user as its
        // third argument.
        QCOMPARE(finished.first().at(0).toInt(), id);
        QVERIFY(finished.first().at(1).toBool());
        QCOMPARE(finished.first().at(2).toString(), words);
        // After a failure, neither the id's file nor any other file is left in the cache folder.
        QVERIFY(!QFile::exists(source->getTempCacheFileName(id)));
        QVERIFY(!source->exists(id));
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files), QStringList());
        // The detail is in the debug log, the password hash masked there.
        const QString line = logLineWith({ QStringLiteral("Download of %1 from ").arg(id),
                                           QStringLiteral("expget.php"), logged });
        QVERIFY2(!line.isEmpty(), qPrintable(DebugLogger::instance()->lastLogLines(4)));
        QVERIFY2(!line.contains(passwordHash(QStringLiteral("demo"))), qPrintable(line));
    }

    // An error status whose body never ends, trickling or as fast as the connection takes it:
    // the failure, in the status's words, comes with the status and the first piece of the body,
    // never after the body or the download's bound. Only the start of the body is read, for the
    // service's message in the debug log; the client closes the connection then, and the
    // program's heap stays small meanwhile.
    void endlessErrorBodyIsNotWaitedFor_data()
    {
        // Each row gives the status line, the interval between endless pieces in ms, and the words
        // expected. An interval of 0 lets the server add a piece whenever less than one is waiting
        // to be written.
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("words");
        const QString fault = "The web service could not send this experiment (error 500).";
        QTest::newRow("service fault, trickling")
            << QByteArray("500 Internal Server Error") << 10 << fault;
        QTest::newRow("service fault, as fast as it goes")
            << QByteArray("500 Internal Server Error") << 0 << fault;
        QTest::newRow("busy") << QByteArray("503 Busy") << 10
                              << "This experiment has not been calculated yet, or the web service "
                                 "is busy. Please try again in a moment.";
        QTest::newRow("not found") << QByteArray("404 Not Found") << 10
                                   << "This experiment was not found on the web service.";
    }
    void endlessErrorBodyIsNotWaitedFor()
    {
        QFETCH(QByteArray, status);
        QFETCH(int, interval);
        QFETCH(QString, words);
        TestHttpServer server(TestHttpServer::Immediate);
        // Neither a length nor chunks: the body runs until the connection closes.
        server.answer =
            "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";
        // Each piece is a 38-byte line repeated 100 times, 3800 bytes; at a 10 ms interval that is
        // about 380 KB a second.
        server.endlessPiece = QByteArray("<p>the calculation queue is stuck</p>\n").repeated(100);
        server.endlessInterval = interval;
        const HeapPeak heap;
        QTemporaryDir cache;
        DownloadSource *source = newSource(
            dirOf(cache), server.url("/rqx/expget.php?login=%1&pass=%2&expid=%3").toString());
        QSignalSpy finished(source, &DownloadSource::finished);
        source->append(7);
        QVERIFY(finished.wait(30000));
        QCOMPARE(endings(finished), (QList<QPair<int, bool>> { { 7, true } }));
        QCOMPARE(finished.first().at(2).toString(), words);
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files), QStringList());
        // The log line must carry the status code, the first three characters of the status, and a
        // piece of the body that the client read before closing.
        const QString line =
            logLineWith({ QStringLiteral("Download of 7 from "),
                          QStringLiteral("(HTTP %1)").arg(QString(status.left(3))),
                          QStringLiteral("<p>the calculation queue is stuck</p>") });
        QVERIFY2(!line.isEmpty(), qPrintable(DebugLogger::instance()->lastLogLines(4)));
        // The client closes the single connection after reading the start of the body;
        // closedByClient counts that disconnection.
        QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient, 1, 30000);
        // The start the client read, and what the connection's buffers took meanwhile: a few
        // mebibytes at the most, where the whole body would run to the bound of 256 MiB.
        QVERIFY2(server.endlessSent < 16 * 1048576,
                 qPrintable(QString::number(server.endlessSent)));
        if (HeapPeak::available())
            QVERIFY2(heap.peak() < 2 * 1048576, qPrintable(QString::number(heap.peak())));
    }

    // However the transfer ended, a file that did not come whole never replaces the one there.
    void cutOffDownloadKeepsTheOldFile_data()
    {
        // Three ways a body can end short: before its announced length, before its last chunk, or
        // by a close with no length, where only the missing end tag shows it.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("length announced")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n"
                          "<lumivex><exp");
        QTest::newRow("in chunks")
            << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk("<lumivex><exp");
        QTest::newRow("no length")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n<lumivex><exp");
    }
    void cutOffDownloadKeepsTheOldFile()
    {
        QFETCH(QByteArray, answer);
        TestHttpServer server(TestHttpServer::Immediate);
        // Sends a few bytes of the file, then closes.
        server.answer = answer;
        QTemporaryDir cache;
        DownloadSource *source = newSource(
            dirOf(cache), server.url("/rqx/expget.php?login=%1&pass=%2&expid=%3").toString());
        // The old copy is written at the name the download would use, before the download starts.
        QVERIFY(writeFile(source->getTempCacheFileName(7), Experiment));
        QSignalSpy finished(source, &DownloadSource::finished);
        source->append(7);
        QVERIFY(finished.wait(30000));
        QVERIFY(finished.first().at(1).toBool());
        QCOMPARE(finished.first().at(2).toString(),
                 QStringLiteral("The download of this experiment was cut short. Please check the "
                                "internet connection and try again."));
        // The old file is unchanged and is the only file in the folder, so no partial or temporary
        // file was left beside it.
        QCOMPARE(readFile(source->getTempCacheFileName(7)), Experiment);
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files), QStringList { "7.lvd" });
    }

    // The server sends more than the bound of 1024 bytes and keeps the connection open after
    // it, so only the bound can end the download.
    void oversizedDownloadIsRefused_data()
    {
        // A 1 GiB announced length with only a few bytes behind it, 5000 bytes with no length, and
        // a correct length with all 5000 bytes sent: each goes past 1024, by its length or by the
        // bytes sent.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("announced, a few bytes sent")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n<lumivex>");
        QTest::newRow("sent without a length")
            << QByteArray("HTTP/1.1 200 OK\r\n\r\n") + experimentOfSize(5000);
        QTest::newRow("announced and sent whole")
            << TestHttpServer::httpAnswer(experimentOfSize(5000));
    }
    void oversizedDownloadIsRefused()
    {
        QFETCH(QByteArray, answer);
        // The bound is global configuration, and cleanup sets it back to 0 after the test.
        AppConfig::instance()->setValue(QStringLiteral("web/maxDownloadSize"), 1024);
        TestHttpServer server(TestHttpServer::Immediate);
        server.keepOpen = true;
        server.answer = answer;
        QTemporaryDir cache;
        DownloadSource *source =
            newSource(dirOf(cache), server.url("/x?login=%1&pass=%2&expid=%3").toString());
        QVERIFY(writeFile(source->getTempCacheFileName(7), Experiment));
        QSignalSpy finished(source, &DownloadSource::finished);
        source->append(7);
        QVERIFY(finished.wait(30000));
        QCOMPARE(endings(finished), (QList<QPair<int, bool>> { { 7, true } }));
        QCOMPARE(finished.first().at(2).toString(),
                 QStringLiteral("Download larger than 1024 bytes (web/maxDownloadSize)"));
        QCOMPARE(readFile(source->getTempCacheFileName(7)), Experiment);
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files), QStringList { "7.lvd" });

        // The next download, just at the bound, goes through.
        server.keepOpen = false;
        // experimentOfSize(1024) is exactly at the bound and must be kept, so the bound is
        // inclusive; endings now lists both ids, the failure first.
        server.answer = TestHttpServer::httpAnswer(experimentOfSize(1024));
        source->append(8);
        QVERIFY(finished.wait(30000));
        QCOMPARE(endings(finished), (QList<QPair<int, bool>> { { 7, true }, { 8, false } }));
        QVERIFY(source->exists(8));
        QCOMPARE(readFile(source->getTempCacheFileName(8)), experimentOfSize(1024));
    }

    void valuesArePercentEncoded()
    {
        TestHttpServer server(TestHttpServer::Immediate);
        server.answer = TestHttpServer::httpAnswer(Experiment);
        QTemporaryDir cache;
        DownloadSource *source = newSource(
            dirOf(cache), server.url("/rqx/expget.php").toString() + "?login=%1&pass=%2&expid=%3");
        // The login holds '&', '=', a space and a literal %2, and the hash holds '#'. Each must be
        // percent-encoded so that it cannot add a parameter or cut the query short. The %2
        // arriving as %252 shows the placeholders are filled once, not by a chained replacement
        // that would put the hash in its place.
        source->setCredentials(QStringLiteral("a&expid=9 %2"), QStringLiteral("h#"));
        QSignalSpy finished(source, &DownloadSource::finished);
        source->append(5);
        QVERIFY(finished.wait(30000));
        // lastHead holds the request line and the headers, so the whole query can be compared from
        // the start.
        QVERIFY2(server.lastHead.startsWith(
                     "GET /rqx/expget.php?login=a%26expid%3D9%20%252&pass=h%23&expid=5 HTTP/1.1"),
                 server.lastHead.constData());
    }

    // The cache folder does not exist. Both downloads fail with the storing message, newest first,
    // and the log names the file that could not be opened. The queue still empties, leaving
    // currentId at -1.
    void unwritableCacheStillFinishes()
    {
        QTemporaryDir cache;
        DownloadSource *source =
            newSource(dirOf(cache) + "missing/folder/", NetworkManager::instance()->expGetUrl());
        QSignalSpy finished(source, &DownloadSource::finished);
        source->append(1);
        source->append(2);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 30000);
        QCOMPARE(endings(finished), (QList<QPair<int, bool>> { { 2, true }, { 1, true } }));
        QCOMPARE(finished.first().at(2).toString(),
                 QStringLiteral("The downloaded file could not be stored on this computer."));
        QVERIFY(!logLineWith({ QStringLiteral("Problem opening save file '%1'")
                                   .arg(source->getTempCacheFileName(1)) })
                     .isEmpty());
        QCOMPARE(source->currentId(), -1);
    }

    // The rows set out the completeness rule. An experiment must start with its start tag and end
    // with its end tag, in any letter case. Only white space, non-breaking spaces or a byte order
    // mark may surround it, not even an XML declaration. A report must be a JSON object, not an
    // array. A multibyte character cut off at the end also fails.
    void completeness_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("complete");
        const int exp = ContentSourceManager::EXP_DOWNLOAD_SOURCE;
        const int report = ContentSourceManager::REPORT_DOWNLOAD_SOURCE;
        QTest::newRow("plain") << exp << QByteArray("<lumivex></lumivex>") << true;
        QTest::newRow("white space around")
            << exp << QByteArray(" \r\n\t<lumivex a=\"1\">x</lumivex>\n\n ") << true;
        QTest::newRow("capitals") << exp << QByteArray("<LUMIVEX></Lumivex>") << true;
        QTest::newRow("XML declaration first")
            << exp << QByteArray("<?xml version=\"1.0\"?><lumivex></lumivex>") << false;
        QTest::newRow("cut off") << exp << QByteArray("<lumivex><exp") << false;
        QTest::newRow("error page") << exp << QByteArray("<html>404</html>") << false;
        QTest::newRow("empty") << exp << QByteArray() << false;
        // The test reads a file's two ends only: what lies around and between its chunks.
        const QByteArray body(300000, 'x');
        QTest::newRow("large") << exp << "<lumivex>" + body + "</lumivex>" << true;
        QTest::newRow("large, cut off") << exp << "<lumivex>" + body + "</lumiv" << false;
        QTest::newRow("large, no start") << exp << body + "</lumivex>" << false;
        // The 9000 spaces are far longer than the 16 that TextEnds is built with, so its head must
        // begin only after the white space for this row to pass.
        QTest::newRow("white space longer than a chunk")
            << exp << QByteArray(9000, ' ') + "<lumivex>" + body + "</lumivex>"
                + QByteArray(9000, '\n')
            << true;
        QTest::newRow("only white space") << exp << QByteArray(9000, ' ') << false;
        QTest::newRow("non-breaking spaces around")
            << exp << QByteArray("\xC2\xA0<lumivex></lumivex>\xC2\xA0") << true;
        // 3000 repeats of a two-byte and a three-byte character make 15000 bytes, so the small
        // pieces in the loop below split characters.
        QByteArray letters;
        for (int i = 0; i < 3000; ++i)
            letters += "\xC3\xA4\xE2\x82\xAC"; // two- and three-byte characters
        QTest::newRow("characters across chunks")
            << exp << "<lumivex>" + letters + "</lumivex>" << true;
        QTest::newRow("characters at the end") << exp << "<lumivex>" + letters << false;
        QTest::newRow("a character cut at the end")
            << exp << QByteArray("<lumivex></lumivex>\xE2\x82") << false;
        QTest::newRow("byte order mark")
            << exp << QByteArray("\xEF\xBB\xBF<lumivex></lumivex>") << true;
        QTest::newRow("JSON object") << report << QByteArray(" {\"a\": 1}\n") << true;
        QTest::newRow("JSON array") << report << QByteArray("[{\"a\": 1}]") << false;
        QTest::newRow("experiment as report")
            << report << QByteArray("<lumivex></lumivex>") << false;
    }
    void completeness()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, content);
        QFETCH(bool, complete);
        QTemporaryDir cache;
        DownloadSource *source =
            newSource(dirOf(cache), QString(), ContentSourceManager::DownloadSourceType(type));
        // isComplete judges the whole text. exists also deletes a file that fails the check, so
        // the file is still there afterwards only when it is complete.
        QCOMPARE(source->isComplete(QString::fromUtf8(content)), complete);
        const QString file = source->getTempCacheFileName(12);
        QVERIFY(writeFile(file, content));
        QCOMPARE(source->exists(12), complete);
        // An incomplete file is deleted.
        QCOMPARE(QFile::exists(file), complete);

        // The ends of the text as it arrives, in pieces of any size, tell the same.
        for (const int piece : { 1, 2, 3, 7, 4096 }) {
            // The content is fed in pieces of 1, 2, 3, 7 and 4096 bytes, splitting multibyte
            // characters and white space between calls; hasCompleteEnds on the resulting head and
            // tail must agree with isComplete.
            TextEnds ends(16);
            for (int at = 0; at < content.size(); at += piece)
                ends.add(content.mid(at, piece));
            QVERIFY2(source->hasCompleteEnds(ends.head(), ends.tail()) == complete,
                     qPrintable(QStringLiteral("pieces of %1: \"%2\" \"%3\"")
                                    .arg(piece)
                                    .arg(ends.head(), ends.tail())));
        }
        // A download of it is kept only when it is complete.
        TestHttpServer server(TestHttpServer::Immediate);
        // Content-Length matches the content, so the transfer itself ends cleanly and only the
        // completeness check decides. The error flag is the opposite of complete, and an
        // incomplete download leaves no file.
        server.answer = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(content.size()) + "\r\n\r\n" + content;
        // setUrl re-targets the same source at the test server, keeping the usual placeholders.
        source->setUrl(server.url("/x?login=%1&pass=%2&expid=%3").toString());
        QSignalSpy finished(source, &DownloadSource::finished);
        source->append(12);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first().at(1).toBool(), !complete);
        QCOMPARE(QFile::exists(file), complete);
        if (complete)
            QCOMPARE(readFile(file), content);
    }

    // With a folder at the file's path, the name exists but cannot be opened as a file, and exists
    // must say no.
    void unreadableFileIsNotPresent()
    {
        QTemporaryDir cache;
        DownloadSource *source = newSource(dirOf(cache), QString());
        // A name that exists but cannot be opened as a file (also not by root).
        QVERIFY(QDir().mkpath(source->getTempCacheFileName(3)));
        QVERIFY(!source->exists(3));
    }

    // 5000 free gives a limit of 1000, a fifth. After free drops to 100, the download of 2 prunes
    // toward 200. The experiment files are 150 and 150 bytes plus the new 45-byte 2.lvd, 345 in
    // all. Removing only the oldest, 10.lvd at three days, leaves 195, within 200. The off_ and
    // json files are spared although they hold 8000 bytes.
    void pruningSparesOfflineFiles()
    {
        QTemporaryDir cache;
        const QString dir = dirOf(cache);
        // 5000 bytes free: the limit is 1000; later the volume looks full, so the target
        // becomes a fifth of it.
        qint64 free = 5000;
        // The probe captures free by reference, so changing the variable later changes what the
        // source sees.
        DownloadSource::setFreeSpaceProbe([&free](const QString &) { return free; });
        DownloadSource *source = newSource(dir, NetworkManager::instance()->expGetUrl());
        QCOMPARE(source->cacheLimit(), qint64(1000));
        QVERIFY(writeFile(dir + "10.lvd", QByteArray(150, 'a'), 3));
        QVERIFY(writeFile(dir + "11.lvd", QByteArray(150, 'b'), 2));
        QVERIFY(writeFile(dir + "off_1.lvd", QByteArray(4000, 'o'), 5));
        QVERIFY(writeFile(dir + "12.json", QByteArray(4000, 'j'), 5));
        free = 100;
        QSignalSpy finished(source, &DownloadSource::finished);
        source->append(2);
        QVERIFY(finished.wait(30000));
        // Target 200 bytes: the oldest of ours went, the offline file and the other kind stay.
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList { "11.lvd", "12.json", "2.lvd", "off_1.lvd" }));
    }

    // No free space gives a limit of 0. With 1 TiB free, whose fifth would be about 220 GB, the
    // limit is capped at maxCacheLimit.
    void limitWithoutFreeSpace()
    {
        DownloadSource::setFreeSpaceProbe([](const QString &) { return qint64(0); });
        QTemporaryDir cache;
        QCOMPARE(newSource(dirOf(cache), QString())->cacheLimit(), qint64(0));
        DownloadSource::setFreeSpaceProbe([](const QString &) { return qint64(1) << 40; });
        QCOMPARE(newSource(dirOf(cache), QString())->cacheLimit(), DownloadSource::maxCacheLimit);
    }

    // removeOlderThan(14) deletes only 1.lvd, twenty days old; the offline file and the json file
    // of the same age stay. clearCache then removes 2.lvd but again spares off_3.lvd and 4.json.
    void ageAndClearingSpareOfflineFiles()
    {
        QTemporaryDir cache;
        const QString dir = dirOf(cache);
        DownloadSource *source = newSource(dir, QString());
        QVERIFY(writeFile(dir + "1.lvd", Experiment, 20));
        QVERIFY(writeFile(dir + "2.lvd", Experiment, 1));
        QVERIFY(writeFile(dir + "off_3.lvd", Experiment, 20));
        QVERIFY(writeFile(dir + "4.json", "{}", 20));
        source->removeOlderThan(14);
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList { "2.lvd", "4.json", "off_3.lvd" }));
        source->clearCache();
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList { "4.json", "off_3.lvd" }));
    }

    // A second request for an experiment source, with another folder, returns the same object,
    // which keeps its first folder. No report source exists until one is created.
    void managerRegistersOneSourcePerType()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        ContentSourceManager *manager = ContentSourceManager::instance();
        manager->setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        QObject owner;
        DownloadSource *source = manager->createDownloadSource(
            dirOf(first), ContentSourceManager::EXP_DOWNLOAD_SOURCE, &owner);
        QCOMPARE(
            manager->createDownloadSource(dirOf(second), ContentSourceManager::EXP_DOWNLOAD_SOURCE),
            source);
        QCOMPARE(source->cacheDir(), dirOf(first));
        QCOMPARE(manager->getDownloadSource(), source);
        QCOMPARE(manager->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE), nullptr);

        // A server change re-targets the source; the account follows the login.
        AppConfig::instance()->setValue(QStringLiteral("web/server_ru"),
                                        m_service->url().toString(QUrl::RemovePath));
        manager->urlsChanged();
        QSignalSpy finished(source, &DownloadSource::finished);
        manager->appendExpToDownloadQueue(2);
        QVERIFY(finished.wait(30000));
        QVERIFY(!finished.first().at(1).toBool());
        QVERIFY(manager->expDownloaded(2));
        QCOMPARE(manager->getExpFileName(2), dirOf(first) + "2.lvd");
        // Cached: asking again starts nothing.
        manager->appendExpToDownloadQueue(2);
        QVERIFY(!source->isDownloading(2));
        // Clears the singleton's account so that later tests start without one.
        manager->setLoginPassword(QString(), QString());
    }
};

// Runs the case under a QCoreApplication, which gives the sockets and timers their event loop
// without a GUI.
QTEST_GUILESS_MAIN(tst_DownloadSource)
#include "tst_downloadsource.moc"
