#include "updateserver.h"
#include "updatertestsupport.h"

#include <QtTest>

#include <grp.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

// The updater program as a user starts it. When the test runs as root, which passes every
// permission check, `asUser` runs it as the ordinary user "nobody", so that a folder can be
// read-only for it.
class UpdaterProcess : public QProcess
{
public:
    explicit UpdaterProcess(bool asUser)
        : m_asUser(asUser && ::geteuid() == 0)
    { }

protected:
    void setupChildProcess() override
    {
        if (!m_asUser)
            return;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(99);
    }

private:
    bool m_asUser;
};

struct Result
{
    int exitCode = -99;
    QByteArray output;
    QByteArray errors;
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A shell script at `path` that runs `body`.
void writeScript(const QString &path, const QByteArray &body)
{
    writeFile(path, "#!/bin/sh\n" + body);
    QVERIFY(QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup));
}

} // namespace

class TestFernlift : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void arguments_data();
    void arguments();
    void endedProcessesAreNotWaitedFor_data();
    void endedProcessesAreNotWaitedFor();
    void waitsForTheCaller();
    void failuresStillStartTheCaller_data();
    void failuresStillStartTheCaller();
    void writableTargetIsNotElevated();
    void elevation_data();
    void elevation();
    void selfUpdateGoesOnInTheNewFile();
    void patchSizeIsBoundBySetting_data();
    void patchSizeIsBoundBySetting();
    void downloadsEndAtTheirDeadline_data();
    void downloadsEndAtTheirDeadline();
    void failedMoveUndoesThePatch();
    void interruptedPatchIsUndoneByTheNextRun_data();
    void interruptedPatchIsUndoneByTheNextRun();
    void startedByNameUsesItsOwnFolder_data();
    void startedByNameUsesItsOwnFolder();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Starts the updater (`program`, the built one by default) in the test's environment.
    void start(QProcess &process, const QStringList &arguments, const QString &program = {});
    // Runs the updater (`program`, the built one by default) and waits for its end.
    Result run(const QStringList &arguments, bool asUser = false, const QString &program = {});
    QByteArray log() const { return readAll(path("data/Tobrik/Fernlift/app.log")); }
    // A patch that writes `file` with `content` into the target.
    void makePatch(const QString &archive, const QString &file, const QByteArray &content);
    // "-r": a script that records each of its starts as a line in "started.txt".
    QString caller();
    // How often the updater started the "-r" program, and that the program did start.
    void checkCallerStartedOnce();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    // The updater under test, copied where the ordinary user can run it: the build folder may
    // lie in a folder that only its owner may enter.
    QString m_program;
};

void TestFernlift::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // An ordinary user must reach the work folder and write where the test lets it.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)));
    for (const QString &folder : { "data", "www", "target", "bin" }) {
        QVERIFY(QDir().mkpath(path(folder)));
        QVERIFY(QFile::setPermissions(path(folder), QFileDevice::Permissions(0x7777)));
    }
    m_path = QString::fromLocal8Bit(qgetenv("PATH"));
    m_program = path("program/Fernlift");
    QVERIFY(QDir().mkpath(path("program")));
    QVERIFY(QFile::copy(QStringLiteral(FERNLIFT_PATH), m_program));
    const auto runnable = QFileDevice::Permissions(0x7755);
    QVERIFY(QFile::setPermissions(path("program"), runnable));
    QVERIFY(QFile::setPermissions(m_program, runnable));
}

void TestFernlift::cleanup()
{
    m_dir.reset();
}

void TestFernlift::start(QProcess &process, const QStringList &arguments, const QString &program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display: the progress goes to the console.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("XDG_DATA_HOME", path("data"));
    environment.insert("HOME", path("data"));
    environment.insert("PATH", path("bin") + ":" + m_path);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_dir->path());
    process.start(program.isEmpty() ? m_program : program, arguments);
}

Result TestFernlift::run(const QStringList &arguments, bool asUser, const QString &program)
{
    UpdaterProcess process(asUser);
    start(process, arguments, program);
    Result result;
    if (!process.waitForFinished(120000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -98;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

void TestFernlift::makePatch(const QString &archive, const QString &file, const QByteArray &content)
{
    QVERIFY(makeZip(archive, { { file, content } }));
}

QString TestFernlift::caller()
{
    const QString script = path("bin/caller.sh");
    writeScript(script, "echo started >> '" + path("data/started.txt").toUtf8() + "'\n");
    return script;
}

void TestFernlift::checkCallerStartedOnce()
{
    QCOMPARE(log().count("Process started: "), 1);
    QTRY_COMPARE_WITH_TIMEOUT(readAll(path("data/started.txt")), QByteArray("started\n"), 10000);
}

void TestFernlift::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QByteArray>("logged");

    const QByteArray invalid =
        "Error: invalid command or arguments. Type: \"Fernlift\" to get help.\n";
    QTest::newRow("no argument") << QStringList() << 1
                                 << QByteArray("usage: Fernlift -c<command> <command params>\n")
                                 << QByteArray("Call help.");
    QTest::newRow("a lone dash is no option")
        << QStringList { "-", "cU" } << 1 << QByteArray("Fernlift version 1.0.0.0\n")
        << QByteArray("Call help.");
    QTest::newRow("lower-case command")
        << QStringList { "-cu" } << 1 << invalid << QByteArray("Error: Error: invalid command");
    QTest::newRow("console alone")
        << QStringList { "-l" } << 1 << invalid << QByteArray("Error: Error: invalid command");
    QTest::newRow("slash selects the update")
        << QStringList { "/cU" } << 1 << QByteArray("Error: missing url.\n")
        << QByteArray("Error: Error: missing url.");
    QTest::newRow("version of three numbers")
        << QStringList { "-cU", "-uhttp://127.0.0.1:9/list", "-v1.2.3" } << 1
        << QByteArray("Error: wrong version string.\n")
        << QByteArray("Error: Error: wrong version string.");
    QTest::newRow("password in the address")
        << QStringList { "-cU", "-uhttp://user:secret@127.0.0.1:9/list", "-v1.0.0.0" } << 1
        << QByteArray("Error: the update address must not hold a user name or password.\n")
        << QByteArray("Error: Error: the update address must not hold a user name or password.");
    QTest::newRow("patch size limit not a number")
        << QStringList { "-cU", "-uhttp://127.0.0.1:9/list", "-v1.0.0.0", "-mlots" } << 1
        << QByteArray("Error: wrong patch size limit.\n")
        << QByteArray("Error: Error: wrong patch size limit.");
    QTest::newRow("no download time")
        << QStringList { "-cU", "-uhttp://127.0.0.1:9/list", "-v1.0.0.0", "-t0" } << 1
        << QByteArray("Error: wrong download time limit.\n")
        << QByteArray("Error: Error: wrong download time limit.");
    QTest::newRow("no version") << QStringList { "-cU", "-uhttp://127.0.0.1:9/list" } << 1
                                << QByteArray("Error: missing version string.\n")
                                << QByteArray("Error: Error: missing version string.");
    QTest::newRow("pid not a number") << QStringList { "-cU", "-wabc" } << 1 << QByteArray()
                                      << QByteArray("Error: error parsing pid.");
    QTest::newRow("patch without folder")
        << QStringList { "-cC", "-oout.zip" } << 1
        << QByteArray("Error: missing current version directory.\n")
        << QByteArray("Error: Error: missing current version directory.");
    QTest::newRow("patch without archive")
        << QStringList { "-cC", "-dnew" } << 1 << QByteArray("Error: missing arhive file name.\n")
        << QByteArray("Error: Error: missing arhive file name.");
    QTest::newRow("apply without file")
        << QStringList { "-cF" } << 1 << QByteArray("Error: missing patch file name.\n")
        << QByteArray("Error: Error: missing patch file name.");
}

void TestFernlift::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, logged);
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.errors.contains(shown), result.errors.constData());
    if (shown.isEmpty())
        QCOMPARE(result.errors, QByteArray());
    const QByteArray text = log();
    QVERIFY2(text.contains(logged), text.constData());
    QVERIFY(text.contains("Start program: 1.0.0.0"));
    QVERIFY(text.contains("---------- End program ----------"));
    QVERIFY(!text.contains("secret"));
}

void TestFernlift::endedProcessesAreNotWaitedFor_data()
{
    QTest::addColumn<QString>("pid");
    QTest::newRow("ended process") << QString();
    QTest::newRow("zero names no process") << "0";
    QTest::newRow("below zero names no process") << "-1";
}

void TestFernlift::endedProcessesAreNotWaitedFor()
{
    QFETCH(QString, pid);
    if (pid.isEmpty()) {
        QProcess ended;
        ended.start("python3", { "-c", "pass" });
        QVERIFY(ended.waitForStarted());
        pid = QString::number(ended.processId());
        QVERIFY(ended.waitForFinished());
    }
    makePatch(path("patch.zip"), "new.txt", "patched");
    const Result result =
        run({ "-cF", "-f" + path("patch.zip"), "-h" + path("target"), "-l", "-w" + pid });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(readAll(path("target/new.txt")), QByteArray("patched"));
    QVERIFY(log().contains("Wait process to finish: " + pid.toUtf8()));
}

void TestFernlift::waitsForTheCaller()
{
    // The caller ends once the test lets it, and leaves "ended" behind just before.
    QProcess callerProcess;
    callerProcess.start("python3",
                        { "-c",
                          "import os, sys, time\n"
                          "while not os.path.exists(sys.argv[1]):\n"
                          "    time.sleep(0.02)\n"
                          "open(sys.argv[2], 'w').close()\n",
                          path("go"), path("data/ended") });
    QVERIFY(callerProcess.waitForStarted());
    const QString pid = QString::number(callerProcess.processId());
    const QString marker = path("bin/marker.sh");
    writeScript(marker,
                "if [ -e '" + path("data/ended").toUtf8()
                    + "' ]; then echo after; else echo "
                      "before; fi > '"
                    + path("data/order.txt").toUtf8() + "'\n");
    makePatch(path("patch.zip"), "new.txt", "patched");

    UpdaterProcess updater(false);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", path("data"));
    updater.setProcessEnvironment(environment);
    updater.start(m_program,
                  { "-cF", "-f" + path("patch.zip"), "-h" + path("target"), "-l", "-w" + pid,
                    "-r" + marker });
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("Wait process to finish: " + pid.toUtf8()), 30000);
    writeFile(path("go"), "");
    QVERIFY(callerProcess.waitForFinished(30000));
    QVERIFY(updater.waitForFinished(120000));
    QCOMPARE(updater.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(readAll(path("data/order.txt")), QByteArray("after\n"), 10000);
}

void TestFernlift::failuresStillStartTheCaller_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QByteArray>("logged");
    QTest::addColumn<QStringList>("requests");
    // Before any request: the folder is tested first.
    QTest::newRow("read-only target")
        << true << QByteArray("Error check access to destination folder.\n")
        << QByteArray("Error: Check access to destination directory failed") << QStringList();
    QTest::newRow("failed job") << false
                                << QByteArray("Syntax error: wrong retcode: 2\nErrors occurred "
                                              "during execution. See log for details.\n$LOG")
                                << QByteArray("Error: Syntax error: wrong retcode: 2")
                                << QStringList { "/list" };
}

void TestFernlift::failuresStillStartTheCaller()
{
    QFETCH(bool, readOnly);
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, logged);
    QFETCH(QStringList, requests);
    shown.replace("$LOG", path("data/Tobrik/Fernlift/app.log").toUtf8());
    if (readOnly)
        QVERIFY(QFile::setPermissions(path("target"), QFileDevice::Permissions(0x5555)));
    writeFile(path("www/list"), "2");
    UpdateServer server(path("www"));
    const Result result = run({ "-cU", "-u" + server.url("list"), "-v1.0.0.0",
                                "-h" + path("target"), "-l", "-r" + caller() },
                              true);
    QCOMPARE(result.exitCode, 255);
    QVERIFY2(result.errors.contains(shown), result.errors.constData());
    QVERIFY(log().contains(logged));
    QCOMPARE(server.requests(), requests);
    checkCallerStartedOnce();
}

void TestFernlift::writableTargetIsNotElevated()
{
    writeScript(path("bin/pkexec"), "touch '" + path("data/pkexec-ran").toUtf8() + "'\nexit 1\n");
    writeFile(path("www/list"), "0");
    UpdateServer server(path("www"));
    const Result result = run({ "-cU", "-u" + server.url("list"), "-v1.0.0.0",
                                "-h" + path("target"), "-a", "-r" + caller() },
                              true);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(!QFile::exists(path("data/pkexec-ran")));
    QVERIFY(result.output.contains("No updates on server."));
    QCOMPARE(server.requests(), QStringList { "/list" });
    checkCallerStartedOnce();
}

void TestFernlift::elevation_data()
{
    QTest::addColumn<int>("pkexecExit");
    QTest::addColumn<QByteArray>("printed");
    QTest::addColumn<QByteArray>("printedErrors");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("logged");

    QTest::newRow("updated") << 0 << QByteArray("Start updating.\\nDownloading 1 KB\\r\\n")
                             << QByteArray() << 0 << QByteArray("Start updating.\n");
    QTest::newRow("update failed") << 255 << QByteArray("Start updating.\\n")
                                   << QByteArray("Syntax error: wrong retcode: 2\\n") << 255
                                   << QByteArray("Error: Syntax error: wrong retcode: 2\n");
    QTest::newRow("wrong argument")
        << 1 << QByteArray() << QByteArray("Error: wrong version string.\\n") << 1
        << QByteArray("Error: Error: wrong version string.\n");
    QTest::newRow("declined") << 126 << QByteArray() << QByteArray() << 255
                              << QByteArray("Error: Failed to start with admin priviledges: the "
                                            "authentication was dismissed\n");
    QTest::newRow("not authorized")
        << 127 << QByteArray() << QByteArray() << 255
        << QByteArray("Error: Failed to start with admin priviledges: not authorized\n");
}

void TestFernlift::elevation()
{
    QFETCH(int, pkexecExit);
    QFETCH(QByteArray, printed);
    QFETCH(QByteArray, printedErrors);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, logged);

    // pkexec records what it was asked to run, prints what the elevated updater would print
    // and ends as the row says.
    const QByteArray record = path("data/pkexec.txt").toUtf8();
    writeScript(path("bin/pkexec"),
                "printf '%s\\0' \"$@\" > '" + record + ".part'\nmv '" + record + ".part' '" + record
                    + "'\nprintf '" + printed + "'\nprintf '" + printedErrors + "' >&2\nexit "
                    + QByteArray::number(pkexecExit) + "\n");
    QVERIFY(QDir().mkpath(path("readonly")));
    QVERIFY(QFile::setPermissions(path("readonly"), QFileDevice::Permissions(0x5555)));
    const QStringList arguments { "-cU",       "-uhttp://127.0.0.1:9/list",
                                  "-v1.0.0.0", "-supdates.example.org",
                                  "-a",        "-h" + path("readonly"),
                                  "-w0",       "-r" + caller() };
    const Result result = run(arguments, true);
    QCOMPARE(result.exitCode, exitCode);

    QList<QByteArray> received = readAll(record).split('\0');
    QCOMPARE(received.takeLast(), QByteArray());
    const QList<QByteArray> expected { m_program.toUtf8(),
                                       "-cU",
                                       "-h" + path("readonly").toUtf8(),
                                       "-l",
                                       "-supdates.example.org",
                                       "-uhttp://127.0.0.1:9/list",
                                       "-v1.0.0.0",
                                       "-w0" };
    QCOMPARE(received, expected);
    const QByteArray text = log();
    QVERIFY2(text.contains(logged), text.constData());
    checkCallerStartedOnce();
}

void TestFernlift::selfUpdateGoesOnInTheNewFile()
{
    QVERIFY(QDir().mkpath(path("app")));
    const QString updater = path("app/Fernlift");
    QVERIFY(QFile::copy(FERNLIFT_PATH, updater));
    QVERIFY(makeKeyPair(path("key.pem"), path("app/update-key.pem")));

    // The first patch brings a new updater (the same program with bytes after it) and makes it
    // executable; the second one a data file.
    const QByteArray newUpdater = readAll(FERNLIFT_PATH) + "the updater of 1.1.0.0";
    writeFile(path("new-updater"), newUpdater);
    QVERIFY(runPython("import sys, zipfile\n"
                      "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                      "    z.write(sys.argv[2], 'Fernlift')\n"
                      "    z.writestr('__app_upd_actions.txt', 'chmod===Fernlift===111\\n')\n",
                      { path("www/p1.zip"), path("new-updater") }));
    QVERIFY(signPatch(path("www/p1.zip"), "1.1.0.0", path("key.pem")));
    QVERIFY(makeZip(path("www/p2.zip"), { { "data.txt", "1.2" } }));
    QVERIFY(signPatch(path("www/p2.zip"), "1.2.0.0", path("key.pem")));
    UpdateServer server(path("www"));
    const QByteArray list =
        ("1\n1.1.0.0=" + server.url("p1.zip") + "\n1.2.0.0=" + server.url("p2.zip") + "\n")
            .toUtf8();
    writeFile(path("www/list/1.0.0.0"), list);
    writeFile(path("www/list/1.1.0.0"), list);

    const Result result =
        run({ "-cU", "-u" + server.url("list/[version]"), "-v1.0.0.0", "-l", "-r" + caller() },
            false, updater);
    QVERIFY2(result.exitCode == 0, result.errors.constData());
    QCOMPARE(readAll(updater), newUpdater);
    QCOMPARE(readAll(path("app/data.txt")), QByteArray("1.2"));
    QCOMPARE(QDir(path("app")).entryList(QDir::Files, QDir::Name),
             QStringList({ "Fernlift", "data.txt", "update-key.pem" }));
    QCOMPARE(server.requests(),
             QStringList({ "/list/1.0.0.0", "/p1.zip.sig", "/p1.zip", "/list/1.1.0.0",
                           "/p2.zip.sig", "/p2.zip" }));
    const QByteArray text = log();
    QVERIFY(text.contains("Restart updater: " + updater.toUtf8() + " -cU -l -r"));
    QVERIFY(text.contains(" -v1.1.0.0"));
    QVERIFY(text.contains("Remove file: " + updater.toUtf8() + ".oldversion"));
    QVERIFY(text.contains("Skip old version: 1.1.0.0"));
    checkCallerStartedOnce();
}

void TestFernlift::patchSizeIsBoundBySetting_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("above the setting") << "-m1" << 255;
    QTest::newRow("within the setting") << "-m2" << 0;
}

// A patch of 1.5 MiB that does not compress, stored as it is.
void TestFernlift::patchSizeIsBoundBySetting()
{
    QFETCH(QString, limit);
    QFETCH(int, exitCode);
    QVERIFY(makeKeyPair(path("key.pem"), path("program/update-key.pem")));
    QVERIFY(runPython("import random, sys, zipfile\n"
                      "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                      "    z.writestr('big.bin', random.Random(1).randbytes(1536 * 1024))\n",
                      { path("www/p.zip") }));
    QVERIFY(signPatch(path("www/p.zip"), "1.1.0.0", path("key.pem")));
    UpdateServer server(path("www"));
    writeFile(path("www/list"), ("1\n1.1.0.0=" + server.url("p.zip") + "\n").toUtf8());
    const Result result = run(
        { "-cU", "-u" + server.url("list"), "-v1.0.0.0", "-h" + path("target"), "-l", limit });
    QVERIFY2(result.exitCode == exitCode, result.errors.constData());
    QCOMPARE(QFile::exists(path("target/big.bin")), exitCode == 0);
    if (exitCode != 0)
        QVERIFY2(result.errors.contains("Exception: Error downloading file. Too large: 157"),
                 result.errors.constData());
}

void TestFernlift::downloadsEndAtTheirDeadline_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("slow body") << QByteArray(R"({"/list": {"trickle": 0.5}})");
    QTest::newRow("slow head") << QByteArray(R"({"/list": {"trickle": 0.5, "head": true}})");
}

// The list would take 5 s (and its head 20 s more) at a byte every half second; the updater
// gives each download one second.
void TestFernlift::downloadsEndAtTheirDeadline()
{
    QFETCH(QByteArray, script);
    writeFile(path("www/list"), "0\nxxxxxxxx");
    UpdateServer server(path("www"));
    server.script(script);
    const Result result = run(
        { "-cU", "-u" + server.url("list"), "-v1.0.0.0", "-h" + path("target"), "-l", "-t1" });
    QCOMPARE(result.exitCode, 255);
    QVERIFY2(result.errors.contains("Timeout: Download not complete after 1 s"),
             result.errors.constData());
    QVERIFY(!result.output.contains("No updates on server."));
}

// The second file cannot take its place in a folder that the user may not write to: the first one,
// already in place, goes back.
void TestFernlift::failedMoveUndoesThePatch()
{
    writeFile(path("target/a.txt"), "old");
    writeFile(path("target/sub/b.txt"), "old");
    QVERIFY(QFile::setPermissions(path("target/sub"), QFileDevice::Permissions(0x5555)));
    QVERIFY(makeZip(path("patch.zip"), { { "a.txt", "new" }, { "sub/b.txt", "new" } }));
    const auto before = snapshot(path("target"));
    const Result result = run({ "-cF", "-f" + path("patch.zip"), "-h" + path("target"), "-l" }, true);
    QCOMPARE(result.exitCode, 255);
    QCOMPARE(snapshot(path("target")), before);
    QVERIFY2(result.output.contains("Patch undone."), result.output.constData());
}

void TestFernlift::interruptedPatchIsUndoneByTheNextRun_data()
{
    QTest::addColumn<bool>("replacesUpdater");
    QTest::newRow("program files") << false;
    // The old updater lies aside under the name that the next run's clean-up removes.
    QTest::newRow("the updater itself") << true;
}

// Killed while the patch's last command runs, the updater leaves the patch half applied; the next
// run undoes it before its own work.
void TestFernlift::interruptedPatchIsUndoneByTheNextRun()
{
    QFETCH(bool, replacesUpdater);
    const QString target = replacesUpdater ? path("program") : path("target");
    writeFile(target + "/a.txt", "old");
    writeFile(target + "/gone.txt", "old");
    writeFile(target + "/VERSION", "1.0");
    const auto before = snapshot(target);
    const QByteArray waiting = path("data/waiting").toUtf8();
    QVERIFY(makeZip(path("patch.zip"),
                    { { "VERSION", "1.1" },
                      { "a.txt", "new" },
                      { "c.txt", "new" },
                      { "wait.sh",
                        "#!/bin/sh\necho $$ > '" + waiting + ".part'\nmv '" + waiting + ".part' '"
                            + waiting + "'\nexec sleep 600\n" },
                      { "__app_upd_actions.txt",
                        QByteArray("rm===gone.txt\nchmod===a.txt===100\nchmod===wait.sh===111\n")
                            + (replacesUpdater ? "chmod===Fernlift===111\n" : "")
                            + "sh===wait.sh===\n" } }));
    if (replacesUpdater) {
        writeFile(path("new-updater"), readAll(m_program) + "the next updater");
        QVERIFY(runPython("import sys, zipfile\n"
                          "with zipfile.ZipFile(sys.argv[1], 'a', zipfile.ZIP_DEFLATED) as z:\n"
                          "    z.write(sys.argv[2], 'Fernlift')\n",
                          { path("patch.zip"), path("new-updater") }));
    }
    QProcess updater;
    start(updater, { "-cF", "-f" + path("patch.zip"), "-h" + target, "-l" });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("data/waiting")), 30000);
    const int waitingPid = readAll(path("data/waiting")).trimmed().toInt();
    QVERIFY(waitingPid > 0);
    QVERIFY(!QFile::exists(target + "/gone.txt"));
    QCOMPARE(::kill(pid_t(updater.processId()), SIGKILL), 0);
    QVERIFY(updater.waitForFinished(30000));
    QCOMPARE(::kill(waitingPid, SIGKILL), 0);
    QCOMPARE(readAll(target + "/a.txt"), QByteArray("new"));
    QCOMPARE(QFile::exists(m_program + ".oldversion"), replacesUpdater);

    QVERIFY(makeZip(path("nothing.zip"), { { "__app_upd_actions.txt", ";nothing\n" } }));
    const Result result = run({ "-cF", "-f" + path("nothing.zip"), "-h" + target, "-l" });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(snapshot(target), before);
    QVERIFY2(result.output.contains("Patch undone."), result.output.constData());
}

void TestFernlift::startedByNameUsesItsOwnFolder_data()
{
    QTest::addColumn<QString>("signer");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("signed by the release key") << "release.pem" << 0;
    QTest::newRow("signed by the key in the current folder") << "other.pem" << 255;
}

// Started by bare name through PATH, argv[0] is only "Fernlift": the key and the target folder are
// those beside the program itself, not those of the current folder.
void TestFernlift::startedByNameUsesItsOwnFolder()
{
    QFETCH(QString, signer);
    QFETCH(int, exitCode);
    QVERIFY(QFile::copy(FERNLIFT_PATH, path("bin/Fernlift")));
    QVERIFY(QFile::setPermissions(path("bin/Fernlift"), QFileDevice::Permissions(0x7755)));
    QVERIFY(makeKeyPair(path("release.pem"), path("bin/update-key.pem")));
    QVERIFY(makeKeyPair(path("other.pem"), path("update-key.pem")));
    QVERIFY(makeZip(path("www/p.zip"), { { "data.txt", "new" } }));
    QVERIFY(signPatch(path("www/p.zip"), "1.1.0.0", path(signer)));
    UpdateServer server(path("www"));
    writeFile(path("www/list"), ("1\n1.1.0.0=" + server.url("p.zip") + "\n").toUtf8());

    const Result result =
        run({ "-c", "exec Fernlift \"$@\"", "sh", "-cU", "-u" + server.url("list"), "-v1.0.0.0",
              "-l" },
            false, "/bin/sh");
    QVERIFY2(result.exitCode == exitCode, result.errors.constData());
    QVERIFY(!QFile::exists(path("data.txt")));
    QCOMPARE(QFile::exists(path("bin/data.txt")), exitCode == 0);
    QVERIFY(log().contains("Signature verified.") == (exitCode == 0));
}

QTEST_GUILESS_MAIN(TestFernlift)
#include "tst_fernlift.moc"
