/*
 * Holds the picture that scripts see. setImage turns a greyscale image into an indexed one, so
 * that setColor and setHSVColor have a table to change; both go through the range check in
 * setTableColor. show hands the current image to the owner.
 */
#include "script/engine/jsimage.h"

#include "script/engine/scripthost.h"

#include <QColor>
#include <QVector>

JSImage::JSImage(ScriptHost *owner, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
{ }

void JSImage::setImage(const QImage &image)
{
    if (image.format() != QImage::Format_Grayscale8) {
        m_image = image;
        return;
    }
    // Entry i is grey i (128 maps to qRgb(128,128,128)), so the picture looks the same until an
    // entry changes.
    QVector<QRgb> greys(256);
    for (int i = 0; i < greys.size(); ++i)
        greys[i] = qRgb(i, i, i);
    m_image = image.convertToFormat(QImage::Format_Indexed8, greys);
}

uint JSImage::pixel(int x, int y) const
{
    if (!m_image.valid(x, y))
        return 0;
    if (m_image.format() == QImage::Format_Indexed8) {
        // An index behind the table (possible in a decoded file) reads as no colour.
        const int index = m_image.pixelIndex(x, y);
        return index < m_image.colorCount() ? m_image.color(index) : 0;
    }
    return m_image.pixel(x, y);
}

void JSImage::setColor(int index, int r, int g, int b)
{
    // Each component keeps only its low 8 bits, so 300 becomes 44.
    setTableColor(index, qRgb(r & 0xff, g & 0xff, b & 0xff));
}

void JSImage::setHSVColor(int index, int h, int s, int v)
{
    const QColor color = QColor::fromHsv(h, s, v);
    // QColor::fromHsv gives an invalid colour for out-of-range components, and the table is then
    // left alone.
    if (color.isValid())
        setTableColor(index, color.rgb());
}

void JSImage::show()
{
    if (m_owner)
        m_owner->showImage(m_image);
}

void JSImage::setTableColor(int index, QRgb color)
{
    // An image without a table has a colorCount of 0, so every index is rejected.
    if (index < 0 || index >= m_image.colorCount())
        return;
    m_image.setColor(index, color);
}
