/*
 * Builds energy-field and finger experiment data in a DataFile by hand and loads it through the
 * file's own parameter objects. An AuraViewFixture describes one view, and addAuraView writes that
 * view's nodes: common values, crop rectangle, contour, four sectors, a glow picture and an
 * optional grey picture. loadAuraField writes the same view three times before loading auraParams,
 * and loadFingers writes per-sector finger values before loading fingerParams. Both loaders must
 * run after their nodes are written, because loading reads the nodes.
 */
#pragma once

#include "../params/paramstesttools.h"

#include "core/imageutils.h"
#include "data/datafile.h"
#include "data/experimenttypes.h"
#include "data/fingerparams.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

// Experiments with an energy field built by hand, as the web service writes it: each view a
// picture whose glow ring lies around the ellipse, on a transparent background, and a black and
// white copy for the palettes.

struct AuraViewFixture
{
    QSize picture { 400, 300 };
    QPoint centre { 200, 150 };
    // The grey picture divides x offsets by axisA and y offsets by axisB, so axisA is the
    // horizontal semi-axis and axisB the vertical one.
    int axisA = 100;
    int axisB = 120;
    int ellipseWidth = 40;
    int area = 5000;
    int intencity = 2500000; // energy 10
    bool blackAndWhite = true;
    QColor glow { 40, 140, 230 };
};

constexpr double auraPi = 3.14159265358979323846;

// The four sectors of every fixture view, one per quarter of the parametric angle (0 is three
// o'clock, pi / 2 six o'clock): finger code and the finger's sector index.
inline const QVector<QPair<int, int>> &auraFixtureSectors()
{
    // The list's size sets the sector count, and entry i is written as the sector spanning i·pi/2
    // to (i+1)·pi/2.
    static const QVector<QPair<int, int>> sectors { { 0, 0 }, { 1, 1 }, { 5, 0 }, { 7, 2 } };
    return sectors;
}

inline QImage auraGlowPicture(const AuraViewFixture &fixture)
{
    QImage picture(fixture.picture, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bounding box of the ellipse, grown by 30 pixels on every side; with the defaults it is
    // 260 by 300 around (200, 150).
    const QRectF outer(fixture.centre.x() - fixture.axisA - 30,
                       fixture.centre.y() - fixture.axisB - 30, 2 * (fixture.axisA + 30),
                       2 * (fixture.axisB + 30));
    // The gradient is circular with radius axisB + 30, 150 by default, so the glow stops from 0.7
    // to 1 fall between 105 and 150 pixels from the centre and everything inside stays
    // transparent.
    QRadialGradient gradient(outer.center(), fixture.axisB + 30);
    QColor edge = fixture.glow;
    // The outer stop keeps the glow's hue at zero alpha, so the ring fades out without darkening.
    edge.setAlpha(0);
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.7, Qt::transparent);
    gradient.setColorAt(0.8, fixture.glow);
    gradient.setColorAt(0.9, fixture.glow.lighter(130));
    gradient.setColorAt(1, edge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(outer);
    return picture;
}

inline QImage auraGreyPicture(const AuraViewFixture &fixture)
{
    QImage grey(fixture.picture, QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        uchar *line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // r is the distance normalised by the two semi-axes, so r = 1 lies exactly on the
            // fixture's ellipse.
            const double dx = double(x - fixture.centre.x()) / fixture.axisA;
            const double dy = double(y - fixture.centre.y()) / fixture.axisB;
            const double r = std::sqrt(dx * dx + dy * dy);
            // Only the band 1 < r < 1.3 is lit, fading with distance: r = 1.1 gives 255 − 60 = 195
            // and r = 1.25 gives 105, while all other pixels are 0.
            line[x] = r > 1 && r < 1.3 ? uchar(255 - (r - 1) * 600) : 0;
        }
    }
    return grey;
}

inline void addAuraView(DataFile &data, const QString &path, const AuraViewFixture &fixture)
{
    LVDNode *view = makeNode(data, path);
    LVDNode *common = view->addChild(QStringLiteral("common"));
    common->setInt(QStringLiteral("area"), fixture.area);
    common->setInt(QStringLiteral("intencity"), fixture.intencity);
    common->setDouble(QStringLiteral("symm"), 0.5);
    LVDNode *crop = view->addChild(QStringLiteral("croprect"));
    crop->setInt(QStringLiteral("left"), 0);
    crop->setInt(QStringLiteral("top"), 0);
    // Right and bottom are inclusive pixel coordinates, hence size − 1.
    crop->setInt(QStringLiteral("right"), fixture.picture.width() - 1);
    crop->setInt(QStringLiteral("bottom"), fixture.picture.height() - 1);
    LVDNode *contour = view->addChild(QStringLiteral("contour"));
    QStringList points;
    // Draws 36 contour points 10 degrees apart at 1.2 times the semi-axes with a five-lobed ±0.05
    // wobble, truncated to int; at i = 0 the point is (320, 150).
    for (int i = 0; i < 36; ++i) {
        const double t = i * auraPi / 18;
        const double wobble = 1.2 + 0.05 * std::sin(5 * t);
        points << QString::number(int(fixture.centre.x() + fixture.axisA * wobble * std::cos(t)))
               << QString::number(int(fixture.centre.y() + fixture.axisB * wobble * std::sin(t)));
    }
    // The string alternates x and y values, all joined by '|'.
    contour->setString(QStringLiteral("contour"), points.join(QLatin1Char('|')));
    contour->setInt(QStringLiteral("acenterx"), fixture.centre.x());
    contour->setInt(QStringLiteral("acentery"), fixture.centre.y());
    contour->setInt(QStringLiteral("axisa"), fixture.axisA);
    contour->setInt(QStringLiteral("axisb"), fixture.axisB);
    contour->setInt(QStringLiteral("awidth"), fixture.ellipseWidth);
    LVDNode *sectors = view->addChild(QStringLiteral("sectors"));
    const auto &list = auraFixtureSectors();
    sectors->setInt(QStringLiteral("count"), list.size());
    for (int i = 0; i < list.size(); ++i) {
        const QString prefix = QStringLiteral("sec%1").arg(i);
        sectors->setDouble(prefix + QStringLiteral("_angle1"), i * auraPi / 2);
        sectors->setDouble(prefix + QStringLiteral("_angle2"), (i + 1) * auraPi / 2);
        sectors->setInt(prefix + QStringLiteral("_finger"), list.at(i).first);
        sectors->setInt(prefix + QStringLiteral("_finger_sec"), list.at(i).second);
    }
    view->setString(QStringLiteral("picture"), imageToBase64(auraGlowPicture(fixture), "PNG"));
    // The grey copy is written only when blackAndWhite is set, so tests can leave it out.
    if (fixture.blackAndWhite)
        view->setString(QStringLiteral("picturebw"),
                        imageToBase64(auraGreyPicture(fixture), "PNG"));
}

// Fills the data file's energy field (before) with the same view three times and loads it.
inline bool loadAuraField(DataFile &data, const AuraViewFixture &fixture, int sex = 0, int age = 40,
                          const QString &comments = QString())
{
    // All three views get identical content, so any of them yields the same values.
    for (const char *view : { "efieldl", "efieldf", "efieldr" })
        addAuraView(data, QStringLiteral("energy/efield/") + QLatin1String(view), fixture);
    data.setUserSex(sex);
    data.setCreated(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    // A negative age leaves the birthday unset; otherwise January 1 of 2024 − age is before the
    // June creation date, making the age exactly `age`.
    if (age >= 0)
        data.setUserBirthday(QDate(2024 - age, 1, 1));
    data.setComments(comments);
    data.auraParams()->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
    // Returns whether auraParams accepted the written nodes.
    return data.auraParams()->loaded();
}

// Ten fingers, each with `sectorCount` sectors: sector i of finger f has area 10 f + i + 1,
// intensity 100 (f + 1) + i, energy 0.5 (f + 1) + 0.1 i and mean intensity 20 + f + i / 8.
inline void loadFingers(DataFile &data, int fingerCount, int sectorCount)
{
    // fingerCount indexes this array, so it must not exceed ten.
    const char *names[10] = { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" };
    for (int f = 0; f < fingerCount; ++f) {
        LVDNode *finger =
            makeNode(data, QStringLiteral("energy/fingers/") + QLatin1String(names[f]));
        finger->addChild(QStringLiteral("common"))->setInt(QStringLiteral("Finger"), f);
        LVDNode *sectors = finger->addChild(QStringLiteral("sectors"));
        for (int i = 0; i < sectorCount; ++i) {
            const QString n = QString::number(i);
            sectors->setInt(QStringLiteral("Area") + n, 10 * f + i + 1);
            sectors->setInt(QStringLiteral("Intencity") + n, 100 * (f + 1) + i);
            sectors->setDouble(QStringLiteral("EnergyI") + n, 0.5 * (f + 1) + 0.1 * i);
            // Floating division, so sector 4 of finger 2 has mean intensity 22.5.
            sectors->setDouble(QStringLiteral("MidIntencity") + n, 20.0 + f + i / 8.0);
            sectors->setString(QStringLiteral("Name") + n, QStringLiteral("Organ %1").arg(i));
        }
    }
    data.fingerParams()->load(QStringLiteral("energy/fingers"), ExperimentTypes::FULL_SCAN);
}
