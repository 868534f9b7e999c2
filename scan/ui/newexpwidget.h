#pragma once

#include "analysis/fingertype.h"
#include "scan/scanner.h"

#include <QDate>
#include <QVector>
#include <QWidget>

#include <memory>

class ButtonAction;
class MirrorMenu;
class Calibrator;
class DeviceController;
class CustomMessageForm;
class FingerPanel;
class FingersGridWidget;
class GrabImagePreviewWidget;
class KeysKeeper;
class MultiPlotWidget;
class OneFingerStatPlot;
class NewExpWidgetForm;
class QMenu;
class QTimer;
class QToolButton;

// The capture page: one page per kind of experiment (environment, full scan, stress scan, one
// finger, calibration) over the note field. It owns the experiment's capture controller and
// calibration procedure and keeps every control in step with them and with the device
// controller: buttons call the controller, its property changes come back as slots. The main
// window hosts one online; the offline "New experiment" dialog hosts one offline.
class NewExpWidget : public QWidget
{
    Q_OBJECT

public:
    // A page on the given device controller (null: the program's).
    NewExpWidget(bool offline, QWidget *parent = nullptr, DeviceController *device = nullptr);
    ~NewExpWidget() override;

    // For the hosts.
    void setCardId(int cardId);
    void setUserName(const QString &name);
    void setUserSex(int sex);
    void setUserBirthday(const QDate &birthday);
    // The person's or environment's name on the four experiment pages.
    void setNameLabels(const QString &text);
    // Starts an experiment of the type (1, 2, 3, 4 or 8) and shows its page; any other type only
    // clears the note.
    void startExperimentPage(int type);
    bool isExperimentInProgress() const;

    // Sets the label on the last point of every plot and hands it to the controller.
    void addEnvironmentLabel(const QString &text);

    // Whether the environment plots follow a new point: always at intervals below 1 ms or of
    // 500 ms and more, else at every (500 / interval)-th point.
    static bool refreshesAt(int pointCount, int intervalMsecs);
    // The milliseconds of a series interval typed in seconds (to the nearest millisecond, as the
    // box's two decimals mean them).
    static int serieIntervalMsecs(double seconds);
    // An energy kept to two decimals, halves rounded toward positive infinity.
    static double twoDecimals(double value);

    // How long the page waits without a device before it says so (7000 ms).
    void setNoDeviceInterval(int msecs);

    const NewExpWidgetForm &form() const { return *ui; }
    // One action per button of the pages, in the pages' order, but for the scan buttons that
    // Space presses: the pages keep their buttons out of the Tab chain, so that Space stays with
    // the scan, and a host offers them in a menu (the calibration's Start and Reset too). Each
    // shows while its button does, and Cancel asks before it drops the experiment.
    const QList<ButtonAction *> &buttonActions() const { return m_buttonActions; }
    // Fills a host's capture menu: those actions, then the device choice.
    void fillCaptureMenu(MirrorMenu *menu) const;
    Scanner *scanner() const { return m_scanner; }
    Calibrator *calibrator() const { return m_calibrator; }
    FingersGridWidget *fullScanGrid() const { return m_fullScanGrid; }
    FingersGridWidget *stressGrid() const { return m_stressGrid; }
    FingersGridWidget *oneFingerGrid() const { return m_oneFingerGrid; }
    FingerPanel *calibrationPanel() const { return m_calibrationPanel; }
    GrabImagePreviewWidget *preview() const { return m_preview; }
    CustomMessageForm *noDevicePanel() const { return m_noDevicePanel; }
    CustomMessageForm *calibrationErrorPanel() const { return m_calibrationErrorPanel; }
    CustomMessageForm *cyclePausePanel() const { return m_cyclePausePanel; }
    CustomMessageForm *calculatingPanel() const { return m_calculatingPanel; }
    QMenu *fingerMenu() const { return m_fingerMenu; }
    QMenu *ringFingerMenu() const { return m_ringFingerMenu; }
    MultiPlotWidget *plots() const { return m_plots; }
    OneFingerStatPlot *statPlot() const { return m_statPlot; }
    const QVector<QVector<double>> &oneFingerValues() const { return m_oneFingerValues; }
    CustomMessageForm *recalculatingPanel() const { return m_recalculatingPanel; }

signals:
    void expEnded(bool iscalc, bool cancel);
    void environmentValuesReceived(int area, double midIntensity, int time, bool refresh);

public slots:
    void imageReceived(int index);
    void calibrationImageReceived(int currentScanId);
    void on_StartEStateButton_clicked();
    void on_StopEStateButton_clicked();
    void on_AddLabelEStateButton_clicked();
    void on_EnergyStateSettingsButton_clicked();
    void on_EState_OnlyGraphsButton_clicked();
    void on_OneFinger_ScanSerieButton_clicked();
    void on_OneFingerSelectFingerCombo_currentIndexChanged(int index);
    void oneFingerStatComboSelected(int index);
    void onEditFingerClicked(FingerType::Type finger);
    void onRemoveFingerClicked(FingerType::Type finger);
    void calibrationWorking();
    void waitingCalibrationChanged();
    void waitCalibration(int seconds);
    void calibrationProgressChanged();
    void completeCalibration(bool ok);
    void errorCalibration(const QString &error);
    void completeReset();
    void uploadCalibration();
    void endUploadCalibration();
    void downloadParams();
    void endDownloadParams();
    void on_DeviceInfoButton_clicked();
    void on_actionSelectDevice_triggered();
    void deviceConnected();
    void isError();
    void isErrorFingers();
    void canScan();
    void canStop();
    void canReset();
    void canAnalyze();
    void needToCalibrate();
    void prepare();
    void scanning();
    void serieChanged();
    void serieCounterChanged();
    void waiting();
    void waitSeconds();
    void onCancelButtonClicked();
    void onPreview();
    void setCurrentFinger(FingerType::Type finger);
    void currentFingerChanged();
    void startUploadFinger(int index);
    void endUploadFinger(int index, bool iserror);
    void panelStateChanged(int index, Scanner::FingerCheckState state);
    void beginCalculate();
    void endCalculate(bool error);
    void beginRecalcFingers();
    void endRecalcFingers(bool error);
    void autoCleanChanged();
    void autoCleanEnabledChanged();
    void cleanImagesEnabledChanged();
    void on_EnergyFanButton_clicked();
    void on_OneFingerFanButton_clicked();
    void on_ParamsFanButton_clicked();
    void updateFanButtons();
    void scanSpecificFinger();
    void processImportEvent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenus();
    void buildGrids();
    void buildCalibrationPanel();
    void buildEnvironment(bool offline);
    void buildOneFinger();
    void buildButtonActions();
    void environmentImage();
    void oneFingerImage(int index);
    void oneFingerUploadStarted(int index);
    // The sector names of the finger, or the 16 numbered sectors of an item.
    QStringList sectorNames(int finger) const;
    void rebuildSectorList();
    QString panelCaption(int number) const;
    // What the one-finger page asks the user to do: place the finger, or the item.
    static QString oneFingerInstruction();
    // A one-finger series keeps Analyze off until it holds the pictures the analysis needs: the
    // info line and the button's tool tip say how many those are and how many are taken.
    void showOneFingerNeed();
    static bool itemMode();
    void bindScanner();
    void applyOfflineRestrictions();
    void updateScanMenus();
    // The grid of the current experiment type (full, stress or one finger), else null.
    FingersGridWidget *currentGrid() const;
    void showFingerImage(FingerPanel *panel);
    void setScannerFinger(int finger);
    bool handleKey(int key);
    // The start or scan button of the page shown (environment, full scan, stress scan, one
    // finger); null on the others.
    QToolButton *scanButton() const;
    // The widget that takes the keys on the page shown: its scan or start button while that is
    // enabled; else, on the full-scan and stress pages, the fingers grid (its Space scans once
    // a device is there); else the page itself, which lets no key through to the note.
    QWidget *keysHome();
    QString cyclePauseText(int seconds) const;
    void setTransferState(bool busy, bool download);
    QList<CustomMessageForm *> messagePanels() const;

    std::unique_ptr<NewExpWidgetForm> ui;
    DeviceController *m_device;
    Calibrator *m_calibrator = nullptr;
    Scanner *m_scanner = nullptr;
    FingersGridWidget *m_fullScanGrid = nullptr;
    FingersGridWidget *m_stressGrid = nullptr;
    FingersGridWidget *m_oneFingerGrid = nullptr;
    FingerPanel *m_calibrationPanel = nullptr;
    GrabImagePreviewWidget *m_preview = nullptr;
    CustomMessageForm *m_noDevicePanel = nullptr;
    CustomMessageForm *m_calibrationErrorPanel = nullptr;
    CustomMessageForm *m_cyclePausePanel = nullptr;
    CustomMessageForm *m_calculatingPanel = nullptr;
    CustomMessageForm *m_recalculatingPanel = nullptr;
    QTimer *m_noDeviceTimer = nullptr;
    QList<ButtonAction *> m_buttonActions;
    QMenu *m_fingerMenu = nullptr;
    QMenu *m_ringFingerMenu = nullptr;
    MultiPlotWidget *m_plots = nullptr;
    OneFingerStatPlot *m_statPlot = nullptr;
    // Per entry of the sector combo (0 the whole image, i + 1 sector i), a value per image.
    QVector<QVector<double>> m_oneFingerValues;
    bool m_offline;
    // Keeps the keys out of the note unless the user puts them there; goes before the widgets.
    std::unique_ptr<KeysKeeper> m_keys;
};
