/*
 * Lists the experiments received from other users through exp_getReceivedExpList with the
 * account-wide search parameters, as RecvExpItem rows in five columns.
 */
#include "lists/exprecvmodel.h"

#include "lists/recvexpitem.h"

ExpRecvModel::ExpRecvModel(QObject *parent)
    : ExpModel(parent)
{
    // The first of each pair is the item key, which sort() also sends as the sort column; the
    // second is the header text.
    m_columns = { { QByteArrayLiteral("id"), QStringLiteral("id") },
                  { QByteArrayLiteral("fromlogin"), tr("From user") },
                  { QByteArrayLiteral("name"), tr("Name") },
                  { QByteArrayLiteral("createdlength"), tr("Created (length)") },
                  { QByteArrayLiteral("dt"), tr("Created") } };
}

ExpRecvModel::~ExpRecvModel() = default;

BaseListModel::ItemPtr ExpRecvModel::newItem() const
{
    return ItemPtr(new RecvExpItem);
}

QString ExpRecvModel::listMethod() const
{
    return QStringLiteral("exp_getReceivedExpList");
}

void ExpRecvModel::addListParams(QJsonObject &params) const
{
    addSearchParams(params);
}

QVariant ExpRecvModel::decorationData(int row, int column) const
{
    // The model icon goes in the Name column, 2, and the type icon in the created-length column,
    // 3.
    return iconColumnsData(row, column, 2, 3);
}
