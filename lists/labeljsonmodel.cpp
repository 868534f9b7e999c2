/*
 * Lists, adds, edits and deletes the account's labels through the service. buildRequest names the
 * method and its parameters for each request kind, and readResult fills the rows from a list reply
 * or applies a change's reply to the rows. Every request carries "isexp", so the experiment flag
 * decides which set of labels each call touches.
 */
#include "lists/labeljsonmodel.h"

#include <QJsonArray>

LabelJSONModel::LabelJSONModel(QObject *parent)
    : JSONModel(parent)
{
    // All labels in one page: without a signal or a request.
    setNumLinesQuietly(1000000);
    m_columns = { { QByteArrayLiteral("id"), QStringLiteral("id") },
                  { QByteArrayLiteral("color"), tr("Color") },
                  { QByteArrayLiteral("name"), tr("Name") } };
}

LabelJSONModel::~LabelJSONModel() = default;

void LabelJSONModel::setIsExperimentLabels(bool on)
{
    if (m_isExperimentLabels == on)
        return;
    m_isExperimentLabels = on;
    emit isExperimentLabelsChanged();
}

QVector<QSharedPointer<LabelItem>> LabelJSONModel::labelItems() const
{
    QVector<QSharedPointer<LabelItem>> labels;
    // Rows that are not label items are skipped, so the result may be shorter than the list.
    const QVector<ItemPtr> rows = items();
    labels.reserve(rows.size());
    for (const ItemPtr &item : rows) {
        if (auto label = item.objectCast<LabelItem>())
            labels.append(label);
    }
    return labels;
}

BaseListModel::ItemPtr LabelJSONModel::newItem() const
{
    return ItemPtr(new LabelItem);
}

void LabelJSONModel::buildRequest(QString &method, QJsonObject &params, const RequestPtr &request)
{
    // Inserted before the switch, so the flag goes with every kind of request, the delete
    // included.
    params.insert(QStringLiteral("isexp"), m_isExperimentLabels);
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = QStringLiteral("labels_getLabels");
        break;
    case JSONRequest::Append:
        method = QStringLiteral("labels_addLabel");
        params.insert(QStringLiteral("fieldsarray"), itemOf(request)->toJson());
        break;
    case JSONRequest::Edit:
        method = QStringLiteral("labels_editLabel");
        params.insert(QStringLiteral("fieldsarray"), itemOf(request)->toJson());
        break;
    case JSONRequest::Delete:
        method = QStringLiteral("labels_deleteLabel");
        params.insert(QStringLiteral("id"), request->data().toInt());
        break;
    default:
        break;
    }
}

bool LabelJSONModel::readResult(const QJsonValue &result, const RequestPtr &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend: {
        // Zeroed first, so a reply with a nonzero "errorcode" leaves no stale total behind.
        setTotalRecords(0);
        const QJsonObject object = result.toObject();
        if (object.value(QStringLiteral("errorcode")).toInt() != 0)
            return false;
        setTotalRecords(object.value(QStringLiteral("total")).toInt());
        // A total that shrinks below the current page pulls the page back to the last one.
        if (getPageNum() > getTotalPages())
            setCurrentPage(getTotalPages());
        const QJsonArray list = object.value(QStringLiteral("labellist")).toArray();
        for (const QJsonValue &entry : list) {
            const ItemPtr label = newItem();
            label->fromJson(entry.toObject());
            appendItem(label);
        }
        return true;
    }
    case JSONRequest::Append:
        if (!isSuccessCode(result))
            return false;
        // An added label is not inserted locally; the full reload brings it in from the service,
        // in the service's order.
        fullRefresh();
        return true;
    case JSONRequest::Edit: {
        if (!isSuccessCode(result))
            return false;
        const QVariantMap values = itemOf(request)->values();
        // The sent record's id finds the row; when that id is no longer listed, a full reload
        // replaces the rows instead.
        const int row = getRowById(values.value(QStringLiteral("id")).toInt());
        if (row < 0) {
            fullRefresh();
            return true;
        }
        // A new name may move the label in the service's order; a colour changes in place.
        if (getItemByRow(row)->diff(values).contains(QStringLiteral("name")))
            fullRefresh();
        else
            editItem(values);
        return true;
    }
    case JSONRequest::Delete:
        if (!isSuccessCode(result))
            return false;
        // The request's argument is the deleted label's id, the same one buildRequest sent.
        removeItem(request->data().toInt());
        return true;
    default:
        return true;
    }
}
