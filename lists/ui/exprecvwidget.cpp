/*
 * Builds the received-scans panel over an ExpRecvModel, in the base's order: setUp, paging bar,
 * finishSetUp, then connectScans.
 */
#include "lists/ui/exprecvwidget.h"

#include "lists/exprecvmodel.h"
#include "lists/ui/exprecvjsontable.h"
#include "lists/ui/jsontablewidget.h"

ExpRecvWidget::ExpRecvWidget(QWidget *parent)
    : ExpScansWidget(parent)
{
    auto *model = new ExpRecvModel(this);
    setUp(tr("Received scans"), model, new ExpRecvJSONTable(model, this));
    // Taller rows leave room for a second line of text plus 4 pixels.
    m_table->setRowHeight(m_table->rowHeight() + fontMetrics().height() + 4);
    m_tableWidget = new JSONTableWidget(m_model, m_table, this);
    finishSetUp();
    connectScans();
}

ExpRecvWidget::~ExpRecvWidget() = default;
