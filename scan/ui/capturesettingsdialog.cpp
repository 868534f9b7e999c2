/*
 * Builds the capture settings dialog on the generated form and keeps its views in step with the
 * device controller. The constructor installs an exclusive palette group, the device parameters
 * editor, a finger panel, a histogram and an ellipse editor. It binds the ellipse mode and erase
 * radius controls both ways to the controller's EllipsePosSettings. Controller signals drive the
 * connection labels, the Get image button and imageReady. imageReady ignores frames under any
 * other scan id and fills the panel, the ellipse editor, the parameter labels and the spectrum
 * statistics from one FingerParam. The constructor also asks for a noise frame, so the views have
 * content without a device.
 */
#include "scan/ui/capturesettingsdialog.h"

#include "analysis/ellipse.h"
#include "analysis/histogram.h"
#include "core/textutils.h"
#include "data/fingerparam.h"
#include "data/spectrum.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ellipsepossettings.h"
#include "devicecontrol/ui/deviceparameterseditor.h"
#include "scan/ui/capturesettingsdialogform.h"
#include "scan/ui/ellipsepositionwidget.h"
#include "scan/ui/scanuihelpers.h"
#include "views/fingerpanel.h"
#include "views/fingerpaneltools.h"
#include "views/imagehistogramwidget.h"
#include "widgets/guihelpers.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Formats a value with two decimals through localeDecimal; every fractional label in imageReady
// goes through it.
QString real(double value)
{
    return localeDecimal(value, 2);
}

} // namespace

// A null controller falls back to DeviceController::instance(). setupUi must run first because it
// creates every ui pointer used below.
CaptureSettingsDialog::CaptureSettingsDialog(QWidget *parent, DeviceController *controller)
    : QDialog(parent)
    , ui(std::make_unique<CaptureSettingsDialogForm>())
    , m_controller(controller ? controller : DeviceController::instance())
{
    ui->setupUi(this);
    // Clears only the context help flag from the title bar and keeps the other window flags.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // An exclusive group lets only one of the three palette actions stay checked. Each tool button
    // takes its action as the default action, so the button's icon, text and check state follow
    // the action.
    m_paletteGroup = new QActionGroup(this);
    m_paletteGroup->setExclusive(true);
    m_paletteGroup->addAction(ui->actionShowOriginalImage);
    m_paletteGroup->addAction(ui->actionShowOldPalette);
    m_paletteGroup->addAction(ui->actionShowNewPalette);
    ui->ShowOriginalImageButton->setDefaultAction(ui->actionShowOriginalImage);
    ui->ShowOldPaletteButton->setDefaultAction(ui->actionShowOldPalette);
    ui->ShowNewPaletteButton->setDefaultAction(ui->actionShowNewPalette);

    // retranslateUi has already run inside setupUi, so windowTitle() returns "Capture settings"
    // here and the editor gets that title.
    m_parametersEditor = new DeviceParametersEditor(this, m_controller);
    m_parametersEditor->setWindowTitle(windowTitle());
    m_parametersEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->DeviceParametersLayout->addWidget(m_parametersEditor);

    // Index 0 puts the panel to the left of ParamsContainerWidget, which setupUi already placed in
    // FPanelLayout.
    m_panel = FingerPanel::create(this, FingerType::FINGER_1R);
    m_panel->setObjectName(QStringLiteral("FingerPanel"));
    m_panel->setShowFingerName(false);
    m_panel->setShowSectors(false);
    m_panel->setShowEllipse(true);
    m_panel->setStatSectorsMode(true);
    ui->FPanelLayout->insertWidget(0, m_panel);
    // The panel shows its own palette until the user picks one.
    const ImagePaletteOptions palette = m_panel->showImagePalette();
    ui->actionShowOriginalImage->setChecked(palette == ImagePaletteOriginal);
    ui->actionShowOldPalette->setChecked(palette == ImagePaletteOld);
    ui->actionShowNewPalette->setChecked(palette == ImagePaletteNew);

    m_histogram = new ImageHistogramWidget(this);
    m_histogram->setObjectName(QStringLiteral("Histogram"));
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A bar index from the histogram widget goes to histogramSelected, which shows its intensity
    // and pixel count.
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
            &CaptureSettingsDialog::histogramSelected);
    // Index 0 puts the histogram before the spectrum parameter column that setupUi added.
    ui->SpectrumLayout->insertWidget(0, m_histogram);

    // setupUi leaves the Image tab (index 1) current; the dialog opens on the ellipse tab instead.
    ui->tabWidget->setCurrentIndex(0);

    EllipsePosSettings *settings = m_controller->ellipsePosSettings();
    // The editor edits the controller's own settings object, so ellipse changes take effect there
    // at once. It gets the panel's sectors so both draw the same division.
    m_ellipseEditor = new EllipsePositionWidget(settings, QSize(370, 285), this);
    m_ellipseEditor->setObjectName(QStringLiteral("EllipseEditor"));
    m_ellipseEditor->setSectors(m_panel->sectors());
    ui->EllipseTabLayout->addWidget(m_ellipseEditor);

    // The value is capped at 1000, the spin box maximum. For example, a stored radius of 1500
    // shows as 1000.
    connect(settings, &EllipsePosSettings::eraseRadiusChanged, this, [this, settings] {
        ui->EraseRadiusSpin->setValue(int(qMin(settings->eraseRadius(), 1000u)));
    });
    // Both buttons feed setIsAuto, and a switch toggles both. Switching to manual sends false from
    // each; switching back sends true from each. These connections exist before the initial check
    // below, so choosing Manual for stored manual settings writes the same false back.
    connect(ui->AutoEllipseRadioButton, &QRadioButton::toggled, settings,
            &EllipsePosSettings::setIsAuto);
    connect(ui->ManualEllipseRadioButton, &QRadioButton::toggled, settings,
            [settings](bool checked) { settings->setIsAuto(!checked); });
    if (settings->isAuto())
        ui->AutoEllipseRadioButton->setChecked(true);
    else
        ui->ManualEllipseRadioButton->setChecked(true);
    // The spin box shows a stored radius within its range; the settings keep theirs until the
    // user changes the value.
    ui->EraseRadiusSpin->setValue(int(qMin(settings->eraseRadius(), 1000u)));
    // This is connected only after the initial setValue, so showing a capped radius does not
    // overwrite the stored one.
    connect(ui->EraseRadiusSpin, QOverload<int>::of(&QSpinBox::valueChanged), settings,
            [settings](int value) { settings->setEraseRadius(uint(value)); });
    connect(ui->ResetEllipseButton, &QToolButton::clicked, m_ellipseEditor,
            &EllipsePositionWidget::resetEllipse);

    // The lambda gives zoomToFit the editor image height in pixels at a candidate zoom. For
    // example, 480 at zoom 2 gives 960, measured against the screen height minus 100.
    const int limit = screenHeightFor(this) - 100;
    m_ellipseEditor->setScale(zoomToFit(
        m_ellipseEditor->scale(),
        [this](double zoom) { return qRound(m_ellipseEditor->image().height() * zoom); }, limit));

    // processConnection runs once by hand so the labels and the Get image button match the
    // controller's state before any signal arrives.
    connect(m_controller, &DeviceController::connectedChanged, this,
            &CaptureSettingsDialog::processConnection);
    connect(m_controller, &DeviceController::busyChanged, this,
            &CaptureSettingsDialog::processBusy);
    connect(m_controller, &DeviceController::imageReady, this, &CaptureSettingsDialog::imageReady);
    processConnection();
    // The noise frame carries ScanId, so imageReady accepts it like a requested capture.
    m_controller->injectNoiseFrame(ScanId);
}

CaptureSettingsDialog::~CaptureSettingsDialog() = default;

void CaptureSettingsDialog::addIntervals(const QStringList &intervals)
{
    ui->FPSComboBox->addItems(intervals);
}

void CaptureSettingsDialog::setIntervalIndex(int index)
{
    ui->FPSComboBox->setCurrentIndex(index);
}

int CaptureSettingsDialog::intervalIndex() const
{
    return ui->FPSComboBox->currentIndex();
}

void CaptureSettingsDialog::setRecordVideo(bool record)
{
    ui->RecordVideoCheck->setChecked(record);
}

bool CaptureSettingsDialog::recordVideo() const
{
    return ui->RecordVideoCheck->isChecked();
}

// Also refreshes the Get image button, because whether it is enabled depends on the connection as
// well as on busy.
void CaptureSettingsDialog::processConnection()
{
    if (m_controller->connected()) {
        ui->ChipIDLabel->setText(m_controller->chipId());
        ui->SerialNumberLabel->setText(m_controller->serialNumber());
    } else {
        ui->ChipIDLabel->setText(tr("Device not connected"));
        ui->SerialNumberLabel->clear();
    }
    processBusy();
}

void CaptureSettingsDialog::processBusy()
{
    // The button is enabled only while a device is connected and idle.
    ui->GetImageButton->setEnabled(m_controller->connected() && !m_controller->busy());
}

// Frames requested by other scan ids are ignored, and a frame without finger parameters leaves
// every view unchanged.
void CaptureSettingsDialog::imageReady(int currentScanId)
{
    if (currentScanId != ScanId)
        return;
    const FingerParam *params = m_controller->fingerParameters();
    if (!params)
        return;
    const QImage picture = m_controller->image();
    m_panel->setFingerParam(params);
    // The panel draws the frame with the filtered spectrum. The histogram widget below gets the
    // unfiltered one.
    m_panel->setImage(picture, params->spectrumFiltered()->spectrum(), true, true);
    // The conversion to quint8 keeps only the low 8 bits of the noise level.
    m_panel->setNoiseLevel(quint8(params->noiseLevel()));
    // The panel's sectors are handed to the ellipse editor again after each new frame so both stay
    // aligned.
    m_ellipseEditor->setSectors(m_panel->sectors());

    const Ellipse *ellipse = params->ellipse();
    // The frame's own size: without a device the controller knows none, yet the noise frame
    // has one.
    ui->MainImageSizeLabel->setText(
        QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
    ui->EllipseDimensionsLabel->setText(
        QStringLiteral("%1x%2").arg(real(ellipse->axisA()), real(ellipse->axisB())));
    // The inner circle radius is the shorter semi-axis. Axes 120.5 and 98.25 show 98.25, formatted
    // by locale.
    ui->InnerCircleRadiusLabel->setText(real(qMin(ellipse->axisA(), ellipse->axisB())));
    ui->MainAreaLabel->setText(localeInteger(params->area()));
    ui->NormAreaLabel->setText(real(params->normArea()));
    // Energy is intensity × 4 × 1e-6. An intensity of 2,500,000 shows 10.00, in the 10^-2 J unit
    // of the caption.
    ui->MainEnergyLabel->setText(real(params->intensity() * 4 * 1e-6));
    ui->MainMidIntensityLabel->setText(real(params->midIntensity()));
    ui->InnerNoiseLabel->setText(localeInteger(params->innerNoiseArea()));
    ui->InnerNoisePercentLabel->setText(real(params->innerNoiseAreaPercent()));
    ui->InnerContourLengthLabel->setText(real(params->innerContourLength()));
    ui->InnerContourRadiusLabel->setText(real(params->innerContourRadius()));
    ui->OuterContourLengthLabel->setText(real(params->outerContourLength()));
    ui->OuterContourRadiusLabel->setText(real(params->outerContourRadius()));
    ui->CoeffEntropyLabel->setText(real(params->coeffEntropy()));
    ui->OuterFormCoeffLabel->setText(real(params->outerFormCoeff()));
    // The column is fixed to the form's preferred width plus the width of "000", so longer values
    // still fit.
    const int extra = fontMetrics().horizontalAdvance(QStringLiteral("000"));
    ui->ParamsContainerWidget->setFixedWidth(ui->BaseParamsWidget->sizeHint().width() + extra);

    m_histogram->setHistogram(m_panel->colorTable(), params->spectrum()->spectrum());
    // The statistics come from the panel's histogram, not from the spectrum passed to the widget
    // above.
    const Histogram counts = m_panel->histogram();
    const int maximum = histogramMaxLevel(counts);
    const int minimum = histogramMinLevel(counts, false);
    ui->SpectrumMaxIntesityLabel->setText(localeInteger(maximum));
    ui->SpectrumMinIntesityLabel->setText(localeInteger(minimum));
    ui->SpectrumMeanIntesityLabel->setText(localeInteger(histogramMeanLevel(counts)));
    ui->SpectrumPeakIntesityLabel->setText(localeInteger(histogramModeLevel(counts, false)));
    // The width is maximum minus minimum. Levels 230 and 15 give 215.
    ui->SpectrumWidthLabel->setText(localeInteger(maximum - minimum));
    // Clears the selection labels to "No", because an index picked on the previous frame no longer
    // applies.
    histogramSelected(-1);
    m_histogram->setColorTable(m_panel->colorTable(), true);

    // The new values change the label widths, so the dialog resizes to its content and re-centres.
    m_ellipseEditor->setImage(picture);
    adjustSize();
    centerOnScreen(this);
}

void CaptureSettingsDialog::on_GetImageButton_clicked()
{
    m_controller->getImage(ScanId, -1);
}

// Only indexes 0–255 show values. Anything else, such as the -1 sent from imageReady, shows "No".
// The column is then refitted with two digits of slack.
void CaptureSettingsDialog::histogramSelected(int index)
{
    if (index >= 0 && index < 256) {
        ui->SpectrumHistogramIntesityLabel->setText(localeInteger(index));
        ui->SpectrumHistogramPixelCountLabel->setText(localeInteger(m_histogram->value(index)));
    } else {
        ui->SpectrumHistogramIntesityLabel->setText(tr("No"));
        ui->SpectrumHistogramPixelCountLabel->setText(tr("No"));
    }
    const int extra = fontMetrics().horizontalAdvance(QStringLiteral("00"));
    ui->SpectrumParamsContainerWidget->setFixedWidth(ui->SpectrumParamsWidget->sizeHint().width()
                                                     + extra);
}

// These on_<object>_<signal> slots are bound by connectSlotsByName at the end of setupUi. Renaming
// an object or slot silently unbinds them.
void CaptureSettingsDialog::on_ShowContoursButton_clicked(bool checked)
{
    m_panel->setShowContours(checked);
}

void CaptureSettingsDialog::on_CopyToClipBoardButton_clicked()
{
    copyFingerPanelToClipboard(m_panel);
}

void CaptureSettingsDialog::on_SaveAsPictureButton_clicked()
{
    saveFingerPanelAsPicture(this, m_panel);
}

void CaptureSettingsDialog::on_ShowSectorsButton_toggled(bool checked)
{
    m_panel->setShowSectors(checked);
}

void CaptureSettingsDialog::on_ShowSectorsEllipseButton_toggled(bool checked)
{
    m_ellipseEditor->setShowSectors(checked);
}

// The action group handles the exclusive check state; each trigger only forwards its mode to
// showPalette.
void CaptureSettingsDialog::on_actionShowOriginalImage_triggered()
{
    showPalette(ImagePaletteOriginal);
}

void CaptureSettingsDialog::on_actionShowOldPalette_triggered()
{
    showPalette(ImagePaletteOld);
}

void CaptureSettingsDialog::on_actionShowNewPalette_triggered()
{
    showPalette(ImagePaletteNew);
}

void CaptureSettingsDialog::showPalette(int mode)
{
    // The palette applies to the panel and the histogram together, so the spectrum colours match
    // the image.
    showFingerPanelPalette(m_panel, m_histogram, ImagePaletteOptions(mode));
}

void CaptureSettingsDialog::showEvent(QShowEvent *event)
{
    // The base class handles the event first; then the dialog fits its content and centres itself
    // on each show.
    QDialog::showEvent(event);
    adjustSize();
    centerOnScreen(this);
}
