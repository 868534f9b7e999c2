/*
 * Runs the updater: updaterMain parses the command line, opens the log, may wait for a process to
 * end, starts the UI and dispatches commands C, F and U. Each job runs through runJob on a worker
 * thread while the UI loop runs on the calling thread. F and U go through targetCommand, which may
 * hand the work to an elevated copy and restarts the caller afterwards; U may also replace this
 * process with a newer updater. Exit codes are 1 for bad arguments, 0 for success and -1 for a
 * failed job.
 */
#include "src/updatermain.h"

#include "extractupdate/extractupdate.h"
#include "src/commandline.h"
#include "src/createupdate.h"
#include "src/elevation.h"
#include "src/makeupdate.h"
#include "src/process.h"
#include "src/updatelog.h"
#include "src/updateui.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fernlift {

// Shown in the usage text and written to the log at each start.
const char *const updaterVersion = "1.0.0.0";

namespace {

    // Created and removed in the target folder to test whether it can be written to.
    const char *const accessTestFileName = "t-installer-test-file.tst";

    // The command line for the log: URLs without credentials.
    std::string loggedCommandLine(const CommandLine &line)
    {
        // Only arguments holding a space are quoted.
        const auto quoted = [](const std::string &text) {
            return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
        };
        std::string text = quoted(line.programPath());
        for (const std::string &argument : line.toArguments())
            text += " " + quoted(maskedUrl(argument));
        return text;
    }

    // The program that the caller asked to be started at the end ("-r").
    void startCaller(const CommandLine &line, UpdateLog &log)
    {
        if (line.has("r"))
            startProgram(line.value("r"), {}, log);
    }

    // The run of an elevated copy of this updater for a target folder that the user cannot
    // write to. The copy writes to the console, which this run shows and logs; it starts no
    // program: this run does that when the copy has ended.
    int runElevated(const CommandLine &line, const Reporter &report)
    {
        // The copy must not start the caller itself, and "-l" makes it write to the console
        // instead of opening its own UI.
        CommandLine elevated = line;
        elevated.remove("r");
        elevated.set("l", "");
        int code = -1;
        // If Elevation throws, code stays -1 and runJob logs the failure.
        runJob(report, [&] {
            code = Elevation(report).run(line.programLocation(), elevated.toArguments());
            return code == 0;
        });
        return code;
    }

    // Commands F and U: the target folder found and tested, then the job on it. 0 when the job
    // succeeded, -1 when it failed or the folder cannot be used.
    int jobOnTarget(const CommandLine &line, const Reporter &report,
                    const std::function<bool(const std::string &target)> &job)
    {
        std::string target;
        if (!homeDirectory(line, target, &report)) {
            report.ui.showMessage("Error in extract path.");
            return -1;
        }
        if (!checkWriteAccess(target, report)) {
            report.ui.showMessage("Error check access to destination folder.");
            return -1;
        }
        return runJob(report,
                      [&] {
                          // What an interrupted run left half done is undone first: a patch that
                          // replaced the updater moved the old one aside under the name that the
                          // removal of old updater files looks for.
                          if (!recoverInterruptedPatch(target, report))
                              return false;
                          // The mask is a prefix, so every file whose name begins with the
                          // updater's name and ".oldversion" is removed.
                          removeOldUpdaterFiles(line.programLocation() + ".oldversion", report);
                          return job(target);
                      })
            ? 0
            : -1;
    }

    int createCommand(const CommandLine &line, const Reporter &report)
    {
        if (!line.has("d")) {
            report.showError("Error: missing current version directory.");
            return 1;
        }
        if (!line.has("o")) {
            report.showError("Error: missing arhive file name.");
            return 1;
        }
        const bool done = runJob(report, [&] {
            // "-p" is optional: its value is passed together with whether it was given.
            return CreateUpdateRunnable(report).createPatch(line.value("p"), line.value("d"),
                                                            line.value("o"), line.has("p"));
        });
        return done ? 0 : -1;
    }

    int fileCommand(const CommandLine &line, const Reporter &report)
    {
        if (!line.has("f")) {
            report.showError("Error: missing patch file name.");
            return 1;
        }
        // The restart flag plays no part here: no list goes on after the patch.
        return jobOnTarget(line, report, [&](const std::string &target) {
            bool restart = false;
            return ExtractUpdateRunnable(report).applyPatch(line.value("f"), target,
                                                            line.programLocation(), restart);
        });
    }

    int updateCommand(CommandLine &line, const Reporter &report)
    {
        if (!line.has("u")) {
            report.showError("Error: missing url.");
            return 1;
        }
        // The caller must not put a password on a command line that every user can read.
        if (urlHasUserInfo(line.value("u"))) {
            report.showError("Error: the update address must not hold a user name or password.");
            return 1;
        }
        if (!line.has("v")) {
            report.showError("Error: missing version string.");
            return 1;
        }
        Version current;
        if (!parseVersionString(line.value("v"), current)) {
            report.showError("Error: wrong version string.");
            return 1;
        }
        DownloadLimits limits;
        int number = 0;
        if (line.has("m")) {
            // parseDecimal fills an int, and zero or a negative number is refused.
            if (!parseDecimal(line.value("m"), number) || number <= 0) {
                report.showError("Error: wrong patch size limit.");
                return 1;
            }
            // The value is in MiB; the cast before the shift keeps it from overflowing int.
            // Example: -m100 gives 100 << 20 = 104857600 bytes.
            limits.maxPatchSize = std::uint64_t(number) << 20;
        }
        if (line.has("t")) {
            if (!parseDecimal(line.value("t"), number) || number <= 0) {
                report.showError("Error: wrong download time limit.");
                return 1;
            }
            // Example: -t600 lets each download take at most ten minutes.
            limits.deadline = std::chrono::seconds(number);
        }
        bool restart = false;
        const int code = jobOnTarget(line, report, [&](const std::string &target) {
            return MakeUpdateRunnable(report, limits)
                .updateFromServer(line.value("u"), line.value("s"), current, target,
                                  line.programLocation(), restart);
        });
        if (code == 0 && restart) {
            // The new updater goes on in this process from the version it came with; the
            // process waited for has ended already. Back here only when it could not start.
            line.set("v", formatVersionString(current));
            line.remove("w");
            executeProgram(line.programLocation(), line.toArguments(), report.log);
            // Reached only when execv failed; the log already holds the reason.
            return -1;
        }
        return code;
    }

    // Commands F and U, elevated where the target folder needs it. The caller has quit to be
    // updated, so it is started again whatever the outcome, once the arguments were right.
    int targetCommand(const std::string &command, CommandLine &line, const Reporter &report,
                      bool elevate)
    {
        std::string target;
        int code = 0;
        std::string error;
        // Elevation is chosen only when the folder is found and the write test fails. A folder
        // that cannot be found falls through to the command, which reports it.
        if (elevate && homeDirectory(line, target, nullptr)
            && !(error = writeAccessError(target, report.log)).empty()) {
            report.log.writeLine("The target folder " + target + " cannot be written to (" + error
                                 + "): the update runs with administrator rights.");
            code = runElevated(line, report);
        } else {
            code = command == "F" ? fileCommand(line, report) : updateCommand(line, report);
            // Code 1 means the arguments were wrong, so the caller is not started. A code from the
            // elevated copy never returns early.
            if (code == 1)
                return code;
        }
        startCaller(line, report.log);
        return code;
    }

} // namespace

std::string usageText(const std::string &base)
{
    const std::string q = "\"";
    // The defaults are read from DownloadLimits, so the text shows 2048 and 3600 as long as the
    // struct keeps them.
    const std::string lines[] = {
        base + " version " + updaterVersion,
        "",
        "usage: " + base + " -c<command> <command params>",
        "",
        "",
        "   -cC -p<prev version directory (optional)> -d<current version directory> "
        "-o<output archive file name> -s<subst domain>",
        "       Create patch update based on previous (optional) and current release.",
        "",
        "       Example:",
        "       " + base + " -cC -pcompile/Release1100 -dcompile/Release1200 -omyprog_1.2.0.0.zip",
        "",
        "",
        "   -cU -u" + q + "<url with version template[version]>" + q + " -v<version X.X.X.X>",
        "       Make update from url. Download update files and make updates.",
        "",
        "       Example:",
        "       " + base + " -cU -u" + q
            + "http://updates.example.com/update/?product=myprog&platform=linux&version=[version]"
            + q + " -v1.0.0.0",
        "",
        "       Optional parameters:",
        "        -w<processid> Wait process with processid to close.",
        "        -h<home directory> Target home directory.",
        "        -m<MiB> Largest patch to download (default "
            + std::to_string(DownloadLimits().maxPatchSize >> 20) + ").",
        "        -t<seconds> Time limit of each download (default "
            + std::to_string(DownloadLimits().deadline.count()) + ").",
        "",
        "",
        "   -cF -f<file> Make update from local file.",
        "",
        "       Example:",
        "       " + base + " -cF -fDownloads/myprog_1.2.0.0.zip",
        "",
        "       Optional parameters:",
        "        -h<home directory> Target home directory.",
        "",
        "",
        "  Common optional parameters:",
        "   -l Force console output (not use gui).",
        "   -a Restart program with admin rights.",
        "   -r" + q + "<program full path>" + q + " Run program after update.",
    };
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

bool homeDirectory(const CommandLine &line, std::string &folder, const Reporter *report)
{
    // Without "-h", the target is the folder that holds the updater.
    fs::path path =
        line.has("h") ? fs::path(line.value("h")) : fs::path(line.programLocation()).parent_path();
    if (path.empty())
        path = ".";
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) {
        if (report)
            report->logError("Can't find the target folder " + path.string() + ": "
                             + error.message());
        return false;
    }
    // A last component is a folder, with or without a separator after it.
    folder = absolute.lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return true;
}

std::string writeAccessError(const std::string &folder, UpdateLog &log)
{
    const std::string file = (fs::path(folder) / accessTestFileName).string();
    std::error_code error;
    // symlink_status makes a dangling link count as existing, so it is removed too.
    if (fs::exists(fs::symlink_status(file, error))) {
        fs::remove(file, error);
        if (error)
            log.writeError("Removing existing access check file failed " + error.message());
    }
    // O_EXCL with O_NOFOLLOW makes the open fail when anything is already at that name, so success
    // means a new file was made.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    // The test fails also when the file can be created but not removed.
    if (::unlink(file.c_str()) != 0)
        return std::strerror(errno);
    return {};
}

bool checkWriteAccess(const std::string &folder, const Reporter &report)
{
    const std::string error = writeAccessError(folder, report.log);
    if (error.empty())
        return true;
    report.logError("Check access to destination directory failed " + error);
    return false;
}

void removeOldUpdaterFiles(const std::string &mask, const Reporter &report)
{
    report.log.writeLine("Remove old updater files. File mask: " + mask);
    try {
        const fs::path path(mask);
        const fs::path folder =
            fs::absolute(path.has_parent_path() ? path.parent_path() : fs::path("."));
        const std::string prefix = path.filename().string();
        report.log.writeLine("Dir: " + folder.string());
        if (fs::is_directory(folder)) {
            for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                // Example: for the mask "/opt/app/updater.oldversion", "updater.oldversion" and
                // "updater.oldversion2" are removed.
                if (name.compare(0, prefix.size(), prefix) != 0
                    || !fs::exists(fs::symlink_status(entry.path())))
                    continue;
                report.log.writeLine("Remove file: " + entry.path().string());
                // A failing removal throws, which ends the loop; later entries stay and the
                // failure is logged.
                fs::remove(entry.path());
            }
        }
    } catch (const std::exception &failure) {
        report.logFailure(failure);
    }
    report.log.writeLine("End remove.");
}

bool runJob(const Reporter &report, const std::function<bool()> &job)
{
    bool result = false;
    // The lambda captures result by reference; the join below happens before result is read, so
    // the worker never outlives it.
    std::thread thread([&] {
        try {
            result = job();
        } catch (const std::exception &failure) {
            report.logFailure(failure);
            result = false;
        }
        // finish is called on the worker thread, also after an exception.
        report.finish(result);
    });
    // The UI loop runs on the calling thread until it returns; only then is the worker joined.
    report.ui.run();
    thread.join();
    return result;
}

int updaterMain(int argc, const char *const *argv)
{
    CommandLine line;
    line.parse(argc, argv);

    UpdateLog &log = UpdateLog::instance();
    // The log goes in a fixed maker folder, with a subfolder named after the updater's base name.
    log.open(updateLogFilePath("Tobrik", line.baseName()) + "/app.log");
    log.writeLine(std::string("Start program: ") + updaterVersion);
    log.writeLine(std::to_string(::getpid()) + ": " + loggedCommandLine(line));

    // The wait happens before the UI starts, so a caller that is still quitting does not meet the
    // updater's window; a bad pid or a timeout ends the run with 1.
    if (line.has("w")) {
        int pid = 0;
        if (!parseDecimal(line.value("w"), pid)) {
            log.writeError("error parsing pid.");
            return 1;
        }
        log.writeLine("Wait process to finish: " + line.value("w"));
        if (!waitForProcess(pid)) {
            log.writeError("timout waiting to process terminate.");
            return 1;
        }
    }

    // The console choice must be set before instance() creates the UI.
    UpdateUI::setConsole(line.has("l"));
    UpdateUI &ui = UpdateUI::instance();
    if (!ui.init()) {
        log.writeLine("Can't init update ui.");
        return -1;
    }
    const Reporter report { ui, log };

    // An empty command line shows the usage and returns 1.
    if (line.empty()) {
        log.writeLine("Call help.");
        ui.showMessage(usageText(line.baseName()));
        return 1;
    }

    const std::string command = line.value("c");
    // Rights are asked for only where they are needed: commands F and U write to the target
    // folder, and only when the user cannot.
    const bool elevate = line.has("a");
    // "-a" is dropped so that neither the elevated copy nor a restarted updater receives it.
    line.remove("a");
    if (command == "F" || command == "U")
        return targetCommand(command, line, report, elevate);

    // F and U remove these files inside jobOnTarget, after an interrupted patch was recovered;
    // other commands do it here.
    removeOldUpdaterFiles(line.programLocation() + ".oldversion", report);
    if (command == "C")
        return createCommand(line, report);
    report.showError("Error: invalid command or arguments. Type: \"" + line.baseName()
                     + "\" to get help.");
    return 1;
}

} // namespace fernlift
