/*
 * Gives the scan panels their Compare and double-click handling; connectScans needs m_table and
 * m_container, so it must follow finishSetUp.
 */
#include "lists/ui/expscanswidget.h"

#include "lists/carditem.h"
#include "lists/ui/explistcontainer.h"
#include "lists/ui/jsontableview.h"

#include <QAction>

ExpScansWidget::ExpScansWidget(QWidget *parent)
    : ExpListWidgetBase(parent)
{ }

ExpScansWidget::~ExpScansWidget() = default;

void ExpScansWidget::connectScans()
{
    connect(m_table, &QAbstractItemView::doubleClicked, this,
            &ExpScansWidget::expListDoubleClicked);
    connect(m_container->actionCompare, &QAction::triggered, this,
            &ExpScansWidget::onCompareClicked);
}

void ExpScansWidget::onCompareClicked()
{
    // A newly created CardItem is sent, not a card chosen by the user.
    emit compareClicked(m_container->actionCompare, QSharedPointer<CardItem>::create(),
                        m_container->selectedExperiments());
}

void ExpScansWidget::expListDoubleClicked(const QModelIndex &)
{
    // The clicked index is ignored: the first selected experiment is sent, and nothing is sent
    // when none is selected.
    if (const QSharedPointer<ExpItem> item = firstSelected())
        emit doubleClicked(item);
}
