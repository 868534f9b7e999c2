#include "widgets/dialogchooser.h"

#include "widgets/selectdirdialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QScreen>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>

namespace {
DialogChooser *installedChooser = nullptr;

// A question with Yes and No, true only for Yes.
bool askQuestion(QWidget *parent, const QString &title, const QString &text,
                 QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultButton);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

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
    return askQuestion(parent, title, text, QMessageBox::NoButton);
}

bool DialogChooser::confirm(QWidget *parent, const QString &title, const QString &text)
{
    return askQuestion(parent, title, text, QMessageBox::No);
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

namespace {

// Wide enough for the window manager to show the whole title beside its buttons, as far as the
// screen allows: a short prompt under a long title otherwise gets a cut title. Called once the
// label text is set.
void widenForTitle(QInputDialog *dialog)
{
    QFont font = dialog->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Window managers draw titles in a larger font than the dialog's: a quarter more, and room
    // for the title bar's icon and its three buttons.
    const int width =
        metrics.horizontalAdvance(dialog->windowTitle()) * 5 / 4 + 8 * metrics.height();
    int room = width;
    if (const QScreen *screen = dialog->parentWidget() ? dialog->parentWidget()->screen()
                                                       : QGuiApplication::primaryScreen())
        room = screen->availableGeometry().width() * 9 / 10;
    // The dialog sizes itself to its layout, so the label, which spans it, carries the width.
    if (auto *label = dialog->findChild<QLabel *>())
        label->setMinimumWidth(qMin(width, room) - 2 * metrics.height());
}

} // namespace

QString DialogChooser::textInput(QWidget *parent, const QString &title, const QString &label,
                                 bool password, const QString &text)
{
    QInputDialog dialog(parent);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    widenForTitle(&dialog);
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
    QInputDialog dialog(parent, Qt::MSWindowsFixedSizeDialogHint);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(editable);
    if (current >= 0 && current < items.size())
        dialog.setTextValue(items.at(current));
    widenForTitle(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString DialogChooser::itemChoice(QWidget *parent, const QString &title, const QString &label,
                                  const QStringList &items, int current)
{
    return DialogChooser::itemInput(parent, title, label, items, current, false);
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
