/*
 * Exercises ParamsBase as a child of a DataFile: sex and age are read from the parent experiment
 * both directly and through Qt properties, loadedChanged fires only through setLoaded or the
 * property and only on a real change, DataFile::reset clears the loaded flag in sets anywhere
 * below it, and loading prefers a "W" leaf when sex is not 0.
 */
#include "data/datafile.h"
#include "data/paramsbase.h"
#include "probeparams.h"

#include <QSignalSpy>
#include <QtTest>

class tst_ParamsBase : public QObject
{
    Q_OBJECT

private slots:
    void sexAndAgeFollowTheExperiment()
    {
        DataFile data;
        ParamsBase set(&data);
        QCOMPARE(set.parent(), &data);
        QCOMPARE(set.sex(), 0);
        QCOMPARE(set.property("sex").toInt(), 0);
        data.setUserSex(1);
        QCOMPARE(set.sex(), 1);
        QCOMPARE(set.property("sex").toInt(), 1);

        QCOMPARE(set.age(), DataFile::unknownAge);
        data.setUserBirthday(QDate(1980, 5, 5));
        data.setCreated(QDateTime(QDate(2020, 1, 1), QTime(), Qt::UTC));
        // 40 is expected although the May birthday falls after the January creation date.
        QCOMPARE(set.property("age").toInt(), 40);
    }

    void loadedFlag()
    {
        DataFile data;
        ParamsBase set(&data);
        QSignalSpy changed(&set, &ParamsBase::loadedChanged);
        QVERIFY(!set.loaded());

        set.load(QStringLiteral("energy/params"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set.loaded());
        QCOMPARE(changed.count(), 0); // the base load says nothing

        set.setLoaded(true);
        QCOMPARE(changed.count(), 0);
        // Writing the property goes through the setter: the change from true to false emits once,
        // while the earlier setLoaded(true) on an already loaded set and the next setLoaded(false)
        // emit nothing.
        QVERIFY(set.setProperty("loaded", false));
        QCOMPARE(changed.count(), 1);
        set.setLoaded(false);
        QCOMPARE(changed.count(), 1);
    }

    void resetClearsEverySet()
    {
        DataFile data;
        auto *direct = new ParamsBase(&data);
        // A set further down the object tree is reached as well.
        auto *holder = new QObject(&data);
        auto *nested = new ParamsBase(&data);
        // Reparenting makes the set a grandchild of the DataFile, so reset has to reach beyond its
        // direct children.
        nested->setParent(holder);
        direct->setLoaded(true);
        nested->setLoaded(true);
        QSignalSpy directChanged(direct, &ParamsBase::loadedChanged);

        data.reset();
        QVERIFY(!direct->loaded());
        QVERIFY(!nested->loaded());
        // Reset emits loadedChanged once for a set it clears.
        QCOMPARE(directChanged.count(), 1);
    }

    // The "W" rule: a person whose sex is not 0 reads the "W" leaf where it exists.
    void wLeaves_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<bool>("withVariant");
        QTest::addColumn<double>("resilience");
        QTest::newRow("sex 0") << 0 << true << 0.5;
        QTest::newRow("sex 1") << 1 << true << 0.75;
        QTest::newRow("sex 2") << 2 << true << 0.75;
        // Without a ResilienceW leaf the plain Resilience value 0.5 is read even for sex 1.
        QTest::newRow("sex 1, no variant") << 1 << false << 0.5;
    }
    void wLeaves()
    {
        QFETCH(int, sex);
        QFETCH(bool, withVariant);
        QFETCH(double, resilience);

        ProbeDataFile data;
        data.setString(QStringLiteral("energy/params/common"), QStringLiteral("Resilience"),
                       QStringLiteral("0.5"));
        if (withVariant)
            data.setString(QStringLiteral("energy/params/common"), QStringLiteral("ResilienceW"),
                           QStringLiteral("0.75"));
        data.setUserSex(sex);
        data.analysisBefore->load(QStringLiteral("energy/params"), ExperimentTypes::FULL_SCAN);
        QVERIFY(data.analysisBefore->loaded());
        QCOMPARE(data.analysisBefore->resilience, resilience);
    }
};

QTEST_GUILESS_MAIN(tst_ParamsBase)
#include "tst_paramsbase.moc"
