/*
 * Checks that runParallelJobs returns only after each job has run, and that a caller already
 * holding the global pool's single thread still gets its jobs run, on its own thread, instead of
 * waiting forever for a free one.
 */
#include "data/paralleljobs.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <set>

class tst_ParallelJobs : public QObject
{
    Q_OBJECT

private slots:
    void everyJobRunsOnceBeforeTheReturn()
    {
        std::vector<int> results(40, 0);
        std::vector<std::function<void()>> jobs;
        for (std::size_t i = 0; i < results.size(); ++i)
            jobs.emplace_back([&results, i] { results[i] = int(i) * 2 + 1; });
        runParallelJobs(jobs);
        for (std::size_t i = 0; i < results.size(); ++i)
            QCOMPARE(results[i], int(i) * 2 + 1);
        runParallelJobs({}); // nothing to do
    }

    void callerOnAFullPoolDoesNotStarve()
    {
        // The caller itself occupies the pool's only thread: its jobs run on the caller.
        QThreadPool *pool = QThreadPool::globalInstance();
        const int previous = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        std::set<QThread *> threads;
        QThread *caller = nullptr;
        QFuture<void> outer = QtConcurrent::run(pool, [&] {
            caller = QThread::currentThread();
            std::vector<std::function<void()>> jobs(
                3, [&threads] { threads.insert(QThread::currentThread()); });
            runParallelJobs(jobs);
        });
        QVERIFY(QTest::qWaitFor([&outer] { return outer.isFinished(); }, 20000));
        pool->setMaxThreadCount(previous);
        // A set holding only the caller's thread means every job ran there.
        QCOMPARE(threads, std::set<QThread *>({ caller }));
    }
};

QTEST_GUILESS_MAIN(tst_ParallelJobs)
#include "tst_paralleljobs.moc"
