#pragma once

#include "compare/ui/timeserieswindow.h"

// The result window of meditation experiments: the series stored under "meddata", with the
// meditation plots (stored Entropy and Mid area) after the standard ones. It opens with only the
// first Entropy plot shown, and its experiment data text carries the entropy as a fourth field.
class MedWindow : public TimeSeriesWindow
{
    Q_OBJECT

public:
    explicit MedWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~MedWindow() override;

protected:
    QVector<PlotPoints> dataTextColumns() const override;
    void prepareStatistics(MonStatwindow *statistics) override;
};
