/*
 * Checks ChakraParams, the set of seven measured chakra values that a DataFile reads from its node
 * tree. Each test builds a "common" node under a path with makeNode. Its leaves are named Value,
 * Align and Asymmetry followed by the chakra index 0 to 6. load() is then given the parent path
 * and an experiment type. The set keeps the same seven records across loads and averages value and
 * align over all seven. Its description methods pass the records' current values to the
 * ChakraInformation singleton, which cleanupTestCase destroys at the end.
 */
#include "data/datafile.h"
#include "params/chakrainformation.h"
#include "params/chakraparams.h"
#include "paramstesttools.h"

#include <QSignalSpy>
#include <QtTest>

class tst_ChakraParams : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { ChakraInformation::destroyInstance(); }

    void valuesAlignmentsAndAverages()
    {
        DataFile data;
        LVDNode *common = makeNode(data, QStringLiteral("energy/chakras/common"));
        for (int i = 0; i < 7; ++i) {
            const QString n = QString::number(i);
            // Values 1 to 7 average 28/7 = 4, and alignments 0 to 60 average 210/7 = 30.
            common->setDouble(QStringLiteral("Value") + n, i + 1); // 1..7
            common->setDouble(QStringLiteral("Align") + n, 10.0 * i); // 0..60
            common->setDouble(QStringLiteral("Asymmetry") + n, -i);
        }
        ChakraParams *set = data.chakraParams();
        // load() gets the parent path and reads the leaves from its "common" child.
        set->load(QStringLiteral("energy/chakras"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        QCOMPARE(set->chakras().size(), 7);
        QCOMPARE(set->chakras().at(3)->value(), 4.0);
        QCOMPARE(set->chakras().at(3)->align(), 30.0);
        QCOMPARE(set->chakras().at(6)->asymmetry(), -6.0);
        QCOMPARE(set->midValue(), 4.0);
        QCOMPARE(set->midAlign(), 30.0);
    }

    // Missing leaves count as 0 and the averages still divide by seven.
    void missingLeavesAverageOverSeven()
    {
        DataFile data;
        makeNode(data, QStringLiteral("energy/chakras/common"))
            ->setDouble(QStringLiteral("Value0"), 7);
        ChakraParams *set = data.chakraParams();
        set->load(QStringLiteral("energy/chakras"), ExperimentTypes::FULL_SCAN);
        // Only Value0 is present: chakra 1 reads 7 and the rest 0, so the average is 7/7 = 1, not
        // 7.
        QCOMPARE(set->chakras().at(0)->value(), 7.0);
        QCOMPARE(set->chakras().at(1)->value(), 0.0);
        QCOMPARE(set->midValue(), 1.0);
        QCOMPARE(set->midAlign(), 0.0);
    }

    void reloadSignals()
    {
        DataFile data;
        LVDNode *common = makeNode(data, QStringLiteral("energy/chakras/common"));
        common->setDouble(QStringLiteral("Value2"), 3);
        common->setDouble(QStringLiteral("Align2"), 14);
        ChakraParams *set = data.chakraParams();
        // The spy watches the record at index 2 before any load; it can count across loads only
        // because the records are kept, not replaced.
        QSignalSpy value(set->chakras().at(2), &ChakraParam::valueChanged);
        QSignalSpy mid(set, &ChakraParams::midValueChanged);
        QSignalSpy list(set, &ChakraParams::chakrasChanged);
        QSignalSpy loaded(set, &ChakraParams::loadedChanged);

        set->load(QStringLiteral("energy/chakras"), ExperimentTypes::FULL_SCAN);
        set->load(QStringLiteral("energy/chakras"), ExperimentTypes::FULL_SCAN);
        // The second load reads the same numbers, so the value and the average change once; the
        // list signal fires on every load and loaded flips only once.
        QCOMPARE(value.count(), 1);
        QCOMPARE(mid.count(), 1);
        QCOMPARE(list.count(), 2);
        QCOMPARE(loaded.count(), 1);

        // A path with no node sets loaded to false, sends no list signal and keeps the values of
        // the last good load.
        set->load(QStringLiteral("missing/chakras"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(list.count(), 2);
        QVERIFY(!set->loaded());
        QCOMPARE(set->chakras().at(2)->value(), 3.0);
    }

    // A before/after file fills both halves from their own nodes.
    void beforeAndAfterHalves()
    {
        DataFile data;
        makeNode(data, QStringLiteral("before/energy/chakras/common"))
            ->setDouble(QStringLiteral("Value0"), 2);
        makeNode(data, QStringLiteral("after/energy/chakras/common"))
            ->setDouble(QStringLiteral("Value0"), 5);
        // chakraParams() is the before half and chakraParams(true) the after half; each loads from
        // its own path.
        data.chakraParams()->load(QStringLiteral("before/energy/chakras"),
                                  ExperimentTypes::BA_SCAN);
        data.chakraParams(true)->load(QStringLiteral("after/energy/chakras"),
                                      ExperimentTypes::BA_SCAN);
        QCOMPARE(data.chakraParams()->chakras().first()->value(), 2.0);
        QCOMPARE(data.chakraParams(true)->chakras().first()->value(), 5.0);
    }

    void descriptionsUseTheCurrentValues()
    {
        DataFile data;
        ChakraParams *set = data.chakraParams();
        set->chakras().at(2)->setValue(12.345);
        set->chakras().at(2)->setAlign(57.9);
        ChakraInformation *catalogue = ChakraInformation::instance();
        // The descriptions are the catalogue's texts built from the record's current value and
        // align.
        QCOMPARE(set->description(2, false),
                 catalogue->getChakraDescriptionStr(2, 12.345, 57.9, false));
        QCOMPARE(set->smallDescription(2, true),
                 catalogue->getChakraSmallDescriptionTableStr(2, 12.345, 57.9, true));
        QVERIFY(set->description(2, false).contains(QStringLiteral("57%")));

        // midAlign can be written through the property system, but the text uses the record's own
        // align, so 80.2 gives "80%" regardless.
        QVERIFY(set->setProperty("midAlign", 1.0));
        set->chakras().at(2)->setProperty("align", 80.2);
        QVERIFY(set->description(2, false).contains(QStringLiteral("80%")));

        // Indexes outside 0 to 6 give an empty string in both modes.
        QVERIFY(set->description(-1, false).isEmpty());
        QVERIFY(set->description(7, true).isEmpty());
        QVERIFY(set->smallDescription(7, false).isEmpty());
    }

    void titles()
    {
        DataFile data;
        const ChakraParams *set = data.chakraParams();
        // The description properties give the labels that the interface prints next to each
        // number.
        QCOMPARE(set->property("midValueDescription").toString(), QStringLiteral("Average energy"));
        QCOMPARE(set->property("midAlignDescription").toString(), QStringLiteral("Alignment"));
        QCOMPARE(set->chakras().first()->property("asymmetryDescription").toString(),
                 QStringLiteral("Asymmetry"));
    }
};

QTEST_MAIN(tst_ChakraParams)
#include "tst_chakraparams.moc"
