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
    QStringList criticals;
    // The next folder chooser returns this (empty: the user cancels).
    QString nextDirectory;
    QStringList directoryTitles;
    QStringList informations;
    // The next text input dialog returns this (null: the user cancels).
    QString nextText;
    // Whether the last text input hid what was typed.
    bool lastTextPassword = false;
    // The text the last text input started with.
    QString lastTextShown;
    int textRequests = 0;
    // The answer of the yes/no questions.
    bool nextYes = false;
    QStringList questions;
    int colorRequests = 0;
    // The answer to the question about unsaved changes, and the questions asked.
    SaveChoice nextSaveChoice = SaveChoice::Cancel;
    QStringList saveQuestions;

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
    bool confirm(QWidget *, const QString &, const QString &text) override
    {
        questions << text;
        return nextYes;
    }
    SaveChoice askSaveChanges(QWidget *, const QString &, const QString &text) override
    {
        saveQuestions << text;
        return nextSaveChoice;
    }
    void warning(QWidget *, const QString &, const QString &text) override { warnings << text; }
    void critical(QWidget *, const QString &, const QString &text) override { criticals << text; }
    QString directory(QWidget *, const QString &title, const QString &) override
    {
        directoryTitles << title;
        return nextDirectory;
    }
    void information(QWidget *, const QString &, const QString &text) override
    {
        informations << text;
    }
    QString textInput(QWidget *, const QString &, const QString &, bool password,
                      const QString &text) override
    {
        ++textRequests;
        lastTextPassword = password;
        lastTextShown = text;
        return nextText;
    }
    // The next item choice or input returns this (null: the user cancels); the items offered.
    QString nextItem;
    QStringList lastItems;
    // The position a fixed choice offered, and how many it asked.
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

    // What the last item input offered besides its items.
    int lastCurrent = -2;
    QString lastItemLabel;
    QString itemInput(QWidget *, const QString &, const QString &label, const QStringList &items,
                      int current, bool) override
    {
        lastItemLabel = label;
        lastItems = items;
        lastCurrent = current;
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
