#pragma once

#include "widgets/itemorderentry.h"

#include <QListWidget>

class ItemOrderListControl;

// A list of check boxes whose rows the user moves up and down with arrow buttons: the order and
// the on/off flag of named entries (tab order and visibility, report sections). It can keep at
// least one row checked.
class ItemOrderList : public QListWidget
{
    Q_OBJECT

public:
    explicit ItemOrderList(QWidget *parent = nullptr);

    void addItem(const QString &text, const QIcon &icon, const QString &key, bool checked);
    // Moves the named rows to the front in the entries' order and sets their flags; entries whose
    // key no row has are passed over.
    void applyOrder(const ItemOrderEntries &entries);
    ItemOrderEntries items() const;
    void setKeepOneChecked(bool keep) { m_keepOneChecked = keep; }
    ItemOrderListControl *control(int row) const;

public slots:
    void clicked(bool checked);
    void moveItem(int fromRow, int toRow);

private:
    ItemOrderListControl *createControl(const QString &text, const QIcon &icon, const QString &key,
                                        bool checked);
    void keepOneChecked(ItemOrderListControl *row, bool checked);

    bool m_keepOneChecked = false;
};
