#include "plot/plotmirror.h"

#include "core/imageutils.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>

void PlotMirror::apply(QPainter *painter, int left, int right)
{
    // Pixel column x covers [x, x + 1); reflected about left + right + 1 it covers the column
    // left + right - x.
    painter->translate(left + right + 1, 0);
    painter->scale(-1, 1);
}

bool PlotMirror::isMirrored(const QPainter *painter)
{
    return painter->worldTransform().m11() < 0;
}

int PlotMirror::flags(const QPainter *painter, int flags)
{
    if (!isMirrored(painter))
        return flags;
    const int horizontal = flags & Qt::AlignHorizontal_Mask;
    int swapped = horizontal;
    if (horizontal & Qt::AlignLeft)
        swapped = (horizontal & ~Qt::AlignLeft) | Qt::AlignRight;
    else if (horizontal & Qt::AlignRight)
        swapped = (horizontal & ~Qt::AlignRight) | Qt::AlignLeft;
    return (flags & ~Qt::AlignHorizontal_Mask) | swapped;
}

PlotMirror::Readable::Readable(QPainter *painter, double left, double width)
    : m_painter(painter)
    , m_active(isMirrored(painter))
{
    if (!m_active)
        return;
    m_painter->save();
    // A second reflection, about the middle of the box, takes the box to itself and cancels the
    // chart's: the text reads left to right where the chart put its box.
    QTransform reflection;
    reflection.translate(2 * left + width, 0);
    reflection.scale(-1, 1);
    m_painter->setWorldTransform(reflection * m_painter->worldTransform());
}

PlotMirror::Readable::~Readable()
{
    if (m_active)
        m_painter->restore();
}

void PlotMirror::drawText(QPainter *painter, const QRect &rect, int flags, const QString &text)
{
    const int aligned = PlotMirror::flags(painter, flags);
    const Readable readable(painter, rect.left(), rect.width());
    painter->drawText(rect, aligned, text);
}

void PlotMirror::drawText(QPainter *painter, int x, int y, const QString &text)
{
    const Readable readable(painter, x, painter->fontMetrics().horizontalAdvance(text));
    painter->drawText(x, y, text);
}

void PlotMirror::drawStaticText(QPainter *painter, const QPointF &position,
                                const QStaticText &text, int advance)
{
    const Readable readable(painter, position.x(), advance);
    painter->drawStaticText(position, text);
}

void PlotMirror::drawRotatableText(QPainter *painter, int x, int y, int width,
                                   const QString &text, bool vertical)
{
    // A vertical text stands on (x, y) and is one line high across.
    const Readable readable(painter, x, vertical ? painter->fontMetrics().height() : width);
    ::drawRotatableText(painter, x, y, width, text, vertical);
}

void PlotMirror::drawFittedText(QPainter *painter, const QRect &rect, int flags,
                                const QString &text)
{
    const int aligned = PlotMirror::flags(painter, flags);
    const Readable readable(painter, rect.left(), rect.width());
    ::drawFittedText(painter, rect, aligned, text);
}
