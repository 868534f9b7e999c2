/*
 * Synthesises camera frames without any hardware. A fire-like cellular automaton of 30 rows by 360
 * columns is stepped once per scan. A pixel map assigns each frame pixel in the ring, between
 * InnerRadius and an outer radius set by the hi_volt power, to one automaton cell. getImages
 * rebuilds that map when the power changes, steps the automaton, fills ring pixels from cells and
 * every other pixel from the shared noise table, and adds a fixed bright square. initialise sets
 * the chip id and image size and starts the clock that makes getImages re-read the parameters,
 * which draws a new random battery level.
 */
#include "device/zovemulator.h"

#include "core/debuglogger.h"
#include "device/deviceparameter.h"
#include "device/noisetable.h"

#include <QCoreApplication>

#include <algorithm>

#include <cmath>
#include <cstring>
#include <random>

namespace {

constexpr double TwoPi = 6.283185307179586476925286766559;

// Uniform bytes for the automaton and the battery level. glibc's rand() is shared with the rest
// of the program and reaches far beyond the range these draws need, so each thread has a
// generator of its own.
int randomInt()
{
    thread_local std::mt19937 engine { std::random_device {}() };
    thread_local std::uniform_int_distribution<int> uniform(0, 32767);
    // Values run from 0 to 32767; callers reduce them with %, e.g. % 256 for a cell byte or % 80
    // for the battery.
    return uniform(engine);
}

} // namespace

// The arrays are value-initialised to zero, so automaton row 0 and the edge columns, which
// stepAutomaton never writes, stay cold; the pixel map needs no zeroing because buildPixelMap
// fills all of it.
ZovEmulator::ZovEmulator(QObject *parent)
    : ZovDevice(parent)
    , m_generationA(new std::uint8_t[CellCount]())
    , m_generationB(new std::uint8_t[CellCount]())
    , m_frame(new std::uint8_t[FrameLength]())
    , m_pixelMap(new quint16[FrameLength])
{
    if (processImage())
        setProcessImage(false);
    deviceType().set(DeviceType::EMULATOR);
    // Built for OuterRadius, which matches the start value DefaultPower of m_mappedPower, so the
    // first scan keeps this map unless hi_volt differs.
    buildPixelMap(OuterRadius);
    // Heat climbs one row per step from the randomly seeded bottom row, so 35 steps warm every row
    // before the first frame.
    for (int step = 0; step < CellRows + 5; ++step)
        stepAutomaton();

    addParameter(DeviceParameter::Integer, QStringLiteral("battery"), tr("Battery"), 0, 0, 100,
                 true);
    addParameter(DeviceParameter::Integer, QStringLiteral("fan_on"), tr("Fan on"), 0, 0, 1, false);
    addParameter(DeviceParameter::Integer, QStringLiteral("fan_timeout"), tr("Fan timeout"), 0, 0,
                 255, false);
    addParameter(DeviceParameter::Integer, QStringLiteral("hi_volt"), tr("Power"), DefaultPower, 0,
                 1000, false);
}

ZovEmulator::~ZovEmulator() = default;

QString ZovEmulator::fixedChipId()
{
    return QStringLiteral("E30A51C7000000000000EE01");
}

double ZovEmulator::outerRadiusAt(int power)
{
    // Solves π(R² − OuterRadius²) = RingAreaPerPower·(power − DefaultPower) for R, so each power
    // unit adds RingAreaPerPower pixels of ring area. For example, power 300 gives 6400 + 4400/π ≈
    // 7800.6 and R ≈ 88.3; power 350 would give ≈ 95.9 and is held at MaxOuterRadius, and very low
    // powers make the square negative and end at InnerRadius + 1.
    const double squared = double(OuterRadius) * OuterRadius
        + RingAreaPerPower * double(power - DefaultPower) / (TwoPi / 2);
    return std::clamp(std::sqrt(std::max(squared, 0.0)), double(InnerRadius + 1),
                      double(MaxOuterRadius));
}

int ZovEmulator::power() const
{
    const DeviceParameter *parameter = findParameter(QStringLiteral("hi_volt"));
    // Without the parameter the emulator behaves as at DefaultPower.
    return parameter ? parameter->value().toInt() : DefaultPower;
}

void ZovEmulator::buildPixelMap(double outerRadius)
{
    // Pixels outside the ring keep NoCell and are later drawn from noise.
    std::fill_n(m_pixelMap.get(), FrameLength, NoCell);
    // The automaton's rows are spread over the ring's width (one row a pixel at OuterRadius).
    const double rowsPerPixel = CellRows / (outerRadius - InnerRadius);
    // Covers the square of side 2·MaxOuterRadius around the centre, which holds any radius
    // outerRadiusAt can return.
    for (int y = -MaxOuterRadius; y < MaxOuterRadius; ++y) {
        for (int x = -MaxOuterRadius; x < MaxOuterRadius; ++x) {
            const int r = int(std::sqrt(double(x * x + y * y)));
            const int p = (CentreY + y) * FrameWidth + (CentreX + x);
            if (r < InnerRadius || r >= outerRadius)
                continue;
            // Inverted so that the inner edge maps to row 29, the randomly seeded bottom row, and
            // the outer edge to row 0, so the flames burn outward. The 1e-9 keeps products that
            // should be whole from truncating one row low.
            const int row =
                CellRows - 1 - std::min(CellRows - 1, int((r - InnerRadius) * rowsPerPixel + 1e-9));
            double angle = std::atan2(double(y), double(x));
            while (angle < 0)
                angle += TwoPi;
            while (angle > TwoPi)
                angle -= TwoPi;
            // The angle's share of a turn first, so that the quarter turns land on whole columns.
            const int column = 5 + int((CellsPerRow - 10) * (angle / TwoPi));
            m_pixelMap[p] = quint16(row * CellsPerRow + column);
        }
    }
}

// Reads generation A and writes B, then swaps them, so afterwards A holds the new generation and B
// the previous one.
void ZovEmulator::stepAutomaton()
{
    const std::uint8_t *source = m_generationA.get();
    std::uint8_t *target = m_generationB.get();
    std::uint8_t *bottom = target + (CellRows - 1) * CellsPerRow;
    // The bottom row is fresh random heat on every step; it feeds row 28 on the next step.
    for (int j = 0; j < CellsPerRow; ++j)
        bottom[j] = std::uint8_t(randomInt() % 256);
    for (int i = CellRows - 2; i >= 1; --i) {
        const std::uint8_t *row = source + i * CellsPerRow;
        const std::uint8_t *below = row + CellsPerRow;
        std::uint8_t *out = target + i * CellsPerRow;
        // Cooling is −5 at row 1 and −1 at row 28 (−5 + 140/30 in integer division), so heat fades
        // most towards row 0, the ring's outer edge.
        const int cooling = -5 + (5 * i) / 30;
        for (int j = 1; j < CellsPerRow - 1; ++j) {
            // Each cell averages itself with the three cells below it in the older generation. For
            // example, 100, 80, 90 and 70 average 85, and cooling −1 at row 28 gives 84; negative
            // results clamp to 0.
            const int heat = (row[j] + below[j - 1] + below[j] + below[j + 1]) / 4 + cooling;
            out[j] = std::uint8_t(heat > 0 ? heat : 0);
        }
    }
    std::swap(m_generationA, m_generationB);
}

bool ZovEmulator::initialise()
{
    setChipId(fixedChipId());
    setImageSize(QSize(FrameWidth, FrameHeight));
    DebugLogger::instance()->write(QStringLiteral("Emulator opened: %1 (%2x%3)")
                                       .arg(chipId())
                                       .arg(FrameWidth)
                                       .arg(FrameHeight));
    // Starting this clock is what enables the periodic parameter refresh in getImages; before
    // initialise there is none.
    m_clockStart = clockMs();
    m_clockStarted = true;
    return readParams();
}

bool ZovEmulator::readParams()
{
    DebugLogger::instance()->write(QStringLiteral("Emulator: read params"));
    // A random battery level from 20 to 99 on each read.
    updateParameter(QStringLiteral("battery"), 20 + randomInt() % 80);
    emit parametersChanged();
    return true;
}

bool ZovEmulator::writeParams(const QStringList &names)
{
    Q_UNUSED(names)
    DebugLogger::instance()->write(QStringLiteral("Emulator: write params"));
    return true;
}

bool ZovEmulator::fanSupported() const
{
    return hasFanParameter();
}

int ZovEmulator::fanTimeout() const
{
    return fanTimeoutParameter();
}

bool ZovEmulator::setFanOn(bool on)
{
    return switchFanParameter(on);
}

void ZovEmulator::processTicker(int counter)
{
    Q_UNUSED(counter)
}

bool ZovEmulator::getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer)
{
    Q_UNUSED(finger)
    Q_UNUSED(fromBuffer)
    compressed = false;
    // Re-reads at most once per RefreshInterval ms during scanning and restarts the interval.
    if (m_clockStarted && clockMs() - m_clockStart > RefreshInterval) {
        m_clockStart = clockMs();
        readParams();
    }
    DebugLogger::instance()->write(QStringLiteral("Emulator: scanning"));
    // The map is rebuilt only when hi_volt has changed since the last build, since a rebuild walks
    // the whole ring.
    if (power() != m_mappedPower) {
        m_mappedPower = power();
        buildPixelMap(outerRadiusAt(m_mappedPower));
    }
    stepAutomaton();

    NoiseTable &noise = NoiseTable::instance();
    // A local copy of the shared cursor advances once per noise value used and wraps at
    // NoiseTable::Size.
    int cursor = noise.cursor();
    const auto nextNoise = [&noise, &cursor]() {
        const std::uint8_t value = noise.at(cursor);
        cursor = (cursor + 1) % NoiseTable::Size;
        return value;
    };
    // After stepAutomaton, B holds the generation before the newest one, and frames are drawn from
    // it.
    const std::uint8_t *cells = m_generationB.get();
    for (int p = 0; p < FrameLength; ++p) {
        const quint16 cell = m_pixelMap[p];
        if (cell == NoCell) {
            m_frame[p] = nextNoise();
            continue;
        }
        std::uint8_t v = cells[cell];
        // Cells of 29 or less take the noise value when that is higher, so dim and cold ring
        // pixels blend into the background.
        if (v <= 29)
            v = std::max(v, nextNoise());
        m_frame[p] = v;
    }
    // Writing the cursor back makes the next frame continue through the table where this one
    // stopped.
    noise.setCursor(cursor);
    // A 20 × 20 square of value 200 at columns 280–299 and rows 140–159; its nearest column lies
    // 95 pixels right of the centre, just outside MaxOuterRadius.
    for (int y = 140; y < 160; ++y)
        std::memset(m_frame.get() + y * FrameWidth + 280, 200, 20);

    frames.clear();
    frames.append(QByteArray(reinterpret_cast<const char *>(m_frame.get()), FrameLength));
    return true;
}
