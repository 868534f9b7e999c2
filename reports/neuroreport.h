#pragma once

#include "reports/report.h"

// A reading of three or more full scans as nervous centres: how much each centre's alignment jumps
// from scan to scan, which centres lack energy, which needs show in a steady asymmetry, and whether
// arousal or inhibition dominates. It writes its whole text itself; fewer than three scans give an
// empty text.
class NeuroReport : public Report
{
    Q_OBJECT

public:
    explicit NeuroReport(QObject *parent = nullptr);
    ~NeuroReport() override;

protected:
    void fillValues() override;
};
