#pragma once

#include "reports/energybasereport.h"

// The conclusions report of one full scan: a title page, then the modules the user chose, each
// filled from the scan's parameter sets. The caller adds the pictures of its own diagrams and a
// few values of its own (headings of its views, picture heights, the biorhythm period).
class EnergyFullReport : public EnergyBaseReport
{
    Q_OBJECT

public:
    // The four flags tell which result kinds the scan holds; modules without results are not
    // offered.
    EnergyFullReport(bool centers, bool hasLifestyle, bool hasDoshas, bool hasVertebrae,
                     bool hasTeeth, QObject *parent = nullptr);
    ~EnergyFullReport() override;

    // The advice on stress and energy, autonomic balance, resilience and energy reserve, as HTML,
    // from the scan's analysis values. Needs a data file.
    QString recommendationsText() const;

protected:
    void fillValues() override;

private:
    void fillMeridians();
    void fillVertebrae();
    void fillTeeth();
    void fillLifestyle();
    void fillEnneagram();
};
