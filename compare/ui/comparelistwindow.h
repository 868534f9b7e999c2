#pragma once

#include <QFrame>
#include <QList>

class QBoxLayout;
class QComboBox;
class QLabel;
class QModelIndex;
class QSpacerItem;
class QTableView;
class QToolButton;

// The compare panel beside an experiment list: the compare list through the shared type filter,
// a type chooser, delete buttons, Add (the list's selected experiments), Clear all and Compare.
// Every panel follows the one filter, so a type chosen in one is chosen in all.
class CompareListWindow : public QFrame
{
    Q_OBJECT

public:
    explicit CompareListWindow(QWidget *parent = nullptr);
    ~CompareListWindow() override;

    // Follows the enabled state of the experiment list's compare command. Add disabled while it
    // has the keys (its experiments were added) gives them to the compare list, where the rows
    // came, rather than to the type box, whose arrows would change the filter.
    void setAddButtonEnabled(bool enabled);
    bool isAddButtonEnabled() const;
    // The narrowest the panel can be with all of its controls whole: the controls of its top
    // row then stand one below another.
    int leastWidth() const;
    // Gives the keys to the compare list.
    void focusList();

public slots:
    void setExpTypeFilter(int type);
    void added(int exptype);
    void compareNumRowsChanged();
    void on_ExpTypeComboBox_currentIndexChanged(int index);
    void on_CompareButton_clicked();
    void on_tableView_clicked(const QModelIndex &index);

signals:
    void compare(int exptype);
    void addClicked();

protected:
    // Enter on Add, Clear all or Compare clicks it, as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The least width of the top row's controls: side by side, or one below another.
    int topRowWidth(bool sideBySide) const;

    void fillTypes();
    // The combo item whose data is the type, or -1.
    int typeIndex(int type) const;

    QBoxLayout *m_row;
    QList<QSpacerItem *> m_spacers;
    QToolButton *m_add;
    QComboBox *m_types;
    QToolButton *m_clearAll;
    QToolButton *m_compare;
    QLabel *m_info;
    QTableView *m_table;
};
