/*
 * Draws a ring of twelve rounded spokes that fade in turn and rotate. A single widget timer drives
 * it, and the timer's id also serves as the running flag. setVisible starts or stops the timer.
 * Each tick moves the angle 30 degrees and repaints, and paintEvent draws nothing while the id is
 * -1.
 */
#include "widgets/progressindicator.h"

#include <QPainter>
#include <QTimerEvent>

ProgressIndicator::ProgressIndicator(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QSize ProgressIndicator::sizeHint() const
{
    return QSize(24, 24);
}

void ProgressIndicator::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        startAnimation();
    else
        stopAnimation();
}

void ProgressIndicator::startAnimation()
{
    // Every start resets the angle to 0, and a timer that is already running is kept rather than
    // started twice.
    m_angle = 0;
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay, Qt::CoarseTimer);
}

void ProgressIndicator::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    // The id is reset even when no timer ran. The update clears the last frame, since a stopped
    // indicator paints nothing.
    m_timerId = -1;
    update();
}

void ProgressIndicator::setAnimationDelay(int delay)
{
    m_delay = delay;
    if (m_timerId != -1) {
        killTimer(m_timerId);
        // The timer is restarted so that a running spinner takes the new interval at once.
        m_timerId = startTimer(m_delay, Qt::CoarseTimer);
    }
    emit animationDelayChanged(delay);
}

void ProgressIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return;
    // Twelve steps of 30 degrees make one full turn.
    m_angle = (m_angle + 30) % 360;
    update();
}

void ProgressIndicator::paintEvent(QPaintEvent *)
{
    if (m_timerId == -1)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    // For a 24-pixel side this gives outer 11, inner 4, length 7, spoke width 2 and radius 1.
    const int outer = int((side - 1) * 0.5);
    const int inner = int((side - 1) * 0.5 * 0.38);
    const int length = outer - inner;
    const int spokeWidth = side > 32 ? int(length * 0.23) : int(length * 0.35);
    const int radius = spokeWidth / 2;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        QColor color = palette().color(QPalette::WindowText);
        // Each spoke trails the one before it a twelfth fainter.
        color.setAlphaF(1.0 - i / 12.0);
        painter.setBrush(color);
        painter.save();
        painter.translate((width() - 1) / 2, (height() - 1) / 2);
        // Spoke i sits 30·i degrees behind the leading, fully opaque spoke.
        painter.rotate(m_angle - 30 * i);
        painter.drawRoundedRect(int(-spokeWidth * 0.5), -outer, spokeWidth, length, radius, radius);
        painter.restore();
    }
}
