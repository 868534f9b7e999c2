/*
 * Declares the widget tree of the full-scan results window as raw pointer members, so the window
 * code can reach each page, button, label and layout directly once setupUi has built them on the
 * window passed in. The tool bar actions come first, then the pages of stackedWidget, grouped
 * under comments that give each page's position in the stack. The window adds its charts to the
 * layouts named here. retranslateUi rewrites strings from the TranslatedText entries in m_texts,
 * so it only makes sense after setupUi has created the objects those entries point to.
 */
#pragma once

#include <QPair>
#include <QVector>

// Forward declarations keep this header from pulling in the widget headers, so any file that
// dereferences one of these members must include that class's own header.
class QAction;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QObject;
class QScrollArea;
class QStackedWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

// The form of the full-scan results window: its actions, the tab tool bar and the stacked pages
// with every fixed label, button, list and text. The charts are put into the layouts named here
// by the window. Every object has the object name of its member.
class EnergyWindowForm
{
public:
    // Must run before any member is read, because none of the pointers below has an initializer
    // and each holds an indeterminate value until this call assigns it.
    void setupUi(QWidget *window);
    // Reads the objects recorded in m_texts, so calling it before setupUi or after a recorded
    // object is destroyed touches invalid pointers.
    void retranslateUi(QWidget *window);

    QAction *actionFingers;
    QAction *actionEnergy_field;
    QAction *actionChakras;
    QAction *actionBalance;
    QAction *actionAnalysis;
    QAction *actionDiagram;
    QAction *actionExportParameters;
    QAction *actionConclusions;
    QAction *actionScreening;
    QAction *actionYinYang;
    QAction *actionBiorhythms;
    QAction *actionProducts;
    QAction *actionVertebras;
    QAction *actionShowOriginalImage;
    QAction *actionShowOldPalette;
    QAction *actionShowNewPalette;
    QAction *actionShowOriginalImageAura;
    QAction *actionShowOldPaletteAura;
    QAction *actionShowNewPaletteAura;
    QAction *actionDoshas;
    QAction *actionTeeth;
    QAction *actionLifestyle;
    QAction *actionEnneagram;
    QAction *actionProducts2;
    QAction *actionSummary;

    QVBoxLayout *verticalLayout;
    QToolBar *mainToolBar;
    // The numbers in the comments below are page positions in this stack, so inserting a page in
    // the middle shifts the index of every page after it.
    QStackedWidget *stackedWidget;
    // Holds stackedWidget: the pages scroll where the window is smaller than a page.
    QScrollArea *stackedWidgetArea;

    // 0 Summary
    QWidget *SummaryTab;
    QVBoxLayout *SummaryTabLayout;
    QGridLayout *SummaryTopLayout;
    QLabel *SummaryHeaderLabel;
    QToolButton *SummaryReportButton;
    QHBoxLayout *SummaryMainCardsLayout;
    QWidget *SummaryAddCardsWidget;
    QHBoxLayout *SummaryAddCardsLayout;
    // 1 Fingers
    QWidget *FingersTab;
    QVBoxLayout *FingersTabLayout;
    QGridLayout *FingersTopLayout;
    QLabel *label_4;
    QWidget *widget_2;
    QToolButton *ShowOriginalImageButton;
    QToolButton *ShowOldPaletteButton;
    QToolButton *ShowNewPaletteButton;
    QToolButton *FingersSaveAsPictureButton;
    QToolButton *FingersInfoButton;
    // 2 Energy field
    QWidget *EnergyFieldTab;
    QVBoxLayout *EnergyFieldLayout;
    QWidget *EnergyTopWidget;
    QGridLayout *EnergyTopLayout;
    QLabel *EnergyHeaderLabel;
    QWidget *SelectAuraPaletteWidget;
    QToolButton *ShowOriginalImageButtonAura;
    QToolButton *ShowOldPaletteButtonAura;
    QToolButton *ShowNewPaletteButtonAura;
    QHBoxLayout *energyFieldTopButtonsLayout;
    QToolButton *EnergyFieldSaveAsPictureButton;
    QToolButton *EnergyFieldSaveAllPicturesButton;
    QToolButton *EnergyFieldInfoButton;
    // 3 Chakras
    QWidget *ChakrasFieldTab;
    QVBoxLayout *ChakrasLayout;
    QGridLayout *ChakrasTopLayout;
    QLabel *ChakrasHeaderLabel;
    QHBoxLayout *chakrasTopButtonLayout;
    QToolButton *ChakraSaveAsPictureButton;
    QToolButton *ChakraInfoButton;
    QToolButton *CreateMusicButton;
    QToolButton *BalancedChakrasButton;
    QToolButton *ChakraSimpleViewButton;
    QToolButton *ChakraOnlyCentersButton;
    QToolButton *ChakrasDynamicButton;
    // Chart layouts for this page hang under this container, so the description widget sits beside
    // the chart rather than inside its layout.
    QWidget *ChakraContainerWidget;
    QVBoxLayout *ChakraContainerLayout;
    QWidget *ChakraDescriptionWidget;
    QLabel *ChakraDetailsLabel;
    // Despite its name, this is a QTextEdit, so the description can hold rich or multi-line text
    // and scroll within its own area.
    QTextEdit *ChakraDescriptionLabel;
    // 4 Yin-yang
    QWidget *YinYangTab;
    QVBoxLayout *YinYangTabLayout;
    QGridLayout *YinYangTopLayout;
    QLabel *label_15;
    QToolButton *YinYangSaveAsPictureButton;
    QToolButton *YinYangInfoButton;
    QWidget *YinYangWidget;
    QHBoxLayout *YinYangLayout;
    QWidget *YinYangFingersWidget;
    QLabel *YinYangOrgNameLabel;
    QLabel *YinYangLeftNameLabel;
    QLabel *YinYangRightNameLabel;
    QLabel *YinYangLeftValueLabel;
    QLabel *YinYangRightValueLabel;
    QWidget *LeftYinYangGroup;
    QVBoxLayout *LeftYinYangLayout;
    QWidget *RightYinYangGroup;
    QVBoxLayout *RightYinYangLayout;
    QWidget *YinYangTreeContainerWidget;
    QLabel *YinYangTreeLabel;
    // The Yin-yang page lists its items in a flat QListWidget, while the otherwise parallel Organs
    // energy page uses a QTreeWidget (ScreenTreeWidget).
    QListWidget *YinYangListWidget;
    QLabel *YinYangLegendLabel;
    QWidget *YinYangDescription;
    QLabel *YinYangDescrHeaderLabel;
    QTextEdit *YinYangDescriptionText;
    // 5 Doshas
    QWidget *DoshasTab;
    QVBoxLayout *DoshasTabLayout;
    QGridLayout *DoshasTopLayout;
    QLabel *DoshasHeaderLabel;
    QToolButton *DoshasSaveAsPictureButton;
    QToolButton *DoshasInfoButton;
    // 6 Lifestyle
    QWidget *LifestyleTab;
    QVBoxLayout *LifestyleLayout;
    QGridLayout *LifestyleTopLayout;
    QLabel *LifestyleHeaderLabel;
    QToolButton *LifestyleSaveAsPictureButton;
    QToolButton *LifestyleInfoButton;
    // 7 Enneagram
    QWidget *EnneagramTab;
    QVBoxLayout *EnneagramLayout;
    QGridLayout *EnneagramTopLayout;
    QLabel *EnneagramHeaderLabel;
    QToolButton *EnneagramSaveAsPictureButton;
    QToolButton *EnneagramInfoButton;
    // 8 Teeth
    QWidget *TeethTab;
    QVBoxLayout *TeethVerticalLayout;
    QGridLayout *TeethTopLayout;
    QLabel *TeethHeaderLabel;
    QToolButton *TeethSaveAsPictureButton;
    QToolButton *TeethInfoButton;
    QWidget *TeethContainer;
    QHBoxLayout *TeethContainerLayout;
    QWidget *TeethInfoWidget;
    QVBoxLayout *TeethInfoLayout;
    QLabel *TeethLabel;
    QLabel *TeethLegendLabel;
    // 9 Vertebrae
    QWidget *VertebrasTab;
    QVBoxLayout *VertebrasTabLayout;
    QGridLayout *VertebrasTopLayout;
    QLabel *VertebrasHeaderLabel;
    QToolButton *VertebrasSaveAsPictureButton;
    QToolButton *VertebrasInfoButton;
    QWidget *VertebrasWidget;
    QHBoxLayout *VertebrasLayout;
    QWidget *VertebrasContainerWidget;
    QVBoxLayout *VertebrasContainerLayout;
    QWidget *VertebrasInfoWidget;
    QVBoxLayout *VertebrasInfoLayout;
    QLabel *VertebrasOrgansLabel;
    QLabel *TeethLegendLabel_2;
    // 10 Diagrams
    QWidget *DiagramTab;
    QVBoxLayout *MainDiagramLayout;
    QHBoxLayout *DiagramTopLayout;
    QToolButton *AreaDiagramButton;
    QToolButton *EnergyDiagramButton;
    QToolButton *OptimalHealthStatusButton;
    QToolButton *OptimalEnergyStatusButton;
    QToolButton *ShowHealthStatusButton;
    QToolButton *DiagramSaveAsPictureButton;
    QToolButton *DiagramInfoButton;
    // A second, nested stack inside the Diagrams page holds AreaDiagramPage and EnergyDiagramPage,
    // so switching between them does not change the outer stackedWidget index.
    QStackedWidget *DiagramStack;
    QWidget *AreaDiagramPage;
    QVBoxLayout *AreaDiagramLayout;
    QWidget *EnergyDiagramPage;
    QVBoxLayout *EnergyDiagramLayout;
    QLabel *HSLabel;
    QLabel *DiagramLegendLabel;
    // 11 Energy diagram information anchor
    QWidget *DiagramTabI;
    QVBoxLayout *DiagramILayout;
    QGridLayout *DiagramITopLayout;
    QLabel *EnergyReserveTitleLabel;
    QToolButton *DiagramISaveAsPictureButton;
    QToolButton *DiagramIInfoButton;
    QLabel *DiagramILegendLabel;
    // 12 Balance
    QWidget *BalanceTab;
    QVBoxLayout *BalanceTabLayout;
    QGridLayout *BalanceTopLayout;
    QLabel *label_10;
    QToolButton *BalanceSaveAsPictureButton;
    QToolButton *BalanceInfoButton;
    QLabel *BalanceLegendLabel;
    // 13 Organs energy
    QWidget *ScreenTab;
    QVBoxLayout *ScreenTabLayout;
    QGridLayout *ScreenTopLayout;
    QLabel *label_14;
    QToolButton *ScreenSaveAsPictureButton;
    QToolButton *OrgansEnergyInfoButton;
    QWidget *ScreenWidget;
    QHBoxLayout *ScreenLayout;
    QWidget *ScreenFingersWidget;
    QLabel *ScreenOrgNameLabel;
    QLabel *ScreenLeftNameLabel;
    QLabel *ScreenRightNameLabel;
    // The left and right value labels pair with LeftScreenWidget and RightScreenWidget below, one
    // column per side, in the same arrangement as the Yin-yang page.
    QLabel *LeftScreenValueLabel;
    QLabel *RightScreenValueLabel;
    QWidget *LeftScreenWidget;
    QVBoxLayout *LeftScreenLayout;
    QWidget *RightScreenWidget;
    QVBoxLayout *RightScreenLayout;
    QWidget *TreeContainerWidget;
    QLabel *ScreenTreeLabel;
    QTreeWidget *ScreenTreeWidget;
    QLabel *ScreenLegendLabel;
    // 14 Analysis
    QWidget *AnalysisTab;
    QVBoxLayout *AnalysisTabLayout;
    QGridLayout *AnalysisTopLayout;
    QLabel *AnalysisHeaderLabel;
    QHBoxLayout *analysisTopButtonLayout;
    QToolButton *AnalysisSaveAsPictureButton;
    QToolButton *AnalysisInfoButton;
    QLabel *label;
    QTextEdit *AnalysisRecommendationsText;
    // 15 Biorhythms
    QWidget *BiorhytmsTab;
    QVBoxLayout *BiorhytmsTabLayout;
    QWidget *BiorhytmsTopWidget;
    QGridLayout *BiorhytmsTopLayout;
    QLabel *BiorhytmsHeaderLabel;
    QToolButton *BiorhytmsSaveAsPictureButton;
    QToolButton *BiorhytmsInfoButton;
    // 16, 17 Products
    QWidget *ProductsTab;
    QVBoxLayout *ProductsLayout;
    QWidget *ProductsTopWidget;
    QGridLayout *ProductsTopLayout_2;
    QLabel *ProductsHeaderLabel;
    QToolButton *ProductsSaveAsPDFButton;
    // Second products page at position 17; it repeats the structure of ProductsTab with its own
    // header, layout and PDF button.
    QWidget *Products2Tab;
    QVBoxLayout *Products2Layout;
    QWidget *ProductsTopWidget_2;
    QGridLayout *Products2TopLayout;
    QLabel *Products2HeaderLabel;
    QToolButton *Products2SaveAsPDFButton;

private:
    // Selects which property an entry sets: the visible text or the tool tip, so one object can
    // have both recorded as two entries.
    enum TextKind { Text, ToolTip };
    // What retranslateUi writes: each object's text or tool tip from its source text.
    struct TranslatedText
    {
        // Not owned: the entry only points at the object, so it dangles if that object is deleted
        // while the entry remains in m_texts.
        QObject *object;
        TextKind kind;
        // Only the pointer is stored, not a copy, so the characters must outlive m_texts; string
        // literals meet this because they live for the whole program.
        const char *source;
    };
    // Takes the object, the property kind and the untranslated source string that make up one
    // TranslatedText entry.
    void translate(QObject *object, TextKind kind, const char *source);

    // Entries are kept in a QVector, so they are visited in the order they were appended.
    QVector<TranslatedText> m_texts;
};
