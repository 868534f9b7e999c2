#include "web/feedreader.h"

#include "core/debuglogger.h"
#include "web/feedmodel.h"
#include "web/networkmanager.h"

#include <QFutureWatcher>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QtConcurrent>

namespace {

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
    m_reply = NetworkManager::get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::finished, this, &FeedReader::feedDownloadFinished);
    // Refused as soon as it says or shows itself too large, before it is all held.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (received > maxFeedSize || total > maxFeedSize)
            fail(tooLarge());
    });
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this,
            [this] { fail(tr("no complete answer within %1 ms").arg(m_timer->interval())); });
    m_timer->start(timeoutSetting());
}

FeedReader::~FeedReader()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void FeedReader::setTimeout(int msecs)
{
    timeoutSetting() = msecs > 0 ? msecs : defaultTimeout;
}

void FeedReader::fail(const QString &reason)
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    logFailure(reason);
    finish();
}

void FeedReader::feedDownloadFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        logFailure(reply->errorString());
    } else {
        const QByteArray body = reply->read(maxFeedSize + 1);
        if (body.size() > maxFeedSize) {
            logFailure(tooLarge());
        } else {
            const int end = body.indexOf('\0');
            parse(QString::fromUtf8(end < 0 ? body : body.left(end)));
            return;
        }
    }
    finish();
}

void FeedReader::parse(const QString &text)
{
    // A feed of tens of thousands of items takes a while to read: the window stays responsive
    // meanwhile, and the items come in one reset.
    m_timer->stop();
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
