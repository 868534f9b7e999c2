/*
 * Hides columns 0 to 3 and the header, leaving column 4, which ExpRecvDelegate paints with badges
 * from the other columns of its row.
 */
#include "lists/ui/exprecvjsontable.h"

#include "lists/exprecvmodel.h"
#include "lists/ui/exprecvdelegate.h"

#include <QHeaderView>

ExpRecvJSONTable::ExpRecvJSONTable(ExpRecvModel *model, QWidget *parent)
    : JSONTableView(model, parent)
{
    for (int column : { 0, 1, 2, 3 })
        setColumnHidden(column, true);
    horizontalHeader()->hide();
    setItemDelegateForColumn(4, new ExpRecvDelegate(this, true));
}

ExpRecvJSONTable::~ExpRecvJSONTable() = default;
