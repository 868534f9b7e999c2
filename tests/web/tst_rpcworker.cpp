/*
 * Drives RPCWorker's blocking calls against a LocalService that is started once for the class,
 * with each test reloading an empty configuration and logging in as the demo account. The tests
 * walk a whole scan from card to calculation, calibration lookups, upload parameters, the parsing
 * of the service's "Ellipse|…" output, and the download of a calculated experiment, which is then
 * read back as a data file. The failures test instead points the program at a TestHttpServer that
 * either sends one fixed reply or stays silent. It checks, for each call, how many requests were
 * made and what the call returns or leaves in its output arguments.
 */
#include "glowpicture.h"
#include "localservice.h"
#include "testhttpserver.h"

#include "analysis/ellipse.h"
#include "core/appconfig.h"
#include "core/checksums.h"
#include "data/datafile.h"
#include "data/experimenttypes.h"
#include "data/fingerparams.h"
#include "web/contentsourcemanager.h"
#include "web/remotecontentsource.h"
#include "web/rpcworker.h"

#include <QtTest>
#include <QImage>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

class tst_RPCWorker : public QObject
{
    Q_OBJECT

private:
    // Holds the config.ini that every test reloads, and the downloaded data file.
    QTemporaryDir m_dir;
    // Started in initTestCase and stopped in cleanupTestCase, so all tests share one service and
    // its data.
    std::unique_ptr<LocalService> m_service;

    // Stores only the scheme, host and port of the URL, with the path removed, under web/server,
    // then calls NetworkManager's setServer.
    void pointAt(const QUrl &url)
    {
        AppConfig::instance()->setValue(QStringLiteral("web/server"), url.toString(QUrl::RemovePath));
        NetworkManager::instance()->setServer(QStringLiteral("en"));
    }

    // A uniform 8-bit grey picture at level 40, used where the picture's content does not matter
    // to the call.
    static QImage picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_Grayscale8);
        image.fill(40);
        return image;
    }

private slots:
    void initTestCase()
    {
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
        // A short pause between retried attempts keeps the five-attempt transport row in failures
        // quick.
        RPCWorker::setRetryPause(20);
    }
    void cleanupTestCase() { QVERIFY(m_service->stop()); }
    void init()
    {
        // Removing the file before loading makes each test start from an empty configuration, not
        // from what the previous test wrote.
        QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        // Each test is pointed back at the local service here, because failures redirects the
        // program to its own server.
        m_service->useForProgram();
        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                           passwordHash(QStringLiteral("demo")));
        RemoteContentSource::setBlockingTimeout(0);
    }
    void cleanup() { AppConfig::destroyInstance(); }

    // The calculation leaves the experiment's data file where the download serves it: the
    // kind's results, the card's person and the experiment's start.
    void calculatedExperimentIsServed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<int>>("fingers");
        QTest::addColumn<QString>("node");
        // Each row gives the kind of scan, the finger index posted for each picture, and a node
        // that the downloaded file of that kind must contain.
        QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN)
                                   << QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }
                                   << "energy/params/common";
        QTest::newRow("stress scan") << int(ExperimentTypes::STRESSTEST_SCAN)
                                     << QVector<int> { 8, 3 } << "params/common";
        // Both pictures are finger 1; the one-finger series tells them apart by the number at the
        // start of their text.
        QTest::newRow("one finger") << int(ExperimentTypes::ONEFINGER_SCAN)
                                    << QVector<int> { 1, 1 } << "fingerlist/fingers";
    }
    void calculatedExperimentIsServed()
    {
        QFETCH(int, type);
        QFETCH(QVector<int>, fingers);
        QFETCH(QString, node);
        RPCWorker worker;
        int cardId = 0;
        QVERIFY(worker.findCard(QStringLiteral("Demo User"), cardId));
        int expId = 0;
        // Taken two seconds early so that a small difference between the service's recorded start
        // and this clock cannot fail the check in the last lines.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
        QCOMPARE(worker.startExperiment(cardId, expId, type, QStringLiteral("note"),
                                        QStringLiteral("0A1B")),
                 0);
        for (int i = 0; i < fingers.size(); ++i) {
            Ellipse ellipse;
            // A one-finger series numbers its pictures at the start of their text.
            const QString text = type == ExperimentTypes::ONEFINGER_SCAN ? QString::number(i)
                                                                        : QString();
            // Every picture is drawn with a different argument, and each post must return 0.
            QCOMPARE(worker.postNewFinger(expId, type, QStringLiteral("0A1B"), fingers[i],
                                          drawnGlowPicture(unsigned(10 + i)), 185, 157, &ellipse,
                                          text),
                     0);
        }

        QNetworkAccessManager network;
        // Fetches the experiment from the service's download script with the demo login and
        // password hash. It returns the HTTP status and fills body, or returns -1 if the reply has
        // not finished within 120 seconds.
        const auto download = [&](QByteArray &body) {
            QUrl url = m_service->url();
            url.setPath(QStringLiteral("/rqx/expget.php"));
            url.setQuery(QStringLiteral("login=demo&pass=%1&expid=%2")
                             .arg(passwordHash(QStringLiteral("demo")))
                             .arg(expId));
            std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
            QSignalSpy finished(reply.get(), &QNetworkReply::finished);
            if (!finished.wait(120000))
                return -1;
            body = reply->readAll();
            return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        };
        QByteArray body;
        // Before calcExp the script refuses the experiment with 409.
        QCOMPARE(download(body), 409); // not calculated yet
        QVERIFY(worker.calcExp(expId));
        QCOMPARE(download(body), 200);

        // The body is written to disk because DataFile loads from a path.
        const QString path = m_dir.filePath(QStringLiteral("calculated.lvd"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body);
        file.close();
        DataFile data;
        QVERIFY2(data.load(path), qPrintable(data.errorText()));
        QCOMPARE(int(data.expType()), type);
        QVERIFY(data.findNode(node));
        // A full scan always holds ten fingers; the other kinds hold one for each picture posted.
        QCOMPARE(data.fingerParams()->fingers().size(), type == ExperimentTypes::FULL_SCAN
                         ? 10
                         : fingers.size());
        QCOMPARE(data.userName(), QStringLiteral("Demo User"));
        QCOMPARE(data.comments(), QStringLiteral("note"));
        QVERIFY(data.created() >= before);
        QVERIFY(!data.isOffline());
    }

    // A whole scan against the local service: card, experiment, finger, edits, calculation.
    void scanCalls()
    {
        RPCWorker worker;
        // The -5 shows that a failed lookup leaves cardId untouched.
        int cardId = -5;
        QVERIFY(!worker.findCard(QStringLiteral("Nobody Known"), cardId));
        QCOMPARE(cardId, -5);
        QVERIFY(worker.findCard(QStringLiteral("Demo User"), cardId));
        QVERIFY(cardId > 0);

        int expId = 0;
        QCOMPARE(worker.startExperiment(cardId, expId, ExperimentTypes::ONEFINGER_SCAN,
                                        QStringLiteral("first"), QStringLiteral("0A1B")),
                 0);
        QVERIFY(expId > 0);

        // The service answers the ellipse it finds around the glow, not the centre it was sent.
        Ellipse ellipse;
        // The preset cx shows that the service's answer overwrites the ellipse.
        ellipse.setCx(7);
        QCOMPARE(worker.postNewFinger(expId, ExperimentTypes::ONEFINGER_SCAN,
                                      QStringLiteral("0A1B"), 0, drawnGlowPicture(), 120.9, -3.7,
                                      &ellipse, QStringLiteral("0")),
                 0);
        // The centre comes back within 6 pixels of (185, 157), even though (120.9, -3.7) was sent.
        QVERIFY2(qAbs(ellipse.cx() - 185) < 6, qPrintable(QString::number(ellipse.cx())));
        QVERIFY2(qAbs(ellipse.cy() - 157) < 6, qPrintable(QString::number(ellipse.cy())));
        QVERIFY(ellipse.axisA() > 40 && ellipse.axisB() > 40);

        QVERIFY(worker.updateExpComments(expId, QStringLiteral("changed")));
        QVERIFY(worker.recalcFingers(expId, 0, QStringLiteral("Ellipse|1|2|3|4|5")));
        QVERIFY(worker.calcExp(expId));
        // A calculation for an experiment that does not exist fails.
        QVERIFY(!worker.calcExp(expId + 1000));
        QVERIFY(worker.removeFinger(expId, 0));
        QVERIFY(!worker.removeFinger(expId, 0)); // gone already
        // Once the finger is removed, recalculating it fails as well.
        QVERIFY(!worker.recalcFingers(expId, 0, QString()));

        // A finger for an experiment the account does not own is refused, ellipse zeroed.
        QCOMPARE(worker.postNewFinger(expId + 1000, 1, QString(), 0, picture(8, 8), 4, 4,
                                      &ellipse, QString()),
                 3);
        // The refused call returns 3 and resets the ellipse to zero.
        QCOMPARE(ellipse.axisA(), 0.0);

        QString link;
        QVERIFY(worker.sharePut(QStringLiteral("t"), QStringLiteral("aW1n"), QString(),
                                QStringLiteral("4"), link));
        // The link returned starts with the service's base address followed by /share/.
        QVERIFY2(link.startsWith(m_service->url().toString(QUrl::RemovePath) + "/share/"),
                 qPrintable(link));
    }

    void calibrationCalls()
    {
        // The service reads its calibration table from this file, keyed by chip id.
        QFile table(m_service->folder() + QStringLiteral("/calibration_params.json"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(R"({"0A1B": {"targetArea": 12000, "errorcode": 5}})");
        table.close();

        RPCWorker worker;
        QVariantMap params{ { QStringLiteral("old"), 1 } };
        QVERIFY(worker.calibrationParams(QStringLiteral("0A1B"), params));
        // The reply replaces the whole map, so the old key is dropped, and the table's errorcode
        // of 5 comes back as 0.
        QCOMPARE(params, (QVariantMap{ { QStringLiteral("targetArea"), 12000 },
                                       { QStringLiteral("errorcode"), 0 } }));
        // An unknown chip still succeeds, with only errorcode 0 in the map.
        QVERIFY(worker.calibrationParams(QStringLiteral("FFFF"), params));
        QCOMPARE(params, (QVariantMap{ { QStringLiteral("errorcode"), 0 } }));

        QJsonObject result{ { QStringLiteral("chipid"), QStringLiteral("0A1B") },
                            { QStringLiteral("calvalue"), QStringLiteral("65.00") },
                            { QStringLiteral("multiplier"), QStringLiteral("2.00000") },
                            { QStringLiteral("devicetype"), QStringLiteral("LUMIVEX3") },
                            { QStringLiteral("testobjectarea"), QStringLiteral("0.00") } };
        QCOMPARE(worker.setCalibration(result), 0);
        result.remove(QStringLiteral("devicetype"));
        // Without devicetype the service refuses the record with a positive code.
        QVERIFY(worker.setCalibration(result) > 0);
    }

    void uploadParams()
    {
        DataFile file;
        file.setUserName(QStringLiteral("Ann"));
        file.setUserSex(2);
        // A null birthday is sent as an empty string.
        file.setUserBirthday(QDate());
        file.setComments(QStringLiteral("c"));
        file.setChipId(QStringLiteral("0A1B"));
        file.setExpType(ExperimentTypes::Type(3));
        // 2020-01-02 03:04:05 UTC is 1577934245 seconds since the epoch: 1577836800 for the first
        // of January, plus 86400 for one day, plus 11045 for 3 h 4 min 5 s.
        file.setCreated(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC));
        file.setExpLength(12);
        file.setOfflineDataString(QStringLiteral("{\"a\":1}"));

        QJsonObject params{ { QStringLiteral("cardid"), 1 }, { QStringLiteral("keep"), true } };
        // The card id argument (42) overwrites the cardid already in params, while unrelated keys
        // such as keep are left as they are.
        RPCWorker::makeUploadParams(file, 42, params);
        const QJsonObject expected{
            { QStringLiteral("fieldsarray"),
              QJsonObject{ { QStringLiteral("name"), QStringLiteral("Ann") },
                           { QStringLiteral("sex"), 2 },
                           { QStringLiteral("birthday"), QString() } } },
            { QStringLiteral("exptype"), 3 },
            { QStringLiteral("comments"), QStringLiteral("c") },
            { QStringLiteral("chipid"), QStringLiteral("0A1B") },
            { QStringLiteral("created"), 1577934245 },
            { QStringLiteral("explength"), 12 },
            { QStringLiteral("expdata"), QStringLiteral("{\"a\":1}") },
            { QStringLiteral("cardid"), 42 },
            { QStringLiteral("keep"), true }
        };
        QCOMPARE(params, expected);

        file.setUserBirthday(QDate(1990, 5, 6));
        RPCWorker::makeUploadParams(file, 42, params);
        // A set birthday is written as yyyy-MM-dd.
        QCOMPARE(params.value("fieldsarray").toObject().value("birthday").toString(),
                 QStringLiteral("1990-05-06"));

        // The service takes uploads only to a card of the account.
        int cardId = 0;
        QVERIFY(RPCWorker().findCard(QStringLiteral("Demo User"), cardId));
        QCOMPARE(RPCWorker::uploadExperiment(file, cardId), 0);
        file.setOfflineDataString(QString());
        // Empty offline data is refused with a positive code.
        QVERIFY(RPCWorker::uploadExperiment(file, cardId) > 0);

        file.setOfflineDataString(QStringLiteral("x"));
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        QSignalSpy ready(&source, &ContentSource::ready);
        // The asynchronous form reports through the source's ready signal, whose first argument is
        // the JsonRpcMessage. toInt(-1) makes a missing result read -1 instead of 0.
        RPCWorker::sendUploadExperiment(&source, file, cardId);
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.at(0).at(0).value<JsonRpcMessage>().result().toInt(-1), 0);
    }

    void ellipseOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QList<double>>("values");
        // A valid line starts with "Ellipse" in that exact case and has at least six |-separated
        // parts, read in order as cx, cy, axisA, axisB and theta. Surrounding blanks are ignored,
        // a part that is empty or not a number reads 0, and parts beyond the sixth are ignored.
        QTest::newRow("six parts") << "Ellipse|10|20|30|40|0.5" << true
                                   << QList<double>{ 10, 20, 30, 40, 0.5 };
        QTest::newRow("blanks around") << "  Ellipse|10|20|30|40|0.5\n" << true
                                       << QList<double>{ 10, 20, 30, 40, 0.5 };
        QTest::newRow("empty part reads 0") << "Ellipse|10||30|40|0.5" << true
                                            << QList<double>{ 10, 0, 30, 40, 0.5 };
        QTest::newRow("not a number reads 0") << "Ellipse|x|20|30|40|0.5|more" << true
                                              << QList<double>{ 0, 20, 30, 40, 0.5 };
        // Too few parts make the call return false and leave every value at zero.
        QTest::newRow("five parts") << "Ellipse|10|20|30|40" << false << QList<double>{ 0, 0, 0, 0, 0 };
        QTest::newRow("lower case") << "ellipse|10|20|30|40|0.5" << false
                                    << QList<double>{ 0, 0, 0, 0, 0 };
        QTest::newRow("empty") << "" << false << QList<double>{ 0, 0, 0, 0, 0 };
    }
    void ellipseOutput()
    {
        QFETCH(QString, output);
        QFETCH(bool, read);
        QFETCH(QList<double>, values);
        Ellipse ellipse;
        QCOMPARE(RPCWorker::applyEllipseOutput(output, &ellipse), read);
        QCOMPARE((QList<double>{ ellipse.cx(), ellipse.cy(), ellipse.axisA(), ellipse.axisB(),
                                 ellipse.theta() }),
                 values);
    }

    // What each call makes of a reply the local service never gives.
    void failures_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("fingerRequests");
        QTest::addColumn<int>("fingerResult");
        QTest::addColumn<int>("startResult");
        QTest::addColumn<int>("intCallResult");
        // A 502 with an HTML body counts as a transport failure and is retried.
        const QByteArray transport = TestHttpServer::httpAnswer("<html>down</html>", 502, "Bad Gateway");
        // A well-formed JSON-RPC error is an answer, so it is not retried.
        const QByteArray errorReply = TestHttpServer::httpAnswer(
            R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"refused"}})");
        QTest::newRow("transport failure: five attempts")
            << int(TestHttpServer::Immediate) << transport << 5 << -1 << -1 << -1;
        QTest::newRow("error reply: no second attempt")
            << int(TestHttpServer::Immediate) << errorReply << 1 << -1 << -1 << -1;
        QTest::newRow("time-out: no second attempt")
            << int(TestHttpServer::Silent) << QByteArray() << 1 << -1 << -1 << -1;
        // A result whose errorcode is 2 is passed on as 2 by the calls that return an int, and its
        // outputstr is still applied.
        QTest::newRow("errorcode 2")
            << int(TestHttpServer::Immediate)
            << TestHttpServer::httpAnswer(
                   R"({"jsonrpc":"2.0","id":1,"result":{"errorcode":2,"retid":9,"outputstr":"Ellipse|1|2|3|4|5"}})")
            << 1 << 2 << 2 << 2;
        // A result that is a string instead of an object or an integer is treated as a failure
        // (-1).
        QTest::newRow("non-integer result")
            << int(TestHttpServer::Immediate)
            << TestHttpServer::httpAnswer(R"({"jsonrpc":"2.0","id":1,"result":"0"})") << 1 << -1
            << -1 << -1;
    }
    void failures()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, answer);
        QFETCH(int, fingerRequests);
        QFETCH(int, fingerResult);
        QFETCH(int, startResult);
        QFETCH(int, intCallResult);
        TestHttpServer server{ TestHttpServer::Mode(mode) };
        server.answer = answer;
        // From here on every call goes to the scripted server instead of the local service.
        pointAt(server.url());
        // Only the silent server needs the time-out to pass; the answering ones get a generous one so
        // that a loaded machine cannot turn their answer into a time-out.
        RemoteContentSource::setBlockingTimeout(mode == TestHttpServer::Silent ? 1500 : 15000);

        RPCWorker worker;
        Ellipse ellipse;
        // A preset axisA shows whether the call reset the ellipse (0) or filled it from the
        // output, where axisA is the third number, 3.
        ellipse.setAxisA(9);
        QCOMPARE(worker.postNewFinger(1, 1, QString(), 0, picture(4, 4), 1, 1, &ellipse, QString()),
                 fingerResult);
        QCOMPARE(server.requests, fingerRequests);
        // The ellipse is taken only from a successful reply's output.
        QCOMPARE(ellipse.axisA(), fingerResult == 2 ? 3.0 : 0.0);

        int expId = 77;
        QCOMPARE(worker.startExperiment(1, expId, 1, QString(), QString()), startResult);
        // expId is set to -1 in every row, even when the call returns errorcode 2.
        QCOMPARE(expId, -1);
        QCOMPARE(worker.setCalibration({}), intCallResult);
        // calcExp succeeds only for an integer result of 0, which none of these rows gives.
        QCOMPARE(worker.calcExp(1), intCallResult == 0);
        QVariantMap params{ { QStringLiteral("kept"), 1 } };
        QVERIFY(!worker.calibrationParams(QString(), params));
        // A failed lookup leaves the map as it was.
        QCOMPARE(params.keys(), QStringList{ QStringLiteral("kept") });
        int cardId = 3;
        QVERIFY(!worker.findCard(QString(), cardId));
        QCOMPARE(cardId, 3);

        const int before = server.requests;
        QVERIFY(!worker.removeFinger(1, -1));
        // A negative finger index is refused before any request is sent.
        QCOMPARE(server.requests, before);
    }
};

QTEST_MAIN(tst_RPCWorker)
#include "tst_rpcworker.moc"
