/*
 * Builds a patch archive from two release folders. scanTree maps each folder to relative keys.
 * diffTrees compares the two maps and yields the new or changed files and links, plus the keys
 * that are gone. createPatch writes the changed files into a ZIP together with a command text that
 * recreates links, removes the gone entries and sets file modes. The archive is written to a
 * temporary file beside the output. It is renamed to the output name only after the writer and the
 * stream have closed without error, so a failure at any step leaves no partial archive under that
 * name.
 */
#include "src/createupdate.h"

#include "extractupdate/extractupdate.h"
#include "src/updatelog.h"
#include "src/updateui.h"

#include <Poco/DateTime.h>
#include <Poco/Delegate.h>
#include <Poco/Exception.h>
#include <Poco/Path.h>
#include <Poco/Zip/Compress.h>
#include <Poco/Zip/ZipLocalFileHeader.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace fernlift {

namespace {

    // Files are compared one mebibyte at a time, so memory stays at two blocks whatever the file
    // size.
    constexpr std::size_t compareBlockSize = 1048576;

    // Archive entry names use "/" where tree keys use "\": the key "bin\app" is stored as
    // "bin/app".
    std::string unixName(std::string key)
    {
        for (char &c : key) {
            if (c == '\\')
                c = '/';
        }
        return key;
    }

    // fs::status follows links and reports a missing path through the error code instead of
    // throwing. A link to a folder therefore passes, and a missing folder becomes
    // PathNotFoundException.
    void checkFolder(const std::string &folder)
    {
        std::error_code error;
        const fs::file_status status = fs::status(folder, error);
        if (!fs::exists(status))
            throw Poco::PathNotFoundException(folder);
        if (!fs::is_directory(status))
            throw Poco::InvalidArgumentException("not a directory", folder);
    }

    // ZIP time stamps are local times.
    Poco::DateTime localTime(std::time_t time)
    {
        std::tm local {};
        localtime_r(&time, &local);
        // std::tm counts years from 1900 and months from 0, hence the offsets before the values
        // reach Poco::DateTime, which counts months from 1.
        return Poco::DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                              local.tm_min, local.tm_sec);
    }

    std::time_t modifiedTime(const std::string &path)
    {
        struct stat info
        {
        };
        // stat follows links; a time that cannot be read throws, which ends createPatch with a
        // failure.
        if (::stat(path.c_str(), &info) != 0)
            throw Poco::FileException("Cannot read the time of " + path);
        return info.st_mtime;
    }

    std::string linkTarget(const std::string &path)
    {
        // read_symlink returns the stored target text without resolving it, and it throws for a
        // path that is not a link.
        return fs::read_symlink(path).string();
    }

    // Reports every entry the archive writer has added.
    class CompressFileDoneClass
    {
    public:
        explicit CompressFileDoneClass(const Reporter &report)
            : m_report(report)
        { }

        // An entry of size zero whose name ends in "/" is a folder the writer added; any other
        // entry is logged as a file with both sizes. Each entry moves the progress bar one step.
        void onDone(const void *, const Poco::Zip::ZipLocalFileHeader &entry)
        {
            const std::string name = entry.getFileName();
            if (entry.getUncompressedSize() == 0 && !name.empty() && name.back() == '/') {
                m_report.logLine("Directory: " + name);
            } else {
                m_report.logLine("File: " + name
                                 + " (size: " + formatSize(entry.getUncompressedSize())
                                 + ", compressed: " + formatSize(entry.getCompressedSize()) + ")");
            }
            m_report.ui.advance(1);
        }

    private:
        const Reporter &m_report;
    };

    // A file beside the output that becomes the output only when it is complete.
    class TemporaryOutput
    {
    public:
        explicit TemporaryOutput(const std::string &output)
            : m_output(output)
        {
            // mkstemp fills in the six X's and creates the file, so two runs never share a
            // temporary. The file lies in the output's folder, so the rename in commit stays
            // within one file system. The descriptor is closed because the stream reopens the file
            // by path.
            std::string pattern = output + ".XXXXXX";
            const int fd = ::mkstemp(pattern.data());
            if (fd < 0)
                throw Poco::CreateFileException(output);
            ::close(fd);
            m_path = pattern;
        }
        ~TemporaryOutput()
        {
            // Without a commit, whether through an exception or an early return, the temporary is
            // removed and any error from the removal is ignored.
            if (!m_committed) {
                std::error_code error;
                fs::remove(m_path, error);
            }
        }
        const std::string &path() const { return m_path; }
        void commit()
        {
            // rename throws on failure before m_committed is set, so the destructor still removes
            // the temporary.
            fs::rename(m_path, m_output);
            m_committed = true;
        }

    private:
        std::string m_output;
        std::string m_path;
        bool m_committed = false;
    };

} // namespace

// Keys are relative to the first folder: the prefix plus the name, where a folder's key ends in
// "\" and becomes the prefix of its content. A folder "bin" holding "app" gives "bin\" and
// "bin\app". symlink_status keeps links as links, so a link to a folder is never entered, and as
// `folder` itself it is refused.
void scanTree(const std::string &folder, TreeMap &map, const std::string &prefix)
{
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        throw Poco::Exception("Not a directory: " + folder);
    // directory_iterator throws when a folder cannot be listed.
    for (const fs::directory_entry &item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        // The patch names paths with "\" as separator: a name that holds one would land elsewhere.
        if (name.find('\\') != std::string::npos)
            throw Poco::Exception("Unsupported file name: " + item.path().string());
        const fs::file_status status = item.symlink_status();
        // Sockets, devices and pipes stay Other: they appear in the map, but diffTrees never packs
        // them.
        TreeEntry entry { item.path().string(), TreeEntry::Kind::Other };
        if (fs::is_symlink(status)) {
            entry.kind = TreeEntry::Kind::Link;
        } else if (fs::is_directory(status)) {
            entry.kind = TreeEntry::Kind::Folder;
            const std::string key = prefix + name + "\\";
            map[key] = entry;
            scanTree(entry.path, map, key);
            // The folder's own key is already stored; skipping the insert below keeps it from
            // being stored a second time without its "\".
            continue;
        } else if (fs::is_regular_file(status)) {
            entry.kind = TreeEntry::Kind::File;
        }
        map[prefix + name] = entry;
    }
}

// The kinds must match. Links compare their target texts, folders and other entries are equal by
// kind alone, and files compare sizes before any content is read.
bool filesEqual(const TreeEntry &a, const TreeEntry &b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == TreeEntry::Kind::Link)
        return linkTarget(a.path) == linkTarget(b.path);
    if (a.kind != TreeEntry::Kind::File)
        return true;
    std::error_code error;
    const auto sizeA = fs::file_size(a.path, error);
    // A size that cannot be read counts as a difference, so the file is packed again.
    if (error)
        return false;
    const auto sizeB = fs::file_size(b.path, error);
    if (error || sizeA != sizeB)
        return false;
    std::ifstream first(a.path, std::ios::binary);
    std::ifstream second(b.path, std::ios::binary);
    if (!first || !second)
        return false;
    std::vector<char> blockA(compareBlockSize);
    std::vector<char> blockB(compareBlockSize);
    // Both streams read the same block size, so equal files return equal counts each round. Two
    // 1.5 MiB files read 1 MiB each in the first round and stay good. The second round reads 0.5
    // MiB each and sets eof on both, so the loop returns true.
    for (;;) {
        first.read(blockA.data(), std::streamsize(blockA.size()));
        second.read(blockB.data(), std::streamsize(blockB.size()));
        const auto gotA = first.gcount();
        const auto gotB = second.gcount();
        if (gotA != gotB || !std::equal(blockA.begin(), blockA.begin() + gotA, blockB.begin()))
            return false;
        // A short read sets failbit together with eof; the final test also requires both streams
        // to have reached their end alike.
        if (gotA == 0 || !first || !second)
            return gotA == gotB && first.eof() == second.eof();
    }
}

void diffTrees(const std::string &previousFolder, const std::string &currentFolder,
               TreeMap &changes, std::vector<std::string> &removed, bool previousGiven)
{
    // Without a previous folder its map stays empty: every current file and link is new and
    // nothing is removed.
    TreeMap previous;
    TreeMap current;
    if (previousGiven)
        scanTree(previousFolder, previous);
    scanTree(currentFolder, current);

    const auto isFileLike = [](const TreeEntry &entry) {
        return entry.kind == TreeEntry::Kind::File || entry.kind == TreeEntry::Kind::Link;
    };
    // Files and links are listed first and folders after, each group in key byte order, so the
    // removed files of a folder come before the folder itself.
    for (const auto &[key, entry] : previous) {
        if (isFileLike(entry) && current.find(key) == current.end())
            removed.push_back(key);
    }
    for (const auto &[key, entry] : previous) {
        if (entry.kind == TreeEntry::Kind::Folder && current.find(key) == current.end())
            removed.push_back(key);
    }
    // Only files and links are packed. A new folder arrives through the paths of the files in it,
    // and an empty new folder is not recorded.
    for (const auto &[key, entry] : current) {
        if (!isFileLike(entry))
            continue;
        const auto before = previous.find(key);
        // A change of kind counts as a change, so a link that became a file is packed as the file.
        if (before == previous.end() || !filesEqual(before->second, entry))
            changes[key] = entry;
    }
}

bool CreateUpdateRunnable::createPatch(const std::string &previousFolder,
                                       const std::string &currentFolder,
                                       const std::string &outputFile, bool previousGiven)
{
    try {
        if (previousGiven)
            checkFolder(previousFolder);
        checkFolder(currentFolder);
        m_report.ui.setTitle("Creating diff patch archive");
        m_report.logLine("Start creating diff patch archive...");

        TreeMap changes;
        std::vector<std::string> removed;
        diffTrees(previousFolder, currentFolder, changes, removed, previousGiven);
        // With no difference, no archive is written and true is returned, so nothing under the
        // output name is touched.
        if (changes.empty() && removed.empty()) {
            m_report.logLine("Nothing to add.");
            return true;
        }
        // One step per changed entry plus one for the command file, capped so the count fits the
        // int the interface takes.
        m_report.ui.setTotal(int(std::min<std::size_t>(changes.size() + 1, INT32_MAX)));

        TemporaryOutput output(outputFile);
        std::ofstream stream(output.path(), std::ios::binary | std::ios::trunc);
        if (!stream)
            throw Poco::CreateFileException(outputFile);
        // The true argument tells the writer the stream is seekable, so it can go back and fill in
        // each entry's sizes.
        Poco::Zip::Compress writer(stream, true);
        CompressFileDoneClass done(m_report);
        const auto delegate = Poco::delegate(&done, &CompressFileDoneClass::onDone);
        // The handler is attached for this run only; both paths below detach it before `done` goes
        // out of scope.
        writer.EDone += delegate;

        std::vector<std::pair<std::string, std::string>> links;
        std::vector<std::pair<std::string, std::string>> modes;
        try {
            for (const auto &[key, entry] : changes) {
                if (entry.kind == TreeEntry::Kind::Link) {
                    // A link is carried in the command text as its target, not as an archive
                    // entry.
                    links.emplace_back(key, linkTarget(entry.path));
                } else if (entry.kind == TreeEntry::Kind::File) {
                    std::ifstream file(entry.path, std::ios::binary);
                    if (!file)
                        throw Poco::OpenFileException(entry.path);
                    // A file two or more folders deep brings its folders, with its folder's time.
                    writer.addFile(file, localTime(modifiedTime(entry.path)),
                                   Poco::Path(unixName(key), Poco::Path::PATH_UNIX),
                                   Poco::Zip::ZipCommon::CM_DEFLATE,
                                   Poco::Zip::ZipCommon::CL_MAXIMUM);
                    // addFile reads to the end of the stream, so a bad stream here means a read
                    // error, not the end of the file.
                    if (file.bad())
                        throw Poco::ReadFileException(entry.path);
                    // Modes are recorded only for the files packed into this archive.
                    modes.emplace_back(key, fileModeDigits(entry.path));
                }
            }

            // Lines starting with ";" are comments. Each command is a name and its arguments
            // joined by "===", written in this order: links, then removals, then modes.
            std::ostringstream commands;
            commands << ";Example:\n"
                     << ";sh===<command>===<arguments delimited by ||||| string>\n"
                     << ";rm===<remove file name>\n"
                     << ";cp===<copy file name>===<dest file name>\n"
                     << ";mv===<move file name>===<dest file name>\n"
                     << ";mkd===<make directory>\n"
                     << ";mkf===<make file>\n"
                     << ";chmod===<file name>===rwx flags (ex 110)\n"
                     << ";symlink===<file name>===<dest file name>\n"
                     << "\n";
            if (!links.empty()) {
                commands << ";Sym links\n";
                for (const auto &[key, target] : links)
                    commands << "symlink===" << key << "===" << target << "\n";
            }
            for (const std::string &key : removed)
                commands << "rm===" << key << "\n";
            if (!modes.empty()) {
                commands << ";File modes\n";
                for (const auto &[key, digits] : modes)
                    commands << "chmod===" << key << "===" << digits << "\n";
            }
            std::istringstream text(commands.str());
            // The command file has no source file, so it is stamped with the current time.
            writer.addFile(text, localTime(std::time(nullptr)), Poco::Path(commandsFileName),
                           Poco::Zip::ZipCommon::CM_DEFLATE, Poco::Zip::ZipCommon::CL_MAXIMUM);
            // close writes the archive's directory; the stream is closed and checked afterwards,
            // so a failed final write is still caught before the rename.
            writer.close();
        } catch (...) {
            // The handler is detached on the error path too, then the error is passed on to the
            // outer handler.
            writer.EDone -= delegate;
            throw;
        }
        writer.EDone -= delegate;
        stream.close();
        if (!stream)
            throw Poco::WriteFileException(outputFile);
        // Only now does the archive appear under the output name.
        output.commit();
        m_report.logLine("End creating patch archive...");
        return true;
    } catch (const std::exception &failure) {
        m_report.logFailure(failure);
    }
    return false;
}

} // namespace fernlift
