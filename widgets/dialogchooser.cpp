#include "widgets/dialogchooser.h"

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

bool DialogChooser::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::NoButton);
    return box.exec() == QMessageBox::Yes;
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

DialogChooser *DialogChooser::current()
{
    static DialogChooser platformChooser;
    return installedChooser ? installedChooser : &platformChooser;
}

void DialogChooser::setCurrent(DialogChooser *chooser)
{
    installedChooser = chooser;
}
