#pragma once

#include "lists/ui/expscanswidget.h"

// The scans other users sent to the account, two lines a row.
class ExpRecvWidget : public ExpScansWidget
{
    Q_OBJECT

public:
    explicit ExpRecvWidget(QWidget *parent = nullptr);
    ~ExpRecvWidget() override;
};
