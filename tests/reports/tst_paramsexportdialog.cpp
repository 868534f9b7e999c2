// The options dialog of the full-scan parameter export and the export routine built on it: which
// groups are offered for the account and the data, the refusal of an empty choice, and the table
// file it writes (read back by python3 csv and openpyxl).

#include "energyreporttools.h"
#include "tablereadback.h"
#include "core/appconfig.h"
#include "params/chakrainfo.h"
#include "params/chakrainformation.h"
#include "reports/ui/paramsexportdialog.h"
#include "tests/widgets/fakedialogchooser.h"
#include "tests/writefailure.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Tests ParamsExportDialog on its own and through exportFullScanParameters, which shows the dialog
// modally, then asks the chooser for a file name and writes the chosen parameter groups for a list
// of scans. The export call blocks in the dialog's own event loop, so answerDialog queues the
// test's answer to run once the dialog is up. The fake chooser then supplies the file name and
// records captions, start paths, information and warning messages. Each test gets a fresh
// temporary directory with its own configuration file and default view options, and scans made by
// scan() live in m_files until cleanup. optionNames lists every option's object name in the order
// findChildren returns them, and allOptionsOffered compares that order exactly.
const QStringList optionNames = { "ParametersCheck",       "LifestyleCheck",
                                  "ChakrasCheck",          "DoshasCheck",
                                  "VertebraeCheck",        "TeethCheck",
                                  "EnneagramCheck",        "YinYangCheck",
                                  "OrgansAndSystemsCheck", "FingersAndSectorsCheck" };

// scan(false, ...) needs this exact text to appear in the fixture, because it swaps this text for
// an empty teeth node.
const QString fixtureTeeth = QStringLiteral(
    "<teeth><Name0 value=\"Tooth 11\"/><Left_value0 value=\"1\"/><Right_value0 value=\"1\"/>"
    "<index0 value=\"11\"/><meridians0 value=\"0|4|12\"/><vertebra0 value=\"0\"/></teeth>");

// Added after the lifestyle results when extras are asked for, so the scan carries enneagram
// values as well.
const QString enneagramNode = QStringLiteral(
    "<enneagram><common><reformer value=\"59.5\"/><helper value=\"20\"/></common></enneagram>");

// Gives null when no check box has the name; callers pass only names the form has.
QCheckBox *option(QDialog *dialog, const QString &name)
{
    return dialog->findChild<QCheckBox *>(name);
}

void clickButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    // Clicks the real button, so the dialog's own handling of OK runs, including its check for an
    // empty choice.
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which)->click();
}

// Runs `answer` on the options dialog once it is shown modally.
void answerDialog(const std::function<void(ParamsExportDialog *)> &answer)
{
    // A zero timer fires only once an event loop runs, here the modal dialog's loop inside the
    // export call, so it must be queued before that call. If the active modal widget is not a
    // ParamsExportDialog, the answer is skipped, and offeredGroups catches that through its shown
    // flag.
    QTimer::singleShot(0, [answer] {
        if (auto *dialog = qobject_cast<ParamsExportDialog *>(QApplication::activeModalWidget()))
            answer(dialog);
    });
}

QStringList hiddenOptions(ParamsExportDialog *dialog)
{
    QStringList hidden;
    for (const QString &name : optionNames) {
        QCheckBox *box = option(dialog, name);
        // isVisibleTo judges the box against the dialog, so the result holds whether or not the
        // dialog itself is on screen.
        if (!box->isVisibleTo(dialog)) {
            hidden << name;
            // A withheld group is never chosen.
            if (box->isChecked())
                hidden << QStringLiteral("%1 still checked").arg(name);
        }
    }
    // Names keep optionNames order, with any still checked marker right after its name, so callers
    // compare against a list written in that order.
    return hidden;
}

} // namespace

class TestParamsExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void allOptionsOffered();
    void okNeedsACheckedOption_data();
    void okNeedsACheckedOption();
    void optionsByName();
    void offeredGroups_data();
    void offeredGroups();
    void cancelWritesNothing();
    void chosenGroupsWritten_data();
    void chosenGroupsWritten();
    void unwritableFileReported();

private:
    DataFile *scan(bool teeth, bool extras);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDialogChooser> m_chooser;
    // Owns every scan made by scan(); the export receives raw pointers, so the files must outlive
    // the export call.
    std::vector<std::unique_ptr<DataFile>> m_files;
};

void TestParamsExportDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The configuration file sits in this test's fresh directory, so settings from one test do not
    // reach the next.
    AppConfig::instance()->load(m_dir->filePath(QStringLiteral("config.ini")));
    m_chooser = std::make_unique<FakeDialogChooser>();
    EnergyTest::setViewOptions();
}

void TestParamsExportDialog::cleanup()
{
    m_files.clear();
    m_chooser.reset();
    // The configuration goes before the directory that holds its file.
    AppConfig::destroyInstance();
    m_dir.reset();
}

// The fixture full scan, with or without its teeth, and with lifestyle and enneagram results
// (extras) or without.
DataFile *TestParamsExportDialog::scan(bool teeth, bool extras)
{
    QMap<QString, QString> replace;
    // The map is handed to fullScan as text substitutions; without teeth, the fixture's teeth node
    // becomes an empty one.
    if (!teeth)
        replace.insert(fixtureTeeth, QStringLiteral("<teeth></teeth>"));
    // The extras are six lifestyle values followed by the enneagram node; without extras, no text
    // is added.
    auto file = EnergyTest::fullScan(
        *m_dir, replace,
        extras ? EnergyTest::lifestyle({ 10, 20, 30, 40, 50, 60 }) + enneagramNode : QString());
    if (!file)
        return nullptr;
    // Stored in m_files so that the returned pointer stays valid until cleanup.
    m_files.push_back(std::move(file));
    return m_files.back().get();
}

void TestParamsExportDialog::allOptionsOffered()
{
    ParamsExportDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QStringList names;
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        names << box->objectName();
        // Every option starts checked.
        QVERIFY(box->isChecked());
        QVERIFY(dialog.isOptionChecked(box->objectName()));
    }
    QCOMPARE(names, optionNames);
    QCOMPARE(option(&dialog, "YinYangCheck")->text(), QStringLiteral("Yin Yang"));
    QCOMPARE(option(&dialog, "FingersAndSectorsCheck")->text(),
             QStringLiteral("Fingers and sectors"));

    // Hiding options shrinks the dialog.
    dialog.show();
    // The fixed size constraint makes the dialog fit its visible contents, and QTRY_VERIFY waits
    // because the new height may only appear after pending events are processed.
    const int fullHeight = dialog.height();
    dialog.hideOption(QStringLiteral("TeethCheck"));
    dialog.hideOption(QStringLiteral("DoshasCheck"));
    QTRY_VERIFY(dialog.height() < fullHeight);
}

void TestParamsExportDialog::okNeedsACheckedOption_data()
{
    QTest::addColumn<QStringList>("hide");
    QTest::addColumn<QStringList>("uncheck");
    // Checked again after the refusal; none: only Cancel closes.
    QTest::addColumn<QString>("recheck");
    QTest::newRow("all unchecked") << QStringList() << optionNames << "ParametersCheck";
    // Hidden options read as unchecked through isOptionChecked, even though no box was unchecked
    // here.
    QTest::newRow("all hidden") << optionNames << QStringList() << QString();
    // Teeth and Lifestyle are hidden, and optionNames from index 2 on, plus Parameters, are
    // unchecked. Lifestyle is never unchecked by hand, but as a hidden option it still counts as
    // unchecked.
    QTest::newRow("hidden and unchecked")
        << QStringList { "TeethCheck", "LifestyleCheck" }
        << QStringList(optionNames.mid(2)) + QStringList { "ParametersCheck" } << "DoshasCheck";
}

void TestParamsExportDialog::okNeedsACheckedOption()
{
    QFETCH(QStringList, hide);
    QFETCH(QStringList, uncheck);
    QFETCH(QString, recheck);
    ParamsExportDialog dialog;
    for (const QString &name : hide)
        dialog.hideOption(name);
    for (const QString &name : uncheck)
        option(&dialog, name)->setChecked(false);
    dialog.show();
    clickButton(&dialog, QDialogButtonBox::Ok);
    // The refusal is one information message through the chooser; the dialog stays open without an
    // accepted result.
    QCOMPARE(m_chooser->informations,
             QStringList(QStringLiteral("Please check at least one option")));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The user's choices are as they were.
    for (const QString &name : optionNames)
        QVERIFY(!dialog.isOptionChecked(name));

    if (recheck.isEmpty()) {
        clickButton(&dialog, QDialogButtonBox::Cancel);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        return;
    }
    option(&dialog, recheck)->setChecked(true);
    clickButton(&dialog, QDialogButtonBox::Ok);
    // Still one message: the second OK, with a box checked again, is accepted with no further
    // refusal.
    QCOMPARE(m_chooser->informations.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.isOptionChecked(recheck));
}

void TestParamsExportDialog::optionsByName()
{
    ParamsExportDialog dialog;
    dialog.setOptionText(QStringLiteral("ChakrasCheck"), QStringLiteral("Nervous centers"));
    QCOMPARE(option(&dialog, "ChakrasCheck")->text(), QStringLiteral("Nervous centers"));
    dialog.hideOption(QStringLiteral("EnneagramCheck"));
    // Hiding also makes an option read as unchecked and takes its box off the dialog.
    QVERIFY(!dialog.isOptionChecked(QStringLiteral("EnneagramCheck")));
    QVERIFY(!option(&dialog, "EnneagramCheck")->isVisibleTo(&dialog));

    // Names that no option has: false, and nothing changes.
    QVERIFY(!dialog.isOptionChecked(QStringLiteral("buttonBox")));
    QVERIFY(!dialog.isOptionChecked(QStringLiteral("NoSuchCheck")));
    dialog.setOptionText(QStringLiteral("NoSuchCheck"), QStringLiteral("x"));
    dialog.hideOption(QStringLiteral("NoSuchCheck"));
    // Only EnneagramCheck, hidden above, reads false; the unknown name changed no other option.
    for (const QString &name : optionNames)
        QCOMPARE(dialog.isOptionChecked(name), name != QLatin1String("EnneagramCheck"));
}

void TestParamsExportDialog::offeredGroups_data()
{
    QTest::addColumn<QStringList>("viewOff");
    QTest::addColumn<int>("experiments");
    QTest::addColumn<bool>("teeth");
    QTest::addColumn<bool>("extras");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("one with everything") << QStringList() << 1 << true << true << QStringList();
    // With a single experiment, groups the scan lacks are withheld: no lifestyle or enneagram
    // results hide those two options, and no teeth hides Teeth. With two or three experiments,
    // nothing is withheld for missing data.
    QTest::newRow("one without lifestyle and enneagram")
        << QStringList() << 1 << true << false
        << QStringList { "LifestyleCheck", "EnneagramCheck" };
    QTest::newRow("several without lifestyle and enneagram")
        << QStringList() << 2 << true << false << QStringList();
    QTest::newRow("one without teeth")
        << QStringList() << 1 << false << true << QStringList { "TeethCheck" };
    QTest::newRow("several without teeth") << QStringList() << 3 << false << true << QStringList();
    // Turning off the teeth view option withholds Teeth whatever the number of experiments.
    QTest::newRow("no teeth option, one")
        << QStringList { "teeth" } << 1 << true << true << QStringList { "TeethCheck" };
    QTest::newRow("no teeth option, several")
        << QStringList { "teeth" } << 2 << true << true << QStringList { "TeethCheck" };
    // Seven view options of the account are off and seven groups are withheld; Lifestyle, Teeth
    // and Enneagram stay offered.
    QTest::newRow("account options")
        << QStringList { "efield",  "yin_yang", "organs_energy", "fingers",
                         "chakras", "doshas",   "vertebras" }
        << 2 << true << true
        << QStringList { "ParametersCheck",       "ChakrasCheck", "DoshasCheck",
                         "VertebraeCheck",        "YinYangCheck", "OrgansAndSystemsCheck",
                         "FingersAndSectorsCheck" };
}

void TestParamsExportDialog::offeredGroups()
{
    QFETCH(QStringList, viewOff);
    QFETCH(int, experiments);
    QFETCH(bool, teeth);
    QFETCH(bool, extras);
    QFETCH(QStringList, hidden);
    // The row's list of view options to turn off is applied before the export decides what to
    // offer.
    EnergyTest::setViewOptions(viewOff);
    DataFileList files;
    for (int i = 0; i < experiments; ++i) {
        files << scan(teeth, extras);
        QVERIFY(files.last());
    }
    QStringList shownHidden;
    QString chakrasText;
    bool shown = false;
    // The answer records what the dialog offered and then cancels, so no file dialog follows.
    answerDialog([&](ParamsExportDialog *dialog) {
        shown = true;
        shownHidden = hiddenOptions(dialog);
        chakrasText = option(dialog, "ChakrasCheck")->text();
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    // The title given here becomes the Chakras option's text, which chakrasText captures.
    exportFullScanParameters(nullptr, QStringLiteral("Chakras"), false, QStringLiteral("scan.csv"),
                             files);
    QVERIFY(shown);
    QCOMPARE(shownHidden, hidden);
    QCOMPARE(chakrasText, QStringLiteral("Chakras"));
}

void TestParamsExportDialog::cancelWritesNothing()
{
    DataFile *file = scan(true, true);
    QVERIFY(file);
    answerDialog([](ParamsExportDialog *dialog) { clickButton(dialog, QDialogButtonBox::Cancel); });
    // A file name is ready, but after the options are cancelled no file dialog is asked, so no
    // caption is recorded and no file is made.
    m_chooser->nextFileName = m_dir->filePath(QStringLiteral("never.csv"));
    exportFullScanParameters(nullptr, QStringLiteral("Chakras"), false, QStringLiteral("scan.csv"),
                             { file });
    QVERIFY(m_chooser->captions.isEmpty());
    QVERIFY(!QFile::exists(m_chooser->nextFileName));

    // A cancelled file dialog: nothing written and nothing said.
    answerDialog([](ParamsExportDialog *dialog) { clickButton(dialog, QDialogButtonBox::Ok); });
    m_chooser->nextFileName.clear();
    exportFullScanParameters(nullptr, QStringLiteral("Chakras"), false, QStringLiteral("scan.csv"),
                             { file });
    // The options were accepted, so the file dialog was asked exactly once.
    QCOMPARE(m_chooser->captions, QStringList(QStringLiteral("Export to CSV")));
    QVERIFY(QDir(m_dir->path()).entryList({ "*.csv", "*.xlsx" }).isEmpty());
    QVERIFY(m_chooser->warnings.isEmpty());
}

void TestParamsExportDialog::chosenGroupsWritten_data()
{
    QTest::addColumn<QString>("fileName");
    // Each row picks the table format through the extension of the name the chooser returns.
    QTest::newRow("CSV") << "table.csv";
    QTest::newRow("XLSX") << "table.xlsx";
}

void TestParamsExportDialog::chosenGroupsWritten()
{
    QFETCH(QString, fileName);
    DataFile *first = scan(true, true);
    DataFile *second = scan(false, false);
    QVERIFY(first && second);
    // 3.25 and 5.5 are exact in binary, so the values read back compare equal as doubles.
    first->analysisParams()->setStress(3.25);
    second->analysisParams()->setStress(5.5);
    m_chooser->nextFileName = m_dir->filePath(fileName);
    // Six groups are unchecked, which leaves Parameters, Chakras, Teeth and Enneagram to be
    // written.
    answerDialog([](ParamsExportDialog *dialog) {
        for (const char *name : { "LifestyleCheck", "DoshasCheck", "VertebraeCheck", "YinYangCheck",
                                  "OrgansAndSystemsCheck", "FingersAndSectorsCheck" })
            option(dialog, QLatin1String(name))->setChecked(false);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    // The second scan lacks teeth and extras, but with two experiments those groups stay offered,
    // and the first scan supplies their values.
    exportFullScanParameters(nullptr, QStringLiteral("Nervous centers"), true,
                             QStringLiteral("proposed (parameters).csv"), { first, second });
    // The suggested name reaches the file dialog as the file name of its start path.
    QCOMPARE(QFileInfo(m_chooser->startPaths.value(0)).fileName(),
             QStringLiteral("proposed (parameters).csv"));
    QVERIFY(m_chooser->warnings.isEmpty());

    const QStringList rows = TableReadback::rows(m_chooser->nextFileName);
    // More than ten rows shows that the groups were written; on failure, the whole table is
    // printed.
    QVERIFY2(rows.size() > 10, qPrintable(rows.join(QLatin1Char('\n'))));
    // One column per experiment, from column 2 on.
    QCOMPARE(TableReadback::cell(rows, 1, 2), QStringLiteral("Ann (F) 1980-05-05"));
    QCOMPARE(TableReadback::cell(rows, 1, 3), QStringLiteral("Ann (F) 1980-05-05"));
    // Stress is on the row after the Parameters heading, with one value per scan in columns 2 and
    // 3.
    const int parameters = TableReadback::rowWith(rows, 1, QStringLiteral("Parameters"));
    QVERIFY(parameters > 2);
    QCOMPARE(TableReadback::cell(rows, parameters + 1, 1), QStringLiteral("Stress"));
    QCOMPARE(TableReadback::cell(rows, parameters + 1, 2).toDouble(), 3.25);
    QCOMPARE(TableReadback::cell(rows, parameters + 1, 3).toDouble(), 5.5);

    // The chakra group under the caller's title, named as nervous centres.
    const int chakras = TableReadback::rowWith(rows, 1, QStringLiteral("Nervous centers"));
    QVERIFY(chakras > parameters);
    // Checking that the centre name differs from the plain name lets the comparison below show
    // which of the two was written.
    const QString firstCenter = ChakraInformation::instance()->chakras().first()->nameCenter();
    QVERIFY(firstCenter != ChakraInformation::instance()->chakras().first()->name());
    QCOMPARE(TableReadback::cell(rows, chakras + 2, 1), firstCenter);
    QVERIFY(TableReadback::rowWith(rows, 1, QStringLiteral("Teeth")) > chakras);
    QVERIFY(TableReadback::rowWith(rows, 1, QStringLiteral("Enneagram")) > chakras);
    // Unchecked groups appear in neither of the first two columns; rowWith gives -1 when no row
    // holds the text.
    for (const char *absent : { "Lifestyle", "Doshas", "Vertebrae", "Yin Yang",
                                "Organs and systems", "Fingers and sectors" }) {
        QCOMPARE(TableReadback::rowWith(rows, 0, QLatin1String(absent)), -1);
        QCOMPARE(TableReadback::rowWith(rows, 1, QLatin1String(absent)), -1);
    }
}

void TestParamsExportDialog::unwritableFileReported()
{
    DataFile *file = scan(true, true);
    QVERIFY(file);
    // The failure is set up for table.csv in the temporary directory, and reason() gives the text
    // that the warning is expected to carry.
    const WriteFailure refusal(WriteFailure::PlainFileInPath, m_dir->path(),
                               QStringLiteral("table.csv"));
    PREPARE_WRITE_FAILURE(refusal);
    m_chooser->nextFileName = refusal.path();
    answerDialog([](ParamsExportDialog *dialog) { clickButton(dialog, QDialogButtonBox::Ok); });
    exportFullScanParameters(nullptr, QStringLiteral("Chakras"), false, QStringLiteral("scan.csv"),
                             { file });
    // There is exactly one warning, naming both the failure and its reason, and no file is left at
    // the path.
    QCOMPARE(m_chooser->warnings.size(), 1);
    const QString message = m_chooser->warnings.first();
    QVERIFY2(message.contains(QStringLiteral("could not be written")), qPrintable(message));
    QVERIFY2(message.contains(refusal.reason()), qPrintable(message));
    QVERIFY(!QFile::exists(m_chooser->nextFileName));
}

QTEST_MAIN(TestParamsExportDialog)
#include "tst_paramsexportdialog.moc"
