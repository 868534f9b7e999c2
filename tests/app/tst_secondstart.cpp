#include "../web/localservice.h"

#include "core/fileutils.h"
#include "web/stringcipher.h"

#include <QtTest>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run
{
    int exitCode = -100;
    QByteArray output;
    QByteArray errors;
};

// The program, copied into a folder of its own, so that its data folder is that folder: a start
// that writes a log or settings leaves them there. Its windows module goes beside it, unless the
// copy is to be without it.
class ProgramCopy
{
public:
    enum Module { WithWindowsModule, WithoutWindowsModule };

    explicit ProgramCopy(Module module = WithWindowsModule)
    {
        if (m_dir.isValid())
            m_copied = QFile::copy(QStringLiteral(LUMIVEX_PROGRAM_PATH), program())
                && (module == WithoutWindowsModule
                    || QFile::copy(QStringLiteral(LUMIVEX_WINDOWS_MODULE_PATH),
                                   m_dir.filePath(moduleFileName())));
    }
    bool isValid() const { return m_copied; }
    QString program() const { return m_dir.filePath(QStringLiteral("Lumivex")); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // The program keeps its data in the user's data folder, which each copy has its own of.
    QString dataPath(const QString &name) const
    {
        return m_dir.filePath(QStringLiteral("home/Lumivex/Lumivex/") + name);
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("home")));
        return environment;
    }
    // What the folder holds besides the windows module.
    QStringList entries() const
    {
        QStringList names =
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll(moduleFileName());
        return names;
    }
    static QString moduleFileName()
    {
        return QFileInfo(QStringLiteral(LUMIVEX_WINDOWS_MODULE_PATH)).fileName();
    }

    Run run(const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(m_dir.path());
        process.start(program(), arguments);
        Run result;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -101;
        result.output = process.readAllStandardOutput();
        result.errors = process.readAllStandardError();
        return result;
    }

private:
    QTemporaryDir m_dir;
    bool m_copied = false;
};

// Starts the copy as the run command does: pointed at the local service, with its demo account
// in the environment, so that the login window logs in by itself.
void startWithTheDemoAccount(const ProgramCopy &copy, const LocalService &service,
                             QProcess &program)
{
    QProcessEnvironment environment = copy.environment();
    environment.insert(QStringLiteral("LUMIVEX_SERVICE"), service.url().toString(QUrl::RemovePath));
    environment.insert(QStringLiteral("LUMIVEX_LOGIN"), QStringLiteral("demo"));
    environment.insert(QStringLiteral("LUMIVEX_PASSWORD"), QStringLiteral("demo"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(copy.filePath(QString()));
    program.start(copy.program(), QStringList());
}

// A stand-in for a running program that reports the messages later starts hand to it.
class Probe
{
public:
    explicit Probe(const QStringList &arguments = QStringList(),
                   const QProcessEnvironment &environment =
                       QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(INSTANCE_PROBE_PATH), arguments);
    }
    ~Probe() { stop(); }

    qint64 processId() const { return m_process.processId(); }
    bool waitForEnd() { return m_process.waitForFinished(30000); }

    // "primary" or "secondary", once the probe has taken its place.
    QString role() { return QString::fromUtf8(nextLine()); }
    QString nextText() { return QString::fromUtf8(nextLine()); }

    // The next message handed over, or a null text when none arrives.
    QString nextMessage()
    {
        const QByteArray line = nextLine();
        if (!line.startsWith("message "))
            return QString();
        return QString::fromUtf8(QByteArray::fromBase64(line.mid(8)));
    }

    void crash()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(10000);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QByteArray nextLine()
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && timer.elapsed() < 30000)
            m_process.waitForReadyRead(100);
        if (!m_process.canReadLine())
            return QByteArray();
        QByteArray line = m_process.readLine();
        line.chop(1);
        return line;
    }

    QProcess m_process;
};

} // namespace

class tst_SecondStart : public QObject
{
    Q_OBJECT

    // The starts of a test share one private runtime folder with a short path: the folder that
    // the test runner names lies in the build tree, whose path can be too long for a local socket
    // (a real session's runtime folder is short, such as /run/user/1000).
    QTemporaryDir m_runtime { QDir::tempPath() + QStringLiteral("/run-XXXXXX") };

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QCOMPARE(::chmod(QFile::encodeName(m_runtime.path()).constData(), 0700), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void secondStartHandsOverItsArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("data file and debug")
            << QStringList { "/data/exp 1.lvd", "-d" } << "/data/exp 1.lvd##########-d";
        QTest::newRow("no arguments") << QStringList() << QString("");
        QTest::newRow("non-ASCII name") << QStringList { "/data/Müller.lvd" } << "/data/Müller.lvd";
    }

    void secondStartHandsOverItsArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        Probe running;
        QCOMPARE(running.role(), QStringLiteral("primary"));

        ProgramCopy copy;
        QVERIFY(copy.isValid());
        const Run second = copy.run(arguments);
        QCOMPARE(second.exitCode, 0);
        const QString received = running.nextMessage();
        QVERIFY(!received.isNull());
        QCOMPARE(received, message);
        // Nothing was started: no log, no settings; one line says where the start went.
        QCOMPARE(copy.entries(), QStringList { QStringLiteral("Lumivex") });
        QCOMPARE(second.output, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(second.errors),
                 QStringLiteral("Lumivex is already running (process %1): this start was handed "
                                "over to it\n")
                     .arg(running.processId()));
    }

    // Lock and socket lie only in the user's private runtime folder. Without one (missing, or
    // open to or owned by another user) each start runs alone and says why, and nothing of it
    // lands in the shared temporary folder.
    void runsAloneWithoutAPrivateRuntimeFolder_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not set") << QString() << 0 << false << "XDG_RUNTIME_DIR is not set";
        QTest::newRow("a file") << "file" << -1 << false << "XDG_RUNTIME_DIR is not a folder";
        QTest::newRow("open to others")
            << "open" << 0755 << false << "XDG_RUNTIME_DIR is open to other users (mode 755";
        QTest::newRow("another user's")
            << "foreign" << 0700 << true << "XDG_RUNTIME_DIR belongs to another user";
    }

    void runsAloneWithoutAPrivateRuntimeFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(int, mode);
        QFETCH(bool, foreign);
        QFETCH(QString, reason);
        if (foreign && ::geteuid() != 0)
            QSKIP("Only the administrator can give a folder to another user");

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString shared = dir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(shared));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), shared);
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QString folder;
        if (!runtime.isEmpty()) {
            folder = dir.filePath(runtime);
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        }
        if (mode < 0) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (mode != 0) {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
            if (foreign)
                QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }

        Probe first({}, environment);
        const QString role = first.role();
        QVERIFY2(role.startsWith(QStringLiteral("alone ") + reason), qPrintable(role));
        // A second start does not hand over: it runs alone too.
        Probe second({}, environment);
        const QString secondRole = second.role();
        QVERIFY2(secondRole.startsWith(QStringLiteral("alone ")), qPrintable(secondRole));
        // Qt may keep a folder of its own there, but none of ours lies anywhere below.
        QDirIterator below(dir.path(), QDir::AllEntries | QDir::System | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (below.hasNext())
            QVERIFY2(!below.next().contains(QLatin1String("lumivex-")),
                     qPrintable(below.filePath()));
    }

    // With a private runtime folder the lock and the socket lie there, not in the shared
    // temporary folder, and a second start reaches the first through it.
    void privateRuntimeFolderHoldsLockAndSocket()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString shared = dir.filePath(QStringLiteral("tmp"));
        const QString runtime = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(QDir().mkpath(runtime));
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), shared);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

        Probe first({}, environment);
        QCOMPARE(first.role(), QStringLiteral("primary"));
        Probe second({}, environment);
        QCOMPARE(second.role(), QStringLiteral("secondary"));
        const QStringList entries = QDir(runtime).entryList(QDir::Files | QDir::System);
        QCOMPARE(entries.size(), 2);
        QVERIFY2(entries.at(0).startsWith(QLatin1String("lumivex-"))
                     && entries.at(0).endsWith(QLatin1String(".lock"))
                     && entries.at(1).endsWith(QLatin1String(".socket")),
                 qPrintable(entries.join(QLatin1Char(' '))));
        QDirIterator below(shared, QDir::AllEntries | QDir::System | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (below.hasNext())
            QVERIFY2(!below.next().contains(QLatin1String("lumivex-")),
                     qPrintable(below.filePath()));
    }

    // A server in the private folder that another user runs (the folder's owner made the socket,
    // then gave the process away) gets nothing from a start: the arguments only go to the
    // user's own program.
    void startHandsNothingToAnotherUsersServer()
    {
        if (::geteuid() != 0)
            QSKIP("Only the administrator can run a server as another user");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString runtime = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(runtime));
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        QProcess server;
        server.start(QStringLiteral("python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral(
                           "import hashlib, os, socket, sys\n"
                           "base = os.path.join(sys.argv[1], 'lumivex-' + hashlib.sha256("
                           "b'Lumivex\\0' + str(os.geteuid()).encode()).hexdigest()[:24])\n"
                           "os.mkdir(base + '.lock')\n"
                           "s = socket.socket(socket.AF_UNIX)\n"
                           "s.bind(base + '.socket')\n"
                           "os.chmod(base + '.socket', 0o777)\n"
                           "os.setgid(65534)\n"
                           "os.setuid(65534)\n"
                           "s.listen(1)\n"
                           "s.settimeout(60)\n"
                           "print('listening', flush=True)\n"
                           "c, _ = s.accept()\n"
                           "c.settimeout(10)\n"
                           "data = b''\n"
                           "try:\n"
                           "    while True:\n"
                           "        chunk = c.recv(4096)\n"
                           "        if not chunk:\n"
                           "            break\n"
                           "        data += chunk\n"
                           "except socket.timeout:\n"
                           "    pass\n"
                           "print('received', len(data), flush=True)\n"),
                       runtime });
        QVERIFY(server.waitForReadyRead(30000));
        QCOMPARE(server.readLine().trimmed(), QByteArray("listening"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        Probe start({ QStringLiteral("--send"), QStringLiteral("/data/secret.lvd") }, environment);
        QCOMPARE(start.role(), QStringLiteral("secondary"));
        QCOMPARE(start.nextText(), QStringLiteral("not sent"));
        QVERIFY(server.waitForFinished(30000));
        QCOMPARE(server.readAllStandardOutput().trimmed(), QByteArray("received 0"));
    }

    // A start that hands over to a program which ends before it took the message becomes the
    // running program itself, which the starts after it reach.
    void startMadeWhileTheProgramEndsTakesItsPlace()
    {
        Probe ending({ QStringLiteral("--ending") });
        QCOMPARE(ending.role(), QStringLiteral("primary"));
        ProgramCopy copy;
        QVERIFY(copy.isValid());
        QProcess program;
        program.setProcessEnvironment(copy.environment());
        program.setWorkingDirectory(copy.filePath(QString()));
        program.start(copy.program(), QStringList());
        QVERIFY(program.waitForStarted());
        QCOMPARE(ending.nextText(), QStringLiteral("ended without answering"));
        QVERIFY(ending.waitForEnd());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy.dataPath(QStringLiteral("logs/debug.txt"))),
                                 60000);
        QCOMPARE(program.state(), QProcess::Running);

        Probe later;
        QCOMPARE(later.role(), QStringLiteral("secondary"));
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
    }

    // A program that a signal ends (a crash, or being told to stop) says so on standard error and
    // in its log, and the signal still ends it.
    void endedBySignalSaysWhy_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("reason");
        QTest::newRow("terminate")
            << int(SIGTERM) << "Lumivex ends on signal 15 (SIGTERM, told to terminate)";
        QTest::newRow("segmentation fault")
            << int(SIGSEGV) << "Lumivex ends on signal 11 (SIGSEGV, segmentation fault)";
    }

    void endedBySignalSaysWhy()
    {
        QFETCH(int, signalNumber);
        QFETCH(QString, reason);
        ProgramCopy copy;
        QVERIFY(copy.isValid());
        QProcess program;
        program.setProcessEnvironment(copy.environment());
        program.setWorkingDirectory(copy.filePath(QString()));
        program.start(copy.program(), QStringList());
        QVERIFY(program.waitForStarted());
        const QString log = copy.dataPath(QStringLiteral("logs/debug.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(readFileBytes(QStringLiteral("/proc/%1/maps")
                                                   .arg(program.processId()))
                                     .contains("libqsvgicon"),
                                 60000);
        ::kill(pid_t(program.processId()), signalNumber);
        QVERIFY(program.waitForFinished(30000));
        QVERIFY(program.exitStatus() == QProcess::CrashExit || program.exitCode() != 0);
        const QByteArray errors = program.readAllStandardError();
        QVERIFY2(errors.contains(reason.toUtf8() + '\n'), errors.constData());
        QVERIFY2(readFileBytes(log).contains('|' + reason.toUtf8() + '\n'),
                 readFileBytes(log).constData());
    }

    // The start leaves the libraries of rare work (capture video) unloaded, and those that only
    // the windows after the login use: they come with the windows module.
    void videoLibrariesAreNotLoadedAtStart()
    {
        ProgramCopy copy;
        QVERIFY(copy.isValid());
        QProcess program;
        program.setProcessEnvironment(copy.environment());
        program.setWorkingDirectory(copy.filePath(QString()));
        program.start(copy.program(), QStringList());
        QVERIFY(program.waitForStarted());
        const QString maps = QStringLiteral("/proc/%1/maps").arg(program.processId());
        // The login window's icons bring Qt's SVG icon engine: the window is being shown.
        QTRY_VERIFY_WITH_TIMEOUT(readFileBytes(maps).contains("libqsvgicon"), 60000);
        QCOMPARE(program.state(), QProcess::Running);
        const QByteArray mapped = readFileBytes(maps);
        for (const char *library : { "libavformat", "libavcodec", "libswscale", "libavutil",
                                     "libLumivexWindows", "libQt5Bluetooth", "libQt5SerialPort",
                                     "libQt5WebSockets", "libftdi1", "libalglib", "libxlsxwriter" })
            QVERIFY2(!mapped.contains(library), library);
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
    }

    void crashedInstanceDoesNotBlockTheNextStart()
    {
        {
            Probe crashing;
            QCOMPARE(crashing.role(), QStringLiteral("primary"));
            crashing.crash();
        }
        Probe next;
        QCOMPARE(next.role(), QStringLiteral("primary"));

        ProgramCopy copy;
        QVERIFY(copy.isValid());
        QCOMPARE(copy.run({ QStringLiteral("/data/a.lvd") }).exitCode, 0);
        QCOMPARE(next.nextMessage(), QStringLiteral("/data/a.lvd"));
    }

    void runningProgramTakesLaterStarts()
    {
        ProgramCopy first;
        QVERIFY(first.isValid());
        QProcess running;
        running.setProcessEnvironment(first.environment());
        running.setWorkingDirectory(first.filePath(QString()));
        running.start(first.program(), QStringList());
        // The first start runs the engine (its log begins) and waits at the login window.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(first.dataPath(QStringLiteral("logs/debug.txt"))),
                                 60000);
        QCOMPARE(running.state(), QProcess::Running);

        ProgramCopy second;
        QVERIFY(second.isValid());
        const Run handedOver = second.run({ QStringLiteral("/data/a.lvd") });
        QCOMPARE(handedOver.exitCode, 0);
        QVERIFY2(handedOver.errors.contains("Lumivex is already running (process "),
                 handedOver.errors.constData());
        QCOMPARE(second.entries(), QStringList { QStringLiteral("Lumivex") });
        QCOMPARE(running.state(), QProcess::Running);
        // The running program notes the start it took over.
        // The note is written once its event loop takes the message: a busy machine may take
        // longer than QTRY's usual five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(readFileBytes(first.dataPath(QStringLiteral("logs/debug.txt")))
                                     .contains("|A later start was handed over: /data/a.lvd\n"),
                                 60000);

        running.terminate();
        QVERIFY(running.waitForFinished(20000));
    }

    // The run command's way: the program, pointed at the local service with its demo account,
    // logs in by itself and opens the main window.
    void logsInWithTheDemoAccount()
    {
        LocalService service(QString(), StringCipher::defaultKeyText());
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        ProgramCopy copy;
        QVERIFY(copy.isValid());
        QProcess program;
        startWithTheDemoAccount(copy, service, program);
        const QString log = copy.dataPath(QStringLiteral("logs/debug.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(readFileBytes(log).contains("Main window opened for demo"), 60000);
        QCOMPARE(program.state(), QProcess::Running);
        // The main window came from the windows module beside the program.
        QVERIFY(readFileBytes(QStringLiteral("/proc/%1/maps").arg(program.processId()))
                    .contains(copy.filePath(ProgramCopy::moduleFileName()).toUtf8()));
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QVERIFY(service.stop());
    }

    // Without its windows module the program still shows its login window and logs in, then says
    // which file it lacks, in the log and in a message over the login window.
    void missingWindowsModuleIsNamed()
    {
        LocalService service(QString(), StringCipher::defaultKeyText());
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        ProgramCopy copy(ProgramCopy::WithoutWindowsModule);
        QVERIFY(copy.isValid());
        QProcess program;
        startWithTheDemoAccount(copy, service, program);
        const QString log = copy.dataPath(QStringLiteral("logs/debug.txt"));
        const QByteArray named = "The program's windows (the module LumivexWindows beside the "
                                 "program) could not be loaded: ";
        QTRY_VERIFY_WITH_TIMEOUT(readFileBytes(log).contains(named), 60000);
        const QByteArray written = readFileBytes(log);
        QVERIFY2(written.contains(copy.filePath(ProgramCopy::moduleFileName()).toUtf8()),
                 written.constData());
        QVERIFY(!written.contains("Main window opened for demo"));
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QVERIFY(service.stop());
    }

    // Qt prints the help, the version or the refusal; the log says why the program ended.
    void commandLineOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("printed");
        QTest::addColumn<QByteArray>("logged");
        const QByteArray shown("|Command line asks for the help or the version, which is printed; "
                               "the program ends\n");
        QTest::newRow("help") << "--help" << 0 << QByteArray("Show debug information") << shown;
        QTest::newRow("short help") << "-h" << 0 << QByteArray("Usage:") << shown;
        QTest::newRow("version") << "--version" << 0 << QByteArray("6.1.3.88") << shown;
        QTest::newRow("unknown option")
            << "--no-such-option" << 1 << QByteArray("Unknown option 'no-such-option'")
            << QByteArray("|Command line refused, the program ends: Unknown option "
                          "'no-such-option'.\n");
    }

    void commandLineOptions()
    {
        QFETCH(QString, option);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, printed);
        QFETCH(QByteArray, logged);
        ProgramCopy copy;
        QVERIFY(copy.isValid());
        const Run run = copy.run({ option });
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2((run.output + run.errors).contains(printed),
                 (run.output + run.errors).constData());
        const QByteArray log = readFileBytes(copy.dataPath(QStringLiteral("logs/debug.txt")));
        QVERIFY2(log.contains(logged), log.constData());
    }
};

QTEST_GUILESS_MAIN(tst_SecondStart)
#include "tst_secondstart.moc"
