#pragma once

// A one-finger series written the way the web service stores it, for the tests of its values and
// of its window.

#include "../params/paramstesttools.h"

#include "data/datafile.h"

#include <QDateTime>
#include <QString>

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
