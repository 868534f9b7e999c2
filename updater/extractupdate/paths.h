#pragma once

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

// A relative path in "/" form whose components are all plain names: no "..", no "~" first, no
// drive, nothing absolute.
inline bool plainRelative(const std::string &path)
{
    if (path.empty() || path[0] == '/' || (path.size() > 1 && path[1] == ':')
        || path.find('\0') != std::string::npos)
        return false;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type slash = path.find('/', start);
        const std::string part = path.substr(start, slash - start);
        if (part == ".." || (start == 0 && part == "~"))
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

} // namespace fernlift::paths
