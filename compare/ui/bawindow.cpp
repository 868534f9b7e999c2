/*
 * Builds the before/after result window by hand and fills it from one data file. buildForm lays
 * out the toolbar and three pages. The constructor then adds the chart widgets, whose shape
 * depends on the user's view permissions, and connectSlotsByName wires the on_ slots to senders
 * found by the object names that buildForm set. setDataFile clears every view and adds the before
 * set and then the after set. addSet records in m_auraAfter and m_chakraAfter which set each
 * accepted chart entry holds, so the hover and selection handlers read the right set's parameters.
 * Tab visibility follows what each chart accepted and what the user may view.
 */
#include "compare/ui/bawindow.h"

#include "compare/ui/comparefieldswidget.h"
#include "compare/ui/formparts.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "data/fingerparams.h"
#include "diagrams/auradetailswidget.h"
#include "diagrams/auraview.h"
#include "diagrams/aurawidget.h"
#include "diagrams/chakrawidget.h"
#include "params/analysisparams.h"
#include "params/chakraparams.h"
#include "web/userdata.h"
#include "widgets/guihelpers.h"
#include "widgets/legendwidget.h"

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Checks whether the user's "view" permission includes option. It gates the tabs, energy-field
// sectors and chakra descriptions.
bool viewOption(const char *option)
{
    return UserData::instance()->checkPermission(QStringLiteral("view"), QLatin1String(option));
}

QLabel *titleLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::RichText);
    // The class property lets style sheets select the label.
    label->setProperty("class", QStringLiteral("largetitle"));
    return label;
}

// A page's top row: the title in a stretching column and the save button beside it.
QGridLayout *topRow(const QString &objectName, QLabel *title, QToolButton *save)
{
    auto *grid = formLayout<QGridLayout>(nullptr, objectName, 4);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(title, 0, 0);
    grid->addWidget(save, 0, 1);
    // Stretch on the title column only keeps the save button at its natural width on the right.
    grid->setColumnStretch(0, 20);
    return grid;
}

// Callers treat an empty result as a cancelled dialog.
QString savePictureName(QWidget *parent, const QString &caption, const QString &defaultName)
{
    return getSaveFileNameInLastDir(parent, caption, defaultName,
                                    BAWindow::tr("PNG files (*.png)"));
}

} // namespace

BAWindow::BAWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
{
    // The form has to exist first, because the actions, pages and containers it creates are used
    // below.
    buildForm();
    updateToolBarBorders(m_toolBar, true);

    // An exclusive group keeps exactly one tab action checked at a time.
    m_tabs = new QActionGroup(this);
    m_tabs->setExclusive(true);
    for (QAction *action : { m_actionCompare, m_actionEnergy, m_actionChakras })
        m_tabs->addAction(action);

    // Without the chakras_description permission the chart is built without descriptions and the
    // description panel is hidden for good.
    const bool descriptions = viewOption("chakras_description");
    m_chakras = createChakraWidget(m_chakraContainer, true, descriptions);
    if (descriptions)
        connect(m_chakras, &ChakraWidget::mouseOverChakra, this, &BAWindow::showChakraDescription);
    else
        m_chakraDescriptionPanel->hide();
    m_actionChakras->setText(tr("Chakras"));
    m_actionChakras->setToolTip(m_actionChakras->text());

    const bool sectors = viewOption("efield_sectors");
    // createAuraWidget may set m_details through the pointer. Hover selection and all details
    // handling below are on only when it did.
    m_aura = createAuraWidget(m_energyPage, true, sectors, &m_details);
    m_aura->setShowValues(false);
    m_aura->setLensEnabled(true);
    m_aura->setHoverSelection(m_details != nullptr);
    connect(m_aura, &AuraWidget::currentSelectionChanged, this,
            &BAWindow::currentAuraSelectionChanged);
    if (m_details)
        m_details->clear();
    // Legend row changes rewrite the energy page's header with that row's energy.
    if (LegendWidget *legend = m_aura->legendWidget())
        connect(legend, &LegendWidget::currentRowChanged, this,
                &BAWindow::currentAuraLegendRowChanged);

    // The container already has a layout from buildForm, which is why layout() is not null here.
    m_compare = new CompareFieldsWidget(m_compareContainer);
    m_compareContainer->layout()->addWidget(m_compare);

    // This is called last, after every named child exists, so the on_<object>_<signal> slots find
    // the actions and save buttons by their object names.
    QMetaObject::connectSlotsByName(this);
}

BAWindow::~BAWindow() = default;

void BAWindow::buildForm()
{
    setObjectName(QStringLiteral("BAWindow"));
    resize(851, 432);
    auto *layout =
        formLayout<QVBoxLayout>(this, QStringLiteral("verticalLayout"), 0, QMargins(0, 0, 0, 0));

    m_toolBar = tabToolBar(Qt::ToolButtonTextBesideIcon, this);
    m_actionCompare = tabAction(QStringLiteral("actionCompare"), tr("Compare"),
                                QStringLiteral(":/images/icons/aura_double.svg"), this);
    m_actionEnergy = tabAction(QStringLiteral("actionEnergy_field"), tr("Energy field"),
                               QStringLiteral(":/images/icons/aura.svg"), this);
    m_actionChakras = tabAction(QStringLiteral("actionChakras"), tr("Chakras"),
                                QStringLiteral(":/images/icons/chakras.svg"), this);
    m_toolBar->addAction(m_actionCompare);
    m_toolBar->addAction(m_actionEnergy);
    m_toolBar->addAction(m_actionChakras);
    layout->addWidget(m_toolBar);

    m_pages = tabArea(this);
    m_pagesArea = scrollablePage(m_pages, this);
    layout->addWidget(m_pagesArea);
    const QString saveIcon = QStringLiteral(":/images/icons/image-outline.svg");

    m_energyPage = new QWidget(m_pages);
    m_energyPage->setObjectName(QStringLiteral("EnergyFieldTab"));
    auto *energyLayout = formLayout<QVBoxLayout>(m_energyPage, QStringLiteral("EnergyFieldLayout"),
                                                 4, QMargins(8, 4, 8, 8));
    auto *energyTop = new QWidget(m_energyPage);
    energyTop->setObjectName(QStringLiteral("EnergyTopWidget"));
    m_energyHeader = titleLabel(QStringLiteral("EnergyHeaderLabel"), tr("Energy"), energyTop);
    auto *energyGrid = topRow(QStringLiteral("EnergyTopLayout"), m_energyHeader,
                              pictureButton(QStringLiteral("EnergyFieldSaveAsPictureButton"),
                                            saveIcon, tr("Save as picture"), energyTop));
    energyTop->setLayout(energyGrid);
    energyLayout->addWidget(energyTop);
    m_pages->addWidget(m_energyPage);

    m_comparePage = new QWidget(m_pages);
    m_comparePage->setObjectName(QStringLiteral("CompareTab"));
    auto *compareLayout = formLayout<QVBoxLayout>(m_comparePage, QStringLiteral("CompareTabLayout"),
                                                  4, QMargins(8, 8, 8, 8));
    compareLayout->addLayout(
        topRow(QStringLiteral("CompareTopLayout"),
               titleLabel(QStringLiteral("label_5"), tr("Compare"), m_comparePage),
               pictureButton(QStringLiteral("CompareSaveAsPictureButton"), saveIcon,
                             tr("Save as picture"), m_comparePage)));
    // The container gets its layout now because the constructor adds the compare widget through
    // m_compareContainer->layout().
    m_compareContainer = new QWidget(m_comparePage);
    m_compareContainer->setObjectName(QStringLiteral("CompareContainerWidget"));
    m_compareContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    formLayout<QVBoxLayout>(m_compareContainer, QStringLiteral("CompareContainerLayout"), 4,
                            QMargins(8, 8, 8, 8));
    compareLayout->addWidget(m_compareContainer);
    m_pages->addWidget(m_comparePage);

    m_chakraPage = new QWidget(m_pages);
    m_chakraPage->setObjectName(QStringLiteral("ChakrasFieldTab"));
    auto *chakraLayout = formLayout<QVBoxLayout>(m_chakraPage, QStringLiteral("ChakrasLayout"), 4,
                                                 QMargins(8, 4, 8, 8));
    chakraLayout->addLayout(
        topRow(QStringLiteral("ChakrasTopLayout"),
               titleLabel(QStringLiteral("ChakrasHeaderLabel"), tr("Chakras"), m_chakraPage),
               pictureButton(QStringLiteral("ChakraSaveAsPictureButton"), saveIcon,
                             tr("Save as picture"), m_chakraPage)));
    auto *balancedRow = formLayout<QHBoxLayout>(nullptr, QStringLiteral("horizontalLayout_11"), 4);
    balancedRow->addStretch();
    m_balancedButton = new QToolButton(m_chakraPage);
    m_balancedButton->setObjectName(QStringLiteral("BalancedChakrasButton"));
    m_balancedButton->setCheckable(true);
    m_balancedButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_balancedButton->setText(tr("See balanced view"));
    balancedRow->addWidget(m_balancedButton);
    chakraLayout->addLayout(balancedRow);
    m_chakraContainer = new QWidget(m_chakraPage);
    m_chakraContainer->setObjectName(QStringLiteral("ChakraContainerWidget"));
    formLayout<QVBoxLayout>(m_chakraContainer, QStringLiteral("ChakraContainerLayout"), 0,
                            QMargins(0, 0, 0, 0));
    chakraLayout->addWidget(m_chakraContainer, 1);
    m_chakraDescriptionPanel = new QWidget(m_chakraPage);
    m_chakraDescriptionPanel->setObjectName(QStringLiteral("ChakraDescriptionWidget"));
    m_chakraDescriptionPanel->setMaximumHeight(110);
    auto *description = formLayout<QVBoxLayout>(
        m_chakraDescriptionPanel, QStringLiteral("verticalLayout_3"), 0, QMargins(0, 0, 0, 0));
    auto *detailsLabel = new QLabel(tr("Description"), m_chakraDescriptionPanel);
    detailsLabel->setObjectName(QStringLiteral("ChakraDetailsLabel"));
    detailsLabel->setProperty("class", QStringLiteral("panellabel"));
    description->addWidget(detailsLabel);
    m_chakraDescription = new QTextEdit(m_chakraDescriptionPanel);
    m_chakraDescription->setObjectName(QStringLiteral("ChakraDescriptionLabel"));
    m_chakraDescription->setReadOnly(true);
    m_chakraDescription->setProperty("class", QStringLiteral("panelwidget"));
    description->addWidget(m_chakraDescription);
    chakraLayout->addWidget(m_chakraDescriptionPanel);
    m_pages->addWidget(m_chakraPage);
    // The chakra page stays current until setDataFile activates the first visible tab.
    m_pages->setCurrentWidget(m_chakraPage);
}

QToolBar *BAWindow::toolBar()
{
    return m_toolBar;
}

bool BAWindow::setDataFile(DataFile *dataFile)
{
    // When the base class refuses the file, the views keep what they showed.
    if (!ExpWindow::setDataFile(dataFile))
        return false;
    // Everything from the previous file goes, including both entry-to-set maps, so chart entries
    // count from 0 again.
    m_aura->clear();
    m_chakras->clear();
    m_compare->clear();
    m_auraAfter.clear();
    m_chakraAfter.clear();

    if (dataFile) {
        // The before set is captioned with a stored date and the after set with the file's
        // creation time. Negative epoch seconds become 0 before the quint32 cast.
        const QDateTime before =
            dataFile->getDateTime(QStringLiteral("before"), QStringLiteral("created"), true);
        // Before is added first, so when a chart accepts both sets, entry 0 is before and entry 1
        // is after.
        addSet(tr("Before - %1")
                   .arg(timestampText(quint32(qMax<qint64>(0, before.toSecsSinceEpoch())))),
               true);
        addSet(tr("After - %1")
                   .arg(timestampText(
                       quint32(qMax<qint64>(0, dataFile->created().toSecsSinceEpoch())))),
               false);
    }

    m_aura->updateLegend();
    if (m_details)
        m_details->clear();
    m_chakras->updateLegend();
    // Runs once after both sets, because it sizes every panel's pictures to the largest among all
    // panels.
    m_compare->finishLoading();

    // The pages and toolbar show only when activateFirstVisibleAction reports a page; otherwise
    // the window shows neither.
    const bool pageShown = activateFirstVisibleAction(m_tabs->actions(), true);
    m_pagesArea->setVisible(pageShown);
    m_toolBar->setVisible(pageShown);
    updateToolBarBorders(m_toolBar, true);
    return true;
}

void BAWindow::addSet(const QString &name, bool before)
{
    DataFile *data = dataFile();
    // The charts take an after flag, so before is inverted once here.
    const bool after = !before;
    // Tab visibility is set again for each set, so the last set added decides it. An after set the
    // chart refuses hides Chakras even when the before set was accepted.
    if (m_chakras->addExperiment(data, name, after)) {
        m_chakraAfter.append(after);
        m_actionChakras->setVisible(viewOption("chakras"));
    } else {
        m_actionChakras->setVisible(false);
    }
    // Adding any set returns the chakra chart's balanced button to unchecked.
    m_balancedButton->setChecked(false);

    const bool inChart = m_aura->addExperiment(data, name, after);
    if (inChart) {
        m_auraAfter.append(after);
        m_actionEnergy->setVisible(viewOption("efield"));
        // Only a set the chart holds has pictures to project.
        m_compare->addExperiment(data, m_aura);
    } else {
        m_actionEnergy->setVisible(false);
    }
    // Compare has no permission of its own; it mirrors the Energy field tab.
    m_actionCompare->setVisible(m_actionEnergy->isVisible());
    if (inChart && m_actionEnergy->isVisible()) {
        // Only for a set the chart holds, and only while the Energy tab is visible, the chart
        // recalculates its last entry from this set's finger and energy parameters. The compare
        // panel's caption and the header then take the new energy, showing row 0.
        m_aura->recalculateLast(data->fingerParams(after), data->analysisParams(after)->energy());
        m_compare->setLastEnergyCaption(m_aura);
        currentAuraLegendRowChanged(0);
    }
}

bool BAWindow::auraEntryIsAfter(int entry) const
{
    // An entry outside the map counts as after.
    return m_auraAfter.value(entry, true);
}

void BAWindow::currentAuraLegendRowChanged(int currentrow)
{
    // Rows outside the chart fall back to the plain title. Otherwise view 1 of the row supplies
    // the energy.
    if (currentrow >= 0 && currentrow < m_aura->count())
        m_energyHeader->setText(energyText(m_aura->auraView(currentrow, 1).energy, true, true));
    else
        m_energyHeader->setText(tr("Energy"));
}

void BAWindow::currentAuraSelectionChanged(int finger, int sector)
{
    if (!m_details || !dataFile())
        return;
    m_details->clear();
    // Sector -1 means no sector, so the details stay cleared.
    if (sector == -1)
        return;
    // The chart's current entry decides whether the before or after finger parameters fill the
    // details. finger is cast straight to FingerType::Type.
    const bool after = auraEntryIsAfter(m_aura->currentIndex());
    m_details->setSector(dataFile()->fingerParams(after)->get(FingerType::Type(finger)), sector);
}

void BAWindow::showChakraDescription(ChakraWidget *sender, int index)
{
    QString text;
    if (sender && dataFile()) {
        // The sender's selected entry picks before or after; an unknown entry counts as after.
        const bool after = m_chakraAfter.value(sender->selectedIndex(), true);
        text = dataFile()->chakraParams(after)->smallDescription(index, sender->onlyCenters());
    }
    // With no sender, no file or an empty description, a grey centred hint is shown instead.
    if (text.isEmpty())
        text = QStringLiteral("<p align=\"center\"><span style=\"font-size: 12px; color: "
                              "rgb(98,97,98);\">%1</span></p>")
                   .arg(tr("Hover over each Chakra to see description"));
    m_chakraDescription->setHtml(text);
}

void BAWindow::on_actionCompare_triggered()
{
    m_pages->setCurrentWidget(m_comparePage);
}

void BAWindow::on_actionEnergy_field_triggered()
{
    m_pages->setCurrentWidget(m_energyPage);
    if (LegendWidget *legend = m_aura->legendWidget())
        legend->setFocus();
}

void BAWindow::on_actionChakras_triggered()
{
    m_pages->setCurrentWidget(m_chakraPage);
    if (LegendWidget *legend = m_chakras->legendWidget())
        legend->setFocus();
}

void BAWindow::on_EnergyFieldSaveAsPictureButton_clicked()
{
    const QString name =
        savePictureName(this, tr("Save energy field"),
                        defaultSaveFileName(QStringLiteral("png"), tr("(energy field)")));
    QString reason;
    // The chart is saved with -1 for width and height, in its current palette. A failure shows the
    // path with the reason saveImage gave.
    if (!name.isEmpty()
        && !m_aura->saveImage(name, -1, -1, true, true, m_aura->paletteMode(), &reason))
        warnFileNotWritten(this, tr("Save energy field"), name, reason);
}

void BAWindow::on_ChakraSaveAsPictureButton_clicked()
{
    const QString name = savePictureName(
        this, tr("Save as picture"), defaultSaveFileName(QStringLiteral("png"), tr("(chakras)")));
    if (name.isEmpty())
        return;
    QString reason;
    if (!m_chakras->saveImage(name, -1, -1, false, false, &reason))
        warnFileNotWritten(this, tr("Save as picture"), name, reason);
    // Focus returns to the chakra chart after a save attempt, whether it failed or not.
    m_chakras->setFocus();
}

void BAWindow::on_CompareSaveAsPictureButton_clicked()
{
    // With no panels nothing is saved and no dialog opens.
    if (m_compare->isEmpty())
        return;
    // The default name carries the current date and time, with an underscore in place of the colon
    // that file names on some systems cannot hold.
    const QString name = savePictureName(
        this, tr("Save as picture"),
        QStringLiteral("%1 %2.png")
            .arg(tr("Compare fields"),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"))));
    QString reason;
    if (!name.isEmpty() && !m_compare->saveImage(name, &reason))
        warnFileNotWritten(this, tr("Save as picture"), name, reason);
}
