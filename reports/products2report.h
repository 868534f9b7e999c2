#pragma once

#include "reports/report.h"

#include <QStringList>
#include <QVector>

class QColor;

// The nutrition products of a full scan: every finger sector whose energy (C) lies below 3.0 or
// above 7.0, finger by finger, with links to the partner shop's pages of the products recommended
// for it. The shop's address is the setting "products/shopUrl".
class Products2Report : public Report
{
    Q_OBJECT

public:
    explicit Products2Report(QObject *parent = nullptr);
    ~Products2Report() override;

    // One cell per sector of a finger, one row per finger type; a cell lists product identifiers.
    using ProductTable = QVector<QVector<QStringList>>;

    static QString defaultShopUrl();

protected:
    void fillValues() override;

private:
    void appendSectorRow(QString &rows, const QString &sectorName, const QStringList &products,
                         const QColor &colour) const;

    double m_highThreshold = 7.0;
    double m_lowThreshold = 3.0;
    QString m_shopBaseUrl;
    ProductTable m_lowEnergyProducts;
    ProductTable m_highEnergyProducts;
};
