/*
 * Declares the card list panel. Its accessors hand its models, table, menus and actions to the
 * window that holds it. The slots named on_QFilterEdit_... and on_action..._triggered work only
 * while the constructor's object names match them.
 */
#pragma once

#include "lists/jsonrequest.h"

#include <QWidget>

class AlphabetWidget;
class CardListJSONTable;
class CardsJSONModel;
class JSONTableWidget;
class LabelMenus;
class LabelJSONModel;
class QAction;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QToolBar;
class QVBoxLayout;

// The account's client cards: search, a jump to the first card of a letter, the paged table and,
// with tools, adding, editing, deleting and labelling cards, filtering by labels, editing the
// labels and pasting copied experiments onto a card. Its owner starts the first loads.
class CardListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CardListWidget(bool showTools, QWidget *parent = nullptr);
    ~CardListWidget() override;

    LabelJSONModel *labelsModel() const { return m_labelsModel; }
    CardsJSONModel *cardsModel() const { return m_cardsModel; }
    CardListJSONTable *table() const { return m_table; }
    JSONTableWidget *tableWidget() const { return m_tableWidget; }
    QMenu *filterMenu() const;
    QMenu *labelMenu() const;
    QMenu *contextMenu() const { return m_contextMenu; }
    AlphabetWidget *alphabet() const { return m_alphabet; }
    QLineEdit *filterEdit() const { return m_filterEdit; }
    QToolBar *toolBar() const { return m_toolBar; }
    QAction *addAction() const { return m_actionAddCard; }
    QAction *editAction() const { return m_actionEditCard; }
    QAction *deleteAction() const { return m_actionDeleteCard; }
    QAction *labelAction() const { return m_actionCardLabel; }
    QAction *filterAction() const { return m_actionFilter; }
    QAction *pasteAction() const { return m_actionPaste; }

    // Shows the card of that id.
    void selectCard(int id);
    void setFindFieldValue(const QString &value);
    void findLoginCard();

signals:
    // Emitted at the end of updateCardsNav, once the letters and action states follow the latest
    // list.
    void onUpdateCardList();

private slots:
    void updateCardsNav();
    void endCardsLoading(bool isError, const QString &errorString,
                         JSONRequest::JSONRequestType rtype);
    void letterClicked(const QString &letter);
    void actionEditCardLabelsTriggered();
    void on_QFilterEdit_textChanged(const QString &text);
    void on_actionAddCard_triggered();
    void on_actionEditCard_triggered();
    void on_actionDeleteCard_triggered();
    void showContextMenu(const QPoint &pos);
    void on_actionPaste_triggered();

private:
    QAction *newAction(const char *name, const QString &icon, const QString &text,
                       const QString &toolTip);
    // Runs cardEditDialog modally on the cards model. An id of -1 adds a card.
    void openCardDialog(int cardId);

    // Created by the constructor with this widget as parent, so Qt deletes them together with it.
    LabelJSONModel *m_labelsModel = nullptr;
    CardsJSONModel *m_cardsModel = nullptr;
    CardListJSONTable *m_table = nullptr;
    JSONTableWidget *m_tableWidget = nullptr;
    LabelMenus *m_labelMenus = nullptr;
    AlphabetWidget *m_alphabet = nullptr;
    QMenu *m_contextMenu = nullptr;
    QToolBar *m_toolBar = nullptr;
    QVBoxLayout *m_cardsLayout = nullptr;
    QHBoxLayout *m_cardsHBoxLayout = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    // Made by newAction, whose object names tie them to the on_action..._triggered slots. The
    // label and filter actions carry the LabelMenus menus.
    QAction *m_actionAddCard = nullptr;
    QAction *m_actionEditCard = nullptr;
    QAction *m_actionDeleteCard = nullptr;
    QAction *m_actionCardLabel = nullptr;
    QAction *m_actionFilter = nullptr;
    QAction *m_actionPaste = nullptr;
};
