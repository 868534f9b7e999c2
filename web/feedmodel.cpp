/*
 * A list model of feed items together with the set of GUIDs the user has read. parseItems() turns
 * RSS text into items without touching the model, and setItems() or addItem() then list them, each
 * one new unless its GUID is in m_readGuids. The read list is loaded in the constructor and stored
 * as base64 of a QDataStream string list after every change and on destruction. m_guids and
 * m_readGuids mirror m_items and m_readList and must change together with them.
 */
#include "web/feedmodel.h"

#include "core/appconfig.h"
#include "core/textutils.h"

#include <QDataStream>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QtDebug>

namespace {

const QString GuidsKey = QStringLiteral("feed/guids");
// The data-stream version the setting is written with (Qt 5.6's, kept by every later Qt 5).
constexpr int StreamVersion = 17;

} // namespace

FeedModel::FeedModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_readList(decodeReadList(AppConfig::instance()->stringValue(GuidsKey)))
    , m_readGuids(m_readList.cbegin(), m_readList.cend())
{ }

FeedModel::~FeedModel()
{
    storeReadList();
}

QByteArray FeedModel::encodeReadList(const QStringList &guids)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(StreamVersion);
    stream << guids;
    // Base64 text, which decodeReadList() reads back through toLatin1().
    return bytes.toBase64();
}

QStringList FeedModel::decodeReadList(const QString &text)
{
    // An empty setting gives no bytes, so reading the count fails and the result is an empty list.
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QDataStream stream(bytes);
    stream.setVersion(StreamVersion);
    quint32 count = 0;
    // For example, 12 bytes leave 8 after the count, so any count above 2 is refused; with fewer
    // than 4 bytes the status check stops first, before the subtraction below could wrap.
    stream >> count;
    // Every string takes at least its 4-byte length: a count the bytes cannot hold is no list.
    if (stream.status() != QDataStream::Ok || count > quint32(bytes.size() - 4) / 4)
        return QStringList();
    QStringList guids;
    guids.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        quint32 length = 0;
        stream >> length;
        if (stream.status() != QDataStream::Ok)
            return QStringList();
        // QDataStream writes a null QString with the length 0xFFFFFFFF, and it is read back as a
        // null string.
        if (length == 0xFFFFFFFF) {
            guids.append(QString());
            continue;
        }
        // UTF-16 code units, big-endian, never more than the bytes left.
        if (length % 2 != 0 || length > quint32(bytes.size() - stream.device()->pos()))
            return QStringList();
        QByteArray raw(int(length), Qt::Uninitialized);
        if (stream.readRawData(raw.data(), int(length)) != int(length))
            return QStringList();
        // The length counts bytes: 6 bytes make a 3-character string, each character built from a
        // high byte and a low byte.
        QString guid(int(length / 2), Qt::Uninitialized);
        for (int c = 0; c < guid.size(); ++c)
            guid[c] = QChar(ushort((uchar(raw[2 * c]) << 8) | uchar(raw[2 * c + 1])));
        guids.append(guid);
    }
    return guids;
}

void FeedModel::storeReadList() const
{
    AppConfig::instance()->setValue(GuidsKey, encodeReadList(m_readList));
}

int FeedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant FeedModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_items.size() || index.column() != 0)
        return QVariant();
    const FeedItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return item.title;
    case GuidRole:
        return item.guid;
    case PubDateRole:
        return item.pubDate;
    case DescriptionRole:
        return item.description;
    case LinkRole:
        return item.link;
    case IsNewRole:
        return item.isNew;
    default:
        return QVariant();
    }
}

Qt::ItemFlags FeedModel::flags(const QModelIndex &index) const
{
    // Items are enabled but never selectable or editable.
    Q_UNUSED(index)
    return Qt::ItemIsEnabled;
}

FeedItem FeedModel::item(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : FeedItem();
}

QVector<FeedItem> FeedModel::parseItems(const QString &text)
{
    QVector<FeedItem> items;
    QSet<QString> guids;
    FeedItem current;
    QString pubDate;
    QString tagName;
    QXmlStreamReader xml(text);
    // Text goes to the field named by the latest start tag; tagName is not reset at end tags, so
    // non-blank text after a closing tag still joins that field.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            tagName = xml.name().toString();
            if (tagName == QLatin1String("item")) {
                // A new item starts from empty fields, which drops any text gathered outside an
                // item, such as the channel's own title.
                current = FeedItem();
                pubDate.clear();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("item")) {
            const QString guid = current.guid.trimmed();
            // A repeated GUID keeps the first item; items without a GUID all share the empty one,
            // so only the first of them is kept.
            if (guids.contains(guid))
                continue;
            guids.insert(guid);
            FeedItem finished;
            finished.guid = guid;
            // Line breaks become spaces so the title stays on one line.
            finished.title = htmlToPlainText(current.title.trimmed())
                                 .replace(QLatin1Char('\n'), QLatin1Char(' '));
            finished.link = current.link.trimmed();
            finished.description = current.description.trimmed();
            finished.pubDate = QDateTime::fromString(pubDate.trimmed(), Qt::RFC2822Date);
            items.append(finished);
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            const QStringRef chunk = xml.text();
            if (tagName == QLatin1String("title"))
                current.title += chunk;
            else if (tagName == QLatin1String("link"))
                current.link += chunk;
            else if (tagName == QLatin1String("description"))
                current.description += chunk;
            else if (tagName == QLatin1String("guid"))
                current.guid += chunk;
            else if (tagName == QLatin1String("pubDate"))
                pubDate += chunk;
        }
    }
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        qDebug() << "XML ERROR:" << xml.lineNumber() << ": " << xml.errorString();
    return items;
}

void FeedModel::setItems(QVector<FeedItem> items)
{
    beginResetModel();
    m_items.clear();
    m_guids.clear();
    m_items.reserve(items.size());
    for (FeedItem &item : items) {
        // Duplicates within the incoming list keep their first occurrence.
        if (m_guids.contains(item.guid))
            continue;
        m_guids.insert(item.guid);
        // Newness comes from m_readGuids and not from the incoming item's own flag.
        item.isNew = !m_readGuids.contains(item.guid);
        m_items.append(std::move(item));
    }
    endResetModel();
}

void FeedModel::addItem(FeedItem item)
{
    // The duplicate check comes before beginInsertRows, so a duplicate sends no row signals.
    if (m_guids.contains(item.guid))
        return;
    item.isNew = !m_readGuids.contains(item.guid);
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    m_guids.insert(item.guid);
    m_items.append(item);
    endInsertRows();
}

bool FeedModel::hasNewItems() const
{
    for (const FeedItem &item : m_items) {
        if (item.isNew)
            return true;
    }
    return false;
}

void FeedModel::markRead(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    m_items[row].isNew = false;
    m_readList.append(m_items.at(row).guid);
    m_readGuids.insert(m_items.at(row).guid);
    // Stored at once: a crash or a killed program must not show read news as new again.
    storeReadList();
    emit dataChanged(index(row), index(row));
}

void FeedModel::markAllRead()
{
    if (m_items.isEmpty())
        return;
    // Clearing first drops the GUIDs of items that are no longer in the feed, so the stored list
    // holds only the current items.
    m_readList.clear();
    for (FeedItem &item : m_items) {
        item.isNew = false;
        m_readList.append(item.guid);
    }
    m_readGuids = QSet<QString>(m_readList.cbegin(), m_readList.cend());
    storeReadList();
    emit dataChanged(index(0), index(m_items.size() - 1));
}
