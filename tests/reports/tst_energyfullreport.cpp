// The conclusions report of a full scan: its module catalogue, the analysis advice, the values of
// each module with their numbers in the interface language, the program's own template read back
// by python3's HTML parser, and the letters of its PDF read back by pdftotext.

#include "energyreporttools.h"
#include "pagetesttools.h"
#include "reportpdf.h"
#include "reports/energyfullreport.h"

#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <QProcess>
#include <QRawFont>
#include <QTextDocument>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {

// The module markers of the HTML in document order, read by python3's HTML parser.
QStringList moduleMarkers(const QString &html)
{
    // The parser runs as a separate python3 process: the HTML goes in on its standard input and
    // the list of comment texts that start with "module_" comes back as one JSON array on its
    // standard output.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import json, sys\n"
                                  "from html.parser import HTMLParser\n"
                                  "class P(HTMLParser):\n"
                                  "    found = []\n"
                                  "    def handle_comment(self, data):\n"
                                  "        if data.startswith('module_'):\n"
                                  "            self.found.append(data)\n"
                                  "p = P()\n"
                                  "p.feed(sys.stdin.read())\n"
                                  "p.close()\n"
                                  "print(json.dumps(p.found))") });
    // Closing the write channel ends python's standard input, so that sys.stdin.read() returns;
    // without it the script would wait until the 60 second limit and the function would report a
    // failure.
    python.write(html.toUtf8());
    python.closeWriteChannel();
    // A timeout or a non-zero exit yields a single entry that names the failure, so a comparison
    // against the expected markers prints that text rather than a bare empty list.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return { QStringLiteral("<python failed>") };
    QStringList markers;
    // Output that is not a JSON array gives an empty array here, and so an empty list of markers.
    for (const QJsonValue &value : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        markers << value.toString();
    return markers;
}

// The keys come in the order of report.modules(). The catalogue rows compare against that order,
// and the tests that want every module pass the list straight back to setModules().
QStringList keysOf(const Report &report)
{
    QStringList keys;
    for (const ReportModule &module : report.modules())
        keys << module.key;
    return keys;
}

// How often each letter occurs in the text, in compatibility form: a PDF's text holds the
// contextual forms of Arabic letters and ligatures, which fold back to the letters.
QMap<QChar, int> letterCounts(const QString &text)
{
    // NFKC turns presentation forms back into base letters, so a ligature of two Latin letters
    // counts as those two letters. Digits, spaces and punctuation are skipped, which leaves out
    // whatever line breaks or spacing the PDF text adds.
    QMap<QChar, int> counts;
    for (const QChar c : text.normalized(QString::NormalizationForm_KC))
        if (c.isLetter())
            ++counts[c];
    return counts;
}

} // namespace

// Each private slot is one QtTest case and each *_data slot feeds the rows of the slot it is named
// after. Every case builds an EnergyFullReport with five constructor arguments, the first choosing
// the chakra or nervous-centre captions, and most attach a scanned data file before asking for
// content or values.
class TestEnergyFullReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void advice_data();
    void advice();
    void catalogue_data();
    void catalogue();
    void onlyChosenModules();
    void droppedModules();
    void meridianPages();
    void callerValuesStay();
    void lifestyleValues();
    void energyReserve_data();
    void energyReserve();
    void lifestyleVerdicts_data();
    void lifestyleVerdicts();
    void germanTemplate();
    void picturesKeepTheirProportions_data();
    void picturesKeepTheirProportions();
    void numbersInTheLanguage_data();
    void numbersInTheLanguage();
    void everyNumberPrintedInTheLanguagesDigits_data();
    void everyNumberPrintedInTheLanguagesDigits();
    void everyLetterPrinted_data();
    void everyLetterPrinted();

private:
    // One temporary directory serves every test in the object. The scans from EnergyTest::fullScan
    // and the PDFs written here go into it, and a later test that writes a PDF of the same name
    // replaces the earlier one.
    QTemporaryDir m_dir;
};

void TestEnergyFullReport::init()
{
    // Runs before each test, so the view options that a catalogue() row switches off are set again
    // before the next row or test.
    EnergyTest::setViewOptions();
}

void TestEnergyFullReport::advice_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("energy");
    QTest::addColumn<QString>("expected");

    const QString optimal = QStringLiteral("You are in optimal zone. Keep moving this way.");
    const QString elevated = QStringLiteral("Elevated stress should be treated");
    const QString low = QStringLiteral("Low energy is frequently caused");
    const QString lowHigh = QStringLiteral("Low energy and high stress often");
    const QString high = QStringLiteral("High stress is not simply");
    QTest::newRow("S 3, E 55 optimal") << "stress" << 3.0 << 55.0 << optimal;
    QTest::newRow("S 4, E 55 elevated") << "stress" << 4.0 << 55.0 << elevated;
    QTest::newRow("S 4, E 40 low energy") << "stress" << 4.0 << 40.0 << low;
    QTest::newRow("S 4.1, E 40 low with high stress") << "stress" << 4.1 << 40.0 << lowHigh;
    QTest::newRow("S 6, E 41 elevated") << "stress" << 6.0 << 41.0 << elevated;
    QTest::newRow("S 6.01, E 41 high") << "stress" << 6.01 << 41.0 << high;
    QTest::newRow("balance 2.4 unstable")
        << "balance" << 2.4 << 55.0 << "Unstable Autonomic Nervous System (ANS)";
    QTest::newRow("balance 2.3 optimal")
        << "balance" << 2.3 << 55.0
        << "Your Autonomic balance is in optimal condition. Proceed this way.";
    QTest::newRow("resilience 50 lowered")
        << "resilience" << 50.0 << 55.0 << "state of lowered balance";
    QTest::newRow("resilience 50.1 good")
        << "resilience" << 50.1 << 55.0 << "state of good balance";
    QTest::newRow("resilience 29.9 low") << "resilience" << 29.9 << 55.0 << "state of low balance";
    QTest::newRow("reserve 60 averaged") << "reserve" << 60.0 << 55.0 << "is averaged";
    QTest::newRow("reserve 40 averaged") << "reserve" << 40.0 << 55.0 << "is averaged";
    QTest::newRow("reserve 39.9 lowered") << "reserve" << 39.9 << 55.0 << "is lowered";
    QTest::newRow("reserve 19.9 low") << "reserve" << 19.9 << 55.0 << "mitochondria is low";
    QTest::newRow("reserve 60.1 optimal") << "reserve" << 60.1 << 55.0 << "is optimal";
}

void TestEnergyFullReport::advice()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(double, energy);
    QFETCH(QString, expected);
    // Every field except the one under test keeps a fixed value: stress 3, balance 1.0 on both
    // sides, resilience 70 and reserve 70. Only the tested value moves the advice.
    auto file = EnergyTest::fullScan(m_dir);
    QVERIFY(file);
    AnalysisParams *analysis = file->analysisParams();
    analysis->setStress(field == QLatin1String("stress") ? value : 3.0);
    analysis->setEnergy(energy);
    const double balance = field == QLatin1String("balance") ? value : 1.0;
    analysis->setLeftBalanceEnergyDomination(balance);
    analysis->setRightBalanceEnergyDomination(balance);
    analysis->setResilience(field == QLatin1String("resilience") ? value : 70.0);
    analysis->setEnergyReserve(field == QLatin1String("reserve") ? value : 70.0);
    // All five constructor arguments are false. The advice comes from recommendationsText() alone,
    // so no modules are chosen.
    EnergyFullReport report(false, false, false, false, false);
    report.setDataFile(file.get());
    const QString html = report.recommendationsText();
    QVERIFY2(html.contains(expected), qPrintable(html));

    // Four sections, one block each.
    QCOMPARE(html.count(QStringLiteral("<p style=\"font-size: 10pt\">")), 4);
    // Only for the optimal row: the text after the first "</b></p>" (eight characters, hence + 8)
    // up to the next "<p style" must be exactly one paragraph holding the advice. This shows that
    // nothing else is added to the optimal verdict.
    if (expected.startsWith(QLatin1String("You are in optimal zone"))) {
        const int start = html.indexOf(QStringLiteral("</b></p>")) + 8;
        const int end = html.indexOf(QStringLiteral("<p style"), start);
        QCOMPARE(html.mid(start, end - start), QStringLiteral("<p>%1</p>").arg(expected));
    }
}

// The columns are the first constructor argument (centers), the value passed as the other four
// arguments (flags), the view options switched off, the module keys expected in order, and the two
// chakra captions. The option names do not always match the module keys: "diagram",
// "organs_balance", "vertebras", "yin_yang" and "organs_energy" stand for other keys.
void TestEnergyFullReport::catalogue_data()
{
    QTest::addColumn<bool>("centers");
    QTest::addColumn<bool>("flags");
    QTest::addColumn<QStringList>("off");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("chakraCaption");
    QTest::addColumn<QString>("descriptionCaption");

    const QStringList all = { "about",        "lifestyle",     "efield",        "analysis",
                              "areadiagram",  "energydiagram", "energybalance", "chakras",
                              "chakrasdescr", "doshas",        "vertebra",      "teeth",
                              "enneagram",    "biorhythms",    "yinyang",       "organs" };
    QTest::newRow("everything") << false << true << QStringList() << all << "Chakras"
                                << "Chakras description";
    QTest::newRow("centres") << true << true << QStringList() << all << "Nervous centers"
                             << "Nervous centers";
    // With the four flags false, exactly these four modules leave the catalogue, so the flags gate
    // lifestyle, doshas, vertebra and teeth.
    QStringList noResults = all;
    for (const char *key : { "lifestyle", "doshas", "vertebra", "teeth" })
        noResults.removeAll(QLatin1String(key));
    QTest::newRow("no lifestyle, dosha, vertebra or tooth results")
        << false << false << QStringList() << noResults << "Chakras"
        << "Chakras description";
    QStringList noBio = all;
    noBio.removeAll(QStringLiteral("biorhythms"));
    QTest::newRow("the account spells the option biorthytms")
        << false << true << QStringList { "biorthytms" } << noBio << "Chakras"
        << "Chakras description";
    QStringList noDescription = all;
    noDescription.removeAll(QStringLiteral("chakrasdescr"));
    // The description caption is empty here because chakrasdescr is absent from the keys, so
    // catalogue() never reaches that comparison.
    QTest::newRow("no chakra description") << false << true << QStringList { "chakras_description" }
                                           << noDescription << "Chakras" << QString();
    // With every option switched off, only "about" remains, so that module does not depend on any
    // view option.
    QTest::newRow("nothing allowed")
        << false << true
        << QStringList { "lifestyle",  "efield",   "analysis",     "diagram", "organs_balance",
                         "chakras",    "doshas",   "vertebras",    "teeth",   "enneagram",
                         "biorthytms", "yin_yang", "organs_energy" }
        << QStringList { "about" } << QString() << QString();
}

void TestEnergyFullReport::catalogue()
{
    QFETCH(bool, centers);
    QFETCH(bool, flags);
    QFETCH(QStringList, off);
    QFETCH(QString, chakraCaption);
    QFETCH(QString, descriptionCaption);
    // The options switched off here stay in force until init() runs for the next test.
    EnergyTest::setViewOptions(off);
    EnergyFullReport report(centers, flags, flags, flags, flags);
    // QTEST compares against the "keys" column of the current row, which is why keys is not
    // fetched.
    QTEST(keysOf(report), "keys");
    QCOMPARE(report.reportName(), QStringLiteral("energyfullreport"));
    for (const ReportModule &module : report.modules()) {
        // Every module in the catalogue must carry an icon. The message names the module whose
        // icon is missing.
        QVERIFY2(!module.icon.isNull(), qPrintable(module.key));
        if (module.key == QLatin1String("chakras"))
            QCOMPARE(module.caption, chakraCaption);
        if (module.key == QLatin1String("chakrasdescr"))
            QCOMPARE(module.caption, descriptionCaption);
        if (module.key == QLatin1String("vertebra"))
            QCOMPARE(module.caption, QStringLiteral("Spine"));
    }
}

void TestEnergyFullReport::onlyChosenModules()
{
    auto file = EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle({ 70, 75, 85, 80, 80, 80 }));
    QVERIFY(file);
    // The angle brackets in the name check that the user name is HTML-escaped in the content.
    file->setUserName(QStringLiteral("Ann <B>"));
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    report.setModules({ QStringLiteral("about"), QStringLiteral("organs") });
    const QString html = report.content();
    // Each chosen module appears once, with an opening and a closing marker, in the order given to
    // setModules(). Unchosen modules leave no markers behind.
    QCOMPARE(
        moduleMarkers(html),
        QStringList({ "module_about", "module_about_end", "module_organs", "module_organs_end" }));
    QVERIFY(html.contains(QStringLiteral("Ann &lt;B&gt;")));
    QVERIFY(html.contains(QStringLiteral("Circulation")));
    // "modulesend" does not start with "module_", so the python parser skips it. That is why it is
    // checked here on its own.
    QVERIFY(html.contains(QStringLiteral("<!--modulesend-->")));
    // Values that belong to unchosen modules must be absent altogether (invalid), not merely
    // empty.
    for (const char *value : { "LIFESTYLEHEADER", "LIFESTYLEVALUE1", "DOSHASPARAMS",
                               "YINYANGMERIDIANS", "AURADESCR", "ANALYSYSREPORT" })
        QVERIFY2(!report.reportValue(QLatin1String(value)).isValid(), value);
    // The organs table shows the unit in its energy heading.
    QVERIFY(report.reportValue(QStringLiteral("PARAMSLIST"))
                .toString()
                .contains(QStringLiteral("Energy,")));
}

void TestEnergyFullReport::droppedModules()
{
    // Each pair swaps a piece of the fixture's text for another. Replacing the meridians with an
    // empty string leaves the scan without any, which the next check confirms.
    auto file = EnergyTest::fullScan(m_dir, { { EnergyTest::fixtureMeridians(), QString() } });
    QVERIFY(file);
    QVERIFY(file->organsParams()->meridians().isEmpty());
    // A null birthday, together with the missing meridians, leaves biorhythms and yinyang without
    // their data.
    file->setUserBirthday(QDate());
    EnergyFullReport report(false, false, false, false, false);
    report.setDataFile(file.get());
    report.setModules(
        { QStringLiteral("biorhythms"), QStringLiteral("yinyang"), QStringLiteral("efield") });
    const QString html = report.content();
    // biorhythms and yinyang were chosen but are dropped, so only efield reaches both the markers
    // and selectedModules().
    QCOMPARE(moduleMarkers(html), QStringList({ "module_efield", "module_efield_end" }));
    QCOMPARE(report.selectedModules(), QStringList { QStringLiteral("efield") });
    // hasModule() compares keys by case, so "Efield" is not found although "efield" is selected.
    QVERIFY(!report.hasModule(QStringLiteral("Efield")));
    QVERIFY(
        report.reportValue(QStringLiteral("AURADESCR")).toString().contains(QStringLiteral("61")));
}

void TestEnergyFullReport::meridianPages()
{
    // The fixture's meridians are replaced by six generated ones.
    auto file = EnergyTest::fullScan(
        m_dir, { { EnergyTest::fixtureMeridians(), EnergyTest::meridians(6) } });
    QVERIFY(file);
    EnergyFullReport report(false, false, false, false, false);
    report.setDataFile(file.get());
    report.setModules({ QStringLiteral("yinyang") });
    // content() is called only for its effect of filling the report values that are read below.
    report.content();
    const QString text = report.reportValue(QStringLiteral("YINYANGMERIDIANS")).toString();
    // For i = 1, 3 and 5 the meridian's heading carries the pagebreak class; for i = 0, 2 and 4 it
    // does not. Each meridian also refers to its own picture, named after its index, such as
    // meridian0.png.
    for (int i = 0; i < 6; ++i) {
        const QString name = file->organsParams()->meridians().at(i)->name();
        const QString broken =
            QStringLiteral("<p align=\"center\" class=\"biggerfont pagebreak\">%1</p>").arg(name);
        const QString plain =
            QStringLiteral("<p align=\"center\" class=\"biggerfont\">%1</p>").arg(name);
        QVERIFY2(text.contains(i % 2 == 1 ? broken : plain), qPrintable(name));
        QVERIFY(text.contains(QStringLiteral("meridian%1.png").arg(i)));
    }
    QVERIFY(text.contains(QStringLiteral("Level of energy: Low")));
}

void TestEnergyFullReport::callerValuesStay()
{
    auto file = EnergyTest::fullScan(m_dir);
    QVERIFY(file);
    EnergyFullReport report(false, false, false, false, false);
    report.setDataFile(file.get());
    report.setModules({ QStringLiteral("biorhythms") });
    // A value the caller sets before content() must survive content() and appear in the output
    // instead of the computed one.
    report.setReportValue(QStringLiteral("BRCURDATE"), QStringLiteral("Mar 2024"));
    QVERIFY(report.content().contains(QStringLiteral("Mar 2024")));

    EnergyFullReport filled(false, false, false, false, false);
    filled.setDataFile(file.get());
    filled.setModules({ QStringLiteral("biorhythms") });
    filled.content();
    // Without a caller's value, the date is the short month name of the C locale followed by the
    // current year, e.g. "Mar 2024".
    QCOMPARE(filled.reportValue(QStringLiteral("BRCURDATE")).toString(),
             QStringLiteral("%1 %2")
                 .arg(QLocale::c().monthName(QDate::currentDate().month(), QLocale::ShortFormat))
                 .arg(QDate::currentDate().year()));
}

void TestEnergyFullReport::lifestyleValues()
{
    // The first lifestyle score has a fraction, so the test can show how the report turns it into
    // a whole percentage.
    auto file =
        EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle({ 67.9, 75, 85, 80, 80, 80 }));
    QVERIFY(file);
    EnergyFullReport report(false, true, false, false, false);
    report.setDataFile(file.get());
    report.setModules({ QStringLiteral("lifestyle") });
    report.content();
    // A score of 67.9 prints as 67%: the fraction is cut off, not rounded. The energy reserve
    // below rounds instead.
    QCOMPARE(report.reportValue(QStringLiteral("LIFESTYLEVALUE1")).toString(),
             QStringLiteral("<font>67%</font>"));
    QCOMPARE(report.reportValue(QStringLiteral("LIFESTYLETITLE1")).toString(),
             QStringLiteral("Physical activity"));
}

void TestEnergyFullReport::energyReserve_data()
{
    QTest::addColumn<QString>("hs");
    QTest::addColumn<QString>("expected");
    // The reserve is rounded half away from zero: 42.5 gives 43% and -0.4 gives 0%. A value that
    // rounds below zero, such as -0.6 rounding to -1, leaves the value empty.
    QTest::newRow("-0.4 rounds to 0") << "-0.4"
                                      << "Energy reserve 0%";
    QTest::newRow("-0.6 is no value") << "-0.6"
                                      << "";
    QTest::newRow("42.5 rounds away from zero") << "42.5"
                                                << "Energy reserve 43%";
}

void TestEnergyFullReport::energyReserve()
{
    QFETCH(QString, hs);
    // The fixture's reserve element with value 42 is replaced by the row's text, so the report
    // reads the row's value.
    auto file = EnergyTest::fullScan(
        m_dir,
        { { QStringLiteral("<hs value=\"42\"/>"), QStringLiteral("<hs value=\"%1\"/>").arg(hs) } });
    QVERIFY(file);
    EnergyFullReport report(false, false, false, false, false);
    report.setDataFile(file.get());
    report.setModules({ QStringLiteral("energydiagram") });
    report.content();
    QTEST(report.reportValue(QStringLiteral("ENERGYRESERVE")).toString(), "expected");
}

void TestEnergyFullReport::lifestyleVerdicts_data()
{
    QTest::addColumn<QList<double>>("scores");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("intro");
    QTest::addColumn<QString>("picture");
    // The status runs from 0 to 4. Rows 0 to 3 each have a picture in the report's resources. Row
    // 4, with one score of 10, has none and instead lists the sphere to correct.
    QTest::newRow("0 all ideal") << QList<double> { 95, 95, 95, 95, 95, 95 } << 0
                                 << "Your lifestyle is ideal!"
                                 << "LifeStyleGuru.png";
    QTest::newRow("1 mostly ideal")
        << QList<double> { 95, 95, 95, 80, 80, 80 } << 1 << "almost ideal"
        << "LifeStyleMaster.png";
    QTest::newRow("2 some ideal") << QList<double> { 95, 75, 85, 80, 80, 80 } << 2
                                  << "normal lifestyle, but there is a space to improve"
                                  << "LifeStyleExpert.png";
    QTest::newRow("4 some lower") << QList<double> { 10, 75, 85, 80, 80, 80 } << 4
                                  << "need to be corrected:<ul><li>Physical activity</li></ul>"
                                  << "";
    QTest::newRow("3 all normal") << QList<double> { 70, 75, 85, 80, 80, 80 } << 3
                                  << "standard lifestyle"
                                  << "LifeStyleExpert.png";
}

void TestEnergyFullReport::lifestyleVerdicts()
{
    QFETCH(QList<double>, scores);
    QFETCH(int, status);
    QFETCH(QString, intro);
    QFETCH(QString, picture);
    auto file = EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle(scores));
    QVERIFY(file);
    // The data file's own status is checked first, so that a row whose scores give another status
    // is caught before the report text is compared.
    QCOMPARE(int(file->lifestyleParams()->fullStatus()), status);
    EnergyFullReport report(false, true, false, false, false);
    report.setDataFile(file.get());
    report.setModules({ QStringLiteral("lifestyle") });
    report.content();
    const QString text = report.reportValue(QStringLiteral("LIFESTYLECONCLINTRO")).toString();
    QVERIFY2(text.contains(intro), qPrintable(text));
    const QString list = report.reportValue(QStringLiteral("LIFESTYLECONCLLIST")).toString();
    // With no picture, the conclusions list is exactly the first conclusion in one paragraph, and
    // the intro holds no image.
    if (picture.isEmpty()) {
        QCOMPARE(list, QStringLiteral("<p>%1</p>").arg(file->lifestyleParams()->conclusion(0)));
        QVERIFY(!text.contains(QStringLiteral("<img")));
    } else {
        QVERIFY(list.isEmpty());
        // The intro opens by closing the paragraph it is inserted into, then starts a centred one
        // for the picture. Its image path must also load from the resources.
        QVERIFY(text.startsWith(QStringLiteral("</p><p align=\"center\">")));
        QVERIFY(text.contains(QStringLiteral(":/reports/reports/images/") + picture));
        QVERIFY(!QImage(QStringLiteral(":/reports/reports/images/") + picture).isNull());
    }
}

void TestEnergyFullReport::germanTemplate()
{
    // The English template is read with no translator installed. It is the base that the German
    // variant is compared with.
    EnergyFullReport english(false, false, false, false, false);
    QVERIFY(english.templateText().contains(QStringLiteral("<!--module_organs-->")));
    // The program's German translation picks the German variant.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/lang/lumivex_de.qm")));
    // The translator is installed only while the report is constructed. The template is still
    // German after it is removed, so the report picks its template in the constructor.
    QCoreApplication::installTranslator(&german);
    EnergyFullReport report(false, false, false, false, false);
    QCoreApplication::removeTranslator(&german);
    QVERIFY(report.templateText().contains(QStringLiteral("Schlussfolgerungen")));
    // Every variant carries the base file's placeholders and markers.
    const QRegularExpression marks(QStringLiteral("\\[%\\w+%\\]|<!--\\w+-->"));
    QStringList base;
    QStringList variant;
    for (auto it = marks.globalMatch(english.templateText()); it.hasNext();)
        base << it.next().captured();
    for (auto it = marks.globalMatch(report.templateText()); it.hasNext();)
        variant << it.next().captured();
    QCOMPARE(variant, base);
}

void TestEnergyFullReport::picturesKeepTheirProportions_data()
{
    // The pictures as the full-scan window renders them for the report; each is shown in the
    // PDF in its own proportions, whether the report is written directly or from the document
    // window the user saves it from.
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fromDocumentWindow");
    // Each entry gives the module key, the picture name the report looks up, and the picture's
    // pixel size. Their width-to-height ratios range from about 0.46 for the teeth and spine
    // pictures to 2.25 for the area diagram.
    const struct
    {
        const char *module;
        const char *picture;
        QSize size;
    } pictures[] = {
        { "teeth", "teeth.png", QSize(660, 1440) },
        { "vertebra", "vertebrae.png", QSize(660, 1440) },
        { "efield", "aura.png", QSize(1620, 1080) },
        { "energybalance", "orgbalance.png", QSize(1620, 1380) },
        { "areadiagram", "diagram.png", QSize(1080, 480) },
    };
    // Each picture yields two rows, one written directly and one from the document window: ten
    // rows in all.
    for (const auto &picture : pictures) {
        for (bool window : { false, true })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                QLatin1String(picture.picture),
                window ? QStringLiteral("document window") : QStringLiteral("report"))))
                << QString::fromLatin1(picture.module) << QString::fromLatin1(picture.picture)
                << picture.size << window;
    }
}

void TestEnergyFullReport::picturesKeepTheirProportions()
{
    QFETCH(QString, module);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(bool, fromDocumentWindow);
    // The font is pinned so the page layout, and with it the picture's place, does not depend on
    // the machine's default font.
    PageTest::pinFont();
    auto file = EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle({ 70, 75, 85, 80, 80, 80 }));
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    report.setModules({ module });
    // A plain block of a colour found nowhere else on the pages.
    const QColor colour(200, 30, 200);
    // A solid block of the picture's size is registered under the picture's name, so the PDF shows
    // the block in its place and its box can be found by colour.
    QPixmap block(size);
    block.fill(colour);
    report.addPixmap(picture, block);

    const QString pdf = m_dir.filePath(QStringLiteral("pictures.pdf"));
    QVERIFY(ReportPdf::write(report, QStringLiteral("energyfullreport"), pdf, fromDocumentWindow));
    // The pages are rendered at 72 dots per inch, so the box is measured in those pixels.
    const QList<QImage> pages = PageTest::pdfPages(pdf, 72);
    QVERIFY(!pages.isEmpty());
    QList<QRect> boxes;
    QStringList found;
    // Exactly one page may contain the colour. The message lists every page where it was found,
    // with position and size.
    for (int p = 0; p < pages.size(); ++p) {
        const QRect box = PageTest::colourBox(pages.at(p), colour);
        if (box.isNull())
            continue;
        boxes.append(box);
        found << QStringLiteral("page %1: %2,%3 %4 x %5")
                     .arg(p + 1)
                     .arg(box.x())
                     .arg(box.y())
                     .arg(box.width())
                     .arg(box.height());
    }
    QVERIFY2(boxes.size() == 1, qPrintable(found.join(QStringLiteral("; "))));
    const QRect box = boxes.first();
    // Large enough to read, and within a pixel of the picture's own proportions.
    QVERIFY2(box.width() >= 100 && box.height() >= 100,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    // Two pixels of slack on each side allow for the edge pixels of the rendering. For 660 x 1440
    // (ratio 0.458) shown as 200 x 436, low is 198/438 = 0.452 and high is 202/434 = 0.465, so it
    // passes. std::max keeps the divisor at least 1 for very small heights.
    const double expected = double(size.width()) / size.height();
    const double low = double(box.width() - 2) / (box.height() + 2);
    const double high = double(box.width() + 2) / std::max(1, box.height() - 2);
    QVERIFY2(low <= expected && expected <= high,
             qPrintable(QStringLiteral("%1 x %2 shown for %3 x %4")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(size.width())
                            .arg(size.height())));
}

void TestEnergyFullReport::numbersInTheLanguage_data()
{
    // The numbers of the report as the language writes them, as the windows show them: the
    // yin-yang lines and the doshas' deviations with decimals, the whole numbers beside them.
    EnergyTest::addNumberRows({
        { "yinyang", "YINYANGMERIDIANS", 1.5, 2, "" },
        { "doshas", "DOSHASPARAMS", 1.5, 2, "%" },
        { "efield", "AURADESCR", 61, 0, "" },
        { "chakras", "CHAKRAPARAMS", 8, 0, "%" },
        { "energydiagram", "ENERGYRESERVE", 42, 0, "%" },
        { "lifestyle", "LIFESTYLEVALUE1", 67, 0, "%" },
        { "lifestyle", "LIFESTYLEDESCRIPTION", 66, 0, "%" },
        { "enneagram", "ENNEAGRAMDESCRIPTION", 0, 0, "%" },
    });
    // The whole German report, every module, with the fixed texts of its template.
    QTest::newRow("de whole report") << "de" << QLocale(QLocale::German, QLocale::Germany)
                                     << QString() << QString() << QStringLiteral("1,50");
}

void TestEnergyFullReport::numbersInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QLocale, locale);
    QFETCH(QString, module);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    auto file =
        EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle({ 67.9, 75, 85, 80, 80, 80 }));
    QVERIFY(file);
    // The interface language is set here, after the scan has been loaded. The Arabic test below
    // sets it before the scan instead.
    const EnergyTest::InterfaceLanguage language(code, locale);
    QVERIFY(language.loaded());
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    // An empty module means every key in the catalogue, which is the whole-report row.
    report.setModules(module.isEmpty() ? keysOf(report) : QStringList { module });
    const QString content = report.content();
    // An empty value key checks the whole content instead of one report value. An empty string
    // back means every number was written as the locale expects.
    const QString fault = EnergyTest::numbersFault(
        value.isEmpty() ? content : report.reportValue(value).toString(), locale, expected);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestEnergyFullReport::everyNumberPrintedInTheLanguagesDigits_data()
{
    // The whole Arabic report as the reader gets it, every module, both chakra views, written
    // directly and from the document window: the numbers that the program writes (values, page
    // numbers, chakra numbers, the energy unit's power of ten, teeth, the year) in Arabic-Indic
    // digits. What keeps Latin digits: the texts of the translator, the report's time in its fixed
    // format and the names that the experiment's file gives.
    QTest::addColumn<bool>("centers");
    QTest::addColumn<bool>("fromDocumentWindow");
    QTest::newRow("chakras, report") << false << false;
    QTest::newRow("nervous centres, document window") << true << true;
}

void TestEnergyFullReport::everyNumberPrintedInTheLanguagesDigits()
{
    QFETCH(bool, centers);
    QFETCH(bool, fromDocumentWindow);
    PageTest::pinFont();
    // The language first: the experiment's parameter sets take their texts as they load.
    const EnergyTest::InterfaceLanguage language(QStringLiteral("ar"),
                                                 QLocale(QLocale::Arabic, QLocale::Egypt), true);
    QVERIFY(language.loaded());
    auto file = EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle({ 10, 75, 85, 80, 80, 80 }));
    QVERIFY(file);
    EnergyTest::TranslatorsDigitsReport<EnergyFullReport> report(centers, true, true, true, true);
    report.templateInLanguageDigits();
    report.setDataFile(file.get());
    report.setModules(keysOf(report));
    // The two flags are set opposite to each other, so exactly one chakra view is printed, the one
    // that matches the row's centers value.
    report.setReportFlag(QStringLiteral("CHAKRASNORMAL"), !centers);
    report.setReportFlag(QStringLiteral("CHAKRASCENTERS"), centers);
    // The report is printed to digits.pdf, and each Latin digit found outside the allowed texts
    // comes back as one line of the result.
    const QStringList faults = EnergyTest::latinDigitsOfPrintedReport(
        report, QStringLiteral("energyfullreport"), m_dir.filePath(QStringLiteral("digits.pdf")),
        fromDocumentWindow, { file.get() });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestEnergyFullReport::everyLetterPrinted_data()
{
    // The report in languages of other scripts, with its italic and bold-italic lines (the
    // lifestyle conclusions' author and mottos, the chakras' heading), written directly and saved
    // from the document window that shows it: every letter of the text is in the PDF.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("fromDocumentWindow");
    QTest::newRow("Arabic, report") << "ar" << QLocale(QLocale::Arabic, QLocale::Egypt) << false;
    QTest::newRow("Arabic, document window")
        << "ar" << QLocale(QLocale::Arabic, QLocale::Egypt) << true;
    QTest::newRow("Japanese, report")
        << "jp" << QLocale(QLocale::Japanese, QLocale::Japan) << false;
    QTest::newRow("Russian, document window")
        << "ru" << QLocale(QLocale::Russian, QLocale::Russia) << true;
}

void TestEnergyFullReport::everyLetterPrinted()
{
    QFETCH(QString, code);
    QFETCH(QLocale, locale);
    QFETCH(bool, fromDocumentWindow);
    PageTest::pinFont();
    // The fault needs a family whose oblique face lacks a script that its upright face holds, as
    // DejaVu Sans lacks Arabic (fonts-dejavu-extra); without that face there is nothing to show.
    QFont italic = QGuiApplication::font();
    italic.setItalic(true);
    const QRawFont oblique = QRawFont::fromFont(italic, QFontDatabase::Arabic);
    QVERIFY2(oblique.styleName() == QLatin1String("Oblique")
                 && !oblique.supportsCharacter(QChar(0x0627)),
             qPrintable(oblique.familyName() + QLatin1Char(' ') + oblique.styleName()));

    // A lifestyle with a sphere to correct, so that the conclusions carry their italic mottos.
    auto file = EnergyTest::fullScan(m_dir, {}, EnergyTest::lifestyle({ 10, 75, 85, 80, 80, 80 }));
    QVERIFY(file);
    const EnergyTest::InterfaceLanguage language(code, locale);
    QVERIFY(language.loaded());
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    report.setModules(keysOf(report));
    // Only the chakra view is printed, not the nervous-centre one.
    report.setReportFlag(QStringLiteral("CHAKRASNORMAL"), true);
    report.setReportFlag(QStringLiteral("CHAKRASCENTERS"), false);
    QTextDocument document;
    // QTextDocument turns the HTML into the plain text a reader would see. Its letters are what
    // the PDF must contain.
    document.setHtml(report.content());
    const QString expected = document.toPlainText();

    const QString pdf = m_dir.filePath(QStringLiteral("letters.pdf"));
    QVERIFY(ReportPdf::write(report, QStringLiteral("energyfullreport"), pdf, fromDocumentWindow));
    // With "-" as its output, pdftotext writes the PDF's text to standard output, which runTool
    // returns.
    const QString printed = QString::fromUtf8(
        PageTest::runTool(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }));
    QVERIFY(!printed.isEmpty());
    const QMap<QChar, int> wanted = letterCounts(expected);
    const QMap<QChar, int> found = letterCounts(printed);
    QStringList lost;
    // Each letter must occur in the PDF at least as often as in the expected text; extra
    // occurrences are allowed. For example, a letter expected 12 times but found 11 times is
    // reported as "<letter> 11 of 12".
    for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it)
        if (found.value(it.key()) < it.value())
            lost << QStringLiteral("%1 %2 of %3")
                        .arg(it.key())
                        .arg(found.value(it.key()))
                        .arg(it.value());
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestEnergyFullReport)
#include "tst_energyfullreport.moc"
