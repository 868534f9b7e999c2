/*
 * Runs a model's JSON-RPC requests one at a time, in queue order, and keeps the paging, sorting,
 * filter and loading state of list models. addRequest appends under the request lock and calls
 * sendNextRequest. That takes the head without removing it, marks the model busy, lets the
 * subclass fill method and parameters in buildRequest, and sends them through the model's content
 * source. readResponse, connected to the source's ready signal, removes the head, clears the rows
 * for a List reply and hands the result to readResult. It then emits endLoading and sends the next
 * queued request. The base buildRequest does nothing and readResult reports success.
 */
#include "lists/jsonmodel.h"

#include "core/debuglogger.h"
#include "web/contentsource.h"
#include "web/contentsourcemanager.h"

#include <QMutexLocker>

JSONModel::JSONModel(QObject *parent)
    : BaseListModel(parent)
{
    qRegisterMetaType<QSharedPointer<BaseItem>>();
    qRegisterMetaType<JsonRpcMessage>();
    // The signals carry these; queued connections and spies need them registered.
    qRegisterMetaType<JSONModel::LoadingStatus>();
    qRegisterMetaType<JSONRequest::JSONRequestType>();
    // The base model's own empty item, whatever kind a subclass lists.
    m_fetchedItem = BaseListModel::newItem();
    // Each model has its own source, whose ready signal is the only way replies reach
    // readResponse.
    m_contentSource = ContentSourceManager::instance()->createSource(this);
    connect(m_contentSource, &ContentSource::ready, this, &JSONModel::readResponse);
}

JSONModel::~JSONModel() = default;

void JSONModel::setFetchMode(FetchMode mode)
{
    if (m_fetchMode == mode)
        return;
    m_fetchMode = mode;
    emit fetchModeChanged();
}

void JSONModel::setLoadingStatus(LoadingStatus status)
{
    // Every setting is announced, also an unchanged one.
    m_loadingStatus = status;
    emit loadingStatusChanged(status);
}

void JSONModel::setLoadingErrorString(const QString &text)
{
    m_loadingErrorString = text;
    emit loadingErrorStringChanged(text);
}

void JSONModel::setNumLines(int lines)
{
    if (m_numLines == lines)
        return;
    m_numLines = lines;
    emit numLinesChanged();
    // With 60 records, going from 10 to 25 lines cuts the pages from 6 to 3, so page 5 becomes 3
    // before the reload.
    if (m_pageNum > getTotalPages())
        m_pageNum = getTotalPages();
    refreshData();
}

void JSONModel::setSortColumn(const QString &column)
{
    if (m_sortColumn == column)
        return;
    // The sort setters only store values; the next list call sends them through orderField.
    m_sortColumn = column;
    emit sortColumnChanged();
}

void JSONModel::setSortOrder(Qt::SortOrder order)
{
    if (m_sortOrder == order)
        return;
    m_sortOrder = order;
    emit sortOrderChanged();
}

QVariantMap JSONModel::fetchedItem() const
{
    return m_fetchedItem->values();
}

void JSONModel::setFetchedItem(const ItemPtr &item)
{
    m_fetchedItem = item;
    emit fetchedItemChanged();
}

void JSONModel::setFilter(const QString &flt, bool update)
{
    if (m_filter == flt)
        return;
    m_filter = flt;
    emit filterChanged();
    // With update false only the text is stored; with true the list reloads from page 1.
    if (update)
        fullRefresh();
}

void JSONModel::setFindFieldValue(const QString &val)
{
    if (m_findValue == val)
        return;
    m_findValue = val;
    // An empty value is stored but sends no Find.
    if (!val.isEmpty())
        addRequest(JSONRequest::Find, val);
}

int JSONModel::getTotalPages() const
{
    if (m_numLines <= 0 || m_totalRecords <= 0)
        return 1;
    // Rounds up: 51 records at 25 lines give 50/25+1 = 3 pages, 50 give 49/25+1 = 2, and no
    // records give 1.
    return (m_totalRecords - 1) / m_numLines + 1;
}

void JSONModel::setPageNum(int num, bool update)
{
    // Out-of-range pages are ignored, so incPage on the last page does nothing.
    if (num == m_pageNum || num < 1 || num > getTotalPages())
        return;
    m_pageNum = num;
    if (update)
        refreshData();
}

void JSONModel::incPage()
{
    setPageNum(m_pageNum + 1);
}

void JSONModel::decPage()
{
    setPageNum(m_pageNum - 1);
}

void JSONModel::toFirst()
{
    setPageNum(1);
}

void JSONModel::toLast()
{
    setPageNum(getTotalPages());
}

void JSONModel::fullRefresh()
{
    // Sets the page directly, without the range check of setPageNum.
    m_pageNum = 1;
    refreshData();
}

void JSONModel::refreshData()
{
    // With no lines per page the rows are cleared instead of asking the service.
    if (m_numLines > 0)
        addRequest(JSONRequest::List);
    else
        BaseListModel::clearItems();
}

bool JSONModel::canFetchMore(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_fetchMode == FetchMore && m_pageNum < getTotalPages();
}

void JSONModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // The page goes up before the request is queued, so buildRequest's offset points at the new
    // page.
    ++m_pageNum;
    addRequest(JSONRequest::ListAppend);
}

Qt::ItemFlags JSONModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return BaseListModel::flags(index) | Qt::ItemIsDropEnabled;
    return BaseListModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

void JSONModel::sort(int column, Qt::SortOrder order)
{
    // An invalid column clears the sort column and keeps the order, but does not reload.
    if (column < 0 || column >= m_columns.size()) {
        m_sortColumn.clear();
        return;
    }
    // Sorts by the column's item key, not by its header text.
    m_sortColumn = QString::fromUtf8(m_columns.at(column).first);
    m_sortOrder = order;
    refreshData();
}

int JSONModel::getIdByFindValue()
{
    return -1;
}

void JSONModel::fetch(int id)
{
    addRequest(JSONRequest::Get, id);
}

void JSONModel::remove(int id)
{
    addRequest(JSONRequest::Delete, id);
}

bool JSONModel::append(const QVariantMap &value)
{
    const ItemPtr item = newItem();
    item->setValues(value);
    appendRequest(item);
    return true;
}

bool JSONModel::edit(const QVariantMap &value)
{
    const ItemPtr item = newItem();
    item->setValues(value);
    editRequest(item);
    return true;
}

bool JSONModel::editdiff(const QVariantMap &prevvalue, const QVariantMap &value)
{
    const ItemPtr previous = newItem();
    previous->setValues(prevvalue);
    const ItemPtr item = newItem();
    item->setValues(value);
    return editDiffRequest(previous, item);
}

void JSONModel::appendRequest(const ItemPtr &item)
{
    addRequest(JSONRequest::Append, QVariant::fromValue(item));
}

void JSONModel::editRequest(const ItemPtr &item)
{
    addRequest(JSONRequest::Edit, QVariant::fromValue(item));
}

bool JSONModel::editDiffRequest(const ItemPtr &previous, const ItemPtr &item)
{
    QVariantMap changes = previous->diff(item->values());
    // The id is added after the diff, so a size of 1 means nothing changed and no request goes
    // out. Previous {id 7, name a} against {name b} gives {name b, id 7}, which is sent.
    changes.insert(QStringLiteral("id"), previous->id());
    if (changes.size() <= 1)
        return false;
    addRequest(JSONRequest::SetSomeFields, changes);
    return true;
}

void JSONModel::buildRequest(QString &method, QJsonObject &params, const RequestPtr &request)
{
    Q_UNUSED(method)
    Q_UNUSED(params)
    Q_UNUSED(request)
}

bool JSONModel::readResult(const QJsonValue &result, const RequestPtr &request)
{
    Q_UNUSED(result)
    Q_UNUSED(request)
    return true;
}

bool JSONModel::isSuccessCode(const QJsonValue &result)
{
    // A text, an object or a fraction is no answer of the service's change calls.
    return result.isDouble() && result.toDouble() == 0.0;
}

QString JSONModel::orderField() const
{
    if (m_sortColumn.isEmpty())
        return QString();
    // Descending order by dt gives "dt|1", since Qt::DescendingOrder is 1.
    return QStringLiteral("%1|%2").arg(m_sortColumn).arg(int(m_sortOrder));
}

JSONModel::ItemPtr JSONModel::itemOf(const RequestPtr &request)
{
    // A request whose data holds no item gives a null pointer.
    return request->data().value<ItemPtr>();
}

bool JSONModel::isBusy() const
{
    QMutexLocker locker(&m_requestLock);
    return m_busy;
}

void JSONModel::addRequest(JSONRequest::JSONRequestType type, const QVariant &data)
{
    {
        QMutexLocker locker(&m_requestLock);
        m_queue.append(RequestPtr::create(type, data));
    }
    sendNextRequest();
}

void JSONModel::sendNextRequest()
{
    RequestPtr head;
    {
        QMutexLocker locker(&m_requestLock);
        // While busy a new request only waits; readResponse sends it once the current reply has
        // been handled.
        if (m_busy || m_queue.isEmpty())
            return;
        // The head stays queued until its reply, so takeFirst in readResponse pairs each reply
        // with its request.
        head = m_queue.constFirst();
        m_busy = true;
    }
    // Busy is set before anything goes out, so a request that a handler of beginLoading or
    // buildRequest queues waits behind this one instead of overtaking it.
    emit beginLoading(head->type());
    QString method;
    QJsonObject params;
    buildRequest(method, params, head);

    switch (head->type()) {
    case JSONRequest::ListAppend:
        setLoadingStatus(LoadMoreProcessing);
        break;
    case JSONRequest::List:
        setLoadingStatus(FullReloadProcessing);
        break;
    default:
        setLoadingStatus(ReqProcessing);
        break;
    }
    m_contentSource->sendRequest(method, params);
}

void JSONModel::readResponse(const JsonRpcMessage &response)
{
    RequestPtr request;
    {
        QMutexLocker locker(&m_requestLock);
        // Only our own requests are answered here; a stray reply has nothing to answer.
        if (m_queue.isEmpty() || !m_busy)
            return;
        request = m_queue.takeFirst();
    }

    QString errorText;
    bool failed = false;
    if (response.type() == JsonRpcMessage::Response) {
        // Only a full List clears the rows, and it does so before readResult, so the reply
        // replaces the page; ListAppend keeps the rows.
        if (request->type() == JSONRequest::List)
            BaseListModel::clearItems();
        // A false from readResult is reported as an invalid return value.
        if (!readResult(response.result(), request)) {
            errorText = tr("Invalid return value");
            failed = true;
        }
    } else {
        errorText = tr("Error connect to server. Please check internet connection.");
        failed = true;
        // The service's error text and code go only to the debug log; the user sees a generic
        // connection message.
        writeDebugLog(
            QStringLiteral("Err: %1 (%2)").arg(response.errorMessage()).arg(response.errorCode()));
    }

    // Emitted while still busy, so a request a handler queues waits and is sent by the
    // sendNextRequest below.
    emit endLoading(failed, errorText, request->type());
    bool queueEmpty = false;
    {
        QMutexLocker locker(&m_requestLock);
        m_busy = false;
        queueEmpty = m_queue.isEmpty();
    }
    // Announced only on change; a successful reply clears an earlier error text to empty.
    if (m_loadingErrorString != errorText)
        setLoadingErrorString(errorText);
    // Idle is set only when nothing waits; otherwise the next send sets the status.
    if (queueEmpty)
        setLoadingStatus(Idle);
    sendNextRequest();
}
