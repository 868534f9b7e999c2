/*
 * Shows copies of another window's plots so the user can set labels that split the series into
 * areas, then prints a per-series report that compares those areas. Labels are always set on all
 * plots at once, by right click or through LabelsDialog; each change marks the window modified and
 * re-checks whether Calculate is allowed. Calculate opens a print preview whose paintRequested
 * handler clears and refills m_table as it paints, so CSV export writes whatever the latest paint
 * left there. paintSeriesReport gives each plot a page with a bar chart and its tables, then adds
 * an activity-level page when any area qualifies. paintTable lays out the text grids and wraps
 * columns that do not fit.
 */
#include "compare/ui/monstatwindow.h"

#include "compare/ui/areatest.h"
#include "compare/ui/labelsdialog.h"
#include "core/iconcache.h"
#include "core/textutils.h"
#include "plot/lineplotwidget.h"
#include "plot/multiplotwidget.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget.h"
#include "web/userdata.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/informationlabel.h"
#include "widgets/menubuttonaction.h"
#include "widgets/toolbaricons.h"

#include <QAction>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The report skips the Mid area plot. For the deviation plot it charts the Area plot's points,
// using each area's deviation instead of its mean.
const QString deviationKey = QStringLiteral("plotdev");
const QString midAreaKey = QStringLiteral("plotmids");

// The page's paint rectangle in device pixels, with its top-left corner at (0, 0).
QRect pageRect(const QPrinter *printer)
{
    QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    // The paint rectangle from the page layout is offset by the margins. A printer painter's
    // origin already sits at that corner, so the rectangle is moved to (0, 0) to use the painter's
    // coordinates.
    page.moveTo(0, 0);
    return page;
}

void paintChart(QPainter *painter, QPlotWidget *chart, const QRect &rect)
{
    // save/restore together with the clip keep the chart's drawing from spilling outside rect, and
    // stop its pen or font changes from reaching what is painted afterwards.
    painter->save();
    painter->setClipRect(rect);
    chart->setFontPointSize(11);
    chart->paintTo(painter, rect, false);
    painter->restore();
}

// "name (length)" of an area, as the area tables head their columns.
QString areaHeading(const AreaStatistics &area)
{
    return QStringLiteral("%1 (%2)").arg(area.name, areaLengthText(area.length));
}

// The three rows of an area table: number, heading and value (or the given text for none).
QStringList areaTableTexts(const QVector<AreaStatistics> &areas,
                           const std::function<QString(const AreaStatistics &)> &value)
{
    QStringList numbers;
    QStringList headings;
    QStringList values;
    for (int k = 0; k < areas.size(); ++k) {
        numbers << QString::number(k + 1);
        headings << areaHeading(areas.at(k));
        values << value(areas.at(k));
    }
    // Concatenating the three lists gives the row-major order that paintTable reads with rows 3
    // and columns areas.size(). For two areas: 1, 2, heading 1, heading 2, value 1, value 2.
    return numbers + headings + values;
}

// Returns an unparented bar chart with one bar per value and x labels 1..n. The caller owns it and
// deletes it after painting.
QPlotWidget *createChart(const QString &title, const QString &valueTitle,
                         const QVector<double> &values, const QVector<QColor> &colors)
{
    auto *chart = new QPlotWidget(title);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chart->setLegendVisible(false);
    QStringList labels;
    for (int k = 0; k < values.size(); ++k)
        labels << QString::number(k + 1);
    auto *xAxis = new QPlotSymbolicAxis(QString(), labels);
    xAxis->setGridVisible(true);
    xAxis->setLabelsVisible(true);
    // A chart without areas shows an empty 0..1 range.
    double low = 0.0;
    double high = 1.0;
    if (!values.isEmpty()) {
        const auto [minimum, maximum] = std::minmax_element(values.cbegin(), values.cend());
        low = roundToNiceStep(*minimum, false, 10);
        high = roundToNiceStep(*maximum, true, 10);
        // When the rounded ends meet or cross, for example when every value rounds to the same
        // step, the top is raised by one so the axis keeps a positive span.
        if (high <= low)
            high = low + 1.0;
    }
    auto *yAxis = new QPlotNumericAxis(valueTitle, low, high, 11, 0, 2, false);
    yAxis->setGridVisible(true);
    yAxis->setLabelsVisible(true);
    chart->setXAxis(xAxis);
    chart->setYAxis(yAxis);
    auto *bars =
        new QPlotHistogram(title, QPen(Qt::black), QBrush(QColor(0xd3, 0x11, 0x45).darker(200)), 0);
    bars->setMinSlots(2);
    bars->setValueLabelsVisible(false);
    for (int k = 0; k < values.size(); ++k)
        bars->addBar(values.at(k), k < colors.size() ? colors.at(k) : QColor());
    chart->addPlot(bars);
    return chart;
}

} // namespace

MonStatwindow::MonStatwindow(QWidget *parent)
    : QDialog(parent)
    , m_toolBar(new QToolBar(this))
    , m_scrollBar(new QScrollBar(Qt::Horizontal, this))
    , m_plots(new MultiPlotWidget)
    , m_navigator(m_plots, m_scrollBar)
{
    setObjectName(QStringLiteral("MonStatwindow"));
    resize(1150, 471);
    setWindowTitle(tr("Statistics"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_toolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_toolBar->setWindowTitle(tr("toolBar"));
    m_toolBar->setAutoFillBackground(true);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));
    auto *info = new InformationLabel(this);
    info->setObjectName(QStringLiteral("infoLabel"));
    info->setText(tr("Put labels at the beginning and at the end of the areas of influence and "
                     "background areas. As a result of calculation statistical difference "
                     "between mentioned areas will be evaluated. Use right mouse button to add "
                     "label."));
    m_scrollBar->setObjectName(QStringLiteral("SB"));
    layout->addWidget(m_toolBar);
    layout->addWidget(info);
    layout->addWidget(m_scrollBar);

    const QString none;
    m_calculate = createIconAction(this, "actionCalculate", tr("Calculate"), none, {},
                                   QStringLiteral("school.svg"));
    m_editLabels = createIconAction(this, "actionEdit_labels", tr("Edit labels"), none, {},
                                    QStringLiteral("comment.svg"));
    const PlotNavigator::Actions nav = PlotNavigator::createActions(this);
    m_navigator.setActions(nav);
    m_toolBar->addAction(m_calculate);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_editLabels);
    m_toolBar->addSeparator();
    m_toolBar->addActions({ nav.zoomIn, nav.zoomOut, nav.zoomInVertical, nav.zoomOutVertical });
    m_toolBar->addSeparator();
    m_toolBar->addActions({ nav.toBegin, nav.previous, nav.next, nav.toEnd });
    m_toolBar->addSeparator();
    // Only Calculate shows its text beside its icon.
    if (QToolButton *button = toolButtonForAction(m_calculate))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Qt::Window replaces the dialog flags, which gives the statistics view a normal window frame.
    setWindowFlags(Qt::Window);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerOnScreen(this);
    // Starts unmodified. Each label edit sets the flag, which tells the caller that labels
    // changed.
    setWindowModified(false);

    m_plots->setMinMaxMidVisible(true);
    m_plots->setSelectionEnabled(false);
    connect(m_plots, &MultiPlotWidget::visibleAreaChanged, this, &MonStatwindow::updateScrollBar);
    connect(m_plots, &MultiPlotWidget::rightClicked, this, &MonStatwindow::rightClicked);
    layout->addWidget(m_plots);
    // Connects the on_<object>_<signal> slots by object name: actionCalculate, actionEdit_labels,
    // the navigator's actions and the scroll bar named SB. Renaming any of these objects silently
    // disconnects its slot.
    QMetaObject::connectSlotsByName(this);

    // Navigation and Calculate start disabled. The navigator's updateActions call below may enable
    // its own actions again, and updateCalculate enables Calculate once plots with points are
    // taken.
    for (QAction *action : { nav.next, nav.previous, nav.toEnd, nav.toBegin, m_calculate })
        action->setEnabled(false);
    m_editLabels->setEnabled(true);
    m_scrollBar->setValue(0);
    m_scrollBar->setMaximum(0);
    updateActions();
    m_toolBar->addAction(new MenuButtonAction(
        this, m_plots->viewMenu(),
        IconCache::icon(QStringLiteral(":/images/icons/chart-multiple.svg")), tr("View")));
    m_toolBar->setIconSize(toolBarIconSize());
    // Only the first two plots are shown until setPlots or setMeditationPlots copies the source's
    // visibility.
    m_plots->setAllPlotsVisible(false, true);
    m_plots->setPlotVisible(0, true, true);
    m_plots->setPlotVisible(1, true, true);
    info->setShowBorder(false);
}

MonStatwindow::~MonStatwindow() = default;

QString MonStatwindow::plainTitle() const
{
    QString title = windowTitle();
    const QLatin1String marker(" [*]");
    // Removes the " [*]" modified placeholder so the preview title and the CSV file name do not
    // carry it. Any other title is returned unchanged.
    if (title.endsWith(marker))
        title.chop(marker.size());
    return title;
}

void MonStatwindow::setPlots(MultiPlotWidget *source)
{
    takePlots(source, false);
    // Padding runs after the copy, so its target comes from the copied plots' longest point count.
    m_plots->padSeriesTo(m_plots->maxPointCount() - 1, true);
}

void MonStatwindow::setMeditationPlots(MultiPlotWidget *source)
{
    // The meditation plots are added before takePlots, because its visibility loop only covers the
    // shorter of the two plot lists and would otherwise miss them.
    m_plots->addMeditationPlots();
    takePlots(source, true);
}

void MonStatwindow::takePlots(MultiPlotWidget *source, bool readSettings)
{
    // The order is: copy the view, optionally restore saved settings, clear the selection, then
    // re-check Calculate against the copied points.
    m_plots->copyViewState(*source);
    if (readSettings)
        m_plots->loadSettings(QStringLiteral("plots"));
    m_plots->clearSelection(true);
    updateCalculate();
    // Each plot takes the checked state of the source plot's View action at the same index. Plots
    // past the shorter list keep the visibility they already had.
    const int count = std::min(m_plots->plotCount(), source->plotCount());
    for (int i = 0; i < count; ++i)
        m_plots->setPlotVisible(i, source->plotAt(i)->viewAction->isChecked(), true);
}

void MonStatwindow::clearLabels()
{
    int count = 0;
    for (int i = 0; i < m_plots->plotCount(); ++i)
        count = std::max(count, m_plots->plotAt(i)->plot->maxPointCount());
    // Writes one default-constructed point per index up to the longest plot, so the label at every
    // index of every plot is overwritten.
    applyLabels(PlotPoints(count));
}

void MonStatwindow::applyLabels(const PlotPoints &points)
{
    // Labels are set by index on every plot, followed by one update per plot. Indexes at or past
    // points.size() keep their old labels.
    for (int i = 0; i < m_plots->plotCount(); ++i) {
        LinePlotWidget *plot = m_plots->plotAt(i)->plot;
        for (int index = 0; index < points.size(); ++index)
            plot->setLabel(points.at(index).label, index, false);
        plot->update();
    }
    updateCalculate();
}

void MonStatwindow::updateCalculate()
{
    // Enabled only when the current series has more than one point; with 0 or 1 point Calculate is
    // disabled.
    m_calculate->setEnabled(m_plots->currentSeriesPointCount() > 1);
}

void MonStatwindow::updateActions()
{
    m_navigator.updateActions();
}

void MonStatwindow::on_actionEdit_labels_triggered()
{
    // Does nothing when no plot is visible. Otherwise the dialog edits a copy of the first visible
    // plot's labels.
    const PlotEntry *entry = m_plots->firstVisiblePlot();
    if (!entry)
        return;
    LabelsDialog dialog(this);
    dialog.showAddLabelsButton();
    dialog.setPoints(entry->plot->currentSeriesPoints());
    const int result = dialog.exec();
    // Only Go to returns Accepted, and it scrolls to the chosen point. Labels are written back to
    // all plots only if the dialog marked itself modified, which can happen on either result.
    if (result == QDialog::Accepted && dialog.chosenIndex() >= 0)
        m_plots->scrollToIndex(dialog.chosenIndex());
    if (dialog.isWindowModified()) {
        applyLabels(dialog.points());
        setWindowModified(true);
    }
}

void MonStatwindow::on_actionZoomIn_triggered()
{
    m_navigator.zoomIn();
}

void MonStatwindow::on_actionZoomOut_triggered()
{
    m_navigator.zoomOut();
}

void MonStatwindow::on_actionTo_begin_triggered()
{
    m_navigator.toBegin();
}

void MonStatwindow::on_actionTo_end_triggered()
{
    m_navigator.toEnd();
}

void MonStatwindow::on_actionPrevious_triggered()
{
    m_navigator.previous();
}

void MonStatwindow::on_actionNext_triggered()
{
    m_navigator.next();
}

void MonStatwindow::on_actionZoomInVertical_triggered()
{
    m_navigator.zoomInVertical();
}

void MonStatwindow::on_actionZoomOutVertical_triggered()
{
    m_navigator.zoomOutVertical();
}

void MonStatwindow::on_SB_valueChanged(int value)
{
    m_navigator.scrollTo(value);
}

void MonStatwindow::updateScrollBar(int positionx, int, int totalwidth, int pagewidth)
{
    // The second argument is ignored; only the horizontal extents drive the scroll bar.
    m_navigator.updateScrollBar(positionx, totalwidth, pagewidth);
}

void MonStatwindow::rightClicked(int index)
{
    const QString text = DialogChooser::current()->textInput(
        this, tr("Label"), tr("Please enter label"), false, m_plots->pointLabel(index));
    // isNull separates a cancelled input, which changes nothing, from an empty answer.
    if (text.isNull())
        return;
    // An empty answer clears the label.
    m_plots->setLabel(text, index);
    setWindowModified(true);
    updateCalculate();
}

void MonStatwindow::on_actionCalculate_triggered()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(plainTitle());
    // CSV export is offered only with the export_to_csv permission, and it writes the m_table left
    // by the latest paint.
    preview.setExportToCSVVisible(UserData::instance()->checkPermission(
        QStringLiteral("view"), QStringLiteral("export_to_csv")));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &MonStatwindow::paintRequested);
    connect(&preview, &CustomPrintPreviewDialog::onExportToCSV, this, &MonStatwindow::onExport);
    preview.exec();
}

void MonStatwindow::paintRequested(QPrinter *printer)
{
    m_table.clear();
    // seriesCount is the smallest series count of any plot, or 0 with no plots, so every series
    // index used below exists in all plots. For example, plots with 3 and 2 series give 2.
    int seriesCount = m_plots->plotCount() > 0 ? std::numeric_limits<int>::max() : 0;
    for (int i = 0; i < m_plots->plotCount(); ++i)
        seriesCount = std::min(seriesCount, m_plots->plotAt(i)->plot->seriesCount());
    QPainter painter;
    // If painting cannot begin, m_table stays cleared, and a later export writes an empty table.
    if (!painter.begin(printer))
        return;
    // A single series gets no name. With several series, each one's table is placed under a row
    // holding its name, and addRow separates it from the previous series.
    if (seriesCount == 1) {
        ValueTable series;
        paintSeriesReport(printer, &painter, 0, series, QString());
        m_table.appendBelow(series, 0);
    } else {
        for (int i = 0; i < seriesCount; ++i) {
            const QString name = m_plots->plotAt(0)->plot->series(i)->name;
            ValueTable series;
            paintSeriesReport(printer, &painter, i, series, name);
            if (i > 0)
                m_table.addRow();
            m_table.setValue(m_table.rows(), 0, name);
            m_table.appendBelow(series, 0);
            // There is no page break after the last series, so no blank trailing page is printed.
            if (i < seriesCount - 1)
                printer->newPage();
        }
    }
    painter.end();
}

void MonStatwindow::onExport()
{
    MultiPlotWidget::exportTableAs(m_table, this, plainTitle() + QLatin1String(".csv"));
}

// Fills table as follows: row 0 holds plot titles, row 1 column headings, and each area has its
// own row from row 2 on. Columns 0–3 describe the area, and plot p owns the three columns starting
// at 4 + 3p: value, t-test and U-test. For example, plot 2 uses columns 10, 11 and 12.
void MonStatwindow::paintSeriesReport(QPrinter *printer, QPainter *painter, int seriesIndex,
                                      ValueTable &table, const QString &name)
{
    table.clear();
    table.setValue(1, 0, tr("N"));
    table.setValue(1, 1, tr("Name"));
    table.setValue(1, 2, tr("Number of points"));
    table.setValue(1, 3, tr("Length"));

    const QRect page = pageRect(printer);
    const QFont before = painter->font();
    QFont tableFont = before;
    tableFont.setPointSize(11);
    QFont nameFont = before;
    nameFont.setPointSize(13);
    painter->setFont(tableFont);
    const int gap = painter->fontMetrics().height() / 3;
    // The chart fills the upper half of the page, and the tables start one third of a line height
    // below it.
    const int half = page.height() / 2;
    const QRect chartRect(QPoint(0, 0), QPoint(page.width() - 1, half));
    const int tableTop = half + gap;
    const int tableLower = half + gap + half;
    const int right = page.width() - 1;
    const int plotCount = m_plots->plotCount();
    // With no plots, only the heading row is filled and nothing is painted.
    if (plotCount == 0) {
        painter->setFont(before);
        return;
    }

    // The areas are the same in every plot (labels are set on all of them): the Area plot's
    // give the first columns.
    const PlotPoints areaPoints = m_plots->plotAt(0)->plot->seriesPoints(seriesIndex);
    const QVector<AreaStatistics> firstAreas = splitIntoAreas(areaPoints, -1);
    const QVector<AreaBounds> bounds = areaBounds(areaPoints);
    for (int k = 0; k < bounds.size(); ++k) {
        table.setValue(2 + k, 0, QString::number(k + 1));
        table.setValue(2 + k, 1,
                       QStringLiteral("%1/%2").arg(bounds.at(k).endName, bounds.at(k).startName));
        table.setValue(2 + k, 2, firstAreas.at(k).pointCount);
        table.setValue(2 + k, 3, areaLengthText(firstAreas.at(k).length));
    }

    for (int p = 0; p < plotCount; ++p) {
        const PlotEntry *entry = m_plots->plotAt(p);
        // The Mid area plot gets no page, but its column slot stays reserved because column uses
        // p, so the plots after it keep fixed columns.
        if (entry->key == midAreaKey)
            continue;
        const bool deviation = entry->key == deviationKey;
        const PlotPoints points = deviation ? areaPoints : entry->plot->seriesPoints(seriesIndex);
        const QVector<AreaStatistics> areas = splitIntoAreas(points, -1);
        // The first plot shares the page the caller is already on, and every later plot starts a
        // new one.
        if (p > 0)
            printer->newPage();
        painter->setFont(tableFont);
        const QString title = deviation ? tr("Deviation S") : entry->title;
        const QString valueTitle = entry->plot->yAxisTitle();
        const std::unique_ptr<QPlotWidget> chart(
            deviation ? createValueChart(title, valueTitle, areas, ColorFunction())
                      : createMeanChart(title, valueTitle, areas));
        paintChart(painter, chart.get(), chartRect);
        // The series name is drawn in the top-right corner only when the report covers several
        // series.
        if (!name.isEmpty()) {
            painter->setFont(nameFont);
            painter->drawText(page, Qt::AlignTop | Qt::AlignRight, name);
            painter->setFont(tableFont);
        }

        const int column = 4 + 3 * p;
        table.setValue(0, column, title);
        table.setValue(1, column, QStringLiteral("%1, %2").arg(tr("Value"), valueTitle));
        for (int k = 0; k < areas.size(); ++k)
            table.setValue(2 + k, column, deviation ? areas.at(k).deviation : areas.at(k).mean);
        const QStringList areaTexts =
            areaTableTexts(areas, [deviation](const AreaStatistics &area) {
                return QString::number(deviation ? area.deviation : area.mean, 'f', 2);
            });
        const QRect areaRect = paintTable(painter, printer, 0, tableTop, right, tableLower,
                                          areaTexts, {}, Qt::black, 3, areas.size());
        // Any test table starts a gap below the area table, on the page where the area table
        // ended.
        const int next = areaRect.bottom() + gap;

        // Tests are run only for plots charted by mean. Their t and U values fill the plot's two
        // extra columns, one row per test.
        if (!deviation) {
            const QVector<AreaTest> tests = testAreas(points);
            if (!tests.isEmpty()) {
                QStringList heads { QString() };
                QStringList tValues { tr("Student's t-test") };
                QStringList uValues { tr("Mann-Whitney U-test") };
                table.setValue(1, column + 1, tValues.first());
                table.setValue(1, column + 2, uValues.first());
                for (int k = 0; k < tests.size(); ++k) {
                    const AreaTest &test = tests.at(k);
                    heads << QStringLiteral("%1/%2 (%3)")
                                 .arg(test.endName, test.startName,
                                      QString::number(test.sample.size()));
                    tValues << QString::number(test.tTest, 'f', 4);
                    uValues << QString::number(test.uTest, 'f', 4);
                    table.setValue(2 + k, column + 1, tValues.last());
                    table.setValue(2 + k, column + 2, uValues.last());
                }
                // heads, tValues and uValues each have tests.size() + 1 entries, so the test table
                // is 3 rows by tests.size() + 1 columns with a blank corner cell. For two tests
                // that is 3 × 3.
                paintTable(painter, printer, 0, next, right, tableLower, heads + tValues + uValues,
                           {}, Qt::black, 3, tests.size() + 1);
            }
        }
        // The font is restored after each plot, so the next page starts from the caller's font.
        painter->setFont(before);
    }

    // The activity level of the environment, from the Area plot's areas of 360 points or more.
    QVector<AreaStatistics> levels = splitIntoAreas(areaPoints, activityWindow);
    // No activity page is added when no area qualifies.
    if (std::none_of(levels.cbegin(), levels.cend(), hasActivityLevel))
        return;
    printer->newPage();
    painter->setFont(tableFont);
    // This column comes after every plot's three columns, including the slot kept for a skipped
    // plot.
    const int column = 4 + 3 * plotCount;
    const QString title = tr("Activity Level of Environment");
    const QString units = tr("rel. units");
    table.setValue(0, column, title);
    table.setValue(1, column, QStringLiteral("%1, %2").arg(tr("Value"), units));
    for (int k = 0; k < levels.size(); ++k) {
        AreaStatistics &area = levels[k];
        if (hasActivityLevel(area)) {
            // The level is stored in deviation because createValueChart charts that field, so the
            // same chart builder plots the levels.
            area.deviation = activityLevel(area);
            table.setValue(2 + k, column, area.deviation);
        } else {
            // A "-" keeps the rows aligned for areas without a level.
            table.setValue(2 + k, column, QStringLiteral("-"));
        }
    }
    const std::unique_ptr<QPlotWidget> chart(
        createValueChart(title, units, levels, activityLevelColor));
    paintChart(painter, chart.get(), chartRect);
    const QStringList levelTexts = areaTableTexts(levels, [](const AreaStatistics &area) {
        return hasActivityLevel(area) ? QString::number(area.deviation, 'f', 2)
                                      : QStringLiteral("-");
    });
    const QRect levelRect = paintTable(painter, printer, 0, tableTop, right, tableLower, levelTexts,
                                       {}, Qt::black, 3, levels.size());

    // The legend of the six classes, each row in its class colours.
    const QStringList legend { tr("Type of the environment"),
                               tr("Use"),
                               tr("Influence on a person"),
                               tr("Activity Level of Environment, rel. units"),
                               tr("Hypoactive / geopatogenic stress"),
                               tr("No use"),
                               tr("Slows down drastically, sucks the energy"),
                               tr("≤ 25"),
                               tr("Low activity"),
                               tr("Meditation"),
                               tr("Slowing down the metabolism, calming down"),
                               tr("25–40"),
                               tr("Normal activity"),
                               tr("Sleep, restoring the energy, leisure"),
                               tr("Maintaining normal functional activity"),
                               tr("40–55"),
                               tr("High activity"),
                               tr("Work, sport activities"),
                               tr("Activation of metabolism"),
                               tr("55–75"),
                               tr("Hyperactive"),
                               tr("No use"),
                               tr("Hyperactivation, fast exhaustion"),
                               tr("75–100"),
                               tr("Abnormal"),
                               tr("No use"),
                               tr("Chaotic changes of stress level"),
                               tr("> 100") };
    // The legend is painted as 7 rows × 4 columns in row-major order. Its 4 header cells get a
    // transparent fill and black text, and then each class 1–6 colours its 4 cells. That gives 4 +
    // 6 × 4 = 28 entries, one per legend text.
    QVector<QPair<QColor, QColor>> colors(4, { QColor(Qt::transparent), QColor(Qt::black) });
    for (int activity = 1; activity <= 6; ++activity)
        for (int c = 0; c < 4; ++c)
            colors.append({ activityClassColor(activity), activityClassTextColor(activity) });
    paintTable(painter, printer, 0, levelRect.bottom() + gap, right, tableLower, legend, colors,
               Qt::black, 7, 4);
    painter->setFont(before);
}

QPlotWidget *MonStatwindow::createMeanChart(const QString &title, const QString &valueTitle,
                                            const QVector<AreaStatistics> &areas)
{
    // Charts each area's mean with default bar colours.
    QVector<double> values;
    for (const AreaStatistics &area : areas)
        values << area.mean;
    return createChart(title, valueTitle, values, {});
}

QPlotWidget *MonStatwindow::createValueChart(const QString &title, const QString &valueTitle,
                                             const QVector<AreaStatistics> &areas,
                                             const ColorFunction &colors)
{
    QVector<double> values;
    QVector<QColor> barColors;
    for (const AreaStatistics &area : areas) {
        values << area.deviation;
        // With an empty ColorFunction no colours are collected, and every bar gets createChart's
        // default colour.
        if (colors)
            barColors << colors(area.deviation);
    }
    return createChart(title, valueTitle, values, barColors);
}

// Reads texts row-major as rows × columns cells, using index = row × columns + column; missing
// texts are painted empty, and colors uses the same indexes. Each column is as wide as its widest
// text plus the advance of one '0'. Returns the union of the cells painted on the final page.
QRect MonStatwindow::paintTable(QPainter *painter, QPrinter *printer, int x, int y, int right,
                                int lower, const QStringList &texts,
                                const QVector<QPair<QColor, QColor>> &colors, const QColor &grid,
                                int rows, int columns)
{
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::NoWrap);
    const QFontMetrics metrics = painter->fontMetrics();
    const int f = metrics.height();
    // Example with a 16-pixel line height: rows are 20 pixels high, and a 3-row block is 60 + 5 =
    // 65 pixels, which includes a small gap before the next block.
    const int rowHeight = 5 * f / 4;
    const int blockHeight = rows * rowHeight + 5 * f / 16;
    const auto text = [&](int row, int column) {
        const int index = row * columns + column;
        return index < texts.size() ? texts.at(index) : QString();
    };
    QVector<int> widths(columns, 0);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            widths[c] = std::max(widths.at(c),
                                 metrics.horizontalAdvance(text(r, c))
                                     + metrics.horizontalAdvance(QLatin1Char('0')));

    const int startX = x;
    QRect bounds(QPoint(x, y), QPoint(x, y));
    painter->save();
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const QRect cell(x, y + r * rowHeight, widths.at(c), rowHeight);
            const int index = r * columns + c;
            // Cells past the end of colors get no fill and black text.
            const bool coloured = index < colors.size();
            if (coloured)
                painter->fillRect(cell, colors.at(index).first);
            painter->setPen(grid);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(cell);
            painter->setPen(coloured ? colors.at(index).second : QColor(Qt::black));
            painter->drawText(QRectF(cell), text(r, c), option);
            bounds |= cell;
        }
        x += widths.at(c);
        // The columns that do not fit continue below while a whole block fits, else on a new
        // page. A single column wider than the page is painted over the limit.
        if (c + 1 < columns && x + widths.at(c + 1) > right) {
            // Wrapping below requires room for two more blocks, the wrapped one and whatever
            // follows it. For example, with y 300, block 65 and lower 400: 300 + 130 ≥ 400, so a
            // new page is started.
            if (y + 2 * blockHeight < lower) {
                x = startX;
                y += blockHeight;
            } else {
                printer->newPage();
                // The new page's bottom becomes the limit and painting restarts at (0, 0).
                // Resetting bounds makes callers place the next table below the cells on this
                // page.
                lower = pageRect(printer).height() - 1;
                bounds = QRect(0, 0, 1, 1);
                x = 0;
                y = 0;
            }
        }
    }
    painter->restore();
    return bounds;
}
