/*
 * Paints the status column of the upload table. Rows that are uploaded or uploading, calibration
 * scans, and any index whose model is not an UploadModel get the plain cell. Every other row gives
 * the rightmost buttonsWidth pixels to a delete icon and, where offline edit is allowed, an edit
 * icon to its left. UploadTableWidget hit-tests those same positions.
 */
#include "lists/ui/uploadcelldelegate.h"

#include "lists/uploaditem.h"
#include "lists/uploadmodel.h"

#include <QPainter>

UploadCellDelegate::UploadCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_editIcon(QStringLiteral(":/images/icons/square-edit-outline.svg"))
    , m_deleteIcon(QStringLiteral(":/images/icons/delete.svg"))
{ }

UploadCellDelegate::~UploadCellDelegate() = default;

void UploadCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    cell.state &= ~QStyle::State_HasFocus;
    initStyleOption(&cell, index);

    const auto *model = qobject_cast<const UploadModel *>(index.model());
    const int row = index.row();
    // Without an UploadModel the status counts as uploaded, so the condition below returns before
    // model is dereferenced.
    const UploadItem::Status status = model ? model->statusAt(row) : UploadItem::UPLOADED;
    if (status == UploadItem::UPLOADED || status == UploadItem::UPLOADING
        || model->typeAt(row) == ExperimentTypes::CALIBRATION_SCAN) {
        QStyledItemDelegate::paint(painter, cell, index);
        return;
    }

    // Example: a cell 200 wide starting at x 0 becomes 152 wide, so right is 151; the edit icon
    // then takes x 155 to 170 and the delete icon x 179 to 194.
    cell.rect.adjust(0, 0, -buttonsWidth, 0);
    QStyledItemDelegate::paint(painter, cell, index);
    const int right = cell.rect.right();
    const int middle = (cell.rect.top() + cell.rect.bottom()) / 2;
    if (model->isOfflineEditAt(row))
        m_editIcon.paint(painter, QRect(QPoint(right + 4, middle - 8), QSize(16, 16)),
                         Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    m_deleteIcon.paint(painter, QRect(QPoint(right + 28, middle - 8), QSize(16, 16)),
                       Qt::AlignCenter, QIcon::Normal, QIcon::Off);
}
