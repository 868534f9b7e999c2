#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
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
    qint64 claimed() const { return m_claimed.load(std::memory_order_relaxed); }
    // Takes bytes from the allowance; false, taking nothing, when fewer are left.
    bool claim(qint64 bytes);
    // Gives back bytes that an earlier claim took.
    void release(qint64 bytes);

    // Notes a picture that was not read, with the reason. Every note is counted; only the first
    // keptRefusals texts are kept, so that a file of countless broken pictures cannot grow them
    // without end.
    void addRefusal(const QString &text);
    int refusalCount() const;
    QStringList refusals() const;

    static constexpr int keptRefusals = 10;

private:
    const qint64 m_limit;
    std::atomic<qint64> m_claimed { 0 };
    mutable std::mutex m_mutex;
    int m_refusalCount = 0;
    QStringList m_refusals;
};
