/*
 * Builds one row per dosha (m_doshaCount of them): a clickable picture above a zone bar titled
 * with the dosha's name and the energy-deviation unit. addExperiment reads the experiment's organ
 * parameters, adds one coloured row to every bar and appends the matching DoshaValues to m_values,
 * so a bar's row index and an index into m_values name the same experiment. A click on a picture
 * or a bar row goes through clicked, which looks up the dosha's description for those values and
 * hands it, with the picture, to showInformation. Exported pictures join the icons, the bar parts
 * and the legend through the zone-bar-stack helpers.
 */
#include "doshaswidget.h"
#include "core/imageutils.h"

#include "core/textutils.h"
#include "data/datafile.h"
#include "diagrams/chartplacement.h"
#include "diagrams/hzonesbarwidget.h"
#include "diagrams/zonebarstack.h"
#include "params/analysiszones.h"
#include "params/analysiszoneslist.h"
#include "params/doshainformation.h"
#include "params/organsparams.h"
#include "widgets/simpleimagepanel.h"
#include "widgets/svgcache.h"

#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QColor doshaRowColor(double value)
{
    // Only the sign picks the colour: -0.1 gets the first colour, while 0 and 5 both get the
    // second.
    return value < 0 ? QColor(0x00, 0xa1, 0x4b) : QColor(0x00, 0x96, 0xd6);
}

} // namespace

DoshasWidget::DoshasWidget(QWidget *parent)
    : ZoneBarStackWidget(parent)
{
    QVBoxLayout *layout = stackLayout();
    // Rows exist from construction, so m_icons and m_bars each hold one widget per dosha, indexed
    // by dosha; the stretch keeps them packed at the top.
    for (int index = 0; index < m_doshaCount; ++index)
        addDoshaRow(layout, index);
    layout->addStretch();
    recalculate();
}

void DoshasWidget::addDoshaRow(QVBoxLayout *layout, int index)
{
    auto *icon = new SimpleImagePanel(this);
    icon->setProperty("index", index);
    // The picture is rendered in device pixels while the panel stays at logical size, e.g. ratio 2
    // renders 128×128 for a 64×64 panel.
    const int edge = int(devicePixelRatioF() * m_iconSize);
    icon->setPixmap(SVGCache::pixmap(QStringLiteral(":/images/dosha%1.svg").arg(index + 1),
                                     QSize(edge, edge), Qt::KeepAspectRatio));
    icon->setAttribute(Qt::WA_OpaquePaintEvent, false);
    icon->setFixedSize(m_iconSize, m_iconSize);
    // The lambda reads the dosha index back from the property; row -1 tells clicked to use the
    // legend's current row.
    connect(icon, &SimpleImagePanel::clicked, this,
            [this, icon] { clicked(icon->property("index").toInt(), -1); });
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    m_icons.append(icon);

    auto *bar = new HZonesBarWidget(this);
    bar->setProperty("index", index);
    const QVector<DoshaInfo *> &doshas = DoshaInformation::instance()->doshas();
    bar->setTitle(index < doshas.size() ? doshas.at(index)->name() : QString());
    bar->setCenteredLabels(true);
    bar->setShowSingleRowTitle(false);
    bar->setTitle(QStringLiteral("%1 %2, %3")
                      .arg(bar->title(), tr("Energy deviation"), energyUnitText(false)));
    for (const AnalysisZone *zone : AnalysisZonesList::instance()->doshas()->zones())
        bar->addZone(zone, 2.0);
    connect(bar, &HZonesBarWidget::clicked, this,
            [this, bar](int row) { clicked(bar->property("index").toInt(), row); });
    layout->addWidget(bar);
    m_bars.append(bar);
}

bool DoshasWidget::addExperiment(const DataFile *dataFile, const QString &name)
{
    const OrgansParams *params = dataFile ? dataFile->organsParams() : nullptr;
    // A null file or unloaded parameters return here before any bar or m_values is touched.
    if (!params || !params->loaded())
        return false;
    const QVector<Dosha *> doshas = params->doshas();
    // Checking the count first keeps the bars and m_values in step: either every bar gets a row
    // and m_values gets an entry, or nothing changes.
    if (doshas.size() < m_doshaCount)
        return false;
    DoshaValues values;
    // m_bars has m_doshaCount entries, matching the three slots of each DoshaValues array, and
    // doshas.at(i) is in range after the check above.
    for (int i = 0; i < m_bars.size(); ++i) {
        addDoshaValueRow(m_bars.at(i), name, dataFile->comments(), doshas.at(i)->value());
        values.value[i] = doshas.at(i)->value();
        values.dev[i] = doshas.at(i)->dev();
        values.perc[i] = doshas.at(i)->perc();
    }
    m_values.append(values);
    recalculate();
    return true;
}

void DoshasWidget::clear()
{
    m_values.clear();
    clearBars();
}

bool DoshasWidget::isEmpty() const
{
    return m_values.isEmpty();
}

void DoshasWidget::setShowIcons(bool show)
{
    m_showIcons = show;
    // Visibility is set through findChildren rather than m_icons; the stored flag is also read by
    // preferredHeight and toPixmap.
    for (SimpleImagePanel *icon : findChildren<SimpleImagePanel *>())
        icon->setVisible(show);
}

int DoshasWidget::preferredHeight() const
{
    int height = barsHeight();
    if (m_showIcons) {
        for (const SimpleImagePanel *icon : findChildren<SimpleImagePanel *>())
            height += icon->sizeHint().height();
    }
    return height;
}

QPixmap DoshasWidget::toPixmap(int width, int height, double scale, bool wrappedLegend) const
{
    QList<QPixmap> parts;
    // The icon edge follows the export scale, e.g. scale 2 gives 128-pixel icons.
    const int edge = int(m_iconSize * scale);
    for (int i = 0; i < m_bars.size(); ++i) {
        // Each picture is appended before its bar so it sits above it in the joined image.
        if (m_showIcons && i < m_icons.size())
            parts.append(m_icons.at(i)->pixmap().scaled(edge, edge, Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
        parts.append(zoneBarPart(m_bars.at(i), width, height, scale));
    }
    return joinZoneBarParts(parts, legendWidget(), scale, wrappedLegend,
                            Qt::AlignHCenter | Qt::AlignVCenter);
}

QPixmap DoshasWidget::toPixmapForSize(const QSize &size) const
{
    return pictureForPageShape(size, preferredHeight(),
                               [this](int width, int height, double scale) {
                                   return toPixmap(width, height, scale, false);
                               });
}

bool DoshasWidget::saveImage(const QString &fileName, int width, int height, bool wrappedLegend,
                             QString *error) const
{
    return writePictureFile(toPixmap(width, height, 1.0, wrappedLegend), fileName, "PNG", -1,
                            error);
}

void DoshasWidget::clicked(int doshaIndex, int index)
{
    // An unknown dosha index, or a widget without bars, is ignored.
    if (doshaIndex < 0 || doshaIndex >= m_doshaCount || m_bars.isEmpty())
        return;
    if (index == -1)
        index = std::max(m_bars.first()->currentLegendRow(), 0);
    // With no experiments loaded m_values is empty, so a click shows nothing.
    if (index < 0 || index >= m_values.size())
        return;
    const DoshaValues &values = m_values.at(index);
    const QString text = DoshaInformation::instance()->getDoshaDescriptionStr(
        doshaIndex, values.value[doshaIndex], values.dev[doshaIndex], true);
    QPixmap icon = doshaIndex < m_icons.size() ? m_icons.at(doshaIndex)->pixmap() : QPixmap();
    // The pixmap was rendered in device pixels; setting the ratio makes the box show it at logical
    // size, e.g. 128 pixels at ratio 2 show as 64. A dosha without an icon gets a null pixmap.
    icon.setDevicePixelRatio(devicePixelRatioF());
    showInformation(text, icon);
}

void DoshasWidget::showInformation(const QString &text, const QPixmap &icon)
{
    // exec blocks until the box closes; copying the palette gives the box the widget's colours.
    QMessageBox box(this);
    box.setWindowTitle(tr("Dosha info"));
    box.setText(text);
    box.setIconPixmap(icon);
    box.setPalette(palette());
    box.exec();
}

DoshasWidget *createDoshasWidget(QWidget *container, bool withLegend)
{
    return buildPlacedChart<DoshasWidget>(container, withLegend, true);
}

void addDoshaValueRow(HZonesBarWidget *bar, const QString &name, const QString &comment,
                      double value)
{
    // Same colouring by sign as the experiments' rows, so extra rows read the same way.
    bar->addRow(name, value, comment, doshaRowColor(value));
}
