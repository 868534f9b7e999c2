#pragma once

// Small numeric helpers of the glow-analysis library: polygon measures, angle arithmetic, means and
// spreads, percentages, ellipse geometry, a normal random number and a circular moving average.
// All of them take plain values or arrays with a count; none keeps a pointer. Angles are radians.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr double kPi = 3.14159265358979323846;

// Area of the polygon through the n points (xs[i], ys[i]): abs(s / 2) of the shoelace sum s, with
// truncating division. 0 for n < 1.
int polygonArea(const int *xs, const int *ys, int n);
// Sum of the distances from point i to point (i + 1) modulo n. 0 for n <= 1.
double closedPolylineLength(const int *xs, const int *ys, int n);
// The distances that closedPolylineLength adds: lengths[i] from point i to point (i + 1) modulo n,
// for n >= 1.
void closedPolylineSteps(const int *xs, const int *ys, int n, double *lengths);
// The distance from (x0, y0) to (x1, y1), as closedPolylineLength takes it.
double polylineStepLength(int x0, int y0, int x1, int y1);
// The polygon area abs(s / 2) of a shoelace sum s (truncating division), limited to the int range.
int areaOfShoelaceSum(std::int64_t s);

// The angle brought into [0, 2 pi] by adding or subtracting 2 pi (2 pi stays 2 pi).
double normalizeAngle(double angle);
// b - a brought into [0, 2 pi] (2 pi stays 2 pi).
double wrapAngleDifference(double a, double b);
// Whether x lies on the arc from start to end (end excluded); start > end is an arc through 0.
inline bool angleInRange(double start, double end, double x)
{
    if (start <= end)
        return start <= x && x < end;
    return x >= start || x < end;
}

// value * 100 / reference; 100 when the reference is (nearly) 0.
double percentOfReference(double reference, double value);
double meanOfInts(const int *values, int n);
double meanOfDoubles(const double *values, int n);
// Sample standard deviation; 0 for n <= 0, not a number for n = 1.
double sampleStdDev(const double *values, int n);
// Median of the sorted range [first, end) of values; not a number for an empty range.
double medianOfSorted(const double *values, int first, int end);
// Index of the first value nearest to the mean; 0 for n <= 0.
int indexNearestMean(const double *values, int n);
// Mean and sample standard deviation; both 0 for n < 1, the deviation 0 for n = 1.
void meanAndSampleStdDev(const double *values, int n, double &stdDev, double &mean);
// Sample spread around a given centre; 0 for n < 2.
double stdDevAround(const double *values, int n, double centre);

// a * 100 / (a + b); 100 when a + b <= 0.000001.
double percentShare(double a, double b);
// Left/right asymmetry in percent of the mean: abs(a - b) * 200 / (a + b) capped at 100 when
// absolute, otherwise signed and limited to -100..100; 100 when a + b <= 0.000001.
double asymmetryPercent(double a, double b, bool absolute);
double absoluteDifference(double a, double b);
// b > 0.000001 and abs((a - b) / b) > tolerance.
inline bool relativeDifferenceExceeds(double a, double b, double tolerance)
{
    if (!(b > 0.000001))
        return false;
    const double relative = (a - b) / b;
    return (relative < 0.0 ? -relative : relative) > tolerance;
}

// The largest q >= 0 with q * q <= v, for v >= 0.
inline std::int64_t integerSqrt(std::int64_t v)
{
    std::int64_t q = std::int64_t(std::sqrt(double(v)));
    while (q > 0 && q * q > v)
        --q;
    while ((q + 1) * (q + 1) <= v)
        ++q;
    return q;
}

// Area of the polygon through the ellipse points (trunc(a cos t), trunc(b sin t)) for t from start
// while below end in the given step, closed through the centre. 0 for an empty arc or a step <= 0.
int ellipseSectorArea(double a, double b, double start, double end, double step);
bool pointInAxisEllipse(int x, int y, int cx, int cy, int a, int b);
double ellipseArea(double a, double b);
double rmsOfTwo(double a, double b);

// The value that distanceToEllipse returns when its iteration does not converge.
double distanceToEllipseFailed();
// Distance from (x, y) to the origin-centred ellipse with semi-axis a along x and b along y, with
// the closest point of the ellipse and the number of Newton steps (-1 when they did not converge,
// then the result is distanceToEllipseFailed()). On a circle the out values are left untouched.
double distanceToEllipse(double x, double y, double a, double b, double epsilon, int maxIterations,
                         int &iterations, double &closestX, double &closestY);

// A standard normal value by the polar method on uniform integers 0..32767. The second value of
// each pair is kept for the next call. Each thread has its own generator and kept value.
double randomGaussian();

// In place: value i becomes the mean of the window values around it (indices wrap round).
void movingAverage(double *values, int n, int window);

// Opens a C stdio file from a UTF-16 path and mode text; null when it cannot be opened (also for a
// path that is not valid UTF-16). The caller closes it.
std::FILE *openFileUtf16(const std::u16string &path, const std::u16string &mode);

bool equalDoubles(double a, double b);
bool notEqualDoubles(double a, double b);
bool greaterThan(double a, double b);
bool greaterOrEqual(double a, double b);
bool lessThan(double a, double b);
bool lessOrEqual(double a, double b);
int maxOfInts(int a, int b);
int minOfInts(int a, int b);
double maxOfDoubles(double a, double b);
double minOfDoubles(double a, double b);
int floorToInt(double x);
int roundHalfUp(double x);

// Bilinear sample of an 8-bit width x height buffer at (x, y), truncated; pixels outside count as
// 0.
int sampleBilinear(const std::uint8_t *buffer, int width, int height, double x, double y);
// Sets the Bresenham line from (x0, y0) to (x1, y1), both ends included, on a canvas with rows of
// 600 bytes; points outside the canvas are skipped. Returns the index of the first byte of the last
// point's row.
int drawLine600(std::vector<std::uint8_t> &canvas, int x0, int y0, int x1, int y1,
                std::uint8_t value);
// Index of value in list, appending it when absent; 0 without appending when 255 entries are held.
int indexOfOrAppend(std::vector<int> &list, int value);

// Double to int with truncation toward zero, saturating at the int range (0 for not a number), so
// that a wild coordinate never makes the conversion undefined.
inline int truncToInt(double value)
{
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    if (value != value)
        return 0;
    return int(value);
}
