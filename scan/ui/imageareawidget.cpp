/*
 * Keeps the editable picture in a private struct and maps mouse input at the zoomed scale back
 * onto picture pixels. A left press pushes an undo command holding the picture as it is, each move
 * during the stroke paints a segment from the last point to the current one, and the release
 * paints the last segment and ends the stroke. paintEvent draws the picture scaled by the zoom and
 * then the brush outline at the cursor by inverting the pixels under it.
 */
#include "scan/ui/imageareawidget.h"

#include "core/imageutils.h"
#include "scan/ui/imageundocommand.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QUndoStack>

#include <cmath>

class ImageAreaWidgetPrivate
{
public:
    QImage image;
    double zoom = 1.0;
    QColor paintColor = Qt::black;
    int brushSize = 1;
    bool drawing = false;
    bool modified = false;
    QPoint lastPoint;
    QPoint currentPoint;
    // Outside the widget, so no outline shows until the mouse enters; leaveEvent puts it back
    // here.
    QPoint cursor { -100, -100 };
};

namespace {

// Halves away from zero, as std::round does.
int roundAway(double value)
{
    // For example 2.5 gives 3 and -2.5 gives -3.
    return int(std::round(value));
}

} // namespace

ImageAreaWidget::ImageAreaWidget(QWidget *parent)
    : QWidget(parent)
    , m_undoStack(new QUndoStack(this))
    , d(std::make_unique<ImageAreaWidgetPrivate>())
{
    // paintEvent fills the whole area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_undoStack->setUndoLimit(UndoLimit);
    // Moves arrive without a pressed button too, which keeps the outline under the mouse.
    setMouseTracking(true);
    // The brush outline is the cursor.
    setCursor(Qt::BlankCursor);
}

ImageAreaWidget::~ImageAreaWidget() = default;

void ImageAreaWidget::setImage(const QImage &image)
{
    // A 32-bit format is what both the painter in paintSegment and the QRgb scan in grayImage rely
    // on.
    d->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The widget is exactly the zoomed picture, e.g. 400x300 at zoom 1.5 gives 600x450.
    setFixedSize(sizeHint());
    update();
}

QImage ImageAreaWidget::image() const
{
    return d->image;
}

QImage ImageAreaWidget::grayImage() const
{
    if (d->image.isNull())
        return QImage();
    QImage gray(d->image.size(), QImage::Format_Indexed8);
    setGrayColorTable(gray);
    // In premultiplied pixels the blue byte is already scaled by alpha, so only opaque pixels give
    // their plain level.
    for (int y = 0; y < d->image.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(d->image.constScanLine(y));
        uchar *target = gray.scanLine(y);
        for (int x = 0; x < d->image.width(); ++x)
            target[x] = uchar(source[x] & 0xFF);
    }
    return gray;
}

QSize ImageAreaWidget::sizeHint() const
{
    // A null picture gives 0x0.
    return QSize(roundAway(d->image.width() * d->zoom), roundAway(d->image.height() * d->zoom));
}

void ImageAreaWidget::setZoom(double zoom)
{
    d->zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

double ImageAreaWidget::zoom() const
{
    return d->zoom;
}

void ImageAreaWidget::setBrushSize(int size)
{
    d->brushSize = size;
}

int ImageAreaWidget::brushSize() const
{
    return d->brushSize;
}

void ImageAreaWidget::setPaintColor(const QColor &clr)
{
    d->paintColor = clr;
}

QColor ImageAreaWidget::paintColor() const
{
    return d->paintColor;
}

bool ImageAreaWidget::isModified() const
{
    return d->modified;
}

void ImageAreaWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Both points start at the press, so a release without movement paints a single dot.
    d->drawing = true;
    d->lastPoint = event->pos();
    d->currentPoint = event->pos();
    // QUndoStack::push runs the command's redo at once; it sets back the very picture just copied,
    // so nothing changes before painting starts.
    m_undoStack->push(new ImageUndoCommand(d->image, this));
}

void ImageAreaWidget::mouseMoveEvent(QMouseEvent *event)
{
    d->cursor = event->pos();
    if (d->drawing) {
        d->currentPoint = event->pos();
        paintSegment();
        // The next segment starts where this one ended, so the segments join into one line.
        d->lastPoint = event->pos();
        emit changed();
    }
    update();
}

void ImageAreaWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a stroke begun by a left press is ended here.
    if (!d->drawing)
        return;
    d->currentPoint = event->pos();
    paintSegment();
    d->drawing = false;
    update();
    emit changed();
}

void ImageAreaWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    d->cursor = QPoint(-100, -100);
    update();
}

void ImageAreaWidget::paintSegment()
{
    if (d->image.isNull())
        return;
    // Widget coordinates divided by the zoom: at zoom 2 the point (101, 40) becomes (51, 20).
    const QPoint from(roundAway(d->lastPoint.x() / d->zoom), roundAway(d->lastPoint.y() / d->zoom));
    const QPoint to(roundAway(d->currentPoint.x() / d->zoom),
                    roundAway(d->currentPoint.y() / d->zoom));
    QPainter painter(&d->image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(QBrush(d->paintColor), d->brushSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Equal ends are drawn as a point, which the round-capped pen turns into a dot of the brush
    // width.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
    d->modified = true;
}

void ImageAreaWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // The style primitive lets a style sheet paint the widget first; white then covers the
    // contents area.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.fillRect(contentsRect(), Qt::white);
    painter.drawImage(
        QRect(0, 0, int(d->image.width() * d->zoom), int(d->image.height() * d->zoom)), d->image);
    // Half the brush in widget pixels: brush 9 at zoom 2 gives 9, an outline from the cursor minus
    // 9 to plus 8, 18 pixels wide.
    const int r = int(d->brushSize * d->zoom * 0.5);
    // Inverting the destination keeps the outline visible on any grey level.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.drawEllipse(QRect(QPoint(d->cursor.x() - r, d->cursor.y() - r),
                              QPoint(d->cursor.x() + r - 1, d->cursor.y() + r - 1)));
}
