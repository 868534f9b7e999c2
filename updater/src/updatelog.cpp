/*
 * Chooses the folder for the updater's log, masks credentials in URLs before they are logged, and
 * implements UpdateLog, one process-wide log file. open picks append or truncate by the file's
 * size and writes a start marker. writeLine stamps and flushes each line, and close writes an end
 * marker before closing, so each run in the file is bracketed by the two markers.
 */
#include "src/updatelog.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace fernlift {

namespace {

    std::string environment(const char *name)
    {
        const char *value = std::getenv(name);
        return value ? std::string(value) : std::string();
    }

    bool makeFolder(const fs::path &folder)
    {
        std::error_code error;
        fs::create_directories(folder, error);
        // The result is true also when the folder already existed.
        return fs::is_directory(folder, error);
    }

} // namespace

std::string updateLogFilePath(const std::string &makerFolder, const std::string &programName)
{
    const std::string home = environment("HOME");
    // As the XDG rules say, a relative value is ignored.
    fs::path data = environment("XDG_DATA_HOME");
    // With HOME unset as well, data stays empty and the XDG branch is skipped.
    if (data.empty() || data.is_relative())
        data = home.empty() ? fs::path() : fs::path(home) / ".local" / "share";
    if (!data.empty()) {
        const fs::path folder = data / makerFolder / programName;
        if (makeFolder(folder))
            return folder.string();
    }
    // When HOME is unset too, this folder is relative to the current folder; the result of
    // makeFolder is not checked here.
    const fs::path folder = fs::path(home) / makerFolder / programName;
    makeFolder(folder);
    return folder.string();
}

std::string maskedUrl(const std::string &url)
{
    std::string text = url;
    // User information: between "//" and the first "@" of the authority.
    const auto scheme = text.find("://");
    if (scheme != std::string::npos) {
        const auto authorityStart = scheme + 3;
        const auto authorityEnd = text.find_first_of("/?#", authorityStart);
        const auto at =
            text.rfind('@', authorityEnd == std::string::npos ? text.size() : authorityEnd);
        if (at != std::string::npos && at >= authorityStart)
            text.erase(authorityStart, at + 1 - authorityStart);
    }
    // Case is ignored, so "PASS=" is masked too; the value runs to the next "&" or "#".
    static const std::regex pass("(pass=)[^&#]*", std::regex::icase);
    return std::regex_replace(text, pass, "$1***");
}

UpdateLog::~UpdateLog()
{
    close();
}

UpdateLog &UpdateLog::instance()
{
    // A function-local static is created once, under the lock the language gives it.
    static UpdateLog log;
    return log;
}

void UpdateLog::open(const std::string &path)
{
    close();
    m_path = path;
    std::ios::openmode mode = std::ios::out | std::ios::binary | std::ios::app;
    std::error_code error;
    // A missing file gives an error, so it is created in append mode.
    const auto size = fs::file_size(path, error);
    if (!error && size > maxAppendSize)
        mode = std::ios::out | std::ios::binary | std::ios::trunc;
    m_stream.open(path, mode);
    writeLine("---------- Start program ----------");
}

void UpdateLog::writeLine(const std::string &text)
{
    // A stream that never opened or has failed makes every write a no-op.
    if (!m_stream.is_open() || !m_stream)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    // localtime_r fills the caller's struct rather than a shared one.
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    m_stream << stamp << ":\t" << text << '\n';
    // Each line is flushed so the log is complete even if the process exits or is replaced by exec
    // right after.
    m_stream.flush();
}

void UpdateLog::writeError(const std::string &text)
{
    writeLine("Error: " + text);
}

void UpdateLog::close()
{
    // An end marker is written only for an open log, so a second close writes nothing.
    if (!m_stream.is_open())
        return;
    writeLine("---------- End program ----------");
    m_stream.close();
}

} // namespace fernlift
