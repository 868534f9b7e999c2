/*
 * Tests the file helpers: where the application and data folders lie, cleaning file names, handing
 * out unique names, listing and pruning files by pattern, age and total size, and whole-file
 * writes that keep the old file when they fail. It also covers checking that a ZIP archive is
 * whole, copying folders and turning INI groups into XML lines. Writes are made to fail with a
 * FullDisk and, for permission errors, with OrdinaryFileUser, which under root switches the
 * thread's Linux file-system identity for its lifetime. The application folder override is cleared
 * before each test and after the last, so no test sees another's folder.
 */
#include "core/fileutils.h"
#include "tests/fulldisk.h"

#include <QtTest>
#include <QBuffer>
#include <QFuture>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/fsuid.h>
#include <unistd.h>
#endif

namespace {

// Creates or overwrites path with content and, when modified is valid, sets its modification time;
// a file that cannot be opened records a test failure and returns early.
void touch(const QString &path, const QByteArray &content = "x",
           const QDateTime &modified = QDateTime())
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
    file.flush(); // a later buffered write would move the time again
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QStringList namesIn(const QString &folder)
{
    // Only files, sorted by name, so comparisons with a QStringList do not depend on the order the
    // directory returns.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Root passes every permission check, so a test that needs a folder it cannot write to takes an
// ordinary user's file-system identity on its own thread for a while (Linux: the fs user and
// group id; leaving uid 0 drops the file capabilities too). Not root: nothing to change.
class OrdinaryFileUser
{
public:
    OrdinaryFileUser()
    {
#ifdef Q_OS_LINUX
        // Not root: nothing changes, m_changed stays false and active() reports true.
        if (geteuid() != 0)
            return;
        // Set before switching, so the destructor restores root's ids even if the switch did not
        // take.
        m_changed = true;
        // The group id is changed while the file-system user id is still 0.
        setfsgid(Nobody);
        setfsuid(Nobody);
        // An invalid id changes nothing and returns the current one.
        m_active = setfsuid(uid_t(-1)) == Nobody;
#endif
    }
    ~OrdinaryFileUser()
    {
#ifdef Q_OS_LINUX
        if (m_changed) {
            // The user id goes back first, which gives root its file capabilities again before the
            // group id is reset.
            setfsuid(0);
            setfsgid(0);
        }
#endif
    }
    // False only when root could not give up its rights.
    bool active() const
    {
        return m_active || !m_changed;
    }

private:
    // The id both fs ids are switched to.
    static constexpr unsigned Nobody = 65534;
    // True once root's ids were changed and must be restored on destruction.
    bool m_changed = false;
    // True when the fs user id really became Nobody.
    bool m_active = false;
};

} // namespace

class tst_FileUtils : public QObject
{
    Q_OBJECT

private slots:
    // With the override empty, each test starts from the real application folder unless it sets
    // its own.
    void init() { setAppDirPathOverride(QString()); }
    void cleanupTestCase() { setAppDirPathOverride(QString()); }

    void dataFolderRule_data()
    {
        // create says whether the application folder exists; perUser says whether the data folder
        // should be the per-user AppDataLocation instead of the application folder. A folder under
        // "Program Files" in any letter case, also with "(x86)", counts as installed, and so does
        // a folder that does not exist.
        QTest::addColumn<QString>("appFolder");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("perUser");
        QTest::newRow("plain folder") << "Tools/App" << true << false;
        QTest::newRow("Program Files") << "Program Files/App" << true << true;
        QTest::newRow("lower case") << "program files/App" << true << true;
        QTest::newRow("x86") << "PROGRAM FILES (x86)/App" << true << true;
        QTest::newRow("not writable: missing") << "Gone/App" << false << true;
    }
    void dataFolderRule()
    {
        QFETCH(QString, appFolder);
        QFETCH(bool, create);
        QFETCH(bool, perUser);
        QTemporaryDir root;
        const QString app = root.filePath(appFolder);
        // "Gone/App" is left uncreated, so it cannot be written and the data goes to the per-user
        // folder.
        if (create)
            QVERIFY(QDir().mkpath(app));
        setAppDirPathOverride(app);
        // The override comes back with a separator appended.
        QCOMPARE(appDirPath(), app + QDir::separator());
        const QString expected = perUser
            ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QDir::separator()
            : app + QDir::separator();
        QCOMPARE(dataDirPath(), expected);
        // config.ini lives in whichever data folder was chosen.
        QCOMPARE(configFilePath(), expected + "config.ini");
    }

    void installedProgramUsesThePerUserFolder()
    {
        setAppDirPathOverride(QString());
        const QString perUser =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QDir::separator();
        // On Linux the data folder is always the user's: the test program's own folder is writable
        // and no "Program Files", and still the data goes to the per-user folder.
        QVERIFY(QFileInfo(QCoreApplication::applicationDirPath()).isWritable());
        QCOMPARE(dataDirPath(), perUser);
    }

    void subFoldersAreCreatedAndEndWithSeparator()
    {
        QTemporaryDir root;
        setAppDirPathOverride(root.path());
        // dataSubDirPath creates the sub-folder, while appSubDirPath below only builds the path
        // and leaves "plugins" uncreated.
        const QString logs = dataSubDirPath("logs");
        QCOMPARE(logs, root.path() + QDir::separator() + "logs" + QDir::separator());
        QVERIFY(QFileInfo(logs).isDir());
        QCOMPARE(appSubDirPath("plugins"), root.path() + "/plugins/");
        QVERIFY(!QFileInfo::exists(appSubDirPath("plugins")));
    }

    void sanitizeFileName_data()
    {
        // Characters Windows forbids in names, separators, quotes and control characters, U+0085
        // included, are dropped. Reserved device names in any case, with or without an extension,
        // become empty, but only whole names: "console.txt" is kept. Trailing dots and spaces are
        // trimmed, so "..." ends empty while "../etc" loses only its slash; non-ASCII letters
        // stay.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("forbidden characters") << "a:b*c?.txt"
                                              << "abc.txt";
        QTest::newRow("separators and quotes") << "x/y\\z\"<>|"
                                               << "xyz";
        QTest::newRow("control characters") << QString("a\x01"
                                                       "b\tc")
                + QChar(0x85) << "abc";
        QTest::newRow("dots only") << "..."
                                   << "";
        QTest::newRow("reserved") << "con.txt"
                                  << "";
        QTest::newRow("reserved upper case") << "CON.txt"
                                             << "";
        QTest::newRow("reserved mixed case") << "Lpt1"
                                             << "";
        QTest::newRow("reserved prefix is fine") << "console.txt"
                                                 << "console.txt";
        QTest::newRow("trailing dots and spaces") << "name. . "
                                                  << "name";
        QTest::newRow("parent reference") << "../etc"
                                          << "..etc";
        QTest::newRow("non-ASCII kept")
            << QString::fromUtf8("Müller Зоя.lvd") << QString::fromUtf8("Müller Зоя.lvd");
    }
    void sanitizeFileName()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(::sanitizeFileName(input), output);
    }

    void lowerFileSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        // The text after the last dot, in lower case; a name without a dot gives an empty suffix.
        QTest::newRow("upper") << "A.LVD"
                               << "lvd";
        QTest::newRow("last dot") << "a.tar.GZ"
                                  << "gz";
        QTest::newRow("none") << "README"
                              << "";
    }
    void lowerFileSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QCOMPARE(::lowerFileSuffix(name), suffix);
    }

    void uniqueFileNameSkipsTakenNames()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QDir::separator();
        // Names are not handed out twice: off_0 and, below, off_2 are returned without the test
        // making a file, yet later calls move past them, and off_1 is skipped because it exists on
        // disk. Passing true returns the bare name without folder and extension; a folder that
        // does not exist gives an empty string.
        QCOMPARE(uniqueFileName(folder, "off_", "lvd"), folder + "off_0.lvd");
        touch(folder + "off_1.lvd");
        QCOMPARE(uniqueFileName(folder, "off_", "lvd", true), QString("off_2"));
        QCOMPARE(uniqueFileName(folder, "off_", "lvd"), folder + "off_3.lvd");
        QCOMPARE(uniqueFileName(folder + "missing/", "off_", "lvd"), QString());
    }

    void uniqueFileNameIsNeverHandedOutTwice()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QDir::separator();
        auto claim = [folder] {
            QStringList names;
            for (int i = 0; i < 40; ++i)
                names << uniqueFileName(folder, "off_", "lvd");
            return names;
        };
        // Two threads claim 40 names each at the same time; all 80 must be distinct and none
        // empty.
        QFuture<QStringList> a = QtConcurrent::run(claim);
        QFuture<QStringList> b = QtConcurrent::run(claim);
        const QStringList all = a.result() + b.result();
        QCOMPARE(all.size(), 80);
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 80);
        QVERIFY(!all.contains(QString()));
    }

    void listFilesExcludesByNameOnly()
    {
        QTemporaryDir dir;
        // The folder's own name contains the exclusion text; that must not hide its files.
        const QString folder = dir.filePath("off_cache");
        QVERIFY(QDir().mkpath(folder));
        touch(folder + "/a.lvd");
        touch(folder + "/off_1.lvd");
        touch(folder + "/OFF_2.lvd");
        touch(folder + "/Off_3.LVD");
        touch(folder + "/b.png");
        QVERIFY(QFile::link(folder + "/a.lvd", folder + "/link.lvd"));
        QVERIFY(QDir().mkpath(folder + "/sub.lvd"));

        QStringList names;
        for (const QFileInfo &info :
             listFiles(folder + QDir::separator(), { "*.lvd" }, "off_", QDir::Name))
            names << info.fileName();
        // Only a.lvd is left: the exclusion matches off_1 and OFF_2 by file name in any case,
        // Off_3.LVD is out as well, and neither the link nor the sub.lvd folder is listed. The
        // folder name off_cache contains the exclusion text without hiding anything.
        QCOMPARE(names, QStringList { "a.lvd" });
        const QFileInfoList all = listFiles(folder, { "*.lvd", "*.LVD" }, QString(), QDir::Name);
        // Without an exclusion the four real .lvd files are listed, still without the link or the
        // folder, and a path without a trailing separator works too. QDir::Name sorts
        // case-sensitively, so upper-case OFF_2 comes before a.lvd.
        QCOMPARE(all.size(), 4);
        QCOMPARE(all.first().absoluteFilePath(), folder + "/OFF_2.lvd");
    }

    void removeFilesOlderThan()
    {
        QTemporaryDir dir;
        const QDateTime now = QDateTime::currentDateTime();
        touch(dir.filePath("old.png"), "x", now.addDays(-10));
        touch(dir.filePath("new.png"), "x", now);
        touch(dir.filePath("off_old.png"), "x", now.addDays(-10));
        touch(dir.filePath("old.txt"), "x", now.addDays(-10));
        ::removeFilesOlderThan(dir.path(), { "*.png" }, "off_", now.addDays(-1));
        // Only old.png goes: new.png is newer than the cutoff, off_old.png is excluded by name and
        // old.txt does not match the pattern.
        QCOMPARE(namesIn(dir.path()), (QStringList { "new.png", "off_old.png", "old.txt" }));
        ::removeFilesOlderThan(dir.path(), { "*.png" }, "off_", QDateTime());
        QCOMPARE(namesIn(dir.path()), (QStringList { "off_old.png", "old.txt" }));
    }

    void limitDirectorySizeDeletesOldestFirst()
    {
        QTemporaryDir dir;
        const QDateTime now = QDateTime::currentDateTime();
        touch(dir.filePath("a.bin"), QByteArray(100, 'a'), now.addSecs(-300));
        touch(dir.filePath("b.bin"), QByteArray(100, 'b'), now.addSecs(-200));
        touch(dir.filePath("c.bin"), QByteArray(100, 'c'), now.addSecs(-100));
        touch(dir.filePath("off_1.bin"), QByteArray(500, 'o'), now.addSecs(-900));
        touch(dir.filePath("keep.txt"), QByteArray(500, 'k'), now.addSecs(-900));

        // A limit of 0 removes nothing.
        limitDirectorySize(dir.path(), 0, { "*.bin" }, "off_");
        QCOMPARE(namesIn(dir.path()).size(), 5);
        // Only a, b and c count: 300 bytes. Deleting the oldest, a.bin, leaves 200, which is under
        // 250. off_1.bin and keep.txt are 500 bytes each; counted, they would have pushed the
        // total over the limit.
        limitDirectorySize(dir.path(), 250, { "*.bin" }, "off_");
        QCOMPARE(namesIn(dir.path()), (QStringList { "b.bin", "c.bin", "keep.txt", "off_1.bin" }));
        // With a limit of 1, b.bin goes (200 to 100) and then c.bin (100 to 0); the excluded and
        // unmatched files stay.
        limitDirectorySize(dir.path(), 1, { "*.bin" }, "off_");
        QCOMPARE(namesIn(dir.path()), (QStringList { "keep.txt", "off_1.bin" }));
    }

    void wholeFileWrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        QVERIFY(writeTextFile(path, QString::fromUtf8("Grüße\nzwei")));
        QCOMPARE(readFileBytes(path),
                 QString::fromUtf8("Grüße\nzwei").toUtf8()); // no byte-order mark
        // Lines are split at the newline, without the line break.
        QCOMPARE(readTextLines(path), (QStringList { QString::fromUtf8("Grüße"), "zwei" }));
        QCOMPARE(fileSizeOf(path), qint64(QString::fromUtf8("Grüße\nzwei").toUtf8().size()));
        QCOMPARE(fileToBase64(path), QString::fromLatin1(readFileBytes(path).toBase64()));
        // A shorter write replaces the whole file; nothing of the longer old text is left after
        // "short".
        QVERIFY(writeFileBytes(path, "short"));
        QCOMPARE(readFileBytes(path), QByteArray("short"));
        // A missing file reads as empty bytes, size 0 and no lines, not as an error.
        QCOMPARE(readFileBytes(dir.filePath("missing")), QByteArray());
        QCOMPARE(fileSizeOf(dir.filePath("missing")), qint64(0));
        QVERIFY(readTextLines(dir.filePath("missing")).isEmpty());
    }

    // A write the disk cannot take fails and keeps the old file, also when the whole text waits
    // in the file's buffer until the end (QSaveFile::commit alone would report success and put a
    // cut file in place).
    void fullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.txt");
        QVERIFY(writeFileBytes(path, "old"));
        {
            FullDisk disk(64);
            QVERIFY(disk.isValid());
            QVERIFY(!writeFileBytes(path, QByteArray(1000, 'x')));
            QVERIFY(!writeTextFile(path, QString(1000, QLatin1Char('y'))));
        }
        QCOMPARE(readFileBytes(path), QByteArray("old"));
        // No temporary file, hidden ones included, is left beside the kept file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "kept.txt" });
    }

    void failedWriteReportsAndKeepsOldFile()
    {
        QTemporaryDir dir;
        // A folder in place of the file: the write cannot replace it.
        QVERIFY(QDir().mkpath(dir.filePath("taken")));
        QVERIFY(!writeFileBytes(dir.filePath("taken"), "data"));
        // A parent that is a file.
        touch(dir.filePath("plain"), "old");
        QVERIFY(!writeFileBytes(dir.filePath("plain/child.txt"), "data"));
        QVERIFY(!writeTextFile(dir.filePath("plain/child.txt"), "data"));
        QCOMPARE(readFileBytes(dir.filePath("plain")), QByteArray("old"));
        // A folder without write permission.
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ExeGroup | QFile::ExeOther));
        const QString locked = dir.filePath("locked");
        const QString open = dir.filePath("open");
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QDir().mkpath(open));
        touch(locked + "/kept.txt", "old");
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(locked, readOnly));
        QVERIFY(QFile::setPermissions(
            open, readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        {
            const OrdinaryFileUser user;
            // Under root, the checks below would mean nothing unless the switch to the ordinary
            // user took.
            QVERIFY(user.active());
            // The same user can write where the folder allows it, so only the permission differs.
            QVERIFY(writeFileBytes(open + "/new.txt", "new"));
            // Replacing an existing file, creating a new one and writing text all fail in the
            // folder without write permission.
            QVERIFY(!writeFileBytes(locked + "/kept.txt", "new"));
            QVERIFY(!writeFileBytes(locked + "/new.txt", "new"));
            QVERIFY(!writeTextFile(locked + "/kept.txt", "new"));
        }
        QCOMPARE(readFileBytes(locked + "/kept.txt"), QByteArray("old"));
        QVERIFY(!QFileInfo::exists(locked + "/new.txt"));
        QCOMPARE(namesIn(locked), QStringList { "kept.txt" }); // no temporary file left behind
        // Gives the owner write permission back so the temporary folder and its contents can be
        // removed afterwards.
        QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void writeThroughTemporary_data()
    {
        // writerSucceeds is what the writer returns; whole is what the check of the written file
        // returns.
        QTest::addColumn<bool>("writerSucceeds");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("error");
        QTest::newRow("written") << true << true << QString();
        QTest::newRow("writer fails") << false << true << QStringLiteral("the writer's reason");
        // A writer that ignores a failed write reports success over a cut file.
        QTest::newRow("written, but not whole") << true << false << QString();
    }

    void writeThroughTemporary()
    {
        QFETCH(bool, writerSucceeds);
        QFETCH(bool, whole);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString target = dir.filePath("table.xlsx");
        touch(target, "old");
        QString used;
        QString reason = QStringLiteral("untouched");
        // The writer gets the temporary path and a place for its reason; the check gets the
        // written file as a device to read; reason receives the failure text.
        const bool written = writeFileThroughTemporary(
            target,
            [&](const QString &temporary, QString *why) {
                used = temporary;
                QFile file(temporary);
                if (!writerSucceeds)
                    *why = QStringLiteral("the writer's reason");
                // The bytes are written even when the writer then reports failure, so only its
                // return value makes the write fail.
                return file.open(QIODevice::WriteOnly) && file.write("new") == 3 && writerSucceeds;
            },
            [&](QIODevice *file) { return file->readAll() == "new" && whole; }, &reason);
        const bool succeeds = writerSucceeds && whole;
        QCOMPARE(written, succeeds);
        // Success leaves reason alone. A failing writer passes on its own text, and a failed check
        // leaves reason empty.
        QCOMPARE(reason, succeeds ? QStringLiteral("untouched") : error);
        QCOMPARE(QFileInfo(used).absolutePath(), QFileInfo(target).absolutePath()); // same disk
        // The target is replaced only when both the writer and the check succeed; otherwise "old"
        // stays.
        QCOMPARE(readFileBytes(target), succeeds ? QByteArray("new") : QByteArray("old"));
        // Nothing left behind, hidden temporary files included.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList { "table.xlsx" });
    }

    // Where the disk refuses the bytes, the writer's failure is told with the system's reason,
    // also when the writer itself gave none or another.
    void writeThroughTemporaryOnAFullDisk()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("report.pdf");
        touch(target, "old");
        QString reason;
        {
            FullDisk disk(4096);
            QVERIFY(disk.isValid());
            // The writer flushes 8192 bytes and sets "Unknown error" as its reason; no check of
            // the written file is given.
            QVERIFY(!writeFileThroughTemporary(
                target,
                [](const QString &temporary, QString *why) {
                    QFile file(temporary);
                    const bool written = file.open(QIODevice::WriteOnly)
                        && file.write(QByteArray(8192, 'x')) == 8192 && file.flush();
                    *why = QStringLiteral("Unknown error");
                    return written;
                },
                {}, &reason));
        }
        // The reason is the system's text for EFBIG (file too large), not the writer's "Unknown
        // error".
        QCOMPARE(reason, qt_error_string(EFBIG));
        QCOMPARE(readFileBytes(target), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList { "report.pdf" });
    }

    // A save file whose write failed before it is committed says what the system said, not
    // "Unknown error".
    void committedSaveFileSaysWhy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.txt");
        touch(path, "old");
        QString reason;
        {
            FullDisk disk(4096);
            QVERIFY(disk.isValid());
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The system takes what fits and refuses the rest at the next write.
            const QByteArray block(1024, 'x');
            // 40 blocks of 1024 bytes, 40960 in all, ten times the 4096 given to the FullDisk.
            for (int i = 0; i < 40; ++i)
                file.write(block);
            // The commit fails and reason holds the error of the failed write.
            QVERIFY(!commitSaveFile(file, &reason));
        }
        QCOMPARE(reason, qt_error_string(EFBIG));
        QCOMPARE(readFileBytes(path), QByteArray("old"));
    }

    // The checks of files that a writer reports written: a ZIP archive (which is what an XLSX
    // workbook is) made by Python's zipfile is whole; cut short at its end or missing bytes
    // within, it is not.
    void wholeZip_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("hole");
        QTest::addColumn<bool>("whole");
        QTest::newRow("whole") << QString() << 0 << 0 << true;
        QTest::newRow("whole, with a comment") << QStringLiteral("made here") << 0 << 0 << true;
        QTest::newRow("its last byte missing") << QString() << 1 << 0 << false;
        QTest::newRow("its end record missing") << QString() << 22 << 0 << false;
        QTest::newRow("its comment cut") << QStringLiteral("made here") << 3 << 0 << false;
        QTest::newRow("ten bytes missing within") << QString() << 0 << 10 << false;
    }

    void wholeZip()
    {
        QFETCH(QString, comment);
        QFETCH(int, cut);
        QFETCH(int, hole);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        const QString path = dir.filePath("book.zip");
        QProcess python;
        // Builds an archive of 20 deflated entries, each a line of text repeated 500 times, with
        // argv[2] as the archive comment.
        python.start(QStringLiteral("python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import sys, zipfile\n"
                                      "with zipfile.ZipFile(sys.argv[1], 'w', "
                                      "zipfile.ZIP_DEFLATED) as z:\n"
                                      "    z.comment = sys.argv[2].encode()\n"
                                      "    for n in range(20):\n"
                                      "        z.writestr('sheet%d.xml' % n, 'row %d ' % n * 500)\n"),
                       path, comment });
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(python.exitCode(), 0);
        QByteArray bytes = readFileBytes(path);
        // Makes sure the cut and the hole fall inside a real archive.
        QVERIFY(bytes.size() > 1000);
        // Removes cut bytes from the end. 22 is the fixed size of a ZIP end-of-central-directory
        // record, so with no comment it removes exactly that record; with the comment, 3 bytes
        // remove part of the comment.
        bytes.chop(cut);
        // Removes hole bytes from the middle; a hole of 0 changes nothing.
        bytes.remove(bytes.size() / 2, hole);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(isWholeZip(&buffer), whole);
    }

    void copyDirectory()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("src");
        QVERIFY(QDir().mkpath(source + "/sub/deeper"));
        touch(source + "/a.txt", "a");
        touch(source + "/sub/deeper/b.txt", "b");
        QVERIFY(QFile::link(source + "/a.txt", source + "/link.txt"));
        const QString target = dir.filePath("dst");
        // Symbolic links are left out of the copy.
        QVERIFY(::copyDirectory(source, target, false));
        QCOMPARE(readFileBytes(target + "/sub/deeper/b.txt"), QByteArray("b"));
        QCOMPARE(readFileBytes(target + "/a.txt"), QByteArray("a"));
        QVERIFY(!QFileInfo::exists(target + "/link.txt")); // links are not copied
        // Without overwrite, a target that exists makes the copy fail.
        QVERIFY(!::copyDirectory(source, target, false));
        touch(target + "/stale.txt");
        // With overwrite, the target is replaced, so a file only it had, stale.txt, is gone.
        QVERIFY(::copyDirectory(source, target, true));
        QVERIFY(!QFileInfo::exists(target + "/stale.txt"));
        QVERIFY(!::copyDirectory(dir.filePath("missing"), target, true));
    }

    void writeXmlValues()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("a.ini");
        touch(ini, "top=1\n[a]\nx=1\n");
        // Keys outside a group, like top, are left out. With an indent of 2, the group element
        // gets 3 spaces and each key inside it 4, written as an empty element with a value
        // attribute; a missing file gives an empty string.
        QCOMPARE(::writeXmlValues(ini, 2), QString("   <a>\n    <x value=\"1\"/>\n   </a>\n"));
        QCOMPARE(::writeXmlValues(dir.filePath("missing.ini"), 2), QString());
    }
};

QTEST_GUILESS_MAIN(tst_FileUtils)
#include "tst_fileutils.moc"
