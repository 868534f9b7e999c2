#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

// Keeps the checked tab of a result window's tab strip among the tabs the strip shows. A tool
// bar shows its buttons in order and puts those that do not fit into its arrow's menu; a tab
// chosen there, or by code, would be selected out of sight. The checked tab is then moved just
// far enough forward to be shown, and moved back to its own place once another tab is checked or
// the strip has room for it there. Everything that reads or changes the tabs' order (the tab
// settings) reads it through tabOrder(), which gives the order without that move.
//
// A strip with more tabs than room ends at its arrow: the tabs it shows share the room that the
// next tab would not fit in, so that no empty piece of the strip lies before the arrow (drawn
// between the last tab's line and the arrow's, it read as an empty tab).
//
// The arrow's menu is the keeper's: as it opens, the strip is settled first (the move of a tab
// just chosen and the layouts that follow, which would otherwise come while it is open), and it
// lists what the strip leaves out then; while it is open its entries stay as they are. The tool
// bar's own menu is emptied and filled again at every layout of the bar, also while it is open:
// opened before a layout came, its entries changed under the pointer and the highlight, and the
// tab shown was another than the one chosen.
class TabStripKeeper : public QObject
{
    Q_OBJECT

public:
    // Watches the strip; owned by it.
    static void keepCheckedTabShown(QToolBar *bar);

    // The strip's actions in their own order, with the checked tab back at its place.
    static QList<QAction *> tabOrder(const QWidget *bar);
    // Moves the checked tab back to its place, before something reorders the strip.
    static void restoreOrder(QWidget *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TabStripKeeper(QToolBar *bar);
    static TabStripKeeper *of(const QWidget *bar);

    void schedule();
    void fit();
    // Makes the changes that wait for the event loop, and fills the arrow's menu.
    void settle();
    void fillMenu();
    void keepMenu();
    void moveBack();
    // The shown buttons take the room before the arrow while the strip has one.
    void fillRoom(bool overflowing);
    // How many of the visible actions in that order the bar shows, as its layout fills it.
    int shownCount(const QList<QAction *> &order) const;

    QToolBar *m_bar;
    QToolButton *m_arrow = nullptr;
    QMenu *m_menu = nullptr;
    QPointer<QAction> m_moved; // the checked tab, moved out of its place
    QPointer<QAction> m_before; // the action it stood before; null: it was the last
    bool m_pending = false;
};
