// The script engine of a script window, in a process of its own: it reads the window's messages
// on its standard input and answers on its standard output, and ends at the end of its input.
// Its one argument, "--memory-limit" and a number of MiB, bounds the memory it may take.

#include "script/engine/scriptmemoryguard.h"
#include "script/engine/scriptserver.h"

#include <QCoreApplication>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

int main(int argc, char **argv)
{
    int channel = fileno(stdout);
#ifdef Q_OS_UNIX
    // Messages go out on a copy of the standard output; whatever else would print there goes to
    // the error output instead.
    channel = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    // A window that is gone shows as a failed write, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef Q_OS_LINUX
    // A script that does not stop still ends with the program.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif

    QCoreApplication app(argc, argv);
    qint64 limit = 1024;
    const QStringList arguments = QCoreApplication::arguments();
    const int at = arguments.indexOf(QStringLiteral("--memory-limit"));
    if (at > 0 && at + 1 < arguments.size()) {
        bool ok = false;
        const qint64 given = arguments.at(at + 1).toLongLong(&ok);
        if (ok && given > 0)
            limit = given;
    }
    ScriptMemoryGuard::start(limit * 1024 * 1024);

    ScriptServer server(fileno(stdin), channel);
    return app.exec();
}
