/*
 * Tests the feed reader end to end by copying a feed fixture into the folder a local service
 * serves, pointing the web/feedUrl setting at that service and constructing a FeedReader, then
 * waiting for loadingChanged. Results are checked through the reader's FeedModel columns, its
 * newItems flag, the read list stored in the config and captured debug or log messages. init gives
 * every test a fresh DeviceTestEnv and a zero timeout. failedDownloads swaps in a TestHttpServer,
 * or no server at all, to get refused, oversized and stalled downloads.
 */
#include "../device/devicetestenv.h"
#include "localservice.h"
#include "testhttpserver.h"

#include "core/appconfig.h"
#include "web/feedmodel.h"
#include "web/feedreader.h"

#include <QtTest>

namespace {

// Debug messages captured while collectDebug is installed; init clears it so each test starts with
// an empty list.
QStringList debugMessages;

// Keeps only QtDebugMsg text and forwards nothing, so the fixtures test can count the lines that
// start with XML ERROR:.
void collectDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        debugMessages.append(message);
}

QString fixture(const QString &name)
{
    return QStringLiteral(LUMIVEX_SOURCE_DIR "/tests/data/feed/") + name;
}

// Reads one role from every row, in row order, so a whole column compares against an expected
// list; an empty model gives an empty list.
QStringList column(const FeedModel *model, int role)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->index(row).data(role).toString());
    return values;
}

} // namespace

class tst_FeedReader : public QObject
{
    Q_OBJECT

private:
    // Started once for the whole test case and stopped in cleanupTestCase; its folder holds the
    // feed.xml that serve writes.
    std::unique_ptr<LocalService> m_service;
    // Recreated in init and reset in cleanup, so every test function gets its own config path and
    // log.
    std::unique_ptr<DeviceTestEnv> m_env;

    // The service serves the fixture as its feed.
    void serve(const QString &name)
    {
        const QString target = m_service->folder() + QStringLiteral("/feed.xml");
        // QFile::copy does not overwrite an existing file, so without this removal a later test
        // would keep serving the previous fixture and the QVERIFY would fail.
        QFile::remove(target);
        QVERIFY(QFile::copy(fixture(name), target));
    }

    std::unique_ptr<FeedReader> loadedReader()
    {
        auto reader = std::make_unique<FeedReader>();
        // Waits only while loading, since a load that has already ended would emit no further
        // signal and the wait would run its full minute; the wait result is not checked, callers
        // assert loading() themselves.
        if (reader->loading()) {
            QSignalSpy done(reader.get(), &FeedReader::loadingChanged);
            done.wait(60000);
        }
        return reader;
    }

    // The read list as config.ini holds it, decoded by python3 from Qt's data-stream format.
    QStringList storedGuidsByPython()
    {
        AppConfig::destroyInstance(); // writes the file
        QProcess python;
        python.start(QStringLiteral("python3"),
                     { QStringLiteral(LUMIVEX_SOURCE_DIR "/tests/web/decodereadlist.py"),
                       m_env->configPath() });
        python.waitForFinished(60000);
        // Destroying the instance left the config unloaded, so it is loaded again from the same
        // path for the rest of the test.
        AppConfig::instance()->load(m_env->configPath());
        const QJsonArray array = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
        QStringList guids;
        for (const QJsonValue &value : array)
            guids.append(value.toString());
        // On a nonzero exit the Python error text is appended as an extra entry, so the comparison
        // fails and shows it.
        if (python.exitCode() != 0)
            guids.append(QString::fromUtf8(python.readAllStandardError()));
        return guids;
    }

private slots:
    void initTestCase()
    {
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
    }
    void cleanupTestCase() { QVERIFY(m_service->stop()); }
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        AppConfig::instance()->setValue(QStringLiteral("web/feedUrl"),
                                        m_service->url().toString() + QStringLiteral("/news/rss"));
        NetworkManager::instance()->setServer(QStringLiteral("en"));
        debugMessages.clear();
        // failedDownloads raises this to 300 ms to reach the stalled-download path.
        FeedReader::setTimeout(0);
    }
    void cleanup() { m_env.reset(); }

    void fixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("guids");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("xmlError");

        QTest::newRow("empty") << "empty.xml" << QStringList() << QStringList() << false;
        // Only First and Third are expected, so an item whose GUID was already seen gives no
        // second row.
        QTest::newRow("one GUID twice") << "duplicate-guid.xml" << QStringList { "g1", "g3" }
                                        << QStringList { "First", "Third" } << false;
        // An item without a GUID still gives a row, with an empty GUID.
        QTest::newRow("no GUID") << "no-guid.xml" << QStringList { "" }
                                 << QStringList { "No GUID one" } << false;
        QTest::newRow("markup and line breaks in a title")
            << "html-title.xml" << QStringList { "g1" } << QStringList { "Big news & more" }
            << false;
        // Titles read as text, with or without markup: blanks and line breaks collapse, the
        // entities that the XML leaves in them are decoded, tags go.
        QTest::newRow("titles as text")
            << "plain-titles.xml" << QStringList { "p1", "p2", "p3", "p4" }
            << QStringList { "Plain title, two lines", "Tom & Jerry <3  > \"all\"",
                             QString::fromUtf8("Caf\u00e9 & bar"), "Styled title" }
            << false;
        // Items completed before the cut are kept.
        QTest::newRow("cut inside an item")
            << "truncated.xml" << QStringList { "g1" } << QStringList { "Whole" } << false;
        QTest::newRow("text ends at a zero byte")
            << "zero-byte.xml" << QStringList { "g1" } << QStringList { "Before the zero byte" }
            << false;
        // The fault is logged once as an XML ERROR, yet the item read before it stays in the
        // model.
        QTest::newRow("broken XML")
            << "broken.xml" << QStringList { "g1" } << QStringList { "Before the fault" } << true;
    }
    void fixtures()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, guids);
        QFETCH(QStringList, titles);
        QFETCH(bool, xmlError);
        serve(file);
        // The handler is installed only around the load and the previous one is restored right
        // after, because collectDebug swallows every message it receives.
        QtMessageHandler previous = qInstallMessageHandler(collectDebug);
        auto reader = loadedReader();
        qInstallMessageHandler(previous);

        QVERIFY(!reader->loading());
        QCOMPARE(column(reader->model(), FeedModel::GuidRole), guids);
        QCOMPARE(column(reader->model(), Qt::DisplayRole), titles);
        // The fresh environment stores no read list, so every row is new and newItems is true
        // exactly when the feed gave rows.
        QCOMPARE(reader->newItems(), !guids.isEmpty());
        QCOMPARE(reader->model()->hasNewItems(), !guids.isEmpty());
        const QStringList xmlErrors = debugMessages.filter(QStringLiteral("XML ERROR:"));
        QCOMPARE(xmlErrors.size(), xmlError ? 1 : 0);
        if (xmlError)
            QVERIFY2(xmlErrors.first().startsWith(QStringLiteral("XML ERROR: 4 :  \"")),
                     qPrintable(xmlErrors.first()));
    }

    void feedIsReadAwayFromTheGuiThread()
    {
        // A large feed is read on a worker: when the download has finished, the GUI thread
        // goes back to its events while the reader is still loading.
        serve(QStringLiteral("duplicate-guid.xml"));
        bool loadingAfterDownload = false;
        int rowsAfterDownload = -1;
        std::unique_ptr<FeedReader> reader;
        QObject guard;
        // The guard is the connection's context, so the connection ends when the test returns. The
        // queued lambda samples the reader at the first event-loop turn after the download
        // finishes; loading still true with zero rows there shows the parse had not finished on
        // the GUI thread.
        connect(NetworkManager::accessManager(), &QNetworkAccessManager::finished, &guard, [&] {
            QMetaObject::invokeMethod(
                &guard,
                [&] {
                    loadingAfterDownload = reader->loading();
                    rowsAfterDownload = reader->model()->rowCount();
                },
                Qt::QueuedConnection);
        });
        // Created after the connection is made; the lambdas capture the pointer by reference and
        // so see this reader.
        reader = std::make_unique<FeedReader>();
        QSignalSpy done(reader.get(), &FeedReader::loadingChanged);
        QVERIFY(done.wait(60000));
        QVERIFY(loadingAfterDownload);
        QCOMPARE(rowsAfterDownload, 0);
        QCOMPARE(column(reader->model(), FeedModel::GuidRole), (QStringList { "g1", "g3" }));
        QVERIFY(reader->newItems());
    }

    void readerGoesWhileTheFeedIsRead()
    {
        serve(QStringLiteral("duplicate-guid.xml"));
        QObject guard;
        auto reader = std::make_unique<FeedReader>();
        connect(NetworkManager::accessManager(), &QNetworkAccessManager::finished, &guard,
                [&] { QMetaObject::invokeMethod(&guard, [&] { reader.reset(); }, Qt::QueuedConnection); });
        QTRY_VERIFY(!reader);
        // Waiting for the pool and flushing posted events lets any work still running for the
        // deleted reader finish within this test.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
    }

    void itemFields()
    {
        serve(QStringLiteral("pubdate.xml"));
        auto reader = loadedReader();
        const FeedModel *model = reader->model();
        QCOMPARE(model->rowCount(), 2);
        // The first item's date is expected in UTC; the second has no valid date.
        QCOMPARE(model->item(0).pubDate, QDateTime(QDate(2003, 6, 10), QTime(4, 0), Qt::UTC));
        QVERIFY(!model->item(1).pubDate.isValid());
        QVERIFY(!model->index(1).data(FeedModel::PubDateRole).toDateTime().isValid());
        QCOMPARE(model->index(0).data(FeedModel::IsNewRole), QVariant(true));
        QCOMPARE(model->flags(model->index(0)), Qt::ItemIsEnabled);
        // A role the model does not handle gives an invalid QVariant.
        QVERIFY(!model->index(0).data(Qt::UserRole + 7).isValid());
        // Rows outside give a default item and no data.
        QCOMPARE(model->item(2).guid, QString());
        // Out-of-range rows, negative ones included, give a default item, which counts as new.
        QVERIFY(model->item(-1).isNew);
        QVERIFY(!model->data(model->index(0).sibling(2, 0), Qt::DisplayRole).isValid());
    }

    void readListIsKeptAtEachChange()
    {
        serve(QStringLiteral("duplicate-guid.xml"));
        // A GUID read in an earlier run, no longer in the feed.
        AppConfig::instance()->setValue(QStringLiteral("feed/guids"),
                                        FeedModel::encodeReadList({ "old" }));
        auto reader = loadedReader();
        QSignalSpy newItems(reader.get(), &FeedReader::newItemsChanged);
        reader->markRead(0);
        // Marking the same row twice appends g1 twice, as the stored list below shows;
        // newItemsChanged stays silent because g3 is still unread.
        reader->markRead(0);
        QCOMPARE(newItems.count(), 0); // g3 is still new
        // Stored while the reader lives, not only when it goes.
        QCOMPARE(storedGuidsByPython(), (QStringList { "old", "g1", "g1" }));
        // Replaces the list with the current feed's GUIDs, which drops "old", and emits
        // newItemsChanged once.
        reader->markAllRead();
        QCOMPARE(newItems.count(), 1);
        QVERIFY(!reader->newItems());
        QCOMPARE(storedGuidsByPython(), (QStringList { "g1", "g3" }));
        // A row past the end leaves the read list unchanged.
        reader->markRead(7); // outside: nothing
        QCOMPARE(reader->model()->readList(), (QStringList { "g1", "g3" }));

        // The next run knows them: nothing is new.
        reader.reset();
        // Loads the same feed again with the stored list, so both items now count as read.
        auto again = loadedReader();
        QCOMPARE(again->model()->rowCount(), 2);
        QVERIFY(!again->newItems());
        QCOMPARE(again->model()->index(1).data(FeedModel::IsNewRole), QVariant(false));
    }

    void markReadTurnsNewItemsOff()
    {
        serve(QStringLiteral("no-guid.xml"));
        auto reader = loadedReader();
        QVERIFY(reader->newItems());
        QSignalSpy newItems(reader.get(), &FeedReader::newItemsChanged);
        QSignalSpy changed(reader->model(), &FeedModel::dataChanged);
        reader->markRead(0);
        // Marking the only row read flips newItems once and emits one dataChanged.
        QCOMPARE(newItems.count(), 1);
        QVERIFY(!reader->newItems());
        QCOMPARE(changed.count(), 1);
    }

    void markAllReadOnAnEmptyModelKeepsTheList()
    {
        serve(QStringLiteral("empty.xml"));
        AppConfig::instance()->setValue(QStringLiteral("feed/guids"),
                                        FeedModel::encodeReadList({ "a", "a" }));
        auto reader = loadedReader();
        // With no rows the stored list is left as it was rather than cleared, duplicates included.
        reader->markAllRead();
        QCOMPARE(reader->model()->readList(), (QStringList { "a", "a" }));
    }

    void unreadableReadList_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // A count far beyond the bytes that follow it.
        QTest::newRow("huge count") << QByteArray("\xff\xff\xff\xf0", 4).toBase64();
        QTest::newRow("string longer than its bytes")
            << QByteArray("\x00\x00\x00\x01\x00\x00\x10\x00"
                          "ab",
                          10)
                   .toBase64();
        QTest::newRow("odd string length")
            << QByteArray("\x00\x00\x00\x01\x00\x00\x00\x01x", 9).toBase64();
        QTest::newRow("not Base64 at all") << QByteArray("***");
    }
    void unreadableReadList()
    {
        QFETCH(QByteArray, stored);
        AppConfig::instance()->setValue(QStringLiteral("feed/guids"), stored);
        serve(QStringLiteral("duplicate-guid.xml"));
        auto reader = loadedReader();
        // Stored data that cannot be decoded gives an empty read list, so every item of the feed
        // counts as new.
        QVERIFY(reader->model()->readList().isEmpty());
        QVERIFY(reader->newItems());
    }

    void failedDownloads_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("logged");
        // Mode -1 starts no server, and the URL keeps port 1 on localhost, where the connection is
        // refused.
        QTest::newRow("refused") << -1 << "Error downloding feed data: Connection refused";
        QTest::newRow("too large")
            << int(TestHttpServer::Immediate)
            << "Error downloding feed data: the feed is larger than 2097152 bytes";
        QTest::newRow("too slow") << int(TestHttpServer::Silent)
                                  << "Error downloding feed data: no complete answer within 300 ms";
    }
    void failedDownloads()
    {
        QFETCH(int, mode);
        QFETCH(QString, logged);
        std::unique_ptr<TestHttpServer> server;
        QUrl url(QStringLiteral("http://127.0.0.1:1/news/rss"));
        if (mode >= 0) {
            server = std::make_unique<TestHttpServer>(TestHttpServer::Mode(mode));
            // Items first, so that a reader that took the start would show them.
            QByteArray body = QByteArray("<rss><channel><item><guid>g</guid></item>")
                + QByteArray(int(FeedReader::maxFeedSize), ' ') + "</channel></rss>";
            server->answer = TestHttpServer::httpAnswer(body);
            url = server->url(QStringLiteral("/news/rss"));
        }
        AppConfig::instance()->setValue(QStringLiteral("web/feedUrl"), url.toString());
        NetworkManager::instance()->setServer(QStringLiteral("en"));
        // Matches the 300 ms in the logged message of the too slow row.
        FeedReader::setTimeout(300);
        auto reader = loadedReader();
        QVERIFY(!reader->loading());
        // Whatever the failure, the reader ends with no rows and no new items, and the expected
        // error text must be in the environment's log.
        QCOMPARE(reader->model()->rowCount(), 0);
        QVERIFY(!reader->newItems());
        QVERIFY2(m_env->logMessages().contains(logged), qPrintable(m_env->log()));
    }
};

QTEST_GUILESS_MAIN(tst_FeedReader)
#include "tst_feedreader.moc"
