// The result window of stress tests: its pages by content and account, the palette that carries
// over, the finger detail on a click, and the table and pictures it writes, read back by python3
// (csv, openpyxl, PIL).

#include "../compare/externaltools.h"
#include "../compare/pngcheck.h"
#include "../core/crudini.h"
#include "../lists/offlinefiles.h"
#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"
#include "stressfixture.h"

#include "core/appconfig.h"
#include "data/datafile.h"
#include "diagrams/sebcontainerwidget.h"
#include "results/parameterswindow.h"
#include "scan/ui/fingersgridwidget.h"
#include "views/fingerpanel.h"
#include "views/viewfingerwindow.h"
#include "web/userdata.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Rebuilds the account's view rights from a list: each name becomes a true entry under
// functions.view, and the result goes to UserData::readFunctions. An empty list gives an empty
// view object, which the "nothing to view" row uses to expect no pages at all.
void setViewOptions(const QStringList &options)
{
    QJsonObject view;
    for (const QString &option : options)
        view.insert(option, true);
    UserData::instance()->readFunctions(QJsonObject {
        { QStringLiteral("functions"), QJsonObject { { QStringLiteral("view"), view } } } });
}

// These three rights let every page and the export show. init applies them before each test, so a
// row of pagesFollowContentAndAccount that narrows them does not carry into the next test.
const QStringList allViews { QStringLiteral("fingers"), QStringLiteral("analysis"),
                             QStringLiteral("export_to_csv") };

// Finds the action by object name anywhere under the window. A name that is not there yields null,
// which the callers dereference straight away, so the names must match the window's actions.
QAction *action(const QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}

// Collects every top-level ViewFingerWindow. This is how the tests see whether a finger click
// opened a detail window, and cleanup deletes them so each test starts with none.
QList<ViewFingerWindow *> fingerWindows()
{
    QList<ViewFingerWindow *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<ViewFingerWindow *>(widget))
            found << window;
    return found;
}

// The cells of the first sheet as [type, value] pairs, read by openpyxl.
QJsonArray xlsxCells(const QString &fileName)
{
    // Prints each row of the active sheet as a JSON list of [data_type, value] pairs. A number
    // cell therefore reads back with type "n", and its value stays separate from its type.
    const QString out = run(QStringLiteral("/usr/bin/python3"),
                            { QStringLiteral("-c"),
                              QStringLiteral("import json,sys,openpyxl\n"
                                             "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                             "print(json.dumps([[[c.data_type, c.value] for c in r]"
                                             " for r in ws.iter_rows()]))\n"),
                              fileName });
    // If python fails or prints something that is not JSON, fromJson gives a null document whose
    // array is empty, and the row-count check in tableReadsBack then fails.
    return QJsonDocument::fromJson(out.toUtf8()).array();
}

} // namespace

class TestParametersWindow : public QObject
{
    Q_OBJECT

private slots:
    // Loads the config from the temporary folder, so palette changes land there. It then writes
    // two fixture experiments: a calculated stress test, and an offline one that carries only
    // finger pictures.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AppConfig::instance()->load(configPath());
        m_calculated = m_dir.filePath(QStringLiteral("stress.lvd"));
        QVERIFY(StressFixture::write(m_calculated, QStringLiteral("Ann")));
        m_offline = m_dir.filePath(QStringLiteral("offline.lvd"));
        QVERIFY(writeOffline(m_offline));
    }
    void cleanupTestCase() { AppConfig::destroyInstance(); }
    // Each test gets a fresh chooser. Its nextFileName, startPaths, warnings and captions
    // therefore hold only what that test caused, and the full rights are restored after a data row
    // narrowed them.
    void init()
    {
        m_chooser = std::make_unique<FakeDialogChooser>();
        setViewOptions(allViews);
    }
    // Deletes the detail windows a finger click may have opened, so that the count in
    // fingerClickOpensTheDetailOnlyWithResults starts from zero in the next test.
    void cleanup()
    {
        qDeleteAll(fingerWindows());
        m_chooser.reset();
    }

    // Each row gives the experiment kind, the rights, which of the three actions must be visible,
    // and which page is current. Calculated with all rights opens on AnalysisTab. Offline hides
    // analysis and export even with both rights and opens FingersTab. No rights hides the stacked
    // pages entirely, shown by an empty page name.
    void pagesFollowContentAndAccount_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("fingers");
        QTest::addColumn<bool>("analysis");
        QTest::addColumn<bool>("exportShown");
        QTest::addColumn<QString>("page");
        QTest::newRow("calculated") << false << allViews << true << true << true << "AnalysisTab";
        QTest::newRow("offline") << true << allViews << true << false << false << "FingersTab";
        QTest::newRow("fingers only") << false << QStringList { "fingers", "export_to_csv" } << true
                                      << false << false << "FingersTab";
        QTest::newRow("no export right") << false << QStringList { "fingers", "analysis" } << true
                                         << true << false << "AnalysisTab";
        QTest::newRow("nothing to view")
            << false << QStringList() << false << false << false << QString();
    }
    void pagesFollowContentAndAccount()
    {
        QFETCH(bool, offline);
        QFETCH(QStringList, options);
        QFETCH(bool, fingers);
        QFETCH(bool, analysis);
        QFETCH(bool, exportShown);
        QFETCH(QString, page);
        setViewOptions(options);
        DataFile file;
        QVERIFY(file.load(offline ? m_offline : m_calculated));
        ParametersWindow window;
        QVERIFY(window.setDataFile(&file));
        QCOMPARE(action(&window, "actionFingers")->isVisible(), fingers);
        QCOMPARE(action(&window, "actionParameters")->isVisible(), analysis);
        QCOMPARE(action(&window, "actionExport_to_CSV")->isVisible(), exportShown);
        // The window is never shown, so plain isVisible would be false for every widget.
        // isVisibleTo compares visibility relative to the window instead.
        QCOMPARE(window.stackedWidget()->isVisibleTo(&window), !page.isEmpty());
        if (!page.isEmpty())
            QCOMPARE(window.stackedWidget()->currentWidget()->objectName(), page);
    }

    // The user's switch to the fingers page must survive loading a second calculated file, so
    // setDataFile keeps the current page rather than going back to the analysis default. The
    // analysis action stays visible.
    void laterExperimentKeepsTheUsersPage()
    {
        DataFile file;
        QVERIFY(file.load(m_calculated));
        ParametersWindow window;
        QVERIFY(window.setDataFile(&file));
        QCOMPARE(window.stackedWidget()->currentWidget(), window.analysisTab());
        QVERIFY(action(&window, "actionParameters")->isChecked());
        action(&window, "actionFingers")->trigger();
        QCOMPARE(window.stackedWidget()->currentWidget(), window.fingersTab());

        DataFile next;
        QVERIFY(next.load(m_calculated));
        QVERIFY(window.setDataFile(&next));
        QCOMPARE(window.stackedWidget()->currentWidget(), window.fingersTab());
        QVERIFY(action(&window, "actionParameters")->isVisible());
    }

    // A stored palette of 2 makes a new window start with the new palette checked and with two
    // panels, 4L then 4R. Clicking the old-palette button changes every panel, and a later
    // setDataFile keeps that choice.
    void paletteCarriesOverToNextExperimentAndRun()
    {
        AppConfig::instance()->setValue(QStringLiteral("viewParams/palette"), 2);
        {
            ParametersWindow window;
            QVERIFY(action(&window, "actionShowNewPalette")->isChecked());
            QCOMPARE(window.fingersGrid()->panelCount(), 2);
            QCOMPARE(window.fingersGrid()->panel(0)->finger(), FingerType::FINGER_4L);
            QCOMPARE(window.fingersGrid()->panel(1)->finger(), FingerType::FINGER_4R);
            window.findChild<QToolButton *>(QStringLiteral("ShowOldPaletteButton"))->click();
            for (FingerPanel *panel : window.fingersGrid()->panels())
                QCOMPARE(panel->showImagePalette(), ImagePaletteOld);
            DataFile file;
            QVERIFY(file.load(m_calculated));
            QVERIFY(window.setDataFile(&file));
            for (FingerPanel *panel : window.fingersGrid()->panels())
                QCOMPARE(panel->showImagePalette(), ImagePaletteOld);
        }
        // The window is gone by now, so reloading the config from disk shows the click was
        // written. crudini reads palette back as "1", and a new window starts with the old palette
        // checked.
        AppConfig::instance()->load(configPath());
        QCOMPARE(crudini(configPath(), QStringLiteral("viewParams"), QStringLiteral("palette")),
                 QStringLiteral("1"));
        ParametersWindow again;
        QVERIFY(action(&again, "actionShowOldPalette")->isChecked());
        QCOMPARE(again.fingersGrid()->panel(1)->showImagePalette(), ImagePaletteOld);
    }

    // The same window takes an offline file and then a calculated one. The panel's clicked signal
    // is emitted directly: it opens nothing while there are no finger results, and exactly one
    // detail window, titled with "ring", once there are.
    void fingerClickOpensTheDetailOnlyWithResults()
    {
        ParametersWindow window;
        DataFile offline;
        QVERIFY(offline.load(m_offline));
        QVERIFY(window.setDataFile(&offline));
        // An offline experiment has no finger results: nothing opens.
        emit window.fingersGrid()->panel(0)->clicked(FingerType::FINGER_4L);
        QVERIFY(fingerWindows().isEmpty());

        DataFile calculated;
        QVERIFY(calculated.load(m_calculated));
        QVERIFY(window.setDataFile(&calculated));
        emit window.fingersGrid()->panel(1)->clicked(FingerType::FINGER_4R);
        QCOMPARE(fingerWindows().size(), 1);
        QVERIFY(fingerWindows().first()->windowTitle().contains(QStringLiteral("ring")));
    }

    void tableReadsBack_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("csv") << "csv";
        QTest::newRow("xlsx") << "xlsx";
    }
    // The export action writes the format given by the chosen suffix, yet its dialog starts at the
    // default name built with the "csv" suffix and "(parameters)". Both formats must hold one
    // header row and one row of five values.
    void tableReadsBack()
    {
        QFETCH(QString, suffix);
        DataFile file;
        QVERIFY(file.load(m_calculated));
        ParametersWindow window;
        QVERIFY(window.setDataFile(&file));
        const QString target = m_dir.filePath(QStringLiteral("table.") + suffix);
        m_chooser->nextFileName = target;
        action(&window, "actionExport_to_CSV")->trigger();
        QVERIFY(m_chooser->startPaths.first().endsWith(
            file.defaultSaveFileName(QStringLiteral("csv"), QStringLiteral("(parameters)"))));
        QVERIFY(m_chooser->warnings.isEmpty());
        const QStringList header { "Energy L", "Energy R", "Form factor L", "Form factor R",
                                   "Stress" };
        const QList<double> values { 0.25, 0.75, 1.5, 2.5, 4.5 };
        if (suffix == QLatin1String("csv")) {
            const QJsonArray rows = csvRows(target);
            QCOMPARE(rows.size(), 2);
            for (int c = 0; c < header.size(); ++c) {
                QCOMPARE(rows.at(0).toArray().at(c).toString(), header.at(c));
                bool number = false;
                // A comma is turned into a dot before parsing, so a CSV written with a decimal
                // comma still reads as 0.25 and the like.
                const double value =
                    rows.at(1).toArray().at(c).toString().replace(',', '.').toDouble(&number);
                QVERIFY2(number, qPrintable(rows.at(1).toArray().at(c).toString()));
                QCOMPARE(value, values.at(c));
            }
        } else {
            const QJsonArray rows = xlsxCells(target);
            QCOMPARE(rows.size(), 2);
            for (int c = 0; c < header.size(); ++c) {
                // Each xlsx cell is a [type, value] pair. Headers compare the value at index 1,
                // and each value must have type "n", a number rather than text that looks like
                // one.
                QCOMPARE(rows.at(0).toArray().at(c).toArray().at(1).toString(), header.at(c));
                const QJsonArray cell = rows.at(1).toArray().at(c).toArray();
                QCOMPARE(cell.at(0).toString(), QStringLiteral("n"));
                QCOMPARE(cell.at(1).toDouble(), values.at(c));
            }
        }
    }

    // A table or picture that the system refuses is reported with the file and the system's
    // reason, and nothing is left behind.
    void failedWritesAreReported_data()
    {
        // control is either a QToolButton object name or an action name. The failure kind travels
        // as an int and is cast back to WriteFailure::Kind in the test.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failure");
        QTest::newRow("CSV table into a locked folder")
            << "actionExport_to_CSV"
            << "table.csv" << int(WriteFailure::LockedFolder);
        QTest::newRow("XLSX table onto a full disk") << "actionExport_to_CSV"
                                                     << "table.xlsx" << int(WriteFailure::DiskFull);
        QTest::newRow("fingers picture through a plain file")
            << "FingersSaveAsPictureButton"
            << "fingers.png" << int(WriteFailure::PlainFileInPath);
        QTest::newRow("analysis picture into a missing folder")
            << "AnalysisSaveAsPictureButton"
            << "analysis.png" << int(WriteFailure::MissingFolder);
    }
    void failedWritesAreReported()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, failure);
        DataFile file;
        QVERIFY(file.load(m_calculated));
        ParametersWindow window;
        QVERIFY(window.setDataFile(&file));
        QTemporaryDir folder;
        // The refusal sits in a fresh folder of its own. It is prepared before the chooser hands
        // its path to the window, so the window's write meets it.
        const WriteFailure refusal(WriteFailure::Kind(failure), folder.path(), name);
        PREPARE_WRITE_FAILURE(refusal);
        m_chooser->nextFileName = refusal.path();
        // A button with that object name is tried first. Any other control is taken as an action
        // name, and the action must exist or the trigger dereferences null.
        if (auto *button = window.findChild<QToolButton *>(control))
            button->click();
        else
            action(&window, qPrintable(control))->trigger();
        // Exactly one warning must name both the refused path and the refusal. The folder must
        // then hold no files, hidden ones included, so a partial or temporary file left behind
        // fails the test.
        QCOMPARE(m_chooser->warnings.size(), 1);
        const QString message = m_chooser->warnings.first();
        VERIFY_NAMES_REFUSAL(message, refusal.path(), refusal);
        QCOMPARE(QDir(refusal.folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // No file name is set on this test's fresh chooser, so the picture dialog is asked once (one
    // caption) and leads to no warning.
    void cancelledPictureReportsNothing()
    {
        DataFile file;
        QVERIFY(file.load(m_calculated));
        ParametersWindow window;
        QVERIFY(window.setDataFile(&file));
        window.findChild<QToolButton *>(QStringLiteral("AnalysisSaveAsPictureButton"))->click();
        QCOMPARE(m_chooser->captions.size(), 1);
        QVERIFY(m_chooser->warnings.isEmpty());
    }

    // The fixed size gives both pages a definite size to draw. startPaths.last() is used because
    // each click adds a start path, and each picture's start name carries its own parenthesised
    // label.
    void pagesSaveAsPictures()
    {
        DataFile file;
        QVERIFY(file.load(m_calculated));
        ParametersWindow window;
        window.resize(858, 452);
        QVERIFY(window.setDataFile(&file));
        const QString fingers = m_dir.filePath(QStringLiteral("fingers.png"));
        m_chooser->nextFileName = fingers;
        window.findChild<QToolButton *>(QStringLiteral("FingersSaveAsPictureButton"))->click();
        QVERIFY(m_chooser->startPaths.last().endsWith(
            file.defaultSaveFileName(QStringLiteral("png"), QStringLiteral("(fingers)"))));
        QVERIFY(!pngProbe(fingers).isEmpty());
        const QString analysis = m_dir.filePath(QStringLiteral("analysis.png"));
        m_chooser->nextFileName = analysis;
        window.findChild<QToolButton *>(QStringLiteral("AnalysisSaveAsPictureButton"))->click();
        QVERIFY(m_chooser->startPaths.last().endsWith(file.defaultSaveFileName(
            QStringLiteral("png"), QStringLiteral("(energy scan analysis)"))));
        QVERIFY(!pngProbe(analysis).isEmpty());
        QVERIFY(m_chooser->warnings.isEmpty());
    }

private:
    // Both initTestCase and the palette test load this path, so the reload reads what the window
    // wrote.
    QString configPath() const { return m_dir.filePath(QStringLiteral("config.ini")); }
    // An offline stress test with both ring fingers' pictures, as the capture page keeps it.
    static bool writeOffline(const QString &path)
    {
        FingersGridWidget grid;
        grid.buildStressTest();
        const QImage picture = StressFixture::ringPicture();
        grid.setFinger(grid.panel(0), FingerType::FINGER_4L, nullptr, picture, QString());
        grid.setFinger(grid.panel(1), FingerType::FINGER_4R, nullptr, picture, QString());
        const QDateTime at(QDate(2024, 5, 7), QTime(9, 30));
        return OfflineFiles::write(path, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Ann"),
                                   at, at, grid.imagesToString());
    }

    QTemporaryDir m_dir;
    QString m_calculated;
    QString m_offline;
    // Owned here and recreated by init, then released by cleanup after the detail windows are
    // deleted.
    std::unique_ptr<FakeDialogChooser> m_chooser;
};

QTEST_MAIN(TestParametersWindow)
#include "tst_parameterswindow.moc"
