/*
 * Checks the common device behaviour through ProbeDevice, a test double whose frames, scan, start
 * and write outcomes the tests set directly, over a ScriptedTransport. The covered paths are hex
 * dumps, post-processing of grabbed frames (contrast, then brightness, then the low-intensity
 * cut), what open() resets, starts and loads, and how image settings are saved and loaded under a
 * "device_<chip id>/" group of AppConfig. Parameter writes are also checked: which names are sent,
 * how values are clamped and compared, and what is stored. init() and cleanup() build and drop a
 * fresh DeviceTestEnv around every test, so each one starts with an empty store and log.
 */
#include "device/deviceparameter.h"
#include "device/hexdump.h"
#include "devicetestenv.h"
#include "probedevice.h"
#include "scriptedtransport.h"

#include <QtTest>

namespace {

// Builds a byte array from int literals, so values above 127 can be written without casts; each
// value keeps only its low byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

} // namespace

class tst_ZovDevice : public QObject
{
    Q_OBJECT

private slots:
    // A new environment per test keeps stored settings and log lines from leaking between tests.
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // The expected format is bracketed, comma-separated, lower-case and always two digits after
    // 0x, even for zero.
    void hexDumpText_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << "[]";
        QTest::newRow("one byte") << bytes({ 0x0f }) << "[0x0f]";
        QTest::newRow("lower case, zero padded") << bytes({ 0x45, 0x00, 0xAB })
                                                 << "[0x45, 0x00, 0xab]";
        QTest::newRow("high bytes") << bytes({ 0xff, 0x80 }) << "[0xff, 0x80]";
    }

    void hexDumpText()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(hexDump(input), expected);
        // Both overloads, one taking an array and one a pointer with a length, must give the same
        // text.
        QCOMPARE(hexDump(input.constData(), input.size()), expected);
    }

    // A fresh device has no size yet (-1, -1), has processing switched on with all three levels at
    // 0, and has no transport; its type property is constant.
    void initialState()
    {
        ProbeDevice device;
        QCOMPARE(device.imageSize(), QSize(-1, -1));
        QVERIFY(device.processImage());
        QCOMPARE(device.processImageBrightness(), 0);
        QCOMPARE(device.processImageContrast(), 0);
        QCOMPARE(device.processImageLowIntencity(), 0);
        QVERIFY(device.hardware() == nullptr);
        QCOMPARE(device.property("type").value<DeviceType::Type>(), DeviceType::LUMIVEX3);
        QVERIFY(device.metaObject()->property(device.metaObject()->indexOfProperty("type"))
                    .isConstant());
    }

    // Each output is 128 + trunc(F x (v - 128)) for contrast, then plus brightness, clamped to
    // 0..255, then set to 0 when it falls below the low-intensity level.
    void postProcess_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("lowIntensity");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray ramp = bytes({ 0, 1, 29, 30, 100, 128, 130, 200, 250, 255 });
        QTest::newRow("all off: unchanged") << 0 << 0 << 0 << ramp << ramp;
        QTest::newRow("brightness 10, clamped at 255")
            << 10 << 0 << 0 << bytes({ 0, 100, 245, 250 }) << bytes({ 10, 110, 255, 255 });
        QTest::newRow("brightness -100, clamped at 0")
            << -100 << 0 << 0 << bytes({ 0, 99, 128, 255 }) << bytes({ 0, 0, 28, 155 });
        // F = 259 x 355 / (255 x 159) = 2.2677...; trunc(F x 2) = 4, trunc(F x -28) = -63.
        QTest::newRow("contrast 100")
            << 0 << 100 << 0 << bytes({ 100, 128, 130, 200 }) << bytes({ 65, 128, 132, 255 });
        // F = 259 x 155 / (255 x 359) = 0.4385...; trunc(F x -128) = -56, trunc(F x 127) = 55.
        QTest::newRow("contrast -100") << 0 << -100 << 0 << bytes({ 0, 128, 255 })
                                       << bytes({ 72, 128, 183 });
        // Contrast comes before brightness: 100 -> 65 -> 70 and 130 -> 132 -> 137; brightness
        // first would turn 100 into 105 and then 76.
        QTest::newRow("contrast and brightness")
            << 5 << 100 << 0 << bytes({ 100, 130 }) << bytes({ 70, 137 });
        // The cut is strict: 29 becomes 0 while 30 stays.
        QTest::newRow("low intensity 30") << 0 << 0 << 30 << ramp
                                          << bytes({ 0, 0, 0, 30, 100, 128, 130, 200, 250, 255 });
        // The cut is tested on the brightened value: 45 - 20 = 25 falls below 30 and becomes 0,
        // whereas 50 - 20 = 30 stays.
        QTest::newRow("cut after brightness")
            << -20 << 0 << 30 << bytes({ 45, 50, 60 }) << bytes({ 0, 30, 40 });
    }

    void postProcess()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(int, lowIntensity);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);

        ProbeDevice device;
        device.setProcessImageBrightness(brightness);
        device.setProcessImageContrast(contrast);
        device.setProcessImageLowIntencity(lowIntensity);
        // Two copies check that every frame in the list is processed, not just the first.
        device.frames = { input, input };
        const QByteArray original = input; // frames shared with the caller are detached

        ZovDevice::FrameList frames;
        bool compressed = true;
        // With processing on, grabImages returns processed copies while the device's own frames
        // stay untouched.
        QVERIFY(device.grabImages(frames, compressed, 0, false));
        QCOMPARE(frames, (ZovDevice::FrameList { expected, expected }));
        QCOMPARE(device.frames.first(), original);

        device.setProcessImage(false);
        // With processing off, the same call passes the frames through unchanged.
        QVERIFY(device.grabImages(frames, compressed, 0, false));
        QCOMPARE(frames, (ZovDevice::FrameList { input, input }));

        // postProcess applies the current levels itself, whatever the processImage switch says.
        device.postProcess(frames); // whatever processImage says
        QCOMPARE(frames.first(), expected);
    }

    // A failed scan returns false and its frames are handed back without processing, although
    // brightness is set.
    void failedScanIsNotProcessed()
    {
        ProbeDevice device;
        device.setProcessImageBrightness(50);
        device.frames = { bytes({ 1, 2 }) };
        device.scanResult = false;
        ZovDevice::FrameList frames;
        bool compressed = false;
        QVERIFY(!device.grabImages(frames, compressed, 3, false));
        QCOMPARE(frames.first(), bytes({ 1, 2 }));
    }

    // open() must empty the chip id and serial number before the start runs, then take the chip id
    // and image size from it.
    void openResetsIdentityAndRunsTheStart()
    {
        ScriptedTransport transport;
        ProbeDevice device;
        device.startChipId = QStringLiteral("ABC");
        device.startImageSize = QSize(8, 6);
        device.setChipId(QStringLiteral("OLD"));
        device.setSerialNumber(QStringLiteral("SN"));
        QSignalSpy chip(&device, &ZovDevice::chipIdChanged);
        QSignalSpy serial(&device, &ZovDevice::serialNumberChanged);
        QSignalSpy size(&device, &ZovDevice::imageSizeChanged);

        QVERIFY(device.open(&transport));
        QCOMPARE(device.hardware(), &transport);
        QCOMPARE(device.chipId(), QStringLiteral("ABC"));
        QVERIFY(device.serialNumber().isEmpty());
        QCOMPARE(device.imageSize(), QSize(8, 6));
        QCOMPARE(chip.count(), 2);   // emptied, then set
        QCOMPARE(serial.count(), 1); // emptied
        // Resetting the size to (-1, -1) emits nothing when it already was that, so only the
        // start's (8, 6) counts.
        QCOMPARE(size.count(), 1);   // was (-1, -1) already
        QCOMPARE(device.initialiseCount, 1);
    }

    void failedStartLoadsNoSettings()
    {
        m_env->clearLog();
        // A value stored under the group of an empty chip id must not be picked up when the start
        // fails.
        AppConfig::instance()->setValue(QStringLiteral("device_/processImageBrightness"), 40);
        ScriptedTransport transport;
        ProbeDevice device;
        device.startResult = false;
        QVERIFY(!device.open(&transport));
        QCOMPARE(device.processImageBrightness(), 0);
    }

    // The loaded values are clamped to brightness -100..100, contrast -255..255 and low intensity
    // 0..255.
    void settingsAreLoadedClamped_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("brightness 500") << QVariant(500) << "processImageBrightness" << 100;
        QTest::newRow("brightness -101") << QVariant(-101) << "processImageBrightness" << -100;
        QTest::newRow("brightness 42") << QVariant(42) << "processImageBrightness" << 42;
        QTest::newRow("contrast -300") << QVariant(-300) << "processImageContrast" << -255;
        QTest::newRow("contrast 259") << QVariant(259) << "processImageContrast" << 255;
        QTest::newRow("low intensity -5") << QVariant(-5) << "processImageLowIntencity" << 0;
        QTest::newRow("low intensity 256") << QVariant(256) << "processImageLowIntencity" << 255;
    }

    void settingsAreLoadedClamped()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, key);
        QFETCH(int, expected);
        AppConfig::instance()->setValue(QStringLiteral("device_C1/") + key, stored);
        // processImage is stored as false so the test can also see that the switch itself is
        // loaded.
        AppConfig::instance()->setValue(QStringLiteral("device_C1/processImage"), false);

        ScriptedTransport transport;
        ProbeDevice device;
        device.startChipId = QStringLiteral("C1");
        QSignalSpy any(&device, &ZovDevice::processImageChanged);
        QVERIFY(device.open(&transport));
        QCOMPARE(device.property(key.toLatin1()).toInt(), expected);
        QVERIFY(!device.processImage());
        // Loaded values change the properties without emitting processImageChanged.
        QCOMPARE(any.count(), 0); // loaded values are assigned quietly
    }

    // A chip id with no stored group leaves the values set before open(), including the
    // processImage default of true.
    void missingSettingsKeepTheCurrentValues()
    {
        ScriptedTransport transport;
        ProbeDevice device;
        device.startChipId = QStringLiteral("NEW");
        device.setProcessImageContrast(12);
        QVERIFY(device.open(&transport));
        QCOMPARE(device.processImageContrast(), 12);
        QVERIFY(device.processImage());
    }

    // The post-processing values of one camera are found again under its chip id.
    void settingsRoundTripUnderTheChipId()
    {
        // One transport serves all three devices, so only the chip id tells their settings apart.
        ScriptedTransport transport;
        {
            ProbeDevice device;
            device.startChipId = QStringLiteral("0A1B");
            QVERIFY(device.open(&transport));
            // The arguments are brightness, then contrast, as the reload below shows.
            device.setImageProcessing(-7, 33);
            device.setProcessImageLowIntencity(12);
        } // the destructor saves
        QCOMPARE(m_env->storedValue(QStringLiteral("device_0A1B/processImageBrightness")).toInt(),
                 -7);
        QCOMPARE(m_env->storedValue(QStringLiteral("device_0A1B/processImageLowIntencity")).toInt(),
                 12);

        ProbeDevice again;
        again.startChipId = QStringLiteral("0A1B");
        QVERIFY(again.open(&transport));
        QCOMPARE(again.processImageBrightness(), -7);
        QCOMPARE(again.processImageContrast(), 33);
        QCOMPARE(again.processImageLowIntencity(), 12);

        // A different chip id finds no group and keeps the default brightness of 0.
        ProbeDevice other;
        other.startChipId = QStringLiteral("FFFF");
        QVERIFY(other.open(&transport));
        QCOMPARE(other.processImageBrightness(), 0);
    }

    // Without a chip id neither an explicit save nor the destructor writes any group.
    void noChipIdSavesNothing()
    {
        {
            ProbeDevice device;
            device.setImageProcessing(10, 10);
            device.saveImageProcessing();
        }
        QVERIFY(m_env->storedGroups().isEmpty());
    }

    void setImageProcessingClampsAndSaves()
    {
        ProbeDevice device;
        device.setChipId(QStringLiteral("C7"));
        device.setProcessImage(false);
        QSignalSpy on(&device, &ZovDevice::processImageChanged);
        QSignalSpy brightness(&device, &ZovDevice::processImageBrightnessChanged);
        // Both values are clamped (500 -> 100, 300 -> 255), processing is switched on with one
        // signal each, and all is saved at once under the chip id.
        device.setImageProcessing(500, 300);
        QVERIFY(device.processImage());
        QCOMPARE(on.count(), 1);
        QCOMPARE(brightness.count(), 1);
        QCOMPARE(device.processImageBrightness(), 100);
        QCOMPARE(device.processImageContrast(), 255);
        QCOMPARE(m_env->storedValue(QStringLiteral("device_C7/processImageContrast")).toInt(), 255);
        QCOMPARE(m_env->storedValue(QStringLiteral("device_C7/processImage")).toBool(), true);

        // Contrast 255 still has a finite factor: every level maps into 0..255.
        device.setProcessImageBrightness(0);
        QByteArray all(256, 0);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        device.applyBrightnessContrast(all.data(), all.size());
        QCOMPARE(quint8(all.at(0)), quint8(0));
        QCOMPARE(quint8(all.at(128)), quint8(128));
        QCOMPARE(quint8(all.at(255)), quint8(255));
    }

    void imageProcessParamsMap()
    {
        ProbeDevice device;
        device.setChipId(QStringLiteral("C8"));
        QSignalSpy contrast(&device, &ZovDevice::processImageContrastChanged);
        // A string value is converted and clamped ("-300" -> -100), a contrast equal to the
        // current 0 emits nothing, and an unknown key is ignored.
        device.setImageProcessParams({ { "processImage", 0 },
                                       { "processImageBrightness", "-300" },
                                       { "processImageContrast", 0 },
                                       { "unrelated", 5 } });
        QVERIFY(!device.processImage());
        QCOMPARE(device.processImageBrightness(), -100);
        QCOMPARE(contrast.count(), 0);
        QCOMPARE(m_env->storedValue(QStringLiteral("device_C8/processImageBrightness")).toInt(),
                 -100);

        // The map always holds the four keys in sorted order, with processImage typed as bool.
        const QVariantMap map = device.imageProcessParams();
        QCOMPARE(map.keys(),
                 (QStringList { "processImage", "processImageBrightness", "processImageContrast",
                                "processImageLowIntencity" }));
        QCOMPARE(map.value("processImage").userType(), int(QMetaType::Bool));
        QCOMPARE(map.value("processImageBrightness"), QVariant(-100));
    }

    // writtenNames holds one list per write, so an empty outer list means no write was made at
    // all.
    void setParameters_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QList<QStringList>>("sent");
        QTest::addColumn<QVariantMap>("stored");

        // Unknown names are ignored, and the gain keeps its initial 10.
        QTest::newRow("unknown name sends nothing")
            << QVariantMap { { "nothere", 5 } } << QList<QStringList> {}
            << QVariantMap { { "gain", 10 } };
        // A read-only parameter refuses the change from outside, so the battery stays at 80.
        QTest::newRow("read-only name sends nothing")
            << QVariantMap { { "battery", 50 } } << QList<QStringList> {}
            << QVariantMap { { "battery", 80 } };
        QTest::newRow("300 is limited to 255")
            << QVariantMap { { "gain", 300 } } << QList<QStringList> { { "gain" } }
            << QVariantMap { { "gain", 255 } };
        // 3 is raised to the lower bound 20, which differs from the stored 50, so it is sent.
        QTest::newRow("below the lower bound")
            << QVariantMap { { "advance", 3 } } << QList<QStringList> { { "advance" } }
            << QVariantMap { { "advance", 20 } };
        QTest::newRow("same value is not sent")
            << QVariantMap { { "gain", 10 } } << QList<QStringList> {}
            << QVariantMap { { "gain", 10 } };
        // 600 clamps to 512, which equals the stored value, so nothing is sent.
        QTest::newRow("limited to the stored value is not sent")
            << QVariantMap { { "cut", 600 } } << QList<QStringList> {}
            << QVariantMap { { "cut", 512 } };
        // Equal lower and upper limits (0, 0) disable clamping, so 100000 is accepted.
        QTest::newRow("equal limits take any value")
            << QVariantMap { { "free", 100000 } } << QList<QStringList> { { "free" } }
            << QVariantMap { { "free", 100000 } };
        // Reals are compared with a relative tolerance, so a change of 1e-13 on 1.0 counts as
        // equal.
        QTest::newRow("real within one part in 10^13 is not sent")
            << QVariantMap { { "ratio", 1.0 + 1e-13 } } << QList<QStringList> {}
            << QVariantMap { { "ratio", 1.0 } };
        QTest::newRow("real change is sent")
            << QVariantMap { { "ratio", 1.001 } } << QList<QStringList> { { "ratio" } }
            << QVariantMap { { "ratio", 1.001 } };
        QTest::newRow("real limited to its upper bound")
            << QVariantMap { { "ratio", 7.5 } } << QList<QStringList> { { "ratio" } }
            << QVariantMap { { "ratio", 2.0 } };
        QTest::newRow("text compared as it is")
            << QVariantMap { { "label", "west" } } << QList<QStringList> { { "label" } }
            << QVariantMap { { "label", "west" } };
        // All changed names go in one write, in the map's key order; the read-only battery is left
        // out and stays at 80.
        QTest::newRow("changed names in key order")
            << QVariantMap { { "gain", 11 }, { "advance", 30 }, { "battery", 1 } }
            << QList<QStringList> { { "advance", "gain" } }
            << QVariantMap { { "gain", 11 }, { "advance", 30 }, { "battery", 80 } };
        // String parameters are not clamped, even when limits are given: "zzz" lies outside
        // "a".."b" and is still stored.
        QTest::newRow("text limits do not apply")
            << QVariantMap { { "mode", "zzz" } } << QList<QStringList> { { "mode" } }
            << QVariantMap { { "mode", "zzz" } };
    }

    void setParameters()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QList<QStringList>, sent);
        QFETCH(QVariantMap, stored);

        ProbeDevice device;
        // The arguments are type, name, description, value, lower limit, upper limit and
        // read-only.
        device.addParameter(DeviceParameter::Integer, "gain", "Gain", 10, 0, 255, false);
        device.addParameter(DeviceParameter::Integer, "advance", "Advance", 50, 20, 5100, false);
        device.addParameter(DeviceParameter::Integer, "cut", "Cut", 512, 0, 512, false);
        device.addParameter(DeviceParameter::String, "mode", "", "a", "a", "b", false);
        device.addParameter(DeviceParameter::Integer, "battery", "Battery", 80, 0, 100, true);
        device.addParameter(DeviceParameter::Integer, "free", "", 0, 0, 0, false);
        device.addParameter(DeviceParameter::Float, "ratio", "", 1.0, 0.5, 2.0, false);
        device.addParameter(DeviceParameter::String, "label", "", "east", QVariant(), QVariant(),
                            false);

        QVERIFY(device.setParameters(changes));
        QCOMPARE(device.writtenNames, sent);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(device.findParameter(it.key())->value(), it.value());
    }

    // A failed write makes setParameters return false, but the value is stored all the same, so
    // repeating the call finds nothing to send.
    void setParametersReportsTheWrite()
    {
        ProbeDevice device;
        device.addParameter(DeviceParameter::Integer, "gain", "Gain", 10, 0, 255, false);
        device.writeResult = false;
        QVERIFY(!device.setParameters({ { "gain", 12 } }));
        QVERIFY(device.setParameters({ { "gain", 12 } })); // already stored: nothing to send
        QCOMPARE(device.writtenNames.size(), 1);
    }

    void updateParameter()
    {
        ProbeDevice device;
        DeviceParameter *battery =
            device.addParameter(DeviceParameter::Integer, "battery", "", 0, 0, 100, true);
        QSignalSpy changed(battery, &DeviceParameter::valueChanged);
        // Values coming from the device are still clamped (130 -> 100), but the read-only flag
        // does not block them.
        device.updateParameter("battery", 130); // the device is the source: read-only applies not
        QCOMPARE(battery->value(), QVariant(100));
        device.updateParameter("battery", 100);
        // Setting the same value again emits no signal, so only the first update counts.
        QCOMPARE(changed.count(), 1);
        device.updateParameter("missing", 1);
        QVERIFY(device.findParameter("missing") == nullptr);
        // Lookup is exact and case-sensitive.
        QVERIFY(device.findParameter("Battery") == nullptr); // exact names only
    }

    void calibrationFollowsTheType()
    {
        // Calibration support depends only on the device type given to the constructor.
        QVERIFY(!ProbeDevice(DeviceType::UNKNOWN).calibrationSupported());
        QVERIFY(ProbeDevice(DeviceType::LUMIVEX).calibrationSupported());
    }

private:
    std::unique_ptr<DeviceTestEnv> m_env;
};

QTEST_GUILESS_MAIN(tst_ZovDevice)
#include "tst_zovdevice.moc"
