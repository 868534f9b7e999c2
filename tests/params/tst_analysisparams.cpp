/*
 * Checks how the analysis parameter set of a data file reads its values from the node tree. A
 * DataFile hands out one set per half, and the argument true gives the second one. Each case
 * builds the tree with makeNode, or writes a file to disk, then calls load with a path and an
 * experiment type and reads the values back through getters or Qt properties. The cases cover the
 * defaults before and after a load, the energy-reserve fallback that depends on the type, the
 * choice between plain and W leaves by the person's sex, the signals a repeated or failed load
 * emits, and the titles.
 */
#include "core/textutils.h"
#include "data/datafile.h"
#include "params/analysisparams.h"
#include "paramstesttools.h"

#include <QSignalSpy>
#include <QtTest>

class tst_AnalysisParams : public QObject
{
    Q_OBJECT

private slots:
    // Before any load the counts and the domination are 0. After a load from a common node with no
    // leaves they are 20 and 4.0, so load writes its own defaults for missing leaves rather than
    // keeping the constructor's values.
    void constructionAndLoadDefaultsDiffer()
    {
        DataFile data;
        AnalysisParams *set = data.analysisParams();
        QVERIFY(set);
        // The set for the second half is a separate object, so a before/after file can hold one
        // set per half.
        QVERIFY(set != data.analysisParams(true));
        QCOMPARE(set->leftDisbalanceOrgansCount(), 0);
        QCOMPARE(set->rightDisbalanceOrgansCount(), 0);
        QCOMPARE(set->leftBalanceEnergyDomination(), 0.0);

        // Only the common node is created, and it is left empty, so every value read after this
        // load comes from load's defaults.
        makeNode(data, QStringLiteral("energy/params/common"));
        set->load(QStringLiteral("energy/params"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        QCOMPARE(set->leftDisbalanceOrgansCount(), 20);
        QCOMPARE(set->rightDisbalanceOrgansCount(), 20);
        QCOMPARE(set->leftBalanceEnergyDomination(), 4.0);
        QCOMPARE(set->rightBalanceEnergyDomination(), 4.0);
        QCOMPARE(set->stress(), 0.0);
        QCOMPARE(set->energyReserve(), 0.0);
    }

    // Each leaf maps to one Qt property. The leaves are stored with mixed setters, such as a
    // string "9" for a count and a double for Energy, so the checks show that load converts
    // whatever type is stored.
    void readsEveryLeaf()
    {
        DataFile data;
        LVDNode *common = makeNode(data, QStringLiteral("params/common"));
        common->setDouble(QStringLiteral("Stress"), 3.5);
        common->setDouble(QStringLiteral("Energy"), 61);
        common->setInt(QStringLiteral("LeftDisbalanceOrgansCount"), 7);
        common->setString(QStringLiteral("RightDisbalanceOrgansCount"), QStringLiteral("9"));
        common->setDouble(QStringLiteral("LeftBalanceEnergyDomination"), -1.25);
        common->setDouble(QStringLiteral("RightBalanceEnergyDomination"), 2.5);
        common->setDouble(QStringLiteral("Resilience"), 44);
        common->setDouble(QStringLiteral("EnergyReserve"), 71);

        AnalysisParams *set = data.analysisParams();
        // The common node is looked up below the path handed to load, here the short "params",
        // whatever the experiment type.
        set->load(QStringLiteral("params"), ExperimentTypes::STRESSTEST_SCAN);
        QCOMPARE(set->property("stress").toDouble(), 3.5);
        QCOMPARE(set->property("energy").toDouble(), 61.0);
        QCOMPARE(set->property("leftDisbalanceOrgansCount").toInt(), 7);
        QCOMPARE(set->property("rightDisbalanceOrgansCount").toInt(), 9);
        QCOMPARE(set->property("leftBalanceEnergyDomination").toDouble(), -1.25);
        QCOMPARE(set->property("rightBalanceEnergyDomination").toDouble(), 2.5);
        QCOMPARE(set->property("resilience").toDouble(), 44.0);
        QCOMPARE(set->property("energyReserve").toDouble(), 71.0);
    }

    // Only a full scan falls back to the diagram's summary value for its energy reserve.
    void energyReserveFallback_data()
    {
        // reserveLeaf puts an EnergyReserve of 12 in the set's own common node. diagram puts hs
        // 37.5 under energy/diagram/common, the node a full scan falls back to.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("reserveLeaf");
        QTest::addColumn<bool>("diagram");
        QTest::addColumn<double>("expected");

        const int full = ExperimentTypes::FULL_SCAN;
        const int stress = ExperimentTypes::STRESSTEST_SCAN;
        const int ba = ExperimentTypes::BA_SCAN;
        // With both present the leaf wins: 12, not the diagram's 37.5.
        QTest::newRow("full scan, leaf") << full << "energy/params" << true << true << 12.0;
        QTest::newRow("full scan, diagram hs") << full << "energy/params" << false << true << 37.5;
        QTest::newRow("full scan, neither") << full << "energy/params" << false << false << 0.0;
        // The stress test has a diagram at energy/diagram, and the expected 0 shows that this type
        // never consults it.
        QTest::newRow("stress test, diagram ignored") << stress << "params" << false << true << 0.0;
        QTest::newRow("stress test, leaf") << stress << "params" << true << true << 12.0;
        // Before/after reads below before/, and the top-level energy/diagram is not used for it
        // either.
        QTest::newRow("before/after, diagram ignored")
            << ba << "before/energy/params" << false << true << 0.0;
    }

    void energyReserveFallback()
    {
        QFETCH(int, type);
        QFETCH(QString, path);
        QFETCH(bool, reserveLeaf);
        QFETCH(bool, diagram);
        QFETCH(double, expected);

        DataFile data;
        LVDNode *common = makeNode(data, path + QStringLiteral("/common"));
        if (reserveLeaf)
            common->setDouble(QStringLiteral("EnergyReserve"), 12);
        if (diagram)
            makeNode(data, QStringLiteral("energy/diagram/common"))
                ->setDouble(QStringLiteral("hs"), 37.5);
        AnalysisParams *set = data.analysisParams();
        set->setEnergyReserve(99); // a value from before must not survive
        // The data table stores the type as an int, so it is cast back to the enum for load.
        set->load(path, ExperimentTypes::Type(type));
        QCOMPARE(set->energyReserve(), expected);
    }

    // The "W" leaf is read only for a person whose sex is not 0, and only where it exists.
    void wLeafChoice_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("w");
        QTest::addColumn<double>("resilience");
        QTest::addColumn<int>("leftCount");

        // Sex 0 takes the plain leaves even where W leaves exist: 10 and 1.
        QTest::newRow("sex 0, both") << 0 << true << true << 10.0 << 1;
        // For sex 0 only the W leaves exist, and they are ignored, so load falls to its defaults
        // of resilience 0 and count 20, as if no leaf existed.
        QTest::newRow("sex 0, only W") << 0 << false << true << 0.0 << 20;
        // A non-zero sex prefers W. Resilience is 60, and 6.7 stored as a double becomes the count
        // 6, truncated rather than rounded.
        QTest::newRow("sex 1, both") << 1 << true << true << 60.0 << 6;
        // Without W leaves a non-zero sex falls back to the plain leaves.
        QTest::newRow("sex 1, only plain") << 1 << true << false << 10.0 << 1;
        // Sex 2 behaves like sex 1, because only sex 0 picks the plain leaves.
        QTest::newRow("sex 2, only W") << 2 << false << true << 60.0 << 6;
        QTest::newRow("sex 1, neither") << 1 << false << false << 0.0 << 20;
    }

    void wLeafChoice()
    {
        QFETCH(int, sex);
        QFETCH(bool, plain);
        QFETCH(bool, w);
        QFETCH(double, resilience);
        QFETCH(int, leftCount);

        DataFile data;
        data.setUserSex(sex);
        LVDNode *common = makeNode(data, QStringLiteral("energy/params/common"));
        if (plain) {
            common->setDouble(QStringLiteral("Resilience"), 10);
            common->setInt(QStringLiteral("LeftDisbalanceOrgansCount"), 1);
        }
        if (w) {
            common->setDouble(QStringLiteral("ResilienceW"), 60);
            common->setDouble(QStringLiteral("LeftDisbalanceOrgansCountW"), 6.7); // read as integer
        }
        AnalysisParams *set = data.analysisParams();
        set->load(QStringLiteral("energy/params"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(set->resilience(), resilience);
        QCOMPARE(set->leftDisbalanceOrgansCount(), leftCount);
    }

    // Each changed signal fires only when its value actually differs, and loadedChanged only when
    // the loaded flag flips.
    void reloadSignals()
    {
        DataFile data;
        LVDNode *common = makeNode(data, QStringLiteral("energy/params/common"));
        common->setDouble(QStringLiteral("Stress"), 2);
        common->setDouble(QStringLiteral("Energy"), 50);
        AnalysisParams *set = data.analysisParams();
        QSignalSpy stress(set, &AnalysisParams::stressChanged);
        QSignalSpy counts(set, &AnalysisParams::leftDisbalanceOrgansCountChanged);
        QSignalSpy loaded(set, &AnalysisParams::loadedChanged);

        set->load(QStringLiteral("energy/params"), ExperimentTypes::FULL_SCAN);
        // The first load moves stress from 0 to 2, the count from 0 to its default 20 and loaded
        // from false to true, one signal each.
        QCOMPARE(stress.count(), 1);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(loaded.count(), 1);

        set->load(QStringLiteral("energy/params"), ExperimentTypes::FULL_SCAN);
        // The second, identical load changes nothing, so no spy grows.
        QCOMPARE(stress.count(), 1);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(loaded.count(), 1);

        // A tree without the node: not loaded, the values of the last file stay.
        set->load(QStringLiteral("nothing/here"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!set->loaded());
        // The failed load flips loaded back to false, which is the second loadedChanged, and it
        // emits no value signal.
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(stress.count(), 1);
        QCOMPARE(set->stress(), 2.0);
        QCOMPARE(set->energy(), 50.0);
    }

    // Each parameter has a ...Description property holding its title. The balance title appends
    // energyUnitText(false), so it follows that function's output.
    void titles()
    {
        DataFile data;
        const AnalysisParams *set = data.analysisParams();
        QCOMPARE(set->property("stressDescription").toString(), QStringLiteral("Stress"));
        QCOMPARE(set->property("rightDisbalanceOrgansCountDescription").toString(),
                 QStringLiteral("Right disbalance organs count"));
        QCOMPARE(set->property("organsDisalanceEnergyDescription").toString(),
                 QStringLiteral("Balance Sympathetic/Parasympathetic,") + energyUnitText(false));
    }

    // A before/after file fills both halves; the other sets of the experiment are not touched.
    void beforeAfterFile()
    {
        // The file is written by hand with two halves. after has no Energy leaf but does have a
        // diagram node with hs 20.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ba.lvd"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<lumivex><expinfo><created value=\"2022-01-10T09:00:00Z\"/></expinfo>"
                   "<before><energy><params><common><Stress value=\"5\"/><Energy value=\"40\"/>"
                   "</common></params></energy></before>"
                   "<after><energy><params><common><Stress value=\"3\"/></common></params>"
                   "<diagram><common><hs value=\"20\"/></common></diagram>"
                   "</energy></after></lumivex>");
        file.close();

        DataFile data;
        // Loading from disk takes the experiment type from the tree, BA_SCAN here, and loads the
        // analysis set of each half from its own branch.
        QVERIFY(data.load(path));
        QCOMPARE(data.expType(), ExperimentTypes::BA_SCAN);
        QVERIFY(data.analysisParams()->loaded());
        QVERIFY(data.analysisParams(true)->loaded());
        QCOMPARE(data.analysisParams()->stress(), 5.0);
        QCOMPARE(data.analysisParams()->energy(), 40.0);
        QCOMPARE(data.analysisParams(true)->stress(), 3.0);
        // After's energy is 0 because its Energy leaf is missing. Its energy reserve stays 0
        // despite hs 20, because only a full scan falls back to the diagram.
        QCOMPARE(data.analysisParams(true)->energy(), 0.0);
        QCOMPARE(data.analysisParams(true)->energyReserve(), 0.0);
        // Only the after half has a diagram node, so only its diagram set reports loaded.
        QVERIFY(data.diagramParams(true)->loaded());
        QVERIFY(!data.diagramParams()->loaded());

        // Loading again resets and reloads; the reset alone leaves every set not loaded.
        data.reset();
        QVERIFY(!data.analysisParams()->loaded());
        QVERIFY(!data.analysisParams(true)->loaded());
    }
};

// QTEST_GUILESS_MAIN builds main around a QCoreApplication, since nothing here paints.
QTEST_GUILESS_MAIN(tst_AnalysisParams)
#include "tst_analysisparams.moc"
