/*
 * Builds a fixed-size form that asks for a whole-minute interval and a text suffix, and returns
 * both through interval() and suffix() once exec() has finished. The spin box and line edit are
 * created in the initializer list, so both getters can read them at any time. OK and Cancel are
 * wired to accept and reject.
 */
#include "compare/ui/labelsintervaldialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

LabelsIntervalDialog::LabelsIntervalDialog(QWidget *parent)
    : QDialog(parent)
    , m_interval(new QSpinBox(this))
    , m_suffix(new QLineEdit(this))
{
    setObjectName(QStringLiteral("LabelsIntervalDialog"));
    setWindowTitle(tr("Labels interval"));
    resize(295, 103);
    auto *layout = new QFormLayout(this);
    layout->setObjectName(QStringLiteral("formLayout"));
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);

    m_interval->setObjectName(QStringLiteral("IntervalSpinBox"));
    // The range keeps interval() between 1 and 10000; zero and negative values cannot be entered.
    m_interval->setRange(1, 10000);
    m_interval->setSingleStep(1);
    m_interval->setValue(5);
    m_interval->setSuffix(tr(" minutes"));
    m_suffix->setObjectName(QStringLiteral("SuffixEdit"));
    m_suffix->setText(tr("Label"));
    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addRow(new QLabel(tr("Interval"), this), m_interval);
    layout->addRow(new QLabel(tr("Suffix"), this), m_suffix);
    // Row 2 is the third row, after the two addRow calls above; the button box takes its label
    // column instead of a label-field pair.
    layout->setWidget(2, QFormLayout::LabelRole, buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // SetFixedSize fixes the dialog at the layout's size hint, which overrides the resize above
    // and stops the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int LabelsIntervalDialog::interval() const
{
    return m_interval->value();
}

QString LabelsIntervalDialog::suffix() const
{
    return m_suffix->text();
}
