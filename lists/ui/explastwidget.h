/*
 * Declares a scans panel subclass configured entirely by its constructor.
 */
#pragma once

#include "lists/ui/expscanswidget.h"

// The account's last scans.
class ExpLastWidget : public ExpScansWidget
{
    Q_OBJECT

public:
    explicit ExpLastWidget(QWidget *parent = nullptr);
    ~ExpLastWidget() override;
};
