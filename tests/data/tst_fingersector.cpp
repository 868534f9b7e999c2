/*
 * Qt Test cases for FingerSector, which loads one sector's measurements and name from a sector
 * node, and for FingerDeviceInfo, which reads a device child node into a DeviceInfo and a set of
 * device settings. Each test builds an LVDNode in memory with string leaves, loads or parses it,
 * and then checks properties, the resulting name and how many times a signal fired. A leaf name is
 * a key, then an optional suffix, then the sector index, so "Area" with suffix "Stat" for sector 2
 * is "AreaStat2". Names and titles are translated, so each test that checks translated text
 * installs a FakeTranslator holding the pairs it expects.
 */
#include "analysis/deviceinfo.h"
#include "data/fingerdeviceinfo.h"
#include "data/fingersector.h"
#include "data/lvdnode.h"
#include "faketranslator.h"

#include <QSignalSpy>
#include <QtTest>

using Leaves = QList<QPair<QString, QString>>;

namespace {

// Writes every pair as a string leaf, in list order, so numbers reach the loader as text, the same
// form they have when read from a file.
void setLeaves(LVDNode &node, const Leaves &leaves)
{
    for (const auto &leaf : leaves)
        node.setString(leaf.first, leaf.second);
}

} // namespace

class tst_FingerSector : public QObject
{
    Q_OBJECT

private slots:
    // Each key gets three leaves with different values, so reading the wrong index or the wrong
    // suffix shows up as a wrong number rather than as a missing one.
    void readsEveryKeyWithItsIndexAndSuffix()
    {
        // Sector 2 among others; the statistics leaves share the node.
        LVDNode sectors;
        // The keys pair one-to-one, in order, with the property names below: key k carries k + 1
        // and property k must read back k + 1. The intensity keys use the file's spelling
        // "Intencity".
        const QStringList keys = { "StartAngle", "EndAngle", "Area", "InnerArea",
                                   "InnerNoiseArea", "InnerNoiseAreaPercent", "Intencity",
                                   "MidIntencity", "NormArea", "CoeffEntropy", "OuterFormCoeff",
                                   "InnerContourLength", "OuterContourLength",
                                   "OuterContourArea", "InnerContourRadius",
                                   "OuterContourRadius", "Energy", "EnergyI", "EnergyAbs",
                                   "StartContourIndex", "EndContourIndex" };
        for (int k = 0; k < keys.size(); ++k) {
            sectors.setString(keys.at(k) + QLatin1Char('2'), QString::number(k + 1));
            // These are decoys: statistics leaves for the same sector and plain leaves for sector
            // 1 must not be picked up by a plain load of sector 2.
            sectors.setString(keys.at(k) + QStringLiteral("Stat2"), QString::number(100 + k));
            sectors.setString(keys.at(k) + QLatin1Char('1'), QString::number(50 + k));
        }
        FingerSector sector;
        // Loads sector 2 with no suffix and with the alternative-leaf flag clear.
        sector.load(&sectors, 2, false, QString());
        const QStringList properties = { "startAngle", "endAngle", "area", "innerArea",
                                         "innerNoiseArea", "innerNoiseAreaPercent", "intensity",
                                         "midIntensity", "normArea", "coeffEntropy",
                                         "outerFormCoeff", "innerContourLength",
                                         "outerContourLength", "outerContourArea",
                                         "innerContourRadius", "outerContourRadius", "energy",
                                         "energyI", "energyAbs", "startContourIndex",
                                         "endContourIndex" };
        for (int k = 0; k < properties.size(); ++k)
            QCOMPARE(sector.property(qPrintable(properties.at(k))).toDouble(), double(k + 1));
        // After a load from a node, areaC carries the same value as energy.
        QCOMPARE(sector.areaC(), sector.energy());

        FingerSector stat;
        // Reads the same node with the "Stat" suffix. Area is key 2, so AreaStat2 holds 100 + 2 =
        // 102; EndContourIndex is key 20, giving 120.
        stat.load(&sectors, 2, false, QStringLiteral("Stat"));
        QCOMPARE(stat.area(), 102);
        QCOMPARE(stat.endContourIndex(), 120);
    }

    void defaults()
    {
        // The sector's intensities are spelt "Intencity" in the file; "Intensity" is not read.
        LVDNode sectors;
        setLeaves(sectors, { { "Area0", "10" }, { "Intencity0", "500000" },
                             { "Intensity0", "7" }, { "MidIntensity0", "9" } });
        FingerSector sector;
        sector.load(&sectors, 0, false, QString());
        QCOMPARE(sector.intensity(), 500000);
        QCOMPARE(sector.midIntensity(), 0.0);
        QCOMPARE(sector.energyAbs(), 2.0); // from the intensity when the leaf is missing
        // The missing Energy0 and EnergyI0 leaves read as 0.
        QCOMPARE(sector.energy(), 0.0);
        QCOMPARE(sector.energyI(), 0.0);
        QCOMPARE(sector.name(), QStringLiteral("1")); // numbered from 1
    }

    void presence()
    {
        LVDNode sectors;
        setLeaves(sectors, { { "Area0", "1" }, { "AreaStat0", "1" }, { "Energy1", "1" } });
        // Area0 makes sector 0 present, and AreaStat0 does the same for the "Stat" suffix.
        QVERIFY(FingerSector::isPresent(&sectors, 0, QString()));
        QVERIFY(FingerSector::isPresent(&sectors, 0, QStringLiteral("Stat")));
        QVERIFY(!FingerSector::isPresent(&sectors, 1, QString())); // only "Area" counts
        // A null node gives false.
        QVERIFY(!FingerSector::isPresent(nullptr, 0, QString()));
    }

    // Rows for the name of sector 3. The plain leaf is Name3 and the alternative is NameW3; with
    // neither, the fallback is the index plus one as text, "4". Every result then passes through
    // the "Finger names" translation context.
    void names_data()
    {
        QTest::addColumn<Leaves>("leaves");
        QTest::addColumn<bool>("useAlternative");
        QTest::addColumn<QString>("name");
        const Leaves both = { { "Area3", "1" }, { "Name3", "Heart" }, { "NameW3", "Mammary" } };
        QTest::newRow("plain for sex 0") << both << false << QStringLiteral("Herz");
        // With the flag set and NameW3 present, the alternative leaf wins and is translated.
        QTest::newRow("W for other sexes") << both << true << QStringLiteral("Brust");
        // The flag alone is not enough: without NameW3 the plain leaf is used.
        QTest::newRow("plain when no W leaf")
            << Leaves({ { "Area3", "1" }, { "Name3", "Heart" } }) << true
            << QStringLiteral("Herz");
        QTest::newRow("number without leaves") << Leaves({ { "Area3", "1" } }) << true
                                               << QStringLiteral("vier");
        // Text that has no translation comes back unchanged.
        QTest::newRow("untranslated text stays")
            << Leaves({ { "Area3", "1" }, { "Name3", "Spleen" } }) << false
            << QStringLiteral("Spleen");
    }

    void names()
    {
        QFETCH(Leaves, leaves);
        QFETCH(bool, useAlternative);
        // The "4" entry shows that the numeric fallback is translated as well.
        FakeTranslator german({ { { "Finger names", "Heart" }, "Herz" },
                                { { "Finger names", "Mammary" }, "Brust" },
                                { { "Finger names", "4" }, "vier" } });
        LVDNode sectors;
        setLeaves(sectors, leaves);
        FingerSector sector;
        // The spy exists before load, so the name that load itself sets is counted.
        QSignalSpy renamed(&sector, &FingerSector::nameChanged);
        sector.load(&sectors, 3, useAlternative, QString());
        QTEST(sector.name(), "name");
        QCOMPARE(renamed.count(), 1);
        // Setting the name the sector already has must not emit nameChanged again.
        sector.setName(sector.name());
        QCOMPARE(renamed.count(), 1);
    }

    // Fills a sector from an analysis record instead of a node. The record's Name is used even
    // though NameW is set, and its Energy lands in areaC.
    void fromAnalysisTakesThePlainName()
    {
        GlowSector record;
        record.Name = "Heart";
        record.NameW = "Mammary";
        record.StartAngle = 0.25;
        record.EndAngle = 0.75;
        record.Intencity = 1234;
        record.MidIntencity = 12.5;
        record.Energy = 1.5;
        record.EnergyI = 2.5;
        record.EnergyAbs = 3.5;
        record.StartContourIndex = 10;
        record.EndContourIndex = 40;
        FakeTranslator german({ { { "Finger names", "Heart" }, "Herz" } });
        FingerSector sector;
        sector.setFromAnalysis(record);
        QCOMPARE(sector.name(), QStringLiteral("Herz"));
        QCOMPARE(sector.intensity(), 1234);
        QCOMPARE(sector.midIntensity(), 12.5);
        QCOMPARE(sector.startAngle(), 0.25);
        QCOMPARE(sector.endAngle(), 0.75);
        QCOMPARE(sector.energyI(), 2.5);
        QCOMPARE(sector.energyAbs(), 3.5);
        QCOMPARE(sector.areaC(), 1.5);
        QCOMPARE(sector.endContourIndex(), 40);
    }

    // Each "<property>Description" property is a title translated under the "FingerSector"
    // context. A property without a title, such as midIntensity, gives an empty string.
    void titles()
    {
        FingerSector sector;
        QCOMPARE(sector.property("areaCDescription").toString(), QStringLiteral("Area (C)"));
        QCOMPARE(sector.property("energyAbsDescription").toString(), QStringLiteral("Energy"));
        QCOMPARE(sector.property("midIntensityDescription").toString(), QString());
        // The translator is created after the sector, so titles are looked up when they are read,
        // not when the sector is built.
        FakeTranslator german({ { { "FingerSector", "Inner noise (%)" }, "Innenrauschen (%)" } });
        QCOMPARE(sector.property("innerNoiseAreaPercentDescription").toString(),
                 QStringLiteral("Innenrauschen (%)"));
    }

    // Rows for FingerDeviceInfo::parse on a "device" child. Third-generation and emulator types
    // take the energy level from hi_volt and the frequency code from freq (70 and 8). The other
    // types, unknown included, take them from energy and frequency (50 and 6).
    void deviceSettings_data()
    {
        QTest::addColumn<Leaves>("leaves");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("settings"); // black level ... advance
        QTest::addColumn<QString>("chipId");
        const Leaves common = { { "blacklevel", "3" }, { "gain", "4" }, { "energy", "50" },
                                { "frequency", "6" }, { "hi_volt", "70" }, { "freq", "8" },
                                { "pulsewidth", "9" }, { "delay2", "10" }, { "advance", "11" },
                                { "chipid", "%cid%0042" } };
        // The chipid "%cid%0042" comes back as "0042", because the leading marker is removed.
        QTest::newRow("third generation") << (Leaves { { "type", "LUMIVEX3" } } + common)
                                          << int(DeviceType::LUMIVEX3)
                                          << QList<int>({ 3, 4, 70, 8, 9, 10, 11 })
                                          << QStringLiteral("0042");
        QTest::newRow("emulator counts as third")
            << (Leaves { { "type", "EMULATOR" } } + common) << int(DeviceType::EMULATOR)
            << QList<int>({ 3, 4, 70, 8, 9, 10, 11 }) << QStringLiteral("0042");
        QTest::newRow("first generation") << (Leaves { { "type", "LUMIVEX" } } + common)
                                          << int(DeviceType::LUMIVEX)
                                          << QList<int>({ 3, 4, 50, 6, 9, 10, 11 })
                                          << QStringLiteral("0042");
        // The type name is matched with its case, so the lower-case spelling falls back to
        // UNKNOWN.
        QTest::newRow("unknown name")
            << (Leaves { { "type", "lumivex3" } } + common) << int(DeviceType::UNKNOWN)
            << QList<int>({ 3, 4, 50, 6, 9, 10, 11 }) << QStringLiteral("0042");
        // Without the setting leaves every value reads -1. A chip id whose marker is not at the
        // front is kept whole.
        QTest::newRow("missing leaves")
            << Leaves({ { "type", "LUMIVEX2" }, { "chipid", "AB%cid%" } })
            << int(DeviceType::LUMIVEX2) << QList<int>({ -1, -1, -1, -1, -1, -1, -1 })
            << QStringLiteral("AB%cid%");
    }

    void deviceSettings()
    {
        QFETCH(Leaves, leaves);
        QFETCH(QList<int>, settings);
        LVDNode finger;
        // parse reads the named child of the finger node, so the leaves go into a "device" child
        // and not into the finger node itself.
        setLeaves(*finger.addChild(QStringLiteral("device")), leaves);
        FingerDeviceInfo info;
        // The spy exists before parse, so the change made by the first parse is counted.
        QSignalSpy changed(info.device(), &DeviceInfo::deviceChanged);
        info.parse(&finger, QStringLiteral("device"));
        // The type is compared as an int because the data column holds ints.
        QTEST(int(info.device()->type()), "type");
        QTEST(info.chipId(), "chipId");
        QCOMPARE(QList<int>({ info.blackLevel(), info.gain(), info.energyLevel(),
                              info.frequencyCode(), info.pulseWidth(), info.delay(),
                              info.advance() }),
                 settings);
        QCOMPARE(changed.count(), 1); // announced even when the type stays UNKNOWN
    }

    // Parsing an image that has no device child must clear what the previous image left: the type
    // goes back to unknown, the settings to unset and the chip id to empty.
    void noDeviceNodeLeavesNothingOfTheLastImage()
    {
        LVDNode withDevice;
        setLeaves(*withDevice.addChild(QStringLiteral("device")),
                  { { "type", "LUMIVEX3" }, { "gain", "4" }, { "chipid", "77" } });
        LVDNode without;
        FingerDeviceInfo info;
        info.parse(&withDevice, QStringLiteral("device"));
        // The spy is attached after the first parse, so only the clearing parse and the repeat
        // parse are counted.
        QSignalSpy changed(info.device(), &DeviceInfo::deviceChanged);
        info.parse(&without, QStringLiteral("device"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(info.device()->isUnknown());
        QCOMPARE(info.gain(), FingerDeviceInfo::unset);
        QCOMPARE(info.chipId(), QString());
        info.parse(&without, QStringLiteral("device"));
        QCOMPARE(changed.count(), 1); // already unknown
    }
};

QTEST_GUILESS_MAIN(tst_FingerSector)
#include "tst_fingersector.moc"
