/*
 * Exercises LifestyleParams, a set of six lifestyle sphere scores, through its Qt properties, its
 * load from a DataFile node tree and its text and norm accessors. Data-driven rows check where
 * each sphere's score moves from Lower to Normal to Ideal, and how the six statuses combine into a
 * full status. Other slots check the choice of "W" leaves, signal counts across reloads, fallbacks
 * for indexes outside 0..5, and the generated HTML. The nodes are built with makeNode under
 * "energy/lifestyle/common", and load is then called on "energy/lifestyle".
 */
#include "params/lifestyleparams.h"

#include "paramstesttools.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Property names of the six spheres in index order. The position in this array is the sphere index
// passed to value, status and color, and the name is the leaf written under the "common" node.
const char *const kLeaves[6] = { "physical", "nutrition", "environment",
                                 "psychology", "sleeping", "hormonal" };

} // namespace

class tst_LifestyleParams : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a sphere index with a score at or near one of its bounds. For physical, 65.9
    // is Lower, 66 and 79 are both Normal and 79.5 is Ideal, so both bounds themselves still count
    // as Normal.
    void statusAtTheBounds_data()
    {
        QTest::addColumn<int>("sphere");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("status");
        QTest::newRow("physical 65.9") << 0 << 65.9 << int(LifestyleParams::Lower);
        QTest::newRow("physical 66") << 0 << 66.0 << int(LifestyleParams::Normal);
        QTest::newRow("physical 79") << 0 << 79.0 << int(LifestyleParams::Normal);
        QTest::newRow("physical 79.5") << 0 << 79.5 << int(LifestyleParams::Ideal);
        QTest::newRow("nutrition 68.9") << 1 << 68.9 << int(LifestyleParams::Lower);
        QTest::newRow("environment 91") << 2 << 91.0 << int(LifestyleParams::Normal);
        QTest::newRow("psychology 85.1") << 3 << 85.1 << int(LifestyleParams::Ideal);
        // Index 4 is the "sleeping" leaf, whose title is "Regime of the day", hence the row name.
        QTest::newRow("regime 75") << 4 << 75.0 << int(LifestyleParams::Normal);
        QTest::newRow("hormonal 71.99") << 5 << 71.99 << int(LifestyleParams::Lower);
    }
    void statusAtTheBounds()
    {
        QFETCH(int, sphere);
        QFETCH(double, score);
        QFETCH(int, status);
        LifestyleParams set;
        // Writes the score through the Qt property system by name, so the row exercises the
        // property setter rather than a load.
        set.setProperty(kLeaves[sphere], score);
        QCOMPARE(set.value(sphere), score);
        QCOMPARE(int(set.status(sphere)), status);
        // A sphere's colour must be the norm colour of its status, so colour and status cannot
        // disagree.
        QCOMPARE(set.color(sphere), set.normColor(status));
    }

    // Six Ideal gives AllIdeal, and three to five Ideal gives MostlyIdeal. Two Ideal gives
    // SomeIdeal, and the "all normal" row gives AllNormal. A single low score of 10 gives
    // SomeLower even beside five Ideal scores.
    void fullStatus_data()
    {
        QTest::addColumn<QVector<double>>("scores");
        QTest::addColumn<int>("fullStatus");
        QTest::newRow("six ideal") << QVector<double> { 90, 90, 95, 90, 90, 90 }
                                   << int(LifestyleParams::AllIdeal);
        QTest::newRow("five ideal, one normal") << QVector<double> { 90, 90, 95, 90, 90, 80 }
                                                << int(LifestyleParams::MostlyIdeal);
        QTest::newRow("three ideal") << QVector<double> { 90, 90, 95, 80, 80, 80 }
                                     << int(LifestyleParams::MostlyIdeal);
        QTest::newRow("two ideal") << QVector<double> { 90, 90, 80, 80, 80, 80 }
                                   << int(LifestyleParams::SomeIdeal);
        QTest::newRow("all normal") << QVector<double> { 70, 75, 80, 80, 80, 80 }
                                    << int(LifestyleParams::AllNormal);
        QTest::newRow("one lower among ideal") << QVector<double> { 10, 90, 95, 90, 90, 90 }
                                               << int(LifestyleParams::SomeLower);
    }
    void fullStatus()
    {
        QFETCH(QVector<double>, scores);
        QFETCH(int, fullStatus);
        DataFile data;
        LVDNode *common = makeNode(data, QStringLiteral("energy/lifestyle/common"));
        for (int i = 0; i < 6; ++i)
            common->setDouble(QLatin1String(kLeaves[i]), scores[i]);
        LifestyleParams *set = data.lifestyleParams();
        // The expected value here does not depend on the row, so this pins the state of an
        // unloaded set, whatever the node already holds.
        QCOMPARE(int(set->fullStatus()), int(LifestyleParams::SomeIdeal)); // before any load
        set->load(QStringLiteral("energy/lifestyle"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        QCOMPARE(int(set->fullStatus()), fullStatus);
        // hormonal is the sixth leaf, so its getter must return the row's last score unchanged.
        QCOMPARE(set->hormonal(), scores[5]);
    }

    // With user sex 1, a leaf with a "W" suffix wins over the plain one where both exist. A leaf
    // that is absent loads as 0, and that one zero sphere is enough to make the full status
    // SomeLower.
    void wLeavesAndMissingLeaves()
    {
        DataFile data;
        data.setUserSex(1);
        LVDNode *common = makeNode(data, QStringLiteral("energy/lifestyle/common"));
        common->setDouble(QStringLiteral("physical"), 70);
        common->setDouble(QStringLiteral("physicalW"), 90);
        common->setDouble(QStringLiteral("nutrition"), 75); // no W leaf: the plain one
        LifestyleParams *set = data.lifestyleParams();
        QSignalSpy physical(set, &LifestyleParams::physicalChanged);
        QSignalSpy loaded(set, &LifestyleParams::loadedChanged);
        set->load(QStringLiteral("energy/lifestyle"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(set->physical(), 90.0);
        QCOMPARE(set->nutrition(), 75.0);
        QCOMPARE(set->sleeping(), 0.0);
        QCOMPARE(int(set->fullStatus()), int(LifestyleParams::SomeLower));
        // One physicalChanged for the first load, as the value goes from 0 to 90.
        QCOMPARE(physical.count(), 1);
        set->load(QStringLiteral("energy/lifestyle"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(physical.count(), 1); // an equal value emits nothing
        // Two successful loads in a row emit loadedChanged only once, so a reload that stays
        // loaded does not toggle the flag.
        QCOMPARE(loaded.count(), 1);
        // A path with no node turns loaded off, which is the second loadedChanged, yet the set
        // keeps its last values.
        set->load(QStringLiteral("nothing/here"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!set->loaded());
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(set->physical(), 90.0);
    }

    // Index 6 is past the last sphere. Status falls back to Normal, norm data to 0..0 and the
    // title to empty, value(-1) reads 0, and count stays 6.
    void outOfRangeIndexes()
    {
        const LifestyleParams set;
        QCOMPARE(int(set.status(6)), int(LifestyleParams::Normal));
        QCOMPARE(set.color(6), set.normColor(LifestyleParams::Normal));
        QCOMPARE(set.normData(6).lower, 0.0);
        QCOMPARE(set.normData(6).upper, 0.0);
        QVERIFY(set.title(6).isEmpty());
        QCOMPARE(set.value(-1), 0.0);
        QCOMPARE(set.count(), 6);
        // Environment's bounds are 78 and 91, which agrees with the row "environment 91" reading
        // Normal at its upper bound.
        QCOMPARE(set.normData(2).lower, 78.0);
        QCOMPARE(set.normData(2).upper, 91.0);
    }

    void textsAndNorms()
    {
        const LifestyleParams set;
        QCOMPARE(set.title(4), QStringLiteral("Regime of the day"));
        // The "sleepingDescription" property returns the same text as title(4).
        QCOMPARE(set.property("sleepingDescription").toString(), QStringLiteral("Regime of the day"));
        QCOMPARE(set.statusZones(), QStringList({ "Lower", "Normal", "Ideal" }));
        QCOMPARE(set.normColor(0).name(), QStringLiteral("#e6859f"));
        QCOMPARE(set.normColor(1).name(), QStringLiteral("#b3d79c"));
        QCOMPARE(set.normColor(2).name(), QStringLiteral("#660099"));
        // The text lists the three zones in their colours with sphere 0's bounds 66 and 79, with <
        // and > escaped for HTML.
        QCOMPARE(set.normsText(0),
                 QStringLiteral("<font color=\"#e6859f\">Lower:</font> &lt;66%<br>"
                                "<font color=\"#b3d79c\">Normal:</font> &gt;66%<br>"
                                "<font color=\"#660099\">Ideal:</font> &gt;79%"));
        const QString table = set.normsTable();
        // Seven rows: one header row plus one row per sphere.
        QCOMPARE(table.count(QStringLiteral("<tr>")), 7);
        QVERIFY(table.contains(QStringLiteral("<tr><td>Physical activity</td><td>&lt;66%</td>"
                                              "<td>66-79%</td><td>&gt;79%</td></tr>")));
        QVERIFY(table.startsWith(QStringLiteral("<table border=\"1\" style=\"border-style:solid\" "
                                                "cellspacing=\"-1\" cellpadding=\"3\"><tr><td>"
                                                "Sphere of the lifestyle</td>")));
        for (int i = 0; i < 6; ++i) {
            QVERIFY(!set.fullDescription(i).isEmpty());
            // Every valid sphere has a conclusion wrapped in a "subdescr" span and ending in a
            // list, while index 6 gives an empty string.
            QVERIFY(set.conclusion(i).startsWith(QStringLiteral("<span class=\"subdescr\"><b>"
                                                                "Holistic Lifestyle to ")));
            QVERIFY(set.conclusion(i).contains(QStringLiteral("&laquo;")));
            QVERIFY(set.conclusion(i).endsWith(QStringLiteral("</li></ul>")));
        }
        QVERIFY(set.conclusion(6).isEmpty());
    }
};

QTEST_MAIN(tst_LifestyleParams)
#include "tst_lifestyleparams.moc"
