/*
 * Shows an experiment table as the single column 1, drawn by a LabeledCellDelegate, with no
 * header.
 */
#include "lists/ui/explistjsontable.h"

#include "lists/explistmodel.h"
#include "lists/ui/labeledcelldelegate.h"

#include <QHeaderView>

ExpListJSONTable::ExpListJSONTable(ExpListModel *model, QWidget *parent)
    : JSONTableView(model, parent)
{
    setColumnHidden(0, true);
    for (int column = 2; column < model->columnCount(); ++column)
        setColumnHidden(column, true);
    // Column 2 is hidden, yet it still orders the rows, descending.
    sortByColumn(2, Qt::DescendingOrder);
    horizontalHeader()->hide();
    setItemDelegateForColumn(1, new LabeledCellDelegate(this, true));
}

ExpListJSONTable::~ExpListJSONTable() = default;
