#pragma once

#include "diagrams/cloudparameter.h"

#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <QWidget>

class LegendWidget;
class LinePlotWidget;
class QComboBox;
class QPlotNumericAxis;
class QPlotWidget;

// The environment clouds: for every experiment, each measurement after the first 20 as a point at
// the spread of the 20 before it (horizontally) and its value (vertically), for "Area",
// "Intensity" or "Energy" as chosen in a combo box. The legend's experiment is drawn on top.
class EnvironmentCloudWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EnvironmentCloudWidget(QWidget *parent = nullptr);

    // Replaces every cloud from the series of the two plots; with resetSelection the first
    // parameter is shown, otherwise the one shown before.
    void addSeries(const LinePlotWidget *areaPlot, const LinePlotWidget *intensityPlot,
                   bool resetSelection);
    void clear();
    void setLegendWidget(LegendWidget *legend);
    void updateLegend();
    QString currentParameterName() const;
    const QVector<CloudParameter> &parameters() const { return m_parameters; }
    QPlotWidget *plot() const { return m_plot; }
    QComboBox *parameterCombo() const { return m_parameterCombo; }
    QPixmap toPixmap(int width, int height, double scale) const;
    bool saveImage(const QString &fileName, QString *error = nullptr) const;

public slots:
    void currentIndexChanged(int index);
    void currentLegendRowChanged(int currentRow);

private:
    void rebuildPlot();

    QVector<CloudParameter> m_parameters;
    QComboBox *m_parameterCombo;
    QPlotWidget *m_plot;
    QPlotNumericAxis *m_valueAxis;
    QPlotNumericAxis *m_deviationAxis;
    QPointer<LegendWidget> m_legend;
    int m_currentLegendRow = 0;
};
