#pragma once

// The program's two-sample statistical tests, computed by ALGLIB in the statistics module beside
// the program (loaded on the first test). The size rules and the floor of the results are ours, so
// that any release of the library gives the same answers. Without the module every test gives
// 1, 1, 1 (nothing proven), with a warning.

#include <QString>
#include <QVector>

// Student's t-test with pooled variance. bothTails: the p-value of equal means; leftTail is small
// when the first sample's mean lies below the second's, rightTail when it lies above. Fewer than 2
// values in either sample give 1, 1, 1; samples without spread compare their means (1 or 0).
void studentTTest2(const QVector<double> &first, const QVector<double> &second, double &bothTails,
                   double &leftTail, double &rightTail);

// The Mann-Whitney U-test (ranks averaged over ties, tie-corrected variance), with the same
// meanings. Fewer than 5 values in either sample, or samples whose values are all the same, give
// 1, 1, 1. Otherwise the library caps each one-tailed value to 0.0001..0.25, so bothTails, twice
// the smaller one-tailed value, lies in 0.0001..0.5: a U-test never reports a p-value above 0.5.
void mannWhitneyUTest(const QVector<double> &first, const QVector<double> &second,
                      double &bothTails, double &leftTail, double &rightTail);

// The module's file for a program that does not sit beside it (a test); empty: beside the program.
void setStatisticsModuleFile(const QString &file);
