#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace fernlift {

class PatchJournal;
struct Reporter;

// The name of the commands file inside a patch archive.
extern const char *const commandsFileName;

// Applies patch archives to a program folder, whole or not at all. Every entry is written under a
// temporary name and checked; only when all passed (and every command line is valid and stays
// inside the folder) do the files take their places, then the commands run, each change in the
// patch's journal: a failure undoes them all, and so does the next run after an interrupted one.
class ExtractUpdateRunnable
{
public:
    explicit ExtractUpdateRunnable(const Reporter &report)
        : m_report(report)
    { }

    // `restart` is set when the patch replaced the running updater (`programLocation`), whose
    // old file was moved aside.
    bool applyPatch(const std::string &patchFile, const std::string &targetFolder,
                    const std::string &programLocation, bool &restart);

private:
    const Reporter &m_report;
};

// The number of entries of the archive (folders and the commands file included). Data is only
// inflated where the header does not declare its sizes. Fails when the entries' sizes together
// exceed `room` or one breaks the compression ratio bound, before anything is inflated where the
// sizes are declared.
std::size_t countEntries(const std::string &patchFile, std::uint64_t room = UINT64_MAX);

// An entry name that stays inside the target folder: relative, no "..", no "~", no drive.
bool entryNameSafe(const std::string &name);

// `path` (either separator) below `targetFolder`. Throws when it would leave the folder (an
// absolute path, "..", "~", a drive, or a folder on the way that is a link, as the folder is at
// the call), names the updater's staging folder, or is too long to be made.
std::string targetPath(const std::string &path, const std::string &targetFolder);

// What the lines of one commands file share: checked first (no journal), then run.
struct CommandRun
{
    PatchJournal *journal = nullptr;
    // The links that lines without a target name: patches built elsewhere list their links so.
    // No line makes them, so a mode set for one of them is skipped as well.
    std::set<std::string> linksNotMade;
    // The links that the lines made; once all lines ran, each must still lead into the folder.
    std::vector<std::string> linksMade;
};

// Checks one line of the commands file, or, with a journal in `run`, runs it, each change of the
// folder in the journal; every path is checked again as the folder is when the line runs. Throws
// on an invalid line or a failure of the file or process layer.
void executeCommand(const std::string &line, const std::string &targetFolder,
                    const Reporter &report, CommandRun *run = nullptr);

// Finishes or undoes what an interrupted run left in the target folder. False, reported, when that
// cannot be done or another updater works in the folder.
bool recoverInterruptedPatch(const std::string &targetFolder, const Reporter &report);

// The first of name, name + "1", name + "2", ... that does not exist.
std::string freeFileName(const std::string &name);

// "rwx" of the owner as three "1"/"0" characters, and their application (write and execute digits
// map to u+w/a-w and +x/a-x; a read digit 0 makes the file read-only).
std::string fileModeDigits(const std::string &file);
bool applyFileMode(const std::string &file, const std::string &digits);

} // namespace fernlift
