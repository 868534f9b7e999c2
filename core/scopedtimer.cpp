/*
 * Starts timing at construction and prints the elapsed milliseconds at destruction.
 */
#include "core/scopedtimer.h"

#include <QDebug>

ScopedTimer::ScopedTimer(const QString &name)
    : m_name(name)
{
    m_timer.start();
}

ScopedTimer::~ScopedTimer()
{
    qDebug().noquote() << QStringLiteral("%1: %2 ms").arg(m_name).arg(m_timer.elapsed());
}
