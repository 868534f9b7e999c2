/*
 * Lists the account's latest experiments as LastExpItem rows, through the exp_getLastExpList
 * method. It shows a name column that the per-card list lacks.
 */
#include "lists/explastmodel.h"

#include "lists/lastexpitem.h"

ExpLastModel::ExpLastModel(QObject *parent)
    : ExpModel(parent)
{
    m_columns = { { QByteArrayLiteral("id"), QStringLiteral("id") },
                  { QByteArrayLiteral("name"), tr("Name") },
                  { QByteArrayLiteral("createdlength"), tr("Created (length)") },
                  { QByteArrayLiteral("dt"), tr("Created") } };
}

ExpLastModel::~ExpLastModel() = default;

BaseListModel::ItemPtr ExpLastModel::newItem() const
{
    return ItemPtr(new LastExpItem);
}

QString ExpLastModel::listMethod() const
{
    return QStringLiteral("exp_getLastExpList");
}

void ExpLastModel::addListParams(QJsonObject &params) const
{
    // The request carries only the search parameters, with no card id, so the list spans all
    // cards.
    addSearchParams(params);
}

QVariant ExpLastModel::decorationData(int row, int column) const
{
    return iconColumnsData(row, column, 1, 2);
}
