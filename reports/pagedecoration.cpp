/*
 * Page geometry for reports and the pictures placed around a page, such as header, footer and
 * logo. The default functions give sizes in millimetres and positions as Qt alignment flags.
 * ReportPageLayout turns a page size and its margins from millimetres into screen pixels. PageItem
 * keeps one picture with its size, the page area it sits in and its alignment there; it saves and
 * loads these in AppConfig under the report name, reports the margin it takes, and paints a cached
 * scaled copy.
 */
#include "reports/pagedecoration.h"

#include "core/appconfig.h"
#include "core/imageutils.h"

#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

// 25.4 mm to the inch, times screen dots per inch; the flag is passed to screenDpi inverted.
// Example at 96 dpi: 25.4 mm gives 96 pixels.
double mmToPixels(double mm, bool horizontal)
{
    return mm / 25.4 * screenDpi(!horizontal);
}

double mmToInches(double mm)
{
    return mm / 25.4;
}

// Only A0 to A6 have names here; any other id gives an empty string.
QString pageSizeName(int pageSizeId)
{
    switch (pageSizeId) {
    case QPageSize::A0:
        return QStringLiteral("A0");
    case QPageSize::A1:
        return QStringLiteral("A1");
    case QPageSize::A2:
        return QStringLiteral("A2");
    case QPageSize::A3:
        return QStringLiteral("A3");
    case QPageSize::A4:
        return QStringLiteral("A4");
    case QPageSize::A5:
        return QStringLiteral("A5");
    case QPageSize::A6:
        return QStringLiteral("A6");
    default:
        return QString();
    }
}

// Order is left, top, right, bottom, in millimetres.
QMarginsF defaultPageMargins()
{
    return QMarginsF(10, 25, 10, 10);
}

bool defaultShowPageNumbers()
{
    return true;
}

int defaultPageNumbersAlignment()
{
    return Qt::AlignRight | Qt::AlignBottom;
}

int defaultPageNumbersFontSize()
{
    return 9;
}

int defaultHeaderAlignment()
{
    return Qt::AlignCenter;
}

QSizeF defaultHeaderSize()
{
    return QSizeF(190.5, 21.16666667);
}

QImage defaultHeaderPicture()
{
    return QImage(QStringLiteral(":/reports/header.png"));
}

int defaultHeaderPagePos()
{
    return Qt::AlignHCenter | Qt::AlignTop;
}

int defaultFooterAlignment()
{
    return Qt::AlignCenter;
}

// A zero size means paint draws nothing for the footer.
QSizeF defaultFooterSize()
{
    return QSizeF(0, 0);
}

QImage defaultFooterPicture()
{
    return QImage();
}

int defaultFooterPagePos()
{
    return Qt::AlignHCenter | Qt::AlignBottom;
}

int defaultLogoPagePos()
{
    return Qt::AlignHCenter | Qt::AlignTop;
}

int defaultLogoAlignment()
{
    return Qt::AlignRight | Qt::AlignVCenter;
}

QSizeF defaultLogoSize()
{
    return QSizeF(14.11111111, 14.11111111);
}

QImage defaultLogoPicture()
{
    return QImage(QStringLiteral(":/reports/logo.png"));
}

ReportPageLayout::ReportPageLayout(int pageSizeId, const QMarginsF &marginsMm)
{
    setPage(pageSizeId, marginsMm);
}

// Widths and the left and right margins use the horizontal resolution; heights and the top and
// bottom margins use the vertical one.
void ReportPageLayout::setPage(int pageSizeId, const QMarginsF &marginsMm)
{
    m_pageSizeId = pageSizeId;
    const QPageSize pageSize(static_cast<QPageSize::PageSizeId>(pageSizeId));
    m_sizeMm = pageSize.rect(QPageSize::Millimeter).size();
    m_marginsMm = marginsMm;
    m_sizePixels = QSizeF(mmToPixels(m_sizeMm.width(), true), mmToPixels(m_sizeMm.height(), false));
    m_marginsPixels =
        QMarginsF(mmToPixels(marginsMm.left(), true), mmToPixels(marginsMm.top(), false),
                  mmToPixels(marginsMm.right(), true), mmToPixels(marginsMm.bottom(), false));
}

PageItem::PageItem(const QString &name)
    : m_name(name)
{ }

// The copy detaches from the caller's image; the scaled cache is dropped so the next paint
// rescales; a null picture zeroes the size; the changed flag makes save write the picture.
void PageItem::setPicture(const QImage &picture)
{
    m_picture = picture.copy();
    m_scaledPicture = QImage();
    if (m_picture.isNull())
        m_size = QSizeF(0, 0);
    m_pictureChanged = true;
}

// The picture claims the size on each side named in the page position. Example: top with
// horizontal centre and a height of 21 mm claims 21 mm at the top and nothing else.
QMarginsF PageItem::marginsMm() const
{
    if (m_picture.isNull())
        return QMarginsF();
    return QMarginsF((m_pagePos & Qt::AlignLeft) ? m_size.width() : 0,
                     (m_pagePos & Qt::AlignTop) ? m_size.height() : 0,
                     (m_pagePos & Qt::AlignRight) ? m_size.width() : 0,
                     (m_pagePos & Qt::AlignBottom) ? m_size.height() : 0);
}

QMarginsF PageItem::marginsPixels() const
{
    const QMarginsF mm = marginsMm();
    return QMarginsF(mmToPixels(mm.left(), true), mmToPixels(mm.top(), false),
                     mmToPixels(mm.right(), true), mmToPixels(mm.bottom(), false));
}

void PageItem::clearCache()
{
    m_scaledPicture = QImage();
}

// Group is the report name, an underscore and the item name; the picture is written as base64 PNG
// only when it changed since the last load.
void PageItem::save(const QString &reportName) const
{
    if (reportName.isEmpty())
        return;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(reportName + QLatin1Char('_') + m_name);
    if (m_pictureChanged)
        config->setValue(QStringLiteral("picture"), imageToBase64(m_picture, "PNG", -1));
    config->setValue(QStringLiteral("size"), QVariant(m_size));
    config->setValue(QStringLiteral("alignment"), m_alignment);
    config->setValue(QStringLiteral("pagepos"), m_pagePos);
    config->endGroup();
}

// Stored values fall back to the current ones; an empty report name clears the picture instead.
void PageItem::load(const QString &reportName)
{
    if (reportName.isEmpty()) {
        setPicture(QImage());
    } else {
        AppConfig *config = AppConfig::instance();
        config->beginGroup(reportName + QLatin1Char('_') + m_name);
        m_size = config->value(QStringLiteral("size"), QVariant(m_size)).toSizeF();
        m_alignment = config->intValue(QStringLiteral("alignment"), m_alignment);
        m_pagePos = config->intValue(QStringLiteral("pagepos"), m_pagePos);
        // Applied last: a stored empty picture forces the size to 0 x 0.
        const QImage picture = config->imageValue(QStringLiteral("picture"), m_picture);
        config->endGroup();
        setPicture(picture);
    }
    // Right after a load nothing counts as changed, so save does not rewrite the picture.
    m_pictureChanged = false;
}

void PageItem::paint(QPainter *painter, const QRectF &pageRect, const QMarginsF &margins)
{
    if (!painter || m_picture.isNull() || m_size.width() <= 0 || m_size.height() <= 0)
        return;
    const double w = mmToPixels(m_size.width(), true);
    const double h = mmToPixels(m_size.height(), false);

    // Device pixel ratio, at least 1, so the picture stays sharp on dense screens.
    double ratio = 1;
    if (QPaintDevice *device = painter->device())
        ratio = std::max(1.0, device->devicePixelRatioF());
    const QTransform transform = painter->transform();
    double scale = ratio;
    // When the painter enlarges on both axes, the picture is rendered at that scale, capped by the
    // picture's own resolution. Example: scale 4, w 50 and a picture 120 pixels wide give 200 >
    // 120, so the scale becomes ceil(2.4) = 3.
    if (transform.m11() > 1 && transform.m22() > 1) {
        scale = std::max({ transform.m11(), transform.m22(), ratio });
        if (scale * w > m_picture.width())
            scale = std::ceil(m_picture.width() / w);
        if (scale * h > m_picture.height())
            scale = std::ceil(m_picture.height() / h);
    }
    const QSize target(int(w * scale), int(h * scale));
    if (target.width() <= 0 || target.height() <= 0)
        return;
    // Rescales only when the fitted target size differs from the cached copy, so repeated paints
    // at one zoom reuse it.
    if (m_scaledPicture.size() != m_picture.size().scaled(target, Qt::KeepAspectRatio)) {
        m_scaledPicture = m_picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_scaledPicture.setDevicePixelRatio(ratio);
    }
    // The drawn size in painter units is the cached size divided back by the scale and rounded.
    const double dw = std::round(m_scaledPicture.width() / scale);
    const double dh = std::round(m_scaledPicture.height() / scale);

    // Horizontal area: the left or right margin strip, the span between the margins for centre,
    // otherwise the whole page width.
    double rx = pageRect.left();
    double rw = pageRect.width();
    if (m_pagePos & Qt::AlignLeft) {
        rw = margins.left();
    } else if (m_pagePos & Qt::AlignRight) {
        rx = pageRect.right() - margins.right();
        rw = margins.right();
    } else if (m_pagePos & Qt::AlignHCenter) {
        rx = pageRect.left() + margins.left();
        rw = pageRect.width() - margins.left() - margins.right();
    }
    // Same choice vertically: the top or bottom margin strip, the span between them, or the whole
    // page height.
    double ry = pageRect.top();
    double rh = pageRect.height();
    if (m_pagePos & Qt::AlignTop) {
        rh = margins.top();
    } else if (m_pagePos & Qt::AlignBottom) {
        ry = pageRect.bottom() - margins.bottom();
        rh = margins.bottom();
    } else if (m_pagePos & Qt::AlignVCenter) {
        ry = pageRect.top() + margins.top();
        rh = pageRect.height() - margins.top() - margins.bottom();
    }

    // Inside that area the picture is placed by its own alignment, at the left or top by default.
    double x = rx;
    if (m_alignment & Qt::AlignHCenter)
        x = rx + (rw - dw) / 2;
    else if (m_alignment & Qt::AlignRight)
        x = rx + rw - dw;
    double y = ry;
    if (m_alignment & Qt::AlignVCenter)
        y = ry + (rh - dh) / 2;
    else if (m_alignment & Qt::AlignBottom)
        y = ry + rh - dh;
    // Rounding the corner to whole units keeps the picture on pixel boundaries.
    painter->drawImage(QRectF(std::round(x), std::round(y), dw, dh), m_scaledPicture);
}
