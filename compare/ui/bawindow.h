#pragma once

#include "views/expwindow.h"

#include <QVector>

class AuraDetailsWidget;
class AuraWidget;
class ChakraWidget;
class CompareFieldsWidget;
class QAction;
class QActionGroup;
class QLabel;
class QStackedWidget;
class QTextEdit;
class QToolBar;
class QToolButton;

// The result window of before/after experiments: the two sets of full-scan results of one data
// file on three pages, their energy-field projections side by side (Compare), both overlaid in
// one energy-field chart (Energy field) and in one chakra chart (Chakras), each page saved as a
// picture. It computes nothing and keeps no settings.
class BAWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit BAWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~BAWindow() override;

    bool setDataFile(DataFile *dataFile) override;
    QToolBar *toolBar() override;

    AuraWidget *auraWidget() const { return m_aura; }
    ChakraWidget *chakraWidget() const { return m_chakras; }
    AuraDetailsWidget *auraDetails() const { return m_details; }
    CompareFieldsWidget *compareFields() const { return m_compare; }

public slots:
    void currentAuraSelectionChanged(int finger, int sector);
    void currentAuraLegendRowChanged(int currentrow);
    void on_actionCompare_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_EnergyFieldSaveAsPictureButton_clicked();
    void on_ChakraSaveAsPictureButton_clicked();
    void on_CompareSaveAsPictureButton_clicked();

private:
    void buildForm();
    void addSet(const QString &name, bool before);
    void showChakraDescription(ChakraWidget *sender, int index);
    // Which set (true: after) each chart entry shows, in entry order: a set a chart refused has
    // no entry, so row 0 is not always the before set.
    bool auraEntryIsAfter(int entry) const;

    QToolBar *m_toolBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_pagesArea = nullptr; // the scroll area holding the pages
    QWidget *m_energyPage = nullptr;
    QWidget *m_comparePage = nullptr;
    QWidget *m_chakraPage = nullptr;
    QAction *m_actionCompare = nullptr;
    QAction *m_actionEnergy = nullptr;
    QAction *m_actionChakras = nullptr;
    QActionGroup *m_tabs = nullptr;
    QLabel *m_energyHeader = nullptr;
    QWidget *m_chakraContainer = nullptr;
    QWidget *m_chakraDescriptionPanel = nullptr;
    QTextEdit *m_chakraDescription = nullptr;
    QToolButton *m_balancedButton = nullptr;
    QWidget *m_compareContainer = nullptr;

    AuraWidget *m_aura = nullptr;
    AuraDetailsWidget *m_details = nullptr;
    ChakraWidget *m_chakras = nullptr;
    CompareFieldsWidget *m_compare = nullptr;
    QVector<bool> m_auraAfter;
    QVector<bool> m_chakraAfter;
};
