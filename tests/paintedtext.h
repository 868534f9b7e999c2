#pragma once

// The text and its fill in a part of a picture that a widget painted: the fill is the commonest
// opaque colour there, the text the colour there farthest from it in contrast. Antialiased edges
// lie between the two, so the text's colour is found wherever a stroke fully covers a pixel.

#include "core/imageutils.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

struct PaintedColours
{
    QColor text;
    QColor fill;
    int colourCount = 0; // distinct opaque colours in the part: 1 means a bare fill
};

inline PaintedColours paintedColours(const QImage &image, const QRect &part)
{
    const QRect area = part & image.rect();
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255)
                ++counts[pixel];
        }
    }
    PaintedColours found;
    found.colourCount = counts.size();
    if (counts.isEmpty())
        return found;
    QRgb fill = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > counts.value(fill))
            fill = it.key();
    }
    found.fill = QColor(fill);
    found.text = found.fill;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (contrastRatio(QColor(it.key()), found.fill) > contrastRatio(found.text, found.fill))
            found.text = QColor(it.key());
    }
    return found;
}

// Empty when the part holds a text that keeps the contrast on its fill, else what it has.
inline QString paintedTextShortfall(const QImage &image, const QRect &part, double minimum = 4.5)
{
    const PaintedColours painted = paintedColours(image, part);
    if (painted.colourCount <= 2)
        return QStringLiteral("no text, only %1").arg(painted.fill.name());
    const double ratio = contrastRatio(painted.text, painted.fill);
    if (ratio >= minimum)
        return QString();
    return QStringLiteral("%1 on %2: %3")
        .arg(painted.text.name(), painted.fill.name(), QString::number(ratio, 'f', 2));
}

// A widget that fills itself with the window colour, as a theme's window is filled, for the
// widgets laid over it.
inline void fillWithWindowColour(QWidget *widget, const QColor &window)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, window);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
