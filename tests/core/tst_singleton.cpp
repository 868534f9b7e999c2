#include "core/singleton.h"

#include <QtTest>
#include <QAtomicInt>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_constructed { 0 };
std::atomic<int> g_destroyed { 0 };
// Threads racing for the instance, and how many of them have asked for it.
std::atomic<int> g_racers { 0 };
std::atomic<int> g_asking { 0 };

class SlowService : public Singleton<SlowService>
{
public:
    SlowService()
    {
        ++g_constructed;
        // The construction lasts until every racing thread is about to ask for the instance, so
        // that any of them could slip past the first check while it runs (bounded, in case a
        // thread never comes).
        QElapsedTimer waited;
        waited.start();
        while (g_asking.load() < g_racers.load() && waited.elapsed() < 5000)
            std::this_thread::yield();
        value = 7;
    }
    ~SlowService() override { ++g_destroyed; }
    int value = 0;
};

class NeverCreated : public Singleton<NeverCreated>
{
};

std::atomic<bool> g_failNextConstruction { false };

class FailingService : public Singleton<FailingService>
{
public:
    FailingService()
    {
        if (g_failNextConstruction.exchange(false))
            throw std::runtime_error("construction failed");
    }
};

} // namespace

class tst_Singleton : public QObject
{
    Q_OBJECT

private slots:
    void racingThreadsGetOneObject()
    {
        SlowService::destroyInstance();
        g_constructed = 0;
        std::vector<SlowService *> seen(8, nullptr);
        std::vector<std::thread> threads;
        std::atomic<bool> go { false };
        g_asking = 0;
        g_racers = int(seen.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            threads.emplace_back([&, i] {
                while (!go.load())
                    std::this_thread::yield();
                ++g_asking;
                seen[i] = SlowService::instance();
            });
        }
        go = true;
        for (auto &t : threads)
            t.join();
        g_racers = 0;
        QCOMPARE(g_constructed.load(), 1);
        for (SlowService *s : seen) {
            QCOMPARE(s, seen.front());
            QCOMPARE(s->value, 7);
        }
    }

    void destroyThenInstanceCreatesFreshObject()
    {
        SlowService *first = SlowService::instance();
        first->value = 42;
        const int destroyedBefore = g_destroyed.load();
        SlowService::destroyInstance();
        QCOMPARE(g_destroyed.load(), destroyedBefore + 1);
        SlowService *second = SlowService::instance();
        QVERIFY(second);
        QCOMPARE(second->value, 7); // the constructor's value, not the old object's
        SlowService::destroyInstance();
    }

    void destroyWithoutInstanceDoesNothing()
    {
        NeverCreated::destroyInstance();
        NeverCreated::destroyInstance();
        QVERIFY(NeverCreated::instance());
        NeverCreated::destroyInstance();
    }

    // A constructor that throws leaves no object behind and the lock free: the exception reaches
    // the caller, and the next call builds the object (a lock left held would hang it).
    void failedConstructionLeavesNoInstance()
    {
        g_failNextConstruction = true;
        QVERIFY_EXCEPTION_THROWN(FailingService::instance(), std::runtime_error);
        // Asked from another thread, so that a lock left held shows as a wait that never ends.
        auto result = std::make_shared<std::promise<FailingService *>>();
        std::future<FailingService *> created = result->get_future();
        std::thread([result] { result->set_value(FailingService::instance()); }).detach();
        QVERIFY(created.wait_for(std::chrono::seconds(20)) == std::future_status::ready);
        FailingService *const object = created.get();
        QVERIFY(object);
        QCOMPARE(FailingService::instance(), object);
        FailingService::destroyInstance();
    }
};

QTEST_GUILESS_MAIN(tst_Singleton)
#include "tst_singleton.moc"
