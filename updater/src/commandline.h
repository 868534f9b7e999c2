#pragma once

#include <map>
#include <string>
#include <vector>

namespace fernlift {

// A program version: four signed 32-bit numbers, ordered field by field.
struct Version
{
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;
};

bool operator<(const Version &a, const Version &b);
bool operator==(const Version &a, const Version &b);

// Reads "a.b.c.d": all four numbers are needed, spaces before a number are allowed and text after
// the fourth is ignored. A number outside 32 bits is refused.
bool parseVersionString(const std::string &text, Version &version);
std::string formatVersionString(const Version &version);

// A decimal integer as "-w" holds it: leading spaces allowed, text after the number ignored; no
// digits or a value outside 32 bits is refused.
bool parseDecimal(const std::string &text, int &value);

// The updater's options: "-" or "/", one key character, the value unchanged (empty when absent).
class CommandLine
{
public:
    void parse(int argc, const char *const *argv);

    bool has(const std::string &key) const { return m_options.count(key) != 0; }
    // The value of a key, empty when absent (the key is not added).
    std::string value(const std::string &key) const;
    void set(const std::string &key, const std::string &value) { m_options[key] = value; }
    void remove(const std::string &key) { m_options.erase(key); }
    bool empty() const { return m_options.empty(); }

    // One argument per option in key order, "-" + key + value. They go to a new process as they
    // are: no quotes are added, so a value with spaces arrives unchanged.
    std::vector<std::string> toArguments() const;

    const std::string &programPath() const { return m_programPath; }
    // The last component of the program path without its last extension.
    std::string baseName() const;
    // The base name with its first character upper-cased.
    std::string captionName() const;
    // Where the running program lies, as the system has it when the options are parsed. argv[0]
    // is only what the caller typed: a bare name found through PATH names no folder. Only where
    // the system cannot tell is it the program path made absolute against the current folder.
    const std::string &programLocation() const { return m_programLocation; }
    // The program path and the options for the log, arguments with a space in double quotes.
    std::string commandLineText() const;

private:
    std::map<std::string, std::string> m_options;
    std::string m_programPath;
    std::string m_programLocation;
};

// Every occurrence of `from` (not empty) replaced by `to`, left to right, without overlap.
std::string replaceAll(const std::string &text, const std::string &from, const std::string &to);

// Whether the URL's authority holds a user name or password (anything before an "@").
bool urlHasUserInfo(const std::string &url);

// The URL with its host replaced, and with it any user name and password. A `host` with a port
// ("host:port") replaces the URL's port as well; a bare host keeps the URL's port. An empty host,
// or a URL without "://", is unchanged.
std::string replaceUrlHost(const std::string &url, const std::string &host);

} // namespace fernlift
