/*
 * Checks EnneagramParams, nine type scores that a DataFile reads from leaves of a "common" node,
 * along with their ordering, description choice, colours and titles. The leaf names in the first
 * test are those the loader reads, in type order 1 to 9. Loading changes a score only when its
 * value differs and keeps the old scores when the path is missing. The other tests use a
 * standalone set whose scores are set directly.
 */
#include "params/enneagramparams.h"

#include "paramstesttools.h"

#include <QSignalSpy>
#include <QtTest>

class tst_EnneagramParams : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheNineLeaves()
    {
        DataFile data;
        LVDNode *common = makeNode(data, QStringLiteral("energy/enneagram/common"));
        const char *const leaves[9] = { "reformer",   "helper",     "archiever",
                                        "individualist", "investigator", "loyalist",
                                        "enthusiast", "chalennger", "peacemaker" };
        for (int i = 0; i < 9; ++i)
            common->setDouble(QLatin1String(leaves[i]), 10.0 * (i + 1));
        EnneagramParams *set = data.enneagramParams();
        QSignalSpy challenger(set, &EnneagramParams::challengerChanged);
        QSignalSpy loaded(set, &EnneagramParams::loadedChanged);
        set->load(QStringLiteral("energy/enneagram"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        for (int i = 0; i < 9; ++i)
            QCOMPARE(set->value(i), 10.0 * (i + 1));
        // Index 7 is the challenger, the eighth type: 80.
        QCOMPARE(set->challenger(), 80.0);
        // The score property takes its name from the leaf spelling.
        QCOMPARE(set->property("archiever").toDouble(), 30.0);
        QCOMPARE(challenger.count(), 1);
        // Reloading the same numbers sends no second score signal and no second loaded signal.
        set->load(QStringLiteral("energy/enneagram"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(challenger.count(), 1);
        QCOMPARE(loaded.count(), 1);
        // A missing path turns loaded off but leaves the scores from the last load.
        set->load(QStringLiteral("nothing/here"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!set->loaded());
        QCOMPARE(set->peacemaker(), 90.0);
    }

    // The eighth type's leaf is spelt "chalennger": a correctly spelt leaf is not read.
    void challengerLeafSpelling()
    {
        DataFile data;
        makeNode(data, QStringLiteral("energy/enneagram/common"))
                ->setDouble(QStringLiteral("challenger"), 77);
        EnneagramParams *set = data.enneagramParams();
        set->load(QStringLiteral("energy/enneagram"), ExperimentTypes::FULL_SCAN);
        // The leaf is ignored, so the score keeps its default 0.
        QCOMPARE(set->challenger(), 0.0);
    }

    void sortedIndexesAreStable()
    {
        EnneagramParams set;
        const double scores[9] = { 50, 80, 80, 10, 0, 0, 0, 0, 90 };
        for (int i = 0; i < 9; ++i)
            set.setProperty(QByteArray(set.metaObject()->property(
                                               set.metaObject()->propertyOffset() + 2 * i)
                                               .name()),
                            scores[i]);
        // Highest score first; equal scores keep their index order: 80 at 1 and 2 stays 1, 2, and
        // the zeros at 4 to 7 keep their order.
        QCOMPARE(set.sortedIndexes(), QList<int>({ 8, 1, 2, 0, 3, 4, 5, 6, 7 }));
    }

    void descriptionChoice_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("balanced");
        // 70 is the lowest balanced score; 69.99 and an unset 0 both count as imbalanced.
        QTest::newRow("70") << 70.0 << true;
        QTest::newRow("69.99") << 69.99 << false;
        QTest::newRow("not loaded") << 0.0 << false;
    }
    void descriptionChoice()
    {
        QFETCH(double, score);
        QFETCH(bool, balanced);
        EnneagramParams set;
        set.setHelper(score);
        // Index 1 is type 2, the Helper.
        const QString text = set.fullDescription(1);
        QVERIFY(text.startsWith(QStringLiteral("<b>Type 2 – The Helper</b><br><br>")));
        QCOMPARE(text.contains(QStringLiteral("In balance the Helper")), balanced);
        QCOMPARE(text.contains(QStringLiteral("In an imbalanced state the Helper")), !balanced);
    }

    void neutralResults()
    {
        const EnneagramParams set;
        // Out of range gives an invalid colour, an empty title, and for fullDescription only the
        // "<br><br>" separator.
        QVERIFY(!set.color(9).isValid());
        QCOMPARE(set.color(7).name(), QStringLiteral("#1c4e80"));
        QVERIFY(set.title(-1).isEmpty());
        QCOMPARE(set.title(2), QStringLiteral("Archiever"));
        QCOMPARE(set.property("challengerDescription").toString(), QStringLiteral("Challenger"));
        // count() is the number of types, 9.
        QCOMPARE(set.count(), 9);
        QCOMPARE(set.fullDescription(9), QStringLiteral("<br><br>"));
        QVERIFY(set.fullDescription(2).startsWith(QStringLiteral("<b>Type 3 – The Achiever")));
    }
};

QTEST_MAIN(tst_EnneagramParams)
#include "tst_enneagramparams.moc"
