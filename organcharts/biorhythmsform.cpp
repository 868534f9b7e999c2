/*
 * Plots three biorhythm curves from a birthday over a range of whole months, with one point per
 * day. Each point is 100 times the sine of the days lived divided by the cycle's length. The
 * constructor builds a header row of three date entries above the plot, and any change of date
 * redraws the plot through refreshPlot(). The range runs from the "from" month to the "to" month,
 * both taken in the year of the "to" date. A standalone form is centred, deletes itself when
 * closed and gets its own Close button.
 */
#include "organcharts/biorhythmsform.h"

#include "core/textutils.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget.h"
#include "widgets/datecombowidget.h"
#include "widgets/guihelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

// One cycle: its untranslated name (translated when the curve is made), its length in days and its
// curve colour as a hex string.
struct BiorhythmCycle
{
    const char *name;
    int days;
    const char *colour;
};

// QT_TRANSLATE_NOOP only marks the names for the translator under the BiorhythmsForm context; tr()
// in refreshPlot() translates them when each curve is made.
const BiorhythmCycle biorhythmCycles[3] = {
    { QT_TRANSLATE_NOOP("BiorhythmsForm", "Physical cycle"), 23, "#d31145" },
    { QT_TRANSLATE_NOOP("BiorhythmsForm", "Emotional cycle"), 28, "#6cb33e" },
    { QT_TRANSLATE_NOOP("BiorhythmsForm", "Intellectual cycle"), 33, "#0096d6" },
};

} // namespace

BiorhythmsForm::BiorhythmsForm(bool standalone, QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Biorhythms"));
    resize(732, 465);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(this);
    outer->addWidget(container);
    auto *layout = new QVBoxLayout(container);
    auto *header = new QHBoxLayout();
    layout->addLayout(header);

    if (standalone) {
        centerOnScreen(this);
        setAttribute(Qt::WA_DeleteOnClose);
    }

    m_birthday = new DateComboWidget(0, container);
    m_birthday->setObjectName(QStringLiteral("BirthdayEdit"));
    m_from = new DateComboWidget(0, container);
    m_from->setObjectName(QStringLiteral("FromMonthEdit"));
    m_from->setMode(2);
    m_from->setShowPlaceholders(false);
    m_from->setDate(QDate::currentDate());
    m_to = new DateComboWidget(0, container);
    m_to->setObjectName(QStringLiteral("ToMonthEdit"));
    m_to->setMode(1);
    m_to->setShowPlaceholders(false);
    m_to->setDate(QDate::currentDate());

    header->addWidget(new QLabel(tr("Birthday"), container));
    header->addWidget(m_birthday);
    header->addSpacing(8);
    header->addWidget(new QLabel(tr("Show from"), container));
    header->addWidget(m_from);
    header->addWidget(new QLabel(tr("to"), container));
    header->addWidget(m_to);
    header->addStretch();
    if (standalone) {
        auto *close = new QToolButton(container);
        close->setObjectName(QStringLiteral("CloseButton"));
        close->setToolButtonStyle(Qt::ToolButtonTextOnly);
        close->setProperty("class", QStringLiteral("btn-danger"));
        close->setText(tr("Close"));
        connect(close, &QToolButton::clicked, this, &QWidget::close);
        header->addWidget(close);
    }
    // Connected only after the start dates are set, so building the form triggers no redraw.
    for (DateComboWidget *entry : { m_birthday, m_from, m_to })
        connect(entry, &DateComboWidget::dateChanged, this, &BiorhythmsForm::refreshPlot);

    m_plot = new QPlotWidget(tr("Biorhythms"), container);
    m_plot->setTitleVisible(false);
    m_plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_plot->setLegendVisible(true);
    auto *valueAxis = new QPlotNumericAxis(QStringLiteral("%"), -100, 100, 21, 0, 0, false);
    valueAxis->setGridVisible(true);
    valueAxis->setLabelsVisible(true);
    m_plot->setYAxis(valueAxis);
    // The day axis starts with no labels; refreshPlot() gives it one label for each plotted day.
    auto *dayAxis = new QPlotSymbolicAxis(tr("Day"), QStringList());
    dayAxis->setGridVisible(true);
    dayAxis->setLabelsVisible(true);
    m_plot->setXAxis(dayAxis);
    layout->addWidget(m_plot);
}

void BiorhythmsForm::setBirthday(const QDate &birthday)
{
    m_birthday->setDate(birthday);
    refreshPlot();
}

// Only the months of both dates and the year of the "to" date count. Months given in reverse are
// swapped: "from" November and "to" March 2024 give months 3 to 11 of 2024.
bool BiorhythmsForm::monthRange(int &first, int &last, int &year) const
{
    const QDate from = m_from->date();
    const QDate to = m_to->date();
    if (!from.isValid() || !to.isValid())
        return false;
    first = from.month();
    last = to.month();
    year = to.year();
    if (last < first)
        std::swap(first, last);
    return true;
}

QString BiorhythmsForm::periodTitle() const
{
    int first = 0;
    int last = 0;
    int year = 0;
    if (!monthRange(first, last, year))
        return QString();
    // monthName takes a zero-based month, hence first - 1.
    QString title = monthName(uint(first - 1));
    if (last != first)
        title += QStringLiteral(" - ") + monthName(uint(last - 1));
    return title + QLatin1Char(' ') + localeInteger(year);
}

void BiorhythmsForm::refreshPlot()
{
    // The old curves go first, so an incomplete entry leaves an empty plot.
    m_plot->clearPlots();
    const QDate birthday = m_birthday->date();
    int first = 0;
    int last = 0;
    int year = 0;
    // An entry left incomplete has no month to draw.
    if (!birthday.isValid() || !monthRange(first, last, year)) {
        m_plot->update();
        return;
    }
    const QDate start(year, first, 1);
    // The range ends on the last day of the last month: for February 2024, daysInMonth gives 29.
    const QDate end(year, last, QDate(year, last, 1).daysInMonth());

    QPlotPointsArray *series[3];
    for (int k = 0; k < 3; ++k) {
        QPen markerPen(Qt::black, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
        series[k] = new QPlotPointsArray(tr(biorhythmCycles[k].name),
                                         QPen(QColor(QLatin1String(biorhythmCycles[k].colour)), 1),
                                         markerPen);
    }
    // The number of months thins out the labels to one every `months` days: a single month labels
    // every day, and three months label every third day.
    const int months = last - first + 1;
    const double pi = std::acos(-1.0);
    QStringList labels;
    int c = 0;
    for (QDate day = start; day <= end; day = day.addDays(1), ++c) {
        // Days before the birthday give a negative t, and the sine still gives a value for them.
        const double t = double(birthday.daysTo(day));
        for (int k = 0; k < 3; ++k)
            series[k]->addPoint(100 * std::sin(2 * pi * t / biorhythmCycles[k].days), 0, -1, -1,
                                {});
        // Labels show the day of the month in the language's digits. They count from the first
        // plotted day, not from the first day of each month.
        labels << (c % months == 0 ? languageDigits(day.toString(QStringLiteral("dd")))
                                   : QString());
    }
    // The x axis is the symbolic axis set in the constructor, so the cast holds.
    static_cast<QPlotSymbolicAxis *>(m_plot->xAxis())->setLabels(labels);
    for (QPlotPointsArray *curve : series)
        m_plot->addPlot(curve);
    m_plot->invalidateLayout();
}
