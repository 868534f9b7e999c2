#include "paralleljobs.h"

#include <QRunnable>
#include <QThreadPool>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Held while a batch is queued. A job takes it before it touches anything of its batch, so it
// starts only once its caller has queued everything, and the thread sanitizer sees why.
std::mutex queueGate;

struct Batch
{
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t pending = 0;
};

class Job : public QRunnable
{
public:
    Job(Batch &batch, const std::function<void()> &work)
        : m_batch(batch)
        , m_work(work)
    {
        setAutoDelete(false);
    }

    void run() override
    {
        {
            std::lock_guard<std::mutex> gate(queueGate);
        }
        m_work();
        std::lock_guard<std::mutex> lock(m_batch.mutex);
        if (--m_batch.pending == 0)
            m_batch.finished.notify_all();
    }

private:
    Batch &m_batch;
    const std::function<void()> &m_work;
};

} // namespace

void runParallelJobs(const std::vector<std::function<void()>> &jobs)
{
    if (jobs.empty())
        return;
    QThreadPool *pool = QThreadPool::globalInstance();
    Batch batch;
    std::vector<std::unique_ptr<Job>> runnables;
    runnables.reserve(jobs.size());
    {
        std::lock_guard<std::mutex> gate(queueGate);
        batch.pending = jobs.size();
        for (const auto &work : jobs) {
            runnables.push_back(std::make_unique<Job>(batch, work));
            pool->start(runnables.back().get());
        }
    }
    // Jobs still waiting in the queue run here rather than wait for a free thread.
    for (const auto &runnable : runnables) {
        if (pool->tryTake(runnable.get()))
            runnable->run();
    }
    std::unique_lock<std::mutex> lock(batch.mutex);
    batch.finished.wait(lock, [&batch] { return batch.pending == 0; });
}
