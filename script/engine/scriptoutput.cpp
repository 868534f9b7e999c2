/*
 * Queues a script's output and sends it to the window over a file descriptor in parts, with at
 * most one part in flight. Text and picture go through add, acknowledge releases the next part,
 * and finish drains the queue before it writes the outcome. A short write or close stops
 * everything. m_mutex guards the queue and m_writeMutex keeps writes whole.
 */
#include "script/engine/scriptoutput.h"

#include "script/scriptmessage.h"
#include "script/scriptoutcome.h"

#include <QDataStream>
#include <QVector>

ScriptOutput::ScriptOutput(int channel)
{
    // An unopened channel counts as closed from the start: add drops everything and finish writes
    // nothing.
    if (!m_channel.open(channel, QIODevice::WriteOnly | QIODevice::Unbuffered))
        m_closed = true;
}

void ScriptOutput::text(const QString &text)
{
    ScriptOutputItem item;
    // A 150,000-character paragraph keeps its first 100,000 characters plus " […]".
    item.text = text.size() > maximumParagraph
        ? text.left(maximumParagraph) + QStringLiteral(" [\u2026]")
        : text;
    add(item);
}

void ScriptOutput::picture(const QImage &picture)
{
    ScriptOutputItem item;
    item.kind = ScriptOutputItem::Picture;
    item.picture = picture;
    add(item);
}

void ScriptOutput::add(ScriptOutputItem item)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_closed)
        return;
    if (item.kind == ScriptOutputItem::Text) {
        m_waitingCharacters += item.text.size();
        ++m_waitingTexts;
    }
    m_waiting.push_back({ std::move(item), 0 });
    // Only texts count against the limits, so adding the 10,001st paragraph drops the oldest text
    // and no picture.
    while (m_waitingTexts > maximumWaiting || m_waitingCharacters > maximumWaitingCharacters)
        leaveOutOldestText();
    // While a part is in flight, acknowledge sends the next one instead.
    if (!m_inFlight)
        sendPart(lock);
}

void ScriptOutput::leaveOutOldestText()
{
    // Pictures stay (a run opens only a few); the count goes to what follows the paragraph.
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        if (it->item.kind != ScriptOutputItem::Text)
            continue;
        // The dropped paragraph and those already counted before it pass to what follows:
        // omittedBefore 3 gives the next item 4 more.
        const quint32 omitted = it->omittedBefore + 1;
        m_waitingCharacters -= it->item.text.size();
        --m_waitingTexts;
        it = m_waiting.erase(it);
        if (it != m_waiting.end())
            it->omittedBefore += omitted;
        else
            m_omittedAtEnd += omitted;
        return;
    }
}

void ScriptOutput::sendPart(std::unique_lock<std::mutex> &lock)
{
    QVector<ScriptOutputItem> part;
    qint64 characters = 0;
    const auto addOmitted = [&part](quint32 count) {
        ScriptOutputItem omitted;
        omitted.kind = ScriptOutputItem::Omitted;
        omitted.count = count;
        part.append(omitted);
    };
    while (!m_waiting.empty()) {
        Waiting &next = m_waiting.front();
        const bool picture = next.item.kind == ScriptOutputItem::Picture;
        // The limits are checked before each item, so a part may pass partCharacters by its last
        // paragraph, and a picture always starts a part of its own.
        if (!part.isEmpty()
            && (picture || part.size() >= partParagraphs || characters >= partCharacters))
            break;
        if (next.omittedBefore > 0)
            addOmitted(next.omittedBefore);
        if (!picture) {
            characters += next.item.text.size();
            m_waitingCharacters -= next.item.text.size();
            --m_waitingTexts;
        }
        part.append(std::move(next.item));
        m_waiting.pop_front();
        if (picture)
            break;
    }
    // Paragraphs left out at the very end are reported only once nothing else waits.
    if (m_waiting.empty() && m_omittedAtEnd > 0) {
        addOmitted(m_omittedAtEnd);
        m_omittedAtEnd = 0;
    }
    if (part.isEmpty())
        return;
    m_inFlight = true;
    // write may call close, which takes m_mutex itself.
    lock.unlock();
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream << quint32(part.size());
    for (const ScriptOutputItem &item : qAsConst(part))
        stream << item;
    write(ScriptMessage::frame(ScriptMessage::Output, body));
    lock.lock();
}

void ScriptOutput::finish(const ScriptOutcome &outcome)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waits on m_taken while a part is in flight; acknowledge and close wake it.
    while (!m_closed && (m_inFlight || hasWaiting())) {
        if (m_inFlight)
            m_taken.wait(lock);
        else
            sendPart(lock);
    }
    // A closed channel gets no outcome.
    if (m_closed)
        return;
    lock.unlock();
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream << outcome;
    write(ScriptMessage::frame(ScriptMessage::Finished, body));
}

void ScriptOutput::acknowledge()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_inFlight = false;
    if (!m_closed && hasWaiting())
        sendPart(lock);
    m_taken.notify_all();
}

void ScriptOutput::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    m_taken.notify_all();
}

void ScriptOutput::write(const QByteArray &frame)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    // The window is gone when the frame does not go out whole.
    if (m_channel.write(frame) != frame.size())
        close();
}
