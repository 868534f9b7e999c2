#include "lists/ui/exprecvwidget.h"

#include "lists/exprecvmodel.h"
#include "lists/ui/explistcontainer.h"
#include "lists/ui/exprecvjsontable.h"
#include "lists/ui/jsontablewidget.h"

#include <QAction>

ExpRecvWidget::ExpRecvWidget(QWidget *parent)
    : ExpListWidgetBase(parent)
{
    auto *model = new ExpRecvModel(this);
    setUp(tr("Received scans"), model, new ExpRecvJSONTable(model, this));
    m_table->setRowHeight(m_table->rowHeight() + fontMetrics().height() + 4);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &ExpRecvWidget::expListDoubleClicked);
    m_tableWidget = new JSONTableWidget(m_model, m_table, this);
    finishSetUp();
    connect(m_container->actionCompare, &QAction::triggered, this,
            &ExpRecvWidget::onCompareClicked);
}

ExpRecvWidget::~ExpRecvWidget() = default;

void ExpRecvWidget::onCompareClicked()
{
    compareWithoutCard();
}

void ExpRecvWidget::expListDoubleClicked(const QModelIndex &)
{
    if (const QSharedPointer<ExpItem> item = firstSelected())
        emit doubleClicked(item);
}
