#include "plot/loneplotscaledialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

LonePlotScaleDialog::LonePlotScaleDialog(QWidget *parent)
    : QDialog(parent)
    , m_yMinEdit(new QDoubleSpinBox(this))
    , m_yMaxEdit(new QDoubleSpinBox(this))
    , m_manualScaleCheck(new QCheckBox(tr("Manual scale"), this))
{
    setObjectName(QStringLiteral("LonePlotScaleDialog"));
    setWindowTitle(tr("Y Axis"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(248, 134);

    m_yMinEdit->setObjectName(QStringLiteral("YMinEdit"));
    m_yMinEdit->setRange(-100000, 100000);
    m_yMaxEdit->setObjectName(QStringLiteral("YMaxEdit"));
    m_yMaxEdit->setRange(-100000, 100000);
    m_manualScaleCheck->setObjectName(QStringLiteral("ManualScaleCheck"));

    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(4);
    form->addRow(m_manualScaleCheck);
    auto *minimumLabel = new QLabel(tr("Minimum"), this);
    minimumLabel->setObjectName(QStringLiteral("label"));
    form->addRow(minimumLabel, m_yMinEdit);
    auto *maximumLabel = new QLabel(tr("Maximum"), this);
    maximumLabel->setObjectName(QStringLiteral("label_2"));
    form->addRow(maximumLabel, m_yMaxEdit);

    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QMetaObject::connectSlotsByName(this);
}

void LonePlotScaleDialog::on_YMinEdit_valueChanged(double)
{
    m_manualScaleCheck->setChecked(true);
}

void LonePlotScaleDialog::on_YMaxEdit_valueChanged(double)
{
    m_manualScaleCheck->setChecked(true);
}
