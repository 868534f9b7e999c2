#pragma once

#include "reports/energybasereport.h"

// The energy comparison of several full scans side by side: energy field and balance pictures per
// scan, chakra tables, diagram, lifestyle and enneagram legends, each row in the scan's chart
// colour. The caller renders the pictures from its widgets and hands them over.
class EnergyCompareReport : public EnergyBaseReport
{
    Q_OBJECT

public:
    EnergyCompareReport(bool centers, bool lifestyle, bool doshas, QObject *parent = nullptr);
    ~EnergyCompareReport() override;

protected:
    void fillValues() override;
};
