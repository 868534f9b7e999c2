/*
 * Tests the scan journal, a file in the application folder's cache that holds one series while it
 * is measured: writeScanJournal starts it with the person's and the experiment's details,
 * appendScanJournalRecord adds records, and loadScanJournal turns it back into an offline DataFile
 * plus login and card id. resendScanJournal hands that DataFile to a ScanJournalUploader off the
 * calling thread and, from the outcome, deletes or keeps the journal; FakeUploader stands in for
 * the service. Each test starts with no journal, and the application folder points into a
 * temporary directory for the whole run.
 */
#include "core/fileutils.h"
#include "data/datafile.h"
#include "data/scanjournal.h"
#include "data/scanjournaluploader.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

// Lets ScanJournalResend values travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(ScanJournalResend)

namespace {

// Stands in for the web service: records what it was asked and answers as told.
class FakeUploader : public ScanJournalUploader
{
public:
    // The resend compares this with the login stored in the journal; an empty value counts as
    // nobody logged in.
    QString currentLogin() const override { return login; }

    // Called by resendScanJournal on a worker thread, so every record is taken under the mutex;
    // the copied name, offline data and length let the tests check what the service would have
    // received.
    int uploadExperiment(DataFile *dataFile, int cardId) override
    {
        QMutexLocker lock(&mutex);
        ++calls;
        uploadedCard = cardId;
        uploadedName = dataFile->userName();
        uploadedData = dataFile->offlineDataString();
        uploadedLength = dataFile->expLength();
        uploadThread = QThread::currentThread();
        // Runs inside the upload, letting a test block it or change the journal while the send is
        // in flight.
        if (duringUpload)
            duringUpload();
        // 0 is taken as accepted; the data rows treat -1 and 12 as failures.
        return result;
    }

    QString login;
    int result = 0;
    std::function<void()> duringUpload;

    QMutex mutex;
    int calls = 0;
    int uploadedCard = 0;
    QString uploadedName;
    QString uploadedData;
    int uploadedLength = 0;
    QThread *uploadThread = nullptr;
};

// A leap-day time with milliseconds at +01:00, so a round trip shows that the date, the
// milliseconds and the UTC conversion survive.
const QDateTime createdAt(QDate(2024, 2, 29), QTime(23, 30, 15, 250), Qt::OffsetFromUTC, 3600);

// Starts a journal for card 42 with a non-Latin name, sex 1 and chip "0042", fixing the values the
// tests read back.
void startJournal(const QString &login = QStringLiteral("ann"),
                  ExperimentTypes::Type type = ExperimentTypes::ENVIRONMENT_SCAN)
{
    QVERIFY(writeScanJournal(login, 42, QStringLiteral("Анна Ö"), 1, QDate(1985, 7, 20),
                             QStringLiteral("0042"), createdAt, type));
}

// Builds a measurement record "seconds;area;intensity": measurement(1000, 1500, 0.25) gives
// "1000;1500;0.25". Label records start with "lbl" instead.
QString measurement(qint64 seconds, int area, double intensity)
{
    return QStringLiteral("%1;%2;%3").arg(seconds).arg(area).arg(intensity);
}

ScanJournalResend resendWith(const std::shared_ptr<FakeUploader> &uploader)
{
    // Blocks the test until the worker has finished, so the outcome, call count and journal state
    // are final when compared.
    QFuture<ScanJournalResend> future = resendScanJournal(uploader);
    future.waitForFinished();
    return future.result();
}

} // namespace

class tst_ScanJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid());
        // Redirects the application folder into the temporary directory, so the journal never
        // touches a real cache; both checks confirm the path is built from the override.
        setAppDirPathOverride(m_dataDir.path());
        QVERIFY(scanJournalPath().startsWith(m_dataDir.path()));
        QVERIFY(scanJournalPath().endsWith(QStringLiteral("/cache/tmpdata.tmp")));
    }
    void cleanupTestCase() { setAppDirPathOverride(QString()); }
    // Removing the journal before each test keeps the tests independent of their order.
    void init() { removeScanJournal(); }

    void writtenAndReadBack()
    {
        startJournal();
        QVERIFY(scanJournalExists());
        const QStringList records { measurement(1000, 1500, 0.25),
                                    QStringLiteral("lbl;0;breathe in"),
                                    measurement(1600, 1520, 12.125) };
        for (const QString &record : records)
            QVERIFY(appendScanJournalRecord(record));

        DataFile data;
        QString login;
        int cardId = 0;
        QVERIFY(loadScanJournal(&data, login, cardId));
        QCOMPARE(login, QStringLiteral("ann"));
        QCOMPARE(cardId, 42);
        // The loaded experiment is named after the journal file itself.
        QCOMPARE(data.fileName(), scanJournalPath());
        QCOMPARE(data.userName(), QStringLiteral("Анна Ö"));
        QCOMPARE(data.userSex(), 1);
        QCOMPARE(data.userBirthday(), QDate(1985, 7, 20));
        QCOMPARE(data.chipId(), QStringLiteral("0042"));
        QCOMPARE(data.created(), createdAt);
        // createdAt had a +01:00 offset; it comes back as the same instant in UTC, which QDateTime
        // equality accepts across time specs.
        QCOMPARE(data.created().timeSpec(), Qt::UTC);
        QCOMPARE(data.modified(), data.created());
        QCOMPARE(data.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
        QVERIFY(data.isOffline());
        QVERIFY(data.comments().isEmpty());
        // Records keep their order, each preceded by the splitter, and the label record is carried
        // as it was written.
        QCOMPARE(data.offlineDataString(),
                 QStringLiteral("!expdatasplitter!1000;1500;0.25!expdatasplitter!lbl;0;breathe in"
                                "!expdatasplitter!1600;1520;12.125"));
        // The length is the last measurement's seconds minus the first's, 1600 - 1000 = 600; the
        // label between them does not count.
        QCOMPARE(data.expLength(), 600);
    }

    void independentReaderDecodesTheBytes()
    {
        startJournal();
        QVERIFY(appendScanJournalRecord(measurement(1700000000, 1, 0.5)));
        QVERIFY(appendScanJournalRecord(QStringLiteral("lbl;0;Ü \U0001F600")));

        QProcess python;
        // A separate Python reader decodes the raw file, so the byte layout is checked apart from
        // loadScanJournal; a record with a character outside the Basic Multilingual Plane tests
        // the text encoding.
        python.start(QStringLiteral("python3"),
                     { QStringLiteral(LUMIVEX_TEST_DATA_DIR "/journal/read_journal.py"),
                       scanJournalPath() });
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        const QJsonObject decoded =
            QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        QCOMPARE(decoded.value(QStringLiteral("login")).toString(), QStringLiteral("ann"));
        QCOMPARE(decoded.value(QStringLiteral("cardId")).toInt(), 42);
        QCOMPARE(decoded.value(QStringLiteral("name")).toString(), QStringLiteral("Анна Ö"));
        QCOMPARE(decoded.value(QStringLiteral("sex")).toInt(), 1);
        QCOMPARE(decoded.value(QStringLiteral("birthday")).toString(),
                 QStringLiteral("1985-07-20"));
        QCOMPARE(decoded.value(QStringLiteral("chipId")).toString(), QStringLiteral("0042"));
        // Stored in UTC: 23:30:15.250 at +01:00 is 22:30:15.250 UTC.
        QCOMPARE(decoded.value(QStringLiteral("created")).toString(),
                 QStringLiteral("2024-02-29T22:30:15.250"));
        // 1 is the value of Qt::UTC.
        QCOMPARE(decoded.value(QStringLiteral("createdSpec")).toInt(), 1);
        // 1 is how ENVIRONMENT_SCAN, the type startJournal uses by default, is stored.
        QCOMPARE(decoded.value(QStringLiteral("type")).toInt(), 1);
        const QJsonArray records = decoded.value(QStringLiteral("records")).toArray();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).toString(), QStringLiteral("1700000000;1;0.5"));
        QCOMPARE(records.at(1).toString(), QStringLiteral("lbl;0;Ü \U0001F600"));
    }

    void seriesLength_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("length");

        // Length is counted only for an environment series with at least two measurements, from
        // the first to the last of them; labels anywhere are skipped, as in "label first": 1900 -
        // 1000 = 900.
        QTest::newRow("two measurements") << 1 << QStringList { "1000;5;1", "1600;5;1" } << 600;
        QTest::newRow("label at the end")
            << 1 << QStringList { "1000;5;1", "1600;5;1", "lbl;1;end" } << 600;
        QTest::newRow("label first")
            << 1 << QStringList { "lbl;-1;start", "1000;5;1", "1900;5;1" } << 900;
        QTest::newRow("one measurement and a label")
            << 1 << QStringList { "1000;5;1", "lbl;0;x" } << 0;
        QTest::newRow("one record") << 1 << QStringList { "1000;5;1" } << 0;
        QTest::newRow("labels only") << 1 << QStringList { "lbl;0;a", "lbl;0;b" } << 0;
        QTest::newRow("not an environment series")
            << 2 << QStringList { "1000;5;1", "1600;5;1" } << 0;
        // The true span, 4294967295 seconds, does not fit an int, so the stored length stops at
        // the int maximum.
        QTest::newRow("held in int range")
            << 1 << QStringList { "-2147483648;5;1", "2147483647;5;1" }
            << std::numeric_limits<int>::max();
    }
    void seriesLength()
    {
        QFETCH(int, type);
        QFETCH(QStringList, records);
        QFETCH(int, length);

        startJournal(QStringLiteral("ann"), static_cast<ExperimentTypes::Type>(type));
        for (const QString &record : records)
            QVERIFY(appendScanJournalRecord(record));
        DataFile data;
        QString login;
        int cardId = 0;
        QVERIFY(loadScanJournal(&data, login, cardId));
        QCOMPARE(data.expLength(), length);
    }

    // A series cut short by a crash becomes the offline data of an experiment that can be
    // stored and read back like any offline experiment.
    void interruptedSeriesBecomesOfflineData()
    {
        startJournal();
        QString expected;
        for (int i = 0; i < 50; ++i) {
            // Seconds rise by one per record over 50 records, so the length is 49; intensities
            // step by eighths, so i = 20 gives 12.5.
            const QString record = measurement(1700000000 + i, 1000 + i, 10.0 + i / 8.0);
            QVERIFY(appendScanJournalRecord(record));
            expected += QStringLiteral("!expdatasplitter!") + record;
            // A label after record 20 checks that labels keep their place among the measurements.
            if (i == 20) {
                QVERIFY(appendScanJournalRecord(QStringLiteral("lbl;20;eyes closed")));
                expected += QStringLiteral("!expdatasplitter!lbl;20;eyes closed");
            }
        }
        // The program ends here without saving the series.

        DataFile data;
        QString login;
        int cardId = 0;
        QVERIFY(loadScanJournal(&data, login, cardId));
        QCOMPARE(data.offlineDataString(), expected);
        QCOMPARE(data.expLength(), 49);

        QTemporaryDir dir;
        data.setFileName(dir.filePath(QStringLiteral("off_0.lvd")));
        // Saving and reloading must keep the offline data, type, length and chip id recovered from
        // the journal.
        QVERIFY(data.saveFile());
        DataFile stored;
        QVERIFY(stored.load(data.fileName()));
        QVERIFY(stored.isOffline());
        QCOMPARE(stored.offlineDataString(), expected);
        QCOMPARE(stored.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
        QCOMPARE(stored.expLength(), 49);
        QCOMPARE(stored.chipId(), QStringLiteral("0042"));
    }

    void appendWithoutJournalCreatesNothing()
    {
        // Appending with no journal reports success yet creates no file, and loading then finds
        // nothing.
        QVERIFY(appendScanJournalRecord(QStringLiteral("1000;5;1")));
        QVERIFY(!scanJournalExists());
        DataFile data;
        QString login;
        int cardId = 0;
        QVERIFY(!loadScanJournal(&data, login, cardId));
    }

    void newSeriesReplacesTheJournal()
    {
        startJournal(QStringLiteral("old"));
        QVERIFY(appendScanJournalRecord(QStringLiteral("1000;5;1")));
        // Starting a new series discards the old records together with the old login.
        startJournal(QStringLiteral("new"));
        DataFile data;
        QString login;
        int cardId = 0;
        QVERIFY(loadScanJournal(&data, login, cardId));
        QCOMPARE(login, QStringLiteral("new"));
        QVERIFY(data.offlineDataString().isEmpty());
    }

    void damagedJournalReadsWhatItCan()
    {
        startJournal();
        QVERIFY(appendScanJournalRecord(QStringLiteral("1000;5;1")));
        QVERIFY(appendScanJournalRecord(QStringLiteral("1600;5;1")));
        {
            // A record whose byte count claims far more than the file holds.
            QFile file(scanJournalPath());
            QVERIFY(file.open(QIODevice::Append));
            QDataStream out(&file);
            // Writes a length field far beyond the file's end followed by two more bytes; loading
            // must still succeed and keep the two complete records before it.
            out << quint32(0x7FFFFFF0) << quint16(0x41);
        }
        DataFile data;
        QString login;
        int cardId = 0;
        QVERIFY(loadScanJournal(&data, login, cardId));
        QCOMPARE(data.offlineDataString(),
                 QStringLiteral("!expdatasplitter!1000;5;1!expdatasplitter!1600;5;1"));

        // Cut inside the header: the fields before the cut are read, no record.
        QFile file(scanJournalPath());
        // The test expects the login and card id inside the first 14 bytes and the experiment type
        // beyond them, which then reads as UNKNOWN_SCAN.
        QVERIFY(file.resize(14));
        DataFile cut;
        QVERIFY(loadScanJournal(&cut, login, cardId));
        QCOMPARE(login, QStringLiteral("ann"));
        QCOMPARE(cardId, 42);
        QVERIFY(cut.offlineDataString().isEmpty());
        QCOMPARE(cut.expType(), ExperimentTypes::UNKNOWN_SCAN);
    }

    void resend_data()
    {
        QTest::addColumn<QString>("storedLogin");
        QTest::addColumn<QString>("currentLogin");
        QTest::addColumn<bool>("withRecords");
        QTest::addColumn<int>("serviceResult");
        QTest::addColumn<ScanJournalResend>("outcome");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("journalKept");

        // Accepted by the service: one call, and the journal is removed.
        QTest::newRow("accepted") << "ann"
                                  << "ann" << true << 0 << ScanJournalResend::Sent << 1 << false;
        // Any nonzero service result, -1 or 12, gives SendFailed and the journal stays on disk.
        QTest::newRow("call failed")
            << "ann"
            << "ann" << true << -1 << ScanJournalResend::SendFailed << 1 << true;
        QTest::newRow("refused") << "ann"
                                 << "ann" << true << 12 << ScanJournalResend::SendFailed << 1
                                 << true;
        // A stored login that differs from the current one, including either being empty, means no
        // call is made and the journal stays.
        QTest::newRow("another account")
            << "ann"
            << "bob" << true << 0 << ScanJournalResend::KeptForOtherAccount << 0 << true;
        QTest::newRow("nobody logged in")
            << "ann"
            << "" << true << 0 << ScanJournalResend::KeptForOtherAccount << 0 << true;
        QTest::newRow("stored without login")
            << ""
            << "ann" << true << 0 << ScanJournalResend::KeptForOtherAccount << 0 << true;
        // A journal with no records is Discarded and removed whatever the account.
        QTest::newRow("no record")
            << "ann"
            << "ann" << false << 0 << ScanJournalResend::Discarded << 0 << false;
        QTest::newRow("no record, other account")
            << "ann"
            << "bob" << false << 0 << ScanJournalResend::Discarded << 0 << false;
    }
    void resend()
    {
        QFETCH(QString, storedLogin);
        QFETCH(QString, currentLogin);
        QFETCH(bool, withRecords);
        QFETCH(int, serviceResult);
        QFETCH(ScanJournalResend, outcome);
        QFETCH(int, calls);
        QFETCH(bool, journalKept);

        startJournal(storedLogin);
        if (withRecords) {
            QVERIFY(appendScanJournalRecord(QStringLiteral("1000;5;1")));
            QVERIFY(appendScanJournalRecord(QStringLiteral("1600;5;1")));
        }
        auto uploader = std::make_shared<FakeUploader>();
        uploader->login = currentLogin;
        uploader->result = serviceResult;

        QCOMPARE(resendWith(uploader), outcome);
        QCOMPARE(uploader->calls, calls);
        QCOMPARE(scanJournalExists(), journalKept);
        // The uploaded fields are checked only when a call was made; 600 is 1600 - 1000.
        if (calls > 0) {
            QCOMPARE(uploader->uploadedCard, 42);
            QCOMPARE(uploader->uploadedName, QStringLiteral("Анна Ö"));
            QCOMPARE(uploader->uploadedData,
                     QStringLiteral("!expdatasplitter!1000;5;1!expdatasplitter!1600;5;1"));
            QCOMPARE(uploader->uploadedLength, 600);
        }
    }

    void resendWithoutJournal()
    {
        auto uploader = std::make_shared<FakeUploader>();
        uploader->login = QStringLiteral("ann");
        QCOMPARE(resendWith(uploader), ScanJournalResend::NoJournal);
        QCOMPARE(uploader->calls, 0);
    }

    void resendRunsOffTheCallingThread()
    {
        startJournal();
        QVERIFY(appendScanJournalRecord(QStringLiteral("1000;5;1")));
        auto uploader = std::make_shared<FakeUploader>();
        uploader->login = QStringLiteral("ann");
        QSemaphore entered;
        QSemaphore release;
        // entered signals that the upload has begun; release holds it there until the test lets it
        // go.
        uploader->duringUpload = [&] {
            entered.release();
            release.acquire();
        };

        QFuture<ScanJournalResend> future = resendScanJournal(uploader);
        // The call has returned while the service is still being waited for.
        QVERIFY(entered.tryAcquire(1, 10000));
        // Releasing only after this check keeps the future unfinished at the moment it is tested.
        QVERIFY(!future.isFinished());
        release.release();
        future.waitForFinished();
        QCOMPARE(future.result(), ScanJournalResend::Sent);
        // The recorded thread differs from the test's own, and the accepted send removed the
        // journal.
        QVERIFY(uploader->uploadThread != QThread::currentThread());
        QVERIFY(!scanJournalExists());
    }

    void journalReplacedDuringResendIsKept()
    {
        startJournal(QStringLiteral("ann"));
        QVERIFY(appendScanJournalRecord(QStringLiteral("1000;5;1")));
        auto uploader = std::make_shared<FakeUploader>();
        uploader->login = QStringLiteral("ann");
        // A new series starts while the old one is being sent.
        uploader->duringUpload = [] {
            // Rewrites the journal for card 7 in the middle of the send.
            writeScanJournal(QStringLiteral("ann"), 7, QStringLiteral("New"), 0, QDate(2000, 1, 1),
                             QStringLiteral("1"), QDateTime::currentDateTimeUtc(),
                             ExperimentTypes::ENVIRONMENT_SCAN);
        };
        QCOMPARE(resendWith(uploader), ScanJournalResend::Sent);
        // Although the old series was Sent, the journal is not deleted: the one now on disk
        // belongs to the new series, as the card id 7 read back shows.
        QVERIFY(scanJournalExists());
        DataFile data;
        QString login;
        int cardId = 0;
        QVERIFY(loadScanJournal(&data, login, cardId));
        QCOMPARE(cardId, 7);
    }

private:
    // Serves as the application folder for the whole test case, so its lifetime covers every test.
    QTemporaryDir m_dataDir;
};

QTEST_GUILESS_MAIN(tst_ScanJournal)
#include "tst_scanjournal.moc"
