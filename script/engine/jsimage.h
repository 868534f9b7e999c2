#pragma once

#include <QImage>
#include <QObject>

class ScriptHost;

// A finger picture as scripts see it: its size, its pixels, its colour table (so that a greyscale
// picture can be recoloured) and a picture window of it.
class JSImage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)

public:
    explicit JSImage(ScriptHost *owner, QObject *parent = nullptr);

    // A greyscale picture becomes an indexed one over the 256 greys.
    void setImage(const QImage &image);
    QImage image() const { return m_image; }

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // 32-bit ARGB; 0 outside the picture.
    Q_INVOKABLE uint pixel(int x, int y) const;
    // Changes of a colour-table entry; no effect without a table or outside it.
    Q_INVOKABLE void setColor(int index, int r, int g, int b);
    Q_INVOKABLE void setHSVColor(int index, int h, int s, int v);
    Q_INVOKABLE void show();

private:
    void setTableColor(int index, QRgb color);

    QImage m_image;
    ScriptHost *m_owner;
};
