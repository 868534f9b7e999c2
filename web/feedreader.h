#pragma once

#include <QObject>
#include <QPointer>

class FeedModel;
class QNetworkReply;
class QTimer;

// Fetches the news feed once, when it is made, and fills its model with the items. Whether any
// item is new follows the model after the download and after each item read. A feed larger than
// maxFeedSize, or one that takes longer than the time-out, counts as a failed download.
class FeedReader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool newItems READ newItems NOTIFY newItemsChanged)
    Q_PROPERTY(FeedModel *model READ model CONSTANT)

public:
    static constexpr qint64 maxFeedSize = 2 * 1024 * 1024;
    static constexpr int defaultTimeout = 30000;

    // Starts the download from the service's feed address.
    explicit FeedReader(QObject *parent = nullptr);
    ~FeedReader() override;

    bool loading() const { return m_loading; }
    bool newItems() const { return m_newItems; }
    FeedModel *model() const { return m_model; }

    void markRead(int row);

    // How long a download may take, for readers made later (tests shorten it); 0 or less
    // restores the default.
    static void setTimeout(int msecs);

public slots:
    void feedDownloadFinished();
    void markAllRead();

signals:
    void loadingChanged();
    void newItemsChanged();

private:
    void fail(const QString &reason);
    void parse(const QString &text);
    void finish();
    void setNewItems(bool value);

    bool m_loading = true;
    bool m_newItems = false;
    FeedModel *m_model;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_timer;
};
