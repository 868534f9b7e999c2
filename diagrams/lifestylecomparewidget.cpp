/*
 * Builds one horizontal zone bar per lifestyle sphere, stacked in the base class's layout, and
 * lets each loaded experiment add one row to every bar. The zones come from a default
 * LifestyleParams, so the bars exist before any data is loaded. addExperiment then reads the
 * file's values by sphere index, which must match the order in which the constructor created the
 * bars. The pictures are built by joining each bar's part with the legend.
 */
#include "lifestylecomparewidget.h"
#include "core/imageutils.h"

#include "data/datafile.h"
#include "diagrams/chartplacement.h"
#include "diagrams/hzonesbarwidget.h"
#include "diagrams/zonebarstack.h"
#include "params/analysiszone.h"
#include "params/analysiszones.h"
#include "params/lifestyleparams.h"

#include <QScrollArea>
#include <QVBoxLayout>

LifestyleCompareWidget::LifestyleCompareWidget(QWidget *parent)
    : ZoneBarStackWidget(parent)
{
    QVBoxLayout *layout = stackLayout();

    // Titles, norms and zone colours need no experiment.
    const LifestyleParams reference;
    const QStringList zoneNames = reference.statusZones();
    for (int i = 0; i < reference.count(); ++i) {
        auto *bar = new HZonesBarWidget(this);
        bar->setTitle(reference.title(i) + QStringLiteral(", %"));
        const LifestyleNormData norm = reference.normData(i);
        AnalysisZones scale;
        for (int zone = 0; zone < zoneNames.size(); ++zone) {
            // With three zones, norm lower 40 and upper 70, the spans are 0 to 40, 40 to 70 and 70
            // to 100, and their widths 40, 30 and 30 are passed as the third argument.
            const double low = zone == 0 ? 0.0 : zone == 1 ? norm.lower : norm.upper;
            const double high = zone == 0      ? norm.lower
                : zone == zoneNames.size() - 1 ? 100.0
                                               : norm.upper;
            scale.addZone(low, high, high - low, zoneNames.at(zone), reference.normColor(zone));
        }
        scale.recalcPercents();
        for (const AnalysisZone *zone : scale.zones())
            bar->addZone(zone, 10);
        layout->addWidget(bar);
        m_bars.append(bar);
    }
    layout->addStretch();
    // Runs once with no rows, so the stack is laid out before the first addExperiment.
    recalculate();
}

bool LifestyleCompareWidget::addExperiment(const DataFile *dataFile, const QString &name)
{
    const LifestyleParams *params = dataFile ? dataFile->lifestyleParams() : nullptr;
    if (!params || !params->loaded())
        return false;
    // The same name and file comments go to every bar, with an invalid QColor as the row colour.
    for (int i = 0; i < m_bars.size(); ++i)
        m_bars.at(i)->addRow(name, params->value(i), dataFile->comments(), QColor());
    recalculate();
    return true;
}

void LifestyleCompareWidget::clear()
{
    clearBars();
}

bool LifestyleCompareWidget::isEmpty() const
{
    // Every bar is given the same rows, so the first bar's row count stands for all of them.
    return m_bars.isEmpty() || m_bars.first()->rowCount() == 0;
}

int LifestyleCompareWidget::preferredHeight() const
{
    return barsHeight();
}

QPixmap LifestyleCompareWidget::toPixmap(int width, int height, double scale, bool wrapLegend) const
{
    QList<QPixmap> parts;
    for (const HZonesBarWidget *bar : m_bars)
        parts.append(zoneBarPart(bar, width, height, scale));
    return joinZoneBarParts(parts, legendWidget(), scale, wrapLegend,
                            Qt::AlignHCenter | Qt::AlignVCenter);
}

bool LifestyleCompareWidget::saveImage(const QString &fileName, int width, int height,
                                       bool wrapLegend, QString *error) const
{
    return writePictureFile(toPixmap(width, height, 1.0, wrapLegend), fileName, "PNG", -1, error);
}

QPixmap LifestyleCompareWidget::thumbnail(const QSize &size) const
{
    // The thumbnail is drawn by the same toPixmap path as a saved image, with the legend left
    // unwrapped.
    return pictureForPageShape(size, preferredHeight(),
                               [this](int width, int height, double scale) {
                                   return toPixmap(width, height, scale, false);
                               });
}

LifestyleCompareWidget *createLifestyleCompareWidget(QWidget *container, bool withLegend)
{
    return buildPlacedChart<LifestyleCompareWidget>(container, withLegend, true);
}
