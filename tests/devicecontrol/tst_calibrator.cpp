/*
 * Checks Calibrator's static helpers and its finishing step. It covers how a result object is
 * built from measured intensities and areas, how the multiplier is stored per chip in AppConfig
 * and survives a reload, and which multipliers are accepted. It also covers when an online or
 * offline calibration is due by UTC day, and how offline results are written as numbered files.
 * init loads a FreshConfig and cleanup drops it around each test function and data row. The finish
 * test runs a real Calibrator against a LocalService and inspects its signals, the stored
 * multiplier, the download folder and both due states together.
 */
#include "../web/localservice.h"

#include "core/appconfig.h"
#include "freshconfig.h"
#include "core/checksums.h"
#include "data/datafile.h"
#include "devicecontrol/calibrator.h"
#include "web/contentsourcemanager.h"

#include <QtTest>
#include <QJsonDocument>

class tst_Calibrator : public QObject
{
    Q_OBJECT

private:
    // Configuration the tests write into; storedMultiplier reuses its path to reload AppConfig
    // from disk.
    FreshConfig m_config;

private slots:
    void init() { m_config.load(); }
    void cleanup() { m_config.drop(); }

    void result_data()
    {
        QTest::addColumn<QList<double>>("intensities");
        QTest::addColumn<QList<int>>("areas");
        QTest::addColumn<QString>("calvalue");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("area");
        // Intensities 60 and 70 average 65, and areas 12000 and 12301 average 12150.5. Every
        // expected multiplier equals 130 divided by the mean intensity, here 130 / 65 = 2. The
        // multiplier is printed with five decimals, while calvalue and area get two.
        QTest::newRow("calvalue 65") << QList<double>{ 60, 70 } << QList<int>{ 12000, 12301 }
                                     << "65.00" << "2.00000" << "12150.50";
        // With no intensities the multiplier falls back to 1 and both means are reported as zero.
        QTest::newRow("no images: multiplier 1") << QList<double>{} << QList<int>{} << "0.00"
                                                 << "1.00000" << "0.00";
        // One intensity of 100 gives 130 / 100 = 1.3 even though no area was kept, so the area
        // mean is zero while the intensity mean is not.
        QTest::newRow("first generation: no areas kept")
            << QList<double>{ 100 } << QList<int>{} << "100.00" << "1.30000" << "0.00";
    }
    void result()
    {
        QFETCH(QList<double>, intensities);
        QFETCH(QList<int>, areas);
        QFETCH(QString, calvalue);
        QFETCH(QString, multiplier);
        QFETCH(QString, area);
        // Chip id and device type are copied into the result unchanged; comparing the whole object
        // also proves no further keys are added.
        const QJsonObject r = Calibrator::makeResult(QStringLiteral("0A1B"),
                                                     QStringLiteral("LUMIVEX3"), intensities, areas);
        QCOMPARE(r, (QJsonObject{ { "chipid", "0A1B" },
                                  { "calvalue", calvalue },
                                  { "multiplier", multiplier },
                                  { "devicetype", "LUMIVEX3" },
                                  { "testobjectarea", area } }));
    }

    void storedMultiplier()
    {
        // A chip that was never calibrated reads as multiplier 1.
        QCOMPARE(Calibrator::multiplier(QStringLiteral("0A1B")), 1.0);
        // Arguments are chip, online date, offline date and multiplier; 130 / 65 stores exactly 2.
        Calibrator::saveCalibration(QStringLiteral("0A1B"), 0, 1700000000, 130.0 / 65.0);
        QCOMPARE(Calibrator::multiplier(QStringLiteral("0A1B")), 2.0);
        // Multipliers are kept per chip id, so a neighbouring id still reads 1.
        QCOMPARE(Calibrator::multiplier(QStringLiteral("0A1C")), 1.0);
        // Dropping the singleton and loading the same file proves the value reached the
        // configuration file, not only memory.
        AppConfig::destroyInstance();
        AppConfig::instance()->load(m_config.path());
        QCOMPARE(Calibrator::multiplier(QStringLiteral("0A1B")), 2.0);
        // The offline date is stored under a key suffixed with the chip id.
        QCOMPARE(AppConfig::instance()->int64Value(QStringLiteral("calibration/dateOffline_0A1B")),
                 qint64(1700000000));
    }

    void multiplierRange_data()
    {
        QTest::addColumn<double>("multiplier");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("2") << 2.0 << true;
        QTest::newRow("1") << 1.0 << true;
        // 130 / 0.5 = 260, what a nearly dark test object yields, is out of range.
        QTest::newRow("dark cylinder") << 130.0 / 0.5 << false;
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("not a number") << qQNaN() << false;
    }
    void multiplierRange()
    {
        QFETCH(double, multiplier);
        QFETCH(bool, acceptable);
        QCOMPARE(Calibrator::multiplierAcceptable(multiplier), acceptable);
    }

    // Days are UTC days: a calibration one second before midnight UTC is yesterday's.
    void due_data()
    {
        QTest::addColumn<qint64>("online");
        QTest::addColumn<qint64>("offline");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("dueOnline");
        QTest::addColumn<bool>("dueOffline");
        const QDateTime midnight(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC);
        // m is the first second of a UTC day; the rows below store calibrations at or just before
        // it.
        const qint64 m = midnight.toSecsSinceEpoch();
        // With nothing saved and a supported device, both kinds are due.
        QTest::newRow("never calibrated") << qint64(-1) << qint64(-1) << midnight << true << true << true;
        // Without a supported device neither kind is reported due.
        QTest::newRow("no device") << qint64(-1) << qint64(-1) << midnight << false << false << false;
        QTest::newRow("online today") << m << m << midnight.addSecs(5) << true << false << false;
        // Online stored as 0 lies on a much earlier day, so only the online calibration is due.
        QTest::newRow("offline today") << qint64(0) << m << midnight.addSecs(5) << true << true << false;
        // m - 1 is the last second of the previous UTC day, so at midnight both are due again.
        QTest::newRow("one second before midnight")
            << m - 1 << m - 1 << midnight << true << true << true;
        // 86399 seconds after midnight is still the same UTC day, so nothing is due.
        QTest::newRow("last second of the day") << m << m << midnight.addSecs(86399) << true << false << false;
        // now is 02:00 UTC shown at UTC-5, which falls on the previous local day; the check still
        // compares UTC days with m + 3600, so nothing is due.
        QTest::newRow("now in another zone, same UTC day")
            << m + 3600 << m + 3600 << midnight.addSecs(7200).toOffsetFromUtc(-5 * 3600) << true
            << false << false;
    }
    void due()
    {
        QFETCH(qint64, online);
        QFETCH(qint64, offline);
        QFETCH(QDateTime, now);
        QFETCH(bool, supported);
        QFETCH(bool, dueOnline);
        QFETCH(bool, dueOffline);
        // A negative online value skips saving and leaves the chip uncalibrated.
        if (online >= 0)
            Calibrator::saveCalibration(QStringLiteral("C1"), quint64(online), quint64(offline), 1.5);
        // Returns true when the kind chosen by the first argument (true for offline) is due for
        // the chip at now.
        QCOMPARE(Calibrator::lastCalibrationDate(false, QStringLiteral("C1"), supported, now), dueOnline);
        QCOMPARE(Calibrator::lastCalibrationDate(true, QStringLiteral("C1"), supported, now), dueOffline);
    }

    void offlineFilesInTurn()
    {
        QTemporaryDir cache;
        const QString folder = cache.path() + QLatin1Char('/');
        const QJsonObject result = Calibrator::makeResult(QStringLiteral("0A1B"), QStringLiteral("LUMIVEX3"),
                                                          { 65 }, { 12300 });
        // Successive saves in one folder are named off_0, off_1 and so on, so the second call does
        // not replace the first; the returned string is the written path.
        QCOMPARE(Calibrator::saveOfflineResult(folder, QStringLiteral("0A1B"), result), folder + "off_0.lvd");
        QCOMPARE(Calibrator::saveOfflineResult(folder, QStringLiteral("0A1B"), result), folder + "off_1.lvd");

        DataFile file;
        // The written file loads as an offline DataFile that carries the chip id and the result
        // JSON unchanged.
        QVERIFY(file.load(folder + "off_1.lvd"));
        QVERIFY(file.isOffline());
        QCOMPARE(file.chipId(), QStringLiteral("0A1B"));
        QCOMPARE(int(file.expType()), 3);
        QCOMPARE(QJsonDocument::fromJson(file.offlineDataString().toUtf8()).object(), result);
    }

    // What a finished run stores, sends and reports, offline and against the local service.
    void finish_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QList<double>>("intensities");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("storedMultiplier");
        QTest::addColumn<int>("offlineFiles");
        QTest::addColumn<int>("errors");
        // Offline success stores multiplier 2 and writes one file; online success writes no file
        // but emits uploadCalibration.
        QTest::newRow("offline") << true << QList<double>{ 65 } << "LUMIVEX3" << true << 2.0 << 1 << 0;
        QTest::newRow("online") << false << QList<double>{ 65 } << "LUMIVEX3" << true << 2.0 << 0 << 0;
        // An empty device name makes the online run fail with complete(false) and one error,
        // leaving the multiplier at 1; the upload signal is still emitted once.
        QTest::newRow("online refused") << false << QList<double>{ 65 } << "" << false << 1.0 << 0 << 1;
        // 0.5 gives multiplier 260, outside the accepted range, so nothing is stored or written.
        QTest::newRow("dark test object refused") << true << QList<double>{ 0.5 } << "LUMIVEX3"
                                                  << false << 1.0 << 0 << 1;
    }
    void finish()
    {
        QFETCH(bool, offline);
        QFETCH(QList<double>, intensities);
        QFETCH(QString, deviceName);
        QFETCH(bool, ok);
        QFETCH(double, storedMultiplier);
        QFETCH(int, offlineFiles);
        QFETCH(int, errors);

        LocalService service;
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        service.useForProgram();
        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                           passwordHash(QStringLiteral("demo")));
        QTemporaryDir cache;
        const QString folder = cache.path() + QLatin1Char('/');
        QObject owner;
        ContentSourceManager::instance()->createDownloadSource(
            folder, ContentSourceManager::EXP_DOWNLOAD_SOURCE, &owner);

        Calibrator calibrator;
        calibrator.setOffline(offline);
        // Intensity 65 gives 130 / 65 = 2, the multiplier expected to be stored on success.
        calibrator.setMeasurements(intensities, { 12300 });
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy error(&calibrator, &Calibrator::error);
        QSignalSpy upload(&calibrator, &Calibrator::uploadCalibration);
        // The spies are read straight after this call without waiting, so complete and error must
        // be emitted synchronously.
        calibrator.finishCalibration(QStringLiteral("0A1B"), deviceName);

        QCOMPARE(complete.size(), 1);
        QCOMPARE(complete.at(0).at(0).toBool(), ok);
        QCOMPARE(error.size(), errors);
        QCOMPARE(upload.size(), offline ? 0 : 1);
        QCOMPARE(Calibrator::multiplier(QStringLiteral("0A1B")), storedMultiplier);
        // Only the offline success leaves a file in the download folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), offlineFiles);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // After success the offline calibration is no longer due; the online one stays due after
        // an offline run, because only an online success clears it.
        QCOMPARE(Calibrator::lastCalibrationDate(true, QStringLiteral("0A1B"), true, now), !ok);
        QCOMPARE(Calibrator::lastCalibrationDate(false, QStringLiteral("0A1B"), true, now),
                 !ok || offline);
        QVERIFY(service.stop());
    }

    void offlineFileNotWritten()
    {
        QTemporaryDir cache;
        // The missing subfolder is not created: the save returns an empty path and the temporary
        // directory gets no files.
        const QString folder = cache.path() + QStringLiteral("/missing/");
        QVERIFY(Calibrator::saveOfflineResult(folder, QStringLiteral("0A1B"), {}).isEmpty());
        QVERIFY(QDir(cache.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    }
};

QTEST_MAIN(tst_Calibrator)
#include "tst_calibrator.moc"
