#pragma once

#include <QDialog>

class DateComboWidget;
class NewExpWidget;
class QAction;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QToolButton;

// "New experiment" for offline work: the person's (or environment's) name, birthday and sex and
// the scan kinds the account offers; a kind leads to an offline capture page, and a calculated
// experiment (or a successful calibration) brings the choice back with the person kept. Runs
// modally over the login window and deletes itself when closed; it refuses to close while an
// experiment or calibration runs.
class NewExperimentWindow : public QDialog
{
    Q_OBJECT

public:
    explicit NewExperimentWindow(QWidget *parent = nullptr);
    ~NewExperimentWindow() override;

    // Starts the experiment of the type after checking the person's data (not for calibration).
    void selectScanType(int type);
    int scanType() const { return m_scanType; }
    NewExpWidget *capturePage() const { return m_page; }
    DateComboWidget *birthdayEdit() const { return m_birthday; }

public slots:
    void expEnded(bool iscalc, bool cancel);
    void on_actionImportOldFiles_triggered();
    void on_FullScanButton_clicked();
    void on_QuickScanButton_clicked();
    void on_VarnikButton_clicked();
    void on_OneFingerScanButton_clicked();
    void on_CalibrationButton_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void buildMenuBar();
    void offerScanKinds();
    // The person's data for the capture page; false (with the reason shown) when it is refused.
    bool passPerson();

    NewExpWidget *m_page = nullptr;
    DateComboWidget *m_birthday = nullptr;
    int m_scanType = -1;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_selectModePage = nullptr;
    QWidget *m_experimentPage = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QRadioButton *m_maleButton = nullptr;
    QRadioButton *m_femaleButton = nullptr;
    QAction *m_importAction = nullptr;
};
