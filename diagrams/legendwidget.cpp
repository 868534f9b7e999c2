/*
 * Wraps a list view around its own item model so that a chart can fill its legend with coloured,
 * named rows and learn which row is current. Each row added by addItem carries its colour and its
 * trimmed comment under the two custom roles. The selection model's current-index change is passed
 * on as a plain row number, with -1 meaning no row.
 */
#include "diagrams/legendwidget.h"

#include "app/imageutils.h"

#include <QIcon>
#include <QStandardItemModel>

LegendWidget::LegendWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    setFrameStyle(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This connection must follow setModel, because setting a model gives the view a new selection
    // model.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LegendWidget::emitCurrentItemChanged);
}

void LegendWidget::clear()
{
    m_model->removeRows(0, m_model->rowCount());
}

void LegendWidget::addItem(const QColor &color, const QString &name, const QString &comment)
{
    auto *item = new QStandardItem(colorSwatchIcon(color, 16), name);
    item->setData(color, legendColorRole);
    item->setData(comment.trimmed(), legendCommentRole);
    m_model->appendRow(item);
}

int LegendWidget::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void LegendWidget::setCurrentRow(int row)
{
    // An out-of-range row gives an invalid index, so the request is ignored and the current row
    // stays as it was.
    const QModelIndex index = m_model->index(row, 0);
    if (index.isValid())
        selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::Select | QItemSelectionModel::Current);
}

int LegendWidget::rowCount() const
{
    return m_model->rowCount();
}

void LegendWidget::emitCurrentItemChanged(const QModelIndex &current, const QModelIndex &)
{
    emit currentRowChanged(current.isValid() ? current.row() : -1);
}
