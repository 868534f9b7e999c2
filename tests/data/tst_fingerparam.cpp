/*
 * Tests FingerParam, which exposes one finger's measurements, ellipse, spectrum, contour, sectors
 * and coloured pictures as object properties, filled either by load from an LVDNode tree or by
 * setFromAnalysis from a GlowAnalysis record and its picture. The helpers build one record with
 * distinct values and write the same data by hand into a finger node with common, ellipse,
 * spectrum, contour, sectors and stat children and a base64 picture leaf. The main test loads that
 * node, sets a second object from the record and compares every listed property and sector
 * property, so both paths must agree. Further tests cover defaults for missing leaves and nodes,
 * noise level from the filtered spectrum, gaps in the sector leaves and picture decoding.
 * Palettes, translated titles and the QML list of sectors are tested as well.
 */
#include "analysis/grayimages.h"
#include "core/imageutils.h"
#include "data/contour.h"
#include "data/fingerdeviceinfo.h"
#include "data/fingerparam.h"
#include "data/fingersector.h"
#include "data/glowpalette.h"
#include "data/lvdnode.h"
#include "data/spectrum.h"
#include "faketranslator.h"
#include "analysis/ellipse.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A small glow picture: grey levels from 38 up, on a background of 0.
QImage glowPicture()
{
    // Pixels are 0 where (x + y) mod 5 is 4 and 38 + 8x + y elsewhere, so the lowest glow level is
    // 38 and the highest is 38 + 184 + 15 = 237; at (3, 2) the value is 38 + 24 + 2 = 64.
    QImage image(24, 16, QImage::Format_Indexed8);
    setGrayColorTable(image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = uchar((x + y) % 5 == 4 ? 0 : 38 + 8 * x + y);
    }
    return image;
}

// Encodes in the given format, PNG unless told otherwise, and returns base64 text as the picture
// leaf holds it.
QString pngBase64(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return QString::fromLatin1(bytes.toBase64());
}

// Every field depends on i, so no two sectors and no two fields share a value and a mix-up between
// them fails a comparison; the contour indexes cover 10i to 10i + 9.
GlowSector sectorRecord(int i, const char *name)
{
    GlowSector s;
    s.Name = name;
    s.NameW = std::string(name) + "W";
    s.StartAngle = 10.0 * i;
    s.EndAngle = 10.0 * i + 9.5;
    s.Area = 100 + i;
    s.InnerArea = 50 + i;
    s.InnerNoiseArea = 5 + i;
    s.InnerNoiseAreaPercent = 1.5 + i;
    s.Intencity = 1000 * (i + 1);
    s.MidIntencity = 60.25 + i;
    s.NormArea = 0.5 + i;
    s.CoeffEntropy = 0.125 * i;
    s.OuterFormCoeff = 1.25 + i;
    s.InnerContourLength = 30.5 + i;
    s.OuterContourLength = 40.5 + i;
    s.OuterContourArea = 700 + i;
    s.InnerContourRadius = 20.75 + i;
    s.OuterContourRadius = 35.75 + i;
    s.Energy = 1.0 + i;
    s.EnergyI = 2.0 + i;
    s.EnergyAbs = 3.0 + i;
    s.StartContourIndex = 10 * i;
    s.EndContourIndex = 10 * i + 9;
    return s;
}

// One analysed frame, filled with distinct values.
std::unique_ptr<GlowAnalysis> liveRecord()
{
    auto r = std::make_unique<GlowAnalysis>();
    r->Finger = 7;
    r->Area = 12345;
    r->InnerArea = 2345.5;
    r->InnerNoiseArea = 345;
    r->InnerNoiseAreaPercent = 4.5;
    r->Intensity = 987654;
    r->MidIntensity = 81.25;
    r->NormArea = 0.875;
    r->CoeffEntropy = 1.0625;
    r->OuterFormCoeff = 1.375;
    r->InnerContourLength = 410.5;
    r->OuterContourLength = 620.25;
    r->OuterContourArea = 22222;
    r->InnerContourRadius = 55.5;
    r->OuterContourRadius = 88.75;
    r->Energy = 3.75;
    r->VarS = 0.5;
    r->VarSCal = 0.25;
    r->VarI = 0.125;
    r->VarR = 0.0625;
    r->CX = 185.5;
    r->CY = 142.25;
    r->AxisA = 60.5;
    r->AxisB = 55.25;
    r->Theta = 4.5;
    // Fills every ray with distinct values; the angles are multiples of 1/64, which doubles hold
    // exactly.
    r->CountourSize = kContourRays;
    for (int k = 0; k < kContourRays; ++k)
        r->contour[std::size_t(k)] = ContourRay { 100 + k, 200 + k, 300 + k, 400 + k,
                                                  k % 50, 50 + k % 50, k * 0.015625 };
    // The spectrum and the filtered spectrum are both the histogram of the test picture, so the
    // file, which stores only the filtered one, and the live record colour pictures alike.
    const Histogram histogram = grayHistogram(glowPicture());
    r->spectrum = histogram;
    r->filtered = histogram;
    // 37 is one below the picture's lowest glow level, the same noise level that loading derives
    // from the filtered spectrum.
    r->threshold = 37;
    r->sectors = { sectorRecord(0, "Heart"), sectorRecord(1, "Liver"), sectorRecord(2, "Lung") };
    // Stat sectors carry plain numbers as names; the loaded object reports them as "Sector 1" and
    // "Sector 2".
    r->stat = { sectorRecord(5, "1"), sectorRecord(6, "2") };
    return r;
}

QString joined(const QStringList &parts)
{
    // Lists in the file form are '|'-separated text.
    return parts.join(QLatin1Char('|'));
}

QString num(double value)
{
    // 17 significant digits, so every double written as text reads back unchanged.
    return QString::number(value, 'g', 17);
}

// Writes every field as a leaf named after the field plus the suffix, so sector 0's area is
// "Area0" and stat sector 1's is "AreaStat1"; the contour indexes are written as doubles too.
void writeSector(LVDNode &sectors, const GlowSector &s, const QString &index)
{
    const std::pair<const char *, double> values[] = {
        { "StartAngle", s.StartAngle },
        { "EndAngle", s.EndAngle },
        { "Area", s.Area },
        { "InnerArea", s.InnerArea },
        { "InnerNoiseArea", s.InnerNoiseArea },
        { "InnerNoiseAreaPercent", s.InnerNoiseAreaPercent },
        { "Intencity", s.Intencity },
        { "MidIntencity", s.MidIntencity },
        { "NormArea", s.NormArea },
        { "CoeffEntropy", s.CoeffEntropy },
        { "OuterFormCoeff", s.OuterFormCoeff },
        { "InnerContourLength", s.InnerContourLength },
        { "OuterContourLength", s.OuterContourLength },
        { "OuterContourArea", s.OuterContourArea },
        { "InnerContourRadius", s.InnerContourRadius },
        { "OuterContourRadius", s.OuterContourRadius },
        { "Energy", s.Energy },
        { "EnergyI", s.EnergyI },
        { "EnergyAbs", s.EnergyAbs },
        { "StartContourIndex", s.StartContourIndex },
        { "EndContourIndex", s.EndContourIndex },
    };
    for (const auto &value : values)
        sectors.setDouble(QLatin1String(value.first) + index, value.second);
    sectors.setString(QStringLiteral("Name") + index, QString::fromStdString(s.Name));
    sectors.setString(QStringLiteral("NameW") + index, QString::fromStdString(s.NameW));
}

// The finger node that a data file holds for the same frame, written by hand.
void writeFingerNode(LVDNode &finger, const GlowAnalysis &r, const QImage &picture)
{
    // Integer fields are written with setInt, the rest with setDouble.
    LVDNode *common = finger.addChild(QStringLiteral("common"));
    common->setInt(QStringLiteral("Finger"), r.Finger);
    common->setInt(QStringLiteral("Intensity"), r.Intensity);
    common->setDouble(QStringLiteral("Energy"), r.Energy);
    common->setDouble(QStringLiteral("MidIntensity"), r.MidIntensity);
    common->setInt(QStringLiteral("Area"), r.Area);
    common->setInt(QStringLiteral("InnerNoiseArea"), r.InnerNoiseArea);
    common->setDouble(QStringLiteral("CoeffEntropy"), r.CoeffEntropy);
    common->setDouble(QStringLiteral("InnerArea"), r.InnerArea);
    common->setDouble(QStringLiteral("NormArea"), r.NormArea);
    common->setDouble(QStringLiteral("InnerNoiseAreaPercent"), r.InnerNoiseAreaPercent);

    LVDNode *ellipse = finger.addChild(QStringLiteral("ellipse"));
    ellipse->setDouble(QStringLiteral("CX"), r.CX);
    ellipse->setDouble(QStringLiteral("CY"), r.CY);
    ellipse->setDouble(QStringLiteral("AxisA"), r.AxisA);
    ellipse->setDouble(QStringLiteral("AxisB"), r.AxisB);
    ellipse->setDouble(QStringLiteral("Theta"), r.Theta);

    // Only the filtered spectrum is written; the file has no leaf for the unfiltered one.
    QStringList counts;
    for (int count : r.filtered)
        counts << QString::number(count);
    finger.addChild(QStringLiteral("spectrum"))->setString(QStringLiteral("filtered"),
                                                           joined(counts));

    LVDNode *contour = finger.addChild(QStringLiteral("contour"));
    contour->setDouble(QStringLiteral("OuterFormCoeff"), r.OuterFormCoeff);
    contour->setDouble(QStringLiteral("InnerContourLength"), r.InnerContourLength);
    contour->setDouble(QStringLiteral("OuterContourLength"), r.OuterContourLength);
    contour->setInt(QStringLiteral("OuterContourArea"), r.OuterContourArea);
    contour->setDouble(QStringLiteral("InnerContourRadius"), r.InnerContourRadius);
    contour->setDouble(QStringLiteral("OuterContourRadius"), r.OuterContourRadius);
    // inner and outer hold x, y pairs per ray, dist the inner and outer radius per ray, angle one
    // value per ray.
    QStringList inner, outer, dist, angle;
    for (const ContourRay &ray : r.contour) {
        inner << QString::number(ray.innerX) << QString::number(ray.innerY);
        outer << QString::number(ray.outerX) << QString::number(ray.outerY);
        dist << QString::number(ray.innerRadius) << QString::number(ray.outerRadius);
        angle << num(ray.angle);
    }
    contour->setString(QStringLiteral("inner"), joined(inner));
    contour->setString(QStringLiteral("outer"), joined(outer));
    contour->setString(QStringLiteral("dist"), joined(dist));
    contour->setString(QStringLiteral("angle"), joined(angle));

    // Main sectors and stat sectors share one node and differ only in the suffix: a number, or
    // "Stat" and a number.
    LVDNode *sectors = finger.addChild(QStringLiteral("sectors"));
    for (std::size_t i = 0; i < r.sectors.size(); ++i)
        writeSector(*sectors, r.sectors[i], QString::number(i));
    for (std::size_t i = 0; i < r.stat.size(); ++i)
        writeSector(*sectors, r.stat[i], QStringLiteral("Stat") + QString::number(i));

    LVDNode *stat = finger.addChild(QStringLiteral("stat"));
    stat->setDouble(QStringLiteral("VarS"), r.VarS);
    stat->setDouble(QStringLiteral("VarSCal"), r.VarSCal);
    stat->setDouble(QStringLiteral("VarI"), r.VarI);
    stat->setDouble(QStringLiteral("VarR"), r.VarR);

    // The picture leaf holds the base64 PNG of the given picture.
    finger.setString(QStringLiteral("picture"), pngBase64(picture));
}

// Properties compared between the loaded and the live object; each must exist on the first one.
const QStringList scalarProperties = {
    "name",         "finger",         "area",         "areaC",
    "innerArea",    "innerNoiseArea", "innerNoiseAreaPercent", "intensity",
    "midIntensity", "normArea",       "coeffEntropy", "outerFormCoeff",
    "innerContourLength", "outerContourLength", "outerContourArea", "innerContourRadius",
    "outerContourRadius", "energy",   "energyI",      "energyAbs",
    "noiseLevel",   "varS",           "varSCal",      "varI",
    "varR",         "stress",         "sectorNames",  "statSectorNames",
    "picture",      "pictureEnergy",  "pictureNewEnergy", "paletteData",
    "paletteEnergyData", "paletteNewEnergyData",
};

// Properties compared between matching sectors of the two objects.
const QStringList sectorProperties = {
    "name", "startAngle", "endAngle", "area", "areaC", "innerArea", "innerNoiseArea",
    "innerNoiseAreaPercent", "intensity", "midIntensity", "normArea", "coeffEntropy",
    "outerFormCoeff", "innerContourLength", "outerContourLength", "outerContourArea",
    "innerContourRadius", "outerContourRadius", "energy", "energyI", "energyAbs",
    "startContourIndex", "endContourIndex",
};

// Reads each property by name through the meta-object; fails naming the property if the first
// object lacks it, or printing both values if they differ. A failure returns from this helper
// only, so the caller's later checks still run after the test is marked failed.
void compareObjects(const QObject *a, const QObject *b, const QStringList &properties)
{
    for (const QString &name : properties) {
        const QVariant va = a->property(qPrintable(name));
        const QVariant vb = b->property(qPrintable(name));
        QVERIFY2(va.isValid(), qPrintable(name));
        QVERIFY2(va == vb, qPrintable(name + QStringLiteral(": ") + va.toString()
                                      + QStringLiteral(" vs ") + vb.toString()));
    }
}

} // namespace

class tst_FingerParam : public QObject
{
    Q_OBJECT

private slots:
    void fileAndLiveFrameAgree()
    {
        const auto record = liveRecord();
        const QImage picture = glowPicture();
        LVDNode parent;
        // The node for the finger is named "L4"; load is given that name to find it under the
        // parent.
        writeFingerNode(*parent.addChild(QStringLiteral("L4")), *record, picture);

        FingerParam fromFile;
        // With false the sector names come from the Name leaves, as the names checked below show.
        QVERIFY(fromFile.load(&parent, QStringLiteral("L4"), false));
        // After adoptSectors every sector and stat sector has fromFile as its parent, checked
        // below.
        fromFile.adoptSectors();
        FingerParam live;
        live.setFromAnalysis(*record, picture);

        compareObjects(&fromFile, &live, scalarProperties);
        QCOMPARE(fromFile.finger(), 7);
        // The name follows from finger number 7.
        QCOMPARE(fromFile.name(), QStringLiteral("Left middle"));
        // Derived from the filtered spectrum: the first glow level is 38, so the noise level is
        // 37.
        QCOMPARE(fromFile.noiseLevel(), uchar(37));
        QCOMPARE(fromFile.sectorNames(),
                 QStringList({ QStringLiteral("Heart"), QStringLiteral("Liver"),
                               QStringLiteral("Lung") }));
        QCOMPARE(fromFile.statSectorNames(),
                 QStringList({ QStringLiteral("Sector 1"), QStringLiteral("Sector 2") }));
        QCOMPARE(fromFile.areaC(), 2.0); // mean of the sector energies 1, 2, 3

        QCOMPARE(fromFile.sectors().size(), live.sectors().size());
        for (int i = 0; i < live.sectors().size(); ++i)
            compareObjects(fromFile.sectors().at(i), live.sectors().at(i), sectorProperties);
        for (int i = 0; i < live.statSectors().size(); ++i)
            compareObjects(fromFile.statSectors().at(i), live.statSectors().at(i),
                           sectorProperties);
        for (const FingerSector *sector : fromFile.sectors() + fromFile.statSectors())
            QCOMPARE(sector->parent(), &fromFile);

        QCOMPARE(fromFile.ellipse()->toString(), live.ellipse()->toString());
        // Five values with six decimals each, '|'-separated: cx, cy, the two axes and theta.
        QCOMPARE(fromFile.ellipse()->toString(),
                 QStringLiteral("185.500000|142.250000|60.500000|55.250000|4.500000"));
        QCOMPARE(fromFile.spectrum()->spectrum(), live.spectrum()->spectrum());
        QCOMPARE(fromFile.spectrumFiltered()->spectrum(), live.spectrumFiltered()->spectrum());
        const Contour *a = fromFile.contour();
        const Contour *b = live.contour();
        QCOMPARE(a->innerPoints(), b->innerPoints());
        QCOMPARE(a->outerPoints(), b->outerPoints());
        QCOMPARE(a->iDist(), b->iDist());
        QCOMPARE(a->oDist(), b->oDist());
        QCOMPARE(a->angles(), b->angles());
        QCOMPARE(a->innerPoints().size(), kContourRays);

        // The coloured pictures are the picture with the glow palettes of its spectrum.
        QCOMPARE(fromFile.pictureEnergy().colorTable(),
                 oldPaletteColorTable(record->filtered, false));
        QCOMPARE(fromFile.pictureNewEnergy().colorTable(),
                 newPaletteColorTable(record->filtered, false));
        // Pixel (3, 2) holds 64 (38 + 24 + 2), and the energy picture shows palette entry 64 for
        // it.
        QCOMPARE(fromFile.pictureEnergy().pixel(3, 2), fromFile.paletteEnergy().at(38 + 24 + 2));
    }

    void liveFrameKeepsItsStress()
    {
        LVDNode parent;
        LVDNode *finger = parent.addChild(QStringLiteral("R1"));
        // Stress comes only from the stat node's Stress leaf.
        finger->addChild(QStringLiteral("stat"))->setDouble(QStringLiteral("Stress"), 2.5);
        FingerParam param;
        QVERIFY(param.load(&parent, QStringLiteral("R1"), false));
        QCOMPARE(param.stress(), 2.5);
        const auto record = liveRecord();
        record->Stress = 9.0; // not computed live: never taken
        // setFromAnalysis leaves stress as loaded, even though the record holds 9.
        param.setFromAnalysis(*record, QImage());
        QCOMPARE(param.stress(), 2.5);
        QCOMPARE(param.sectors().size(), 3);
        // A second call replaces the sectors; with 3 sectors and 2 stat sectors, five FingerSector
        // children remain, so the earlier ones were deleted.
        param.setFromAnalysis(*record, QImage());
        QCOMPARE(param.sectors().size(), 3); // replaced, not added
        QCOMPARE(param.findChildren<FingerSector *>().size(), 5);
    }

    void defaultsForMissingLeaves()
    {
        LVDNode parent;
        LVDNode *finger = parent.addChild(QStringLiteral("R1"));
        LVDNode *common = finger->addChild(QStringLiteral("common"));
        // Only the intensity and the finger number are given; every other leaf and child node is
        // missing.
        common->setInt(QStringLiteral("Intensity"), 250000);
        common->setInt(QStringLiteral("Finger"), 3);
        FingerParam param;
        QVERIFY(param.load(&parent, QStringLiteral("R1"), false));
        // Energy and its two variants default to 1, not 0.
        QCOMPARE(param.energy(), 1.0);
        QCOMPARE(param.property("energyI").toDouble(), 1.0);
        QCOMPARE(param.property("energyAbs").toDouble(), 1.0);
        // Finger 3 gives this name.
        QCOMPARE(param.name(), QStringLiteral("Right ring"));
        QCOMPARE(param.area(), 0);
        QCOMPARE(param.areaC(), 0.0);
        QVERIFY(param.ellipse()->isNull());
        QVERIFY(param.sectors().isEmpty());
        QVERIFY(param.contour()->innerPoints().isEmpty());
        QCOMPARE(param.noiseLevel(), uchar(0));
        // No picture: three null pictures, and the palettes of a new object stay empty.
        QVERIFY(param.picture().isNull());
        QVERIFY(param.pictureEnergy().isNull());
        QVERIFY(param.pictureNewEnergy().isNull());
        QVERIFY(param.palette().isEmpty());
        // No device node: nothing is known of the device.
        QVERIFY(param.deviceInfo()->chipId().isEmpty());
        QCOMPARE(param.deviceInfo()->gain(), FingerDeviceInfo::unset);
    }

    // A missing finger node or a null parent makes load return false without touching the ellipse.
    void missingNodeChangesNothing()
    {
        LVDNode parent;
        FingerParam param;
        QSignalSpy ellipseChanged(param.ellipse(), &Ellipse::cxChanged);
        QVERIFY(!param.load(&parent, QStringLiteral("L1"), false));
        QVERIFY(!param.load(nullptr, QStringLiteral("L1"), false));
        QCOMPARE(ellipseChanged.count(), 0);
    }

    // Each row is a '|' list of counts per grey level, starting at level 0, with the expected
    // noise level.
    void noiseLevel_data()
    {
        QTest::addColumn<QString>("filtered");
        QTest::addColumn<int>("noiseLevel");
        // 500 at level 0, then 37 zeros for levels 1 to 37.
        QString dark = QStringLiteral("500");
        for (int level = 1; level < 38; ++level)
            dark += QStringLiteral("|0");
        // First non-zero count above level 0 at 38, so the noise level is 37; the large count at
        // level 0 plays no part.
        QTest::newRow("first glow at 38") << dark + QStringLiteral("|4|9") << 37;
        // No count above level 0: the noise level is 0.
        QTest::newRow("all dark") << QStringLiteral("500|0|0") << 0;
        // Glow at level 1 gives 0 as well.
        QTest::newRow("glow at 1") << QStringLiteral("0|3") << 0;
    }

    void noiseLevel()
    {
        QFETCH(QString, filtered);
        LVDNode parent;
        parent.addChild(QStringLiteral("R1"))
            ->addChild(QStringLiteral("spectrum"))
            ->setString(QStringLiteral("filtered"), filtered);
        FingerParam param;
        QVERIFY(param.load(&parent, QStringLiteral("R1"), false));
        QTEST(int(param.noiseLevel()), "noiseLevel");
    }

    void sectorGapEndsTheList()
    {
        LVDNode parent;
        LVDNode *sectors =
            parent.addChild(QStringLiteral("R1"))->addChild(QStringLiteral("sectors"));
        // Area2 is missing, so only sectors 0 and 1 are read and Area3 is ignored; one stat sector
        // exists.
        for (const char *leaf : { "Area0", "Area1", "Area3", "AreaStat0" })
            sectors->setInt(QLatin1String(leaf), 1);
        sectors->setString(QStringLiteral("Name1"), QStringLiteral("Liver"));
        sectors->setString(QStringLiteral("NameW1"), QStringLiteral("Mammary"));
        FingerParam param;
        // With true the NameW leaf wins: sector 1 becomes "Mammary", and sector 0, with no name
        // leaves, is named by its number from 1.
        QVERIFY(param.load(&parent, QStringLiteral("R1"), true));
        QCOMPARE(param.sectorNames(),
                 QStringList({ QStringLiteral("1"), QStringLiteral("Mammary") }));
        QCOMPARE(param.statSectorNames(), QStringList { QStringLiteral("Sector 1") });
        // Not adopted yet: the object still deletes them itself (the leak checker watches).
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("loaded");
        // A colour picture must still load.
        QImage colour(20, 10, QImage::Format_RGB32);
        colour.fill(qRgb(200, 30, 90));
        QTest::newRow("24-bit colour") << pngBase64(colour) << true;
        // JPEG data is read as well as PNG.
        QTest::newRow("JPEG") << pngBase64(glowPicture().convertToFormat(QImage::Format_RGB32),
                                           "JPG")
                              << true;
        // Text that is valid base64 but no picture: loading leaves the picture null.
        QTest::newRow("not base64 of a picture") << QStringLiteral("bm90IGEgcGljdHVyZQ==")
                                                 << false;
        // One pixel over maxPictureSide: refused, so the picture stays null.
        QImage huge(maxPictureSide + 1, 2, QImage::Format_Mono);
        huge.fill(0);
        QTest::newRow("too wide") << pngBase64(huge) << false;
    }

    void pictures()
    {
        QFETCH(QString, picture);
        QFETCH(bool, loaded);
        LVDNode parent;
        parent.addChild(QStringLiteral("R1"))->setString(QStringLiteral("picture"), picture);
        FingerParam param;
        // load returns true even when the picture leaf cannot be decoded.
        QVERIFY(param.load(&parent, QStringLiteral("R1"), false));
        QCOMPARE(!param.picture().isNull(), loaded);
        if (!loaded)
            return;
        // Every loaded picture is turned into an 8-bit indexed one, colour and JPEG included.
        QCOMPARE(param.picture().format(), QImage::Format_Indexed8);
        QCOMPARE(param.palette(), param.picture().colorTable());
        // Without a stored spectrum the picture's own histogram colours it.
        QCOMPARE(param.spectrum()->spectrum(), grayHistogram(param.picture()));
        QCOMPARE(param.paletteEnergy(), oldPaletteColorTable(param.spectrum()->spectrum(), false));
        QCOMPARE(param.pictureEnergy().size(), param.picture().size());
        // paletteData has one entry per palette colour, each a map of three keys, the first
        // checked one's red value matching the palette.
        QCOMPARE(param.paletteData().size(), param.palette().size());
        const QVariantMap first = param.paletteData().first().toMap();
        QCOMPARE(first.value(QStringLiteral("r")).toInt(), qRed(param.palette().first()));
        QCOMPARE(first.size(), 3);
    }

    void nullPictureBlackensPalettes()
    {
        FingerParam param;
        // First a real picture, so the palettes are filled and have a size.
        param.setPicture(glowPicture(), false);
        const int size = param.paletteNewEnergy().size();
        // A null picture afterwards gives null coloured pictures and a palette of the same size in
        // opaque black.
        param.setPicture(QImage(), false);
        QVERIFY(param.pictureEnergy().isNull());
        QCOMPARE(param.paletteNewEnergy(), QVector<QRgb>(size, 0xFF000000));
        // The plain palette keeps 256 entries.
        QCOMPARE(param.palette().size(), 256);
    }

    void titles()
    {
        FingerParam param;
        // The description properties are titles for the measurements.
        QCOMPARE(param.property("midIntensityDescription").toString(),
                 QStringLiteral("Intensity"));
        QCOMPARE(param.property("energyIDescription").toString(), QStringLiteral("Energy (C)"));
        // After german is made, titles with a German entry come back translated; others stay
        // English.
        FakeTranslator german({ { { "FingerParam", "Sector" }, "Sektor" },
                                { { "FingerParam", "Norm area" }, "Normfläche" } });
        QCOMPARE(param.property("normAreaDescription").toString(), QStringLiteral("Normfläche"));
        const QStringList titles = FingerParam::statSectorTitles();
        // 16 stat sector titles, numbered from 1.
        QCOMPARE(titles.size(), 16);
        QCOMPARE(titles.first(), QStringLiteral("Sektor 1"));
        QCOMPARE(titles.last(), QStringLiteral("Sektor 16"));
    }

    // Each row gives a finger number, the expected title count and the first title.
    void fingerSectorTitles_data()
    {
        QTest::addColumn<int>("finger");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::newRow("right thumb") << 0 << 8 << QStringLiteral("Rechtes Auge");
        // Finger 5 uses the same layout as finger 0.
        QTest::newRow("left thumb: the same layout") << 5 << 8 << QStringLiteral("Rechtes Auge");
        // Fingers outside 0 to 9 give an empty list, negatives included.
        QTest::newRow("no such finger") << 10 << 0 << QString();
        QTest::newRow("negative") << -1 << 0 << QString();
    }

    void fingerSectorTitles()
    {
        QFETCH(int, finger);
        QFETCH(int, count);
        FakeTranslator german({ { { "Finger names", "Right eye" }, "Rechtes Auge" } });
        const QStringList titles = FingerParam::fingerSectorTitles(finger);
        QCOMPARE(titles.size(), count);
        if (count) {
            QTEST(titles.first(), "first");
            // Names without a translation stay in English.
            QCOMPARE(titles.at(1), QStringLiteral("Right ear, Nose, Maxillary sinus"));
        }
    }

    void scriptListOfSectors()
    {
        FingerParam param;
        // The temporary record lives until the end of this statement, long enough for
        // setFromAnalysis.
        param.setFromAnalysis(*liveRecord(), QImage());
        // The QML view of the sectors: count and at are set, append is not.
        QQmlListProperty<FingerSector> sectors = param.sectorList();
        QCOMPARE(sectors.count(&sectors), 3);
        QCOMPARE(sectors.at(&sectors, 2)->name(), QStringLiteral("Lung"));
        QVERIFY(!sectors.append); // read only
    }
};

// QTEST_MAIN rather than the GUI-less main of the other file.
QTEST_MAIN(tst_FingerParam)
#include "tst_fingerparam.moc"
