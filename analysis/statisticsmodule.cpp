/*
 * Implements the module's exported entry: it puts both samples into ALGLIB arrays, runs the test
 * that the first argument picks, writes the three p-values through the pointers, and turns an
 * ALGLIB error into false.
 */
#include "analysis/statisticsmodule.h"

#include <statistics.h>

#include <type_traits>

namespace {

alglib::real_1d_array toArray(const double *values, int count)
{
    alglib::real_1d_array array;
    array.setcontent(count, values);
    return array;
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool
lumivexTwoSampleTest(int test, const double *first, int n, const double *second, int m,
                     double *bothTails, double *leftTail, double *rightTail)
{
    try {
        const alglib::real_1d_array x = toArray(first, n);
        const alglib::real_1d_array y = toArray(second, m);
        // Any test number other than StudentT runs the Mann-Whitney U-test.
        if (test == static_cast<int>(TwoSampleTest::StudentT))
            alglib::studentttest2(x, n, y, m, *bothTails, *leftTail, *rightTail);
        else
            alglib::mannwhitneyutest(x, n, y, m, *bothTails, *leftTail, *rightTail);
    } catch (const alglib::ap_error &) {
        return false;
    }
    return true;
}

// The entry's type is the one the program calls through.
static_assert(std::is_same_v<decltype(&lumivexTwoSampleTest), TwoSampleTestEntry>);
