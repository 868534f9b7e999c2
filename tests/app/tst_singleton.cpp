/*
 * Checks Singleton<T> from outside: racing threads must get one shared object, destroyInstance()
 * must destroy it so the next instance() builds a new one, and destroyInstance() with no object
 * must do nothing. The counters g_constructed and g_destroyed are shared by every test and are
 * only ever incremented by SlowService's constructor and destructor. Tests read them as
 * differences or reset them first.
 */
#include "app/singleton.h"

#include <QtTest>
#include <QAtomicInt>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Reset to zero by racingThreadsGetOneObject, so a count of 1 there means one construction during
// the race.
std::atomic<int> g_constructed { 0 };
std::atomic<int> g_destroyed { 0 };

class SlowService : public Singleton<SlowService>
{
public:
    SlowService()
    {
        ++g_constructed;
        // Widen the window in which a second thread could slip past the first check.
        QThread::msleep(50);
        value = 7;
    }
    ~SlowService() override { ++g_destroyed; }
    int value = 0;
};

class NeverCreated : public Singleton<NeverCreated>
{
};

} // namespace

class tst_Singleton : public QObject
{
    Q_OBJECT

private slots:
    void racingThreadsGetOneObject()
    {
        // Removes any object left by an earlier test, so the race starts with none and must build
        // exactly one.
        SlowService::destroyInstance();
        g_constructed = 0;
        std::vector<SlowService *> seen(8, nullptr);
        std::vector<std::thread> threads;
        std::atomic<bool> go { false };
        for (size_t i = 0; i < seen.size(); ++i) {
            threads.emplace_back([&, i] {
                // All eight threads wait here and only call instance() once go is set, which makes
                // their calls as close together as possible.
                while (!go.load())
                    std::this_thread::yield();
                seen[i] = SlowService::instance();
            });
        }
        go = true;
        for (auto &t : threads)
            t.join();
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
        // A value of 42 here would mean the destroyed object came back; 7 proves the constructor
        // ran again.
        QCOMPARE(second->value, 7); // the constructor's value, not the old object's
        SlowService::destroyInstance();
    }

    void destroyWithoutInstanceDoesNothing()
    {
        // Called twice with no object, so both calls take the nothing-to-destroy path before
        // instance() must still work.
        NeverCreated::destroyInstance();
        NeverCreated::destroyInstance();
        QVERIFY(NeverCreated::instance());
        NeverCreated::destroyInstance();
    }
};

QTEST_GUILESS_MAIN(tst_Singleton)
#include "tst_singleton.moc"
