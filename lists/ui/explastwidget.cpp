#include "lists/ui/explastwidget.h"

#include "lists/explastmodel.h"
#include "lists/ui/explastjsontable.h"
#include "lists/ui/explistcontainer.h"
#include "lists/ui/jsontablewidget.h"

#include <QAction>

ExpLastWidget::ExpLastWidget(QWidget *parent)
    : ExpListWidgetBase(parent)
{
    auto *model = new ExpLastModel(this);
    setUp(tr("Last scans"), model, new ExpLastJSONTable(model, this));
    connect(m_table, &QAbstractItemView::doubleClicked, this, &ExpLastWidget::expListDoubleClicked);
    m_tableWidget = new JSONTableWidget(m_model, m_table, this);
    finishSetUp();
    connect(m_container->actionCompare, &QAction::triggered, this,
            &ExpLastWidget::onCompareClicked);
}

ExpLastWidget::~ExpLastWidget() = default;

void ExpLastWidget::onCompareClicked()
{
    compareWithoutCard();
}

void ExpLastWidget::expListDoubleClicked(const QModelIndex &)
{
    if (const QSharedPointer<ExpItem> item = firstSelected())
        emit doubleClicked(item);
}
