/*
 * A table view over its own UploadModel that draws column 1 through UploadCellDelegate and turns
 * clicks and hovers on that delegate's icons into a signal and tool tips. A hit test first finds
 * the status cell under the position and keeps it only while its row is NOT_UPLOADED. It then
 * checks the delete area, and the edit area only where offline edit is allowed. Both areas are
 * measured from the right edge of the full cell and match where the delegate paints its icons.
 */
#include "lists/ui/uploadtablewidget.h"

#include "core/iconcache.h"
#include "lists/ui/uploadcelldelegate.h"
#include "lists/uploadmodel.h"

#include <QHeaderView>
#include <QMouseEvent>

UploadTableWidget::UploadTableWidget(QWidget *parent)
    : QTableView(parent)
    , m_model(new UploadModel(this))
    , m_delegate(new UploadCellDelegate(this))
{
    // The signal's argument travels in queued connections and spies.
    qRegisterMetaType<UploadTableWidget::EditButtonKind>();
    m_model->setUploadedIcon(
        IconCache::icon(QStringLiteral(":/images/icons/check-circle-outline_green.svg")));
    m_model->setUploadingIcon(IconCache::icon(QStringLiteral(":/images/icons/cloud-upload.svg")));
    m_model->setErrorIcon(
        IconCache::icon(QStringLiteral(":/images/icons/alert-circle-outline_red.svg")));
    setModel(m_model);
    // Display only: all interaction goes through the mouse handlers below.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setSelectionBehavior(SelectRows);
    setFocusPolicy(Qt::NoFocus);
    setAlternatingRowColors(true);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setIconSize(QSize(16, 16));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setVisible(false);
    verticalHeader()->setHighlightSections(false);
    // The font height plus 6, and at least 22, so a 16-pixel icon fits in every row.
    verticalHeader()->setDefaultSectionSize(qMax(fontMetrics().height() + 6, 22));
    // Needed so that mouseMoveEvent arrives with no button pressed and the tool tips follow the
    // pointer.
    setMouseTracking(true);
    // Column 1 is the status column that buttonCellAt checks.
    setItemDelegateForColumn(1, m_delegate);
}

UploadTableWidget::~UploadTableWidget() = default;

void UploadTableWidget::reload()
{
    m_model->reload();
    setColumnWidth(0, 350);
}

QRect UploadTableWidget::deleteButtonArea(const QRect &cell)
{
    // For a cell whose right edge is 199, delete covers x 179 to 195 and edit covers 155 to 171,
    // the same spans the delegate's 16-pixel icons take.
    return QRect(QPoint(cell.right() - 20, cell.top()), QPoint(cell.right() - 4, cell.bottom()));
}

QRect UploadTableWidget::editButtonArea(const QRect &cell)
{
    return QRect(QPoint(cell.right() - 44, cell.top()), QPoint(cell.right() - 28, cell.bottom()));
}

bool UploadTableWidget::buttonCellAt(const QPoint &position, QRect &cell, int &row) const
{
    const QModelIndex index = indexAt(position);
    // Other columns, rows with any other status, and empty space have no buttons that react.
    if (!index.isValid() || index.column() != 1
        || m_model->statusAt(index.row()) != UploadItem::NOT_UPLOADED)
        return false;
    row = index.row();
    cell = visualRect(index);
    return true;
}

int UploadTableWidget::buttonAt(const QPoint &position, int &row) const
{
    QRect cell;
    if (!buttonCellAt(position, cell, row))
        return -1;
    if (deleteButtonArea(cell).contains(position))
        return DeleteButton;
    // Counted only where the model allows offline edit, which is also the only case in which the
    // edit icon is painted.
    if (editButtonArea(cell).contains(position) && m_model->isOfflineEditAt(row))
        return EditButton;
    return -1;
}

void UploadTableWidget::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    int row = -1;
    // A press between or beside the icons emits nothing.
    const int button = buttonAt(event->localPos().toPoint(), row);
    if (button >= 0)
        emit clickOnCellButton(EditButtonKind(button), row);
}

void UploadTableWidget::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    int row = -1;
    switch (buttonAt(event->localPos().toPoint(), row)) {
    case DeleteButton:
        setToolTip(tr("Delete"));
        break;
    case EditButton:
        setToolTip(tr("Edit"));
        break;
    default:
        // The tip is cleared as soon as the pointer is off both buttons; leaveEvent clears it when
        // the pointer leaves the table.
        setToolTip(QString());
        break;
    }
}

void UploadTableWidget::leaveEvent(QEvent *event)
{
    QTableView::leaveEvent(event);
    setToolTip(QString());
}
