/*
 * Checks DiagramParams, which reads a body diagram from a DataFile node. The node has a "common"
 * child with hs and a "left" and "right" side. Each side gives a count and, per index, Name,
 * Value, ValueI, Finger and Sector leaves. load() makes one DiagramParam per named item, parented
 * to the set, and averages value and valueI per side. Depending on the user's sex a name may come
 * from a NameW leaf, and names are translated under the "Diagram names" context while loading. The
 * tests cover the unloaded state, item reading, names, translation, bounds on count, reload
 * signals and missing nodes.
 */
#include "data/datafile.h"
#include "params/diagramparam.h"
#include "params/diagramparams.h"
#include "paramstesttools.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Writes the five leaves of item i on one side, with the index appended to each leaf name as the
// loader expects.
void addItem(LVDNode *side, int i, const QString &name, double value, double valueI, int finger,
             int sector)
{
    const QString n = QString::number(i);
    side->setString(QStringLiteral("Name") + n, name);
    side->setDouble(QStringLiteral("Value") + n, value);
    side->setDouble(QStringLiteral("ValueI") + n, valueI);
    side->setInt(QStringLiteral("Finger") + n, finger);
    side->setInt(QStringLiteral("Sector") + n, sector);
}

// Translates one diagram item name, as a language file would.
class DiagramNamesTranslator : public QTranslator
{
public:
    // Any other lookup returns an empty string, which Qt treats as "not translated", so those
    // names keep their stored text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Diagram names") == 0 && qstrcmp(source, "Heart") == 0)
            return QStringLiteral("Herz");
        return QString();
    }
};

} // namespace

class tst_DiagramParams : public QObject
{
    Q_OBJECT

private slots:
    void neverLoaded()
    {
        DataFile data;
        const DiagramParams *set = data.diagramParams();
        // Before any load hs is -100, the sides are empty and their means are 0.
        QCOMPARE(set->hs(), -100.0);
        QVERIFY(set->leftValues().isEmpty());
        QCOMPARE(set->leftValue(), 0.0);
    }

    void itemsAndMeans()
    {
        DataFile data;
        makeNode(data, QStringLiteral("energy/diagram/common"))
            ->setDouble(QStringLiteral("hs"), 42);
        LVDNode *right = makeNode(data, QStringLiteral("energy/diagram/right"));
        right->setInt(QStringLiteral("count"), 3);
        addItem(right, 0, QStringLiteral("Heart"), 2, 20, 3, 1);
        // Counted but unnamed, so it is dropped: the right side ends with two items and Liver
        // moves from index 2 to 1.
        addItem(right, 1, QString(), 100, 100, 0, 0); // no name: skipped
        addItem(right, 2, QStringLiteral("Liver"), 4, 40, 7, 5);
        LVDNode *left = makeNode(data, QStringLiteral("energy/diagram/left"));
        left->setInt(QStringLiteral("count"), 1);
        addItem(left, 0, QStringLiteral("Lungs"), 1.5, 3, 5, 0);

        DiagramParams *set = data.diagramParams();
        set->load(QStringLiteral("energy/diagram"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        QCOMPARE(set->hs(), 42.0);
        QCOMPARE(set->rightValues().size(), 2);
        const DiagramParam *liver = set->rightValues().at(1);
        QCOMPARE(liver->name(), QStringLiteral("Liver"));
        QCOMPARE(liver->value(), 4.0);
        QCOMPARE(liver->valueI(), 40.0);
        // The stored finger number 7 is read as FINGER_3L.
        QCOMPARE(liver->finger(), FingerType::FINGER_3L);
        QCOMPARE(liver->sector(), 5);
        QCOMPARE(liver->parent(), set);
        // Means use only the kept items: (2 + 4) / 2 = 3 and (20 + 40) / 2 = 30; the unnamed
        // item's 100 does not count.
        QCOMPARE(set->rightValue(), 3.0);
        QCOMPARE(set->rightValueI(), 30.0);
        QCOMPARE(set->leftValues().size(), 1);
        QCOMPARE(set->leftValue(), 1.5);
        QCOMPARE(set->leftValueI(), 3.0);

        // Scripts read the lists by position only.
        QQmlListProperty<DiagramParam> list = set->rightValuesProperty();
        // The list is read through its count and at functions; append is null, so scripts cannot
        // add items.
        QCOMPARE(list.count(&list), 2);
        QCOMPARE(list.at(&list, 1), liver);
        QVERIFY(!list.append);
    }

    // The name comes from "NameW" for a person whose sex is not 0; the values never do.
    void wNames_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<bool>("hasW");
        QTest::addColumn<QString>("name");

        // Sex 0 always uses Name0; sex 1 uses NameW0 only when that leaf is present.
        QTest::newRow("sex 0") << 0 << true << "Prostate";
        QTest::newRow("sex 1 with W") << 1 << true << "Mammary glands";
        QTest::newRow("sex 1 without W") << 1 << false << "Prostate";
    }

    void wNames()
    {
        QFETCH(int, sex);
        QFETCH(bool, hasW);
        QFETCH(QString, name);

        DataFile data;
        // The sex must be set before load(), because the name is chosen while loading.
        data.setUserSex(sex);
        LVDNode *left = makeNode(data, QStringLiteral("energy/diagram/left"));
        left->setInt(QStringLiteral("count"), 1);
        addItem(left, 0, QStringLiteral("Prostate"), 5, 6, 1, 2);
        if (hasW) {
            left->setString(QStringLiteral("NameW0"), QStringLiteral("Mammary glands"));
            // ValueW0 is written but never read: the value stays 5.
            left->setDouble(QStringLiteral("ValueW0"), 99);
        }
        DiagramParams *set = data.diagramParams();
        set->load(QStringLiteral("energy/diagram"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(set->leftValues().size(), 1);
        QCOMPARE(set->leftValues().first()->name(), name);
        QCOMPARE(set->leftValues().first()->value(), 5.0);
    }

    void namesAreTranslated()
    {
        DiagramNamesTranslator translator;
        // Installed before load() and removed before the comparisons, which shows the translation
        // is fixed into the item when it is loaded.
        QCoreApplication::installTranslator(&translator);
        DataFile data;
        LVDNode *left = makeNode(data, QStringLiteral("energy/diagram/left"));
        left->setInt(QStringLiteral("count"), 2);
        addItem(left, 0, QStringLiteral("Heart"), 1, 1, 0, 0);
        addItem(left, 1, QStringLiteral("Spleen"), 1, 1, 0, 0);
        DiagramParams *set = data.diagramParams();
        set->load(QStringLiteral("energy/diagram"), ExperimentTypes::FULL_SCAN);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(set->leftValues().at(0)->name(), QStringLiteral("Herz"));
        QCOMPARE(set->leftValues().at(1)->name(), QStringLiteral("Spleen")); // shown as stored
    }

    // A count that is not positive gives an empty side; a huge one does not run away.
    void counts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("items");
        // A count of zero or below gives no items; a count far above the stored items still gives
        // only the one item that exists.
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("larger than the items") << 2000000000 << 1;
    }

    void counts()
    {
        QFETCH(int, count);
        QFETCH(int, items);
        DataFile data;
        LVDNode *right = makeNode(data, QStringLiteral("energy/diagram/right"));
        right->setInt(QStringLiteral("count"), count);
        addItem(right, 0, QStringLiteral("Heart"), 1, 1, 0, 0);
        DiagramParams *set = data.diagramParams();
        set->load(QStringLiteral("energy/diagram"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(set->rightValues().size(), items);
    }

    void reloadSignalsAndMissingNode()
    {
        DataFile data;
        LVDNode *left = makeNode(data, QStringLiteral("energy/diagram/left"));
        left->setInt(QStringLiteral("count"), 1);
        addItem(left, 0, QStringLiteral("Heart"), 3, 1, 0, 0);
        makeNode(data, QStringLiteral("energy/diagram/common"))->setDouble(QStringLiteral("hs"), 5);
        DiagramParams *set = data.diagramParams();
        QSignalSpy lists(set, &DiagramParams::leftValuesChanged);
        QSignalSpy rightLists(set, &DiagramParams::rightValuesChanged);
        QSignalSpy means(set, &DiagramParams::leftValueChanged);
        QSignalSpy hs(set, &DiagramParams::hsChanged);

        set->load(QStringLiteral("energy/diagram"), ExperimentTypes::FULL_SCAN);
        QPointer<DiagramParam> first = set->leftValues().first();
        set->load(QStringLiteral("energy/diagram"), ExperimentTypes::FULL_SCAN);
        // Both list signals fire on each load, even for the empty right side, while the mean and
        // hs signals fire once because their values do not change.
        QCOMPARE(lists.count(), 2);
        QCOMPARE(rightLists.count(), 2);
        QCOMPARE(means.count(), 1);
        QCOMPARE(hs.count(), 1);
        // The QPointer is null: every load deletes the old items and makes new ones.
        QVERIFY(first.isNull()); // every load replaces the items

        set->load(QStringLiteral("energy/none"), ExperimentTypes::FULL_SCAN);
        // A missing path turns loaded off but keeps the items and hs from the last good load.
        QVERIFY(!set->loaded());
        QCOMPARE(set->leftValues().size(), 1);
        QCOMPARE(set->hs(), 5.0);

        // A node without "common" keeps hs.
        makeNode(data, QStringLiteral("other/diagram/left"));
        // An empty "left" node is enough to load: loaded turns on, the side is emptied and its
        // mean drops to 0.
        set->load(QStringLiteral("other/diagram"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        QCOMPARE(set->hs(), 5.0);
        QVERIFY(set->leftValues().isEmpty());
        QCOMPARE(set->leftValue(), 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_DiagramParams)
#include "tst_diagramparams.moc"
