#include "mainwindowenv.h"
#include "mainwindowtools.h"
#include "compare/ui/monwindow.h"
#include "compare/ui/ofwindow.h"
#include "data/datafile.h"
#include "data/experimenttypes.h"
#include "device/zovemulator.h"
#include "device/zovhardware.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ui/selectdevicedialog.h"
#include "energy/energywindow.h"
#include "lists/explistmodel.h"
#include "lists/ui/explistview.h"
#include "lists/ui/explistwidget.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/viewexpwidget.h"
#include "mainwindow/mainwindow.h"
#include "data/auraparams.h"
#include "params/analysisparams.h"
#include "params/chakraparams.h"
#include "params/diagramparams.h"
#include "params/organsparams.h"
#include "plot/multiplotwidget.h"
#include "results/parameterswindow.h"
#include "scan/scanner.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/newexpwidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "views/fingerpanel.h"
#include "widgets/custommessageform.h"
#include "widgets/guihelpers.h"
#include "widgets/informationlabel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// The README's main job as a user walks it from the run command, through the real widgets and
// with every dialog answered through its own buttons: log in, pick a card, start an experiment
// from the tool bar, choose the emulated camera with Ctrl+D, scan, Analyze, and find the new
// experiment first in the card's list with its values shown; then open it again from the list.
// The same walk takes a stress test, a one-finger series, an environment run and a calibration.

namespace {

const QString kPerson = QStringLiteral("Otto Lind");
// The environment run waits this long before its first record (a setting; three minutes by
// default).
const int kEnvironmentSkipMs = 3000;
const int kEnvironmentRecords = 3;
const int kOneFingerImages = 4;

// Clicks the row in its first column on screen.
void clickRow(QTableView *view, int row)
{
    int column = 0;
    while (column < view->model()->columnCount() && view->isColumnHidden(column))
        ++column;
    const QRect rect = view->visualRect(view->model()->index(row, column));
    QVERIFY(rect.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

void clickToolBarAction(QAction *action)
{
    QToolButton *button = toolButtonForAction(action);
    QVERIFY2(button, qPrintable(action->objectName()));
    if (!button->isVisible()) {
        // A tool bar narrower than its buttons keeps the last ones behind its extension arrow.
        auto *bar = qobject_cast<QToolBar *>(button->parentWidget());
        QToolButton *more =
            bar ? bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")) : nullptr;
        QVERIFY2(more && more->isVisible(), qPrintable(action->objectName()));
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_VERIFY(button->isVisible());
    }
    QVERIFY2(button->isEnabled(), qPrintable(action->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

// "Select from list:", the device type "Emulator" chosen by its initial, OK.
bool chooseEmulator(QWidget *widget)
{
    auto *dialog = qobject_cast<SelectDeviceDialog *>(widget);
    if (!dialog)
        return false;
    QTest::mouseClick(dialog->findChild<QRadioButton *>(QStringLiteral("FromListButton")),
                      Qt::LeftButton);
    QTest::keyClick(dialog->findChild<QComboBox *>(QStringLiteral("TypeCombo")), Qt::Key_E);
    return clickButton(dialog, QDialogButtonBox::Ok);
}

// Answers a message box with that text by that button.
std::function<bool(QWidget *)> messageAnswer(const QString &text,
                                             QDialogButtonBox::StandardButton button)
{
    return [text, button](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        return box && box->text() == text && clickButton(box, button);
    };
}

bool emulatorListed()
{
    for (const ZovHardware *transport : DeviceController::instance()->hardwareList())
        if (transport->typeName() == QLatin1String("Emulator"))
            return !transport->deviceList().isEmpty();
    return false;
}

} // namespace

class TestUserPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A fresh user: no device chosen yet.
        QVERIFY(m_env.start());
        m_env.fixture()->setSetting(QStringLiteral("captimes/numSkipTime"), kEnvironmentSkipMs);
        m_env.fixture()->setSetting(
            QStringLiteral("calibration_EMULATOR_%1/delayTime").arg(ZovEmulator::fixedChipId()),
            100);
        QVERIFY(MainWindowEnv::logIn());
    }
    void cleanupTestCase() { m_env.stop(); }

    void mainJob_data()
    {
        QTest::addColumn<QString>("start"); // the tool-bar action
        QTest::addColumn<int>("type");
        QTest::newRow("full scan") << "actionNewEnergyField" << int(ExperimentTypes::FULL_SCAN);
        QTest::newRow("stress test")
            << "actionNewParameters" << int(ExperimentTypes::STRESSTEST_SCAN);
        QTest::newRow("one-finger series")
            << "actionNewOneFingerScan" << int(ExperimentTypes::ONEFINGER_SCAN);
        QTest::newRow("environment run")
            << "actionNewEnv" << int(ExperimentTypes::ENVIRONMENT_SCAN);
        QTest::newRow("calibration")
            << "actionCalibration" << int(ExperimentTypes::CALIBRATION_SCAN);
    }
    void mainJob()
    {
        QFETCH(QString, start);
        QFETCH(int, type);
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Pick the card.
        CardListWidget *cards = window.cardListWidget();
        QVERIFY(waitForRows(cards->cardsModel(), 2));
        QVERIFY(waitForCardLookup(cards));
        const int card = cardRow(cards->cardsModel(), kPerson);
        QVERIFY(card >= 0);
        clickRow(cards->table(), card);
        JSONTableView *experiments = window.expListWidget()->table();
        QVERIFY(waitForRows(experiments->model(), 3));
        QTRY_VERIFY_WITH_TIMEOUT(!window.expListWidget()->model()->isBusy(), 30000);
        const int listed = experiments->model()->rowCount();
        QSet<int> before;
        for (int row = 0; row < listed; ++row)
            before.insert(window.expListWidget()->model()->getIdByRow(row));

        // Start it from the tool bar; the capture page takes the window.
        clickToolBarAction(action(&window, start.toLatin1().constData()));
        QCOMPARE(window.currentPage(), int(MainWindow::NewExpPage));
        NewExpWidget *page = window.capturePage();
        const NewExpWidgetForm &form = page->form();

        // Ctrl+D: the device choice, answered as a newcomer does.
        QTRY_VERIFY_WITH_TIMEOUT(emulatorListed(), 30000);
        {
            ModalAnswer choice(chooseEmulator);
            QTest::keyClick(page, Qt::Key_D, Qt::ControlModifier);
            QVERIFY(choice.answered());
        }
        QTRY_VERIFY_WITH_TIMEOUT(DeviceController::instance()->connected(), 30000);

        Scanner *scanner = page->scanner();
        switch (type) {
        case ExperimentTypes::FULL_SCAN:
        case ExperimentTypes::STRESSTEST_SCAN: {
            FingersGridWidget *grid =
                type == ExperimentTypes::FULL_SCAN ? page->fullScanGrid() : page->stressGrid();
            const int fingers = type == ExperimentTypes::FULL_SCAN ? 10 : 2;
            for (int taken = 0; taken < fingers; ++taken) {
                QTRY_VERIFY_WITH_TIMEOUT(scanner->canScan(), 30000);
                QTest::keyClick(page, Qt::Key_Space);
                QTRY_COMPARE_WITH_TIMEOUT(fingers - emptyPanels(grid), taken + 1, 30000);
            }
            break;
        }
        case ExperimentTypes::ONEFINGER_SCAN:
            if (form.OneFinger_ScanSerieButton->isVisible()) {
                // An item page takes a timed series.
                form.OneFinger_NumImagesEdit->selectAll();
                QTest::keyClicks(form.OneFinger_NumImagesEdit, QString::number(kOneFingerImages));
                QTRY_VERIFY_WITH_TIMEOUT(form.OneFinger_ScanSerieButton->isEnabled(), 30000);
                QTest::mouseClick(form.OneFinger_ScanSerieButton, Qt::LeftButton);
                QTRY_COMPARE_WITH_TIMEOUT(page->oneFingerGrid()->panelCount(), kOneFingerImages,
                                          60000);
            } else {
                // A finger page takes the finger's images one after another.
                for (int taken = 0; taken < kOneFingerImages; ++taken) {
                    QTRY_VERIFY_WITH_TIMEOUT(form.OneFinger_GetDataButton->isEnabled(), 30000);
                    QTest::mouseClick(form.OneFinger_GetDataButton, Qt::LeftButton);
                    QTRY_COMPARE_WITH_TIMEOUT(page->oneFingerGrid()->panelCount(), taken + 1,
                                              30000);
                }
            }
            break;
        case ExperimentTypes::ENVIRONMENT_SCAN: {
            QTRY_VERIFY_WITH_TIMEOUT(form.StartEStateButton->isEnabled(), 30000);
            QTest::mouseClick(form.StartEStateButton, Qt::LeftButton);
            // The series' entries are its measurements and its labels ("lbl;..."), such as the
            // "Start" mark of its first measurement.
            const auto measurements = [scanner] {
                int count = 0;
                const QStringList entries = scanner->environmentData().split(
                    QStringLiteral("!expdatasplitter!"), Qt::SkipEmptyParts);
                for (const QString &entry : entries)
                    count += entry.startsWith(QLatin1String("lbl;")) ? 0 : 1;
                return count;
            };
            QTRY_VERIFY_WITH_TIMEOUT(measurements() >= kEnvironmentRecords, 60000);
            ModalAnswer stop(
                messageAnswer(QStringLiteral("Stop experiment ?"), QDialogButtonBox::Yes));
            QTest::mouseClick(form.StopEStateButton, Qt::LeftButton);
            QVERIFY(stop.answered());
            break;
        }
        case ExperimentTypes::CALIBRATION_SCAN: {
            QTRY_VERIFY_WITH_TIMEOUT(form.Calibration_StartButton->isEnabled(), 30000);
            ModalAnswer complete(
                messageAnswer(QStringLiteral("Calibration complete."), QDialogButtonBox::Ok));
            QTest::mouseClick(form.Calibration_StartButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(complete.answered(), 120000);
            // The calibration needs no person: back where it started, nothing new listed.
            QTRY_COMPARE_WITH_TIMEOUT(window.currentPage(), int(MainWindow::DatabasePage), 30000);
            QVERIFY(window.toolBar()->isVisible());
            QVERIFY(!form.ErrorLabel->isVisible());
            QVERIFY(!page->calibrationErrorPanel()->isVisible());
            return;
        }
        default:
            QFAIL("no walk for this type");
        }

        // Analyze (the environment run calculates once it is stopped).
        if (type != ExperimentTypes::ENVIRONMENT_SCAN) {
            QToolButton *analyze = type == ExperimentTypes::FULL_SCAN ? form.Energy_NextButton
                : type == ExperimentTypes::STRESSTEST_SCAN            ? form.Params_NextButton
                                                                      : form.OneFinger_NextButton;
            QTRY_VERIFY_WITH_TIMEOUT(analyze->isEnabled(), 30000);
            QTest::mouseClick(analyze, Qt::LeftButton);
        }
        // An environment run is stored locally first and gets its id from the upload.
        const int expId = scanner->expId();
        QVERIFY(expId > 0 || type == ExperimentTypes::ENVIRONMENT_SCAN);

        // Back on the Database page: the new experiment is the card's first row, selected and
        // shown with its values.
        QTRY_COMPARE_WITH_TIMEOUT(window.currentPage(), int(MainWindow::DatabasePage), 120000);
        QVERIFY2(!form.ErrorLabel->isVisible(), qPrintable(form.ErrorLabel->text()));
        QVERIFY(window.toolBar()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(experiments->model()->rowCount(), listed + 1, 30000);
        const int newId = window.expListWidget()->model()->getIdByRow(0);
        QVERIFY(!before.contains(newId));
        QVERIFY(expId <= 0 || newId == expId);
        QTRY_COMPARE_WITH_TIMEOUT(experiments->currentIndex().row(), 0, 30000);
        // Its row gives the run's length after its start, as the rows before it do.
        const QString created =
            experiments->model()->index(0, 1).data(Qt::DisplayRole).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d "
                                                   "\\(\\d\\d:\\d\\d\\)$"))
                     .match(created)
                     .hasMatch(),
                 qPrintable(created));
        // Only the card chosen is selected in the card list.
        QCOMPARE(cards->table()->selectionModel()->selectedRows().size(), 1);
        ViewExpWidget *host = window.expListView()->viewWidget();
        QTRY_VERIFY_WITH_TIMEOUT(
            host->isShowingResult() || host->statusText().contains(QStringLiteral("Error")), 60000);
        QVERIFY2(host->isShowingResult(), qPrintable(host->statusText()));
        checkShown(host, type);

        // Opened again from the list, after another experiment of the card.
        clickRow(experiments, 1);
        QTRY_VERIFY_WITH_TIMEOUT(host->dataFile()->expId() != newId && host->isShowingResult(),
                                 60000);
        clickRow(experiments, 0);
        QTRY_VERIFY_WITH_TIMEOUT(host->dataFile()->expId() == newId && host->isShowingResult(),
                                 60000);
        checkShown(host, type);
    }

private:
    static int emptyPanels(const FingersGridWidget *grid)
    {
        int empty = 0;
        for (int i = 0; i < grid->panelCount(); ++i)
            empty += grid->panel(i)->isEmpty() ? 1 : 0;
        return empty;
    }

    // The experiment's window of its type, showing what was measured and calculated.
    static void checkShown(ViewExpWidget *host, int type)
    {
        const DataFile *data = host->dataFile();
        QCOMPARE(data->expType(), type);
        QCOMPARE(data->userName(), kPerson);
        ExpWindow *window = host->currentWindow();
        switch (type) {
        case ExperimentTypes::FULL_SCAN: {
            auto *energy = qobject_cast<EnergyWindow *>(window);
            QVERIFY(energy);
            QVERIFY2(data->analysisParams()->energy() > 0, "no energy calculated");
            QVERIFY2(data->analysisParams()->stress() > 0, "no stress calculated");
            const bool complete = data->chakraParams()->loaded() && data->organsParams()->loaded()
                && data->diagramParams()->loaded() && data->auraParams()->loaded();
            QVERIFY2(complete, "the full scan lacks chakras, organs, diagrams or the energy field");
            break;
        }
        case ExperimentTypes::STRESSTEST_SCAN:
            QVERIFY(qobject_cast<ParametersWindow *>(window));
            QVERIFY2(data->analysisParams()->energy() > 0, "no energy calculated");
            QVERIFY2(data->analysisParams()->stress() > 0, "no stress calculated");
            break;
        case ExperimentTypes::ONEFINGER_SCAN: {
            QVERIFY(qobject_cast<OfWindow *>(window));
            auto *grid = window->findChild<FingersGridWidget *>();
            QVERIFY(grid);
            QCOMPARE(grid->panelCount(), kOneFingerImages);
            break;
        }
        case ExperimentTypes::ENVIRONMENT_SCAN: {
            QVERIFY(qobject_cast<MonWindow *>(window));
            auto *plots = window->findChild<MultiPlotWidget *>();
            QVERIFY(plots);
            QVERIFY2(plots->maxPointCount() >= kEnvironmentRecords,
                     qPrintable(QString::number(plots->maxPointCount())));
            break;
        }
        default:
            QFAIL("no window for this type");
        }
    }

    MainWindowEnv m_env;
};

QTEST_MAIN(TestUserPaths)
#include "tst_userpaths.moc"
