#pragma once

#include <functional>
#include <string>

namespace fernlift {

class CommandLine;
class UpdateLog;
struct Reporter;

// The updater's own version, logged at every start and named by the usage text.
extern const char *const updaterVersion;

// The whole run of the updater: options, log, wait, elevation, the job and what follows it.
// Returns the exit code: 0 done, 1 usage or a wrong argument, -1 the work failed.
int updaterMain(int argc, const char *const *argv);

// The help text for the program base name `base`.
std::string usageText(const std::string &base);

// The target folder: "-h", else the folder that holds the updater, made absolute. A failure is
// reported when `report` is given.
bool homeDirectory(const CommandLine &line, std::string &folder, const Reporter *report);

// Creates and removes a test file in `folder`; the reason when that fails, else an empty text.
// A test file left by an earlier run that cannot be removed is only logged.
std::string writeAccessError(const std::string &folder, UpdateLog &log);
bool checkWriteAccess(const std::string &folder, const Reporter &report);

// Removes the files whose path begins with `mask` (the updater's path + ".oldversion"): what an
// earlier self-update moved aside.
void removeOldUpdaterFiles(const std::string &mask, const Reporter &report);

// Runs `job` on a thread of its own while this thread runs the interface, which the job's end
// closes; returns the job's result.
bool runJob(const Reporter &report, const std::function<bool()> &job);

} // namespace fernlift
