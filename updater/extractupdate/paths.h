#pragma once

#include <cctype>
#include <filesystem>
#include <string>

// Path tests of the patch application and its journal.
namespace fernlift::paths {

// Whether anything, a dangling link included, is at `path`.
inline bool present(const std::filesystem::path &path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

inline bool isLink(const std::filesystem::path &path)
{
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
}

// Whether `test` holds for every "/"-separated component of `path` (its index and text), in order.
template<typename Test>
bool everyPart(const std::string &path, Test test)
{
    std::string::size_type start = 0;
    for (std::size_t index = 0;; ++index) {
        const std::string::size_type slash = path.find('/', start);
        if (!test(index, path.substr(start, slash - start)))
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

// A relative path in "/" form whose components are all plain names: no "..", no "~" first, no
// drive, nothing absolute.
inline bool plainRelative(const std::string &path)
{
    if (path.empty() || path[0] == '/' || (path.size() > 1 && path[1] == ':')
        || path.find('\0') != std::string::npos)
        return false;
    return everyPart(path, [](std::size_t index, const std::string &part) {
        return part != ".." && (index > 0 || part != "~");
    });
}

// Whether a folder on the way from `root` to `relative` (in "/" form; its last component is not on
// the way) is a link.
inline bool linkOnTheWay(const std::filesystem::path &root, const std::string &relative)
{
    const std::string::size_type last = relative.rfind('/');
    if (last == std::string::npos)
        return false;
    std::filesystem::path at = root;
    return !everyPart(relative.substr(0, last), [&at](std::size_t, const std::string &part) {
        if (part.empty() || part == ".")
            return true;
        at /= part;
        return !isLink(at);
    });
}

// The updater's own staging folders in the program folder begin so (PatchJournal).
constexpr const char *stagingPrefix = ".fernlift-patch-";

// Longest path and name the system holds: a longer one is refused before any work on it.
constexpr std::string::size_type maxPathLength = 4095;
constexpr std::string::size_type maxNameLength = 255;

// A path in "/" form that is too long to be a place in the folder.
inline bool tooLong(const std::string &path)
{
    return path.size() > maxPathLength
        || !everyPart(path, [](std::size_t, const std::string &part) {
               return part.size() <= maxNameLength;
           });
}

// Whether a component of the path in "/" form is named like a staging folder, in any letter case:
// only the updater makes such a folder, and only a folder it made holds a journal that it reads.
inline bool namesStaging(const std::string &path)
{
    const std::string prefix = stagingPrefix;
    return !everyPart(path, [&prefix](std::size_t, const std::string &part) {
        if (part.size() < prefix.size())
            return true;
        for (std::string::size_type i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(part[i])) != prefix[i])
                return true;
        }
        return false;
    });
}

} // namespace fernlift::paths
