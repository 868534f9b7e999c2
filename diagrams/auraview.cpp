/*
 * Holds one energy-field view and does its geometry and drawing. load copies the sectors, ellipse,
 * contour, sums and three pictures, and resets the caches. setupTransform must run before the draw
 * methods and hitSector, because they all map between view coordinates, centred on the ellipse,
 * and widget pixels through that one transform. drawGlowPicture and drawSilhouette keep scaled
 * pixmaps between paints and rebuild them only when the pixel size or colours change. hitSector
 * maps a pointer back through the inverse transform and turns the nearest ellipse point into an
 * angle that picks the sector.
 */
#include "auraview.h"

#include "analysis/numerichelpers.h"
#include "core/imageutils.h"
#include "data/auraparam.h"
#include "data/aurasector.h"
#include "widgets/svgcache.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
// Both this tolerance and the iteration budget below are passed to distanceToEllipse; the
// tolerance also decides when the two axes count as equal.
constexpr double ellipseTolerance = 2.220446e-16;
constexpr int ellipseIterations = 1000;
// The silhouette stands inside the ellipse, this many picture pixels from it on every side.
constexpr int silhouetteInset = 35;
// How far, in view units, the highlight band reaches out from the ellipse along its normals; the
// clip region then cuts it at the widget's edges.
constexpr int highlightDistance = 1000;

} // namespace

void AuraView::load(const AuraParam *param, const QString &silhouette)
{
    sectors.clear();
    for (const AuraSector *sector : param->sectors()) {
        AuraViewSector viewSector;
        viewSector.finger = sector->finger();
        viewSector.startAngle = sector->startAngle();
        viewSector.endAngle = sector->endAngle();
        viewSector.sector = sector->sector();
        viewSector.name = sector->name();
        sectors.append(viewSector);
    }
    const Ellipse *ellipse = param->ellipse();
    cx = ellipse->cx();
    cy = ellipse->cy();
    a = ellipse->axisA();
    b = ellipse->axisB();
    theta = ellipse->theta();
    ellipseWidth = param->ellipseWidth();
    contour = param->contourPoints();
    area = param->area();
    intensity = param->intencity();
    // Energy scales the intensity by 4e-6, so an intensity of 250000 gives 1.0.
    energy = param->intencity() * 4.0 * 0.000001;
    symmetry = param->symmetry();
    silhouettePath = silhouette;
    originalPicture = QPixmap::fromImage(param->imageOriginal());
    oldPalettePicture = QPixmap::fromImage(param->image());
    newPalettePicture = QPixmap::fromImage(param->imageNewPalette());
    // Nulling the cached pixmaps and setting the silhouette size to -1 makes the next draws
    // rebuild both from the new pictures.
    scaledPicture = QPixmap();
    silhouettePicture = QPixmap();
    silhouetteWidth = -1;
    silhouetteHeight = -1;
    selectedSector = -1;
}

bool AuraView::hasPicture() const
{
    return oldPalettePicture.width() > 0 && oldPalettePicture.height() > 0;
}

void AuraView::setupTransform(const QRect &rect, const QSize &referenceSize)
{
    transform.reset();
    if (referenceSize.width() <= 0 || referenceSize.height() <= 0)
        return;
    // Example: a 400×300 reference in a 200×200 rectangle fits as 200×150, so both scale factors
    // are 0.5, and the view origin lands on the rectangle's centre (integer-halved).
    const QSize fitted = referenceSize.scaled(rect.size(), Qt::KeepAspectRatio);
    transform.translate((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
    transform.scale(double(fitted.width()) / referenceSize.width(),
                    double(fitted.height()) / referenceSize.height());
}

void AuraView::drawSilhouette(QPainter *painter)
{
    // Example: a=100 and b=80 give the box at (-65,-45) sized 130×90 in view coordinates.
    const QRect box(truncToInt(silhouetteInset - a), truncToInt(silhouetteInset - b),
                    truncToInt(2 * (a - silhouetteInset)), truncToInt(2 * (b - silhouetteInset)));
    // An ellipse too small for the inset has no room for a silhouette.
    if (box.isEmpty() || silhouettePath.isEmpty())
        return;
    const QRect mapped = transform.mapRect(box);
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QSize pixels(qRound(mapped.width() * ratio), qRound(mapped.height() * ratio));
    if (pixels.isEmpty())
        return;
    // The SVG is rendered again only when the device-pixel size changes; otherwise the cached
    // pixmap is reused.
    if (pixels.width() != silhouetteWidth || pixels.height() != silhouetteHeight) {
        silhouettePicture = SVGCache::pixmap(silhouettePath, pixels, Qt::KeepAspectRatio);
        silhouetteWidth = pixels.width();
        silhouetteHeight = pixels.height();
    }
    silhouettePicture.setDevicePixelRatio(ratio);
    // Centres the pixmap in the mapped box, because keeping the aspect may leave it narrower or
    // shorter than the box.
    const int x =
        truncToInt(mapped.left() + (mapped.width() - silhouettePicture.width() / ratio) * 0.5);
    const int y =
        truncToInt(mapped.top() + (mapped.height() - silhouettePicture.height() / ratio) * 0.5);
    painter->drawPixmap(x, y, silhouettePicture);
}

void AuraView::drawGlowPicture(QPainter *painter, int paletteMode, const QColor &paper)
{
    // Placing the picture at (-cx,-cy) puts its pixel (cx,cy), the ellipse centre, on the view
    // origin; the old palette picture's size is used for all three palettes.
    const QRect placed(QPoint(truncToInt(-cx), truncToInt(-cy)), oldPalettePicture.size());
    const QRect mapped = transform.mapRect(placed);
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QSize target(qRound(mapped.width() * ratio), qRound(mapped.height() * ratio));
    const QSize size = oldPalettePicture.size().scaled(target, Qt::KeepAspectRatio);
    if (size.isEmpty())
        return;
    // The original camera picture is grey glow on black: only the palettes' white is paper.
    const QRgb shownPaper = paletteMode == 0 ? QRgb(0xFFFFFFFF) : paper.rgba();
    // The cache key is the scaled size, the palette mode and the paper colour, and a change in any
    // one rebuilds the scaled pixmap from its source.
    if (size != scaledPicture.size() || paletteMode != cachePalette || shownPaper != cachePaper) {
        cachePalette = paletteMode;
        cachePaper = shownPaper;
        const QPixmap &source = paletteMode == 0 ? originalPicture
            : paletteMode == 2                   ? newPalettePicture
                                                 : oldPalettePicture;
        scaledPicture = source.isNull()
            ? QPixmap()
            : source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Scaled without smoothing, the white stays pure white to be replaced.
        if (!scaledPicture.isNull() && shownPaper != 0xFFFFFFFF)
            scaledPicture = QPixmap::fromImage(
                whiteReplaced(scaledPicture.toImage(), QColor::fromRgba(shownPaper)));
    }
    if (scaledPicture.isNull())
        return;
    scaledPicture.setDevicePixelRatio(ratio);
    painter->drawPixmap(mapped.topLeft(), scaledPicture);
}

void AuraView::drawOutline(QPainter *painter) const
{
    painter->save();
    // Given the view transform, the painter takes contour and ellipse in view coordinates and
    // scales them with the view.
    painter->setTransform(transform);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(contour.constData(), contour.size());
    if (a >= 0 && b >= 0)
        painter->drawEllipse(QRectF(-a, -b, 2 * a, 2 * b));
    painter->restore();
}

void AuraView::drawSectorHighlight(QPainter *painter, const QRect &rect) const
{
    // A flat ellipse has no normal to follow.
    if (selectedSector < 0 || selectedSector >= sectors.size() || a <= 0 || b <= 0)
        return;
    const QRect inner = transform.mapRect(
        QRect(truncToInt(-a), truncToInt(-b), truncToInt(2 * a), truncToInt(2 * b)));
    // The clip is the widget rectangle stretched 200 pixels above and below, minus the ellipse's
    // interior, so the band starts at the ellipse's edge.
    const QRegion clip = QRegion(QRect(QPoint(rect.left(), rect.top() - 200),
                                       QPoint(rect.right(), rect.bottom() + 200)))
                             .subtracted(QRegion(inner, QRegion::Ellipse));
    const AuraViewSector &sector = sectors.at(selectedSector);
    QPoint startOn, startOut, endOn, endOut;
    normalRay(sector.startAngle, highlightDistance, startOn, startOut);
    normalRay(sector.endAngle, highlightDistance, endOn, endOut);
    // The quadrilateral runs from the start angle's ellipse point out along its normal, across to
    // the end angle's outer point and back to the ellipse, and it is mapped to widget pixels
    // before drawing.
    const QPolygon polygon = transform.map(QPolygon({ startOn, startOut, endOut, endOn }));

    painter->save();
    painter->setClipRegion(clip);
    QColor fill(0xd3, 0x11, 0x45);
    fill.setAlpha(80);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawConvexPolygon(polygon);
    painter->restore();
}

void AuraView::normalRay(double angle, int distance, QPoint &onEllipse, QPoint &outside) const
{
    // The point at parametric angle t is (a cos t, b sin t), truncated to whole units, and the
    // normal is computed from that truncated point.
    onEllipse = QPoint(truncToInt(a * std::cos(angle)), truncToInt(b * std::sin(angle)));
    if (onEllipse.x() == 0) {
        outside =
            QPoint(0, onEllipse.y() >= 0 ? onEllipse.y() + distance : onEllipse.y() - distance);
        return;
    }
    // k is the slope of the normal, a²y/(b²x); a step of distance/sqrt(k²+1) along x and k times
    // that along y covers `distance` along the normal. Example: a=100, b=50 and angle 0 give
    // (100,0), k=0, and (1100,0) for distance 1000.
    const double k = a * a * onEllipse.y() / (b * b * onEllipse.x());
    double s = std::sqrt(k * k + 1);
    // Between pi/2 and 3pi/2 the point's x is below zero, so the step is reversed to keep heading
    // away from the centre.
    if (angle > pi / 2 && angle < 3 * pi / 2)
        s = -s;
    outside = QPoint(truncToInt(onEllipse.x() + distance / s),
                     truncToInt(onEllipse.y() + k * distance / s));
}

bool AuraView::hitSector(const QPoint &point)
{
    bool invertible = false;
    const QTransform inverse = transform.inverted(&invertible);
    if (!invertible)
        return false;
    // Turns the widget point back into view coordinates, where the ellipse is centred on the
    // origin.
    const QPointF p = inverse.map(QPointF(point));
    int iterations = 0;
    double x0 = 0;
    double y0 = 0;
    const double d = distanceToEllipse(p.x(), p.y(), a, b, ellipseTolerance, ellipseIterations,
                                       iterations, x0, y0);
    // A negative iteration count counts as a failed search. A distance at or beyond ellipseWidth,
    // or a NaN one, puts the point outside the band.
    if (iterations < 0 || !(d < ellipseWidth))
        return false;
    if (std::abs(a - b) < ellipseTolerance) {
        // On a circle the nearest point lies on the ray from the centre through the point.
        const double r = std::hypot(p.x(), p.y());
        x0 = r > 0 ? a * p.x() / r : a;
        y0 = r > 0 ? a * p.y() / r : 0;
    }
    // With x0 = a cos t and y0 = b sin t, atan2(a·y0, b·x0) gives back t, the same parametric
    // angle the sectors use, which is then folded into 0..2pi.
    double angle = std::atan2(a * y0, b * x0);
    while (angle < 0)
        angle += 2 * pi;
    while (angle > 2 * pi)
        angle -= 2 * pi;
    // The first sector whose range holds the angle wins, and picking the already selected sector
    // again reports no change.
    for (int i = 0; i < sectors.size(); ++i) {
        if (angleInRange(sectors.at(i).startAngle, sectors.at(i).endAngle, angle)) {
            const bool changed = selectedSector != i;
            selectedSector = i;
            return changed;
        }
    }
    return false;
}
