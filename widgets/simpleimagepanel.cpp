/*
 * Shows a copy of a pixmap scaled by a whole-number zoom, with the widget fixed to exactly the
 * scaled size; any mouse press emits clicked.
 */
#include "widgets/simpleimagepanel.h"

#include <QMouseEvent>
#include <QPainter>

SimpleImagePanel::SimpleImagePanel(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SimpleImagePanel::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap.copy();
    setFixedSize(sizeHint());
    update();
}

void SimpleImagePanel::setZoom(int zoom)
{
    // Zero, negative or unchanged zoom is ignored, so the size never collapses to nothing.
    if (zoom == m_zoom || zoom <= 0)
        return;
    m_zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

QSize SimpleImagePanel::sizeHint() const
{
    // A 100 × 50 pixmap at zoom 3 hints 300 × 150.
    return QSize(qRound(m_pixmap.width() * qreal(m_zoom)), qRound(m_pixmap.height() * qreal(m_zoom)));
}

void SimpleImagePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // With no frame, contentsRect is the whole widget, so the pixmap covers every pixel, as
    // WA_OpaquePaintEvent requires.
    painter.drawPixmap(contentsRect(), m_pixmap);
}

void SimpleImagePanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit clicked();
}
