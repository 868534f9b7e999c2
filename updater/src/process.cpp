/*
 * Finds, watches, starts and replaces processes for the updater on a POSIX system. findProgram
 * walks PATH, processRunning and waitForProcess poll a process id, startProgram spawns a detached
 * child with posix_spawn, and executeProgram replaces the current image with execv. Both launchers
 * build their argv with argumentVector and log through the UpdateLog they are given.
 * executeProgram closes that log before exec and reopens it only when exec returns.
 */
#include "src/process.h"

#include "src/updatelog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

// posix_spawn takes the environment explicitly, so passing environ gives the child this process's
// variables.
extern char **environ;

namespace fernlift {

namespace {

    // argv for the exec family: the program, the arguments, a null pointer. The strings must
    // outlive the result.
    std::vector<char *> argumentVector(const std::string &program,
                                       const std::vector<std::string> &arguments)
    {
        std::vector<char *> argv;
        // const_cast is needed because the exec family's argv parameter is not const-qualified
        // while c_str() is.
        argv.push_back(const_cast<char *>(program.c_str()));
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        // execv and posix_spawn find the end of the list by this null pointer.
        argv.push_back(nullptr);
        return argv;
    }

    std::string joined(const std::vector<std::string> &arguments)
    {
        std::string text;
        for (const std::string &argument : arguments)
            text += (text.empty() ? "" : " ") + argument;
        return text;
    }

} // namespace

std::string findProgram(const std::string &name)
{
    const char *path = std::getenv("PATH");
    const std::string folders = path ? path : "";
    std::string::size_type start = 0;
    // The <= lets a trailing empty entry be visited. With an empty PATH the loop runs once and
    // returns empty. Example: PATH "/usr/bin::bin" tries only /usr/bin, since the empty entry and
    // the relative "bin" are skipped.
    while (start <= folders.size()) {
        auto end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && folder[0] == '/') {
            const std::string candidate = folder + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

bool processRunning(int pid)
{
    // kill() with 0 or a negative id would ask about whole process groups.
    if (pid <= 0)
        return false;
    // EPERM means the process exists but belongs to another user, so only ESRCH ends the test
    // here; /proc then decides.
    if (::kill(pid, 0) != 0 && errno == ESRCH)
        return false;
    // The state follows the command name in parentheses, which may itself hold ")".
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    // When /proc cannot be read, the process is taken as still running.
    if (!stat || !std::getline(stat, text))
        return true;
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size())
        return true;
    // Example: "42 (a) b) Z 1 ..." puts close at the second ")" and yields state 'Z', so the
    // process counts as ended.
    const char state = text[close + 2];
    return state != 'Z' && state != 'X';
}

bool waitForProcess(int pid, std::chrono::microseconds limit)
{
    const auto start = std::chrono::steady_clock::now();
    while (processRunning(pid)) {
        if (std::chrono::steady_clock::now() - start > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

void startProgram(const std::string &program, const std::vector<std::string> &arguments,
                  UpdateLog &log)
{
    log.writeLine("Start program: " + program + ", Args : " + joined(arguments));
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: the program stays when the updater's terminal or group goes.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::vector<char *> argv = argumentVector(program, arguments);
    pid_t pid = 0;
    const int error =
        ::posix_spawn(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        log.writeError("Failed to start program " + program + ": " + std::strerror(error));
    else
        log.writeLine("Process started: " + std::to_string(pid));
}

void executeProgram(const std::string &program, const std::vector<std::string> &arguments,
                    UpdateLog &log)
{
    log.writeLine("Restart updater: " + program + " " + joined(arguments));
    const std::string logFile = log.filePath();
    log.close();
    std::vector<char *> argv = argumentVector(program, arguments);
    ::execv(program.c_str(), argv.data());
    // errno is saved first because reopening and writing the log can change it.
    const int error = errno;
    log.open(logFile);
    log.writeError("Failed to restart updater " + program + ": " + std::strerror(error));
}

} // namespace fernlift
