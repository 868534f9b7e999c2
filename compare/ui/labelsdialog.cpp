/*
 * A dialog that lists the labelled plot points as time and text rows and lets the user add labels
 * at intervals or at a chosen time, edit or delete them, or pick one to go to. It works on its own
 * copy of the points; each change edits that copy and marks the window modified. Rows carry their
 * point's index in the time cell's user role, so table rows and point indices need not match.
 * setReadOnly and setDeleteDisabled only set flags that are applied when the buttons are next
 * enabled.
 */
#include "compare/ui/labelsdialog.h"

#include "compare/ui/addlabelrequest.h"
#include "compare/ui/labelsintervaldialog.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

LabelsDialog::LabelsDialog(QWidget *parent)
    : QDialog(parent)
    , m_table(new QTableWidget(0, 2, this))
    , m_addLabels(new QPushButton(tr("Add labels"), this))
    , m_addLabel(new QPushButton(tr("Add label"), this))
    , m_edit(new QPushButton(tr("Edit"), this))
    , m_delete(new QPushButton(tr("Delete"), this))
    , m_goto(new QPushButton(tr("Go to"), this))
{
    setObjectName(QStringLiteral("LabelsDialog"));
    setWindowTitle(tr("Labels [*]"));
    resize(500, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);

    m_table->setObjectName(QStringLiteral("LabelsTable"));
    m_table->setHorizontalHeaderLabels({ tr("Time"), tr("Text") });
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setHighlightSections(false);
    m_table->setCornerButtonEnabled(true);
    layout->addWidget(m_table);

    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    m_addLabels->setObjectName(QStringLiteral("AddLabelsButton"));
    m_addLabel->setObjectName(QStringLiteral("AddLabelButton"));
    m_edit->setObjectName(QStringLiteral("EditButton"));
    m_delete->setObjectName(QStringLiteral("DeleteButton"));
    m_goto->setObjectName(QStringLiteral("GotoButton"));
    for (QPushButton *button : { m_addLabels, m_addLabel, m_edit, m_delete }) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    row->addStretch();
    m_goto->setAutoDefault(false);
    row->addWidget(m_goto);
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    setTabOrder(m_table, m_addLabels);
    setTabOrder(m_addLabels, m_addLabel);
    setTabOrder(m_addLabel, m_edit);
    setTabOrder(m_edit, m_delete);
    setTabOrder(m_delete, m_goto);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The dialog closes as soon as Go to is pressed.
    connect(m_goto, &QPushButton::pressed, this, &QDialog::accept);
    // Connects the on_<object name>_<signal> slots below, so the object names set above must stay
    // as they are.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    centerOnScreen(this);
    // Edit, Delete and Go to wait for a selection; Add labels stays hidden until
    // showAddLabelsButton.
    m_edit->setEnabled(false);
    m_delete->setEnabled(false);
    m_goto->setEnabled(false);
    m_addLabels->hide();
    // The "[*]" in the title shows only while the window is marked modified.
    setWindowModified(false);
}

void LabelsDialog::setPoints(const PlotPoints &points)
{
    m_points = points;
    updateTable();
}

void LabelsDialog::showAddLabelsButton()
{
    m_addLabels->show();
}

// Takes effect when the buttons are next enabled, on setPoints or a selection change.
void LabelsDialog::setReadOnly()
{
    m_readOnly = true;
}

void LabelsDialog::setDeleteDisabled()
{
    m_deleteDisabled = true;
}

void LabelsDialog::updateTable()
{
    // Rebuilt from scratch with one row per point that has a label, so rows and point indices
    // differ whenever a point has none. The time cell keeps the point index in its user role;
    // times are seconds since the epoch, shown as hh:mm:ss in local time.
    m_table->setRowCount(0);
    for (int i = 0; i < m_points.size(); ++i) {
        const PlotPoint &point = m_points.at(i);
        if (point.label.isEmpty())
            continue;
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        auto *time = new QTableWidgetItem(
            QDateTime::fromSecsSinceEpoch(point.time).toString(QStringLiteral("hh:mm:ss")));
        time->setData(Qt::UserRole, i);
        m_table->setItem(row, 0, time);
        m_table->setItem(row, 1, new QTableWidgetItem(point.label));
    }
    // Rebuilding drops the selection, so the buttons are set again here.
    on_LabelsTable_itemSelectionChanged();
}

int LabelsDialog::currentRow() const
{
    // The current row is the one the user last chose, whichever cells are selected.
    int row = m_table->currentRow();
    // Without a current row that has a cell, the first selected cell's row is used; -1 when
    // neither exists.
    if (row < 0 || !m_table->item(row, 0)) {
        const QList<QTableWidgetItem *> selected = m_table->selectedItems();
        row = selected.isEmpty() ? -1 : selected.first()->row();
    }
    return row >= 0 && m_table->item(row, 0) ? row : -1;
}

int LabelsDialog::chosenIndex() const
{
    const int row = currentRow();
    // The point index behind the chosen row, read from its time cell, or -1.
    return row < 0 ? -1 : m_table->item(row, 0)->data(Qt::UserRole).toInt();
}

void LabelsDialog::on_LabelsTable_itemSelectionChanged()
{
    const bool selected = !m_table->selectedItems().isEmpty();
    m_edit->setEnabled(selected && !m_readOnly);
    m_delete->setEnabled(selected && !m_readOnly && !m_deleteDisabled);
    m_goto->setEnabled(selected);
}

void LabelsDialog::on_DeleteButton_clicked()
{
    if (!askYesNo(this, tr("Question"), tr("Delete label ?")))
        return;
    // A set, because each row has two selectable cells; greater puts the highest row first.
    std::set<int, std::greater<int>> rows;
    for (const QTableWidgetItem *item : m_table->selectedItems())
        rows.insert(item->row());
    // From the bottom up, so that the rows still to go keep their numbers.
    for (int row : rows) {
        const int index = m_table->item(row, 0)->data(Qt::UserRole).toInt();
        // Only the point's label is cleared; the point stays in the list.
        if (index >= 0 && index < m_points.size())
            m_points[index].label.clear();
        m_table->removeRow(row);
    }
    setWindowModified(true);
}

void LabelsDialog::on_EditButton_clicked()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const int index = m_table->item(row, 0)->data(Qt::UserRole).toInt();
    if (index < 0 || index >= m_points.size())
        return;
    const QString text = DialogChooser::current()->textInput(
        this, tr("Label"), tr("Please enter label"), false, m_points.at(index).label);
    // A label cannot be emptied here; Delete does that.
    if (text.isEmpty())
        return;
    m_points[index].label = text;
    if (QTableWidgetItem *cell = m_table->item(row, 1))
        cell->setText(text);
    setWindowModified(true);
}

void LabelsDialog::on_AddLabelsButton_clicked()
{
    if (m_points.isEmpty())
        return;
    LabelsIntervalDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's interval is multiplied by 60 to match the points' times in seconds.
    const qint64 interval = qint64(dialog.interval()) * 60;
    const QString suffix = dialog.suffix();
    qint64 reference = m_points.first().time;
    int counter = 1;
    // Each interval runs from the point labelled last, not on a fixed grid.
    for (PlotPoint &point : m_points) {
        // Points at 0, 30, 60, 90, 130 and 180 s with a 60 s interval label 60 as 1 and 130 as 2;
        // the first point itself is passed over unless the interval is 0. Hit points lose any
        // earlier label, the others keep theirs.
        if (point.time < reference + interval)
            continue;
        point.label = QStringLiteral("%1 %2").arg(QString::number(counter), suffix);
        ++counter;
        reference = point.time;
    }
    setWindowModified(true);
    updateTable();
}

void LabelsDialog::on_AddLabelButton_clicked()
{
    if (m_points.isEmpty())
        return;
    const std::unique_ptr<AddLabelRequest> request = AddLabelRequest::create(this);
    // The request may offer offsets up to the span from the first to the last point, clamped to
    // the int range.
    request->setMaxTime(int(std::clamp<qint64>(m_points.last().time - m_points.first().time, 0,
                                               std::numeric_limits<int>::max())));
    if (request->exec() != QDialog::Accepted)
        return;
    const qint64 target = m_points.first().time + request->time();
    const QString text = request->labelText();
    // The first point in list order at or after the target takes the text; an empty text changes
    // no point, yet the window is still marked modified.
    for (PlotPoint &point : m_points) {
        if (point.time >= target) {
            if (!text.isEmpty())
                point.label = text;
            break;
        }
    }
    setWindowModified(true);
    updateTable();
}
