/*
 * Builds and runs the label dialog: a name field over a row of hour, minute and second spin boxes,
 * with OK and Cancel. setMaxTime sizes and shows the boxes for the largest allowed position. Every
 * value change runs keepWithinMaximum, which pulls the total back to that limit. time() sums the
 * boxes to seconds, and accept() refuses an empty name. The caller sets the maximum before exec so
 * that the ranges fit the series, because the constructor starts from a maximum of zero.
 */
#include "compare/ui/timelabeldialog.h"

#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

TimeLabelDialog::TimeLabelDialog(QWidget *parent)
    : QDialog(parent)
    , m_name(new QLineEdit(this))
    , m_hours(new QSpinBox(this))
    , m_minutes(new QSpinBox(this))
    , m_seconds(new QSpinBox(this))
{
    setWindowTitle(tr("Label"));
    auto *layout = new QFormLayout(this);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_hours->setObjectName(QStringLiteral("HourSpin"));
    m_minutes->setObjectName(QStringLiteral("MinuteSpin"));
    m_seconds->setObjectName(QStringLiteral("SecondSpin"));
    m_hours->setSuffix(tr(" hour"));
    m_minutes->setSuffix(tr(" minute"));
    m_seconds->setSuffix(tr(" second"));
    auto *position = new QWidget(this);
    auto *row = new QHBoxLayout(position);
    row->setSpacing(4);
    row->setContentsMargins(0, 0, 0, 0);
    for (QSpinBox *box : { m_hours, m_minutes, m_seconds }) {
        row->addWidget(box);
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &TimeLabelDialog::keepWithinMaximum);
    }
    row->addStretch();
    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addRow(tr("Label"), m_name);
    layout->addRow(tr("Position"), position);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TimeLabelDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // With a maximum of zero the hour and minute boxes are hidden and the seconds box is limited
    // to 0 until the caller sets the real limit.
    setMaxTime(0);
    centerOnScreen(this);
}

void TimeLabelDialog::setMaxTime(int seconds)
{
    // A negative limit counts as zero. Example: 3725 gives hours 0..1 with minutes and seconds
    // 0..59; 125 hides the hours and gives minutes 0..2 and seconds 0..59; 45 hides both and gives
    // seconds 0..45.
    m_maxTime = std::max(seconds, 0);
    const int hours = m_maxTime / 3600;
    const int minutes = m_maxTime % 3600 / 60;
    // Every position up to the maximum can be reached: below a full hour or minute the box
    // offers all 60 values, and the total is corrected to the maximum.
    m_hours->setVisible(hours != 0);
    m_hours->setRange(0, hours);
    m_minutes->setVisible(hours != 0 || minutes != 0);
    m_minutes->setRange(0, hours != 0 ? 59 : minutes);
    m_seconds->setRange(0, hours != 0 || minutes != 0 ? 59 : m_maxTime % 60);
}

int TimeLabelDialog::exec()
{
    return QDialog::exec();
}

int TimeLabelDialog::time() const
{
    // The sum can pass the maximum only until keepWithinMaximum, run on each change, corrects it.
    return m_hours->value() * 3600 + m_minutes->value() * 60 + m_seconds->value();
}

QString TimeLabelDialog::labelText() const
{
    return m_name->text().trimmed();
}

void TimeLabelDialog::accept()
{
    // The name is checked after trimming, so a name of spaces alone also keeps the dialog open.
    if (labelText().isEmpty()) {
        DialogChooser::current()->information(this, tr("Edit label"), tr("Please enter name"));
        m_name->setFocus();
        return;
    }
    QDialog::accept();
}

void TimeLabelDialog::keepWithinMaximum()
{
    // Example: the maximum is 3725 (1:02:05) and the hours are 1. Setting the minutes to 59 gives
    // 7140, so the boxes become 1, 2 and 5. The blockers keep these three setValue calls from
    // running this slot again partway through the correction.
    if (time() <= m_maxTime)
        return;
    const QSignalBlocker hours(m_hours);
    const QSignalBlocker minutes(m_minutes);
    const QSignalBlocker seconds(m_seconds);
    m_hours->setValue(m_maxTime / 3600);
    m_minutes->setValue(m_maxTime % 3600 / 60);
    m_seconds->setValue(m_maxTime % 60);
}
