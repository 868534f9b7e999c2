#pragma once

#include <QJsonObject>
#include <QScrollArea>
#include <QVariant>

class DeviceController;
class DeviceParametersModel;
class QComboBox;
class QFormLayout;
class QToolButton;

// The form of the connected camera's parameters: one row per parameter, "Apply changes" to send
// them, "Reset to defaults", and named presets kept in the settings (group "Presets", key
// "presetlist"). Edits change the controller's model at once; the device gets them only when
// they are applied, a preset is loaded or the defaults are restored.
class DeviceParametersEditor : public QScrollArea
{
    Q_OBJECT

public:
    // An editor of the given controller's parameters (null: the program's controller).
    explicit DeviceParametersEditor(QWidget *parent = nullptr,
                                    DeviceController *controller = nullptr);
    ~DeviceParametersEditor() override;

private slots:
    void writeParameters();
    void countChanged();
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>());
    void textEdited(const QString &text);
    void intValueChanged(int value);
    void doubleValueChanged(double value);
    void paramsSent();
    void resetToDefaults();
    void currentPresetIndexChanged(int index);
    void loadPreset();
    void savePreset();
    void deletePreset();

private:
    void readPresets();
    void storePresets();
    void updatePresetList();
    void setEditedValue(QObject *sender, const QVariant &value);
    QToolButton *makeButton(const QString &text, const char *name);

    DeviceController *m_controller;
    DeviceParametersModel *m_model = nullptr;
    QWidget *m_parametersWidget;
    QFormLayout *m_parametersLayout;
    QWidget *m_presetsWidget;
    QToolButton *m_applyButton;
    QComboBox *m_presetList;
    QToolButton *m_loadButton;
    QToolButton *m_saveButton;
    QToolButton *m_deleteButton;
    QToolButton *m_resetButton;
    QJsonObject m_presets;
};
