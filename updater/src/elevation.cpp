/*
 * Runs the updater elevated through pkexec and relays its console output while it runs. run reads
 * the child's standard output and standard error together with poll. Each chunk goes to pass,
 * which cuts complete lines off the buffer and routes them to the log, the error log or the
 * progress line. When the child ends, run maps its exit code to the updater's 0, 1 or -1.
 */
#include "src/elevation.h"

#include "src/process.h"
#include "src/updatelog.h"
#include "src/updateui.h"

#include <Poco/Exception.h>
#include <Poco/Pipe.h>
#include <Poco/Process.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <poll.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fernlift {

namespace {

    // A line longer than this is passed on in pieces, so that a run that writes without line
    // breaks cannot make the buffer grow without end.
    constexpr std::size_t maxLineLength = 64 * 1024;

} // namespace

std::string Elevation::findPkexec()
{
    return findProgram("pkexec");
}

void Elevation::pass(std::string &buffer, bool errors, bool ended)
{
    for (;;) {
        // The first CR or LF ends a line. The input "50%\rdone\n" gives "50%" as a progress line
        // and "done" as a log line. Without either character, the text waits for more unless the
        // stream has ended or the buffer has reached maxLineLength.
        std::size_t end = buffer.find_first_of("\r\n");
        if (end == std::string::npos) {
            if (buffer.empty() || (!ended && buffer.size() < maxLineLength))
                return;
            // What is left at the end, or an endless line, goes as it is.
            end = buffer.size();
            // The added line feed gives buffer[end] a character to test, marks the piece as a
            // plain line, and is taken away again by the erase.
            buffer += '\n';
        }
        const std::string text = buffer.substr(0, end);
        // The console ends a progress line with a carriage return alone.
        const bool progress = buffer[end] == '\r';
        buffer.erase(0, end + 1);
        // Standard error text is logged as an error even when a carriage return ends it.
        if (errors)
            m_report.logError(text);
        else if (progress)
            m_report.ui.replaceLastLine(text);
        else
            m_report.logLine(text);
    }
}

int Elevation::run(const std::string &program, const std::vector<std::string> &arguments)
{
    std::string text = program;
    for (const std::string &argument : arguments)
        text += " " + argument;
    m_report.log.writeLine("Attempting to execute " + text + " with administrator priviledges");
    const std::string pkexec = findPkexec();
    if (pkexec.empty()) {
        m_report.logError("Failed to start with admin priviledges: pkexec (policykit) is missing");
        return -1;
    }
    // pkexec takes the program as its first argument and passes the rest on to it.
    std::vector<std::string> pkexecArguments { program };
    pkexecArguments.insert(pkexecArguments.end(), arguments.begin(), arguments.end());
    int code = -1;
    try {
        Poco::Pipe output;
        Poco::Pipe errors;
        Poco::ProcessHandle process =
            Poco::Process::launch(pkexec, pkexecArguments, nullptr, &output, &errors);
        std::string outputText;
        std::string errorText;
        // Both pipes are read in one loop, so a child that fills one pipe cannot block while the
        // other is being waited on.
        pollfd streams[2] = { { output.readHandle(), POLLIN, 0 },
                              { errors.readHandle(), POLLIN, 0 } };
        int open = 2;
        while (open > 0) {
            // A timeout of -1 waits without limit. An interrupted poll is retried; any other poll
            // failure stops reading and goes on to wait for the process.
            if (::poll(streams, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            for (int i = 0; i < 2; ++i) {
                if (streams[i].fd < 0 || streams[i].revents == 0)
                    continue;
                char block[4096];
                const ssize_t count = ::read(streams[i].fd, block, sizeof block);
                // An interrupted read is retried at the next poll.
                if (count < 0 && errno == EINTR)
                    continue;
                std::string &buffer = i == 0 ? outputText : errorText;
                if (count > 0) {
                    buffer.append(block, std::size_t(count));
                    pass(buffer, i == 1, false);
                } else {
                    pass(buffer, i == 1, true);
                    streams[i].fd = -1;
                    --open;
                }
            }
        }
        code = process.wait();
    } catch (const Poco::Exception &failure) {
        m_report.logError("Failed to start with admin priviledges: " + failure.displayText());
        return -1;
    }
    m_report.log.writeLine("Elevated updater ended with exit code " + std::to_string(code));
    switch (code) {
    case 0:
    case 1:
        return code;
    // An exit status keeps only its low eight bits, so an exit code of -1 arrives as 255.
    case 255:
        return -1;
    case declined:
        m_report.logError("Failed to start with admin priviledges: the authentication was "
                          "dismissed");
        return -1;
    case refused:
        m_report.logError("Failed to start with admin priviledges: not authorized");
        return -1;
    default:
        m_report.logError("The elevated updater ended with exit code " + std::to_string(code));
        return -1;
    }
}

} // namespace fernlift
