/*
 * Loads one card's filtered experiment list together with the values of the tracked paths, and
 * offers them as list rows. Every setter of a filter or of the tracked paths calls sync, which
 * either marks a resync while a load runs or sends "exp_getExpList". readResponse hands that
 * answer to readList, which collects the items in m_pending and asks "exp_getParams" for ids the
 * cache lacks. It hands the second answer to readValues, which stores it in the cache.
 * commitItems, or fail on an error, ends the load: commitItems moves the cached items into m_items
 * through a model reset, and either runs a resync if one was asked for. sync sends nothing while
 * m_loading is set, so at most one request is outstanding.
 */
#include "experimentpropertymodel.h"

#include "core/debuglogger.h"
#include "core/textutils.h"
#include "views/experimentproperty.h"
#include "views/experimentpropertycache.h"
#include "views/experimentpropertyitem.h"
#include "web/contentsource.h"
#include "web/contentsourcemanager.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString dateFormat = QStringLiteral("yyyy|MM|dd");

// propertyNames passes this model as the list's object, so the cast holds for every callback
// below.
ExperimentPropertyModel *modelOf(QQmlListProperty<ExperimentProperty> *list)
{
    return static_cast<ExperimentPropertyModel *>(list->object);
}

void appendTo(QQmlListProperty<ExperimentProperty> *list, ExperimentProperty *property)
{
    modelOf(list)->appendProperty(property);
}

int countOf(QQmlListProperty<ExperimentProperty> *list)
{
    return modelOf(list)->propertyCount();
}

ExperimentProperty *propertyOf(QQmlListProperty<ExperimentProperty> *list, int index)
{
    return modelOf(list)->propertyAt(index);
}

void clearOf(QQmlListProperty<ExperimentProperty> *list)
{
    modelOf(list)->clearProperties();
}

} // namespace

ExperimentPropertyModel::ExperimentPropertyModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_types { ExperimentTypes::FULL_SCAN, ExperimentTypes::STRESSTEST_SCAN }
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &ExperimentPropertyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ExperimentPropertyModel::countChanged);
    // The source is made per model, and its ready signal drives readResponse for both requests of
    // a load.
    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &ExperimentPropertyModel::readResponse);
}

ExperimentPropertyModel::~ExperimentPropertyModel() = default;

int ExperimentPropertyModel::rowCount(const QModelIndex &) const
{
    return m_items.size();
}

QVariant ExperimentPropertyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const ItemPtr &item = m_items.at(index.row());
    switch (role) {
    // Display and tooltip roles both show the experiment id.
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case IdRole:
        return item->id();
    case TypeRole:
        return int(item->exptype());
    case DtRole:
        return item->dt();
    case CreatedRole:
        return item->created();
    case ValuesRole:
        return item->values();
    case ExpValuesRole:
        return item->expValues();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ExperimentPropertyModel::roleNames() const
{
    return { { IdRole, "id" },      { TypeRole, "type" },     { DtRole, "dt" },
             { CreatedRole, "dt" }, { ValuesRole, "values" }, { ExpValuesRole, "expvalues" } };
}

void ExperimentPropertyModel::setCardId(int id)
{
    if (m_cardId == id)
        return;
    m_cardId = id;
    emit cardIdChanged();
    sync();
}

void ExperimentPropertyModel::setDateBegin(const QDate &date)
{
    if (m_dateBegin == date)
        return;
    // A null date counts as the earliest of all (its julian day is the smallest number).
    if (date.toJulianDay() > m_dateEnd.toJulianDay()) {
        // The old end becomes the begin: with begin at day 10 and end at day 20, setting begin to
        // day 25 gives the range 20 to 25.
        m_dateBegin = m_dateEnd;
        m_dateEnd = date;
        emit dateEndChanged();
    } else {
        m_dateBegin = date;
    }
    emit dateBeginChanged();
    sync();
}

void ExperimentPropertyModel::setDateEnd(const QDate &date)
{
    if (m_dateEnd == date)
        return;
    // An end before the begin narrows the range to that one day: with begin 10 and end 20, setting
    // end to 5 gives 5 to 5.
    if (date.toJulianDay() < m_dateBegin.toJulianDay()) {
        m_dateBegin = date;
        m_dateEnd = date;
        emit dateBeginChanged();
    } else {
        m_dateEnd = date;
    }
    emit dateEndChanged();
    sync();
}

void ExperimentPropertyModel::setDateRange(const QDate &begin, const QDate &end)
{
    QDate first = begin;
    QDate last = end;
    // Swapped so that either order works; each date signals only if it changed, and at most one
    // load starts.
    if (last.toJulianDay() < first.toJulianDay())
        std::swap(first, last);
    bool changed = false;
    if (m_dateBegin != first) {
        m_dateBegin = first;
        changed = true;
        emit dateBeginChanged();
    }
    if (m_dateEnd != last) {
        m_dateEnd = last;
        changed = true;
        emit dateEndChanged();
    }
    if (changed)
        sync();
}

void ExperimentPropertyModel::setExpLimit(int limit)
{
    if (m_expLimit == limit)
        return;
    m_expLimit = limit;
    emit expLimitChanged();
    sync();
}

void ExperimentPropertyModel::setSortOrder(int order)
{
    if (m_sortOrder == order)
        return;
    m_sortOrder = order;
    emit sortOrderChanged();
    sync();
}

void ExperimentPropertyModel::setExperimentType(int type, bool set, bool clearAll)
{
    if (clearAll)
        m_types.clear();
    if (set == m_types.contains(type))
        return;
    if (set)
        m_types.insert(type);
    else
        m_types.remove(type);
    sync();
}

void ExperimentPropertyModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    // Only records the state and signals it; loads are started by sync, not here.
    m_loading = loading;
    emit loadingChanged();
}

void ExperimentPropertyModel::setIsError(bool error)
{
    if (m_isError == error)
        return;
    m_isError = error;
    emit isErrorChanged();
}

void ExperimentPropertyModel::setErrorString(const QString &text)
{
    if (m_errorString == text)
        return;
    m_errorString = text;
    emit errorStringChanged();
}

void ExperimentPropertyModel::appendProperty(const QString &title, const QString &path)
{
    // The model is the new property's parent, so clearProperties or the model's destruction
    // deletes it.
    auto *property = new ExperimentProperty(this);
    property->setTitle(title);
    property->setPath(path);
    m_properties.append(property);
    // Each append starts a load; appends made while a load runs are folded into one follow-up
    // load.
    sync();
}

void ExperimentPropertyModel::appendProperty(ExperimentProperty *property)
{
    if (!property)
        return;
    property->setParent(this);
    m_properties.append(property);
    sync();
}

void ExperimentPropertyModel::clearProperties()
{
    // The same object may be tracked twice; it is deleted once.
    const QList<ExperimentProperty *> tracked = m_properties;
    // The list is emptied before any delete, so it never holds a deleted pointer.
    m_properties.clear();
    QSet<ExperimentProperty *> deleted;
    for (ExperimentProperty *property : tracked) {
        if (!deleted.contains(property)) {
            deleted.insert(property);
            delete property;
        }
    }
    sync();
}

QQmlListProperty<ExperimentProperty> ExperimentPropertyModel::propertyNames()
{
    // No data pointer is needed: the callbacks find the model through the list's object.
    return QQmlListProperty<ExperimentProperty>(this, nullptr, &appendTo, &countOf, &propertyOf,
                                                &clearOf);
}

ExperimentPropertyItem *ExperimentPropertyModel::get(int index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // The raw pointer stays valid while the model keeps the item, which a later load's reset may
    // end.
    return m_items.at(index).data();
}

void ExperimentPropertyModel::sync()
{
    // Without a card nothing is sent and the rows stay as they are.
    if (m_cardId == -1)
        return;
    if (m_loading) {
        // A running load is not interrupted; commitItems or fail starts the new one when it ends.
        m_resyncRequested = true;
        return;
    }
    m_resyncRequested = false;
    setIsError(false);
    setErrorString(QString());
    // With no path to track, the rows are emptied at once and no request is sent.
    if (m_properties.isEmpty()) {
        beginResetModel();
        m_items.clear();
        endResetModel();
        return;
    }
    setLoading(true);
    // Tells readResponse that the next answer is the list.
    m_listRequested = true;
    m_pending.clear();

    // The list always starts at position 0; a nonzero sort order asks for "id|1", otherwise
    // "id|0".
    QJsonObject params { { QStringLiteral("frompos"), 0 },
                         { QStringLiteral("limit"), m_expLimit },
                         { QStringLiteral("orderfield"),
                           m_sortOrder != 0 ? QStringLiteral("id|1") : QStringLiteral("id|0") },
                         { QStringLiteral("labelfilter"), QString() },
                         { QStringLiteral("cardid"), m_cardId } };
    if (!m_types.isEmpty()) {
        // Two decimal digits per type above 2000, the smallest type in the lowest digits.
        QList<int> types = m_types.values();
        std::sort(types.begin(), types.end());
        // For example, the types 5 and 3 sort to 3, 5 and give 2000 + 3×1 + 5×100 = 2503.
        qint64 filter = 2000;
        qint64 weight = 1;
        for (int type : qAsConst(types)) {
            filter += type * weight;
            weight *= 100;
        }
        params.insert(QStringLiteral("typefilter"), double(filter));
    }
    // Sent only when both dates are valid: begin and end as year|month|day, then the UTC offset
    // text, joined by '|'.
    if (m_dateBegin.isValid() && m_dateEnd.isValid()) {
        params.insert(QStringLiteral("ymdfilter"),
                      m_dateBegin.toString(dateFormat) + QLatin1Char('|')
                          + m_dateEnd.toString(dateFormat) + QLatin1Char('|') + utcOffsetText());
    }
    m_source->sendRequest(QStringLiteral("exp_getExpList"), params);
}

void ExperimentPropertyModel::readResponse(const JsonRpcMessage &response)
{
    // Only a load of this model waits for an answer of its own source.
    if (!m_loading)
        return;
    // Any answer that is not a response, such as an error, ends the load with a connection
    // message.
    if (response.type() != JsonRpcMessage::Response) {
        writeDebugLog(
            QStringLiteral("Err: %1 (%2)").arg(response.errorMessage()).arg(response.errorCode()));
        fail(tr("Error connect to server. Please check internet connection."));
        return;
    }
    const QJsonObject result = response.result().toObject();
    // A missing errorcode reads as 0, which counts as success.
    if (result.value(QStringLiteral("errorcode")).toInt(0) != 0) {
        fail(tr("Invalid return value."));
        return;
    }
    // m_listRequested tells which of the two requests this answer belongs to.
    if (m_listRequested)
        readList(result);
    else
        readValues(result);
}

void ExperimentPropertyModel::readList(const QJsonObject &result)
{
    QStringList ids;
    const QJsonArray list = result.value(QStringLiteral("explist")).toArray();
    for (const QJsonValue &entry : list) {
        // Held by shared pointers alone: a Qt parent would delete an item a caller still holds.
        ItemPtr item(new ExperimentPropertyItem());
        item->fromJson(entry.toObject());
        // Entries without a positive id are dropped and get no row.
        if (item->id() <= 0)
            continue;
        m_pending.append(item);
        // Every valid item stays pending, but only ids missing at least one tracked path are
        // fetched, and then for all paths.
        if (!cachedWithAllPaths(item->id()))
            ids.append(QString::number(item->id()));
    }
    m_listRequested = false;
    // When every value is cached already, the rows are built without a second request.
    if (ids.isEmpty()) {
        commitItems();
        return;
    }
    QStringList paths;
    for (const ExperimentProperty *property : qAsConst(m_properties))
        paths.append(property->path());
    // The ids are joined by commas and the paths by "|||".
    m_source->sendRequest(QStringLiteral("exp_getParams"),
                          { { QStringLiteral("idlist"), ids.join(QLatin1Char(',')) },
                            { QStringLiteral("params"), paths.join(QStringLiteral("|||")) } });
}

void ExperimentPropertyModel::readValues(const QJsonObject &result)
{
    const QJsonObject values = result.value(QStringLiteral("values")).toObject();
    auto *cache = ExperimentPropertyCache::instance();
    for (auto it = values.begin(); it != values.end(); ++it) {
        bool ok = false;
        // Keys are experiment ids as decimal text; any other key, or a non-positive id, is
        // skipped.
        const int id = it.key().toInt(&ok, 10);
        if (ok && id > 0)
            cache->insert(id, it.value().toObject().toVariantMap());
    }
    commitItems();
}

void ExperimentPropertyModel::commitItems()
{
    auto *cache = ExperimentPropertyCache::instance();
    beginResetModel();
    m_items.clear();
    for (const ItemPtr &item : qAsConst(m_pending)) {
        // An item without a cache entry gets no row, for example when the answer left it out or
        // eviction already dropped it.
        if (!cache->contains(item->id()))
            continue;
        // Reading the values counts as a use of the cache entry, which keeps shown experiments
        // from being evicted first.
        item->setExpValues(cache->values(item->id()));
        m_items.append(item);
    }
    m_pending.clear();
    endResetModel();
    // Loading is cleared before the resync check, so sync sends its request instead of deferring
    // it again.
    setLoading(false);
    if (m_resyncRequested)
        sync();
}

void ExperimentPropertyModel::fail(const QString &text)
{
    // The rows and the old m_items stay; the next sync clears m_pending.
    setLoading(false);
    setErrorString(text);
    setIsError(true);
    if (m_resyncRequested)
        sync();
}

bool ExperimentPropertyModel::cachedWithAllPaths(int id) const
{
    auto *cache = ExperimentPropertyCache::instance();
    // An entry counts only if it has a key for every tracked path; after a new path is appended,
    // every cached experiment lacks it and is fetched again.
    if (!cache->contains(id))
        return false;
    const QVariantMap values = cache->values(id);
    return std::all_of(m_properties.cbegin(), m_properties.cend(),
                       [&values](const ExperimentProperty *property) {
                           return values.contains(property->path());
                       });
}
