#pragma once

#include <QObject>
#include <QPointer>

class FeedModel;
class QTimer;
class ReplyReader;

// Fetches the news feed once, when it is made, and fills its model with the items. Whether any
// item is new follows the model after the download and after each item read. A feed larger than
// maxFeedSize, one that takes longer than the time-out, or an error status counts as a failed
// download (the debug log says why).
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
    void markAllRead();

signals:
    void loadingChanged();
    void newItemsChanged();

private:
    void feedDownloadFinished();
    void fail(const QString &reason);
    void parse(const QString &text);
    void finish();
    void setNewItems(bool value);

    bool m_loading = true;
    bool m_newItems = false;
    FeedModel *m_model;
    QPointer<ReplyReader> m_reader;
    QTimer *m_timer;
};
