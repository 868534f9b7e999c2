/*
 * The widget half of the brightness histogram passes data to the private half, which holds the
 * counts, colours and hovered level and does all the drawing. A mouse move maps its x onto a level
 * through the plot rectangle that the last paint stored, so hovering reports nothing until a paint
 * has happened. Leaving the widget clears the hover. Only a change of level repaints the plot and
 * emits histogramSelected.
 */
#include "views/imagehistogramwidget.h"

#include "core/ui/thememanager.h"
#include "views/imagehistogramwidgetprivate.h"
#include "widgets/guihelpers.h"

#include <QMouseEvent>
#include <QPainter>

ImageHistogramWidget::ImageHistogramWidget(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<ImageHistogramWidgetPrivate>())
{
    setFrameShape(QFrame::NoFrame);
    // Tracking delivers mouse moves without a pressed button, which hover reporting depends on.
    setMouseTracking(true);
    d->font = fontForPixelSize(this, 10);
}

ImageHistogramWidget::~ImageHistogramWidget() = default;

void ImageHistogramWidget::setColorTable(const QVector<QRgb> &colorTable, bool repaint)
{
    if (colorTable.isEmpty())
        return;
    const int n = qMin(256, colorTable.size());
    for (int i = 0; i < n; ++i)
        d->colors[std::size_t(i)] = QColor::fromRgba(colorTable.at(i));
    if (repaint)
        update();
}

void ImageHistogramWidget::setHistogram(const QVector<QRgb> &colorTable,
                                        const std::array<int, 256> &counts)
{
    d->counts = counts;
    // false avoids a second repaint request, because the update below covers both the counts and
    // the colours.
    setColorTable(colorTable, false);
    update();
}

int ImageHistogramWidget::value(int index) const
{
    return index >= 0 && index <= 255 ? d->counts[std::size_t(index)] : 0;
}

QColor ImageHistogramWidget::color(int index) const
{
    return index >= 0 && index <= 255 ? d->colors[std::size_t(index)] : QColor();
}

int ImageHistogramWidget::hoverIndex() const
{
    return d->hoverIndex;
}

QRect ImageHistogramWidget::plotRect() const
{
    return d->plotRect;
}

void ImageHistogramWidget::hoverAt(int x)
{
    if (!d->setHoverBin(x))
        return;
    // Only the bars change.
    update(d->plotRect);
    emit histogramSelected(d->hoverIndex);
}

void ImageHistogramWidget::mouseMoveEvent(QMouseEvent *event)
{
    hoverAt(qRound(event->localPos().x()));
    event->accept();
}

void ImageHistogramWidget::leaveEvent(QEvent *event)
{
    // Left of every plot, so nothing stays hovered.
    hoverAt(-1);
    event->accept();
}

void ImageHistogramWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    drawFrame(&painter);
    d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}
