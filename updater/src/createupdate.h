#pragma once

#include <map>
#include <string>
#include <vector>

namespace fernlift {

struct Reporter;

// One entry of a release folder. Links are never followed: a link is an entry of its own.
struct TreeEntry
{
    enum class Kind { File, Folder, Link, Other };
    std::string path;
    Kind kind = Kind::Other;
};

// Relative path (with "\" as separator, folders ending in "\") -> entry, in byte order.
using TreeMap = std::map<std::string, TreeEntry>;

// Adds the entries below `folder`, recursively. Throws when a folder cannot be listed.
void scanTree(const std::string &folder, TreeMap &map, const std::string &prefix = {});

// Equal content for files, equal targets for links; a changed kind is a difference.
bool filesEqual(const TreeEntry &a, const TreeEntry &b);

// The files and links of the current release that are new or changed, and the keys of the
// previous release that are gone (files and links first, then folders). Throws on failure.
void diffTrees(const std::string &previousFolder, const std::string &currentFolder,
               TreeMap &changes, std::vector<std::string> &removed, bool previousGiven);

// Builds the patch archive that turns the previous release folder into the current one. The
// archive appears under its name only when it is complete.
class CreateUpdateRunnable
{
public:
    explicit CreateUpdateRunnable(const Reporter &report)
        : m_report(report)
    { }

    bool createPatch(const std::string &previousFolder, const std::string &currentFolder,
                     const std::string &outputFile, bool previousGiven);

private:
    const Reporter &m_report;
};

} // namespace fernlift
