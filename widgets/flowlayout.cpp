/*
 * Places the visible items left to right in rows, starting a new row when the next item does not
 * fit, and centres each row. arrange both measures and places: heightForWidth calls it without
 * placing to learn the height the rows need at a width, and setGeometry calls it to set each
 * item's rectangle. The layout owns its items and deletes them when destroyed.
 */
#include "widgets/flowlayout.h"

#include <QWidget>

namespace {

// An item's height at a width: its height for that width when it has one, else its hinted height,
// held between its minimum and maximum.
int itemHeight(const QLayoutItem *item, int width)
{
    const int height = item->hasHeightForWidth() ? item->heightForWidth(width)
                                                 : item->sizeHint().height();
    return qBound(item->minimumSize().height(), height, item->maximumSize().height());
}

} // namespace

FlowLayout::FlowLayout(QWidget *parent) : QLayout(parent) { }

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // value gives null for an index out of range.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // Only the width matters when measuring; nothing is placed.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    // Everything in one row.
    QSize size;
    int shown = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint().expandedTo(item->minimumSize());
        size.setWidth(size.width() + hint.width());
        size.setHeight(qMax(size.height(), hint.height()));
        ++shown;
    }
    // Gaps come only between items: three items 40 wide with spacing 6 need 132.
    if (shown > 1)
        size.rwidth() += (shown - 1) * spacing();
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::minimumSize() const
{
    // The widest and tallest smallest item; how tall the rows are at a width is heightForWidth's
    // answer, which holders of a layout like this one ask as well.
    QSize least;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // A negative spacing counts as no gap.
    const int gap = qMax(spacing(), 0);
    struct Placed
    {
        QLayoutItem *item;
        int width;
    };
    QList<Placed> row;
    int rowWidth = 0;
    int top = area.top();

    // Lays out the row gathered so far below the ones before.
    auto finishRow = [&] {
        if (row.isEmpty())
            return;
        int height = 0;
        for (const Placed &each : qAsConst(row))
            height = qMax(height, itemHeight(each.item, each.width));
        if (place) {
            // E.g. a row 200 wide in an area 300 wide starts 50 in; a row wider than the area
            // starts at the left edge.
            int x = area.left() + qMax(0, (area.width() - rowWidth) / 2);
            for (const Placed &each : qAsConst(row)) {
                const int itemMax = each.item->maximumSize().height();
                // Each item takes the row's height, but no more than its own maximum.
                each.item->setGeometry(QRect(x, top, each.width, qMin(height, itemMax)));
                x += each.width + gap;
            }
        }
        top += height + gap;
        row.clear();
        rowWidth = 0;
    };

    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // The hint is cut to the area but never below the minimum: hint 500, area 300, minimum 100
        // gives 300.
        const int width = qMax(item->minimumSize().width(),
                               qMin(item->sizeHint().width(), area.width()));
        const int needed = row.isEmpty() ? width : rowWidth + gap + width;
        // An item that starts a row is always put in it, so an item wider than the area gets a row
        // of its own.
        if (!row.isEmpty() && needed > area.width()) {
            finishRow();
            rowWidth = width;
        } else {
            rowWidth = needed;
        }
        row.append({ item, width });
    }
    finishRow();
    // top holds one gap after the last row, taken off here; with no visible items only the margins
    // remain.
    const int used = top > area.top() ? top - gap - area.top() : 0;
    const QMargins margins = contentsMargins();
    return used + margins.top() + margins.bottom();
}
