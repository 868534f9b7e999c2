#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

// The status cell of an offline experiment: the status, and the edit and delete buttons at its
// right end while the experiment waits (edit only where it may be edited).
class UploadCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit UploadCellDelegate(QObject *parent = nullptr);
    ~UploadCellDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The room the buttons take at the right end of the cell.
    static constexpr int buttonsWidth = 48;

private:
    QIcon m_editIcon;
    QIcon m_deleteIcon;
};
