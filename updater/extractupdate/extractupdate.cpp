/*
 * Applies a patch archive to a program folder, keeping every change inside that folder and
 * undoable until the end. applyPatch first counts the archive's entries against the free space,
 * then opens a PatchJournal on the canonical folder, whose construction undoes what an interrupted
 * run left. It reads each entry through ZipReader, checks its name, claims its place so files and
 * folders cannot clash, and writes file contents to journal staging places, while the commands
 * file is split into lines. Every line is then parsed once without a journal, so a bad line
 * refuses the patch before the folder changes. Only then are folders made, staged files renamed
 * into place (version files last) and the lines run with the journal; links are checked again,
 * then the journal commits, or any failure rolls it all back.
 */
#include "extractupdate/extractupdate.h"

#include "extractupdate/patchjournal.h"
#include "extractupdate/paths.h"
#include "extractupdate/zipreader.h"
#include "src/updatelog.h"
#include "src/updateui.h"

#include <Poco/Exception.h>
#include <Poco/Pipe.h>
#include <Poco/PipeStream.h>
#include <Poco/Process.h>
#include <Poco/Zip/ZipException.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace fs = std::filesystem;
using fernlift::paths::isLink;
using fernlift::paths::namesStaging;
using fernlift::paths::plainRelative;
using fernlift::paths::present;
using fernlift::paths::tooLong;

namespace fernlift {

// The one exact name under which an archive entry is read as the commands file; spellsCommandsFile
// refuses every other spelling of it.
const char *const commandsFileName = "__app_upd_actions.txt";

namespace {

    // The commands file is read into memory; a real one holds a few hundred lines.
    constexpr std::uint64_t maxCommandsFileSize = 4 * 1024 * 1024;
    // What a "sh" program prints is kept up to this size; the rest is read and dropped.
    constexpr std::size_t maxProgramOutput = 1024 * 1024;
    // Size of the buffer through which runProgram reads a program's output.
    constexpr std::size_t blockSize = 8192;

    // Every refusal is a Poco::Exception; applyPatch catches it as a std::exception, logs it, and
    // rolls the journal back when it comes from the change phase.
    [[noreturn]] void refuse(const std::string &message)
    {
        throw Poco::Exception(message);
    }

    // Strips spaces, tabs, CR and LF at both ends, so a CRLF commands file gives the same lines as
    // an LF one: "  rm===a\r" becomes "rm===a"; a line of blanks becomes empty.
    std::string trimmed(const std::string &text)
    {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos)
            return {};
        const auto last = text.find_last_not_of(" \t\r\n");
        return text.substr(first, last - first + 1);
    }

    // Each occurrence of the separator ends a field and empty fields are kept, so n separators
    // give n+1 fields: "rm===" gives {"rm", ""} and "" gives {""}, so there is always a first
    // field.
    std::vector<std::string> split(const std::string &text, const std::string &separator)
    {
        std::vector<std::string> fields;
        std::string::size_type start = 0;
        for (auto at = text.find(separator); at != std::string::npos;
             at = text.find(separator, start)) {
            fields.push_back(text.substr(start, at - start));
            start = at + separator.size();
        }
        fields.push_back(text.substr(start));
        return fields;
    }

    // Backslashes become slashes, so Windows-style names in entries and commands are split and
    // compared like the others.
    std::string slashes(std::string path)
    {
        for (char &c : path) {
            if (c == '\\')
                c = '/';
        }
        return path;
    }

    // No folder between the root and `path` (the last component excluded) is a link.
    void checkNoLinkedParent(const fs::path &root, const std::string &relative,
                             const std::string &shown)
    {
        // The message shows the path as the patch wrote it, not the absolute one.
        if (paths::linkOnTheWay(root, relative))
            refuse("Path leaves the program folder through a link: " + shown);
    }

    // A lexical test only, links not followed: the normalized path relative to root must not start
    // with "..". Root itself gives "." and counts as inside. /app/a/../../etc against /app gives
    // "../etc" and is outside; an empty or relative path against an absolute root gives an empty
    // result and is outside.
    bool inside(const fs::path &root, const fs::path &path)
    {
        const fs::path relative = path.lexically_normal().lexically_relative(root);
        return !relative.empty() && *relative.begin() != "..";
    }

    // The same check for a place that a command computed (a copy's name in its destination
    // folder), as the folder is now.
    void checkPlace(const fs::path &root, const fs::path &place, const std::string &shown)
    {
        // Checked lexically first, then for links on the way as the folder is at this moment.
        if (!inside(root, place))
            refuse("Path leaves the program folder: " + shown);
        checkNoLinkedParent(root, place.lexically_normal().lexically_relative(root).string(),
                            shown);
    }

    // Where the absolute `path` leads, every link on it followed as the links are now, as the
    // system follows them; a part that does not exist is taken as written. Empty when the links
    // go round in circles.
    fs::path resolved(const fs::path &path)
    {
        // A stack: the parts still to follow, the next one at the back, so a link's target parts
        // are followed before the rest of the original path.
        std::vector<std::string> parts; // left to follow, the next one last
        // Pushes the components in reverse so the first is taken next; relative_path drops the
        // leading "/".
        const auto follow = [&parts](const fs::path &more) {
            std::vector<std::string> added;
            for (const fs::path &part : more.relative_path())
                added.push_back(part.string());
            parts.insert(parts.end(), added.rbegin(), added.rend());
        };
        follow(path);
        fs::path at = "/";
        // After 40 links the path is taken as going round in circles and an empty path is
        // returned.
        for (int links = 0; !parts.empty();) {
            const std::string part = parts.back();
            parts.pop_back();
            if (part.empty() || part == ".")
                continue;
            // ".." goes up from the place reached so far, after the links before it were followed,
            // not lexically; at "/" it stays "/".
            if (part == "..") {
                at = at.parent_path();
                continue;
            }
            const fs::path next = at / part;
            // A part that does not exist is no link, so it is joined as written.
            if (!isLink(next)) {
                at = next;
                continue;
            }
            if (++links > 40)
                return {};
            const fs::path target = fs::read_symlink(next);
            // An absolute target starts again at "/"; a relative one goes on from the link's
            // folder. For /app/lib/cur -> ../v2: at is /app/lib, the parts ".." and "v2" are
            // pushed, and the result is /app/v2.
            if (target.is_absolute())
                at = "/";
            follow(target);
        }
        return at;
    }

    // Where a link leads, the links on the way followed as they are now: inside the folder, and
    // not into the updater's staging folder.
    bool leadsInside(const fs::path &root, const fs::path &link)
    {
        // A circular link resolves to an empty path, which inside() rejects, so it never counts as
        // leading inside; root must be canonical to compare with a resolved path.
        const fs::path real = resolved(link);
        return inside(root, real) && !namesStaging(real.lexically_relative(root).generic_string());
    }

    // Another spelling of the commands file's name ("./" before it, other letter case): such an
    // entry would be written into the folder beside the commands that are read.
    bool spellsCommandsFile(const std::string &relative)
    {
        // Normalizing drops "./", trailing slashes are cut and letters lowered:
        // "./__APP_upd_actions.txt/" matches. The exact spelling is excluded, since applyPatch
        // reads that entry as the commands file.
        std::string name = fs::path(relative).lexically_normal().generic_string();
        while (!name.empty() && name.back() == '/')
            name.pop_back();
        for (char &c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return name == commandsFileName && relative != commandsFileName;
    }

    // Reads errno when it throws, so it must be called straight after the failing system call.
    void throwErrno(const std::string &what)
    {
        throw Poco::FileException(what + ": " + std::strerror(errno));
    }

    // Copies a file or a folder with its content into the folder, each change in the journal;
    // links are copied as links (noted among the links made), and a link in the destination is
    // replaced rather than written through. Nothing named like a staging folder is copied.
    void copyTree(const fs::path &source, const fs::path &destination, CommandRun &run)
    {
        // Only reached from executeCommand once the journal is set, so run.journal is not null
        // here.
        PatchJournal &journal = *run.journal;
        // The source and destination are examined as themselves, links not followed.
        const fs::file_status status = fs::symlink_status(source);
        if (!fs::exists(status))
            throw Poco::FileNotFoundException(source.string());
        const fs::file_status existing = fs::symlink_status(destination);
        if (fs::is_directory(status)) {
            // A folder copied into itself or below itself would recurse without end.
            if (source == destination || inside(source, destination))
                throw Poco::FileException("Cannot copy a folder into itself: " + source.string());
            // A link where the folder goes is set aside through the journal, so the copy is not
            // written through it into wherever it leads.
            if (fs::is_symlink(existing))
                journal.setAside(destination);
            else if (fs::exists(existing) && !fs::is_directory(existing))
                throw Poco::FileException("A file is in the way of " + destination.string());
            // An existing real folder is merged into; the journal notes only folders it creates.
            if (!present(destination)) {
                journal.creating(destination);
                fs::create_directory(destination);
            }
            // Recurses per item, skipping anything named like a staging folder at any depth.
            for (const fs::directory_entry &item : fs::directory_iterator(source)) {
                if (!namesStaging(item.path().filename().string()))
                    copyTree(item.path(), destination / item.path().filename(), run);
            }
            return;
        }
        // A real folder in the way refuses a file copy; a link being copied sets the folder aside
        // instead. A link to a folder reports as a link here, not a folder.
        if (fs::is_directory(existing) && !fs::is_symlink(status))
            throw Poco::FileException("A folder is in the way of " + destination.string());
        // The old file or link is set aside first, so copy_file and copy_symlink never meet an
        // existing name.
        if (fs::exists(existing))
            journal.setAside(destination);
        journal.creating(destination);
        if (fs::is_symlink(status)) {
            fs::copy_symlink(source, destination);
            // Recorded so checkLinksMade can verify, after all lines ran, where this copied link
            // leads.
            run.linksMade.push_back(destination.string());
        } else {
            fs::copy_file(source, destination);
        }
    }

    // A file that has other names (hard links), perhaps outside the folder, gets a content of its
    // own before its mode changes: the other names keep theirs.
    void separateFile(const fs::path &file, PatchJournal &journal)
    {
        // lstat so a link is judged as itself; only regular files with two or more names are
        // separated.
        struct stat info
        {
        };
        if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink < 2)
            return;
        // The shared content is renamed to a journal place and a fresh copy takes the name, so the
        // later chmod changes only the new copy.
        const fs::path shared = journal.newPlace();
        journal.rename(file, shared);
        journal.creating(file);
        fs::copy_file(shared, file);
    }

    std::string runProgram(const std::string &program, const std::vector<std::string> &arguments,
                           int &exitCode)
    {
        // Only the program's standard output is taken through the pipe.
        Poco::Pipe output;
        Poco::ProcessHandle process =
            Poco::Process::launch(program, arguments, nullptr, &output, nullptr);
        Poco::PipeInputStream stream(output);
        std::string text;
        char block[blockSize];
        // Goes on while a full block came or a last partial read gave bytes. Reading goes on to
        // the end even past the cap, which only limits what is kept: with 100 bytes left under
        // maxProgramOutput and a block of 8192, 100 are kept.
        while (stream.read(block, sizeof block) || stream.gcount() > 0) {
            const auto n = std::size_t(stream.gcount());
            text.append(block,
                        std::min(n, maxProgramOutput - std::min(maxProgramOutput, text.size())));
        }
        // The exit code goes back through exitCode; the output was read to its end before waiting.
        exitCode = process.wait();
        return text;
    }

    // name is the first field; fields holds the checked arguments, paths already absolute under
    // the folder.
    struct Command
    {
        std::string name;
        std::vector<std::string> fields;
    };

    // The commands file line split and checked; its paths resolved inside the folder.
    Command parseCommand(const std::string &line, const std::string &targetFolder)
    {
        // Fields are separated by "===".
        const std::vector<std::string> fields = split(line, "===");
        const std::string &name = fields.front();
        const auto invalid = [&line]() { refuse("Invalid command " + line); };
        Command command { name, {} };
        // Three fields for sh, cp, mv, chmod and symlink, two for rm, mkd and mkf; anything else
        // refuses the line.
        if (fields.size() == 3) {
            if (name == "sh") {
                // The program path is checked like any other; the second field is its argument
                // list, split later on "|||||".
                command.fields = { targetPath(fields[1], targetFolder), fields[2] };
            } else if (name == "cp" || name == "mv") {
                command.fields = { targetPath(fields[1], targetFolder),
                                   targetPath(fields[2], targetFolder) };
                // targetPath drops trailing slashes, so the slash that means "into this folder" is
                // restored from the raw field for executeCommand to see.
                const std::string destination = slashes(fields[2]);
                if (!destination.empty() && destination.back() == '/')
                    command.fields[1] += '/';
            } else if (name == "chmod") {
                command.fields = { targetPath(fields[1], targetFolder), fields[2] };
                // The same digit check as applyFileMode, so a mode that would be rejected there
                // refuses the patch at parse time: "755" passes, "75" does not.
                const std::string &digits = fields[2];
                const auto firstDigit = digits.find_first_not_of(' ');
                if (digits.size() != 3 || firstDigit == std::string::npos
                    || !std::isdigit(static_cast<unsigned char>(digits[firstDigit])))
                    invalid();
            } else if (name == "symlink") {
                // The link's own path is checked like any path; its target is kept relative, as
                // written.
                const std::string link = targetPath(fields[1], targetFolder);
                const std::string aim = slashes(fields[2]);
                // Patches made elsewhere list their links without a target: such a line is valid
                // and changes nothing.
                if (aim.empty())
                    return { name, { link, aim } };
                // Absolute, home-relative and drive-letter targets, and over-long ones, are
                // refused outright.
                if (aim[0] == '/' || aim[0] == '~' || (aim.size() > 1 && aim[1] == ':')
                    || tooLong(aim))
                    refuse("Link target leaves the program folder: " + fields[2]);
                // Three tests on the target joined to the link's folder: lexically inside root,
                // not in the staging folder, and still inside the canonical root with the links
                // now present followed. For a link a/b/l, "../../x" gives /app/x and passes;
                // "../../../etc" gives /etc and is refused.
                const fs::path root = fs::path(targetFolder).lexically_normal();
                // As written, and as the system will follow it through the links now there.
                const fs::path aimed = fs::path(link).parent_path() / aim;
                if (!inside(root, aimed)
                    || namesStaging(
                        aimed.lexically_normal().lexically_relative(root).generic_string())
                    || !leadsInside(fs::canonical(root), aimed))
                    refuse("Link target leaves the program folder: " + fields[2]);
                command.fields = { link, aim };
            } else {
                invalid();
            }
        } else if (fields.size() == 2 && (name == "rm" || name == "mkd" || name == "mkf")) {
            // rm, mkd and mkf take one path.
            command.fields = { targetPath(fields[1], targetFolder) };
        } else {
            invalid();
        }
        return command;
    }

    // An extracted entry waiting in the journal's staging place: its final destination, its name
    // for messages and for the version test, the time to stamp after the move, and the bytes
    // written and compressed for the log.
    struct StagedFile
    {
        fs::path temporary;
        fs::path destination;
        std::string entryName;
        std::time_t modified;
        std::uint64_t size;
        std::uint64_t compressedSize;
    };

    // A release names its version in a file at its root ("VERSION", "version.txt"): it takes
    // its place after every other file, so that a folder never shows a version it does not hold.
    bool namesTheVersion(const std::string &entryName)
    {
        // Only entries at the archive's root count, letters lowered: "VERSION" and "version.txt"
        // match, "sub/version" and "versions.txt" do not.
        std::string name = slashes(entryName);
        if (name.find('/') != std::string::npos)
            return false;
        for (char &c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return name == "version" || name.compare(0, 8, "version.") == 0;
    }

    // Bytes available to unprivileged users, blocks times fragment size; 0 when statvfs fails.
    std::uint64_t freeSpace(const fs::path &folder)
    {
        struct statvfs info
        {
        };
        if (::statvfs(folder.c_str(), &info) != 0)
            return 0;
        return std::uint64_t(info.f_bavail) * info.f_frsize;
    }

    // The folder itself, or the nearest of its parents that exists: where it will be made.
    fs::path nearestFolder(const std::string &folder)
    {
        // Relative input is made absolute against the current directory; the walk stops at "/",
        // which has no relative path.
        fs::path at = fs::absolute(folder).lexically_normal();
        while (!fs::is_directory(at) && at.has_relative_path())
            at = at.parent_path();
        return at;
    }

    // Device and inode of a file, so two paths can be recognised as one file; known stays false
    // when stat failed.
    struct FileIdentity
    {
        bool known = false;
        dev_t device = 0;
        ino_t inode = 0;
    };

    FileIdentity identity(const fs::path &path)
    {
        struct stat info
        {
        };
        // stat follows links, so a link to the updater has the updater's identity.
        if (::stat(path.c_str(), &info) != 0)
            return {};
        return { true, info.st_dev, info.st_ino };
    }

    void setModified(const fs::path &path, std::time_t modified)
    {
        // UTIME_OMIT keeps the access time; the modification time gets the entry's seconds, and a
        // link is stamped itself, not its target.
        const struct timespec times[2] = { { 0, UTIME_OMIT }, { modified, 0 } };
        ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }

} // namespace

bool entryNameSafe(const std::string &name)
{
    // The name is judged in slash form by paths::plainRelative.
    return plainRelative(slashes(name));
}

std::string targetPath(const std::string &path, const std::string &targetFolder)
{
    // Trailing slashes are removed, so "bin/" and "bin" give the same path.
    std::string relative = slashes(path);
    while (!relative.empty() && relative.back() == '/')
        relative.pop_back();
    // Only the first 80 characters go into the message.
    if (tooLong(relative))
        refuse("Path too long: " + path.substr(0, 80) + "...");
    if (!plainRelative(relative))
        refuse("Path leaves the program folder: " + path);
    if (namesStaging(relative))
        refuse("Path in the updater's staging folder: " + path);
    const fs::path root = fs::path(targetFolder).lexically_normal();
    // Links on the way are checked against the folder as it is now, so the result depends on when
    // this runs.
    checkNoLinkedParent(root, relative, path);
    // An absolute, normalized path under root.
    return (root / relative).lexically_normal().string();
}

std::string freeFileName(const std::string &name)
{
    // Numbers are appended until a name is free: with "u.oldversion" taken, the result is
    // "u.oldversion1".
    if (!present(name))
        return name;
    for (unsigned long number = 1;; ++number) {
        const std::string candidate = name + std::to_string(number);
        if (!present(candidate))
            return candidate;
    }
}

// The owner's read, write and execute bits as '0' or '1': rw-r--r-- gives "110". lstat reads a
// link's own mode; "000" when it cannot be read.
std::string fileModeDigits(const std::string &file)
{
    struct stat info
    {
    };
    if (::lstat(file.c_str(), &info) != 0)
        return "000";
    std::string digits;
    digits += (info.st_mode & S_IRUSR) ? '1' : '0';
    digits += (info.st_mode & S_IWUSR) ? '1' : '0';
    digits += (info.st_mode & S_IXUSR) ? '1' : '0';
    return digits;
}

bool applyFileMode(const std::string &file, const std::string &digits)
{
    // Exactly three characters, the first non-space one a digit; otherwise false and nothing
    // changes.
    const auto firstDigit = digits.find_first_not_of(' ');
    if (digits.size() != 3 || firstDigit == std::string::npos
        || !std::isdigit(static_cast<unsigned char>(digits[firstDigit])))
        return false;
    // Each digit is read as off when 0 and on otherwise: "110" gives read 1, write 1, execute 0.
    const int value = std::atoi(digits.c_str());
    const int read = value / 100;
    const int write = value / 10 % 10;
    const int execute = value % 10;
    struct stat info
    {
    };
    // A link is refused, since chmod would change the file it leads to.
    if (::lstat(file.c_str(), &info) != 0)
        throwErrno("Cannot change the mode of " + file);
    if (S_ISLNK(info.st_mode))
        throw Poco::FileException("Cannot change the mode of a link: " + file);
    // The other bits are kept. A read digit of 0 removes every write bit, but the read bits stay.
    mode_t mode = info.st_mode & 07777;
    const mode_t anyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if (read == 0)
        mode &= ~anyWrite;
    if (write != 0)
        mode |= S_IWUSR;
    else
        mode &= ~anyWrite;
    // Execute is given to group and others only where they can read. 0644 with "111" becomes 0755,
    // 0640 with "111" becomes 0750, and 0755 with "110" becomes 0644.
    if (execute != 0)
        mode |= S_IXUSR | ((mode & S_IRGRP) ? S_IXGRP : 0) | ((mode & S_IROTH) ? S_IXOTH : 0);
    else
        mode &= ~(S_IXUSR | S_IXGRP | S_IXOTH);
    if (::chmod(file.c_str(), mode) != 0)
        throwErrno("Cannot change the mode of " + file);
    return true;
}

void executeCommand(const std::string &line, const std::string &targetFolder,
                    const Reporter &report, CommandRun *run)
{
    // Empty lines and lines starting with ';' are skipped in both passes.
    if (line.empty() || line[0] == ';')
        return;
    // Without a journal, as in applyPatch's first pass, the line is only parsed and checked; with
    // one it is carried out.
    PatchJournal *const journal = run ? run->journal : nullptr;
    if (journal)
        report.logLine(line);
    // The paths are checked here, as the folder is when the line runs: earlier lines may have
    // made, removed or replaced links on the way.
    const Command command = parseCommand(line, targetFolder);
    // Runs in both passes, so a later chmod of a link listed without a target is skipped even on
    // the first pass; the set ignores the repeat.
    if (run && command.name == "symlink" && command.fields[1].empty())
        run->linksNotMade.insert(command.fields[0]);
    if (!journal)
        return;
    const fs::path root = fs::path(targetFolder).lexically_normal();
    const std::vector<std::string> &fields = command.fields;
    // canonical follows every link and requires the program to exist; the real file must lie
    // inside the canonical folder.
    if (command.name == "sh") {
        const fs::path program = fields[0];
        std::error_code error;
        const fs::path real = fs::canonical(program, error);
        if (error)
            throw Poco::FileNotFoundException(fields[0]);
        if (!inside(fs::canonical(targetFolder), real))
            refuse("Program leaves the program folder: " + fields[0]);
        journal->running(real.string());
        int exitCode = 0;
        // A nonzero exit code is only logged with the output; it does not fail the patch.
        const std::string output = runProgram(real.string(), split(fields[1], "|||||"), exitCode);
        report.logLine(output + "\nExit code: " + std::to_string(exitCode) + "\n");
    } else if (command.name == "rm") {
        // A missing path is only logged; anything else is set aside through the journal.
        if (!present(fields[0])) {
            report.log.writeLine("Nothing to remove: " + fields[0]);
            return;
        }
        journal->setAside(fields[0]);
    } else if (command.name == "cp" || command.name == "mv") {
        // A trailing slash, or an existing real folder (not a link), means "into it" under the
        // source's own name: "cp===lib/a.so===plugins/" gives root/plugins/a.so; otherwise the
        // destination is the new name itself.
        fs::path destination = fields[1];
        const bool intoFolder = fields[1].back() == '/';
        std::error_code error;
        if (intoFolder || (fs::is_directory(destination, error) && !isLink(destination))) {
            destination = fs::path(fields[1]).lexically_normal() / fs::path(fields[0]).filename();
            // The destination folder is now on the way: it must not be a link either.
            checkPlace(root, destination, destination.lexically_relative(root).string());
        }
        // Missing parent folders are made through the journal; mv is a copy followed by setting
        // the source aside.
        journal->makeFolders(destination.parent_path());
        copyTree(fields[0], destination, *run);
        if (command.name == "mv")
            journal->setAside(fields[0]);
    } else if (command.name == "mkd") {
        journal->makeFolders(fields[0]);
    } else if (command.name == "mkf") {
        // mkf leaves anything already there untouched; O_EXCL and O_NOFOLLOW keep it from opening
        // an existing file or following a link.
        if (present(fields[0]))
            return;
        journal->creating(fields[0]);
        const int fd =
            ::open(fields[0].c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            throwErrno("Cannot create " + fields[0]);
        ::close(fd);
    } else if (command.name == "chmod") {
        // A link the patch lists without a target was never made here, so its mode is left alone.
        if (run->linksNotMade.count(fields[0]) != 0) {
            report.log.writeLine("No mode for a link that no line made: " + fields[0]);
            return;
        }
        // Separated first, so changingMode records the file that will actually change; the digits
        // passed the same check in parseCommand, so applyFileMode does not return false here.
        separateFile(fields[0], *journal);
        journal->changingMode(fields[0]);
        applyFileMode(fields[0], fields[1]);
    } else if (command.name == "symlink" && !fields[1].empty()) {
        // A real folder cannot be replaced by a link; a file or an existing link, even one to a
        // folder, is set aside.
        if (present(fields[0])) {
            if (fs::is_directory(fs::symlink_status(fields[0])))
                throw Poco::FileException("A folder is in the way of the link " + fields[0]);
            journal->setAside(fields[0]);
        }
        journal->makeFolders(fs::path(fields[0]).parent_path());
        journal->creating(fields[0]);
        // The target is stored as written, relative to the link's folder.
        fs::create_symlink(fields[1], fields[0]);
        run->linksMade.push_back(fields[0]);
    }
}

namespace {

    // The lines that follow a link's making can change where it leads (a link on its way
    // replaced): where the patch's links lead is checked once more when all lines ran.
    void checkLinksMade(const CommandRun &run, const fs::path &root)
    {
        // Links later removed or replaced by another kind of file are skipped; root must be
        // canonical for leadsInside.
        for (const std::string &link : run.linksMade) {
            if (isLink(link) && !leadsInside(root, link))
                refuse("Link leaves the program folder: "
                       + fs::path(link).lexically_relative(root).string());
        }
    }

} // namespace

// A folder that does not exist yet has nothing to recover and counts as success.
bool recoverInterruptedPatch(const std::string &targetFolder, const Reporter &report)
{
    std::error_code error;
    const fs::path root = fs::canonical(targetFolder, error);
    if (error || !fs::is_directory(root, error))
        return true; // nothing there yet
    try {
        // Constructing the journal on the folder is the whole recovery; a failure is logged and
        // gives false.
        const PatchJournal journal(root, report);
        return true;
    } catch (const std::exception &failure) {
        report.logFailure(failure);
    }
    return false;
}

std::size_t countEntries(const std::string &patchFile, std::uint64_t room)
{
    std::ifstream in(patchFile, std::ios::binary);
    if (!in)
        throw Poco::OpenFileException(patchFile);
    ZipReader reader(in);
    std::size_t count = 0;
    std::uint64_t needed = 0;
    // skipData gets the room left after the entries before it, with the message for running short;
    // what it returns is added to what the archive needs so far.
    for (ZipEntryInfo entry; reader.next(entry); ++count)
        needed += reader.skipData(entry, room - needed, "Not enough free space for the patch: ");
    return count;
}

bool ExtractUpdateRunnable::applyPatch(const std::string &patchFile,
                                       const std::string &targetFolder,
                                       const std::string &programLocation, bool &restart)
{
    // Cleared first, so a failure never asks for a restart.
    restart = false;
    UpdateUI &ui = m_report.ui;
    try {
        if (!fs::is_regular_file(patchFile))
            throw Poco::FileNotFoundException(patchFile);
        ui.setTitle("Extracting patch archive");
        m_report.logLine("Start extracting patch archive...");

        m_report.log.writeLine("Count files in archive");
        // Free space is measured at the folder or its nearest existing parent, since the folder
        // may not exist yet.
        const std::size_t count = countEntries(patchFile, freeSpace(nearestFolder(targetFolder)));
        m_report.log.writeLine("Num entries: " + std::to_string(count));
        // The progress total is clamped to the int range.
        ui.setTotal(int(std::min<std::size_t>(count, INT32_MAX)));

        std::error_code error;
        // The folder is created, then made canonical, so inside() and leadsInside compare against
        // the real path.
        fs::path root = fs::absolute(targetFolder).lexically_normal();
        fs::create_directories(root, error);
        if (!fs::is_directory(root, error))
            throw Poco::IOException("Failed to create/open directory: " + root.string());
        root = fs::canonical(root);
        const std::string rootText = root.string();
        // The running updater's identity, taken before anything moves, so it is recognised among
        // the destinations even under another name.
        const FileIdentity program = identity(programLocation);

        // The folder is this updater's alone from here on; what an interrupted run left in it is
        // undone first.
        PatchJournal journal(root, m_report);
        journal.begin();
        std::vector<fs::path> folders;
        std::vector<StagedFile> files;
        // A file and a folder cannot share a place, in the folder or in the archive: found here,
        // before anything is moved, rather than half way through.
        std::set<fs::path> filePlaces;
        std::set<fs::path> folderPlaces;
        // Every folder between the place and root must be neither an earlier file entry nor a
        // non-folder on disk, and is claimed as a folder. With "lib" as a file entry, a later
        // "lib/a.so" is refused; in the other order, "lib" finds lib claimed as a folder.
        const auto claimPlace = [&](const std::string &name, const fs::path &place, bool folder) {
            for (fs::path at = place.parent_path(); at != root && inside(root, at);
                 at = at.parent_path()) {
                if (filePlaces.count(at) != 0
                    || (present(at) && !fs::is_directory(fs::symlink_status(at))))
                    throw Poco::Zip::ZipException("A file is in the way of " + name);
                folderPlaces.insert(at);
            }
            std::error_code statusError;
            const fs::file_status status = fs::symlink_status(place, statusError);
            // A folder entry may land on an existing real folder; a file or a link there refuses
            // it.
            if (folder) {
                if (filePlaces.count(place) != 0
                    || (fs::exists(status) && !fs::is_directory(status)))
                    throw Poco::Zip::ZipException("A file is in the way of " + name);
                folderPlaces.insert(place);
            } else {
                // A file entry may replace an existing file, which is set aside later, but not a
                // real folder.
                if (folderPlaces.count(place) != 0 || fs::is_directory(status))
                    throw Poco::Zip::ZipException("A folder is in the way of " + name);
                // Which of two entries for one file is meant cannot be told: the patch is refused.
                if (!filePlaces.insert(place).second)
                    throw Poco::Zip::ZipException("Duplicate entry " + name);
            }
        };
        std::vector<std::string> lines;
        bool commandsFileSeen = false;

        std::ifstream in(patchFile, std::ios::binary);
        if (!in)
            throw Poco::OpenFileException(patchFile);
        ZipReader reader(in);
        // Each entry advances the progress bar, the commands file and folders included.
        for (ZipEntryInfo entry; reader.next(entry);) {
            ui.advance(1);
            const std::string relative = slashes(entry.name);
            // The name checks come before anything is written for the entry, in the same order as
            // targetPath's.
            if (tooLong(relative)) {
                throw Poco::Zip::ZipException("Illegal entry name " + entry.name.substr(0, 80)
                                              + "...: longer than a path can be");
            }
            if (!entryNameSafe(entry.name)) {
                throw Poco::Zip::ZipException("Illegal entry name " + entry.name
                                              + " containing parent directory reference");
            }
            if (namesStaging(relative)) {
                throw Poco::Zip::ZipException("Illegal entry name " + entry.name
                                              + " in the updater's staging folder");
            }
            if (spellsCommandsFile(relative)) {
                throw Poco::Zip::ZipException("Illegal entry name " + entry.name
                                              + ": another spelling of the commands file");
            }
            checkNoLinkedParent(root, relative, entry.name);
            if (entry.isFolder()) {
                // A folder entry's data is read with a limit of 0 and dropped.
                reader.readData(entry, 0, [](const char *, std::size_t) {});
                folders.push_back((root / relative).lexically_normal());
                claimPlace(entry.name, folders.back(), true);
                continue;
            }
            // Only the exact name at the root is the commands file; other spellings were refused
            // above.
            if (entry.name == commandsFileName) {
                if (commandsFileSeen)
                    throw Poco::Zip::ZipException("Duplicate entry " + entry.name);
                commandsFileSeen = true;
                m_report.log.writeLine("Parsing commands file.");
                std::string text;
                reader.readData(
                    entry, maxCommandsFileSize,
                    [&text](const char *data, std::size_t size) { text.append(data, size); });
                // A text ending in a newline leaves an empty last field after the split, which is
                // dropped; empty lines inside stay and are skipped later.
                for (const std::string &line : split(text, "\n"))
                    lines.push_back(trimmed(line));
                if (!text.empty() && text.back() == '\n')
                    lines.pop_back();
                continue;
            }
            const fs::path destination = (root / relative).lexically_normal();
            // A name ending in a slash that is not a folder entry, or one that normalizes outside
            // root, is refused.
            if (relative.back() == '/' || !inside(root, destination))
                throw Poco::Zip::ZipException("Illegal entry name " + entry.name);
            claimPlace(entry.name, destination, false);

            // Bytes go first to a fresh staging place from the journal; O_EXCL and O_NOFOLLOW keep
            // an existing file or a link there from being written into.
            StagedFile staged { journal.newPlace(), destination, entry.name, entry.modified, 0, 0 };
            const int fd = ::open(staged.temporary.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0)
                throw Poco::Zip::ZipException("Failed to create output stream "
                                              + destination.string());
            try {
                // The room is measured where the bytes are written, the staging folder.
                const std::uint64_t room = freeSpace(journal.staging());
                reader.readData(entry, room, [&](const char *data, std::size_t size) {
                    while (size > 0) {
                        // Partial writes are retried on the rest; size counts the bytes written
                        // for the log.
                        const ssize_t written = ::write(fd, data, size);
                        if (written < 0) {
                            throw Poco::Zip::ZipException("Failed to write "
                                                          + destination.string());
                        }
                        data += written;
                        size -= std::size_t(written);
                        staged.size += std::uint64_t(written);
                    }
                });
            } catch (const Poco::Exception &failure) {
                ::close(fd);
                // The reader names the entry; the log names the file it was meant for.
                throw Poco::Zip::ZipException(failure.message() + " (" + destination.string()
                                              + ")");
            }
            // close can report a delayed write error, so its result decides too.
            if (::close(fd) != 0)
                throw Poco::Zip::ZipException("Failed to write " + destination.string());
            staged.compressedSize = entry.compressedSize;
            files.push_back(staged);
        }

        // Every command line must be valid and stay inside the folder before anything changes.
        CommandRun run;
        // The first pass without a journal: each line is parsed and its paths checked before
        // anything moves, so one bad line refuses the whole patch unchanged.
        for (const std::string &line : lines)
            executeCommand(line, rootText, m_report, &run);
        // Version files move to the end, the others keeping archive order: [VERSION, a, b] becomes
        // [a, b, VERSION].
        std::stable_partition(files.begin(), files.end(), [](const StagedFile &file) {
            return !namesTheVersion(file.entryName);
        });

        // From here on every change goes through the journal: the first failure undoes them all.
        bool replacedMyself = false;
        try {
            // Folder entries are made first, in archive order.
            for (const fs::path &folder : folders)
                journal.makeFolders(folder);
            for (const StagedFile &file : files) {
                // Checked again as the folder is now, after the folders and files before it were
                // put in place.
                checkPlace(root, file.destination, file.entryName);
                journal.makeFolders(file.destination.parent_path());
                // Same path text or same device and inode means the running updater, which is
                // renamed to a free ".oldversion" name, "/app/u" to "/app/u.oldversion" or
                // "/app/u.oldversion1", rather than set aside.
                const FileIdentity existing = identity(file.destination);
                if (file.destination.string() == programLocation
                    || (existing.known && program.known && existing.device == program.device
                        && existing.inode == program.inode)) {
                    m_report.log.writeLine("Overwrite myself: " + file.destination.string());
                    journal.rename(file.destination,
                                   freeFileName(file.destination.string() + ".oldversion"));
                    replacedMyself = true;
                } else if (present(file.destination)) {
                    journal.setAside(file.destination);
                }
                // The staged file takes its place by rename, and its time is stamped after the
                // move, on the final file.
                journal.rename(file.temporary, file.destination);
                setModified(file.destination, file.modified);
                m_report.logLine("Extracted file: " + file.entryName
                                 + " (size: " + formatSize(file.size)
                                 + ", compressed: " + formatSize(file.compressedSize) + ")");
            }
            m_report.logLine("End extracting patch archive.");

            ui.setTitle("Executing commands");
            m_report.logLine("Start executing commands...");
            ui.setTotal(int(std::min<std::size_t>(lines.size(), INT32_MAX)));
            // With the journal set, the second pass carries the lines out; linksNotMade from the
            // first pass is kept.
            run.journal = &journal;
            for (const std::string &line : lines) {
                executeCommand(line, rootText, m_report, &run);
                ui.advance(1);
            }
            // Before the commit, so a link that now leads outside still rolls everything back.
            checkLinksMade(run, root);
            journal.commit();
        } catch (const std::exception &failure) {
            // Any std::exception here, Poco's and filesystem errors included, is logged and undoes
            // every change through the journal.
            m_report.logFailure(failure);
            journal.rollBack();
            return false;
        }
        m_report.logLine("End executing commands.");
        m_report.logLine("End pathing.");
        // The old updater was moved aside; the caller is told to start the new one.
        if (replacedMyself) {
            m_report.logLine("Need restart updater.");
            restart = true;
        }
        return true;
    } catch (const std::exception &failure) {
        // Failures before the moves are only logged here: counting, reading and checking entries,
        // and the first pass over the lines.
        m_report.logFailure(failure);
    }
    return false;
}

} // namespace fernlift
