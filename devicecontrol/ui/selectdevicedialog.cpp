/*
 * Builds a dialog that chooses how the controller picks hardware: automatically, or a named unit
 * of one transport type from the controller's hardware list. The type combo lists each transport.
 * Changing it refills the name combo from that transport's device list, and changing the name
 * shows that unit's report and updates the summary label. setSelection lets a caller preset the
 * choice and selection reads it back, with both strings empty meaning Auto. OK accepts only when
 * Auto is chosen or both a type and a name are present.
 */
#include "devicecontrol/ui/selectdevicedialog.h"

#include "core/iconcache.h"
#include "device/zovhardware.h"
#include "devicecontrol/devicecontroller.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SelectDeviceDialog::SelectDeviceDialog(QWidget *parent, DeviceController *controller)
    : QDialog(parent)
    , m_controller(controller ? controller : DeviceController::instance())
{
    // The form and its signal connections must exist before the combo is filled, so that filling
    // it already drives the name list.
    buildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const QList<ZovHardware *> transports = m_controller->hardwareList();
    // Each transport gives one entry whose icon is loaded from the resource icon folder by the
    // transport's icon name.
    for (ZovHardware *hardware : transports)
        m_typeCombo->addItem(
            IconCache::icon(QStringLiteral(":/images/icons/") + hardware->iconName()),
            hardware->typeName());
    if (m_typeCombo->count() > 0)
        m_typeCombo->setCurrentIndex(0);
    // With no transports, listing cannot be chosen and the dialog is forced to Auto through
    // setSelection with empty strings.
    if (transports.isEmpty()) {
        m_fromListButton->setEnabled(false);
        setSelection(QString(), QString());
    }
    // The unit list is only choosable while "Select from list:" is.
    m_deviceList->setEnabled(m_fromListButton->isChecked());
    // The fixed-size constraint makes the dialog follow its layout's size hint, so it resizes as
    // the summary label shows or hides.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerOnScreen(this);
}

void SelectDeviceDialog::buildForm()
{
    setObjectName(QStringLiteral("SelectDeviceDialog"));
    setWindowTitle(tr("Select device"));
    resize(312, 295);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *top = new QHBoxLayout;
    auto *radios = new QVBoxLayout;
    m_autoButton = new QRadioButton(tr("Auto"), this);
    m_autoButton->setObjectName(QStringLiteral("AutoButton"));
    // Auto is checked by default. Both radio buttons share this parent, so Qt's auto-exclusivity
    // keeps exactly one of them checked.
    m_autoButton->setChecked(true);
    m_autoButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_fromListButton = new QRadioButton(tr("Select from list:"), this);
    m_fromListButton->setObjectName(QStringLiteral("FromListButton"));
    radios->addWidget(m_autoButton);
    radios->addWidget(m_fromListButton);
    top->addLayout(radios);
    m_selectedDeviceLabel = new QLabel(this);
    m_selectedDeviceLabel->setObjectName(QStringLiteral("SelectedDeviceLabel"));
    m_selectedDeviceLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Unit names come from the devices: never rich text.
    m_selectedDeviceLabel->setTextFormat(Qt::PlainText);
    top->addWidget(m_selectedDeviceLabel);
    layout->addLayout(top);

    m_deviceList = new QFrame(this);
    m_deviceList->setObjectName(QStringLiteral("DeviceList"));
    m_deviceList->setFrameShape(QFrame::NoFrame);
    auto *form = new QFormLayout(m_deviceList);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(4);
    m_typeCombo = new QComboBox(m_deviceList);
    m_typeCombo->setObjectName(QStringLiteral("TypeCombo"));
    m_nameCombo = new QComboBox(m_deviceList);
    m_nameCombo->setObjectName(QStringLiteral("NameCombo"));
    m_descriptionText = new QPlainTextEdit(m_deviceList);
    m_descriptionText->setObjectName(QStringLiteral("DescriptionText"));
    m_descriptionText->setReadOnly(true);
    // Captions are parented to the device list frame, so they are disabled and enabled along with
    // it.
    auto addRow = [form, this](const QString &text, const char *name, QWidget *field) {
        auto *label = new QLabel(text, m_deviceList);
        label->setObjectName(QLatin1String(name));
        form->addRow(label, field);
    };
    addRow(tr("Device type"), "label", m_typeCombo);
    addRow(tr("Device name"), "label_2", m_nameCombo);
    addRow(tr("Description"), "label_3", m_descriptionText);
    layout->addWidget(m_deviceList);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                       Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    // Cancel closes through rejected; OK is handled only in on_buttonBox_clicked, because accepted
    // is not connected.
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this,
            &SelectDeviceDialog::on_buttonBox_clicked);
    // The type's text variant of the index signal is gone from the current API: the text is
    // taken at the change.
    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { on_TypeCombo_currentIndexChanged(m_typeCombo->currentText()); });
    connect(m_nameCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SelectDeviceDialog::on_NameCombo_currentIndexChanged);
    connect(m_autoButton, &QRadioButton::clicked, this, &SelectDeviceDialog::on_AutoButton_clicked);
    connect(m_fromListButton, &QRadioButton::clicked, this,
            &SelectDeviceDialog::on_FromListButton_clicked);
}

// Returns the first transport whose type name matches exactly, or null when none does.
ZovHardware *SelectDeviceDialog::hardwareOfType(const QString &typeName) const
{
    for (ZovHardware *hardware : m_controller->hardwareList()) {
        if (hardware->typeName() == typeName)
            return hardware;
    }
    return nullptr;
}

void SelectDeviceDialog::on_TypeCombo_currentIndexChanged(const QString &currenttext)
{
    // Clearing the name combo sets its index to -1, which calls on_NameCombo_currentIndexChanged;
    // that call only clears the description.
    m_nameCombo->clear();
    m_descriptionText->clear();
    if (currenttext.isEmpty())
        return;
    const ZovHardware *hardware = hardwareOfType(currenttext);
    if (!hardware)
        return;
    // Names are added in device-list order, so a name combo index is also an index into
    // deviceList, which on_NameCombo_currentIndexChanged relies on.
    for (const HardwareItem &item : hardware->deviceList())
        m_nameCombo->addItem(item.key);
    if (m_nameCombo->count() > 0)
        m_nameCombo->setCurrentIndex(0);
}

void SelectDeviceDialog::on_NameCombo_currentIndexChanged(int index)
{
    m_descriptionText->clear();
    // Index -1 arrives when the combo is cleared.
    if (index < 0 || index >= m_nameCombo->count())
        return;
    const ZovHardware *hardware = hardwareOfType(m_typeCombo->currentText());
    if (!hardware)
        return;
    const QVector<HardwareItem> &items = hardware->deviceList();
    // An index beyond the transport's current device list leaves the description empty.
    if (index < items.size())
        m_descriptionText->setPlainText(items.at(index).report);
    updateSelectedDeviceLabel();
}

void SelectDeviceDialog::on_AutoButton_clicked()
{
    // Both radio handlers do the same thing, reading the checked state rather than assuming which
    // button was clicked.
    m_deviceList->setEnabled(m_fromListButton->isChecked());
    updateSelectedDeviceLabel();
}

void SelectDeviceDialog::on_FromListButton_clicked()
{
    m_deviceList->setEnabled(m_fromListButton->isChecked());
    updateSelectedDeviceLabel();
}

void SelectDeviceDialog::updateSelectedDeviceLabel()
{
    // The summary shows only in list mode with both texts present; type "Serial" and name "unit1"
    // give "Selected device:" on one line and "Serial (unit1)" on the next.
    if (m_fromListButton->isChecked() && !m_typeCombo->currentText().isEmpty()
        && !m_nameCombo->currentText().isEmpty()) {
        m_selectedDeviceLabel->setText(tr("Selected device:\n%1 (%2)")
                                           .arg(m_typeCombo->currentText(),
                                                m_nameCombo->currentText()));
        m_selectedDeviceLabel->show();
    } else {
        m_selectedDeviceLabel->hide();
    }
}

void SelectDeviceDialog::setSelection(const QString &hardware, const QString &name)
{
    if (!hardware.isEmpty() && !name.isEmpty()) {
        m_fromListButton->setChecked(true);
        // The label is set from the arguments even when the combos do not contain them.
        m_selectedDeviceLabel->setText(tr("Selected device:\n%1 (%2)").arg(hardware, name));
        m_selectedDeviceLabel->show();
        // The name is looked up only after the type is made current, because changing the type
        // refills the name combo.
        const int type = m_typeCombo->findText(hardware, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (type >= 0) {
            m_typeCombo->setCurrentIndex(type);
            const int unit =
                m_nameCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (unit >= 0)
                m_nameCombo->setCurrentIndex(unit);
        }
    } else {
        m_autoButton->setChecked(true);
        m_selectedDeviceLabel->hide();
    }
    // Keeps the list's enabled state in step with whichever radio button ends up checked.
    m_deviceList->setEnabled(m_fromListButton->isChecked());
}

void SelectDeviceDialog::selection(QString &hardware, QString &name) const
{
    // In Auto mode both strings come back empty, whatever the combos hold.
    if (m_autoButton->isChecked()) {
        hardware.clear();
        name.clear();
        return;
    }
    hardware = m_typeCombo->currentText();
    name = m_nameCombo->currentText();
}

void SelectDeviceDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // Only the OK button, which has the accept role, is handled here.
    if (m_buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    // In list mode a missing type or name brings up a warning and keeps the dialog open.
    if (m_fromListButton->isChecked()
        && (m_typeCombo->currentText().isEmpty() || m_nameCombo->currentText().isEmpty())) {
        DialogChooser::current()->warning(this, windowTitle(),
                                          tr("Please select suitable device"));
        return;
    }
    accept();
}
