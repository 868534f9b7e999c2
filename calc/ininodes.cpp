/*
 * Reads an ini file through IniFile and copies its sections and keys into an LVDNode tree as text
 * leaves. Each value loses one pair of surrounding double quotes.
 */
#include "calc/ininodes.h"

#include "analysis/inifile.h"
#include "data/lvdnode.h"

#include <algorithm>

namespace {

QString unquoted(const std::string &value)
{
    // Only a value that both starts and ends with a quote is stripped; a lone quote character is
    // shorter than 2 and stays as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return QString::fromStdString(value.substr(1, value.size() - 2));
    return QString::fromStdString(value);
}

void copyEntries(IniFile &ini, const std::string &section, LVDNode *node)
{
    for (const auto &[key, value] : ini.sectionEntries(section))
        node->setString(QString::fromStdString(key), unquoted(value));
}

} // namespace

bool copyIniSections(const QString &iniPath, LVDNode *node)
{
    IniFile ini(iniPath, true);
    if (!ini.isOpen())
        return false;
    ini.parse();
    for (const std::string &section : ini.sectionNames())
        copyEntries(ini, section, node->addChild(QString::fromStdString(section)));
    return true;
}

bool copyIniSection(const QString &iniPath, const char *section, LVDNode *node)
{
    IniFile ini(iniPath, true);
    if (!ini.isOpen())
        return false;
    ini.parse();
    const std::vector<std::string> names = ini.sectionNames();
    // An absent section returns false before any leaf is written, so node is left untouched.
    if (std::find(names.begin(), names.end(), std::string(section)) == names.end())
        return false;
    copyEntries(ini, section, node);
    return true;
}
