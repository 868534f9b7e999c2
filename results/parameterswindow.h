#pragma once

#include "analysis/fingertype.h"
#include "views/expwindow.h"

class FingersGridWidget;
class QAction;
class QActionGroup;
class QStackedWidget;
class QToolBar;
class QToolButton;
class SEBContainerWidget;

// The result window of a stress test, the scan of the two ring fingers: a page with the two
// finger pictures and a palette choice, and a page with the stress and energy bars of the
// analysis. The tool bar switches the pages and exports the values as a table; each page saves
// itself as a picture; a click on a finger opens it in the finger detail window. The palette
// carries over to the next experiment and the next run ("viewParams/palette").
class ParametersWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit ParametersWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~ParametersWindow() override;

    // Accepts every experiment the base accepts; pages without content (and the export unless
    // both pages are there) are hidden.
    bool setDataFile(DataFile *dataFile) override;
    QToolBar *toolBar() override;

    // Gives every finger panel that palette mode (0 original, 1 energy, 2 contrast).
    void setPanelsPalette(int mode);

    FingersGridWidget *fingersGrid() const { return m_fingersGrid; }
    SEBContainerWidget *sebContainer() const { return m_sebContainer; }
    QStackedWidget *stackedWidget() const { return m_stackedWidget; }
    QWidget *fingersTab() const { return m_fingersTab; }
    QWidget *analysisTab() const { return m_analysisTab; }

public slots:
    // Opens the finger in the detail window; nothing for a finger without results.
    void fingerPanelClicked(FingerType::Type finger);
    void on_actionFingers_triggered();
    void on_actionParameters_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_AnalysisSaveAsPictureButton_clicked();
    void on_FingersSaveAsPictureButton_clicked();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();

private:
    void buildForm();
    // The first panel's mode, which is the window's.
    int paletteMode() const;

    QAction *m_actionFingers = nullptr;
    QAction *m_actionParameters = nullptr;
    QAction *m_actionExport = nullptr;
    QAction *m_actionShowOriginalImage = nullptr;
    QAction *m_actionShowOldPalette = nullptr;
    QAction *m_actionShowNewPalette = nullptr;
    QToolBar *m_toolBar = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_stackedArea = nullptr; // the scroll area holding the stack
    QWidget *m_fingersTab = nullptr;
    QWidget *m_analysisTab = nullptr;
    QActionGroup *m_tabGroup = nullptr;
    SEBContainerWidget *m_sebContainer = nullptr;
    FingersGridWidget *m_fingersGrid = nullptr;
};
