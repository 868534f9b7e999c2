#pragma once

#include "lists/ui/jsontableview.h"

class ExpRecvModel;

// The table of the received scans: the sender over the person and the creation time.
class ExpRecvJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    explicit ExpRecvJSONTable(ExpRecvModel *model, QWidget *parent = nullptr);
    ~ExpRecvJSONTable() override;
};
