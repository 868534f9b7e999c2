/*
 * Builds the card-experiment panel over an ExpListModel and its table, with the paging bar's
 * refresh and the container's search hidden. The container's Compare action becomes
 * compareClicked, carrying the card list's current card and the selected experiments.
 */
#include "lists/ui/explistwidget.h"

#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/explistmodel.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/ui/explistcontainer.h"
#include "lists/ui/explistjsontable.h"
#include "lists/ui/jsontablewidget.h"

#include <QAction>

ExpListWidget::ExpListWidget(CardListWidget *cardList, QWidget *parent)
    : ExpListWidgetBase(parent)
    , m_cardList(cardList)
{
    auto *model = new ExpListModel(this);
    setUp(tr("Energy scans"), model, new ExpListJSONTable(model, this));
    // The paging bar must exist before finishSetUp, which hands it to the container.
    m_tableWidget = new JSONTableWidget(m_model, m_table, this);
    m_tableWidget->setRefreshVisible(false);
    finishSetUp();
    m_container->setSearchVisible(false);
    connect(m_container->actionCompare, &QAction::triggered, this,
            &ExpListWidget::onCompareClicked);
}

ExpListWidget::~ExpListWidget() = default;

void ExpListWidget::onCompareClicked()
{
    if (!m_cardList)
        return;
    const QVector<QSharedPointer<ExpItem>> selected = m_container->selectedExperiments();
    const QModelIndex current = m_cardList->table()->currentIndex();
    // With no current card row, compareClicked is not emitted and the selection read above is
    // dropped.
    if (!current.isValid())
        return;
    const auto card = m_cardList->cardsModel()->getItemByRow(current.row()).objectCast<CardItem>();
    emit compareClicked(m_container->actionCompare, card, selected);
}
