/*
 * Builds one synthetic full-scan data document and saves it in a temporary folder, for benchmarks
 * that open it. The Fixture constructor fills an LVDDocument tree with three top-level nodes:
 * expinfo, userinfo and energy. Under energy sit params, ten fingers named from fingerKeys and
 * three energy-field views named from viewKeys. Each picture is a generated image encoded as PNG
 * and stored base64 in a string field. The same PNG bytes are kept in pictures, so a reader can
 * compare what it decodes with samePixels. The fixture() accessor builds all this on its first
 * call only.
 */
#pragma once

// A full scan as the service sends it, written to a temporary file once per process: every finger
// with its measures, ellipse, spectrum, contour, sectors, statistics and picture, and the three
// energy-field views with their colour and black-and-white pictures (about 1 MB). Shared by the
// benchmarks that open it.

#include "analysis/ellipse.h"
#include "data/lvddocument.h"
#include "data/lvdnode.h"

#include "syntheticframes.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <vector>

namespace FullScanFixture {

// Camera pictures of the largest camera the device layer knows, and energy-field views of the
// size the service draws them.
inline constexpr int fingerWidth = 512;
inline constexpr int fingerHeight = 384;
inline constexpr int viewWidth = 600;
inline constexpr int viewHeight = 950;

inline const char *const fingerKeys[10] = { "L1", "R1", "L2", "R2", "L3",
                                            "R3", "L4", "R4", "L5", "R5" };
inline const char *const viewKeys[3] = { "efieldl", "efieldf", "efieldr" };

inline QImage greyPicture(int width, int height, unsigned seed)
{
    const std::vector<std::uint8_t> frame = SyntheticFrames::glowFrame(width, height, seed);
    QImage picture(width, height, QImage::Format_Grayscale8);
    // The copy goes row by row because QImage scanlines are padded to 32-bit boundaries. The frame
    // is read as width*height bytes, one per pixel, with no padding.
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), frame.data() + std::size_t(y) * std::size_t(width),
                    std::size_t(width));
    return picture;
}

// An energy-field view as the service draws it: the glow field around the body as a smooth
// picture, rings of colour fading outwards with a ragged edge, on black; and its grey twin.
inline QImage viewPicture(unsigned seed, bool colour)
{
    QImage picture(viewWidth, viewHeight, colour ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(viewWidth / 2.0, viewHeight / 2.0);
    QPainterPath field;
    // The loop makes 73 points, from 0 to 360 degrees in steps of 5. The point at 360 shares the
    // first point's angle but not quite its reach. fillPath closes the outline anyway.
    for (int degree = 0; degree <= 360; degree += 5) {
        const double angle = degree * 3.14159265358979 / 180.0;
        // Reach stays within 1 ± 0.13, so the edge wanders. At most it is 260*1.13 ≈ 294
        // horizontally around x=300 and 420*1.13 ≈ 475 vertically around y=475. The field
        // therefore stays inside the 600x950 picture.
        const double reach = 1.0 + 0.08 * std::sin(degree * 0.31 + seed) + 0.05 * std::cos(degree * 0.17);
        const QPointF point(centre.x() + 260 * reach * std::cos(angle),
                            centre.y() + 420 * reach * std::sin(angle));
        if (degree == 0)
            field.moveTo(point);
        else
            field.lineTo(point);
    }
    // A radius of 420 matches the vertical half-axis, so the outer colour stop is reached near the
    // top and bottom. At the sides the gradient only gets about 260/420 ≈ 0.62 of the way.
    QRadialGradient glow(centre, 420);
    glow.setColorAt(0.0, colour ? QColor(255, 240, 120) : QColor(240, 240, 240));
    glow.setColorAt(0.5, colour ? QColor(230, 90, 40) : QColor(150, 150, 150));
    glow.setColorAt(1.0, colour ? QColor(60, 20, 120) : QColor(40, 40, 40));
    painter.fillPath(field, glow);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    // The black ellipse covers the middle of the field, leaving the glow as a ring around a dark
    // body.
    painter.drawEllipse(centre, 120, 300);
    return picture;
}

inline QByteArray png(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Joins the values with '|', for example {3, 7, 9} gives "3|7|9". An empty vector gives an empty
// string.
inline QString joined(const QVector<int> &values)
{
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return parts.join(QLatin1Char('|'));
}

// A full scan as the service sends it: every finger with its measures, ellipse, spectrum,
// contour, sectors, statistics and picture, and the three energy-field views.
struct Fixture
{
    Fixture()
    {
        LVDDocument document;
        LVDNode *root = document.node(QStringLiteral("lumivex"));
        LVDNode *info = root->addChild(QStringLiteral("expinfo"));
        info->setString(QStringLiteral("created"), QStringLiteral("2024-05-06T07:08:09Z"));
        LVDNode *user = root->addChild(QStringLiteral("userinfo"));
        user->setString(QStringLiteral("name"), QStringLiteral("Ann"));
        LVDNode *energy = root->addChild(QStringLiteral("energy"));
        LVDNode *params = energy->addChild(QStringLiteral("params"));
        params->setDouble(QStringLiteral("Stress"), 3.5);
        params->setDouble(QStringLiteral("Energy"), 41.25);
        LVDNode *fingers = energy->addChild(QStringLiteral("fingers"));
        // Each finger's stored values are offset by its index f, so the ten fingers are not
        // identical.
        for (int f = 0; f < 10; ++f) {
            LVDNode *finger = fingers->addChild(QLatin1String(fingerKeys[f]));
            LVDNode *common = finger->addChild(QStringLiteral("common"));
            common->setInt(QStringLiteral("Finger"), f);
            common->setInt(QStringLiteral("Intensity"), 250000 + f);
            common->setInt(QStringLiteral("Area"), 12000 + f);
            common->setDouble(QStringLiteral("MidIntensity"), 120.5);
            common->setDouble(QStringLiteral("CoeffEntropy"), 1.25);
            LVDNode *ellipse = finger->addChild(QStringLiteral("ellipse"));
            ellipse->setDouble(QStringLiteral("CX"), fingerWidth / 2.0);
            ellipse->setDouble(QStringLiteral("CY"), fingerHeight / 2.0);
            ellipse->setDouble(QStringLiteral("AxisA"), 110.0);
            ellipse->setDouble(QStringLiteral("AxisB"), 140.0);
            ellipse->setDouble(QStringLiteral("Theta"), Ellipse::upright);
            QVector<int> spectrum(256);
            // Levels below 30 are zero, and the rest cycle below 900. For example, level 30 on
            // finger 0 gives 1110 % 900 = 210.
            for (int level = 0; level < 256; ++level)
                spectrum[level] = level < 30 ? 0 : (level * 37 + f) % 900;
            finger->addChild(QStringLiteral("spectrum"))
                ->setString(QStringLiteral("filtered"), joined(spectrum));
            LVDNode *contour = finger->addChild(QStringLiteral("contour"));
            QVector<int> inner;
            QVector<int> outer;
            QVector<int> distances;
            // Each of the 360 rays appends two values to inner, outer and distances, so each
            // joined string holds 720 numbers. The inner and outer points are x,y pairs around
            // (256, 192), the centre of the 512x384 finger picture.
            for (int ray = 0; ray < 360; ++ray) {
                const double angle = ray * 3.14159265358979 / 180.0;
                inner << int(256 + 100 * std::cos(angle)) << int(192 + 130 * std::sin(angle));
                outer << int(256 + 150 * std::cos(angle)) << int(192 + 180 * std::sin(angle));
                distances << 100 + ray % 7 << 150 + ray % 11;
            }
            contour->setString(QStringLiteral("inner"), joined(inner));
            contour->setString(QStringLiteral("outer"), joined(outer));
            contour->setString(QStringLiteral("dist"), joined(distances));
            contour->setDouble(QStringLiteral("OuterFormCoeff"), 1.1);
            LVDNode *sectors = finger->addChild(QStringLiteral("sectors"));
            // There are six 60-degree sectors, with keys suffixed by the sector index. For
            // example, sector 2 has StartAngle2 = 120 and EndAngle2 = 180.
            for (int s = 0; s < 6; ++s) {
                const QString n = QString::number(s);
                sectors->setDouble(QStringLiteral("StartAngle") + n, s * 60.0);
                sectors->setDouble(QStringLiteral("EndAngle") + n, s * 60.0 + 60.0);
                sectors->setInt(QStringLiteral("Area") + n, 2000 + s);
                sectors->setInt(QStringLiteral("Intencity") + n, 40000 + s);
                sectors->setDouble(QStringLiteral("Energy") + n, 0.5 + s);
                sectors->setString(QStringLiteral("Name") + n, QStringLiteral("Sector %1").arg(s));
            }
            LVDNode *stat = finger->addChild(QStringLiteral("stat"));
            stat->setDouble(QStringLiteral("VarS"), 0.25);
            stat->setDouble(QStringLiteral("Stress"), 2.0);
            // Seeds run from 101 to 110, so each finger gets its own glow picture. The bytes
            // pushed into pictures are the same ones stored base64 in the document.
            const QByteArray bytes = png(greyPicture(fingerWidth, fingerHeight, 101 + unsigned(f)));
            pictures.push_back(bytes);
            finger->setString(QStringLiteral("picture"), QString::fromLatin1(bytes.toBase64()));
        }
        LVDNode *field = energy->addChild(QStringLiteral("efield"));
        for (int v = 0; v < 3; ++v) {
            LVDNode *view = field->addChild(QLatin1String(viewKeys[v]));
            LVDNode *common = view->addChild(QStringLiteral("common"));
            common->setInt(QStringLiteral("area"), 90000 + v);
            common->setInt(QStringLiteral("intencity"), 9000000 + v);
            LVDNode *crop = view->addChild(QStringLiteral("croprect"));
            crop->setInt(QStringLiteral("left"), 0);
            crop->setInt(QStringLiteral("top"), 0);
            // Right and bottom are 599 and 949, the last pixel column and row of the view.
            crop->setInt(QStringLiteral("right"), viewWidth - 1);
            crop->setInt(QStringLiteral("bottom"), viewHeight - 1);
            LVDNode *contour = view->addChild(QStringLiteral("contour"));
            QVector<int> points;
            for (int ray = 0; ray < 360; ++ray) {
                const double angle = ray * 3.14159265358979 / 180.0;
                // The contour is an ellipse around (300, 475), the centre of the view, with 720
                // numbers as x,y pairs.
                points << int(300 + 250 * std::cos(angle)) << int(475 + 400 * std::sin(angle));
            }
            contour->setString(QStringLiteral("contour"), joined(points));
            contour->setInt(QStringLiteral("acenterx"), 300);
            contour->setInt(QStringLiteral("acentery"), 475);
            contour->setInt(QStringLiteral("axisa"), 200);
            contour->setInt(QStringLiteral("axisb"), 350);
            view->addChild(QStringLiteral("sectors"))->setInt(QStringLiteral("count"), 0);
            // Each view encodes its colour and black-and-white pictures once. The same bytes go
            // both into pictures, in colour-then-grey order, and into the document.
            const QByteArray colour = png(viewPicture(unsigned(v), true));
            const QByteArray blackAndWhite = png(viewPicture(unsigned(v), false));
            pictures.push_back(colour);
            pictures.push_back(blackAndWhite);
            view->setString(QStringLiteral("picture"), QString::fromLatin1(colour.toBase64()));
            view->setString(QStringLiteral("picturebw"),
                            QString::fromLatin1(blackAndWhite.toBase64()));
        }
        // If saving fails, path is left empty, and callers have to check for that before opening
        // it.
        path = folder.filePath(QStringLiteral("fullscan.lvd"));
        if (!document.save(path))
            path.clear();
    }

    // Members are built in declaration order before the constructor body runs, so folder exists
    // when filePath is called. The files go away with the Fixture, which for the static instance
    // is at process exit.
    QTemporaryDir folder;
    QString path;
    // The PNG files inside the data file, in the order fingers, then each view's colour and
    // black-and-white picture.
    std::vector<QByteArray> pictures;
};

// A function-local static, so the about 1 MB document is built and written once, on the first
// call. Later calls return the same instance.
inline Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

// Whether two pictures hold the same pixels, whatever their formats.
inline bool samePixels(const QImage &a, const QImage &b)
{
    // Size is checked first, because converting pictures of different sizes could never compare
    // equal anyway.
    if (a.size() != b.size())
        return false;
    // Both sides are converted to RGB32 so that, for example, a Grayscale8 original compares by
    // pixel values with whatever format the PNG decoder returns.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace FullScanFixture
