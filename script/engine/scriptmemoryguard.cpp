/*
 * Ends the process with ScriptOutcome::outOfMemoryExitCode when memory runs out. Start installs a
 * new-handler for failed allocations on every platform. On Linux it also raises the process's
 * out-of-memory score and leaves a detached thread that compares the resident size against the
 * limit every 10 ms.
 */
#include "script/engine/scriptmemoryguard.h"

#include "script/scriptoutcome.h"

#include <QFile>

#include <cstdlib>

#include <chrono>
#include <new>
#include <thread>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

[[noreturn]] void endForMemory()
{
    // At once: nothing that needs memory runs on the way out.
    std::_Exit(ScriptOutcome::outOfMemoryExitCode);
}

#ifdef Q_OS_LINUX
qint64 residentBytes(int statm)
{
    // "size resident shared ..." in pages.
    char text[128];
    const ssize_t count = ::pread(statm, text, sizeof(text) - 1, 0);
    // A failed read counts as 0 bytes, so it never ends the process.
    if (count <= 0)
        return 0;
    text[count] = '\0';
    const char *resident = text;
    while (*resident && *resident != ' ')
        ++resident;
    // The count after the first space is the resident size in pages: "5000 1200 300 ..." with
    // 4096-byte pages gives 4,915,200 bytes.
    return qint64(std::strtoll(resident, nullptr, 10)) * ::sysconf(_SC_PAGESIZE);
}
#endif

} // namespace

void ScriptMemoryGuard::start(qint64 limitBytes)
{
    std::set_new_handler(&endForMemory);
#ifdef Q_OS_LINUX
    QFile adjust(QStringLiteral("/proc/self/oom_score_adj"));
    if (adjust.open(QIODevice::WriteOnly))
        adjust.write("1000");
    const int statm = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (statm < 0)
        return;
    // The thread is never joined and keeps the statm descriptor open for the life of the process.
    std::thread([statm, limitBytes] {
        for (;;) {
            if (residentBytes(statm) > limitBytes)
                endForMemory();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }).detach();
#else
    Q_UNUSED(limitBytes)
#endif
}
