/*
 * Parses and formats four-part version numbers, reads the updater's own command line into
 * single-letter options, rebuilds a command line text from them, and edits the host part of URLs.
 * parse fills m_programPath, m_programLocation and m_options, and value, toArguments, baseName,
 * captionName and commandLineText only read them afterwards. readNumber is the single number
 * reader behind both parseVersionString and parseDecimal.
 */
#include "commandline.h"

#include <cctype>
#include <climits>
#include <filesystem>
#include <tuple>

namespace fernlift {

bool operator<(const Version &a, const Version &b)
{
    return std::tie(a.major, a.minor, a.build, a.revision)
        < std::tie(b.major, b.minor, b.build, b.revision);
}

bool operator==(const Version &a, const Version &b)
{
    return std::tie(a.major, a.minor, a.build, a.revision)
        == std::tie(b.major, b.minor, b.build, b.revision);
}

// One signed decimal number from `pos` on, after optional white space; `pos` moves past it.
static bool readNumber(const std::string &text, std::size_t &pos, int &value)
{
    // Leading white space and one sign are allowed; the digits must follow the sign directly.
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    const std::size_t first = pos;
    long long number = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        number = number * 10 + (text[pos++] - '0');
        // Stops once the magnitude passes INT_MAX + 1, the largest any int takes (as INT_MIN), so
        // number cannot overflow; 2147483648 without a minus passes here and is refused by the
        // range check below.
        if (number > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    // A sign or white space with no digit after it is no number.
    if (pos == first)
        return false;
    if (negative)
        number = -number;
    if (number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool parseVersionString(const std::string &text, Version &version)
{
    int fields[4];
    std::size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '.')
                return false;
            ++pos;
        }
        if (!readNumber(text, pos, fields[i]))
            return false;
    }
    // Written only once all four fields parsed, so a failure leaves `version` unchanged.
    version = { fields[0], fields[1], fields[2], fields[3] };
    return true;
}

std::string formatVersionString(const Version &version)
{
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "."
        + std::to_string(version.build) + "." + std::to_string(version.revision);
}

bool parseDecimal(const std::string &text, int &value)
{
    // Only a leading number is read: "12abc" gives 12 and true.
    std::size_t pos = 0;
    return readNumber(text, pos, value);
}

void CommandLine::parse(int argc, const char *const *argv)
{
    m_options.clear();
    // argv[0] as given, possibly relative or a bare name; baseName and commandLineText use it.
    m_programPath = argc > 0 && argv[0] ? argv[0] : "";
    // Taken once: a self-update moves the running file aside, and the location must still name
    // the place of the updater, where the new one then lies.
    std::error_code error;
    // On Linux this link names the running executable; when it cannot be read or is not absolute,
    // argv[0] made absolute against the current folder is used instead.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && self.is_absolute()) {
        m_programLocation = self.string();
    } else {
        const std::filesystem::path path = std::filesystem::absolute(m_programPath, error);
        // If even that fails, the path stays as given.
        m_programLocation = error ? m_programPath : path.lexically_normal().string();
    }
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i] ? argv[i] : "";
        // Only arguments of two or more characters starting with "-" or "/" count: the second
        // character is the key and the rest its value, so "-ufoo" gives u = foo. A later argument
        // with the same key overwrites an earlier one, and every other argument is dropped.
        if (argument.size() >= 2 && (argument[0] == '-' || argument[0] == '/'))
            m_options[argument.substr(1, 1)] = argument.substr(2);
    }
}

std::string CommandLine::value(const std::string &key) const
{
    const auto it = m_options.find(key);
    // An absent option and one given with an empty value both give an empty string.
    return it == m_options.end() ? std::string() : it->second;
}

std::vector<std::string> CommandLine::toArguments() const
{
    std::vector<std::string> arguments;
    // Each option is rebuilt with "-" in front, whichever of "-" or "/" it was given with.
    for (const auto &option : m_options)
        arguments.push_back("-" + option.first + option.second);
    return arguments;
}

std::string CommandLine::baseName() const
{
    // Both kinds of separator count, and only the last extension goes: "/opt/tool.bin" gives
    // "tool", "a.b.c" gives "a.b".
    const std::size_t slash = m_programPath.find_last_of("/\\");
    const std::string name =
        slash == std::string::npos ? m_programPath : m_programPath.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string CommandLine::captionName() const
{
    std::string name = baseName();
    // Upper-cases only the first character, by the current C locale's rules.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

static std::string quoted(const std::string &argument)
{
    // Only a space makes an argument quoted.
    return argument.find(' ') == std::string::npos ? argument : "\"" + argument + "\"";
}

std::string CommandLine::commandLineText() const
{
    std::string text = quoted(m_programPath);
    for (const std::string &argument : toArguments())
        text += " " + quoted(argument);
    return text;
}

std::string replaceAll(const std::string &text, const std::string &from, const std::string &to)
{
    // An empty pattern would match at every position, so the text comes back as it is.
    if (from.empty())
        return text;
    std::string result;
    std::size_t pos = 0;
    // Matches are found left to right and do not overlap: replacing "aa" with "b" in "aaa" gives
    // "ba".
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos;
         pos = hit + from.size())
        result += text.substr(pos, hit - pos) + to;
    return result + text.substr(pos);
}

namespace {

    // Where the authority of a URL lies: after "://", up to the first "/", "?" or "#". False for a
    // text without "://".
    bool authority(const std::string &url, std::size_t &start, std::size_t &end)
    {
        const std::size_t scheme = url.find("://");
        if (scheme == std::string::npos)
            return false;
        start = scheme + 3;
        end = url.find_first_of("/?#", start);
        if (end == std::string::npos)
            end = url.size();
        return true;
    }

    // The position of the ":" before a port in `text` (a host with an optional port), npos when
    // it names none. An address in brackets may hold colons of its own.
    std::size_t portColon(const std::string &text, std::size_t from, std::size_t to)
    {
        std::size_t at = from;
        // For "[::1]:8080" the search for ":" starts at "]", past the address's own colons; a
        // bracket not closed before `to` means no port.
        if (at < to && text[at] == '[') {
            at = text.find(']', at);
            if (at == std::string::npos || at >= to)
                return std::string::npos;
        }
        const std::size_t colon = text.find(':', at);
        // find may run past `to`, so only a colon before it counts.
        return colon < to ? colon : std::string::npos;
    }

} // namespace

bool urlHasUserInfo(const std::string &url)
{
    std::size_t start = 0;
    std::size_t end = 0;
    // Only an "@" inside the authority counts; one in the path or query does not.
    return authority(url, start, end) && url.find('@', start) < end;
}

std::string replaceUrlHost(const std::string &url, const std::string &host)
{
    std::size_t start = 0;
    std::size_t end = 0;
    // An empty host or a text without "://" leaves the URL unchanged.
    if (host.empty() || !authority(url, start, end))
        return url;
    // A user name and password before an "@" go with the host they name.
    const std::size_t at = url.rfind('@', end == 0 ? 0 : end - 1);
    // The last "@" within the authority marks where the host begins; an "@" before `start` is
    // ignored.
    const std::size_t hostStart = at != std::string::npos && at >= start ? at + 1 : start;
    // The URL's port stays, unless the host names its own.
    const std::size_t colon = portColon(url, hostStart, end);
    const bool hostHasPort = portColon(host, 0, host.size()) != std::string::npos;
    const std::size_t rest = colon == std::string::npos || hostHasPort ? end : colon;
    return url.substr(0, start) + host + url.substr(rest);
}

} // namespace fernlift
