#pragma once

#include "analysis/fingertype.h"
#include "scan/scanner.h"

#include <QDate>
#include <QWidget>

#include <memory>

class Calibrator;
class DeviceController;
class CustomMessageForm;
class FingerPanel;
class FingersGridWidget;
class GrabImagePreviewWidget;
class NewExpWidgetForm;
class QMenu;
class QTimer;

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

    // How long the page waits without a device before it says so (7000 ms).
    void setNoDeviceInterval(int msecs);

    const NewExpWidgetForm &form() const { return *ui; }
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

signals:
    void expEnded(bool iscalc, bool cancel);

public slots:
    void imageReceived(int index);
    void calibrationImageReceived(int currentScanId);
    void onEditFingerClicked(FingerType::Type finger);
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
    void bindScanner();
    void applyOfflineRestrictions();
    void updateScanMenus();
    // The grid of the current experiment type (full, stress or one finger), else null.
    FingersGridWidget *currentGrid() const;
    void showFingerImage(FingerPanel *panel);
    void setScannerFinger(int finger);
    bool handleKey(int key);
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
    QMenu *m_fingerMenu = nullptr;
    QMenu *m_ringFingerMenu = nullptr;
};
