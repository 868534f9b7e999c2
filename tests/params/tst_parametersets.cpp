/*
 * Loads whole .lvd fixtures through DataFile::load and checks, for each experiment type, which
 * parameter sets end up loaded and a few values in each. A before-after scan fills both the before
 * and after copies of aura, analysis, chakra and diagram, while a full scan fills only the before
 * copies. Loading another file resets the sets the new type does not read to not loaded.
 */
#include "data/datafile.h"
#include "params/diagramparam.h"

#include <QtTest>

namespace {

// LUMIVEX_TEST_DATA_DIR must expand to a string literal, since it is joined to "/paramsets/" at
// compile time.
QString fixture(const char *name)
{
    return QStringLiteral(LUMIVEX_TEST_DATA_DIR "/paramsets/") + QLatin1String(name);
}

} // namespace

// Whole data files through DataFile::load: each kind of experiment fills the sets it reads and
// leaves the others not loaded.
class tst_ParameterSets : public QObject
{
    Q_OBJECT

private slots:
    void fullScan()
    {
        DataFile data;
        QVERIFY(data.load(fixture("fullscan.lvd")));
        QCOMPARE(data.expType(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(data.userSex(), 1);

        QVERIFY(data.auraParams()->loaded());
        QCOMPARE(data.auraParams()->front()->image().size(), QSize(6, 5));
        QCOMPARE(data.auraParams()->left()->sectors().at(0)->name(),
                 QStringLiteral("Left middle (sector: 4)"));
        QVERIFY(data.auraParams()->paletteSupported());

        // A woman's file: the "W" leaves where they exist.
        QVERIFY(data.analysisParams()->loaded());
        QCOMPARE(data.analysisParams()->leftDisbalanceOrgansCount(), 4);
        QCOMPARE(data.analysisParams()->rightDisbalanceOrgansCount(), 20);
        QCOMPARE(data.analysisParams()->resilience(), 55.0);
        QCOMPARE(data.analysisParams()->energyReserve(), 42.0); // the diagram's hs

        QCOMPARE(data.calibrationParams()->device()->name(), QStringLiteral("LUMIVEX3"));
        QCOMPARE(data.calibrationParams()->energyMultiplier(), 1.2);
        QCOMPARE(data.chakraParams()->chakras().first()->value(), 7.0);
        // The chakra mid value is checked against 9.0 / 7 with QCOMPARE's fuzzy double comparison.
        QCOMPARE(data.chakraParams()->midValue(), 9.0 / 7);
        QCOMPARE(data.diagramParams()->leftValues().size(), 1);
        QCOMPARE(data.diagramParams()->rightValues().first()->name(),
                 QStringLiteral("Mammary glands"));

        const OrgansParams *organs = data.organsParams();
        QVERIFY(organs->loaded());
        QCOMPARE(organs->organs().size(), 2);
        QCOMPARE(organs->organs().at(0)->value(), 2.0);
        QVERIFY(!organs->organs().at(1)->isPair());
        QCOMPARE(organs->systemOrgans(0).size(), 2); // position 9 points nowhere
        QCOMPARE(organs->doshas().first()->value(), 2.0);
        QCOMPARE(organs->teeths().first()->meridians(), QVector<int>({ 4, 7 }));

        // A full scan loads no "after" copy of the sets.
        QVERIFY(!data.auraParams(true)->loaded());
        QVERIFY(!data.chakraParams(true)->loaded());
    }

    void beforeAfter()
    {
        DataFile data;
        QVERIFY(data.load(fixture("beforeafter.lvd")));
        QCOMPARE(data.expType(), ExperimentTypes::BA_SCAN);
        for (bool after : { false, true }) {
            QVERIFY(data.auraParams(after)->loaded());
            QVERIFY(data.analysisParams(after)->loaded());
            QVERIFY(data.chakraParams(after)->loaded());
            QVERIFY(data.diagramParams(after)->loaded());
            // Only a full scan falls back to the diagram for its energy reserve.
            QCOMPARE(data.analysisParams(after)->energyReserve(), 0.0);
        }
        // A before-after scan reads no calibration or organs data.
        QVERIFY(!data.calibrationParams()->loaded());
        QVERIFY(!data.organsParams()->loaded());
    }

    void stressTest()
    {
        DataFile data;
        QVERIFY(data.load(fixture("stresstest.lvd")));
        QCOMPARE(data.expType(), ExperimentTypes::STRESSTEST_SCAN);
        // The stress test's own energy reserve, 33, is read without falling back to the diagram.
        QCOMPARE(data.analysisParams()->stress(), 6.0);
        QCOMPARE(data.analysisParams()->energyReserve(), 33.0);
        QCOMPARE(data.calibrationParams()->device()->name(), QStringLiteral("ZETT"));
        QVERIFY(!data.chakraParams()->loaded());
        QVERIFY(!data.auraParams()->loaded());

        // The next file replaces the kind; sets it does not read end up not loaded.
        QVERIFY(data.load(fixture("fullscan.lvd")));
        QVERIFY(data.chakraParams()->loaded());
        // Loading the stress test after the full scan turns off the sets it does not read, so
        // nothing stays marked loaded from the earlier file.
        QVERIFY(data.load(fixture("stresstest.lvd")));
        QVERIFY(!data.chakraParams()->loaded());
        QVERIFY(!data.organsParams()->loaded());
    }
};

QTEST_MAIN(tst_ParameterSets)
#include "tst_parametersets.moc"
