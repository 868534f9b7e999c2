/*
 * Checks the emulated device and its transport: the transport answers a 12-byte identity read and
 * lists one unit, while ZovEmulator draws 370 x 285 frames from a cellular automaton. The
 * automaton holds 30 rows of 360 cells; heat enters at the innermost row, spreads outward and
 * cools step by step, and a pixel map turns each ring pixel into a cell index. The ring's outer
 * radius follows the hi_volt parameter from the next scan on. Tests cover the map geometry, the
 * automaton rule and its two buffers, the drawn pixel values, parameter refresh on an injected
 * clock, and the whole path from transport through DeviceIdentity to the live glow analysis.
 */
#include "analysis/glowsequences.h"
#include "device/deviceidentity.h"
#include "device/deviceparameter.h"
#include "device/zovemulator.h"
#include "device/zovhardwareemulator.h"
#include "devicetestenv.h"

#include <QtTest>
#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace {

// The frame width, used to turn (x, y) into the offset y x W + x.
constexpr int W = ZovEmulator::FrameWidth;

// The fixed 20 x 20 square drawn at level 200, from x 280 and y 140, outside the ring even at the
// highest power.
bool inSquare(int x, int y)
{
    return y >= 140 && y < 160 && x >= 280 && x < 300;
}

// Returns the frames of one scan, or an empty list when the grab fails or claims compressed data,
// which these tests cannot read.
ZovDevice::FrameList scan(ZovDevice &device)
{
    ZovDevice::FrameList frames;
    bool compressed = true;
    if (!device.grabImages(frames, compressed, 0, false) || compressed)
        return {};
    return frames;
}

} // namespace

class tst_ZovEmulator : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // Only a read of exactly 12 bytes returns the identity; a shorter or longer read returns
    // nothing.
    void transportIdentityRead_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("12 bytes") << 12 << QByteArray::fromHex("450045656D756C61746F7219");
        QTest::newRow("11 bytes") << 11 << QByteArray();
        QTest::newRow("13 bytes") << 13 << QByteArray();
        QTest::newRow("1 byte") << 1 << QByteArray();
    }

    void transportIdentityRead()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        ZovHardwareEmulator transport;
        QVERIFY(transport.open(QIODevice::ReadWrite));
        QCOMPARE(transport.read(size), expected);
    }

    void transport()
    {
        ZovHardwareEmulator transport;
        QCOMPARE(transport.typeName(), QStringLiteral("Emulator"));
        QVERIFY(!transport.isPhysical());
        QCOMPARE(transport.iconName(), QStringLiteral("memory.svg"));
        QVERIFY(transport.enumerateDevices());
        QCOMPARE(transport.deviceList().size(), 1);
        const HardwareItem unit = transport.deviceList().first();
        QCOMPARE(unit.name, QStringLiteral("Emulator"));
        QCOMPARE(unit.key, QStringLiteral("Emulator"));
        QCOMPARE(unit.detail, ZovEmulator::fixedChipId());
        QCOMPARE(unit.report, QStringLiteral("Zov device emulator"));
        QVERIFY(transport.enumerateDevices());
        QCOMPARE(transport.deviceList().size(), 1);

        QVERIFY(transport.open(QIODevice::ReadWrite));
        QVERIFY(transport.checkStatus());
        // Writes of any length are accepted in full.
        QCOMPARE(transport.write(QByteArray(7, 'x')), qint64(7));
        QCOMPARE(transport.write(QByteArray(1000, 'y')), qint64(1000));
        // The fixed chip id is 24 upper-case hex digits, matching the length of a real chip id.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{24}$"))
                    .match(ZovEmulator::fixedChipId())
                    .hasMatch());
    }

    void construction()
    {
        ZovEmulator emulator;
        QCOMPARE(emulator.type(), DeviceType::EMULATOR);
        // The type compares above the second generation, so code that tests the type by order
        // treats it as third generation.
        QVERIFY(emulator.type() > DeviceType::LUMIVEX2); // counts as third generation
        // The emulator starts with processing off, unlike the ProbeDevice default.
        QVERIFY(!emulator.processImage());
        QVERIFY(emulator.fanSupported());
        QCOMPARE(emulator.fanTimeout(), 0);
        QVERIFY(emulator.calibrationSupported());

        QStringList names;
        for (const DeviceParameter *parameter : emulator.parameters())
            names << parameter->toString() + (parameter->readOnly() ? " ro" : "");
        // toString gives name, type, value and limits; only the battery is read-only.
        QCOMPARE(names,
                 (QStringList { "battery (int): 0 (0, 100) ro", "fan_on (int): 0 (0, 1)",
                                "fan_timeout (int): 0 (0, 255)", "hi_volt (int): 250 (0, 1000)" }));
        QCOMPARE(emulator.parameters().first()->description(), QStringLiteral("Battery"));
        QCOMPARE(emulator.parameters().first()->parent(), &emulator);
    }

    // Cell index = row x 360 + column; at the default power, radii 50 to 79 map to rows 29 down to
    // 0, so row = 29 - (r - 50).
    void pixelMap_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("cell"); // -1: outside the ring
        QTest::newRow("centre") << 0 << 0 << -1;
        QTest::newRow("radius 49") << 49 << 0 << -1;
        // At angle 0 the column is 5, the start of the 350 columns used.
        QTest::newRow("innermost ring pixel, angle 0") << 50 << 0 << 29 * 360 + 5;
        // r = 65 gives row 29 - 15 = 14.
        QTest::newRow("radius 65 on the right") << 65 << 0 << 14 * 360 + 5;
        QTest::newRow("outermost ring pixel") << 79 << 0 << 0 * 360 + 5;
        QTest::newRow("radius 80") << -80 << 0 << -1;
        // Straight down on screen: a quarter turn, column 5 + trunc(350 / 4).
        QTest::newRow("below the centre") << 0 << 60 << 19 * 360 + 92;
        // A half turn: 5 + trunc(350 / 2) = 180; three quarters give 5 + trunc(262.5) = 267.
        QTest::newRow("left of the centre") << -60 << 0 << 19 * 360 + 180;
        QTest::newRow("above the centre") << 0 << -60 << 19 * 360 + 267;
        // (-45, -45): r = trunc(63.64) = 63, angle 5/4 pi.
        QTest::newRow("upper left") << -45 << -45 << 16 * 360 + 223;
    }

    void pixelMap()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, cell);
        ZovEmulator emulator;
        // The offset is measured from the ring's centre, so each row gives a distance and
        // direction from it.
        const int p = (ZovEmulator::CentreY + dy) * W + ZovEmulator::CentreX + dx;
        QCOMPARE(int(emulator.pixelMap()[p]), cell < 0 ? int(ZovEmulator::NoCell) : cell);
    }

    // The power widens or narrows the ring from the next scan on; the default power draws the
    // ring above. Each unit is about 88 ring pixels, so that a calibration can set the glow.
    void powerSetsTheRing_data()
    {
        QTest::addColumn<int>("power");
        QTest::addColumn<int>("lastRadius"); // the outermost mapped radius
        QTest::newRow("default") << 250 << 79;
        // 50 units above 250 add about 88 x 50 pixels of area, i.e. 88 x 50 / pi to r squared.
        QTest::newRow("higher") << 300 << 88; // sqrt(80^2 + 88 * 50 / pi) = 88.3
        QTest::newRow("lower") << 200 << 70; // sqrt(80^2 - 88 * 50 / pi) = 70.7
        QTest::newRow("highest: clear of the square") << 1000 << 93;
        // At power 0 only radius 50 stays mapped, a single row.
        QTest::newRow("lowest: one pixel") << 0 << 50;
    }
    void powerSetsTheRing()
    {
        QFETCH(int, power);
        QFETCH(int, lastRadius);
        ZovEmulator emulator;
        ZovHardwareEmulator transport;
        QVERIFY(emulator.open(&transport));
        QVERIFY(emulator.setParameters({ { "hi_volt", power } }));
        // The new power takes effect only at the next scan, so one scan comes before the map is
        // checked.
        scan(emulator);
        const auto mapped = [&emulator](int radius) {
            const int p = ZovEmulator::CentreY * W + ZovEmulator::CentreX + radius;
            return emulator.pixelMap()[p] != ZovEmulator::NoCell;
        };
        QVERIFY(mapped(lastRadius));
        QVERIFY(!mapped(lastRadius + 1));
        // The inner hole up to radius 49 stays unmapped at every power.
        QVERIFY(!mapped(49));
        // The automaton's rows spread over the ring: its innermost row at the inner edge, its
        // outermost ones at the outer edge.
        const int p = ZovEmulator::CentreY * W + ZovEmulator::CentreX;
        // Radius 50 is always the automaton's innermost row 29, whatever the outer radius.
        QCOMPARE(emulator.pixelMap()[p + 50] / 360, 29);
        if (lastRadius > 50)
            QVERIFY(emulator.pixelMap()[p + lastRadius] / 360 <= 1);
        int ring = 0;
        for (int i = 0; i < ZovEmulator::FrameLength; ++i)
            ring += emulator.pixelMap()[i] != ZovEmulator::NoCell;
        const double outer = ZovEmulator::outerRadiusAt(power);
        // The count of mapped pixels must lie within one circumference of the annulus area between
        // radius 50 and the outer radius.
        QVERIFY2(std::abs(ring - M_PI * (outer * outer - 50 * 50)) < 2 * M_PI * outer,
                 qPrintable(QString::number(ring)));
    }

    // At the default power no pixel beyond 80 of the centre on either axis belongs to a cell.
    void pixelsBeyondTheRingSquareAreUnmapped()
    {
        ZovEmulator emulator;
        for (int y = 0; y < ZovEmulator::FrameHeight; ++y) {
            for (int x = 0; x < W; ++x) {
                if (std::abs(x - ZovEmulator::CentreX) <= 80
                    && std::abs(y - ZovEmulator::CentreY) <= 80)
                    continue;
                QCOMPARE(emulator.pixelMap()[y * W + x], ZovEmulator::NoCell);
            }
        }
    }

    void automatonStep()
    {
        ZovEmulator emulator;
        // The generations are two buffers that trade places on each step.
        const std::vector<std::uint8_t> before(emulator.newestGeneration(),
                                               emulator.newestGeneration()
                                                   + ZovEmulator::CellCount);
        emulator.stepAutomaton();
        // The step read the former newest generation, which is now the one frames are drawn from.
        QVERIFY(std::equal(before.begin(), before.end(), emulator.drawnGeneration()));

        const std::uint8_t *next = emulator.newestGeneration();
        const auto source = [&before](int i, int j) { return int(before[i * 360 + j]); };
        for (int i = 1; i <= 28; ++i) {
            for (int j = 1; j <= 358; ++j) {
                // Each cell averages itself and the three cells of the next inner row around its
                // column.
                const int sum =
                    source(i, j) + source(i + 1, j - 1) + source(i + 1, j) + source(i + 1, j + 1);
                // Cooling is -5 + (5 x i) / 30: at row 10 it is -4 and at row 28 it is -1, so
                // cells near the heat source cool least; results below 0 become 0.
                const int expected = std::max(0, sum / 4 - 5 + (5 * i) / 30);
                QCOMPARE(int(next[i * 360 + j]), expected);
            }
        }
        for (const std::uint8_t *generation : { emulator.newestGeneration(),
                                                emulator.drawnGeneration() }) {
            // Row 0, the outermost, stays 0 in both buffers.
            for (int j = 0; j < 360; ++j)
                QCOMPARE(int(generation[j]), 0);
            // The random row at the inner edge fills all its 360 cells; the other rows keep
            // their edge columns at 0.
            for (int i = 0; i < 29; ++i) {
                QCOMPARE(int(generation[i * 360]), 0);
                QCOMPARE(int(generation[i * 360 + 359]), 0);
            }
        }
        // The ring is alight from the first frame on: heat has reached the outer rows.
        int warm = 0;
        for (int j = 1; j < 359; ++j)
            warm += next[10 * 360 + j] > 0;
        QVERIFY(warm > 0);
    }

    void frames()
    {
        ZovEmulator emulator;
        ZovHardwareEmulator transport;
        QVERIFY(emulator.open(&transport));
        for (int round = 0; round < 3; ++round) {
            const ZovDevice::FrameList frames = scan(emulator);
            QCOMPARE(frames.size(), 1);
            const QByteArray frame = frames.first();
            // 370 x 285 = 105450 bytes, one byte per pixel, uncompressed.
            QCOMPARE(frame.size(), 105450);
            const auto *pixels = reinterpret_cast<const std::uint8_t *>(frame.constData());
            // Frames are drawn from the generation the scan just left, so the pixels are compared
            // with it.
            const std::uint8_t *cells = emulator.drawnGeneration();
            for (int y = 0; y < ZovEmulator::FrameHeight; ++y) {
                for (int x = 0; x < W; ++x) {
                    const int p = y * W + x;
                    const int v = pixels[p];
                    const quint16 cell = emulator.pixelMap()[p];
                    // Pixel priority: the square first, then background noise of at most 20, then
                    // the cell's own value.
                    if (inSquare(x, y)) {
                        QCOMPARE(v, 200);
                    } else if (cell == ZovEmulator::NoCell) {
                        QVERIFY2(v <= 20, qPrintable(QStringLiteral("background %1 at %2,%3")
                                                         .arg(v).arg(x).arg(y)));
                    } else if (cells[cell] >= 30) {
                        QCOMPARE(v, int(cells[cell]));
                    } else {
                        QVERIFY(v >= cells[cell] && v <= std::max<int>(cells[cell], 20));
                    }
                }
            }
        }
    }

    void openSetsIdentityAndLogs()
    {
        ZovEmulator emulator;
        ZovHardwareEmulator transport;
        QSignalSpy size(&emulator, &ZovDevice::imageSizeChanged);
        QSignalSpy params(&emulator, &ZovDevice::parametersChanged);
        QVERIFY(emulator.open(&transport));
        QCOMPARE(emulator.chipId(), ZovEmulator::fixedChipId());
        QCOMPARE(emulator.imageSize(), QSize(370, 285));
        // open() sets the size once and reads the parameters once, and logs these two lines in
        // order.
        QCOMPARE(size.count(), 1);
        QCOMPARE(params.count(), 1);
        const QStringList log = m_env->logMessages();
        QCOMPARE(log.value(0), QStringLiteral("Emulator opened: %1 (370x285)")
                                   .arg(ZovEmulator::fixedChipId()));
        QCOMPARE(log.value(1), QStringLiteral("Emulator: read params"));
    }

    void storedPostProcessingApplies()
    {
        // Settings stored under the emulator's fixed chip id are loaded by open() as for a real
        // device.
        AppConfig::instance()->setValue(
            QStringLiteral("device_%1/processImage").arg(ZovEmulator::fixedChipId()), true);
        AppConfig::instance()->setValue(
            QStringLiteral("device_%1/processImageLowIntencity").arg(ZovEmulator::fixedChipId()),
            25);
        ZovEmulator emulator;
        ZovHardwareEmulator transport;
        QVERIFY(emulator.open(&transport));
        QVERIFY(emulator.processImage());
        const QByteArray frame = scan(emulator).value(0);
        QVERIFY(!frame.isEmpty());
        // With a cut at 25, the background noise of 0..20 turns to 0, and every other pixel is at
        // least 25.
        for (char byte : frame) // the background noise (0..20) is cut away
            QVERIFY(quint8(byte) == 0 || quint8(byte) >= 25);
    }

    void batteryLevel()
    {
        // The battery level is random, so many fresh emulators are read to cover its range of
        // 20..99.
        for (int round = 0; round < 50; ++round) {
            ZovEmulator emulator;
            QVERIFY(emulator.readParams());
            const int level = emulator.findParameter("battery")->value().toInt();
            QVERIFY2(level >= 20 && level <= 99, qPrintable(QString::number(level)));
        }
    }

    void periodicRefresh()
    {
        qint64 now = 1000;
        ZovEmulator emulator;
        // The injected clock returns the captured variable, so the test moves time by hand.
        emulator.setClock([&now] { return now; });
        ZovHardwareEmulator transport;
        QVERIFY(emulator.open(&transport));
        QSignalSpy params(&emulator, &ZovDevice::parametersChanged);

        // Exactly 60000 ms does not yet trigger a new read; one more millisecond does.
        now += 60000;
        QVERIFY(!scan(emulator).isEmpty());
        QCOMPARE(params.count(), 0);
        now += 1;
        QVERIFY(!scan(emulator).isEmpty());
        QCOMPARE(params.count(), 1);
        // A scan right after the refresh does not read again, since the read restarted the
        // interval.
        QVERIFY(!scan(emulator).isEmpty());
        QCOMPARE(params.count(), 1); // the clock started again
        now += 60001;
        QVERIFY(!scan(emulator).isEmpty());
        QCOMPARE(params.count(), 2);
        QVERIFY(m_env->logMessages().contains(QStringLiteral("Emulator: scanning")));
    }

    void parameterWrites()
    {
        ZovEmulator emulator;
        ZovHardwareEmulator transport;
        QVERIFY(emulator.open(&transport));
        const int battery = emulator.findParameter("battery")->value().toInt();
        m_env->clearLog();

        // A write to the read-only battery changes nothing and is not logged.
        QVERIFY(emulator.setParameters({ { "battery", 50 } }));
        QCOMPARE(emulator.findParameter("battery")->value().toInt(), battery);
        QVERIFY(m_env->logMessages().isEmpty());

        // 300 is clamped to the upper limit 255 and written once.
        QVERIFY(emulator.setParameters({ { "fan_timeout", 300 } }));
        QCOMPARE(emulator.fanTimeout(), 255);
        QCOMPARE(m_env->logMessages(), QStringList { "Emulator: write params" });

        m_env->clearLog();
        QVERIFY(emulator.setFanOn(true));
        QCOMPARE(emulator.findParameter("fan_on")->value(), QVariant(1));
        QCOMPARE(m_env->logMessages(), QStringList { "Emulator: write params" });
        m_env->clearLog();
        // Setting the fan to its current state writes nothing.
        QVERIFY(emulator.setFanOn(true));
        QVERIFY(m_env->logMessages().isEmpty());
        QVERIFY(emulator.setFanOn(false));
        QCOMPARE(emulator.findParameter("fan_on")->value(), QVariant(0));
    }

    // What the worker does with a unit of the emulator transport, up to the first frame.
    void fromTransportToFrame()
    {
        ZovHardwareEmulator transport;
        QVERIFY(transport.enumerateDevices());
        // The worker's order: enumerate, choose the unit, open, exchange the identity, create the
        // device from it, open the device, and adopt the transport identity.
        transport.setPreferredDevice(transport.deviceList().first().key);
        QVERIFY(transport.open(QIODevice::ReadWrite));

        QString identity;
        QString error;
        QVERIFY2(DeviceIdentity::exchange(&transport, &identity, &error), qPrintable(error));
        std::unique_ptr<ZovDevice> device(DeviceIdentity::createDevice(identity));
        QVERIFY(device);
        QVERIFY(device->open(&transport));
        bool needToFixDriver = true;
        QVERIFY(DeviceIdentity::adoptTransportIdentity(device.get(), &transport, &error,
                                                       &needToFixDriver));
        // The emulator never asks for a driver fix.
        QVERIFY(!needToFixDriver);
        QVERIFY(device->setFanOn(false));

        const ZovDevice::FrameList frames = scan(*device);
        QCOMPARE(frames.size(), 1);
        const QByteArray frame = frames.first();
        // The frame size must match the size that open() reported.
        QCOMPARE(frame.size(), device->imageSize().width() * device->imageSize().height());
        // A glowing ring around a dark disc: the ring's mean stands well above the disc's.
        double ring = 0;
        double disc = 0;
        int ringCount = 0;
        int discCount = 0;
        // Samples a 160 x 160 box: radius below 45 is the dark disc, 65 to 77 lies inside the ring
        // at default power.
        for (int y = -80; y < 80; ++y) {
            for (int x = -80; x < 80; ++x) {
                const int r = int(std::sqrt(double(x * x + y * y)));
                const int v = quint8(frame.at((142 + y) * W + 185 + x));
                if (r < 45) {
                    disc += v;
                    ++discCount;
                } else if (r >= 65 && r < 78) {
                    ring += v;
                    ++ringCount;
                }
            }
        }
        QVERIFY2(ring / ringCount > disc / discCount + 20,
                 qPrintable(QStringLiteral("ring %1, disc %2")
                                .arg(ring / ringCount)
                                .arg(disc / discCount)));
    }

    // The whole way of a frame: emulator link, identity, device, scan, and the live glow
    // analysis finds the ring's contour and an ellipse around its centre.
    void liveAnalysisOfAnEmulatedFrame()
    {
        ZovHardwareEmulator transport;
        QVERIFY(transport.open(QIODevice::ReadWrite));
        QString identity;
        QString error;
        QVERIFY2(DeviceIdentity::exchange(&transport, &identity, &error), qPrintable(error));
        std::unique_ptr<ZovDevice> device(DeviceIdentity::createDevice(identity));
        QVERIFY(device && device->open(&transport));
        QByteArray frame = scan(*device).value(0);
        const QSize size = device->imageSize();
        QCOMPARE(frame.size(), size.width() * size.height());

        LiveAnalysisSettings settings;
        // These settings feed analyseLiveFrame; only eraseRadius is changed from its default.
        settings.eraseRadius = 120;
        GlowAnalysis record;
        analyseLiveFrame(reinterpret_cast<std::uint8_t *>(frame.data()), size.width(),
                         size.height(), settings, record);
        // The contour has one point per degree of the ring, and the axes and centre must fall near
        // the emulated ring of radius 50 to 79.
        QCOMPARE(record.CountourSize, 360);
        QVERIFY2(record.AxisA > 40 && record.AxisA < 100 && record.AxisB > 40
                     && record.AxisB < 100,
                 qPrintable(QStringLiteral("axes %1 %2").arg(record.AxisA).arg(record.AxisB)));
        QVERIFY2(std::abs(record.CX - ZovEmulator::CentreX) < 15
                     && std::abs(record.CY - ZovEmulator::CentreY) < 15,
                 qPrintable(QStringLiteral("centre %1 %2").arg(record.CX).arg(record.CY)));
        QVERIFY(record.Area > 0);
    }

private:
    std::unique_ptr<DeviceTestEnv> m_env;
};

QTEST_GUILESS_MAIN(tst_ZovEmulator)
#include "tst_zovemulator.moc"
