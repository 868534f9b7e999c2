#include "script/engine/jsruntime.h"

#include "data/lvdnode.h"
#include "script/engine/fillscriptobject.h"
#include "script/engine/jsconsole.h"
#include "script/engine/scriptfacade.h"

#include <QRandomGenerator>

#include <algorithm>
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

void JSRuntime::setExperimentCount(int count)
{
    m_experiments.setProperty(QStringLiteral("length"), std::max(count, 0));
}

void JSRuntime::setExperiment(int index, const LVDNode &top)
{
    if (index < 0 || index >= experimentCount())
        return;
    QJSValue object = m_engine.newObject();
    fillScriptObject(*m_facades, m_host, top, object);
    m_experiments.setProperty(quint32(index), object.property(QStringLiteral("lumivex")));
}

int JSRuntime::experimentCount() const
{
    return m_experiments.property(QStringLiteral("length")).toInt();
}

void JSRuntime::selectExperiment(int index)
{
    if (index < 0 || index >= experimentCount())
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
    // The engine hands back a thrown value as the program's result, so a thrown text or number
    // would pass for a result. A last statement whose value no script can know tells them apart:
    // the whole program ran exactly when that value comes back.
    const QString marker = QString::number(QRandomGenerator::global()->generate64(), 36)
                           + QString::number(QRandomGenerator::global()->generate64(), 36);
    QJSValue result = m_engine.evaluate(program + QStringLiteral("\n;'") + marker + QLatin1Char('\''),
                                        QString(), 1);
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
    if (result.isString() && result.toString() == marker)
        return outcome;
    const int lastLine = int(program.count(QLatin1Char('\n'))) + 1;
    if (result.isError() && result.property(QStringLiteral("lineNumber")).toInt() > lastLine) {
        // A program that ends half-way through a statement fails only at the appended one; the
        // program on its own fails to parse as well, without running, and says so in its words.
        const QJSValue own = m_engine.evaluate(program, QString(), 1);
        if (own.isError())
            result = own;
    }
    outcome.failed = true;
    outcome.error = result.toString();
    // Only an error object knows its line.
    if (result.isError())
        outcome.line = std::min(result.property(QStringLiteral("lineNumber")).toInt(), lastLine);
    return outcome;
}

extern "C" Q_DECL_EXPORT ScriptRuntime *lumivexCreateScriptRuntime(ScriptHost *host)
{
    return new JSRuntime(host);
}
