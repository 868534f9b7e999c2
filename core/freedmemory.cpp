/*
 * Trims freed heap memory back to the system under glibc, at once or through one shared
 * single-shot timer that each call restarts, so it fires 2 s after the last call.
 */
#include "core/freedmemory.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void returnFreedMemorySoon()
{
    static QTimer *timer = nullptr;
    if (!timer) {
        if (!QCoreApplication::instance())
            return;
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(2000);
        QObject::connect(timer, &QTimer::timeout, timer, &returnFreedMemory);
        // The timer is deleted with the application object; clearing the pointer makes a later
        // call build a new one.
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { timer = nullptr; });
    }
    timer->start();
}
