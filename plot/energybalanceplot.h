#pragma once

#include "plot/qplotwidget.h"

#include <QVector>

class QPlotNumericAxis;
class QPlotSymbolicAxis;

// Organ energies as bars over the organ names, on an energy axis from 0 coloured by five level
// zones; the axis grows to the largest energy shown.
class EnergyBalancePlot : public QPlotWidget
{
    Q_OBJECT

public:
    // One organ of the balance view: left and right energy and the organ's balance in percent.
    struct LeftRightEntry
    {
        double left = 0.0;
        double right = 0.0;
        double balance = 0.0;
    };

    explicit EnergyBalancePlot(QWidget *parent = nullptr);

    void setOrganNames(const QStringList &names);
    void setXAxisTitle(const QString &title);
    QString xAxisTitle() const;
    void setYAxisTitle(const QString &title);
    QString yAxisTitle() const;
    void setOrganLabelsForced(bool forced);
    void setOrganLabelsVisible(bool visible);
    void setValuesVisible(bool visible);

    // One more bar series in the organs' order, beside the series already shown.
    void addEnergySeries(const QVector<double> &values, const QColor &colour);
    // Replaces everything with one bar per organ.
    void setOrganEnergies(const QStringList &names, const QVector<double> &energies);
    // Replaces everything with a left and a right bar per organ; organs balanced at 80 % or more
    // are drawn pale.
    void setLeftRightEnergies(const QStringList &names, const QVector<LeftRightEntry> &entries);

private:
    // The axis reaches the largest value rounded up, with a tick every half unit; the top zone
    // follows. Without a positive value the axis returns to its first 0..10 with 11 ticks.
    void growAxis(double largest, bool always);

    QPlotNumericAxis *m_energyAxis;
    QPlotSymbolicAxis *m_organAxis;
    bool m_valuesVisible = false;
};
