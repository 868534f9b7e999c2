#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

// The modal system dialogs that the common widgets open: file names, folders, colours, questions
// and messages.
// Everything goes through the current chooser, which shows the platform's dialogs; a test installs
// one of its own so that it can answer without a modal dialog.
class DialogChooser
{
public:
    virtual ~DialogChooser();

    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                 const QString &filter);
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                 const QString &filter);
    // An invalid colour when the user cancelled.
    virtual QColor color(QWidget *parent, const QColor &initial, const QString &title);
    // A folder from the program's folder chooser (SelectDirDialog); empty when cancelled.
    virtual QString directory(QWidget *parent, const QString &title, const QString &nameFilter);
    enum class SaveChoice { Save, Discard, Cancel };
    // A warning with Save, Discard and Cancel for changes not yet saved; no button is the default,
    // and closing the box cancels.
    virtual SaveChoice askSaveChanges(QWidget *parent, const QString &title, const QString &text);
    // True only for Yes; no button is the default.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &text);
    // True only for Yes; No is the default, so that Enter keeps what is there.
    virtual bool confirm(QWidget *parent, const QString &title, const QString &text);
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    // An error box with an OK button.
    virtual void critical(QWidget *parent, const QString &title, const QString &text);
    virtual void information(QWidget *parent, const QString &title, const QString &text);
    // A line of text from a fixed-size input dialog that starts with the given text; a null text
    // when the user cancelled, an empty one when an empty box was accepted. A password is typed
    // without being shown.
    virtual QString textInput(QWidget *parent, const QString &title, const QString &label,
                              bool password = false, const QString &text = QString());

    // A choice among items that the user may also type over (editable), preselecting the item
    // at current (-1: none); a null text when the user cancelled.
    virtual QString itemInput(QWidget *parent, const QString &title, const QString &label,
                              const QStringList &items, int current, bool editable);
    // One of the items from a fixed-size list dialog that cannot be edited, starting at the
    // current position; a null text when the user cancelled.
    virtual QString itemChoice(QWidget *parent, const QString &title, const QString &label,
                               const QStringList &items, int current);

    // The chooser in use; never null.
    static DialogChooser *current();
    // Installs a chooser (not owned); null restores the platform's dialogs.
    static void setCurrent(DialogChooser *chooser);
};
