#pragma once

#include <QDialog>
#include <QSharedPointer>

class LabelItem;
class QAbstractButton;
class QLineEdit;
class RColorPicker;

// Asks for one label's name and colour.
class editCardLabelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit editCardLabelDialog(QWidget *parent = nullptr);
    ~editCardLabelDialog() override;

    void setLabelItem(const QSharedPointer<LabelItem> &label);
    // A new label (id -1) with the name as typed and the picker's colour.
    QSharedPointer<LabelItem> labelItem() const;

    QLineEdit *nameEdit() const { return m_nameEdit; }
    RColorPicker *colorPicker() const { return m_colorPicker; }

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    QLineEdit *m_nameEdit = nullptr;
    RColorPicker *m_colorPicker = nullptr;
};
