/*
 * Tests the value scales kept by the AnalysisZonesList singleton. Each AnalysisZones scale owns a
 * row of AnalysisZone objects with value bounds, a weight, a name and a colour. A scale lays its
 * zones out along a bar by weight and answers which zone, colour and bar position a value has. The
 * named scales are fetched by name through Qt properties of the singleton, which is destroyed once
 * every case has run. Other cases build scales by hand to check the layout by weight, zero
 * weights, a zone without range, an empty scale, reloading and the change rule of the zone
 * setters.
 */
#include "core/textutils.h"
#include "params/analysiszone.h"
#include "params/analysiszones.h"
#include "params/analysiszoneslist.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Reads the singleton's property of that name and converts it to AnalysisZones*. An unknown name
// yields an invalid variant and so a null pointer, which lookup checks before using it.
AnalysisZones *scaleNamed(const QString &name)
{
    return AnalysisZonesList::instance()
        ->property(name.toLatin1().constData())
        .value<AnalysisZones *>();
}

// Several scales use this colour, and the rows expect shades of it made with QColor::lighter and
// darker, so a scale must derive its shades the same way to compare equal.
const QColor green(0xb3, 0xd7, 0x9c);

} // namespace

class tst_AnalysisZones : public QObject
{
    Q_OBJECT

private slots:
    // Deletes the singleton after the last case, so its scales and zones are freed before the
    // application ends.
    void cleanupTestCase() { AnalysisZonesList::destroyInstance(); }

    // Zone, position and colour at and around the bounds of every scale the program keeps.
    void lookup_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("position");
        QTest::addColumn<QColor>("colour");

        const QColor red(0xe6859f), orange(0xf0ba8a), pale(0xfbf9d2), yellow(0xfcf5a5);
        // stress: weights 2, 3, 3, 2, 2, 2 of 14
        QTest::newRow("stress below the scale") << "stress" << -1.0 << "Low" << 0.0 << pale;
        QTest::newRow("stress 0") << "stress" << 0.0 << "Low" << 0.0 << pale;
        // A value that sits on a bound belongs to the lower zone: 2 is Low's top, at 2/14 of the
        // bar.
        QTest::newRow("stress bound 2 is the lower zone")
            << "stress" << 2.0 << "Low" << 2.0 / 14 << pale;
        // A position is the zone's start on the bar plus its share of the zone's weight. Optimal
        // starts at 2/14 and spans the values 2 to 3 over weight 3, so 2.25 adds 0.25 × 3 = 0.75.
        // Its colour is the lighter shade because 2.25 comes before the sub-zone that begins at
        // 2.5.
        QTest::newRow("stress 2.25 outside the sub-zone")
            << "stress" << 2.25 << "Optimal" << (2 + 0.75) / 14 << green.lighter(110);
        QTest::newRow("stress 2.5 sub-zone start inclusive")
            << "stress" << 2.5 << "Optimal" << 3.5 / 14 << green;
        // Both ends of the sub-zone from 2.5 to 3 take the plain colour. 3 is also Optimal's top,
        // at (2 + 3)/14.
        QTest::newRow("stress 3 sub-zone end inclusive")
            << "stress" << 3.0 << "Optimal" << 5.0 / 14 << green;
        // Increased spans 3 to 4 over weight 3, starting at 5/14, so 3.25 sits at 5.75/14. Its
        // colour is darkened by 110 here and by 120 from 3.5 on.
        QTest::newRow("stress 3.25")
            << "stress" << 3.25 << "Increased" << 5.75 / 14 << green.darker(110);
        QTest::newRow("stress 3.5")
            << "stress" << 3.5 << "Increased" << 6.5 / 14 << green.darker(120);
        QTest::newRow("stress 4") << "stress" << 4.0 << "Increased" << 8.0 / 14
                                  << green.darker(120);
        // Just past 4 the value falls in High, whose colour is its own and not a shade of the
        // shared one.
        QTest::newRow("stress 4.01")
            << "stress" << 4.01 << "High" << (8 + 0.01) / 14 << QColor(0xfcd8a5);
        QTest::newRow("stress 7") << "stress" << 7.0 << "Very high" << 11.0 / 14 << orange;
        // The top bound maps to 1. A value above the scale is held at Excessive and 1, just as -1
        // below the scale is held at Low and 0.
        QTest::newRow("stress 10") << "stress" << 10.0 << "Excessive" << 1.0 << red;
        QTest::newRow("stress above the scale") << "stress" << 12.0 << "Excessive" << 1.0 << red;

        // For these energy values the position is value / 100. 20 still ends Low, while 20.5
        // already reads Lowered.
        QTest::newRow("energy 20") << "energy" << 20.0 << "Low" << 0.2 << red;
        QTest::newRow("energy 20.5") << "energy" << 20.5 << "Lowered" << 0.205 << orange;
        QTest::newRow("energy 50") << "energy" << 50.0 << "Optimal" << 0.5 << green;
        QTest::newRow("energy 60.1") << "energy" << 60.1 << "Heightened" << 0.601 << pale;
        QTest::newRow("energy 100") << "energy" << 100.0 << "High" << 1.0 << yellow;

        // energyOne answers like energy on a 0 to 10 range: 2 is at 0.2 and Low, as energy 20 is.
        QTest::newRow("energyOne 2") << "energyOne" << 2.0 << "Low" << 0.2 << red;
        QTest::newRow("energyOne 5") << "energyOne" << 5.0 << "Optimal" << 0.5 << green;
        QTest::newRow("energyOne 8.5") << "energyOne" << 8.5 << "High" << 0.85 << yellow;

        // balance: weights 17, 8, 30, 8, 17 of 80
        const QString b = QStringLiteral("organsDisbalanceDomination");
        QTest::newRow("balance -4") << b << -4.0 << "High" << 0.0 << red;
        QTest::newRow("balance -2.3") << b << -2.3 << "High" << 17.0 / 80 << red;
        // Medium starts at 17/80 and, by these numbers, spans -2.3 to -1.5. -2 is 0.3 of 0.8 into
        // it, which is 0.375 of its weight 8.
        QTest::newRow("balance -2") << b << -2.0 << "Medium" << (17 + 8 * 0.375) / 80 << yellow;
        // Optimal spans -1.5 to 1.5 over weight 30, starting at 25/80, so 0 lands at 40/80, the
        // middle.
        QTest::newRow("balance 0") << b << 0.0 << "Optimal" << 0.5 << green;
        QTest::newRow("balance 1.5") << b << 1.5 << "Optimal" << 55.0 / 80 << green;
        // Names and colours repeat on the positive side. 2.3 closes the second Medium at 63/80.
        QTest::newRow("balance 2.3 second medium") << b << 2.3 << "Medium" << 63.0 / 80 << yellow;
        QTest::newRow("balance 4") << b << 4.0 << "High" << 1.0 << red;

        QTest::newRow("resilience 10") << "resilience" << 10.0 << "Very low" << 0.1 << red;
        QTest::newRow("resilience 30") << "resilience" << 30.0 << "Low" << 0.3 << orange;
        QTest::newRow("resilience 40") << "resilience" << 40.0 << "Lowered" << 0.4 << yellow;
        QTest::newRow("resilience 80") << "resilience" << 80.0 << "Optimal" << 0.8 << green;
        // Just above 80 the zone becomes High, with the darker shade of the shared colour.
        QTest::newRow("resilience 80.1")
            << "resilience" << 80.1 << "High" << 0.801 << green.darker(110);

        QTest::newRow("reserve 50") << "energyReserve" << 50.0 << "Averaged" << 0.5 << yellow;
        QTest::newRow("reserve 70")
            << "energyReserve" << 70.0 << "Normal" << 0.7 << green.lighter(110);
        QTest::newRow("reserve 100")
            << "energyReserve" << 100.0 << "High" << 1.0 << green.darker(110);

        // On the -5 to 5 doshas scale these positions are (value + 5) / 10. Both 0 and 1 read
        // Optimal, and 2 already reads Heightened.
        QTest::newRow("doshas -4") << "doshas" << -4.0 << "Low" << 0.1 << red;
        QTest::newRow("doshas -1") << "doshas" << -1.0 << "Lowered" << 0.4 << yellow;
        QTest::newRow("doshas 0") << "doshas" << 0.0 << "Optimal" << 0.5 << green;
        QTest::newRow("doshas 1") << "doshas" << 1.0 << "Optimal" << 0.6 << green;
        QTest::newRow("doshas 2") << "doshas" << 2.0 << "Heightened" << 0.7 << yellow;
        QTest::newRow("doshas 5") << "doshas" << 5.0 << "High" << 1.0 << red;
    }

    void lookup()
    {
        QFETCH(QString, scale);
        QFETCH(double, value);
        QFETCH(QString, zone);
        QFETCH(double, position);
        QFETCH(QColor, colour);

        const AnalysisZones *zones = scaleNamed(scale);
        QVERIFY(zones);
        QCOMPARE(zones->findZoneNameByValue(value), zone);
        // Positions are compared within 1e-9 because weight shares are sums of doubles. The
        // failure message prints the computed position to 12 digits.
        QVERIFY2(qAbs(zones->calcValPos(value) - position) < 1e-9,
                 qPrintable(QString::number(zones->calcValPos(value), 'g', 12)));
        QCOMPARE(zones->findZoneColorByValue(value), colour);
        // Every zone colour is fully opaque, including the shades a rule derives.
        QCOMPARE(zones->findZoneColorByValue(value).alpha(), 255);
    }

    void boundsAndTitles_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("minBound");
        QTest::addColumn<double>("maxBound");
        QTest::addColumn<int>("zones");

        QTest::newRow("stress") << "stress"
                                << "Stress" << 0.0 << 10.0 << 6;
        QTest::newRow("energy") << "energy"
                                << "Energy" << 0.0 << 100.0 << 5;
        QTest::newRow("energyOne") << "energyOne"
                                   << "Energy" << 0.0 << 10.0 << 5;
        QTest::newRow("balance") << "organsDisbalanceDomination"
                                 << QStringLiteral("Balance Sympathetic/Parasympathetic,")
                + energyUnitText(false)
                                 << -4.0 << 4.0 << 5;
        QTest::newRow("resilience") << "resilience"
                                    << "Resilience" << 0.0 << 100.0 << 5;
        QTest::newRow("reserve") << "energyReserve"
                                 << "Energy reserve" << 0.0 << 100.0 << 5;
        QTest::newRow("doshas") << "doshas"
                                << "Doshas" << -5.0 << 5.0 << 5;
    }

    void boundsAndTitles()
    {
        QFETCH(QString, scale);
        QFETCH(QString, title);
        QFETCH(double, minBound);
        QFETCH(double, maxBound);
        QFETCH(int, zones);

        AnalysisZones *scaleObject = scaleNamed(scale);
        QCOMPARE(scaleObject->minBound(), minBound);
        QCOMPARE(scaleObject->maxBound(), maxBound);
        QCOMPARE(scaleObject->zones().size(), zones);
        // The last zone ends the bar exactly; every zone starts where the one before ended.
        QCOMPARE(scaleObject->zones().last()->percentMax(), 1.0);
        for (int i = 1; i < zones; ++i)
            QCOMPARE(scaleObject->zones().at(i)->percentMin(),
                     scaleObject->zones().at(i - 1)->percentMax());
        for (const AnalysisZone *zone : scaleObject->zones()) {
            // The named scales set no value name, so findZoneNameByValue falls back to the zone's
            // own name.
            QVERIFY(zone->valueName().isEmpty());
            // Each zone is parented to its scale, so the scale's QObject tree deletes it.
            QCOMPARE(zone->parent(), scaleObject);
        }
        QCOMPARE(scaleObject->name(), title);

        // Scripts see the zones through a read-only list.
        QQmlListProperty<AnalysisZone> list = scaleObject->zonesProperty();
        QCOMPARE(list.count(&list), zones);
        QCOMPARE(list.at(&list, 0), scaleObject->zones().first());
        // An index equal to the count returns null rather than reading past the vector.
        QCOMPARE(list.at(&list, zones), nullptr);
        QVERIFY(!list.append);
        QVERIFY(!list.clear);
    }

    // loadItems keeps each scale object and its name but deletes the old zones, which the QPointer
    // to the first zone shows by turning null. A holder of a scale stays valid, while a holder of
    // a zone must watch zonesChanged.
    void reloadReplacesZonesWithoutRenaming()
    {
        AnalysisZones *stress = AnalysisZonesList::instance()->stress();
        const QVector<AnalysisZone *> before = stress->zones();
        QPointer<AnalysisZone> first = before.first();
        QSignalSpy named(stress, &AnalysisZones::nameChanged);
        QSignalSpy zones(stress, &AnalysisZones::zonesChanged);

        AnalysisZonesList::instance()->loadItems();

        QCOMPARE(named.count(), 0);
        QCOMPARE(zones.count(), 1 + 6); // the clearing, then one per zone
        QVERIFY(first.isNull());
        QCOMPARE(AnalysisZonesList::instance()->stress(), stress);
        QCOMPARE(stress->zones().size(), 6);
        QCOMPARE(stress->findZoneNameByValue(2.5), QStringLiteral("Optimal"));
    }

    void recalcPercentsLaysOutByWeight()
    {
        AnalysisZones scale;
        const double weights[] = { 1, 2, 2, 3, 2 };
        for (double weight : weights)
            scale.addZone(0, 1, weight, QStringLiteral("z"), Qt::red);
        QSignalSpy changed(scale.zones().at(1), &AnalysisZone::percentMaxChanged);
        scale.recalcPercents();
        // Each zone spans its weight over the total of 10: zone 1 covers 0.1 to 0.3, zone 3 covers
        // 0.5 to 0.8.
        const double expected[] = { 0, 0.1, 0.3, 0.5, 0.8, 1 };
        for (int i = 0; i < 5; ++i) {
            // qFuzzyCompare cannot compare against 0, so both sides are shifted by 1.
            QVERIFY(qFuzzyCompare(1 + scale.zones().at(i)->percentMin(), 1 + expected[i]));
            QVERIFY(qFuzzyCompare(1 + scale.zones().at(i)->percentMax(), 1 + expected[i + 1]));
        }
        // percentMaxChanged fires once, for the first layout, and not again when a second call
        // computes the same values.
        QCOMPARE(changed.count(), 1);
        scale.recalcPercents();
        QCOMPARE(changed.count(), 1);
    }

    // Weights that add up to 0 must not divide by zero: the zones get an empty stretch.
    void zeroTotalWeight()
    {
        AnalysisZones scale;
        scale.addZone(0, 10, 0, QStringLiteral("a"), Qt::red);
        scale.addZone(10, 20, 0, QStringLiteral("b"), Qt::blue);
        scale.recalcPercents();
        for (const AnalysisZone *zone : scale.zones()) {
            QCOMPARE(zone->percentMin(), 0.0);
            QCOMPARE(zone->percentMax(), 0.0);
        }
        // A value inside a zone with an empty stretch comes out as 0 rather than the NaN that 0/0
        // would give.
        QCOMPARE(scale.calcValPos(15), 0.0);
        QVERIFY(!qIsNaN(scale.calcValPos(15)));
    }

    // A zone whose bounds coincide has no range to divide by.
    void zoneWithoutRange()
    {
        AnalysisZones scale;
        // With a zone from 5 to 5, the value 5 sits at position 0. The colour comes from the last
        // argument, blue, both at 5 and at 9 past the scale.
        scale.addZone(5, 5, 1, QStringLiteral("point"), Qt::red, QString(), 0, 1, Qt::blue);
        scale.recalcPercents();
        QCOMPARE(scale.calcValPos(5), 0.0);
        QCOMPARE(scale.findZoneColorByValue(5), QColor(Qt::blue));
        QCOMPARE(scale.findZoneColorByValue(9), QColor(Qt::blue));
    }

    void emptyScaleAnswersNothing()
    {
        AnalysisZones scale;
        // A scale with no zones finds no zone for any value, and each lookup returns its empty
        // answer: null, 0, an empty name, an invalid colour, and bounds of 0.
        QVERIFY(!scale.findZoneByValue(3));
        QCOMPARE(scale.calcValPos(3), 0.0);
        QVERIFY(scale.findZoneNameByValue(3).isEmpty());
        QVERIFY(!scale.findZoneColorByValue(3).isValid());
        QCOMPARE(scale.minBound(), 0.0);
        QCOMPARE(scale.maxBound(), 0.0);
    }

    void valueNameWinsWhenSet()
    {
        AnalysisZones scale;
        scale.addZone(0, 1, 1, QStringLiteral("zone"), Qt::red, QStringLiteral("shown"));
        scale.addZone(1, 2, 1, QStringLiteral("plain"), Qt::red);
        // A non-empty value name is what findZoneNameByValue returns. Without one it returns the
        // zone's own name.
        QCOMPARE(scale.findZoneNameByValue(0.5), QStringLiteral("shown"));
        QCOMPARE(scale.findZoneNameByValue(1.5), QStringLiteral("plain"));
    }

    void zoneSettersFollowTheChangeRule()
    {
        AnalysisZone zone;
        QSignalSpy minChanged(&zone, &AnalysisZone::minChanged);
        QSignalSpy colourChanged(&zone, &AnalysisZone::zoneColorChanged);
        zone.setMin(0); // 0 equals only 0
        QCOMPARE(minChanged.count(), 0);
        // Any non-zero value differs from 0, however small, so 1e-300 emits minChanged.
        zone.setMin(1e-300);
        QCOMPARE(minChanged.count(), 1);
        zone.setMax(1.0);
        // Moving the minimum from 1e-300 to 1.0 is the second change, and the step that follows is
        // not counted.
        zone.setMin(1.0);
        zone.setMin(1.0 + 1e-14); // within a relative 1e-12
        QCOMPARE(minChanged.count(), 2);
        zone.setZoneColor(Qt::red);
        // QColor compares by value, so the same red given twice emits only once.
        zone.setZoneColor(QColor(255, 0, 0));
        QCOMPARE(colourChanged.count(), 1);
        // With minimum and maximum both at 1.0, the zone's delta reads 0.
        QCOMPARE(zone.delta(), 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_AnalysisZones)
#include "tst_analysiszones.moc"
