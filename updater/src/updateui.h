#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fernlift {

class UpdateLog;

// A byte count as the progress lines show it: "1,023 B", "1.46 KB", "50 MB".
std::string formatSize(std::uint64_t bytes);

// What the user sees of a job: a dialog or the console. The job thread reports; the main thread
// runs the interface until the job closes it.
class UpdateUI
{
public:
    virtual ~UpdateUI() = default;

    virtual bool init() = 0;
    virtual void run();
    virtual void close();
    virtual void setTotal(int total);
    virtual void advance(int steps);
    virtual void setTitle(const std::string &text) = 0;
    virtual void addLine(const std::string &text) = 0;
    virtual void replaceLastLine(const std::string &text) = 0;
    virtual void addError(const std::string &text);
    virtual void showMessage(const std::string &text) = 0;

    int total() const { return m_total; }
    int position() const { return m_position; }
    bool running() const { return m_running; }
    const std::vector<std::string> &errors() const { return m_errors; }

    // The console variant when asked for, else the dialog where a display and zenity exist,
    // else the console.
    static std::unique_ptr<UpdateUI> create(bool console);
    // The process's one interface, made by create() on first use with the console flag as it is
    // then; the start-up sets the flag before.
    static UpdateUI &instance();
    static void setConsole(bool console);

protected:
    int m_total = 0;
    int m_position = 0;
    // Set by the thread that runs the interface, cleared by the job's thread when it closes it.
    std::atomic<bool> m_running { false };
    std::vector<std::string> m_errors;
};

class UpdateUIConsole : public UpdateUI
{
public:
    // Writes to the given streams (standard output and error by default).
    explicit UpdateUIConsole(std::FILE *out = stdout, std::FILE *err = stderr);

    bool init() override;
    void setTitle(const std::string &text) override;
    void addLine(const std::string &text) override;
    void replaceLastLine(const std::string &text) override;
    void addError(const std::string &text) override;
    void showMessage(const std::string &text) override;

private:
    std::FILE *m_out;
    std::FILE *m_err;
};

// A progress dialog of zenity, fed through a pipe; messages are zenity's information boxes.
class UpdateUIZenity : public UpdateUI
{
public:
    explicit UpdateUIZenity(std::string zenity);
    ~UpdateUIZenity() override;

    // The zenity program on PATH when a display exists, else an empty text.
    static std::string findZenity();

    bool init() override;
    void run() override;
    void close() override;
    void setTotal(int total) override;
    void advance(int steps) override;
    void setTitle(const std::string &text) override;
    void addLine(const std::string &text) override;
    void replaceLastLine(const std::string &text) override;
    void addError(const std::string &text) override;
    void showMessage(const std::string &text) override;

private:
    void send(const std::string &text);
    void sendPercent();

    std::string m_zenity;
    std::mutex m_mutex;
    std::condition_variable m_closed;
    bool m_closeRequested = false;
    // What the job reported before the dialog existed: the job runs on its own thread and may
    // report before run() has started zenity. Written to the dialog as soon as it exists.
    std::vector<std::string> m_pending;
    bool m_started = false;
    int m_pipe = -1;
};

// The reporting operations of a job: the interface and the log together.
struct Reporter
{
    UpdateUI &ui;
    UpdateLog &log;

    void logLine(const std::string &text) const;
    void logError(const std::string &text) const;
    // A caught failure as an error: the kind, ": " and the message.
    void logFailure(const std::exception &failure) const;
    void showError(const std::string &text) const;
    // The closing step of every job: a failed job that reported errors names the log.
    void finish(bool succeeded) const;
};

} // namespace fernlift
