#pragma once

// A one-finger series written the way the web service stores it, for the tests of its values and
// of its window.

#include "../params/paramstesttools.h"

#include "core/imageutils.h"
#include "data/datafile.h"

#include <QImage>

#include <QDateTime>
#include <QString>

// A grey glow ring, brighter for later images.
inline QImage glowPicture(int image)
{
    QImage picture(64, 48, QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int dx = x - 32;
            const int dy = y - 24;
            const int r2 = dx * dx + dy * dy;
            picture.scanLine(y)[x] = r2 > 100 && r2 < 300 ? uchar(120 + 20 * image) : 0;
        }
    return picture;
}

// Image i (from 0) is finger `finger`, has area 1000 (i + 1), energy 0.1 (i + 1) and
// `sectorCounts[i]` named sectors, sector k (from 0) with area 100 (i + 1) + k and EnergyI
// 1 + i + k / 10, plus as many statistics sectors with ten times those areas.
inline bool writeOneFingerSeries(const QString &path, const QVector<int> &sectorCounts,
                                 int finger = 3)
{
    DataFile source;
    LVDNode *fingers = makeNode(source, QStringLiteral("fingerlist/fingers"));
    makeNode(source, QStringLiteral("fingerlist/calibration/common"))
        ->setString(QStringLiteral("DeviceType"), QStringLiteral("ZETT"));
    for (int i = 0; i < sectorCounts.size(); ++i) {
        LVDNode *image = fingers->addChild(QStringLiteral("finger%1").arg(i));
        LVDNode *common = image->addChild(QStringLiteral("common"));
        common->setInt(QStringLiteral("Finger"), finger);
        common->setInt(QStringLiteral("Area"), 1000 * (i + 1));
        common->setDouble(QStringLiteral("Energy"), 0.1 * (i + 1));
        image->setString(QStringLiteral("picture"), imageToBase64(glowPicture(i), "PNG"));
        LVDNode *sectors = image->addChild(QStringLiteral("sectors"));
        for (int k = 0; k < sectorCounts.at(i); ++k) {
            for (const QString &suffix : { QString(), QStringLiteral("Stat") }) {
                const QString n = suffix + QString::number(k);
                const int scale = suffix.isEmpty() ? 1 : 10;
                sectors->setInt(QStringLiteral("Area") + n, scale * (100 * (i + 1) + k));
                sectors->setDouble(QStringLiteral("EnergyI") + n, 1 + i + k / 10.0);
                sectors->setString(
                    QStringLiteral("Name") + n,
                    QStringLiteral("%1 %2").arg(suffix.isEmpty() ? "Zone" : "Ring").arg(k + 1));
            }
        }
    }
    source.setCreated(QDateTime(QDate(2024, 5, 2), QTime(11, 30)));
    source.setUserName(QStringLiteral("Ann"));
    source.setFileName(path);
    return source.saveFile();
}
