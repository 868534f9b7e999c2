#pragma once

#include "script/scriptoutputitem.h"

#include <QByteArray>
#include <QFile>

#include <condition_variable>
#include <deque>
#include <mutex>

struct ScriptOutcome;

// What a running script shows, on its way to the window. A part is sent only when the window has
// taken the one before, so a script that prints without end cannot flood the window; meanwhile
// the output waits here, where only the newest paragraphs are kept and the others are counted
// (the window says how many were left out, where they were). Thread-safe: the script prints on
// the engine's thread, the window's answers come in on the input thread.
class ScriptOutput
{
public:
    // Paragraphs kept while waiting: as many as the output pane keeps.
    static constexpr int maximumWaiting = 10000;
    static constexpr qint64 maximumWaitingCharacters = 4 * 1024 * 1024;
    // A longer paragraph is cut.
    static constexpr int maximumParagraph = 100000;
    // One part: up to this many paragraphs or characters, or one picture.
    static constexpr int partParagraphs = 500;
    static constexpr qint64 partCharacters = 1024 * 1024;

    // Writes to the file descriptor of the channel to the window.
    explicit ScriptOutput(int channel);

    void text(const QString &text);
    void picture(const QImage &picture);
    // Sends what waits, part by part as the window takes them, then the outcome of the run.
    void finish(const ScriptOutcome &outcome);
    // The window has taken the last part.
    void acknowledge();
    // The window is gone: nothing more is sent or waited for.
    void close();

private:
    struct Waiting
    {
        ScriptOutputItem item;
        quint32 omittedBefore = 0; // paragraphs left out just before this one
    };

    void add(ScriptOutputItem item);
    void leaveOutOldestText();
    bool hasWaiting() const { return !m_waiting.empty() || m_omittedAtEnd > 0; }
    // Sends the next part; the lock is let go while it is written.
    void sendPart(std::unique_lock<std::mutex> &lock);
    void write(const QByteArray &frame);

    std::mutex m_mutex;
    std::condition_variable m_taken;
    std::deque<Waiting> m_waiting;
    qint64 m_waitingCharacters = 0;
    int m_waitingTexts = 0;
    quint32 m_omittedAtEnd = 0;
    bool m_inFlight = false;
    bool m_closed = false;

    std::mutex m_writeMutex;
    QFile m_channel;
};
