#pragma once

#include "analysis/fingertype.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QTransform>
#include <QVector>

class AuraParam;
class QPainter;
class QRect;
class QSize;

// One sector of an energy-field view: the arc of angles around the view's ellipse and the finger
// sector it stands for.
struct AuraViewSector
{
    FingerType::Type finger = FingerType::FINGER_1R;
    double startAngle = 0;
    double endAngle = 0;
    int sector = -1;
    QString name;
};

// One view (left, front or right) of one energy-field entry: the glow picture in the three
// palettes, the ellipse, the contour and the sectors, the sums shown above it, and the caches and
// transform of the last drawing. View coordinates have their origin at the ellipse centre.
struct AuraView
{
    // Copies what the view draws and tests from the loaded view.
    void load(const AuraParam *param, const QString &silhouette);
    // Whether the view has a picture, and so is drawn at all.
    bool hasPicture() const;

    // Maps a box of referenceSize centred on the view origin into the rectangle (aspect kept).
    void setupTransform(const QRect &rect, const QSize &referenceSize);
    // The body silhouette in the ellipse's bounding box inset by 35 picture pixels.
    void drawSilhouette(QPainter *painter);
    // The glow picture of the palette mode (0 original, 1 old palette, 2 new palette). The
    // palettes draw the glow on white; `paper` is the colour that white is drawn in (the window
    // colour on the dark theme's screen, white elsewhere).
    void drawGlowPicture(QPainter *painter, int paletteMode, const QColor &paper);
    // The contour as an open line and the ellipse, with the painter's pen.
    void drawOutline(QPainter *painter) const;
    // Fills the selected sector's band outside the ellipse, within the rectangle widened by 200
    // pixels up and down.
    void drawSectorHighlight(QPainter *painter, const QRect &rect) const;
    // The point of the ellipse at the angle and the point `distance` out along the ellipse's
    // normal there, in view coordinates.
    void normalRay(double angle, int distance, QPoint &onEllipse, QPoint &outside) const;
    // Selects the sector under a widget point within `ellipseWidth` of the ellipse; a point
    // outside that band or in no sector leaves the selection. Returns whether it changed.
    bool hitSector(const QPoint &point);

    QPixmap scaledPicture;
    QPixmap silhouettePicture;
    int silhouetteWidth = -1;
    int silhouetteHeight = -1;
    QTransform transform;
    QPixmap originalPicture;
    QPixmap oldPalettePicture;
    QPixmap newPalettePicture;
    int cachePalette = 1;
    QRgb cachePaper = 0xFFFFFFFF;
    QString silhouettePath;
    QVector<QPoint> contour;
    double cx = 0;
    double cy = 0;
    double a = 0;
    double b = 0;
    double theta = 0;
    int ellipseWidth = 0;
    QVector<AuraViewSector> sectors;
    int selectedSector = -1;
    int area = 0;
    int intensity = 0;
    // Below 0: not shown.
    double energy = 0;
    double symmetry = 0;
};
