#pragma once

#include <QDialog>

class DeviceController;
class QAbstractButton;
class QComboBox;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class ZovHardware;

// The choice between the automatic device search and one transport with one of its units.
class SelectDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    // A dialog over the given controller's transports (null: the program's controller).
    explicit SelectDeviceDialog(QWidget *parent = nullptr, DeviceController *controller = nullptr);

    // Pre-sets the dialog from a stored preference; two empty texts mean the automatic search.
    void setSelection(const QString &hardware, const QString &name);
    // The choice; two empty texts for "Auto".
    void selection(QString &hardware, QString &name) const;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_TypeCombo_currentIndexChanged(const QString &currenttext);
    void on_NameCombo_currentIndexChanged(int index);
    void on_AutoButton_clicked();
    void on_FromListButton_clicked();

private:
    void buildForm();
    void updateSelectedDeviceLabel();
    ZovHardware *hardwareOfType(const QString &typeName) const;

    DeviceController *m_controller;
    QRadioButton *m_autoButton;
    QRadioButton *m_fromListButton;
    QLabel *m_selectedDeviceLabel;
    QFrame *m_deviceList;
    QComboBox *m_typeCombo;
    QComboBox *m_nameCombo;
    QPlainTextEdit *m_descriptionText;
    QDialogButtonBox *m_buttonBox;
};
