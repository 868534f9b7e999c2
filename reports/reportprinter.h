#pragma once

// Lays a rich-text document onto pages of a paper size with per-report margins, decorates every
// page with the logo, header and footer pictures and a page number, and prints it onto any paged
// device (printer, PDF writer, picture device). Settings live in config.ini under the printer's
// name: read once when it is made, written once when it is destroyed.

#include "reports/pagedecoration.h"

#include <QList>
#include <QObject>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QTextDocument;

class ReportPrinter : public QObject
{
    Q_OBJECT

public:
    explicit ReportPrinter(const QString &name, QObject *parent = nullptr);
    ~ReportPrinter() override;

    QString name() const { return m_name; }

    // Pages are 1-based; from 0 and to 0 mean every page; from > to prints downward. copies of 0
    // or fewer print nothing. Ends at once when the device refuses a new page.
    void print(QPagedPaintDevice *device, QTextDocument *document, int fromPage = 0, int toPage = 0,
               bool lastPageFirst = false, int copies = 1, bool collate = false);
    // Prepares document for paging at pageSize (screen pixels): page size and root-frame margins.
    void layoutDocument(QTextDocument *document, const QSizeF &pageSize);

    // Resets the page margins to 0 mm.
    void setPaperSize(int pageSizeId);
    void setPageMargins(const QMarginsF &marginsMm);
    void setShowPageNumbers(bool show);
    void setPageNumbersAlignment(int alignment);
    void setPageNumbersFontSize(int points);

    int paperSize() const { return m_geometry.pageSizeId(); }
    QString paperSizeName() const { return pageSizeName(paperSize()); }
    QSizeF paperSizeMM() const { return m_geometry.sizeMm(); }
    QSizeF pageSizePixels() const { return m_geometry.sizePixels(); }
    QMarginsF pageMargins() const { return m_geometry.marginsMm(); }
    QMarginsF contentMargins() const { return m_contentMargins; }
    bool showPageNumbers() const { return m_showPageNumbers; }
    int pageNumbersAlignment() const { return m_pageNumbersAlignment; }
    int pageNumbersFontSize() const { return m_pageNumbersFontSize; }
    const ReportPageLayout &pageGeometry() const { return m_geometry; }
    QList<PageItem *> blocks() const { return m_blocks; }
    PageItem *block(const QString &name) const;
    PageItem *addBlock(const QString &name);

    void drawPageDecorations(QPainter *painter, const QRectF &body, const QMarginsF &margins,
                             int pageNumber);
    void printPage(int index, QPainter *painter, QTextDocument *document, const QRectF &body);
    void drawPageNumber(QPainter *painter, const QRectF &body, const QMarginsF &margins,
                        int pageNumber) const;

    void loadSettings();
    void saveSettings() const;
    void updateMargins();

private:
    QString m_name;
    bool m_showPageNumbers = true;
    int m_pageNumbersAlignment = Qt::AlignRight | Qt::AlignTop;
    int m_pageNumbersFontSize = 10;
    ReportPageLayout m_geometry;
    QMarginsF m_contentMargins;
    QList<PageItem *> m_blocks;
};
