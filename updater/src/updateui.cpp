/*
 * Turns what an update job reports into output for the user, either console lines or a zenity
 * progress dialog fed line by line through a pipe, and pairs each report with the log through
 * Reporter. The job's thread calls the reporting methods while the main thread sits in run(). In
 * the dialog variant one mutex guards the shared state, reports that arrive before zenity has
 * started are queued and replayed, and only close() lets run() return. UpdateUI::instance() picks
 * the variant once, from the console flag set before its first call.
 */
#include "src/updateui.h"

#include "src/process.h"
#include "src/updatelog.h"

#include <Poco/Exception.h>
#include <Poco/Pipe.h>
#include <Poco/Process.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fernlift {

namespace {

    // Puts a comma before every third digit from the right, working leftward so that an insertion
    // never shifts positions still to come: 1234567 gets one at 4, then one at 1, giving
    // 1,234,567.
    std::string grouped(std::uint64_t value)
    {
        std::string digits = std::to_string(value);
        for (int at = int(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(std::string::size_type(at), ",");
        return digits;
    }

    // Drops every ".00" so that a whole amount loses its fraction: "50.00 MB" becomes "50 MB". The
    // grouped digits hold no dot, so only the fraction can match.
    std::string withoutZeroFraction(std::string text)
    {
        for (auto at = text.find(".00"); at != std::string::npos; at = text.find(".00"))
            text.erase(at, 3);
        return text;
    }

} // namespace

std::string formatSize(std::uint64_t bytes)
{
    if (bytes < 1024)
        return grouped(bytes) + " B";
    const char *unit = "KB";
    unsigned shift = 10;
    // GB is the largest unit, so larger sizes show as grouped gigabytes.
    if (bytes >= (std::uint64_t(1) << 30)) {
        unit = "GB";
        shift = 30;
    } else if (bytes >= (std::uint64_t(1) << 20)) {
        unit = "MB";
        shift = 20;
    }
    // The fraction is truncated, not rounded: 1500 bytes give whole 1, rest 476 and (476 * 100) >>
    // 10 = 46, so "1.46 KB". The rest stays below 2^30, so rest * 100 cannot overflow.
    const std::uint64_t whole = bytes >> shift;
    const std::uint64_t rest = bytes - (whole << shift);
    const unsigned hundredths = unsigned((rest * 100) >> shift);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%02u ", hundredths);
    return withoutZeroFraction(grouped(whole) + fraction + unit);
}

void UpdateUI::run()
{
    m_running = true;
}

void UpdateUI::close()
{
    m_running = false;
}

void UpdateUI::setTotal(int total)
{
    // A new total starts the count over.
    m_total = total;
    m_position = 0;
}

void UpdateUI::advance(int steps)
{
    m_position += steps;
}

void UpdateUI::addError(const std::string &text)
{
    m_errors.push_back(text);
}

std::unique_ptr<UpdateUI> UpdateUI::create(bool console)
{
    if (!console) {
        const std::string zenity = UpdateUIZenity::findZenity();
        if (!zenity.empty())
            return std::make_unique<UpdateUIZenity>(zenity);
    }
    return std::make_unique<UpdateUIConsole>();
}

namespace {
    std::atomic<bool> consoleFlag { false };
}

void UpdateUI::setConsole(bool console)
{
    consoleFlag = console;
}

UpdateUI &UpdateUI::instance()
{
    // Made once, as a function-local static, so a call of setConsole after the first instance()
    // changes nothing.
    static const std::unique_ptr<UpdateUI> ui = create(consoleFlag);
    return *ui;
}

UpdateUIConsole::UpdateUIConsole(std::FILE *out, std::FILE *err)
    : m_out(out)
    , m_err(err)
{ }

bool UpdateUIConsole::init()
{
    // Fails when either stream is null.
    return m_out && m_err;
}

void UpdateUIConsole::setTitle(const std::string &) { }

void UpdateUIConsole::addLine(const std::string &text)
{
    std::fprintf(m_out, "%s\n", text.c_str());
    std::fflush(m_out);
}

void UpdateUIConsole::replaceLastLine(const std::string &text)
{
    // The carriage return without a newline lets the next write overwrite this line on a terminal.
    std::fprintf(m_out, "%s\r", text.c_str());
    std::fflush(m_out);
}

void UpdateUIConsole::addError(const std::string &text)
{
    UpdateUI::addError(text);
    std::fprintf(m_err, "%s\n", text.c_str());
    std::fflush(m_err);
}

void UpdateUIConsole::showMessage(const std::string &text)
{
    // Goes to the error stream but, unlike addError, is not kept in errors().
    std::fprintf(m_err, "%s\n", text.c_str());
    std::fflush(m_err);
}

UpdateUIZenity::UpdateUIZenity(std::string zenity)
    : m_zenity(std::move(zenity))
{ }

UpdateUIZenity::~UpdateUIZenity()
{
    close();
}

std::string UpdateUIZenity::findZenity()
{
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    // Without a non-empty X11 or Wayland display no dialog could show, so zenity is not looked
    // for.
    if ((!x11 || !*x11) && (!wayland || !*wayland))
        return {};
    return findProgram("zenity");
}

bool UpdateUIZenity::init()
{
    // A dialog that has gone away must not end the updater through a broken pipe.
    std::signal(SIGPIPE, SIG_IGN);
    return !m_zenity.empty();
}

void UpdateUIZenity::run()
{
    // Zenity reads its commands from the read end of this pipe as its standard input, and this
    // object keeps the write end.
    Poco::Pipe input;
    std::unique_ptr<Poco::ProcessHandle> process;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        try {
            process = std::make_unique<Poco::ProcessHandle>(Poco::Process::launch(
                m_zenity,
                { "--progress", "--no-cancel", "--auto-close", "--title=Updater", "--text=" },
                &input, nullptr, nullptr));
        } catch (const Poco::Exception &) {
            // No dialog will show what is reported: nothing more is kept for it.
            m_started = true;
            m_pending.clear();
            // m_running stays false and later reports go nowhere, because send() drops text when
            // there is no pipe. The console is not used instead.
            return;
        }
        m_running = true;
        m_started = true;
        m_pipe = input.writeHandle();
        // The queue is moved out before the replay. With m_started now set, send() writes to the
        // pipe instead of queueing again.
        const std::vector<std::string> pending = std::move(m_pending);
        m_pending.clear();
        for (const std::string &text : pending)
            send(text);
        if (m_closeRequested) {
            // The job ended before the dialog existed: end the dialog at once.
            input.close(Poco::Pipe::CLOSE_WRITE);
            m_pipe = -1;
        } else {
            // Shows the progress as it stands now, since setTotal or advance may have come before
            // the dialog existed.
            sendPercent();
        }
    }
    // The dialog ends when its input is closed; close() does that.
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Holds this thread until close(). The mutex is released while waiting, so the job can
        // keep reporting.
        m_closed.wait(lock, [this] { return m_closeRequested; });
        if (m_pipe != -1)
            input.close(Poco::Pipe::CLOSE_WRITE);
        m_pipe = -1;
        m_running = false;
    }
    // Returns only when zenity has exited. With its input closed and the bar at 100, --auto-close
    // ends it.
    process->wait();
}

void UpdateUIZenity::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Before the dialog exists the full bar waits with the rest of what was reported.
    if (m_pipe != -1 || !m_started)
        send("100\n");
    // Set under the mutex before the notify, so run()'s wait cannot miss it.
    m_closeRequested = true;
    m_running = false;
    m_closed.notify_all();
}

void UpdateUIZenity::setTotal(int total)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UpdateUI::setTotal(total);
    sendPercent();
}

void UpdateUIZenity::advance(int steps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UpdateUI::advance(steps);
    sendPercent();
}

void UpdateUIZenity::setTitle(const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    send("# " + text + "\n");
}

void UpdateUIZenity::addLine(const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    send("# " + text + "\n");
}

void UpdateUIZenity::replaceLastLine(const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    send("# " + text + "\n");
}

void UpdateUIZenity::addError(const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UpdateUI::addError(text);
    send("# [Error] " + text + "\n");
}

void UpdateUIZenity::showMessage(const std::string &text)
{
    try {
        // A separate information box. The wait keeps the calling thread until the user dismisses
        // it, and if zenity cannot be launched the text goes to standard error.
        Poco::ProcessHandle box = Poco::Process::launch(
            m_zenity, { "--info", "--no-markup", "--title=Fernlift", "--text=" + text });
        box.wait();
    } catch (const Poco::Exception &) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

void UpdateUIZenity::send(const std::string &text)
{
    // Text is queued only before zenity has started and before close. After that it reaches the
    // dialog only while the pipe is open.
    if (!m_started && !m_closeRequested) {
        m_pending.push_back(text);
        return;
    }
    if (m_pipe == -1)
        return;
    // Zenity reads one line per update: a line break inside a text would start a new command.
    std::string line = text;
    // The last character is left alone, so the closing newline that every caller adds still ends
    // the command.
    for (std::string::size_type at = 0; at + 1 < line.size(); ++at) {
        if (line[at] == '\n' || line[at] == '\r')
            line[at] = ' ';
    }
    const char *data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(m_pipe, data, left);
        // A failed write, such as a broken pipe once the dialog is gone, silently drops the rest,
        // because SIGPIPE was ignored in init().
        if (written <= 0)
            return;
        data += written;
        left -= std::size_t(written);
    }
}

void UpdateUIZenity::sendPercent()
{
    // With no total set there is no bar to move.
    if (m_total <= 0)
        return;
    // Computed in long long so that 100 * m_position cannot overflow int, then clamped to 0..100:
    // position 3 of 8 sends 37.
    const long long percent = std::min<long long>(100, 100LL * m_position / m_total);
    send(std::to_string(std::max(0LL, percent)) + "\n");
}

void Reporter::logLine(const std::string &text) const
{
    ui.addLine(text);
    log.writeLine(text);
}

void Reporter::logError(const std::string &text) const
{
    ui.addError(text);
    log.writeError(text);
}

void Reporter::showError(const std::string &text) const
{
    ui.showMessage(text);
    log.writeError(text);
}

void Reporter::logFailure(const std::exception &failure) const
{
    const auto *known = dynamic_cast<const Poco::Exception *>(&failure);
    // Poco exceptions give their own display text. Any other exception gets "Exception: " and
    // what().
    logError(known ? known->displayText() : std::string("Exception: ") + failure.what());
}

void Reporter::finish(bool succeeded) const
{
    // Shown only when the job failed and some error was recorded through addError. A failure
    // without recorded errors closes without a message.
    if (!succeeded && !ui.errors().empty()) {
        const std::string text =
            "Errors occurred during execution. See log for details.\n" + log.filePath();
        ui.showMessage(text);
        log.writeError(text);
    }
    // Closing in every case is what lets the main thread's run() return.
    ui.close();
}

} // namespace fernlift
