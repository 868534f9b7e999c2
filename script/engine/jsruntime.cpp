#include "script/engine/jsruntime.h"

#include "data/lvdnode.h"
#include "script/engine/fillscriptobject.h"
#include "script/engine/jsconsole.h"
#include "script/engine/scriptfacade.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

JSRuntime::JSRuntime(ScriptHost *host)
    : m_host(host)
    , m_facades(std::make_unique<ScriptFacades>(&m_engine))
    , m_console(new JSConsole(host, &m_engine))
    , m_experiments(m_engine.newArray())
{
    QJSValue global = m_engine.globalObject();
    global.setProperty(QStringLiteral("console"), m_facades->console(m_console));
    global.setProperty(QStringLiteral("lumivexs"), m_experiments);
}

JSRuntime::~JSRuntime()
{
    // Script values go before the engine that holds them.
    m_experiments = QJSValue();
    m_facades.reset();
}

void JSRuntime::addExperiment(const LVDNode &top)
{
    QJSValue object = m_engine.newObject();
    fillScriptObject(*m_facades, m_host, top, object);
    m_experiments.setProperty(m_experimentCount++, object.property(QStringLiteral("lumivex")));
}

void JSRuntime::selectExperiment(int index)
{
    if (index < 0 || quint32(index) >= m_experimentCount)
        return;
    m_engine.globalObject().setProperty(QStringLiteral("lumivex"),
                                        m_experiments.property(quint32(index)));
}

ScriptOutcome JSRuntime::evaluate(const QString &program, int timeLimitMs)
{
    // The script runs on this thread; a watchdog thread interrupts the engine when the time is up.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> stopped { false };
    std::thread watchdog;
    if (timeLimitMs > 0) {
        watchdog = std::thread([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!finished.wait_for(lock, std::chrono::milliseconds(timeLimitMs),
                                   [&] { return done; })) {
                stopped = true;
                m_engine.setInterrupted(true);
            }
        });
    }
    const QJSValue result = m_engine.evaluate(program, QString(), 1);
    if (watchdog.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        finished.notify_one();
        watchdog.join();
    }
    m_engine.setInterrupted(false);

    ScriptOutcome outcome;
    outcome.stopped = stopped;
    if (result.isError()) {
        outcome.failed = true;
        outcome.line = result.property(QStringLiteral("lineNumber")).toInt();
        outcome.error = result.toString();
    }
    return outcome;
}

extern "C" Q_DECL_EXPORT ScriptRuntime *lumivexCreateScriptRuntime(ScriptHost *host)
{
    return new JSRuntime(host);
}
