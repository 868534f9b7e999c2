#pragma once

#include "script/scriptoutcome.h"

#include <QJSEngine>
#include <QJSValue>

#include <memory>
#include <mutex>

class JSConsole;
class QDataStream;
class ScriptFacades;
class ScriptHost;

// The script engine of one script window: a bare QJSEngine (the ECMAScript built-ins, no Qt
// extensions) with "console", "lumivexs" and "lumivex". Globals a script defines stay for the next
// evaluation. A run lasts until the jobs the program left (promise reactions) are done, and its
// time limit and interrupt cover them; a run that is stopped drops the jobs it left. Used from one
// thread, except interrupt; the thread runs Qt's event loop.
class JSRuntime
{
public:
    explicit JSRuntime(ScriptHost *host);
    ~JSRuntime();

    // "lumivexs" gets one item per chosen experiment; each stays undefined until it is set.
    void setExperimentCount(int count);
    // Sets item index of "lumivexs" to the script object of an experiment's tree as ScriptTree
    // writes it; false, leaving the item undefined, when the tree does not read.
    bool setExperiment(int index, QDataStream &tree);
    // Sets "lumivex" to item index of "lumivexs"; an index out of range leaves it as it was.
    void selectExperiment(int index);
    // Runs the program and the jobs it leaves; a run longer than timeLimitMs (> 0) is stopped.
    ScriptOutcome evaluate(const QString &program, int timeLimitMs);
    // From any thread: stops the script that runs now; nothing when none runs.
    void interrupt();

private:
    int experimentCount() const;
    // Interrupts the running script for the given ending, unless it has already ended.
    void interruptFor(ScriptOutcome::Ending ending);
    bool isInterrupted();

    ScriptHost *m_host;
    QJSEngine m_engine;
    std::unique_ptr<ScriptFacades> m_facades;
    JSConsole *m_console;
    QJSValue m_experiments;
    // The engine's pending jobs (promise reactions).
    class JobQueue;
    std::unique_ptr<JobQueue> m_jobs;

    std::mutex m_runMutex;
    bool m_running = false;
    ScriptOutcome::Ending m_interruptedFor = ScriptOutcome::Completed;
};
