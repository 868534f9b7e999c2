/*
 * Checks that a DataFile fills its two finger sets from fixture files in key order, and that each
 * set reports what it read through its fingers list, its lookups by FingerType, its loaded flag
 * and its fingersChanged and loadedChanged signals. The two helpers flatten a set into finger
 * codes or areas in list order, so each comparison checks ordering as well as content. Cases cover
 * a before/after scan, a full scan missing one finger, a stress test, a one-finger series, the
 * fingerKeyLess ordering rule, and the deletion of earlier finger and sector objects on reload.
 * The last rows call FingerParams::load directly with node paths and experiment types after a
 * first load.
 */
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/fingersector.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The path is built by joining string literals at compile time, so the test data directory macro
// must expand to a string literal.
QString fixture(const QString &name)
{
    return QStringLiteral(LUMIVEX_TEST_DATA_DIR "/fingers/") + name;
}

// Codes come out in the set's own list order, which is the order the set sorted its nodes into.
QList<int> fingerCodes(const FingerParams *set)
{
    QList<int> codes;
    for (const FingerParam *finger : set->fingers())
        codes << finger->finger();
    return codes;
}

QList<int> areas(const FingerParams *set)
{
    QList<int> values;
    for (const FingerParam *finger : set->fingers())
        values << finger->area();
    return values;
}

} // namespace

class tst_FingerParams : public QObject
{
    Q_OBJECT

private slots:
    // Uses one fixture to check that the two sets are distinct objects, that scripts reach them,
    // that a load emits one signal of each kind, and how finger objects are owned.
    void beforeAndAfterInKeyOrder()
    {
        DataFile data;
        FingerParams *before = data.fingerParams();
        // Passing true selects the second set; the default argument selects the first.
        FingerParams *after = data.fingerParams(true);
        QVERIFY(before != after);
        // Scripts reach both sets by name.
        FingerParams *viaMeta = nullptr;
        // This only succeeds if fingerParams is invokable through the meta-object with a bool
        // argument.
        QVERIFY(QMetaObject::invokeMethod(&data, "fingerParams", Q_RETURN_ARG(FingerParams *, viaMeta),
                                          Q_ARG(bool, true)));
        QCOMPARE(viaMeta, after);
        // The spies are attached before the load, so a count of exactly one shows the load
        // announces once for the whole set rather than once per finger.
        QSignalSpy fingersChanged(before, &FingerParams::fingersChanged);
        QSignalSpy loadedChanged(before, &FingerParams::loadedChanged);
        QVERIFY(data.load(fixture(QStringLiteral("beforeafter.lvd"))));

        // L1, R1, L2, R2 ... whatever finger each node says it is.
        QCOMPARE(fingerCodes(before), QList<int>({ 5, 0, 6, 1, 7, 2, 8, 3, 9, 4 }));
        QCOMPARE(areas(after), QList<int>({ 205, 200, 206, 201, 207, 202, 208, 203, 209, 204 }));
        QCOMPARE(fingersChanged.count(), 1);
        QCOMPARE(loadedChanged.count(), 1);
        QVERIFY(before->loaded());
        QVERIFY(after->loaded());
        // get looks a finger up by its type, not by its position in the list.
        QCOMPARE(before->get(FingerType::FINGER_4L)->area(), 108);
        QCOMPARE(after->get(FingerType::FINGER_1R)->area(), 200);

        // The person is not a man: sector names prefer their "W" leaves.
        const FingerParam *thumb = before->get(FingerType::FINGER_1R);
        QCOMPARE(thumb->sectorNames(), QStringList { QStringLiteral("Mammary") });
        // Made on the pool, the sectors end up children of their finger on this thread.
        QCOMPARE(thumb->sectors().first()->parent(), thumb);
        QCOMPARE(thumb->sectors().first()->thread(), thread());
        // Each finger is a child of its set, so deleting the set or clearing it also frees the
        // fingers.
        for (const FingerParam *finger : before->fingers())
            QCOMPARE(finger->parent(), before);
    }

    void missingFingerAnswersForNoFinger()
    {
        DataFile data;
        QVERIFY(data.load(fixture(QStringLiteral("fullscan-without-left-ring.lvd"))));
        const FingerParams *fingers = data.fingerParams();
        // A full scan that lacks a finger still lists the other nine but does not count as loaded.
        QVERIFY(!fingers->loaded());
        // No blank entry stands in for the left ring finger and reads as the right thumb.
        QCOMPARE(fingerCodes(fingers), QList<int>({ 5, 0, 6, 1, 7, 2, 3, 9, 4 }));
        // get answers null for the absent finger rather than a default entry.
        QVERIFY(!fingers->get(FingerType::FINGER_4L));
        QCOMPARE(fingers->get(FingerType::FINGER_1R)->area(), 1000);
        QCOMPARE(fingers->get(FingerType::FINGER_5L)->area(), 1009);
    }

    void stressTestLeftThenRight()
    {
        DataFile data;
        QVERIFY(data.load(fixture(QStringLiteral("stress.lvd"))));
        QCOMPARE(data.expType(), ExperimentTypes::STRESSTEST_SCAN);
        // Codes 6 and 1 come back in that order: left before right.
        QCOMPARE(fingerCodes(data.fingerParams()), QList<int>({ 6, 1 }));
        QVERIFY(data.fingerParams()->loaded());
    }

    void oneFingerSeriesInDigitOrder()
    {
        DataFile data;
        QVERIFY(data.load(fixture(QStringLiteral("onefinger.lvd"))));
        const FingerParams *fingers = data.fingerParams();
        QVERIFY(fingers->loaded());
        // "base" has no digits: it sorts as text before "shot…"; shot1, shot2, shot10 by number.
        QCOMPARE(areas(fingers), QList<int>({ 0, 1, 2, 10 }));
        // In this series the entry get returns for FINGER_3R is the first in list order, which is
        // the "base" shot.
        QCOMPARE(fingers->get(FingerType::FINGER_3R), fingers->fingers().first());
    }

    void fingerKeyOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        QTest::newRow("2 before 10") << "shot2"
                                     << "shot10" << true;
        QTest::newRow("10 after 2") << "shot10"
                                    << "shot2" << false;
        // Digits are gathered across the whole key: "a1b2" reads as 12, which is less than 13.
        QTest::newRow("digits anywhere") << "a1b2"
                                         << "z13" << true; // 12 < 13
        // Equal numbers do not fall back to text: "a7" is not less than "b7", even though 'a'
        // comes before 'b'.
        QTest::newRow("equal numbers") << "a7"
                                       << "b7" << false;
        QTest::newRow("no digits: text") << "alpha"
                                         << "beta" << true;
        // If either key has no digits, the keys compare as plain text: "b1" against "a" gives
        // false.
        QTest::newRow("one without digits: text") << "b1"
                                                  << "a" << false;
        // The text comparison is by code point: 'Z' (U+005A) comes before 'a' (U+0061).
        QTest::newRow("case-sensitive text") << "Z"
                                             << "a" << true;
        // A digit run too long for an int counts as 0, and 0 < 1 makes the row true.
        QTest::newRow("too long for an int counts 0") << "x99999999999"
                                                      << "x1" << true;
        QTest::newRow("other scripts' digits") << QStringLiteral("n\u0663") << "n2" << false;
    }

    void fingerKeyOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        // QTEST compares the result with the "less" column of the current row.
        QTEST(FingerParams::fingerKeyLess(a, b), "less");
    }

    void reloadDeletesTheEarlierFingers()
    {
        DataFile data;
        QVERIFY(data.load(fixture(QStringLiteral("beforeafter.lvd"))));
        // QPointer turns null when its QObject is destroyed, which is how the test detects that
        // the reload freed the old objects.
        QPointer<FingerParam> earlier = data.fingerParams()->fingers().first();
        QPointer<FingerSector> sector = earlier->sectors().first();
        QVERIFY(data.load(fixture(QStringLiteral("onefinger.lvd"))));
        QVERIFY(earlier.isNull());
        QVERIFY(sector.isNull());
        // After the reload the set holds only the four shots of the one-finger fixture.
        QCOMPARE(data.fingerParams()->fingers().size(), 4);
        // The "after" set is not read for this kind and keeps its state apart from loaded.
        QVERIFY(!data.fingerParams(true)->loaded());
    }

    // Each row gives a node path and experiment type, the finger count expected afterwards,
    // whether fingersChanged fires exactly once, and the expected loaded flag.
    void nodesAndTypes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("loaded");
        // A path that is not in the file leaves the set empty, emits nothing and is not loaded.
        QTest::newRow("missing node") << "energy/fingers" << int(ExperimentTypes::FULL_SCAN) << 0
                                      << false << false;
        // A type that reads no fingers still announces the change and counts as loaded.
        QTest::newRow("type without fingers")
            << "fingerlist/fingers" << int(ExperimentTypes::MEDITATION_SCAN) << 0 << true << true;
        // A stress test at a node without its children announces the change but is not loaded.
        QTest::newRow("stress test without its nodes")
            << "fingerlist/fingers" << int(ExperimentTypes::STRESSTEST_SCAN) << 0 << true << false;
        QTest::newRow("empty one-finger node") << "fingerlist/fingers/shot1/common"
                                               << int(ExperimentTypes::ONEFINGER_SCAN) << 0
                                               << true << true;
    }

    void nodesAndTypes()
    {
        QFETCH(QString, path);
        QFETCH(int, type);
        QFETCH(bool, loaded);
        DataFile data;
        // The set already holds four fingers from this fixture, so a count of 0 shows that load
        // clears them first.
        QVERIFY(data.load(fixture(QStringLiteral("onefinger.lvd"))));
        FingerParams *fingers = data.fingerParams();
        // The flag is set to the opposite of the expected value, so the comparison proves load
        // sets it rather than leaving the old value.
        fingers->setLoaded(!loaded);
        // The spy starts after setLoaded, so only signals emitted by load are counted.
        QSignalSpy announced(fingers, &FingerParams::fingersChanged);
        fingers->load(path, ExperimentTypes::Type(type));
        QTEST(int(fingers->fingers().size()), "count");
        QTEST(announced.count() == 1, "announced");
        QCOMPARE(fingers->loaded(), loaded);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_FingerParams)
#include "tst_fingerparams.moc"
