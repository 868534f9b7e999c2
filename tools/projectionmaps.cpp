// Generates the three mapping files of the composite projections ("r.map", "f.map", "l.map" in the
// folder named on the command line). Every canvas pixel in a band of 60 pixels around the figure
// ellipse shows the finger sector that the view's zone table assigns to its direction around the
// figure: the direction within the zone runs through the sector's own arc, and the distance beyond
// the figure becomes the distance beyond the finger's inner contour. Pixels inside the figure,
// beyond the band or in no zone are empty.

#include "analysis/numerichelpers.h"
#include "analysis/projectionfiles.h"
#include "analysis/sectorlayout.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBand = 60.0;

// The share of the arc from start to end (through 0 when start > end) at which angle lies.
double arcPosition(double start, double end, double angle)
{
    const double width = wrapAngleDifference(start, end);
    return width > 0.0 ? wrapAngleDifference(start, angle) / width : 0.0;
}

QByteArray mapping(int view)
{
    QByteArray bytes(kProjectionMappingBytes, char(255));
    const std::vector<ProjectionZone> &zones = projectionZones(view);
    for (int row = 0; row < kProjectionHeight; ++row) {
        for (int column = 0; column < kProjectionWidth; ++column) {
            const double dx = column - 300.0;
            const double dy = row - 475.0;
            const double rho = std::sqrt(dx * dx / (100.0 * 100.0) + dy * dy / (275.0 * 275.0));
            if (rho <= 1.0)
                continue;
            const double beyond = std::sqrt(dx * dx + dy * dy) * (1.0 - 1.0 / rho);
            if (beyond >= kBand)
                continue;
            const double angle = normalizeAngle(std::atan2(dy, dx));
            const int zone = findProjectionZone(zones, angle);
            if (zone < 0)
                continue;
            const ProjectionZone &z = zones[std::size_t(zone)];
            const SectorLayout layout(z.finger);
            if (z.fingerSector >= layout.count())
                continue;
            const SectorResult &sector = layout.sectors()[std::size_t(z.fingerSector)];
            const double t = arcPosition(z.angle1, z.angle2, angle);
            const double direction = normalizeAngle(
                sector.StartAngle + t * wrapAngleDifference(sector.StartAngle, sector.EndAngle));
            const int tenths = int(std::lround(direction * 1800.0 / kPi)) % 3600;
            const std::size_t at = 3 * (std::size_t(row) * kProjectionWidth + std::size_t(column));
            bytes[int(at)] = char((z.finger << 4) | (tenths >> 8));
            bytes[int(at + 1)] = char(tenths & 255);
            bytes[int(at + 2)] = char(int(beyond));
        }
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int view = 0; view < 3; ++view) {
        QSaveFile file(folder.filePath(QString(QLatin1Char(projectionViewLetter(view)))
                                       + QStringLiteral(".map")));
        const QByteArray bytes = mapping(view);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
            || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
