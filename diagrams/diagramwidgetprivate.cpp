/*
 * Draws and hit-tests the two-handed circular diagram for DiagramWidget. paint renders the
 * selected entry's background (captions, zones, optimal ring, scale rings, spokes with values and
 * names, title and value boxes) into m_cache. It rebuilds that cache only when the cache was
 * discarded or the size, pixel ratio or theme changed, and then draws the hover wedge and each
 * visible entry's curve on top every time. layoutHalf stores each hand's centre and the shared
 * m_radius, which the drawing helpers and hitHalf read afterwards. hoverAt sets m_hoverIndex and
 * the hand flags, which paint and pressAt then use.
 */
#include "diagrams/diagramwidgetprivate.h"

#include "core/imageutils.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "params/diagramparam.h"
#include "params/diagramparams.h"
#include "widgets/chartpalette.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

const QColor captionColor(0x00, 0x96, 0xd6);

// The captions' blue, darkened on the light theme's white to be read there.
QColor captionColour(bool dark)
{
    return dark ? captionColor : legibleColor(captionColor, Qt::white);
}
const QColor textGrey(0x55, 0x55, 0x55);
const QColor valueColor(0xd3, 0x11, 0x45);
const QColor hoverColor(255, 255, 255, 120);
const QColor optimalColor(0, 255, 0, 190);

// Rectangles this small leave no room for item names and values.
constexpr int minLabelledWidth = 538;
constexpr int minLabelledHeight = 268;

QFontMetrics metricsOf(const QFont &font, QPainter *painter)
{
    return QFontMetrics(font, painter->device());
}

// Makes one item per parameter in the parameters' order, so item i becomes spoke i; valuesI reads
// valueI instead of value.
QList<DiagramItem> itemsOf(const QVector<DiagramParam *> &params, bool valuesI)
{
    QList<DiagramItem> items;
    items.reserve(params.size());
    for (const DiagramParam *param : params) {
        DiagramItem item;
        item.name = param->name();
        item.value = valuesI ? param->valueI() : param->value();
        item.finger = int(param->finger());
        item.sector = param->sector();
        items.append(item);
    }
    return items;
}

} // namespace

DiagramWidgetPrivate::DiagramWidgetPrivate()
{
    clear();
}

void DiagramWidgetPrivate::clear()
{
    // Resets the labels, title, scale-label, marker and optimal flags and drops all entries and
    // the hover; showParams, showZones, the scale kind, the zones and the range are left as they
    // are.
    discardCache();
    m_showOptimal = false;
    m_showLabels = true;
    m_showTitle = false;
    m_showScaleLabels = true;
    m_showItemMarkers = false;
    m_leftMarkers.clear();
    m_rightMarkers.clear();
    m_diagrams.clear();
    m_selectedIndex = -1;
    clearHover();
}

void DiagramWidgetPrivate::setScaleKind(bool reserve)
{
    m_zones.clear();
    m_reserveScale = reserve;
    const auto zone = [this](double bound, QRgb colour) {
        m_zones.append({ bound, QColor::fromRgb(colour) });
    };
    // Zones are appended largest bound first and drawHalfBackground paints them in that order, so
    // each smaller disc covers the middle of the larger one and the colours show as rings.
    if (reserve) {
        zone(10, 0xfcf5a5);
        zone(8, 0xfbf9d2);
        zone(6, 0xb3d79c);
        zone(4, 0xf0ba8a);
        zone(2, 0xe6859f);
        m_optimalLevel = 5.0;
    } else {
        zone(3, 0xfcf5a5);
        zone(2, 0xfbf9d2);
        zone(0.6, 0xb3d79c);
        zone(-0.6, 0xf0ba8a);
        zone(-2, 0xe6859f);
        m_optimalLevel = 0.2;
    }
}

void DiagramWidgetPrivate::setRange(int a, int b)
{
    // Keeps the span positive for the divisions by m_scaleMax - m_scaleMin: setRange(10, 0) gives
    // 0..10 and setRange(5, 5) gives 5..6.
    m_scaleMin = std::min(a, b);
    m_scaleMax = std::max(a, b);
    if (m_scaleMin == m_scaleMax)
        m_scaleMax = m_scaleMin + 1;
    discardCache();
}

void DiagramWidgetPrivate::setScaleKindAndRange(bool reserve)
{
    setScaleKind(reserve);
    if (reserve)
        setRange(0, 10);
    else
        setRange(-3, 3);
}

bool DiagramWidgetPrivate::addDiagram(const DataFile *data, const QString &title, bool valuesI,
                                      bool after)
{
    const DiagramParams *params = data ? data->diagramParams(after) : nullptr;
    if (!params || !params->loaded())
        return false;
    DiagramEntry entry;
    entry.leftValue = valuesI ? params->leftValueI() : params->leftValue();
    entry.rightValue = valuesI ? params->rightValueI() : params->rightValue();
    entry.hs = params->hs();
    entry.age = data->age();
    entry.leftItems = itemsOf(params->leftValues(), valuesI);
    entry.rightItems = itemsOf(params->rightValues(), valuesI);
    entry.title = title;
    // The palette colour goes by position: the first diagram takes colour 0, the second colour 1,
    // and so on.
    entry.color = chartPaletteColor(unsigned(m_diagrams.size()));
    entry.comments = data->comments();
    m_diagrams.append(entry);
    m_selectedIndex = m_diagrams.size() - 1;
    return true;
}

void DiagramWidgetPrivate::setSelectedDiagram(int index)
{
    if (index < 0 || index >= m_diagrams.size())
        return;
    m_selectedIndex = index;
    // The background shows the selected entry's spokes, names, title and values, so it must be
    // redrawn.
    discardCache();
}

void DiagramWidgetPrivate::storeFlag(bool &flag, bool on)
{
    // A changed display flag makes the background stale.
    if (flag == on)
        return;
    flag = on;
    discardCache();
}

void DiagramWidgetPrivate::setShowLabels(bool on)
{
    storeFlag(m_showLabels, on);
}

void DiagramWidgetPrivate::setShowTitle(bool on)
{
    storeFlag(m_showTitle, on);
}

void DiagramWidgetPrivate::setShowParams(bool on)
{
    storeFlag(m_showParams, on);
}

void DiagramWidgetPrivate::setShowScaleLabels(bool on)
{
    storeFlag(m_showScaleLabels, on);
}

void DiagramWidgetPrivate::setShowItemMarkers(bool on)
{
    storeFlag(m_showItemMarkers, on);
}

void DiagramWidgetPrivate::setShowOptimal(bool on)
{
    storeFlag(m_showOptimal, on);
}

void DiagramWidgetPrivate::setShowZones(bool on)
{
    storeFlag(m_showZones, on);
}

// Replaces the whole marker list of one hand; each marker's wedge is drawn on its itemIndex spoke.
void DiagramWidgetPrivate::setItemMarkers(const QList<DiagramMarker> &markers, bool left)
{
    (left ? m_leftMarkers : m_rightMarkers) = markers;
    discardCache();
}

void DiagramWidgetPrivate::setDiagramVisible(int index, bool visible)
{
    // Out-of-range indices are ignored. The cache is not discarded because curves are drawn after
    // the cached background on every paint.
    if (index >= 0 && index < m_diagrams.size())
        m_diagrams[index].visible = visible;
}

void DiagramWidgetPrivate::setDiagramColor(int index, const QColor &color)
{
    if (index >= 0 && index < m_diagrams.size())
        m_diagrams[index].color = color;
}

void DiagramWidgetPrivate::setDiagramPenWidth(int index, int width)
{
    if (index >= 0 && index < m_diagrams.size())
        m_diagrams[index].penWidth = width;
}

void DiagramWidgetPrivate::scaleDiagramValues(int index, double offset, double factor)
{
    if (index < 0 || index >= m_diagrams.size())
        return;
    DiagramEntry &entry = m_diagrams[index];
    // Maps each value and clamps it to the scale: offset 1 and factor 2 turn 0.5 into 2, and on a
    // -3..3 scale they turn 2 into 5, which is held at 3.
    for (QList<DiagramItem> *items : { &entry.leftItems, &entry.rightItems }) {
        for (DiagramItem &item : *items)
            item.value =
                qBound(double(m_scaleMin), offset + factor * item.value, double(m_scaleMax));
    }
}

void DiagramWidgetPrivate::discardCache()
{
    m_cache = QPixmap();
}

int DiagramWidgetPrivate::maxItemValue() const
{
    // Values are truncated towards zero before the maximum is taken, so 2.7 and 4.2 give 4 + 1 =
    // 5; no entries, or only values below 1, give 1.
    int largest = 0;
    for (const DiagramEntry &entry : m_diagrams) {
        for (const QList<DiagramItem> *items : { &entry.leftItems, &entry.rightItems }) {
            for (const DiagramItem &item : *items)
                largest = std::max(largest, int(item.value));
        }
    }
    return largest + 1;
}

const DiagramEntry &DiagramWidgetPrivate::selectedEntry() const
{
    if (m_selectedIndex >= 0 && m_selectedIndex < m_diagrams.size())
        return m_diagrams.at(m_selectedIndex);
    // Falls back to the first entry when the selection is out of range; the list must not be
    // empty, which paint checks before calling.
    return m_diagrams.first();
}

void DiagramWidgetPrivate::adjustZonesToAge(int age)
{
    // The green band of the deviation scale is wider for the young.
    if (m_reserveScale || m_zones.size() < 3)
        return;
    // Zone 2 is the green band that setScaleKind places on the deviation scale. Its bound is 1.3
    // up to age 20, 1.0 from 21 to 59 and 0.6 from 60, and paint resets it from the selected entry
    // each time it rebuilds the background.
    m_zones[2].bound = age <= 20 ? 1.3 : (age < 60 ? 1.0 : 0.6);
}

void DiagramWidgetPrivate::layoutHalf(const Half &half, bool labels, bool reduced)
{
    const int w = half.xr - half.xl + 1;
    const int cy = (half.yt + half.yb) / 2;
    int cx = (half.xl + half.xr) / 2;
    int usable = w;
    if (labels) {
        // Room for the item names on the outer side; the circle moves towards the middle.
        const int k = int(w / 7.5);
        usable = int(w - 2.5 * k);
        cx += half.left ? k / 2 : -k / 2;
    }
    // 39 px of the height stay free for the caption: with height 400 and usable 467 the radius is
    // min(467, 361)/2 = 180. Only the background asks for reduced, so without labels its rings end
    // 2 px inside the radius the curves use.
    int r = std::min(usable, half.yb - half.yt - 39) / 2;
    if (!labels && reduced)
        r -= 2;
    (half.left ? m_leftCentre : m_rightCentre) = QPoint(cx, cy);
    // m_radius is shared by both hands and keeps the latest call's value, which drawSectorWedge
    // and hitHalf then read.
    m_radius = r;
}

void DiagramWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    m_labelsFont = fontForDevice(painter, 10);
    m_captionFont = fontForDevice(painter, 12);
    m_titleFont = fontForDevice(painter, 14);

    const int x1 = rect.left();
    const int x2 = rect.right();
    const int y1 = rect.top();
    const int y2 = rect.bottom();
    const int xm = (x1 + x2) / 2;
    int yb = y2;
    // The value boxes take one and a half caption lines at the bottom, and the circles keep to the
    // height above them.
    if (m_showParams)
        yb = y2 - (3 * metricsOf(m_captionFont, painter).height()) / 2;

    // With no entries nothing is drawn, not even the background.
    if (m_diagrams.isEmpty())
        return;
    const DiagramEntry &selected = selectedEntry();
    // Names and spoke values need both more than 538 px of width and more than 268 px of height;
    // otherwise the spokes stop at the rim.
    const bool labels = m_showLabels && x2 - x1 > minLabelledWidth && y2 - y1 > minLabelledHeight;
    const Half leftHalf { x1, xm, y1, yb, true };
    const Half rightHalf { xm, x2, y1, yb, false };

    // The background also depends on the pixel ratio and the theme (label colour), so a picture
    // made for another screen, or rendered for export, is not reused.
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QSize cachedSize = m_cache.isNull()
        ? QSize()
        : QSize(qRound(m_cache.width() / m_cache.devicePixelRatioF()),
                qRound(m_cache.height() / m_cache.devicePixelRatioF()));
    // Size is compared in logical pixels: a cache of 800×600 pixels at ratio 2 still matches a
    // 400×300 rectangle.
    if (m_cache.isNull() || cachedSize != rect.size() || m_cache.devicePixelRatioF() != ratio
        || m_cacheDark != dark) {
        m_cache = QPixmap(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::transparent);
        m_cacheDark = dark;
        QPainter cachePainter(&m_cache);
        cachePainter.setRenderHint(QPainter::Antialiasing);
        cachePainter.setRenderHint(QPainter::TextAntialiasing);
        // Drawn in the caller's coordinates, so the stored centres are the widget's.
        cachePainter.translate(-x1, -y1);
        // The green band follows the selected entry's age before the zones are drawn.
        adjustZonesToAge(selected.age);
        drawHalfBackground(&cachePainter, leftHalf, selected.leftItems, labels, dark);
        drawHalfBackground(&cachePainter, rightHalf, selected.rightItems, labels, dark);
        if (m_showTitle) {
            cachePainter.setFont(m_titleFont);
            cachePainter.setPen(captionColour(dark));
            cachePainter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, selected.title);
        }
        if (m_showParams)
            drawValueBoxes(&cachePainter, yb);
    }
    painter->drawPixmap(x1, y1, m_cache);

    // With every entry hidden, neither the hover wedge nor any curve is drawn.
    if (std::none_of(m_diagrams.cbegin(), m_diagrams.cend(),
                     [](const DiagramEntry &entry) { return entry.visible; }))
        return;
    if (m_hoverIndex >= 0 && (m_hoverLeft || m_hoverRight)) {
        const int count = m_hoverLeft ? selected.leftItems.size() : selected.rightItems.size();
        drawSectorWedge(painter, m_hoverLeft, m_hoverIndex, count, hoverColor);
    }
    for (int i = 0; i < m_diagrams.size(); ++i) {
        if (i == m_selectedIndex || !m_diagrams.at(i).visible)
            continue;
        drawDiagramCurve(painter, leftHalf, m_diagrams.at(i), true, labels, false);
        drawDiagramCurve(painter, rightHalf, m_diagrams.at(i), false, labels, false);
    }
    // The selected diagram lies on top.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_diagrams.size()
        && m_diagrams.at(m_selectedIndex).visible) {
        const DiagramEntry &entry = m_diagrams.at(m_selectedIndex);
        drawDiagramCurve(painter, leftHalf, entry, true, labels, true);
        drawDiagramCurve(painter, rightHalf, entry, false, labels, true);
    }
}

void DiagramWidgetPrivate::drawHalfBackground(QPainter *painter, const Half &half,
                                              const QList<DiagramItem> &items, bool labels,
                                              bool dark)
{
    // The background uses the reduced radius, and the centres stored here also place the value
    // boxes.
    layoutHalf(half, labels, true);
    const QPoint c = centre(half.left);
    const int r = m_radius;
    const int w = half.xr - half.xl + 1;
    const double span = m_scaleMax - m_scaleMin;

    painter->setFont(m_captionFont);
    painter->setPen(captionColour(dark));
    // The caption stands above the item names; where the circle fills the height it keeps at
    // least one line inside the picture instead of being cut off at the top.
    const int captionHeight = metricsOf(m_captionFont, painter).height();
    // For example, with centre y 200, radius 180 and line height 20 on a half starting at 0, the
    // first term is 200 - 180 - 18 - 20 - 6 = -24, so the bottom is held at 19.
    const int captionBottom =
        std::max(c.y() - r - r / 10 - captionHeight - 6, half.yt + captionHeight - 1);
    painter->drawText(
        QRect(QPoint(c.x() - w / 2, half.yt), QPoint(c.x() - w / 2 + w - 1, captionBottom)),
        Qt::AlignHCenter | Qt::AlignBottom,
        half.left ? QCoreApplication::translate("DiagramWidgetPrivate", "Left")
                  : QCoreApplication::translate("DiagramWidgetPrivate", "Right"));

    if (m_showZones) {
        for (const DiagramZone &zone : qAsConst(m_zones)) {
            // A zone's disc radius is its bound's distance from the scale minimum: on -3..3 with
            // radius 180, bound 0.6 gives 108 and bound -2 gives 30; bounds at or below the
            // minimum give no disc.
            const int zr = int((zone.bound - m_scaleMin) * r / span);
            if (zr <= 0)
                continue;
            painter->setPen(zone.color);
            painter->setBrush(zone.color);
            painter->drawEllipse(c, zr, zr);
        }
    }
    if (m_showOptimal) {
        // On the 0..10 reserve scale with radius 180, level 5 gives a ring of radius 90, drawn 7
        // px wide.
        const int optimal = int((m_optimalLevel - m_scaleMin) * r / span);
        if (optimal > 0) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(optimalColor, 7));
            painter->drawEllipse(c, optimal, optimal);
        }
    }

    painter->setFont(m_labelsFont);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(textGrey);
    const int ascent = metricsOf(m_labelsFont, painter).ascent();
    // Draws one ring at each whole value strictly inside the scale, in integer arithmetic: -3..3
    // with radius 180 gives rings for -2..2 at radii 30, 60, 90, 120 and 150, each labelled just
    // inside its left end on the horizontal.
    for (int i = m_scaleMin + 1; i < m_scaleMax; ++i) {
        const int ri = r * (i - m_scaleMin) / (m_scaleMax - m_scaleMin);
        if (ri <= 0)
            continue;
        painter->drawEllipse(c, ri, ri);
        if (labels && m_showScaleLabels)
            painter->drawText(QPoint(c.x() + 3 - ri, c.y() + ascent / 2),
                              localeDecimal(double(i), 1));
    }
    if (r > 0) {
        painter->setPen(QPen(m_frameColor, 2));
        painter->drawEllipse(c, r, r);
    }
    drawSpokes(painter, half, items, labels, dark);
}

void DiagramWidgetPrivate::drawSpokes(QPainter *painter, const Half &half,
                                      const QList<DiagramItem> &items, bool labels, bool dark)
{
    const int n = items.size();
    // A hand without items gets no spokes, no markers and no names.
    if (n == 0)
        return;
    const QPoint c = centre(half.left);
    const int r = m_radius;
    // Spoke j points at -90 + j·step degrees in the painter's rotation, so spoke 0 is at 12
    // o'clock. The right hand runs clockwise and the left hand the other way; with 24 items the
    // step is 15° or -15°.
    const double step = (half.left ? -360.0 : 360.0) / n;
    if (m_showItemMarkers) {
        // Marker wedges go first so that the spokes are drawn over them.
        for (const DiagramMarker &marker : half.left ? m_leftMarkers : m_rightMarkers)
            drawSectorWedge(painter, half.left, marker.itemIndex, n, marker.color);
    }

    const QFontMetrics metrics = metricsOf(m_labelsFont, painter);
    // The width of "+9.99" is the room kept for each value along its spoke, ending 1 px inside the
    // rim.
    const int tw = metrics.horizontalAdvance(QStringLiteral("+9.99"));
    const int lineHeight = metrics.height();
    painter->setFont(m_labelsFont);
    for (int j = 0; j < n; ++j) {
        const double direction = -90 + j * step;
        painter->save();
        painter->translate(c);
        painter->rotate(direction);
        painter->setPen(m_frameColor);
        if (!labels) {
            painter->drawLine(15, 0, r, 0);
        } else {
            // With labels, the spoke runs 3 px past the rim and a small dot beyond it marks the
            // name's side.
            painter->drawLine(15, 0, r + 3, 0);
            painter->setBrush(m_frameColor);
            painter->drawEllipse(QRect(QPoint(r + 6, -2), QPoint(r + 9, 1)));
            if (m_showScaleLabels) {
                QRect box(QPoint(r - tw, -lineHeight - 2), QPoint(r - 1, lineHeight - 3));
                int flags = Qt::AlignLeft | Qt::AlignTop;
                // Values on spokes pointing to the left side of the circle are turned 180° so they
                // read upright. On the right hand that means directions past 90, on the left hand
                // directions between -270 and -90; straight down is not turned.
                const bool upsideDown =
                    half.left ? direction > -270 && direction < -90 : direction > 90;
                if (upsideDown) {
                    painter->rotate(180);
                    // After the half turn, the shift by tw - 2r puts the text back on the same
                    // stretch of the spoke, from r - tw + 1 to r out from the centre.
                    painter->translate(tw - 2 * r, 0);
                    box.translate(0, lineHeight + 2);
                    flags = Qt::AlignRight | Qt::AlignTop;
                }
                painter->setPen(valueColor);
                painter->setBrush(Qt::NoBrush);
                painter->drawText(box, flags, localeDecimal(items.at(j).value, 2));
            }
        }
        painter->restore();
        if (labels) {
            painter->setPen(dark ? QColor(Qt::white) : textGrey);
            // Names are anchored by int(direction), which truncates towards zero: with 7 items,
            // the right hand's spoke 1 at -38.57° is passed as -38.
            drawItemLabel(painter, half, int(direction), items.at(j).name);
        }
    }
}

void DiagramWidgetPrivate::drawItemLabel(QPainter *painter, const Half &half, int direction,
                                         const QString &name)
{
    // Folds any direction into 0..359: -38 becomes 322 and -450 becomes 270.
    int a = direction % 360;
    if (a < 0)
        a += 360;
    const QPoint c = centre(half.left);
    // The anchor lies 10 px outside the rim along the spoke's direction.
    const QPoint p = polarPointDegrees(c.x(), c.y(), a, m_radius + 10);
    const QFontMetrics metrics = metricsOf(m_labelsFont, painter);
    const QRect bounds = metrics.boundingRect(name);
    const int width = bounds.width();
    const int d = bounds.height() - 1;
    const int g = (d + 1) / 2;

    // The name's box sits beside the anchor so that it leans away from the circle.
    QRect box(0, 0, width, d + 1);
    // The box's vertical place slides with the angle, from centred on the anchor at 0 and 180 to
    // below it at 90 and above it at 270; with g = 7 and a = 45 its top is p.y - 3.
    if (a == 0) {
        box.moveLeft(p.x());
        box.moveTop(p.y() - g);
    } else if (a < 90) {
        box.moveLeft(p.x());
        box.moveTop(p.y() - (90 - a) * g / 90);
    } else if (a == 90) {
        box.moveLeft(p.x() - (width - 1) / 2);
        box.moveTop(p.y() + g - d / 2);
    } else if (a < 180) {
        box.moveRight(p.x());
        box.moveTop(p.y() - (a - 90) * g / 90);
    } else if (a == 180) {
        box.moveRight(p.x());
        box.moveTop(p.y() - g);
    } else if (a < 270) {
        box.moveRight(p.x());
        box.moveBottom(p.y() + (270 - a) * g / 90);
    } else if (a == 270) {
        box.moveLeft(p.x() - (width - 1) / 2);
        box.moveTop(p.y() - g - d / 2);
    } else {
        box.moveLeft(p.x());
        box.moveBottom(p.y() + (a - 270) * g / 90);
    }

    // Names are widened to the edge of their half, and pointing into the middle they would run
    // into the other hand: the left hand leaves them out, the right hand centres them on the
    // dividing line.
    int flags;
    if (half.left && (a < 45 || a > 310))
        return;
    // 2·xl - right mirrors the box's right edge about the dividing line, so the box straddles that
    // line.
    if (!half.left && a >= 136 && a <= 229) {
        box.setLeft(2 * half.xl - box.right());
        flags = Qt::AlignHCenter | Qt::AlignTop;
    } else if (a == 90) {
        box.setLeft(half.xl);
        box.setRight(half.xr);
        flags = Qt::AlignHCenter | Qt::AlignTop;
    } else if (a <= 90 || a >= 270) {
        // Names to the right of the anchor run to the half's right edge and align left; the others
        // run to its left edge and align right.
        box.setRight(half.xr);
        flags = Qt::AlignLeft | Qt::AlignTop;
    } else {
        box.setLeft(half.xl);
        flags = Qt::AlignRight | Qt::AlignTop;
    }
    // A box with no width is skipped; otherwise the name is elided to fit the box.
    if (box.width() <= 0)
        return;
    painter->setFont(m_labelsFont);
    painter->drawText(box, flags, metrics.elidedText(name, Qt::ElideRight, box.width()));
}

void DiagramWidgetPrivate::drawValueBoxes(QPainter *painter, int yb)
{
    const DiagramEntry &entry = selectedEntry();
    painter->setFont(m_titleFont);
    const QFontMetrics metrics = metricsOf(m_titleFont, painter);
    for (const bool left : { true, false }) {
        const double value = left ? entry.leftValue : entry.rightValue;
        const QString text =
            QCoreApplication::translate("DiagramWidgetPrivate", "HS = %1").arg(localeDecimal(value, 2));
        const QRect bounds = metrics.boundingRect(text);
        const int width = bounds.width() + 8;
        // Each box is centred under its hand's circle, 8 px wider than its text, with its top at
        // yb.
        const QRect box(centre(left).x() - width / 2, yb, width, bounds.height());
        painter->setPen(textGrey);
        painter->setBrush(deviationColor(value));
        painter->drawRect(box);
        painter->drawText(box, Qt::AlignCenter, text);
    }
}

void DiagramWidgetPrivate::drawSectorWedge(QPainter *painter, bool left, int index, int count,
                                           const QColor &color)
{
    if (count <= 0)
        return;
    // The wedge is centred on spoke index with the same rotation as drawSpokes. Four corners (the
    // centre, the two edge points and the spoke point) approximate the sector 1 px inside the rim;
    // with 24 items it spans 15°, with edges at ±7.5°.
    const double sector = 360.0 / count;
    const double rotation = left ? -90 - index * sector : index * sector - 90;
    const double rr = m_radius - 1;
    const double half = qDegreesToRadians(sector / 2);
    painter->save();
    painter->translate(centre(left));
    painter->rotate(rotation);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    QPolygonF wedge;
    wedge << QPointF(0, 0) << QPointF(rr * std::cos(half), -rr * std::sin(half)) << QPointF(rr, 0)
          << QPointF(rr * std::cos(half), rr * std::sin(half));
    painter->drawConvexPolygon(wedge);
    painter->restore();
}

void DiagramWidgetPrivate::drawDiagramCurve(QPainter *painter, const Half &half,
                                            const DiagramEntry &entry, bool left, bool labels,
                                            bool selected)
{
    layoutHalf(half, labels, false);
    const QList<DiagramItem> &items = left ? entry.leftItems : entry.rightItems;
    const int n = items.size();
    if (n == 0)
        return;
    const QPoint c = centre(left);
    const double step = (left ? -360.0 : 360.0) / n;
    const double span = m_scaleMax - m_scaleMin;
    QPolygon outline;
    outline.reserve(n + 1);
    for (int j = 0; j < n; ++j) {
        // theta matches drawSpokes, so point j lies on spoke j at radius·(v - min)/span from the
        // centre: on -3..3 with radius 182, value 1.5 lies 136.5 px out before truncation.
        const double theta = qDegreesToRadians(-90 + j * step);
        // Values above the scale stay on the rim; values below it are not held.
        const double d =
            m_radius * (std::min(items.at(j).value, double(m_scaleMax)) - m_scaleMin) / span;
        outline << c + QPoint(int(std::cos(theta) * d), int(std::sin(theta) * d));
    }
    outline << outline.first();
    // Highlighting triples the selected curve's pen, so width 2 becomes 6.
    const int width = entry.penWidth * (selected && m_highlightSelected ? 3 : 1);
    painter->setPen(QPen(entry.color, width));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(outline);
}

QPixmap DiagramWidgetPrivate::render(int width, int height, double scale)
{
    if (width < 0 || height < 0) {
        width = 1400;
        height = 600;
    }
    // The picture holds width·scale × height·scale pixels, while paint works in the logical width
    // × height through the device pixel ratio; a null picture or a non-positive scale gives a null
    // pixmap.
    QPixmap picture(qRound(width * scale), qRound(height * scale));
    if (picture.isNull() || scale <= 0)
        return QPixmap();
    picture.fill(Qt::white);
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    // Always painted in the light theme. This replaces the widget's cached background unless size,
    // ratio and theme all match.
    paint(&painter, QRect(0, 0, width, height), false);
    return picture;
}

bool DiagramWidgetPrivate::saveImage(const QString &fileName, int width, int height, QString *error)
{
    return writePictureFile(render(width, height, 1.0), fileName, "PNG", -1, error);
}

bool DiagramWidgetPrivate::hitHalf(bool left, int x, int y, bool &stop)
{
    const QPoint c = centre(left);
    // Both angles count from 12 o'clock, the left hand's counter-clockwise.
    const double dx = left ? c.x() - x : x - c.x();
    const double dy = c.y() - y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // A point exactly on the centre has no angle, so stop ends the whole hover test there.
    if (d <= 1e-12) {
        stop = true;
        return false;
    }
    // Points less than 15 px beyond the rim still count as hits on this hand.
    if (d >= m_radius + 15)
        return false;
    const DiagramEntry &entry = m_diagrams.at(m_selectedIndex);
    const int n = left ? entry.leftItems.size() : entry.rightItems.size();
    if (n > 0) {
        const double step = 2 * M_PI / n;
        // Adding half a step gives each spoke the sector centred on it: with 4 items, a point 40°
        // from 12 o'clock gives 85° and item 0, and one at 50° gives 95° and item 1.
        double phi = std::atan2(dx, dy) + step / 2;
        while (phi < 0)
            phi += 2 * M_PI;
        while (phi >= 2 * M_PI)
            phi -= 2 * M_PI;
        // The clamp keeps rounding at a full turn from giving index n.
        m_hoverIndex = std::min(int(phi / step), n - 1);
        (left ? m_hoverLeft : m_hoverRight) = true;
    }
    // A hit on a hand without items returns true but sets no hover.
    return true;
}

bool DiagramWidgetPrivate::hoverAt(const QMouseEvent *event, QString &text)
{
    text.clear();
    if (m_selectedIndex < 0 || m_selectedIndex >= m_diagrams.size())
        return false;
    // The previous hover is kept so the caller can be told whether it changed.
    const int oldIndex = m_hoverIndex;
    const bool oldLeft = m_hoverLeft;
    const bool oldRight = m_hoverRight;
    clearHover();
    const QPoint pos = event->localPos().toPoint();
    bool stop = false;
    // The left hand is tried first, and the right hand only when the left missed without stopping.
    if (!hitHalf(true, pos.x(), pos.y(), stop)) {
        if (stop)
            return false;
        hitHalf(false, pos.x(), pos.y(), stop);
        if (stop)
            return false;
    }
    if (m_hoverIndex >= 0 && (m_hoverLeft || m_hoverRight)) {
        const DiagramEntry &entry = m_diagrams.at(m_selectedIndex);
        text = (m_hoverLeft ? entry.leftItems : entry.rightItems).at(m_hoverIndex).name;
    }
    // True when the item or the hand differs, which tells the widget to repaint the wedge.
    return m_hoverIndex != oldIndex || m_hoverLeft != oldLeft || m_hoverRight != oldRight;
}

void DiagramWidgetPrivate::clearHover()
{
    m_hoverIndex = -1;
    m_hoverLeft = false;
    m_hoverRight = false;
}

bool DiagramWidgetPrivate::pressAt(const QMouseEvent *event, DiagramItem &item) const
{
    // Only a left press over a hovered item of a valid selection reports anything.
    if (m_selectedIndex < 0 || m_selectedIndex >= m_diagrams.size()
        || event->button() != Qt::LeftButton || m_hoverIndex == -1
        || !(m_hoverLeft || m_hoverRight))
        return false;
    const DiagramEntry &entry = m_diagrams.at(m_selectedIndex);
    const QList<DiagramItem> &items = m_hoverLeft ? entry.leftItems : entry.rightItems;
    // The hover may date from before the entries changed.
    if (m_hoverIndex >= items.size())
        return false;
    item = items.at(m_hoverIndex);
    return true;
}
