/*
 * Lays a rich-text document onto pages and paints it onto a paged device, decorating each printed
 * page with the page items and, when set, a page number. The constructor builds the logo, header
 * and footer items, loads settings over them and then fixes their positions; the destructor writes
 * the settings back and deletes the items it owns. updateMargins() merges the paper margins with
 * what every item needs into m_contentMargins, which layoutDocument() writes into the document's
 * root frame and printPage() hands to the decorations. print() sets up scaling or a device-sized
 * clone, walks the page range in the asked order and copy mode, and calls printPage() per page,
 * which draws the document slice first and the decorations over it.
 */
#include "reports/reportprinter.h"

#include "core/appconfig.h"
#include "core/imageutils.h"
#include "core/textutils.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Equal within 1e-12 of the larger magnitude, floored at an absolute 1e-12 near zero; 100 and 100
// + 1e-11 differ by less than 1e-10 and count as equal, so layoutDocument() skips values that
// differ only by rounding.
bool sameLength(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max({ 1.0, std::abs(a), std::abs(b) });
}

// True when all four sides lie within 1e-12 of zero, in whatever unit the margins carry.
bool allZero(const QMarginsF &m)
{
    return std::abs(m.left()) <= 1e-12 && std::abs(m.top()) <= 1e-12 && std::abs(m.right()) <= 1e-12
        && std::abs(m.bottom()) <= 1e-12;
}

// Keys inside the printer's config group; the margins are stored as whole millimetres.
const QString kLeft = QStringLiteral("pagemargin_left");
const QString kTop = QStringLiteral("pagemargin_top");
const QString kRight = QStringLiteral("pagemargin_right");
const QString kBottom = QStringLiteral("pagemargin_bottom");
const QString kShow = QStringLiteral("showpagenumbers");
const QString kAlignment = QStringLiteral("pagenumbersalignment");
const QString kFontSize = QStringLiteral("pagenumbersfontsize");

} // namespace

ReportPrinter::ReportPrinter(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_geometry(QPageSize::A4, QMarginsF())
{
    // Also computes m_contentMargins; no items exist yet, so they are the paper's zero margins.
    setPaperSize(QPageSize::A4);
    PageItem *logo = addBlock(QStringLiteral("Logo"));
    PageItem *header = addBlock(QStringLiteral("Header"));
    PageItem *footer = addBlock(QStringLiteral("Footer"));
    // Set before loadSettings(), so whatever each item's load() applies comes after these
    // defaults.
    header->setAlignment(defaultHeaderAlignment());
    header->setSize(defaultHeaderSize());
    header->setPicture(defaultHeaderPicture());
    footer->setAlignment(defaultFooterAlignment());
    footer->setSize(defaultFooterSize());
    footer->setPicture(defaultFooterPicture());
    loadSettings();
    // The bands and the logo are the system's own: what the settings hold for them is ignored.
    header->setPagePos(defaultHeaderPagePos());
    footer->setPagePos(defaultFooterPagePos());
    logo->setPagePos(defaultLogoPagePos());
    logo->setAlignment(defaultLogoAlignment());
    logo->setSize(defaultLogoSize());
    logo->setPicture(defaultLogoPicture());
    // Needed again because the logo's position, size and picture changed after loadSettings() last
    // merged the margins.
    updateMargins();
}

ReportPrinter::~ReportPrinter()
{
    // Written before the items are deleted, since saveSettings() has each item save itself.
    saveSettings();
    qDeleteAll(m_blocks);
}

PageItem *ReportPrinter::block(const QString &name) const
{
    // Linear search: with duplicate names the first added item wins; null when none matches.
    for (PageItem *item : m_blocks) {
        if (item->name() == name)
            return item;
    }
    return nullptr;
}

PageItem *ReportPrinter::addBlock(const QString &name)
{
    // No check for an existing name; the printer owns the item and deletes it with itself. The
    // content margins are not merged here, so callers run updateMargins() afterwards.
    auto *item = new PageItem(name);
    m_blocks.append(item);
    return item;
}

void ReportPrinter::setPaperSize(int pageSizeId)
{
    // Replaces any margins with 0 mm, so setPageMargins() must follow to keep margins.
    m_geometry.setPage(pageSizeId, QMarginsF());
    updateMargins();
}

void ReportPrinter::setPageMargins(const QMarginsF &marginsMm)
{
    m_geometry.setPage(m_geometry.pageSizeId(), marginsMm);
    updateMargins();
}

void ReportPrinter::setShowPageNumbers(bool show)
{
    // An unchanged value returns without merging the margins again.
    if (m_showPageNumbers == show)
        return;
    m_showPageNumbers = show;
    updateMargins();
}

void ReportPrinter::setPageNumbersAlignment(int alignment)
{
    if (m_pageNumbersAlignment == alignment)
        return;
    m_pageNumbersAlignment = alignment;
    updateMargins();
}

void ReportPrinter::setPageNumbersFontSize(int points)
{
    if (m_pageNumbersFontSize == points)
        return;
    m_pageNumbersFontSize = points;
    updateMargins();
}

void ReportPrinter::updateMargins()
{
    // Each side becomes the larger of the paper margin and the largest margin any item needs, in
    // pixels: a 40 px paper top and a header needing 90 px give a top of 90 px.
    QMarginsF margins = m_geometry.marginsPixels();
    for (const PageItem *item : qAsConst(m_blocks)) {
        const QMarginsF needed = item->marginsPixels();
        margins = QMarginsF(
            std::max(margins.left(), needed.left()), std::max(margins.top(), needed.top()),
            std::max(margins.right(), needed.right()), std::max(margins.bottom(), needed.bottom()));
    }
    m_contentMargins = margins;
}

void ReportPrinter::loadSettings()
{
    AppConfig *config = AppConfig::instance();
    // With an empty name the keys are read outside any group.
    if (!m_name.isEmpty())
        config->beginGroup(m_name);
    // Defaults are truncated to whole millimetres, as saveSettings() stores them.
    const QMarginsF defaults = defaultPageMargins();
    const QMarginsF margins(config->intValue(kLeft, int(defaults.left())),
                            config->intValue(kTop, int(defaults.top())),
                            config->intValue(kRight, int(defaults.right())),
                            config->intValue(kBottom, int(defaults.bottom())));
    m_showPageNumbers = config->boolValue(kShow, defaultShowPageNumbers());
    m_pageNumbersAlignment = config->intValue(kAlignment, defaultPageNumbersAlignment());
    m_pageNumbersFontSize = config->intValue(kFontSize, defaultPageNumbersFontSize());
    if (!m_name.isEmpty())
        config->endGroup();
    // Applied after the group is closed; the items then load under the printer's name themselves
    // and their needs are merged once more.
    setPageMargins(margins);
    for (PageItem *item : qAsConst(m_blocks))
        item->load(m_name);
    updateMargins();
}

void ReportPrinter::saveSettings() const
{
    AppConfig *config = AppConfig::instance();
    if (!m_name.isEmpty())
        config->beginGroup(m_name);
    const QMarginsF margins = m_geometry.marginsMm();
    // Whole millimetres, truncated toward zero.
    config->setValue(kLeft, int(margins.left()));
    config->setValue(kTop, int(margins.top()));
    config->setValue(kRight, int(margins.right()));
    config->setValue(kBottom, int(margins.bottom()));
    config->setValue(kShow, m_showPageNumbers);
    config->setValue(kAlignment, m_pageNumbersAlignment);
    config->setValue(kFontSize, m_pageNumbersFontSize);
    if (!m_name.isEmpty())
        config->endGroup();
    for (const PageItem *item : m_blocks)
        item->save(m_name);
}

void ReportPrinter::layoutDocument(QTextDocument *document, const QSizeF &pageSize)
{
    // A null document changes nothing, not even the merged margins.
    if (!document)
        return;
    // The margins first: a new page size lays the whole document out, a new margin then would
    // lay it out again.
    updateMargins();
    QTextFrame *root = document->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // Only a real change is written, since every new frame format lays the document out again.
    if (!sameLength(format.leftMargin(), m_contentMargins.left())
        || !sameLength(format.topMargin(), m_contentMargins.top())
        || !sameLength(format.rightMargin(), m_contentMargins.right())
        || !sameLength(format.bottomMargin(), m_contentMargins.bottom())) {
        format.setLeftMargin(m_contentMargins.left());
        format.setTopMargin(m_contentMargins.top());
        format.setRightMargin(m_contentMargins.right());
        format.setBottomMargin(m_contentMargins.bottom());
        root->setFrameFormat(format);
    }
    const QSizeF current = document->pageSize();
    if (!sameLength(current.width(), pageSize.width())
        || !sameLength(current.height(), pageSize.height()))
        document->setPageSize(pageSize);
}

void ReportPrinter::print(QPagedPaintDevice *device, QTextDocument *document, int fromPage,
                          int toPage, bool lastPageFirst, int copies, bool collate)
{
    // A missing device or document, or no copies, prints nothing and starts no page.
    if (!device || !document || copies <= 0)
        return;
    const QSizeF pageSize = document->pageSize();
    // A document with a page size prints in its own pages; one without is laid out again on a
    // clone sized to the device.
    const bool paginated = pageSize.isValid() && !pageSize.isNull();
    const QMarginsF deviceMargins = device->pageLayout().margins(QPageLayout::Millimeter);
    // An unpaginated document on a device without margins gets a 2 mm border; otherwise the device
    // prints at 0 mm.
    if (!paginated && allZero(deviceMargins))
        device->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    else
        device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);

    QPainter painter(device);
    // Nothing is painted when the painter cannot begin on the device.
    if (!painter.isActive())
        return;

    QTextDocument *source = document;
    std::unique_ptr<QTextDocument> clone;
    QRectF body(0, 0, pageSize.width(), pageSize.height());
    if (paginated) {
        // The first scale maps the layout's DPI (its paint device's, or the screen's when it has
        // none) to the device's; the second stretches the page to fill the device, so the net
        // scale is device width over page width across and device height over page height down.
        double sourceX = screenDpi(false);
        double sourceY = sourceX;
        if (QPaintDevice *layoutDevice = document->documentLayout()->paintDevice()) {
            sourceX = layoutDevice->logicalDpiX();
            sourceY = layoutDevice->logicalDpiY();
        }
        const double sx = device->logicalDpiX() / sourceX;
        const double sy = device->logicalDpiY() / sourceY;
        painter.scale(sx, sy);
        painter.scale(device->width() / (pageSize.width() * sx),
                      device->height() / (pageSize.height() * sy));
    } else {
        clone.reset(document->clone());
        // Copies each block's extra layout formats onto the clone's matching block, stopping at
        // the shorter of the two.
        for (QTextBlock srcBlock = document->begin(), dstBlock = clone->begin();
             srcBlock.isValid() && dstBlock.isValid();
             srcBlock = srcBlock.next(), dstBlock = dstBlock.next()) {
            dstBlock.layout()->setFormats(srcBlock.layout()->formats());
        }
        clone->documentLayout()->setPaintDevice(painter.device());
        QTextFrameFormat format = clone->rootFrame()->frameFormat();
        // A 2 cm margin in device pixels, truncated: at 300 DPI, 300 * 2 / 2.54 = 236.2 gives 236.
        format.setMargin(int(device->logicalDpiY() * 2 / 2.54));
        clone->rootFrame()->setFrameFormat(format);
        body = QRectF(0, 0, device->width(), device->height());
        // Paging the clone at the device's size makes one clone page fill one device page without
        // scaling.
        clone->setPageSize(body.size());
        source = clone.get();
    }

    for (PageItem *item : qAsConst(m_blocks))
        item->clearCache();

    // Both 0 select every page of the document being painted, which for a clone is its own
    // device-sized count.
    if (fromPage == 0 && toPage == 0) {
        fromPage = 1;
        toPage = source->pageCount();
    }
    int first = fromPage;
    int last = toPage;
    if (lastPageFirst) {
        // Last page first always runs from the higher number down to the lower, whichever order
        // they came in.
        first = std::max(fromPage, toPage);
        last = std::min(fromPage, toPage);
    }
    const int step = first <= last ? 1 : -1;
    // Collated copies repeat the whole range, uncollated ones repeat each page: two copies of
    // pages 1 to 3 give 1 2 3 1 2 3 or 1 1 2 2 3 3.
    const int passes = collate ? copies : 1;
    const int repeats = collate ? 1 : copies;
    bool firstPage = true;
    for (int pass = 0; pass < passes; ++pass) {
        for (int page = first;; page += step) {
            for (int repeat = 0; repeat < repeats; ++repeat) {
                // Every page but the very first starts a new device page; a refused one ends
                // printing at once.
                if (!firstPage && !device->newPage())
                    return;
                firstPage = false;
                printPage(page, &painter, source, body);
            }
            // Tested after printing so that last itself is printed, also when first equals last.
            if (page == last)
                break;
        }
    }
    for (PageItem *item : qAsConst(m_blocks))
        item->clearCache();
}

void ReportPrinter::printPage(int index, QPainter *painter, QTextDocument *document,
                              const QRectF &body)
{
    painter->save();
    // Shifts the document up so this page's slice lands at the body's top: page 3 of 1123 px pages
    // starts at document y 2246.
    painter->translate(body.left(), body.top() - (index - 1) * body.height());
    // The clip in document coordinates, so the layout draws only this page's slice.
    const QRectF view(0, (index - 1) * body.height(), body.width(), body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    // -1 draws no text cursor.
    context.cursorPosition = -1;
    context.palette.setColor(QPalette::Text, inkColor());
    painter->setClipRect(view);
    document->documentLayout()->draw(painter, context);
    // Restored first, so the decorations paint in page coordinates, free of the shift and clip,
    // over the content.
    painter->restore();
    drawPageDecorations(painter, body, m_contentMargins, index);
}

void ReportPrinter::drawPageDecorations(QPainter *painter, const QRectF &body,
                                        const QMarginsF &margins, int pageNumber)
{
    for (PageItem *item : qAsConst(m_blocks))
        item->paint(painter, body, margins);
    // Tied to the paper margins, not the merged ones: with 0 mm paper margins no number is drawn
    // even when items make room.
    if (!allZero(m_geometry.marginsPixels()) && m_showPageNumbers)
        drawPageNumber(painter, body, margins, pageNumber);
}

void ReportPrinter::drawPageNumber(QPainter *painter, const QRectF &body, const QMarginsF &margins,
                                   int pageNumber) const
{
    const double left = body.left() + margins.left();
    const double width = body.right() - margins.right() - left;
    QRectF band;
    int alignment = m_pageNumbersAlignment;
    // Top wins when both top and bottom are set; with neither, no number is drawn.
    if (alignment & Qt::AlignTop) {
        band = QRectF(left, body.top(), width, margins.top());
        alignment &= ~Qt::AlignTop;
    } else if (alignment & Qt::AlignBottom) {
        band = QRectF(left, body.bottom() - margins.bottom(), width, margins.bottom());
        alignment &= ~Qt::AlignBottom;
    } else {
        return;
    }
    // The vertical flag is replaced by centring within the band; the horizontal flags stay.
    alignment |= Qt::AlignVCenter;

    const QFont oldFont = painter->font();
    const QPen oldPen = painter->pen();
    QFont font = oldFont;
    double points = m_pageNumbersFontSize;
    // Dividing by the painter's vertical scale keeps print()'s scaling from enlarging the number:
    // 10 pt at a scale of 6.25 becomes 1.6 pt. A size of 0 or less keeps the painter's font size.
    const double verticalScale = painter->transform().m22();
    if (verticalScale > 0)
        points /= verticalScale;
    if (points > 0)
        font.setPointSizeF(points);
    painter->setFont(font);
    painter->setPen(QPen(inkColor(), 1, Qt::SolidLine));
    // In the reader's digits, as every other number of the report.
    painter->drawText(band, alignment, localeInteger(pageNumber));
    painter->setFont(oldFont);
    painter->setPen(oldPen);
}
