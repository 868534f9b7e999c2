/*
 * Collects a label's name and a position that cannot pass the series' end. The caller sets the end
 * with setMaximumSeconds before running the dialog; that bounds each spin box and hides the hour
 * and minute boxes the end does not need. timeChanged pulls any position past the end back to the
 * end itself. OK accepts only when the trimmed name is not empty.
 */
#include "reports/ui/addlabeldialog.h"

#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include "ui_addlabeldialog.h"

#include <QPushButton>

AddLabelDialog::AddLabelDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AddLabelDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Any change to any of the three boxes rechecks the whole position against the end.
    for (QSpinBox *spin : { ui->HourSpin, ui->MinuteSpin, ui->SecondSpin }) {
        spin->setMinimum(0);
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &AddLabelDialog::timeChanged);
    }
    setFixedSize(layout()->sizeHint());
    centerOnScreen(this);
}

AddLabelDialog::~AddLabelDialog() = default;

void AddLabelDialog::setMaximumSeconds(int seconds)
{
    m_maximumSeconds = std::max(seconds, 0);
    // Example: 3725 seconds gives 1 hour and a rest of 125, which holds 2 whole minutes.
    const int hours = m_maximumSeconds / 3600;
    const int rest = m_maximumSeconds - hours * 3600;
    const int minutes = rest / 60;
    ui->HourSpin->setVisible(hours != 0);
    ui->HourSpin->setMaximum(hours);
    // Every position up to the end must be reachable: the minute box shows whenever the hour box
    // does, and whole minutes of seconds are allowed whenever the end is a minute or more away.
    ui->MinuteSpin->setVisible(hours != 0 || minutes != 0);
    ui->MinuteSpin->setMaximum(hours != 0 ? 60 : minutes);
    ui->SecondSpin->setMaximum(m_maximumSeconds >= 60 ? 60 : rest);
}

int AddLabelDialog::seconds() const
{
    return ui->HourSpin->value() * 3600 + ui->MinuteSpin->value() * 60 + ui->SecondSpin->value();
}

QString AddLabelDialog::name() const
{
    return ui->NameEdit->text().trimmed();
}

void AddLabelDialog::timeChanged(int)
{
    if (seconds() <= m_maximumSeconds)
        return;
    const int maximum = m_maximumSeconds;
    // Without the blockers, each setValue below would emit valueChanged and re-enter timeChanged
    // while the position is only partly updated.
    const QSignalBlocker hours(ui->HourSpin);
    const QSignalBlocker minutes(ui->MinuteSpin);
    const QSignalBlocker secondsBlocker(ui->SecondSpin);
    // Example: with an end of 125 and 0:03:00 entered, the boxes become 0, 2 and 5.
    ui->HourSpin->setValue(maximum / 3600);
    ui->MinuteSpin->setValue(maximum % 3600 / 60);
    ui->SecondSpin->setValue(maximum % 60);
}

void AddLabelDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // Only the accept button is checked here.
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    if (name().isEmpty()) {
        DialogChooser::current()->information(this, tr("Edit label"), tr("Please enter name"));
        ui->NameEdit->setFocus();
        return;
    }
    accept();
}
