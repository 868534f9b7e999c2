#pragma once

#include "lists/ui/jsontableview.h"

class ExpListModel;

// The table of a card's experiments: the creation time with the length, the type icon and the
// download pie, newest first.
class ExpListJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    explicit ExpListJSONTable(ExpListModel *model, QWidget *parent = nullptr);
    ~ExpListJSONTable() override;
};
