#pragma once

#include "reports/report.h"

// The numbers behind a comparison of full scans: the parameter tables of the compared scans,
// section by section as the account allows them. The caller sets "CHAKRASHEADER".
class ParamsReport : public Report
{
    Q_OBJECT

public:
    explicit ParamsReport(bool centers, QObject *parent = nullptr);
    ~ParamsReport() override;

protected:
    void fillValues() override;

private:
    bool m_centers = false;
};
