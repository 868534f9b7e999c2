/*
 * Tests the lifestyle and enneagram scores: the scalar LifestyleScore helpers through a data
 * table, lowPair on small inputs, and the two writers writeEnneagramIndices and
 * writeLifestyleIndices. The files the writers produce are read back with IniFile or a Python
 * script. organTable gives the organ maps one value everywhere and no disbalance, so a test can
 * change a single entry to move exactly one sphere.
 */
#include "analysis/devicecalibration.h"
#include "analysis/inifile.h"
#include "analysis/lifestyleindices.h"
#include "analysis/sectorlayout.h"

#include "pythonini.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// buildDiagnosticMaps fills all six tables for the chosen sex, but only the organ table is
// returned. Its value, left and right values are set to value and its disbalance to 0.
std::vector<OrganMapEntry> organTable(bool forWomen, double value)
{
    std::vector<OrganMapEntry> organs;
    std::vector<OrganGroupEntry> systems, meridians, doshas, vertebras, teeth;
    buildDiagnosticMaps(organs, systems, meridians, doshas, vertebras, teeth, forWomen);
    for (OrganMapEntry &organ : organs) {
        organ.value = organ.leftValue = organ.rightValue = value;
        organ.disbalance = 0;
    }
    return organs;
}

} // namespace

class tst_LifestyleIndices : public QObject
{
    Q_OBJECT

private slots:
    // closeness peaks at 100 for an input of 50 and falls linearly to 0 at 0 and at 100, so 25
    // gives 50. adjust steps down, so 48 gives 40 and 66 gives 60. stressScore peaks at an index
    // of 2.5, gives 200/3 at 0, and gives 0 from 10 up.
    void scores_data()
    {
        QTest::addColumn<QString>("score");
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("expected");
        QTest::newRow("closeness at the middle") << "closeness" << 50.0 << 100.0;
        QTest::newRow("closeness of organ value 2.5") << "closeness" << 25.0 << 50.0;
        QTest::newRow("closeness of organ value 0") << "closeness" << 0.0 << 0.0;
        QTest::newRow("closeness of organ value 10") << "closeness" << 100.0 << 0.0;
        QTest::newRow("closeness below 0") << "closeness" << -10.0 << 0.0;
        QTest::newRow("adjust below 60") << "adjust" << 48.0 << 40.0;
        QTest::newRow("adjust at 60") << "adjust" << 66.0 << 60.0;
        QTest::newRow("adjust at 80") << "adjust" << 80.0 << 80.0;
        QTest::newRow("noise 39") << "noise" << 39.0 << 100.0;
        QTest::newRow("noise 60") << "noise" << 60.0 << 60.0;
        QTest::newRow("noise 90") << "noise" << 90.0 << 0.0;
        QTest::newRow("stress index 2.5") << "stress" << 2.5 << 100.0;
        QTest::newRow("stress index 0") << "stress" << 0.0 << 200.0 / 3;
        QTest::newRow("stress index 10") << "stress" << 10.0 << 0.0;
        QTest::newRow("stress index above 10") << "stress" << 10.5 << 0.0;
    }
    // Any score name other than the first three goes to stressScore. When a check fails, the
    // message shows the actual result.
    void scores()
    {
        QFETCH(QString, score);
        QFETCH(double, input);
        QFETCH(double, expected);
        double result = -1;
        if (score == QLatin1String("closeness"))
            result = LifestyleScore::closeness(input);
        else if (score == QLatin1String("adjust"))
            result = LifestyleScore::adjust(input);
        else if (score == QLatin1String("noise"))
            result = LifestyleScore::noiseScore(input);
        else
            result = LifestyleScore::stressScore(input);
        QVERIFY2(qAbs(result - expected) < 1e-9, qPrintable(QString::number(result)));
    }

    void lowPair()
    {
        // With 80, 20, 60 and 40 the result is 30, the mean of the two lowest values, 20 and 40. A
        // single value is returned as it is, and an empty list gives 0.
        QCOMPARE(LifestyleScore::lowPair({ 80, 20, 60, 40 }), 30.0);
        QCOMPARE(LifestyleScore::lowPair({ 7 }), 7.0);
        QCOMPARE(LifestyleScore::lowPair({}), 0.0);
    }

    void enneagramScores()
    {
        // 80 and 100 with 10 both give 100, so the result is capped at 100.
        QCOMPARE(enneagramChakraScore(50, 10), 62.5);
        QCOMPARE(enneagramChakraScore(100, 10), 100.0);
        QCOMPARE(enneagramChakraScore(80, 10), 100.0);
        ChakraTriples chakras {};
        // Each chakra takes three slots. The first is set to 10, 20 and so on up to 70, and the
        // third is always 10.
        for (int k = 0; k < 7; ++k) {
            chakras[std::size_t(3 * k)] = 10.0 * (k + 1);
            chakras[std::size_t(3 * k + 2)] = 10.0;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("enneagram.ini"));
        QVERIFY(writeEnneagramIndices(chakras, path));
        const QString output = PythonIni::run(
                QStringLiteral("c = p['common']\n"
                               "print(' '.join(c.keys()))\n"
                               "print(' '.join('%g' % float(v) for v in c.values()))\n"),
                path);
        // The nine keys keep the writer's order and spelling. The values come from the seven
        // chakra triples set above.
        QCOMPARE(output,
                 QStringLiteral("reformer helper archiever individualist investigator loyalist "
                                "enthusiast chalennger peacemaker\n"
                                "12.5 25 37.5 50 62.5 12.5 75 37.5 87.5\n"));
        // A folder that does not exist makes the writer return false.
        QVERIFY(!writeEnneagramIndices(chakras, dir.filePath(QStringLiteral("no/dir/e.ini"))));
    }

    // Organs at the middle value without disbalance score 100 everywhere; psychology takes the
    // lower pair of the chakra alignment 90, balance 100, stress 80 (index 1) and adrenals 100.
    void lifestyleFile()
    {
        // fingers holds raw pointers into owned, so owned must outlive the writer call.
        std::array<std::unique_ptr<GlowAnalysis>, 10> owned;
        FingerRecords fingers {};
        for (int f = 0; f < 10; ++f) {
            owned[std::size_t(f)] = std::make_unique<GlowAnalysis>();
            owned[std::size_t(f)]->Finger = f;
            owned[std::size_t(f)]->InnerNoiseAreaPercent = 10;
            fingers[std::size_t(f)] = owned[std::size_t(f)].get();
        }
        ChakraTriples chakras {};
        for (int k = 0; k < 7; ++k)
            chakras[std::size_t(3 * k + 2)] = 90.0;
        std::vector<OrganMapEntry> organs = organTable(false, 5.0);
        std::vector<OrganMapEntry> organsW = organTable(true, 5.0);
        organs[42].value = 0.0; // the prostate lowers the plain hormonal sphere only
        organsW[11].disbalance = 100.0; // the pancreas lowers the W nutrition sphere
        OrganBalanceSummary balance;
        OrganBalanceSummary balanceW;
        balanceW.asymmetry = -20.0; // above 15: the balance component is 40
        const DeviceCalibration calibration;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lifestyle.ini"));
        QVERIFY(writeLifestyleIndices(fingers, chakras, organs, organsW, balance, balanceW,
                                      calibration, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.value(0), QByteArray("[common]"));
        // The file starts with the common header, and physical has 15 decimals.
        QCOMPARE(lines.value(1), QByteArray("physical=100.000000000000000"));
        IniFile ini(path, true);
        ini.parse();
        const auto v = [&](const char *key) { return ini.getDouble("common", key, -1); };
        QCOMPARE(v("nutrition"), 100.0);
        QCOMPARE(v("sleeping"), 100.0);
        // lowPair(100, rms(0, 100)): the prostate's value score is 0.
        QVERIFY(qAbs(v("hormonal") - (100.0 + 100.0 / std::sqrt(2.0)) / 2) < 1e-9);
        QCOMPARE(v("environment"), 100.0);
        // lowPair(90, 100, 80, 100) is the mean of the two lowest values, 80 and 90.
        QVERIFY(qAbs(v("psychology") - 85.0) < 1e-9);
        QCOMPARE(v("physicalW"), 100.0);
        QCOMPARE(v("hormonalW"), 100.0);
        QVERIFY(qAbs(v("psychologyW") - 60.0) < 1e-9); // lowPair(90, 40, 80, 100)
        // This has the same form as hormonal: lowPair of 100 and rms(0, 100), about (100 + 70.71)
        // / 2 = 85.36.
        QVERIFY(qAbs(v("nutritionW") - (100.0 + 100.0 / std::sqrt(2.0)) / 2) < 1e-9);
        // Index 7 is the eighth line, after the header and six other lines.
        QCOMPARE(lines.value(7), QByteArray("physicalW=100.000000000000000"));
    }
};

QTEST_GUILESS_MAIN(tst_LifestyleIndices)
#include "tst_lifestyleindices.moc"
