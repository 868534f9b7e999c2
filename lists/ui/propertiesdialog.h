#pragma once

#include <QDialog>

class QAbstractButton;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

// The header of the experiment a host holds: proposed file name, creation and modification
// times, the person (name, sex, birthday) and the note. It opens read-only; Edit (when the caller
// allows it) makes the person and the note editable and turns Close into Save and Cancel. The
// dialog only presents and checks: the caller fills the fields and reads them back.
class PropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PropertiesDialog(QWidget *parent = nullptr);
    ~PropertiesDialog() override;

    void setEditEnabled(bool enabled);

    QLabel *FilenameLabel = nullptr;
    QLabel *CreatedLabel = nullptr;
    QLabel *ModifiedLabel = nullptr;
    QToolButton *EditButton = nullptr;
    QLineEdit *NameEdit = nullptr;
    QRadioButton *MaleButton = nullptr;
    QRadioButton *FemaleButton = nullptr;
    QDateEdit *BirthdayEdit = nullptr;
    QPlainTextEdit *CommentsEdit = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

public slots:
    void on_EditButton_clicked();
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    void buildForm();
};
