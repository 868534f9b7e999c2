#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace fernlift {

// The folder of the updater's log: the user's data folder ($XDG_DATA_HOME, else ~/.local/share),
// then the maker's folder and the program's; the home folder in place of the data folder when that
// one cannot be made. The folder is created.
std::string updateLogFilePath(const std::string &makerFolder, const std::string &programName);

// A URL fit for the log: without user name and password, and with "pass=" values masked.
std::string maskedUrl(const std::string &url);

// The plain-text log "app.log" of one run. Lines carry the local time; an existing log above
// 1 MiB starts anew, a smaller one is appended to.
class UpdateLog
{
public:
    static constexpr std::uintmax_t maxAppendSize = 1048576;

    UpdateLog() = default;
    ~UpdateLog();
    UpdateLog(const UpdateLog &) = delete;
    UpdateLog &operator=(const UpdateLog &) = delete;

    static UpdateLog &instance();

    void open(const std::string &path);
    void writeLine(const std::string &text);
    void writeError(const std::string &text);
    const std::string &filePath() const { return m_path; }
    void close();

private:
    std::ofstream m_stream;
    std::string m_path;
};

} // namespace fernlift
