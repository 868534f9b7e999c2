#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace fernlift {

struct Reporter;

// What applying one patch changes in a program folder, written down before each change, so that
// the patch takes effect whole or not at all: a failure undoes every change, and a run that was
// killed half way is undone by the next run. Lives in a staging folder inside the program folder
// (".fernlift-patch-" and six characters), which also holds the checked entries, and what the
// patch replaced or removed until the patch is done; the folder goes when the patch is done or
// undone. The journal's first record names the staging folder's inode: a journal is read only in
// the folder that it names, one that this updater made (patches cannot name such folders).
//
// Every change is one of: a rename (a new file into its place, an old one into the staging
// folder), a path about to be made, a mode about to change, a program run. A program's own work
// cannot be undone; the rest is undone in reverse order, each step only where it took effect.
class PatchJournal
{
public:
    // Takes `root` (an absolute, canonical folder) for this updater alone, and first finishes or
    // undoes what an earlier, interrupted run left in it. Throws when another updater works in
    // the folder, or when a change of an earlier run cannot be undone (its journal then stays for
    // the next run).
    PatchJournal(const std::filesystem::path &root, const Reporter &report);
    // Releases the folder. A staging folder whose journal holds no change is removed; one with
    // changes neither done nor undone stays for the next run.
    ~PatchJournal();
    PatchJournal(const PatchJournal &) = delete;
    PatchJournal &operator=(const PatchJournal &) = delete;

    // Makes the staging folder and its journal.
    void begin();
    const std::filesystem::path &staging() const { return m_staging; }
    // A free name in the staging folder.
    std::filesystem::path newPlace();

    // The changes, each recorded before it is made.
    void rename(const std::filesystem::path &from, const std::filesystem::path &to);
    // Moves what is at `path` into the staging folder.
    void setAside(const std::filesystem::path &path);
    // Records that `path`, which does not exist, is about to be made.
    void creating(const std::filesystem::path &path);
    // Makes the folder with its missing parents, each recorded.
    void makeFolders(const std::filesystem::path &folder);
    // Records the mode of `path` before it changes.
    void changingMode(const std::filesystem::path &path);
    void running(const std::string &program);

    // The patch is whole: the journal says so, then the staging folder goes.
    void commit();
    // Undoes every change in reverse order and removes the staging folder. False when a change
    // could not be undone: that is reported, and the staging folder stays for the next run.
    bool rollBack();

private:
    struct Step
    {
        char kind = 0;
        std::vector<std::string> fields;
    };

    // Writes a record and keeps it as a step to undo; `write` only writes it.
    void record(char kind, const std::vector<std::string> &paths);
    void write(char kind, const std::vector<std::string> &fields);
    std::string relative(const std::filesystem::path &path) const;
    bool undo(const std::vector<Step> &steps);
    void recover(const std::filesystem::path &staging);
    std::vector<Step> readJournal(const std::filesystem::path &staging, bool &ours) const;
    void removeStaging(const std::filesystem::path &staging);

    std::filesystem::path m_root;
    const Reporter &m_report;
    int m_rootLock = -1;
    std::filesystem::path m_staging;
    int m_journal = -1;
    std::vector<Step> m_steps;
    std::size_t m_places = 0;
    bool m_closed = false;
};

} // namespace fernlift
