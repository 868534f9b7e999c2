/*
 * Builds and runs the result window of a stress test. The constructor calls buildForm() first,
 * because everything after it uses the actions, tool bar and pages that buildForm() creates. It
 * then puts the finger grid and the analysis bars on those pages, restores the saved palette, and
 * connects the on_<name>_<signal> slots by object name last. setDataFile() fills both pages from
 * one experiment and decides which tool bar actions show. Only the finger panels hold the palette:
 * paletteMode() reads it back from the first panel, and the destructor stores it under paletteKey
 * for the next run.
 */
#include "results/parameterswindow.h"

#include "compare/ui/formparts.h"
#include "core/appconfig.h"
#include "core/iconcache.h"
#include "data/datafile.h"
#include "data/fingerparams.h"
#include "diagrams/sebcontainerwidget.h"
#include "scan/ui/fingersgridwidget.h"
#include "views/fingerpanel.h"
#include "views/viewfingerwindow.h"
#include "web/userdata.h"
#include "widgets/guihelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The constructor reads this key, with ImagePaletteNew when it is unset. The destructor writes it.
const QString paletteKey = QStringLiteral("viewParams/palette");

// The "class" property is what the style sheet can select on to give the label the large title
// look.
QLabel *titleLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("class", QStringLiteral("largetitle"));
    return label;
}

// Through the default action the button takes its icon, text and checked state. So checking an
// action in the exclusive palette group also checks its button.
QToolButton *paletteButton(const QString &name, const QString &styleClass, QAction *action,
                           QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setProperty("class", styleClass);
    button->setCheckable(true);
    button->setIconSize(QSize(24, 24));
    button->setDefaultAction(action);
    return button;
}

// setDataFile() hides a page, or the export, when UserData does not grant the "view" permission
// for the option.
bool mayView(const QString &option)
{
    return UserData::instance()->checkPermission(QStringLiteral("view"), option);
}

} // namespace

ParametersWindow::ParametersWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
{
    // Must come first: every action, the tool bar and both pages are created here, and the code
    // below dereferences them.
    buildForm();
    updateToolBarBorders(m_toolBar, true);

    // The group's action order, Parameters then Fingers, is the order setDataFile() passes to
    // activateFirstVisibleAction().
    m_tabGroup = new QActionGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabGroup->addAction(m_actionParameters);
    m_tabGroup->addAction(m_actionFingers);

    m_fingersGrid = new FingersGridWidget(this);
    m_fingersGrid->setObjectName(QStringLiteral("fingersGrid"));
    // Each panel's click goes to fingerPanelClicked().
    m_fingersGrid->buildStressTest(this, SLOT(fingerPanelClicked(FingerType::Type)));
    // On a page with less room than the pictures (it scrolls then) they keep a height they can be
    // seen at, rather than the nothing the grid's own smallest size would leave them.
    m_fingersGrid->setMinimumHeight(160);
    m_fingersTab->layout()->addWidget(m_fingersGrid);

    // Exclusive, so that checking one palette unchecks the other two, and their buttons with them.
    auto *palettes = new QActionGroup(this);
    palettes->setExclusive(true);
    for (QAction *action :
         { m_actionShowOriginalImage, m_actionShowOldPalette, m_actionShowNewPalette })
        palettes->addAction(action);

    // Comes after the grid is built, because setPanelsPalette() goes through the grid's panels.
    // For example, a stored 1 checks the energy palette action and gives every panel
    // ImagePaletteOld.
    const int mode = AppConfig::instance()->intValue(paletteKey, ImagePaletteNew);
    m_actionShowOriginalImage->setChecked(mode == ImagePaletteOriginal);
    m_actionShowOldPalette->setChecked(mode == ImagePaletteOld);
    m_actionShowNewPalette->setChecked(mode == ImagePaletteNew);
    // setChecked() does not emit triggered(), so the on_..._triggered slots do not run here and
    // the panels must be set directly.
    setPanelsPalette(mode);

    m_sebContainer = new SEBContainerWidget(true, this);
    m_sebContainer->setObjectName(QStringLiteral("sebContainer"));
    // Of the analysis only stress and energy belong to a stress test.
    for (int bar : { SEBContainerWidget::BalanceBar, SEBContainerWidget::ResilienceBar,
                     SEBContainerWidget::EnergyReserveBar })
        m_sebContainer->setBarVisible(bar, false);
    m_analysisTab->layout()->addWidget(m_sebContainer);

    // Runs last so that every named child exists. Examples are actionExport_to_CSV and the two
    // SaveAsPicture buttons. A renamed object leaves its slot silently unconnected.
    QMetaObject::connectSlotsByName(this);
}

ParametersWindow::~ParametersWindow()
{
    // m_fingersGrid is still alive here: Qt deletes child widgets only after this body has run.
    AppConfig::instance()->setValue(paletteKey, paletteMode());
}

void ParametersWindow::buildForm()
{
    setObjectName(QStringLiteral("ParametersWindow"));
    resize(858, 452);
    auto *layout =
        formLayout<QVBoxLayout>(this, QStringLiteral("verticalLayout"), 0, QMargins(0, 0, 0, 0));

    m_actionFingers = tabAction(QStringLiteral("actionFingers"), tr("Fingers"),
                                QStringLiteral(":/images/icons/one_finger.svg"), this);
    m_actionParameters = tabAction(QStringLiteral("actionParameters"), tr("Parameters"),
                                   QStringLiteral(":/images/icons/fingers.svg"), this);
    m_actionExport = new QAction(
        IconCache::icon(QStringLiteral(":/images/icons/file-delimited.svg")), tr("Export"), this);
    // This object name ties the action to on_actionExport_to_CSV_triggered().
    m_actionExport->setObjectName(QStringLiteral("actionExport_to_CSV"));
    m_actionExport->setToolTip(m_actionExport->text());
    m_actionShowOriginalImage =
        tabAction(QStringLiteral("actionShowOriginalImage"), tr("Show original image"),
                  QStringLiteral(":/images/icons/one_finger_bw.svg"), this);
    m_actionShowOldPalette = tabAction(QStringLiteral("actionShowOldPalette"), tr("Energy palette"),
                                       QStringLiteral(":/images/icons/one_finger.svg"), this);
    m_actionShowNewPalette =
        tabAction(QStringLiteral("actionShowNewPalette"), tr("Contrast palette"),
                  QStringLiteral(":/images/icons/one_finger_newp.svg"), this);

    // The palette actions are not on the tool bar. Their buttons on the fingers page show them.
    m_toolBar = tabToolBar(Qt::ToolButtonTextBesideIcon, this);
    m_toolBar->setAutoFillBackground(true);
    m_toolBar->addAction(m_actionParameters);
    m_toolBar->addAction(m_actionFingers);
    m_toolBar->addAction(m_actionExport);
    layout->addWidget(m_toolBar);

    m_stackedWidget = tabArea(this);
    // m_stackedArea is the widget that setDataFile() hides when no page is allowed.
    m_stackedArea = scrollablePage(m_stackedWidget, this);
    layout->addWidget(m_stackedArea);

    m_fingersTab = new QWidget(m_stackedWidget);
    m_fingersTab->setObjectName(QStringLiteral("FingersTab"));
    auto *fingers = formLayout<QVBoxLayout>(m_fingersTab, QStringLiteral("FingersTabLayout"), 4,
                                            QMargins(8, 4, 8, 8));
    // Has no parent widget yet; addLayout() below places it in the page's layout.
    auto *fingersTop = formLayout<QGridLayout>(nullptr, QStringLiteral("FingersTopLayout"), 4);
    // Column 0 takes the spare width, which pushes the palette buttons and the save button to the
    // right.
    fingersTop->setColumnStretch(0, 20);
    fingersTop->addWidget(titleLabel(QStringLiteral("label_4"), tr("Fingers"), m_fingersTab), 0, 0);
    auto *paletteRow = new QWidget(m_fingersTab);
    paletteRow->setObjectName(QStringLiteral("PaletteButtonsWidget"));
    auto *paletteLayout = formLayout<QHBoxLayout>(paletteRow, QStringLiteral("horizontalLayout"), 0,
                                                  QMargins(0, 0, 0, 0));
    paletteLayout->addWidget(paletteButton(QStringLiteral("ShowOriginalImageButton"),
                                           QStringLiteral("noright_border"),
                                           m_actionShowOriginalImage, paletteRow));
    paletteLayout->addWidget(paletteButton(QStringLiteral("ShowOldPaletteButton"),
                                           QStringLiteral("noradius_border"),
                                           m_actionShowOldPalette, paletteRow));
    paletteLayout->addWidget(paletteButton(QStringLiteral("ShowNewPaletteButton"),
                                           QStringLiteral("noleft_border"), m_actionShowNewPalette,
                                           paletteRow));
    fingersTop->addWidget(paletteRow, 0, 1);
    fingersTop->addWidget(pictureButton(QStringLiteral("FingersSaveAsPictureButton"),
                                        QStringLiteral(":/images/icons/image-outline.svg"),
                                        tr("Save as picture"), m_fingersTab),
                          0, 2);
    fingers->addLayout(fingersTop);
    m_stackedWidget->addWidget(m_fingersTab);

    m_analysisTab = new QWidget(m_stackedWidget);
    m_analysisTab->setObjectName(QStringLiteral("AnalysisTab"));
    auto *analysis = formLayout<QVBoxLayout>(m_analysisTab, QStringLiteral("AnalysisTabLayout"), 4,
                                             QMargins(8, 4, 8, 8));
    auto *analysisTop = formLayout<QGridLayout>(nullptr, QStringLiteral("AnalysisTopLayout"), 4);
    analysisTop->setColumnStretch(0, 20);
    analysisTop->addWidget(
        titleLabel(QStringLiteral("ParamsHeaderLabel"), tr("Energy Scan Analysis"), m_analysisTab),
        0, 0);
    analysisTop->addWidget(pictureButton(QStringLiteral("AnalysisSaveAsPictureButton"),
                                         QStringLiteral(":/images/icons/image-outline.svg"),
                                         tr("Save as picture"), m_analysisTab),
                           0, 1);
    analysis->addLayout(analysisTop);
    m_stackedWidget->addWidget(m_analysisTab);
    // setDataFile() may change the page once an experiment is loaded.
    m_stackedWidget->setCurrentWidget(m_fingersTab);
}

QToolBar *ParametersWindow::toolBar()
{
    return m_toolBar;
}

int ParametersWindow::paletteMode() const
{
    // A grid without panels gives null; the window then reports ImagePaletteNew, the same default
    // the constructor uses.
    const FingerPanel *first = m_fingersGrid->panel(0);
    return first ? int(first->showImagePalette()) : int(ImagePaletteNew);
}

void ParametersWindow::setPanelsPalette(int mode)
{
    for (FingerPanel *panel : m_fingersGrid->panels())
        panel->setShowImagePalette(ImagePaletteOptions(mode));
}

bool ParametersWindow::setDataFile(DataFile *dataFile)
{
    // When the base refuses the experiment, the pages and actions keep their state from before.
    if (!ExpWindow::setDataFile(dataFile))
        return false;
    bool fingers = false;
    bool analysis = false;
    // In this case analysis stays false, so the Parameters action, and with it the export, is
    // hidden.
    if (dataFile->isOffline()) {
        // An offline experiment has its pictures only: nothing was calculated yet.
        fingers = m_fingersGrid->loadExperiment(dataFile->offlineDataString());
    } else {
        fingers = m_fingersGrid->setFingerParams(dataFile, false);
        // Clearing first leaves only this experiment's bars in the container.
        m_sebContainer->clear();
        analysis = m_sebContainer->addExperiment(dataFile, dataFile->displayName(), false);
    }
    // An action shows only when its page has content and the user may view it.
    m_actionFingers->setVisible(fingers && mayView(QStringLiteral("fingers")));
    m_actionParameters->setVisible(analysis && mayView(QStringLiteral("analysis")));
    // Because it reads isVisible() of both actions, this must run after the two lines above.
    m_actionExport->setVisible(m_actionParameters->isVisible() && m_actionFingers->isVisible()
                               && mayView(QStringLiteral("export_to_csv")));
    // The user's page stays while it is there; otherwise the analysis comes first.
    const bool pageShown = activateFirstVisibleAction(m_tabGroup->actions(), true);
    // With neither page allowed, the whole scroll area is hidden, not just an empty page.
    m_stackedArea->setVisible(pageShown);
    // Run again because the set of visible tool bar actions may have changed.
    updateToolBarBorders(m_toolBar, true);
    return true;
}

void ParametersWindow::on_actionFingers_triggered()
{
    m_stackedWidget->setCurrentWidget(m_fingersTab);
}

void ParametersWindow::on_actionParameters_triggered()
{
    m_stackedWidget->setCurrentWidget(m_analysisTab);
}

void ParametersWindow::fingerPanelClicked(FingerType::Type finger)
{
    DataFile *file = dataFile();
    if (!file)
        return;
    // fingerParams(false) can give null. params and loaded() are both checked before get().
    FingerParams *params = file->fingerParams(false);
    // Offline experiments and fingers that were not calculated have no results to show.
    FingerParam *param = params && params->loaded() ? params->get(finger) : nullptr;
    if (!param)
        return;
    // Passes the window's palette so that the detail window opens in the palette shown here.
    ViewFingerWindow::showFingerSector(param, -1, defaultSaveFileName({}, {}), false,
                                       paletteMode());
}

void ParametersWindow::on_actionExport_to_CSV_triggered()
{
    const DataFile *file = dataFile();
    if (!file)
        return;
    // exportTableFile() asks for the file from the default name (csv, "(parameters)"). The lambda
    // writes the stress test into whatever output it opens.
    exportTableFile(this, defaultSaveFileName(QStringLiteral("csv"), tr("(parameters)")),
                    [file](BaseOutFile *out) { file->exportSingleStressTest(out); });
}

void ParametersWindow::on_AnalysisSaveAsPictureButton_clicked()
{
    const QString name = getSaveFileNameInLastDir(
        this, tr("Save as picture"),
        defaultSaveFileName(QStringLiteral("png"), tr("(energy scan analysis)")),
        tr("PNG files (*.png)"));
    QString reason;
    // An empty name means the dialog was cancelled, so nothing is written. On failure saveImage()
    // fills reason, which the warning shows.
    if (!name.isEmpty() && !m_sebContainer->saveImage(name, -1, -1, false, &reason))
        warnFileNotWritten(this, tr("Save as picture"), name, reason);
}

void ParametersWindow::on_FingersSaveAsPictureButton_clicked()
{
    const QString name = getSaveFileNameInLastDir(
        this, tr("Save as picture"), defaultSaveFileName(QStringLiteral("png"), tr("(fingers)")),
        tr("PNG files (*.png)"));
    QString reason;
    // Same handling as the analysis page, with the finger grid's own PNG writer.
    if (!name.isEmpty() && !m_fingersGrid->saveToPng(name, false, &reason))
        warnFileNotWritten(this, tr("Save as picture"), name, reason);
}

void ParametersWindow::on_actionShowOriginalImage_triggered()
{
    // The slot runs only on a user action. The exclusive group has already moved the check marks,
    // so only the panels need the new mode.
    setPanelsPalette(ImagePaletteOriginal);
}

void ParametersWindow::on_actionShowOldPalette_triggered()
{
    setPanelsPalette(ImagePaletteOld);
}

void ParametersWindow::on_actionShowNewPalette_triggered()
{
    setPanelsPalette(ImagePaletteNew);
}
