/*
 * Plots one value per position as a line of labelled markers over numbered position labels, on a
 * numeric value axis that can carry coloured level bands. Values arrive one at a time through
 * addValue or all at once through setSeries. Both keep only the newest m_maxPoints values when it
 * is positive, and both fit the value axis around the data while auto range is on. addValue
 * continues the position numbering, while setSeries numbers positions from the whole series.
 * levelZones is static and adds the same bands to any plot whose y axis is numeric.
 */
#include "onefingerstatplot.h"

#include "core/textutils.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "widgets/chartpalette.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// One level band, with its ends on two scales; levelZones picks one pair per call.
struct StatLevelZone
{
    // The zone's name and its disambiguation.
    struct
    {
        const char *source;
        const char *comment;
    } text;
    // The band's ends on the 0 to 10 scale; deviationFrom and deviationTo place the same band on
    // the deviation scale.
    double tenFrom;
    double tenTo;
    double deviationFrom;
    double deviationTo;
    // Plain RGB fill; levelZones gives it an alpha when drawing.
    QRgb colour;
};

// The five rows tile both scales without gaps: each row's upper end is the next row's lower end,
// covering 0..10 and -3..3.
const StatLevelZone StatLevelZones[] = {
    { { QT_TRANSLATE_NOOP("OneFingerStatPlot", "Very low"), nullptr }, 0, 2, -3, -2, 0xE6859F },
    { { QT_TRANSLATE_NOOP("OneFingerStatPlot", "Low"), nullptr }, 2, 4, -2, -0.6, 0xF0BA8A },
    { QT_TRANSLATE_NOOP3("OneFingerStatPlot", "Normal", "Organs"), 4, 6, -0.6, 1, 0xB3D79C },
    { QT_TRANSLATE_NOOP3("OneFingerStatPlot", "High", "Organs"), 6, 8, 1, 2, 0xFBF9D2 },
    { QT_TRANSLATE_NOOP3("OneFingerStatPlot", "Very high", "Organs"), 8, 10, 2, 3, 0xFCF5A5 },
};

// A tenth of the range as the margin around values; a range without length takes a tenth of
// its size, and one at zero the unit, so that the axis never collapses to a point.
double rangeMargin(double low, double high)
{
    double e = (high - low) / 10;
    if (std::fabs(e) <= 1e-12)
        e = std::fabs(high) / 10;
    if (std::fabs(e) <= 1e-12)
        e = 1;
    return e;
}

} // namespace

OneFingerStatPlot::OneFingerStatPlot(QWidget *parent)
    : QPlotWidget(tr("Statistics"), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setLegendVisible(false);
    setTitleVisible(true);

    m_valueAxis = new QPlotNumericAxis(QString(), 0, 10, 11, 0, 2, false);
    m_valueAxis->setGridVisible(true);
    m_valueAxis->setLabelsVisible(true);
    setYAxis(m_valueAxis);

    m_positionAxis = new QPlotSymbolicAxis(QString(), QStringList());
    m_positionAxis->setGridVisible(true);
    m_positionAxis->setLabelsVisible(true);
    setXAxis(m_positionAxis);

    m_points = new QPlotPointsArray(QString(), QPen(chartPaletteColor(0)),
                                    QPen(Qt::black, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    m_points->setMarkersVisible(true);
    m_points->setValueLabelsVisible(true);
    addPlot(m_points);
}

void OneFingerStatPlot::setAutoRange(bool on)
{
    m_autoRange = on;
}

void OneFingerStatPlot::setMaxPoints(int count)
{
    m_maxPoints = count;
}

void OneFingerStatPlot::addValue(double value)
{
    // Drops the oldest points and their labels until one slot is free, so the add below keeps the
    // count at the maximum; with a maximum of 3 and positions 1, 2, 3, position 1 goes.
    if (m_maxPoints > 0) {
        while (m_points->count() >= m_maxPoints) {
            m_points->removeAt(0);
            m_positionAxis->removeLabel(0);
        }
    }
    if (m_autoRange) {
        const double low = m_valueAxis->minimum();
        const double high = m_valueAxis->maximum();
        // The first point centres the axis on the value, with a margin taken from the current
        // range: an axis of 0..10 gives a margin of 1, so value 7 yields 6..8.
        if (m_points->count() == 0) {
            const double e = rangeMargin(low, high);
            m_valueAxis->setRange(value - e, value + e);
        } else if (value < low) {
            // The new value always lands inside the axis, a tenth of the new span away from its
            // end.
            m_valueAxis->setMinimum(value - (high - value) / 9);
        } else if (value > high) {
            // With low 0 and high 10, value 19 gives a maximum of 19 + 19/9, about 21.1; the axis
            // only ever widens here.
            m_valueAxis->setMaximum(value + (value - low) / 9);
        }
    }
    m_points->addPoint(value, 0, -1, -1);
    const QStringList labels = m_positionAxis->labels();
    // The labels are written in the language's digits, and read back the same way.
    const int next = labels.isEmpty() ? 1 : QLocale().toInt(labels.last()) + 1;
    m_positionAxis->addLabel(localeInteger(next));
    invalidateLayout();
}

void OneFingerStatPlot::setSeries(const QVector<double> &values, const QString &parameter)
{
    m_points->clear();
    const int n = values.size();
    // With 10 values and a maximum of 4, first is 6 and positions 7 to 10 are shown; shorter
    // series are shown whole.
    const int first = m_maxPoints >= 1 && n >= m_maxPoints ? n - m_maxPoints : 0;
    QStringList labels;
    double smallest = 0;
    double largest = 0;
    int decimals = 0;
    for (int i = first; i < n; ++i) {
        const double value = values.at(i);
        // The first shown value seeds both extremes, so the zero initial values never enter them.
        smallest = i == first ? value : qMin(smallest, value);
        largest = i == first ? value : qMax(largest, value);
        // Labels keep the value's position in the full series, not in the shown part.
        labels.append(localeInteger(i + 1));
        m_points->addPoint(value, 0, -1, -1);
        decimals = qMax(decimals, significantDecimals(value, 4));
    }
    if (m_autoRange) {
        // An empty series resets the axis to 0..10, since rangeMargin has nothing to fit.
        if (labels.isEmpty()) {
            m_valueAxis->setRange(0, 10);
        } else {
            const double e = rangeMargin(smallest, largest);
            m_valueAxis->setRange(smallest - e, largest + e);
        }
    }
    m_positionAxis->setLabels(labels);
    m_valueAxis->setPrecision(decimals);
    m_valueAxis->setValuePrecision(decimals);
    // Zones are cleared on every call, whether or not auto range is on; only "areaC" and "energyI"
    // add bands back.
    m_valueAxis->zones().clear();
    if (parameter == QLatin1String("areaC"))
        levelZones(this, false);
    else if (parameter == QLatin1String("energyI"))
        levelZones(this, true);
    invalidateLayout();
}

void OneFingerStatPlot::clearValues()
{
    m_points->clear();
    m_positionAxis->setLabels(QStringList());
    m_valueAxis->setRange(0, 10);
    m_valueAxis->zones().clear();
    invalidateLayout();
}

void OneFingerStatPlot::levelZones(QPlotWidget *plot, bool tenScale)
{
    // A null plot or a y axis that is not numeric leaves the plot unchanged.
    auto *axis = plot ? dynamic_cast<QPlotNumericAxis *>(plot->yAxis()) : nullptr;
    if (!axis)
        return;
    for (const StatLevelZone &zone : StatLevelZones) {
        QColor fill(zone.colour);
        // An alpha of 96 out of 255 keeps the band translucent behind the points.
        fill.setAlpha(96);
        // The table's comment serves as the translation disambiguation; the first two rows have
        // none.
        const PlotZoneStyle style(tr(zone.text.source, zone.text.comment), fill, Qt::white);
        axis->zones().append(tenScale ? PlotAxisZone(zone.tenFrom, zone.tenTo, style)
                                      : PlotAxisZone(zone.deviationFrom, zone.deviationTo, style));
    }
    plot->invalidateLayout();
}
