/*
 * Tests the helper that starts a program with administrator rights through pkexec. The quoting
 * helpers are checked alone against a table of arguments. execute is checked two ways. In one,
 * setLauncher puts in a recording launcher, so nothing runs and the test compares the program and
 * arguments handed over. In the other, the real launcher finds a script named pkexec on a PATH
 * narrowed to a temporary folder, and PathOverride must outlive that execute call. The last tests
 * cover the authorized flag and signal, and show that administrator rights follow the effective
 * user id.
 */
#include "app/adminauthorization.h"

#include <QtTest>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a recording launcher saw: the number of calls, and the program and arguments of the last
// call, each call overwriting the one before.
struct LaunchRecord
{
    int calls = 0;
    QString program;
    QStringList arguments;
};

// The returned launcher writes into record, which must outlive it, and returns result; on failure
// it writes error through errorText, so the caller must pass a valid pointer then.
AdminAuthorization::Launcher recordingLauncher(LaunchRecord *record, bool result,
                                               const QString &error = QString())
{
    return [record, result, error](const QString &program, const QStringList &arguments,
                                   QString *errorText) {
        ++record->calls;
        record->program = program;
        record->arguments = arguments;
        if (!result)
            *errorText = error;
        return result;
    };
}

// Replaces PATH for the life of the object.
class PathOverride
{
public:
    explicit PathOverride(const QByteArray &path)
        : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", path);
    }
    ~PathOverride() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

class tst_Elevation : public QObject
{
    Q_OBJECT

private slots:
    // Backslashes are plain characters unless a quote follows them. A quote is escaped with one
    // backslash and the backslashes before it are doubled. An argument that is empty or holds a
    // space or tab is wrapped in quotes, which also doubles its trailing backslashes so they
    // cannot escape the closing quote.
    void quoteArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "update"
                               << "update";
        QTest::newRow("empty") << ""
                               << "\"\"";
        QTest::newRow("space") << "a b"
                               << "\"a b\"";
        QTest::newRow("tab") << "a\tb"
                             << "\"a\tb\"";
        QTest::newRow("quote") << "a\"b"
                               << "a\\\"b";
        // One backslash then a quote becomes three backslashes then the quote: the backslash is
        // doubled to two, and one more escapes the quote.
        QTest::newRow("backslash before quote") << "a\\\"b"
                                                << "a\\\\\\\"b";
        QTest::newRow("two backslashes before quote") << "a\\\\\"b"
                                                      << "a\\\\\\\\\\\"b";
        QTest::newRow("lone backslash") << "C:\\dir\\file"
                                        << "C:\\dir\\file";
        QTest::newRow("trailing backslash without space") << "C:\\dir\\"
                                                          << "C:\\dir\\";
        // Wrapped because of the space, the last backslash would escape the closing quote, so it
        // is doubled.
        QTest::newRow("trailing backslash with space") << "C:\\Program Files\\"
                                                       << "\"C:\\Program Files\\\\\"";
        QTest::newRow("trailing backslashes with space") << "a b\\\\"
                                                         << "\"a b\\\\\\\\\"";
        QTest::newRow("space and quote") << "say \"hi\""
                                         << "\"say \\\"hi\\\"\"";
        QTest::newRow("space, backslash, quote at end") << "a b\\\""
                                                        << "\"a b\\\\\\\"\"";
    }

    void quoteArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        QCOMPARE(AdminAuthorization::quoteArgument(argument), expected);
    }

    void joinArguments()
    {
        // An empty list joins to an empty string; otherwise each argument is quoted and they are
        // separated by single spaces.
        QCOMPARE(AdminAuthorization::joinArguments({}), QString());
        QCOMPARE(AdminAuthorization::joinArguments({ "-u", "", "x y", "a\"b" }),
                 QStringLiteral("-u \"\" \"x y\" a\\\"b"));
    }

    void executeStartsProgramThroughPkexec_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << "/opt/lumivex/Fernlift" << QStringList();
        // Shell syntax and an empty string must reach the launcher unchanged as separate entries;
        // quoting shows up only in the log line.
        QTest::newRow("arguments kept as they are")
            << "/opt/lumivex/Fernlift"
            << QStringList {
                   "-cU", "-r/opt/my programs/Lumivex", "", "a\"b", "$(rm -rf ~)", ";|&"
               };
        QTest::newRow("program with a space") << "/opt/my programs/tool" << QStringList { "x" };
    }

    void executeStartsProgramThroughPkexec()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        AdminAuthorization authorization;
        LaunchRecord record;
        authorization.setLauncher(recordingLauncher(&record, true));
        // ignoreMessage also fails the test if a line never comes, so both the start line with the
        // joined arguments and the line after a successful start are required.
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QStringLiteral("Starting elevated process %1 with arguments: %2.")
                           .arg(program, AdminAuthorization::joinArguments(arguments))));
        QTest::ignoreMessage(QtDebugMsg, "Finished starting elevated process.");
        QVERIFY(authorization.execute(program, arguments));
        QCOMPARE(record.calls, 1);
        // Only the file name is compared, so pkexec may sit at any absolute path; the target
        // program becomes its first argument.
        QCOMPARE(QFileInfo(record.program).fileName(), QStringLiteral("pkexec"));
        QCOMPARE(record.arguments, QStringList(program) + arguments);
    }

    void executeReportsFailedStart()
    {
        AdminAuthorization authorization;
        LaunchRecord record;
        authorization.setLauncher(recordingLauncher(&record, false, "No such file or directory"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Starting elevated process "));
        QTest::ignoreMessage(
            QtWarningMsg,
            "Error while starting elevated process: /opt/x, Error: No such file or "
            "directory");
        QVERIFY(!authorization.execute("/opt/x", { "a" }));
        QCOMPARE(record.calls, 1);
    }

    // The real launcher, with a pkexec of our own that records what it was given.
    void executeRunsPkexecWithSeparateArguments()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString output = dir.filePath("argv");
        QFile script(dir.filePath("pkexec"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes each argument followed by a NUL byte to a side file, then renames it
        // into place, so the file the test waits for only ever appears complete; mv is called by
        // absolute path because PATH will hold only the temporary folder.
        script.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + output.toUtf8() + ".part'\n/bin/mv '"
                     + output.toUtf8() + ".part' '" + output.toUtf8() + "'\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner));
        PathOverride path(dir.path().toUtf8());

        const QStringList arguments { "-u http://host/x?a=1&b=2", "", "it's \"quoted\"", "*" };
        AdminAuthorization authorization;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Starting elevated process "));
        QTest::ignoreMessage(QtDebugMsg, "Finished starting elevated process.");
        QVERIFY(authorization.execute("/opt/lumivex/Fernlift", arguments));
        // The script may still be running after execute returns, so the file is polled for up to
        // 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), 20000);
        QFile recorded(output);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        const QByteArray data = recorded.readAll();
        QVERIFY(data.endsWith('\0'));
        // The final NUL is dropped before splitting, or an extra empty entry would follow the last
        // argument; an empty argument still shows: "a" and "" give a NUL NUL, trimmed to a NUL,
        // split into "a" and "".
        const QList<QByteArray> parts = data.left(data.size() - 1).split('\0');
        QStringList received;
        for (const QByteArray &part : parts)
            received.append(QString::fromUtf8(part));
        QCOMPARE(received, QStringList("/opt/lumivex/Fernlift") + arguments);
    }

    void executeWithoutPkexecFails()
    {
        QTemporaryDir emptyDir;
        QVERIFY(emptyDir.isValid());
        PathOverride path(emptyDir.path().toUtf8());
        AdminAuthorization authorization;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Starting elevated process "));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Error while starting elevated process: "
                                                "/opt/x, Error: .+"));
        QVERIFY(!authorization.execute("/opt/x", {}));
    }

    void authorizeSetsFlagAndSignals()
    {
        AdminAuthorization authorization;
        QSignalSpy spy(&authorization, &AdminAuthorization::authorized);
        QVERIFY(!authorization.isAuthorized());
        // authorize is called through the base class reference, and it must still set the flag and
        // emit authorized exactly once.
        AdminAuthorizationBase &base = authorization;
        QVERIFY(base.authorize());
        QVERIFY(authorization.isAuthorized());
        QCOMPARE(spy.count(), 1);
    }

    // Administrator rights are the effective user 0; a process that gives them up has none.
    void adminRightsFollowEffectiveUser()
    {
        if (::geteuid() != 0) {
            QVERIFY(!AdminAuthorization::hasAdminRights());
            return;
        }
        QVERIFY(AdminAuthorization::hasAdminRights());
        // The effective user changes only in a child process, so this test process keeps its
        // rights. The child's exit code carries the result: 2 if seteuid failed, 1 if rights were
        // still reported, 0 if not.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (::seteuid(65534) != 0)
                ::_exit(2);
            ::_exit(AdminAuthorization::hasAdminRights() ? 1 : 0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

QTEST_GUILESS_MAIN(tst_Elevation)
#include "tst_elevation.moc"
