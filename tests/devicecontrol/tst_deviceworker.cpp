/*
 * Qt Test suite that drives DeviceWorker through a WorkerRig. As used here, the rig records the
 * worker's signals as event strings, frames, sizes, modes, counters and tickers, provides a
 * controllable clock, and runs calls in the device thread. Each test builds worker options from a
 * transport factory and probeDevices, waits until the worker has searched or opened a device, then
 * steps it with inDeviceThread calls and clock advances. It checks the recorded results and the
 * log that DeviceTestEnv collects. The scenarios cover hardware preference, identity answers,
 * driver trouble, single images, timed series, parameter reads and writes, unit changes, the
 * ticker and link check, and shutting down during a blocked read.
 */
#include "../device/devicetestenv.h"
#include "../device/protocolbytes.h"
#include "analysis/ellipse.h"
#include "device/deviceparameter.h"
#include "device/zovemulator.h"
#include "workerrig.h"

#include <QtTest>
#include <QElapsedTimer>

namespace {

// The worker's device classes for these tests: "probe001" is a probe that scans 4 x 2 frames,
// everything else the program's table.
ZovDevice *probeDevices(const QString &identity)
{
    // Any other identity goes to the program's own device table.
    if (identity != QLatin1String("probe001"))
        return DeviceIdentity::createDevice(identity);
    auto *device = new ProbeDevice(DeviceType::LUMIVEX3);
    device->startChipId = QStringLiteral("PROBECHIP");
    // One frame of eight bytes, which matches the 4 x 2 size checked in singleImagesAndBadImages.
    device->frames = { QByteArray(8, '\x11') };
    device->addParameter(DeviceParameter::Integer, "gain", "Gain", 5, 0, 255, false);
    return device;
}

// The transport factory supplies the hardware list the worker searches, and probeDevices turns
// identities into devices.
DeviceWorker::Options probeOptions(std::function<QList<ZovHardware *>()> transports)
{
    DeviceWorker::Options options;
    options.transports = std::move(transports);
    options.devices = &probeDevices;
    return options;
}

ProbeDevice *probe(DeviceWorker *worker)
{
    // The cast is valid only while the open device was made by probeDevices for "probe001".
    return static_cast<ProbeDevice *>(worker->device());
}

} // namespace

class tst_DeviceWorker : public QObject
{
    Q_OBJECT

private slots:
    // A fresh environment per test, so log() holds only this test's lines.
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    void emulatorOnlyWhenPreferred()
    {
        WorkerRig rig(probeOptions([] {
            return QList<ZovHardware *> { new ScriptedTransport("Serial"), new ZovHardwareEmulator };
        }));
        // The bare scripted transport never answers, so the search keeps listing it.
        QTRY_VERIFY(rig.count("list Serial") >= 2); // searched again and again, never the emulator
        // The emulator's unit is listed once, for the device choice, and never searched.
        QCOMPARE(rig.count("list Emulator"), 1);
        QVERIFY(!rig.events.contains("open EMULATOR"));

        // Preferring the emulator is what finally makes the worker open it.
        rig.inDeviceThread([&rig] { rig.worker->setPreferredHardware("Emulator", ""); });
        QTRY_VERIFY(rig.events.contains("open EMULATOR"));
        QVERIFY(rig.last.open);
        QCOMPARE(rig.last.chipId, ZovEmulator::fixedChipId());
        QCOMPARE(rig.last.imageSize, QSize(370, 285));
        QVERIFY(rig.last.fanSupported);
        // The search's lines reach the log as one message when it ends.
        QTRY_VERIFY(m_env->log().contains(QStringLiteral("Device EMULATOR opened. ChipID: %1 Serial: ")
                                              .arg(ZovEmulator::fixedChipId())));
        // The text must match the log exactly, spelling included.
        QVERIFY(m_env->log().contains("Preffered hardware: Emulator ()"));
    }

    void identityAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("valid") << DeviceIdentity::answer("probe001") << "open LUMIVEX3"
                               << "Device LUMIVEX3 opened. ChipID: PROBECHIP Serial: SER-9";
        QByteArray bad = DeviceIdentity::answer("probe001");
        // Overwriting the first byte breaks the answer's checksum.
        bad[0] = char(0x46);
        QTest::newRow("bad checksum") << bad << "" << "Can't get serial number: invalid checksum";
        // A well-formed answer for an identity that neither probeDevices nor the table turns into
        // a device.
        QTest::newRow("unknown identity") << DeviceIdentity::answer("nothing1") << ""
                                          << "Wrong serial number: nothing1";
    }

    void identityAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, outcome);
        QFETCH(QString, logLine);
        WorkerRig rig(probeOptions([answer] {
            auto *transport = unitTransport("Serial", "unused", 0);
            // Fifty copies, so repeated searches keep receiving the same answer.
            for (int i = 0; i < 50; ++i)
                transport->answer(DeviceIdentity::request(), answer);
            return QList<ZovHardware *> { transport };
        }));
        QTRY_VERIFY(m_env->log().contains(logLine));
        if (outcome.isEmpty()) {
            // On a rejected answer the search goes on and no device opens.
            QTRY_VERIFY(rig.count("list Serial") >= 2);
            QVERIFY(!rig.last.open);
        } else {
            QTRY_VERIFY(rig.events.contains(outcome));
            // The opened probe's single "gain" parameter reaches the rig.
            QTRY_COMPARE(rig.parameters.size(), 1);
        }
    }

    void firstGenerationNeedsFtdi()
    {
        WorkerRig rig(probeOptions([] {
            auto *transport = unitTransport("Serial", "05vidcam", 0);
            // Three rounds of scripted answers cover repeated searches.
            for (int i = 0; i < 3; ++i) {
                transport->answer(DeviceIdentity::request(), DeviceIdentity::answer("05vidcam"));
                transport->answer(request(0xCF, 0, 0),
                                  ack(0xCF) + response(QByteArray::fromHex("000800060006000401")));
                transport->answer(request(0xC1, 0, 0),
                                  ack(0xC1) + response(QByteArray::fromHex("000221073040")));
            }
            return QList<ZovHardware *> { transport };
        }));
        // The worker reports that the driver needs fixing rather than opening the unit.
        QTRY_VERIFY(rig.count("needToFixDriver") >= 1);
        // The search writes its lines as one message when it ends.
        QTRY_VERIFY(m_env->log().contains("Can't get ChipID on serial device. Need to fix driver."));
        QVERIFY(!rig.last.open);
    }

    void singleImagesAndBadImages()
    {
        WorkerRig rig(probeOptions([] { return QList<ZovHardware *> { unitTransport("Serial", "probe001") }; }));
        QTRY_VERIFY(rig.events.contains("open LUMIVEX3"));
        rig.inDeviceThread([&rig] {
            // The finger number is set before the mode change that starts the capture.
            rig.worker->setScanFingerNumber(3);
            rig.worker->setWorkMode(DeviceWorker::SingleImage);
        });
        QTRY_COMPARE(rig.frames.size(), 1);
        QCOMPARE(rig.sizes.first(), QSize(4, 2));
        // A single image runs and then falls back to Idle.
        QTRY_COMPARE(rig.modes, (QList<int> { DeviceWorker::SingleImage, DeviceWorker::Idle }));

        // Five failures in a row leave the camera open; the sixth request reopens it and
        // collects the held scan instead.
        rig.inDeviceThread([&rig] { probe(rig.worker)->scanResult = false; });
        // Each failed scan emits imageFailed, and the camera is not closed during these five.
        for (int i = 1; i <= 5; ++i) {
            rig.inDeviceThread([&rig] { rig.worker->setWorkMode(DeviceWorker::SingleImage); });
            QTRY_COMPARE(rig.count("imageFailed"), i);
        }
        QCOMPARE(rig.count("closed"), 0);
        // The sixth request closes and reopens the probe. The new probe's scanResult is untouched,
        // so its scan succeeds.
        rig.inDeviceThread([&rig] { rig.worker->setWorkMode(DeviceWorker::SingleImage); });
        QTRY_COMPARE(rig.count("open LUMIVEX3"), 2);
        QCOMPARE(rig.count("closed"), 1);
        QTRY_COMPARE(rig.frames.size(), 2); // the new probe scans again
        QVERIFY(m_env->log().contains("Try to receive image from buffer after disconnect..."));
        QVERIFY(m_env->log().contains("Error receiving image..."));
    }

    void serieWithStartDelayAndLimit()
    {
        WorkerRig rig(probeOptions([] { return QList<ZovHardware *> { unitTransport("Serial", "probe001") }; }));
        QTRY_VERIFY(rig.events.contains("open LUMIVEX3"));
        rig.inDeviceThread([&rig] {
            rig.worker->setSeriesDelayTime(5000);
            rig.worker->setSerieMaxCounter(10);
            rig.worker->setStartDelay(3000);
            rig.worker->setWorkMode(DeviceWorker::Serie);
        });
        // 2960 ms is just short of the 3000 ms start delay, so no frame yet. 40 ms more reaches
        // it.
        rig.clock.advance(2960);
        rig.settle();
        QCOMPARE(rig.frames.size(), 0);
        rig.clock.advance(40);
        QTRY_COMPARE(rig.frames.size(), 1);
        // Each later capture comes after 5000 ms: none at 4960 ms, one at 5000 ms.
        for (int capture = 2; capture <= 10; ++capture) {
            rig.clock.advance(4960);
            rig.settle();
            QCOMPARE(rig.frames.size(), capture - 1);
            rig.clock.advance(40);
            QTRY_COMPARE(rig.frames.size(), capture);
        }
        QTRY_COMPARE(rig.count("endSerie"), 1);
        // Eleven counter values for ten frames, starting from 0.
        QCOMPARE(rig.counters, (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
        QTRY_COMPARE(rig.modes.mid(rig.modes.size() - 2),
                     (QList<int> { DeviceWorker::EndSerie, DeviceWorker::Idle }));
        // Once the limit of 10 is reached, a further 10 s produces no frames.
        rig.clock.advance(10000);
        rig.settle();
        QCOMPARE(rig.frames.size(), 10);
    }

    void requestsDuringASerie()
    {
        WorkerRig rig(probeOptions([] { return QList<ZovHardware *> { unitTransport("Serial", "probe001") }; }));
        QTRY_VERIFY(rig.events.contains("open LUMIVEX3"));
        rig.inDeviceThread([&rig] {
            rig.worker->setSeriesDelayTime(1000);
            rig.worker->setSerieMaxCounter(0);
            rig.worker->setWorkMode(DeviceWorker::Serie);
        });
        QTRY_COMPARE(rig.frames.size(), 1);
        // Writing parameters during a series is rejected and nothing is sent.
        rig.inDeviceThread([&rig] { rig.worker->writeParams({ { "gain", 9 } }); });
        QTRY_COMPARE(rig.count("writeParamsRejected"), 1);
        QCOMPARE(rig.count("paramsSent"), 0);

        // A single image ends the series: it does not resume.
        rig.inDeviceThread([&rig] { rig.worker->setWorkMode(DeviceWorker::SingleImage); });
        QTRY_COMPARE(rig.frames.size(), 2);
        QTRY_COMPARE(rig.modes.last(), int(DeviceWorker::Idle));
        // After the single image the series does not resume.
        rig.clock.advance(5000);
        rig.settle();
        QCOMPARE(rig.frames.size(), 2);
    }

    void readParamsWaitsForADevice()
    {
        WorkerRig rig(probeOptions([] {
            return QList<ZovHardware *> { new ScriptedTransport("Serial"), new ZovHardwareEmulator };
        }));
        // readParams is issued before any device is open.
        rig.inDeviceThread([&rig] { rig.worker->readParams(); });
        rig.settle();
        QCOMPARE(rig.count("paramsReceived"), 0);
        rig.inDeviceThread([&rig] { rig.worker->setPreferredHardware("Emulator", ""); });
        QTRY_COMPARE(rig.count("paramsReceived"), 1);
        // The parameters arrive only after the emulator has opened.
        QVERIFY(rig.events.indexOf("open EMULATOR") < rig.events.indexOf("paramsReceived"));
        QCOMPARE(rig.parameters.size(), 4); // the emulator's battery, fan, fan time-out, power
    }

    void writeParamsSendsTheMap()
    {
        WorkerRig rig(probeOptions([] { return QList<ZovHardware *> { unitTransport("Serial", "probe001") }; }));
        QTRY_VERIFY(rig.events.contains("open LUMIVEX3"));
        // 300 is above gain's max of 255. The test checks only which names reach the probe.
        rig.inDeviceThread([&rig] { rig.worker->writeParams({ { "gain", 300 } }); });
        QTRY_COMPARE(rig.count("paramsSent"), 1);
        QList<QStringList> written;
        // writtenNames is read in the device thread, where the probe lives.
        rig.inDeviceThread([&] { written = probe(rig.worker)->writtenNames; });
        QCOMPARE(written, QList<QStringList> { { "gain" } });
    }

    void failedParameterRequestsEnd()
    {
        WorkerRig rig(probeOptions([] { return QList<ZovHardware *> { unitTransport("Serial", "probe001", 100) }; }));
        QTRY_VERIFY(rig.events.contains("open LUMIVEX3"));
        // Every probe the worker opens refuses to write.
        rig.inDeviceThread([&rig] { probe(rig.worker)->writeResult = false; });
        // DirectConnection runs the lambda in the emitting thread, so the refusal is in place
        // before the worker retries on the new probe.
        QObject::connect(rig.worker, &DeviceWorker::connectionChanged, rig.worker,
                         [&rig](const DeviceSnapshot &device) {
                             if (device.open)
                                 probe(rig.worker)->writeResult = false;
                         }, Qt::DirectConnection);
        rig.inDeviceThread([&rig] { rig.worker->writeParams({ { "gain", 9 } }); });
        QTRY_COMPARE(rig.count("paramsWriteFailed"), 1);
        QCOMPARE(rig.count("closed"), 3); // three attempts, each closing the camera
        QTRY_COMPARE(rig.modes.last(), int(DeviceWorker::Idle));
    }

    void unitChangeReopens()
    {
        WorkerRig rig(probeOptions([] { return QList<ZovHardware *> { new ZovHardwareEmulator }; }));
        rig.inDeviceThread([&rig] { rig.worker->setPreferredHardware("Emulator", ""); });
        QTRY_COMPARE(rig.count("open EMULATOR"), 1);
        // Baseline, because the initial search may already have closed devices.
        const int closed = rig.count("closed");
        // Cleared so that "Device closed" below can only come from this preference change.
        m_env->clearLog();
        // A changed second argument closes the emulator and opens it again.
        rig.inDeviceThread([&rig] { rig.worker->setPreferredHardware("Emulator", "Emulator"); });
        QTRY_COMPARE(rig.count("open EMULATOR"), 2);
        QCOMPARE(rig.count("closed"), closed + 1);
        QVERIFY(m_env->log().contains("Device closed"));
        // The same preference again changes nothing.
        rig.inDeviceThread([&rig] { rig.worker->setPreferredHardware("Emulator", "Emulator"); });
        rig.settle();
        QCOMPARE(rig.count("closed"), closed + 1);
    }

    void tickerAndLinkCheck()
    {
        WorkerRig rig(probeOptions([] { return QList<ZovHardware *> { unitTransport("Serial", "probe001") }; }));
        QTRY_VERIFY(rig.events.contains("open LUMIVEX3"));
        // A single 3000 ms step still yields three ticks, counted 0, 1 and 2.
        rig.clock.advance(3000); // three whole seconds at once: three ticks
        QTRY_COMPARE(rig.tickers, (QList<int> { 0, 1, 2 }));
        rig.inDeviceThread([&rig] { rig.worker->setWorkMode(DeviceWorker::Serie); });
        rig.clock.advance(1000);
        // The mode change restarts the ticker count from 0.
        QTRY_COMPARE(rig.tickers.last(), 0); // counted again from the mode change

        rig.inDeviceThread([&rig] {
            // Reporting the link as down makes the next tick close the device.
            static_cast<ScriptedTransport *>(rig.worker->hardwareList().first())->setStatus(false);
        });
        rig.clock.advance(1000);
        QTRY_VERIFY(rig.count("closed") >= 1);
    }

    void stopEndsABlockedRead()
    {
        QElapsedTimer clock;
        {
            WorkerRig rig(probeOptions([] {
                auto *transport = unitTransport("Serial", "probe001", 0);
                // Read time-out in ms, far longer than the 10 s limit checked below.
                transport->setTimeout(600000); // the identity answer never comes
                return QList<ZovHardware *> { transport };
            }));
            // The identity answer never comes: the worker is inside that read once it has begun.
            QTRY_VERIFY(!rig.worker->hardwareList().isEmpty());
            const auto *transport =
                static_cast<const ScriptedTransport *>(rig.worker->hardwareList().first());
            // A read count above 0 shows the worker has started the blocking read.
            QTRY_VERIFY(transport->readCount() > 0);
            // Timing starts just before the rig is destroyed at the end of the block.
            clock.start();
        } // stop, quit, wait
        // Destroying the rig must end within 10 s despite the 600000 ms read time-out.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

private:
    std::unique_ptr<DeviceTestEnv> m_env;
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_DeviceWorker)
#include "tst_deviceworker.moc"
