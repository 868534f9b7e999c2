#pragma once

#include "widgets/dialogchooser.h"

#include <QStringList>

// Answers the common widgets' dialogs from a script and records what they asked.
class FakeDialogChooser : public DialogChooser
{
public:
    FakeDialogChooser() { DialogChooser::setCurrent(this); }
    ~FakeDialogChooser() override { DialogChooser::setCurrent(nullptr); }

    // The next file dialog returns this (empty: the user cancels).
    QString nextFileName;
    QColor nextColor;
    QStringList startPaths;
    QStringList captions;
    QStringList filters;
    QStringList warnings;
    QStringList informations;
    // The next text input dialog returns this (null: the user cancels).
    QString nextText;
    // Whether the last text input hid what was typed.
    bool lastTextPassword = false;
    int textRequests = 0;
    // The answer of the yes/no questions.
    bool nextYes = false;
    QStringList questions;
    int colorRequests = 0;

    QString saveFileName(QWidget *, const QString &caption, const QString &startPath,
                         const QString &filter) override
    {
        return answer(caption, startPath, filter);
    }
    QString openFileName(QWidget *, const QString &caption, const QString &startPath,
                         const QString &filter) override
    {
        return answer(caption, startPath, filter);
    }
    QColor color(QWidget *, const QColor &, const QString &) override
    {
        ++colorRequests;
        return nextColor;
    }
    bool askYesNo(QWidget *, const QString &, const QString &text) override
    {
        questions << text;
        return nextYes;
    }
    void warning(QWidget *, const QString &, const QString &text) override { warnings << text; }
    void information(QWidget *, const QString &, const QString &text) override
    {
        informations << text;
    }
    QString textInput(QWidget *, const QString &, const QString &, bool password) override
    {
        ++textRequests;
        lastTextPassword = password;
        return nextText;
    }
    // The next list choice returns this (null: the user cancels); the list and position offered.
    QString nextItem;
    QStringList lastItems;
    int lastItemPosition = -1;
    int itemRequests = 0;
    QString itemChoice(QWidget *, const QString &, const QString &, const QStringList &items,
                       int current) override
    {
        ++itemRequests;
        lastItems = items;
        lastItemPosition = current;
        return nextItem;
    }

private:
    QString answer(const QString &caption, const QString &startPath, const QString &filter)
    {
        captions << caption;
        startPaths << startPath;
        filters << filter;
        return nextFileName;
    }
};
