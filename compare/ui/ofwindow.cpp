/*
 * Implements the one-finger result window and the parameter export shared with other windows. The
 * constructor builds the form, then adds the panel strip and an embedded ViewFingerWindow to the
 * Fingers page and the statistics plot to the Statistics page. It wires the detail view's controls
 * so that a display change made there is copied to every strip panel and saved. setDataFile fills
 * the strip from the offline data string or from the calculated finger results, then selects the
 * first panel, refills the sector combo and draws the plot. m_updating suppresses that copy-back
 * while the detail view loads, and m_imageMode switches titles and sector names between images and
 * fingers.
 */
#include "compare/ui/ofwindow.h"

#include "compare/ui/formparts.h"
#include "core/fileutils.h"
#include "core/iconcache.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/fingerproperty.h"
#include "data/fingerpropertylist.h"
#include "plot/onefingerstatplot.h"
#include "scan/ui/fingersgridwidget.h"
#include "views/fingerpanel.h"
#include "views/viewfingerwindow.h"
#include "web/userdata.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Settings group read by every panel's loadSettings and written by saveFingerSettings, which
// stores the first panel's options.
const QString settingsGroup = QStringLiteral("ofwindowfinger");

// Function-local static, so an installed writer lasts for the rest of the program; while it is
// empty, exports use the default result table.
OneFingerTableWriter &tableWriter()
{
    static OneFingerTableWriter writer;
    return writer;
}

QLabel *headerLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("class", QStringLiteral("largetitle"));
    return label;
}

} // namespace

// Replaces the writer for every later export, including exports started from other windows.
void setOneFingerTableWriter(const OneFingerTableWriter &writer)
{
    tableWriter() = writer;
}

bool exportOneFingerParameters(QWidget *parent, const QString &defaultFileName,
                               const QList<DataFile *> &dataFiles, const QStringList &sectorNames)
{
    // A non-empty installed writer takes precedence over the default table.
    if (tableWriter())
        return exportOneFingerParams(parent, sectorNames, defaultFileName, dataFiles,
                                     tableWriter());
    // Adapts the list of experiments to the DataFileList that DataFile::exportOneFinger takes.
    const OneFingerTableWriter resultTable = [](BaseOutFile *out,
                                                const QList<DataFile *> &experiments,
                                                const QVector<int> &sectors,
                                                const QStringList &parameters) {
        DataFile::exportOneFinger(out, DataFileList(experiments.cbegin(), experiments.cend()),
                                  sectors, parameters);
    };
    return exportOneFingerParams(parent, sectorNames, defaultFileName, dataFiles, resultTable);
}

OfWindow::OfWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
{
    buildForm();
    updateToolBarBorders(m_toolBar, true);
    // Read here for the tab text, and read again in setDataFile for the panels and titles.
    m_imageMode = UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                        QStringLiteral("one_finger_not_finger"));
    if (m_imageMode) {
        m_actionFingers->setText(tr("Images"));
        m_actionFingers->setToolTip(m_actionFingers->text());
    }

    // Exclusive group, so only one of Fingers and Statistics is checked at a time; Export stays
    // outside the group.
    m_tabs = new QActionGroup(this);
    m_tabs->setExclusive(true);
    m_tabs->addAction(m_actionFingers);
    m_tabs->addAction(m_actionStatistics);

    m_grid = new FingersGridWidget(this);
    m_grid->gridLayout()->setContentsMargins(6, 6, 6, 6);
    auto *fingersLayout = static_cast<QVBoxLayout *>(m_fingersPage->layout());
    // The strip lives in its own scroll area, placed above the detail view on the Fingers page.
    QScrollArea *strip = m_grid->createScrollArea();
    strip->setParent(m_fingersPage);
    fingersLayout->addWidget(strip);

    // The detail window is embedded as a plain child widget: the Qt::Widget flag drops its
    // top-level frame, and with delete-on-close off, closing it does not delete a widget this
    // window still points to.
    m_detail = new ViewFingerWindow(this);
    m_detail->setAttribute(Qt::WA_DeleteOnClose, false);
    m_detail->setWindowFlags(Qt::Widget);
    m_detail->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_detail->setShowFingerName(false);
    // Sector choice and display options in the detail view are forwarded to the whole strip
    // through the slots below; the controls are found by object name.
    connect(m_detail->findChild<QComboBox *>(QStringLiteral("ViewSectorsComboBox")),
            QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OfWindow::viewFingerSectorSelected);
    connect(m_detail->findChild<QAction *>(QStringLiteral("actionShowOriginalImage")),
            &QAction::triggered, this, &OfWindow::actionShowOriginalImageTriggered);
    connect(m_detail->findChild<QAction *>(QStringLiteral("actionShowOldPalette")),
            &QAction::triggered, this, &OfWindow::actionShowOldPaletteTriggered);
    connect(m_detail->findChild<QAction *>(QStringLiteral("actionShowNewPalette")),
            &QAction::triggered, this, &OfWindow::actionShowNewPaletteTriggered);
    connect(m_detail->findChild<QToolButton *>(QStringLiteral("ShowSectorsButton")),
            &QToolButton::toggled, this, &OfWindow::showSectorsButton_toggled);
    connect(m_detail->findChild<QToolButton *>(QStringLiteral("ShowContoursButton")),
            &QToolButton::toggled, this, &OfWindow::showContoursButton_toggled);
    fingersLayout->addWidget(m_detail, 1);

    m_statPlot = new OneFingerStatPlot(this);
    m_statPlot->setTitle(tr("Statistics"));
    m_statPlot->setAutoRange(true);
    m_statPlot->setMaxPoints(0);
    m_statisticsPage->layout()->addWidget(m_statPlot);

    // Property names are listed in catalogue order, so the combo index is used directly as an
    // index into FingerPropertyList::properties() in statComboSelected.
    m_paramCombo->clear();
    m_paramCombo->addItems(FingerPropertyList::instance()->propertyNames());
    connect(m_sectorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OfWindow::statComboSelected);
    connect(m_paramCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OfWindow::statComboSelected);
    m_updating = false;

    // Connects the on_<objectName>_<signal> slots to the actions and buttons created in buildForm,
    // so those object names must keep matching the slot names.
    QMetaObject::connectSlotsByName(this);
}

OfWindow::~OfWindow() = default;

// Creates the toolbar and the two stacked pages; the object names set here are what
// connectSlotsByName in the constructor matches against.
void OfWindow::buildForm()
{
    setObjectName(QStringLiteral("OfWindow"));
    resize(858, 452);
    auto *layout =
        formLayout<QVBoxLayout>(this, QStringLiteral("verticalLayout"), 0, QMargins(0, 0, 0, 0));

    m_actionFingers = tabAction(QStringLiteral("actionFingers"), tr("Fingers"),
                                QStringLiteral(":/images/icons/one_finger.svg"), this);
    m_actionStatistics = tabAction(QStringLiteral("actionStatistics"), tr("Statistics"),
                                   QStringLiteral(":/images/icons/chart-bar.svg"), this);
    m_actionExport = new QAction(
        IconCache::icon(QStringLiteral(":/images/icons/file-delimited.svg")), tr("Export"), this);
    // This name must stay actionExport_to_CSV for on_actionExport_to_CSV_triggered to be
    // connected.
    m_actionExport->setObjectName(QStringLiteral("actionExport_to_CSV"));
    m_actionExport->setToolTip(m_actionExport->text());

    m_toolBar = tabToolBar(Qt::ToolButtonTextUnderIcon, this);
    m_toolBar->setAutoFillBackground(true);
    m_toolBar->setMovable(false);
    m_toolBar->setAllowedAreas(Qt::NoToolBarArea);
    m_toolBar->addAction(m_actionFingers);
    m_toolBar->addAction(m_actionStatistics);
    m_toolBar->addAction(m_actionExport);
    layout->addWidget(m_toolBar);

    m_pages = tabArea(this);
    layout->addWidget(scrollablePage(m_pages, this));

    m_fingersPage = new QWidget(m_pages);
    m_fingersPage->setObjectName(QStringLiteral("FingersTab"));
    QVBoxLayout *fingers = formLayout<QVBoxLayout>(
        m_fingersPage, QStringLiteral("FingersTabLayout"), 4, QMargins(8, 8, 8, 8));
    auto *fingersTop = formLayout<QHBoxLayout>(nullptr, QStringLiteral("horizontalLayout"), 4);
    m_header = headerLabel(QStringLiteral("FingerHeaderLabel"), tr("Fingers"), m_fingersPage);
    fingersTop->addWidget(m_header, 1);
    fingersTop->addWidget(pictureButton(QStringLiteral("FingersSaveAsPictureButton"),
                                        QStringLiteral(":/images/icons/image-outline.svg"),
                                        tr("Save as picture"), m_fingersPage));
    fingersTop->addWidget(pictureButton(QStringLiteral("FingersSaveAllPicturesButton"),
                                        QStringLiteral(":/images/icons/image-multiple-outline.svg"),
                                        tr("Save all pictures"), m_fingersPage));
    fingers->addLayout(fingersTop);
    m_pages->addWidget(m_fingersPage);

    m_statisticsPage = new QWidget(m_pages);
    m_statisticsPage->setObjectName(QStringLiteral("StatisticsTab"));
    QVBoxLayout *statistics = formLayout<QVBoxLayout>(
        m_statisticsPage, QStringLiteral("StatisticsTabLayout"), 4, QMargins(8, 8, 8, 8));
    auto *statisticsTop = formLayout<QHBoxLayout>(nullptr, QStringLiteral("horizontalLayout_2"), 4);
    statisticsTop->addWidget(
        headerLabel(QStringLiteral("StatisticsHeaderLabel"), tr("Statistics"), m_statisticsPage),
        1);
    statisticsTop->addWidget(pictureButton(QStringLiteral("StatSaveAsPictureButton"),
                                           QStringLiteral(":/images/icons/image-outline.svg"),
                                           tr("Save as picture"), m_statisticsPage));
    statistics->addLayout(statisticsTop);
    auto *options = new QWidget(m_statisticsPage);
    options->setObjectName(QStringLiteral("StatOptionsContainerWidget"));
    auto *optionsRow = formLayout<QHBoxLayout>(options, QStringLiteral("horizontalLayout_3"), 4,
                                               QMargins(8, 8, 8, 8));
    m_sectorCombo = new QComboBox(options);
    m_sectorCombo->setObjectName(QStringLiteral("StatSectorCombo"));
    m_paramCombo = new QComboBox(options);
    m_paramCombo->setObjectName(QStringLiteral("StatParamCombo"));
    optionsRow->addWidget(m_sectorCombo);
    optionsRow->addWidget(m_paramCombo);
    optionsRow->addStretch();
    statistics->addWidget(options);
    m_pages->addWidget(m_statisticsPage);
    // Statistics is the initial page; setDataFile later activates one of the visible tab actions.
    m_pages->setCurrentWidget(m_statisticsPage);
}

QToolBar *OfWindow::toolBar()
{
    return m_toolBar;
}

bool OfWindow::setDataFile(DataFile *dataFile)
{
    // The base class gets the file even when it is null; only after that does a null file return
    // false.
    ExpWindow::setDataFile(dataFile);
    if (!dataFile)
        return false;
    // Offline experiments show the Fingers tab only if the strip can load the offline data, and
    // always hide Statistics (and therefore Export).
    if (dataFile->isOffline()) {
        // The strip takes its panels from the captured set when it has none yet.
        if (m_grid->panelCount() == 0)
            m_grid->buildFromString(dataFile->offlineDataString(), this,
                                    SLOT(fingerPanelClicked(FingerType::Type)));
        m_actionFingers->setVisible(m_grid->loadExperiment(dataFile->offlineDataString()));
        m_actionStatistics->setVisible(false);
    } else {
        // Returning here skips every update below, so the previously shown experiment stays on
        // screen.
        if (!m_grid->buildOneFinger(dataFile, this, SLOT(fingerPanelClicked(FingerType::Type))))
            return false;
        m_imageMode = UserData::instance()->checkPermission(
            QStringLiteral("scan"), QStringLiteral("one_finger_not_finger"));
        m_grid->setShowFingerNames(false);
        // Each panel gets the statistics-sector mode and the options saved by saveFingerSettings
        // for the previous experiment.
        for (FingerPanel *panel : m_grid->panels()) {
            panel->setStatSectorsMode(m_imageMode);
            panel->loadSettings(settingsGroup);
        }
        m_grid->fitPanelsToScrollArea();
        const FingerPanel *first = m_grid->panel(0);
        const QString finger = first ? FingerType::fingerName(first->finger()) : QString();
        // Image mode gives "Images"; otherwise the header is "<finger name> finger", or empty when
        // there is no first panel or its finger has no name.
        m_header->setText(m_imageMode            ? tr("Images")
                              : finger.isEmpty() ? QString()
                                                 : finger + QLatin1Char(' ') + tr("finger"));
        m_actionStatistics->setVisible(true);
        m_actionFingers->setVisible(true);
        // Selects the first panel and loads it into the detail view, then scrolls the strip back
        // to its start.
        showFingerDetails(m_grid->panel(0));
        if (QScrollArea *strip = m_grid->scrollArea())
            strip->horizontalScrollBar()->setValue(0);
        m_detail->setWindowTitle(m_header->text());
        if (QAction *main = m_detail->findChild<QAction *>(QStringLiteral("actionMain")))
            main->trigger();

        // The combos' signals are blocked while they are refilled, so statComboSelected does not
        // run on half-filled lists; it is called once explicitly below.
        const QSignalBlocker blockSectors(m_sectorCombo);
        const QSignalBlocker blockParams(m_paramCombo);
        m_sectorCombo->clear();
        // Index 0 is the whole image, so sector k of firstImageSectorNames sits at combo index k +
        // 1, and that combo index is what getFingerStatValues receives.
        m_sectorCombo->addItem(tr("Whole image"));
        m_sectorCombo->addItems(firstImageSectorNames());
        m_sectorCombo->setCurrentIndex(0);
        m_paramCombo->setCurrentIndex(0);
    }
    // Draws the plot for the current sector and parameter; the argument is ignored.
    if (!dataFile->isOffline())
        statComboSelected(0);

    // Visibility of both tab actions is settled before one of them is activated.
    activateFirstVisibleAction(m_tabs->actions(), true);
    // Export needs a calculated experiment, both tabs visible, and the "export_to_csv" permission
    // of the "view" group.
    m_actionExport->setVisible(!dataFile->isOffline() && m_actionStatistics->isVisible()
                               && m_actionFingers->isVisible()
                               && UserData::instance()->checkPermission(
                                   QStringLiteral("view"), QStringLiteral("export_to_csv")));
    return true;
}

// Sector names of the first image only; the result is empty when there is no file, no fingers, or
// a null first entry. Image mode takes the statistics sectors instead of the finger sectors.
QStringList OfWindow::firstImageSectorNames() const
{
    const DataFile *data = dataFile();
    const QVector<FingerParam *> fingers =
        data ? data->fingerParams()->fingers() : QVector<FingerParam *>();
    if (fingers.isEmpty() || !fingers.first())
        return {};
    return m_imageMode ? fingers.first()->statSectorNames() : fingers.first()->sectorNames();
}

// The clicked panel is found through sender(), so the FingerType argument is unused; calls that do
// not come from a panel are ignored.
void OfWindow::fingerPanelClicked(FingerType::Type)
{
    if (auto *panel = qobject_cast<FingerPanel *>(sender()))
        showFingerDetails(panel);
}

void OfWindow::showFingerDetails(FingerPanel *panel)
{
    if (!panel || !dataFile())
        return;
    m_grid->setActivePanel(panel);
    // value(index) gives a null pointer instead of failing when no finger exists at that index.
    const int index = FingersGridWidget::panelIndex(panel);
    // While m_updating is set, applyToPanels and viewFingerSectorSelected ignore the detail view's
    // signals, so loading one image does not rewrite every panel or the saved options.
    m_updating = true;
    m_detail->setFingerParam(dataFile()->fingerParams()->fingers().value(index), m_imageMode);
    m_updating = false;
    // Set after loading, so the detail view shows this panel's own sector selection.
    m_detail->setSelectedSectors(panel->selectedSectors());
    // Titles count from 1: panel index 2 gives "Image 3", or outside image mode the format "(%1
    // finger 3)" with its %1 left in.
    const QString number = QString::number(index + 1);
    m_detail->setTitleFormat(m_imageMode ? tr("Image %1").arg(number)
                                         : QStringLiteral("(%1 ") + tr("finger")
                                     + QStringLiteral(" ") + number + QStringLiteral(")"));
}

void OfWindow::applyToPanels(const std::function<void(FingerPanel *)> &change)
{
    if (m_updating)
        return;
    for (FingerPanel *panel : m_grid->panels())
        change(panel);
    // Only the first panel's options are saved, and every other panel has just received the same
    // change.
    saveFingerSettings();
}

void OfWindow::actionShowOriginalImageTriggered()
{
    applyToPanels([](FingerPanel *panel) { panel->setShowImagePalette(ImagePaletteOriginal); });
}

void OfWindow::actionShowOldPaletteTriggered()
{
    applyToPanels([](FingerPanel *panel) { panel->setShowImagePalette(ImagePaletteOld); });
}

void OfWindow::actionShowNewPaletteTriggered()
{
    applyToPanels([](FingerPanel *panel) { panel->setShowImagePalette(ImagePaletteNew); });
}

void OfWindow::showSectorsButton_toggled(bool checked)
{
    applyToPanels([checked](FingerPanel *panel) { panel->setShowSectors(checked); });
}

void OfWindow::showContoursButton_toggled(bool checked)
{
    applyToPanels([checked](FingerPanel *panel) { panel->setShowContours(checked); });
}

// Combo index 0 is the whole image, so index 1 stands for sector 0; each panel first gets -1 and
// then index - 1, so choosing the whole image passes -1 twice.
void OfWindow::viewFingerSectorSelected(int index)
{
    if (m_updating)
        return;
    for (FingerPanel *panel : m_grid->panels()) {
        panel->addSelectedSector(-1);
        panel->addSelectedSector(index - 1);
    }
}

// The first panel stands for all of them; with an empty strip nothing is saved.
void OfWindow::saveFingerSettings()
{
    if (const FingerPanel *first = m_grid->panel(0))
        first->saveSettings(settingsGroup);
}

void OfWindow::on_actionFingers_triggered()
{
    m_pages->setCurrentWidget(m_fingersPage);
}

void OfWindow::on_actionStatistics_triggered()
{
    m_pages->setCurrentWidget(m_statisticsPage);
}

// Both combos share this slot and it reads their current indices itself, so the argument is
// ignored; sector index 0 means the whole image.
void OfWindow::statComboSelected(int)
{
    const QVector<FingerProperty *> &catalogue = FingerPropertyList::instance()->properties();
    const int p = m_paramCombo->currentIndex();
    // An out-of-range parameter index (for example -1 from an empty combo) or a missing file
    // leaves the plot unchanged.
    if (p < 0 || p >= catalogue.size() || !dataFile())
        return;
    const QString name = catalogue.at(p)->propertyName();
    const QVariantList values =
        dataFile()->getFingerStatValues(m_sectorCombo->currentIndex(), name, m_imageMode);
    QVector<double> numbers;
    numbers.reserve(values.size());
    for (const QVariant &value : values)
        numbers.append(value.toDouble());
    m_statPlot->setSeries(numbers, name);
}

void OfWindow::on_actionExport_to_CSV_triggered()
{
    // There is nothing to export until the strip holds panels.
    if (m_grid->panelCount() == 0)
        return;
    // Only the current experiment is exported, with the sector names of its first image.
    exportOneFingerParameters(this, defaultSaveFileName(QStringLiteral("csv"), tr("(parameters)")),
                              { dataFile() }, firstImageSectorNames());
}

void OfWindow::on_FingersSaveAsPictureButton_clicked()
{
    const QString name = getSaveFileNameInLastDir(
        this, tr("Save as picture"), defaultSaveFileName(QStringLiteral("png"), tr("(fingers)")),
        tr("PNG files (*.png)"));
    QString reason;
    // An empty name means the dialog was cancelled; only a failed write shows a warning, with the
    // reason the save reported.
    if (!name.isEmpty() && !m_grid->saveToPng(name, true, &reason))
        warnFileNotWritten(this, tr("Save as picture"), name, reason);
}

void OfWindow::on_StatSaveAsPictureButton_clicked()
{
    const QString name = getSaveFileNameInLastDir(
        this, tr("Save as picture"), defaultSaveFileName(QStringLiteral("png"), tr("(statistics)")),
        tr("PNG files (*.png)"));
    QString reason;
    if (!name.isEmpty() && !m_statPlot->saveImage(name, -1, -1, &reason))
        warnFileNotWritten(this, tr("Save as picture"), name, reason);
}

void OfWindow::on_FingersSaveAllPicturesButton_clicked()
{
    // Both pictures go into the chosen folder under default names; failures are collected and
    // shown in one warning, so one failed save does not stop the other.
    const QString folder = DialogChooser::current()->directory(
        this, tr("Select a directory to save the pictures"), QString());
    if (folder.isEmpty())
        return;
    // The prefix ends with a separator, so the sanitized file names are appended directly after
    // it.
    const QString prefix = QDir(folder).absolutePath() + QDir::separator();
    // The person's name is part of the file names: it must not lead out of the chosen folder.
    const QString fingers =
        prefix + sanitizeFileName(defaultSaveFileName(QStringLiteral("png"), tr("(fingers)")));
    const QString statistics =
        prefix + sanitizeFileName(defaultSaveFileName(QStringLiteral("png"), tr("(statistics)")));
    QStringList failed;
    QString reason;
    if (!m_grid->saveToPng(fingers, true, &reason))
        failed << fileNotWrittenText(fingers, reason);
    // Cleared so the strip's failure reason is not carried into the plot's message.
    reason.clear();
    if (!m_statPlot->saveImage(statistics, -1, -1, &reason))
        failed << fileNotWrittenText(statistics, reason);
    if (!failed.isEmpty())
        DialogChooser::current()->warning(this, tr("Save all pictures"),
                                          failed.join(QLatin1Char('\n')));
}

// With m_grid as the context object, the queued fit is dropped if the strip is deleted before the
// timer fires.
void OfWindow::resizeEvent(QResizeEvent *event)
{
    ExpWindow::resizeEvent(event);
    // The layout gives the strip its final width only after this event.
    if (m_grid)
        QTimer::singleShot(0, m_grid, &FingersGridWidget::fitPanelsToScrollArea);
}
