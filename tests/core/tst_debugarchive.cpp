/*
 * Tests the debug logger's image logging, image pruning and debug-archive creation, each test
 * inside a fresh LogFolder. Each test puts files into the folder, calls the logger, then inspects
 * the folder or the ZIP it wrote. ZIPs are read back by a python3 zipfile script, so the archive
 * is checked by an independent reader. initTestCase points XDG_DATA_HOME at a private temporary
 * directory, so the updater log path resolves there, and init removes that log so each test starts
 * without one.
 */
#include "core/debuglogger.h"
#include "debuglogfixture.h"

#include <QtTest>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <atomic>
#include <csignal>
#include <thread>
#include <sys/resource.h>

namespace {

// The tests expect this shared instance to write into the current test's LogFolder.
DebugLogger *logger()
{
    return DebugLogger::instance();
}

// Reads an archive with python's zipfile: names, contents (as SHA-256 and Base64), Unix modes,
// compression and the result of testzip().
const char ZipReport[] = R"(
import base64, hashlib, json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    entries = {}
    for info in z.infolist():
        entries[info.filename] = {
            "sha256": hashlib.sha256(z.read(info)).hexdigest(),
            "mode": (info.external_attr >> 16) & 0o777,
            "deflated": info.compress_type == zipfile.ZIP_DEFLATED,
            "data": base64.b64encode(z.read(info)).decode("ascii"),
        }
    print(json.dumps({"names": [i.filename for i in z.infolist()],
                      "entries": entries,
                      "testzip": z.testzip()}))
)";

// Returns an empty object on a timeout or a nonzero exit, and the tests then fail on a missing or
// wrong field. The reported mode is the low nine permission bits of the Unix attributes held in
// the upper 16 bits of external_attr.
QJsonObject zipReport(const QString &zipPath)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 { QStringLiteral("-c"), QLatin1String(ZipReport), zipPath });
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning("python3 failed: %s", python.readAllStandardError().constData());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A valid PNG of uniform grey, where seed only sets the grey level modulo 256.
QByteArray pngBytes(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(seed % 256);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Takes the list by value, so entry names can be compared without depending on the order inside
// the archive.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class tst_DebugArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The updater's log is looked up in the generic data location: keep it private.
        QVERIFY(m_dataHome.isValid());
        // Set before the first GenericDataLocation lookup, which on Linux honours XDG_DATA_HOME;
        // the comparison below confirms that it took effect.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                 m_dataHome.path());
        // Every archive check depends on python3 being on the PATH.
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty());
    }

    void init()
    {
        // A new folder per test, so files and images from one test never count in the next.
        m_folder = std::make_unique<LogFolder>();
        QVERIFY(m_folder->isValid());
        // Without this, an updater log written by an earlier test would appear in the next
        // archive.
        QFile::remove(DebugLogger::updaterLogFilePath());
    }
    void cleanup() { m_folder.reset(); }

    void updaterLogPath()
    {
        // The updater log sits at a fixed relative path under the generic data location.
        QCOMPARE(DebugLogger::updaterLogFilePath(),
                 m_dataHome.path() + QStringLiteral("/Tobrik/Fernlift/app.log"));
    }

    void writeImage_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("camera frame") << QString();
        QTest::newRow("incomplete frame") << QStringLiteral("bad_");
    }
    void writeImage()
    {
        QFETCH(QString, prefix);
        QImage frame(64, 48, QImage::Format_Grayscale8);
        frame.fill(90);
        // One marked pixel at (3, 4) shows that the saved file holds this frame's pixels and not
        // merely its size.
        frame.scanLine(4)[3] = 200;
        if (prefix.isEmpty())
            logger()->writeImage(frame);
        else
            logger()->writeImage(frame, prefix);

        const QStringList images = QDir(m_folder->logsPath()).entryList({ "*.png" }, QDir::Files);
        QCOMPARE(images.size(), 1);
        const QString name = images.first();
        // Expected name: the optional prefix, then three two-digit fields and three digits of
        // milliseconds, as in bad_12_34_56_789.png.
        const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(prefix)
                                         + QStringLiteral("\\d{2}_\\d{2}_\\d{2}_\\d{3}\\.png$"));
        QVERIFY2(pattern.match(name).hasMatch(), qPrintable(name));

        QImage saved(m_folder->path(name));
        QCOMPARE(saved.size(), frame.size());
        QCOMPARE(qGray(saved.pixel(3, 4)), 200);
        QCOMPARE(qGray(saved.pixel(0, 0)), 90);

        // The log gets exactly one line naming the file and the image size.
        QCOMPARE(logShape(readText(m_folder->logFile())),
                 QStringLiteral("{T}Image: %1 (64x48)\n").arg(name));
    }

    void newestImagesAreKept()
    {
        // 200 pictures, made oldest first but named so that their names sort the other way:
        // pruning must go by age, not by name, and count every PNG file as a debug image.
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        const QByteArray png = pngBytes(2, 2, 1);
        // frame_199 gets the oldest time, base + 0 s, and frame_000 the newest, base + 199 s.
        for (int i = 0; i < 200; ++i) {
            const QString path = m_folder->path(
                QStringLiteral("frame_%1.png").arg(199 - i, 3, 10, QLatin1Char('0')));
            QVERIFY(writeBytes(path, png));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The file is opened only so that its modification time can be set.
            QVERIFY(file.setFileTime(base.addSecs(i), QFileDevice::FileModificationTime));
        }
        // A PNG in a subfolder and a text file must both survive: pruning looks only at PNG files
        // directly in the folder.
        QVERIFY(QDir().mkpath(m_folder->path("sub")));
        QVERIFY(writeBytes(m_folder->path("sub/old.png"), png));
        QVERIFY(writeBytes(m_folder->path("notes.txt"), "kept"));

        // Pruning leaves 199 of the 200 older files and the new picture makes 200 again, so
        // exactly the oldest, frame_199, goes.
        logger()->writeImage(QImage(8, 8, QImage::Format_Grayscale8));

        const QStringList images = QDir(m_folder->logsPath()).entryList({ "*.png" }, QDir::Files);
        QCOMPARE(images.size(), 200);
        QVERIFY(!images.contains(QStringLiteral("frame_199.png"))); // the oldest
        for (int i = 0; i < 199; ++i)
            QVERIFY(
                images.contains(QStringLiteral("frame_%1.png").arg(i, 3, 10, QLatin1Char('0'))));
        QVERIFY(QFileInfo::exists(m_folder->path("sub/old.png")));
        QVERIFY(QFileInfo::exists(m_folder->path("notes.txt")));

        // And the next picture pushes out the next oldest.
        // The names carry the time to the millisecond: once the clock has moved past the
        // millisecond of the last picture, the next one gets a name of its own.
        const qint64 lastWritten = QDateTime::currentMSecsSinceEpoch();
        // QTRY_VERIFY polls, so this returns as soon as the clock has moved on.
        QTRY_VERIFY(QDateTime::currentMSecsSinceEpoch() > lastWritten);
        logger()->writeImage(QImage(8, 8, QImage::Format_Grayscale8));
        const QStringList after = QDir(m_folder->logsPath()).entryList({ "*.png" }, QDir::Files);
        QCOMPARE(after.size(), 200);
        // frame_198 is now the oldest left, and frame_000, the newest of the old set, stays.
        QVERIFY(!after.contains(QStringLiteral("frame_198.png")));
        QVERIFY(after.contains(QStringLiteral("frame_000.png")));
    }

    void pruneKeepsFewerThanTheLimit_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("left");
        // The limit is 200: a folder below it is untouched, while at or above it pruning goes down
        // to 199, leaving room for one more picture.
        QTest::newRow("199 stay") << 199 << 199;
        QTest::newRow("200 become 199") << 200 << 199;
        QTest::newRow("205 become 199") << 205 << 199;
    }
    void pruneKeepsFewerThanTheLimit()
    {
        QFETCH(int, present);
        QFETCH(int, left);
        const QByteArray png = pngBytes(1, 1, 0);
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < present; ++i) {
            const QString path =
                m_folder->path(QStringLiteral("%1.png").arg(i, 3, 10, QLatin1Char('0')));
            QVERIFY(writeBytes(path, png));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(base.addSecs(i), QFileDevice::FileModificationTime));
        }
        logger()->pruneImages(m_folder->logsPath());
        const QStringList images =
            QDir(m_folder->logsPath()).entryList({ "*.png" }, QDir::Files, QDir::Name);
        QCOMPARE(images.size(), left);
        // The oldest went.
        QCOMPARE(images.first(),
                 QStringLiteral("%1.png").arg(present - left, 3, 10, QLatin1Char('0')));
    }

    void archiveHoldsTheLogFolderAndTheUpdaterLog()
    {
        // 200 lines make the log long enough for compression to shrink it.
        for (int i = 0; i < 200; ++i)
            logger()->write(QStringLiteral("line %1 of the session").arg(i));
        QVERIFY(writeBytes(m_folder->path("debug_old.txt"), "previous session\n"));
        QVERIFY(writeBytes(m_folder->path("notes.txt"), "hi"));
        const QByteArray png = pngBytes(32, 32, 7);
        QVERIFY(writeBytes(m_folder->path("12_00_00_000.png"), png));
        // Gives the picture mode 0640, which the archive entry must carry.
        QVERIFY(QFile::setPermissions(m_folder->path("12_00_00_000.png"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // The archive takes only .txt and .png files directly in the log folder, plus the updater
        // log, so this .log file and the subfolder's file must be left out.
        QVERIFY(writeBytes(m_folder->path("ignored.log"), "not a text or picture file"));
        QVERIFY(QDir().mkpath(m_folder->path("sub")));
        QVERIFY(writeBytes(m_folder->path("sub/deeper.txt"), "not directly in the folder"));

        const QString updaterLog = DebugLogger::updaterLogFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(updaterLog).path()));
        QVERIFY(writeBytes(updaterLog, "updater started\n"));

        const QString zipPath =
            m_folder->dataPath() + QStringLiteral("/Debug_information_2024-05-01.zip");
        QVERIFY(logger()->saveDebugInfo(zipPath));

        const QJsonObject report = zipReport(zipPath);
        QVERIFY(!report.isEmpty());
        // testzip returns None only when every entry's CRC checks out.
        QVERIFY(report.value("testzip").isNull());
        QStringList names;
        for (const QJsonValue &name : report.value("names").toArray())
            names << name.toString();
        QCOMPARE(
            sorted(names),
            sorted({ "debug.txt", "debug_old.txt", "notes.txt", "12_00_00_000.png", "app.log" }));

        const QJsonObject entries = report.value("entries").toObject();
        const QStringList logFiles { "debug.txt", "debug_old.txt", "notes.txt",
                                     "12_00_00_000.png" };
        for (const QString &name : logFiles) {
            const QJsonObject entry = entries.value(name).toObject();
            QCOMPARE(entry.value("sha256").toString(), sha256Of(readBytes(m_folder->path(name))));
        }
        QCOMPARE(entries.value("app.log").toObject().value("sha256").toString(),
                 sha256Of("updater started\n"));

        // The entries carry the files' permissions.
        QCOMPARE(entries.value("12_00_00_000.png").toObject().value("mode").toInt(), 0640);
        const QFile::Permissions textPermissions = QFile::permissions(m_folder->path("notes.txt"));
        // The expected mode is rebuilt from the permissions the file actually got, since its
        // creation mode depends on the process umask.
        QCOMPARE(entries.value("notes.txt").toObject().value("mode").toInt(),
                 (textPermissions & QFile::ReadOwner ? 0400 : 0)
                     | (textPermissions & QFile::WriteOwner ? 0200 : 0)
                     | (textPermissions & QFile::ReadGroup ? 040 : 0)
                     | (textPermissions & QFile::ReadOther ? 04 : 0));
        // Automatic compression: the long log shrinks, the two-byte note is stored.
        QVERIFY(entries.value("debug.txt").toObject().value("deflated").toBool());
        // The two-byte note is stored uncompressed.
        QVERIFY(!entries.value("notes.txt").toObject().value("deflated").toBool());
    }

    void archiveWithoutUpdaterLog()
    {
        logger()->write(QStringLiteral("only the log"));
        const QString zipPath = m_folder->dataPath() + QStringLiteral("/Debug_information_1.zip");
        // A non-ZIP file already at the target must be replaced, since python3 could not read the
        // result otherwise.
        QVERIFY(writeBytes(zipPath, "an older archive"));
        QVERIFY(logger()->saveDebugInfo(zipPath));

        const QJsonObject report = zipReport(zipPath);
        QVERIFY(report.value("testzip").isNull());
        // With no updater log, the archive holds only the session log.
        QCOMPARE(report.value("names").toArray(), QJsonArray { "debug.txt" });
        QCOMPARE(report.value("entries")
                     .toObject()
                     .value("debug.txt")
                     .toObject()
                     .value("sha256")
                     .toString(),
                 sha256Of(readBytes(m_folder->logFile())));
    }

    void archiveThatCannotBeCreated()
    {
        logger()->write(QStringLiteral("log"));
        const QString zipPath =
            m_folder->dataPath() + QStringLiteral("/missing/folder/Debug_information_1.zip");
        // The parent folders do not exist, so saving fails and must leave no file behind.
        QVERIFY(!logger()->saveDebugInfo(zipPath));
        QVERIFY(!QFileInfo::exists(zipPath));
    }

    void archiveEntryThatCannotBeWritten()
    {
        // A picture that cannot be compressed, larger than the file size the process may write.
        QByteArray noise(400 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(7);
        // Seeded random bytes do not compress, so the entry stays larger than the 64 KiB limit set
        // below.
        generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QVERIFY(writeBytes(m_folder->path("10_00_00_000.png"), noise));
        logger()->write(QStringLiteral("log"));
        const QString zipPath = m_folder->dataPath() + QStringLiteral("/Debug_information_2.zip");
        QVERIFY(writeBytes(zipPath, "an older archive"));

        rlimit previous {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        limited.rlim_cur = 64 * 1024;
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // test process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, so the previous one can be restored afterwards.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const bool saved = logger()->saveDebugInfo(zipPath);
        // Restored before any QVERIFY, because a failing check returns at once and would leave the
        // limit in place for later tests.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!saved);
        // Nothing half-written took the old archive's place.
        QCOMPARE(readBytes(zipPath), QByteArray("an older archive"));
        const QStringList strays =
            QDir(m_folder->dataPath()).entryList({ "Debug_information_2*" }, QDir::Files);
        // No temporary file sharing the archive's name may remain next to it either.
        QCOMPARE(strays, QStringList { "Debug_information_2.zip" });
    }

    void archiveWhileTheLogIsWritten()
    {
        // Writers keep logging while the archive is made: the archived log is a consistent
        // prefix of the final one.
        std::atomic<bool> stop { false };
        std::atomic<int> written { 0 };
        std::thread writer([&] {
            // Bounded, so that a slow machine never writes enough to rotate the log mid-test.
            for (int i = 0; !stop.load() && i < 50000; ++i) {
                logger()->write(QStringLiteral("busy %1").arg(i));
                written.fetch_add(1);
            }
        });
        // The archive is made only once the log exists: a busy machine may start the writer late.
        QDeadlineTimer deadline(30000);
        // Waits until 100 lines are written, for at most 30 s.
        while (written.load() < 100 && !deadline.hasExpired())
            QThread::msleep(1);
        const bool started = written.load() >= 100;
        const QString zipPath = m_folder->dataPath() + QStringLiteral("/Debug_information_3.zip");
        // Saves only if the writer got going, so a late writer fails the test instead of archiving
        // an almost empty log.
        const bool saved = started && logger()->saveDebugInfo(zipPath);
        // Stop and join before any QVERIFY: a failing check returns early, and destroying a
        // joinable std::thread would terminate the process.
        stop = true;
        writer.join();
        QVERIFY(started);
        QVERIFY(saved);
        const QJsonObject report = zipReport(zipPath);
        QVERIFY(report.value("testzip").isNull());
        QVERIFY2(report.value("names").toArray() == QJsonArray { "debug.txt" },
                 QJsonDocument(report.value("names").toArray()).toJson(QJsonDocument::Compact).constData());
        const QByteArray archived = QByteArray::fromBase64(report.value("entries")
                                                               .toObject()
                                                               .value("debug.txt")
                                                               .toObject()
                                                               .value("data")
                                                               .toString()
                                                               .toLatin1());
        QVERIFY(!archived.isEmpty());
        // A trailing newline shows that the archive never cut a line in half.
        QVERIFY(archived.endsWith('\n'));
        // The live log only grows, so the archived copy must be a prefix of it.
        QVERIFY(readBytes(m_folder->logFile()).startsWith(archived));
    }

private:
    // Private data home for the whole test case, removed when the test object is destroyed.
    QTemporaryDir m_dataHome;
    // Recreated for each test by init and released in cleanup.
    std::unique_ptr<LogFolder> m_folder;
};

QTEST_GUILESS_MAIN(tst_DebugArchive)
#include "tst_debugarchive.moc"
