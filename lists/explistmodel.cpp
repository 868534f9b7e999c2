/*
 * Lists the experiments of one card as ExpItem rows, through exp_getExpList with that card's id.
 */
#include "lists/explistmodel.h"

#include "lists/expitem.h"

ExpListModel::ExpListModel(QObject *parent)
    : ExpModel(parent)
{
    m_columns = { { QByteArrayLiteral("id"), QStringLiteral("id") },
                  { QByteArrayLiteral("createdlength"), tr("Created (length)") },
                  { QByteArrayLiteral("dt"), tr("Created") } };
}

ExpListModel::~ExpListModel() = default;

void ExpListModel::setCardId(int value)
{
    if (value == m_cardId)
        return;
    m_cardId = value;
    // The data is refreshed before the signal, so listeners see the new card's list loading or
    // already cleared.
    refreshData();
    emit cardIdChanged();
}

void ExpListModel::refreshData()
{
    // Without a positive card id no request is sent, and the rows are emptied instead.
    if (m_cardId > 0)
        JSONModel::refreshData();
    else
        clearItems();
}

BaseListModel::ItemPtr ExpListModel::newItem() const
{
    return ItemPtr(new ExpItem);
}

QString ExpListModel::listMethod() const
{
    return QStringLiteral("exp_getExpList");
}

void ExpListModel::addListParams(QJsonObject &params) const
{
    params.insert(QStringLiteral("cardid"), m_cardId);
}

QVariant ExpListModel::decorationData(int row, int column) const
{
    return iconColumnsData(row, column, -1, 1);
}
