/*
 * Drives the DeviceConfigForm dialog against a DeviceController. The controller either connects to
 * an emulated device through emulatorOptions or is built with noTransports and fed hand-made
 * FingerParam records. The helpers build sector energies by direction group, read named labels
 * from the dialog and make integer device parameters. Tests cover tab updates for tagged images,
 * the series table and its export, histogram readouts and the hardware preference combos. They
 * also cover closing during a QC check and the QC verdict on inner radius, energy balance and
 * charge control. Widgets are looked up by object name, so renaming one in the form breaks these
 * tests.
 */
#include "workerrig.h"
#include "../device/devicetestenv.h"
#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"
#include "analysis/glowanalysis.h"
#include "device/deviceparameter.h"
#include "device/zovemulator.h"
#include "device/zovhardwareemulator.h"
#include "data/fingerparam.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/deviceparametersmodel.h"
#include "devicecontrol/ui/deviceconfigform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

DeviceWorker::Options emulatorOptions()
{
    DeviceWorker::Options options;
    // The lambda creates a new ZovHardwareEmulator on every call, so each request for transports
    // gets a fresh emulated unit.
    options.transports = [] { return QList<ZovHardware *> { new ZovHardwareEmulator }; };
    options.searchInterval = 10;
    return options;
}

// A finger record with the given sector energies (sector i gets energies[i]) and inner radius.
void fillFinger(FingerParam &finger, const QVector<double> &energies, double innerRadius,
                int area = 1000)
{
    // Sectors are appended in order, so energies[i] lands in sector i; the empty QImage means the
    // record carries no picture.
    GlowAnalysis record;
    record.Area = area;
    record.InnerContourRadius = innerRadius;
    for (double energy : energies) {
        SectorResult sector;
        sector.EnergyI = energy;
        record.sectors.push_back(sector);
    }
    finger.setFromAnalysis(record, QImage());
}

// Sixteen sectors whose groups have the given mean energies.
QVector<double> groups(double top, double bottom, double left, double right)
{
    // Index map: top 0, 1, 14, 15; right 2 to 5; bottom 6 to 9; left 10 to 13. All four members of
    // a group get the same value, so the group mean equals the argument; for example, groups(5, 3,
    // 21, 19) gives top 5, bottom 3, left 21 and right 19.
    QVector<double> energies(16, 0.0);
    for (int i : { 0, 1, 14, 15 })
        energies[i] = top;
    for (int i = 6; i <= 9; ++i)
        energies[i] = bottom;
    for (int i = 10; i <= 13; ++i)
        energies[i] = left;
    for (int i = 2; i <= 5; ++i)
        energies[i] = right;
    return energies;
}

QString text(const QWidget *dialog, const char *name)
{
    const auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    // An absent label yields a <missing name> text instead of a null dereference, so a renamed
    // widget fails the comparison with a readable value.
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

DeviceParameter *integerParameter(const QString &name, int value, QObject *parent)
{
    // Integer parameter limited to 0..1000 and owned by the given parent through QObject
    // parenting.
    auto *parameter = new DeviceParameter(parent);
    parameter->setType(DeviceParameter::Integer);
    parameter->setName(name);
    parameter->setMin(0);
    parameter->setMax(1000);
    parameter->setValue(value);
    return parameter;
}

} // namespace

class tst_DeviceConfigForm : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets its own DeviceTestEnv, destroyed in cleanup before the next test starts.
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    void onlyItsOwnImagesChangeTheTabs()
    {
        DeviceController controller(emulatorOptions());
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        DeviceConfigForm dialog(nullptr, &controller);
        // The dialog lives on the stack, so deleting itself on close is switched off;
        // closeRefusedWhileQcRuns shows that a heap dialog does delete itself.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        // Before the emulator connects, the chip label shows the not-connected text and Get Image
        // is disabled.
        QCOMPARE(text(&dialog, "ChipIDLabel"), QStringLiteral("Device not connected"));
        auto *getImage = dialog.findChild<QToolButton *>(QStringLiteral("GetImageButton"));
        QVERIFY(!getImage->isEnabled());
        QTRY_VERIFY(controller.connected());
        QCOMPARE(text(&dialog, "ChipIDLabel"), ZovEmulator::fixedChipId());
        QTRY_VERIFY(getImage->isEnabled());

        QSignalSpy ready(&controller, &DeviceController::imageReady);
        // An image requested with tag 0 is not the dialog's own, so the area and size labels stay
        // empty.
        controller.getImage(0, -1);
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.last().at(0).toInt(), 0);
        QCOMPARE(text(&dialog, "AreaLabel"), QString());
        QCOMPARE(text(&dialog, "ImageSizeLabel"), QString());

        QTRY_VERIFY(getImage->isEnabled());
        // Clicking the button requests with RequestTag; only that image fills the size, area and
        // intensity labels, and the area shown matches the controller's current finger parameters.
        QTest::mouseClick(getImage, Qt::LeftButton);
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.last().at(0).toInt(), int(DeviceConfigForm::RequestTag));
        QCOMPARE(text(&dialog, "ImageSizeLabel"), QStringLiteral("370x285"));
        QCOMPARE(text(&dialog, "AreaLabel"),
                 QString::number(controller.fingerParameters()->area()));
        QVERIFY(!text(&dialog, "MaxIntensityLabel").isEmpty());
    }

    void seriesFillsTheResults()
    {
        DeviceController controller(emulatorOptions());
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        DeviceConfigForm dialog(nullptr, &controller);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        auto *exportButton =
            dialog.findChild<QToolButton *>(QStringLiteral("ExportSerieResultsButton"));
        auto *counter = dialog.findChild<QLabel *>(QStringLiteral("SerieNumImagesLabel"));
        auto *table = dialog.findChild<QTableView *>(QStringLiteral("SerieTable"));
        QVERIFY(!exportButton->isEnabled());
        QTRY_VERIFY(dialog.findChild<QToolButton *>(QStringLiteral("StartSerie"))->isEnabled());

        // What the controls show as each series starts and ends (the dialog hears it first).
        QList<bool> exportStates;
        QList<bool> counterShown;
        connect(&controller, &DeviceController::isSerieChanged, this, [&] {
            exportStates << exportButton->isEnabled();
            counterShown << !counter->isHidden();
        });
        // Two isSerieChanged signals arrive per series, one at start and one at end, so a count of
        // 2 marks the end of the first series and 4 the end of the second.
        QSignalSpy serie(&controller, &DeviceController::isSerieChanged);
        // With 3 in the second argument the series yields three table rows and a 3/3 counter; with
        // 1 it later yields one row.
        controller.startSerie(10, 3, DeviceConfigForm::RequestTag, 0, 5);
        QTRY_COMPARE_WITH_TIMEOUT(serie.count(), 2, 30000);
        // Export is disabled as the series starts and enabled once it ends, and the counter is
        // visible only while the series runs.
        QCOMPARE(exportStates, (QList<bool> { false, true }));
        QCOMPARE(counterShown, (QList<bool> { true, false }));
        QCOMPARE(table->model()->rowCount(), 3);
        QCOMPARE(counter->text(), QStringLiteral("3/3"));
        {
            // A table that the system refuses is named with the system's reason.
            FakeDialogChooser chooser;
            QTemporaryDir folder;
            const WriteFailure refusal(WriteFailure::MissingFolder, folder.path(),
                                       QStringLiteral("params.csv"));
            // The refusal is a file inside a missing folder, and the fake chooser answers the save
            // dialog with that path.
            PREPARE_WRITE_FAILURE(refusal);
            chooser.nextFileName = refusal.path();
            QTest::mouseClick(exportButton, Qt::LeftButton);
            // Exactly one warning is raised for the refused write.
            QCOMPARE(chooser.warnings.size(), 1);
            VERIFY_NAMES_REFUSAL(chooser.warnings.first(), refusal.path(), refusal);
        }
        QVERIFY(dialog.findChild<QToolButton *>(QStringLiteral("SerieResultsButton"))->isEnabled());
        // The results button switches to the tab that holds the series table.
        QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("SerieResultsButton")),
                          Qt::LeftButton);
        QVERIFY(dialog.findChild<QTabWidget *>()->currentWidget()->isAncestorOf(table));

        // The next series starts from an empty table.
        controller.startSerie(10, 1, DeviceConfigForm::RequestTag, 0, 5);
        QTRY_COMPARE_WITH_TIMEOUT(serie.count(), 4, 30000);
        QCOMPARE(table->model()->rowCount(), 1);
    }

    void sectorRowsNeedSixteenSectors()
    {
        // Without transports nothing connects, so the dialog reacts only to the records handed to
        // the controller and to direct imageReady calls.
        DeviceController controller(noTransports());
        DeviceConfigForm dialog(nullptr, &controller);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        FingerParam sixteen;
        fillFinger(sixteen, groups(10, 20, 30, 40), 57, 1500);
        controller.setFingerParameters(&sixteen);
        // RequestTag makes the dialog treat the call as its own image and read the controller's
        // finger parameters.
        dialog.imageReady(DeviceConfigForm::RequestTag);
        QCOMPARE(text(&dialog, "AreaLabel"), QStringLiteral("1500"));
        QCOMPARE(text(&dialog, "TopLabel"), QStringLiteral("10.00"));
        QCOMPARE(text(&dialog, "RightLabel"), QStringLiteral("40.00"));

        FingerParam four;
        // A record with only four sectors updates the area but leaves the direction labels at the
        // sixteen-sector values.
        fillFinger(four, { 1, 2, 3, 4 }, 57, 900);
        controller.setFingerParameters(&four);
        dialog.imageReady(DeviceConfigForm::RequestTag);
        // The labels are checked after the pointer is cleared, which shows the dialog copied the
        // values during imageReady.
        controller.setFingerParameters(nullptr);
        QCOMPARE(text(&dialog, "AreaLabel"), QStringLiteral("900"));
        QCOMPARE(text(&dialog, "TopLabel"), QStringLiteral("10.00"));
        QCOMPARE(text(&dialog, "BottomLabel"), QStringLiteral("20.00"));
        QCOMPARE(text(&dialog, "LeftLabel"), QStringLiteral("30.00"));
        QCOMPARE(text(&dialog, "RightLabel"), QStringLiteral("40.00"));
    }

    void histogramPosition_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("intensity");
        // Indexes outside 0..255 show No for both intensity and count; inside, the intensity is
        // the index itself and the count is 0 because no image was taken.
        QTest::newRow("left the histogram") << -1 << QStringLiteral("No");
        QTest::newRow("past the top") << 256 << QStringLiteral("No");
        QTest::newRow("lowest") << 0 << QStringLiteral("0");
        QTest::newRow("highest") << 255 << QStringLiteral("255");
    }

    void histogramPosition()
    {
        QFETCH(int, index);
        QFETCH(QString, intensity);
        DeviceController controller(noTransports());
        DeviceConfigForm dialog(nullptr, &controller);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.histogramSelected(index);
        QCOMPARE(text(&dialog, "PositionIntensityLabel"), intensity);
        if (intensity == QLatin1String("No"))
            QCOMPARE(text(&dialog, "PositionCountLabel"), QStringLiteral("No"));
        else
            QCOMPARE(text(&dialog, "PositionCountLabel"), QStringLiteral("0"));
    }

    void autoClearsBothPreferences()
    {
        DeviceController controller(emulatorOptions());
        // Transport and unit preferences both start as Emulator, so the unit combo is enabled and
        // selects the emulator, labelled with its chip id.
        controller.setPrefferedHardwareAndName(QStringLiteral("Emulator"),
                                               QStringLiteral("Emulator"));
        QTRY_VERIFY(controller.connected());
        DeviceConfigForm dialog(nullptr, &controller);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        auto *transport = dialog.findChild<QComboBox *>(QStringLiteral("HardwareCombo"));
        auto *unit = dialog.findChild<QComboBox *>(QStringLiteral("HardwareItemCombo"));
        QCOMPARE(transport->currentText(), QStringLiteral("Emulator"));
        QVERIFY(unit->isEnabled());
        QCOMPARE(unit->currentData().toString(), QStringLiteral("Emulator"));
        QCOMPARE(unit->currentText(),
                 QStringLiteral("Emulator (%1)").arg(ZovEmulator::fixedChipId()));
        QCOMPARE(controller.prefferedHardwareName(), QStringLiteral("Emulator"));

        // One combined call: a separate unit call would announce the unit on its own.
        QSignalSpy transportChanged(&controller, &DeviceController::prefferedHardwareChanged);
        QSignalSpy unitChanged(&controller, &DeviceController::prefferedHardwareNameChanged);
        // Picking index 0 empties both preferences, but only the transport signal is emitted; the
        // unit combo is reset to its first entry and disabled.
        transport->setCurrentIndex(0);
        QCOMPARE(controller.prefferedHardware(), QString());
        QCOMPARE(controller.prefferedHardwareName(), QString());
        QCOMPARE(transportChanged.count(), 1);
        QCOMPARE(unitChanged.count(), 0);
        QVERIFY(!unit->isEnabled());
        QCOMPARE(unit->currentIndex(), 0);

        // Back to the transport: its units are listed again.
        transport->setCurrentIndex(transport->findText(QStringLiteral("Emulator")));
        QCOMPARE(controller.prefferedHardware(), QStringLiteral("Emulator"));
        QVERIFY(unit->isEnabled());
        // Choosing the emulator transport again lists two unit entries.
        QCOMPARE(unit->count(), 2);
    }

    void closeRefusedWhileQcRuns()
    {
        FakeDialogChooser chooser;
        DeviceController controller(emulatorOptions());
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        // A heap dialog watched by a QPointer keeps its default delete-on-close, so the pointer
        // turns null once a close goes through.
        QPointer<DeviceConfigForm> dialog = new DeviceConfigForm(nullptr, &controller);
        dialog->show();
        auto *start = dialog->findChild<QToolButton *>(QStringLiteral("QCStartButton"));
        auto *stop = dialog->findChild<QToolButton *>(QStringLiteral("QCStopButton"));
        QTRY_VERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        // While QC runs, Stop is enabled and the device column is locked.
        QVERIFY(stop->isEnabled());
        QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("DeviceColumn"))->isEnabled());

        // close() returns false and shows exactly one information message asking to stop the
        // check; the still-valid QPointer proves the dialog was not deleted.
        QVERIFY(!dialog->close());
        QCOMPARE(chooser.informations, QStringList { QStringLiteral("Please stop the QC Check.") });
        QVERIFY(dialog);

        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(!stop->isEnabled());
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("DeviceColumn"))->isEnabled());
        QVERIFY(dialog->close());
        // QTRY_VERIFY waits because a widget closed with delete-on-close is removed through
        // deleteLater, in a later event loop pass.
        QTRY_VERIFY(dialog.isNull());
    }

    void qcVerdict_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<QVector<double>>("energies");
        QTest::addColumn<QString>("innerEllipse");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("passed");
        const QVector<double> even = groups(10, 10, 10, 10);
        const QString tb =
            QStringLiteral("Wrong energy balance between the top and bottom parts of the image %1");
        const QString lr =
            QStringLiteral("Wrong energy balance between the left and right parts of the image %1");
        // Inner radius passes from 56 to 58 inclusive; outside that range the message shows the
        // radius cut to an integer, so 55.99 reads 55.
        QTest::newRow("radius 56") << 56.0 << even << "Passed"
                                   << "Passed" << true;
        QTest::newRow("radius 58") << 58.0 << even << "Passed"
                                   << "Passed" << true;
        QTest::newRow("radius 55.99") << 55.99 << even << "Wrong inner radius: 55"
                                      << "Passed" << false;
        QTest::newRow("radius 58.01") << 58.01 << even << "Wrong inner radius: 58"
                                      << "Passed" << false;
        // Balance is the difference over the mean of the two groups: top 5 and bottom 3 give 2 / 4
        // = 50%, and left 21 and right 19 give 2 / 20 = 10%. Both sit exactly at the limit and are
        // accepted.
        QTest::newRow("top/bottom 50, left/right 10") << 57.0 << groups(5, 3, 21, 19) << "Passed"
                                                      << "Passed" << true;
        // 5.01 against 3 gives 2.01 / 4.005, about 50.2%, which is shown as 50% but refused; the
        // message prints both means with two decimals.
        QTest::newRow("top/bottom above 50")
            << 57.0 << groups(5.01, 3, 21, 19) << "Passed" << tb.arg("50% (5.01/3.00)") << false;
        // 21.1 against 19 gives 2.1 / 20.05, about 10.5%, which is shown as 10% and refused.
        QTest::newRow("left/right above 10")
            << 57.0 << groups(5, 3, 21.1, 19) << "Passed" << lr.arg("10% (21.10/19.00)") << false;
        // With no image both means are 0, which is reported as 100%; the top/bottom check is the
        // one named, and the radius reads 0.
        QTest::newRow("no image yet") << 0.0 << QVector<double>() << "Wrong inner radius: 0"
                                      << tb.arg("100% (0.00/0.00)") << false;
    }

    void qcVerdict()
    {
        QFETCH(double, radius);
        QFETCH(QVector<double>, energies);
        QFETCH(QString, innerEllipse);
        QFETCH(QString, balance);
        QFETCH(bool, passed);
        FakeDialogChooser chooser;
        DeviceController controller(noTransports());
        DeviceConfigForm dialog(nullptr, &controller);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        FingerParam finger;
        // Rows without energies record no image, so the verdict runs on nothing.
        if (!energies.isEmpty()) {
            fillFinger(finger, energies, radius);
            controller.setFingerParameters(&finger);
            // Tag 0 still records the image for the QC verdict, although it does not update the
            // image tab labels.
            dialog.imageReady(0);
            controller.setFingerParameters(nullptr);
        }
        // The calibration label reads Passed in every row; the verdict is taken from the recorded
        // image.
        dialog.completeCalibration(true);
        QCOMPARE(text(&dialog, "QCCalibrationLabel"), QStringLiteral("Passed"));
        QCOMPARE(text(&dialog, "QCInnerEllipseLabel"), innerEllipse);
        QCOMPARE(text(&dialog, "QCEnergyBalanceLabel"), balance);
        // With no device parameters a passing check reports that they do not exist; a failed
        // verdict leaves that label empty and shows no message.
        if (passed) {
            QCOMPARE(text(&dialog, "QCChargeControlLabel"),
                     QStringLiteral("Parameters do not exist"));
            QCOMPARE(chooser.informations, QStringList { QStringLiteral("QC Check passed.") });
        } else {
            QCOMPARE(text(&dialog, "QCChargeControlLabel"), QString());
            QVERIFY(chooser.informations.isEmpty());
        }
        // Stop is disabled after every verdict.
        QVERIFY(!dialog.findChild<QToolButton *>(QStringLiteral("QCStopButton"))->isEnabled());
    }

    void qcStartForgetsEarlierImages()
    {
        FakeDialogChooser chooser;
        DeviceController controller(noTransports());
        DeviceConfigForm dialog(nullptr, &controller);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        FingerParam finger;
        // Radius 57 with even energies would pass, so the failing verdict below shows this image
        // was dropped at Start.
        fillFinger(finger, groups(10, 10, 10, 10), 57);
        controller.setFingerParameters(&finger);
        dialog.imageReady(0);
        controller.setFingerParameters(nullptr);
        // Without a device the calibrator ends the run at once; the verdict that follows judges
        // only what came since Start.
        dialog.on_QCStartButton_clicked();
        dialog.completeCalibration(true);
        QCOMPARE(text(&dialog, "QCInnerEllipseLabel"), QStringLiteral("Wrong inner radius: 0"));
        QVERIFY(chooser.informations.isEmpty());
    }

    void qcSetsChargeControl()
    {
        FakeDialogChooser chooser;
        DeviceController controller(noTransports());
        QObject owner;
        // With power12_volt at 120 and fb12_volt at 100, a passing verdict rewrites fb12_volt to
        // 119 and reports the new value.
        controller.parameters()->setParameters(
            { integerParameter(QStringLiteral("power12_volt"), 120, &owner),
              integerParameter(QStringLiteral("fb12_volt"), 100, &owner) });
        DeviceConfigForm dialog(nullptr, &controller);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        FingerParam finger;
        fillFinger(finger, groups(10, 10, 10, 10), 57);
        controller.setFingerParameters(&finger);
        dialog.imageReady(0);
        controller.setFingerParameters(nullptr);
        dialog.completeCalibration(true);
        QCOMPARE(controller.parameter(QStringLiteral("fb12_volt")).toInt(), 119);
        QCOMPARE(text(&dialog, "QCChargeControlLabel"), QStringLiteral("New value set: 119"));
        QCOMPARE(chooser.informations, QStringList { QStringLiteral("QC Check passed.") });
    }

    void failedCompletionKeepsTheRows()
    {
        DeviceController controller(noTransports());
        DeviceConfigForm dialog(nullptr, &controller);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        // The error text survives a failed completion, and no inner-ellipse verdict is written.
        dialog.errorCalibration(QStringLiteral("Device lost"));
        dialog.completeCalibration(false);
        QCOMPARE(text(&dialog, "QCCalibrationLabel"), QStringLiteral("Device lost"));
        QCOMPARE(text(&dialog, "QCInnerEllipseLabel"), QString());
    }

private:
    std::unique_ptr<DeviceTestEnv> m_env;
};

QTEST_MAIN(tst_DeviceConfigForm)
#include "tst_deviceconfigform.moc"
