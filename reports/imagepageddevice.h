#pragma once

// A paged paint device that records every printed page as a picture and afterwards renders the
// pages as images at its resolution. Made for one print run: the next run discards the pages of
// the previous one.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPagedPaintDevice>
#include <QPaintEngine>

#include <memory>

class QPicture;

class PicturesPaintEngine : public QPaintEngine
{
public:
    PicturesPaintEngine();
    ~PicturesPaintEngine() override;

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    using QPaintEngine::drawPolygon;
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override;
    void drawTextItem(const QPointF &p, const QTextItem &textItem) override;
    void drawTiledPixmap(const QRectF &r, const QPixmap &pixmap, const QPointF &s) override;
    Type type() const override { return QPaintEngine::Picture; }

    QList<QPicture *> pictures() const { return m_pictures; }
    // Ends the current page and starts recording the next.
    void startPage();

private:
    void clear();

    QList<QPicture *> m_pictures;
    std::unique_ptr<QPainter> m_painter;
    QPaintEngine *m_delegate = nullptr;
};

class ImagePagedDevice : public QPagedPaintDevice
{
public:
    ImagePagedDevice();
    ~ImagePagedDevice() override;

    int devType() const override { return 0; }
    QPaintEngine *paintEngine() const override;
    bool newPage() override;

    void setResolution(int dpi) { m_resolution = dpi; }
    int resolution() const { return m_resolution; }
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    QColor backgroundColor() const { return m_backgroundColor; }
    int pageCount() const { return m_engine->pictures().size(); }
    PicturesPaintEngine *engine() const { return m_engine.get(); }

    // One image per recorded page, filled with the background colour first.
    QList<QImage> toImages() const;
    // The image of one page; blank (background colour) for an index out of range.
    QImage toImage(int index) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    // The paint area of the page layout in pixels at the resolution.
    QSize pageSizePixels() const;
    QImage blankPage() const;

    std::unique_ptr<PicturesPaintEngine> m_engine;
    int m_resolution = 300;
    QColor m_backgroundColor = Qt::white;
};
