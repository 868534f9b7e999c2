/*
 * Hides every column except 1 and drops the header, leaving one cell per row that ExpLastDelegate
 * paints with badges.
 */
#include "lists/ui/explastjsontable.h"

#include "lists/explastmodel.h"
#include "lists/ui/explastdelegate.h"

#include <QHeaderView>

ExpLastJSONTable::ExpLastJSONTable(ExpLastModel *model, QWidget *parent)
    : JSONTableView(model, parent)
{
    for (int column : { 0, 2, 3 })
        setColumnHidden(column, true);
    horizontalHeader()->hide();
    setItemDelegateForColumn(1, new ExpLastDelegate(this, true));
}

ExpLastJSONTable::~ExpLastJSONTable() = default;
