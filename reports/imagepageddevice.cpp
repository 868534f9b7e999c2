/*
 * Records printed pages as pictures and replays them onto images. PicturesPaintEngine owns one
 * QPicture per page and forwards each drawing call to the engine of a QPainter open on the newest
 * picture. ImagePagedDevicePrivate only keeps the page layout, from which ImagePagedDevice reports
 * its metrics at its resolution. begin() drops any earlier pages and opens the first, newPage()
 * opens each further one, and end() stops recording but keeps the pictures for toImages() and
 * toImage().
 */
#include "reports/imagepageddevice.h"

#include <QPainter>
#include <QPicture>
#include <QtGui/private/qpagedpaintdevice_p.h>

#include <cmath>

namespace {

// Margins are compared with a relative tolerance of 1e-12, at least 1e-12 absolute: 72 and
// 72.0000000000001 count as the same.
bool sameMargin(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max({ 1.0, std::abs(a), std::abs(b) });
}

} // namespace

class ImagePagedDevicePrivate : public QPagedPaintDevicePrivate
{
public:
    ImagePagedDevicePrivate()
        : m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point,
                   QMarginsF())
    { }

    bool setPageLayout(const QPageLayout &newPageLayout) override
    {
        m_layout = newPageLayout;
        return m_layout.isEquivalentTo(newPageLayout);
    }

    bool setPageSize(const QPageSize &pageSize) override
    {
        m_layout.setPageSize(pageSize, QMarginsF());
        return m_layout.pageSize().isEquivalentTo(pageSize);
    }

    bool setPageOrientation(QPageLayout::Orientation orientation) override
    {
        m_layout.setOrientation(orientation);
        return m_layout.orientation() == orientation;
    }

    // The units are set first so that the margins are read in them; a margin the layout refuses
    // leaves the old one in place, and the comparison then reports failure.
    bool setPageMargins(const QMarginsF &margins, QPageLayout::Unit units) override
    {
        m_layout.setUnits(units);
        m_layout.setMargins(margins);
        const QMarginsF stored = m_layout.margins();
        return m_layout.units() == units && sameMargin(stored.left(), margins.left())
            && sameMargin(stored.top(), margins.top())
            && sameMargin(stored.right(), margins.right())
            && sameMargin(stored.bottom(), margins.bottom());
    }

    QPageLayout pageLayout() const override { return m_layout; }

private:
    QPageLayout m_layout;
};

// Leaving out object-bounding-mode gradients makes QPainter handle such gradients itself before
// the call reaches this engine.
PicturesPaintEngine::PicturesPaintEngine()
    : QPaintEngine(QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures)
                   & ~QPaintEngine::PaintEngineFeatures(QPaintEngine::ObjectBoundingModeGradients))
{ }

PicturesPaintEngine::~PicturesPaintEngine()
{
    clear();
}

// The painter is ended before the pictures it draws on are deleted; the pictures are owned here.
void PicturesPaintEngine::clear()
{
    m_painter.reset();
    m_delegate = nullptr;
    qDeleteAll(m_pictures);
    m_pictures.clear();
}

bool PicturesPaintEngine::begin(QPaintDevice *)
{
    clear();
    startPage();
    return true;
}

// Resetting the painter ends the previous page's picture before the next one starts recording;
// from now on every drawing call goes to the new page.
void PicturesPaintEngine::startPage()
{
    auto *picture = new QPicture;
    m_painter.reset();
    m_painter = std::make_unique<QPainter>(picture);
    m_pictures.append(picture);
    m_delegate = m_painter->paintEngine();
}

// The pictures stay after end(); later drawing calls are dropped until the next begin() or
// startPage().
bool PicturesPaintEngine::end()
{
    m_painter.reset();
    m_delegate = nullptr;
    return true;
}

void PicturesPaintEngine::updateState(const QPaintEngineState &state)
{
    if (m_delegate)
        m_delegate->updateState(state);
}

void PicturesPaintEngine::drawPath(const QPainterPath &path)
{
    if (m_delegate)
        m_delegate->drawPath(path);
}

void PicturesPaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    if (m_delegate)
        m_delegate->drawPolygon(points, pointCount, mode);
}

void PicturesPaintEngine::drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr)
{
    if (m_delegate)
        m_delegate->drawPixmap(r, pm, sr);
}

void PicturesPaintEngine::drawTextItem(const QPointF &p, const QTextItem &textItem)
{
    if (m_delegate)
        m_delegate->drawTextItem(p, textItem);
}

void PicturesPaintEngine::drawTiledPixmap(const QRectF &r, const QPixmap &pixmap, const QPointF &s)
{
    if (m_delegate)
        m_delegate->drawTiledPixmap(r, pixmap, s);
}

ImagePagedDevice::ImagePagedDevice()
    : QPagedPaintDevice(new ImagePagedDevicePrivate)
    , m_engine(new PicturesPaintEngine)
{ }

ImagePagedDevice::~ImagePagedDevice() = default;

QPaintEngine *ImagePagedDevice::paintEngine() const
{
    return m_engine.get();
}

bool ImagePagedDevice::newPage()
{
    m_engine->startPage();
    return true;
}

QSize ImagePagedDevice::pageSizePixels() const
{
    // From millimetres: Qt's own pixel rectangle goes through whole points, which makes an A4
    // page at 300 dpi a pixel narrower than the paper.
    const QSizeF mm = pageLayout().paintRect(QPageLayout::Millimeter).size();
    // At 300 dpi with no margins, an A4 width of 210 mm gives 210 / 25.4 * 300 = 2480.3, so 2480
    // pixels, and a height of 297 mm gives 3507.9, so 3508.
    return QSize(qRound(mm.width() / 25.4 * m_resolution),
                 qRound(mm.height() / 25.4 * m_resolution));
}

// The pixel size and the logical DPI both come from m_resolution, so they stay consistent after
// setResolution(); the physical DPI is fixed at 1200.
int ImagePagedDevice::metric(PaintDeviceMetric metric) const
{
    const QPageLayout layout = pageLayout();
    switch (metric) {
    case PdmWidth:
        return pageSizePixels().width();
    case PdmHeight:
        return pageSizePixels().height();
    case PdmWidthMM:
        return qRound(layout.paintRect(QPageLayout::Millimeter).width());
    case PdmHeightMM:
        return qRound(layout.paintRect(QPageLayout::Millimeter).height());
    case PdmNumColors:
        return 2147483647;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
        return m_resolution;
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 1200;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        qWarning("ImagePagedDevice::metric: Invalid metric command");
        return 0;
    }
}

QImage ImagePagedDevice::blankPage() const
{
    // ARGB32 keeps a transparent background colour transparent.
    QImage image(pageSizePixels(), QImage::Format_ARGB32);
    image.fill(m_backgroundColor);
    return image;
}

// Each page is replayed from the origin onto its own blank image, in the order it was recorded.
QList<QImage> ImagePagedDevice::toImages() const
{
    QList<QImage> images;
    for (QPicture *picture : m_engine->pictures()) {
        QImage image = blankPage();
        QPainter painter(&image);
        painter.drawPicture(0, 0, *picture);
        painter.end();
        images.append(image);
    }
    return images;
}

QImage ImagePagedDevice::toImage(int index) const
{
    QImage image = blankPage();
    const QList<QPicture *> pictures = m_engine->pictures();
    if (index >= 0 && index < pictures.size()) {
        QPainter painter(&image);
        painter.drawPicture(0, 0, *pictures.at(index));
    }
    return image;
}
