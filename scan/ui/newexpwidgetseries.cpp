// The capture page's environment monitoring and one-finger series.

#include "scan/ui/newexpwidget.h"

#include "analysis/sectorlayout.h"
#include "core/iconcache.h"
#include "core/textutils.h"
#include "data/fingerparam.h"
#include "data/fingersector.h"
#include "data/spectrum.h"
#include "devicecontrol/devicecontroller.h"
#include "plot/graphsform.h"
#include "plot/multiplotwidget.h"
#include "plot/onefingerstatplot.h"
#include "scan/ui/capturesettingsdialog.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/grabimagepreviewwidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "scan/ui/scanuihelpers.h"
#include "views/fingerpanel.h"
#include "web/userdata.h"
#include "widgets/custommessageform.h"
#include "widgets/dialogchooser.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The number of equal sectors in item mode. Both the sector name list and the layout applied on a
// finger change use it, so that names and panel sectors stay in step.
constexpr int ItemSectors = 16;
// The settings group that the environment plots' view is loaded from, and only when online.
const QString PlotSettingsGroup = QStringLiteral("envplotsget");

} // namespace

// The permission is checked on every call rather than stored. It switches finger names and finger
// sectors to generic images and ItemSectors equal sectors.
bool NewExpWidget::itemMode()
{
    return UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                 QStringLiteral("one_finger_not_finger"));
}

// Decides whether the point being added should redraw the plots, aiming at about two redraws a
// second. For example, 100 ms gives 500/100 = 5, so every 5th point redraws, and 250 ms gives
// every 2nd point. Intervals from 500 ms up, or under 1 ms (which would divide by zero), redraw at
// every point; 300 ms gives 500/300 = 1, so every point as well.
bool NewExpWidget::refreshesAt(int pointCount, int intervalMsecs)
{
    if (intervalMsecs < 1 || intervalMsecs > 499)
        return true;
    return pointCount % (500 / intervalMsecs) == 0;
}

int NewExpWidget::serieIntervalMsecs(double seconds)
{
    // Truncating 0.57 * 1000 would give 569.
    return qRound(seconds * 1000.0);
}

// Rounds half up to two decimals before values are stored for the plot; for example, 0.126 gives
// 12.6 + 0.5, floored to 13, which is 0.13.
double NewExpWidget::twoDecimals(double value)
{
    return std::floor(value * 100.0 + 0.5) / 100.0;
}

// Environment monitoring.

void NewExpWidget::buildEnvironment(bool offline)
{
    // Only plots 0 and 1 are made visible, and values are appended to the single series "New".
    m_plots = new MultiPlotWidget;
    m_plots->setObjectName(QStringLiteral("EnvironmentPlots"));
    m_plots->setAllPlotsVisible(false, true);
    m_plots->setPlotVisible(0, true, false);
    m_plots->setPlotVisible(1, true, false);
    m_plots->setPrecision(0);
    m_plots->setGraduation(5);
    m_plots->setShowSeconds(true);
    m_plots->addSeries(QStringLiteral("New"));
    ui->PlotsLayout->addWidget(m_plots);
    // When online, a "View" button that opens the plots' view menu is added, and the saved view
    // settings are loaded after all the defaults above so that they take precedence.
    if (!offline) {
        auto *view = new QToolButton(this);
        view->setObjectName(QStringLiteral("selectGraphsBtn"));
        view->setProperty("class", QStringLiteral("btn_big"));
        view->setText(tr("View"));
        view->setIcon(IconCache::icon(QStringLiteral(":/images/icons/chart-multiple.svg")));
        view->setIconSize(QSize(24, 24));
        view->setPopupMode(QToolButton::InstantPopup);
        view->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        view->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
        view->setMenu(m_plots->viewMenu());
        // The row is looked up by object name; if no such row exists, the button is created but
        // never placed.
        if (auto *row = findChild<QHBoxLayout *>(QStringLiteral("EnergyStateHorizontalTopLayout")))
            row->insertWidget(3, view);
        m_plots->loadSettings(PlotSettingsGroup);
        return;
    }
    // When offline, the plots stay in the layout but are hidden, the settings are not loaded, and
    // a notice takes their place.
    m_plots->hide();
    auto *notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("OfflineNoticeLabel"));
    // The inner arg fills the translated text's own %1 with the product name before the outer arg
    // wraps the whole text in a centered paragraph.
    notice->setText(
        QStringLiteral("<p align=\"center\" style=\"font-size:14pt;\">%1</p>")
            .arg(tr("Calculation and visualization not available in offline mode. Conduct Varnik "
                    "scan offline and log into the %1 software to view results.")
                     .arg(QStringLiteral("Lumivex"))));
    notice->setWordWrap(true);
    notice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    notice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    notice->setContentsMargins(1, 1, 1, 1);
    ui->PlotsLayout->addWidget(notice);
}

void NewExpWidget::on_StartEStateButton_clicked()
{
    m_scanner->reset();
    // Runs at the chosen capture interval and passes 0 where the one-finger series passes the
    // user's image count.
    m_scanner->startSerie(m_scanner->captureDelayTime(), 0, 5);
}

void NewExpWidget::on_StopEStateButton_clicked()
{
    if (DialogChooser::current()->askYesNo(this, window()->windowTitle(), tr("Stop experiment ?")))
        m_scanner->stopSerie();
}

void NewExpWidget::on_AddLabelEStateButton_clicked()
{
    const QString text =
        DialogChooser::current()->textInput(this, tr("Label"), tr("Please enter label"));
    // An empty entry adds no label to the plots or to the scanner.
    if (!text.isEmpty())
        addEnvironmentLabel(text);
}

void NewExpWidget::addEnvironmentLabel(const QString &text)
{
    m_plots->setLabel(text, -1);
    m_scanner->addLabel(text);
}

void NewExpWidget::on_EState_OnlyGraphsButton_clicked()
{
    // The full-screen form is built over the same plots and deletes itself when closed. Both
    // connections use the form as their context, so they end with it, and the form closes if the
    // page is destroyed first.
    auto *form = new GraphsForm(m_plots);
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &NewExpWidget::environmentValuesReceived, form,
            [form](int area, double midIntensity, int time, bool refresh) {
                form->environmentValuesReceived(area, midIntensity, uint(time), refresh);
            });
    connect(this, &QObject::destroyed, form, &QWidget::close);
    form->showFullScreen();
}

void NewExpWidget::on_EnergyStateSettingsButton_clicked()
{
    const QStringList intervals = m_scanner->fpsList();
    const int current = m_scanner->findFPSIndex(m_scanner->captureDelayTime());
    // With the record_video permission, a dialog sets both video recording and the interval;
    // otherwise the user only picks an interval from a list.
    if (UserData::instance()->checkPermission(QStringLiteral("addons"),
                                              QStringLiteral("record_video"))) {
        const std::unique_ptr<CaptureSettingsDialog> dialog(
            new CaptureSettingsDialog(this, m_device));
        dialog->setRecordVideo(m_scanner->recordVideo());
        dialog->addIntervals(intervals);
        dialog->setIntervalIndex(current);
        execDialog(dialog.get());
        // However the dialog was closed, its choices hold.
        m_scanner->setRecordVideo(dialog->recordVideo());
        // qMax(0, ...) makes a missing selection (a negative index) fall back to the first
        // interval.
        m_scanner->setCaptureDelayTime(m_scanner->fpsInterval(qMax(0, dialog->intervalIndex())));
        return;
    }
    const QString item = DialogChooser::current()->itemChoice(this, window()->windowTitle(),
                                                              tr("Interval"), intervals, current);
    // An empty choice, as from a cancelled list, leaves the interval unchanged.
    if (item.isEmpty())
        return;
    // The index is found by text, so if two entries share a text, the first one wins.
    const int index = intervals.indexOf(item);
    if (index >= 0)
        m_scanner->setCaptureDelayTime(m_scanner->fpsInterval(index));
}

void NewExpWidget::environmentImage()
{
    // Runs for each environment frame and does nothing while the scanner has no finger parameters.
    const FingerParam *p = m_scanner->fingerParameters();
    if (!p)
        return;
    if (m_scanner->onPreview())
        m_preview->setImage(m_device->imageFiltered(), p->spectrumFiltered()->spectrum());
    // The redraw flag is computed from the point count before appending, and the same flag is
    // emitted, so any full-screen form redraws together with the page.
    const bool refresh = refreshesAt(m_plots->maxPointCount(), m_scanner->captureDelayTime());
    const int time = int(m_device->imageDateTime().toSecsSinceEpoch());
    m_plots->appendEnvironmentValues(p->area(), p->midIntensity(), uint(time), refresh);
    emit environmentValuesReceived(p->area(), p->midIntensity(), time, refresh);
    // The zoom follows the seconds covered since the first point, and a result of 0 or less keeps
    // the current zoom.
    const int zoom = GraphsForm::zoomForDuration(m_plots->secondsFromIndex(0));
    if (zoom > 0)
        m_plots->setHorizontalZoom(zoom);
}

// One-finger series.

void NewExpWidget::buildOneFinger()
{
    {
        // The blocker keeps the name-bound finger-change slot from running while the combo is
        // being filled; each item's data is its finger number, from 0 to 9.
        const QSignalBlocker block(ui->OneFingerSelectFingerCombo);
        for (int finger = 0; finger < 10; ++finger)
            ui->OneFingerSelectFingerCombo->addItem(FingerType::fingerName(finger), finger);
    }
    m_statPlot = new OneFingerStatPlot(this);
    m_statPlot->setObjectName(QStringLiteral("OneFingerStatPlot"));
    m_statPlot->setTitle(tr("Energy (C)"));
    m_statPlot->setAutoRange(true);
    m_statPlot->setMaxPoints(50);
    ui->OneFingerPageLayout->addWidget(m_statPlot);
    // QOverload picks the int form of the signal.
    connect(ui->OneFingerSelectSectorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &NewExpWidget::oneFingerStatComboSelected);
    connect(ui->OneFingerSettingsButton, &QToolButton::clicked, this,
            &NewExpWidget::on_EnergyStateSettingsButton_clicked);
    // Item mode hides the finger choice and shows item instructions, while finger mode hides the
    // settings button and the series controls.
    if (itemMode()) {
        ui->OneFingerSelectFingerWidget->hide();
        ui->OneFinger_InfoLabel->setText(oneFingerInstruction());
    } else {
        ui->OneFingerSettingsButton->hide();
        ui->OneFinger_ScanSerieButton->hide();
        ui->OneFinger_SeriePanel->hide();
    }
}

void NewExpWidget::on_OneFinger_ScanSerieButton_clicked()
{
    // The interval spin box is in seconds, so 0.57 s becomes 570 ms.
    m_scanner->startSerie(serieIntervalMsecs(ui->OneFinger_IntervalEdit->value()),
                          ui->OneFinger_NumImagesEdit->value(), 5);
}

void NewExpWidget::serieChanged()
{
    // The counter label is shown only while a series is running, and only in one-finger mode.
    if (m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN)
        ui->OneFinger_ImageNumLabel->setVisible(m_scanner->isSerie());
}

void NewExpWidget::serieCounterChanged()
{
    if (m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN)
        ui->OneFinger_ImageNumLabel->setText(QStringLiteral("%1/%2")
                                                 .arg(m_scanner->serieCounter())
                                                 .arg(m_scanner->serieMaxCounter()));
}

// In item mode the names are "Sector 1" to "Sector 16", translated in the FingerParam context;
// otherwise they are the sector names from the finger's layout, in the "Finger names" context.
QStringList NewExpWidget::sectorNames(int finger) const
{
    QStringList names;
    if (itemMode()) {
        for (int i = 1; i <= ItemSectors; ++i)
            names << QCoreApplication::translate("FingerParam", "Sector") + QLatin1Char(' ')
                    + QString::number(i);
        return names;
    }
    for (const SectorResult &sector : SectorLayout::fingerSectors(finger))
        names << QCoreApplication::translate("Finger names", sector.Name.c_str());
    return names;
}

void NewExpWidget::rebuildSectorList()
{
    const QStringList names = sectorNames(m_scanner->currentFinger());
    // Slot 0 holds whole-image values, and slot n holds the values of sector n-1. The list only
    // grows, so series gathered for a longer list survive a switch to a shorter one; for example,
    // 16 names need 17 series.
    if (m_oneFingerValues.size() < names.size() + 1)
        m_oneFingerValues.resize(names.size() + 1);
    QComboBox *combo = ui->OneFingerSelectSectorCombo;
    // Clearing emits index -1, which only clears the panels' selections, and the list then ends on
    // the whole image.
    combo->clear();
    combo->addItem(tr("Whole image"));
    combo->addItems(names);
    combo->setCurrentIndex(0);
}

QString NewExpWidget::oneFingerInstruction()
{
    return itemMode()
        ? tr("Place item on the device lens and either press the spacebar or click on "
             "<b>Scan</b>.")
        : tr("Place your finger on the device lens and either press the spacebar or click on "
             "<b>Scan</b>.");
}

// For example, if 5 images are needed and 2 are taken, the button tooltip and the info text report
// "at least 5 pictures: 2 taken so far". Once enough are taken, the tooltip is cleared and only
// the instruction is shown.
void NewExpWidget::showOneFingerNeed()
{
    if (m_scanner->currentMode() != ExperimentTypes::ONEFINGER_SCAN)
        return;
    const int needed = m_scanner->captureTimes().oneFingerMinImages();
    const int taken = m_oneFingerGrid->panelCount();
    const QString need = taken < needed
        ? tr("The analysis needs at least %n pictures: %1 taken so far.", nullptr, needed)
              .arg(taken)
        : QString();
    ui->OneFinger_NextButton->setToolTip(need);
    ui->OneFinger_InfoLabel->setText(need.isEmpty()
                                         ? oneFingerInstruction()
                                         : oneFingerInstruction() + QStringLiteral("<br>") + need);
}

QString NewExpWidget::panelCaption(int number) const
{
    const QString name =
        itemMode() ? tr("Image") : FingerType::fingerName(m_scanner->currentFinger());
    return QStringLiteral("%1 %2").arg(name).arg(number);
}

// A panel is created when an upload starts. If a panel for this index already exists, only its
// cloud icon is shown; otherwise a panel is appended to row 0 with the 1-based caption index + 1.
void NewExpWidget::oneFingerUploadStarted(int index)
{
    if (FingerPanel *panel = m_oneFingerGrid->panelByIndex(index)) {
        panel->setCloudIconVisible(true, false);
        return;
    }
    FingerPanel *panel = m_oneFingerGrid->appendPanelToRow(
        0, m_scanner->currentFinger(), this, nullptr, SLOT(onEditFingerClicked(FingerType::Type)),
        SLOT(onRemoveFingerClicked(FingerType::Type)));
    if (!panel)
        return;
    panel->setRemoveButtonVisible(true);
    panel->setOverrideFingerName(panelCaption(index + 1));
    panel->setCloudIconVisible(true, false);
}

void NewExpWidget::oneFingerImage(int index)
{
    // This relies on oneFingerUploadStarted having made the panel for this index first; without
    // that panel the image is ignored.
    FingerPanel *panel = m_oneFingerGrid->panelByIndex(index);
    const FingerParam *p = m_scanner->fingerParameters();
    if (!panel || !p)
        return;
    panel->setFingerParam(p);
    showFingerImage(panel);
    showOneFingerNeed();
    const bool items = itemMode();
    panel->setStatSectorsMode(items);
    const int selected = ui->OneFingerSelectSectorCombo->currentIndex();
    // The whole image, index 0, becomes sector -1, which means no sector is highlighted.
    panel->addSelectedSector(selected - 1);

    // This keeps slot 0 available even if the sector list was never built.
    if (m_oneFingerValues.isEmpty())
        m_oneFingerValues.resize(1);
    m_oneFingerValues[0].append(twoDecimals(p->energy()));
    // Item mode reads the equal statistics sectors, and finger mode reads the finger's own
    // sectors, matching the names in the combo.
    const QVector<FingerSector *> &sectors = items ? p->statSectors() : p->sectors();
    // Sectors beyond the names of the list have no series of their own.
    for (int i = 0; i < sectors.size() && i + 1 < m_oneFingerValues.size(); ++i)
        m_oneFingerValues[i + 1].append(twoDecimals(sectors.at(i)->energyI()));
    // A selected sector without a value for this image adds no point.
    if (selected >= 0 && selected < m_oneFingerValues.size()
        && (selected == 0 || selected <= sectors.size()))
        m_statPlot->addValue(m_oneFingerValues.at(selected).last());
}

// Each panel's highlight is cleared, then set to sector index-1 unless the whole image is chosen.
// The plot's series is replaced only when values are stored for that index, and the -1 emitted by
// clear fails the unsigned check.
void NewExpWidget::oneFingerStatComboSelected(int index)
{
    for (FingerPanel *panel : m_oneFingerGrid->panels()) {
        panel->addSelectedSector(-1);
        if (index > 0)
            panel->addSelectedSector(index - 1);
    }
    if (unsigned(index) < unsigned(m_oneFingerValues.size())
        && !m_oneFingerValues.at(index).isEmpty())
        m_statPlot->setSeries(m_oneFingerValues.at(index), QStringLiteral("energyI"));
}

void NewExpWidget::on_OneFingerSelectFingerCombo_currentIndexChanged(int)
{
    // Acts only in one-finger mode, and a finger number missing from the combo falls back to
    // finger 0.
    if (!m_scanner || m_scanner->currentMode() != ExperimentTypes::ONEFINGER_SCAN)
        return;
    bool ok = false;
    int value = ui->OneFingerSelectFingerCombo->currentData().toInt(&ok);
    const auto finger = FingerType::Type(ok ? value : 0);
    // Panels of another finger are relabeled only after the user agrees. Otherwise the combo goes
    // back to the scanner's finger, which runs this slot again with that finger.
    if (m_scanner->expStarted()) {
        QList<FingerPanel *> others;
        for (FingerPanel *panel : m_oneFingerGrid->panels()) {
            if (panel->finger() != finger)
                others << panel;
        }
        if (!others.isEmpty()) {
            if (!DialogChooser::current()->askYesNo(this, tr("Question"),
                                                    tr("Change current finger and recalculate?"))) {
                const int back =
                    ui->OneFingerSelectFingerCombo->findData(int(m_scanner->currentFinger()));
                ui->OneFingerSelectFingerCombo->setCurrentIndex(back);
                return;
            }
            m_scanner->setCurrentFinger(finger);
            const bool items = itemMode();
            // In item mode the finger layout is replaced by ItemSectors equal sectors, so the
            // panels match the sector names.
            SectorLayout layout(finger);
            if (items)
                layout.setEqualSectors(ItemSectors);
            for (FingerPanel *panel : others) {
                panel->setFinger(finger);
                panel->setOverrideFingerName(
                    panelCaption(FingersGridWidget::panelIndex(panel) + 1));
                panel->setSectors(layout.sectors(), items);
            }
            // The panels are relabeled and given new sectors before recalculation starts.
            m_scanner->recalcFingers();
        }
    }
    // Even without a running experiment, the new finger is set and the sector list is rebuilt for
    // it.
    m_scanner->setCurrentFinger(finger);
    rebuildSectorList();
}

void NewExpWidget::beginRecalcFingers()
{
    // The finger combo stays disabled during recalculation, so a second finger change cannot
    // start.
    ui->OneFingerSelectFingerCombo->setEnabled(false);
    m_recalculatingPanel->show();
}

void NewExpWidget::endRecalcFingers(bool error)
{
    m_recalculatingPanel->hide();
    ui->OneFingerSelectFingerCombo->setEnabled(true);
    if (error) {
        DialogChooser::current()->warning(this, window()->windowTitle(),
                                          tr("Error calculating data. Please try again."));
        return;
    }
    // After a successful recalculation, the current sector choice is applied again to the panels
    // and the plot.
    oneFingerStatComboSelected(ui->OneFingerSelectSectorCombo->currentIndex());
}

void NewExpWidget::onRemoveFingerClicked(FingerType::Type)
{
    // The panel comes from sender(), so this works only when the panel's own signal calls it, and
    // the finger argument is unused.
    auto *panel = qobject_cast<FingerPanel *>(sender());
    if (!panel)
        return;
    if (!DialogChooser::current()->askYesNo(this, tr("Question"), tr("Remove finger image?")))
        return;
    // The panel leaves the grid only if the scanner accepts removing the image at that panel's
    // index.
    if (m_scanner->removeFinger(FingersGridWidget::panelIndex(panel))) {
        m_oneFingerGrid->removePanel(panel);
        showOneFingerNeed();
    }
}
