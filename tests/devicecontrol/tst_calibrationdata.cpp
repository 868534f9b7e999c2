/*
 * Checks how calibration values are seeded, saved and reloaded per device type and chip id. Each
 * test function gets a config.ini that FreshConfig empties and loads before it and drops after it.
 * The tests cover the defaults load fills in for each generation, a save made before any load, and
 * a round trip. In that round trip a map is applied and saved, the written file is read by
 * Python's configparser, and the values are loaded back.
 */
#include "core/appconfig.h"
#include "freshconfig.h"
#include "devicecontrol/calibrationdata.h"

#include <QtTest>
#include <QProcess>

class tst_CalibrationData : public QObject
{
    Q_OBJECT

private:
    FreshConfig m_config;

private slots:
    void init() { m_config.load(); }
    void cleanup() { m_config.drop(); }

    // ZETT and the emulator share the third-generation values, and an unknown type gets the second
    // generation's values.
    void defaults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("delayTime");
        QTest::addColumn<int>("lowAreaBound");
        QTest::addColumn<int>("pulseK");
        QTest::addColumn<double>("blackLevelStep");
        QTest::addColumn<int>("powerDelta");
        QTest::newRow("ZETT: third generation") << int(DeviceType::ZETT) << 1000 << 12049 << 75 << 1.3 << 15;
        QTest::newRow("emulator: third generation") << int(DeviceType::EMULATOR) << 1000 << 12049 << 75 << 1.3 << 15;
        QTest::newRow("first generation") << int(DeviceType::LUMIVEX) << 5000 << 13000 << 200 << 1.0 << 0;
        QTest::newRow("second generation") << int(DeviceType::LUMIVEX2) << 1000 << 12049 << 500 << 1.0 << 0;
        QTest::newRow("unknown") << int(DeviceType::UNKNOWN) << 1000 << 12049 << 500 << 1.0 << 0;
    }
    void defaults()
    {
        QFETCH(int, type);
        QFETCH(int, delayTime);
        QFETCH(int, lowAreaBound);
        QFETCH(int, pulseK);
        QFETCH(double, blackLevelStep);
        QFETCH(int, powerDelta);
        CalibrationData data;
        data.load(DeviceType::Type(type), QStringLiteral("0A1B"), QStringLiteral("calibration"));
        QCOMPARE(data.intValue("delayTime"), delayTime);
        QCOMPARE(data.intValue("lowAreaBound"), lowAreaBound);
        QCOMPARE(data.intValue("pulseK"), pulseK);
        QCOMPARE(data.doubleValue("blackLevelStep"), blackLevelStep);
        QCOMPARE(data.intValue("powerDelta"), powerDelta);
        // load creates the same 24 named properties for each type, and a name it never set reads
        // as 0.
        QCOMPARE(data.dynamicPropertyNames().size(), 24);
        QCOMPARE(data.intValue("neverSet"), 0);
    }

    // Without a load, save must write no key at the top level and none in calibration__, the group
    // the calibration_TYPE_CHIP pattern gives with both parts empty.
    void saveBeforeLoadWritesNothing()
    {
        CalibrationData data;
        data.applyMap({ { QStringLiteral("targetArea"), 1 } });
        data.save();
        QVERIFY(AppConfig::instance()->childKeys().isEmpty());
        AppConfig::instance()->beginGroup(QStringLiteral("calibration__"));
        QVERIFY(AppConfig::instance()->childKeys().isEmpty());
        AppConfig::instance()->endGroup();
    }

    // A server map changes known values and adds its own names; both are saved into the device's
    // group; a load restores stored values and keeps the added names.
    void serverMapSavedAndReloaded()
    {
        CalibrationData data;
        data.load(DeviceType::LUMIVEX3, QStringLiteral("0A1B"), QStringLiteral("calibration"));
        data.applyMap({ { QStringLiteral("targetArea"), 12000 }, { QStringLiteral("errorcode"), 0 } });
        QCOMPARE(data.intValue("targetArea"), 12000);
        data.save();
        AppConfig::destroyInstance(); // writes the file

        // An independent reader sees the group and both keys.
        QProcess python;
        // optionxform=str keeps the keys' case, and delayTime shows that the untouched default of
        // 1000 was saved as well.
        python.start(QStringLiteral("python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import configparser,sys\n"
                                      "c=configparser.ConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                                      "g=c['calibration_LUMIVEX3_0A1B']\n"
                                      "print(g['targetArea'], g['errorcode'], g['delayTime'])"),
                       m_config.path() });
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("12000 0 1000"));

        // The instance was destroyed to write the file, so it is loaded again from the same path.
        AppConfig::instance()->load(m_config.path());
        // An unsaved change that the next load replaces with the stored 12000, while errorcode,
        // set on this object before, remains.
        data.applyMap({ { QStringLiteral("targetArea"), 11111 } });
        data.load(DeviceType::LUMIVEX3, QStringLiteral("0A1B"), QStringLiteral("calibration"));
        QCOMPARE(data.intValue("targetArea"), 12000);
        QVERIFY(data.dynamicPropertyNames().contains("errorcode"));

        // A fresh object never reads back names outside the known ones.
        CalibrationData fresh;
        fresh.load(DeviceType::LUMIVEX3, QStringLiteral("0A1B"), QStringLiteral("calibration"));
        QVERIFY(!fresh.dynamicPropertyNames().contains("errorcode"));
        QCOMPARE(fresh.settingsGroup(), QStringLiteral("calibration_LUMIVEX3_0A1B"));
    }
};

QTEST_MAIN(tst_CalibrationData)
#include "tst_calibrationdata.moc"
