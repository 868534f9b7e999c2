#include "tests/core/debuglogfixture.h"
#include "tests/updater/updateserver.h"

#include "web/updater.h"
#include "core/debuglogger.h"

#include <QtTest>

// The whole way of an update: a release patch made by the updater from two release folders and
// signed, the program's check finding it, and the updater, started with the arguments the
// program hands over, turning the installed folder into the new release.
class tst_UpdateHandover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void updateEndToEnd();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Runs a program with the updater's environment and waits for its end.
    int runProgram(const QString &program, const QStringList &arguments);
    // A release folder: the updater, its key and the release's own files.
    void makeRelease(const QString &folder, const QMap<QString, QByteArray> &files);

    QTemporaryDir m_dataHome;
    std::unique_ptr<LogFolder> m_log;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_UpdateHandover::initTestCase()
{
    // The updater's log and the program's look-up of it meet in this folder.
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

void tst_UpdateHandover::init()
{
    m_log = std::make_unique<LogFolder>();
    QVERIFY(m_log->isValid());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_UpdateHandover::cleanup()
{
    m_log.reset();
    m_dir.reset();
}

int tst_UpdateHandover::runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display: the updater reports on the console.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return -99;
    if (process.exitCode() != 0)
        qWarning() << process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -98;
}

void tst_UpdateHandover::makeRelease(const QString &folder, const QMap<QString, QByteArray> &files)
{
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(QStringLiteral(FERNLIFT_PATH), folder + QStringLiteral("/Fernlift")));
    QVERIFY(QFile::copy(path(QStringLiteral("update-key.pem")),
                        folder + QStringLiteral("/update-key.pem")));
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString file = folder + QLatin1Char('/') + it.key();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(writeBytes(file, it.value()));
    }
}

void tst_UpdateHandover::updateEndToEnd()
{
    QVERIFY(openssl({ "genpkey", "-algorithm", "ed25519", "-out", path("release-key.pem") }));
    QVERIFY(openssl(
        { "pkey", "-in", path("release-key.pem"), "-pubout", "-out", path("update-key.pem") }));
    makeRelease(path("old"),
                { { "readme.txt", "release 1.2" },
                  { "lib/gone.so", "removed in 1.3" },
                  { "share/same.txt", "kept" } });
    makeRelease(path("new"),
                { { "readme.txt", "release 1.3" },
                  { "share/same.txt", "kept" },
                  { "share/added/notes.txt", "new in 1.3" },
                  { "tool", "#!/bin/sh\n" } });
    QVERIFY(QFile::setPermissions(path("new/tool"),
                                  QFile::permissions(path("new/tool")) | QFileDevice::ExeOwner
                                      | QFileDevice::ExeUser | QFileDevice::ExeGroup
                                      | QFileDevice::ExeOther));

    // The release: the patch from the two folders, signed for its version.
    QVERIFY(QDir().mkpath(path("www/update")));
    QCOMPARE(runProgram(QStringLiteral(FERNLIFT_PATH),
                        { "-cC", "-p" + path("old"), "-d" + path("new"),
                          "-o" + path("www/patch.zip"), "-l" }),
             0);
    QVERIFY(signPatch(path("www/patch.zip"), "1.3.0.0", path("release-key.pem")));
    UpdateServer server(path("www"));
    // The list names another server: the program's own host takes its place.
    QVERIFY(writeBytes(path("www/update/linux"),
                       "1\n1.2.0.0=http://downloads.invalid/old.zip\n"
                       "1.3.0.0=http://downloads.invalid/patch.zip\n"));

    // The installed program finds the update.
    Updater updater;
    const QString host = QStringLiteral("127.0.0.1:%1").arg(server.port());
    updater.setServerHostSource([host] { return host; });
    QSignalSpy available(&updater, &Updater::updateAvailable);
    updater.check(server.url(QStringLiteral("update/%1")), QStringLiteral("1.2.0.0"));
    QVERIFY(available.wait(30000));
    QCOMPARE(available.first().first().toString(), QStringLiteral("1.3.0.0"));

    // The installed folder is a copy of the old release.
    QVERIFY(runPython("import shutil, sys\nshutil.copytree(sys.argv[1], sys.argv[2], "
                      "symlinks=True)\n",
                      { path("old"), path("installed") }));

    // The updater as the program starts it, but waiting for a process that has ended (the
    // program has quit) and starting a script in the program's place.
    QProcess ended;
    ended.start(QStringLiteral("python3"), { "-c", "pass" });
    QVERIFY(ended.waitForStarted());
    const QString endedPid = QString::number(ended.processId());
    QVERIFY(ended.waitForFinished());
    const QString marker = path("started.sh");
    QVERIFY(
        writeBytes(marker, "#!/bin/sh\necho started >> '" + path("started.txt").toUtf8() + "'\n"));
    QVERIFY(QFile::setPermissions(marker, QFile::permissions(marker) | QFileDevice::ExeOwner));
    QStringList arguments = updater.updaterArguments();
    QCOMPARE(arguments.size(), 7);
    QCOMPARE(arguments.at(0), QStringLiteral("-cU"));
    QCOMPARE(arguments.at(2), QStringLiteral("-s") + host);
    QCOMPARE(arguments.at(3), QStringLiteral("-v1.2.0.0"));
    QCOMPARE(arguments.at(4), QStringLiteral("-a"));
    QVERIFY(arguments.at(5).startsWith(QStringLiteral("-w")));
    QVERIFY(arguments.at(6).startsWith(QStringLiteral("-r")));
    arguments[5] = QStringLiteral("-w") + endedPid;
    arguments[6] = QStringLiteral("-r") + marker;
    QCOMPARE(runProgram(path("installed/") + Updater::updaterFileName(), arguments), 0);

    // Byte for byte and mode for mode the new release, as python3 sees the two folders.
    QVERIFY(runPython(
        "import os, sys\n"
        "def tree(root):\n"
        "    entries = {}\n"
        "    for folder, folders, files in os.walk(root):\n"
        "        for name in folders + files:\n"
        "            full = os.path.join(folder, name)\n"
        "            info = os.lstat(full)\n"
        "            data = open(full, 'rb').read() if os.path.isfile(full) else b''\n"
        "            entries[os.path.relpath(full, root)] = (info.st_mode, data)\n"
        "    return entries\n"
        "a, b = tree(sys.argv[1]), tree(sys.argv[2])\n"
        "if a != b:\n"
        "    sys.exit('differ: %s' % sorted(k for k in set(a) | set(b) if a.get(k) != b.get(k)))\n",
        { path("installed"), path("new") }));
    QTRY_COMPARE_WITH_TIMEOUT(readBytes(path("started.txt")), QByteArray("started\n"), 10000);
    QCOMPARE(server.requests(),
             QStringList({ "/update/linux", "/update/linux", "/patch.zip.sig", "/patch.zip" }));

    // The debug archive carries the updater's log.
    const QString archive = path("debug.zip");
    QVERIFY(DebugLogger::instance()->saveDebugInfo(archive));
    QVERIFY(runPython("import sys, zipfile\n"
                      "log = zipfile.ZipFile(sys.argv[1]).read('app.log').decode()\n"
                      "assert 'Start updating to version: 1.3.0.0' in log, log\n"
                      "assert 'Skip old version: 1.2.0.0' in log, log\n"
                      "assert 'Process started: ' in log, log\n",
                      { archive }));
}

QTEST_MAIN(tst_UpdateHandover)
#include "tst_updatehandover.moc"
