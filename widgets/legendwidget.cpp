/*
 * Implements a list view over a QStandardItemModel it owns, with one item per legend row holding
 * the name, a swatch icon, the colour and the trimmed comment in the custom roles, painted by
 * LegendDelegate. Rows are appended with addItem or cloned from another legend, and each change
 * calls updateGeometry because the size hints depend on the rows. Changes of the selection model's
 * current index become currentRowChanged row numbers, with -1 for none. On every resize the rows
 * are measured again for the new width.
 */
#include "legendwidget.h"

#include "core/imageutils.h"
#include "widgets/legenddelegate.h"
#include "widgets/legendpainting.h"

#include <QIcon>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cmath>

LegendWidget::LegendWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    setFrameStyle(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setModel installs a new selection model, so the currentChanged connection below has to
    // follow it.
    setModel(m_model);
    setItemDelegate(new LegendDelegate(this));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LegendWidget::emitCurrentItemChanged);
}

void LegendWidget::clear()
{
    // Any size hint that depends on the rows is then stale, hence updateGeometry.
    m_model->removeRows(0, m_model->rowCount());
    updateGeometry();
}

void LegendWidget::addItem(const QColor &colour, const QString &name, const QString &comment)
{
    auto *item = new QStandardItem(name);
    item->setToolTip(name);
    // The 16-pixel swatch serves the decoration role; the raw colour is stored separately for
    // painting.
    item->setData(colorSwatchIcon(colour, 16), Qt::DecorationRole);
    item->setData(colour, legendColorRole);
    // A comment of only whitespace becomes empty, which counts as no comment.
    item->setData(comment.trimmed(), legendCommentRole);
    m_model->appendRow(item);
    updateGeometry();
}

int LegendWidget::rowCount() const
{
    return m_model->rowCount();
}

int LegendWidget::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void LegendWidget::setCurrentRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    // Negative or too-large rows give an invalid index and are ignored.
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index,
                                      QItemSelectionModel::Select | QItemSelectionModel::Current);
}

void LegendWidget::copyItemsFrom(const LegendWidget *other)
{
    // Clearing first means a null source leaves this legend empty.
    clear();
    if (!other)
        return;
    const QStandardItemModel *source = other->m_model;
    for (int row = 0; row < source->rowCount(); ++row)
        m_model->appendRow(source->item(row, 0)->clone());
    updateGeometry();
}

int LegendWidget::contentHeight(int width, bool countComments) const
{
    int height = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        height += 16;
        if (countComments)
            height += legendCommentHeight(m_model->item(row, 0), width - 20);
    }
    return height;
}

QString LegendWidget::rowLead(const QString &text)
{
    const int end = text.indexOf(QLatin1String(" - "));
    // "Run 3 - notes - x" gives "Run 3"; text without " - " is returned whole.
    return end < 0 ? text : text.left(end);
}

QSize LegendWidget::minimumSizeHint() const
{
    const QFontMetricsF metrics(font());
    int lead = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // A row cut after its lead ends in an ellipsis, which needs its room too.
        const QString text = m_model->item(row, 0)->text();
        const QString shown = rowLead(text);
        // The ellipsis counts only when the lead is shorter than the whole text.
        lead = qMax(lead, int(std::ceil(metrics.horizontalAdvance(
                              shown.size() < text.size() ? shown + QChar(0x2026) : shown))));
    }
    // The row's margins and colour square (LegendDelegate), a pixel the text is rounded by, the
    // frame on both sides and room for a scroll bar once the rows outgrow the height.
    const int width = lead > 0 ? 2 + 20 + lead + 1 + 2 + 2 * frameWidth()
            + verticalScrollBar()->sizeHint().width()
                               : 0;
    const QSize base = QListView::minimumSizeHint();
    return QSize(qMax(base.width(), width), base.height());
}

void LegendWidget::emitCurrentItemChanged(const QModelIndex &current, const QModelIndex &)
{
    emit currentRowChanged(current.isValid() ? current.row() : -1);
}

void LegendWidget::resizeEvent(QResizeEvent *event)
{
    // Rows are measured again for the new width; the current row survives.
    const QModelIndex current = selectionModel()->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    // reset() drops the view's cached row sizes but also its current index, which is why the row
    // is saved and restored.
    reset();
    if (row >= 0)
        setCurrentRow(row);
    QListView::resizeEvent(event);
}
