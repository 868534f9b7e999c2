/*
 * Draws organ energies as histogram bars against an energy axis striped with five level zones. The
 * constructor builds both axes once. Each setter replaces or adds bar series and then calls
 * growAxis, which stretches the energy axis and its top zone to cover the largest bar.
 * setOrganEnergies and setLeftRightEnergies clear earlier series and size the axis to their own
 * data, while addEnergySeries only widens it.
 */
#include "energybalanceplot.h"

#include "plot/qplotgradienthistogram.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor EnergyColour(0x00, 0x96, 0xD6);
const QColor LeftColour(0xE8, 0x7D, 0x1D);
constexpr int MaxTicks = 201;

// One coloured band of the energy axis, from..to in axis units, with a translatable label.
struct LevelZone
{
    // The zone's name and its disambiguation.
    struct
    {
        const char *source;
        const char *comment;
    } text;
    double from;
    double to;
    QRgb colour;
};

const LevelZone LevelZones[] = {
    { { QT_TRANSLATE_NOOP("EnergyBalancePlot", "Very low"), nullptr }, 0, 2, 0xE6859F },
    { { QT_TRANSLATE_NOOP("EnergyBalancePlot", "Low"), nullptr }, 2, 4, 0xF0BA8A },
    { QT_TRANSLATE_NOOP3("EnergyBalancePlot", "Normal", "Organs"), 4, 6, 0xB3D79C },
    { QT_TRANSLATE_NOOP3("EnergyBalancePlot", "High", "Organs"), 6, 8, 0xFBF9D2 },
    { QT_TRANSLATE_NOOP3("EnergyBalancePlot", "Very high", "Organs"), 8, 10, 0xFCF5A5 },
};

QColor withAlpha(const QColor &colour, int alpha)
{
    QColor c = colour;
    c.setAlpha(alpha);
    return c;
}

} // namespace

EnergyBalancePlot::EnergyBalancePlot(QWidget *parent)
    : QPlotWidget(QString(), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setLegendVisible(true);

    m_organAxis = new QPlotSymbolicAxis(tr("Organ"), QStringList());
    m_organAxis->setGridVisible(true);
    m_organAxis->setLabelsVisible(true);
    setXAxis(m_organAxis);

    // 0..10 with 11 ticks, one per unit, which is the state growAxis returns to when there is no
    // positive value.
    m_energyAxis = new QPlotNumericAxis(QStringLiteral("%1, %2").arg(tr("Energy"), tr("J")), 0, 10,
                                        11, 4, 1, false);
    m_energyAxis->setGridVisible(true);
    m_energyAxis->setLabelsVisible(true);
    m_energyAxis->setStep(4.0);
    // Zone labels are translated once here, using the comment as disambiguation, and filled at
    // alpha 128.
    for (const LevelZone &zone : LevelZones) {
        const PlotZoneStyle style(tr(zone.text.source, zone.text.comment),
                                  withAlpha(QColor(zone.colour), 128), Qt::white);
        m_energyAxis->zones().append(PlotAxisZone(zone.from, zone.to, style));
    }
    setYAxis(m_energyAxis);
}

void EnergyBalancePlot::setOrganNames(const QStringList &names)
{
    m_organAxis->setLabels(names);
}

void EnergyBalancePlot::setXAxisTitle(const QString &title)
{
    m_organAxis->setTitle(title);
}

QString EnergyBalancePlot::xAxisTitle() const
{
    return m_organAxis->title();
}

void EnergyBalancePlot::setYAxisTitle(const QString &title)
{
    m_energyAxis->setTitle(title);
}

QString EnergyBalancePlot::yAxisTitle() const
{
    return m_energyAxis->title();
}

void EnergyBalancePlot::setOrganLabelsForced(bool forced)
{
    m_organAxis->setLabelsForced(forced);
}

void EnergyBalancePlot::setOrganLabelsVisible(bool visible)
{
    m_organAxis->setLabelsVisible(visible);
}

void EnergyBalancePlot::setValuesVisible(bool visible)
{
    // Skips the relayout when nothing changes; the flag also sets the labels of series added
    // later.
    if (visible == m_valuesVisible)
        return;
    m_valuesVisible = visible;
    for (int i = 0; i < plotCount(); ++i)
        plotAt(i)->setValueLabelsVisible(visible);
    invalidateLayout();
}

void EnergyBalancePlot::growAxis(double largest, bool always)
{
    // Negative values count as 0. Example: largest 7.3 gives a = 8.
    const double a = std::ceil(qMax(0.0, largest));
    // Without always the axis only grows, so a later addEnergySeries never shrinks it below an
    // earlier series.
    if (!always && a <= m_energyAxis->maximum())
        return;
    // An axis of zero length would show nothing and stack its labels.
    const bool empty = a <= 0;
    m_energyAxis->setMaximum(empty ? 10 : a);
    // A tick every half unit, bounded so that a stray huge value cannot size the tick loop.
    m_energyAxis->setTickCount(empty ? 11 : int(qMin(2 * a + 1, double(MaxTicks))));
    // Example: a = 8 gives maximum 8, 17 ticks and the top zone ending at 8 instead of 10; a = 200
    // would need 401 ticks and is capped at 201.
    if (!m_energyAxis->zones().isEmpty())
        m_energyAxis->zones().last().to = empty ? 10 : a;
    invalidateLayout();
}

void EnergyBalancePlot::addEnergySeries(const QVector<double> &values, const QColor &colour)
{
    auto *series = new QPlotHistogram(tr("energy"), QPen(colour), QBrush(colour), 0);
    series->setLabelsAbove(true);
    series->setValueLabelsVisible(m_valuesVisible);
    series->setLabelFormat(QStringLiteral("%.2f"));
    double largest = 0.0;
    for (double value : values) {
        series->addBar(value);
        largest = qMax(largest, value);
    }
    growAxis(largest, false);
    addPlot(series);
}

void EnergyBalancePlot::setOrganEnergies(const QStringList &names, const QVector<double> &energies)
{
    clearPlots();
    m_organAxis->setLabels(names);
    // With no energies the plot stays empty and the axis goes back to 0..10.
    if (energies.isEmpty()) {
        growAxis(0.0, true);
        return;
    }
    auto *series = new QPlotHistogram(tr("energy"), QPen(EnergyColour), QBrush(EnergyColour), 0);
    series->setLabelsAbove(true);
    series->setValueLabelsVisible(m_valuesVisible);
    series->setLabelFormat(QStringLiteral("%.2f"));
    double largest = 0.0;
    for (double energy : energies) {
        series->addBar(energy);
        largest = qMax(largest, energy);
    }
    // always is true, so a smaller data set shrinks the axis too.
    growAxis(largest, true);
    addPlot(series);
}

void EnergyBalancePlot::setLeftRightEnergies(const QStringList &names,
                                             const QVector<LeftRightEntry> &entries)
{
    clearPlots();
    m_organAxis->setLabels(names);
    auto *left = new QPlotGradientHistogram(tr("left"), LeftColour, LeftColour.darker(200), 0);
    auto *right =
        new QPlotGradientHistogram(tr("right"), EnergyColour, EnergyColour.darker(200), 0);
    double largest = 0.0;
    for (const LeftRightEntry &entry : entries) {
        // Example: balance 85 gives both bars a pale fill at alpha 64; below 80 an invalid QColor
        // is passed instead.
        const bool balanced = entry.balance >= 80;
        left->addBar(entry.left, balanced ? withAlpha(LeftColour, 64) : QColor());
        right->addBar(entry.right, balanced ? withAlpha(EnergyColour, 64) : QColor());
        // The axis covers the taller side of every organ; with no entries largest stays 0 and the
        // axis resets.
        largest = qMax(largest, qMax(entry.left, entry.right));
    }
    growAxis(largest, true);
    addPlot(left);
    addPlot(right);
}
