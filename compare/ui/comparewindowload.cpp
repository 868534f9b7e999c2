// Filling the comparison window: loading the compared experiments and handing them to the views
// of their type, the slots that tie the filled views together, and the one-finger statistics.

#include "compare/compare.h"
#include "compare/comparefiltermodel.h"
#include "compare/ui/boxstatistics.h"
#include "compare/ui/comparefieldswidget.h"
#include "compare/ui/comparewindow.h"
#include "compare/ui/monwindow.h"
#include "core/chartpalette.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/fingerproperty.h"
#include "data/fingerpropertylist.h"
#include "diagrams/auradetailswidget.h"
#include "diagrams/auraview.h"
#include "diagrams/aurawidget.h"
#include "diagrams/balancewidget.h"
#include "diagrams/barchartwidget.h"
#include "diagrams/chakraset.h"
#include "diagrams/chakrawidget.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/doshaswidget.h"
#include "diagrams/environmentcloudwidget.h"
#include "diagrams/lifestylecomparewidget.h"
#include "diagrams/radardiagramwidget.h"
#include "diagrams/sebcontainerwidget.h"
#include "lists/compareitem.h"
#include "lists/comparemodel.h"
#include "params/analysisparams.h"
#include "params/chakraparam.h"
#include "params/chakraparams.h"
#include "params/diagramparams.h"
#include "params/enneagramparams.h"
#include "plot/energybalanceplot.h"
#include "plot/lineplotwidget.h"
#include "plot/multiplotwidget.h"
#include "plot/onefingerstatplot.h"
#include "plot/plotentry.h"
#include "plot/plotseries.h"
#include "plot/qplotboxwhiskers.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "reports/neuroreport.h"
#include "views/viewfingerwindow.h"
#include "web/contentsourcemanager.h"
#include "web/userdata.h"
#include "widgets/guihelpers.h"
#include "widgets/legendwidget.h"
#include "widgets/overlaywidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace {

bool compareOption(const char *function, const char *name)
{
    return UserData::instance()->checkPermission(QLatin1String(function), QLatin1String(name));
}

// Clears a flag for the lifetime of the guard, also on an early return.
struct CompareLoadingGuard
{
    // Sets the flag at once, so a loadExperiments re-entered through processEvents finds it set
    // and returns.
    explicit CompareLoadingGuard(bool &flag)
        : flag(flag)
    {
        flag = true;
    }
    // Runs on every way out of the guarded scope, so the flag cannot stay set after a load.
    ~CompareLoadingGuard() { flag = false; }
    // Held by reference: the guard must not outlive the flag it changes.
    bool &flag;
};

// A full scan's file lists its fingers in the order they were stored, which need not be the
// order of the finger types: the views, the energy field and the diagrams name a finger by its
// type. Null for a type outside the ten fingers or one the file lacks.
FingerParam *fingerOfType(const DataFile *file, int finger)
{
    // The int comes from signals and view positions, so it is range-checked before it is cast to
    // the enum.
    if (finger < FingerType::FINGER_1R || finger > FingerType::FINGER_5L)
        return nullptr;
    return file->fingerParams()->get(FingerType::Type(finger));
}

} // namespace

// An index past the loaded experiments gives an empty string instead of a failed access.
QString CompareWindow::displayName(int index) const
{
    return m_names.value(index);
}

// Row counts in the filter's order, the one the user sees, and is mapped to the source model to
// find the compare item. Null comes back when the item is not a CompareItem, has no experiment
// file name, the file is missing or the load fails; nothing is appended then. On success the file
// and its display name go to the ends of m_experiments and m_names together, so callers take the
// new one as last or at size() - 1, and an index means the same experiment in both lists.
DataFile *CompareWindow::loadRow(int row)
{
    CompareFilterModel *filter = Compare::instance()->filterModel();
    const QModelIndex source = filter->mapToSource(filter->index(row, 0));
    auto item =
        Compare::instance()->compareModel()->getItemByRow(source.row()).dynamicCast<CompareItem>();
    if (!item)
        return nullptr;
    const QString fileName = ContentSourceManager::instance()->getExpFileName(item->id());
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return nullptr;
    // Parented to the window; the failure branch deletes it, and loadExperiments deletes the whole
    // list before the next load.
    auto *file = new DataFile(this);
    // The list item's name, sex and birthday are written onto the file before the load and its
    // comments after it, each only where it differs.
    if (file->userName() != item->name())
        file->setUserName(item->name());
    if (file->userSex() != item->sex())
        file->setUserSex(item->sex());
    if (file->userBirthday() != item->birthday())
        file->setUserBirthday(item->birthday());
    if (!file->load(fileName)) {
        delete file;
        return nullptr;
    }
    if (file->comments() != item->comments())
        file->setComments(item->comments());
    m_experiments.append(file);
    m_names.append(file->displayName());
    return file;
}

// Row is zero-based and shown one-based: row 0 of 5 reads "Loading... (1/5)". The text goes both
// to the cover and out through loadingProgress, and the event rounds let it paint while the load
// loop keeps the thread busy.
void CompareWindow::showProgress(int row, int rows)
{
    const QString text = tr("Loading... (%1/%2)").arg(row + 1).arg(rows);
    m_loadingCover->setText(text);
    emit loadingProgress(text);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Type picks one loader: 1 environment, 2 full scan, 4 stress tests, 8 one finger. Any other value
// still clears the previous experiments and leaves the views as they were.
void CompareWindow::loadExperiments(int type)
{
    // The cover lets the events through to repaint; a second load, Back or a tab in the middle
    // would work on a half-built list.
    if (m_loading)
        return;
    CompareLoadingGuard guard(m_loading);
    // The window takes no input while the loaders let events through.
    setEnabled(false);
    m_loadingCover->setText(QString());
    m_loadingCover->show();
    m_loadingCover->raise();
    // Lets the cover paint before the old files are deleted and the new ones are read.
    QApplication::processEvents();

    // The old files must be deleted before the list is cleared; the name and accepted-flag lists
    // are emptied with it, as both are indexed by experiment position.
    qDeleteAll(m_experiments);
    m_experiments.clear();
    m_names.clear();
    m_auraAccepted.clear();
    m_comparedType = type;
    // Only the rows the filter shows are loaded.
    const int rows = Compare::instance()->filterModel()->rowCount();
    switch (type) {
    case 1:
        loadEnvironment(rows);
        break;
    case 2:
        loadFullScan(rows);
        break;
    case 4:
        loadStressTests(rows);
        break;
    case 8:
        loadOneFinger(rows);
        break;
    default:
        break;
    }
    // The guard clears m_loading when this function returns.
    m_loadingCover->hide();
    setEnabled(true);
}

// The environment plots and the bar groups are filled side by side: group i belongs to plot i, and
// its first three charts take the minimum, maximum and mean of the series the file just added to
// that plot.
void CompareWindow::loadEnvironment(int rows)
{
    MultiPlotWidget *plots = m_envPlotView->plotWidget();
    plots->clearData();
    m_cloudWidget->clear();
    for (const auto &group : qAsConst(m_envChartGroups))
        for (BarChartWidget *chart : group)
            chart->clear();
    for (int row = 0; row < rows; ++row) {
        DataFile *file = loadRow(row);
        if (!file)
            continue;
        const QString name = m_names.last();
        // A file whose series are not taken is skipped for the bars but stays in m_experiments and
        // m_names.
        if (!plots->addExperimentSeries(file, QStringLiteral("plotdata"), name))
            continue;
        // Only as many groups are filled as there are both groups and plots; each group must hold
        // at least three charts.
        for (int i = 0; i < m_envChartGroups.size() && i < plots->plotCount(); ++i) {
            const PlotSeries *series = plots->plotAt(i)->plot->lastSeries();
            if (!series)
                continue;
            const auto &group = m_envChartGroups.at(i);
            // A series whose maximum is below its minimum carries no value, and its three bars get
            // 0.
            const bool hasValues = series->maxValue >= series->minValue;
            group.at(0)->addBar(name, hasValues ? series->minValue : 0.0, file->comments());
            group.at(1)->addBar(name, hasValues ? series->maxValue : 0.0, file->comments());
            group.at(2)->addBar(name, hasValues ? series->mean() : 0.0, file->comments());
        }
    }
    plots->refreshLegend();
    for (const auto &group : qAsConst(m_envChartGroups))
        for (BarChartWidget *chart : group)
            chart->updateLegend();
    // The cloud is built only when both the "plote" and the "plots" plots exist; otherwise it
    // stays as cleared above.
    const PlotEntry *area = plots->findPlot(QStringLiteral("plote"));
    const PlotEntry *intensity = plots->findPlot(QStringLiteral("plots"));
    if (area && intensity)
        m_cloudWidget->addSeries(area->plot, intensity->plot, true);
    m_cloudWidget->updateLegend();
    for (LegendWidget *legend : { m_envPlotLegend, m_envChartsLegend, m_cloudLegend })
        legend->setCurrentRow(0);
    // Ends with the same handler the plots button runs, and shows the statistics button that the
    // other loaders hide.
    on_EnPlotsButton_clicked();
    m_statisticsButton->show();
    m_reportButton->hide();
    m_typePages->setCurrentWidget(m_envPage);
}

// Every full-scan view is emptied first, so the views hold only this load. The k passed on is the
// index loadRow just appended, which counts loaded files, not rows: with rows 0 to 2 and row 1
// failing, the files get k 0 and 1.
void CompareWindow::loadFullScan(int rows)
{
    m_auraWidget->clear();
    m_chakraWidget->clear();
    m_energyBalancePlot->clearPlots();
    m_analysisBars->clear();
    m_doshasWidget->clear();
    m_lifestyleWidget->clear();
    m_enneagramWidget->clear();
    m_areaDiagram->clear();
    m_energyDiagram->clear();
    for (BarChartWidget *chart :
         { m_leftEnergyChart, m_frontEnergyChart, m_rightEnergyChart, m_chakraAlignmentChart })
        chart->clear();
    m_fieldProjections->clear();
    m_fingersLegend->clear();
    m_fingersTab->setCurrentIndex(0);
    for (int row = 0; row < rows; ++row) {
        showProgress(row, rows);
        if (DataFile *file = loadRow(row))
            addFullScanExperiment(m_experiments.size() - 1, file);
    }
    finishFullScan();
}

void CompareWindow::addFullScanExperiment(int k, DataFile *file)
{
    const QString name = m_names.at(k);
    const QString comment = file->comments();
    // The item's colour is the palette colour of position k, and its row equals k because one item
    // is added per loaded experiment.
    m_fingersLegend->addItem(chartPaletteColor(unsigned(k)), name, comment);

    // The energy field's entries follow only the experiments it took; the bars and the
    // projections read its newest entry only when that entry is this experiment's.
    const bool aura = m_auraWidget->addExperiment(file, name);
    // One flag per experiment, in experiment order and rejected ones included; the aura selection
    // slots count the true flags to turn an energy-field entry into an experiment index.
    m_auraAccepted.append(aura);
    // Views 0, 1 and 2 feed the left, front and right bars; an experiment the field rejected gets
    // 0 on all three.
    auto auraEnergy = [this, aura](int view) {
        return aura ? m_auraWidget->auraView(m_auraWidget->currentIndex(), view).energy : 0.0;
    };

    // Only an experiment the chakra view took adds a balance series, coloured as that view's
    // newest set.
    if (m_chakraWidget->addExperiment(file, name)) {
        QVector<double> values;
        for (const ChakraParam *chakra : file->chakraParams()->chakras())
            values.append(chakra->value());
        m_energyBalancePlot->addEnergySeries(values, m_chakraWidget->chakraSets().last().color);
    }
    m_areaDiagram->addDiagram(file, name, false, false);
    m_energyDiagram->addDiagram(file, name, true, false);
    m_leftEnergyChart->addBar(name, auraEnergy(0), comment);
    m_frontEnergyChart->addBar(name, auraEnergy(1), comment);
    m_rightEnergyChart->addBar(name, auraEnergy(2), comment);
    m_chakraAlignmentChart->addBar(name, file->chakraParams()->midAlign(), comment);
    if (aura)
        m_fieldProjections->addExperiment(file, m_auraWidget);
    m_doshasWidget->addExperiment(file, name);
    m_lifestyleWidget->addExperiment(file, name);
    m_enneagramWidget->addEnneagram(file, name);
    // Runs after each addition, so the enneagram drops the axes that are still empty across the
    // experiments added so far.
    m_enneagramWidget->removeEmptyAxes();
    // Bars 2 to 4 that are visible follow the analysis_balance permission; a hidden one is never
    // shown here.
    if (m_analysisBars->addExperiment(file, name)) {
        const bool balance = compareOption("view", "analysis_balance");
        for (int bar = 2; bar < 5; ++bar)
            if (m_analysisBars->isBarVisible(bar))
                m_analysisBars->setBarVisible(bar, balance);
        // With both the analysis and the field accepted, the field's newest entry is recalculated
        // from the finger data and the analysis energy, and the projections' caption follows it.
        if (aura) {
            m_auraWidget->recalculateLast(file->fingerParams(), file->analysisParams()->energy());
            m_fieldProjections->setLastEnergyCaption(m_auraWidget);
        }
    }
    // The front energy is read again after that recalculation and written to bar index -1; the
    // left and right bars keep the values read before it.
    m_frontEnergyChart->setBarValue(auraEnergy(1), -1);
}

// Legends are updated once, after every experiment is in.
void CompareWindow::finishFullScan()
{
    m_auraWidget->updateLegend();
    m_chakraWidget->updateLegend();
    m_analysisBars->updateLegend();
    m_areaDiagram->updateLegend();
    m_energyDiagram->updateLegend();
    m_doshasWidget->updateLegend();
    m_lifestyleWidget->updateLegend();
    m_enneagramWidget->updateLegend();
    for (BarChartWidget *chart :
         { m_leftEnergyChart, m_frontEnergyChart, m_rightEnergyChart, m_chakraAlignmentChart })
        chart->updateLegend();
    m_graphsLegend->setCurrentRow(0);
    m_energyBalancePlot->update();
    m_fieldProjections->finishLoading();
    // The balance legend copies the fingers legend, so its rows are the experiment indices that
    // currentBalanceLegendRowChanged expects.
    m_balanceLegend->copyItemsFrom(m_fingersLegend);
    m_balanceLegend->setCurrentRow(0);
    m_fingersLegend->setCurrentRow(0);
    m_statisticsButton->hide();

    const QList<QPair<QAction *, bool>> optional = {
        { m_actionDoshas, m_doshasWidget->isEmpty() },
        { m_actionLifestyle, m_lifestyleWidget->isEmpty() },
        { m_actionEnneagram, m_enneagramWidget->isEmpty() },
    };
    // An optional tab shows only when its view holds data and its action's "hidden" property is
    // not set.
    for (const auto &tab : optional)
        tab.first->setVisible(!tab.second && !tab.first->property("hidden").toBool());

    m_typePages->setCurrentWidget(m_enFieldPage);
    // With no visible tab to activate, the tab bar, the page area and the report button are
    // hidden; the report button also needs the report permission.
    const bool active = activateFirstVisibleAction(m_tabActionGroup->actions(), false);
    m_fieldToolBar->setVisible(active);
    m_fieldPages->setVisible(active);
    m_reportButton->setVisible(active && compareOption("view", "report"));

    // The neurodynamic tab needs at least three experiments and no "hidden" property; the report
    // content is rebuilt either way.
    m_actionNeurodynamic->setVisible(m_experiments.size() > 2
                                     && !m_actionNeurodynamic->property("hidden").toBool());
    updateNeurodynamic();
}

// Each loaded file goes to the stress bars under its name; failed rows are skipped.
void CompareWindow::loadStressTests(int rows)
{
    m_stressBars->clear();
    for (int row = 0; row < rows; ++row) {
        showProgress(row, rows);
        if (DataFile *file = loadRow(row))
            m_stressBars->addExperiment(file, m_names.last());
    }
    m_stressBars->updateLegend();
    m_stressBars->legendWidget()->setFocus(Qt::OtherFocusReason);
    m_reportButton->hide();
    m_statisticsButton->hide();
    m_typePages->setCurrentWidget(m_analysisPage);
}

// The sector combo is filled from the loaded experiment with the fewest sector names.
void CompareWindow::loadOneFinger(int rows)
{
    m_ofLegend->clear();
    // Read once per load; it picks the statistical sector names over the plain ones, and the
    // lambda below reads the field as it is at each call.
    m_notFinger = compareOption("scan", "one_finger_not_finger");
    auto sectorNames = [this](const DataFile *file) {
        // A file without fingers gives an empty name list, so it counts as zero sectors.
        const FingerParam *first = file->fingerParams()->fingers().value(0);
        if (!first)
            return QStringList();
        return m_notFinger ? first->statSectorNames() : first->sectorNames();
    };
    int fewest = 0;
    // Starting at 1000, any file with fewer names takes the place, and ties keep the earlier file:
    // counts 8, 6, 6 give fewest 1.
    int fewestCount = 1000;
    for (int row = 0; row < rows; ++row) {
        showProgress(row, rows);
        DataFile *file = loadRow(row);
        if (!file)
            continue;
        const int k = m_experiments.size() - 1;
        const int count = sectorNames(file).size();
        if (count < fewestCount) {
            fewestCount = count;
            fewest = k;
        }
        // The colour index k matches the palette index that ofStatComboSelected uses for
        // experiment k.
        m_ofLegend->addItem(chartPaletteColor(unsigned(k)), m_names.at(k), file->comments());
    }
    m_ofLegend->setCurrentRow(0);
    m_ofLegend->setFocus(Qt::OtherFocusReason);

    QStringList sectors;
    // With no file loaded, value(0) gives null and the combo gets only the whole-image entry.
    if (const DataFile *base = m_experiments.value(fewest)) {
        sectors = sectorNames(base);
        // The other sex may name the same sectors differently: both names are shown.
        for (const DataFile *other : qAsConst(m_experiments)) {
            if (other->userSex() == base->userSex())
                continue;
            // Only the first experiment of the other sex is read, cut to the base's count: a base
            // name "A" against "B" becomes "A / B", while an empty or equal name leaves it alone.
            const QStringList otherNames = sectorNames(other).mid(0, sectors.size());
            for (int i = 0; i < otherNames.size(); ++i)
                if (!otherNames.at(i).isEmpty() && otherNames.at(i) != sectors.at(i))
                    sectors[i] = sectors.at(i) + QStringLiteral(" / ") + otherNames.at(i);
            break;
        }
    }
    m_ofSectorCombo->clear();
    // Entry 0 is the whole image, so combo index i + 1 shows sector name i; ofStatComboSelected
    // passes the combo index on unchanged.
    m_ofSectorCombo->addItem(tr("Whole image"));
    m_ofSectorCombo->addItems(sectors);
    m_ofSectorCombo->setCurrentIndex(0);
    m_ofParamCombo->setCurrentIndex(0);
    m_reportButton->hide();
    m_statisticsButton->hide();
    m_typePages->setCurrentWidget(m_ofPage);
    // Draws the plot for the fresh selections.
    ofStatComboSelected(0);
}

// Sector -1 only clears the details. Otherwise the energy field's current entry is turned into an
// experiment index by counting accepted flags alone: with m_auraAccepted true, false, true, entry
// 1 gives k = 2. An entry past the accepted ones leaves k at -1 and nothing is shown.
void CompareWindow::currentAuraSelectionChanged(int finger, int sector)
{
    if (m_auraDetails)
        m_auraDetails->clear();
    if (sector == -1 || !m_auraDetails)
        return;
    const int entry = m_auraWidget->currentIndex();
    int k = -1;
    // seen steps only on accepted flags, because && stops at a false one.
    for (int i = 0, seen = -1; i < m_auraAccepted.size(); ++i)
        if (m_auraAccepted.at(i) && ++seen == entry) {
            k = i;
            break;
        }
    if (k < 0 || k >= m_experiments.size())
        return;
    const FingerParam *param = fingerOfType(m_experiments.at(k), finger);
    if (param)
        m_auraDetails->setSector(param, sector);
}

// Maps the entry as currentAuraSelectionChanged does; with no matching experiment nothing opens.
void CompareWindow::clickedOnAuraSector(int finger, int sector)
{
    if (sector == -1)
        return;
    // The energy field's entries count only the experiments it took.
    const int entry = m_auraWidget->currentIndex();
    for (int i = 0, seen = -1; i < m_auraAccepted.size(); ++i)
        if (m_auraAccepted.at(i) && ++seen == entry) {
            openFingerView(i, finger, sector);
            return;
        }
}

// The diagram's selected index is used as the experiment index, which openFingerView range-checks;
// a sender that is not a DiagramWidget is ignored.
void CompareWindow::onClickOnDiagram(const QString &, double, int finger, int sector)
{
    if (auto *diagram = qobject_cast<DiagramWidget *>(sender()))
        openFingerView(diagram->selectedDiagram(), finger, sector);
}

// Index is an experiment position; an index out of range or a finger the file lacks opens nothing.
void CompareWindow::openFingerView(int index, int finger, int sector)
{
    if (index < 0 || index >= m_experiments.size())
        return;
    DataFile *file = m_experiments.at(index);
    FingerParam *param = fingerOfType(file, finger);
    if (!param)
        return;
    // The title is the file's default save name, built with a "(%1 finger)" pattern whose word
    // finger is translated.
    const QString title = file->defaultSaveFileName(
        QString(), QStringLiteral("(%1 ") + tr("finger") + QLatin1Char(')'));
    ViewFingerWindow::showFingerSector(param, sector, title,
                                       compareOption("scan", "one_finger_not_finger"), 2);
}

// The row is an experiment index, since the balance legend holds one item per experiment in load
// order.
void CompareWindow::currentBalanceLegendRowChanged(int currentrow)
{
    if (currentrow >= 0 && currentrow < m_experiments.size())
        m_balanceWidget->setData(m_experiments.at(currentrow), false);
}

// Each finger view's position is passed as the finger type; a position outside the finger types or
// a finger this file lacks hands the view a null param.
void CompareWindow::currentFingersLegendRowChanged(int currentrow)
{
    if (currentrow < 0 || currentrow >= m_experiments.size())
        return;
    const bool notFinger = compareOption("scan", "one_finger_not_finger");
    const DataFile *file = m_experiments.at(currentrow);
    for (int f = 0; f < m_fingerViews.size(); ++f)
        m_fingerViews.at(f)->setFingerParam(fingerOfType(file, f), notFinger);
}

// The label is hidden for a row outside the experiments and whenever the caption comes back empty.
void CompareWindow::currentDiagramILegendRowChanged(int currentrow)
{
    if (currentrow < 0 || currentrow >= m_experiments.size()) {
        m_energyReserveLabel->hide();
        return;
    }
    const QString caption =
        energyReserveCaption(m_experiments.at(currentrow)->diagramParams()->hs());
    m_energyReserveLabel->setText(caption);
    m_energyReserveLabel->setVisible(!caption.isEmpty());
}

// Floor of hs + 0.5: 12.5 gives 13, 12.4 gives 12, -0.4 gives 0 and is shown as 0%, -0.6 gives -1.
QString CompareWindow::energyReserveCaption(double hs)
{
    // Nearest integer, halves rounded up.
    const double reserve = std::floor(hs + 0.5);
    // Negative reserves and NaN, which fails every comparison, give an empty caption.
    if (!(reserve >= 0))
        return QString();
    return tr("Energy reserve") + QStringLiteral("* ") + localeInteger(qint64(reserve))
        + QLatin1Char('%');
}

// Titles and descriptions come from the first experiment's enneagram parameters, whichever
// experiment was clicked.
void CompareWindow::clickedOnEnneagram(int index)
{
    if (m_experiments.isEmpty())
        return;
    const EnneagramParams *params = m_experiments.first()->enneagramParams();
    QMessageBox::information(this, params->title(index), params->fullDescription(index),
                             QMessageBox::Ok);
}

// Reset first, so the report holds only the experiments now loaded.
void CompareWindow::updateNeurodynamic()
{
    m_neuroReport->reset();
    m_neuroReport->setDataFileList(DataFileList(m_experiments.begin(), m_experiments.end()));
    m_neurodynamicsContent->setText(m_neuroReport->content());
}

// Either state redraws the plot from the current combos and button.
void CompareWindow::on_OfStatAnalysisButton_toggled(bool)
{
    ofStatComboSelected(0);
}

// The argument is ignored: the parameter combo picks a property from the catalogue by position,
// the sector combo index goes to each file as it is, and the analysis button chooses boxes over
// points. A parameter index outside the catalogue leaves an empty plot.
void CompareWindow::ofStatComboSelected(int)
{
    m_ofStatPlot->clearPlots();
    m_ofStatPlot->setTitle(m_ofSectorCombo->currentText());
    const QVector<FingerProperty *> &catalogue = FingerPropertyList::instance()->properties();
    const int p = m_ofParamCombo->currentIndex();
    if (p < 0 || p >= catalogue.size()) {
        m_ofStatPlot->invalidateLayout();
        return;
    }
    const QString key = catalogue.at(p)->propertyName();
    const int sector = m_ofSectorCombo->currentIndex();
    const bool boxes = m_ofAnalysisButton->isChecked();

    // Starts inverted, so the first value sets both; if no value arrives, highest stays below
    // lowest and the range check further down keeps the axis.
    double lowest = std::numeric_limits<double>::max();
    double highest = -lowest;
    int decimals = 0;
    QStringList labels;
    int largestCount = 0;
    auto *boxItem = boxes ? new QPlotBoxWhiskers(QString(), QPen(Qt::black)) : nullptr;
    if (boxItem)
        boxItem->whiskerColor = Qt::black;
    for (int i = 0; i < m_experiments.size(); ++i) {
        const QVariantList raw = m_experiments.at(i)->getFingerStatValues(sector, key);
        // An experiment without values is skipped, but later ones keep their own index i, so
        // colours still match the legend.
        if (raw.isEmpty())
            continue;
        QVector<double> values;
        values.reserve(raw.size());
        for (const QVariant &value : raw)
            values.append(value.toDouble());
        const QColor colour = chartPaletteColor(unsigned(i));
        if (!boxes) {
            // The longest value list sets how many numbered x labels follow.
            largestCount = std::max(largestCount, int(values.size()));
            QPen dotted(QBrush(Qt::black), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
            auto *points = new QPlotPointsArray(displayName(i), QPen(colour), dotted);
            points->setMarkersVisible(true);
            points->setValueLabelsVisible(true);
            for (double value : values) {
                lowest = std::min(lowest, value);
                highest = std::max(highest, value);
                points->addPoint(value, 0, -1, -1);
                decimals = std::max(decimals, significantDecimals(value, 4));
            }
            m_ofStatPlot->addPlot(points);
        } else {
            // Offsets are measured from the median: median 5, quartiles 4 and 7 and spread 3 give
            // a box 2 up and 1 down, and whiskers 5 up to 10 and 4 down to 1.
            const BoxStatistics box = boxStatistics(values);
            const double m = box.median;
            boxItem->addBox(m, box.upperQuartile - m, m - box.lowerQuartile,
                            box.upperQuartile + box.spread - m,
                            m - (box.lowerQuartile - box.spread), colour);
            decimals = std::max(decimals, significantDecimals(m, 4));
            // One x label per drawn box, in experiment order.
            labels.append(displayName(i));
            highest = std::max(highest, box.upperQuartile + box.spread);
            lowest = std::min(lowest, box.lowerQuartile - box.spread);
        }
    }
    if (boxItem)
        m_ofStatPlot->addPlot(boxItem);
    // Points mode labels the x slots 1 to the longest count; box mode adds none, since
    // largestCount stays 0.
    for (int n = 1; n <= largestCount; ++n)
        labels.append(localeInteger(n));

    if (auto *xAxis = dynamic_cast<QPlotSymbolicAxis *>(m_ofStatPlot->xAxis()))
        xAxis->setLabels(labels);
    if (auto *yAxis = dynamic_cast<QPlotNumericAxis *>(m_ofStatPlot->yAxis())) {
        // Without any value the axis keeps its range.
        if (highest >= lowest) {
            // Pads a tenth of the span on each side: lowest 2 and highest 12 give a range of 1 to
            // 13.
            const double d = (highest - lowest) / 10;
            yAxis->setRange(lowest - d, highest + d);
        }
        yAxis->setPrecision(decimals);
        yAxis->setValuePrecision(decimals);
        // Zones from an earlier draw are cleared; only points mode for areaC or energyI sets new
        // ones.
        yAxis->zones().clear();
    }
    if (!boxes && key == QLatin1String("areaC"))
        OneFingerStatPlot::levelZones(m_ofStatPlot, false);
    else if (!boxes && key == QLatin1String("energyI"))
        OneFingerStatPlot::levelZones(m_ofStatPlot, true);
    m_ofStatPlot->invalidateLayout();
}
