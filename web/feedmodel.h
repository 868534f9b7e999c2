#pragma once

#include "web/feeditem.h"

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>
#include <QVector>

// The items of the news feed in document order, unique by GUID, and the GUIDs the user has read,
// which live from one run to the next in the setting "feed/guids".
class FeedModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        GuidRole = Qt::UserRole + 1,
        TitleRole,
        PubDateRole,
        DescriptionRole,
        LinkRole,
        IsNewRole
    };

    // Loads the read list.
    explicit FeedModel(QObject *parent = nullptr);
    // Stores the read list.
    ~FeedModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A default item for a row outside the model.
    FeedItem item(int row) const;
    // The items of an RSS document, unique by GUID, in document order. Items finished before a
    // fault in the document stay; a document cut short ends quietly, any other fault is a debug
    // message. Touches no model: the reader runs it on a worker thread.
    static QVector<FeedItem> parseItems(const QString &text);
    // Replaces the items; each one is new unless its GUID was read.
    void setItems(QVector<FeedItem> items);
    // Replaces the items with those of an RSS document.
    void parseFeed(const QString &text) { setItems(parseItems(text)); }
    // Appends the item unless one with its GUID is listed; it is new unless its GUID was read.
    void addItem(FeedItem item);
    bool hasNewItems() const;
    // Marks the row's item read, appending its GUID to the read list even when it is there.
    void markRead(int row);
    // Makes the read list exactly the GUIDs of the listed items; nothing for an empty model.
    void markAllRead();

    QStringList readList() const { return m_readList; }

    // The setting's text of a read list and back; an unreadable text gives an empty list.
    static QByteArray encodeReadList(const QStringList &guids);
    static QStringList decodeReadList(const QString &text);

private:
    void storeReadList() const;

    QVector<FeedItem> m_items;
    // The GUIDs of m_items, and of m_readList: lookups stay cheap however long the feed.
    QSet<QString> m_guids;
    QStringList m_readList;
    QSet<QString> m_readGuids;
};
