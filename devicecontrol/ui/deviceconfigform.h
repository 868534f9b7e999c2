/*
 * Declares the service dialog that drives one camera controller and shows what it returns. The
 * dialog's own data sits in value members: a series results model, a filtered and an unfiltered
 * spectrum, a filtered and an unfiltered image, and the QC measurements. Widgets are reached
 * through raw pointers that start null. Public slots take button clicks, combo changes and
 * progress reports for connection, image capture, series, calibration and QC. The private build
 * and update helpers construct the tabs and redraw them from that stored state.
 */
#pragma once

#include "analysis/histogram.h"
#include "devicecontrol/ui/calcresultsmodel.h"

#include <QDialog>
#include <QImage>

// Only pointers to these types are declared here, so forward declarations are enough; the results
// model and histograms are held by value, which is why their headers are included.
class Calibrator;
class DeviceController;
class DeviceParametersEditor;
class FingerPanel;
class ImageHistogramWidget;
class IsolinePlot;
class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

// The service engineer's camera dialog: transport and unit choice, connection state, noise
// filter, device parameters, single test images and timed series with their statistics, the
// detail of one image (glow parameters, sector energies, spectrum, isolines) and the quality
// check on the metal test cylinder. Only images it asked for itself (tag 2) reach its tabs.
class DeviceConfigForm : public QDialog
{
    Q_OBJECT

public:
    // The request tag of the images this dialog asks for.
    static constexpr int RequestTag = 2;

    // A dialog of the given controller (null: the program's).
    explicit DeviceConfigForm(QWidget *parent = nullptr, DeviceController *controller = nullptr);
    ~DeviceConfigForm() override;

public slots:
    void processConnection();
    void processBusy();
    void imageReady(int currentScanId);
    void on_GetImageButton_clicked();
    void on_StartSerie_clicked();
    void isSerieChanged();
    void serieCounterChanged();
    void on_ReadParamsButton_clicked();
    void on_SerieResultsButton_clicked();
    void on_ExportSerieResultsButton_clicked();
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_ShowContoursButton_clicked(bool checked);
    void on_ShowImageCenterButton_clicked(bool checked);
    void updateImageCenter();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_ShowFilteredSpectrumButton_toggled(bool checked);
    void on_ShowNonFilteredImageButton_toggled(bool checked);
    void histogramSelected(int index);
    void on_HardwareCombo_currentTextChanged(const QString &text);
    void on_HardwareItemCombo_currentIndexChanged(int index);
    void refreshHardwareItems();
    void on_QCStartButton_clicked();
    void on_QCStopButton_clicked();
    void waitingCalibrationChanged();
    void waitCalibration(int seconds);
    void calibrationProgressChanged();
    void completeCalibration(bool ok);
    void errorCalibration(const QString &error);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    QWidget *buildImageTab();
    QWidget *buildSpectrumTab();
    QWidget *buildResultsTab();
    QWidget *buildQcTab();
    QWidget *buildDeviceColumn();
    // Builds a tool button in the given parent, taking an object name, a caption and an icon
    // reference.
    QToolButton *makeToolButton(QWidget *parent, const char *name, const QString &text,
                                const QString &icon);
    // Appends a captioned row to the given form layout and returns the value label, so callers can
    // keep it in one of the label members.
    QLabel *addValueRow(QFormLayout *form, QWidget *parent, const QString &caption,
                        const char *name);
    // Enables or disables the device column as a whole, so its controls can be locked or freed
    // together.
    void setDeviceColumnEnabled(bool enabled);
    void setQcRow(QLabel *label, const QString &text, const QColor &color);
    void updateSpectrum();
    void updateImage();
    void fitParamsColumn();

    DeviceController *m_controller;
    // Held by value, so the series results outlive any one image and stay available to the results
    // and export slots.
    CalcResultsModel m_results;
    // Unfiltered and filtered spectra are stored side by side; the ShowFilteredSpectrum toggle
    // slot selects which one updateSpectrum shows.
    Histogram m_spectrum {};
    Histogram m_spectrumFiltered {};
    // The same pairing holds for images: the ShowNonFilteredImage toggle slot chooses between them
    // before updateImage redraws.
    QImage m_image;
    QImage m_imageFiltered;
    // The QC measurements of the last announced image: sector-group energies and inner radius.
    double m_qcTop = 0;
    double m_qcBottom = 0;
    double m_qcLeft = 0;
    double m_qcRight = 0;
    double m_qcInnerRadius = 0;

    // Every widget pointer starts null, so each must be assigned while the form is built before
    // any slot uses it.
    QTabWidget *m_tabs = nullptr;
    FingerPanel *m_panel = nullptr;
    FingerPanel *m_qcPanel = nullptr;
    ImageHistogramWidget *m_histogram = nullptr;
    IsolinePlot *m_isoline = nullptr;
    DeviceParametersEditor *m_parametersEditor = nullptr;
    Calibrator *m_calibrator = nullptr;

    QWidget *m_imageTab = nullptr;
    QWidget *m_spectrumTab = nullptr;
    // Each of the image and spectrum tabs has a container and a parameters widget; fitParamsColumn
    // is the helper declared for sizing that column.
    QWidget *m_paramsContainer = nullptr;
    QWidget *m_paramsWidget = nullptr;
    QWidget *m_spectrumParamsContainer = nullptr;
    QWidget *m_spectrumParamsWidget = nullptr;
    // One action for each of the three image display slots: original image, old palette and new
    // palette.
    QAction *m_actionOriginal = nullptr;
    QAction *m_actionOldPalette = nullptr;
    QAction *m_actionNewPalette = nullptr;
    QToolButton *m_showNonFiltered = nullptr;
    QToolButton *m_showFilteredSpectrum = nullptr;
    // The image-centre spin boxes belong with updateImageCenter and the ShowImageCenter button.
    QSpinBox *m_centerX = nullptr;
    QSpinBox *m_centerY = nullptr;

    // Value labels for one image's detail: size, ellipse and circles, area, energy, radii,
    // entropy, form and the sector energies with their top/bottom and left/right ratios.
    QLabel *m_imageSizeLabel = nullptr;
    QLabel *m_ellipseLabel = nullptr;
    QLabel *m_innerCircleLabel = nullptr;
    QLabel *m_areaLabel = nullptr;
    QLabel *m_normAreaLabel = nullptr;
    QLabel *m_energyLabel = nullptr;
    QLabel *m_midIntensityLabel = nullptr;
    QLabel *m_innerLengthLabel = nullptr;
    QLabel *m_innerRadiusLabel = nullptr;
    QLabel *m_outerLengthLabel = nullptr;
    QLabel *m_outerRadiusLabel = nullptr;
    QLabel *m_entropyLabel = nullptr;
    QLabel *m_formLabel = nullptr;
    QLabel *m_topLabel = nullptr;
    QLabel *m_bottomLabel = nullptr;
    QLabel *m_leftLabel = nullptr;
    QLabel *m_rightLabel = nullptr;
    QLabel *m_topBottomLabel = nullptr;
    QLabel *m_leftRightLabel = nullptr;

    // Value labels for the spectrum statistics: extremes, mean, peak, width and the intensity and
    // count at a position.
    QLabel *m_maxLabel = nullptr;
    QLabel *m_minLabel = nullptr;
    QLabel *m_meanLabel = nullptr;
    QLabel *m_peakLabel = nullptr;
    QLabel *m_widthLabel = nullptr;
    QLabel *m_positionIntensityLabel = nullptr;
    QLabel *m_positionCountLabel = nullptr;

    QToolButton *m_exportButton = nullptr;
    QTableView *m_serieTable = nullptr;

    // Widgets of the QC tab; the calibration slots report waiting, progress, completion and errors
    // through the message label and progress bar.
    QToolButton *m_qcStart = nullptr;
    QToolButton *m_qcStop = nullptr;
    QLabel *m_calibrationMessage = nullptr;
    QProgressBar *m_qcProgress = nullptr;
    QGroupBox *m_qcResults = nullptr;
    // setQcRow writes one of these verdict labels, taking its text and colour.
    QLabel *m_qcCalibrationLabel = nullptr;
    QLabel *m_qcInnerEllipseLabel = nullptr;
    QLabel *m_qcEnergyBalanceLabel = nullptr;
    QLabel *m_qcChargeControlLabel = nullptr;

    // The device column holds the transport and unit combos, connection and identity labels, the
    // noise filter, and the capture and series controls.
    QWidget *m_deviceColumn = nullptr;
    QComboBox *m_hardwareCombo = nullptr;
    QComboBox *m_hardwareItemCombo = nullptr;
    QLabel *m_connectingLabel = nullptr;
    QLabel *m_chipIdLabel = nullptr;
    QLabel *m_serialLabel = nullptr;
    QCheckBox *m_fixedNoiseCheck = nullptr;
    QSpinBox *m_noiseSpin = nullptr;
    QToolButton *m_getImageButton = nullptr;
    QToolButton *m_readParamsButton = nullptr;
    QSpinBox *m_serieImagesSpin = nullptr;
    QSpinBox *m_serieIntervalSpin = nullptr;
    QToolButton *m_startSerieButton = nullptr;
    QToolButton *m_stopSerieButton = nullptr;
    // The series counter label goes with the serieCounterChanged slot.
    QLabel *m_serieCounterLabel = nullptr;
    QToolButton *m_serieResultsButton = nullptr;
};
