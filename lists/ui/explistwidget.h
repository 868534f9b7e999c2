#pragma once

#include "lists/ui/explistwidgetbase.h"

class CardListWidget;

// The experiments of the card selected in the card list panel ("Energy scans").
class ExpListWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpListWidget(CardListWidget *cardList, QWidget *parent = nullptr);
    ~ExpListWidget() override;

    CardListWidget *cardList() const { return m_cardList; }

public slots:
    void onCompareClicked();

private:
    CardListWidget *m_cardList;
};
