#pragma once

// The seam between the program and its statistics module (libLumivexStatistics.so beside the
// program), which alone links ALGLIB: the program loads it when it first computes a test, so that
// a session that never compares samples never maps the library.

// The test of a call.
enum class TwoSampleTest : int { StudentT = 0, MannWhitneyU = 1 };

// Computes the test over n and m values into the three p-values. Answers false when the library
// refuses the values (they are not finite).
using TwoSampleTestEntry = bool (*)(int test, const double *first, int n, const double *second,
                                    int m, double *bothTails, double *leftTail, double *rightTail);

// The module's file name without its prefix and suffix, and the name of its entry.
inline constexpr const char kStatisticsModuleName[] = "LumivexStatistics";
inline constexpr const char kStatisticsModuleEntry[] = "lumivexTwoSampleTest";
