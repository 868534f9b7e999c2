// What the scanner does with the images of an experiment: finger numbering, description text,
// upload answers, environment runs with journal and video, folder import, offline files and the
// calculation.

#include "scannertestenv.h"

#include "../data/statedpictures.h"
#include "../reports/videotesttools.h"
#include "analysis/ellipse.h"
#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "core/imageutils.h"
#include "data/datafile.h"
#include "data/fingerimageset.h"
#include "data/fingerparam.h"
#include "data/scanjournal.h"
#include "devicecontrol/ellipsepossettings.h"
#include "reports/videoframeexporter.h"
#include "scan/scanner.h"
#include "tests/fulldisk.h"

#include <QDir>
#include <QtTest>

using scantest::emulatorOptions;
using scantest::glowPicture;

// Drives a Scanner built on an emulated DeviceController through whole experiments, and checks
// what it emits, stores, writes and uploads. init() gives every test a fresh controller and test
// environment, and a Scanner the test builds itself. The service fixture is started once for the
// whole run and selected again before each test. Pictures enter through capture() or editFinger(),
// which both end in the controller's imageReady, or through import() of a folder, whose queue
// moves only as the event loop runs. Results are read from the Scanner's signals, its
// FingerImageSet, the offline files in the cache folder, the journal, the video file and rows
// queried from the service database.
class tst_ScannerWork : public QObject
{
    Q_OBJECT

private:
    // Created in init() before the controller and reset in cleanup() after it, so the controller
    // never outlives it.
    std::unique_ptr<DeviceTestEnv> m_env;
    // The emulated device each Scanner of a test is built on; rebuilt and reconnected in init() so
    // that nothing one test leaves on it reaches the next.
    std::unique_ptr<DeviceController> m_device;
    // Lives for the whole run: started in initTestCase(), stopped in cleanupTestCase(), and
    // selected again by use() before every test.
    scantest::ServiceFixture m_web;

    // Hands a picture to the analysis as if the camera had sent it; true once the scanner has
    // handled it.
    bool capture(Scanner &scanner, const QImage &picture)
    {
        // The spy exists before the injection, so an imageReady sent while injectImage is still
        // running is counted too.
        QSignalSpy ready(m_device.get(), &DeviceController::imageReady);
        m_device->injectImage(picture, QDateTime::currentDateTime(), false, nullptr, 0);
        // Twenty seconds at most; returning false lets the caller's QVERIFY fail instead of
        // waiting for ever.
        if (!ready.wait(20000))
            return false;
        Q_UNUSED(scanner)
        return true;
    }

    // Gives a queue of images to re-analyse or import the event-loop rounds to go on, if it still
    // holds anything. Offline the queue moves only through zero-delay timers and queued calls,
    // never after a time: each round takes it at least one step, and an image needs three (the
    // timer that takes it, the frame handed to the controller, the stored finger).
    static void letTheImportQueueRun()
    {
        // Twelve rounds give at least twelve steps, which is enough for four images at three steps
        // each.
        for (int round = 0; round < 12; ++round)
            QCoreApplication::processEvents();
    }

    static void writeBmp(const QString &path, const QImage &image)
    {
        // Saved as BMP whatever format the image has in memory; a failed save is recorded as a
        // test failure.
        QVERIFY(image.save(path, "BMP"));
    }

    // The environment records written as the scanner writes them.
    static QString record(qint64 seconds, int area, double intensity)
    {
        // Seconds, area and intensity joined by semicolons, the intensity in %g form: record(1000,
        // 52, 0.5) gives "1000;52;0.5", and an intensity of 3.0 is written as "3".
        return QStringLiteral("%1;%2;%3")
            .arg(seconds)
            .arg(area)
            .arg(QString::asprintf("%g", intensity));
    }

private slots:
    // On a failed start the service's own error text is printed with the failure.
    void initTestCase() { QVERIFY2(m_web.start(), qPrintable(m_web.service().errors())); }
    void cleanupTestCase() { m_web.stop(); }
    void init()
    {
        // The environment comes first and the controller second; cleanup() tears them down in the
        // reverse order.
        m_env = std::make_unique<DeviceTestEnv>();
        m_device = std::make_unique<DeviceController>(emulatorOptions());
        // Every test begins with a connected emulator, so a test that fails here never reaches its
        // body.
        QVERIFY(scantest::connectEmulator(*m_device));
        m_web.use();
    }
    void cleanup()
    {
        // The controller goes before the environment, the reverse of their creation in init().
        m_device.reset();
        m_env.reset();
    }

    // Which index each stored finger gets, and where the current finger goes next.
    void fingerIndexes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("increment");
        QTest::addColumn<QString>("steps"); // c: capture, eN: edit index or finger N
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("finger");
        // Eleven captures: indexes 0 to 9 in turn, then the eleventh lands on 9 again because the
        // finger stays on the last one, which is also the current finger at the end.
        QTest::newRow("full scan walks 0 to 9 and stays")
            << int(ExperimentTypes::FULL_SCAN) << true << "c c c c c c c c c c c"
            << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9 } << 9;
        // Without the increment each capture is stored under index 0 and the current finger never
        // moves from 0.
        QTest::newRow("full scan without increment")
            << int(ExperimentTypes::FULL_SCAN) << false << "c c c" << QList<int> { 0, 0, 0 } << 0;
        // The first capture stores 0; editing finger 6 stores it under 6, and the next capture
        // goes on from there with 7, leaving 8 as the current finger.
        QTest::newRow("full scan, edit finger 6")
            << int(ExperimentTypes::FULL_SCAN) << true << "c e6 c" << QList<int> { 0, 6, 7 } << 8;
        // Only the first capture is stored under index 0; every later one is stored under 1, and
        // the current finger ends at 3.
        QTest::newRow("stress: left ring 0, the other 1")
            << int(ExperimentTypes::STRESSTEST_SCAN) << true << "c c c" << QList<int> { 0, 1, 1 }
            << 3;
        // Editing with finger and index 8 stores the picture under index 0, while the current
        // finger still ends at 3.
        QTest::newRow("stress, edit finger 8 again")
            << int(ExperimentTypes::STRESSTEST_SCAN) << true << "c c e8" << QList<int> { 0, 1, 0 }
            << 3;
        // Editing index 1 replaces that image; the capture after it takes 3, the first index not
        // yet used, and the current finger stays 0 throughout.
        QTest::newRow("one finger: edit index 1, next gets 3")
            << int(ExperimentTypes::ONEFINGER_SCAN) << true << "c c c e1 c"
            << QList<int> { 0, 1, 2, 1, 3 } << 0;
    }
    void fingerIndexes()
    {
        QFETCH(int, type);
        QFETCH(bool, increment);
        QFETCH(QString, steps);
        QFETCH(QList<int>, indexes);
        // Default services and offline mode: nothing is sent to the service, so only local
        // numbering is tested.
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(true);
        scanner.setIncrementFingerIndex(increment);
        scanner.startExperiment(ExperimentTypes::Type(type));
        // Each store emits startUploadFinger once, with the stored index as its first argument.
        QSignalSpy stored(&scanner, &Scanner::startUploadFinger);
        // A fresh seed per step makes every picture different.
        unsigned seed = 1;
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            const int before = stored.count();
            if (step == QLatin1String("c")) {
                QVERIFY(capture(scanner, glowPicture(seed++)));
            } else {
                // For "e6" the digits after the letter give 6, used both as finger type and as
                // index.
                const int n = step.mid(1).toInt();
                scanner.editFinger(FingerType::Type(n), n, glowPicture(seed++), false, nullptr);
                // The spy is made after editFinger returns, so the image must reach imageReady
                // only once the event loop runs again.
                QVERIFY(QSignalSpy(m_device.get(), &DeviceController::imageReady).wait(20000));
            }
            QCOMPARE(stored.count(), before + 1); // every picture had a glow
        }
        QList<int> got;
        // The first argument of every emission, in the order the images were stored.
        for (const QList<QVariant> &signal : qAsConst(stored))
            got.append(signal.at(0).toInt());
        QCOMPARE(got, indexes);
        QTEST(int(scanner.currentFinger()), "finger");
        // After every step the index to edit is back at -1, whatever the last step was.
        QCOMPARE(scanner.currentFingerIndex(), -1);
    }

    // A finger picture the disk cannot take is kept in memory, and the capture says so; the
    // next picture's write takes it along.
    void fullDiskKeepsTheFinger()
    {
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        const QImage first = glowPicture(1);
        {
            // The disk counts as full only while this object lives, so only the first capture
            // meets the full disk.
            FullDisk disk(512);
            QVERIFY(disk.isValid());
            QVERIFY(capture(scanner, first));
        }
        // The capture itself still succeeds; the failed write shows up as the scanner's error
        // state.
        QVERIFY(scanner.isError());
        QVERIFY2(scanner.errorString().startsWith(
                     QStringLiteral("The finger picture could not be saved on the disk: ")),
                 qPrintable(scanner.errorString()));
        const FingerImageSet *set = scanner.fingerImageSet();
        // One image in the set, not yet on disk, yet loadImage still returns it from memory.
        QCOMPARE(set->count(), 1);
        QCOMPARE(set->unwrittenCount(), 1);
        QImage kept;
        QVERIFY(set->loadImage(0, kept));
        QVERIFY(!QFile::exists(set->filePath(0)));

        // The disk is free again here, and this capture's write also writes the picture kept from
        // the first one.
        QVERIFY(capture(scanner, glowPicture(2)));
        QCOMPARE(set->count(), 2);
        QCOMPARE(set->unwrittenCount(), 0);
        QImage written;
        QVERIFY(set->loadImage(0, written));
        // Both sides are compared in grayscale, so a change of pixel format on the way through the
        // BMP file does not count as a difference.
        QCOMPARE(written.convertToFormat(QImage::Format_Grayscale8),
                 kept.convertToFormat(QImage::Format_Grayscale8));
        QVERIFY(QFile::exists(set->filePath(0)));
    }

    // The text stored with every image and sent with its upload.
    void descriptionText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("ellipse"); // auto, manual or custom
        QTest::addColumn<QString>("prefix");
        // The manual ellipse as written into the text: centre, axes and angle with six decimals
        // each, joined by bars; the angle 4.71238898038469 appears as 4.712389.
        const QString manual =
            QStringLiteral("ellipse{185.000000|142.500000|60.000000|55.250000|4.712389}");
        const QString custom =
            QStringLiteral("ellipse{180.000000|140.000000|50.000000|40.000000|4.712389}");
        // A one-finger series takes three pictures here, so the one checked is stored under index
        // 2 and its text starts with "2".
        QTest::newRow("one finger index 2, automatic")
            << int(ExperimentTypes::ONEFINGER_SCAN) << "auto"
            << "2device{type=";
        QTest::newRow("full scan, automatic") << int(ExperimentTypes::FULL_SCAN) << "auto"
                                              << "device{type=";
        // With the automatic setting switched off, the device ellipse is written in front of the
        // device part.
        QTest::newRow("full scan, manual ellipse")
            << int(ExperimentTypes::FULL_SCAN) << "manual" << manual + "device{type=";
        QTest::newRow("one finger index 2, manual")
            << int(ExperimentTypes::ONEFINGER_SCAN) << "manual"
            << "2" + manual + "device{type=";
        // The ellipse handed to editFinger is written instead of the device's manual one.
        QTest::newRow("custom ellipse beats the manual one")
            << int(ExperimentTypes::FULL_SCAN) << "custom" << custom + "device{type=";
    }
    void descriptionText()
    {
        QFETCH(int, type);
        QFETCH(QString, ellipse);
        QFETCH(QString, prefix);
        EllipsePosSettings *position = m_device->ellipsePosSettings();
        // The same ellipse the manual rows expect, set on the device before the Scanner is built.
        position->ellipse()->set(185, 142.5, 60, 55.25, 4.71238898038469);
        // Both "manual" and "custom" switch the automatic ellipse off; only "auto" keeps it.
        position->setIsAuto(ellipse == QLatin1String("auto"));
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::Type(type));
        QSignalSpy stored(&scanner, &Scanner::endUploadFinger);
        // Three pictures for a one-finger series, one for the other types.
        const int count = type == ExperimentTypes::ONEFINGER_SCAN ? 3 : 1;
        for (int i = 0; i < count; ++i) {
            if (ellipse == QLatin1String("custom")) {
                Ellipse given;
                given.set(180, 140, 50, 40, 4.71238898038469);
                // Finger 3R under index 0, with a custom ellipse passed to editFinger.
                scanner.editFinger(FingerType::FINGER_3R, 0, glowPicture(7), true, &given);
                QVERIFY(QSignalSpy(m_device.get(), &DeviceController::imageReady).wait(20000));
            } else {
                QVERIFY(capture(scanner, glowPicture(7 + unsigned(i))));
            }
        }
        QCOMPARE(stored.count(), count);
        // The index of the last stored image, taken from the first argument of endUploadFinger.
        const int index = stored.last().at(0).toInt();
        int finger = -1;
        Ellipse out;
        QImage image;
        QString text;
        QVERIFY(scanner.fingerImageSet()->get(index, finger, &out, image, text));
        QVERIFY2(text.startsWith(prefix), qPrintable(text));
        // The prefix always ends in "device{type=", twelve characters, so the comparison starts
        // where the device part starts: for "2device{type=" of size 13 it is mid(1), compared with
        // deviceStringState().
        QCOMPARE(text.mid(prefix.size() - 12), m_device->deviceStringState());
        // Puts the device back to the automatic ellipse after the check.
        position->setIsAuto(true);
    }

    // Re-analysis of the stored images: noise cleaning of all, upright ellipses where needed.
    void reanalyseStoredImages()
    {
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QSignalSpy first(&scanner, &Scanner::endUploadFinger);
        // The first image comes from the emulator through scan(); the second is injected.
        scanner.scan();
        QTRY_COMPARE(first.count(), 1);
        QVERIFY(capture(scanner, glowPicture(61)));
        QCOMPARE(scanner.fingerImageSet()->count(), 2);
        // Index 1 stands upright already.
        Ellipse upright;
        upright.set(185, 150, 70, 60, 4.71238898038469);
        QImage picture = scanner.fingerImage(1);
        // Stored with an angle of 4.71238898038469, which this test treats as upright, so
        // ellipseUp() must leave it alone.
        scanner.fingerImageSet()->setFinger(1, FingerType::FINGER_2R, &upright, picture);
        // Index 0 leans.
        Ellipse before;
        // An angle of 4.5 makes index 0 lean and so need re-analysis.
        before.set(180, 140, 66, 58, 4.5);
        scanner.fingerImageSet()->setFinger(0, FingerType::FINGER_1R, &before,
                                            scanner.fingerImage(0));

        QSignalSpy stored(&scanner, &Scanner::startUploadFinger);
        // Only index 0 is queued: the spy sees one store, and after the queue has run out it still
        // sees one.
        scanner.ellipseUp();
        QTRY_COMPARE(stored.count(), 1);
        letTheImportQueueRun();
        QCOMPARE(stored.count(), 1);
        QCOMPARE(stored.at(0).at(0).toInt(), 0);
        int finger = -1;
        Ellipse out;
        QImage image;
        QString text;
        QVERIFY(scanner.fingerImageSet()->get(0, finger, &out, image, text));
        QCOMPARE(finger, 0);
        // Re-analysed with the stored centre and axes turned upright.
        Ellipse expected;
        // Same centre and axes as before; only the angle is replaced with the upright one.
        expected.set(before.cx(), before.cy(), before.axisA(), before.axisB(), 4.71238898038469);
        QVERIFY2(
            text.startsWith(QStringLiteral("ellipse{") + expected.toString() + QLatin1Char('}')),
            qPrintable(text));

        // The spy is emptied so that the cleaning stores are counted from zero.
        stored.clear();
        QSignalSpy manual(m_device.get(), &DeviceController::manualCleanChanged);
        QSignalSpy readyAll(m_device.get(), &DeviceController::imageReady);
        // Taken as each image is ready: the switch may go off again before the test looks.
        QList<bool> cleanWhenReady;
        // Bound to the scanner, so the lambda goes when the scanner does; it reads the switch at
        // the moment each image arrives.
        connect(m_device.get(), &DeviceController::imageReady, &scanner,
                [&] { cleanWhenReady << m_device->manualClean(); });
        // Queues every stored image, upright or not, for re-analysis with manual noise cleaning
        // on.
        scanner.cleanImages();
        QTRY_COMPARE(readyAll.count(), 2);
        QCOMPARE(cleanWhenReady, QList<bool>({ true, true }));
        // The clean action is off as soon as the images are queued, before they are done.
        QVERIFY(!scanner.cleanImagesEnabled());
        QTRY_COMPARE(stored.count(), 2);
        // Re-stored in index order, 0 before 1.
        QCOMPARE(stored.at(0).at(0).toInt(), 0);
        QCOMPARE(stored.at(1).at(0).toInt(), 1);
        QTRY_VERIFY(!m_device->manualClean()); // switched off once the queue is empty
        // Two changes in all: on when the queue starts and off once it is empty.
        QCOMPARE(manual.count(), 2);
    }

    // Removing an image and re-assigning the finger of a one-finger series.
    void oneFingerEdits_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("online") << false;
        QTest::newRow("offline") << true;
    }
    void oneFingerEdits()
    {
        QFETCH(bool, offline);
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(offline);
        scanner.setCardId(m_web.demoCard());
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        // A full scan refuses the removal, even before any image exists.
        QVERIFY(!scanner.removeFinger(0)); // only a one-finger series removes images

        scanner.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
        // With a minimum of two images, canAnalyze() turns true only at the second picture.
        scanner.captureTimes().setOneFingerMinImages(2);
        QSignalSpy stored(&scanner, &Scanner::endUploadFinger);
        scanner.scan();
        QTRY_COMPARE(stored.count(), 1);
        QVERIFY(capture(scanner, glowPicture(70)));
        QVERIFY(scanner.canAnalyze());
        // The experiment id as text, for the queries on the service database.
        const QString expId = QString::number(scanner.expId());
        // The picture numbers the service holds for this experiment, in ascending order.
        const auto servedImages = [&] {
            QList<int> numbers;
            for (const QJsonValue &row : m_web.query(
                     QStringLiteral("SELECT num FROM fingers WHERE expid = ? ORDER BY num"),
                     { expId }))
                numbers.append(row.toObject().value(QStringLiteral("num")).toInt());
            return numbers;
        };
        // The service keeps each picture of the series under its number.
        if (!offline)
            QCOMPARE(servedImages(), (QList<int> { 0, 1 }));

        QSignalSpy recalc(&scanner, &Scanner::endRecalcFingers);
        int finger = -1;
        if (offline) {
            // Offline, the recalculation takes the current finger locally and emits no
            // endRecalcFingers.
            scanner.setCurrentFinger(FingerType::FINGER_2L);
            scanner.recalcFingers();
            QCOMPARE(recalc.count(), 0);
            QVERIFY(scanner.fingerImageSet()->entry(1, finger));
            QCOMPARE(finger, int(FingerType::FINGER_2L));
        } else {
            // Online the service re-assigns (with the automatic ellipse: no ellipse text).
            m_web.query(QStringLiteral("UPDATE fingers SET ellipse = 'x' WHERE expid = ?"),
                        { expId });
            scanner.recalcFingers();
            QCOMPARE(recalc.count(), 1);
            // The single endRecalcFingers carries false as its first argument.
            QCOMPARE(recalc.at(0).at(0).toBool(), false);
            QCOMPARE(
                m_web
                    .query(QStringLiteral("SELECT ellipse FROM fingers WHERE expid = ?"), { expId })
                    .at(0)[QStringLiteral("ellipse")]
                    .toString(),
                QString());
        }

        // Removing index 0 leaves one image, below the minimum of two, so analysis is no longer
        // possible.
        QVERIFY(scanner.removeFinger(0));
        QVERIFY(!scanner.fingerImageSet()->contains(0));
        QVERIFY(!scanner.canAnalyze());
        if (!offline) {
            // Online, the service also drops picture 0 and keeps picture 1.
            QCOMPARE(servedImages(), QList<int> { 1 });
            // What the service does not hold cannot be removed; the local set stays.
            m_web.query(QStringLiteral("DELETE FROM fingers WHERE expid = ?"), { expId });
            // The service no longer holds picture 1, so the removal fails and the local image
            // remains.
            QVERIFY(!scanner.removeFinger(1));
            QVERIFY(scanner.fingerImageSet()->contains(1));
        }
    }

    // Each answer of the finger upload, as the user sees it.
    void uploadAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("deadServer");
        QTest::addColumn<int>("state"); // -1: no panel state reported
        QTest::addColumn<bool>("iserror");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("error");
        // An empty answer leaves the service's normal reply: the picture is accepted and the
        // finger moves on.
        QTest::newRow("0: accepted")
            << QByteArray() << false << int(Scanner::IMG_OK) << false << true << QString();
        // Error code 1 shows a warning on the panel but is no error, and the finger still moves
        // on.
        QTest::newRow("1: kept our own fit")
            << QByteArray(R"({"errorcode": 1, "outputstr": ""})") << false
            << int(Scanner::IMG_WARNING) << false << true << QString();
        // Error code 5 is an error with its own message; the panel shows a warning and the finger
        // stays.
        QTest::newRow("5: refused") << QByteArray(R"({"errorcode": 5, "outputstr": ""})") << false
                                    << int(Scanner::IMG_WARNING) << true << false
                                    << "The server did not accept the finger image (error 5).";
        // With no server the upload fails after its retries, no panel state is reported and the
        // finger stays.
        QTest::newRow("-1: unreachable, after its attempts")
            << QByteArray() << true << -1 << true << false
            << "Error connect to server.\nPlease check internet connection.";
    }
    void uploadAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, deadServer);
        QFETCH(int, state);
        QFETCH(bool, iserror);
        QFETCH(bool, advanced);
        QFETCH(QString, error);
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setCardId(m_web.demoCard());
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        // The first picture goes up as finger 0 with the service's normal answer.
        scanner.scan();
        QVERIFY(scanner.expStarted());
        QSignalSpy done(&scanner, &Scanner::endUploadFinger);
        QTRY_COMPARE(done.count(), 1);
        // The device must be idle before the next scan, or that scan would not start.
        QTRY_VERIFY(!m_device->busy());

        // Replaces the service's reply to exp_postNewFinger with the given object for the second
        // upload only.
        if (!answer.isEmpty())
            m_web.setAnswers({ { QStringLiteral("exp_postNewFinger"),
                                 QJsonDocument::fromJson(answer).object() } });
        // Switched only after the first upload, which needs the live server.
        if (deadServer)
            scantest::ServiceFixture::useDeadServer();
        QSignalSpy panel(&scanner, &Scanner::panelStateChanged);
        QCOMPARE(int(scanner.currentFinger()), 1);
        scanner.scan();
        QTRY_COMPARE(done.count(), 2);
        // The second upload reports index 1, and its second argument tells whether it ended in an
        // error.
        QCOMPARE(done.last().at(0).toInt(), 1);
        QCOMPARE(done.last().at(1).toBool(), iserror);
        if (state < 0) {
            QCOMPARE(panel.count(), 0);
        } else {
            QCOMPARE(panel.count(), 1);
            // The second argument of panelStateChanged is the check state shown for the finger.
            QCOMPARE(panel.at(0).at(1).value<Scanner::FingerCheckState>(),
                     Scanner::FingerCheckState(state));
        }
        QCOMPARE(scanner.isError(), !error.isEmpty());
        QCOMPARE(scanner.errorString(), error);
        // The picture stays in the local set whatever the service said.
        QVERIFY(scanner.fingerImageSet()->contains(1));
        // Only an upload that was accepted, with or without a warning, moves on to finger 2.
        QCOMPARE(int(scanner.currentFinger()), advanced ? 2 : 1);
        QTRY_VERIFY(scanner.canScan());
        QVERIFY(scanner.canReset());

        // The database check applies only to the accepted case, where the service really stored
        // the picture.
        if (!answer.isEmpty() || deadServer)
            return;
        // The service holds the picture with the same description as the local set.
        int finger = -1;
        Ellipse out;
        QImage image;
        QString text;
        QVERIFY(scanner.fingerImageSet()->get(1, finger, &out, image, text));
        const QJsonArray rows = m_web.query(
            QStringLiteral(
                "SELECT adddata, width, height FROM fingers WHERE expid = ? AND num = 1"),
            { QString::number(scanner.expId()) });
        QCOMPARE(rows.size(), 1);
        // The service row's additional data is the same text as the local description, and the
        // widths agree.
        QCOMPARE(rows.at(0)[QStringLiteral("adddata")].toString(), text);
        QCOMPARE(rows.at(0)[QStringLiteral("width")].toInt(), image.width());
    }

    // An environment run from a folder with the default 36 images before the first record.
    void environmentRun_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("files");
        QTest::newRow("offline, three pictures") << true << 3;
        QTest::newRow("online, three pictures") << false << 3;
        QTest::newRow("online, one picture") << false << 1;
    }
    void environmentRun()
    {
        QFETCH(bool, offline);
        QFETCH(int, files);
        QTemporaryDir folder;
        // The files are named env_0, env_1 and so on, so the import takes them in that order.
        for (int i = 0; i < files; ++i)
            writeBmp(folder.filePath(QStringLiteral("env_%1.bmp").arg(i)),
                     glowPicture(20 + unsigned(i)));

        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(offline);
        scanner.setCardId(m_web.demoCard());
        scanner.setUserName(QStringLiteral("Ann"));
        // Five seconds between captures; the imported images are spaced by this too.
        scanner.setCaptureDelayTime(5000);
        // The default number of images skipped before the first record.
        QCOMPARE(scanner.captureTimes().numSkipPoints(), 36);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);

        QStringList records; // what each image wrote, in order
        QJsonObject journal;
        QList<bool> preview;
        // The count passed is the number of the image in the run, starting at 1.
        connect(&scanner, &Scanner::imageReceived, this, [&](int count) {
            preview.append(scanner.onPreview());
            // The label added at image 10 falls into the skipped part and never appears in any
            // record.
            if (count == 10)
                scanner.addLabel(QStringLiteral("too early")); // before any record: dropped
            // Only images after the 36 skipped ones write a record; with three files these are
            // images 37, 38 and 39.
            if (count > 36)
                records.append(record(scanner.imageDateTimeT(), scanner.fingerParameters()->area(),
                                      scanner.fingerParameters()->midIntensity()));
            // The label is added right after image 38 wrote its record, so it belongs to record 1;
            // its line break and marker are cleaned to "eyes closed".
            if (count == 38)
                scanner.addLabel(QStringLiteral("eyes\nclosed!expdatasplitter!"));
            // The journal is read by an external script at the last image, while the run is still
            // open.
            if (count == 36 + files)
                journal = scantest::python(
                              QStringLiteral("import runpy, sys; sys.argv = sys.argv[1:]; "
                                             "runpy.run_path(sys.argv[0], run_name='__main__')"),
                              { QStringLiteral(LUMIVEX_TEST_DATA_DIR "/journal/read_journal.py"),
                                scanJournalPath() })
                              .object();
        });
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.import(folder.path());
        // The series has started as soon as import() returns.
        QVERIFY(scanner.isSerie());
        QVERIFY(ended.wait(60000));
        // endCalculate reports false when the run has been stored.
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        // 37 copies of the first picture, then one image per further picture; the last one is
        // handled before the run ends.
        QCOMPARE(preview.size(), 36 + files);
        // The first five images arrive in preview mode, the sixth no longer.
        QCOMPARE(preview.mid(0, 6), (QList<bool> { true, true, true, true, true, false }));
        QCOMPARE(records.size(), files);
        QVERIFY(!scanner.isSerie());
        QVERIFY(!scanner.expStarted());

        // Imported images are spaced one capture interval apart from the start.
        const qint64 start = scanner.startTime().toSecsSinceEpoch();
        // The first record is the 37th image, 36 intervals after the start: start + 36 * 5 = start
        // + 180 seconds.
        QCOMPARE(records.first().section(QLatin1Char(';'), 0, 0).toLongLong(), start + 36 * 5);
        // The scanner adds the "Start" label at record 0 after the first record.
        QStringList expected { records.at(0), QStringLiteral("lbl;0;Start") };
        if (files > 1)
            expected << records.at(1) << QStringLiteral("lbl;1;eyes closed");
        // With a single file mid(2) is empty and only the first record and "Start" remain.
        expected << records.mid(2);

        // The journal as the independent reader sees it, just before the run ended.
        QCOMPARE(journal.value(QStringLiteral("login")).toString(), QStringLiteral("demo"));
        QCOMPARE(journal.value(QStringLiteral("cardId")).toInt(), m_web.demoCard());
        QCOMPARE(journal.value(QStringLiteral("name")).toString(), QStringLiteral("Ann"));
        QCOMPARE(journal.value(QStringLiteral("chipId")).toString(), m_device->chipId());
        // The journal gives the environment run type 1.
        QCOMPARE(journal.value(QStringLiteral("type")).toInt(), 1);
        QStringList journalRecords;
        for (const QJsonValue &value : journal.value(QStringLiteral("records")).toArray())
            journalRecords.append(value.toString());
        QCOMPARE(journalRecords, expected);
        QVERIFY(!scanJournalExists()); // gone once the offline file was written

        // Only the uploaded data gets an "End" label at the last record: three files give
        // "lbl;2;End"; a single file gets none.
        if (!offline && files > 1)
            expected << QStringLiteral("lbl;%1;End").arg(files - 1);
        // Every record and label is preceded by the marker, the first one too.
        const QString data = QStringLiteral("!expdatasplitter!")
            + expected.join(QStringLiteral("!expdatasplitter!"));
        if (offline) {
            QVERIFY(QFile::exists(scanner.lastOfflineFile()));
            DataFile file;
            QVERIFY(file.load(scanner.lastOfflineFile()));
            QCOMPARE(file.offlineDataString(), data);
            // The length covers the time between first and last record: three files give (3 - 1) *
            // 5 = 10 seconds.
            QCOMPARE(file.expLength(), (files - 1) * 5);
            QCOMPARE(int(file.expType()), 1);
            QVERIFY(file.isOffline());
        } else {
            // Uploaded whole, and the offline file deleted after the upload.
            QVERIFY(!QFile::exists(scanner.lastOfflineFile()));
            const QJsonArray rows = m_web.query(QStringLiteral(
                "SELECT expdata, explength, cardid FROM experiments WHERE exptype = 1 "
                "ORDER BY id DESC LIMIT 1"));
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.at(0)[QStringLiteral("expdata")].toString(), data);
            QCOMPARE(rows.at(0)[QStringLiteral("cardid")].toInt(), m_web.demoCard());
        }
    }

    // A run the service does not take stays as an offline file; a run that cannot be saved
    // keeps its records.
    void environmentRunNotStored_data()
    {
        QTest::addColumn<bool>("uploadRefused");
        QTest::newRow("upload refused") << true;
        QTest::newRow("file cannot be written") << false;
    }
    void environmentRunNotStored()
    {
        QFETCH(bool, uploadRefused);
        QTemporaryDir folder;
        writeBmp(folder.filePath(QStringLiteral("a.bmp")), glowPicture(80));
        writeBmp(folder.filePath(QStringLiteral("b.bmp")), glowPicture(81));
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setCardId(m_web.demoCard());
        // Ten seconds of skipping at five-second intervals means two skipped images, so the two
        // files give four images and two records.
        scanner.captureTimes().setNumSkipTime(10000);
        scanner.setCaptureDelayTime(5000);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        if (uploadRefused)
            m_web.setAnswers({ { QStringLiteral("exp_uploadExperiment"), 4 } });
        // The path ends with a separator, which chopped(1) removes to name the folder itself.
        const QString cache = dataSubDirPath(QStringLiteral("cache"));
        QString data;
        connect(&scanner, &Scanner::imageReceived, this, [&](int count) {
            // Image 4 is the last one; the data is taken before the run closes it.
            if (count != 4)
                return;
            data = scanner.environmentData();
            if (!uploadRefused) {
                // A file where the cache folder should be: nothing can be written there.
                QVERIFY(QDir().rename(cache, cache.chopped(1) + QStringLiteral(".moved")));
                QFile blocker(cache.chopped(1));
                QVERIFY(blocker.open(QIODevice::WriteOnly));
            }
        });
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.import(folder.path());
        QVERIFY(ended.wait(60000));
        // endCalculate reports true when the run could not be stored.
        QCOMPARE(ended.at(0).at(0).toBool(), true);
        QVERIFY(scanner.canReset());
        QVERIFY(!scanner.expStarted());
        // Three markers: the two records and the "Start" label.
        QCOMPARE(data.count(QStringLiteral("!expdatasplitter!")), 3); // two records and "Start"
        if (uploadRefused) {
            // Kept for a later upload, with the closing label.
            QVERIFY(QFile::exists(scanner.lastOfflineFile()));
            DataFile file;
            QVERIFY(file.load(scanner.lastOfflineFile()));
            // The kept file holds the data plus an "End" label at record 1, the last one.
            QCOMPARE(file.offlineDataString(), data + QStringLiteral("!expdatasplitter!lbl;1;End"));
        } else {
            // With no writable cache folder no offline file is named, and the closing label stays
            // in the scanner's own data.
            QVERIFY(scanner.lastOfflineFile().isEmpty());
            QCOMPARE(scanner.environmentData(),
                     data + QStringLiteral("!expdatasplitter!lbl;1;End"));
        }
    }

    // A device series stopped before its first record leaves nothing behind, and says so.
    void environmentSeriesStoppedEarly()
    {
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(true);
        // 600000 ms of skipping, so the series is still waiting when it is stopped; waitSeconds()
        // reports 600.
        scanner.captureTimes().setNumSkipTime(600000);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        QSignalSpy received(&scanner, &Scanner::imageReceived);
        QSignalSpy calculated(&scanner, &Scanner::beginCalculate);
        scanner.startSerie(1000, 0);
        QVERIFY(scanner.expStarted());
        QVERIFY(scanner.canStop());
        QVERIFY(!scanner.canScan());
        QVERIFY(scanner.isWaiting());
        QCOMPARE(scanner.waitSeconds(), 600);
        // The journal exists from the start of the series.
        QVERIFY(scanJournalExists());
        QTRY_VERIFY_WITH_TIMEOUT(received.count() >= 2, 30000);
        // Images are counted even while they are skipped: the second one reports 2.
        QCOMPARE(received.at(1).at(0).toInt(), 2); // counted per image
        // No record before the skip time ends, and a label added now is dropped as well.
        QVERIFY(scanner.environmentData().isEmpty());
        scanner.addLabel(QStringLiteral("dropped"));
        QVERIFY(scanner.environmentData().isEmpty());
        scanner.stopSerie();
        // Stopping finishes through the event loop, so the test waits until stop is no longer
        // offered.
        QTRY_VERIFY_WITH_TIMEOUT(!scanner.canStop(), 30000);
        QVERIFY(!scanner.expStarted());
        QVERIFY(!scanner.isWaiting());
        QVERIFY(!scanner.onPreview());
        QVERIFY(scanner.canReset());
        // No calculation begins and no offline file is written for a run with no records.
        QCOMPARE(calculated.count(), 0);
        QVERIFY(scanner.lastOfflineFile().isEmpty());
        QVERIFY(scanner.isError());
        // The message names the 600 seconds the run would have needed.
        QVERIFY2(scanner.errorString().contains(QStringLiteral("600")),
                 qPrintable(scanner.errorString()));
        // A new run starts without the message.
        scanner.reset();
        // reset() clears the message for the next run.
        QVERIFY(!scanner.isError());
    }

    // The capture video of an environment run: one frame per image, one interval each.
    void captureVideo()
    {
        QTemporaryDir folder;
        writeBmp(folder.filePath(QStringLiteral("a.bmp")), glowPicture(30));
        writeBmp(folder.filePath(QStringLiteral("b.bmp")), glowPicture(31));
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(true);
        // The video is recorded only with this switch on.
        scanner.setRecordVideo(true);
        scanner.captureTimes().setNumSkipTime(10000);
        // Ten seconds of skipping at five-second intervals: two images before the first record.
        scanner.setCaptureDelayTime(5000); // two images before the first record
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        QSignalSpy recording(&scanner, &Scanner::isVideoRecordingChanged);
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.import(folder.path());
        // Recording starts, with one change signal, when the import begins.
        QCOMPARE(recording.count(), 1);
        QVERIFY(scanner.isVideoRecording());
        QVERIFY(ended.wait(60000));
        QVERIFY(!scanner.isVideoRecording());

        const QDateTime start = scanner.startTime();
        // The name is built from the start time: its minutes as text, then "_Dynamic_", its epoch
        // seconds and ".wmv".
        const QString expectedName = start.toString(QStringLiteral("yyyy-MM-dd-hh-mm"))
            + QStringLiteral("_Dynamic_") + QString::number(start.toSecsSinceEpoch())
            + QStringLiteral(".wmv");
        QCOMPARE(QFileInfo(scanner.lastVideoFile()).fileName(), expectedName);
        // Written into the video data folder.
        QCOMPARE(QFileInfo(scanner.lastVideoFile()).absolutePath(),
                 QFileInfo(dataSubDirPath(QStringLiteral("video"))).absolutePath());

        // Three copies of the first picture and the second: four frames of five seconds.
        const QJsonObject probed = videotest::probe(scanner.lastVideoFile());
        const QJsonObject stream = videotest::probedStream(probed);
        QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("wmv2"));
        // Four frames: images 1 to 3 are the first picture and image 4 the second.
        QCOMPARE(stream.value(QStringLiteral("nb_read_frames")).toString().toInt(), 4);
        // About 370 by 285 pixels, with up to three pixels' difference allowed.
        QVERIFY(qAbs(stream.value(QStringLiteral("width")).toInt() - 370) < 4);
        QVERIFY(qAbs(stream.value(QStringLiteral("height")).toInt() - 285) < 4);
        // One frame every five seconds from zero, and the video lasts four frames times five
        // seconds, 20 seconds.
        QCOMPARE(videotest::probedFrameTimes(probed), (QList<double> { 0, 5, 10, 15 }));
        QCOMPARE(
            videotest::probedFormat(probed).value(QStringLiteral("duration")).toString().toDouble(),
            20.0);

        // The exporter cuts the 20 s video into pictures every 5 s: positions 0 to 20.
        QTemporaryDir pictures;
        VideoFrameExporter exporter;
        QVERIFY(exporter.exportVideoFrames(scanner.lastVideoFile(),
                                           pictures.path() + QLatin1Char('/')));
        const QString base = QFileInfo(scanner.lastVideoFile()).baseName();
        QStringList names;
        // Pictures at 0, 5, 10, 15 and 20 seconds, numbered 1 to 5 after the video's base name.
        for (int i = 1; i <= 5; ++i)
            names << QStringLiteral("%1_%2.jpg").arg(base).arg(i);
        QCOMPARE(QDir(pictures.path()).entryList(QDir::Files, QDir::Name), names);
    }

    // One file per finger from a folder, in name order; and nothing while scanning is off.
    void importFingers()
    {
        QTemporaryDir folder;
        // Written in reverse so that the folder's own order is not the name order; the two
        // right thumbs differ in size, so the stored picture tells which one was taken.
        writeBmp(folder.filePath(QStringLiteral("3L.bmp")), glowPicture(43));
        // Both files stand for the right thumb; their different sizes show which one was taken.
        writeBmp(folder.filePath(QStringLiteral("1R_b.bmp")), glowPicture(42, 300, 240));
        writeBmp(folder.filePath(QStringLiteral("1R_a.bmp")), glowPicture(41, 320, 250));

        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QSignalSpy stored(&scanner, &Scanner::startUploadFinger);
        scanner.import(folder.path());
        // Two stores from three files: only one file per finger is taken.
        QTRY_COMPARE(stored.count(), 2);
        letTheImportQueueRun();
        QCOMPARE(stored.count(), 2);
        QCOMPARE(stored.at(0).at(0).toInt(), 0);
        // The left finger 3L is stored under index 7.
        QCOMPARE(stored.at(1).at(0).toInt(), 7);
        QCOMPARE(scanner.fingerImageSet()->indexes(), (QList<int> { 0, 7 }));
        // The stored thumb has the size of 1R_a, the first file in name order.
        QCOMPARE(scanner.fingerImage(0).size(), QSize(320, 250));
        int finger = -1;
        QVERIFY(scanner.fingerImageSet()->entry(7, finger));
        QCOMPARE(finger, int(FingerType::FINGER_3L));

        // While scanning is not possible an import queues nothing.
        scanner.scan();
        QVERIFY(!scanner.canScan());
        const int before = stored.count();
        // The import during the capture queues none of the three files.
        scanner.import(folder.path());
        QTRY_VERIFY(!scanner.scanning());
        letTheImportQueueRun();
        // One more store than before: the capture itself.
        QCOMPARE(stored.count(), before + 1); // only the capture
    }

    // A picture whose header states more than the program reads is refused before it is decoded,
    // with the reason in the log; the other fingers of the folder are still imported.
    void importSkipsOversizedPicture()
    {
        QTemporaryDir folder;
        writeBmp(folder.filePath(QStringLiteral("1R.bmp")), glowPicture(44));
        const QString oversized = folder.filePath(QStringLiteral("2R.bmp"));
        QFile file(oversized);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file whose header states 5000 by 5000 pixels.
        QVERIFY(file.write(statedpictures::bmp(5000, 5000)) > 0);
        file.close();
        writeBmp(folder.filePath(QStringLiteral("3R.bmp")), glowPicture(45));

        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QSignalSpy stored(&scanner, &Scanner::startUploadFinger);
        scanner.import(folder.path());
        QTRY_COMPARE(stored.count(), 2);
        // 1R and 3R are stored under 0 and 2; nothing is stored under 1, where 2R would go.
        QCOMPARE(scanner.fingerImageSet()->indexes(), (QList<int> { 0, 2 }));
        // The last thousand lines of the log, searched for the refusal message.
        const QString log = DebugLogger::instance()->lastLogLines(1000);
        // The message names the file, the stated size and the largest side that is read,
        // maxPictureSide.
        QVERIFY2(log.contains(QStringLiteral("Can't read the picture %1: The picture states a "
                                             "size of 5000 x 5000 pixels; pictures larger than "
                                             "%2 x %2 are not read.")
                                  .arg(oversized)
                                  .arg(maxPictureSide)),
                 qPrintable(log));
    }

    // The offline file takes the first free number, passes xmllint and loads back.
    void offlineFile_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<int>("number");
        // With 0 and 1 taken the first free number is 2.
        QTest::newRow("0 and 1 taken") << QList<int> { 0, 1 } << 2;
        // A gap is filled: with only 1 taken, 0 is free and used.
        QTest::newRow("only 1 taken") << QList<int> { 1 } << 0;
    }
    void offlineFile()
    {
        QFETCH(QList<int>, existing);
        QFETCH(int, number);
        const QString cache = dataSubDirPath(QStringLiteral("cache"));
        for (int n : existing) {
            // Files five bytes long, so the check below can tell they were left untouched.
            QFile file(cache + QStringLiteral("off_%1.lvd").arg(n));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("taken");
        }
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(true);
        // A name with XML special characters; xmllint below fails if they are not escaped in the
        // file.
        scanner.setUserName(QStringLiteral("Ann <&> \"Lee\""));
        scanner.setUserSex(2);
        scanner.setUserBirthday(QDate(1990, 5, 6));
        scanner.setComments(QStringLiteral("calm & rested"));
        scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
        scanner.scan();
        QSignalSpy stored(&scanner, &Scanner::endUploadFinger);
        QTRY_COMPARE(stored.count(), 1);
        QVERIFY(capture(scanner, glowPicture(50)));
        // The injected picture is the second store, so the count is 2 as soon as capture()
        // returns.
        QCOMPARE(stored.count(), 2);
        QVERIFY(scanner.canAnalyze());

        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        // Offline the calculation writes the file and ends before calculate() returns.
        scanner.calculate();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QCOMPARE(scanner.lastOfflineFile(), cache + QStringLiteral("off_%1.lvd").arg(number));
        for (int n : existing) // the taken files are left alone
            QCOMPARE(QFileInfo(cache + QStringLiteral("off_%1.lvd").arg(n)).size(), qint64(5));

        QProcess xmllint;
        // With --noout, xmllint only checks that the file parses; exit code 0 means it did.
        xmllint.start(QStringLiteral("xmllint"),
                      { QStringLiteral("--noout"), scanner.lastOfflineFile() });
        QVERIFY(xmllint.waitForFinished(60000));
        QVERIFY2(xmllint.exitCode() == 0, xmllint.readAllStandardError().constData());

        DataFile file;
        QVERIFY(file.load(scanner.lastOfflineFile()));
        QVERIFY(file.isOffline());
        QCOMPARE(int(file.expType()), int(ExperimentTypes::STRESSTEST_SCAN));
        QCOMPARE(file.userName(), scanner.userName());
        QCOMPARE(file.userSex(), 2);
        QCOMPARE(file.userBirthday(), QDate(1990, 5, 6));
        QCOMPARE(file.comments(), scanner.comments());
        QCOMPARE(file.chipId(), m_device->chipId());
        QCOMPARE(file.created().toSecsSinceEpoch(), scanner.startTime().toSecsSinceEpoch());
        // The offline data is the finger set's own text, and it reads back into a set with the
        // same indexes.
        QCOMPARE(file.offlineDataString(), scanner.fingerImageSet()->toString());
        FingerImageSet back;
        QVERIFY(back.fromString(file.offlineDataString()));
        QCOMPARE(back.indexes(), (QList<int> { 0, 1 }));
        int finger = -1;
        QVERIFY(back.entry(1, finger));
        // In a stress test the second image, index 1, is stored as finger 4R.
        QCOMPARE(finger, int(FingerType::FINGER_4R));
    }

    // The calculation succeeds only when every call it makes succeeds.
    void calculate_data()
    {
        QTest::addColumn<QString>("comments");
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<bool>("success");
        QTest::newRow("no comments") << QString() << QByteArray() << true;
        QTest::newRow("with comments") << "after sport" << QByteArray() << true;
        // An answer of 4 to exp_calcExp refuses the calculation; the comments are stored all the
        // same.
        QTest::newRow("calculation refused, comments sent")
            << "after sport" << QByteArray(R"({"exp_calcExp": 4})") << false;
        QTest::newRow("calculation refused, no comments")
            << QString() << QByteArray(R"({"exp_calcExp": 4})") << false;
        // An answer of 3 to exp_updateExpComments refuses the comments, and with it the whole
        // calculation.
        QTest::newRow("comments refused")
            << "after sport" << QByteArray(R"({"exp_updateExpComments": 3})") << false;
    }
    void calculate()
    {
        QFETCH(QString, comments);
        QFETCH(QByteArray, answers);
        QFETCH(bool, success);
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setCardId(m_web.demoCard());
        scanner.setComments(comments);
        scanner.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
        scanner.scan();
        QSignalSpy stored(&scanner, &Scanner::endUploadFinger);
        QTRY_COMPARE(stored.count(), 1);
        // The capture must be finished before calculating.
        QTRY_VERIFY(scanner.canScan());
        const QString expId = QString::number(scanner.expId());
        if (!answers.isEmpty())
            m_web.setAnswers(QJsonDocument::fromJson(answers).object());

        QSignalSpy begun(&scanner, &Scanner::beginCalculate);
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.calculate();
        // The calculation begins and ends before calculate() returns.
        QCOMPARE(begun.count(), 1);
        QCOMPARE(ended.count(), 1);
        // The argument of endCalculate is true when the calculation failed.
        QCOMPARE(ended.at(0).at(0).toBool(), !success);
        QVERIFY(!scanner.expStarted());
        // Reset is offered only after a failed calculation.
        QCOMPARE(scanner.canReset(), !success);
        QVERIFY(scanner.canScan());
        const QJsonObject row =
            m_web
                .query(QStringLiteral("SELECT calculated, comments FROM experiments WHERE id = ?"),
                       { expId })
                .at(0)
                .toObject();
        // The experiment counts as calculated unless exp_calcExp was refused.
        QCOMPARE(row[QStringLiteral("calculated")].toInt(), answers.contains("calcExp") ? 0 : 1);
        // Comments are sent only when there are some.
        if (!answers.contains("Comments"))
            QCOMPARE(row[QStringLiteral("comments")].toString(), comments);
    }

    // Analyze pressed while Clean still re-analyses the images: what was left to re-analyse
    // belongs to the calculated experiment and starts no other one.
    void calculateWhileCleaning()
    {
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setCardId(m_web.demoCard());
        scanner.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
        QSignalSpy stored(&scanner, &Scanner::endUploadFinger);
        // Two pictures, each after the previous capture is done.
        for (int taken = 1; taken <= 2; ++taken) {
            QTRY_VERIFY(scanner.canScan());
            scanner.scan();
            QTRY_COMPARE(stored.count(), taken);
        }
        QTRY_VERIFY(scanner.canScan());
        // The number of experiments the service holds, to show that no new one appears.
        const auto experiments = [this] {
            return m_web.query(QStringLiteral("SELECT id FROM experiments")).size();
        };
        const int before = experiments();
        QSignalSpy uploading(&scanner, &Scanner::startUploadFinger);
        // The clean queue is still full when Analyze is pressed straight after.
        scanner.cleanImages();
        scanner.calculate();
        // The experiment ends at once, and the images still queued must not start another one.
        QVERIFY(!scanner.expStarted());
        letTheImportQueueRun();
        QTRY_VERIFY(!m_device->manualClean()); // the queue has ended
        QVERIFY(!scanner.expStarted());
        // No queued image is uploaded after the calculation.
        QCOMPARE(uploading.count(), 0);
        QCOMPARE(experiments(), before);
    }

    // The service refuses to calculate an experiment it holds no finger of.
    void calculateWithoutFingers()
    {
        // Talks to the service directly, without a Scanner.
        RPCWorker worker;
        int expId = 0;
        // An experiment is created with no finger sent; 0 means the call succeeded and expId holds
        // the new id.
        QCOMPARE(worker.startExperiment(m_web.demoCard(), expId, 2, QString(), QString()), 0);
        // The calculation of that empty experiment fails.
        QVERIFY(!worker.calcExp(expId));
    }

    // Labels cannot break the record structure.
    void cleanLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain; semicolons stay") << "a;b"
                                                << "a;b";
        // Each line break character turns into one space: "\r\n" gives two spaces, "\n" one.
        QTest::newRow("line breaks") << "one\r\ntwo\nthree"
                                     << "one  two three";
        // The record marker is removed wherever it stands in the label.
        QTest::newRow("marker") << "x!expdatasplitter!y"
                                << "xy";
        // Removing the inner marker joins the outer pieces into a new marker, which is removed
        // too, leaving nothing.
        QTest::newRow("marker formed by removal") << "!expdata!expdatasplitter!splitter!"
                                                  << "";
    }
    void cleanLabel()
    {
        QFETCH(QString, label);
        // A static call: no Scanner is needed.
        QTEST(Scanner::cleanLabel(label), "clean");
    }

    // The series intervals offered, and how a chosen one is found.
    void intervals()
    {
        Scanner scanner(m_device.get(), Scanner::Services());
        // Nine intervals offered, from every second to every 60 seconds.
        QCOMPARE(scanner.fpsList().size(), 9);
        QCOMPARE(scanner.fpsList().first(), QStringLiteral("Every 1 second"));
        QCOMPARE(scanner.fpsList().last(), QStringLiteral("Every 60 seconds"));
        // Entry 5 is ten seconds, 10000 ms.
        QCOMPARE(scanner.fpsInterval(5), 10000);
        // Indexes outside the list, below 0 or past 8, give the one-second interval.
        QCOMPARE(scanner.fpsInterval(-1), 1000);
        QCOMPARE(scanner.fpsInterval(9), 1000);
        // 20000 ms is entry 6.
        QCOMPARE(scanner.findFPSIndex(20000), 6);
        // 7000 ms is not offered and is found as the five-second entry, index 4.
        QCOMPARE(scanner.findFPSIndex(7000), 4); // not offered: the five-second entry
        // A later-generation device keeps the chosen delay for the next start.
        scanner.setCaptureDelayTime(2000);
        QCOMPARE(scanner.captureDelayTime(), 2000);
        QCOMPARE(scanner.captureTimes().captureDelayTimeLX2(), 2000);
    }
};

// Creates the application object and runs every private slot as a test, the data functions first.
QTEST_MAIN(tst_ScannerWork)
#include "tst_scannerwork.moc"
