#pragma once

// A paint device that keeps the texts painted on it instead of pixels: each text as drawn (after
// eliding), and the rectangle it takes on the device, so that a test reads what a widget shows a
// reader and where.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <climits>

struct RecordedText
{
    QString text;
    QRectF rect; // on the device, after the painter's transformation
};

class TextRecordingEngine : public QPaintEngine
{
public:
    TextRecordingEngine()
        : QPaintEngine(AllFeatures)
    { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    using QPaintEngine::drawPolygon;
    void drawPath(const QPainterPath &) override { }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QRectF local(p.x(), p.y() - item.ascent(), item.width(),
                           item.ascent() + item.descent());
        texts.append({ item.text(), m_transform.mapRect(local) });
    }
    Type type() const override { return User; }

    QVector<RecordedText> texts;

private:
    QTransform m_transform;
};

// The device's size and resolution are given; texts are recorded at device pixel ratio 1.
class TextRecordingDevice : public QPaintDevice
{
public:
    explicit TextRecordingDevice(const QSize &size = QSize(2000, 2000), int dpi = 96)
        : m_size(size)
        , m_dpi(dpi)
    { }
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QVector<RecordedText> &texts() const { return m_engine.texts; }
    QStringList strings() const
    {
        QStringList result;
        for (const RecordedText &text : m_engine.texts)
            result.append(text.text);
        return result;
    }
    void clear() { m_engine.texts.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / (10 * m_dpi);
        case PdmHeightMM:
            return m_size.height() * 254 / (10 * m_dpi);
        case PdmDpiY:
        case PdmDpiX:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    int m_dpi;
    mutable TextRecordingEngine m_engine;
};
