/*
 * Lets the user pick which finger sectors and parameters go into a parameter table, then runs the
 * export. The constructor fills two check lists, all rows checked: one with a "Whole image" row
 * plus one row per sector name, one with a row per catalogue property. It sizes the lists to their
 * rows and fixes the dialog size. A click toggles a row, the four buttons check or clear a whole
 * list, and OK is refused while either list has nothing checked; exportOneFingerParams reads the
 * check marks only while the file is written.
 */
#include "reports/ui/exportfingerparamsdialog.h"

#include "data/fingerproperty.h"
#include "data/fingerpropertylist.h"
#include "reports/baseoutfile.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include "ui_exportfingerparamsdialog.h"

#include <QPushButton>

namespace {

void addCheckedRow(QListWidget *list, const QString &text)
{
    auto *item = new QListWidgetItem(text, list);
    // Rows change only through a click on the row and the buttons.
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
}

void fitListToRows(QListWidget *list)
{
    // An empty list has no index(0, 0) to measure, so it keeps its size.
    if (list->count() == 0)
        return;
    const int frame = 2 * list->frameWidth();
    const QSize row = list->sizeHintForIndex(list->model()->index(0, 0));
    // Width is 1.5 times the widest entry plus both frame edges; height is one row per entry, so 6
    // rows of 20 px with a 1 px frame give 122 px and nothing scrolls.
    list->setMinimumSize(int(1.5 * list->sizeHintForColumn(0)) + frame,
                         row.height() * list->count() + frame);
}

void checkAll(QListWidget *list, Qt::CheckState state)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(state);
}

} // namespace

ExportFingerParamsDialog::ExportFingerParamsDialog(const QStringList &sectorNames, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ExportFingerParamsDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (!sectorNames.isEmpty()) {
        addCheckedRow(ui->SectorsList, tr("Whole image"));
        for (const QString &name : sectorNames)
            addCheckedRow(ui->SectorsList, name);
        fitListToRows(ui->SectorsList);
        connect(ui->SectorsList, &QListWidget::itemClicked, this,
                &ExportFingerParamsDialog::onItemClicked);
        for (const QString &name : FingerPropertyList::instance()->propertyNames())
            addCheckedRow(ui->ParamsList, name);
        fitListToRows(ui->ParamsList);
        connect(ui->ParamsList, &QListWidget::itemClicked, this,
                &ExportFingerParamsDialog::onItemClicked);
    }
    // Comes after the lists are fitted, so the fixed size includes their minimum sizes.
    setFixedSize(layout()->sizeHint());
    centerOnScreen(this);
}

ExportFingerParamsDialog::~ExportFingerParamsDialog() = default;

QVector<int> ExportFingerParamsDialog::selectedSectors() const
{
    QVector<int> sectors;
    for (int row = 0; row < ui->SectorsList->count(); ++row)
        if (ui->SectorsList->item(row)->checkState() == Qt::Checked)
            sectors.append(row - 1);
    return sectors;
}

QStringList ExportFingerParamsDialog::selectedParams() const
{
    const QVector<FingerProperty *> &properties = FingerPropertyList::instance()->properties();
    QStringList names;
    // Rows are matched to the catalogue by position, and the loop stops at the shorter of the list
    // and the catalogue.
    for (int row = 0; row < ui->ParamsList->count() && row < properties.size(); ++row)
        if (ui->ParamsList->item(row)->checkState() == Qt::Checked)
            names.append(properties.at(row)->propertyName());
    return names;
}

void ExportFingerParamsDialog::onItemClicked(QListWidgetItem *item)
{
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ExportFingerParamsDialog::on_SelectAllSectorsButton_clicked()
{
    checkAll(ui->SectorsList, Qt::Checked);
}

void ExportFingerParamsDialog::on_UnselectAllSectorsButton_clicked()
{
    checkAll(ui->SectorsList, Qt::Unchecked);
}

void ExportFingerParamsDialog::on_SelectAllParamsButton_clicked()
{
    checkAll(ui->ParamsList, Qt::Checked);
}

void ExportFingerParamsDialog::on_UnselectAllParamsButton_clicked()
{
    checkAll(ui->ParamsList, Qt::Unchecked);
}

void ExportFingerParamsDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // Only the accept button is checked here; any other button returns without doing anything in
    // this slot.
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    if (selectedSectors().isEmpty() || selectedParams().isEmpty()) {
        DialogChooser::current()->information(this, windowTitle(),
                                              tr("Please select at least one parameter and "
                                                 "sector"));
        return;
    }
    accept();
}

bool exportOneFingerParams(QWidget *parent, const QStringList &sectorNames,
                           const QString &suggestedFileName, const QList<DataFile *> &experiments,
                           const OneFingerTableWriter &writeTable)
{
    if (!writeTable)
        return false;
    ExportFingerParamsDialog dialog(sectorNames, parent);
    // With no sector names the dialog is never shown, and writeTable receives empty sector and
    // parameter lists.
    if (!sectorNames.isEmpty() && dialog.exec() != QDialog::Accepted)
        return false;
    // The lambda takes the dialog by reference, so the dialog must still exist when the lambda
    // runs; it reads the check marks at writing time.
    return exportTableFile(parent, suggestedFileName, [&](BaseOutFile *out) {
        writeTable(out, experiments, dialog.selectedSectors(), dialog.selectedParams());
    });
}
