/*
 * Builds the last-scans panel from a model, its table and a paging widget, then finishes set-up
 * and connects the scan signals.
 */
#include "lists/ui/explastwidget.h"

#include "lists/explastmodel.h"
#include "lists/ui/explastjsontable.h"
#include "lists/ui/jsontablewidget.h"

ExpLastWidget::ExpLastWidget(QWidget *parent)
    : ExpScansWidget(parent)
{
    auto *model = new ExpLastModel(this);
    setUp(tr("Last scans"), model, new ExpLastJSONTable(model, this));
    // This must follow setUp, because this line reads m_model and m_table.
    m_tableWidget = new JSONTableWidget(m_model, m_table, this);
    finishSetUp();
    connectScans();
}

ExpLastWidget::~ExpLastWidget() = default;
