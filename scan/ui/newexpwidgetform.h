/*
 * Declares the plain holder of the capture page's widgets. Every pointer starts null and is only
 * set once setupUi runs, so the page may use none of them before that call. The page's code
 * reaches the widgets through these public fields. The four private builders each return one page
 * for stackedWidget, and one builder serves both the full-scan and the stress-scan page. Tool
 * buttons whose names match the page's "on_" slots are bound by name, so renaming either side
 * silently breaks the binding.
 */
#pragma once

#include <QCoreApplication>

class InformationLabel;
class ProgressIndicator;
class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widgets of the capture page: five stacked pages (environment, full scan, stress scan, one
// finger, calibration) above the note field, named as the page's code and its name-bound slots
// expect. setupUi builds them on the page, sets the fixed and the translated texts, shows the
// one-finger page and binds the page's "on_" slots by name.
class NewExpWidgetForm
{
    // This makes tr() use the "NewExpWidget" context, so the form's texts share one translation
    // context with the page class rather than using the form's own name.
    Q_DECLARE_TR_FUNCTIONS(NewExpWidget)

public:
    // The pages of stackedWidget.
    enum Page {
        // The explicit numbers are stackedWidget indices, so they must follow the order in which
        // setupUi adds the pages; changing one order without the other would show the wrong page.
        EnergyStatePage = 0,
        EnergyPage = 1,
        ParamsPage = 2,
        OneFingerPage = 3,
        CalibrationPage = 4
    };

    // The page becomes the parent of everything built here, and every field below is filled by
    // this call.
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout = nullptr;
    // The page's general message label, placed above the stacked pages.
    InformationLabel *ErrorLabel = nullptr;
    InformationLabel *WarningCalibrationLabel = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *ExpcommentWidget = nullptr;
    QPlainTextEdit *CommentsTextEdit = nullptr;
    QAction *actionSelectDevice = nullptr;

    // Environment.
    QWidget *EnergyStatePageWidget = nullptr;
    QVBoxLayout *EnergyStatePageLayout = nullptr;
    QLabel *VarnikLabel = nullptr;
    QLabel *EnvironmentUserNameLabel = nullptr;
    QToolButton *VarnikImportButton = nullptr;
    QToolButton *StartEStateButton = nullptr;
    QToolButton *StopEStateButton = nullptr;
    QToolButton *EnergyStateSettingsButton = nullptr;
    QToolButton *AddLabelEStateButton = nullptr;
    QToolButton *EState_OnlyGraphsButton = nullptr;
    QToolButton *EState_CancelButton = nullptr;
    QLabel *EStateWaitLabel = nullptr;
    QLabel *ViewEStateTimerLabel = nullptr;
    // The row that buildEnvironment fills, either with the environment plots when online or with
    // the offline notice instead.
    QHBoxLayout *PlotsLayout = nullptr;

    // Full scan.
    QWidget *EnergyPageWidget = nullptr;
    QVBoxLayout *EnergyPageLayout = nullptr;
    QLabel *EnergyLabel = nullptr;
    QLabel *FullScanUserNameLabel = nullptr;
    QToolButton *EnergyFanButton = nullptr;
    QToolButton *EnergyImportButton = nullptr;
    QLabel *Energy_InfoLabel = nullptr;
    QLabel *EnergyErrorFingersLabel = nullptr;
    QToolButton *Energy_GetDataButton = nullptr;
    QWidget *Energy_WaitPanel = nullptr;
    ProgressIndicator *Energy_WaitProgress = nullptr;
    QLabel *Energy_WaitLabel = nullptr;
    QCheckBox *Energy_AutoCleanCheck = nullptr;
    QToolButton *Energy_CleanButton = nullptr;
    QToolButton *Energy_EllipseUpButton = nullptr;
    QToolButton *Energy_NextButton = nullptr;
    QToolButton *EnergyResetButton = nullptr;
    QToolButton *Energy_CancelButton = nullptr;

    // Stress scan.
    QWidget *ParamsPageWidget = nullptr;
    QVBoxLayout *ParamsPageLayout = nullptr;
    QLabel *StressTestLabel = nullptr;
    QLabel *StressTestScanUserNameLabel = nullptr;
    QToolButton *ParamsFanButton = nullptr;
    QToolButton *ParamsImportButton = nullptr;
    QLabel *Params_InfoLabel = nullptr;
    QLabel *ParamsErrorFingersLabel = nullptr;
    QToolButton *Params_GetDataButton = nullptr;
    QWidget *Params_WaitPanel = nullptr;
    ProgressIndicator *Params_WaitProgress = nullptr;
    QLabel *Params_WaitLabel = nullptr;
    QCheckBox *Params_AutoCleanCheck = nullptr;
    QToolButton *Params_CleanButton = nullptr;
    QToolButton *Params_EllipseUpButton = nullptr;
    QToolButton *Params_NextButton = nullptr;
    QToolButton *Params_ResetButton = nullptr;
    QToolButton *Params_CancelButton = nullptr;

    // One finger.
    QWidget *OneFingerPageWidget = nullptr;
    QVBoxLayout *OneFingerPageLayout = nullptr;
    // This is not the layout that gets the statistics plot; buildOneFinger adds that plot to
    // OneFingerPageLayout.
    QVBoxLayout *OneFingerLayout = nullptr;
    QLabel *OneFingerLabel = nullptr;
    QLabel *OneFingerUserNameLabel = nullptr;
    QToolButton *OneFingerFanButton = nullptr;
    QToolButton *OneFingerImportButton = nullptr;
    QWidget *OneFingerSelectFingerWidget = nullptr;
    // buildOneFinger fills this combo with ten fingers and stores each finger number as item data,
    // which the finger-change slot reads back.
    QComboBox *OneFingerSelectFingerCombo = nullptr;
    QLabel *OneFinger_InfoLabel = nullptr;
    QToolButton *OneFinger_GetDataButton = nullptr;
    // The series controls are shown only in item mode; otherwise buildOneFinger hides them.
    QToolButton *OneFinger_ScanSerieButton = nullptr;
    QToolButton *OneFinger_StopSerieButton = nullptr;
    QWidget *OneFinger_SeriePanel = nullptr;
    // Shows "counter/max" while a one-finger series runs, and is visible only during a series.
    QLabel *OneFinger_ImageNumLabel = nullptr;
    // This spin box gives the number of images in a series, and the next one gives the interval in
    // seconds between them.
    QSpinBox *OneFinger_NumImagesEdit = nullptr;
    QDoubleSpinBox *OneFinger_IntervalEdit = nullptr;
    QWidget *OneFinger_WaitPanel = nullptr;
    ProgressIndicator *OneFinger_WaitProgress = nullptr;
    QLabel *OneFinger_WaitLabel = nullptr;
    QCheckBox *OneFinger_AutoCleanCheck = nullptr;
    QToolButton *OneFinger_CleanButton = nullptr;
    QToolButton *OneFinger_NextButton = nullptr;
    // Wired to the same handler as the environment settings button, so both pages change the same
    // capture interval.
    QToolButton *OneFingerSettingsButton = nullptr;
    QToolButton *OneFinger_ResetButton = nullptr;
    QToolButton *OneFinger_CancelButton = nullptr;
    QWidget *OneFinger_SelectSectorContainer = nullptr;
    // Index 0 is the whole image, and index n is sector n-1.
    QComboBox *OneFingerSelectSectorCombo = nullptr;

    // Calibration.
    QWidget *CalibrationPageWidget = nullptr;
    QVBoxLayout *CalibrationVerticalLayout = nullptr;
    QToolButton *DeviceInfoButton = nullptr;
    QLabel *Calibration_InfoLabel = nullptr;
    QToolButton *Calibration_StartButton = nullptr;
    QToolButton *Calibration_ResetButton = nullptr;
    QToolButton *Calibration_StopButton = nullptr;
    QToolButton *Calibration_CancelButton = nullptr;
    QLabel *CalibrationImagePreviewLabel = nullptr;
    QWidget *CalibrationProgressWidget = nullptr;
    QLabel *Calibration_WaitLabel = nullptr;
    QProgressBar *CalibrationProgressBar = nullptr;
    QWidget *Calibration_WaitPanel = nullptr;
    ProgressIndicator *Calibration_WaitProgress = nullptr;

private:
    // Each builder creates its page under the given parent and fills that page's fields.
    QWidget *buildEnvironmentPage(QWidget *parent);
    // One builder serves both finger pages, which have matching sets of fields; stress picks the
    // stress-scan set.
    QWidget *buildFingerPage(QWidget *parent, bool stress);
    QWidget *buildOneFingerPage(QWidget *parent);
    QWidget *buildCalibrationPage(QWidget *parent);
};
