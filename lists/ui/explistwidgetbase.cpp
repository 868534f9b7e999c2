/*
 * Holds the steps shared by the experiment list panels. A subclass calls setUp with its model and
 * table, creates m_tableWidget, then calls finishSetUp, which wraps all three in the container.
 * endLoading maps the model's finished requests onto listChanged and dataChanged, and the other
 * methods pass straight on to the model, table or container.
 */
#include "lists/ui/explistwidgetbase.h"

#include "lists/carditem.h"
#include "lists/expitem.h"
#include "lists/expmodel.h"
#include "lists/ui/explistcontainer.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/jsontablewidget.h"

#include <QAction>
#include <QVBoxLayout>

ExpListWidgetBase::ExpListWidgetBase(QWidget *parent)
    : QWidget(parent)
{
    // Registered so that compareClicked's argument types can go through queued connections.
    qRegisterMetaType<QSharedPointer<CardItem>>();
    qRegisterMetaType<QVector<QSharedPointer<ExpItem>>>();
}

ExpListWidgetBase::~ExpListWidgetBase() = default;

void ExpListWidgetBase::setUp(const QString &title, ExpModel *model, JSONTableView *table)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model = model;
    connect(m_model, &JSONModel::endLoading, this, &ExpListWidgetBase::endLoading);
    m_table = table;
    m_table->setShowGrid(false);
    m_table->setMultiSelection(true);
}

void ExpListWidgetBase::finishSetUp()
{
    // Reads m_model, m_table and m_tableWidget, so setUp and the subclass's paging bar must come
    // first; layout() is the one setUp made.
    m_container = new ExpListContainer(m_model, m_table, m_tableWidget, this);
    layout()->addWidget(m_container);
}

void ExpListWidgetBase::refresh()
{
    m_model->refreshData();
}

void ExpListWidgetBase::compareRowRemoved(int id)
{
    // Compare is enabled again only when the removed id is the table's current row; other ids
    // leave the action as it is.
    if (id == m_table->currentId())
        m_container->actionCompare->setEnabled(true);
}

void ExpListWidgetBase::setDragDrop(bool enabled, QAbstractItemView::DragDropMode mode)
{
    m_table->setDragDrop(enabled, mode);
}

void ExpListWidgetBase::moveExperiment(int expId, int destCardId)
{
    m_model->moveExp(expId, destCardId);
}

void ExpListWidgetBase::setNotesVisible(bool visible)
{
    m_container->setNotesVisible(visible);
}

QSharedPointer<ExpItem> ExpListWidgetBase::firstSelected() const
{
    const QVector<QSharedPointer<ExpItem>> selected = m_container->selectedExperiments();
    return selected.isEmpty() ? QSharedPointer<ExpItem>() : selected.constFirst();
}

void ExpListWidgetBase::endLoading(bool, const QString &, JSONRequest::JSONRequestType rtype)
{
    // Requests that change the rows emit listChanged and those that change content emit
    // dataChanged, with appends and deletes emitting both; Get and Find emit nothing. The error
    // arguments play no part.
    switch (rtype) {
    case JSONRequest::List:
        emit listChanged();
        break;
    case JSONRequest::ListAppend:
    case JSONRequest::Append:
    case JSONRequest::Delete:
        emit dataChanged();
        emit listChanged();
        break;
    case JSONRequest::Edit:
    case JSONRequest::SetSomeFields:
    case JSONRequest::Move:
        emit dataChanged();
        break;
    case JSONRequest::Get:
    case JSONRequest::Find:
        break;
    }
}
