/*
 * Builds the axis-range dialog from its form and keeps OK enabled only while the input is usable:
 * the manual switch is shown and unchecked, or the low end is below the high end. Editing either
 * end checks the switch. The check runs again when the dialog is shown, because callers set values
 * or hide the switch beforehand.
 */
#include "loneplotscaledialog.h"

#include "ui_loneplotscaledialog.h"

#include "widgets/guihelpers.h"

#include <QPushButton>

LonePlotScaleDialog::LonePlotScaleDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LonePlotScaleDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A fixed size constraint pins the dialog to its layout's size hint, so the user cannot resize
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(ui->ManualScaleCheck, &QCheckBox::toggled, this, &LonePlotScaleDialog::updateOkButton);
    updateOkButton();
    centerOnScreen(this);
}

LonePlotScaleDialog::~LonePlotScaleDialog() = default;

QDoubleSpinBox *LonePlotScaleDialog::yMinEdit() const
{
    return ui->YMinEdit;
}

QDoubleSpinBox *LonePlotScaleDialog::yMaxEdit() const
{
    return ui->YMaxEdit;
}

QCheckBox *LonePlotScaleDialog::manualScaleCheck() const
{
    return ui->ManualScaleCheck;
}

void LonePlotScaleDialog::on_YMinEdit_valueChanged(double)
{
    // Checking fires toggled, which already updates OK; the direct call covers a switch that was
    // already checked.
    ui->ManualScaleCheck->setChecked(true);
    updateOkButton();
}

void LonePlotScaleDialog::on_YMaxEdit_valueChanged(double)
{
    ui->ManualScaleCheck->setChecked(true);
    updateOkButton();
}

void LonePlotScaleDialog::showEvent(QShowEvent *event)
{
    // The caller may have hidden the switch or set the values without a change signal.
    updateOkButton();
    QDialog::showEvent(event);
}

void LonePlotScaleDialog::updateOkButton()
{
    // A hidden switch never counts as off, so OK then depends on order alone: min 5 and max 5
    // disable it, and min 4 and max 5 enable it.
    const bool manualOff = !ui->ManualScaleCheck->isHidden() && !ui->ManualScaleCheck->isChecked();
    const bool ordered = ui->YMinEdit->value() < ui->YMaxEdit->value();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(manualOff || ordered);
}
