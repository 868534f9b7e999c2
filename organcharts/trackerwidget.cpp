/*
 * Shows a card's Energy or Stress values over time, with an optional overlay of the biorhythm
 * curves. The constructor builds the header controls, the plot with its value axis, label axis and
 * main series, the loading overlay and the experiment model, and wires the model's signals to the
 * overlay, the error label and the date buttons. The date popups write their dates into the model,
 * which reloads; each time a load ends, refreshPlot rebuilds the zones, the buckets, the labels
 * and the curves from what the model holds. hoverPoint turns the attributes stored with each point
 * into a tooltip.
 */
#include "trackerwidget.h"

#include "core/appconfig.h"
#include "core/iconcache.h"
#include "core/textutils.h"
#include "data/iconsource.h"
#include "lists/carditem.h"
#include "lists/exptypesmodel.h"
#include "lists/ui/datefilterpopup.h"
#include "params/analysiszone.h"
#include "params/analysiszoneslist.h"
#include "plot/plotaxiszone.h"
#include "plot/plotzonestyle.h"
#include "plot/qplotmultipointsarray.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget.h"
#include "views/experimentproperty.h"
#include "views/experimentpropertyitem.h"
#include "views/experimentpropertymodel.h"
#include "widgets/datecombowidget.h"
#include "widgets/informationlabel.h"
#include "widgets/overlaywidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cfloat>
#include <cmath>

namespace {

// The settings key for the Autoscale box, read in the constructor and written in the destructor.
const char autoscaleKey[] = "tracker/autoscale";

// One biorhythm curve: name is the untranslated text that tr() translates when the series is made,
// colour is a hex colour string, and days is the period.
struct Cycle
{
    const char *name;
    const char *colour;
    int days;
};

// Kept in the same order as m_biorhythms: index 0 is physical, 1 emotional, 2 intellectual.
const Cycle cycles[3] = {
    { QT_TRANSLATE_NOOP("TrackerWidget", "Physical cycle"), "#e87d1d", 23 },
    { QT_TRANSLATE_NOOP("TrackerWidget", "Emotional cycle"), "#6cb33e", 28 },
    { QT_TRANSLATE_NOOP("TrackerWidget", "Intellectual cycle"), "#0096d6", 33 },
};

QPen seriesPen(const QColor &colour)
{
    return QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Alpha 128 of 255 lets the grid and the curves show through the zone bands.
QColor halfTransparent(QColor colour)
{
    colour.setAlpha(128);
    return colour;
}

} // namespace

TrackerWidget::TrackerWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_errorLabel = new InformationLabel(this);
    m_errorLabel->setType(InformationLabel::Error);
    m_errorLabel->setOpenExternalLinks(true);
    m_errorLabel->hide();
    layout->addWidget(m_errorLabel);

    // Two rows: the dates, then what the plot shows. On one row the longer languages squeeze
    // every label and button of the row below its text at 1280 pixels.
    m_header = new QWidget(this);
    auto *rows = new QVBoxLayout(m_header);
    auto *header = new QHBoxLayout;
    auto *second = new QHBoxLayout;
    rows->addLayout(header);
    rows->addLayout(second);
    header->addWidget(new QLabel(tr("Birthday"), m_header));
    header->addSpacing(8);
    // The birthday feeds only the biorhythm curves, so a change redraws to move them.
    m_birthdayEdit = new DateComboWidget(0, m_header);
    connect(m_birthdayEdit, &DateComboWidget::dateChanged, this, &TrackerWidget::refreshPlot);
    header->addWidget(m_birthdayEdit);
    header->addSpacing(8);
    header->addWidget(new QLabel(tr("Date range:"), m_header));
    header->addSpacing(8);
    m_beginButton = new QToolButton(m_header);
    m_beginButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_beginButton->setProperty("class", QStringLiteral("noright_radius"));
    header->addWidget(m_beginButton);
    m_endButton = new QToolButton(m_header);
    m_endButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_endButton->setProperty("class", QStringLiteral("noleft_border"));
    header->addWidget(m_endButton);
    header->addStretch();
    second->addWidget(new QLabel(tr("Parameter"), m_header));
    second->addSpacing(8);
    // Adding the combo to a layout of m_header reparents it, as with the other header widgets.
    m_parameterCombo = new QComboBox(this);
    second->addWidget(m_parameterCombo);
    second->addSpacing(8);
    m_autoscaleCheck = new QCheckBox(tr("Autoscale"), m_header);
    second->addWidget(m_autoscaleCheck);
    second->addStretch();
    layout->addWidget(m_header);

    // Both popups stay hidden until openPopup places and shows one below its button.
    m_beginPopup = new DatefilterPopup(this);
    m_endPopup = new DatefilterPopup(this);
    for (DatefilterPopup *popup : { m_beginPopup, m_endPopup }) {
        popup->setEmptyItemVisible(false);
        popup->setResetButtonVisible(false);
        popup->hide();
    }

    // The item order has to match the order of the model's properties: refreshPlot uses the same
    // index to pick the property path and the zone scale.
    m_parameterCombo->addItems({ tr("Energy"), tr("Stress") });
    // Wide enough for seven digits plus 50 pixels.
    m_parameterCombo->setMinimumWidth(
        m_parameterCombo->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 50);
    // QOverload selects the int signal. The connection is made after addItems because adding the
    // first item changes the current index, and refreshPlot would then run before m_plot exists.
    connect(m_parameterCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TrackerWidget::refreshPlot);

    // Restored before the stateChanged connection, so the restore does not trigger a redraw.
    m_autoscaleCheck->setChecked(AppConfig::instance()->boolValue(QLatin1String(autoscaleKey)));
    connect(m_autoscaleCheck, &QCheckBox::stateChanged, this, &TrackerWidget::refreshPlot);

    m_plot = new QPlotWidget(tr("Biorhythms"), this);
    m_plot->setTitleVisible(false);
    m_plot->setLegendVisible(true);
    m_plot->setHoverEnabled(true);
    m_plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_plot, &QPlotWidget::hoverPoint, this, &TrackerWidget::hoverPoint);
    // refreshPlot replaces this starting range with the zone bounds of the chosen scale.
    auto *valueAxis = new QPlotNumericAxis(QString(), 0, 100, 11, 0, 2, false);
    valueAxis->setGridVisible(true);
    valueAxis->setLabelsVisible(true);
    m_plot->setYAxis(valueAxis);
    // Starts with no labels; refreshPlot sets one label per x position.
    auto *xAxis = new QPlotSymbolicAxis(QString(), QStringList());
    xAxis->setGridVisible(true);
    // Hours, days and times follow one another: where they do not all have room, every second or
    // third is drawn at the axis' size rather than all of them shrunk until they run together.
    xAxis->setLabelsVisible(true);
    m_plot->setXAxis(xAxis);
    // The same red that refreshPlot gives the Energy pen. Markers and hit testing let hoverPoint
    // receive single points.
    m_mainSeries = new QPlotMultiPointsArray(QString(), seriesPen(QColor(0xd3, 0x11, 0x45)));
    m_mainSeries->setMarkersVisible(true);
    m_mainSeries->markerSize = 6;
    m_mainSeries->hitTestEnabled = true;
    m_plot->addPlot(m_mainSeries);
    layout->addWidget(m_plot);

    // Shown while the model loads: a half-transparent white layer over the widget.
    m_overlay = new OverlayWidget(this);
    m_overlay->setAlpha(128);
    m_overlay->setBgColor(Qt::white);
    m_overlay->setIcon(IconCache::icon(QStringLiteral(":/images/icons/cloud-download.svg")));
    m_overlay->hide();

    m_model = new ExperimentPropertyModel(this);
    // Each path is the key looked up in an experiment's expValues; index 0 is Energy and 1 is
    // Stress, matching the combo.
    m_model->appendProperty(tr("Energy"), QStringLiteral("//*/params/common/Energy"));
    m_model->appendProperty(tr("Stress"), QStringLiteral("//*/params/common/Stress"));
    connect(m_model, &ExperimentPropertyModel::loadingChanged, this,
            &TrackerWidget::loadingChanged);
    connect(m_model, &ExperimentPropertyModel::isErrorChanged, this, &TrackerWidget::errorChanged);
    connect(m_model, &ExperimentPropertyModel::dateBeginChanged, this, &TrackerWidget::dateChanged);
    connect(m_model, &ExperimentPropertyModel::dateEndChanged, this, &TrackerWidget::dateChanged);

    // The popup gives year, month and day; the model then reports the change through
    // dateBeginChanged or dateEndChanged.
    connect(m_beginPopup, &DatefilterPopup::applyFilter, this,
            [this](int y, int m, int d) { m_model->setDateBegin(QDate(y, m, d)); });
    connect(m_endPopup, &DatefilterPopup::applyFilter, this,
            [this](int y, int m, int d) { m_model->setDateEnd(QDate(y, m, d)); });
    connect(m_beginButton, &QToolButton::clicked, this,
            [this] { openPopup(m_beginPopup, m_beginButton, m_model->dateBegin()); });
    connect(m_endButton, &QToolButton::clicked, this,
            [this] { openPopup(m_endPopup, m_endButton, m_model->dateEnd()); });

    const QDate today = QDate::currentDate();
    // The widget opens on a one-day range. The curves are added without a redraw because nothing
    // is loaded yet, and dateChanged is called directly so that the buttons show the dates whether
    // or not setting the range emitted a signal.
    m_model->setDateRange(today, today);
    setBiorhythmsVisible(true, false);
    dateChanged();
}

TrackerWidget::~TrackerWidget()
{
    AppConfig::instance()->setValue(QLatin1String(autoscaleKey), m_autoscaleCheck->isChecked());
}

void TrackerWidget::openPopup(DatefilterPopup *popup, QToolButton *button, const QDate &date)
{
    popup->setDate(date);
    // Places the popup at the button's lower-left corner, in screen coordinates.
    popup->move(button->mapToGlobal(QPoint(0, button->height())));
    popup->show();
}

void TrackerWidget::setCard(const QSharedPointer<CardItem> &card)
{
    // A null card leaves the birthday and the loaded history as they were.
    if (!card)
        return;
    m_birthdayEdit->setDate(card->birthday());
    setCardId(card->id());
}

void TrackerWidget::setCardId(int id)
{
    // The same card again is loaded again: its history may have grown since (a scan of this
    // session, shown in the results window, or taken before the Tracker page is opened again).
    if (m_model->cardId() == id)
        m_model->sync();
    else
        m_model->setCardId(id);
}

void TrackerWidget::setExpLimit(int count)
{
    m_model->setExpLimit(count);
}

void TrackerWidget::setExperimentType(int type, bool set, bool clearAll)
{
    m_model->setExperimentType(type, set, clearAll);
}

void TrackerWidget::setParameterIndex(int index)
{
    m_parameterCombo->setCurrentIndex(index);
}

void TrackerWidget::setControlsVisible(bool visible)
{
    m_header->setVisible(visible);
}

void TrackerWidget::setBiorhythmsVisible(bool visible, bool redraw)
{
    // Series are created when the curves are shown and dropped when they are hidden. The pointers
    // become null while hidden, which is why refreshPlot checks m_biorhythmsVisible before
    // touching them.
    if (visible != m_biorhythmsVisible) {
        for (int k = 0; k < 3; ++k) {
            if (visible) {
                const QPen markerPen(Qt::black, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
                m_biorhythms[k] = new QPlotPointsArray(
                    tr(cycles[k].name), QPen(QColor(QLatin1String(cycles[k].colour)), 1),
                    markerPen);
                m_plot->addPlot(m_biorhythms[k]);
            } else {
                m_plot->removePlot(m_biorhythms[k]);
                m_biorhythms[k] = nullptr;
            }
        }
        m_biorhythmsVisible = visible;
    }
    if (redraw)
        refreshPlot();
}

QPlotPointsArray *TrackerWidget::biorhythmSeries(int index) const
{
    // Any index outside 0 to 2 gives null.
    return index >= 0 && index < 3 ? m_biorhythms[index] : nullptr;
}

void TrackerWidget::setSortDescending(bool descending)
{
    // refreshPlot walks the rows from last to first, so with descending model order the oldest
    // experiment ends up leftmost.
    m_pointPerExperiment = descending;
    m_model->setSortOrder(descending ? 1 : 0);
}

void TrackerWidget::setLegendVisible(bool visible)
{
    m_plot->setLegendVisible(visible);
    refreshPlot();
}

void TrackerWidget::showAllDates()
{
    m_model->setDateRange(QDate(), QDate());
}

void TrackerWidget::loadingChanged()
{
    // Redraws only when a load ends; raising the overlay keeps it above the plot.
    if (m_model->loading()) {
        m_overlay->show();
        m_overlay->raise();
        return;
    }
    m_overlay->hide();
    refreshPlot();
}

void TrackerWidget::errorChanged()
{
    if (m_model->isError()) {
        m_errorLabel->setText(m_model->errorString());
        m_errorLabel->show();
    } else {
        m_errorLabel->hide();
    }
}

void TrackerWidget::dateChanged()
{
    const QLocale locale;
    // An invalid date, as in an open range, shows as empty text.
    m_beginButton->setText(locale.toString(m_model->dateBegin(), QLocale::ShortFormat));
    m_endButton->setText(locale.toString(m_model->dateEnd(), QLocale::ShortFormat));
}

// One x position holding the experiments created from `from` up to `to`, in row order.
void TrackerWidget::addBuckets(const QString &key, const QDateTime &from, const QDateTime &to,
                               double *lowest, double *highest)
{
    QVector<double> values;
    QList<QMap<QString, QVariant>> attributes;
    // Buckets are half-open: an experiment stamped exactly at to falls into the next bucket, e.g.
    // 10:00:00 belongs to the 10 o'clock hour, not the 9 o'clock one.
    const qint64 start = from.toSecsSinceEpoch();
    const qint64 end = to.toSecsSinceEpoch();
    for (int row = 0; row < m_model->count(); ++row) {
        const ExperimentPropertyItem *item = m_model->get(row);
        const qint64 created = item->dt();
        const QVariantMap expValues = item->expValues();
        // Experiments without the chosen value are skipped.
        if (created < start || created >= end || !expValues.contains(key))
            continue;
        const double value = expValues.value(key).toDouble();
        values.append(value);
        attributes.append(item->values());
        *lowest = qMin(*lowest, value);
        *highest = qMax(*highest, value);
    }
    // A group is added even when it is empty, so every bucket keeps its x position in step with
    // its label.
    m_mainSeries->addGroup(values, attributes);
}

void TrackerWidget::refreshPlot()
{
    const int index = m_parameterCombo->currentIndex();
    // With no current item the index is -1 and the key is empty.
    const QString key = index >= 0 && index < m_model->propertyCount()
        ? m_model->propertyAt(index)->path()
        : QString();

    m_mainSeries->setPen(
        seriesPen(index == 0 ? QColor(0xd3, 0x11, 0x45) : QColor(0x00, 0x46, 0x93)));
    m_mainSeries->setName(m_parameterCombo->currentText());

    auto *valueAxis = static_cast<QPlotNumericAxis *>(m_plot->yAxis());
    auto *xAxis = static_cast<QPlotSymbolicAxis *>(m_plot->xAxis());
    valueAxis->zones().clear();
    // Any index other than 0 uses the Stress zones.
    const AnalysisZones *scale = index == 0 ? AnalysisZonesList::instance()->energy()
                                            : AnalysisZonesList::instance()->stress();
    double zoneMin = DBL_MAX;
    double zoneMax = -DBL_MAX;
    for (const AnalysisZone *zone : scale->zones()) {
        zoneMin = qMin(zoneMin, zone->min());
        zoneMax = qMax(zoneMax, zone->max());
        const QColor colour = halfTransparent(zone->zoneColor());
        // A zone with no sub-zone is one band. Otherwise it is split at subZonePos, e.g. a zone
        // from 0 to 40 with position 0.25 becomes bands 0–10 and 10–30's upper part 10–40, the
        // second in the sub-zone colour.
        if (std::fabs(zone->subZoneWidth()) <= 1e-12) {
            valueAxis->zones().append(PlotAxisZone(zone->min(), zone->max(),
                                                   PlotZoneStyle(zone->name(), colour, Qt::white)));
            continue;
        }
        const double split = zone->min() + (zone->max() - zone->min()) * zone->subZonePos();
        valueAxis->zones().append(
            PlotAxisZone(zone->min(), split, PlotZoneStyle(zone->name(), colour, Qt::white)));
        valueAxis->zones().append(PlotAxisZone(
            split, zone->max(),
            PlotZoneStyle(zone->name(), halfTransparent(zone->subZoneColor()), Qt::white)));
    }

    if (m_biorhythmsVisible) {
        for (QPlotPointsArray *series : m_biorhythms)
            series->clear();
    }
    m_mainSeries->clear();
    QStringList labels;
    double lowest = DBL_MAX;
    double highest = -DBL_MAX;

    const QDate begin = m_model->dateBegin();
    const QDate end = m_model->dateEnd();
    // One position per experiment that has the value, with no empty positions, each labelled with
    // its timestamp.
    if (m_pointPerExperiment) {
        for (int row = m_model->count() - 1; row >= 0; --row) {
            const ExperimentPropertyItem *item = m_model->get(row);
            const QVariantMap expValues = item->expValues();
            if (!expValues.contains(key))
                continue;
            const double value = expValues.value(key).toDouble();
            m_mainSeries->addGroup({ value }, { item->values() });
            lowest = qMin(lowest, value);
            highest = qMax(highest, value);
            labels.append(timestampText(quint32(item->dt()), 0, false));
        }
        xAxis->setGridVisible(true);
    } else if (begin.isValid() && end.isValid() && m_model->isDay()) {
        const QDateTime dayStart(begin, QTime(0, 0));
        for (int hour = 0; hour < 24; ++hour) {
            const QDateTime from = dayStart.addSecs(hour * 3600);
            addBuckets(key, from, from.addSecs(3600), &lowest, &highest);
            labels.append(clockText(from.time()));
        }
        xAxis->setGridVisible(true);
    } else if (begin.isValid() && end.isValid() && begin < end) {
        // Past 31 days only the 15th of each month carries a label (the month's name) and the
        // vertical grid is turned off; shorter ranges label every day with its day number.
        const bool byMonth = begin.daysTo(end) > 31;
        const QDate birthday = m_birthdayEdit->date();
        const bool withCycles = m_biorhythmsVisible && birthday.isValid();
        const double amplitude = (zoneMax - zoneMin) / 2;
        for (QDate day = begin; day <= end; day = day.addDays(1)) {
            addBuckets(key, QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0)),
                       &lowest, &highest);
            if (!byMonth)
                labels.append(languageDigits(day.toString(QStringLiteral("dd"))));
            else
                labels.append(day.day() == 15 ? monthName(uint(day.month() - 1)) : QString());
            if (withCycles) {
                // t counts days from the birthday and is negative before it, which sin handles
                // alike.
                const double t = double(birthday.daysTo(day));
                for (int k = 0; k < 3; ++k) {
                    // Each curve runs from 0 to 2 × amplitude, the width of the zone span. With
                    // zones from 0 to 100, amplitude is 50, and on day t = 23 the physical curve
                    // is (sin 2π + 1) × 50 = 50.
                    const double value = (std::sin(2 * M_PI * t / cycles[k].days) + 1) * amplitude;
                    m_biorhythms[k]->addPoint(value, 0, -1, -1, {});
                }
            }
        }
        xAxis->setGridVisible(!byMonth);
    }
    xAxis->setLabels(labels);

    // lowest stays DBL_MAX when no value was plotted, in which case the full zone range is shown.
    // Energy is rounded outward to tens (43.2 to 87.5 gives 40 to 90), Stress to whole numbers;
    // both are clamped to the zone span.
    if (m_autoscaleCheck->isChecked() && lowest != DBL_MAX) {
        const double low = index == 0 ? std::floor(lowest / 10) * 10 : std::floor(lowest);
        const double high = index == 0 ? std::ceil(highest / 10) * 10 : std::ceil(highest);
        valueAxis->setRange(qMax(low, zoneMin), qMin(high, zoneMax));
    } else {
        valueAxis->setRange(zoneMin, zoneMax);
    }
    // Lays the plot out again, since the labels and the range may have changed.
    m_plot->invalidateLayout();
}

void TrackerWidget::hoverPoint(const PlotValue &v, const QPlotBase *plot)
{
    // A null plot means the pointer left every point; empty text hides the tooltip.
    if (!plot) {
        QToolTip::showText(QCursor::pos(), QString(), this);
        return;
    }
    const QMap<QString, QVariant> &attributes = v.attributes;
    bool ok = false;
    const int typeNumber = attributes.value(QStringLiteral("exptype")).toInt(&ok);
    // A missing or non-numeric exptype falls back to type 0.
    const auto type = ExperimentTypes::Type(ok ? typeNumber : 0);
    // The comments are the service's text: once their HTML body is plain text they are escaped,
    // so that a "<" in them shows as itself instead of as markup.
    const QString plainComments =
        htmlBodyText(attributes.value(QStringLiteral("comments")).toString(), 200);
    QString comments = plainComments.toHtmlEscaped();
    if (!comments.isEmpty())
        comments.prepend(QStringLiteral("<br><br>"));
    const QString value = localeDecimal(v.value, 2);
    const QString date = timestampText(attributes.value(QStringLiteral("dt")).toUInt(),
                                       attributes.value(QStringLiteral("length")).toUInt(), false);
    const QString name = ExpTypesModel::instance()->getExpName(type);
    const QString icon = IconSource::instance()->path(type);
    const QString text =
        QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\" width=\"100\"><tr>"
                       "<td><img src=\"%1\" width=\"16\" height=\"16\" border=\"0\" /></td>"
                       "<td style=\"white-space: nowrap\"><b style=\"font-size: 12px\">%2</b>"
                       "<br>%3<br><br>%4: %5%6</td></tr></table>")
            .arg(icon.toHtmlEscaped(), name.toHtmlEscaped(), date,
                 m_parameterCombo->currentText().toHtmlEscaped(), value, comments);
    QToolTip::showText(QCursor::pos(), text, this);
}
