#pragma once

#include "reports/report.h"

// The base of the energy reports (the full report of one scan and the comparison of several):
// the chakra-centres flag and the test of the module selection that both the caller (which
// pictures to render) and the value builder (which values to compute) use.
class EnergyBaseReport : public Report
{
    Q_OBJECT

public:
    // centers: the chakra texts describe the nervous centres instead of the chakras.
    explicit EnergyBaseReport(bool centers, QObject *parent = nullptr);
    ~EnergyBaseReport() override;

    bool centers() const { return m_centers; }
    // Whether the key is selected, compared case-sensitively.
    bool hasModule(const QString &key) const;

protected:
    // Adds the energy module of that key (caption, icon) when the account's "view" function
    // allows it; "about" always. Captions follow the centres flag where they name the chakras.
    void addEnergyModule(const QString &key);
    // Drops a key from the selection for this and every later build of this report.
    void removeModule(const QString &key);

private:
    bool m_centers = false;
};
