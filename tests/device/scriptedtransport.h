#pragma once

#include "device/zovhardware.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// An in-memory transport for device tests. The test lists the camera's answers byte by byte,
// each tied to the request that triggers it; the transport records everything written and can
// fail a write, time out (no answer), or let an answer arrive in pieces over time.
//
// Answers form one ordered script: a write that equals the request of the script's next entry
// (or any write, for an entry without request) consumes it and makes its answer arrive; other
// writes get no answer; every write drops what is unread, also the pieces of an earlier answer
// that are still due. Reads behave like the serial link's: they wait for the count asked for,
// restarting the time-out on every arrival, and give up at the time-out or when aborted.
class ScriptedTransport : public ZovHardware
{
    Q_OBJECT

public:
    explicit ScriptedTransport(const QString &typeName = QStringLiteral("Scripted"),
                               QObject *parent = nullptr);
    ~ScriptedTransport() override;

    // The answer to the next write that equals request (any write for an empty request).
    void answer(const QByteArray &request, const QByteArray &reply);
    // The same, arriving in pieces: the first at the write, each further one intervalMs later.
    void answerInPieces(const QByteArray &request, const QList<QByteArray> &pieces,
                        int intervalMs);
    // Bytes that arrive now, unasked (stale input, noise).
    void arrive(const QByteArray &bytes);
    // The next count writes take only accepted bytes (0: nothing) and trigger no answer.
    void failWrites(int count = 1, qint64 accepted = 0);
    // Every read fails like a broken link: the last error is set and nothing is delivered.
    void breakLink(const QString &error);

    void setOpenResult(bool ok, const QString &error = QString());
    void setStatus(bool ok) { m_status = ok; }
    void setPhysical(bool physical) { m_physical = physical; }
    void setUnits(const QVector<HardwareItem> &units) { m_units = units; }
    void setListingFails(bool fails) { m_listingFails = fails; }
    // Texts the link reports about the unit once opened.
    void setLinkIdentity(const QString &serialNumber, const QString &chipId);

    QList<QByteArray> writes() const { return m_writes; }
    QByteArray written() const;
    void clearWrites() { m_writes.clear(); }
    // Script entries no write has consumed yet.
    int pendingAnswers() const { return m_script.size(); }
    // Bytes that have arrived (or are still due) and were not read.
    QByteArray unread() const;
    int openCount() const { return m_openCount; }
    // Reads begun so far; safe to ask from another thread while the transport's own thread reads.
    int readCount() const { return m_readCount.load(); }
    // Milliseconds the last read waited.
    qint64 lastReadWait() const { return m_lastReadWait; }

    // Replaces the clock (milliseconds) that times the pieces of an answer and a read's silence;
    // the default is a monotonic clock.
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }
    // A clock that moves only when it is read, by stepMs each time: what is due when, and how
    // long a read waits, then follow from the order of events alone, whatever the load.
    static std::function<qint64()> steppingClock(qint64 stepMs);

    QString typeName() const override { return m_typeName; }
    bool isPhysical() const override { return m_physical; }
    bool enumerateDevices() override;
    bool checkStatus() override { return m_status; }
    qint64 bytesAvailable() const override;

protected:
    bool openDevice() override;
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    struct Piece
    {
        qint64 due;
        QByteArray bytes;
    };
    struct Entry
    {
        QByteArray request;
        QList<QByteArray> pieces;
        int intervalMs;
    };

    void deliverDue() const;
    qint64 now() const { return m_now ? m_now() : m_clock.elapsed(); }

    QString m_typeName;
    bool m_physical = true;
    bool m_status = true;
    bool m_openOk = true;
    bool m_listingFails = false;
    QString m_openError;
    QString m_linkSerial;
    QString m_linkChipId;
    QString m_brokenLink;
    QVector<HardwareItem> m_units;
    QList<Entry> m_script;
    QList<QByteArray> m_writes;
    int m_failingWrites = 0;
    qint64 m_acceptedOnFailure = 0;
    int m_openCount = 0;
    std::atomic<int> m_readCount { 0 };
    qint64 m_lastReadWait = 0;
    QElapsedTimer m_clock;
    std::function<qint64()> m_now;
    mutable QList<Piece> m_pending;
    mutable QByteArray m_input;
};
