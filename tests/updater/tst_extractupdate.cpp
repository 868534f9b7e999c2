#include "updater/extractupdate/extractupdate.h"

#include "updatertestsupport.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fernlift;

using Entries = QList<QPair<QString, QByteArray>>;

class TestExtractUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onlyTheCommandsFile();
    void refusedEntryLeavesFolderUnchanged_data();
    void refusedEntryLeavesFolderUnchanged();
    void corruptEntryKeepsTheOldFile();
    void cutArchiveIsRefused_data();
    void cutArchiveIsRefused();
    void entryWithDataDescriptor();
    void dataBeyondDeclaredSizeIsRefused();
    void bombsAreRefusedBeforeInflating_data();
    void bombsAreRefusedBeforeInflating();
    void updaterMovesItselfAside_data();
    void updaterMovesItselfAside();
    void chmodDigits_data();
    void chmodDigits();
    void refusedCommandLeavesFolderUnchanged_data();
    void refusedCommandLeavesFolderUnchanged();
    void commandsRun();
    void failingCommandUndoesThePatch();
    void modeOfAHardLinkIsTheFileOwn_data();
    void modeOfAHardLinkIsTheFileOwn();
    void linksListedWithoutTargetKeepTheirModes_data();
    void linksListedWithoutTargetKeepTheirModes();
    void versionFileTakesItsPlaceLast();
    void leftStagingFolderIsRemoved();
    void foreignJournalIsNotFollowed_data();
    void foreignJournalIsNotFollowed();
    void oneUpdaterAtATime();

private:
    bool apply(Capture &capture, const Entries &entries, bool *restart = nullptr);
    // Applying the archive fails with one error that begins with `error`; nothing changes.
    void checkRefused(const QString &error);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_target;
    QString m_archive;
};

void TestExtractUpdate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_target = m_dir->filePath("program");
    m_archive = m_dir->filePath("patch.zip");
    writeFile(m_target + "/a.txt", "old");
    writeFile(m_target + "/old/inner.txt", "inner");
    writeFile(m_target + "/tools/hello.sh", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done\n");
    writeFile(m_target + "/tools/list.sh", "#!/bin/sh\ncd \"$(dirname \"$0\")/..\" && ls -A\n");
    writeFile(m_dir->filePath("outside/secret.txt"), "secret");
}

void TestExtractUpdate::checkRefused(const QString &error)
{
    const auto before = snapshot(m_target);
    Capture capture;
    bool restart = false;
    QVERIFY(!ExtractUpdateRunnable(capture.reporter())
                 .applyPatch(m_archive.toStdString(), m_target.toStdString(), "", restart));
    QCOMPARE(snapshot(m_target), before);
    QCOMPARE(capture.ui->errors().size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(capture.ui->errors().front()).startsWith(error),
             capture.ui->errors().front().c_str());
}

bool TestExtractUpdate::apply(Capture &capture, const Entries &entries, bool *restart)
{
    if (!makeZip(m_archive, entries))
        return false;
    bool restarted = false;
    const bool ok = ExtractUpdateRunnable(capture.reporter())
                        .applyPatch(m_archive.toStdString(), m_target.toStdString(),
                                    m_dir->filePath("elsewhere/Fernlift").toStdString(), restarted);
    if (restart)
        *restart = restarted;
    return ok;
}

void TestExtractUpdate::onlyTheCommandsFile()
{
    const auto before = snapshot(m_target);
    Capture capture;
    QVERIFY(apply(capture, { { "__app_upd_actions.txt", ";comment\r\n\n  mkd===made\\sub  \n" } }));
    auto after = snapshot(m_target);
    QCOMPARE(after.take("made"), QByteArray("folder"));
    QCOMPARE(after.take("made/sub"), QByteArray("folder"));
    QCOMPARE(after, before);
    QVERIFY(capture.ui->errors().empty());
    QVERIFY(capture.logText().contains("\tmkd===made\\sub\n"));
}

void TestExtractUpdate::refusedEntryLeavesFolderUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    const QString illegal =
        "ZIP Exception: Illegal entry name %1 containing parent directory reference";
    QTest::newRow("parent") << "../x.dll" << illegal.arg("../x.dll");
    QTest::newRow("parent, backslash") << "..\\x.dll" << illegal.arg("..\\x.dll");
    QTest::newRow("absolute") << "/etc/x" << illegal.arg("/etc/x");
    QTest::newRow("inner parent") << "a/../../b" << illegal.arg("a/../../b");
    QTest::newRow("home") << "~/x" << illegal.arg("~/x");
    QTest::newRow("drive") << "C:/x" << illegal.arg("C:/x");
    QTest::newRow("folder entry") << "../bin/" << illegal.arg("../bin/");
    QTest::newRow("file as a folder") << "a.txt/x"
                                      << "ZIP Exception: A file is in the way of a.txt/x";
    QTest::newRow("file on a folder") << "old"
                                      << "ZIP Exception: A folder is in the way of old";
    QTest::newRow("file on a folder of the patch")
        << "fresh"
        << "ZIP Exception: A folder is in the way of fresh";
    QTest::newRow("folder on a file of the patch")
        << "fresh/b.txt/"
        << "ZIP Exception: A file is in the way of fresh/b.txt/";
    QTest::newRow("same name twice") << "a.txt"
                                     << "ZIP Exception: Duplicate entry a.txt";
    QTest::newRow("same file spelt another way")
        << "fresh\\b.txt"
        << "ZIP Exception: Duplicate entry fresh\\b.txt";
    QTest::newRow("two commands files")
        << "__app_upd_actions.txt"
        << "ZIP Exception: Duplicate entry __app_upd_actions.txt";
    QTest::newRow("linked parent") << "linked/x.txt"
                                   << "Exception: Path leaves the program folder through a link: "
                                      "linked/x.txt";
    // The next run would read a journal planted there and undo what it lists.
    const QString staging = "ZIP Exception: Illegal entry name %1 in the updater's staging folder";
    for (const QString &name : { ".fernlift-patch-AAAAAA/journal",
                                 "./.Fernlift-Patch-AAAAAA\\journal", "sub/.fernlift-patch-x" })
        QTest::newRow(qPrintable("staging folder " + name)) << name << staging.arg(name);
    const QString spelling = "ZIP Exception: Illegal entry name %1: another spelling of the "
                             "commands file";
    for (const QString &name :
         { "./__app_upd_actions.txt", ".\\__app_upd_actions.txt", "__APP_UPD_ACTIONS.TXT" })
        QTest::newRow(qPrintable("commands file as " + name)) << name << spelling.arg(name);
    const QString deep = QString("a/").repeated(3000) + "x";
    QTest::newRow("name longer than a path")
        << deep
        << "ZIP Exception: Illegal entry name " + deep.left(80) + "...: longer than a path can be";
    const QString wide = "sub/" + QString(256, QLatin1Char('w'));
    QTest::newRow("component longer than a name")
        << wide
        << "ZIP Exception: Illegal entry name " + wide.left(80) + "...: longer than a path can be";
}

void TestExtractUpdate::refusedEntryLeavesFolderUnchanged()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    QVERIFY(QFile::link(m_dir->filePath("outside"), m_target + "/linked"));
    const auto before = snapshot(m_dir->path());
    Capture capture;
    QVERIFY(!apply(capture,
                   { { "a.txt", "new" },
                     { "fresh/b.txt", "b" },
                     { name, name.endsWith(QLatin1Char('/')) ? QByteArray() : QByteArray("bad") },
                     { "__app_upd_actions.txt", "rm===old\\\n" } }));
    auto after = snapshot(m_dir->path());
    after.remove("patch.zip");
    QCOMPARE(after, before);
    QCOMPARE(capture.ui->errors(), std::vector<std::string> { error.toStdString() });
}

// The stored data of one entry is changed after python wrote the archive: the CRC-32 no longer
// fits.
void TestExtractUpdate::corruptEntryKeepsTheOldFile()
{
    QVERIFY(makeZip(m_archive, { { "a.txt", "new content" } }, false));
    QFile archive(m_archive);
    QVERIFY(archive.open(QIODevice::ReadWrite));
    QByteArray bytes = archive.readAll();
    QCOMPARE(bytes.count("new content"), 1);
    bytes.replace("new content", "NEW content");
    archive.seek(0);
    archive.write(bytes);
    archive.close();

    Capture capture;
    bool restart = true;
    QVERIFY(!ExtractUpdateRunnable(capture.reporter())
                 .applyPatch(m_archive.toStdString(), m_target.toStdString(), "", restart));
    QVERIFY(!restart);
    QFile old(m_target + "/a.txt");
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    QCOMPARE(capture.ui->errors().size(), std::size_t(1));
    QVERIFY(QString::fromStdString(capture.ui->errors().front())
                .startsWith("ZIP Exception: CRC mismatch"));
    QVERIFY(
        !QDir(m_target).entryList(QDir::Hidden | QDir::AllEntries).join(' ').contains(".fernlift"));
}

void TestExtractUpdate::cutArchiveIsRefused_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");
    // Without its last entries and its central directory the archive still reads to its end.
    QTest::newRow("cut before a local header") << "header"
                                               << "ZIP Exception: Unexpected end of archive";
    QTest::newRow("cut before the central directory") << "directory"
                                                      << "ZIP Exception: Unexpected end of archive";
    QTest::newRow("cut in the central directory") << "inside"
                                                  << "ZIP Exception: Unexpected end of archive";
    QTest::newRow("central directory names another entry")
        << "name"
        << "ZIP Exception: The central directory does not match the entry b.txt";
    QTest::newRow("bytes after the end record")
        << "trailing"
        << "ZIP Exception: Data after the end of the archive";
}

// The archive is checked whole before the first file takes its place.
void TestExtractUpdate::cutArchiveIsRefused()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    QVERIFY(runPython("import sys, zipfile\n"
                      "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                      "    z.writestr('a.txt', 'new')\n"
                      "    z.writestr('b.txt', 'b')\n"
                      "    z.writestr('__app_upd_actions.txt', 'rm===old\\\\')\n"
                      "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                      "    open(sys.argv[1] + '.at', 'w').write('%d %d' % (\n"
                      "        z.infolist()[-1].header_offset, z.start_dir))\n",
                      { m_archive }));
    QFile offsets(m_archive + ".at");
    QVERIFY(offsets.open(QIODevice::ReadOnly));
    const QList<QByteArray> at = offsets.readAll().split(' ');
    QFile archive(m_archive);
    QVERIFY(archive.open(QIODevice::ReadWrite));
    QByteArray bytes = archive.readAll();
    if (fault == "header")
        bytes.truncate(at[0].toInt());
    else if (fault == "directory")
        bytes.truncate(at[1].toInt());
    else if (fault == "inside")
        bytes.truncate(at[1].toInt() + 50);
    else if (fault == "name")
        bytes[bytes.lastIndexOf("b.txt")] = 'B';
    else
        bytes += "more";
    QVERIFY(archive.resize(0));
    QCOMPARE(archive.write(bytes), qint64(bytes.size()));
    archive.close();

    checkRefused(error);
}

// zip writing to a pipe cannot seek back: sizes and CRC-32 follow the data.
void TestExtractUpdate::entryWithDataDescriptor()
{
    QByteArray data;
    for (int i = 0; i < 20000; ++i)
        data += QByteArray::number(i) + '\n';
    QProcess zip;
    zip.start("zip", { "-q", "-", "-" });
    QVERIFY(zip.waitForStarted());
    zip.write(data);
    zip.closeWriteChannel();
    QVERIFY(zip.waitForFinished());
    QCOMPARE(zip.exitCode(), 0);
    const QByteArray archive = zip.readAllStandardOutput();
    QVERIFY(archive.size() > 30 && (archive.at(6) & 0x08)); // the flag of a data descriptor
    writeFile(m_archive, archive);

    Capture capture;
    bool restart = false;
    QVERIFY2(ExtractUpdateRunnable(capture.reporter())
                 .applyPatch(m_archive.toStdString(), m_target.toStdString(), "", restart),
             capture.errors().constData());
    QFile written(m_target + "/-");
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), data);
    QVERIFY(capture.ui->errors().empty());
}

// The header promises 10 bytes; the deflated data holds 50,000. Reading stops at the promise.
void TestExtractUpdate::dataBeyondDeclaredSizeIsRefused()
{
    QVERIFY(makeZip(m_archive, { { "big.bin", QByteArray(50000, 'b') } }));
    QFile archive(m_archive);
    QVERIFY(archive.open(QIODevice::ReadWrite));
    // The uncompressed size in the local header and in the central directory.
    for (const qint64 at : { qint64(22), qint64(archive.readAll().indexOf("PK\x01\x02") + 24) }) {
        QVERIFY(archive.seek(at));
        QCOMPARE(archive.write(QByteArray("\x0a\x00\x00\x00", 4)), qint64(4));
    }
    archive.close();

    checkRefused("ZIP Exception: More data than declared: big.bin");
}

void TestExtractUpdate::bombsAreRefusedBeforeInflating_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("error");
    // 20 MiB of zeros deflate to about 20 KB.
    QTest::newRow("sizes in the header")
        << "declared" << "ZIP Exception: Compression ratio too high: big.bin";
    QTest::newRow("sizes after the data")
        << "streamed" << "ZIP Exception: Compression ratio too high: big.bin";
    // A header that claims a petabyte for a few bytes of data.
    QTest::newRow("declared size beyond the free space")
        << "huge" << "ZIP Exception: Not enough free space for the patch";
}

void TestExtractUpdate::bombsAreRefusedBeforeInflating()
{
    QFETCH(QString, form);
    QFETCH(QString, error);
    QVERIFY(runPython(
        "import struct, sys, zipfile, zlib\n"
        "form, path = sys.argv[1:]\n"
        "class Unseekable:\n"
        "    def __init__(self, file): self.file = file\n"
        "    def write(self, data): return self.file.write(data)\n"
        "    def flush(self): self.file.flush()\n"
        "zeros = bytes(20 << 20)\n"
        "if form == 'declared':\n"
        "    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:\n"
        "        z.writestr('big.bin', zeros)\n"
        "elif form == 'streamed':\n"
        "    with open(path, 'wb') as f, zipfile.ZipFile(Unseekable(f), 'w', zipfile.ZIP_DEFLATED) as z:\n"
        "        with z.open('big.bin', 'w') as entry:\n"
        "            entry.write(zeros)\n"
        "else:\n"
        "    data = b'0123456789'\n"
        "    packer = zlib.compressobj(9, zlib.DEFLATED, -15)\n"
        "    packed = packer.compress(data) + packer.flush()\n"
        "    extra = struct.pack('<HHQQ', 1, 16, 1 << 50, len(packed))\n"
        "    header = struct.pack('<IHHHHHIIIHH', 0x04034b50, 45, 0, 8, 0, 0x21, zlib.crc32(data),\n"
        "                         0xffffffff, 0xffffffff, 8, len(extra))\n"
        "    open(path, 'wb').write(header + b'huge.bin' + extra + packed)\n",
        { form, m_archive }));
    if (form == "streamed") {
        QFile archive(m_archive);
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QVERIFY(archive.read(8).at(6) & 0x08); // the flag of a data descriptor
    }
    checkRefused(error);
}

void TestExtractUpdate::updaterMovesItselfAside_data()
{
    QTest::addColumn<bool>("sameText");
    QTest::newRow("same path") << true;
    QTest::newRow("other path to the same file") << false;
}

void TestExtractUpdate::updaterMovesItselfAside()
{
    QFETCH(bool, sameText);
    writeFile(m_target + "/Fernlift", "running");
    QVERIFY(makeZip(m_archive, { { "Fernlift", "new one" } }));
    QString program = QDir::cleanPath(m_target) + "/Fernlift";
    if (!sameText) {
        QVERIFY(QFile::link(m_target, m_dir->filePath("via")));
        program = m_dir->filePath("via/Fernlift");
    }
    for (const QString &aside : { ".oldversion", ".oldversion1" }) {
        Capture capture;
        bool restart = false;
        QVERIFY(ExtractUpdateRunnable(capture.reporter())
                    .applyPatch(m_archive.toStdString(), m_target.toStdString(),
                                program.toStdString(), restart));
        QVERIFY(restart);
        QVERIFY(capture.output().contains("Need restart updater.\n"));
        QVERIFY(QFile::exists(m_target + "/Fernlift" + aside));
    }
    QFile first(m_target + "/Fernlift.oldversion");
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), QByteArray("running"));
    QFile second(m_target + "/Fernlift.oldversion1");
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), QByteArray("new one"));
}

void TestExtractUpdate::chmodDigits_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("executable");
    QTest::newRow("010") << "010" << true << false;
    QTest::newRow("100") << "100" << false << false;
    QTest::newRow("011") << "011" << true << true;
    QTest::newRow("111") << "111" << true << true;
    QTest::newRow("110") << "110" << true << false;
}

void TestExtractUpdate::chmodDigits()
{
    QFETCH(QString, digits);
    QFETCH(bool, writable);
    QFETCH(bool, executable);
    QVERIFY(QFile::setPermissions(m_target + "/a.txt",
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ExeOwner
                                      | QFile::ReadOther));
    Capture capture;
    QVERIFY(
        apply(capture, { { "__app_upd_actions.txt", "chmod===a.txt===" + digits.toLatin1() } }));
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(m_target + "/a.txt").constData(), &info), 0);
    QCOMPARE(bool(info.st_mode & S_IWUSR), writable);
    QCOMPARE(bool(info.st_mode & (S_IWGRP | S_IWOTH)), false);
    QCOMPARE(bool(info.st_mode & S_IXUSR), executable);
    QCOMPARE(bool(info.st_mode & S_IXOTH), executable);
    QVERIFY(capture.ui->errors().empty());
}

void TestExtractUpdate::refusedCommandLeavesFolderUnchanged_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("error");
    QTest::newRow("chmod of two digits")
        << QByteArray("chmod===a.txt===11") << "Exception: Invalid command chmod===a.txt===11";
    QTest::newRow("mkf with three fields")
        << QByteArray("mkf===x===y") << "Exception: Invalid command mkf===x===y";
    QTest::newRow("unknown") << QByteArray("format===c") << "Exception: Invalid command format===c";
    QTest::newRow("sh of an absolute program")
        << QByteArray("sh===/bin/echo===x")
        << "Exception: Path leaves the program folder: /bin/echo";
    QTest::newRow("rm outside") << QByteArray("rm===..\\outside")
                                << "Exception: Path leaves the program folder: ..\\outside";
    QTest::newRow("rm through a link") << QByteArray("rm===linked\\secret.txt")
                                       << "Exception: Path leaves the program folder through a "
                                          "link: linked\\secret.txt";
    QTest::newRow("link aiming outside")
        << QByteArray("symlink===l===../outside/secret.txt")
        << "Exception: Link target leaves the program folder: ../outside/secret.txt";
    QTest::newRow("link aiming through a link")
        << QByteArray("symlink===l===linked/secret.txt")
        << "Exception: Link target leaves the program folder: linked/secret.txt";
    QTest::newRow("link aiming at an absolute path")
        << QByteArray("symlink===l===/etc/passwd")
        << "Exception: Link target leaves the program folder: /etc/passwd";
    // Checked when it runs, as the folder is then: a link that the release holds.
    QTest::newRow("copy into a link")
        << QByteArray("cp===a.txt===linked\\")
        << "Exception: Path leaves the program folder through a link: linked/a.txt";
    // Each link leads inside when it is made; replacing C then leads A out of the folder.
    const QByteArray relinked = "mkd===lib\nsymlink===C===lib\nsymlink===A===C/..\nrm===C\n"
                                "symlink===C===.\n";
    QTest::newRow("copy into a link that a later line led outside")
        << relinked + "cp===a.txt===A/"
        << "Exception: Path leaves the program folder through a link: A/a.txt";
    QTest::newRow("link that a later line led outside")
        << relinked << "Exception: Link leaves the program folder: A";
    QTest::newRow("link copied away from its target")
        << QByteArray("mkd===d\\e\nsymlink===d\\e\\up===../../a.txt\ncp===d\\e\\up===top")
        << "Exception: Link leaves the program folder: top";
    QTest::newRow("staging folder")
        << QByteArray("cp===a.txt===.fernlift-patch-AAAAAA\\journal")
        << "Exception: Path in the updater's staging folder: .fernlift-patch-AAAAAA\\journal";
    QTest::newRow("staging folder in capitals")
        << QByteArray("mkf===./.FERNLIFT-PATCH-x/journal")
        << "Exception: Path in the updater's staging folder: ./.FERNLIFT-PATCH-x/journal";
    QTest::newRow("link to the staging folder")
        << QByteArray("symlink===l===.fernlift-patch-AAAAAA")
        << "Exception: Link target leaves the program folder: .fernlift-patch-AAAAAA";
    const QByteArray longName(300, 'n');
    QTest::newRow("name longer than a path")
        << "mkf===" + longName
        << "Exception: Path too long: " + QString::fromLatin1(longName.left(80)) + "...";
}

void TestExtractUpdate::refusedCommandLeavesFolderUnchanged()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    QVERIFY(QFile::link(m_dir->filePath("outside"), m_target + "/linked"));
    const auto before = snapshot(m_dir->path());
    Capture capture;
    QVERIFY(
        !apply(capture, { { "a.txt", "new" }, { "__app_upd_actions.txt", "mkd===x\n" + line } }));
    auto after = snapshot(m_dir->path());
    after.remove("patch.zip");
    QCOMPARE(after, before);
    QCOMPARE(capture.ui->errors(), std::vector<std::string> { error.toStdString() });
}

void TestExtractUpdate::commandsRun()
{
    Capture capture;
    QVERIFY(apply(capture,
                  { { "new/b.txt", "b" },
                    { "__app_upd_actions.txt",
                      "rm===old\\\n"
                      "rm===missing.txt\n"
                      "chmod===tools\\hello.sh===111\n"
                      "sh===tools\\hello.sh===a|||||b c\n"
                      "symlink===new\\link===b.txt\n"
                      "symlink===new\\nolink===\n"
                      "cp===new\\b.txt===copies\\\n"
                      "mv===a.txt===moved.txt\n"
                      "mkf===new\\empty\n"
                      "chmod===tools\\list.sh===111\n"
                      "sh===tools\\list.sh===\n" } }));
    QVERIFY2(capture.ui->errors().empty(), capture.errors().constData());
    auto after = snapshot(m_target);
    QVERIFY(!after.contains("old"));
    QVERIFY(!after.contains("old/inner.txt"));
    QCOMPARE(after.value("new/link"), QByteArray("link b.txt"));
    QVERIFY(QFileInfo(m_target + "/new/link").isSymLink());
    QCOMPARE(QFile::symLinkTarget(m_target + "/new/link"), m_target + "/new/b.txt");
    // A link without a target, as patches made elsewhere list theirs, changes nothing.
    QVERIFY(!after.contains("new/nolink"));
    QVERIFY(after.value("copies/b.txt").endsWith(" b"));
    QVERIFY(after.value("moved.txt").endsWith(" old"));
    QVERIFY(!after.contains("a.txt"));
    QVERIFY(after.value("new/empty").startsWith("file"));
    QVERIFY(capture.output().contains("[a]\n[b c]\n\nExit code: 0\n\n"));
    // The commands see the folder as the patch leaves it; what it replaced waits in the staging
    // folder until the patch is whole, and goes with it.
    QVERIFY(capture.output().contains("copies\nmoved.txt\nnew\ntools\n\nExit code: 0\n\n"));
    QVERIFY(capture.output().contains(".fernlift-patch-"));
    QVERIFY(!after.firstKey().startsWith(".fernlift-patch-"));
    QVERIFY(capture.logText().contains(":\t[a]\n[b c]\n\nExit code: 0\n\n"));
    QVERIFY(capture.logText().contains("Nothing to remove: "));
}

// Every change before the failing line is undone: files, removals, copies, moves, modes.
void TestExtractUpdate::failingCommandUndoesThePatch()
{
    const auto before = snapshot(m_dir->path());
    Capture capture;
    QVERIFY(!apply(capture,
                   { { "a.txt", "new" },
                     { "fresh/deep/b.txt", "b" },
                     { "__app_upd_actions.txt",
                       "rm===old\\\n"
                       "mkd===made\\sub\n"
                       "mkf===made\\empty\n"
                       "chmod===tools\\hello.sh===100\n"
                       "cp===tools===fresh\\\n"
                       "cp===fresh\\deep\\b.txt===tools\\list.sh\n"
                       "mv===a.txt===moved.txt\n"
                       "symlink===tools\\hello.sh===list.sh\n"
                       "cp===nothing.txt===x.txt\n"
                       "mkd===after\n" } }));
    QCOMPARE(capture.ui->errors().size(), std::size_t(1));
    QVERIFY(QString::fromStdString(capture.ui->errors().front()).contains("nothing.txt"));
    auto after = snapshot(m_dir->path());
    after.remove("patch.zip");
    QCOMPARE(after, before);
    QVERIFY(capture.output().contains("Patch undone."));
}

void TestExtractUpdate::modeOfAHardLinkIsTheFileOwn_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("patch applied") << false;
    QTest::newRow("patch undone") << true;
}

// A file of the folder that is also a name of a file elsewhere gets a content of its own before
// its mode changes: the file elsewhere keeps its mode. Undone, the shared file is back.
void TestExtractUpdate::modeOfAHardLinkIsTheFileOwn()
{
    QFETCH(bool, fails);
    const QByteArray outside = QFile::encodeName(m_dir->filePath("outside/secret.txt"));
    const QByteArray inside = QFile::encodeName(m_target + "/shared.txt");
    QCOMPARE(::link(outside.constData(), inside.constData()), 0);
    struct stat before
    {
    };
    QCOMPARE(::stat(outside.constData(), &before), 0);
    Capture capture;
    QCOMPARE(apply(capture,
                   { { "__app_upd_actions.txt",
                       QByteArray("chmod===shared.txt===100\n")
                           + (fails ? "cp===nothing.txt===x.txt\n" : "") } }),
             !fails);
    struct stat shared
    {
    };
    struct stat own
    {
    };
    QCOMPARE(::stat(outside.constData(), &shared), 0);
    QCOMPARE(::stat(inside.constData(), &own), 0);
    QCOMPARE(shared.st_mode, before.st_mode);
    QCOMPARE(own.st_ino == shared.st_ino, fails);
    QCOMPARE(bool(own.st_mode & S_IWUSR), fails);
    QCOMPARE(snapshot(m_target).value("shared.txt").endsWith(" secret"), true);
}

void TestExtractUpdate::linksListedWithoutTargetKeepTheirModes_data()
{
    QTest::addColumn<bool>("inRelease");
    QTest::newRow("link the release holds") << true;
    QTest::newRow("link the release lacks") << false;
}

// Patches built elsewhere list their links without a target, then a mode for each: no line makes
// such a link, and its mode is not set either.
void TestExtractUpdate::linksListedWithoutTargetKeepTheirModes()
{
    QFETCH(bool, inRelease);
    if (inRelease)
        QVERIFY(QFile::link("a.txt", m_target + "/lib.so"));
    auto expected = snapshot(m_target);
    Capture capture;
    QVERIFY(apply(capture,
                  { { "b.txt", "b" },
                    { "__app_upd_actions.txt",
                      ";Sym links\nsymlink===lib.so===\n;File modes\nchmod===lib.so===110\n"
                      "chmod===b.txt===100\n" } }));
    QVERIFY2(capture.ui->errors().empty(), capture.errors().constData());
    auto after = snapshot(m_target);
    QVERIFY(after.take("b.txt").endsWith(" b"));
    QCOMPARE(after, expected);
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(m_target + "/b.txt").constData(), &info), 0);
    QCOMPARE(info.st_mode & S_IWUSR, 0u);
    QVERIFY(capture.logText().contains("No mode for a link that no line made: "));
}

// A folder that shows the new version holds all of it.
void TestExtractUpdate::versionFileTakesItsPlaceLast()
{
    writeFile(m_target + "/VERSION", "1.0");
    Capture capture;
    QVERIFY(apply(capture,
                  { { "VERSION", "1.1" },
                    { "a.txt", "new" },
                    { "sub/VERSION", "not the release's" },
                    { "zz.txt", "z" } }));
    const QStringList placed =
        QString::fromUtf8(capture.output()).split('\n').filter("Extracted file: ");
    QCOMPARE(placed.size(), 4);
    QVERIFY(placed.first().startsWith("Extracted file: a.txt "));
    QVERIFY(placed.last().startsWith("Extracted file: VERSION "));
    QVERIFY(snapshot(m_target).value("VERSION").endsWith(" 1.1"));
}

// A run that ended before its first change leaves a staging folder without changes behind.
void TestExtractUpdate::leftStagingFolderIsRemoved()
{
    writeFile(m_target + "/.fernlift-patch-Ab12Cd/0", "checked entry");
    const auto before = snapshot(m_target);
    Capture capture;
    QVERIFY(apply(capture, { { "__app_upd_actions.txt", ";nothing\n" } }));
    auto expected = before;
    expected.remove(".fernlift-patch-Ab12Cd");
    expected.remove(".fernlift-patch-Ab12Cd/0");
    QCOMPARE(snapshot(m_target), expected);
}

void TestExtractUpdate::foreignJournalIsNotFollowed_data()
{
    QTest::addColumn<QByteArray>("identity");
    QTest::newRow("no identity") << QByteArray();
    QTest::newRow("another folder's identity") << QByteArray("S\t%1\n");
}

// A staging folder that this updater did not make (here made by hand) holds a journal that would
// remove the program's files and, through a link, files outside: it is not read, and stays.
void TestExtractUpdate::foreignJournalIsNotFollowed()
{
    QFETCH(QByteArray, identity);
    struct stat folder
    {
    };
    QCOMPARE(::stat(QFile::encodeName(m_target).constData(), &folder), 0);
    identity.replace("%1", QByteArray::number(qulonglong(folder.st_ino)));
    QVERIFY(QFile::link(m_dir->filePath("outside"), m_target + "/linked"));
    writeFile(m_target + "/.fernlift-patch-AAAAAA/journal",
              identity + "C\ta.txt\nC\tlinked/secret.txt\nC\ttools\n");
    const auto before = snapshot(m_dir->path());
    Capture capture;
    QVERIFY(apply(capture, { { "__app_upd_actions.txt", ";nothing\n" } }));
    auto after = snapshot(m_dir->path());
    after.remove("patch.zip");
    QCOMPARE(after, before);
    QVERIFY(capture.logText().contains("Not a staging folder of this updater, left as it is: "));
}

void TestExtractUpdate::oneUpdaterAtATime()
{
    // Another updater holds the folder.
    const int folder = ::open(QFile::encodeName(m_target).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folder >= 0);
    QCOMPARE(::flock(folder, LOCK_EX | LOCK_NB), 0);
    const auto before = snapshot(m_target);
    Capture capture;
    const bool applied = apply(capture, { { "a.txt", "new" } });
    ::close(folder);
    QVERIFY(!applied);
    QCOMPARE(snapshot(m_target), before);
    QCOMPARE(capture.ui->errors(),
             std::vector<std::string> { "I/O error: Another update is at work in "
                                        + QDir(m_target).canonicalPath().toStdString() });
}

QTEST_GUILESS_MAIN(TestExtractUpdate)
#include "tst_extractupdate.moc"
