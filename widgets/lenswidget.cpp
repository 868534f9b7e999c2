/*
 * Shows a frameless, always-on-top tool window centred on a point of the source widget, which
 * displays the source's zoomed pixmap around the matching point inside a circular mask with ring
 * outlines. setCenter turns the source point into the window's global position and, multiplied by
 * the zoom, into the pixmap point that paintEvent crops around. Mouse events pass through to
 * whatever lies beneath.
 */
#include "widgets/lenswidget.h"

#include <QPainter>
#include <QRegion>

LensWidget::LensWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LensWidget::setCenter(int x, int y)
{
    // Repeating the last point skips the move and the repaint.
    if (x == m_lastX && y == m_lastY)
        return;
    QPoint p(x, y);
    QPoint global = p;
    if (m_source) {
        const QRect contents = m_source->contentsRect();
        // Relative to the contents, then kept on them (the two agree for sources without contents
        // margins, the only kind that uses the lens).
        p -= contents.topLeft();
        p.setX(qBound(contents.left(), p.x(), contents.right()));
        p.setY(qBound(contents.top(), p.y(), contents.bottom()));
        global = m_source->mapToGlobal(p);
    }
    move(global - QPoint(width() / 2, height() / 2));
    m_lastX = x;
    m_lastY = y;
    // With zoom 2, the contents point (30, 40) is shown from pixmap point (60, 80).
    m_sourceX = m_zoom * p.x();
    m_sourceY = m_zoom * p.y();
    repaint();
}

void LensWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = qMin(width(), height());
    // The mask is a circle whose diameter is the smaller side, centred in the window.
    setMask(QRegion(width() / 2 - side / 2, height() / 2 - side / 2, side, side,
                    QRegion::Ellipse));
}

void LensWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect c = contentsRect();
    painter.fillRect(c, palette().color(QPalette::Window));
    const qreal r = m_pixmap.devicePixelRatio();
    // Half the contents are cut around the pixmap point, in device pixels: with ratio 2, sourceX
    // 60 and a centre x of 50, the crop starts at x 20.
    const QRect source(qRound(r * (m_sourceX - c.center().x())),
                       qRound(r * (m_sourceY - c.center().y())), qRound(r * c.width()),
                       qRound(r * c.height()));
    painter.drawPixmap(c, m_pixmap, source);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The rings are centred on half the contents width, plus half a pixel so that lines fall on
    // pixel centres.
    const qreal k = c.width() * 0.5 + 0.5;
    const QPointF centre(k, k);
    const auto circle = [&](const QColor &color, qreal width, qreal radius) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(centre, radius, radius);
    };
    circle(Qt::white, 5, k - 3);
    circle(QColor(196, 196, 196), 3, k - 1);
    circle(QColor(196, 196, 196), 1, k - 5);
}
