/*
 * Qt Test cases that drive OfWindow with one-finger experiment files written into a temporary
 * folder, checking image-mode naming, the statistics plot, palette spread and storage, CSV export
 * and picture saving, including writes the system refuses. Each test loads a DataFile from a
 * series made by writeOneFingerSeries, passes it to OfWindow::setDataFile, then finds child
 * widgets and actions by object name and inspects or triggers them. init gives every test a new
 * FakeDialogChooser, an account with CSV export on and image mode off, and an empty table writer.
 * Tests set the chooser's nextFileName and nextDirectory and read back its warnings, startPaths
 * and directoryTitles. initTestCase points AppConfig at config.ini in the shared temporary folder,
 * so a setting stored by one test is still there for later ones.
 */
#include "../core/crudini.h"
#include "../data/onefingerfixture.h"
#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"
#include "pngcheck.h"

#include "compare/ui/ofwindow.h"
#include "core/appconfig.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "plot/onefingerstatplot.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"
#include "reports/baseoutfile.h"
#include "scan/ui/fingersgridwidget.h"
#include "views/fingerpanel.h"
#include "views/viewfingerwindow.h"
#include "web/userdata.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Builds {"functions": {"view": ..., "scan": ...}} for UserData::readFunctions; a false flag
// leaves its key out instead of storing false, e.g. setAccount(false, true) gives view
// {"export_to_csv": true} and an empty scan object.
void setAccount(bool imageMode, bool exportToCsv)
{
    QJsonObject view;
    if (exportToCsv)
        view.insert(QStringLiteral("export_to_csv"), true);
    QJsonObject scan;
    if (imageMode)
        scan.insert(QStringLiteral("one_finger_not_finger"), true);
    UserData::instance()->readFunctions(QJsonObject {
        { QStringLiteral("functions"), QJsonObject { { "view", view }, { "scan", scan } } } });
}

// Returns the combo's item texts in index order.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}


} // namespace

class TestOfWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void imageModeNamesImages_data();
    void imageModeNamesImages();
    void statisticsPlot_data();
    void statisticsPlot();
    void paletteChangeReachesEveryPanelAndNextExperiment();
    void exportAction_data();
    void exportAction();
    void emptyFingerSetKeepsWhatWasShown();
    void laterExperimentKeepsStatisticsPage();
    void exportHandsOverThisExperiment();
    void exportWritesTheResultTable();
    void saveAllPicturesReplacesFiles();
    void failedPicturesNameTheReason_data();
    void failedPicturesNameTheReason();

private:
    // Writes a series file into m_dir under the given name and returns its path, or an empty
    // string when writing fails; finger defaults to 3, which the tests expect to be headed "Right
    // ring finger".
    QString series(const QString &name, const QVector<int> &sectors, int finger = 3);

    // Shared by every test in the run: it holds config.ini and the written series files.
    QTemporaryDir m_dir;
    FakeDialogChooser *m_chooser = nullptr;
};

void TestOfWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestOfWindow::init()
{
    m_chooser = new FakeDialogChooser;
    setAccount(false, true);
    // Resetting the writer keeps the lambda from exportHandsOverThisExperiment, which captures a
    // local list by reference, from being used after that test ends.
    setOneFingerTableWriter({});
}

void TestOfWindow::cleanup()
{
    // Each test gets its own chooser, so answers and recorded warnings never carry over between
    // tests.
    delete m_chooser;
    m_chooser = nullptr;
}

QString TestOfWindow::series(const QString &name, const QVector<int> &sectors, int finger)
{
    const QString path = m_dir.filePath(name);
    return writeOneFingerSeries(path, sectors, finger) ? path : QString();
}

void TestOfWindow::imageModeNamesImages_data()
{
    QTest::addColumn<bool>("imageMode");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("caption");
    // Clicking panel index 3 in image mode must give the caption "Image 4", numbered from one; in
    // finger mode the title keeps a %1 placeholder for the detail view to fill.
    QTest::newRow("images") << true << "Images"
                            << "Images" << 3 << "Image 4";
    QTest::newRow("fingers") << false << "Right ring finger"
                             << "Fingers" << 1 << "(%1 finger 2)";
}

void TestOfWindow::imageModeNamesImages()
{
    QFETCH(bool, imageMode);
    QFETCH(QString, header);
    QFETCH(QString, action);
    QFETCH(int, clicked);
    QFETCH(QString, caption);
    setAccount(imageMode, true);
    DataFile data;
    QVERIFY(data.load(series(QStringLiteral("four.lvd"), { 2, 2, 2, 2 })));
    OfWindow window;
    QVERIFY(window.setDataFile(&data));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("FingerHeaderLabel"))->text(), header);
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("actionFingers"))->text(), action);
    QCOMPARE(window.grid()->panelCount(), 4);

    FingerPanel *panel = window.grid()->panel(clicked);
    // Emitting clicked with the panel's own finger selects it without a real mouse event; the
    // clicked panel must then be active and panel 0 must not.
    emit panel->clicked(panel->finger());
    QCOMPARE(window.detail()->titleFormat(), caption);
    QVERIFY(panel->active());
    QVERIFY(!window.grid()->panel(0)->active());

    const FingerParam *first = data.fingerParams()->fingers().first();
    // Image mode offers the statistic sector names and finger mode the plain sector names; with 2
    // given per entry to series, two names are expected after "Whole image".
    const QStringList sectors = imageMode ? first->statSectorNames() : first->sectorNames();
    QCOMPARE(sectors.size(), 2);
    QCOMPARE(comboItems(window.findChild<QComboBox *>(QStringLiteral("StatSectorCombo"))),
             QStringList { "Whole image" } + sectors);
    // Every panel's statistics-sector mode must follow the account's image-mode flag.
    for (FingerPanel *each : window.grid()->panels())
        QCOMPARE(each->statSectorsMode(), imageMode);
}

void TestOfWindow::statisticsPlot_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<int>("sector");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("zones");
    QTest::newRow("energy (C), whole image")
        << "Energy (C)" << 0 << QVector<double> { 0.1, 0.2, 0.3 } << true;
    QTest::newRow("area, whole image")
        << "Area" << 0 << QVector<double> { 1000, 2000, 3000 } << false;
    QTest::newRow("area, second sector")
        << "Area" << 2 << QVector<double> { 101, 201, 301 } << false;
}

void TestOfWindow::statisticsPlot()
{
    QFETCH(QString, parameter);
    QFETCH(int, sector);
    QFETCH(QVector<double>, values);
    QFETCH(bool, zones);
    DataFile data;
    QVERIFY(data.load(series(QStringLiteral("three.lvd"), { 2, 2, 2 })));
    OfWindow window;
    QVERIFY(window.setDataFile(&data));
    auto *params = window.findChild<QComboBox *>(QStringLiteral("StatParamCombo"));
    auto *sectors = window.findChild<QComboBox *>(QStringLiteral("StatSectorCombo"));
    // Away from the row first, so that choosing it is a change.
    params->setCurrentIndex(params->count() - 1);
    params->setCurrentIndex(params->findText(parameter));
    // Index 0 is "Whole image"; index 2 is the second named sector.
    sectors->setCurrentIndex(sector);

    // The cast gives null if the y axis is not numeric, and QVERIFY then stops the test before it
    // is dereferenced.
    auto *axis = dynamic_cast<QPlotNumericAxis *>(window.statPlot()->yAxis());
    QVERIFY(axis);
    QCOMPARE(!axis->zones().isEmpty(), zones);
    // The points are numbered from 1, and the range reaches a tenth of the span beyond them.
    auto *positions = dynamic_cast<QPlotSymbolicAxis *>(window.statPlot()->xAxis());
    QCOMPARE(positions->labels(), QStringList({ "1", "2", "3" }));
    // For Area on the whole image the span is 3000 - 1000 = 2000, so the expected range is 800 to
    // 3200; the 1e-9 tolerance absorbs rounding in cases like 0.1 to 0.3.
    const double span = values.last() - values.first();
    QVERIFY(qAbs(axis->minimum() - (values.first() - span / 10)) < 1e-9);
    QVERIFY(qAbs(axis->maximum() - (values.last() + span / 10)) < 1e-9);
}

void TestOfWindow::paletteChangeReachesEveryPanelAndNextExperiment()
{
    DataFile data;
    QVERIFY(data.load(series(QStringLiteral("three.lvd"), { 2, 2, 2 })));
    OfWindow window;
    QVERIFY(window.setDataFile(&data));
    // One spy per panel in grid order, so spies.at(i) watches panel(i); they are on the heap and
    // freed with qDeleteAll.
    QList<QSignalSpy *> spies;
    for (FingerPanel *panel : window.grid()->panels())
        spies << new QSignalSpy(panel, &FingerPanel::showImagePaletteChanged);
    // One trigger in the detail view must change every panel's palette and make each emit
    // showImagePaletteChanged exactly once.
    window.detail()->findChild<QAction *>(QStringLiteral("actionShowOriginalImage"))->trigger();
    for (int i = 0; i < spies.size(); ++i) {
        QCOMPARE(window.grid()->panel(i)->showImagePalette(), ImagePaletteOriginal);
        QCOMPARE(spies.at(i)->count(), 1);
    }
    qDeleteAll(spies);
    // Reloading the file writes out what was set.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    // Reads the stored key straight from the ini file, so the check does not depend on AppConfig's
    // cached value.
    QCOMPARE(crudini(m_dir.filePath(QStringLiteral("config.ini")),
                        QStringLiteral("ofwindowfinger"), QStringLiteral("showImagePalette")),
             QStringLiteral("0"));

    // A window opened afterwards must start with the stored original palette instead of its
    // default.
    OfWindow next;
    DataFile other;
    QVERIFY(other.load(series(QStringLiteral("two.lvd"), { 1, 1 })));
    QVERIFY(next.setDataFile(&other));
    for (FingerPanel *panel : next.grid()->panels())
        QCOMPARE(panel->showImagePalette(), ImagePaletteOriginal);

    // Switching the first window back to the new palette means the tests after this one do not
    // start with the original palette.
    window.detail()->findChild<QAction *>(QStringLiteral("actionShowNewPalette"))->trigger();
}

void TestOfWindow::exportAction_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("visible");
    QTest::newRow("allowed") << true << false << true;
    QTest::newRow("not allowed") << false << false << false;
    // The export action is visible only when the account allows it and the file is not offline.
    QTest::newRow("offline") << true << true << false;
}

void TestOfWindow::exportAction()
{
    QFETCH(bool, option);
    QFETCH(bool, offline);
    QFETCH(bool, visible);
    setAccount(false, option);
    DataFile data;
    // The offline case uses a fixed file from the test data directory instead of a written series.
    if (offline)
        QVERIFY(data.load(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/offline.lvd")));
    else
        QVERIFY(data.load(series(QStringLiteral("three.lvd"), { 2, 2, 2 })));
    // Confirms the file really is offline, so the row tests what its name says.
    QCOMPARE(data.isOffline(), offline);
    OfWindow window;
    window.setDataFile(&data);
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("actionExport_to_CSV"))->isVisible(),
             visible);
    if (offline) {
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("actionStatistics"))->isVisible());
        // Shown first, it gets a strip panel per captured image; this one's picture is cut
        // short, so the Fingers tab goes as well.
        QCOMPARE(window.grid()->panelCount(), 1);
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("actionFingers"))->isVisible());
    }
}

void TestOfWindow::emptyFingerSetKeepsWhatWasShown()
{
    DataFile data;
    QVERIFY(data.load(series(QStringLiteral("three.lvd"), { 2, 2, 2 })));
    OfWindow window;
    QVERIFY(window.setDataFile(&data));
    DataFile empty;
    QVERIFY(empty.load(series(QStringLiteral("empty.lvd"), {})));
    QCOMPARE(empty.expType(), ExperimentTypes::ONEFINGER_SCAN);
    // An experiment without fingers is refused, yet dataFile() points at it, while the panels,
    // header and sector combo still show the earlier three-finger experiment.
    QVERIFY(!window.setDataFile(&empty));
    QCOMPARE(window.dataFile(), &empty);
    QCOMPARE(window.grid()->panelCount(), 3);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("FingerHeaderLabel"))->text(),
             QStringLiteral("Right ring finger"));
    QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("StatSectorCombo"))->count(), 3);
}

void TestOfWindow::laterExperimentKeepsStatisticsPage()
{
    DataFile data;
    QVERIFY(data.load(series(QStringLiteral("three.lvd"), { 2, 2, 2 })));
    OfWindow window;
    QVERIFY(window.setDataFile(&data));
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("FingersTab"));
    window.findChild<QAction *>(QStringLiteral("actionStatistics"))->trigger();
    // Setting an experiment again must not move the stack back from the statistics page to the
    // fingers page.
    QVERIFY(window.setDataFile(&data));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("StatisticsTab"));
}

void TestOfWindow::exportHandsOverThisExperiment()
{
    DataFile data;
    QVERIFY(data.load(series(QStringLiteral("three.lvd"), { 2, 2, 2 })));
    OfWindow window;
    QVERIFY(window.setDataFile(&data));
    QList<DataFile *> handed;
    // Replaces the table writer so the test can see which experiments the window passes on,
    // without writing a table.
    setOneFingerTableWriter([&handed](BaseOutFile *, const QList<DataFile *> &experiments,
                                      const QVector<int> &,
                                      const QStringList &) { handed = experiments; });
    QStringList offered;
    // Runs once the export dialog's modal loop processes events: it records the offered sectors
    // and presses Ok; with no modal dialog it returns and offered stays empty, so the comparison
    // fails.
    QTimer::singleShot(0, [&offered] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *sectors = dialog->findChild<QListWidget *>(QStringLiteral("SectorsList"));
        for (int i = 0; i < sectors->count(); ++i)
            offered << sectors->item(i)->text();
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    m_chooser->nextFileName = m_dir.filePath(QStringLiteral("table.csv"));
    window.findChild<QAction *>(QStringLiteral("actionExport_to_CSV"))->trigger();
    // Exactly this window's experiment is handed over, in a list of one.
    QCOMPARE(handed, QList<DataFile *> { &data });
    QCOMPARE(offered,
             QStringList { "Whole image" } + data.fingerParams()->fingers().first()->sectorNames());
    // The save dialog is opened once, starting at the experiment's default name with the
    // "(parameters)" suffix; the literal check also fixes the space before the suffix and the .csv
    // extension.
    QCOMPARE(m_chooser->startPaths.size(), 1);
    QVERIFY2(m_chooser->startPaths.first().endsWith(
                 data.defaultSaveFileName(QStringLiteral("csv"), QStringLiteral("(parameters)"))),
             qPrintable(m_chooser->startPaths.first()));
    QVERIFY(m_chooser->startPaths.first().endsWith(QStringLiteral(" (parameters).csv")));
}

void TestOfWindow::exportWritesTheResultTable()
{
    DataFile data;
    QVERIFY(data.load(series(QStringLiteral("three.lvd"), { 2, 2, 2 })));
    OfWindow window;
    QVERIFY(window.setDataFile(&data));
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
    });
    const QString file = m_dir.filePath(QStringLiteral("table.csv"));
    m_chooser->nextFileName = file;
    // The table writer left empty by init is not replaced here, and the export must produce
    // table.csv without any warning.
    window.findChild<QAction *>(QStringLiteral("actionExport_to_CSV"))->trigger();
    QVERIFY(m_chooser->warnings.isEmpty());
    QProcess python;
    // Reads the file as semicolon-separated CSV and prints the row count and the first row joined
    // again with semicolons.
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import csv, sys\n"
                                  "rows = list(csv.reader(open(sys.argv[1], newline=''), "
                                  "delimiter=';'))\n"
                                  "print(len(rows))\n"
                                  "print(';'.join(rows[0]))"),
                   file });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n');
    // A heading row naming the experiment by its time in the third column, then a row per
    // value of each sector and parameter.
    QVERIFY2(lines.first().toInt() > 10, qPrintable(lines.join('|')));
    const QStringList heading = lines.value(1).split(';');
    // The heading row has three columns, and the third starts with the experiment's local creation
    // date as yyyy-MM-dd.
    QCOMPARE(heading.size(), 3);
    const QString day = data.created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
    QVERIFY2(heading.at(2).startsWith(day), qPrintable(heading.at(2)));
}

void TestOfWindow::saveAllPicturesReplacesFiles()
{
    DataFile data;
    QVERIFY(data.load(series(QStringLiteral("three.lvd"), { 2, 2, 2 })));
    // A name that would lead out of the chosen folder stays a plain file name.
    data.setUserName(QStringLiteral("../Ann"));
    OfWindow window;
    QVERIFY(window.setDataFile(&data));
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("pictures")));
    const QString target = folder.filePath(QStringLiteral("pictures"));
    QStringList names;
    // Files with the expected picture names are created first with the content "old", so the test
    // shows they are overwritten and not saved beside new names.
    for (const char *suffix : { "(fingers)", "(statistics)" }) {
        const QString name = data.defaultSaveFileName(QStringLiteral("png"), QLatin1String(suffix))
                                 .replace(QLatin1Char('/'), QString());
        names << name;
        QFile old(target + QLatin1Char('/') + name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    m_chooser->nextDirectory = target;
    window.findChild<QToolButton *>(QStringLiteral("FingersSaveAllPicturesButton"))->click();
    QCOMPARE(m_chooser->directoryTitles,
             QStringList { QStringLiteral("Select a directory to save the pictures") });
    for (const QString &name : names)
        QVERIFY2(!pngProbe(target + QLatin1Char('/') + name).isEmpty(), qPrintable(name));
    // The statistics picture must come out 900 by 650.
    QCOMPARE(pngProbe(target + QLatin1Char('/') + names.at(1)), QStringLiteral("900 650"));
    // Nothing may be written into the parent folder, despite the "../" in the user name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(target).entryList(QDir::Files).size(), 2);
}

// A picture that the system refuses is reported with the file and the system's reason; "Save all
// pictures" names each of its two.
void TestOfWindow::failedPicturesNameTheReason_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("failure");
    QTest::newRow("fingers into a missing folder")
        << "FingersSaveAsPictureButton" << int(WriteFailure::MissingFolder);
    QTest::newRow("statistics onto a full disk")
        << "StatSaveAsPictureButton" << int(WriteFailure::DiskFull);
    QTest::newRow("all pictures into a locked folder")
        << "FingersSaveAllPicturesButton" << int(WriteFailure::LockedFolder);
}

void TestOfWindow::failedPicturesNameTheReason()
{
    QFETCH(QString, button);
    QFETCH(int, failure);
    DataFile data;
    QVERIFY(data.load(series(QStringLiteral("refused.lvd"), { 2, 2 })));
    OfWindow window;
    QVERIFY(window.setDataFile(&data));
    QTemporaryDir folder;
    // The refusal pairs a failure kind with a folder and file name; PREPARE_WRITE_FAILURE sets it
    // up before the button is clicked.
    const WriteFailure refusal(WriteFailure::Kind(failure), folder.path(),
                               QStringLiteral("picture.png"));
    PREPARE_WRITE_FAILURE(refusal);
    // Both answers are set, so single-picture buttons get a file path and "Save all pictures" gets
    // a folder.
    m_chooser->nextFileName = refusal.path();
    m_chooser->nextDirectory = refusal.folder();
    window.findChild<QToolButton *>(button)->click();
    QCOMPARE(m_chooser->warnings.size(), 1);
    const QString message = m_chooser->warnings.first();
    const bool all = button == QLatin1String("FingersSaveAllPicturesButton");
    // Exactly one warning is expected; for "Save all pictures" it names the reason and the folder
    // twice, once per picture, otherwise once.
    QCOMPARE(message.count(refusal.reason()), all ? 2 : 1);
    // The folder is expected in native separators, as the user would see it.
    QCOMPARE(message.count(QDir::toNativeSeparators(refusal.folder())), all ? 2 : 1);
    // A refused write must leave no file behind in the folder.
    QCOMPARE(QDir(refusal.folder()).entryList(QDir::Files), QStringList());
}

// Creates the application object the widgets, dialogs and QApplication::activeModalWidget need,
// then runs every slot above.
QTEST_MAIN(TestOfWindow)
#include "tst_ofwindow.moc"
