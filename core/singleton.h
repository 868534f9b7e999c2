#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QObject>

#include <atomic>

// Holder of a process-wide service's one, lazily created instance.
// The service derives from Singleton<Service>; everyone else reaches it through instance().
template<typename T>
class Singleton : public QObject
{
public:
    static T *instance()
    {
        // The pointer is published with release ordering once the object is fully built, so a
        // thread that sees it here without the lock also sees the finished object.
        T *object = s_instance.load(std::memory_order_acquire);
        if (object)
            return object;
        QMutexLocker locker(&s_mutex);
        object = s_instance.load(std::memory_order_relaxed);
        if (!object) {
            object = new T; // an exception here leaves the pointer null and unlocks
            s_instance.store(object, std::memory_order_release);
        }
        return object;
    }

    static void destroyInstance()
    {
        if (!s_instance.load(std::memory_order_acquire))
            return;
        QMutexLocker locker(&s_mutex);
        T *object = s_instance.exchange(nullptr, std::memory_order_acq_rel);
        delete object;
    }

protected:
    explicit Singleton(QObject *parent = nullptr)
        : QObject(parent)
    { }

private:
    Q_DISABLE_COPY(Singleton)

    static std::atomic<T *> s_instance;
    static QMutex s_mutex;
};

template<typename T>
std::atomic<T *> Singleton<T>::s_instance { nullptr };

template<typename T>
QMutex Singleton<T>::s_mutex;
