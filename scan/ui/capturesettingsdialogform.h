/*
 * Holds one pointer for each widget, layout and action of the capture settings dialog, so the
 * dialog can reach any of them as a member once setupUi has built them. The declarations are
 * grouped by where the widgets sit: the ellipse tab, the image tab with its measurement labels,
 * the spectrum tab, then the boxes that follow. Every member starts as null and stays null until
 * setupUi runs, so none may be touched before that call, and retranslateUi needs the widgets
 * setupUi made.
 */
#pragma once

#include <QCoreApplication>

// Only pointers are held, so forward declarations are enough and a file that includes the form
// pulls in no widget headers.
class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widgets of the capture settings dialog, named as its code and its name-bound slots expect.
// setupUi builds them on the dialog; retranslateUi sets every fixed text again and leaves what
// the dialog put into the value labels, spin box and combo box.
class CaptureSettingsDialogForm
{
    // Gives the form a tr() whose translation context is CaptureSettingsDialog rather than the
    // form's own class name, so its fixed texts are looked up among the dialog's translations and
    // the two share one set.
    Q_DECLARE_TR_FUNCTIONS(CaptureSettingsDialog)

public:
    // Needs a live dialog; the members are assigned here, so calling it twice would overwrite the
    // pointers to the first set of widgets.
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QAction *actionShowOriginalImage = nullptr;
    QAction *actionShowOldPalette = nullptr;
    QAction *actionShowNewPalette = nullptr;
    QHBoxLayout *ParamsLayout = nullptr;
    QTabWidget *tabWidget = nullptr;

    QWidget *EllipseTab = nullptr;
    QVBoxLayout *EllipseTabLayout = nullptr;
    QWidget *ResultsToolBarWidget = nullptr;
    QRadioButton *AutoEllipseRadioButton = nullptr;
    QRadioButton *ManualEllipseRadioButton = nullptr;
    QToolButton *ShowSectorsEllipseButton = nullptr;
    QToolButton *ResetEllipseButton = nullptr;

    QWidget *ImageTab = nullptr;
    QToolButton *CopyToClipBoardButton = nullptr;
    QToolButton *SaveAsPictureButton = nullptr;
    QToolButton *ShowOriginalImageButton = nullptr;
    QToolButton *ShowOldPaletteButton = nullptr;
    QToolButton *ShowNewPaletteButton = nullptr;
    QToolButton *ShowSectorsButton = nullptr;
    QToolButton *ShowContoursButton = nullptr;
    QHBoxLayout *FPanelLayout = nullptr;
    QWidget *ParamsContainerWidget = nullptr;
    QLabel *ParamsTitleLabel = nullptr;
    QScrollArea *FPanelParamsSrollArea = nullptr;
    QWidget *BaseParamsWidget = nullptr;
    QFormLayout *formLayout_3 = nullptr;
    QLabel *MainImageSizeLabel = nullptr;
    QLabel *EllipseDimensionsLabel = nullptr;
    QLabel *InnerCircleRadiusLabel = nullptr;
    QLabel *MainAreaLabel = nullptr;
    QLabel *NormAreaLabel = nullptr;
    QLabel *MainEnergyLabel = nullptr;
    QLabel *MainMidIntensityLabel = nullptr;
    QLabel *InnerNoiseLabel = nullptr;
    QLabel *InnerNoisePercentLabel = nullptr;
    QLabel *InnerContourLengthLabel = nullptr;
    QLabel *InnerContourRadiusLabel = nullptr;
    QLabel *OuterContourLengthLabel = nullptr;
    QLabel *OuterContourRadiusLabel = nullptr;
    QLabel *CoeffEntropyLabel = nullptr;
    QLabel *OuterFormCoeffLabel = nullptr;

    QWidget *SpectrumTab = nullptr;
    QHBoxLayout *SpectrumLayout = nullptr;
    QWidget *SpectrumParamsContainerWidget = nullptr;
    QLabel *SpectrumParamsTitleLabel = nullptr;
    QWidget *SpectrumParamsWidget = nullptr;
    QLabel *SpectrumMaxIntesityLabel = nullptr;
    QLabel *SpectrumMinIntesityLabel = nullptr;
    QLabel *SpectrumMeanIntesityLabel = nullptr;
    QLabel *SpectrumPeakIntesityLabel = nullptr;
    QLabel *SpectrumWidthLabel = nullptr;
    QLabel *SpectrumHistogramIntesityLabel = nullptr;
    QLabel *SpectrumHistogramPixelCountLabel = nullptr;

    QGroupBox *groupBox = nullptr;
    QLabel *ChipIDLabel = nullptr;
    QLabel *SerialNumberLabel = nullptr;
    QSpinBox *EraseRadiusSpin = nullptr;
    QToolButton *GetImageButton = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QVBoxLayout *DeviceParametersLayout = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QComboBox *FPSComboBox = nullptr;
    QCheckBox *RecordVideoCheck = nullptr;
};
