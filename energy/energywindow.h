#pragma once

#include "widgets/toolbartabinfo.h"
#include "views/expwindow.h"
#include "views/imagepaletteoptions.h"
#include "analysis/fingertype.h"

#include <QList>
#include <QMap>
#include <QUrl>
#include <QVariant>
#include <QSize>
#include <QVector>

#include <functional>
#include <memory>

class AuraDetailsWidget;
class AuraWidget;
class BalanceWidget;
class BiorhythmsForm;
class CardWidget;
class ChakraWidget;
class ChakrasTab;
class CustomMessageForm;
class DiagramWidget;
class DoshasWidget;
class EnergyBalancePlot;
class EnergyWindowForm;
class ExtTextBrowser;
class FingersGridWidget;
class LifeStyleWidget;
class MultiImagePanel;
class Organ;
class QActionGroup;
class QLayout;
class QVBoxLayout;
class QLabel;
class QToolButton;
class QTreeWidgetItem;
class Report;
class RadarDiagramWidget;
class SEBContainerWidget;
class TeethWidget;
class TrackerWidget;
class VertebrasWidget;

// The results window of a full scan: one checkable tab action per result view over a stack of
// pages (summary cards, fingers, energy field, chakras, meridians, doshas, lifestyle, enneagram,
// teeth, vertebrae, diagrams, balance, organs energy, analysis, biorhythms, products). The account
// decides which tabs exist; the user's tab settings order and hide them.
class EnergyWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit EnergyWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~EnergyWindow() override;

    QToolBar *toolBar() override;
    // The tabs of the tool bar in their current order, those without a key left out.
    QList<ToolBarTabInfo> tabList() const;
    EnergyWindowForm *form() const { return ui.get(); }

    FingersGridWidget *fingersGrid() const { return m_fingersGrid; }
    AuraWidget *auraWidget() const { return m_auraWidget; }
    AuraDetailsWidget *auraDetails() const { return m_auraDetails; }
    ChakraWidget *chakraWidget() const { return m_chakraWidget; }
    DiagramWidget *areaDiagram() const { return m_areaDiagram; }
    DiagramWidget *energyDiagram() const { return m_energyDiagram; }
    LifeStyleWidget *lifestyleWidget() const { return m_lifestyleWidget; }
    QToolButton *howToInterpretButton() const { return m_howToInterpretButton; }
    QList<CardWidget *> resultCards() const;
    SEBContainerWidget *analysisBars() const { return m_analysisBars; }
    DoshasWidget *doshasWidget() const { return m_doshasWidget; }
    TeethWidget *teethWidget() const { return m_teethWidget; }
    VertebrasWidget *vertebrasWidget() const { return m_vertebrasWidget; }
    SEBContainerWidget *vertebrasBars() const { return m_vertebrasBars; }
    MultiImagePanel *meridianImages() const { return m_meridianImages; }
    ExtTextBrowser *productsBrowser() const { return m_productsBrowser; }
    ExtTextBrowser *products2Browser() const { return m_products2Browser; }
    bool productsReportReady() const { return m_productsReportReady; }
    CardWidget *lifestyleCard() const { return m_lifestyleCard; }
    CardWidget *energyFieldCard() const { return m_energyFieldCard; }
    CardWidget *chakrasCard() const { return m_chakrasCard; }
    CardWidget *analysisCard() const { return m_analysisCard; }
    CardWidget *balanceCard() const { return m_balanceCard; }
    CardWidget *enneagramCard() const { return m_enneagramCard; }
    CardWidget *doshasCard() const { return m_doshasCard; }
    CardWidget *vertebrasCard() const { return m_vertebrasCard; }
    CardWidget *teethCard() const { return m_teethCard; }

    // Fills every tab from the experiment and shows exactly the tabs with valid data that the
    // user has not hidden; false only when the base refuses the file.
    bool setDataFile(DataFile *dataFile) override;

    // One row of the organs tree: "name (energy/balance%)" with an energy and a balance square.
    QTreeWidgetItem *createOrganTreeItem(const QString &name, double energy, int index, bool isPair,
                                         double balance, QTreeWidgetItem *parent);
    // The colour a card shows for a zone or value colour: the palest yellow reads too faintly
    // on the card, so it is replaced by a stronger one.
    static QColor cardColor(const QColor &color);
    // The border of a card of zone bars: the zone colour that two or more bars share, or a
    // neutral green when none is shared.
    static QColor sharedZoneColor(const QList<QColor> &zones);
    // The side markers of the energy diagram from the item differences of its two entries: green
    // within 90 % of the mean difference, yellow or red beyond it; none for a mean near zero.
    static QList<QColor> diagramMarkerColors(const QList<double> &differences);

public slots:
    // Orders and hides the tabs as the settings say ("viewFullScan/tabs").
    void applyTabSettings();
    // Shows the chakras as the settings say ("chakrawidget"), after the settings dialog.
    void applyChakraSettings();
    void updateDiagramLayout(bool showArea);
    // The area curve over the energy diagram, with markers in place of zones and scale numbers.
    void setHealthStatusShown(bool shown);
    void currentAuraSelectionChanged(int finger, int sector);

    void on_actionSummary_triggered();
    void on_actionFingers_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_actionYinYang_triggered();
    void on_actionDoshas_triggered();
    void on_actionTeeth_triggered();
    void on_actionLifestyle_triggered();
    void on_actionEnneagram_triggered();
    void on_actionVertebras_triggered();
    void on_actionDiagram_triggered();
    void on_actionBalance_triggered();
    void on_actionScreening_triggered();
    void on_actionBiorhythms_triggered();
    void on_actionProducts_triggered();
    void on_actionProducts2_triggered();
    void on_actionAnalysis_triggered();

    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_actionShowOriginalImageAura_triggered();
    void on_actionShowOldPaletteAura_triggered();
    void on_actionShowNewPaletteAura_triggered();
    void on_OptimalHealthStatusButton_clicked();
    void on_OptimalEnergyStatusButton_clicked();
    void on_ShowHealthStatusButton_clicked();

    void on_FingersInfoButton_clicked();
    void on_EnergyFieldInfoButton_clicked();
    void on_ChakraInfoButton_clicked();
    void on_YinYangInfoButton_clicked();
    void on_DoshasInfoButton_clicked();
    void on_LifestyleInfoButton_clicked();
    void on_EnneagramInfoButton_clicked();
    void on_TeethInfoButton_clicked();
    void on_VertebrasInfoButton_clicked();
    void on_DiagramInfoButton_clicked();
    void on_BalanceInfoButton_clicked();
    void on_OrgansEnergyInfoButton_clicked();
    void on_AnalysisInfoButton_clicked();
    void on_BiorhytmsInfoButton_clicked();
    void clickedOnLifeStyle(int index);
    void clickedOnEnneagram(int index);
    void lifestyleCardInfoClicked();
    void energyFieldCardInfoClicked();
    void chakrasCardInfoClicked();
    void analysisCardInfoClicked();
    void balanceCardInfoClicked();
    void doshasCardInfoClicked();
    void vertebrasCardInfoClicked();
    void enneagramCardInfoClicked();
    void teethCardInfoClicked();
    void openHelpVideo();

    void updateSummaryCards();
    void expandAnalysisTextButtonClicked(bool checked);
    void updateExpandAnalysisTextButtonPosition();

    void on_ScreenTreeWidget_itemSelectionChanged();
    void on_YinYangListWidget_itemSelectionChanged();
    void toothSelected(int index);
    void clickedOnVertebrasNote(int index);
    void onOrgansAndSystemsFingerPanelClicked(FingerType::Type finger);
    void onYinYangFingerPanelClicked(FingerType::Type finger);
    void onVertebrasFingerPanelClicked(FingerType::Type finger);
    void fingerPanelClicked(FingerType::Type finger);
    void clickedOnAuraSector(int finger, int sector);
    void onClickOnDiagram(const QString &name, double value, int finger, int sector);
    void showFingerWithSector(int finger, int sector);
    void clearOrganFingerPanels();
    void clearYinYangFingerPanels();

    void on_actionConclusions_triggered();
    // The shown experiment's values as a CSV or XLSX table, in the groups the user picks.
    void on_actionExportParameters_triggered();

    // "Save as picture" of each tab: the tab's chart as a PNG file the user names.
    void on_EnergyFieldSaveAsPictureButton_clicked();
    void on_ChakraSaveAsPictureButton_clicked();
    void on_DiagramSaveAsPictureButton_clicked();
    void on_BalanceSaveAsPictureButton_clicked();
    void on_DoshasSaveAsPictureButton_clicked();
    void on_TeethSaveAsPictureButton_clicked();
    void on_LifestyleSaveAsPictureButton_clicked();
    void on_EnneagramSaveAsPictureButton_clicked();
    void on_AnalysisSaveAsPictureButton_clicked();
    void on_BiorhytmsSaveAsPictureButton_clicked();
    void on_FingersSaveAsPictureButton_clicked();
    void on_ScreenSaveAsPictureButton_clicked();
    void on_YinYangSaveAsPictureButton_clicked();
    void on_VertebrasSaveAsPictureButton_clicked();
    // The charts of every tab the account may view, into one folder the user picks.
    void on_EnergyFieldSaveAllPicturesButton_clicked();
    void loadProductsReport(int id);
    void reportDownloadFinished(int id, bool iserror, const QString &errorstring);
    void showProductsMessage(const QString &text);
    void on_ProductsSaveAsPDFButton_clicked();
    void on_Products2SaveAsPDFButton_clicked();

public:
    // Pictures for the share buttons: a name without extension and the Base64 text of a PNG; the
    // third text stays empty.
    void energyFieldSharePicture(QString &name, QString &picture, QString &type);
    void chakrasSharePicture(QString &name, QString &picture, QString &type);
    void analysisSharePicture(QString &name, QString &picture, QString &type);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // A change of the theme's colours draws the summary cards' pictures again for it, once the
    // summary is on screen, and the descriptions that name colours.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Opens the information pop-up over the page, closing the one open before.
    virtual void showInformation(QWidget *anchor, const QString &html);
    // The sphere's dialog, run modally.
    virtual void showSphereDialog(int index, const QString &description, const QString &norms);
    // The enneagram type's message box, run modally.
    virtual void showEnneagramBox(const QString &title, const QString &text);
    // The one-finger window of the experiment's finger with these sectors selected.
    virtual void showFingerWindow(int finger, const QVector<int> &sectors);
    // The module choice of the conclusions report; false when the user cancels.
    virtual bool chooseReportModules(const Report *report, QStringList *modules);
    // Shows the finished conclusions report in a document window.
    virtual void openReportWindow(const QString &html, const QMap<QUrl, QVariant> &images,
                                  const QString &title);

private:
    // The colours changed (a switch of theme): the summary's cards are drawn again, at once
    // while the summary shows, else when it is shown next, and the tooth's and vertebra's
    // descriptions are written again in colours for the window.
    void coloursChanged();
    // The picture of one tab: the suffix of its file name and what writes it to a file (false,
    // with error saying why, when it could not).
    struct TabPicture
    {
        QString suffix;
        std::function<bool(const QString &fileName, QString *error)> write;
    };
    TabPicture tabPicture(QAction *tab);
    // Asks for the file of one tab's picture and writes it; false when the user cancelled.
    bool saveTabPicture(QAction *tab);
    void addShareButton(QLayout *layout,
                        void (EnergyWindow::*picture)(QString &, QString &, QString &));

    void setFingersPalette(ImagePaletteOptions mode);
    void setAuraPalette(ImagePaletteOptions mode);
    void showPage(QWidget *page);
    CardWidget *resultCard(QAction *tab, void (EnergyWindow::*infoSlot)());
    TrackerWidget *historyCard(CardWidget **card, const QString &title, int parameter);
    void buildSummary();
    void buildProducts();
    void refreshCalculated(DataFile *data, const QString &name);
    void fillItemMarkers();
    void fillOrganTree();
    void fillMeridians();
    void fillVertebrasPlot();
    void fillTeethPlot();
    void refreshProducts(DataFile *data);
    void saveProductsPdf(ExtTextBrowser *browser);
    void buildFingerColumns(const QVector<Organ *> &organs, const QString &prefix, bool yinYang);
    void clearFingerColumns(QVBoxLayout *left, QVBoxLayout *right, QLabel *leftValue,
                            QLabel *rightValue);
    void fingerColumnPanelClicked(const QString &prefix, FingerType::Type finger);
    QPixmap chartThumb(const QPixmap &picture) const;

    std::unique_ptr<EnergyWindowForm> ui;
    CustomMessageForm *m_chakraMessage = nullptr;
    QActionGroup *m_tabGroup = nullptr;
    AuraDetailsWidget *m_auraDetails = nullptr;
    AuraWidget *m_auraWidget = nullptr;
    ChakraWidget *m_chakraWidget = nullptr;
    ChakrasTab *m_chakrasTab = nullptr;
    DiagramWidget *m_areaDiagram = nullptr;
    DiagramWidget *m_energyDiagram = nullptr;
    MultiImagePanel *m_meridianImages = nullptr;
    VertebrasWidget *m_vertebrasWidget = nullptr;
    SEBContainerWidget *m_vertebrasBars = nullptr;
    EnergyBalancePlot *m_vertebrasPlot = nullptr;
    BalanceWidget *m_balanceWidget = nullptr;
    SEBContainerWidget *m_analysisBars = nullptr;
    QToolButton *m_expandTextButton = nullptr;
    BiorhythmsForm *m_biorhythmsForm = nullptr;
    DoshasWidget *m_doshasWidget = nullptr;
    TeethWidget *m_teethWidget = nullptr;
    EnergyBalancePlot *m_teethPlot = nullptr;
    LifeStyleWidget *m_lifestyleWidget = nullptr;
    RadarDiagramWidget *m_enneagramWidget = nullptr;
    FingersGridWidget *m_fingersGrid = nullptr;
    QToolButton *m_howToInterpretButton = nullptr;
    CardWidget *m_lifestyleCard = nullptr;
    CardWidget *m_energyFieldCard = nullptr;
    CardWidget *m_chakrasCard = nullptr;
    CardWidget *m_analysisCard = nullptr;
    CardWidget *m_balanceCard = nullptr;
    CardWidget *m_doshasCard = nullptr;
    CardWidget *m_vertebrasCard = nullptr;
    CardWidget *m_enneagramCard = nullptr;
    CardWidget *m_teethCard = nullptr;
    CardWidget *m_energyTrackerCard = nullptr;
    CardWidget *m_stressTrackerCard = nullptr;
    TrackerWidget *m_energyTracker = nullptr;
    TrackerWidget *m_stressTracker = nullptr;
    QSize m_pictureRenderSize { 512, 512 };
    QSize m_pictureThumbSize { 256, 256 };
    ExtTextBrowser *m_productsBrowser = nullptr;
    ExtTextBrowser *m_products2Browser = nullptr;
    QVector<int> m_expandedOrganRows;
    bool m_productsReportReady = false;
    // The conclusions report is being made (its pictures drawn while the program takes input).
    bool m_makingReport = false;
    // The summary's cards were drawn for other colours while the summary was hidden.
    bool m_summaryCardsStale = false;
    // The tooth and the vertebra note (0: all) described on their tabs; -1 for none.
    int m_describedTooth = -1;
    int m_describedVertebra = -1;
    QString m_chakraHeaderSuffix;
};
