#pragma once

#include "widgets/toolbartabinfo.h"
#include "views/expwindow.h"
#include "views/imagepaletteoptions.h"

#include <QList>
#include <QSize>
#include <QVector>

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
class FingersGridWidget;
class LifeStyleWidget;
class MultiImagePanel;
class QActionGroup;
class QToolButton;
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

public slots:
    // Orders and hides the tabs as the settings say ("viewFullScan/tabs").
    void applyTabSettings();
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

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Opens the information pop-up over the page, closing the one open before.
    virtual void showInformation(QWidget *anchor, const QString &html);
    // The sphere's dialog, run modally.
    virtual void showSphereDialog(int index, const QString &description, const QString &norms);
    // The enneagram type's message box, run modally.
    virtual void showEnneagramBox(const QString &title, const QString &text);

private:
    void setFingersPalette(ImagePaletteOptions mode);
    void setAuraPalette(ImagePaletteOptions mode);
    void showPage(QWidget *page);
    CardWidget *resultCard(QAction *tab, void (EnergyWindow::*infoSlot)());
    TrackerWidget *historyCard(CardWidget **card, const QString &title, int parameter);
    void buildSummary();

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
};
