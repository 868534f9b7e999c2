/*
 * Builds a window of seven side-by-side plot columns, one per chakra, each plotting asymmetry
 * across the horizontal axis against scan dates down the vertical one. The constructor lays out
 * every column with placeholder dates, then configures an ExperimentPropertyModel and sets the
 * card last. The model's loading and error signals drive the overlay. When loading ends, refresh()
 * relabels the date axes and refills every series from the model's rows, using pointOf() to place
 * each asymmetry on the axis and label its point.
 */
#include "chakrasdynamicwindow.h"
#include "core/iconcache.h"
#include "ui_chakrasdynamicwindow.h"

#include "core/textutils.h"
#include "core/ui/thememanager.h"
#include "params/chakrainformation.h"
#include "plot/plotdrawing.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarrayvertical.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget.h"
#include "views/experimentpropertyitem.h"
#include "views/experimentpropertymodel.h"
#include "widgets/guihelpers.h"
#include "widgets/overlaywidget.h"

#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The column vectors are filled in chakra order, so index i of m_plots, m_dateAxes and m_series
// belongs to chakra i.
const int chakraCount = 7;
// Also the model's scan limit, and the date axes always get exactly this many labels.
const int rowCount = 10;
// An asymmetry of 3 or more either way is the end of the scale.
const double asymmetryEnd = 3.0;
// One column's width: a move button scrolls by one column.
const int columnStep = 300;

QString asymmetryPath(int chakra)
{
    return QStringLiteral("//*/chakras/common/Asymmetry%1").arg(chakra);
}

struct Zone
{
    const char *label;
    double from;
    double to;
    QRgb colour;
};

// Bands covering the whole value axis, symmetric about zero: the outer pair share one colour and
// the inner pair another, with the middle band around zero in a third.
const Zone zones[] = { { "1", -100, -70, 0xe6859f },
                       { "2", -70, -30, 0xfcf5a5 },
                       { "3", -30, 30, 0xb3d79c },
                       { "4", 30, 70, 0xfcf5a5 },
                       { "5", 70, 100, 0xe6859f } };

} // namespace

ChakrasDynamicWindow::Point ChakrasDynamicWindow::pointOf(double asymmetry)
{
    // Beyond the ends the point is pinned: above 3 it sits at -100 with label 200, and at or below
    // -3 it sits at 100 with label 0. Exactly 3 falls through and gives the same -100 and 200.
    if (asymmetry > asymmetryEnd)
        return { -100.0, 200 };
    if (asymmetry <= -asymmetryEnd)
        return { 100.0, 0 };
    // Worked example: 1.5 scales to 50, so the point sits at -50 with label 150, while -0.6 scales
    // to -20, giving 20 with label 80. The label rounds half up.
    const double scaled = asymmetry * 100.0 / asymmetryEnd;
    // The point runs against the sign; "0.0 -" keeps a zero asymmetry from becoming -0.
    return { 0.0 - scaled, int(std::floor(100.0 + scaled + 0.5)) };
}

ChakrasDynamicWindow::ChakrasDynamicWindow(int cardId, bool centers, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ChakrasDynamicWindow>())
{
    ui->setupUi(this);
    // The window frees itself when closed, so whoever opens it need not keep or delete it.
    setAttribute(Qt::WA_DeleteOnClose);

    // Starts hidden; loadingChanged and errorChanged show it over the columns.
    m_overlay = new OverlayWidget(this);
    m_overlay->setIcon(IconCache::icon(QStringLiteral(":/images/icons/cloud-download.svg")));
    m_overlay->setBgColor(Qt::white);
    m_overlay->setAlpha(128);
    m_overlay->hide();

    // Until the scans are known: every other day back from today.
    QStringList dates;
    const QDate today = QDate::currentDate();
    for (int i = 0; i < rowCount; ++i)
        dates.append(today.addDays(-2 * i).toString(QStringLiteral("yyyy-MM-dd")));
    for (int chakra = 0; chakra < chakraCount; ++chakra)
        addColumn(chakra, centers, dates);

    m_model = new ExperimentPropertyModel(this);
    connect(m_model, &ExperimentPropertyModel::loadingChanged, this,
            &ChakrasDynamicWindow::loadingChanged);
    connect(m_model, &ExperimentPropertyModel::isErrorChanged, this,
            &ChakrasDynamicWindow::errorChanged);
    // Nothing loads before the card is set, and setting it starts the one load.
    for (int chakra = 0; chakra < chakraCount; ++chakra)
        m_model->appendProperty(tr("Chakra Asymmetry %1").arg(chakra), asymmetryPath(chakra));
    // At most rowCount scans, matching the rows of the date axis.
    m_model->setExpLimit(rowCount);
    m_model->setSortOrder(1);
    m_model->setExperimentType(2, true, true);
    m_model->setCardId(cardId);

    centerOnScreen(this);
}

ChakrasDynamicWindow::~ChakrasDynamicWindow() = default;

void ChakrasDynamicWindow::addColumn(int chakra, bool centers, const QStringList &dates)
{
    const ChakraInfo *info = ChakraInformation::instance()->chakras().value(chakra);
    // A chakra without information leaves the name and colour empty, and its series is drawn in
    // black.
    const QString name = info ? (centers ? info->nameCenter() : info->name()) : QString();
    const QString colour = info ? info->color().name() : QString();

    auto *column = new QWidget(ui->scrollAreaWidgetContents);
    // 300 wide, the same as the step of the move buttons.
    column->setMinimumSize(300, 600);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *label = new QLabel(name, column);
    label->setProperty("class", QStringLiteral("panellabel"));
    // The label's top corners and the plot's bottom corners are rounded, and the plot has no top
    // border, so each column reads as one framed panel in the chakra's colour.
    label->setStyleSheet(QStringLiteral("border-color: %1; border-top-left-radius: 7px; "
                                        "border-top-right-radius: 7px; border-width: 2px;")
                             .arg(colour));
    layout->addWidget(label);

    auto *plot = new QPlotWidget(name, column);
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plot->setProperty("class", QStringLiteral("panelwidget"));
    plot->setStyleSheet(QStringLiteral("border-color: %1; border-top: 0; "
                                       "border-bottom-left-radius: 7px; "
                                       "border-bottom-right-radius: 7px; border-width: 2px;")
                            .arg(colour));
    plot->setLegendVisible(false);
    plot->setTitleVisible(false);
    // Tick 10 of the value axis is its zero line.
    plot->setMarkedYTick(10);

    // From -100 to 100 in 21 ticks, ten units apart.
    auto *valueAxis = new QPlotNumericAxis(QString(), -100, 100, 21, 0, 2, false);
    valueAxis->setGridVisible(true);
    valueAxis->setLabelsVisible(true);
    // The zone fill is more opaque on a dark theme.
    const int alpha = ThemeManager::instance()->isDark() ? 60 : 30;
    for (const Zone &zone : zones) {
        QColor fill(zone.colour);
        fill.setAlpha(alpha);
        valueAxis->zones().append(PlotAxisZone(
            zone.from, zone.to, PlotZoneStyle(QString::fromLatin1(zone.label), fill, Qt::red)));
    }
    // Asymmetry runs horizontally and the scans vertically, which is why the series is a vertical
    // points array.
    plot->setXAxis(valueAxis);

    auto *dateAxis = new QPlotSymbolicAxis(QString(), dates);
    dateAxis->setGridVisible(true);
    dateAxis->setLabelsVisible(true);
    plot->setYAxis(dateAxis);

    auto *series = new QPlotPointsArrayVertical(name, QPen(info ? info->color() : Qt::black));
    series->setMarkersVisible(true);
    series->setValueLabelsVisible(true);
    series->markerShape = PlotMarkerBall;
    series->markerSize = 10;
    plot->addPlot(series);

    layout->addWidget(plot);
    ui->ChakrasLayout->addWidget(column);
    // The accessors read these vectors with value(), so an index outside 0..6 yields null.
    m_plots.append(plot);
    m_dateAxes.append(dateAxis);
    m_series.append(series);
}

void ChakrasDynamicWindow::loadingChanged()
{
    if (m_model->loading()) {
        m_overlay->show();
        return;
    }
    m_overlay->hide();
    // When loading ends, the cover is hidden and the plots are rebuilt from whatever rows the
    // model now holds.
    refresh();
}

void ChakrasDynamicWindow::errorChanged()
{
    if (!m_model->isError()) {
        m_overlay->hide();
        return;
    }
    if (m_overlay->text() != m_model->errorString())
        m_overlay->setText(m_model->errorString());
    m_overlay->show();
}

void ChakrasDynamicWindow::refresh()
{
    QStringList labels;
    // With no scans at all, the extra labels count back from now.
    qint64 last = QDateTime::currentSecsSinceEpoch();
    for (int row = 0; row < m_model->count(); ++row) {
        last = m_model->get(row)->dt();
        labels.append(timestampText(quint32(last)));
    }
    // Fewer scans than rows: the rest count back one day at a time from the oldest scan.
    while (labels.size() < rowCount) {
        // Example: with seven scans, the last three labels sit one, two and three days before the
        // last row's time.
        last -= 86400;
        labels.append(timestampText(quint32(last)));
    }

    for (int chakra = 0; chakra < chakraCount; ++chakra) {
        const QString path = asymmetryPath(chakra);
        // Every column gets the same labels, so the rows line up across chakras.
        m_dateAxes.at(chakra)->setLabels(labels);
        QPlotPointsArrayVertical *series = m_series.at(chakra);
        series->clear();
        for (int row = 0; row < m_model->count(); ++row) {
            const QVariant value = m_model->get(row)->expValues().value(path);
            bool ok = false;
            const double asymmetry = value.toDouble(&ok);
            // A scan without the value keeps its row empty, so later scans stay on their dates.
            if (!ok || !std::isfinite(asymmetry)) {
                // A missing or non-finite value becomes a gap, so NaN and infinity never reach
                // pointOf.
                series->addGap();
                continue;
            }
            const Point point = pointOf(asymmetry);
            // The series takes the mapped position, with pointOf's label as the text shown at the
            // marker.
            series->addValue(point.value, {}, QString::number(point.label));
        }
        // Makes the plot lay itself out again for the new labels and points.
        m_plots.at(chakra)->invalidateLayout();
    }
}

void ChakrasDynamicWindow::on_MoveLeftButton_clicked()
{
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    // QScrollBar::setValue clamps to its range, so repeated clicks stop at the first column.
    // setupUi connects this slot by its name.
    bar->setValue(bar->value() - columnStep);
}

void ChakrasDynamicWindow::on_MoveRightButton_clicked()
{
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    // Likewise, repeated clicks stop at the last column.
    bar->setValue(bar->value() + columnStep);
}
