/*
 * Checks the two-sample helpers studentTTest2 and mannWhitneyUTest. Each helper fills three
 * p-values through out-parameters: both tails, the left tail and the right tail. initTestCase
 * points the helpers at the statistics module. The first test then shows that the numerical
 * library is mapped only by the first call, and the second shows that a module that cannot be
 * found yields 1.0 in every tail until the path is set again. The data-driven tests compare t-test
 * values to within 1e-12, compare the U test's small tail to within 5%, and check the U test's
 * size rule and its 0.0001 floor.
 */
#include "analysis/statisticaltests.h"

#include <QtTest>

// Reference p-values computed independently with scipy 1.10 (scipy.stats.ttest_ind with
// equal_var=True and scipy.stats.mannwhitneyu), for the alternatives two-sided, less and greater.
class tst_StatisticalTests : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so every test starts with the module path that the build
    // passes in as a macro.
    void initTestCase() { setStatisticsModuleFile(QStringLiteral(LUMIVEX_STATISTICS_MODULE)); }

    // The numerical library comes with the first test, not with the program (runs first).
    void libraryLoadsWithTheFirstTest()
    {
        // Reads the process's memory map from the Linux /proc file system. If the file cannot be
        // opened, the lambda answers false, and the check after the call then fails.
        const auto mapped = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libalglib");
        };
        // Only holds while nothing in this process has called a helper yet, which is why this test
        // is declared first: QtTest runs the slots in declaration order.
        QVERIFY(!mapped());
        double both = 0, left = 0, right = 0;
        studentTTest2({ 1, 2, 3 }, { 4, 5, 6 }, both, left, right);
        QVERIFY(mapped());
        // For {1, 2, 3} against {4, 5, 6} the means differ by 3 and each variance is 1, so t = -3
        // / sqrt(2/3), about -3.67 with 4 degrees of freedom, and the two-sided p is about 0.02.
        QVERIFY(both < 0.1);
    }

    // Without its module a test proves nothing and says so, and the module found again serves.
    void missingModuleProvesNothing()
    {
        const QVector<double> low{1, 2, 3, 4, 5, 6};
        const QVector<double> high{11, 12, 13, 14, 15, 16};
        // Points the module path into a folder that does not exist, so loading the module must
        // fail.
        setStatisticsModuleFile(QDir(QDir::tempPath()).filePath(QStringLiteral("nowhere/none")));
        double both = 0, left = 0, right = 0;
        // The test fails unless a warning starting with this text is emitted, and the warning is
        // kept out of the test output.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Statistical tests unavailable")));
        studentTTest2(low, high, both, left, right);
        // 1.0 in every tail is the "nothing proven" answer, so a failed load can never look
        // significant.
        QCOMPARE(both, 1.0);
        QCOMPARE(left, 1.0);
        QCOMPARE(right, 1.0);
        mannWhitneyUTest(low, high, both, left, right);
        QCOMPARE(both, 1.0);
        // Setting the real path again must make the module usable within the same process.
        setStatisticsModuleFile(QStringLiteral(LUMIVEX_STATISTICS_MODULE));
        studentTTest2(low, high, both, left, right);
        // The means are 3.5 and 13.5 with a sample deviation of about 1.87 each, so the difference
        // is far beyond chance.
        QVERIFY(both < 0.001);
    }

    // In every reference row the left and right tails add up to 1, and both tails equal twice the
    // smaller one. For "similar", 2 × 0.44462024158464 = 0.88924048316928.
    void tTest_data()
    {
        QTest::addColumn<QVector<double>>("first");
        QTest::addColumn<QVector<double>>("second");
        QTest::addColumn<double>("bothTails");
        QTest::addColumn<double>("leftTail");
        QTest::addColumn<double>("rightTail");
        QTest::newRow("similar") << QVector<double> { 5.1, 4.9, 5.3, 5.0, 5.2, 4.8 }
                                 << QVector<double> { 5.0, 5.2, 4.9, 5.1, 5.3, 4.7 }
                                 << 0.88924048316928 << 0.55537975841536 << 0.44462024158464;
        QTest::newRow("first lower")
                << QVector<double> { 1, 2, 3, 4, 5, 6, 7 }
                << QVector<double> { 4, 5, 6, 7, 8, 9, 10, 11 } << 0.0120711641415136
                << 0.00603558207075682 << 0.993964417929243;
        QTest::newRow("two values each") << QVector<double> { 1, 2 } << QVector<double> { 3, 4.5 }
                                         << 0.129937159858903 << 0.0649685799294514
                                         << 0.935031420070549;
        QTest::newRow("first higher")
                << QVector<double> { 2.9, 4.1, 5.5, 6.2, 4.4 }
                << QVector<double> { 3.2, 1.5, 4.8, 2.2, 5.9, 3.3 } << 0.23762566481525
                << 0.881187167592375 << 0.118812832407625;
        // Too few values, and samples without spread.
        QTest::newRow("one value") << QVector<double> { 3 } << QVector<double> { 1, 2, 3 } << 1.0
                                   << 1.0 << 1.0;
        // An empty sample leaves no variance to estimate, so the test answers 1.0 like a single
        // value does.
        QTest::newRow("empty") << QVector<double> {} << QVector<double> { 1, 2 } << 1.0 << 1.0
                               << 1.0;
        // With zero spread in both samples the t statistic is undefined. Equal means give 1.0,
        // while different means count as certain: 0 for the tail in the direction of the
        // difference and for both tails, and 1 for the other tail.
        QTest::newRow("constant and equal") << QVector<double> { 4, 4, 4 }
                                            << QVector<double> { 4, 4 } << 1.0 << 1.0 << 1.0;
        QTest::newRow("constant, first lower") << QVector<double> { 2, 2, 2 }
                                               << QVector<double> { 4, 4 } << 0.0 << 0.0 << 1.0;
        QTest::newRow("constant, first higher") << QVector<double> { 6, 6 }
                                                << QVector<double> { 4, 4 } << 0.0 << 1.0 << 0.0;
    }
    void tTest()
    {
        QFETCH(QVector<double>, first);
        QFETCH(QVector<double>, second);
        QFETCH(double, bothTails);
        QFETCH(double, leftTail);
        QFETCH(double, rightTail);
        // Starting at -1 means an out-parameter that the helper never writes fails the comparison.
        double both = -1;
        double left = -1;
        double right = -1;
        studentTTest2(first, second, both, left, right);
        // On failure the message prints the value with 15 significant digits, enough to judge it
        // against the 1e-12 tolerance.
        QVERIFY2(qAbs(both - bothTails) < 1e-12, qPrintable(QString::number(both, 'g', 15)));
        QVERIFY2(qAbs(left - leftTail) < 1e-12, qPrintable(QString::number(left, 'g', 15)));
        QVERIFY2(qAbs(right - rightTail) < 1e-12, qPrintable(QString::number(right, 'g', 15)));
    }

    // The small tail against scipy: its exact distribution without ties, its tie-corrected normal
    // approximation with ties.
    void uTest_data()
    {
        QTest::addColumn<QVector<double>>("first");
        QTest::addColumn<QVector<double>>("second");
        // Only the smaller tail has a reference value. The larger tail is just required to be far
        // from significant.
        QTest::addColumn<double>("smallTail"); // the reference value of the smaller tail
        QTest::addColumn<bool>("firstLower"); // which tail is the small one
        QTest::newRow("first lower, no ties")
                << QVector<double> { 1, 2, 3, 4, 5, 6, 7 }
                << QVector<double> { 4.5, 5.5, 6.5, 7.5, 8, 9, 10, 11 } << 0.004662005 << true;
        QTest::newRow("first higher, no ties")
                << QVector<double> { 2.9, 4.1, 5.5, 6.2, 4.4 }
                << QVector<double> { 3.2, 1.5, 4.8, 2.2, 5.9, 3.3 } << 0.164502 << false;
        QTest::newRow("ties") << QVector<double> { 1, 2, 2, 3, 3, 3, 4 }
                              << QVector<double> { 2, 3, 4, 4, 5, 5, 6, 7 } << 0.0108387 << true;
        // Each sample constant but the two apart: perfectly separated, so the exact permutation
        // p-value holds, 1 / C(11, 5), the smallest these sizes allow.
        QTest::newRow("constant samples apart")
            << QVector<double> { 2, 2, 2, 2, 2 } << QVector<double> { 4, 4, 4, 4, 4, 4 }
            << 1.0 / 462 << true;
    }
    void uTest()
    {
        QFETCH(QVector<double>, first);
        QFETCH(QVector<double>, second);
        QFETCH(double, smallTail);
        QFETCH(bool, firstLower);
        double both = -1;
        double left = -1;
        double right = -1;
        mannWhitneyUTest(first, second, both, left, right);
        // firstLower tells which out-parameter holds the small tail: left when the first sample
        // lies lower, otherwise right.
        const double small = firstLower ? left : right;
        const double large = firstLower ? right : left;
        // A 5% relative tolerance allows for the tie-corrected normal approximation, which does
        // not match the exact reference value digit for digit.
        QVERIFY2(qAbs(small - smallTail) < 0.05 * smallTail,
                 qPrintable(QString::number(small, 'g', 10)));
        QVERIFY(large > 0.2);
        // For U the two-sided value is exactly twice the small tail (checked with QCOMPARE's fuzzy
        // double comparison), e.g. 2/462 for the constant samples.
        QCOMPARE(both, 2 * small);
    }

    // The size rule means a sample of four values gets 1.0 in every tail even when the samples are
    // fully separated. The floor means no returned value goes below 0.0001.
    void uTestSizeRuleAndFloor_data()
    {
        QTest::addColumn<QVector<double>>("first");
        QTest::addColumn<QVector<double>>("second");
        QTest::addColumn<double>("bothTails");
        QTest::addColumn<double>("leftTail");
        QTest::addColumn<double>("rightTail"); // -1: only checked against the floor
        // Four values in the first sample and five in the second are fully separated, yet the
        // result is 1.0.
        QTest::newRow("four values") << QVector<double> { 1, 2, 3, 4 }
                                     << QVector<double> { 10, 11, 12, 13, 14 } << 1.0 << 1.0
                                     << 1.0;
        QTest::newRow("four values second") << QVector<double> { 1, 2, 3, 4, 5 }
                                            << QVector<double> { 10, 11, 12, 13 } << 1.0 << 1.0
                                            << 1.0;
        // 1 to 20 against 101 to 120 have no overlap, so the small tail hits the floor.
        QVector<double> low;
        QVector<double> high;
        for (int i = 1; i <= 20; ++i) {
            low << i;
            high << 100 + i;
        }
        // Here both tails are 0.0001 too, not twice the floored tail: the floor applies to the
        // two-sided value as well.
        QTest::newRow("separated, first lower") << low << high << 0.0001 << 0.0001 << -1.0;
        QTest::newRow("separated, first higher") << high << low << 0.0001 << -1.0 << 0.0001;
        QTest::newRow("constant samples far apart")
            << QVector<double>(20, 3.0) << QVector<double>(20, 5.0) << 0.0001 << 0.0001 << -1.0;
        // Samples that do not differ at all: the one-tailed values stop at 0.25, so 0.5 is the
        // largest two-tailed answer.
        QTest::newRow("same samples")
            << QVector<double> { 1, 2, 3, 4, 5, 6 } << QVector<double> { 1, 2, 3, 4, 5, 6 } << 0.5
            << 0.25 << 0.25;
        // All values the same: nothing to rank, nothing significant.
        QTest::newRow("no spread")
            << QVector<double>(5, 4.0) << QVector<double>(6, 4.0) << 1.0 << 1.0 << 1.0;
        // Twenty identical values on each side still give 1.0, so the size rule is not what makes
        // the no-spread rows 1.0.
        QTest::newRow("no spread, twenty each")
            << QVector<double>(20, -2.5) << QVector<double>(20, -2.5) << 1.0 << 1.0 << 1.0;
    }
    void uTestSizeRuleAndFloor()
    {
        QFETCH(QVector<double>, first);
        QFETCH(QVector<double>, second);
        QFETCH(double, bothTails);
        QFETCH(double, leftTail);
        QFETCH(double, rightTail);
        double both = -1;
        double left = -1;
        double right = -1;
        mannWhitneyUTest(first, second, both, left, right);
        QCOMPARE(both, bothTails);
        // Checks the floor on every row, including the tails that are marked -1.
        QVERIFY(left >= 0.0001 && right >= 0.0001);
        if (leftTail >= 0)
            QCOMPARE(left, leftTail);
        if (rightTail >= 0)
            QCOMPARE(right, rightTail);
    }
};

// Uses a QCoreApplication without a GUI, which is enough because these helpers draw nothing.
QTEST_GUILESS_MAIN(tst_StatisticalTests)
#include "tst_statisticaltests.moc"
