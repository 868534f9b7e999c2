#pragma once

#include "reports/report.h"

// The partner edition's report of one scan: energy field, energy distribution, centres,
// biorhythms (with a birthday) and the caller's product tables. No window builds it yet.
class QvFullReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(QString products READ products WRITE setProducts NOTIFY productsChanged)

public:
    explicit QvFullReport(QObject *parent = nullptr);
    ~QvFullReport() override;

    QString products() const { return m_products; }
    // HTML holding one or more product tables.
    void setProducts(const QString &products);

    // "BRCURDATE" and "BIORHYTMSEXISTS" for a person with this birthday.
    static void fillBiorhythms(Report *report, const QDate &birthday);

signals:
    void productsChanged();

protected:
    void fillValues() override;

private:
    QString m_products;
};
