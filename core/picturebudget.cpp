#include "core/picturebudget.h"

PictureBudget::PictureBudget(qint64 bytes)
    : m_limit(qMax<qint64>(bytes, 0))
{ }

bool PictureBudget::claim(qint64 bytes)
{
    if (bytes < 0)
        return false;
    qint64 current = m_claimed.load(std::memory_order_relaxed);
    do {
        if (bytes > m_limit - current)
            return false;
    } while (!m_claimed.compare_exchange_weak(current, current + bytes, std::memory_order_relaxed));
    return true;
}

void PictureBudget::release(qint64 bytes)
{
    if (bytes > 0)
        m_claimed.fetch_sub(bytes, std::memory_order_relaxed);
}

void PictureBudget::addRefusal(const QString &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_refusalCount;
    if (m_refusals.size() < keptRefusals)
        m_refusals.append(text);
}

int PictureBudget::refusalCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refusalCount;
}

QStringList PictureBudget::refusals() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refusals;
}
