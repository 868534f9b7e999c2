/*
 * Turns each queued experiment request into a service call and reads the reply back into the rows.
 * buildRequest picks the method and parameters for each request type. List calls add the type
 * filter, the date filter text and the ordering to what the subclass gives through listMethod and
 * addListParams. readResult sends list replies to readList and edit, field, delete and move
 * replies to readChange. The download source's signals, connected once in the constructor, update
 * the downloading and downloadprogress properties of listed rows through editItem, and are passed
 * on for every id.
 */
#include "lists/expmodel.h"

#include "core/textutils.h"
#include "data/iconsource.h"
#include "lists/expitem.h"
#include "lists/expmoveitem.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"

#include <QJsonArray>
#include <QMutexLocker>

namespace {

// Looks the source up on each call and may give null; both callers check before use.
DownloadSource *experimentSource()
{
    return ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}

} // namespace

ExpModel::ExpModel(QObject *parent)
    : LFJSONModel(parent)
{
    // Registered under its name so the meta-type system knows the type that Move requests carry in
    // their data.
    qRegisterMetaType<ExpMoveItem>("ExpMoveItem");
    // extraRoleData answers this role with the creation time and length; "createdlength" is the
    // column key the subclasses list.
    addRole(m_createdLengthRole, QByteArrayLiteral("createdlength"));
    // Without a source no row is ever marked as downloading, so rowDownloadProgress reports
    // nothing.
    if (DownloadSource *source = experimentSource()) {
        connect(source, &DownloadSource::added, this, &ExpModel::expAdded);
        connect(source, &DownloadSource::started, this, &ExpModel::expDownloadStarted);
        connect(source, &DownloadSource::downloading, this, &ExpModel::expDownloading);
        connect(source, &DownloadSource::finished, this, &ExpModel::expDownloadFinished);
    }
}

ExpModel::~ExpModel() = default;

void ExpModel::setTypeFilter(int type)
{
    // An unchanged type sends no list call; -1 is the unfiltered value that isTypeFiltered tests.
    if (type == m_typeFilter)
        return;
    m_typeFilter = type;
    refreshData();
}

QString ExpModel::ymdFilterText(int Y, int M, int D)
{
    // All zero gives the empty text that isYMDFiltered reads as no filter.
    if (Y == 0 && M == 0 && D == 0)
        return QString();
    // The offset of the period's first day: a date across a change of daylight saving time
    // would otherwise be read with today's offset and shifted by an hour.
    const QDate first(Y, qMax(M, 1), qMax(D, 1));
    // An invalid date, such as month 13, falls back to utcOffsetText without a date.
    const QString offset = first.isValid()
        ? utcOffsetText(QDateTime(first, QTime(0, 0), Qt::LocalTime))
        : utcOffsetText();
    const QLatin1Char zero('0');
    // The text keeps the zeros as given, not the qMax values: a month filter for March sends
    // "|03|00|" before the offset.
    return QStringLiteral("%1|%2|%3|%4")
        .arg(Y, 4, 10, zero)
        .arg(M, 2, 10, zero)
        .arg(D, 2, 10, zero)
        .arg(offset);
}

void ExpModel::setYMDFilter(int Y, int M, int D)
{
    const QString text = ymdFilterText(Y, M, D);
    // Because the offset is part of the text, the same date can compare unequal after the local
    // offset changes, and then it refreshes.
    if (text == m_ymdFilter)
        return;
    m_ymdFilter = text;
    refreshData();
}

void ExpModel::moveExp(int expid, int destcardid)
{
    // The move waits in the request queue like any other, and readChange reads its reply.
    addRequest(JSONRequest::Move, QVariant::fromValue(ExpMoveItem { expid, destcardid }));
}

QVariant ExpModel::extraRoleData(const ItemPtr &item, int role) const
{
    if (role == m_createdLengthRole)
        return timestampText(quint32(item->property("dt").toInt()),
                             quint32(item->property("length").toInt()));
    return LFJSONModel::extraRoleData(item, role);
}

QVariant ExpModel::iconColumnsData(int row, int column, int modelIconColumn,
                                   int typeIconColumn) const
{
    if (column == modelIconColumn)
        return m_icon;
    // The row is assumed valid; its exptype selects the icon from IconSource.
    if (column == typeIconColumn)
        return IconSource::instance()->icon(getItemByRow(row)->property("exptype").toInt());
    return QVariant();
}

void ExpModel::addSearchParams(QJsonObject &params) const
{
    params.insert(QStringLiteral("qfilter"), getFilter());
    params.insert(QStringLiteral("adddata"), QString());
}

void ExpModel::buildRequest(QString &method, QJsonObject &params, const RequestPtr &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = listMethod();
        addListParams(params);
        // Page 3 with 25 lines gives frompos 50, and page 1 gives 0. fetchMore raises the page
        // before it queues ListAppend, so frompos points at the next page.
        params.insert(QStringLiteral("frompos"), (getPageNum() - 1) * numLines());
        params.insert(QStringLiteral("limit"), numLines());
        // -1 and an empty ymdfilter are sent when no filter is set.
        params.insert(QStringLiteral("typefilter"), m_typeFilter);
        params.insert(QStringLiteral("ymdfilter"), m_ymdFilter);
        params.insert(QStringLiteral("orderfield"), orderField());
        params.insert(QStringLiteral("labelfilter"), getLabelFilterString());
        break;
    case JSONRequest::Edit:
        method = QStringLiteral("exp_editExp");
        // Replaces the whole parameter object with the item's JSON.
        params = itemOf(request)->toJson();
        break;
    case JSONRequest::SetSomeFields:
        method = QStringLiteral("exp_editExpFields");
        // For a request from editDiffRequest the map holds the changed fields plus the id.
        params.insert(QStringLiteral("fields"),
                      QJsonObject::fromVariantMap(request->data().toMap()));
        break;
    case JSONRequest::Delete:
        method = QStringLiteral("exp_deleteExp");
        params.insert(QStringLiteral("expid"), request->data().toInt());
        break;
    case JSONRequest::Move: {
        const ExpMoveItem move = request->data().value<ExpMoveItem>();
        method = QStringLiteral("exp_moveExp");
        params.insert(QStringLiteral("expid"), move.expId);
        params.insert(QStringLiteral("destcardid"), move.destCardId);
        break;
    }
    // No method or parameters are set for these types.
    case JSONRequest::Append:
    case JSONRequest::Get:
    case JSONRequest::Find:
        break;
    }
}

bool ExpModel::readList(const QJsonObject &object)
{
    // Zeroing first means an error reply leaves the total at 0, which getTotalPages turns into one
    // page.
    setTotalRecords(0);
    if (object.value(QStringLiteral("errorcode")).toInt() != 0)
        return false;
    setTotalRecords(object.value(QStringLiteral("total")).toInt());
    // If the total shrinks while a later page is shown, the current page is pulled back to the new
    // last page.
    if (getPageNum() > getTotalPages())
        setCurrentPage(getTotalPages());

    QVector<ItemPtr> rows;
    {
        // The lock is released before appendItems, so the row signals go out without it held.
        QMutexLocker locker(&m_itemMutex);
        DownloadSource *source = experimentSource();
        const QJsonArray list = object.value(QStringLiteral("explist")).toArray();
        rows.reserve(list.size());
        for (const QJsonValue &entry : list) {
            const ItemPtr item = newItem();
            item->fromJson(entry.toObject());
            if (source)
                item->setProperty("downloading", source->isDownloading(item->id()));
            rows.append(item);
        }
    }
    // readResponse clears the rows before a List reply, so this replaces the page; for ListAppend
    // it adds to the rows.
    appendItems(rows);
    return true;
}

bool ExpModel::readChange(const QJsonValue &result, const RequestPtr &request)
{
    if (!isSuccessCode(result))
        return false;
    const JSONRequest::JSONRequestType type = request->type();
    // In paging mode every successful change reloads the current page instead of patching rows.
    if (fetchMode() == FetchPaging) {
        if (type == JSONRequest::Edit) {
            // Environment and meditation experiments show nothing the list shows that their
            // editors change, so their page stays as it is.
            const int id = itemOf(request)->id();
            const int exptype = getItemByRow(getRowById(id))->property("exptype").toInt();
            if (exptype == ExperimentTypes::ENVIRONMENT_SCAN
                || exptype == ExperimentTypes::MEDITATION_SCAN)
                return true;
        }
        refreshData();
        return true;
    }
    // Outside paging mode, deletes and moves drop the row whose id the request carried.
    if (type == JSONRequest::Delete) {
        removeItem(request->data().toInt());
        return true;
    }
    if (type == JSONRequest::Move) {
        removeItem(request->data().value<ExpMoveItem>().expId);
        return true;
    }
    const QVariantMap values =
        type == JSONRequest::SetSomeFields ? request->data().toMap() : itemOf(request)->values();
    const int row = getRowById(values.value(QStringLiteral("id")).toInt());
    // A change to an unlisted experiment reloads from page 1.
    if (row < 0) {
        fullRefresh();
        return true;
    }
    // Only the fields that differ from the listed row are checked. A change that changeLeavesPlace
    // flags, or a change to the type or date while that filter is set, may move the row out of the
    // list, so the list is reloaded.
    const QVariantMap changes = getItemByRow(row)->diff(values);
    if (changeLeavesPlace(changes)
        || (isTypeFiltered() && changes.contains(QStringLiteral("exptype")))
        || (isYMDFiltered() && changes.contains(QStringLiteral("dt"))))
        fullRefresh();
    else
        editItem(values);
    return true;
}

bool ExpModel::readResult(const QJsonValue &result, const RequestPtr &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        return readList(result.toObject());
    case JSONRequest::Edit:
    case JSONRequest::SetSomeFields:
    case JSONRequest::Delete:
    case JSONRequest::Move:
        return readChange(result, request);
    case JSONRequest::Append:
    case JSONRequest::Get:
    case JSONRequest::Find:
        break;
    }
    // Other request types count as success with nothing read.
    return true;
}

bool ExpModel::rowDownloadProgress(int row, int *percent) const
{
    // Rows outside the list report no download.
    if (row < 0 || row >= count())
        return false;
    const ItemPtr item = getItemByRow(row);
    if (!item->property("downloading").toBool())
        return false;
    // percent may be null when only the yes or no is wanted.
    if (percent)
        *percent = item->property("downloadprogress").toInt();
    return true;
}

void ExpModel::setDownloadState(int id, bool downloading, int progress)
{
    // Unlisted ids change no row, but the forwarding slots still emit their signals.
    if (getRowById(id) < 0)
        return;
    editItem(QVariantMap { { QStringLiteral("id"), id },
                           { QStringLiteral("downloading"), downloading },
                           { QStringLiteral("downloadprogress"), progress } });
}

void ExpModel::expAdded(int id)
{
    // Being queued and starting both show progress 0.
    setDownloadState(id, true, 0);
}

void ExpModel::expDownloadStarted(int id)
{
    setDownloadState(id, true, 0);
}

void ExpModel::expDownloading(int id, int percent)
{
    setDownloadState(id, true, percent);
    // Emitted after the row update, for listed and unlisted ids alike.
    emit downloading(id, percent);
}

void ExpModel::expDownloadFinished(int id, bool iserror, const QString &errorstring)
{
    // Success and error both clear the row's download state and progress.
    setDownloadState(id, false, 0);
    emit downloadFinished(id, iserror, errorstring);
}
