#pragma once

#include "analysis/fingertype.h"
#include "reports/ui/exportfingerparamsdialog.h"
#include "views/expwindow.h"

#include <QList>
#include <QStringList>

#include <functional>

class FingerPanel;
class FingersGridWidget;
class OneFingerStatPlot;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QStackedWidget;
class QToolBar;
class ViewFingerWindow;

// The result window of one-finger experiments: a strip with one panel per image of the series
// above a detail view of the chosen image (Fingers), and a plot of one property of every image,
// whole or of one sector (Statistics). It exports the images' parameters as a table and saves the
// strip and the plot as pictures. The panels' display options are kept in the settings group
// "ofwindowfinger" and carry over to the next experiment.
class OfWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit OfWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~OfWindow() override;

    // False, with everything shown kept, when a calculated experiment has no finger results.
    bool setDataFile(DataFile *dataFile) override;
    QToolBar *toolBar() override;

    FingersGridWidget *grid() const { return m_grid; }
    ViewFingerWindow *detail() const { return m_detail; }
    OneFingerStatPlot *statPlot() const { return m_statPlot; }

public slots:
    void fingerPanelClicked(FingerType::Type finger);
    void on_actionFingers_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_actionStatistics_triggered();
    void on_FingersSaveAsPictureButton_clicked();
    void on_StatSaveAsPictureButton_clicked();
    void on_FingersSaveAllPicturesButton_clicked();
    void viewFingerSectorSelected(int index);
    void actionShowOriginalImageTriggered();
    void actionShowOldPaletteTriggered();
    void actionShowNewPaletteTriggered();
    void showSectorsButton_toggled(bool checked);
    void showContoursButton_toggled(bool checked);
    void statComboSelected(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void showFingerDetails(FingerPanel *panel);
    // Changes every strip panel's display options and keeps them for the next experiment;
    // nothing while the detail view is being filled.
    void applyToPanels(const std::function<void(FingerPanel *)> &change);
    void saveFingerSettings();
    QStringList firstImageSectorNames() const;

    QToolBar *m_toolBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_fingersPage = nullptr;
    QWidget *m_statisticsPage = nullptr;
    QAction *m_actionFingers = nullptr;
    QAction *m_actionStatistics = nullptr;
    QAction *m_actionExport = nullptr;
    QLabel *m_header = nullptr;
    QComboBox *m_sectorCombo = nullptr;
    QComboBox *m_paramCombo = nullptr;
    QActionGroup *m_tabs = nullptr;
    FingersGridWidget *m_grid = nullptr;
    ViewFingerWindow *m_detail = nullptr;
    OneFingerStatPlot *m_statPlot = nullptr;
    bool m_imageMode = false;
    bool m_updating = false;
};

// Where the parameter table of one-finger experiments is written: the experiments' result table
// (DataFile::exportOneFinger) unless tests install a writer of their own (an empty one restores
// the result table).
void setOneFingerTableWriter(const OneFingerTableWriter &writer);

// The parameter export of one-finger experiments, shared with the comparison window: the export
// options (not asked with no sector names), then the table file, then the writer.
bool exportOneFingerParameters(QWidget *parent, const QString &defaultFileName,
                               const QList<DataFile *> &dataFiles, const QStringList &sectorNames);
