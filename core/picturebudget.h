#pragma once

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>

// A decoded-size allowance that the pictures of one source share, such as the pictures of one
// data file, which are decoded in parallel. Each picture claims the size its header states
// before it is decoded, so that together they never take more than the allowance however many a
// file holds; a picture whose claim does not fit is refused. A picture that is not kept gives
// its share back, and one that is kept in another form (converted, cut, coloured) claims that
// form before it lets the decoded one go: the claims are what the source keeps, plus what is
// being decoded at the moment. The readers also note here which pictures they could not read,
// so that the source's loader can say so. Thread-safe.
class PictureBudget
{
public:
    explicit PictureBudget(qint64 bytes);
    PictureBudget(const PictureBudget &) = delete;
    PictureBudget &operator=(const PictureBudget &) = delete;

    qint64 limit() const { return m_limit; }
    qint64 claimed() const;
    // Takes bytes from the allowance; false, taking nothing, when fewer are left.
    bool claim(qint64 bytes);
    // Gives back bytes that an earlier claim took.
    void release(qint64 bytes);

    // Takes the bytes that a picture needs while it is decoded and turned into the form that is
    // kept. While pictures decoded on other threads hold the room it needs, it waits for them:
    // what they do not keep comes back when they finish. False, taking nothing, only when the
    // bytes would not fit even once every decoding has finished. Each decoding that starts so
    // ends with finishDecoding; a thread holds one at a time.
    bool startDecoding(qint64 bytes);
    // Ends a decoding that took decoding bytes: keeping of them stay claimed (more may be
    // claimed when it fits) and the rest is given back. False, keeping nothing, when keeping does
    // not fit.
    bool finishDecoding(qint64 decoding, qint64 keeping);

    // Notes a picture that was not read, with the reason. Every note is counted; only the first
    // keptRefusals texts are kept, so that a file of countless broken pictures cannot grow them
    // without end.
    void addRefusal(const QString &text);
    int refusalCount() const;
    QStringList refusals() const;

    static constexpr int keptRefusals = 10;

private:
    const qint64 m_limit;
    mutable std::mutex m_mutex;
    std::condition_variable m_room;
    qint64 m_claimed = 0;
    // The part of m_claimed that decodings in progress hold.
    qint64 m_decoding = 0;
    int m_refusalCount = 0;
    QStringList m_refusals;
};
