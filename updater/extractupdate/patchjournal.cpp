/*
 * Keeps an append-only journal of every change that a patch makes to the program folder, so that
 * the changes can be undone after a failure or after the process was killed. The constructor takes
 * an exclusive lock on the folder and recovers any staging folders left by earlier runs. `begin`
 * creates a new staging folder whose journal opens with the folder's inode. The change methods
 * each write a record, with paths relative to the root and fields percent-escaped, before the
 * change is made. `commit` ends the journal with a done record, while `rollBack` or the next run's
 * `recover` replays the records backwards.
 */
#include "extractupdate/patchjournal.h"

#include "extractupdate/paths.h"
#include "src/updatelog.h"
#include "src/updateui.h"

#include <Poco/Exception.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;
using fernlift::paths::isLink;
using fernlift::paths::linkOnTheWay;
using fernlift::paths::plainRelative;
using fernlift::paths::present;
using fernlift::paths::stagingPrefix;

namespace fernlift {

namespace {

    const char *const journalName = "journal";

    // Record kinds: the staging folder's identity (its inode; the first record), a rename
    // (from, to), a path about to be made, a mode about to change (path, octal mode), a program
    // run, the patch done.
    constexpr char identity = 'S';
    constexpr char renamed = 'R';
    constexpr char created = 'C';
    constexpr char moded = 'M';
    constexpr char ran = 'X';
    constexpr char done = 'D';

    // A field of a record: no tab or line break of its own.
    std::string escaped(const std::string &text)
    {
        // '%' is escaped as well, so `unescaped` can always tell an escape from plain text: "a%09"
        // is written as "a%2509" and read back as "a%09".
        std::string result;
        for (const char c : text) {
            if (c == '%')
                result += "%25";
            else if (c == '\t')
                result += "%09";
            else if (c == '\n')
                result += "%0A";
            else
                result += c;
        }
        return result;
    }

    // How many of a record's fields are paths in the program folder.
    std::size_t pathFields(char kind)
    {
        // A moded record has one path plus its mode. Identity and done records hold no path.
        return kind == renamed ? 2 : kind == created || kind == moded || kind == ran ? 1 : 0;
    }

    // The inode of a folder (not a link) as a journal field; none when it is no folder. The
    // device is left out: its number may change when the system starts again, as after the
    // power failure that a journal is there for.
    std::vector<std::string> folderIdentity(const fs::path &folder)
    {
        struct stat info
        {
        };
        // lstat does not follow links, so a link to a folder gets no identity and can never match.
        if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return {};
        return { std::to_string(info.st_ino) };
    }

    // Decodes "%XX" only when two characters follow the '%'. For example, "%0A" becomes '\n',
    // while a '%' near the end is copied as it stands.
    std::string unescaped(const std::string &text)
    {
        std::string result;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 2 < text.size()) {
                result += char(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
                i += 2;
            } else {
                result += text[i];
            }
        }
        return result;
    }

} // namespace

PatchJournal::PatchJournal(const fs::path &root, const Reporter &report)
    : m_root(root)
    , m_report(report)
{
    // The open descriptor of the folder is the lock. It stays held until the destructor closes it.
    m_rootLock = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_rootLock < 0)
        throw Poco::IOException("Failed to create/open directory: " + root.string());
    // LOCK_NB makes a second updater fail at once instead of waiting for the first to finish.
    if (::flock(m_rootLock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_rootLock);
        throw Poco::IOException("Another update is at work in " + root.string());
    }
    try {
        for (const fs::directory_entry &entry : fs::directory_iterator(root)) {
            const std::string name = entry.path().filename().string();
            // symlink_status skips a link that points to a folder. Only real staging folders are
            // recovered.
            if (name.compare(0, std::strlen(stagingPrefix), stagingPrefix) == 0
                && fs::is_directory(entry.symlink_status()))
                recover(entry.path());
        }
    } catch (...) {
        ::close(m_rootLock);
        // A throwing constructor runs no destructor, so the lock descriptor has to be closed here.
        throw;
    }
}

PatchJournal::~PatchJournal()
{
    if (m_journal >= 0)
        ::close(m_journal);
    // The patch was neither committed nor rolled back. With no recorded step nothing changed, so
    // the staging folder can go. Otherwise it stays for the next run's constructor to undo.
    if (!m_closed && !m_staging.empty()) {
        if (m_steps.empty())
            removeStaging(m_staging);
        else
            m_report.log.writeLine("The patch is left half applied; the next run undoes it: "
                                   + m_staging.string());
    }
    ::close(m_rootLock);
}

void PatchJournal::begin()
{
    std::string pattern = (m_root / (std::string(stagingPrefix) + "XXXXXX")).string();
    // mkdtemp replaces the X's to make a new, unique folder under the root.
    if (!::mkdtemp(pattern.data()))
        throw Poco::FileException("Failed to create/open directory: " + pattern + ": "
                                  + std::strerror(errno));
    m_staging = pattern;
    const fs::path journal = m_staging / journalName;
    // O_EXCL with O_NOFOLLOW fails on any file or link already at that name. O_APPEND keeps every
    // record at the end.
    m_journal = ::open(journal.c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_journal < 0)
        throw Poco::FileException("Failed to create " + journal.string() + ": "
                                  + std::strerror(errno));
    // The identity is written but not kept in `m_steps`. A run that recorded nothing else still
    // counts as having no steps.
    write(identity, folderIdentity(m_staging));
}

fs::path PatchJournal::newPlace()
{
    // Places are named 0, 1, 2, ... inside the staging folder, in the order they are handed out.
    return m_staging / std::to_string(m_places++);
}

std::string PatchJournal::relative(const fs::path &path) const
{
    // A path outside the root comes out beginning with "..", and the result has to pass
    // plainRelative before it is recorded.
    const std::string text = path.lexically_normal().lexically_relative(m_root).string();
    if (!plainRelative(text))
        throw Poco::Exception("Path leaves the program folder: " + path.string());
    return text;
}

void PatchJournal::record(char kind, const std::vector<std::string> &fields)
{
    write(kind, fields);
    // The step joins `m_steps` only after its record was written. If the write throws, the step is
    // not kept.
    m_steps.push_back({ kind, fields });
}

void PatchJournal::write(char kind, const std::vector<std::string> &fields)
{
    std::string line(1, kind);
    for (const std::string &field : fields)
        line += "\t" + escaped(field);
    line += "\n";
    // One write per record: a run killed in between leaves whole records only.
    const ssize_t written = ::write(m_journal, line.data(), line.size());
    if (written != ssize_t(line.size()))
        throw Poco::WriteFileException("Failed to write the patch journal in "
                                       + m_staging.string());
}

void PatchJournal::rename(const fs::path &from, const fs::path &to)
{
    // The record comes before the move. A kill between the two leaves a record whose target does
    // not exist, and `undo` skips it.
    record(renamed, { relative(from), relative(to) });
    fs::rename(from, to);
}

void PatchJournal::setAside(const fs::path &path)
{
    rename(path, newPlace());
}

void PatchJournal::creating(const fs::path &path)
{
    // Only records the path; the caller makes it afterwards.
    record(created, { relative(path) });
}

void PatchJournal::makeFolders(const fs::path &folder)
{
    std::vector<fs::path> missing;
    // Walks up to the root or to the first folder that exists. For example, with root/a present
    // and root/a/b/c wanted, `missing` holds a/b/c and then a/b.
    for (fs::path at = folder.lexically_normal(); at != m_root && !present(at);
         at = at.parent_path())
        missing.push_back(at);
    // Folders are made from the top down, each recorded first. The reversed undo then removes the
    // deepest folder first.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        creating(*it);
        fs::create_directory(*it);
    }
}

void PatchJournal::changingMode(const fs::path &path)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0)
        return; // nothing whose mode could change
    char mode[8];
    // Only the permission bits are kept, in octal. For example, 0755 is stored as "755", and at
    // most "7777" plus its terminator fits in the buffer.
    std::snprintf(mode, sizeof mode, "%o", unsigned(info.st_mode & 07777));
    record(moded, { relative(path), mode });
}

void PatchJournal::running(const std::string &program)
{
    // A run cannot be reversed; its record only lets the undo report it.
    record(ran, { relative(program) });
}

void PatchJournal::commit()
{
    record(done, {});
    ::fdatasync(m_journal);
    ::close(m_journal);
    m_journal = -1;
    m_closed = true;
    removeStaging(m_staging);
}

bool PatchJournal::rollBack()
{
    m_report.logLine("Undoing the patch...");
    if (m_journal >= 0) {
        ::close(m_journal);
        m_journal = -1;
    }
    // On failure `m_closed` stays false, so the destructor keeps the staging folder and its
    // journal for the next run.
    if (!undo(m_steps)) {
        m_report.logError("The patch could not be undone whole; the next run tries again: "
                          + (m_staging / journalName).string());
        return false;
    }
    m_closed = true;
    removeStaging(m_staging);
    m_report.logLine("Patch undone.");
    return true;
}

bool PatchJournal::undo(const std::vector<Step> &steps)
{
    bool whole = true;
    // Steps are undone newest first. Each sits in its own try, so one failure does not stop the
    // rest, but the result is then false.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        try {
            // A done record has no fields, so it falls back to the root and is passed over below.
            const fs::path first = step->fields.empty() ? m_root : m_root / step->fields[0];
            bool linked = false;
            for (std::size_t i = 0; i < pathFields(step->kind); ++i)
                linked = linked || linkOnTheWay(m_root, step->fields[i]);
            if (linked) {
                // Undone through the link, the step would reach wherever the link leads.
                m_report.logError("Cannot undo a change to " + first.string()
                                  + ": a link is on its way");
                whole = false;
                continue;
            }
            if (step->kind == renamed) {
                const fs::path to = m_root / step->fields[1];
                // This check lets the same journal be undone more than once without harm.
                if (!present(to))
                    continue; // not made, or undone already
                if (present(first)) {
                    m_report.logError("Cannot undo the move of " + first.string() + " to "
                                      + to.string() + ": something else is in its place");
                    whole = false;
                    continue;
                }
                // Moves the file back to where it was before the patch.
                fs::rename(to, first);
            } else if (step->kind == created) {
                if (present(first))
                    fs::remove_all(first);
            } else if (step->kind == moded) {
                // strtoul with base 8 reads the stored "755" back as 0755. A link's mode is left
                // alone.
                if (present(first) && !isLink(first)
                    && ::chmod(first.c_str(),
                               mode_t(std::strtoul(step->fields[1].c_str(), nullptr, 8)))
                        != 0)
                    throw Poco::FileException("Cannot change the mode of " + first.string() + ": "
                                              + std::strerror(errno));
            } else if (step->kind == ran) {
                m_report.logLine("What " + first.string() + " did cannot be undone.");
            }
        } catch (const std::exception &failure) {
            m_report.logFailure(failure);
            whole = false;
        }
    }
    return whole;
}

std::vector<PatchJournal::Step> PatchJournal::readJournal(const fs::path &staging, bool &ours) const
{
    ours = false;
    const fs::path path = staging / journalName;
    struct stat info
    {
    };
    // A missing journal, or one that is not a regular file, yields no steps and leaves `ours`
    // false.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    std::ifstream journal(path, std::ios::binary);
    std::vector<Step> steps;
    for (std::string line; std::getline(journal, line);) {
        // getline sets eof only on a last line with no line break. That line is a record the run
        // did not finish writing, so it is dropped.
        if (journal.eof())
            break; // a record cut short by the end of the run
        Step step;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            const std::string part = line.substr(start, tab - start);
            if (start == 0)
                step.kind = part.size() == 1 ? part[0] : 0;
            else
                step.fields.push_back(unescaped(part));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        if (!ours) {
            // Nothing is read from a journal that does not name the folder it lies in.
            ours = step.kind == identity && step.fields == folderIdentity(staging);
            if (!ours)
                return {};
            continue;
        }
        const std::size_t paths = pathFields(step.kind);
        // Each kind needs exactly its own fields. For example, "M\tbin/x\t755" has one path plus
        // one mode. A second identity record or an unknown kind makes the whole journal
        // unreadable.
        bool valid = (paths > 0 || step.kind == done)
            && step.fields.size() == paths + (step.kind == moded ? 1 : 0);
        for (std::size_t i = 0; valid && i < paths; ++i)
            valid = plainRelative(step.fields[i]);
        if (!valid)
            throw Poco::DataException("The patch journal " + path.string() + " cannot be read");
        steps.push_back(step);
    }
    return steps;
}

void PatchJournal::recover(const fs::path &staging)
{
    bool ours = false;
    const std::vector<Step> steps = readJournal(staging, ours);
    std::error_code error;
    // An empty or unreadable journal, such as one from a run killed right after mkdtemp, falls
    // through. That folder is then treated as a leftover of this updater and removed.
    if (!ours && fs::file_size(staging / journalName, error) > 0 && !error) {
        // Not made by this updater: its journal is not followed, and what it holds stays.
        m_report.log.writeLine("Not a staging folder of this updater, left as it is: "
                               + staging.string());
        return;
    }
    // A journal that ends in done was committed, so only its folder is removed.
    if (!steps.empty() && steps.back().kind != done) {
        m_report.logLine("Undoing a patch that an earlier run left half applied...");
        // Throwing here makes the constructor fail, so no new patch starts over changes that were
        // not undone.
        if (!undo(steps))
            throw Poco::IOException("A patch that an earlier run left half applied could not be "
                                    "undone; see "
                                    + (staging / journalName).string());
        m_report.logLine("Patch undone.");
    }
    m_report.log.writeLine("Removing the staging folder of an earlier run: " + staging.string());
    removeStaging(staging);
}

void PatchJournal::removeStaging(const fs::path &staging)
{
    std::error_code error;
    fs::remove_all(staging, error);
    // A failed removal is only logged. The next run's constructor finds the folder again.
    if (error)
        m_report.logError("Failed to remove " + staging.string() + ": " + error.message());
}

} // namespace fernlift
