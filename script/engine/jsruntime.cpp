#include "script/engine/jsruntime.h"

#include "script/engine/fillscriptobject.h"
#include "script/engine/jsconsole.h"
#include "script/engine/scriptfacade.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QEvent>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <thread>

// The jobs a program leaves (a promise's reactions) do not run inside QJSEngine::evaluate: the
// engine posts each one as an event to an object of its own, and the event loop would run them
// after the run was reported ended, beyond its time limit and its Stop, and ahead of the next
// run. The queue finds that object once, with a job of its own, so that a run can deliver its
// jobs itself, and counts them as they are delivered.
class JSRuntime::JobQueue : public QObject
{
public:
    explicit JobQueue(QJSEngine *engine)
    {
        if (!QCoreApplication::instance())
            return;
        QCoreApplication::instance()->installEventFilter(this);
        engine->evaluate(QStringLiteral("Promise.resolve().then(function () {})"));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::instance()->removeEventFilter(this);
        if (m_receiver)
            m_receiver->installEventFilter(this);
    }

    // Delivers the pending jobs, and those they add, until none is left or stop says so; the
    // jobs left then are dropped.
    void run(const std::function<bool()> &stop)
    {
        if (!m_receiver)
            return;
        m_stop = stop;
        while (!stop()) {
            const quint64 before = m_delivered;
            // Jobs that these add wait for the next round.
            QCoreApplication::sendPostedEvents(m_receiver, 0);
            if (m_delivered == before)
                break;
        }
        m_stop = nullptr;
        QCoreApplication::removePostedEvents(m_receiver);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The first event of a type of its own after the probe's job is that job.
        if (!m_receiver && event->type() >= QEvent::User) {
            m_receiver = watched;
        } else if (watched == m_receiver) {
            // Once the run is stopped, the jobs already on their way are dropped too.
            if (m_stop && m_stop())
                return true;
            ++m_delivered;
        }
        return false;
    }

private:
    QObject *m_receiver = nullptr;
    quint64 m_delivered = 0;
    std::function<bool()> m_stop;
};

JSRuntime::JSRuntime(ScriptHost *host)
    : m_host(host)
    , m_facades(std::make_unique<ScriptFacades>(&m_engine))
    , m_console(new JSConsole(host, &m_engine))
    , m_experiments(m_engine.newArray())
    , m_jobs(std::make_unique<JobQueue>(&m_engine))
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

bool JSRuntime::setExperiment(int index, QDataStream &tree)
{
    if (index < 0 || index >= experimentCount())
        return false;
    QJSValue object = m_engine.newObject();
    if (!fillScriptObject(*m_facades, m_host, tree, object))
        return false;
    m_experiments.setProperty(quint32(index), object.property(QStringLiteral("lumivex")));
    return true;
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

void JSRuntime::interrupt()
{
    interruptFor(ScriptOutcome::Stopped);
}

void JSRuntime::interruptFor(ScriptOutcome::Ending ending)
{
    std::lock_guard<std::mutex> lock(m_runMutex);
    // Between runs the flag would stop the next one at once.
    if (!m_running || m_interruptedFor != ScriptOutcome::Completed)
        return;
    m_interruptedFor = ending;
    m_engine.setInterrupted(true);
}

bool JSRuntime::isInterrupted()
{
    std::lock_guard<std::mutex> lock(m_runMutex);
    return m_interruptedFor != ScriptOutcome::Completed;
}

ScriptOutcome JSRuntime::evaluate(const QString &program, int timeLimitMs)
{
    {
        std::lock_guard<std::mutex> lock(m_runMutex);
        m_running = true;
        m_interruptedFor = ScriptOutcome::Completed;
    }
    // The script runs on this thread; a watchdog thread interrupts the engine when the time is up.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog;
    if (timeLimitMs > 0) {
        watchdog = std::thread([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!finished.wait_for(lock, std::chrono::milliseconds(timeLimitMs),
                                   [&] { return done; })) {
                interruptFor(ScriptOutcome::TimedOut);
            }
        });
    }
    // The engine hands back a thrown value as the program's result, so a thrown text or number
    // would pass for a result. A last statement whose value no script can know tells them apart:
    // the whole program ran exactly when that value comes back.
    const QString marker = QString::number(QRandomGenerator::global()->generate64(), 36)
        + QString::number(QRandomGenerator::global()->generate64(), 36);
    QJSValue result = m_engine.evaluate(
        program + QStringLiteral("\n;'") + marker + QLatin1Char('\''), QString(), 1);
    // A program that failed half-way may have left jobs as well: they run as they would have.
    m_jobs->run([this] { return isInterrupted(); });
    if (watchdog.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        finished.notify_one();
        watchdog.join();
    }
    ScriptOutcome outcome;
    {
        std::lock_guard<std::mutex> lock(m_runMutex);
        m_running = false;
        m_engine.setInterrupted(false);
        outcome.ending = m_interruptedFor;
    }
    if (outcome.ending != ScriptOutcome::Completed)
        return outcome;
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
    outcome.ending = ScriptOutcome::Failed;
    outcome.error = result.toString();
    // Only an error object knows its line.
    if (result.isError())
        outcome.line = std::min(result.property(QStringLiteral("lineNumber")).toInt(), lastLine);
    return outcome;
}
