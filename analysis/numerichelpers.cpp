#include "analysis/numerichelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr double kTwoPi = 2.0 * kPi;

template<class T>
double meanOf(const T *values, int n)
{
    if (n <= 0)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += values[i];
    return sum / n;
}

// Sum of squared deviations from a centre.
double squaredDeviations(const double *values, int n, double centre)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double d = values[i] - centre;
        sum += d * d;
    }
    return sum;
}

bool appendUtf8(std::string &out, const std::u16string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= text.size())
                return false;
            const std::uint32_t low = text[i + 1];
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
        if (c == 0)
            return false; // a NUL would cut the path short
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return true;
}

// On-axis rule: the point (u, 0) on the major axis of the ellipse with semi-axes major >= minor.
double distanceOnMajorAxis(double major, double minor, double u, double &cx, double &cy)
{
    if (u >= major - minor * minor / major) {
        cx = major;
        cy = 0.0;
        return std::abs(u - major);
    }
    const double x0 = major * major * u / (major * major - minor * minor);
    const double q = x0 / major;
    const double y0 = minor * std::sqrt(std::abs(1.0 - q * q));
    cx = x0;
    cy = y0;
    return std::sqrt((x0 - u) * (x0 - u) + y0 * y0);
}

} // namespace

int polygonArea(const int *xs, const int *ys, int n)
{
    if (n < 1)
        return 0;
    // 64-bit sum: the result equals the 32-bit one wherever that one does not overflow.
    std::int64_t s = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        s += std::int64_t(xs[i]) * ys[j] - std::int64_t(xs[j]) * ys[i];
    }
    return areaOfShoelaceSum(s);
}

int areaOfShoelaceSum(std::int64_t s)
{
    const std::int64_t area = s / 2;
    const std::int64_t magnitude = area < 0 ? -area : area;
    return int(std::min<std::int64_t>(magnitude, std::numeric_limits<int>::max()));
}

namespace {

// The lengths of the short steps between neighbouring contour points, each as the square root
// gives it, by the step's absolute x and y.
constexpr int kShortStep = 16;
using StepLengths = std::array<std::array<double, kShortStep>, kShortStep>;

const StepLengths &shortStepLengths()
{
    static const StepLengths lengths = [] {
        StepLengths l;
        for (int dx = 0; dx < kShortStep; ++dx) {
            for (int dy = 0; dy < kShortStep; ++dy)
                l[std::size_t(dx)][std::size_t(dy)] = std::sqrt(double(dx) * dx + double(dy) * dy);
        }
        return l;
    }();
    return lengths;
}

inline double stepLength(const StepLengths &shortSteps, int x0, int y0, int x1, int y1)
{
    const std::int64_t dx = std::int64_t(x1) - x0;
    const std::int64_t dy = std::int64_t(y1) - y0;
    const std::uint64_t ax = std::uint64_t(dx < 0 ? -dx : dx);
    const std::uint64_t ay = std::uint64_t(dy < 0 ? -dy : dy);
    if (ax < kShortStep && ay < kShortStep)
        return shortSteps[ax][ay];
    const double fx = double(dx);
    const double fy = double(dy);
    return std::sqrt(fx * fx + fy * fy);
}

} // namespace

double closedPolylineLength(const int *xs, const int *ys, int n)
{
    if (n <= 1)
        return 0.0;
    const StepLengths &shortSteps = shortStepLengths();
    double length = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        length += stepLength(shortSteps, xs[i], ys[i], xs[j], ys[j]);
    }
    return length;
}

void closedPolylineSteps(const int *xs, const int *ys, int n, double *lengths)
{
    if (n <= 0)
        return;
    const StepLengths &shortSteps = shortStepLengths();
    for (int i = 0; i + 1 < n; ++i)
        lengths[i] = stepLength(shortSteps, xs[i], ys[i], xs[i + 1], ys[i + 1]);
    lengths[n - 1] = stepLength(shortSteps, xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

double polylineStepLength(int x0, int y0, int x1, int y1)
{
    return stepLength(shortStepLengths(), x0, y0, x1, y1);
}

double normalizeAngle(double angle)
{
    if (!std::isfinite(angle))
        return angle;
    // Far-off values would take endless single turns; fmod lands them near the range first.
    if (std::abs(angle) > 1e6)
        angle = std::fmod(angle, kTwoPi);
    while (angle < 0.0)
        angle += kTwoPi;
    while (angle > kTwoPi)
        angle -= kTwoPi;
    return angle;
}

double wrapAngleDifference(double a, double b)
{
    return normalizeAngle(b - a);
}

double percentOfReference(double reference, double value)
{
    if (std::abs(reference) < 2.220446e-16)
        return 100.0;
    return value * 100.0 / reference;
}

double meanOfInts(const int *values, int n)
{
    return meanOf(values, n);
}

double meanOfDoubles(const double *values, int n)
{
    return meanOf(values, n);
}

double sampleStdDev(const double *values, int n)
{
    if (n <= 0)
        return 0.0;
    const double mean = meanOfDoubles(values, n);
    return std::sqrt(squaredDeviations(values, n, mean) / (n - 1));
}

double medianOfSorted(const double *values, int first, int end)
{
    // An empty range has no median; reading around it would leave the range.
    if (end <= first)
        return std::numeric_limits<double>::quiet_NaN();
    const int k = first + (end - first) / 2;
    if ((end - first) % 2 != 0)
        return values[k];
    return (values[k - 1] + values[k]) / 2.0;
}

int indexNearestMean(const double *values, int n)
{
    if (n <= 0)
        return 0;
    const double mean = meanOfDoubles(values, n);
    int best = 0;
    double bestDistance = std::abs(values[0] - mean);
    for (int i = 1; i < n; ++i) {
        const double d = std::abs(values[i] - mean);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void meanAndSampleStdDev(const double *values, int n, double &stdDev, double &mean)
{
    if (n < 1) {
        stdDev = 0.0;
        mean = 0.0;
        return;
    }
    mean = meanOfDoubles(values, n);
    stdDev = n == 1 ? 0.0 : std::sqrt(squaredDeviations(values, n, mean) / (n - 1));
}

double stdDevAround(const double *values, int n, double centre)
{
    if (n < 2)
        return 0.0;
    return std::sqrt(squaredDeviations(values, n, centre) / (n - 1));
}

double percentShare(double a, double b)
{
    if (a + b <= 0.000001)
        return 100.0;
    return a * 100.0 / (a + b);
}

double asymmetryPercent(double a, double b, bool absolute)
{
    if (a + b <= 0.000001)
        return 100.0;
    if (absolute)
        return std::min(100.0, std::abs(a - b) * 200.0 / (a + b));
    return std::clamp((a - b) * 200.0 / (a + b), -100.0, 100.0);
}

double absoluteDifference(double a, double b)
{
    return std::abs(a - b);
}

namespace {

// The cosines and sines of an arc's directions t = start, start + step, ... while below end.
struct ArcDirections
{
    double start;
    double end;
    double step;
    std::vector<double> cosine;
    std::vector<double> sine;
};

void computeArcDirections(ArcDirections &arc)
{
    for (double t = arc.start; t < arc.end; t += arc.step) {
        arc.cosine.push_back(std::cos(t));
        arc.sine.push_back(std::sin(t));
    }
}

// The directions of the arcs last asked for are kept per thread: the sectors of a finger, and with
// them their arcs, are the same from frame to frame. An arc of many points is computed into
// `uncached` instead of being kept.
const ArcDirections &arcDirections(double start, double end, double step, ArcDirections &uncached)
{
    constexpr std::size_t kKeptArcs = 64;
    constexpr double kKeptPoints = 4096;
    thread_local std::vector<ArcDirections> kept;
    // The sectors ask for their arcs in the same order every frame, each arc for two ellipses:
    // the arc found last and the one kept after it are looked at first.
    thread_local std::size_t lastFound = 0;
    const auto matches = [&](std::size_t i) {
        const ArcDirections &arc = kept[i];
        return arc.start == start && arc.end == end && arc.step == step;
    };
    for (std::size_t i : { lastFound, lastFound + 1 }) {
        if (i < kept.size() && matches(i)) {
            lastFound = i;
            return kept[i];
        }
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (matches(i)) {
            lastFound = i;
            return kept[i];
        }
    }
    ArcDirections arc { start, end, step, {}, {} };
    computeArcDirections(arc);
    if ((end - start) / step > kKeptPoints) {
        uncached = std::move(arc);
        return uncached;
    }
    if (kept.size() >= kKeptArcs)
        kept.clear();
    kept.push_back(std::move(arc));
    lastFound = kept.size() - 1;
    return kept.back();
}

// The shoelace sum of the arc's points (trunc(a cos t), trunc(b sin t)) and the centre in
// doubles, for axes below 2^20 and fewer than 4096 points: every product then lies below 2^40
// and every partial sum below 2^53, so each operation is exact, the sum is the integer one in any
// order, and two running sums can share the work.
constexpr double kExactAxis = 1048576.0;
constexpr std::size_t kExactPoints = 4096;

std::int64_t exactShoelace(double a, double b, const ArcDirections &arc)
{
    const std::size_t n = arc.cosine.size();
    const double *cosine = arc.cosine.data();
    const double *sine = arc.sine.data();
    double even = 0.0;
    double odd = 0.0;
    double previousX = 0.0; // the centre closes the polygon
    double previousY = 0.0;
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
        const double x0 = double(int(a * cosine[i]));
        const double y0 = double(int(b * sine[i]));
        const double x1 = double(int(a * cosine[i + 1]));
        const double y1 = double(int(b * sine[i + 1]));
        even += previousX * y0 - x0 * previousY;
        odd += x0 * y1 - x1 * y0;
        previousX = x1;
        previousY = y1;
    }
    if (i < n) {
        const double x = double(int(a * cosine[i]));
        const double y = double(int(b * sine[i]));
        even += previousX * y - x * previousY;
    }
    return std::int64_t(even + odd);
}

// a + b, held at the ends of the 64-bit range instead of overflowing (b is a product of two
// coordinates of at most 2^31, so -b never overflows).
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > kMost - b)
        return kMost;
    if (b < 0 && a < kLeast - b)
        return kLeast;
    return a + b;
}

} // namespace

int ellipseSectorArea(double a, double b, double start, double end, double step)
{
    if (!(step > 0.0) || !std::isfinite(start) || !std::isfinite(end))
        return 0;
    start = normalizeAngle(start);
    end = normalizeAngle(end);
    if (start > end)
        end += kTwoPi;
    ArcDirections uncached;
    const ArcDirections &arc = arcDirections(start, end, step, uncached);
    const std::size_t n = arc.cosine.size();
    if (std::abs(a) < kExactAxis && std::abs(b) < kExactAxis && n < kExactPoints)
        return areaOfShoelaceSum(exactShoelace(a, b, arc));
    // The shoelace sum over the arc's points and the centre, one point after the other. Whole-pixel
    // coordinates reach 2^31, their products 2^62, and a term (the difference of two) or the sum
    // of many terms more than 64 bits hold: each product is added on its own, the sum held at the
    // 64-bit ends (half of which lies far beyond any int area; the terms of an arc, taken in the
    // order of its angles, all have one sign, so a held sum stays beyond it).
    const auto shoelace = [&](auto toInt) {
        std::int64_t sum = 0;
        std::int64_t previousX = 0; // the centre closes the polygon
        std::int64_t previousY = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::int64_t x = toInt(a * arc.cosine[i]);
            const std::int64_t y = toInt(b * arc.sine[i]);
            sum = saturatingAdd(saturatingAdd(sum, previousX * y), -(x * previousY));
            previousX = x;
            previousY = y;
        }
        return sum;
    };
    // Within +-a and +-b every coordinate fits an int as it is, so that axes in that range need
    // no limits per point.
    constexpr double kIntRange = 2147483647.0;
    const std::int64_t s = std::abs(a) < kIntRange && std::abs(b) < kIntRange
            ? shoelace([](double v) { return int(v); })
            : shoelace([](double v) { return truncToInt(v); });
    return areaOfShoelaceSum(s);
}

bool pointInAxisEllipse(int x, int y, int cx, int cy, int a, int b)
{
    const double aa = double(a) * a;
    const double bb = double(b) * b;
    const double dx = double(x) - cx;
    const double dy = double(y) - cy;
    return dx * dx / aa + dy * dy / bb <= 1.0;
}

double ellipseArea(double a, double b)
{
    return a * kPi * b;
}

double rmsOfTwo(double a, double b)
{
    return std::sqrt(a * a + b * b) / 1.4142135623730951;
}

double distanceToEllipseFailed()
{
    return -std::numeric_limits<double>::max();
}

double distanceToEllipse(double x, double y, double a, double b, double epsilon, int maxIterations,
                         int &iterations, double &closestX, double &closestY)
{
    if (std::abs(a - b) < epsilon)
        return std::abs(std::sqrt(x * x + y * y) - a);

    bool negateX = false;
    bool negateY = false;
    if (x < -epsilon) {
        x = -x;
        negateX = true;
    } else if (std::abs(x) <= epsilon) {
        x = 0.0;
    }
    if (y < -epsilon) {
        y = -y;
        negateY = true;
    } else if (std::abs(y) <= epsilon) {
        y = 0.0;
    }

    double px = 0.0;
    double py = 0.0;
    double distance = 0.0;
    iterations = 0;

    if (y == 0.0) {
        if (a >= b) {
            if (x == 0.0) {
                px = 0.0;
                py = b;
                distance = b;
            } else {
                distance = distanceOnMajorAxis(a, b, x, px, py);
            }
        } else {
            px = a;
            py = 0.0;
            distance = std::abs(x - a);
        }
    } else {
        const bool swapped = a < b;
        const double major = swapped ? b : a;
        const double minor = swapped ? a : b;
        const double u = swapped ? y : x;
        const double v = swapped ? x : y;
        double cu = 0.0;
        double cv = 0.0;
        if (u == 0.0) {
            cu = 0.0;
            cv = minor;
            distance = std::abs(v - minor);
        } else if (v == 0.0) {
            distance = distanceOnMajorAxis(major, minor, u, cu, cv);
        } else if (maxIterations == 0) {
            iterations = -1;
            return distanceToEllipseFailed();
        } else if (maxIterations < 0) {
            // No step: the distance to the closest point the caller passed in.
            const double dx = u - closestX;
            const double dy = v - closestY;
            return std::sqrt(dx * dx + dy * dy);
        } else {
            const double major2 = major * major;
            const double minor2 = minor * minor;
            double t = minor * (v - minor);
            double r0 = 0.0;
            double r1 = 0.0;
            int steps = 0;
            for (;;) {
                r0 = major * u / (major2 + t);
                r1 = minor * v / (minor2 + t);
                const double f = r0 * r0 + r1 * r1 - 1.0;
                if (f < epsilon)
                    break;
                const double step = f / (2.0 * (r0 * r0 / (major2 + t) + r1 * r1 / (minor2 + t)));
                if (step < epsilon)
                    break;
                t += step;
                ++steps;
                if (steps >= maxIterations) {
                    iterations = -1;
                    return distanceToEllipseFailed();
                }
            }
            cu = major * r0;
            cv = minor * r1;
            iterations = steps;
            distance = std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv));
        }
        px = swapped ? cv : cu;
        py = swapped ? cu : cv;
    }

    closestX = negateX ? -px : px;
    closestY = negateY ? -py : py;
    return distance;
}

double randomGaussian()
{
    // glibc's rand() reaches far above 32767, so the uniform integers come from <random> with the
    // range the method is made for; each thread keeps its own generator and kept value.
    thread_local std::mt19937 engine { std::random_device {}() };
    thread_local std::uniform_int_distribution<int> uniform(0, 32767);
    thread_local bool haveKept = false;
    thread_local double kept = 0.0;

    if (haveKept) {
        haveKept = false;
        return kept;
    }
    double u = 0.0;
    double v = 0.0;
    double s = 0.0;
    do {
        const int r1 = uniform(engine);
        const int r2 = uniform(engine);
        u = 2.0 * r1 / 32767.0 - 1.0;
        v = 2.0 * r2 / 32767.0 - 1.0;
        s = u * u + v * v;
    } while (s >= 1.0); // u and v are never both 0: 32767 is odd
    const double k = std::sqrt(-2.0 * std::log(s) / s);
    kept = v * k;
    haveKept = true;
    return u * k;
}

void movingAverage(double *values, int n, int window)
{
    if (n <= 0 || window <= 0)
        return;
    const int from = -(window / 2) + (window % 2 == 0 ? 1 : 0);
    const int to = window / 2;
    std::vector<double> means(std::size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int k = from; k <= to; ++k) {
            int j = (i + k) % n;
            if (j < 0)
                j += n;
            sum += values[j];
        }
        means[std::size_t(i)] = sum / window;
    }
    std::copy(means.begin(), means.end(), values);
}

std::FILE *openFileUtf16(const std::u16string &path, const std::u16string &mode)
{
    std::string nativePath;
    std::string nativeMode;
    if (path.empty() || !appendUtf8(nativePath, path) || !appendUtf8(nativeMode, mode))
        return nullptr;
    return std::fopen(nativePath.c_str(), nativeMode.c_str());
}

bool equalDoubles(double a, double b)
{
    return a == b;
}

bool notEqualDoubles(double a, double b)
{
    return !equalDoubles(a, b);
}

bool greaterThan(double a, double b)
{
    return a > b;
}

bool greaterOrEqual(double a, double b)
{
    return a >= b;
}

bool lessThan(double a, double b)
{
    return a < b;
}

bool lessOrEqual(double a, double b)
{
    return a <= b;
}

int maxOfInts(int a, int b)
{
    return std::max(a, b);
}

int minOfInts(int a, int b)
{
    return std::min(a, b);
}

double maxOfDoubles(double a, double b)
{
    return a > b ? a : b;
}

double minOfDoubles(double a, double b)
{
    return a < b ? a : b;
}

int floorToInt(double x)
{
    return truncToInt(std::floor(x));
}

int roundHalfUp(double x)
{
    return truncToInt(std::floor(x + 0.5));
}

int sampleBilinear(const std::uint8_t *buffer, int width, int height, double x, double y)
{
    const double fx0 = std::floor(x);
    const double fy0 = std::floor(y);
    const int x0 = truncToInt(fx0);
    const int y0 = truncToInt(fy0);
    const double fx = x - fx0;
    const double fy = y - fy0;
    auto p = [&](int i, int j) -> double {
        if (i < 0 || j < 0 || i >= width || j >= height)
            return 0.0;
        return buffer[std::size_t(j) * std::size_t(width) + std::size_t(i)];
    };
    const double top = (1.0 - fx) * p(x0, y0) + fx * p(x0 + 1, y0);
    const double bottom = (1.0 - fx) * p(x0, y0 + 1) + fx * p(x0 + 1, y0 + 1);
    return truncToInt(top * (1.0 - fy) + fy * bottom);
}

int drawLine600(std::vector<std::uint8_t> &canvas, int x0, int y0, int x1, int y1,
                std::uint8_t value)
{
    constexpr int kRow = 600;
    const std::int64_t rows = std::int64_t(canvas.size() / kRow);
    auto plot = [&](int x, int y) {
        if (x >= 0 && x < kRow && y >= 0 && y < rows)
            canvas[std::size_t(y) * kRow + std::size_t(x)] = value;
    };
    const std::int64_t dx = std::abs(std::int64_t(x1) - x0);
    const std::int64_t dy = -std::abs(std::int64_t(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    std::int64_t err = dx + dy;
    int x = x0;
    int y = y0;
    for (;;) {
        plot(x, y);
        if (x == x1 && y == y1)
            break;
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return int(std::clamp<std::int64_t>(std::int64_t(y1) * kRow, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

int indexOfOrAppend(std::vector<int> &list, int value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        return int(it - list.begin());
    if (list.size() >= 255)
        return 0;
    list.push_back(value);
    return int(list.size()) - 1;
}
