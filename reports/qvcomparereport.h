#pragma once

#include "reports/report.h"

// The partner edition's report of several scans: energy field and centre pictures two to a row.
// No window builds it yet.
class QvCompareReport : public Report
{
    Q_OBJECT

public:
    explicit QvCompareReport(QObject *parent = nullptr);
    ~QvCompareReport() override;

protected:
    void fillValues() override;
};
