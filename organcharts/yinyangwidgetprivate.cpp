/*
 * Paints the yin-yang figure on any painter. The shape is a unit-sized path, built once and scaled
 * to the square. The outline, eyes and words are placed in pixels from the same square. The
 * widget's paintEvent and renderPixmap both go through paint.
 */
#include "organcharts/yinyangwidgetprivate.h"

#include "core/imageutils.h"
#include "core/textutils.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

YinYangWidgetPrivate::YinYangWidgetPrivate()
{
    // Traces the outer right semicircle downward, then the lower small circle's left side up to
    // the centre, then the upper small circle's right side back to the top.
    m_half.moveTo(0, -0.5);
    m_half.arcTo(QRectF(-0.5, -0.5, 1, 1), 90, -180);
    m_half.arcTo(QRectF(-0.25, 0, 0.5, 0.5), -90, -180);
    m_half.arcTo(QRectF(-0.25, -0.5, 0.5, 0.5), -90, 180);
}

void YinYangWidgetPrivate::setBalance(double yin, double yang)
{
    m_yin = yin;
    m_yang = yang;
}

void YinYangWidgetPrivate::paint(QPainter *painter, const QRect &rect) const
{
    const int d = std::min(rect.width(), rect.height()) - 10;
    if (d <= 0)
        return;
    const QPoint centre = rect.center();
    // Example: a 210 × 110 rect gives d = 100, centre (104, 54) and the square 55..154 by 5..104.
    const int left = centre.x() - (d - 1) / 2;
    const int top = centre.y() - (d - 1) / 2;
    const int right = left + d - 1;
    const int bottom = top + d - 1;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(Qt::NoPen);

    const QTransform base = painter->worldTransform();
    painter->translate((left + right) / 2, (top + bottom) / 2);
    painter->scale(d, d);
    painter->setBrush(Qt::black);
    painter->drawPath(m_half);
    painter->setBrush(Qt::white);
    painter->rotate(180);
    painter->drawPath(m_half);
    // The base transform is restored before the outline is drawn, so the 3-pixel pen and the text
    // are not scaled by d.
    painter->setWorldTransform(base);

    painter->setPen(QPen(Qt::black, 3));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRect(left, top, d, d));

    // Halves round up.
    const int q = int(std::floor(d * 0.25 + 0.5));
    const int dpiY = painter->device() ? painter->device()->logicalDpiY() : 0;
    QFont font = painter->font();
    // Half of q pixels, expressed in points: q = 25 at 96 dpi gives 9.375. For d = 1, q is 0 and
    // the font is kept.
    const double pointSize = dpiY > 0 ? (q * 72.0 / dpiY) / 2 : q / 2.0;
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    painter->setFont(font);

    // Truncated toward zero; what is no number shows as 0.
    const int yang = std::isfinite(m_yang) ? int(std::clamp(m_yang, -1.0e9, 1.0e9)) : 0;
    const int eyeLeft = centre.x() - (q - 1) / 2;
    const auto eye = [&](int eyeTop, const QColor &disc, const QColor &text, int percent) {
        const QRect box(eyeLeft, eyeTop, q, q);
        painter->setPen(Qt::NoPen);
        painter->setBrush(disc);
        painter->drawEllipse(box);
        painter->setPen(text);
        drawFittedText(painter, box.adjusted(5, 5, -5, -5), Qt::AlignCenter,
                       localeInteger(percent) + QLatin1Char('%'));
    };
    eye(top + d / 4 - (q - 1) / 2, Qt::black, Qt::white, yang);
    eye(bottom - d / 4 - (q - 1) / 2, Qt::white, Qt::black, 100 - yang);

    const QRect words(left, top + d / 4, d / 2, d / 4);
    painter->setPen(Qt::black);
    painter->drawText(words, Qt::AlignCenter,
                      QCoreApplication::translate("YinYangWidgetPrivate", "Yang"));
    painter->setPen(Qt::white);
    // The Yin box is the Yang box moved so that its top-left corner sits at the centre, on the
    // dark half.
    painter->drawText(words.translated(centre - words.topLeft()), Qt::AlignCenter,
                      QCoreApplication::translate("YinYangWidgetPrivate", "Yin"));
    painter->restore();
}

QPixmap YinYangWidgetPrivate::renderPixmap(int width, int height, double ratio) const
{
    if (width < 0 || height < 0) {
        width = 500;
        height = 500;
    }
    // The physical size is rounded, and the device ratio then lets paint work in logical pixels:
    // 300 × 200 at 1.5 makes a 450 × 300 pixmap.
    QPixmap pixmap(int(std::floor(width * ratio + 0.5)), int(std::floor(height * ratio + 0.5)));
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    paint(&painter, QRect(0, 0, width, height));
    painter.end();
    return pixmap;
}
