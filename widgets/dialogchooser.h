#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The modal system dialogs that the common widgets open: file names, colours and warnings.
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
    // True only for Yes; no button is the default.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &text);
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    // A critical message with an OK button.
    virtual void critical(QWidget *parent, const QString &title, const QString &text);
    virtual void information(QWidget *parent, const QString &title, const QString &text);
    // A line of text from a fixed-size input dialog that starts with the given text; a null text
    // when the user cancelled, an empty one when an empty box was accepted. A password is typed
    // without being shown.
    virtual QString textInput(QWidget *parent, const QString &title, const QString &label,
                              bool password = false, const QString &text = QString());

    // The chooser in use; never null.
    static DialogChooser *current();
    // Installs a chooser (not owned); null restores the platform's dialogs.
    static void setCurrent(DialogChooser *chooser);
};
