#pragma once

// Page decoration of printed reports and edited documents: paper size and margins, and the
// picture blocks ("Logo", "Header", "Footer") drawn in the margin bands of every page. Sizes are
// kept in millimetres and laid out in page pixels (screen pixels at the screen's resolution).

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

class QPainter;
class QRectF;

// The paper of a page, and the ink of its text that names no colour of its own: what the printer
// prints with, and what every view of a page shows in either theme.
inline QColor paperColor()
{
    return QColor(Qt::white);
}
inline QColor inkColor()
{
    return QColor(Qt::black);
}

double mmToPixels(double mm, bool horizontal);
double mmToInches(double mm);
// "A0" to "A6" for those page size ids, else empty.
QString pageSizeName(int pageSizeId);

QMarginsF defaultPageMargins();
bool defaultShowPageNumbers();
int defaultPageNumbersAlignment();
int defaultPageNumbersFontSize();
int defaultHeaderAlignment();
QSizeF defaultHeaderSize();
QImage defaultHeaderPicture();
int defaultHeaderPagePos();
int defaultFooterAlignment();
QSizeF defaultFooterSize();
QImage defaultFooterPicture();
int defaultFooterPagePos();
int defaultLogoPagePos();
int defaultLogoAlignment();
QSizeF defaultLogoSize();
QImage defaultLogoPicture();

class ReportPageLayout
{
public:
    ReportPageLayout(int pageSizeId, const QMarginsF &marginsMm);

    void setPage(int pageSizeId, const QMarginsF &marginsMm);

    int pageSizeId() const { return m_pageSizeId; }
    QSizeF sizeMm() const { return m_sizeMm; }
    QMarginsF marginsMm() const { return m_marginsMm; }
    QSizeF sizePixels() const { return m_sizePixels; }
    QMarginsF marginsPixels() const { return m_marginsPixels; }

private:
    int m_pageSizeId = 0;
    QSizeF m_sizeMm { -1, -1 };
    QMarginsF m_marginsMm;
    QSizeF m_sizePixels { -1, -1 };
    QMarginsF m_marginsPixels;
};

// One picture block: pagePos chooses the margin band of the page, alignment places the picture in
// it, size (mm) is the box the picture is fitted into.
class PageItem
{
public:
    explicit PageItem(const QString &name);

    QString name() const { return m_name; }
    int pagePos() const { return m_pagePos; }
    void setPagePos(int pagePos) { m_pagePos = pagePos; }
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &size) { m_size = size; }
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    // The scaled copy last drawn (empty until painted).
    QImage scaledPicture() const { return m_scaledPicture; }
    bool pictureChanged() const { return m_pictureChanged; }

    // The margin space the block claims on each side; nothing without a picture.
    QMarginsF marginsMm() const;
    QMarginsF marginsPixels() const;

    void clearCache();
    // The group is reportName + "_" + name; an empty report name reads and writes nothing (and
    // loading then leaves the block without a picture).
    void save(const QString &reportName) const;
    void load(const QString &reportName);

    // pageRect and margins in page pixels; margins are the effective margins of the page.
    void paint(QPainter *painter, const QRectF &pageRect, const QMarginsF &margins);

private:
    QString m_name;
    int m_pagePos = Qt::AlignLeft | Qt::AlignTop;
    int m_alignment = Qt::AlignCenter;
    QSizeF m_size { -1, -1 };
    QImage m_picture;
    QImage m_scaledPicture;
    bool m_pictureChanged = false;
};
