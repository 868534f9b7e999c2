/*
 * Provides a scrolling form that edits the device controller's parameter model and manages named
 * presets of its values. The constructor builds the field area and a preset panel, reads the
 * presets from AppConfig and then ties the form to the model. countChanged rebuilds every row,
 * dataChanged refreshes existing fields in place, and each field edit goes through setEditedValue
 * into the model. Applying, loading a preset or resetting calls writeParameters, which disables
 * all content until the controller emits paramsSent, writeParamsRejected or paramsWriteFailed.
 * Presets are one JSON object mapping names to value maps; saving and deleting reread it from the
 * settings before changing and storing it.
 */
#include "devicecontrol/ui/deviceparameterseditor.h"

#include "core/appconfig.h"
#include "device/deviceparameter.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/deviceparametersmodel.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {
// The settings group and key under which the whole preset object is stored as JSON.
const char PresetsGroup[] = "Presets";
const char PresetListKey[] = "presetlist";
// The smallest width, in pixels, given to every parameter field.
constexpr int MinimumFieldWidth = 40;
} // namespace

DeviceParametersEditor::DeviceParametersEditor(QWidget *parent, DeviceController *controller)
    : QScrollArea(parent)
    , m_controller(controller ? controller : DeviceController::instance())
{
    // Lets the content widget stretch to the viewport's width instead of keeping its own size
    // hint.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QScrollArea{ border-width: 0 }"));

    auto *content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(4, 4, 4, 4);

    m_parametersWidget = new QWidget(content);
    m_parametersLayout = new QFormLayout(m_parametersWidget);
    m_parametersLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_parametersLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(m_parametersWidget);

    m_presetsWidget = new QWidget(content);
    auto *presetsLayout = new QFormLayout(m_presetsWidget);
    presetsLayout->setContentsMargins(0, 0, 0, 0);
    m_applyButton = makeButton(tr("Apply changes"), "ApplyButton");
    connect(m_applyButton, &QToolButton::clicked, this, &DeviceParametersEditor::writeParameters);
    presetsLayout->addRow(m_applyButton);
    // The empty field widget gives the caption a row of its own above the preset combo box.
    presetsLayout->addRow(new QLabel(tr("Presets"), m_presetsWidget), new QWidget(m_presetsWidget));
    m_presetList = new QComboBox(m_presetsWidget);
    m_presetList->setObjectName(QStringLiteral("PresetList"));
    connect(m_presetList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DeviceParametersEditor::currentPresetIndexChanged);
    presetsLayout->addRow(m_presetList);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    m_loadButton = makeButton(tr("Load"), "LoadButton");
    connect(m_loadButton, &QToolButton::clicked, this, &DeviceParametersEditor::loadPreset);
    m_saveButton = makeButton(tr("Save"), "SaveButton");
    connect(m_saveButton, &QToolButton::clicked, this, &DeviceParametersEditor::savePreset);
    m_deleteButton = makeButton(tr("Delete"), "DeleteButton");
    connect(m_deleteButton, &QToolButton::clicked, this, &DeviceParametersEditor::deletePreset);
    buttons->addWidget(m_loadButton);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_deleteButton);
    presetsLayout->addRow(buttons);
    m_resetButton = makeButton(tr("Reset to defaults"), "ResetButton");
    connect(m_resetButton, &QToolButton::clicked, this, &DeviceParametersEditor::resetToDefaults);
    presetsLayout->addRow(m_resetButton);
    contentLayout->addWidget(m_presetsWidget);

    // Presets are read and listed before the model is connected; updatePresetList already queries
    // the controller through currentPresetIndexChanged, so m_controller must be set by now.
    readPresets();
    updatePresetList();
    contentLayout->addStretch();
    setWidget(content);

    // The model belongs to the controller; the editor only listens to it and writes to it.
    m_model = m_controller->parameters();
    connect(m_model, &DeviceParametersModel::countChanged, this,
            &DeviceParametersEditor::countChanged);
    connect(m_model, &DeviceParametersModel::dataChanged, this,
            &DeviceParametersEditor::dataChanged);
    connect(m_controller, &DeviceController::paramsSent, this, &DeviceParametersEditor::paramsSent);
    // A write the device thread refused or gave up on never confirms: the form must not stay
    // locked waiting for it.
    connect(m_controller, &DeviceController::writeParamsRejected, this,
            &DeviceParametersEditor::paramsSent);
    connect(m_controller, &DeviceController::paramsWriteFailed, this,
            &DeviceParametersEditor::paramsSent);
    // Builds the first rows by hand, since the connection above only catches later count changes.
    countChanged();
}

DeviceParametersEditor::~DeviceParametersEditor() = default;

QToolButton *DeviceParametersEditor::makeButton(const QString &text, const char *name)
{
    auto *button = new QToolButton(m_presetsWidget);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

void DeviceParametersEditor::writeParameters()
{
    // Disabling the content widget locks every field and button, including the presets, until
    // paramsSent runs.
    widget()->setEnabled(false);
    m_controller->writeParameters();
}

void DeviceParametersEditor::countChanged()
{
    // A rebuild also re-enables the content, so a count change ends any pending lock.
    widget()->setEnabled(true);
    // QFormLayout::removeRow deletes the row's widgets, so old fields and their connections go
    // with it.
    while (m_parametersLayout->rowCount() > 0)
        m_parametersLayout->removeRow(0);
    for (int row = 0; row < m_model->count(); ++row) {
        const DeviceParameter *parameter = m_model->parameterAt(row);
        if (!parameter)
            continue;
        // Both bounds must be valid; a parameter missing either one gets the full range of its
        // type.
        const bool bounded = parameter->min().isValid() && parameter->max().isValid();
        QWidget *field = nullptr;
        // Types not handled below leave field null, and such a parameter gets no row.
        switch (parameter->type()) {
        case DeviceParameter::Integer: {
            auto *spin = new QSpinBox(m_parametersWidget);
            if (bounded)
                spin->setRange(parameter->min().toInt(), parameter->max().toInt());
            else
                spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            // The value is set before valueChanged is connected, so filling the form does not
            // write back into the model.
            spin->setValue(parameter->value().toInt());
            spin->setReadOnly(parameter->readOnly());
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                    &DeviceParametersEditor::intValueChanged);
            field = spin;
            break;
        }
        case DeviceParameter::Float: {
            auto *spin = new QDoubleSpinBox(m_parametersWidget);
            // The spin box keeps two decimals, so a value of 1.234 is shown and held as 1.23.
            spin->setDecimals(2);
            if (bounded)
                spin->setRange(parameter->min().toDouble(), parameter->max().toDouble());
            else
                spin->setRange(std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::max());
            spin->setValue(parameter->value().toDouble());
            spin->setReadOnly(parameter->readOnly());
            connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                    &DeviceParametersEditor::doubleValueChanged);
            field = spin;
            break;
        }
        case DeviceParameter::String: {
            auto *edit = new QLineEdit(m_parametersWidget);
            edit->setText(parameter->value().toString());
            edit->setReadOnly(parameter->readOnly());
            connect(edit, &QLineEdit::textEdited, this, &DeviceParametersEditor::textEdited);
            field = edit;
            break;
        }
        }
        if (!field)
            continue;
        field->setMinimumWidth(MinimumFieldWidth);
        // The "param" property ties a field to its parameter's name; dataChanged and
        // setEditedValue find the parameter through it.
        field->setProperty("param", parameter->name());
        // The description is the caption when it is present; otherwise the raw name is used.
        const QString label =
            parameter->description().isEmpty() ? parameter->name() : parameter->description();
        m_parametersLayout->addRow(label, field);
    }
    // With no rows, both the fields and the preset panel are hidden, and Reset is disabled.
    const bool any = m_parametersLayout->rowCount() > 0;
    m_parametersWidget->setVisible(any);
    m_presetsWidget->setVisible(any);
    m_resetButton->setEnabled(any);
    // Apply stays off until the first edit, because a rebuilt form matches the model.
    m_applyButton->setEnabled(false);
}

void DeviceParametersEditor::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QVector<int> &)
{
    // Refreshes only the fields of the changed model rows; rows without a matching field are
    // skipped.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const DeviceParameter *parameter = m_model->parameterAt(row);
        if (!parameter)
            continue;
        // A parameter of a type the form cannot show has no row, so form rows and model rows
        // need not line up: the field is found by the name it carries.
        QWidget *field = nullptr;
        // A linear scan over the form that stops at the first field carrying the parameter's name.
        for (int formRow = 0; formRow < m_parametersLayout->rowCount() && !field; ++formRow) {
            QLayoutItem *item = m_parametersLayout->itemAt(formRow, QFormLayout::FieldRole);
            if (item && item->widget()
                && item->widget()->property("param").toString() == parameter->name())
                field = item->widget();
        }
        if (!field)
            continue;
        // Setting a differing value on a spin box emits valueChanged, which runs setEditedValue;
        // QLineEdit::setText emits no textEdited.
        switch (parameter->type()) {
        case DeviceParameter::Integer:
            if (auto *spin = qobject_cast<QSpinBox *>(field))
                spin->setValue(parameter->value().toInt());
            break;
        case DeviceParameter::Float:
            if (auto *spin = qobject_cast<QDoubleSpinBox *>(field))
                spin->setValue(parameter->value().toDouble());
            break;
        case DeviceParameter::String:
            if (auto *edit = qobject_cast<QLineEdit *>(field))
                edit->setText(parameter->value().toString());
            break;
        }
    }
}

void DeviceParametersEditor::textEdited(const QString &text)
{
    setEditedValue(sender(), text);
}

void DeviceParametersEditor::intValueChanged(int value)
{
    setEditedValue(sender(), value);
}

void DeviceParametersEditor::doubleValueChanged(double value)
{
    setEditedValue(sender(), value);
}

void DeviceParametersEditor::setEditedValue(QObject *sender, const QVariant &value)
{
    // sender() is null when a slot is called directly rather than through a signal, and then
    // nothing is changed.
    if (!sender)
        return;
    // The model takes the value at once; the device gets it only when parameters are written.
    m_model->setParameter(sender->property("param").toString(), value);
    m_applyButton->setEnabled(true);
    // Index 0, "User defined", marks the form as no longer matching a preset, which disables Load
    // and Delete through currentPresetIndexChanged.
    m_presetList->setCurrentIndex(0);
}

// Also runs for rejected and failed writes, so the lock from writeParameters always has a way out.
void DeviceParametersEditor::paramsSent()
{
    widget()->setEnabled(true);
    m_applyButton->setEnabled(false);
}

void DeviceParametersEditor::resetToDefaults()
{
    // Six fixed values by parameter name; they are written to the model and sent at once, without
    // waiting for Apply.
    static const std::pair<const char *, int> defaults[] = {
        { "blacklevel", 27 }, { "gain", 0 },        { "voltage", 190 },
        { "frequency", 10 },  { "pulsewidth", 30 }, { "hi_volt", 30 },
    };
    for (const auto &entry : defaults)
        m_model->setParameter(QLatin1String(entry.first), entry.second);
    writeParameters();
}

void DeviceParametersEditor::currentPresetIndexChanged(int index)
{
    // Load needs a real preset (index above 0) and a connected, idle controller; Delete needs only
    // a preset; Save is always possible.
    m_loadButton->setEnabled(index > 0 && m_controller->connected() && !m_controller->busy());
    m_deleteButton->setEnabled(index > 0);
    m_saveButton->setEnabled(true);
}

void DeviceParametersEditor::updatePresetList()
{
    // Signals are blocked so that clearing and refilling the combo box do not call
    // currentPresetIndexChanged with passing indices.
    const bool blocked = m_presetList->blockSignals(true);
    const int current = m_presetList->currentIndex();
    m_presetList->clear();
    m_presetList->addItem(tr("User defined"));
    // Names are sorted case-sensitively and come after "User defined", which always stays at index
    // 0.
    QStringList names = m_presets.keys();
    std::sort(names.begin(), names.end());
    m_presetList->addItems(names);
    m_presetList->blockSignals(blocked);
    // The old position is kept but clamped; for example, index 3 with three entries left becomes
    // 2. The position may now name a different preset.
    const int index = qBound(0, current, m_presetList->count() - 1);
    m_presetList->setCurrentIndex(index);
    // Called by hand because setCurrentIndex emits nothing when the refill has already made that
    // index current, as with index 0.
    currentPresetIndexChanged(index);
}

void DeviceParametersEditor::readPresets()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QLatin1String(PresetsGroup));
    // A missing key gives an empty preset object.
    m_presets = config->jsonValue(QLatin1String(PresetListKey), QJsonObject());
    config->endGroup();
}

void DeviceParametersEditor::storePresets()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QLatin1String(PresetsGroup));
    config->setJson(QLatin1String(PresetListKey), m_presets);
    config->endGroup();
}

void DeviceParametersEditor::loadPreset()
{
    const QString name = m_presetList->currentText();
    // The stored object becomes a variant map that replaces the model's values, which are then
    // sent to the device.
    m_model->setValues(m_presets.value(name).toObject().toVariantMap());
    writeParameters();
}

void DeviceParametersEditor::savePreset()
{
    // The name is trimmed, so an all-blank entry counts as empty and stores nothing.
    const QString name =
        DialogChooser::current()->textInput(this, tr("Name"), tr("Please enter name")).trimmed();
    if (name.isEmpty())
        return;
    // Another editor may have changed the stored presets since this one read them.
    readPresets();
    // Keys are compared exactly, so names that differ only in case count as different presets.
    if (m_presets.contains(name)) {
        DialogChooser::current()->warning(this, tr("Name"),
                                          tr("Preset with this name already exists."));
        // The list is still refreshed, because the reread may have brought in presets saved
        // elsewhere.
        updatePresetList();
        return;
    }
    // Stores the model's current values, including edits that were never applied.
    m_presets.insert(name, QJsonObject::fromVariantMap(m_model->getValues()));
    storePresets();
    updatePresetList();
    // The new preset is selected by its first case-insensitive match in the sorted list, which
    // also enables Load and Delete.
    for (int i = 0; i < m_presetList->count(); ++i) {
        if (m_presetList->itemText(i).compare(name, Qt::CaseInsensitive) == 0) {
            m_presetList->setCurrentIndex(i);
            break;
        }
    }
}

void DeviceParametersEditor::deletePreset()
{
    if (!askYesNo(this, tr("Question"), tr("Delete preset?")))
        return;
    // The name is taken before rereading; if it is no longer stored, remove does nothing and the
    // store is rewritten unchanged.
    const QString name = m_presetList->currentText();
    readPresets();
    m_presets.remove(name);
    storePresets();
    updatePresetList();
}
