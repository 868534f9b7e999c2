#include "analysis/statisticaltests.h"

#include "analysis/statisticsmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFloor = 0.0001;

struct ModuleState
{
    QMutex mutex;
    QString file;
    bool tried = false;
    TwoSampleTestEntry entry = nullptr;
};

ModuleState &moduleState()
{
    static ModuleState state;
    return state;
}

// The module's entry, loaded on the first call (the module stays loaded). Null, with a warning
// once, when the module is missing.
TwoSampleTestEntry moduleEntry()
{
    ModuleState &state = moduleState();
    QMutexLocker lock(&state.mutex);
    if (!state.tried) {
        state.tried = true;
        const QString file = state.file.isEmpty()
            ? QDir(QCoreApplication::applicationDirPath())
                  .filePath(QLatin1String(kStatisticsModuleName))
            : state.file;
        QLibrary library(file);
        state.entry = reinterpret_cast<TwoSampleTestEntry>(library.resolve(kStatisticsModuleEntry));
        if (!state.entry)
            qWarning("Statistical tests unavailable: %s", qPrintable(library.errorString()));
    }
    return state.entry;
}

// Runs the test in the module; false when it is missing or refuses the values.
bool runTest(TwoSampleTest test, const QVector<double> &first, const QVector<double> &second,
             double &bothTails, double &leftTail, double &rightTail)
{
    const TwoSampleTestEntry entry = moduleEntry();
    return entry
        && entry(static_cast<int>(test), first.constData(), first.size(), second.constData(),
                 second.size(), &bothTails, &leftTail, &rightTail);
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
    // Values the library refuses (not finite) prove nothing.
    if (!runTest(TwoSampleTest::StudentT, first, second, bothTails, leftTail, rightTail))
        allOnes(bothTails, leftTail, rightTail);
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
    if (!runTest(TwoSampleTest::MannWhitneyU, first, second, both, left, right)) {
        allOnes(bothTails, leftTail, rightTail);
        return;
    }
    // At the floor the library's value is only a bound, and so is twice it.
    const double smaller = std::min(left, right);
    bothTails = smaller <= kFloor ? kFloor : std::min(1.0, 2.0 * smaller);
    leftTail = std::max(left, kFloor);
    rightTail = std::max(right, kFloor);
}

void setStatisticsModuleFile(const QString &file)
{
    ModuleState &state = moduleState();
    QMutexLocker lock(&state.mutex);
    state.file = file;
    state.tried = false;
    state.entry = nullptr;
}
