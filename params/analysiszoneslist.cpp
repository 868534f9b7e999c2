/*
 * Builds the fixed value scales: stress, energy on 0..100 and on 0..10, the
 * sympathetic/parasympathetic balance, resilience, energy reserve and doshas. fill builds each
 * scale from a list of rows giving bounds, bar weight, name and colours, and computes its bar
 * layout at once. The rows only mark zone names for translation; they are translated when fill
 * runs. Each row's comment tells apart equal words used on different scales.
 */
#include "analysiszoneslist.h"

#include "core/textutils.h"
#include "params/analysiszones.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

// Holds the text and comment pair that QT_TRANSLATE_NOOP3 yields, kept for the later translate
// call.
struct TranslatedName
{
    const char *source;
    const char *comment;
};

// One zone as a table row. The defaults give no sub-zone, matching addZone's own defaults.
struct ZoneRow
{
    double min;
    double max;
    double sizek;
    TranslatedName name;
    QColor colour;
    double subZonePos = 0;
    double subZoneWidth = 0;
    QColor subZoneColor = QColor(Qt::transparent);
};

// The shared optimal colour; lighter and darker shades of it mark neighbouring stress, resilience
// and reserve zones.
const QColor green(0xb3, 0xd7, 0x9c);

// boundScale divides only min and max, not the weights, so a rescaled scale keeps the same bar
// layout.
void fill(AnalysisZones *scale, const QString &title, std::initializer_list<ZoneRow> rows,
          double boundScale = 1.0)
{
    scale->setName(title);
    // Clearing first lets loadItems run again without adding a second set of zones to a scale.
    if (!scale->zones().isEmpty())
        scale->clear();
    for (const ZoneRow &row : rows) {
        scale->addZone(
            row.min / boundScale, row.max / boundScale, row.sizek,
            QCoreApplication::translate("AnalysisZonesList", row.name.source, row.name.comment),
            row.colour, QString(), row.subZonePos, row.subZoneWidth, row.subZoneColor);
    }
    // recalcPercents runs once after all rows, since addZone leaves the percents at 0.
    scale->recalcPercents();
}

// Uses the AnalysisParams context so the titles share translations with the descriptions of
// AnalysisParams.
QString analysisTitle(const char *text)
{
    return QCoreApplication::translate("AnalysisParams", text);
}

// The energy zones; the 0..10 scale takes the same rows with the bounds divided by 10.
const std::initializer_list<ZoneRow> &energyRows()
{
    // Built once on the first call and shared by both energy scales.
    static const std::initializer_list<ZoneRow> rows = {
        { 0, 20, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Energy"), QColor(0xe6859f) },
        { 20, 40, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Lowered", "Energy"),
          QColor(0xf0ba8a) },
        { 40, 60, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Energy"), green },
        { 60, 80, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Heightened", "Energy"),
          QColor(0xfbf9d2) },
        { 80, 100, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Energy"), QColor(0xfcf5a5) },
    };
    return rows;
}

} // namespace

AnalysisZonesList::AnalysisZonesList()
    : m_stress(new AnalysisZones(this))
    , m_energy(new AnalysisZones(this))
    , m_energyOne(new AnalysisZones(this))
    , m_organsDisbalanceDomination(new AnalysisZones(this))
    , m_energyReserve(new AnalysisZones(this))
    , m_resilience(new AnalysisZones(this))
    , m_doshas(new AnalysisZones(this))
{
    // Every scale exists before loadItems runs, and loadItems fills them in place.
    loadItems();
}

AnalysisZonesList::~AnalysisZonesList() = default;

void AnalysisZonesList::loadItems()
{
    // The stress weights 2, 3, 3, 2, 2, 2 total 14. Optimal and Increased, each one unit wide,
    // therefore take 3/14 of the bar each, against 2/14 for the two-unit zones. The upper half of
    // each, from 2.5 and from 3.5, takes the sub-zone shade.
    fill(
        m_stress, analysisTitle(QT_TRANSLATE_NOOP("AnalysisParams", "Stress")),
        {
            { 0, 2, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Stress"), QColor(0xfbf9d2) },
            { 2, 3, 3, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Stress"),
              green.lighter(110), 0.5, 0.5, green },
            { 3, 4, 3, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Increased", "Stress"),
              green.darker(110), 0.5, 0.5, green.darker(120) },
            { 4, 6, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Stress"),
              QColor(0xfcd8a5) },
            { 6, 8, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Very high", "Stress"),
              QColor(0xf0ba8a) },
            { 8, 10, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Excessive", "Stress"),
              QColor(0xe6859f) },
        });
    fill(m_energy, analysisTitle(QT_TRANSLATE_NOOP("AnalysisParams", "Energy")), energyRows());
    // The bounds are divided by 10, giving 0..2, 2..4 up to 8..10, with the same names, colours
    // and bar positions.
    fill(m_energyOne, analysisTitle(QT_TRANSLATE_NOOP("AnalysisParams", "Energy")), energyRows(),
         10.0);
    // The weights 17, 8, 30, 8, 17 total 80, so Optimal spans 0.3125..0.6875 of the bar and a
    // balance of 0 lands at 0.5, the middle.
    fill(
        m_organsDisbalanceDomination,
        analysisTitle(QT_TRANSLATE_NOOP("AnalysisParams", "Balance Sympathetic/Parasympathetic"))
            + QLatin1Char(',') + energyUnitText(false),
        {
            { -4, -2.3, 17, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Disbalance energy"),
              QColor(0xe6859f) },
            { -2.3, -1.5, 8, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Medium", "Disbalance energy"),
              QColor(0xfcf5a5) },
            { -1.5, 1.5, 30,
              QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Disbalance energy"), green },
            { 1.5, 2.3, 8, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Medium", "Disbalance energy"),
              QColor(0xfcf5a5) },
            { 2.3, 4, 17, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Disbalance energy"),
              QColor(0xe6859f) },
        });
    // The weights 1, 2, 2, 3, 2 make each bar stretch match its range over 100: 65 lands at 0.5 +
    // 0.3 × 0.5 = 0.65.
    fill(m_resilience, analysisTitle(QT_TRANSLATE_NOOP("AnalysisParams", "Resilience")),
         {
             { 0, 10, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Very low", "Resilience"),
               QColor(0xe6859f) },
             { 10, 30, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Resilience"),
               QColor(0xf0ba8a) },
             { 30, 50, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Lowered", "Resilience"),
               QColor(0xfcf5a5) },
             { 50, 80, 3, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Resilience"), green },
             { 80, 100, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Resilience"),
               green.darker(110) },
         });
    fill(m_energyReserve, analysisTitle(QT_TRANSLATE_NOOP("AnalysisParams", "Energy reserve")),
         {
             { 0, 20, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Energy reserve"),
               QColor(0xe6859f) },
             { 20, 40, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Lowered", "Energy reserve"),
               QColor(0xf0ba8a) },
             { 40, 60, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Averaged", "Energy reserve"),
               QColor(0xfcf5a5) },
             { 60, 80, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Normal", "Energy reserve"),
               green.lighter(110) },
             { 80, 100, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Energy reserve"),
               green.darker(110) },
         });
    // Unlike the other titles, Doshas is translated in the AnalysisZonesList context.
    fill(m_doshas, QCoreApplication::translate("AnalysisZonesList", "Doshas"),
         {
             { -5, -3, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Doshas"),
               QColor(0xe6859f) },
             { -3, -1, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Lowered", "Doshas"),
               QColor(0xfcf5a5) },
             { -1, 1, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Doshas"), green },
             { 1, 3, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Heightened", "Doshas"),
               QColor(0xfcf5a5) },
             { 3, 5, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Doshas"),
               QColor(0xe6859f) },
         });
}
