/*
 * Draws the chakra diagram into any painter and finds which disc of the selected set lies under a
 * point. paint computes a Geometry from the rectangle and font, then layers background, zone
 * bands, body, lines, captions and the sets, with the selected set drawn last so it stays on top.
 * rowY, radiusOf, xOfAsymmetry and hitTest all read that stored Geometry, so a hit test matches
 * the most recent paint. The body picture, background photo and glow discs are cached by
 * device-pixel size; clearing, adding sets, selecting and switching the simple or centres view
 * discard the body picture. render paints into an off-screen pixmap and puts the on-screen
 * Geometry back afterwards.
 */
#include "chakrawidgetprivate.h"

#include "core/appconfig.h"
#include "core/imageutils.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "diagrams/chartpicture.h"
#include "params/chakrainformation.h"
#include "params/chakraparams.h"
#include "widgets/chartpalette.h"
#include "widgets/svgcache.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

const QColor zoneGreen(0xb3, 0xd7, 0x9c);
const QColor zoneYellow(0xfc, 0xf5, 0xa5);
const QColor zonePink(0xe6, 0x85, 0x9f);
const QColor lineGrey(0xe7, 0xe7, 0xe7);
const QColor chakraTextGrey(0x55, 0x55, 0x55);
const QColor alignmentBlue(0x00, 0x96, 0xd6);

// Any non-zero sex picks the woman pictures; 0 picks the man ones.
QString bodyName(int sex)
{
    return sex != 0 ? QStringLiteral("woman") : QStringLiteral("man");
}

} // namespace

// Takes each chakra's colour from the catalogue in order, grey where the catalogue has fewer
// entries than chakraCount, and builds each ball brush once here rather than on every paint.
ChakraWidgetPrivate::ChakraWidgetPrivate()
{
    const QVector<ChakraInfo *> &catalogue = ChakraInformation::instance()->chakras();
    for (int i = 0; i < ChakraSet::chakraCount; ++i) {
        const QColor colour = i < catalogue.size() ? catalogue.at(i)->color() : QColor(Qt::gray);
        m_chakraColors[std::size_t(i)] = colour;
        // A lit ball: bright spot up left, the chakra's colour, darkening to black at the rim.
        QRadialGradient ball(0.5, 0.5, 1, 0.3, 0.3);
        // Object bounding mode maps 0..1 onto each ellipse's bounding box, so one brush shades a
        // disc of any radius.
        ball.setCoordinateMode(QGradient::ObjectBoundingMode);
        ball.setColorAt(0, colour.lighter(150));
        ball.setColorAt(0.3, colour);
        ball.setColorAt(0.5, colour.darker(200));
        ball.setColorAt(0.8, Qt::black);
        ball.setColorAt(1, Qt::black);
        m_ballBrushes[std::size_t(i)] = QBrush(ball);
    }
}

// Drops every set and the selection but keeps the title and the view options.
void ChakraWidgetPrivate::clear()
{
    m_sets.clear();
    m_selectedIndex = -1;
    m_hoverIndex = -1;
    m_showBalanced = false;
    discardBodyPicture();
}

bool ChakraWidgetPrivate::addExperiment(const DataFile *dataFile, const QString &name, bool after)
{
    const ChakraParams *params = dataFile ? dataFile->chakraParams(after) : nullptr;
    if (!params || !params->loaded())
        return false;
    ChakraSet set;
    set.name = name;
    // The palette index is the number of sets already present, so each added set gets the next
    // chart colour.
    set.color = chartPaletteColor(unsigned(m_sets.size()));
    set.userSex = dataFile->userSex();
    set.comments = dataFile->comments();
    set.midValue = params->midValue();
    set.midAlign = params->midAlign();
    const QVector<ChakraParam *> &chakras = params->chakras();
    // Copies at most chakraCount chakras; when the file has fewer, the remaining entries keep the
    // values ChakraSet starts with.
    for (int i = 0; i < ChakraSet::chakraCount && i < chakras.size(); ++i) {
        set.values[std::size_t(i)] = chakras.at(i)->value();
        set.asymmetries[std::size_t(i)] = chakras.at(i)->asymmetry();
        set.aligns[std::size_t(i)] = chakras.at(i)->align();
    }
    m_sets.append(set);
    // The new set becomes the selection, and the body picture is rebuilt on the next paint because
    // its sex may differ.
    m_selectedIndex = m_sets.size() - 1;
    discardBodyPicture();
    return true;
}

void ChakraWidgetPrivate::setSelectedIndex(int index)
{
    // No range check here: paint, paintBody and hitTest treat an out-of-range index as no
    // selection. The body picture is dropped because the selected set's sex chooses the body.
    m_selectedIndex = index;
    discardBodyPicture();
}

bool ChakraWidgetPrivate::selectedSet(ChakraSet *set) const
{
    if (m_selectedIndex < 0 || m_selectedIndex >= m_sets.size())
        return false;
    // A null set only asks whether a valid selection exists.
    if (set)
        *set = m_sets.at(m_selectedIndex);
    return true;
}

void ChakraWidgetPrivate::setChakraValues(int index, double value, double asymmetry, double align)
{
    if (m_sets.isEmpty() || index < 0 || index >= ChakraSet::chakraCount)
        return;
    // Writes the last set, not the selected one, and drops no cache; nothing here repaints.
    ChakraSet &set = m_sets.last();
    set.values[std::size_t(index)] = value;
    set.asymmetries[std::size_t(index)] = asymmetry;
    set.aligns[std::size_t(index)] = align;
}

void ChakraWidgetPrivate::setOnlyCenters(bool on)
{
    // Returning early when nothing changes keeps the cached body picture.
    if (m_onlyCenters == on)
        return;
    m_onlyCenters = on;
    discardBodyPicture();
}

void ChakraWidgetPrivate::setSimpleView(bool on)
{
    if (m_simpleView == on)
        return;
    m_simpleView = on;
    discardBodyPicture();
}

void ChakraWidgetPrivate::saveSettings(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("simpleview"), m_simpleView);
    config->setValue(QStringLiteral("onlyCenters"), m_onlyCenters);
    config->endGroup();
}

void ChakraWidgetPrivate::loadSettings(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    // Defaults are simple view on and centres view off. The values go through the setters after
    // the group is closed, so the body picture is dropped only when a value really changes.
    const bool simple = config->boolValue(QStringLiteral("simpleview"), true);
    const bool centers = config->boolValue(QStringLiteral("onlyCenters"), false);
    config->endGroup();
    setSimpleView(simple);
    setOnlyCenters(centers);
}

int ChakraWidgetPrivate::rowY(int chakra) const
{
    // Chakra 0 sits one row step above the bottom and chakra 6 seven steps above; a 600-pixel-high
    // rect gives rowStep 80 and rows from bottom-80 up to bottom-560.
    return m_geometry.rect.bottom() - (chakra + 1) * m_geometry.rowStep;
}

int ChakraWidgetPrivate::radiusOf(double value) const
{
    // The value is clamped to 0..8 and mapped linearly from minRadius to maxRadius, rounding down:
    // with maxRadius 40, value 4 gives 5 + int(4 * 35 / 8) = 5 + 17 = 22.
    const double v = std::clamp(value, 0.0, 8.0);
    return minRadius + int(v * (m_geometry.maxRadius - minRadius) / 8);
}

int ChakraWidgetPrivate::xOfAsymmetry(double asymmetry) const
{
    // Asymmetry is clamped to -3..3; -3 lands on axisRight, +3 on axisLeft and 0 midway. With
    // axisRight 700 and axisWidth 600, asymmetry 1 gives 700 - int(4 * 600 / 6) = 300.
    const double a = std::clamp(asymmetry, -3.0, 3.0);
    return m_geometry.axisRight - int((a + 3) * m_geometry.axisWidth / 6);
}

int ChakraWidgetPrivate::hitTest(int x, int y) const
{
    // Only the selected set's discs can be hit; chakras are tried from 0 up, so where discs
    // overlap the lower-numbered chakra wins.
    if (m_selectedIndex < 0 || m_selectedIndex >= m_sets.size())
        return -1;
    const ChakraSet &set = m_sets.at(m_selectedIndex);
    for (int i = 0; i < ChakraSet::chakraCount; ++i) {
        const double dx = x - xOfAsymmetry(set.asymmetries[std::size_t(i)]);
        const double dy = y - rowY(i);
        const double r = radiusOf(set.values[std::size_t(i)]);
        // A point on the circle itself counts as a hit.
        if (dx * dx + dy * dy <= r * r)
            return i;
    }
    return -1;
}

void ChakraWidgetPrivate::computeGeometry(const QRect &rect, const QFontMetrics &labels)
{
    Geometry &g = m_geometry;
    g.rect = rect;
    const int height = rect.height();
    // Seven rows plus about half a step of headroom fill the height.
    g.rowStep = int(height / 7.5);
    g.maxRadius = int(g.rowStep / 2 - 2 * m_labelsFont.wordSpacing());
    // The floor keeps radiusOf's range from going negative on tiny rects.
    g.maxRadius = std::max(g.maxRadius, int(minRadius));
    // The margin holds a one-digit row number plus 4 pixels; the axis ends are pulled in by
    // maxRadius so that discs at -3 or +3 stay inside the rect.
    g.margin = labels.boundingRect(QStringLiteral("0")).width() + 4;
    g.axisLeft = rect.left() + g.margin + g.maxRadius;
    g.axisRight = rect.right() - g.margin - g.maxRadius;
    g.axisWidth = g.axisRight - g.axisLeft;
    g.centerX = (rect.left() + rect.right()) / 2;
    // One unit is one asymmetry step; integer division rounds it down.
    g.unit = g.axisWidth / 6;
}

void ChakraWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark)
{
    painter->save();
    painter->setClipRect(rect);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Fonts are rebuilt for this painter's device on each paint, and computeGeometry measures the
    // labels font, so the font has to be set before the geometry is computed.
    m_labelsFont = fontForDevice(painter, 10);
    m_captionsFont = fontForDevice(painter, 12);
    if (!m_simpleView)
        m_captionsFont.setWeight(75);
    painter->setFont(m_labelsFont);
    computeGeometry(rect, painter->fontMetrics());
    // The ratio lets the cached pictures be made in device pixels; 1 when the painter has no
    // device.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;

    if (!m_simpleView)
        paintBackground(painter, ratio);
    paintZoneBands(painter, dark);
    paintBody(painter, ratio);
    paintLines(painter, dark);
    paintCaptions(painter, dark);

    painter->setFont(m_labelsFont);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const bool selectionValid = m_selectedIndex >= 0 && m_selectedIndex < m_sets.size();
    // Unselected sets first, then the selected one, so its filled discs cover the outlines.
    for (int i = 0; i < m_sets.size(); ++i) {
        if (i != m_selectedIndex)
            paintSet(painter, m_sets.at(i), false, ratio);
    }
    if (selectionValid)
        paintSet(painter, m_sets.at(m_selectedIndex), true, ratio);

    // The balanced reference: a translucent white disc of value 5 at asymmetry 0 on each row.
    if (m_showBalanced) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 190));
        const int r = radiusOf(5);
        for (int i = 0; i < ChakraSet::chakraCount; ++i)
            painter->drawEllipse(QPoint(xOfAsymmetry(0), rowY(i)), r, r);
    }
    if (m_showTitle) {
        painter->setPen(Qt::black);
        painter->drawText(rect, Qt::AlignHCenter | Qt::AlignBottom, m_title);
    }
    if (m_showAlignment && selectionValid) {
        painter->setFont(m_captionsFont);
        // Blue on the plain body picture, darkened on the light theme's white to be read there.
        painter->setPen(!m_simpleView ? QColor(Qt::white)
                            : dark    ? alignmentBlue
                                      : legibleColor(alignmentBlue, Qt::white));
        // midAlign is truncated toward zero before being shown as a percentage.
        const QString text = QStringLiteral("%1 %2%").arg(
            tr("Alignment"), localeInteger(int(m_sets.at(m_selectedIndex).midAlign)));
        painter->drawText(rect.translated(10, 0), Qt::AlignLeft | Qt::AlignTop, text);
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setClipping(false);
    painter->restore();
}

void ChakraWidgetPrivate::paintBackground(QPainter *painter, qreal ratio)
{
    const QRect &rect = m_geometry.rect;
    // The photo is scaled to cover the rect in device pixels, keeping its aspect ratio, and cached
    // by that size; a missing photo is remembered too, so it is not reloaded on every paint.
    const QSize size(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
    if (m_backgroundSize != size) {
        m_backgroundSize = size;
        const QImage photo(QStringLiteral(":/images/chakrasbg.jpg"));
        m_background = photo.isNull()
            ? QPixmap()
            : QPixmap::fromImage(
                photo.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        m_background.setDevicePixelRatio(ratio);
    }
    if (m_background.isNull())
        return;
    // Centred on the rect; what overflows from the expanding scale is cut off by the clip rect
    // paint set.
    const QSizeF logical = QSizeF(m_background.size()) / ratio;
    const QPointF topLeft(rect.left() + (rect.width() - logical.width()) / 2,
                          rect.top() + (rect.height() - logical.height()) / 2);
    painter->drawPixmap(topLeft, m_background);
}

void ChakraWidgetPrivate::paintZoneBands(QPainter *painter, bool dark)
{
    const Geometry &g = m_geometry;
    const int cx = g.centerX;
    const int u = g.unit;
    const int outerLeft = g.axisLeft - g.maxRadius;
    const int outerRight = g.axisRight + g.maxRadius;
    struct Band
    {
        int from, to;
        QColor colour;
    };
    // Bands are symmetric about centerX: green within one unit, yellow from one to two units, pink
    // from two units out to the axis ends plus maxRadius.
    const Band bands[] = {
        { cx - u, cx + u, zoneGreen },        { cx - 2 * u, cx - u, zoneYellow },
        { cx + u, cx + 2 * u, zoneYellow },   { outerLeft, cx - 2 * u, zonePink },
        { cx + 2 * u, outerRight, zonePink },
    };
    // The simple view tints the whole height; the coloured view paints an opaque strip 20 pixels
    // tall along the bottom only, bottom-19 through bottom.
    const int top = m_simpleView ? g.rect.top() : g.rect.bottom() - 19;
    const int bottom = g.rect.bottom();
    painter->setPen(Qt::NoPen);
    for (const Band &band : bands) {
        QColor colour = band.colour;
        if (m_simpleView)
            colour.setAlpha(dark ? 60 : 30);
        painter->setBrush(colour);
        painter->drawRect(QRect(QPoint(band.from, top), QPoint(band.to, bottom)));
    }
}

void ChakraWidgetPrivate::paintBody(QPainter *painter, qreal ratio)
{
    const Geometry &g = m_geometry;
    int sex = 0;
    // The body follows the selected set's sex, the first set's when the selection is out of range,
    // and 0 without any set.
    if (!m_sets.isEmpty()) {
        const bool valid = m_selectedIndex >= 0 && m_selectedIndex < m_sets.size();
        sex = m_sets.at(valid ? m_selectedIndex : 0).userSex;
    }
    // One row step shorter than the rect, and drawn half a step below its top.
    const QSize size(qRound(g.rect.width() * ratio), qRound((g.rect.height() - g.rowStep) * ratio));
    if (size.isEmpty())
        return;
    // Rebuilt when dropped, resized or the sex changed; if bodyPicture yields nothing it stays
    // null and is tried again on every paint.
    if (m_bodyPicture.isNull() || m_bodyPictureSize != size || m_bodyPictureSex != sex) {
        m_bodyPicture = bodyPicture(size.width(), size.height(), sex);
        m_bodyPicture.setDevicePixelRatio(ratio);
        m_bodyPictureSize = size;
        m_bodyPictureSex = sex;
    }
    if (m_bodyPicture.isNull())
        return;
    const qreal width = m_bodyPicture.width() / ratio;
    const qreal left = g.rect.left() + (g.rect.width() - width) / 2;
    painter->drawPixmap(QPointF(left, g.rect.top() + g.rowStep / 2), m_bodyPicture);
}

QPixmap ChakraWidgetPrivate::bodyPicture(int width, int height, int sex) const
{
    // Outside the centres view the whole body picture is used, its black variant in the coloured
    // view.
    if (!m_onlyCenters) {
        const QString file =
            QStringLiteral(":/images/%1-chakra%2.svg")
                .arg(bodyName(sex), m_simpleView ? QString() : QStringLiteral("-black"));
        return SVGCache::pixmap(file, QSize(width, height));
    }
    // The upper body, zoomed, with the vertebral column over it.
    const QPixmap whole =
        SVGCache::pixmap(QStringLiteral(":/images/%1-front.svg").arg(bodyName(sex)),
                         QSize(qRound(9.0 * width / 5), qRound(9.0 * height / 5)));
    // Rendered at 9/5 of the asked size and cropped to the top 5/9 of its height, so the crop is
    // as tall as asked but 9/5 as wide; paintBody centres it by its real width.
    if (whole.isNull())
        return QPixmap();
    QPixmap upper = whole.copy(0, 0, whole.width(), whole.height() * 5 / 9);
    const QPixmap column = SVGCache::pixmap(QStringLiteral(":/images/vertebras-front.svg"),
                                            QSize(4 * width / 5, 4 * height / 5));
    if (!column.isNull()) {
        QPainter painter(&upper);
        // The column, at 4/5 of the asked size, is centred horizontally with its top at 9/50 of
        // the crop's height; if it fails to load, the crop is returned without it.
        painter.drawPixmap((upper.width() - column.width()) / 2, upper.height() * 9 / 50, column);
    }
    return upper;
}

void ChakraWidgetPrivate::paintLines(QPainter *painter, bool dark)
{
    const Geometry &g = m_geometry;
    // Axis lines are light grey in the light simple view, half-transparent white otherwise.
    const QColor axisColour = (m_simpleView && !dark) ? lineGrey : QColor(255, 255, 255, 128);
    QPen axisPen(axisColour, m_simpleView ? 1 : 2, Qt::DashLine);
    painter->setPen(axisPen);
    painter->setBrush(Qt::NoBrush);
    const int top = g.rect.top();
    const int bottom = g.rect.bottom();
    // Dashed verticals one unit either side of centre and at both axis ends.
    for (int x : { g.centerX - g.unit, g.centerX + g.unit, g.axisLeft, g.axisRight })
        painter->drawLine(x, top, x, bottom);
    if (m_simpleView) {
        painter->setPen(QPen(dark ? QColor(Qt::white) : chakraTextGrey, 1, Qt::DashLine));
        painter->drawLine(g.centerX, top, g.centerX, bottom);
        // Numbered rows in the chakras' colours.
        const int halfAscent = painter->fontMetrics().ascent() / 2;
        for (int i = 0; i < ChakraSet::chakraCount; ++i) {
            const int y = rowY(i);
            painter->setPen(dark ? QColor(Qt::white) : chakraTextGrey);
            const QString number = localeInteger(i + 1);
            painter->drawText(g.rect.left() + 2, y + halfAscent, number);
            // The right-hand number starts 2 pixels into the right margin, mirroring the left one.
            painter->drawText(g.rect.right() - g.margin + 2, y + halfAscent, number);
            painter->setPen(QPen(m_chakraColors[std::size_t(i)], 1, Qt::DashLine));
            painter->drawLine(g.rect.left() + g.margin, y, g.rect.right() - g.margin, y);
        }
    } else {
        // The coloured view draws the two-unit lines instead of the centre line and numbered rows.
        painter->setPen(axisPen);
        for (int x : { g.centerX - 2 * g.unit, g.centerX + 2 * g.unit })
            painter->drawLine(x, top, x, bottom);
    }
}

void ChakraWidgetPrivate::paintCaptions(QPainter *painter, bool dark)
{
    const Geometry &g = m_geometry;
    painter->setFont(m_captionsFont);
    painter->setPen((m_simpleView && !dark) ? chakraTextGrey : QColor(Qt::white));
    const QString left =
        QStringList { tr("Work"), tr("Toward others"), tr("Social life"), tr("Extravert") }.join(
            QLatin1Char('\n'));
    const QString right =
        QStringList { tr("Home"), tr("Toward oneself"), tr("Inner emotions"), tr("Introvert") }
            .join(QLatin1Char('\n'));
    const int top = rowY(6);
    // The boxes start at the top row and end one pixel above bottom minus 4 row steps in the
    // simple view, minus 6 in the coloured view; TextDontClip lets the text spill past them.
    const int bottom = g.rect.bottom() - (m_simpleView ? 4 : 6) * g.rowStep - 1;
    const QRect leftBox(QPoint(g.axisLeft + 2, top), QPoint(g.centerX - g.unit + 1, bottom));
    const QRect rightBox(QPoint(g.centerX + g.unit - 2, top),
                         QPoint(2 * g.centerX - g.axisLeft - 3, bottom));
    painter->drawText(leftBox,
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip, left);
    painter->drawText(
        rightBox, Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip, right);
}

void ChakraWidgetPrivate::paintSet(QPainter *painter, const ChakraSet &set, bool selected,
                                   qreal ratio)
{
    for (int i = 0; i < ChakraSet::chakraCount; ++i) {
        const QColor &colour = m_chakraColors[std::size_t(i)];
        const int x = xOfAsymmetry(set.asymmetries[std::size_t(i)]);
        const int y = rowY(i);
        const int h = radiusOf(set.values[std::size_t(i)]);
        // Unselected sets are outlines in the set's colour; the cosmetic pen keeps their width
        // from scaling with the painter's transform.
        if (!selected) {
            QPen pen(set.color);
            pen.setCosmetic(true);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(QPoint(x, y), h, h);
            continue;
        }
        // Only the coloured view outside the centres view glows; the centres view uses flat
        // translucent colour and the simple view the shaded ball.
        if (!m_simpleView && !m_onlyCenters) {
            paintGlow(painter, i, x, y, h, ratio);
            continue;
        }
        painter->setPen(Qt::NoPen);
        if (m_onlyCenters) {
            QColor flat = colour;
            flat.setAlpha(196);
            painter->setBrush(flat);
        } else {
            painter->setBrush(m_ballBrushes[std::size_t(i)]);
        }
        painter->drawEllipse(QPoint(x, y), h, h);
        // The hover ring appears only in the simple view: 2 pixels wide, darker, about 3 pixels
        // outside the disc.
        if (m_simpleView && i == m_hoverIndex) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(colour.darker(200), 2));
            painter->drawEllipse(QRect(QPoint(x - h - 3, y - h - 3), QPoint(x + h + 2, y + h + 2)));
        }
    }
}

void ChakraWidgetPrivate::paintGlow(QPainter *painter, int chakra, int x, int y, int radius,
                                    qreal ratio)
{
    const QImage &glow = glowImage(chakra, radius, ratio);
    if (glow.isNull())
        return;
    // The glow covers the disc plus glowWidth on every side, in logical pixels, centred on the
    // disc.
    const int side = 2 * (radius + glowWidth);
    painter->drawImage(QRect(x - side / 2, y - side / 2, side, side), glow);
}

const QImage &ChakraWidgetPrivate::glowImage(int chakra, int radius, qreal ratio)
{
    // One cached image per chakra, reused while its width still equals 2 * big device pixels; a
    // radius or ratio giving another width rebuilds it.
    QImage &cached = m_glowImages[std::size_t(chakra)];
    const int b = int(radius * ratio);
    const int c = int(glowWidth * ratio);
    const int big = b + c;
    if (!cached.isNull() && cached.width() == 2 * big)
        return cached;

    // One quarter is computed; the disc is the same in all four.
    const QColor colour = m_chakraColors[std::size_t(chakra)];
    // ARGB32 is not premultiplied, so replacing only the alpha leaves the colour channels valid.
    QImage quarter(big, big, QImage::Format_ARGB32);
    quarter.fill(colour);
    for (int row = 0; row < big; ++row) {
        auto *line = reinterpret_cast<QRgb *>(quarter.scanLine(row));
        for (int col = 0; col < big; ++col) {
            // Distance from the quarter's bottom-right corner, which becomes the centre of the
            // full disc. Within b the colour stays opaque; over the next c pixels alpha falls with
            // the square of t, then 0. With ratio 1 and radius 30: b 30, c 20, big 50, and a pixel
            // at distance 40 has t 0.5 and alpha int(255 * 0.25) = 63.
            const double d = std::hypot(double(big - col), double(big - row));
            if (d <= b)
                continue;
            const double t = 1.0 - (d - b) / c;
            const int alpha = (d - b > c) ? 0 : int(255 * t * t);
            line[col] = qRgba(qRed(line[col]), qGreen(line[col]), qBlue(line[col]), alpha);
        }
    }
    QImage full(2 * big, 2 * big, QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    {
        QPainter p(&full);
        p.drawImage(0, 0, quarter);
        // The quarter mirrored horizontally, vertically and both ways fills the other three
        // quadrants.
        p.drawImage(big, 0, quarter.mirrored(true, false));
        p.drawImage(0, big, quarter.mirrored(false, true));
        p.drawImage(big, big, quarter.mirrored(true, true));
        // The device pixel ratio is set only after painting, so these coordinates are device
        // pixels; the white symbol is 5/4 of the disc radius wide, well inside the disc's 2b
        // diameter.
        const int symbol = 5 * b / 4;
        SVGCache::paint(QStringLiteral(":/images/chakra_%1_white.svg").arg(chakra + 1), &p,
                        QRectF(big - symbol / 2.0, big - symbol / 2.0, symbol, symbol));
    }
    full.setDevicePixelRatio(ratio);
    cached = full;
    return cached;
}

QPixmap ChakraWidgetPrivate::render(int width, int height, double scale, bool dark,
                                    const QColor &background)
{
    QSize size(width, height);
    // blankChartPicture replaces a negative size with 900 x 650 and hands the logical size back in
    // size, which is then the rect painted.
    QPixmap picture = blankChartPicture(&size, QSize(900, 650), scale, background);
    // The picture's layout must not replace the one the pointer is tested against.
    const Geometry onScreen = m_geometry;
    {
        QPainter painter(&picture);
        // paint also rebuilds the fonts and resizes the size-keyed caches to this picture, so the
        // next screen paint rebuilds them when the sizes differ.
        paint(&painter, QRect(QPoint(0, 0), size), dark);
    }
    m_geometry = onScreen;
    return picture;
}

bool ChakraWidgetPrivate::saveImage(const QString &fileName, int width, int height, QString *error)
{
    // Light theme on white at scale 1, written as PNG; the result and error come from
    // writePictureFile.
    return writePictureFile(render(width, height, 1.0), fileName, "PNG", -1, error);
}
