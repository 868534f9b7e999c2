/*
 * Downloads the news feed once per reader and gives its text to the model, within a time limit on
 * the whole exchange. The constructor starts a size-capped ReplyReader and a single-shot timer.
 * Whichever fires first, finished() or the timer, clears m_reader, so the other then returns at
 * its null check. Every ending goes through finish(), which stops the timer and drops loading.
 */
#include "web/feedreader.h"

#include "core/debuglogger.h"
#include "web/feedmodel.h"
#include "web/networkmanager.h"
#include "web/replyreader.h"

#include <QFutureWatcher>
#include <QNetworkRequest>
#include <QTimer>
#include <QtConcurrent>

namespace {

// One time-out shared by all readers and read in each constructor, so setTimeout only affects
// readers made after the call.
int &timeoutSetting()
{
    static int msecs = FeedReader::defaultTimeout;
    return msecs;
}

void logFailure(const QString &reason)
{
    DebugLogger::instance()->write(QStringLiteral("Error downloding feed data: %1").arg(reason));
}

QString tooLarge()
{
    return FeedReader::tr("the feed is larger than %1 bytes").arg(FeedReader::maxFeedSize);
}

} // namespace

FeedReader::FeedReader(QObject *parent)
    : QObject(parent)
    , m_model(new FeedModel(this))
    , m_timer(new QTimer(this))
{
    const QUrl url = NetworkManager::instance()->feedUrl();
    DebugLogger::instance()->write(
        QStringLiteral("Start downloading feed: %1").arg(url.toString()));
    // Refused as soon as it says or shows itself too large, before it is all held.
    m_reader =
        new ReplyReader(NetworkManager::get(QNetworkRequest(url)),
                        BoundedRead(BoundedRead::RpcReply, maxFeedSize), ReplyReader::Keep, this);
    connect(m_reader, &ReplyReader::finished, this, &FeedReader::feedDownloadFinished);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this,
            [this] { fail(tr("no complete answer within %1 ms").arg(m_timer->interval())); });
    m_timer->start(timeoutSetting());
}

FeedReader::~FeedReader() = default;

void FeedReader::setTimeout(int msecs)
{
    // Example: setTimeout(0) or setTimeout(-5) gives defaultTimeout, 30000 ms, while
    // setTimeout(500) gives 500 ms.
    timeoutSetting() = msecs > 0 ? msecs : defaultTimeout;
}

void FeedReader::fail(const QString &reason)
{
    if (!m_reader)
        return;
    m_reader->discard();
    m_reader->deleteLater();
    m_reader = nullptr;
    logFailure(reason);
    finish();
}

void FeedReader::feedDownloadFinished()
{
    // Clearing m_reader first makes a later time-out a no-op. deleteLater keeps the reader alive
    // until body() and errorText() below have been read.
    ReplyReader *reader = m_reader;
    if (!reader)
        return;
    m_reader = nullptr;
    reader->deleteLater();
    switch (reader->outcome()) {
    case ReplyReader::Complete: {
        const QByteArray body = reader->body();
        // The text is cut at the first NUL byte, so a body "ab\0cd" is parsed as "ab".
        const int end = body.indexOf('\0');
        parse(QString::fromUtf8(end < 0 ? body : body.left(end)));
        return;
    }
    case ReplyReader::TooLarge:
        logFailure(tooLarge());
        break;
    default:
        logFailure(reader->errorText());
        break;
    }
    finish();
}

void FeedReader::parse(const QString &text)
{
    // A feed of tens of thousands of items takes a while to read: the window stays responsive
    // meanwhile, and the items come in one reset.
    m_timer->stop();
    // The watcher is a child of this reader and hands the pool thread's result back on this
    // object's thread. The items reach the model in one setItems call.
    auto *watcher = new QFutureWatcher<QVector<FeedItem>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_model->setItems(watcher->result());
        setNewItems(m_model->hasNewItems());
        finish();
    });
    watcher->setFuture(QtConcurrent::run(&FeedModel::parseItems, text));
}

void FeedReader::finish()
{
    m_timer->stop();
    // loading only goes from true to false, so loadingChanged is emitted at most once.
    if (m_loading) {
        m_loading = false;
        emit loadingChanged();
    }
}

void FeedReader::setNewItems(bool value)
{
    if (m_newItems == value)
        return;
    m_newItems = value;
    emit newItemsChanged();
}

void FeedReader::markAllRead()
{
    m_model->markAllRead();
    setNewItems(false);
}

void FeedReader::markRead(int row)
{
    m_model->markRead(row);
    setNewItems(m_model->hasNewItems());
}
