/*
 * Tests how OrgansParams loads the groups under "energy/organs" (organs, systems, meridians,
 * doshas, vertebras, teeth) from numbered leaves such as Name0, Left_value0 and Right_value0. Side
 * values and their marker values are turned into a value, two sides, a pair flag and a balance.
 * Meridians are reordered by their daily maximum, and tooth references are remapped to that new
 * order. "|"-separated position lists link items across groups, and "W" groups are chosen by user
 * sex. Every case builds its nodes with makeNode and addItem, calls load on the parent path, and
 * then reads lists, derived means and signal counts.
 */
#include "data/datafile.h"
#include "params/organsparams.h"
#include "paramstesttools.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Adds item i with a name and two side values (a side is left out when its value is NaN).
void addItem(LVDNode *node, int i, const QString &name, double left, double right)
{
    // The item's number is appended to every leaf name, so item 3 writes Name3, Left_value3 and
    // Right_value3.
    const QString n = QString::number(i);
    node->setString(QStringLiteral("Name") + n, name);
    // NaN stands for "write no leaf", so a case can test a side that is absent apart from a side
    // that holds a marker value.
    if (!qIsNaN(left))
        node->setDouble(QStringLiteral("Left_value") + n, left);
    if (!qIsNaN(right))
        node->setDouble(QStringLiteral("Right_value") + n, right);
}

// The twelve meridian names in the order the tests store them. Positions 0 and 4 are Heart and
// Kidneys, which the tooth references rely on.
const char *meridianNames[12] = { "Yin of Heart",
                                  "Yin of Lungs",
                                  "Yin of Liver",
                                  "Yin of Spleen",
                                  "Yin of Kidneys",
                                  "Yin of Pericardium",
                                  "Yang of Small intestine",
                                  "Yang of Large intestine",
                                  "Yang of Gallbladder",
                                  "Yang of Stomach",
                                  "Yang of Triple warmer",
                                  "Yang of Bladder" };

// Collects names in list order, so a whole ordering can be checked with one QCOMPARE.
QStringList namesOf(const QVector<System *> &items)
{
    QStringList names;
    for (const System *item : items)
        names.append(item->name());
    return names;
}

} // namespace

class tst_OrgansParams : public QObject
{
    Q_OBJECT

private slots:
    // Side values at and around the markers of a missing side (-90000) and of a side that does
    // not exist (-900000); the balance defaults to 100 minus the sides' asymmetry for a pair.
    void sides_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        // NaN leaves Disbalance0 out, so the balance has to be derived from the sides.
        QTest::addColumn<double>("disbalance"); // NaN: no leaf
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("leftValue");
        QTest::addColumn<double>("rightValue");
        QTest::addColumn<bool>("isPair");
        QTest::addColumn<double>("balance");

        const double none = qQNaN();
        // The value is the mean of the sides: (2 + 4) / 2 = 3. The gap of 2 is two thirds of that
        // mean, so the balance is 100 - 66.67 ≈ 33.33.
        QTest::newRow("both sides")
            << 2.0 << 4.0 << none << 3.0 << 2.0 << 4.0 << true << 100 - 400.0 / 6;
        // A stored disbalance replaces the computed asymmetry, giving a balance of 100 - 10 = 90.
        QTest::newRow("stored disbalance")
            << 2.0 << 4.0 << 10.0 << 3.0 << 2.0 << 4.0 << true << 90.0;
        // A side at or below -90000 counts as missing. It reads 0, the value comes from the other
        // side alone, the item stays a pair, and the balance drops to 0.
        QTest::newRow("left missing")
            << -99999.0 << 3.0 << none << 3.0 << 0.0 << 3.0 << true << 0.0;
        QTest::newRow("left at the missing marker")
            << -90000.0 << 5.0 << none << 5.0 << 0.0 << 5.0 << true << 0.0;
        // -89999 is above the marker, so both sides count and the value is their mean, (-89999 +
        // 89999) / 2 = 0.
        QTest::newRow("left just above the marker")
            << -89999.0 << 89999.0 << none << 0.0 << -89999.0 << 89999.0 << true << 0.0;
        QTest::newRow("right missing")
            << 6.0 << -99999.0 << none << 6.0 << 6.0 << 0.0 << true << 0.0;
        QTest::newRow("both missing")
            << -99999.0 << -99999.0 << none << 0.0 << 0.0 << 0.0 << true << 0.0;
        // A side at or below -900000 does not exist. The item stops being a pair, its value is the
        // remaining side, and its balance is 100 when no disbalance is stored.
        QTest::newRow("no left side")
            << -999999.0 << 4.0 << none << 4.0 << 0.0 << 4.0 << false << 100.0;
        QTest::newRow("left at the no-side marker")
            << -900000.0 << 4.0 << none << 4.0 << 0.0 << 4.0 << false << 100.0;
        // A stored disbalance still applies to a single-sided item: 100 - 20 = 80.
        QTest::newRow("no right side")
            << 3.0 << -999999.0 << 20.0 << 3.0 << 3.0 << 0.0 << false << 80.0;
        QTest::newRow("no sides") << -999999.0 << -999999.0 << none << 0.0 << 0.0 << 0.0 << false
                                  << 100.0;
        // With no value leaves at all, both sides read 0 just like missing sides, and the item
        // stays a pair with balance 0.
        QTest::newRow("no value leaves")
            << none << none << none << 0.0 << 0.0 << 0.0 << true << 0.0;
    }

    void sides()
    {
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(double, disbalance);
        QFETCH(double, value);
        QFETCH(double, leftValue);
        QFETCH(double, rightValue);
        QFETCH(bool, isPair);
        QFETCH(double, balance);

        DataFile data;
        LVDNode *organs = makeNode(data, QStringLiteral("energy/organs/organs"));
        // Organs and systems get the same leaves, so both groups are held to the same side and
        // balance rules.
        addItem(organs, 0, QStringLiteral("Heart"), left, right);
        LVDNode *systems = makeNode(data, QStringLiteral("energy/organs/systems"));
        addItem(systems, 0, QStringLiteral("Circulation"), left, right);
        if (!qIsNaN(disbalance)) {
            organs->setDouble(QStringLiteral("Disbalance0"), disbalance);
            systems->setDouble(QStringLiteral("Disbalance0"), disbalance);
        }
        OrgansParams *set = data.organsParams();
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        QCOMPARE(set->organs().size(), 1);
        QCOMPARE(set->systems().size(), 1);

        const Organ *organ = set->organs().first();
        QCOMPARE(organ->value(), value);
        QCOMPARE(organ->leftValue(), leftValue);
        QCOMPARE(organ->rightValue(), rightValue);
        QCOMPARE(organ->isPair(), isPair);
        // Compared with a tolerance because 100 - 400/6 is not exact in floating point. On failure
        // the actual balance is printed.
        QVERIFY2(qAbs(organ->balance() - balance) < 1e-9,
                 qPrintable(QString::number(organ->balance())));
        const System *system = set->systems().first();
        QCOMPARE(system->value(), value);
        QCOMPARE(system->isPair(), isPair);
        QVERIFY(qAbs(system->balance() - balance) < 1e-9);
    }

    // Reading goes by index and stops at the first index without a Name leaf. An empty name is
    // skipped but does not stop the walk, so indexes 0 and 2 are read, 3 has no name, and 4 is
    // never reached.
    void itemsEndAtTheFirstMissingName()
    {
        DataFile data;
        LVDNode *organs = makeNode(data, QStringLiteral("energy/organs/organs"));
        addItem(organs, 0, QStringLiteral("A"), 1, 1);
        organs->setString(QStringLiteral("Name1"), QString()); // present but empty: skipped
        addItem(organs, 2, QStringLiteral("C"), 1, 1);
        addItem(organs, 4, QStringLiteral("E"), 1, 1); // after the gap at 3: never read
        OrgansParams *set = data.organsParams();
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(set->organs().size(), 2);
        QCOMPARE(set->organs().at(1)->name(), QStringLiteral("C"));
    }

    // With all twelve meridians present, the list is reordered by daily maximum whatever order
    // they were stored in. Stored positions in tooth references are mapped to the new order, and
    // positions outside 0..11 are dropped.
    void meridiansInTheOrderOfTheirDailyMaximum()
    {
        DataFile data;
        makeNode(data, QStringLiteral("energy/organs/organs"));
        LVDNode *meridians = makeNode(data, QStringLiteral("energy/organs/meridians"));
        for (int i = 0; i < 12; ++i)
            addItem(meridians, i, QLatin1String(meridianNames[i]), i, i);
        LVDNode *teeth = makeNode(data, QStringLiteral("energy/organs/teeth"));
        addItem(teeth, 0, QStringLiteral("Tooth 11"), 1, 1);
        // Tooth 0's meridians as stored positions separated by "|".
        teeth->setString(QStringLiteral("meridians0"), QStringLiteral("0|4|12"));
        OrgansParams *set = data.organsParams();
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);

        const QStringList expected = { "Yin of Lungs",        "Yang of Large intestine",
                                       "Yang of Stomach",     "Yin of Spleen",
                                       "Yin of Heart",        "Yang of Small intestine",
                                       "Yang of Bladder",     "Yin of Kidneys",
                                       "Yin of Pericardium",  "Yang of Triple warmer",
                                       "Yang of Gallbladder", "Yin of Liver" };
        QCOMPARE(namesOf(set->meridians()), expected);
        for (const System *meridian : set->meridians()) {
            // Every known meridian description has exactly two parts around "<!-- sep -->", and
            // the first part holds the control list.
            const QStringList parts = meridian->description().split(QStringLiteral("<!-- sep -->"));
            QCOMPARE(parts.size(), 2);
            QVERIFY(parts.first().contains(QStringLiteral("Control:<br />- ")));
        }
        // Heart (stored 0) and Kidneys (stored 4) now stand at 4 and 7; 12 points nowhere.
        QCOMPARE(set->teeths().first()->meridians(), QVector<int>({ 4, 7 }));
        QCOMPARE(set->toothMeridianNames(0),
                 QStringList({ QStringLiteral("Yin of Heart"), QStringLiteral("Yin of Kidneys") }));
        // A tooth index outside the list gives an empty name list.
        QVERIFY(set->toothMeridianNames(-1).isEmpty());
        QVERIFY(set->toothMeridianNames(1).isEmpty());
        // The mid energy is the mean of the meridian values 0..11, which is 5.5.
        QCOMPARE(set->midEnergyMeridians(), 5.5);
    }

    // When one of the twelve names is empty, only eleven meridians load and they keep their stored
    // order. The tooth positions 0 and 4 still come out as 4 and 7.
    void elevenMeridiansKeepTheirOrder()
    {
        DataFile data;
        makeNode(data, QStringLiteral("energy/organs/organs"));
        LVDNode *meridians = makeNode(data, QStringLiteral("energy/organs/meridians"));
        for (int i = 0; i < 11; ++i)
            addItem(meridians, i, QLatin1String(meridianNames[i]), 1, 1);
        addItem(meridians, 11, QStringLiteral("Unknown meridian"), 1, 1);
        // Overwrites the twelfth name with an empty string so that item is skipped.
        meridians->setString(QStringLiteral("Name11"), QString());
        LVDNode *teeth = makeNode(data, QStringLiteral("energy/organs/teeth"));
        addItem(teeth, 0, QStringLiteral("Tooth"), 1, 1);
        teeth->setString(QStringLiteral("meridians0"), QStringLiteral("0|4|12"));
        OrgansParams *set = data.organsParams();
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(set->meridians().size(), 11);
        QCOMPARE(set->meridians().first()->name(), QStringLiteral("Yin of Heart"));
        QCOMPARE(set->teeths().first()->meridians(), QVector<int>({ 4, 7 }));
    }

    // A name matching no known meridian gets an empty description.
    void unknownMeridianHasNoDescription()
    {
        DataFile data;
        makeNode(data, QStringLiteral("energy/organs/organs"));
        addItem(makeNode(data, QStringLiteral("energy/organs/meridians")), 0,
                QStringLiteral("Yin of Nothing"), 1, 1);
        OrgansParams *set = data.organsParams();
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->meridians().first()->description().isEmpty());
    }

    // The two doshas read values 2 and -2, whose mean gives midEnergyDoshas 0.
    void doshasOnTheDoshaScale()
    {
        DataFile data;
        makeNode(data, QStringLiteral("energy/organs/organs"));
        LVDNode *doshas = makeNode(data, QStringLiteral("energy/organs/doshas"));
        addItem(doshas, 0, QStringLiteral("Vata"), 6, 8);
        addItem(doshas, 1, QStringLiteral("Pitta"), 2, 4);
        // dev and perc are per-item leaves with the item number appended, and only dev0 and perc1
        // are set here.
        doshas->setDouble(QStringLiteral("dev0"), -12.5);
        doshas->setDouble(QStringLiteral("perc1"), 33);
        doshas->setDouble(QStringLiteral("middisbalance"), 15);
        OrgansParams *set = data.organsParams();
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(set->doshas().size(), 2);
        QCOMPARE(set->doshas().at(0)->value(), 2.0);
        QCOMPARE(set->doshas().at(1)->value(), -2.0);
        QCOMPARE(set->doshas().at(0)->dev(), -12.5);
        QCOMPARE(set->doshas().at(1)->perc(), 33.0);
        QCOMPARE(set->midEnergyDoshas(), 0.0);
        // The mid balance is 100 minus the group's "middisbalance" leaf: 100 - 15 = 85.
        QCOMPARE(set->midBalanceDoshas(), 85.0);
    }

    // "|"-separated lists on one group point at items of another by their position in the loaded
    // list.
    void crossReferencesByPosition()
    {
        DataFile data;
        LVDNode *organs = makeNode(data, QStringLiteral("energy/organs/organs"));
        addItem(organs, 0, QStringLiteral("Heart"), 1, 1);
        organs->setInt(QStringLiteral("ShowInOrgans0"), 1);
        addItem(organs, 1, QStringLiteral("Liver"), 1, 1);
        addItem(organs, 2, QStringLiteral("Lungs"), 1, 1);
        organs->setInt(QStringLiteral("ShowInOrgans2"), 1);
        // These three numbers produce a single finger sector, with sector 3, whose parent is the
        // organ itself.
        organs->setString(QStringLiteral("FingersSectors2"), QStringLiteral("1|3|2"));

        LVDNode *systems = makeNode(data, QStringLiteral("energy/organs/systems"));
        addItem(systems, 0, QStringLiteral("No organ list"), 1, 1);
        addItem(systems, 1, QStringLiteral("Listed"), 1, 1);
        // -1 and 7 point outside the three organs and are dropped, while the repeated 2 is kept,
        // giving organs 2, 1, 2.
        systems->setString(QStringLiteral("Organs1"), QStringLiteral("2|-1|7|1|2"));

        LVDNode *vertebras = makeNode(data, QStringLiteral("energy/organs/vertebras"));
        addItem(vertebras, 0, QStringLiteral("C1"), 1, 1);
        vertebras->setString(QStringLiteral("Organs0"), QStringLiteral("1|1|0"));
        addItem(vertebras, 1, QStringLiteral("C2"), 1, 1);

        LVDNode *teeth = makeNode(data, QStringLiteral("energy/organs/teeth"));
        addItem(teeth, 0, QStringLiteral("Tooth 18"), 1, 1);
        teeth->setInt(QStringLiteral("index0"), 18);
        teeth->setString(QStringLiteral("vertebra0"), QStringLiteral("1|0|1|5"));
        teeth->setString(QStringLiteral("Organs0"), QStringLiteral("2|2"));

        OrgansParams *set = data.organsParams();
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);

        const Organ *lungs = set->organs().at(2);
        QCOMPARE(lungs->fingersSectors().size(), 1);
        QCOMPARE(lungs->fingersSectors().first()->finger(), FingerType::FINGER_2R);
        QCOMPARE(lungs->fingersSectors().first()->sector(), 3);
        QCOMPARE(lungs->fingersSectors().first()->parent(), lungs);

        // A missing organ list reads as one 0: the first organ.
        QCOMPARE(set->systems().first()->organs(), QVector<int>({ 0 }));
        QCOMPARE(set->systemOrgans(0), OrgansParams::OrganList({ set->organs().at(0) }));
        QCOMPARE(set->systemOrgans(1),
                 OrgansParams::OrganList(
                     { set->organs().at(2), set->organs().at(1), set->organs().at(2) }));
        // Index -1 selects the organs flagged ShowInOrgans (Heart and Lungs), while -2 and index 2
        // give an empty list.
        QCOMPARE(set->systemOrgans(-1),
                 OrgansParams::OrganList({ set->organs().at(0), set->organs().at(2) }));
        QVERIFY(set->systemOrgans(-2).isEmpty());
        QVERIFY(set->systemOrgans(2).isEmpty());
        // No meridians are loaded, so meridianOrgans has nothing to return.
        QVERIFY(set->meridianOrgans(0).isEmpty());

        // "1|1|0" names Liver once and then Heart, so repeats are collapsed in the name list,
        // unlike systemOrgans. Index -1 again gives the ShowInOrgans organs.
        QCOMPARE(set->vertebraOrganNames(0),
                 QStringList({ QStringLiteral("Liver"), QStringLiteral("Heart") }));
        QCOMPARE(set->vertebraOrganNames(-1),
                 QStringList({ QStringLiteral("Heart"), QStringLiteral("Lungs") }));
        QCOMPARE(set->teeths().first()->index(), 18);
        // "2|2" names Lungs once.
        QCOMPARE(set->toothOrganNames(0), QStringList({ QStringLiteral("Lungs") }));
        // "1|0|1|5" gives C2 then C1: the repeated 1 appears once and 5 is outside the two
        // vertebras.
        QCOMPARE(set->toothVertebraNames(0),
                 QStringList({ QStringLiteral("C2"), QStringLiteral("C1") }));
        QVERIFY(set->toothVertebraNames(-1).isEmpty());
    }

    // The "W" groups are read for a person whose sex is not 0, where they exist.
    void wGroups_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<bool>("hasW");
        QTest::addColumn<QString>("organ");

        // Sex 0 reads the plain groups even though "W" groups exist.
        QTest::newRow("sex 0") << 0 << true << "Prostate";
        QTest::newRow("sex 1 with W") << 1 << true << "Mammary glands";
        // Sex 1 falls back to the plain groups when no "W" node exists.
        QTest::newRow("sex 1 without W") << 1 << false << "Prostate";
    }

    void wGroups()
    {
        QFETCH(int, sex);
        QFETCH(bool, hasW);
        QFETCH(QString, organ);

        DataFile data;
        data.setUserSex(sex);
        addItem(makeNode(data, QStringLiteral("energy/organs/organs")), 0,
                QStringLiteral("Prostate"), 1, 1);
        addItem(makeNode(data, QStringLiteral("energy/organs/systems")), 0, QStringLiteral("S"), 1,
                1);
        if (hasW) {
            addItem(makeNode(data, QStringLiteral("energy/organs/organsW")), 0,
                    QStringLiteral("Mammary glands"), 1, 1);
            addItem(makeNode(data, QStringLiteral("energy/organs/systemsW")), 0,
                    QStringLiteral("SW"), 1, 1);
        }
        OrgansParams *set = data.organsParams();
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(set->organs().first()->name(), organ);
        QCOMPARE(set->systems().first()->name(), QLatin1String(sex != 0 && hasW ? "SW" : "S"));
    }

    void missingGroupsAndNodes()
    {
        DataFile data;
        addItem(makeNode(data, QStringLiteral("energy/organs/organs")), 0, QStringLiteral("A"), 1,
                1);
        addItem(makeNode(data, QStringLiteral("energy/organs/systems")), 0, QStringLiteral("S"), 4,
                6);
        OrgansParams *set = data.organsParams();
        QSignalSpy loaded(set, &OrgansParams::loadedChanged);
        QSignalSpy systems(set, &OrgansParams::systemsChanged);
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        // Systems' mid energy is the mean of 4 and 6, which is 5.
        QCOMPARE(set->midEnergySystems(), 5.0);
        QCOMPARE(set->midBalanceSystems(), 100.0); // no "middisbalance"
        QVERIFY(set->vertebras().isEmpty());
        // A group with no node loads empty, and its mid balance is 0 rather than the 100 used when
        // only "middisbalance" is missing.
        QCOMPARE(set->midBalanceVertebras(), 0.0);

        // A reload turns loaded off and on again.
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        // Three loadedChanged signals: on for the first load, then off and on for the reload.
        // systemsChanged fires once per successful load.
        QCOMPARE(loaded.count(), 3);
        QCOMPARE(systems.count(), 2);

        // Without the organs node the set is not loaded and keeps its items.
        makeNode(data, QStringLiteral("other/organs/systems"));
        set->load(QStringLiteral("other/organs"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!set->loaded());
        QCOMPARE(set->organs().size(), 1);
        QCOMPARE(set->systems().size(), 1);
        // A second failed load neither clears the items nor emits systemsChanged again.
        set->load(QStringLiteral("nowhere"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!set->loaded());
        QCOMPARE(systems.count(), 2);
    }

    // Scripts walk the lists by position only.
    void listProperties()
    {
        DataFile data;
        addItem(makeNode(data, QStringLiteral("energy/organs/organs")), 0, QStringLiteral("A"), 1,
                1);
        addItem(makeNode(data, QStringLiteral("energy/organs/teeth")), 0, QStringLiteral("T"), 1,
                1);
        OrgansParams *set = data.organsParams();
        set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        // The QML list property gives count and at, has no append so scripts cannot add items, and
        // returns nullptr for a position past the end.
        QQmlListProperty<Tooth> teeth = set->teethsProperty();
        QCOMPARE(teeth.count(&teeth), 1);
        QCOMPARE(teeth.at(&teeth, 0), set->teeths().first());
        QVERIFY(!teeth.append);
        QQmlListProperty<Organ> organs = set->organsProperty();
        QCOMPARE(organs.at(&organs, 5), nullptr);
        QCOMPARE(set->teeths().first()->property("meridians").value<QVector<int>>(),
                 QVector<int>({ 4 })); // a missing list reads as one 0: the heart, now at 4
    }
};

QTEST_GUILESS_MAIN(tst_OrgansParams)
#include "tst_organsparams.moc"
