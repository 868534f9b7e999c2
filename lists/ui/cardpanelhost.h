#pragma once

class CardListWidget;

// What the experiment list pages need of the main window: its card list panel, whose selected
// card the experiments of a card belong to. The main window implements it.
class CardPanelHost
{
public:
    virtual ~CardPanelHost() = default;
    virtual CardListWidget *cardListWidget() const = 0;
};
