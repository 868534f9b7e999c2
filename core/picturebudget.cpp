/*
 * Counts claimed and in-progress decoding bytes against a fixed limit under one mutex. A condition
 * variable wakes waiting decodings whenever bytes are given back.
 */
#include "core/picturebudget.h"

// A negative allowance becomes zero, which refuses every claim larger than zero.
PictureBudget::PictureBudget(qint64 bytes)
    : m_limit(qMax<qint64>(bytes, 0))
{ }

qint64 PictureBudget::claimed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_claimed;
}

bool PictureBudget::claim(qint64 bytes)
{
    if (bytes < 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Testing against the room that is left, rather than adding to the claimed total, cannot
    // overflow for huge requests.
    if (bytes > m_limit - m_claimed)
        return false;
    m_claimed += bytes;
    return true;
}

void PictureBudget::release(qint64 bytes)
{
    if (bytes <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_claimed -= bytes;
    }
    // Waiting decodings are woken after the lock is released, so they can take it at once and
    // re-check their room.
    m_room.notify_all();
}

bool PictureBudget::startDecoding(qint64 bytes)
{
    if (bytes < 0)
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waiting ends: every decoding that holds room finishes without waiting for anything.
    while (bytes > m_limit - m_claimed) {
        // m_claimed minus m_decoding is what is kept. With a limit of 100, 80 claimed and 50 of it
        // decoding, a request for 40 waits because only 30 would be kept afterwards, while a
        // request for 80 is refused at once because 80 exceeds 70.
        if (bytes > m_limit - (m_claimed - m_decoding))
            return false;
        m_room.wait(lock);
    }
    m_claimed += bytes;
    m_decoding += bytes;
    return true;
}

bool PictureBudget::finishDecoding(qint64 decoding, qint64 keeping)
{
    bool kept = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_decoding -= decoding;
        m_claimed -= decoding;
        // The decoding share is removed before the kept form is tested, so the kept form may use
        // the room the decoding held.
        kept = keeping >= 0 && keeping <= m_limit - m_claimed;
        if (kept)
            m_claimed += keeping;
    }
    m_room.notify_all();
    return kept;
}

void PictureBudget::addRefusal(const QString &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_refusalCount;
    // The count grows on every call, while the stored texts stop at keptRefusals.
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
