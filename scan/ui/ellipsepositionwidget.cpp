/*
 * Draws a picture scaled by m_zoom with the ellipse kept in the shared EllipsePosSettings on top
 * of it, and lets the user drag five handles. Handles 0 and 1 are the ends of axis A, 2 and 3 the
 * ends of axis B, and 4 the centre. Positions are kept in picture pixels, and mouse positions are
 * divided by the zoom before use. Every ellipse signal leads to ellipseChanged, which clamps the
 * ellipse, places the handles again, repaints and raises the change flag. setImage and the
 * constructor clear that flag, so only later edits count.
 */
#include "scan/ui/ellipsepositionwidget.h"

#include "analysis/ellipse.h"
#include "analysis/grayimages.h"
#include "analysis/numerichelpers.h"
#include "core/imageutils.h"
#include "devicecontrol/ellipsepossettings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {

const QColor EraseCircleColor(0, 0, 255, 128);
const QColor SectorColor(0xD3, 0x11, 0x45);
const QColor OutlineColor(0x00, 0xA1, 0x4B);
const QColor AxisColor(0x00, 0x46, 0x93);
constexpr double Pi = 3.14159265358979323846;

} // namespace

EllipsePositionWidget::EllipsePositionWidget(EllipsePosSettings *settings, const QSize &pictureSize,
                                             QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
{
    // Tracking delivers moves with no button held, so the cursor can change over a handle before
    // any press.
    setMouseTracking(true);
    connect(m_settings, &EllipsePosSettings::eraseRadiusChanged, this,
            QOverload<>::of(&QWidget::update));
    Ellipse *ellipse = m_settings->ellipse();
    connect(ellipse, &Ellipse::cxChanged, this, &EllipsePositionWidget::ellipseChanged);
    connect(ellipse, &Ellipse::cyChanged, this, &EllipsePositionWidget::ellipseChanged);
    connect(ellipse, &Ellipse::axisAChanged, this, &EllipsePositionWidget::ellipseChanged);
    connect(ellipse, &Ellipse::axisBChanged, this, &EllipsePositionWidget::ellipseChanged);
    connect(ellipse, &Ellipse::thetaChanged, this, &EllipsePositionWidget::ellipseChanged);

    // A noise picture of the requested size stands in until the owner calls setImage with a real
    // one.
    QImage noise(pictureSize, QImage::Format_Indexed8);
    setGrayColorTable(noise);
    fillImageWithNoise(noise);
    setImage(noise);
    ellipseChanged();
    // The initial clamp and handle placement raise the change flag; it is cleared because building
    // the widget is not an edit.
    setChanged(false);
}

EllipsePositionWidget::~EllipsePositionWidget() = default;

void EllipsePositionWidget::setImage(const QImage &image)
{
    // Premultiplied ARGB32 is the format QPainter draws fastest.
    m_picture = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The widget's fixed size follows the zoomed picture, so a zoom change resizes it.
    setFixedSize(sizeHint());
    clampEllipse();
    updateHandles();
    update();
    // Cleared last, so the moves made by clamping to the new picture's bounds do not count as
    // changes.
    setChanged(false);
}

void EllipsePositionWidget::setScale(double zoom)
{
    m_zoom = zoom;
    // Reloading its own picture reruns the resize and the clamp for the new zoom, and so also
    // clears the change flag.
    setImage(m_picture);
}

void EllipsePositionWidget::setSectors(const QVector<SectorSpan> &sectors)
{
    m_sectors = sectors;
    update();
}

QSize EllipsePositionWidget::sizeHint() const
{
    // For example, a 370 by 285 picture at zoom 1.5 gives 555 by 428, since 427.5 rounds up.
    return QSize(qRound(m_picture.width() * m_zoom), qRound(m_picture.height() * m_zoom));
}

QPointF EllipsePositionWidget::handle(int index) const
{
    // An index out of range yields (0, 0) instead of failing.
    return index >= 0 && index < int(m_handles.size()) ? m_handles[size_t(index)] : QPointF();
}

int EllipsePositionWidget::handleAt(const QPoint &position) const
{
    // The widget position is turned into picture pixels: (300, 150) at zoom 2 is (150, 75). The
    // reach is measured in picture pixels too, as a square box twice the handle radius wide on
    // each side.
    const double x = position.x() / m_zoom;
    const double y = position.y() / m_zoom;
    const double reach = 2 * m_handleRadius;
    // The first hit in index order wins, so where handle boxes overlap the lower index is grabbed
    // before the centre.
    for (int i = 0; i < int(m_handles.size()); ++i) {
        const QPointF &h = m_handles[size_t(i)];
        if (std::abs(x - h.x()) <= reach && std::abs(y - h.y()) <= reach)
            return i;
    }
    return NoHandle;
}

void EllipsePositionWidget::setChanged(bool changed)
{
    // The signal is emitted only on a real change, which is why repeated setChanged(true) calls
    // from every ellipse signal cost nothing.
    if (m_changed == changed)
        return;
    m_changed = changed;
    emit changedChanged();
}

void EllipsePositionWidget::setShowSectors(bool show)
{
    if (m_showSectors == show)
        return;
    m_showSectors = show;
    update();
    emit showSectorsChanged();
}

void EllipsePositionWidget::setShowEraseRadius(bool show)
{
    if (m_showEraseRadius == show)
        return;
    m_showEraseRadius = show;
    update();
    emit showEraseRadiusChanged();
}

void EllipsePositionWidget::resetEllipse()
{
    // Every setter below fires its change signal, so a reset counts as a change. On a 370 by 285
    // picture it gives a centre of (185, 142.5) and both axes 57.
    m_settings->setEraseRadius(120);
    const double w = m_picture.width();
    const double h = m_picture.height();
    Ellipse *ellipse = m_settings->ellipse();
    ellipse->setCx(w / 2);
    ellipse->setCy(h / 2);
    ellipse->setAxisA(qMin(w, h) / 5);
    ellipse->setAxisB(qMin(w, h) / 5);
    ellipse->setTheta(Ellipse::upright);
}

void EllipsePositionWidget::ellipseChanged()
{
    clampEllipse();
    updateHandles();
    update();
    setChanged(true);
}

void EllipsePositionWidget::clampEllipse()
{
    // The upper bounds first, then the lower ones, which win on a picture narrower than twice
    // the margin, so that the nested pass that each correction's signal starts finds nothing left
    // to correct (bound by bound, the two would chase each other forever there).
    Ellipse *e = m_settings->ellipse();
    const double w = m_picture.width();
    const double h = m_picture.height();
    const double m = m_margin;
    const auto bounded = [m](double value, double upper) { return qMax(qMin(value, upper), m); };
    e->setCx(bounded(e->cx(), w - m));
    e->setCy(bounded(e->cy(), h - m));
    // Axis A is bounded by the width and axis B by the height, whatever the rotation.
    e->setAxisA(bounded(e->axisA(), w - m));
    e->setAxisB(bounded(e->axisB(), h - m));
}

void EllipsePositionWidget::updateHandles()
{
    const Ellipse *e = m_settings->ellipse();
    const QPointF c(e->cx(), e->cy());
    const double t = e->theta();
    const auto at = [&c](double length, double angle) {
        return c + QPointF(length * std::cos(angle), length * std::sin(angle));
    };
    // Assumes m_handles has five entries; handles 2 and 3 are a quarter and three quarters of a
    // turn from theta.
    m_handles[0] = at(e->axisA(), t);
    m_handles[1] = at(e->axisA(), t + Pi);
    m_handles[2] = at(e->axisB(), t + Pi / 2);
    m_handles[3] = at(e->axisB(), t + 3 * Pi / 2);
    m_handles[4] = c;
}

void EllipsePositionWidget::dragHandleTo(double x, double y)
{
    const double w = m_picture.width();
    const double h = m_picture.height();
    // The pointer is held inside the margin, so no drag can set a centre or handle outside it.
    x = qMax(qMin(x, w - m_margin), double(m_margin));
    y = qMax(qMin(y, h - m_margin), double(m_margin));
    Ellipse *e = m_settings->ellipse();
    if (m_grabbed == 4) {
        e->setCx(x);
        e->setCy(y);
    } else {
        const double dx = x - e->cx();
        const double dy = y - e->cy();
        const double length = std::sqrt(dx * dx + dy * dy);
        double theta = std::atan2(dy, dx);
        // The direction found is where the grabbed handle should sit, so that handle's own offset
        // is added to get theta. For example, handle 2 dragged 40 pixels right of the centre:
        // atan2 gives 0, plus 3π/2 makes theta 3π/2, and handle 2 at theta + π/2 lands back on the
        // right.
        if (m_grabbed <= 1) {
            e->setAxisA(length);
            if (m_grabbed == 1)
                theta += Pi;
        } else {
            e->setAxisB(length);
            theta += 3 * Pi / 2;
            if (m_grabbed == 3)
                theta += Pi;
        }
        // Brings theta into 0 to 2π; exactly 2π is left as it is.
        while (theta < 0)
            theta += 2 * Pi;
        while (theta > 2 * Pi)
            theta -= 2 * Pi;
        // Each setter above has already led to ellipseChanged, which clamps and raises the change
        // flag; updateHandles below refreshes the handles again after that.
        e->setTheta(theta);
    }
    updateHandles();
}

void EllipsePositionWidget::updateCursor(const QPoint &position)
{
    setCursor(handleAt(position) != NoHandle ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void EllipsePositionWidget::mousePressEvent(QMouseEvent *event)
{
    // A second press while a handle is held cannot switch to another handle.
    if (event->button() != Qt::LeftButton || m_grabbed != NoHandle)
        return;
    m_grabbed = handleAt(event->pos());
    if (m_grabbed != NoHandle)
        setCursor(Qt::SizeAllCursor);
}

void EllipsePositionWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_grabbed == NoHandle) {
        updateCursor(event->pos());
        return;
    }
    dragHandleTo(event->pos().x() / m_zoom, event->pos().y() / m_zoom);
    update();
}

void EllipsePositionWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Any button's release ends the drag.
    m_grabbed = NoHandle;
    updateCursor(event->pos());
}

void EllipsePositionWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Leaving the widget drops the grab, so a drag cannot continue from outside.
    m_grabbed = NoHandle;
    setCursor(Qt::ArrowCursor);
}

void EllipsePositionWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Draws the styled background first, so style sheets apply to the widget.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.fillRect(contentsRect(), Qt::black);

    const double w = m_picture.width();
    const double h = m_picture.height();
    painter.drawImage(QRect(0, 0, int(w * m_zoom), int(h * m_zoom)), m_picture);
    // Antialiasing is turned on only on high-density screens.
    if (painter.device()->devicePixelRatioF() > 1.0)
        painter.setRenderHint(QPainter::Antialiasing);

    const Ellipse *e = m_settings->ellipse();
    if (m_showEraseRadius) {
        painter.setPen(QPen(EraseCircleColor, 1));
        painter.setBrush(Qt::NoBrush);
        // The erase circle is drawn in widget coordinates, before the frame is scaled below, so
        // its radius is multiplied by the zoom here.
        const double r = m_settings->eraseRadius() * m_zoom;
        painter.drawEllipse(QPointF(e->cx() * m_zoom, e->cy() * m_zoom), r, r);
    }

    // From here on the frame has its origin at the ellipse centre, rotated by theta converted to
    // degrees. Pen widths of 1/zoom keep lines one device pixel wide in it.
    painter.scale(m_zoom, m_zoom);
    painter.translate(e->cx(), e->cy());
    painter.rotate(e->theta() * 180.0 / Pi);
    // The diagonal is long enough for the axis and sector lines to reach the picture's edge from
    // any centre inside it.
    const double diagonal = std::sqrt(w * w + h * h);
    if (m_showSectors)
        drawSectors(painter, diagonal);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(OutlineColor, 1.0 / m_zoom));
    painter.drawEllipse(QPointF(0, 0), e->axisA(), e->axisB());
    painter.setPen(QPen(AxisColor, 1.0 / m_zoom));
    painter.drawLine(QPointF(0, 0), QPointF(diagonal, 0));

    // The handles are drawn upright, in widget coordinates, so their radius is scaled by hand.
    painter.resetTransform();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::yellow);
    const double r = m_handleRadius * m_zoom;
    for (const QPointF &point : m_handles)
        painter.drawEllipse(QPointF(point.x() * m_zoom, point.y() * m_zoom), r, r);
}

void EllipsePositionWidget::drawSectors(QPainter &painter, double diagonal)
{
    const QFontMetrics metrics(font());
    const int f = metrics.height();
    const int w = metrics.horizontalAdvance(QLatin1Char('0'));
    const QRect drawn(0, 0, int(m_picture.width() * m_zoom), int(m_picture.height() * m_zoom));
    // The inset keeps every caption, one glyph wide and one line high, inside the drawn picture.
    const QRect bounds = drawn.adjusted(w, 2 * f, -2 * w, -f);
    struct Caption
    {
        QPoint at;
        int number;
    };
    QVector<Caption> captions;
    painter.setPen(QPen(SectorColor, 1.0 / m_zoom));
    int number = 0;
    for (const SectorSpan &sector : m_sectors) {
        ++number;
        painter.drawLine(QPointF(0, 0), polarPointF(QPointF(0, 0), sector.startAngle, diagonal));
        // The caption goes at the sector's middle angle, taken from the start plus half the
        // wrapped span, so a sector that crosses the angle wrap is still halved correctly.
        const double mid =
            sector.startAngle + wrapAngleDifference(sector.startAngle, sector.endAngle) / 2;
        const QPoint far = painter.transform().map(polarPoint(0, 0, mid, diagonal));
        const QPoint centre = painter.transform().map(QPoint(0, 0));
        // Where the line from the far point back to the centre meets the inset rectangle, in
        // widget coordinates, is where the caption is placed.
        const QPoint p = lineRectIntersection(QLine(far, centre), bounds);
        captions.append({ QPoint(p.x() - w / 2, p.y() + f / 2), number });
    }
    // The numbers are written upright, outside the rotated frame.
    const QTransform frame = painter.transform();
    painter.resetTransform();
    painter.setPen(SectorColor);
    for (const Caption &caption : captions)
        painter.drawText(caption.at, QString::number(caption.number));
    // The rotated frame is restored, because paintEvent goes on to draw the outline and the axis
    // in it.
    painter.setTransform(frame);
}
