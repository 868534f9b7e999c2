/*
 * Tests the calibration set of a data file: its constructor values, the values load writes when
 * leaves are missing, how the stored DeviceType string maps to a DeviceInfo the set owns, and
 * which signals a repeated or failed load emits.
 */
#include "data/datafile.h"
#include "params/calibrationparams.h"
#include "paramstesttools.h"

#include <QSignalSpy>
#include <QtTest>

class tst_CalibrationParams : public QObject
{
    Q_OBJECT

private slots:
    void constructionAndLoadDefaultsDiffer()
    {
        DataFile data;
        CalibrationParams *set = data.calibrationParams();
        QCOMPARE(set->energyMultiplier(), 1.0);
        QCOMPARE(set->midIntensity(), 130.0);
        QVERIFY(set->device()->isUnknown());
        // The device object is a child of the set, so the set's QObject tree deletes it.
        QCOMPARE(set->device()->parent(), set);

        makeNode(data, QStringLiteral("energy/calibration/common"));
        set->load(QStringLiteral("energy/calibration"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        // An empty common node gives 0 for both values, not the constructor's 1 and 130, so a file
        // without these leaves reads as zero.
        QCOMPARE(set->energyMultiplier(), 0.0);
        QCOMPARE(set->midIntensity(), 0.0);
        QVERIFY(set->device()->isUnknown());
    }

    // The device type matches one of the names exactly, or is unknown.
    void deviceType_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");

        QTest::newRow("exact") << "LUMIVEX3"
                               << "LUMIVEX3";
        QTest::newRow("emulator") << "EMULATOR"
                                  << "EMULATOR";
        QTest::newRow("letter case") << "Lumivex3"
                                     << "UNKNOWN";
        QTest::newRow("trailing blank") << "LUMIVEX3 "
                                        << "UNKNOWN";
        QTest::newRow("empty") << ""
                               << "UNKNOWN";
        // Characters from a NUL on are dropped before matching, so ZETT followed by NUL and X
        // reads as ZETT.
        QTest::newRow("cut at NUL")
            << QStringLiteral("ZETT") + QChar(0) + QStringLiteral("X") << "ZETT";
    }

    void deviceType()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        DataFile data;
        LVDNode *common = makeNode(data, QStringLiteral("params/calibration/common"));
        common->setString(QStringLiteral("DeviceType"), stored);
        CalibrationParams *set = data.calibrationParams();
        set->load(QStringLiteral("params/calibration"), ExperimentTypes::STRESSTEST_SCAN);
        QCOMPARE(set->device()->name(), name);
    }

    void reloadSignals()
    {
        DataFile data;
        LVDNode *common = makeNode(data, QStringLiteral("fingerlist/calibration/common"));
        common->setString(QStringLiteral("DeviceType"), QStringLiteral("LUMIVEX2"));
        common->setDouble(QStringLiteral("EnergyMultiplier"), 1.75);
        common->setDouble(QStringLiteral("MidIntensity"), 121.5);
        CalibrationParams *set = data.calibrationParams();
        QSignalSpy device(set->device(), &DeviceInfo::deviceChanged);
        QSignalSpy multiplier(set, &CalibrationParams::energyMultiplierChanged);
        QSignalSpy mid(set, &CalibrationParams::midIntensityChanged);
        QSignalSpy loaded(set, &CalibrationParams::loadedChanged);

        // On two identical loads deviceChanged fires each time, while the value signals and loaded
        // fire only on the first.
        set->load(QStringLiteral("fingerlist/calibration"), ExperimentTypes::ONEFINGER_SCAN);
        set->load(QStringLiteral("fingerlist/calibration"), ExperimentTypes::ONEFINGER_SCAN);
        QCOMPARE(set->energyMultiplier(), 1.75);
        QCOMPARE(set->midIntensity(), 121.5);
        QVERIFY(set->device()->isLX2());
        QCOMPARE(device.count(), 2); // every load, also with the same device
        QCOMPARE(multiplier.count(), 1);
        QCOMPARE(mid.count(), 1);
        QCOMPARE(loaded.count(), 1);

        // The tree has no energy/calibration node, so this load fails. loaded flips back to false,
        // while the values and the device of the last load stay.
        set->load(QStringLiteral("energy/calibration"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!set->loaded());
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(device.count(), 2);
        QCOMPARE(set->energyMultiplier(), 1.75);
    }
};

QTEST_GUILESS_MAIN(tst_CalibrationParams)
#include "tst_calibrationparams.moc"
