/*
 * Keeps an ordered list of check-box rows, each an ItemOrderListControl set as the widget of a
 * QListWidget item and holding its key and row number. A row's arrow buttons and applyOrder both
 * move rows through moveItem. It takes the item out, reinserts it with a fresh control copied from
 * the old one, then renumbers all rows and resets their arrows. With keep-one-checked on,
 * unchecking the last checked row checks it again.
 */
#include "widgets/itemorderlist.h"

#include "widgets/itemorderlistcontrol.h"
#include "widgets/nofocusdelegate.h"

#include <QCheckBox>
#include <QPointer>

ItemOrderList::ItemOrderList(QWidget *parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new NoFocusDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

ItemOrderListControl *ItemOrderList::createControl(const QString &text, const QIcon &icon,
                                                   const QString &key, bool checked)
{
    auto *control = new ItemOrderListControl(this);
    control->setText(text);
    control->setIcon(icon);
    control->setKey(key);
    control->setChecked(checked);
    // Queued: the row whose button was clicked is replaced only after its click is handled.
    connect(control, &ItemOrderListControl::moved, this, &ItemOrderList::moveItem,
            Qt::QueuedConnection);
    // The row may be gone by the time the queued call arrives, so it is held weakly.
    connect(
            control, &ItemOrderListControl::clicked, this,
            [this, row = QPointer<ItemOrderListControl>(control)](bool checked) {
                // A row deleted by a move reads as null here, which keepOneChecked ignores.
                keepOneChecked(row, checked);
            },
            Qt::QueuedConnection);
    return control;
}

ItemOrderListControl *ItemOrderList::control(int row) const
{
    return qobject_cast<ItemOrderListControl *>(itemWidget(item(row)));
}

void ItemOrderList::addItem(const QString &text, const QIcon &icon, const QString &key,
                            bool checked)
{
    // The new row's index is the count before adding: a third row gets 2, shows up but not down,
    // and row 1 gains its down arrow.
    const int row = count();
    ItemOrderListControl *control = createControl(text, icon, key, checked);
    control->setUpVisible(row > 0);
    control->setDownVisible(false);
    control->setRow(row);
    auto *item = new QListWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    QListWidget::addItem(item);
    setItemWidget(item, control);
    item->setSizeHint(QSize(0, control->sizeHint().height()));
    if (count() > 1)
        this->control(row - 1)->setDownVisible(true);
}

// Rows a, b, c with entries c, x, a: c moves from 2 to 0, giving c, a, b; x is skipped; a already
// sits at 1, so the order stays c, a, b.
void ItemOrderList::applyOrder(const ItemOrderEntries &entries)
{
    int position = 0;
    for (const ItemOrderEntry &entry : entries) {
        int found = -1;
        for (int row = 0; row < count() && found < 0; ++row)
            if (control(row)->key() == entry.key)
                found = row;
        // A key that no row has uses up no position.
        if (found < 0)
            continue;
        control(found)->setChecked(entry.checked);
        if (found != position)
            moveItem(found, position);
        ++position;
    }
}

ItemOrderEntries ItemOrderList::items() const
{
    ItemOrderEntries result;
    for (int row = 0; row < count(); ++row)
        result.append(ItemOrderEntry { control(row)->key(), control(row)->isChecked() });
    return result;
}

void ItemOrderList::moveItem(int fromRow, int toRow)
{
    ItemOrderListControl *old = control(fromRow);
    if (!old)
        return;
    // The taken item's control does not come back with it, so a new one is built from the old
    // one's text, icon, key and state.
    ItemOrderListControl *moved =
            createControl(old->text(), old->icon(), old->key(), old->isChecked());
    QListWidgetItem *item = takeItem(fromRow);
    insertItem(toRow, item);
    setItemWidget(item, moved);
    item->setSizeHint(QSize(0, moved->sizeHint().height()));
    const int rows = count();
    // Every row is renumbered, since the rows between the two positions shifted and the moved
    // signal sends the stored number.
    for (int row = 0; row < rows; ++row) {
        ItemOrderListControl *c = control(row);
        c->setUpVisible(row > 0);
        c->setDownVisible(row < rows - 1);
        c->setRow(row);
    }
}

void ItemOrderList::clicked(bool checked)
{
    keepOneChecked(qobject_cast<ItemOrderListControl *>(sender()), checked);
}

void ItemOrderList::keepOneChecked(ItemOrderListControl *row, bool checked)
{
    // Acts only on an uncheck, and leaves things alone while another row is still checked.
    if (!m_keepOneChecked || checked || !row)
        return;
    for (int i = 0; i < count(); ++i)
        if (control(i)->isChecked())
            return;
    row->setChecked(true);
}
