/*
 * Implements the shared time-series window. The constructor builds the tool bar, scroll bar and
 * plot stack and wires each action to a slot. Most slots hand over to the MultiPlotWidget, or to
 * the PlotNavigator, which keeps the scroll bar and the navigation commands in step with the
 * plots. setDataFile loads the node's series and enables the actions that need data. Cut, label
 * edits and statistics mark the window modified, and save or maySave write the series back.
 * m_selectedOnly is shared between Save selected and save() and between Print selected and
 * paintRequested, so each path sets it around the call that reads it.
 */
#include "compare/ui/timeserieswindow.h"

#include "compare/ui/labelsdialog.h"
#include "compare/ui/monstatwindow.h"
#include "core/iconcache.h"
#include "data/datafile.h"
#include "plot/lineplotwidget.h"
#include "plot/multiplotwidget.h"
#include "views/experimenthost.h"
#include "web/userdata.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/menubuttonaction.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Starts each record of the experiment data text; labelField removes it from labels so that a
// label cannot open a new record.
const QString recordSeparator = QStringLiteral("!expdatasplitter!");

// A label as one record field: no line breaks, and no separator even after removing one.
QString labelField(QString label)
{
    // CRLF goes first so that one Windows line break becomes one space, not two.
    label.replace(QLatin1String("\r\n"), QLatin1String(" "));
    label.replace(QLatin1Char('\n'), QLatin1Char(' '));
    label.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // Removing one occurrence can join the text around it into a new one, as in
    // "!expdata!expdatasplitter!splitter!", so this repeats until none remain.
    while (label.contains(recordSeparator))
        label.remove(recordSeparator);
    return label;
}

// The same file, whether or not the paths were written alike.
bool sameFile(const QString &a, const QString &b)
{
    // An empty path never matches, so save() refuses nothing while no selection source is
    // recorded.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Canonical paths resolve links and ".." but are empty for files that do not exist, so a new
    // target file is compared by its absolute path instead.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

} // namespace

// Members are built in header order, so m_plot and m_scrollBar exist before m_navigator receives
// them.
TimeSeriesWindow::TimeSeriesWindow(QWidget *parent, QWidget *host, const QString &formName,
                                   const QString &nodeName, bool meditationPlots)
    : ExpWindow(parent, host)
    , m_plot(new MultiPlotWidget(this))
    , m_layout(new QVBoxLayout(this))
    , m_toolBar(new QToolBar(this))
    , m_scrollBar(new QScrollBar(Qt::Horizontal, this))
    , m_navigator(m_plot, m_scrollBar)
    , m_nodeName(nodeName)
    , m_printMenu(new QMenu(this))
{
    // The form.
    setObjectName(formName);
    resize(1187, 339);
    // "[*]" is where Qt shows the modified mark that setWindowModified switches on and off.
    setWindowTitle(QStringLiteral("[*]"));
    setAutoFillBackground(true);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_toolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setFloatable(false);
    m_toolBar->setAutoFillBackground(true);
    m_scrollBar->setObjectName(QStringLiteral("SB"));
    m_layout->addWidget(m_toolBar);
    m_layout->addWidget(m_scrollBar);

    const QString none;
    m_saveAsPicture = createIconAction(this, "actionSave_as_picture", tr("Save as picture"), none,
                                       {}, QStringLiteral("image-outline.svg"));
    m_saveAsPicture->setIconText(tr("Save as picture"));
    m_editLabels = createIconAction(this, "actionEdit_labels", tr("Edit labels"), none, {},
                                    QStringLiteral("comment.svg"));
    m_cut = createIconAction(this, "actionCut", tr("Cut"), none, QKeySequence(tr("Ctrl+X")),
                             QStringLiteral("content-cut.svg"));
    m_print = createIconAction(this, "actionPrint", tr("Print all"), none,
                               QKeySequence(tr("Ctrl+P")), QStringLiteral("printer.svg"));
    m_export = createIconAction(this, "actionExport_to_CSV", tr("Export"), none, {},
                                QStringLiteral("file-delimited.svg"));
    m_saveSelected =
        createIconAction(this, "actionSave_selected", tr("Save selected"),
                         tr("Save selected to new file"), {}, QStringLiteral("content-save.svg"));
    m_undo = createIconAction(this, "actionUndo", tr("Undo"), none, {}, QStringLiteral("undo.svg"));
    m_printSelected =
        createIconAction(this, "actionPrintSelected", tr("Print selected"), none, {}, none);
    m_statistics = createIconAction(this, "actionStatistics", tr("Statistics"), none, {},
                                    QStringLiteral("school.svg"));
    // The navigator creates the eight plot commands and sets whether they are enabled; the window
    // only places them and passes their triggers on.
    const PlotNavigator::Actions nav = PlotNavigator::createActions(this);
    m_navigator.setActions(nav);

    // This is the first order. Statistics, the Print menu and their separators are inserted before
    // Zoom in further down, after the View button has been added at the end.
    m_toolBar->addAction(m_saveAsPicture);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_saveSelected);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_editLabels);
    m_toolBar->addSeparator();
    m_toolBar->addActions({ m_cut, m_undo });
    m_toolBar->addSeparator();
    m_toolBar->addActions({ nav.zoomIn, nav.zoomOut });
    m_toolBar->addSeparator();
    m_toolBar->addActions({ nav.zoomInVertical, nav.zoomOutVertical });
    m_toolBar->addSeparator();
    m_toolBar->addActions({ nav.toBegin, nav.previous, nav.next, nav.toEnd });
    m_toolBar->addSeparator();

    // Connecting through member-function pointers means that a renamed slot fails to compile
    // instead of losing its connection at run time.
    const auto bind = [this](QAction *action, void (TimeSeriesWindow::*slot)()) {
        connect(action, &QAction::triggered, this, slot);
    };
    bind(m_saveAsPicture, &TimeSeriesWindow::on_actionSave_as_picture_triggered);
    bind(m_editLabels, &TimeSeriesWindow::on_actionEdit_labels_triggered);
    bind(m_cut, &TimeSeriesWindow::on_actionCut_triggered);
    bind(m_print, &TimeSeriesWindow::on_actionPrint_triggered);
    bind(m_export, &TimeSeriesWindow::on_actionExport_to_CSV_triggered);
    bind(m_saveSelected, &TimeSeriesWindow::on_actionSave_selected_triggered);
    bind(m_undo, &TimeSeriesWindow::on_actionUndo_triggered);
    bind(m_printSelected, &TimeSeriesWindow::on_actionPrintSelected_triggered);
    bind(m_statistics, &TimeSeriesWindow::on_actionStatistics_triggered);
    bind(nav.zoomIn, &TimeSeriesWindow::on_actionZoomIn_triggered);
    bind(nav.zoomOut, &TimeSeriesWindow::on_actionZoomOut_triggered);
    bind(nav.zoomInVertical, &TimeSeriesWindow::on_actionZoomInVertical_triggered);
    bind(nav.zoomOutVertical, &TimeSeriesWindow::on_actionZoomOutVertical_triggered);
    bind(nav.toBegin, &TimeSeriesWindow::on_actionTo_begin_triggered);
    bind(nav.previous, &TimeSeriesWindow::on_actionPrevious_triggered);
    bind(nav.next, &TimeSeriesWindow::on_actionNext_triggered);
    bind(nav.toEnd, &TimeSeriesWindow::on_actionTo_end_triggered);
    // The scroll bar moves the plots through on_SB_valueChanged, and the plots move the bar back
    // through updateScrollBar below.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &TimeSeriesWindow::on_SB_valueChanged);

    // The plot stack.
    if (meditationPlots)
        m_plot->addMeditationPlots();
    m_plot->setMinMaxMidVisible(true);
    m_plot->setSelectionEnabled(true);
    connect(m_plot, &MultiPlotWidget::visibleAreaChanged, this, &TimeSeriesWindow::updateScrollBar);
    connect(m_plot, &MultiPlotWidget::selectionChanged, this,
            &TimeSeriesWindow::onPlotSelectionChanged);
    m_layout->addWidget(m_plot);

    // Nothing to act on until an experiment is shown.
    for (QAction *action :
         { nav.next, nav.previous, nav.toEnd, nav.toBegin, m_print, m_statistics, m_printSelected,
           m_cut, m_undo, m_saveSelected, m_editLabels, m_saveAsPicture, m_export })
        action->setEnabled(false);
    // Export is hidden, not only disabled, for an account without the permission; the Print menu
    // below lists Export only when it is visible.
    m_export->setVisible(UserData::instance()->checkPermission(QStringLiteral("view"),
                                                               QStringLiteral("export_to_csv")));
    // An account that cannot edit series loses Cut, Undo, Save selected and Edit labels, and the
    // separators around them.
    setEditingHidden(!canEditSeries());
    if (QToolButton *button = toolButtonForAction(m_saveAsPicture))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The bar has an empty range until the plots report their visible area; the navigation
    // commands are then set from that empty state.
    m_scrollBar->setValue(0);
    m_scrollBar->setRange(0, 0);
    updateNavigationActions();

    m_toolBar->addAction(new MenuButtonAction(
        this, m_plot->viewMenu(),
        IconCache::icon(QStringLiteral(":/images/icons/chart-multiple.svg")), tr("View")));
    m_printMenu->addActions({ m_print, m_printSelected });
    if (m_export->isVisible()) {
        m_printMenu->addSeparator();
        m_printMenu->addAction(m_export);
    }
    // Statistics, a separator, the Print menu and another separator in front of Zoom in; the
    // environment window puts its own buttons after Statistics.
    m_toolBar->insertAction(nav.zoomIn, m_statistics);
    m_statisticsSeparator = m_toolBar->insertSeparator(nav.zoomIn);
    m_toolBar->insertAction(
        nav.zoomIn,
        new MenuButtonAction(this, m_printMenu,
                             IconCache::icon(QStringLiteral(":/images/icons/printer.svg")),
                             tr("Print")));
    m_toolBar->insertSeparator(nav.zoomIn);
    if (QToolButton *button = toolButtonForAction(m_statistics))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    updateToolBarBorders(m_toolBar, false);
}

TimeSeriesWindow::~TimeSeriesWindow() = default;

bool TimeSeriesWindow::canEditSeries()
{
    return UserData::instance()->checkPermission(QStringLiteral("database"),
                                                 QStringLiteral("can_edit_environment"));
}

// Cut and Undo are left out because they depend on a selection and a cut, not only on loaded data.
QList<QAction *> TimeSeriesWindow::loadEnabledActions() const
{
    return { m_print, m_statistics, m_editLabels, m_saveAsPicture, m_export };
}

QToolBar *TimeSeriesWindow::toolBar()
{
    return m_toolBar;
}

void TimeSeriesWindow::setSavePictureVisible(bool visible)
{
    m_saveAsPicture->setVisible(visible);
    // Only showing restores separators; hiding the action leaves the separators as they are.
    if (visible)
        showHiddenSeparators(m_toolBar);
}

void TimeSeriesWindow::setEditingHidden(bool hide)
{
    for (QAction *action : { m_cut, m_undo, m_saveSelected, m_editLabels })
        action->setVisible(!hide);
    if (hide)
        hideRedundantSeparators(m_toolBar);
    else
        showHiddenSeparators(m_toolBar);
}

bool TimeSeriesWindow::setDataFile(DataFile *dataFile)
{
    // When the base class refuses the file, the plots keep what they showed before.
    if (!ExpWindow::setDataFile(dataFile))
        return false;
    // The plots are emptied first so that a second file replaces the series instead of adding to
    // them.
    m_plot->clearData();
    if (!m_plot->addExperimentSeries(dataFile, m_nodeName, QString()))
        return false;
    for (QAction *action : loadEnabledActions())
        action->setEnabled(true);
    // A selection or cut on the previous file may have left these enabled; a fresh load has
    // neither.
    m_undo->setEnabled(false);
    m_cut->setEnabled(false);
    m_scrollBar->setValue(0);
    return true;
}

bool TimeSeriesWindow::save(QString *error)
{
    DataFile *file = dataFile();
    if (!file)
        return false;
    // A block saved over the experiment's own file would cut the experiment down to it.
    if (m_selectedOnly && sameFile(file->fileName(), m_selectionSource)) {
        DialogChooser::current()->warning(
            this, tr("Save selected"),
            tr("The selected samples cannot replace the experiment they come from. Please "
               "choose another file."));
        return false;
    }
    // The tree is written before ExpWindow::save writes the file; a failed store returns before
    // the file is touched.
    if (!m_plot->storeSeries(file, m_nodeName, m_selectedOnly))
        return false;
    const bool saved = ExpWindow::save(error);
    // Save selected writes only a block to another file, so the window's own changes stay unsaved
    // and keep the mark.
    if (saved && !m_selectedOnly)
        setWindowModified(false);
    return saved;
}

QString TimeSeriesWindow::experimentDataText(const QVector<PlotPoints> &columns)
{
    if (columns.size() < 2)
        return QString();
    const int count = columns.first().size();
    for (const PlotPoints &column : columns)
        if (column.size() != count)
            return QString();
    QString text;
    // The time comes from the first column and labels only from the first column. Example: one
    // sample with time 0, value 1.5 and label "start", and a second column value of 2, gives
    // "!expdatasplitter!0;1.5;2!expdatasplitter!lbl;0;start". With 6 significant digits,
    // 3.14159265 is written as 3.14159.
    for (int i = 0; i < count; ++i) {
        const PlotPoint &first = columns.first().at(i);
        text += recordSeparator + QString::number(first.time);
        for (const PlotPoints &column : columns)
            text += QLatin1Char(';') + QString::number(column.at(i).value, 'g', 6);
        if (!first.label.isEmpty())
            text +=
                recordSeparator + QStringLiteral("lbl;%1;%2").arg(i).arg(labelField(first.label));
    }
    return text;
}

QVector<PlotPoints> TimeSeriesWindow::dataTextColumns() const
{
    // Only the first two plots count; with fewer than two the columns are empty and so is the
    // text.
    if (m_plot->plotCount() < 2)
        return {};
    return { m_plot->plotAt(0)->plot->currentSeriesPoints(),
             m_plot->plotAt(1)->plot->currentSeriesPoints() };
}

QString TimeSeriesWindow::viewData()
{
    return experimentDataText(dataTextColumns());
}

void TimeSeriesWindow::markModified()
{
    // Listeners hear of the change before the window's own mark is set.
    emit expDataChanged(this);
    setWindowModified(true);
}

void TimeSeriesWindow::takeLabels(const PlotPoints &points)
{
    // Every point is passed by position, labelled or not, so the plots follow the given list index
    // by index.
    for (int i = 0; i < points.size(); ++i)
        m_plot->setCurrentSeriesLabel(points.at(i).label, i);
}

// Scrolling and zoom

void TimeSeriesWindow::updateNavigationActions()
{
    m_navigator.updateActions();
}

void TimeSeriesWindow::updateScrollBar(int positionx, int, int totalwidth, int pagewidth)
{
    // The vertical position is dropped because the bar only scrolls horizontally.
    m_navigator.updateScrollBar(positionx, totalwidth, pagewidth);
}

void TimeSeriesWindow::on_SB_valueChanged(int value)
{
    m_navigator.scrollTo(value);
}

void TimeSeriesWindow::on_actionTo_begin_triggered()
{
    m_navigator.toBegin();
}

void TimeSeriesWindow::on_actionTo_end_triggered()
{
    m_navigator.toEnd();
}

void TimeSeriesWindow::on_actionPrevious_triggered()
{
    m_navigator.previous();
}

void TimeSeriesWindow::on_actionNext_triggered()
{
    m_navigator.next();
}

void TimeSeriesWindow::on_actionZoomIn_triggered()
{
    m_navigator.zoomIn();
}

void TimeSeriesWindow::on_actionZoomOut_triggered()
{
    m_navigator.zoomOut();
}

void TimeSeriesWindow::on_actionZoomInVertical_triggered()
{
    m_navigator.zoomInVertical();
}

void TimeSeriesWindow::on_actionZoomOutVertical_triggered()
{
    m_navigator.zoomOutVertical();
}

// Selection, cut and undo

void TimeSeriesWindow::onPlotSelectionChanged()
{
    // Undo does not follow the selection; it depends only on whether a cut is waiting to be
    // undone.
    const bool selected = m_plot->hasSelection();
    for (QAction *action : { m_cut, m_saveSelected, m_printSelected })
        action->setEnabled(selected);
}

void TimeSeriesWindow::on_actionCut_triggered()
{
    // Nothing changes when the user declines.
    if (!askYesNo(this, tr("Question"), tr("Cut selected ?")))
        return;
    m_plot->cutSelection();
    markModified();
    if (DataFile *file = dataFile()) {
        const QDateTime now = QDateTime::currentDateTime();
        // The file's modified time is moved to now; the comparison skips the call when it already
        // holds that time.
        if (file->modified() != now)
            file->setModified(now);
    }
    // Undo takes back the last cut and then disables itself, so only one step back is offered at a
    // time.
    m_undo->setEnabled(true);
}

void TimeSeriesWindow::on_actionUndo_triggered()
{
    m_plot->undoCut();
    m_undo->setEnabled(false);
    // The modified mark set by the cut stays on after the undo.
    emit expDataChanged(this);
}

// Saving

void TimeSeriesWindow::on_actionSave_selected_triggered()
{
    DataFile *file = dataFile();
    auto *experimentHost = dynamic_cast<ExperimentHost *>(host());
    if (!file || !experimentHost)
        return;
    const QString original = file->fileName();
    // The source and the flag last only while saveAs runs, so save() sees the selection mode only
    // inside it.
    m_selectionSource = original;
    m_selectedOnly = true;
    experimentHost->saveAs();
    m_selectedOnly = false;
    m_selectionSource.clear();
    // The open experiment stays bound to its own file, and its tree holds every sample again.
    if (file->fileName() != original)
        file->setFileName(original);
    // The tree is rewritten with every sample, because a save during saveAs may have left only the
    // block in it.
    m_plot->storeSeries(file, m_nodeName, false);
}

void TimeSeriesWindow::on_actionEdit_labels_triggered()
{
    const PlotEntry *entry = m_plot->firstVisiblePlot();
    // Without a visible plot there are no points to edit.
    if (!entry)
        return;
    // The dialog is deleted when the method returns instead of being left behind as a child of the
    // window.
    const std::unique_ptr<LabelsDialog> dialog(new LabelsDialog(this));
    dialog->showAddLabelsButton();
    dialog->setPoints(entry->plot->currentSeriesPoints());
    // A negative index means that no label was chosen to scroll to.
    if (dialog->exec() == QDialog::Accepted && dialog->chosenIndex() >= 0)
        m_plot->scrollToIndex(dialog->chosenIndex());
    // The edited labels are taken even when the dialog was cancelled, provided that the dialog
    // marked itself modified.
    if (dialog->isWindowModified()) {
        takeLabels(dialog->points());
        markModified();
    }
}

void TimeSeriesWindow::on_actionStatistics_triggered()
{
    const std::unique_ptr<MonStatwindow> statistics(new MonStatwindow(this));
    statistics->setWindowTitle(
        QStringLiteral("%1 - %2 [*]")
            .arg(statistics->windowTitle(), dataFile() ? dataFile()->displayName() : QString()));
    // The subclass fills the statistics window with its own copy of the plots before it is shown.
    prepareStatistics(statistics.get());
    statistics->exec();
    // Labels only come back to an account that may edit the series.
    if (statistics->isWindowModified() && statistics->plotWidget()->plotCount() > 0
        && canEditSeries()) {
        takeLabels(statistics->plotWidget()->plotAt(0)->plot->currentSeriesPoints());
        markModified();
    }
}

void TimeSeriesWindow::on_actionSave_as_picture_triggered()
{
    const QString name =
        getSaveFileNameInLastDir(this, tr("Save as picture"), defaultSaveFileName("png", QString()),
                                 tr("PNG files (*.png)"));
    QString reason;
    // An empty name means the file dialog was cancelled, so nothing is written or reported.
    if (!name.isEmpty() && !m_plot->saveAsPicture(name, false, &reason))
        warnFileNotWritten(this, tr("Save as picture"), name, reason);
}

void TimeSeriesWindow::on_actionExport_to_CSV_triggered()
{
    m_plot->exportCsv(this, defaultSaveFileName("csv", QString()));
}

// Printing

void TimeSeriesWindow::on_actionPrint_triggered()
{
    // Screen resolution makes the page's pixel sizes comparable to the plots on screen.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            &TimeSeriesWindow::paintRequested);
    preview.exec();
    // The flag is reset after the preview closes, so a later Print all prints everything.
    m_selectedOnly = false;
}

void TimeSeriesWindow::on_actionPrintSelected_triggered()
{
    // The flag must be set before the preview opens, because paintRequested reads it on each
    // repaint of the preview.
    m_selectedOnly = true;
    on_actionPrint_triggered();
}

void TimeSeriesWindow::paintRequested(QPrinter *printer)
{
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    // The target starts at the origin because the painter already draws inside the printable area.
    const QRect target(0, 0, page.width(), page.height());
    QPainter painter;
    if (!painter.begin(printer))
        return;
    std::unique_ptr<MultiPlotWidget> copy;
    MultiPlotWidget *source = m_plot;
    if (m_selectedOnly) {
        // The selection is cropped on a hidden copy so that the window's own plots keep all their
        // samples.
        copy.reset(new MultiPlotWidget(this));
        copy->hide();
        // The meditation window's stack has more plots than a new one.
        while (copy->plotCount() < m_plot->plotCount())
            copy->addMeditationPlots();
        copy->copyViewState(*m_plot);
        copy->cropToSelection(false);
        source = copy.get();
    }
    // Scroll position and analysis mode are saved here because printing changes them; both are
    // restored at the end.
    const int position = source->scrollPosition();
    const bool analysis = source->analysisMode();
    source->setScrollPosition(0, true);
    // The first paint lays the plots out at the page's size.
    source->paintVisiblePlots(&painter, target, false, true);
    const int content = source->contentWidth();
    const int visible = source->viewportWidth();
    int p = 0;
    // Each page shows one viewport-wide slice. Example: with a content width of 2500 and a
    // viewport of 1000, slices start at 0, 1000 and 2000, then p reaches 3000 and the loop stops
    // after three pages.
    while (true) {
        source->setScrollPosition(p, false);
        source->paintVisiblePlots(&painter, target, false, true);
        // Without a visible width the slices would never reach the end.
        if (visible <= 0)
            break;
        p += visible;
        if (p >= content)
            break;
        // A new page is started only before another slice, so no blank page follows the last one.
        printer->newPage();
    }
    painter.end();
    source->setScrollPosition(position, true);
    source->setAnalysisMode(analysis);
}

// Closing

bool TimeSeriesWindow::maySave()
{
    // An unmodified window closes without asking.
    if (!isWindowModified())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, tr("Question"), tr("The file has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Cancel keeps the window open; Discard lets it close without saving.
    if (answer == QMessageBox::Cancel)
        return false;
    QString reason;
    // A failed save is reported and keeps the window open, so the changes are not lost.
    if (answer == QMessageBox::Save && !save(&reason)) {
        warnFileNotWritten(this, tr("Save"), dataFile() ? dataFile()->fileName() : QString(),
                           reason);
        return false;
    }
    return true;
}

void TimeSeriesWindow::closeEvent(QCloseEvent *event)
{
    // The close goes ahead only when maySave agrees; otherwise the window stays open.
    if (maySave())
        event->accept();
    else
        event->ignore();
}
