// The comparison window's reports: the parameters report and the nervous-system reading.

#include "core/imageutils.h"
#include "energyreporttools.h"
#include "params/chakraparam.h"
#include "reports/neuroreport.h"
#include "reports/paramsreport.h"

#include <QtTest>

// Builds scans with EnergyTest::fullScan in a shared temporary folder and checks the HTML and
// report values that ParamsReport and NeuroReport make from them.
class TestComparisonReports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void paramsTitle();
    void paramsSections_data();
    void paramsSections();
    void organsStartInEnergyColours();
    void neuroNeedsThree();
    void neuroIdentical();
    void neuroFirstComparedWithLast();
    void neuroMobileSeries();
    void neuroDominance_data();
    void neuroDominance();
    void neuroNeeds_data();
    void neuroNeeds();

private:
    // Three scans whose seven centres hold energy 5, alignment 100 and no asymmetry.
    std::vector<std::unique_ptr<DataFile>> series(int count = 3);
    static DataFileList list(const std::vector<std::unique_ptr<DataFile>> &files);
    static QString neuroText(const std::vector<std::unique_ptr<DataFile>> &files);

    QTemporaryDir m_dir;
};

void TestComparisonReports::init()
{
    // Runs before each test, so sections switched off by one test do not stay off in the next.
    EnergyTest::setViewOptions();
}

std::vector<std::unique_ptr<DataFile>> TestComparisonReports::series(int count)
{
    std::vector<std::unique_ptr<DataFile>> files;
    for (int i = 0; i < count; ++i) {
        auto file = EnergyTest::fullScan(m_dir);
        // One scan that cannot be built empties the whole series, which is why every caller checks
        // the size first.
        if (!file)
            return {};
        for (ChakraParam *chakra : file->chakraParams()->chakras()) {
            chakra->setValue(5);
            chakra->setAlign(100);
            chakra->setAsymmetry(0);
        }
        AnalysisParams *analysis = file->analysisParams();
        // With zero disbalance counts on both sides, each test changes only the values it checks.
        analysis->setLeftDisbalanceOrgansCount(0);
        analysis->setRightDisbalanceOrgansCount(0);
        files.push_back(std::move(file));
    }
    return files;
}

// The list holds raw pointers while the vector keeps ownership, so the list is valid only while
// files is alive.
DataFileList TestComparisonReports::list(const std::vector<std::unique_ptr<DataFile>> &files)
{
    DataFileList result;
    for (const auto &file : files)
        result << file.get();
    return result;
}

QString TestComparisonReports::neuroText(const std::vector<std::unique_ptr<DataFile>> &files)
{
    NeuroReport report;
    // reset() runs before the files are set, so each reading starts from an empty report.
    report.reset();
    report.setDataFileList(list(files));
    return report.content();
}

void TestComparisonReports::paramsTitle()
{
    auto first = EnergyTest::fullScan(m_dir);
    auto second = EnergyTest::fullScan(m_dir);
    QVERIFY(first && second);
    first->setUserName(QStringLiteral("Ann"));
    second->setUserName(QStringLiteral("Ann"));
    first->setCreated(QDateTime(QDate(2024, 3, 1), QTime(10, 5), Qt::LocalTime));
    second->setCreated(QDateTime(QDate(2024, 3, 2), QTime(11, 30), Qt::LocalTime));
    ParamsReport report(false);
    report.setDataFileList({ first.get(), second.get() });
    // The report values are read only after content() has built the HTML.
    const QString html = report.content();
    // FULLTITLE joins one "created date and time - user name" entry per file with a comma, in list
    // order.
    QCOMPARE(report.reportValue(QStringLiteral("FULLTITLE")).toString(),
             QStringLiteral("2024-03-01 10:05 - Ann,2024-03-02 11:30 - Ann"));
    QVERIFY(html.contains(QStringLiteral("2024-03-01 10:05 - Ann,2024-03-02 11:30 - Ann")));
    QCOMPARE(report.reportName(), QStringLiteral("paramsreport"));
}

void TestComparisonReports::paramsSections_data()
{
    QTest::addColumn<QStringList>("off");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("sections");
    QTest::newRow("all on") << QStringList()
                            << "<p align=\"center\" class=\"subhead\">Parameters</p>" << 6;
    QTest::newRow("efield off: chakras first")
        << QStringList { "efield" } << "<p align=\"center\" class=\"subhead\">Centres</p>" << 5;
    QTest::newRow("all off") << QStringList { "efield",   "chakras",       "doshas",
                                              "yin_yang", "organs_energy", "fingers" }
                             << "" << 0;
}

void TestComparisonReports::paramsSections()
{
    QFETCH(QStringList, off);
    QFETCH(QString, start);
    QFETCH(int, sections);
    EnergyTest::setViewOptions(off);
    auto file = EnergyTest::fullScan(m_dir);
    QVERIFY(file);
    ParamsReport report(false);
    report.setDataFileList({ file.get() });
    // The centres header is set before content(), which is why the "efield off" row expects the
    // list to start with "Centres".
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Centres"));
    const QString html = report.content();
    const QString list = report.reportValue(QStringLiteral("PARAMSLIST")).toString();
    if (start.isEmpty())
        QVERIFY(list.isEmpty());
    else
        QVERIFY2(list.startsWith(start), qPrintable(list.left(200)));
    // Every section header carries the subhead class, and all but the first also carry a page
    // break. Six sections give 5 page breaks, and qMax keeps the all-off case at 0 rather than -1.
    QCOMPARE(list.count(QStringLiteral("class=\"subhead")), sections);
    QCOMPARE(list.count(QStringLiteral("class=\"subhead pagebreak\"")), qMax(0, sections - 1));
    // The title and the footer are always there.
    QVERIFY(html.contains(QStringLiteral("class=\"subhead\">") + file->displayName()));
    QVERIFY(html.contains(QStringLiteral(":/images/logo_small@2x.png")));
}

void TestComparisonReports::organsStartInEnergyColours()
{
    // Only organs_energy is left on, so the organs table is the only table in PARAMSLIST.
    EnergyTest::setViewOptions({ "efield", "chakras", "doshas", "yin_yang", "fingers" });
    auto file = EnergyTest::fullScan(
        m_dir,
        { { QStringLiteral("<Name0 value=\"Circulation\"/><Left_value0 value=\"1\"/>"
                           "<Right_value0 value=\"3\"/>"),
            QStringLiteral("<Name0 value=\"Circulation\"/><Left_value0 value=\"5\"/>"
                           "<Right_value0 value=\"5\"/>") } });
    QVERIFY(file);
    const double value = file->organsParams()->systems().at(0)->value();
    // The value must map to different colours in the two palettes, or the check below could not
    // tell the modes apart.
    QVERIFY(energyColor(value) != percentColor(value));
    // An earlier table left the formatter in percent mode.
    QString attributes;
    QVariant empty = QString();
    // Calling the shared formatter directly leaves it in the state another table would leave it
    // in.
    Report::paramsCellFormatter(1, 2, &attributes, &empty);
    ParamsReport report(false);
    report.setDataFileList({ file.get() });
    report.content();
    const QString list = report.reportValue(QStringLiteral("PARAMSLIST")).toString();
    // The cell must still use the energy palette, so the report has to set the formatter's mode
    // itself rather than inherit it.
    QVERIFY2(list.contains(QStringLiteral("bgcolor=\"%1\"").arg(energyColor(value).name())),
             qPrintable(list));
}

void TestComparisonReports::neuroNeedsThree()
{
    const auto files = series(2);
    QCOMPARE(files.size(), std::size_t(2));
    NeuroReport report;
    report.setDataFileList(list(files));
    // Two scans are too few: the content is empty, while the report name is still set.
    QCOMPARE(report.content(), QString());
    QCOMPARE(report.reportName(), QStringLiteral("neuroreport"));
}

void TestComparisonReports::neuroIdentical()
{
    auto files = series();
    QCOMPARE(files.size(), std::size_t(3));
    // Centre 6 is lowered to 2 in all three scans, so the series does not change while that one
    // centre reads low.
    files[0]->chakraParams()->chakras().at(6)->setValue(2);
    files[1]->chakraParams()->chakras().at(6)->setValue(2);
    files[2]->chakraParams()->chakras().at(6)->setValue(2);
    const QString text = neuroText(files);
    QVERIFY(text.startsWith(QStringLiteral("<b>The level of psychodynamics</b><br><br>"
                                           "Psychodynamics are stable")));
    for (const char *first : { "A confident person does not need to prove",
                               "The person is relaxed.", "The person is at peace with himself",
                               "The person is in a state of satisfaction with emotional contact",
                               "The person is in a harmonious, good state.",
                               "The person is in a state of harmony, in a calm state",
                               "The person has a specific task or activity" })
        QVERIFY2(text.contains(QLatin1String(first)), first);
    QVERIFY(text.contains(QStringLiteral("The person is very tired and unable to engage")));
    // The low centre gives its "tired" reading exactly once.
    QCOMPARE(text.count(QStringLiteral("tired")), 1);
}

void TestComparisonReports::neuroFirstComparedWithLast()
{
    auto files = series();
    QCOMPARE(files.size(), std::size_t(3));
    // Neighbouring scans differ by 25 each but the first and last by 50, so the reading depends on
    // comparing the two ends of the series.
    const double aligns[] = { 40, 65, 90 };
    for (int i = 0; i < 3; ++i) {
        ChakraParam *chakra = files[std::size_t(i)]->chakraParams()->chakras().at(0);
        chakra->setAlign(aligns[i]);
        chakra->setAsymmetry(5);
    }
    const QString text = neuroText(files);
    QVERIFY(text.contains(QStringLiteral("A person needs to realize or show himself/herself")));
    QVERIFY(!text.contains(QStringLiteral("A confident person")));
}

void TestComparisonReports::neuroMobileSeries()
{
    // Every centre jumps 30.5: the series is "mobile" (31), every centre still "stable" (< 31).
    auto files = series();
    QCOMPARE(files.size(), std::size_t(3));
    // Only the middle scan moves, so the series runs 100, 69.5, 100.
    for (ChakraParam *chakra : files[1]->chakraParams()->chakras())
        chakra->setAlign(69.5);
    const QString text = neuroText(files);
    QVERIFY(text.contains(QStringLiteral("Psychodynamics is mobile.")));
    QVERIFY(text.contains(QStringLiteral("A confident person does not need to prove")));
    QVERIFY(text.contains(QStringLiteral("The person has a specific task or activity")));
}

void TestComparisonReports::neuroDominance_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("expected");
    // Equal counts fall on the inhibition side, not on arousal.
    QTest::newRow("equal: inhibition") << 0 << 0
                                       << "Dominance of inhibition processes<br><br>A "
                                          "person is in a balanced state.";
    QTest::newRow("left 3: arousal, easy to rise")
        << 3 << 1 << "Dominance of arousal processes<br><br>The person is easy to rise";
    QTest::newRow("right 6: highly inhibited")
        << 1 << 6 << "Dominance of inhibition processes<br><br>A person in a highly inhibited";
}

void TestComparisonReports::neuroDominance()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, expected);
    auto files = series();
    QCOMPARE(files.size(), std::size_t(3));
    for (const auto &file : files) {
        AnalysisParams *analysis = file->analysisParams();
        analysis->setLeftDisbalanceOrgansCount(left);
        // The same domination value on both sides leaves the disbalance counts to decide the
        // reading.
        analysis->setLeftBalanceEnergyDomination(1.0);
        analysis->setRightDisbalanceOrgansCount(right);
        analysis->setRightBalanceEnergyDomination(1.0);
    }
    const QString text = neuroText(files);
    QVERIFY2(text.contains(expected), qPrintable(text));
}

void TestComparisonReports::neuroNeeds_data()
{
    QTest::addColumn<double>("asymmetry");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("absent");
    // Positive asymmetry of centre 2 in all three scans points to the family and negative to
    // society; the absent column checks that only one of the two appears.
    QTest::newRow("three positive: personal need")
        << 5.0 << "The need for management and control in the family"
        << "The need for management and control in society";
    QTest::newRow("three negative: social need")
        << -5.0 << "The need for management and control in society"
        << "The need for management and control in the family";
}

void TestComparisonReports::neuroNeeds()
{
    QFETCH(double, asymmetry);
    QFETCH(QString, expected);
    QFETCH(QString, absent);
    auto files = series();
    QCOMPARE(files.size(), std::size_t(3));
    // Every scan gets the same asymmetry, so the sign alone decides which need is named.
    for (const auto &file : files)
        file->chakraParams()->chakras().at(2)->setAsymmetry(asymmetry);
    const QString text = neuroText(files);
    QVERIFY2(text.contains(expected), qPrintable(text));
    QVERIFY(!text.contains(absent));
}

QTEST_MAIN(TestComparisonReports)
#include "tst_comparisonreports.moc"
