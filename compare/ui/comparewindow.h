#pragma once

#include "widgets/toolbartabinfo.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class AuraDetailsWidget;
class AuraWidget;
class BalanceWidget;
class BarChartWidget;
class ChakraWidget;
class CompareFieldsWidget;
class DataFile;
class DiagramWidget;
class DoshasWidget;
class EnergyBalancePlot;
class EnergyCompareReport;
class EnvironmentCloudWidget;
class LegendWidget;
class LifestyleCompareWidget;
class MenuButtonAction;
class MonWindow;
class NeuroReport;
class OverlayWidget;
class QAction;
class QActionGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QPlotWidget;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class RadarDiagramWidget;
class SEBContainerWidget;
class ViewFingerWindow;

// The comparison window: the experiments of one type from the compare list side by side, one
// colour and legend row each. Environment scans get plots, bar charts and a cloud; full scans a
// page per view behind a tab bar whose order and visibility the user stores ("viewCompare/tabs");
// stress tests the analysis bars; one-finger scans a statistics plot of one finger property. The
// account's "view" options remove the tabs, buttons and charts it does not offer. Built once and
// reused: every loadExperiments refills the views of its type from scratch.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CompareWindow(QWidget *parent = nullptr);
    ~CompareWindow() override;

    // The tabs on the bar, in its order, for the settings dialog.
    QList<ToolBarTabInfo> tabList() const;
    // The tabs the account's window has on its bar before any stored order applies, in the bar's
    // own order and with its texts (the chakra tab's after the view: nervous centres or chakras):
    // the same list the window makes its bar from, for the settings dialog while no window is made.
    static QList<ToolBarTabInfo> availableTabs(bool nervousCenters);
    // Reads the stored tab order and visibility and applies it; damaged data changes nothing.
    void applyTabSettings();
    // The chakra view's settings shared with the other windows ("chakrawidget").
    void reloadChakraSettings();

    // Loads every experiment of the compare list from the download cache and fills the views of
    // the type (1 environment, 2 full scan, 4 stress test, 8 one finger). The window takes no
    // input meanwhile; a call made while a load runs is refused. Rows without a cached or
    // readable file are left out.
    void loadExperiments(int type);

    // The energy diagram's caption for a summary value; empty (hidden) when it rounds below 0.
    static QString energyReserveCaption(double hs);

    // The clock that dates the proposed file names and document titles (the local time unless a
    // test sets one; null restores it).
    void setClock(const std::function<QDateTime()> &clock);
    // "<title> <yyyy-MM-dd hh_mm><suffix>.<extension>" at the clock's time; the title may carry
    // account texts, so it is made safe for a file name first.
    QString exportFileName(const QString &title, const QString &extension,
                           const QString &suffix = QString()) const;

    int comparedType() const { return m_comparedType; }
    const QList<DataFile *> &experiments() const { return m_experiments; }
    bool isLoading() const { return m_loading; }

signals:
    void backClicked();
    // One step of loading is about to read a row; the cover shows its text.
    void loadingProgress(const QString &text);

public slots:
    void on_ReturnButton_clicked();
    void on_actionLifestyle_triggered();
    void on_actionCompare_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_actionDoshas_triggered();
    void on_actionEnneagram_triggered();
    void on_actionAnalysis_triggered();
    void on_actionBalance_triggered();
    void on_actionDiagram_J_triggered();
    void on_actionDiagram_S_triggered();
    void on_actionFingers_triggered();
    void on_actionGraphs_triggered();
    void on_actionNeurodynamic_triggered();
    void on_EnPlotsButton_clicked();
    void on_EnChartsButton_clicked();
    void on_EnCloudButton_clicked();

    void currentAuraSelectionChanged(int finger, int sector);
    void clickedOnAuraSector(int finger, int sector);
    void onClickOnDiagram(const QString &name, double value, int finger, int sector);
    void currentDiagramILegendRowChanged(int currentrow);
    void currentBalanceLegendRowChanged(int currentrow);
    void currentFingersLegendRowChanged(int currentrow);
    void clickedOnEnneagram(int index);
    void updateChakraCaptions();

    void ofStatComboSelected(int index);
    void on_OfStatAnalysisButton_toggled(bool checked);

    // The page shown as a PNG picture.
    void on_SaveAsPictureButton_clicked();
    // The compared experiments as a CSV or XLSX table.
    void on_actionParametersExport_to_CSV_triggered();
    // The parameter print-out of a full-scan comparison in a document window.
    void on_actionPrintParameters_triggered();
    // The comparison report of a full-scan comparison, with the modules the user picks.
    void on_ReportButton_clicked();
    // The statistics window over a copy of the environment plots, without their labels.
    void on_StatisticsButton_clicked();

private:
    void buildForm();
    QWidget *buildEnvPage();
    QWidget *buildEnFieldPage();
    QWidget *buildOfPage();
    void setupViews();
    void setupEnvironmentViews();
    void setupFullScanViews();
    void applyAccountOptions();
    void createEnvironmentChartGroup(const QString &title, LegendWidget *legend, QGridLayout *grid,
                                     int index);
    void showFieldPage(QWidget *page, QWidget *focus);
    void setEnvironmentSubPage(int index);

    // Loads row's experiment from the cache; null when it is not there or does not load.
    DataFile *loadRow(int row);
    void loadEnvironment(int rows);
    void loadFullScan(int rows);
    void loadStressTests(int rows);
    void loadOneFinger(int rows);
    void showProgress(int row, int rows);
    void addFullScanExperiment(int k, DataFile *file);
    void finishFullScan();
    void updateNeurodynamic();
    void openFingerView(int index, int finger, int sector);
    QString displayName(int index) const;
    QString stampText() const;
    // Renders the pictures of the report's selected modules from the views, leaving every view
    // as it was.
    void addReportPictures(EnergyCompareReport *report);

    // Form
    QStackedWidget *m_typePages = nullptr;
    QWidget *m_envPage = nullptr;
    QWidget *m_enFieldPage = nullptr;
    QWidget *m_analysisPage = nullptr;
    QWidget *m_ofPage = nullptr;
    QToolButton *m_returnButton = nullptr;
    QToolButton *m_saveAsPictureButton = nullptr;
    QToolButton *m_reportButton = nullptr;
    QToolButton *m_saveAsCsvButton = nullptr;
    QToolButton *m_statisticsButton = nullptr;
    QToolButton *m_enPlotsButton = nullptr;
    QToolButton *m_enChartsButton = nullptr;
    QToolButton *m_enCloudButton = nullptr;
    QStackedWidget *m_envPages = nullptr;
    QToolBar *m_fieldToolBar = nullptr;
    QStackedWidget *m_fieldPages = nullptr;
    QWidget *m_comparePage = nullptr;
    QWidget *m_lifestylePage = nullptr;
    QWidget *m_auraPage = nullptr;
    QWidget *m_chakraPage = nullptr;
    QWidget *m_enAnalysisPage = nullptr;
    QWidget *m_diagramPage = nullptr;
    QWidget *m_diagramIPage = nullptr;
    QWidget *m_balancePage = nullptr;
    QWidget *m_fingersPage = nullptr;
    QWidget *m_graphsPage = nullptr;
    QWidget *m_neurodynamicPage = nullptr;
    QWidget *m_doshasPage = nullptr;
    QWidget *m_enneagramPage = nullptr;
    QTabWidget *m_fingersTab = nullptr;
    QGridLayout *m_graphsGrid = nullptr;
    QTextEdit *m_neurodynamicsContent = nullptr;
    QLabel *m_diagramLegendLabel = nullptr;
    QLabel *m_diagramILegendLabel = nullptr;
    QComboBox *m_ofSectorCombo = nullptr;
    QComboBox *m_ofParamCombo = nullptr;
    QToolButton *m_ofAnalysisButton = nullptr;

    // Tab actions, in the order of the bar
    QAction *m_actionLifestyle = nullptr;
    QAction *m_actionCompare = nullptr;
    QAction *m_actionEnergyField = nullptr;
    QAction *m_actionChakras = nullptr;
    QAction *m_actionDoshas = nullptr;
    QAction *m_actionEnneagram = nullptr;
    QAction *m_actionAnalysis = nullptr;
    QAction *m_actionBalance = nullptr;
    QAction *m_actionDiagramJ = nullptr;
    QAction *m_actionDiagramS = nullptr;
    QAction *m_actionFingers = nullptr;
    QAction *m_actionGraphs = nullptr;
    QAction *m_actionNeurodynamic = nullptr;
    QAction *m_actionPrintParameters = nullptr;
    QAction *m_actionExport = nullptr;
    QActionGroup *m_tabActionGroup = nullptr;
    MenuButtonAction *m_parametersMenuAction = nullptr;

    // Views
    MonWindow *m_envPlotView = nullptr;
    LegendWidget *m_envPlotLegend = nullptr;
    QWidget *m_envChartsWidget = nullptr;
    LegendWidget *m_envChartsLegend = nullptr;
    QList<QVector<BarChartWidget *>> m_envChartGroups;
    EnvironmentCloudWidget *m_cloudWidget = nullptr;
    LegendWidget *m_cloudLegend = nullptr;
    CompareFieldsWidget *m_fieldProjections = nullptr;
    SEBContainerWidget *m_stressBars = nullptr;
    SEBContainerWidget *m_analysisBars = nullptr;
    AuraWidget *m_auraWidget = nullptr;
    AuraDetailsWidget *m_auraDetails = nullptr;
    ChakraWidget *m_chakraWidget = nullptr;
    QToolButton *m_coloredViewButton = nullptr;
    QToolButton *m_nervousCentersButton = nullptr;
    EnergyBalancePlot *m_energyBalancePlot = nullptr;
    DiagramWidget *m_areaDiagram = nullptr;
    DiagramWidget *m_energyDiagram = nullptr;
    QLabel *m_energyReserveLabel = nullptr;
    BalanceWidget *m_balanceWidget = nullptr;
    LegendWidget *m_balanceLegend = nullptr;
    QList<ViewFingerWindow *> m_fingerViews;
    LegendWidget *m_fingersLegend = nullptr;
    BarChartWidget *m_leftEnergyChart = nullptr;
    BarChartWidget *m_frontEnergyChart = nullptr;
    BarChartWidget *m_rightEnergyChart = nullptr;
    BarChartWidget *m_chakraAlignmentChart = nullptr;
    LegendWidget *m_graphsLegend = nullptr;
    QPlotWidget *m_ofStatPlot = nullptr;
    LegendWidget *m_ofLegend = nullptr;
    NeuroReport *m_neuroReport = nullptr;
    DoshasWidget *m_doshasWidget = nullptr;
    LifestyleCompareWidget *m_lifestyleWidget = nullptr;
    RadarDiagramWidget *m_enneagramWidget = nullptr;
    OverlayWidget *m_loadingCover = nullptr;

    // Loaded experiments, their display names and whether the energy field took each one
    QList<DataFile *> m_experiments;
    QStringList m_names;
    QVector<bool> m_auraAccepted;
    int m_comparedType = 0;
    bool m_loading = false;
    bool m_notFinger = false;
    std::function<QDateTime()> m_clock;
};
