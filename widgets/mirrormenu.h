#pragma once

#include <QMenu>

class QMenuBar;

// A menu whose entries stand for actions that live elsewhere (on a tool bar, on a window), so
// that the keyboard reaches them through the menu bar. Each entry follows its action's text,
// icon, visibility, enabled and checked state and triggers it. The actions keep their own texts
// (the tool bar shows them as they are); the entries carry the mnemonics, chosen so that no two
// entries of the menu share one, in every language and for names the account supplies. An
// action's shortcut is shown beside its entry and stays with the action.
class MirrorMenu : public QMenu
{
    Q_OBJECT

public:
    explicit MirrorMenu(const QString &title, QWidget *parent = nullptr);

    // The entry standing for the action, appended at the end of the menu.
    QAction *addMirror(QAction *source);
    // The action an entry stands for; null for separators and foreign entries.
    static QAction *sourceOf(const QAction *entry);

    // The text with a mnemonic on a character that used does not hold yet (a mnemonic the text
    // already has is kept when free); the chosen character, in lower case, is added to used. A
    // text with no free letter or digit gets none. Ampersands of the text itself are kept as
    // such.
    static QString withMnemonic(const QString &text, QString &used);
    // Gives the menus of the bar unique mnemonics, keeping the ones their titles have when free.
    static void assignMnemonics(QMenuBar *bar);

private:
    void relabel();
    void follow(QAction *entry);
};
