#pragma once

// A calculated stress test written the way the web service stores it: the two ring fingers with
// their pictures and values, and the analysis values stress and energy.

#include "../params/paramstesttools.h"

#include "core/imageutils.h"
#include "data/datafile.h"

#include <QDateTime>
#include <QImage>
#include <QString>

namespace StressFixture {

inline QImage ringPicture()
{
    QImage picture(64, 48, QImage::Format_Grayscale8);
    picture.fill(0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int dx = x - 32;
            const int dy = y - 24;
            const int r2 = dx * dx + dy * dy;
            if (r2 > 100 && r2 < 300)
                picture.scanLine(y)[x] = 180;
        }
    return picture;
}

// The left ring finger has energy 0.25 and form factor 1.5, the right one 0.75 and 2.5; stress
// 4.5, energy 61. Without pictures the fingers page has nothing to show.
inline bool write(const QString &path, const QString &person, bool withPictures = true)
{
    DataFile source;
    makeNode(source, QStringLiteral("params/common"))->setDouble(QStringLiteral("Stress"), 4.5);
    makeNode(source, QStringLiteral("params/common"))->setDouble(QStringLiteral("Energy"), 61);
    const struct
    {
        const char *node;
        int finger;
        double energy;
        double form;
    } fingers[] = { { "fingerL", 8, 0.25, 1.5 }, { "fingerR", 3, 0.75, 2.5 } };
    for (const auto &finger : fingers) {
        const QString base = QStringLiteral("params/fingers/") + QLatin1String(finger.node);
        LVDNode *common = makeNode(source, base + QStringLiteral("/common"));
        common->setInt(QStringLiteral("Finger"), finger.finger);
        common->setInt(QStringLiteral("Area"), 1200);
        common->setDouble(QStringLiteral("Energy"), finger.energy);
        makeNode(source, base + QStringLiteral("/contour"))
            ->setDouble(QStringLiteral("OuterFormCoeff"), finger.form);
        if (withPictures)
            makeNode(source, base)
                ->setString(QStringLiteral("picture"), imageToBase64(ringPicture(), "PNG"));
    }
    source.setCreated(QDateTime(QDate(2023, 5, 2), QTime(10, 0), Qt::UTC));
    source.setUserName(person);
    source.setFileName(path);
    return source.saveFile();
}

} // namespace StressFixture
