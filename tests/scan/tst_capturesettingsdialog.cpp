/*
 * Tests CaptureSettingsDialog against a fresh emulator-backed DeviceController built for each test
 * but not connected. Images come from the controller's own frames or from injectImage with a
 * synthetic glow. injectImage's last argument reappears as imageReady's first, and a 0 there must
 * leave the dialog's figures and pictures untouched. The screen height the dialog sizes itself by
 * is fixed at 700 unless a test swaps it. Modal dialogs and file prompts are answered through
 * setDialogRunner and a DialogChooser subclass, and both are reset after use.
 */
#include "scannertestenv.h"
#include "analysis/ellipse.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ellipsepossettings.h"
#include "scan/ui/capturesettingsdialog.h"
#include "scan/ui/capturesettingsdialogform.h"
#include "scan/ui/ellipsepositionwidget.h"
#include "scan/ui/scanuihelpers.h"
#include "views/fingerpanel.h"
#include "views/imagehistogramwidget.h"
#include "widgets/dialogchooser.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

QImage glow()
{
    // Black 370×285 frame with a disc of radius 60 centred at (185, 142). Inside it, values run
    // 120–219 along the diagonals; the disc covers about 3.14 × 3600 ≈ 11300 pixels.
    QImage image(370, 285, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int d2 = (x - 185) * (x - 185) + (y - 142) * (y - 142);
            image.scanLine(y)[x] = d2 < 60 * 60 ? uchar(120 + (x + y) % 100) : 0;
        }
    }
    return image;
}

// Answers the save dialog with a fixed name and keeps the warnings.
class Chooser : public DialogChooser
{
public:
    // An empty name acts as a cancelled save.
    QString fileName;
    QStringList warnings;
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return fileName;
    }
    // Warnings are collected instead of shown, so tests can count them and read their text.
    void warning(QWidget *, const QString &, const QString &text) override
    {
        warnings.append(text);
    }
};

// Everything translated to "X" in the dialog's context.
class Everything : public QTranslator
{
public:
    // Every non-empty source text in the CaptureSettingsDialog context becomes "X". Other contexts
    // get a null QString, which Qt treats as no translation.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("CaptureSettingsDialog") && *sourceText
            ? QStringLiteral("X")
            : QString();
    }
    // Reports itself as non-empty even though no file was ever loaded.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestCaptureSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every dialog in this program sees a 700-pixel screen unless a test swaps the source.
        setScreenHeightSource([](QWidget *) { return 700; });
    }

    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        // The controller searches for the emulator but is not connected until a test sets the
        // preferred hardware.
        m_controller = std::make_unique<DeviceController>(scantest::emulatorOptions());
    }
    void cleanup()
    {
        m_controller.reset();
        m_env.reset();
        // The save test installs a chooser on its stack, so the pointer must not outlive it.
        DialogChooser::setCurrent(nullptr);
    }

    void opensWithTheNoiseFrameAndIgnoresScanZero()
    {
        CaptureSettingsDialog dialog(nullptr, m_controller.get());
        const auto &ui = dialog.form();
        QCOMPARE(ui.tabWidget->currentIndex(), 0);
        // Stays at the form's placeholder until the first frame arrives.
        QCOMPARE(ui.MainImageSizeLabel->text(), QStringLiteral("TextLabel"));
        QSignalSpy ready(m_controller.get(), &DeviceController::imageReady);
        QVERIFY(ready.wait(20000));
        // The controller's own first frame counts, with 1.
        QCOMPARE(ready.last().at(0).toInt(), 1);
        QCOMPARE(ui.MainImageSizeLabel->text(), QStringLiteral("370x285"));
        QCOMPARE(dialog.fingerPanel()->image().size(), QSize(370, 285));
        QVERIFY(ui.SpectrumMaxIntesityLabel->text().toInt() <= 20); // background noise only
        QCOMPARE(ui.SpectrumHistogramIntesityLabel->text(), QStringLiteral("No"));
        QCOMPARE(m_controller->image().size(), QSize(370, 285));

        // Remembered so the scan-zero injection below can be shown to change nothing.
        const QString area = ui.MainAreaLabel->text();
        const QImage shown = dialog.fingerPanel()->image();
        m_controller->injectImage(glow(), QDateTime::currentDateTime(), false, nullptr, 0);
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.last().at(0).toInt(), 0);
        QCOMPARE(ui.MainAreaLabel->text(), area);
        QCOMPARE(dialog.fingerPanel()->image(), shown);
        // The ellipse editor holds the same picture, converted to ARGB32 premultiplied.
        QCOMPARE(dialog.ellipseEditor()->image(),
                 shown.convertToFormat(QImage::Format_ARGB32_Premultiplied));

        m_controller->injectImage(glow(), QDateTime::currentDateTime(), false, nullptr, 1);
        QVERIFY(ready.wait(20000));
        // With 1 the glow counts: its disc exceeds 1000 pixels and its values exceed 100. The
        // width is max − min.
        QVERIFY(ui.MainAreaLabel->text().toInt() > 1000);
        QVERIFY(ui.SpectrumMaxIntesityLabel->text().toInt() > 100);
        QCOMPARE(ui.SpectrumWidthLabel->text().toInt(),
                 ui.SpectrumMaxIntesityLabel->text().toInt()
                     - ui.SpectrumMinIntesityLabel->text().toInt());
    }

    void ellipseModeFollowsTheRadioButtons()
    {
        EllipsePosSettings *settings = m_controller->ellipsePosSettings();
        settings->setIsAuto(false);
        CaptureSettingsDialog dialog(nullptr, m_controller.get());
        QVERIFY(dialog.form().ManualEllipseRadioButton->isChecked());
        QVERIFY(!settings->isAuto());
        // The radio buttons write the mode into the settings at once, without closing the dialog.
        dialog.form().AutoEllipseRadioButton->click();
        QVERIFY(settings->isAuto());
        dialog.form().ManualEllipseRadioButton->click();
        QVERIFY(!settings->isAuto());
    }

    void radiusIsShownClampedUntilChanged()
    {
        EllipsePosSettings *settings = m_controller->ellipsePosSettings();
        settings->setEraseRadius(5);
        CaptureSettingsDialog dialog(nullptr, m_controller.get());
        QSpinBox *spin = dialog.form().EraseRadiusSpin;
        // A stored radius of 5 is shown as 10, but the settings keep 5 until the spin box is
        // changed.
        QCOMPARE(spin->value(), 10);
        QCOMPARE(settings->eraseRadius(), 5u);
        spin->setValue(11);
        QCOMPARE(settings->eraseRadius(), 11u);
        // Reset restores a radius of 120 and an ellipse whose axis A is 57.
        dialog.form().ResetEllipseButton->click();
        QCOMPARE(settings->eraseRadius(), 120u);
        QCOMPARE(spin->value(), 120);
        QCOMPARE(settings->ellipse()->axisA(), 57.0);
    }

    void connectionShowsInTheCommonGroup()
    {
        CaptureSettingsDialog dialog(nullptr, m_controller.get());
        // Before connection the chip label reads "Device not connected", the serial number is
        // empty and Get Image is disabled.
        QCOMPARE(dialog.form().ChipIDLabel->text(), QStringLiteral("Device not connected"));
        QVERIFY(dialog.form().SerialNumberLabel->text().isEmpty());
        QVERIFY(!dialog.form().GetImageButton->isEnabled());
        m_controller->setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->connected(), 20000);
        QCOMPARE(dialog.form().ChipIDLabel->text(), m_controller->chipId());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.form().GetImageButton->isEnabled(), 20000);
        QSignalSpy ready(m_controller.get(), &DeviceController::imageReady);
        dialog.form().GetImageButton->click();
        // A click on Get Image yields a frame with flag 1.
        QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty() && ready.last().at(0).toInt() == 1, 20000);
    }

    void openerReadsIntervalAndVideoHoweverItCloses()
    {
        CaptureSettingsDialog dialog(nullptr, m_controller.get());
        dialog.addIntervals(
            { QStringLiteral("0.5 s"), QStringLiteral("1 s"), QStringLiteral("2 s") });
        dialog.setIntervalIndex(1);
        dialog.setRecordVideo(false);
        // Shows the dialog, changes interval and video, and closes it; closing returns Rejected.
        setDialogRunner([](QDialog *d) {
            d->show();
            auto *ui = static_cast<CaptureSettingsDialog *>(d);
            ui->form().FPSComboBox->setCurrentIndex(2);
            ui->form().RecordVideoCheck->setChecked(true);
            d->close(); // the window's close button
            return d->result();
        });
        // Even after a rejection, the dialog's getters report the new interval index and video
        // flag.
        QCOMPARE(execDialog(&dialog), int(QDialog::Rejected));
        setDialogRunner({});
        QCOMPARE(dialog.intervalIndex(), 2);
        QVERIFY(dialog.recordVideo());
        CaptureSettingsDialog empty(nullptr, m_controller.get());
        // Without any intervals added, the index is -1.
        QCOMPARE(empty.intervalIndex(), -1);
    }

    void zoomFitsTheScreen_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("zoom");
        // The editor scales by screen height: 400 gives 1, 700 gives 2, 1000 gives 3.
        QTest::newRow("700") << 700 << 2.0;
        QTest::newRow("1000") << 1000 << 3.0;
        QTest::newRow("400") << 400 << 1.0;
    }
    void zoomFitsTheScreen()
    {
        QFETCH(int, height);
        setScreenHeightSource([height](QWidget *) { return height; });
        CaptureSettingsDialog dialog(nullptr, m_controller.get());
        QTEST(dialog.ellipseEditor()->scale(), "zoom");
        // Back to 700 for later tests.
        setScreenHeightSource([](QWidget *) { return 700; });
    }

    void saveAsPictureReportsAFailedWrite()
    {
        // Removed with its contents when the test ends.
        QTemporaryDir dir;
        Chooser chooser;
        DialogChooser::setCurrent(&chooser);
        CaptureSettingsDialog dialog(nullptr, m_controller.get());
        QSignalSpy ready(m_controller.get(), &DeviceController::imageReady);
        QVERIFY(ready.wait(20000));
        chooser.fileName = dir.filePath(QStringLiteral("image.png"));
        dialog.form().SaveAsPictureButton->click();
        QVERIFY(chooser.warnings.isEmpty());
        QVERIFY(!QImage(chooser.fileName).isNull());
        // A folder that does not exist makes the write fail, which produces one warning naming the
        // file.
        chooser.fileName = dir.filePath(QStringLiteral("missing/folder/image.png"));
        dialog.form().SaveAsPictureButton->click();
        QCOMPARE(chooser.warnings.size(), 1);
        QVERIFY(chooser.warnings.first().contains(chooser.fileName));
        chooser.fileName.clear(); // cancelled
        dialog.form().SaveAsPictureButton->click();
        QCOMPARE(chooser.warnings.size(), 1);
    }

    void paletteActionsRecolourPanelAndHistogram()
    {
        CaptureSettingsDialog dialog(nullptr, m_controller.get());
        QSignalSpy ready(m_controller.get(), &DeviceController::imageReady);
        m_controller->injectImage(glow(), QDateTime::currentDateTime(), false, nullptr, 1);
        // Two frames: the controller's own and the injected glow.
        QTRY_VERIFY_WITH_TIMEOUT(ready.count() >= 2, 20000);
        dialog.form().actionShowOriginalImage->trigger();
        QCOMPARE(int(dialog.fingerPanel()->showImagePalette()), int(ImagePaletteOriginal));
        // The histogram's colour at 200 must follow the panel's colour table for each palette.
        QCOMPARE(dialog.histogram()->color(200),
                 QColor(dialog.fingerPanel()->colorTable().at(200)));
        dialog.form().actionShowOldPalette->trigger();
        QCOMPARE(int(dialog.fingerPanel()->showImagePalette()), int(ImagePaletteOld));
        QCOMPARE(dialog.histogram()->color(200),
                 QColor(dialog.fingerPanel()->colorTable().at(200)));
        QVERIFY(dialog.form().ShowOldPaletteButton->isChecked());
        dialog.form().ShowSectorsEllipseButton->click();
        QVERIFY(dialog.ellipseEditor()->showSectors());
        dialog.form().ShowContoursButton->click();
        QVERIFY(dialog.fingerPanel()->showContours());
    }

    void retranslationKeepsValues()
    {
        CaptureSettingsDialog dialog(nullptr, m_controller.get());
        // form() returns a const reference; retranslateUi needs it writable.
        auto &ui = const_cast<CaptureSettingsDialogForm &>(dialog.form());
        ui.MainAreaLabel->setText(QStringLiteral("1234"));
        Everything translator;
        QCoreApplication::installTranslator(&translator);
        ui.retranslateUi(&dialog);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("X"));
        QCOMPARE(ui.tabWidget->tabText(2), QStringLiteral("X"));
        QCOMPARE(ui.GetImageButton->text(), QStringLiteral("X"));
        QCOMPARE(ui.groupBox_3->title(), QStringLiteral("X"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_31"))->text(),
                 QStringLiteral("X"));
        QCOMPARE(ui.actionShowNewPalette->toolTip(), QStringLiteral("X"));
        // Fields holding values keep them through retranslation, and the histogram pixel count
        // stays "No".
        QCOMPARE(ui.MainAreaLabel->text(), QStringLiteral("1234"));
        QCOMPARE(ui.SpectrumHistogramPixelCountLabel->text(), QStringLiteral("No"));
    }

private:
    std::unique_ptr<DeviceTestEnv> m_env;
    // Reset before m_env in cleanup, since it was built inside that environment.
    std::unique_ptr<DeviceController> m_controller;
};

// The moc include is needed because the Q_OBJECT test class lives in this .cpp.
QTEST_MAIN(TestCaptureSettingsDialog)
#include "tst_capturesettingsdialog.moc"
