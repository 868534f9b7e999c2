/*
 * Implements the drawing half of the chart. addExperiment turns each loaded energy field into an
 * entry with the next chart colour, and recalculateLast refills the last entry's sums from the
 * finger sectors. paint draws the visible non-current entries first and the current one last,
 * through drawEntry and drawView. drawEntry lays out the three view rectangles, stores them in
 * m_viewRects and adds values and captions for the current entry. drawView rebuilds each view's
 * transform before drawing. hoverAt and selectedSector test points against those stored
 * rectangles, so they answer for the geometry of the latest paint; toPixmap and viewPixmap draw
 * the same way off screen.
 */
#include "aurawidgetprivate.h"

#include "core/imageutils.h"
#include "core/textutils.h"
#include "data/auraparams.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/fingersector.h"
#include "widgets/chartpalette.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace {

// Below this age the silhouettes are a child's.
constexpr int childAgeLimit = 15;

// Builds the resource path pattern of the silhouette pictures, leaving %1 open for the receiver to
// fill. Example: age 10 gives ":/images/child-%1.svg", an adult with userSex 0 gives the man
// pattern, and any other sex value gives the woman one.
QString silhouetteTemplate(const DataFile *data)
{
    // An unknown birthday gives no age: the silhouette then follows the person's sex.
    const int age = data->age();
    // Age 14 picks the child; age 15 is no longer below the limit and falls through to the sex
    // test, as does unknownAge.
    const QString kind = age != DataFile::unknownAge && age < childAgeLimit
        ? QStringLiteral("child")
        : data->userSex() != 0 ? QStringLiteral("woman")
                               : QStringLiteral("man");
    return QStringLiteral(":/images/") + kind + QStringLiteral("-%1.svg");
}

// The colour the glow palettes' white is drawn in. On the dark theme's screen it is the window
// colour, so that the pictures lie on the window as they lie on white in the light theme and in
// saved pictures; opaque, so that what a picture covers there (the silhouette, a hovered
// sector's band) stays covered as it does on white.
QColor screenPaper(bool dark)
{
    return dark ? QGuiApplication::palette().color(QPalette::Window) : QColor(Qt::white);
}

} // namespace

// Null data and an unloaded field both return before any member is touched, so a failure changes
// nothing.
bool AuraWidgetPrivate::addExperiment(const DataFile *data, const QString &name, bool after)
{
    const AuraParams *params = data ? data->auraParams(after) : nullptr;
    if (!params || !params->loaded())
        return false;
    // The reference size and palette support come from the latest added field and replace what
    // earlier fields set.
    m_referenceSize = params->expandedTo(QSize(-1, -1));
    m_paletteSupported = params->paletteSupported();
    // Without palette pictures the mode is forced to 1, the old palette in the header's numbering;
    // it is not set back when a later field supports palettes.
    if (!m_paletteSupported)
        m_paletteMode = 1;

    AuraEntry entry;
    // The colour index is the entry count before appending, so the first entry gets
    // chartPaletteColor(0), the second colour 1, and so on.
    entry.colour = chartPaletteColor(unsigned(m_entries.size()));
    entry.name = name;
    entry.comments = data->comments();
    entry.loadViews(params, silhouetteTemplate(data));
    m_entries.append(entry);
    // The new entry becomes current, so it is drawn on top and is the one the hover test uses.
    m_currentIndex = m_entries.size() - 1;
    return true;
}

void AuraWidgetPrivate::clear()
{
    // Index -1 makes currentOrFirst fall back to 0, and the invalid reference size makes
    // viewPixmap return a null pixmap until a field is added again.
    m_currentIndex = -1;
    m_entries.clear();
    m_referenceSize = QSize(-1, -1);
}

void AuraWidgetPrivate::recalculateLast(const FingerParams *fingers, double energy)
{
    // With fewer than ten fingers the old sums stay untouched. Sectors whose finger is missing or
    // whose sector index is out of range are skipped, so a view sums only the sectors that
    // resolve.
    if (!fingers || fingers->fingers().size() < 10 || m_entries.isEmpty())
        return;
    AuraEntry &entry = m_entries.last();
    for (AuraView &view : entry.views) {
        // The sums restart at zero for each view, so repeated calls do not accumulate.
        view.area = 0;
        view.intensity = 0;
        view.energy = 0;
        for (const AuraViewSector &sector : qAsConst(view.sectors)) {
            const FingerParam *finger = fingers->get(sector.finger);
            if (!finger || sector.sector < 0 || sector.sector >= finger->sectors().size())
                continue;
            const FingerSector *fingerSector = finger->sectors().at(sector.sector);
            if (!fingerSector)
                continue;
            view.area += fingerSector->area();
            view.intensity += fingerSector->intensity();
            view.energy += fingerSector->energyI();
        }
    }
    // A negative energy keeps the summed energies of all three views. With 0 or more, the side
    // views get -1, which drawEntry skips when it writes values, and the front view gets the given
    // energy.
    if (energy >= 0) {
        entry.views[0].energy = -1;
        entry.views[2].energy = -1;
        entry.views[1].energy = energy;
    }
}

int AuraWidgetPrivate::currentOrFirst() const
{
    // Example: with 3 entries, an index of 5 or -1 gives 0 and an index of 2 gives 2. With no
    // entries it still gives 0, so callers check for an empty list first.
    return m_currentIndex >= 0 && m_currentIndex < m_entries.size() ? m_currentIndex : 0;
}

void AuraWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark, bool labels,
                              int paletteMode)
{
    if (m_entries.isEmpty())
        return;
    // The fonts are made for the painter's device on each paint and kept in members, so that
    // drawEntry measures and draws with the same fonts.
    m_captionFont = fontForDevice(painter, 10);
    m_valueFont = fontForDevice(painter, 12);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    const int current = currentOrFirst();
    // Light text is used on the dark theme and in mode 0, the original image. This tests the
    // stored mode, while the pictures follow the paletteMode argument.
    const bool darkText = dark || m_paletteMode == 0;
    const QColor paper = screenPaper(dark);
    // Non-current entries go first so that the current entry, with its silhouette and thicker pen,
    // lies over them.
    for (int i = 0; i < m_entries.size(); ++i) {
        if (i != current && m_entries.at(i).visible)
            drawEntry(painter, rect, m_entries[i], darkText, false, labels, paletteMode, paper);
    }
    // A hidden current entry draws nothing at all, captions and values included.
    if (m_entries.at(current).visible)
        drawEntry(painter, rect, m_entries[current], darkText, true, labels, paletteMode, paper);
}

void AuraWidgetPrivate::drawEntry(QPainter *painter, const QRect &rect, AuraEntry &entry,
                                  bool darkText, bool current, bool labels, int paletteMode,
                                  const QColor &paper)
{
    // h10 and h12 are the line heights of the caption and value fonts; they size the label bands.
    const int h10 = QFontMetrics(m_captionFont, painter->device()).height();
    const int h12 = QFontMetrics(m_valueFont, painter->device()).height();
    painter->setFont(m_valueFont);

    const int x1 = rect.left();
    const int y1 = rect.top();
    const int y2 = rect.bottom();
    // The width less 19 pixels of gaps is split into three columns. Example: a 1800-wide rect from
    // 0 to 1799 gives w = 593, so the views span 1–591, 602–1193 and 1203–1794.
    const int w = (rect.right() - x1 - 19) / 3;
    QRect views[AuraEntry::viewCount] = {
        QRect(QPoint(x1 + 1, y1), QPoint(x1 + w - 2, y2)),
        QRect(QPoint(x1 + w + 9, y1), QPoint(x1 + 2 * w + 7, y2)),
        QRect(QPoint(x1 + 2 * w + 17, y1), QPoint(x1 + 3 * w + 15, y2)),
    };
    // With labels, three value lines are taken off the top (only when values are shown) and two
    // caption lines off the bottom of each view.
    if (labels) {
        for (QRect &view : views) {
            if (m_showValues)
                view.setTop(view.top() + 3 * h12);
            view.setBottom(view.bottom() - 2 * h10);
        }
    }
    // Every drawn entry gets the same layout, so the stored rectangles are the same whichever
    // entry is drawn last.
    for (int i = 0; i < AuraEntry::viewCount; ++i)
        m_viewRects[i] = views[i];

    // Values and captions are drawn with the current entry only, so overlapping entries do not
    // repeat them.
    if (labels && current) {
        if (m_showValues) {
            // Blue, darkened on white to be read there.
            const QColor blue(0x00, 0x96, 0xd6);
            painter->setPen(darkText ? blue : legibleColor(blue, Qt::white));
            for (int i = 0; i < AuraEntry::viewCount; ++i) {
                const double energy = entry.views[i].energy;
                // Negative energies, such as the -1 that recalculateLast sets for the side views,
                // show no value.
                if (energy < 0)
                    continue;
                // The value box starts half a value line below the top and spans three caption
                // lines, inside the reserved top band.
                const QRect box(QPoint(views[i].left(), y1 + h12 / 2),
                                QPoint(views[i].right(), y1 + h12 / 2 + 3 * h10 - 1));
                painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                                  energyText(energy, true, false));
            }
        }
        painter->setFont(m_captionFont);
        painter->setPen(darkText ? QColor(0xff, 0xff, 0xff) : QColor(0x55, 0x55, 0x55));
        const QString captions[AuraEntry::viewCount] = { tr("Left"), tr("Front"), tr("Right") };
        for (int i = 0; i < AuraEntry::viewCount; ++i) {
            // Captions start half a caption line below the shortened view, inside the two lines
            // taken from the bottom.
            const int top = views[i].bottom() + h10 / 2;
            const QRect box(QPoint(views[i].left(), top),
                            QPoint(views[i].right(), top + (3 * h10) / 2 - 1));
            painter->drawText(box, Qt::AlignCenter | Qt::TextDontClip, captions[i]);
        }
    }

    // Outlines of all entries are wanted only when there is more than one entry; drawView also
    // requires images to be off.
    const bool several = m_entries.size() > 1;
    for (int i = 0; i < AuraEntry::viewCount; ++i)
        drawView(painter, views[i], entry, i, current, m_showImage, several, paletteMode, paper);
}

void AuraWidgetPrivate::drawView(QPainter *painter, const QRect &rect, AuraEntry &entry, int view,
                                 bool current, bool showImage, bool several, int paletteMode,
                                 const QColor &paper)
{
    // A view index outside 0..2, or a view without a picture, draws nothing.
    if (view < 0 || view >= AuraEntry::viewCount)
        return;
    AuraView &record = entry.views[view];
    if (!record.hasPicture())
        return;
    // The transform is rebuilt from the target rect and the reference size before anything is
    // drawn; the hover test later works with it.
    record.setupTransform(rect, m_referenceSize);
    // The hovered sector's band goes first, so that the outline, silhouette and picture are drawn
    // over it.
    if (entry.hoverView == view)
        record.drawSectorHighlight(painter, rect);
    // This pen, in the entry's colour, is 2 wide for the current entry and 1 otherwise, and is set
    // before the outline and silhouette calls.
    painter->setPen(QPen(entry.colour, current ? 2 : 1, Qt::SolidLine));
    // Outlines replace the pictures only when images are off and there are several entries.
    if (!showImage && several)
        record.drawOutline(painter);
    if (current)
        record.drawSilhouette(painter);
    // The glow picture comes last, over the silhouette; with an opaque paper, its white covers
    // what lies beneath it.
    if (showImage)
        record.drawGlowPicture(painter, paletteMode, paper);
}

QPixmap AuraWidgetPrivate::toPixmap(int width, int height, bool labels, double scale,
                                    int paletteMode)
{
    // One negative size switches both to 1800 x 900. Painting uses logical coordinates, while the
    // pixmap holds the size times the scale: scale 2 gives 3600 x 1800.
    if (width < 0 || height < 0) {
        width = defaultWidth;
        height = defaultHeight;
    }
    QPixmap pixmap(qRound(width * scale), qRound(height * scale));
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(scale);
    QPainter painter(&pixmap);
    // Dark is false here, so the paper is white and the text dark unless the stored mode is 0.
    paint(&painter, QRect(0, 0, width, height), false, labels, paletteMode);
    painter.end();
    return pixmap;
}

bool AuraWidgetPrivate::saveImage(const QString &fileName, int width, int height, bool labels,
                                  int paletteMode, QString *error)
{
    // Always at scale 1, as PNG, with quality -1.
    return writePictureFile(toPixmap(width, height, labels, 1.0, paletteMode), fileName, "PNG", -1,
                            error);
}

QPixmap AuraWidgetPrivate::viewPixmap(int entry, int view, bool withSilhouette, bool withPicture,
                                      bool withOutline, double scale, int paletteMode,
                                      const QColor &paper)
{
    // This also returns a null pixmap before any field was added, because the reference size is
    // then empty.
    if (entry < 0 || entry >= m_entries.size() || view < 0 || view >= AuraEntry::viewCount
        || m_referenceSize.isEmpty())
        return QPixmap();
    // The view fills the whole pixmap at the reference size times the scale, with no space for
    // labels.
    QPixmap pixmap(qRound(m_referenceSize.width() * scale),
                   qRound(m_referenceSize.height() * scale));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The hover test works with the transforms of the latest drawing on screen: the view is
    // drawn from a copy of the entry, whose rebuilt transform and caches go with it.
    AuraEntry copy = m_entries.at(entry);
    // The arguments fill drawView's current, showImage and several parameters. withSilhouette
    // gives the silhouette and the thicker pen; withOutline draws the outline only when
    // withPicture is false.
    drawView(&painter, pixmap.rect(), copy, view, withSilhouette, withPicture, withOutline,
             paletteMode, paper);
    painter.end();
    return pixmap;
}

bool AuraWidgetPrivate::hoverAt(const QPoint &point, int &finger, int &sector)
{
    if (m_entries.isEmpty())
        return false;
    // Only the current entry, or the first one, takes part in hover.
    AuraEntry &entry = m_entries[currentOrFirst()];
    // Views are tested from right to left, so the rightmost view wins on a shared edge; a point
    // outside every view gives -1.
    const int view = m_viewRects[2].contains(point) ? 2
        : m_viewRects[1].contains(point)            ? 1
        : m_viewRects[0].contains(point)            ? 0
                                                    : -1;
    // The sector is read only when setHoverView reports true.
    return entry.setHoverView(view, point) && entry.hoveredSector(finger, sector);
}

bool AuraWidgetPrivate::selectedSector(int &finger, int &sector) const
{
    return !m_entries.isEmpty() && m_entries.at(currentOrFirst()).hoveredSector(finger, sector);
}

bool AuraWidgetPrivate::clearHover()
{
    // The loop stops at the first entry with a hovered view; it resets that view's selected sector
    // to -1 and the entry's hovered view.
    for (AuraEntry &entry : m_entries) {
        if (entry.hoverView >= 0) {
            entry.views[entry.hoverView].selectedSector = -1;
            entry.hoverView = -1;
            return true;
        }
    }
    return false;
}

void AuraWidgetPrivate::setEntryVisible(int index, bool visible)
{
    // Indexes outside the list are ignored.
    if (index >= 0 && index < m_entries.size())
        m_entries[index].visible = visible;
}

void AuraWidgetPrivate::showAllEntries()
{
    for (AuraEntry &entry : m_entries)
        entry.visible = true;
}

void AuraWidgetPrivate::hideAllEntries()
{
    for (AuraEntry &entry : m_entries)
        entry.visible = false;
}
