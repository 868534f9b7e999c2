/*
 * Draws a radar chart with one spoke per axis inside ten rings. Each series is a polygon whose
 * points lie at its value, as a percent of the radius. The selected series is drawn last, filled
 * with blended axis colours. Axis labels are either a coloured dot with a name box, or round
 * badges whose font size and line wrapping badgeLayout searches for until they fit, and
 * minimumSizeHint uses the same search. Painting stores each badge's rectangle on its axis for
 * clicks and hover, and the legend's current row drives the selection.
 */
#include "radardiagramwidget.h"

#include "core/imageutils.h"
#include "core/textutils.h"
#include "core/ui/thememanager.h"
#include "data/datafile.h"
#include "diagrams/chartpicture.h"
#include "diagrams/chartplacement.h"
#include "params/enneagramparams.h"
#include "widgets/chartpalette.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

const QColor gridLight(0x55, 0x55, 0x55);
const QColor hoverBlue(0x42, 0x8b, 0xca);
constexpr int enneagramTypes = 9;

// Axis 0 points straight up; with 9 axes, each next axis is 40 degrees further clockwise on
// screen.
double axisAngle(int index, int count)
{
    return 2 * M_PI * index / count - M_PI / 2;
}

QPointF pointAt(const QPointF &center, double distance, double angle)
{
    return center + distance * QPointF(std::cos(angle), std::sin(angle));
}

QPen gridPen(bool dark)
{
    return QPen(dark ? QColor(Qt::white) : gridLight, 2, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

// The text in a box of boxWidth x boxHeight beside the point on the side the angle points to:
// above the point at the top, below it at the bottom, else right or left of it.
void drawTextAtAngle(QPainter *painter, double angle, double x, double y, const QString &text,
                     double boxWidth, double boxHeight)
{
    QRectF box;
    Qt::Alignment alignment;
    // Straight up and straight down are caught first, because the right-half test below would send
    // both to the left.
    if (qFuzzyCompare(angle, -M_PI / 2)) {
        box = QRectF(x - boxWidth / 2, y - boxHeight, boxWidth, boxHeight);
        alignment = Qt::AlignHCenter | Qt::AlignBottom;
    } else if (qFuzzyCompare(angle, M_PI / 2)) {
        box = QRectF(x - boxWidth / 2, y, boxWidth, boxHeight);
        alignment = Qt::AlignHCenter | Qt::AlignTop;
    } else if (angle > -M_PI / 2 && angle < M_PI / 2) {
        box = QRectF(x, y - boxHeight / 2, boxWidth, boxHeight);
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else {
        box = QRectF(x - boxWidth, y - boxHeight / 2, boxWidth, boxHeight);
        alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    painter->drawText(box, int(alignment), text);
}

// The badges' text: the chart's 14 pixels where there is room. Where there is not, the names
// first shrink on one line down to 12 pixels; then the widest go onto two lines, at the largest
// size from 14 down to 10 pixels at which they fit.
constexpr int chartTextPixels = 14;
constexpr double smallestSingleLinePixels = 12;
constexpr double smallestBadgeTextPixels = 10;
// Each try lowers the text by half a pixel: 14 down to 12 gives five one-line tries, then 14 down
// to 10 gives nine wrapped tries.
constexpr double badgeTextStep = 0.5;
// Between a badge's text and its outline (the outline's inner half and air), and between
// neighbouring badges (their outlines).
constexpr double textClearance = 3;
constexpr double badgeGap = 2;

// One badge's text: the axis name on one line or two, then the selected series' value when there
// is one, each line centred on the badge.
struct BadgeText
{
    QStringList lines;
    QVector<double> widths;
    double nameWidth = 0; // the widest line of the name
    double diameter = 0; // the least badge that holds the lines: the widest name line and a
                         // digit's width, or more where the lines' corners reach further out
};

// Where the first line's top lies below the badge's centre: the lines are centred on it, a quarter
// line lower when they end with a value.
double firstLineTop(int lineCount, bool withValue, double lineHeight)
{
    // With two name lines, a value and a line height of 16, the result is 4 - 24 = -20, so the
    // three lines span -20 to 28 around the centre.
    return (withValue ? lineHeight / 4 : 0) - lineCount * lineHeight / 2;
}

BadgeText badgeText(const QFontMetricsF &metrics, const QStringList &nameLines,
                    const QString &value)
{
    BadgeText text;
    text.lines = nameLines;
    // A null value, not merely an empty one, means no series is selected; QStringList::value
    // returns a null string past the list's end.
    const bool withValue = !value.isNull();
    if (withValue)
        text.lines.append(value);
    const double lineHeight = metrics.height();
    const double top = firstLineTop(text.lines.size(), withValue, lineHeight);
    double reach = 0; // the farthest corner of a line from the badge's centre
    for (int k = 0; k < text.lines.size(); ++k) {
        const double width = metrics.horizontalAdvance(text.lines.at(k));
        text.widths.append(width);
        if (k < nameLines.size())
            text.nameWidth = std::max(text.nameWidth, width);
        // For each line, the farther of its top and bottom edges from the centre, paired with half
        // the line's width, gives the distance to its corner.
        const double y =
            std::max(std::abs(top + k * lineHeight), std::abs(top + (k + 1) * lineHeight));
        reach = std::max(reach, std::hypot(width / 2, y));
    }
    // For a one-line name 80 pixels wide, a digit 8 wide and a line height of 16, the first term
    // is 88 and the second is 2 * (hypot(40, 8) + 3), about 87.6, so the diameter is 88.
    text.diameter = std::max(text.nameWidth + metrics.horizontalAdvance(QStringLiteral("0")),
                             2 * (reach + textClearance));
    return text;
}

// The name on the two lines, split where a line may break, whose wider one is the narrowest; the
// name alone when it cannot break.
QStringList twoLines(const QFontMetricsF &metrics, const QString &name)
{
    QStringList best { name };
    double bestWidth = metrics.horizontalAdvance(name);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, name);
    // Boundaries at 0 and at the end are skipped, so each split leaves text on both sides;
    // trimming drops the space the break follows.
    for (int at = breaks.toNextBoundary(); at > 0 && at < name.size();
         at = breaks.toNextBoundary()) {
        const QString first = name.left(at).trimmed();
        const QString second = name.mid(at).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const double width =
            std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // Only a strictly narrower split replaces the best one, so a name whose halves are no
        // narrower than the whole stays on one line.
        if (width < bestWidth) {
            best = QStringList { first, second };
            bestWidth = width;
        }
    }
    return best;
}

} // namespace

// The font, metrics and texts of one badge try, shared by all axes so that every badge has the
// same diameter.
struct RadarDiagramWidget::BadgeLayout
{
    QFont font;
    double lineHeight = 0;
    double ascent = 0;
    double diameter = 0; // of every badge
    double radius = 0; // of the outer ring
    bool fits = false; // every badge clear of its neighbours, inside the chart
    QVector<BadgeText> texts; // per axis
};

RadarDiagramWidget::BadgeLayout RadarDiagramWidget::badgeLayout(const QFont &chartFont,
                                                                const QPaintDevice *device,
                                                                double width, double height) const
{
    const int n = m_axes.size();
    QStringList values;
    // Values are shown only when the selection names an existing series; a missing value counts as
    // 0.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_series.size()) {
        const RadarSeries &selected = m_series.at(m_selectedIndex);
        for (int i = 0; i < n; ++i)
            values.append(localeInteger(qRound(selected.values.value(i, 0.0))) + QLatin1Char('%'));
    }
    // All one-line sizes come before any wrapping, so a name is wrapped only when no size down to
    // 12 pixels fits on one line.
    QVector<QPair<double, bool>> tries; // text pixels, names on two lines where that helps
    for (double pixels = chartTextPixels; pixels >= smallestSingleLinePixels;
         pixels -= badgeTextStep)
        tries.append({ pixels, false });
    for (double pixels = chartTextPixels; pixels >= smallestBadgeTextPixels;
         pixels -= badgeTextStep)
        tries.append({ pixels, true });
    BadgeLayout layout;
    for (const auto &attempt : qAsConst(tries)) {
        const bool wrap = attempt.second;
        layout.font = chartFont;
        // The chart font's point size is scaled by the try's pixels over 14; for example, a
        // 12.5-pixel try uses 12.5/14 of it.
        layout.font.setPointSizeF(chartFont.pointSizeF() * attempt.first / chartTextPixels);
        const QFontMetricsF metrics(layout.font, const_cast<QPaintDevice *>(device));
        layout.lineHeight = metrics.height();
        layout.ascent = metrics.ascent();
        layout.texts.clear();
        layout.diameter = 0;
        for (int i = 0; i < n; ++i) {
            const QString &name = m_axes.at(i).name;
            const QString value = values.value(i);
            BadgeText text = badgeText(metrics, { name }, value);
            // When wrapping, an axis keeps the two-line form only if it makes its own badge
            // smaller.
            if (wrap) {
                const BadgeText wrapped = badgeText(metrics, twoLines(metrics, name), value);
                if (wrapped.diameter < text.diameter)
                    text = wrapped;
            }
            layout.texts.append(text);
            layout.diameter = std::max(layout.diameter, text.diameter);
        }
        // A name that fits the badges on one line keeps it.
        for (int i = 0; wrap && i < n; ++i) {
            // The shared diameter is the largest over all axes, so narrower names can return to
            // one line without enlarging any badge.
            const BadgeText single = badgeText(metrics, { m_axes.at(i).name }, values.value(i));
            if (single.diameter <= layout.diameter)
                layout.texts[i] = single;
        }
        const double d = layout.diameter;
        // A badge diameter is taken off each side, and the height loses 6 more pixels; 650 x 650
        // with a diameter of 60 gives (650 - 126) / 2 = 262.
        layout.radius = std::min(width - 2 * d, height - 2 * d - 6) / 2;
        // Neighbouring badge centres lie on a circle of radius r + d/2, so their chord must reach
        // a diameter plus the gap; with 9 axes, r 262 and d 60, the chord is about 2 * 292 * 0.342
        // = 200, which is at least 62.
        layout.fits = layout.radius > 0
            && (n < 2 || 2 * (layout.radius + d / 2) * std::sin(M_PI / n) >= d + badgeGap);
        if (layout.fits)
            return layout;
    }
    // If no try fits, the last and smallest wrapped layout is returned with fits false; paintChart
    // still draws it whenever its radius is positive.
    return layout;
}

QSize RadarDiagramWidget::minimumSizeHint() const
{
    const int n = m_axes.size();
    if (!m_axisBadges || n < 2)
        return QWidget::minimumSizeHint();
    // No room at all: the smallest text, its names on two lines where that makes the badges
    // smaller. Then the least ring about which those badges keep clear of each other.
    const BadgeLayout smallest =
        badgeLayout(fontForDevice(font(), this, chartTextPixels), this, 0, 0);
    // A width and height of 0 make every try fail, so this is the smallest wrapped layout.
    const double d = smallest.diameter;
    // The chord condition solved for the radius, never below 1; a diameter of 40 with 9 axes gives
    // 42 / 0.684 - 20, about 41.4.
    const double radius = std::max(1.0, (d + badgeGap) / (2 * std::sin(M_PI / n)) - d / 2);
    // The side covers the ring plus a badge on each side, rounded up with one pixel more; the
    // height adds the same 6 pixels that badgeLayout takes off.
    const int side = int(std::ceil(2 * radius + 2 * d)) + 1;
    const QMargins margins = contentsMargins();
    return QSize(side + margins.left() + margins.right(),
                 side + 6 + margins.top() + margins.bottom());
}

RadarDiagramWidget::RadarDiagramWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setMouseTracking(true);
}

void RadarDiagramWidget::setSelectedIndex(int index)
{
    // An index outside the series simply shows no values and no filled series, because both
    // paintChart and the badges check the range.
    m_selectedIndex = index;
    badgeTextsChanged();
}

void RadarDiagramWidget::setAxisBadges(bool on)
{
    m_axisBadges = on;
    badgeTextsChanged();
}

void RadarDiagramWidget::setLegendWidget(LegendWidget *legend)
{
    // Only the old legend's connections to this widget are dropped, so that legend no longer
    // changes the selection.
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this,
                &RadarDiagramWidget::currentLegendRowChanged);
}

void RadarDiagramWidget::currentLegendRowChanged(int currentrow)
{
    m_selectedIndex = currentrow;
    badgeTextsChanged();
}

void RadarDiagramWidget::updateLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (const RadarSeries &series : qAsConst(m_series))
        m_legend->addItem(series.color, series.name, series.comments);
    // If the current row changes, currentRowChanged fires and the selection moves to the first
    // series; an empty legend gives an invalid index and nothing happens.
    m_legend->setCurrentRow(0);
}

void RadarDiagramWidget::clear()
{
    m_selectedIndex = -1;
    m_series.clear();
    if (m_legend)
        m_legend->clear();
    badgeTextsChanged();
}

void RadarDiagramWidget::addSeries(const RadarSeries &series)
{
    m_series.append(series);
    m_selectedIndex = m_series.size() - 1;
    badgeTextsChanged();
}

bool RadarDiagramWidget::addEnneagram(const DataFile *dataFile, const QString &name)
{
    const EnneagramParams *params = dataFile ? dataFile->enneagramParams() : nullptr;
    if (!params || !params->loaded())
        return false;
    // Axes are rebuilt only for the first series; later files reuse them, so the titles and
    // colours come from the first file.
    if (m_series.isEmpty())
        m_axes.clear();
    if (m_axes.isEmpty()) {
        for (int i = 0; i < enneagramTypes; ++i) {
            RadarAxis axis;
            axis.name = params->title(i);
            // In badge mode, each name is prefixed with its type number counted from 1, so type
            // index 0 gets "1. ".
            if (m_axisBadges)
                axis.name.prepend(localeInteger(i + 1) + QStringLiteral(". "));
            axis.color = params->color(i);
            m_axes.append(axis);
        }
    }
    RadarSeries series;
    // The colour follows the series' position, so the n-th series added takes palette entry n.
    series.color = chartPaletteColor(unsigned(m_series.size()));
    series.name = name;
    series.comments = dataFile->comments();
    for (int i = 0; i < enneagramTypes; ++i)
        series.values.append(params->value(i));
    addSeries(series);
    return true;
}

void RadarDiagramWidget::removeEmptyAxes()
{
    if (m_axes.isEmpty())
        return;
    // An axis is kept only if every series has a value above 0 on it; axes beyond a series' values
    // are not held against it.
    QVector<bool> keep(m_axes.size(), true);
    for (const RadarSeries &series : qAsConst(m_series)) {
        const int count = std::min(m_axes.size(), series.values.size());
        for (int i = 0; i < count; ++i)
            keep[i] = keep[i] && series.values.at(i) > 0;
    }
    // Removal runs from the end so the indices still to be checked do not shift, and each series
    // loses the value at the same index to stay aligned with the axes.
    for (int i = m_axes.size() - 1; i >= 0; --i) {
        if (keep.at(i))
            continue;
        m_axes.removeAt(i);
        for (RadarSeries &series : m_series) {
            if (i < series.values.size())
                series.values.removeAt(i);
        }
    }
    badgeTextsChanged();
}

void RadarDiagramWidget::paintChart(QPainter *painter, int x1, int y1, int x2, int y2, bool dark)
{
    const int n = m_axes.size();
    if (n < 2)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(fontForDevice(painter, 14));
    const QFontMetricsF metrics = painter->fontMetrics();
    // The name box is the widest axis name plus one digit's width, one line high; it is used for
    // the plain labels and for the value texts.
    double widest = 0;
    for (const RadarAxis &axis : qAsConst(m_axes))
        widest = std::max(widest, metrics.horizontalAdvance(axis.name));
    const double boxWidth = widest + metrics.horizontalAdvance(QStringLiteral("0")); // L
    const double textHeight = metrics.height(); // T

    const double width = x2 - x1 + 1;
    const double height = y2 - y1 + 1;
    BadgeLayout badges;
    double radius = 0;
    if (m_axisBadges) {
        // The badges take the place of the names' boxes: their size stands for the box width.
        badges = badgeLayout(painter->font(), painter->device(), width, height);
        radius = badges.radius;
    } else {
        // Without badges, a box width comes off each side and the height loses two lines and 32
        // pixels; 650 x 650 with a box of 120 and a line of 17 gives min(410, 584) / 2 = 205.
        radius = std::min(width - 2 * boxWidth, height - 2 * textHeight - 32) / 2;
    }
    // A space too small for any ring draws nothing, but the painter state saved above must still
    // be restored.
    if (radius <= 0) {
        painter->restore();
        return;
    }
    const QPointF center(x1 + width / 2, y1 + height / 2);

    const QPen grid = gridPen(dark);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(grid.color());
    // Nine inner rings at tenths of the radius use a thin pen in the grid colour; the outer ring
    // then uses the full grid pen.
    for (int ring = 1; ring <= 9; ++ring)
        painter->drawEllipse(center, radius * ring / 10, radius * ring / 10);
    painter->setPen(grid);
    painter->drawEllipse(center, radius, radius);

    for (int i = 0; i < n; ++i) {
        RadarAxis &axis = m_axes[i];
        const double angle = axisAngle(i, n);
        painter->setPen(grid);
        painter->drawLine(center, pointAt(center, radius, angle));
        if (m_axisBadges) {
            QRectF badge(0, 0, badges.diameter, badges.diameter);
            // The badge is centred half a diameter beyond the outer ring, so its inner edge
            // touches the ring where the spoke ends.
            badge.moveCenter(pointAt(center, radius + badges.diameter / 2, angle));
            // The stored rectangle serves clicks, hover and the badge's repaint region.
            axis.badgeRect = badge;
            drawAxisBadge(painter, axis, badges);
        } else {
            painter->setBrush(axis.color);
            painter->drawEllipse(pointAt(center, radius, angle), 8, 8);
            const QPointF at = pointAt(center, radius + 16, angle);
            drawTextAtAngle(painter, angle, at.x(), at.y(), axis.name, boxWidth, textHeight);
        }
    }

    const bool selectionValid = m_selectedIndex >= 0 && m_selectedIndex < m_series.size();
    // Unselected series are drawn first and the selected one last, so it lies on top.
    for (int i = 0; i < m_series.size(); ++i) {
        if (i != m_selectedIndex)
            drawSeries(painter, center, radius, m_series.at(i), false, dark, boxWidth, textHeight);
    }
    if (selectionValid)
        drawSeries(painter, center, radius, m_series.at(m_selectedIndex), true, dark, boxWidth,
                   textHeight);
    painter->restore();
}

void RadarDiagramWidget::drawAxisBadge(QPainter *painter, const RadarAxis &axis,
                                       const BadgeLayout &layout) const
{
    // The type's colour, lighter under the mouse, and darkened where the white name would not
    // read on it (the ochres and the olive).
    if (axis.hover) {
        QPen pen = painter->pen();
        pen.setColor(hoverBlue);
        painter->setPen(pen);
        painter->setBrush(legibleColor(axis.color.lighter(120), Qt::white));
    } else {
        painter->setBrush(legibleColor(axis.color, Qt::white));
    }
    painter->drawEllipse(axis.badgeRect);
    painter->setPen(Qt::white);
    painter->setFont(layout.font);
    // The name, and the selected series' value on this axis below it, each line centred.
    const BadgeText &text = layout.texts.at(int(&axis - m_axes.constData()));
    // The axis index is taken from the axis's position in m_axes, so the axis must be an element
    // of that vector, not a copy. This test must match badgeLayout's, because firstLineTop shifts
    // the lines only when a value line is present.
    const bool withValue = m_selectedIndex >= 0 && m_selectedIndex < m_series.size();
    const QPointF center = axis.badgeRect.center();
    const double top = center.y() + firstLineTop(text.lines.size(), withValue, layout.lineHeight);
    for (int k = 0; k < text.lines.size(); ++k)
        painter->drawText(QPointF(center.x() - text.widths.at(k) / 2,
                                  top + k * layout.lineHeight + layout.ascent),
                          text.lines.at(k));
}

void RadarDiagramWidget::drawSeries(QPainter *painter, const QPointF &center, double radius,
                                    const RadarSeries &series, bool selected, bool dark,
                                    double boxWidth, double boxHeight) const
{
    const int n = m_axes.size();
    QPolygonF polygon;
    // Values are percents of the radius, and a series shorter than the axes puts its missing
    // points at the centre.
    for (int i = 0; i < n; ++i)
        polygon << pointAt(center, series.values.value(i, 0.0) * radius / 100, axisAngle(i, n));
    if (!selected) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(series.color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawPolygon(polygon);
        return;
    }
    // Each wedge blends from the colour of its later axis to that of its earlier one.
    painter->setPen(Qt::NoPen);
    for (int j = 0; j < n; ++j) {
        const int next = (j + 1) % n;
        // QConicalGradient measures degrees anticlockwise from three o'clock, while axisAngle
        // turns clockwise from twelve; negating and subtracting 90 gives the later axis's
        // direction, and the half degree starts the sweep just before that spoke. With 9 axes and
        // j 0, this gives -(40 - 90) - 0.5 = 49.5.
        QConicalGradient gradient(center, -((j + 1) * 360.0 / n - 90) - 0.5);
        QColor from = m_axes.at(next).color;
        QColor to = m_axes.at(j).color;
        // An alpha of 200 lets the rings and the other series show through the fill.
        from.setAlpha(200);
        to.setAlpha(200);
        gradient.setColorAt(0, from);
        gradient.setColorAt(1.0 / n, to);
        painter->setBrush(gradient);
        painter->drawPolygon(QPolygonF({ polygon.at(j), polygon.at(next), center }));
    }
    // With badges, the values are written inside the badges instead.
    if (m_axisBadges)
        return;
    painter->setPen(dark ? Qt::white : Qt::black);
    for (int i = 0; i < n; ++i) {
        const QString text = localeInteger(qRound(series.values.value(i, 0.0))) + QLatin1Char('%');
        drawTextAtAngle(painter, axisAngle(i, n), polygon.at(i).x(), polygon.at(i).y(), text,
                        boxWidth, boxHeight);
    }
}

QPixmap RadarDiagramWidget::toPixmap(int width, int height, double scale, bool withComments,
                                     bool withLegend)
{
    QSize size(width, height);
    QPixmap chart = blankChartPicture(&size, QSize(650, 650), scale);
    // The picture's badge places must not replace those the pointer is tested against.
    QVector<QRectF> onScreen;
    for (const RadarAxis &axis : qAsConst(m_axes))
        onScreen.append(axis.badgeRect);
    {
        QPainter painter(&chart);
        // x2 and y2 are inclusive, so the last pixel is the size less one.
        paintChart(&painter, 0, 0, size.width() - 1, size.height() - 1, false);
    }
    for (int i = 0; i < m_axes.size(); ++i)
        m_axes[i].badgeRect = onScreen.at(i);
    if (!withLegend || !m_legend)
        return chart;
    return joinLegendPicture(chart, m_legend, scale, withComments);
}

bool RadarDiagramWidget::saveImage(const QString &fileName, int width, int height,
                                   bool withComments, bool withLegend, QString *error)
{
    return writePictureFile(toPixmap(width, height, 1.0, withComments, withLegend), fileName, "PNG",
                            -1, error);
}

void RadarDiagramWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    drawStyledBackground(this, &painter);
    const QRect rect = contentsRect();
    paintChart(&painter, rect.left(), rect.top(), rect.right(), rect.bottom(),
               ThemeManager::instance()->isDark());
}

void RadarDiagramWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF pos(event->pos());
    for (int i = 0; i < m_axes.size(); ++i) {
        if (m_axes.at(i).badgeRect.contains(pos)) {
            emit clicked(i);
            return;
        }
    }
}

void RadarDiagramWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPointF pos(event->pos());
    for (RadarAxis &axis : m_axes) {
        const bool inside = axis.badgeRect.contains(pos);
        // Only axes whose hover state changes are repainted, each in its own badge region.
        if (inside == axis.hover)
            continue;
        axis.hover = inside;
        updateBadge(axis);
    }
}

void RadarDiagramWidget::leaveEvent(QEvent *event)
{
    for (RadarAxis &axis : m_axes) {
        if (!axis.hover)
            continue;
        axis.hover = false;
        updateBadge(axis);
    }
    QWidget::leaveEvent(event);
}

void RadarDiagramWidget::changeEvent(QEvent *event)
{
    // A new font changes the badge sizes, and with them the minimum size hint.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void RadarDiagramWidget::badgeTextsChanged()
{
    // Badge texts feed minimumSizeHint, so the layout is told before the repaint.
    updateGeometry();
    update();
}

void RadarDiagramWidget::updateBadge(const RadarAxis &axis)
{
    const QRectF &r = axis.badgeRect;
    // The badge rectangle is rounded and grown by about two pixels, so the outline drawn on its
    // edge is repainted too.
    update(QRect(QPoint(qRound(r.x()) - 2, qRound(r.y()) - 2),
                 QPoint(qRound(r.x() + r.width()) + 1, qRound(r.y() + r.height()) + 1)));
}

RadarDiagramWidget *createRadarDiagramWidget(QWidget *container, bool withLegend)
{
    return buildPlacedChart<RadarDiagramWidget>(container, withLegend, false);
}

LegendWidget *RadarDiagramWidget::legendWidget() const
{
    return m_legend;
}
