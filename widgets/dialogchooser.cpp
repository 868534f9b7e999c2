#include "widgets/dialogchooser.h"

#include "widgets/selectdirdialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>

namespace {
DialogChooser *installedChooser = nullptr;
}

DialogChooser::~DialogChooser() = default;

QString DialogChooser::saveFileName(QWidget *parent, const QString &caption,
                                    const QString &startPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, startPath, filter);
}

QString DialogChooser::openFileName(QWidget *parent, const QString &caption,
                                    const QString &startPath, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, startPath, filter);
}

QColor DialogChooser::color(QWidget *parent, const QColor &initial, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title);
}

QString DialogChooser::directory(QWidget *parent, const QString &title, const QString &nameFilter)
{
    return SelectDirDialog::selectDirectory(title, nameFilter, parent);
}

bool DialogChooser::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::NoButton);
    return box.exec() == QMessageBox::Yes;
}

DialogChooser::SaveChoice DialogChooser::askSaveChanges(QWidget *parent, const QString &title,
                                                        const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::NoButton);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

void DialogChooser::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

void DialogChooser::critical(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

void DialogChooser::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

QString DialogChooser::textInput(QWidget *parent, const QString &title, const QString &label,
                                 bool password, const QString &text)
{
    QInputDialog dialog(parent);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    // The dialog builds its layout only when it is shown, so its size is fixed by the window hint.
    dialog.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // An accepted empty box must not read as a cancel.
    const QString answer = dialog.textValue();
    return answer.isNull() ? QString(QLatin1String("")) : answer;
}

QString DialogChooser::itemInput(QWidget *parent, const QString &title, const QString &label,
                                 const QStringList &items, int current, bool editable)
{
    bool accepted = false;
    const QString text = QInputDialog::getItem(parent, title, label, items, current, editable,
                                               &accepted, Qt::MSWindowsFixedSizeDialogHint);
    return accepted ? text : QString();
}

QString DialogChooser::itemChoice(QWidget *parent, const QString &title, const QString &label,
                                  const QStringList &items, int current)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    if (current >= 0 && current < items.size())
        dialog.setTextValue(items.at(current));
    dialog.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

DialogChooser *DialogChooser::current()
{
    static DialogChooser platformChooser;
    return installedChooser ? installedChooser : &platformChooser;
}

void DialogChooser::setCurrent(DialogChooser *chooser)
{
    installedChooser = chooser;
}
