#pragma once

#include "lists/ui/jsontableview.h"

class ExpLastModel;

// The table of the last scans: the person and the creation time side by side in one cell.
class ExpLastJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    explicit ExpLastJSONTable(ExpLastModel *model, QWidget *parent = nullptr);
    ~ExpLastJSONTable() override;
};
