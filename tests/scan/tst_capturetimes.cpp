/*
 * Tests CaptureTimes, which keeps its timing values in two stored generations (the LX1 and LX2
 * keys of the [captimes] group). loadFromConfig makes the first generation active, applyDefaults
 * picks a generation, and numSkipPoints is derived as numSkipTime divided by the active capture
 * delay. Each test gets a fresh temporary config file and a reset UserData, so the only inputs are
 * account options passed through readFunctions and ini text written by writeIni. The expectations
 * show which stored values are refused and fall back to defaults, and which values saveToConfig
 * writes back.
 */
#include "core/appconfig.h"
#include "scan/capturetimes.h"
#include "web/userdata.h"

#include <QtTest>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

class tst_CaptureTimes : public QObject
{
    Q_OBJECT

private slots:
    // A new temporary directory per test means the config path names a file with nothing stored
    // yet, so every value starts at its default. The singletons are rebuilt so nothing carries
    // over from the previous test.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        AppConfig::destroyInstance();
        AppConfig::instance()->load(path());
        UserData::instance()->reset();
    }
    void cleanup()
    {
        // The config instance is destroyed before the directory goes, because destroying it writes
        // the file, and that needs the directory to still exist.
        AppConfig::destroyInstance();
        UserData::instance()->reset();
        m_dir.reset();
    }

    void defaultsPerGeneration_data()
    {
        QTest::addColumn<int>("version"); // 0: no applyDefaults at all
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("energyWait");
        QTest::addColumn<int>("skipPoints");
        // With the first generation or none applied, 180000 ms of skip time over a 5000 ms delay
        // gives 36 points. Over the later generations' 1000 ms delay it gives 180.
        QTest::newRow("constructed") << 0 << 5000 << 5000 << 36;
        QTest::newRow("first generation") << 1 << 5000 << 5000 << 36;
        QTest::newRow("second generation") << 2 << 1000 << 0 << 180;
        QTest::newRow("third generation") << 3 << 1000 << 0 << 180;
    }
    void defaultsPerGeneration()
    {
        QFETCH(int, version);
        CaptureTimes times;
        times.loadFromConfig(); // nothing stored: the same defaults
        if (version)
            times.applyDefaults(version);
        QTEST(times.captureDelayTime(), "delay");
        QTEST(times.energyWaitTime(), "energyWait");
        QTEST(times.numSkipPoints(), "skipPoints");
        // Skip time, preview points and the one-finger minimum are the same for every generation
        // row.
        QCOMPARE(times.numSkipTime(), 180000);
        QCOMPARE(times.numSkipPreviewPointsEnvironment(), 5);
        QCOMPARE(times.oneFingerMinImages(), 4);
    }

    void accountOptionsAreTheDefaults()
    {
        UserData::instance()->readFunctions(QJsonDocument::fromJson(R"({"functions":{"scan":
            {"environment_skip_time":60000,"one_finger_min_images":7}}})")
                                                .object());
        CaptureTimes times;
        QCOMPARE(times.numSkipTime(), 60000);
        // The account's 60000 ms skip time over the default 5000 ms delay gives 12 points.
        QCOMPARE(times.numSkipPoints(), 12);
        QCOMPARE(times.oneFingerMinImages(), 7);
        // The 0 is stored after the account options are read, which shows that the fallback is the
        // account's 7 and not the built-in 4.
        writeIni("[captimes]\noneFingerMinImages=0\n");
        times.loadFromConfig();
        QCOMPARE(times.oneFingerMinImages(), 7); // out of range: the account's default
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("energyWait");
        QTest::addColumn<int>("skipPoints");
        QTest::addColumn<int>("previewPoints");
        // Non-positive LX2 delays are refused and 1000 stays. An LX2 wait of 0 is kept and -1
        // falls back to 0. A 2000 ms delay halves the points to 180000 / 2000 = 90.
        QTest::newRow("later delay 0") << "captureDelayTimeLX2=0" << 2 << 1000 << 0 << 180 << 5;
        QTest::newRow("later delay -5") << "captureDelayTimeLX2=-5" << 2 << 1000 << 0 << 180 << 5;
        QTest::newRow("later wait 0 stays")
            << "energyWaitTimeLX2=0\ncaptureDelayTimeLX2=2000" << 2 << 2000 << 0 << 90 << 5;
        QTest::newRow("later wait -1") << "energyWaitTimeLX2=-1" << 2 << 1000 << 0 << 180 << 5;
        QTest::newRow("later wait 300") << "energyWaitTimeLX2=300" << 2 << 1000 << 300 << 180 << 5;
        // A skip time of 0 is refused and 180000 stays, giving 36. LX1 values are active straight
        // after loading, so a 3000 ms delay gives 60 points without applyDefaults. An LX1 wait of
        // 0 is refused, unlike the LX2 one.
        QTest::newRow("skip time 60000") << "numSkipTime=60000" << 0 << 5000 << 5000 << 12 << 5;
        QTest::newRow("skip time 0") << "numSkipTime=0" << 0 << 5000 << 5000 << 36 << 5;
        QTest::newRow("first delay 0") << "captureDelayTimeLX1=0" << 1 << 5000 << 5000 << 36 << 5;
        QTest::newRow("first delay 3000")
            << "captureDelayTimeLX1=3000\nenergyWaitTimeLX1=2000" << 0 << 3000 << 2000 << 60 << 5;
        QTest::newRow("first wait 0") << "energyWaitTimeLX1=0" << 1 << 5000 << 5000 << 36 << 5;
        // Negative preview counts fall back to 5, while 9 is kept.
        QTest::newRow("preview -2")
            << "numSkipPreviewPointsEnvironment=-2" << 0 << 5000 << 5000 << 36 << 5;
        QTest::newRow("preview 9")
            << "numSkipPreviewPointsEnvironment=9" << 0 << 5000 << 5000 << 36 << 9;
    }
    void storedValues()
    {
        QFETCH(QString, ini);
        QFETCH(int, version);
        // Each row stores one or two keys of the group; every other key stays at its default.
        writeIni("[captimes]\n" + ini + "\n");
        CaptureTimes times;
        times.loadFromConfig();
        if (version)
            times.applyDefaults(version);
        QTEST(times.captureDelayTime(), "delay");
        QTEST(times.energyWaitTime(), "energyWait");
        QTEST(times.numSkipPoints(), "skipPoints");
        QTEST(times.numSkipPreviewPointsEnvironment(), "previewPoints");
    }

    // numSkipPoints is recomputed whenever the skip time or the delay changes. Its signal fires
    // before the signal of the value that was set, and only when the integer quotient changes.
    void skipPointsFollowTimeAndDelay()
    {
        CaptureTimes times;
        QStringList order;
        // Reading the points inside the slot shows that the new value is already in place when the
        // signal fires.
        connect(&times, &CaptureTimes::numSkipPointsChanged, this,
                [&] { order << QStringLiteral("points %1").arg(times.numSkipPoints()); });
        connect(&times, &CaptureTimes::numSkipTimeChanged, this, [&] { order << "time"; });
        connect(&times, &CaptureTimes::captureDelayTimeChanged, this, [&] { order << "delay"; });
        times.setNumSkipTime(180000); // unchanged: nothing
        QVERIFY(order.isEmpty());
        times.setNumSkipTime(90000);
        QCOMPARE(order, QStringList({ "points 18", "time" }));
        order.clear();
        times.setCaptureDelayTime(4000); // 90000 / 4000 = 22 (integer division)
        QCOMPARE(order, QStringList({ "points 22", "delay" }));
        order.clear();
        times.setCaptureDelayTime(4001); // still 22: only the delay changes
        QCOMPARE(order, QStringList({ "delay" }));
    }

    void nonPositiveDelayIsRefused_data()
    {
        QTest::addColumn<int>("delay");
        QTest::newRow("0") << 0;
        QTest::newRow("-1000") << -1000;
    }
    // Both the active setter and the LX2 setter ignore 0 and negative delays without emitting a
    // signal, and the values and the 36 points stay as constructed.
    void nonPositiveDelayIsRefused()
    {
        QFETCH(int, delay);
        CaptureTimes times;
        QSignalSpy changed(&times, &CaptureTimes::captureDelayTimeChanged);
        QSignalSpy changedLX2(&times, &CaptureTimes::captureDelayTimeLX2Changed);
        times.setCaptureDelayTime(delay);
        times.setCaptureDelayTimeLX2(delay);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(changedLX2.count(), 0);
        QCOMPARE(times.captureDelayTime(), 5000);
        QCOMPARE(times.captureDelayTimeLX2(), 1000);
        QCOMPARE(times.numSkipPoints(), 36);
    }

    void savedInTheGroup()
    {
        CaptureTimes times;
        times.setNumSkipTime(120000);
        times.setCaptureDelayTimeLX2(2500);
        times.setNumSkipPreviewPointsEnvironment(3);
        times.setOneFingerMinImages(6);
        // These two active setters run after the stored ones so the file can show they are not
        // written.
        times.setEnergyWaitTime(777); // the active values are not stored
        times.setCaptureDelayTime(4000);
        times.saveToConfig();
        AppConfig::destroyInstance(); // flushes the file
        AppConfig::instance()->load(path());

        // Python's configparser, with optionxform set to str to keep the keys' case, reads the
        // group as it sits on disk rather than through AppConfig; python3 must be on the path.
        QProcess python;
        python.start("python3",
                     { "-c",
                       "import configparser,sys; c=configparser.ConfigParser(); "
                       "c.optionxform=str; c.read(sys.argv[1]); "
                       "print(' '.join(k + '=' + v for k, v in sorted(c['captimes'].items())))",
                       path() });
        QVERIFY(python.waitForFinished(20000));
        QCOMPARE(python.exitCode(), 0);
        // Only generation keys appear: LX1 keeps its defaults, and LX2 has the 2500 ms delay set
        // and its default wait of 0.
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
                 QStringLiteral("captureDelayTimeLX1=5000 captureDelayTimeLX2=2500 "
                                "energyWaitTimeLX1=5000 energyWaitTimeLX2=0 "
                                "numSkipPreviewPointsEnvironment=3 numSkipTime=120000 "
                                "oneFingerMinImages=6"));

        CaptureTimes loaded;
        loaded.loadFromConfig();
        QCOMPARE(loaded.numSkipTime(), 120000);
        QCOMPARE(loaded.captureDelayTime(), 5000); // first generation after loading
        // With the first generation active, 120000 / 5000 = 24. After applyDefaults(2), the stored
        // 2500 ms gives 120000 / 2500 = 48.
        QCOMPARE(loaded.numSkipPoints(), 24);
        loaded.applyDefaults(2);
        QCOMPARE(loaded.captureDelayTime(), 2500);
        QCOMPARE(loaded.numSkipPoints(), 48);
        QCOMPARE(loaded.numSkipPreviewPointsEnvironment(), 3);
        QCOMPARE(loaded.oneFingerMinImages(), 6);
    }

private:
    QString path() const { return m_dir->filePath("config.ini"); }
    // The config instance is destroyed first so that its own write happens before the new text is
    // written, not over it; the file is then loaded afresh.
    void writeIni(const QString &text)
    {
        AppConfig::destroyInstance();
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        AppConfig::instance()->load(path());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(tst_CaptureTimes)
#include "tst_capturetimes.moc"
