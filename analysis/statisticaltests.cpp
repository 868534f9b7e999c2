#include "analysis/statisticaltests.h"

#include <statistics.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFloor = 0.0001;

alglib::real_1d_array toArray(const QVector<double> &values)
{
    alglib::real_1d_array array;
    array.setcontent(values.size(), values.constData());
    return array;
}

double mean(const QVector<double> &values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum / values.size();
}

double squaredDeviations(const QVector<double> &values, double centre)
{
    double sum = 0.0;
    for (double v : values)
        sum += (v - centre) * (v - centre);
    return sum;
}

void allOnes(double &bothTails, double &leftTail, double &rightTail)
{
    bothTails = leftTail = rightTail = 1.0;
}

// True when every value of both samples is the same: ranks are then all tied and carry no
// information, and the tie-corrected variance is zero.
bool allEqual(const QVector<double> &first, const QVector<double> &second)
{
    const double value = first.constFirst();
    const auto same = [value](double v) { return v == value; };
    return std::all_of(first.cbegin(), first.cend(), same)
        && std::all_of(second.cbegin(), second.cend(), same);
}

} // namespace

void studentTTest2(const QVector<double> &first, const QVector<double> &second, double &bothTails,
                   double &leftTail, double &rightTail)
{
    const int n = first.size();
    const int m = second.size();
    if (n < 2 || m < 2) {
        allOnes(bothTails, leftTail, rightTail);
        return;
    }
    const double meanFirst = mean(first);
    const double meanSecond = mean(second);
    const double ss = squaredDeviations(first, meanFirst) + squaredDeviations(second, meanSecond);
    const double s = std::sqrt(ss * (1.0 / n + 1.0 / m) / (n + m - 2));
    if (s == 0.0) {
        bothTails = meanFirst == meanSecond ? 1.0 : 0.0;
        leftTail = meanFirst >= meanSecond ? 1.0 : 0.0;
        rightTail = meanFirst <= meanSecond ? 1.0 : 0.0;
        return;
    }
    try {
        alglib::studentttest2(toArray(first), n, toArray(second), m, bothTails, leftTail,
                              rightTail);
    } catch (const alglib::ap_error &) {
        // Values the library refuses (not finite) prove nothing.
        allOnes(bothTails, leftTail, rightTail);
    }
}

void mannWhitneyUTest(const QVector<double> &first, const QVector<double> &second,
                      double &bothTails, double &leftTail, double &rightTail)
{
    const int n = first.size();
    const int m = second.size();
    // Without any spread the library still answers its smallest p-value on one side, which
    // would call identical data highly significant.
    if (n < 5 || m < 5 || allEqual(first, second)) {
        allOnes(bothTails, leftTail, rightTail);
        return;
    }
    double both = 1.0;
    double left = 1.0;
    double right = 1.0;
    try {
        alglib::mannwhitneyutest(toArray(first), n, toArray(second), m, both, left, right);
    } catch (const alglib::ap_error &) {
        allOnes(bothTails, leftTail, rightTail);
        return;
    }
    // At the floor the library's value is only a bound, and so is twice it.
    const double smaller = std::min(left, right);
    bothTails = smaller <= kFloor ? kFloor : std::min(1.0, 2.0 * smaller);
    leftTail = std::max(left, kFloor);
    rightTail = std::max(right, kFloor);
}
