/*
 * Tests the new-experiment window end to end: clicking its scan-kind buttons, filling in the
 * person fields, moving between its pages and reacting to the experiment's end. Each test finds
 * widgets by object name and checks which stacked page shows, which scan type the window reports
 * and which texts reach the fake dialog chooser. initTestCase builds one EngineFixture set to the
 * emulator and connects the shared device controller before any test runs. init resets user data
 * and makes a fresh FakeDialogChooser for each test, and the tests read its recorded informations
 * and questions. The last test follows the login dialog's offline path and then checks the saved
 * file with xmllint and DataFile.
 */
#include "tests/app/enginefixture.h"
#include "../widgets/fakedialogchooser.h"
#include "scannertestenv.h"
#include "app/appenginewidgets.h"
#include "app/programstart.h"
#include "data/datafile.h"
#include "devicecontrol/devicecontroller.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/newexperimentwindow.h"
#include "scan/ui/newexpwidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "scan/ui/scanuihelpers.h"
#include "views/fingerpanel.h"
#include "web/ui/logindialog.h"
#include "web/userdata.h"
#include "widgets/buttonaction.h"
#include "widgets/datecombowidget.h"
#include "widgets/mirrormenu.h"
#include "widgets/multicolumnpopupbutton.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Looks up a tool button among all descendants by object name. It returns null when nothing
// matches, and callers dereference the result, so every name they pass must exist in the window.
QToolButton *button(const QWidget *window, const char *name)
{
    return window->findChild<QToolButton *>(QLatin1String(name));
}

// Returns the widget the child stack named "stackedWidget" shows now. Tests compare its object
// name, such as "SelectModePage" or "ExperimentPage".
QWidget *currentPage(const QWidget *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget();
}

// Writes the name straight into the field with setText, without key events, so any trimming is
// left to the window.
void typeName(QWidget *window, const QString &name)
{
    window->findChild<QLineEdit *>(QStringLiteral("InfoNameEdit"))->setText(name);
}

} // namespace

class TestNewExperimentWindow : public QObject
{
    Q_OBJECT

private slots:
    // The hardware setting is written before the engine instance is first asked for. The shared
    // controller must then connect to the emulator, and a failed QVERIFY here stops the whole test
    // case.
    void initTestCase()
    {
        m_fixture = std::make_unique<EngineFixture>();
        m_fixture->setSetting("device/hardware", "Emulator");
        AppEngineWidgets::instance();
        QVERIFY(scantest::connectEmulator(*DeviceController::instance()));
    }
    // Clears the login dialog's factory hooks, which newUserWorksOffline installs through
    // ProgramStart, before the fixture that backs the engine is released.
    void cleanupTestCase()
    {
        LoginDialog::setOfflineWindowFactory({});
        LoginDialog::setDeviceConfigFactory(nullptr);
        m_fixture.reset();
    }
    // Gives each test default user data and its own chooser, so informations recorded by one test
    // never count in the next.
    void init()
    {
        UserData::instance()->reset(); // the edition defaults
        m_chooser = std::make_unique<FakeDialogChooser>();
    }
    // Drops the chooser and removes any directory-chooser hook, such as the counting one in
    // importOnlyOnTheExperimentPage, so later tests do not inherit it.
    void cleanup()
    {
        m_chooser.reset();
        setDirectoryChooser({});
    }

    void editionDefaultsOfferFiveKinds()
    {
        NewExperimentWindow window;
        const QStringList names = { "FullScanButton", "QuickScanButton", "OneFingerScanButton",
                                    "VarnikButton", "CalibrationButton" };
        const QStringList texts = { "Full Scan", "Stress Scan", "One Finger", "Environment",
                                    "Calibration" };
        // The two lists are parallel: index i pairs a button name with its expected text. For
        // example, index 1 expects "QuickScanButton" to read "Stress Scan".
        for (int i = 0; i < names.size(); ++i) {
            QToolButton *kind = button(&window, qPrintable(names.at(i)));
            QVERIFY2(!kind->isHidden(), qPrintable(names.at(i)));
            QCOMPARE(kind->text(), texts.at(i));
        }
        QCOMPARE(currentPage(&window)->objectName(), QStringLiteral("SelectModePage"));
        // With no choice made, the female radio button is the one checked.
        QVERIFY(window.findChild<QRadioButton *>(QStringLiteral("InfoFemaleButton"))->isChecked());
        // The head shows the program's logo.
        const auto *logo = window.findChild<QLabel *>(QStringLiteral("TopLogoLabel"));
        QVERIFY(logo && !logo->pixmap(Qt::ReturnByValue).isNull());
    }

    void refusedPersonData_data()
    {
        // Both the empty name and the blank one give the name prompt, so a name made only of
        // spaces counts as missing. A real name with only a year picked gives the birthday prompt
        // instead.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onlyYear");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << false << "Please enter name";
        QTest::newRow("spaces") << "   " << false << "Please enter name";
        QTest::newRow("only a year") << "Ann" << true << "Please enter a complete birthday";
    }
    void refusedPersonData()
    {
        QFETCH(QString, name);
        QFETCH(bool, onlyYear);
        NewExperimentWindow window;
        typeName(&window, name);
        if (onlyYear)
            window.birthdayEdit()->yearButton()->setCurrentIndex(10);
        button(&window, "FullScanButton")->click();
        // value(0) gives an empty string when nothing was shown, so a missing message fails the
        // compare instead of going out of range.
        QTEST(m_chooser->informations.value(0), "message");
        QCOMPARE(currentPage(&window)->objectName(), QStringLiteral("SelectModePage"));
        // A refused person leaves the window on the choice page with scanType still -1.
        QCOMPARE(window.scanType(), -1);
    }

    void personReachesThePage_data()
    {
        // Each row pairs the radio choice with the sex code the scanner must get: 1 for female
        // (the default) and 0 for male.
        QTest::addColumn<bool>("male");
        QTest::addColumn<int>("sex");
        QTest::newRow("female") << false << 1;
        QTest::newRow("male") << true << 0;
    }
    void personReachesThePage()
    {
        QFETCH(bool, male);
        NewExperimentWindow window;
        // The padded name shows that the name label keeps the text as typed, "  Ann  ", while the
        // scanner receives the trimmed "Ann".
        typeName(&window, QStringLiteral("  Ann  "));
        if (male)
            window.findChild<QRadioButton *>(QStringLiteral("InfoMaleButton"))->setChecked(true);
        button(&window, "QuickScanButton")->click();
        QVERIFY(m_chooser->informations.isEmpty());
        NewExpWidget *page = window.capturePage();
        QCOMPARE(page->form().StressTestScanUserNameLabel->text(), QStringLiteral("  Ann  "));
        QCOMPARE(page->scanner()->userName(), QStringLiteral("Ann"));
        QTEST(page->scanner()->userSex(), "sex");
        // With no birthday entered, the scanner gets an invalid QDate.
        QVERIFY(!page->scanner()->userBirthday().isValid()); // none given: unknown
        // The Quick Scan button maps to the stress-test type, whose capture page opens on
        // ParamsPage.
        QCOMPARE(window.scanType(), int(ExperimentTypes::STRESSTEST_SCAN));
        QCOMPARE(currentPage(&window)->objectName(), QStringLiteral("ExperimentPage"));
        QCOMPARE(page->form().stackedWidget->currentIndex(), int(NewExpWidgetForm::ParamsPage));
    }

    void wholeBirthdayIsPassed()
    {
        NewExperimentWindow window;
        typeName(&window, QStringLiteral("Ann"));
        // A complete date reaches the scanner unchanged.
        window.birthdayEdit()->setDate(QDate(1980, 7, 14));
        button(&window, "OneFingerScanButton")->click();
        QCOMPARE(window.capturePage()->scanner()->userBirthday(), QDate(1980, 7, 14));
    }

    void calibrationNeedsNoName()
    {
        NewExperimentWindow window;
        // Calibration skips the person check: even with the name empty, no information is shown
        // and the experiment page opens.
        button(&window, "CalibrationButton")->click();
        QVERIFY(m_chooser->informations.isEmpty());
        QCOMPARE(window.scanType(), int(ExperimentTypes::CALIBRATION_SCAN));
        QCOMPARE(currentPage(&window)->objectName(), QStringLiteral("ExperimentPage"));
        // A calibration that ends without success stays on its page.
        window.expEnded(false, false);
        QCOMPARE(currentPage(&window)->objectName(), QStringLiteral("ExperimentPage"));
        window.expEnded(true, false);
        QCOMPARE(currentPage(&window)->objectName(), QStringLiteral("SelectModePage"));
        QVERIFY(m_chooser->informations.isEmpty()); // the page has shown its own box
    }

    void importOnlyOnTheExperimentPage()
    {
        NewExperimentWindow window;
        int asked = 0;
        // The hook counts how often a directory is asked for and returns an empty path each time.
        setDirectoryChooser([&asked](const QString &, QWidget *) {
            ++asked;
            return QString();
        });
        auto *import = window.findChild<QAction *>(QStringLiteral("actionImportOldFiles"));
        QCOMPARE(import->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        QVERIFY(window.actions().contains(import));
        import->trigger();
        QCOMPARE(asked, 0);
        typeName(&window, QStringLiteral("Ann"));
        button(&window, "FullScanButton")->click();
        import->trigger();
        QCOMPARE(asked, 1);
    }

    // The page's buttons, out of the Tab chain, are in the window's menu while the page shows.
    void pageButtonsInTheMenu()
    {
        NewExperimentWindow window;
        // The window is shown and exposed first, because the menu bar's isVisible can only turn
        // true once its window is on screen.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *bar = window.findChild<QMenuBar *>(QStringLiteral("menuBar"));
        QVERIFY(bar);
        QVERIFY(!bar->isVisible());
        typeName(&window, QStringLiteral("Ann"));
        button(&window, "FullScanButton")->click();
        QVERIFY(bar->isVisible());
        auto *menu = bar->findChild<QMenu *>(QStringLiteral("menuCapture"));
        QVERIFY(menu);
        // The bar holds exactly one entry: the capture menu's own action.
        QCOMPARE(bar->actions(), QList<QAction *> { menu->menuAction() });
        const NewExpWidgetForm &form = window.capturePage()->form();
        QAction *stop = nullptr;
        QStringList shown;
        for (QAction *entry : menu->actions()) {
            // MirrorMenu::sourceOf maps a menu entry back to the action it mirrors. Entries whose
            // source is not a ButtonAction are skipped.
            auto *action = qobject_cast<ButtonAction *>(MirrorMenu::sourceOf(entry));
            if (!action)
                continue;
            // Each entry shows while its button does (the offline page has no Cancel).
            QCOMPARE(entry->isVisible(), action->button()->isVisible());
            if (entry->isVisible())
                shown << action->button()->objectName();
            if (action->button() == form.EnergyResetButton)
                stop = entry;
        }
        QVERIFY2(shown.contains("Energy_NextButton") && shown.contains("EnergyResetButton"),
                 qPrintable(shown.join(' ')));
        // Triggering the mirrored Stop entry must click EnergyResetButton exactly once and must
        // ask the user no question.
        QSignalSpy stopped(form.EnergyResetButton, &QAbstractButton::clicked);
        QVERIFY(stop->isEnabled());
        stop->trigger();
        QCOMPARE(stopped.count(), 1);
        QVERIFY(m_chooser->questions.isEmpty());
        // Back at the choice of scans, the menu is gone with the page.
        window.expEnded(true, false);
        // expEnded(true, false) returns to the choice page, and the menu bar hides with the
        // capture page.
        QVERIFY(!bar->isVisible());
    }

    void closingDuringAScanIsRefused()
    {
        // The window is created with new and held in a QPointer, so the test can watch it delete
        // itself after a successful close.
        QPointer<NewExperimentWindow> window = new NewExperimentWindow;
        typeName(window, QStringLiteral("Ann"));
        button(window, "FullScanButton")->click();
        NewExpWidget *page = window->capturePage();
        // With the energy wait time at zero, a scan starts without a pause. The 20-second timeouts
        // leave room for the emulator.
        page->scanner()->captureTimes().setEnergyWaitTime(0);
        QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->canScan(), 20000);
        page->form().Energy_GetDataButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(page->isExperimentInProgress(), 20000);
        window->show();
        // close() returns false while the experiment runs, shows one stop request and leaves the
        // window alive.
        QVERIFY(!window->close());
        QCOMPARE(m_chooser->informations, QStringList { "Please stop the experiment." });
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(!page->scanner()->scanning(), 20000);
        // After the scan stops, reset clears the experiment-in-progress state, and only then is
        // close accepted.
        page->scanner()->reset();
        QVERIFY(!page->isExperimentInProgress());
        QVERIFY(window->close());
        QTRY_VERIFY(!window); // it deletes itself
    }

    void newUserWorksOffline()
    {
        // The offline button opens the new-experiment window modally, so the click below blocks.
        // The user's steps must therefore run from a timer inside that modal loop.
        ProgramStart::installLoginWindowFactories();
        LoginDialog login;
        login.findChild<QComboBox *>(QStringLiteral("LoginCombo"))->setEditText("guest");
        login.show();
        auto *offline = login.findChild<QToolButton *>(QStringLiteral("WorkOfflineButton"));
        QVERIFY(offline->isVisible());
        QVERIFY(offline->isEnabled());

        // The user's steps, taken inside the dialog's own modal run.
        QString offlineFile;
        bool stepsDone = false;
        QTimer poll;
        // Polls every 20 ms until the window's modal run has started.
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            // Only the window shown by its modal run, not one still being built.
            NewExperimentWindow *window = nullptr;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *candidate = qobject_cast<NewExperimentWindow *>(widget);
                // A window counts only when it is visible and is the active modal widget. One that
                // is still being built is skipped until a later tick.
                if (candidate && candidate->isVisible()
                    && QApplication::activeModalWidget() == candidate)
                    window = candidate;
            }
            if (!window)
                return;
            // Stopping the timer first keeps the steps from running twice, because the waits below
            // spin the event loop and would fire the timer again.
            poll.stop();
            typeName(window, QStringLiteral("Guest Person"));
            button(window, "FullScanButton")->click();
            NewExpWidget *page = window->capturePage();
            page->scanner()->captureTimes().setEnergyWaitTime(0);
            bool ok = true;
            // Each finger waits for the scanner, presses Space and waits for its panel to fill.
            // Once ok turns false, the loop condition stops it before the next finger.
            for (int finger = 0; ok && finger < 10; ++finger) {
                ok = QTest::qWaitFor([page] { return page->scanner()->canScan(); }, 30000);
                QTest::keyClick(page, Qt::Key_Space);
                ok = ok
                    && QTest::qWaitFor(
                         [page, finger] { return !page->fullScanGrid()->panel(finger)->isEmpty(); },
                         30000);
            }
            ok = ok
                && QTest::qWaitFor([page] { return page->form().Energy_NextButton->isEnabled(); },
                                   30000);
            page->form().Energy_NextButton->click();
            // The save confirmation may take up to 60 seconds to appear as an information.
            ok =
                ok && QTest::qWaitFor([this] { return !m_chooser->informations.isEmpty(); }, 60000);
            offlineFile = page->scanner()->lastOfflineFile();
            // The steps count as done only if every wait succeeded, the window is back on the
            // choice page and the typed name is still in its field.
            stepsDone = ok && currentPage(window)->objectName() == QStringLiteral("SelectModePage")
                && window->findChild<QLineEdit *>(QStringLiteral("InfoNameEdit"))->text()
                    == QStringLiteral("Guest Person");
            // Closing the window ends the modal run, which lets offline->click return.
            window->close();
        });
        poll.start();
        offline->click(); // returns when the New experiment window has closed
        QVERIFY(stepsDone);
        QCOMPARE(m_chooser->informations,
                 QStringList { "Scan has been saved. To see the results, log into the software "
                               "and click <b>Upload</b>." });
        // The saved file's name must start with "off_" and end with ".lvd".
        QVERIFY(QFileInfo(offlineFile).fileName().startsWith(QStringLiteral("off_")));
        QVERIFY(offlineFile.endsWith(QStringLiteral(".lvd")));
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), offlineFile });
        // xmllint with --noout exits with 0 only for well-formed XML. waitForFinished returns
        // false if the program cannot be started.
        QVERIFY(xmllint.waitForFinished(30000));
        QCOMPARE(xmllint.exitCode(), 0);
        DataFile file;
        QVERIFY(file.load(offlineFile));
        QVERIFY(file.isOffline());
        QCOMPARE(int(file.expType()), int(ExperimentTypes::FULL_SCAN));
        QCOMPARE(file.userName(), QStringLiteral("Guest Person"));
        // The sex is 1 because the female default was never changed.
        QCOMPARE(file.userSex(), 1);
        QVERIFY(!file.offlineDataString().isEmpty());
    }

private:
    // Holds the engine setup for the whole test case and is released last in cleanupTestCase.
    std::unique_ptr<EngineFixture> m_fixture;
    // Rebuilt in init for each test; its recorded informations and questions are what the tests
    // check.
    std::unique_ptr<FakeDialogChooser> m_chooser;
};

QTEST_MAIN(TestNewExperimentWindow)
#include "tst_newexperimentwindow.moc"
