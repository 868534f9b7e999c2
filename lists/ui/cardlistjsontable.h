#pragma once

#include "lists/ui/jsontableview.h"

class CardsJSONModel;

// The table of the account's cards: the name with its label colour, sorted by name. Once the
// first page size is known it looks for the card of its find text (the account's login unless
// another was given) and selects it. A search that finds no card says so over the list.
class CardListJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    CardListJSONTable(CardsJSONModel *model, const QString &findText, QWidget *parent = nullptr);
    ~CardListJSONTable() override;

    // Looks for the card named like the account's login.
    void findLoginCard();
    void setFindFieldValue(const QString &value);
    // True until the first page size is known and the look-up of the find text has been asked.
    bool findPending() const { return m_findPending; }

protected:
    void numLinesApplied() override;
    // A search or label filter that matches no card says so; an account without cards shows
    // no note.
    QString emptyListNote() const override;

private:
    CardsJSONModel *m_cardsModel = nullptr;
    bool m_findPending = true;
    QString m_findText;
};
