/*
 * Extends a rich-text editor so that it can show its document as a column of paper pages and lets
 * the user hover over, drag-resize, dialog-resize, copy, insert and drop pictures. Page settings,
 * document layout and page decorations go through a ReportPrinter owned by the widget. The view
 * counts pages from the height the document layout has reported so far, which documentChanged
 * tracks. From that count it derives the viewport margins and the scroll range, which paint and
 * resize events refresh through zero-delay timers. Picture editing works on an image cursor that
 * selectImageAt places in front of a picture: hovering shows a frame over it, a press on the
 * frame's edge starts a drag, and release writes the frame's size into the picture's character
 * format.
 */
#include "reports/ui/exttextedit.h"

#include "core/imageutils.h"
#include "core/ui/thememanager.h"
#include "reports/pagedecoration.h"
#include "reports/reportprinter.h"
#include "reports/styledglyphs.h"
#include "reports/ui/resizeimagedialog.h"
#include "reports/ui/rubberbandwidget.h"
#include "widgets/guihelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Every picture dropped into any editor of the program gets the next number.
int s_droppedImages = 0;

// Rounds half up rather than away from zero: 2.5 gives 3, and -2.5 gives -2.
int nearest(double value)
{
    return int(std::floor(value + 0.5));
}

// The resize handle of rect under pos: 1 left, 2 top-left, 3 top, 4 top-right, 5 right,
// 6 bottom-right, 7 bottom, 8 bottom-left; 0 none.
int handleAt(const QRect &rect, const QPoint &pos)
{
    // QRect's right() and bottom() are inclusive, so each band below spans 7 pixels (offset 0 to
    // 6) inside the rectangle's edge.
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const int x = pos.x();
    const int y = pos.y();
    auto inside = [x, y](int left, int top, int right, int bottom) {
        return x >= left && x <= right && y >= top && y <= bottom;
    };
    // Corners are tested before edges because each corner square also lies inside two edge bands;
    // for rect (0,0)-(99,49), pos (3,3) gives 2 and pos (50,2) gives 3.
    if (inside(x1, y1, x1 + 6, y1 + 6))
        return 2;
    if (inside(x2 - 6, y1, x2, y1 + 6))
        return 4;
    if (inside(x1, y2 - 6, x1 + 6, y2))
        return 8;
    if (inside(x2 - 6, y2 - 6, x2, y2))
        return 6;
    if (inside(x1, y1, x2, y1 + 6))
        return 3;
    if (inside(x1, y2 - 6, x2, y2))
        return 7;
    if (inside(x1, y1, x1 + 6, y2))
        return 1;
    if (inside(x2 - 6, y1, x2, y2))
        return 5;
    return 0;
}

// Opposite handles share a shape; 0 or any other value gives the I-beam, the editor's normal text
// cursor.
Qt::CursorShape handleCursor(int handle)
{
    switch (handle) {
    case 2:
    case 6:
        return Qt::SizeFDiagCursor;
    case 4:
    case 8:
        return Qt::SizeBDiagCursor;
    case 3:
    case 7:
        return Qt::SizeVerCursor;
    case 1:
    case 5:
        return Qt::SizeHorCursor;
    default:
        return Qt::IBeamCursor;
    }
}

// Dropped text files come as UTF-8 or, when they are not valid UTF-8, as Latin-1.
QString decodeDroppedText(const QByteArray &bytes)
{
    // One invalid UTF-8 sequence sends the whole input to Latin-1, which maps every byte to a
    // character and cannot fail.
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0)
        return text;
    return QString::fromLatin1(bytes);
}

} // namespace

ExtTextEdit::ExtTextEdit(const QString &name, QWidget *parent)
    : QTextEdit(parent)
{
    // Tracking on both the widget and its viewport delivers mouse moves without a pressed button,
    // which the hover frame over pictures needs.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setTextColor(inkColor());
    // The printer is a child object and is deleted with the editor.
    m_printer = new ReportPrinter(name, this);
    const double ratio = devicePixelRatioF();
    // One device pixel in logical units: a ratio of 2 gives 0.5, a ratio of 1 gives 1, and ratios
    // below 1 are held at 1.
    m_lineWidth = ratio < 1 ? 1 : 1 / ratio;

    m_resizeAction = new QAction(tr("Resize image..."), this);
    connect(m_resizeAction, &QAction::triggered, this, &ExtTextEdit::resizeImage);
    m_copyImageAction = new QAction(tr("Copy image to clipboard"), this);
    connect(m_copyImageAction, &QAction::triggered, this, &ExtTextEdit::copyImageToClipboard);

    // A child of the viewport, so its geometry is in the same viewport coordinates as the mouse
    // positions compared against it.
    m_frame = new RubberBandWidget(viewport());
    m_frame->hide();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Hooks up the initial document before textChanged exists as a trigger; afterwards each text
    // change re-checks whether the shown document was replaced.
    documentChanged();
    connect(this, &QTextEdit::textChanged, this, &ExtTextEdit::documentChanged);
    // Scrolling moves the picture under a frame that would otherwise stay put, so any scroll hides
    // it.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ExtTextEdit::scrollChanged);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &ExtTextEdit::verticalScrollRangeChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ExtTextEdit::scrollChanged);
}

ExtTextEdit::~ExtTextEdit() = default;

PageItem *ExtTextEdit::block(const QString &name) const
{
    return m_printer->block(name);
}

void ExtTextEdit::print(QPagedPaintDevice *device, int fromPage, int toPage, bool lastPageFirst,
                        int copies, bool collate)
{
    // Always prints the document currently shown in the editor.
    m_printer->print(device, document(), fromPage, toPage, lastPageFirst, copies, collate);
}

void ExtTextEdit::setPageMargins(const QMarginsF &marginsMm)
{
    m_printer->setPageMargins(marginsMm);
    viewport()->update();
}

void ExtTextEdit::setPaperSize(int pageSizeId)
{
    m_printer->setPaperSize(pageSizeId);
    // Lets the next resize whose viewport matches the new page width reach QTextEdit's own resize
    // handling.
    m_layoutPending = true;
    viewport()->update();
}

int ExtTextEdit::paperSize() const
{
    return m_printer->paperSize();
}

QString ExtTextEdit::paperSizeName() const
{
    return m_printer->paperSizeName();
}

QSizeF ExtTextEdit::paperSizeMM() const
{
    return m_printer->paperSizeMM();
}

QMarginsF ExtTextEdit::pageMargins() const
{
    return m_printer->pageMargins();
}

bool ExtTextEdit::showPageNumbers() const
{
    return m_printer->showPageNumbers();
}

int ExtTextEdit::pageNumbersAlignment() const
{
    return m_printer->pageNumbersAlignment();
}

int ExtTextEdit::pageNumbersFontSize() const
{
    return m_printer->pageNumbersFontSize();
}

int ExtTextEdit::pageCount() const
{
    return document()->pageCount();
}

int ExtTextEdit::shownPages() const
{
    // Counted from the height the layout has reached, as Qt counts its pages, so that showing
    // the pages never waits for the rest of a long document to be laid out: the view grows while
    // Qt lays it out in steps. Before the document has its page size there is one page.
    const double height = pageHeight();
    if (height <= 0)
        return 1;
    // A laid-out height of 2500 with pages 1000 high gives ceil(2.5) = 3. The small epsilon keeps
    // an exact 2000 at 2 pages when floating-point noise leaves the ratio slightly above 2.
    return std::max(1, int(std::ceil(m_laidOutHeight / height - 1e-9)));
}

void ExtTextEdit::setShowPageNumbers(bool show)
{
    m_printer->setShowPageNumbers(show);
    viewport()->update();
}

void ExtTextEdit::setPageNumbersAlignment(int align)
{
    m_printer->setPageNumbersAlignment(align);
    viewport()->update();
}

void ExtTextEdit::setPageNumbersFontSize(int size)
{
    m_printer->setPageNumbersFontSize(size);
    viewport()->update();
}

void ExtTextEdit::setHtmlDocument(const QString &html, const QString &title)
{
    // Loaded and scaled while the document has no page size, which holds its layout back: it is
    // laid out once, whole, when it gets its page again, rather than again after every change.
    QTextDocument *doc = document();
    const QMarginsF margins = m_printer->contentMargins();
    // In page mode this is the text width between the content margins; otherwise it is INT_MAX, so
    // no width limit applies.
    const double widest = m_usePageMode
        ? m_printer->pageSizePixels().width() - margins.left() - margins.right()
        : 2147483647.0;
    doc->setPageSize(QSizeF(0, 0));
    setHtml(html);
    useFacesThatHoldStyledText(doc);
    doc->setMetaInformation(QTextDocument::DocumentTitle, title);
    scaleDocumentToResolutionWithin(doc, logicalDpiX(), logicalDpiY(), widest);
    // Gives the document a size again through the printer's layout, which starts the single
    // layout.
    updateDocumentGeometry();
    // The fitting to the screen and the page is part of loading: Undo starts from the document as
    // it opens.
    doc->clearUndoRedoStacks();
}

void ExtTextEdit::addImageResource(const QString &name, const QImage &image)
{
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
}

void ExtTextEdit::addPixmapResource(const QString &name, const QPixmap &pixmap)
{
    document()->addResource(QTextDocument::ImageResource, QUrl(name), pixmap);
}

void ExtTextEdit::addImageResources(const QMap<QUrl, QVariant> &images)
{
    for (auto it = images.constBegin(); it != images.constEnd(); ++it)
        document()->addResource(QTextDocument::ImageResource, it.key(), it.value());
}

// A null picture inserts nothing and adds no resource.
void ExtTextEdit::insertImageAtCursor(const QUrl &url, const QImage &image)
{
    if (image.isNull())
        return;
    document()->addResource(QTextDocument::ImageResource, url, image);
    QTextImageFormat format;
    // The name is the URL's string, so resourceImage, which rebuilds a QUrl from the name, finds
    // the same resource.
    format.setName(url.toString());
    // Storing the pixel size in the format lets imageSize answer without decoding the resource.
    format.setWidth(image.width());
    format.setHeight(image.height());
    textCursor().insertImage(format);
}

void ExtTextEdit::insertTextFile(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable file inserts nothing and reports nothing.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.read(maxDroppedTextBytes);
    // A zero byte at offset 10 keeps only the first 10 bytes, so binary data stops at its first
    // zero.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    textCursor().insertText(decodeDroppedText(bytes));
}

void ExtTextEdit::documentChanged()
{
    // Called on every text change, so it returns at once unless the shown document differs from
    // the one whose layout is hooked up.
    if (document() == m_connectedDocument)
        return;
    // A document that the editor no longer shows (and that lives on) no longer sizes the view.
    if (m_connectedDocument)
        disconnect(m_connectedDocument->documentLayout(), nullptr, this, nullptr);
    m_connectedDocument = document();
    QAbstractTextDocumentLayout *layout = m_connectedDocument->documentLayout();
    // UniqueConnection keeps repeated calls from stacking duplicate update connections on one
    // layout.
    connect(layout, &QAbstractTextDocumentLayout::update, this,
            &ExtTextEdit::updateDocumentGeometry, Qt::UniqueConnection);
    // The layout reports its height as it grows, and once more when it is done.
    connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](const QSizeF &size) { m_laidOutHeight = size.height(); });
    // The signal reports only later changes, so the current height is taken directly.
    m_laidOutHeight = layout->documentSize().height();
}

int ExtTextEdit::pageWidth() const
{
    // The page width in pixels is truncated to whole pixels.
    return int(m_printer->pageSizePixels().width());
}

double ExtTextEdit::pageHeight() const
{
    return m_printer->pageSizePixels().height();
}

void ExtTextEdit::updateDocumentGeometry()
{
    // In page mode the document gets the printer's page size. Otherwise it gets the editor's width
    // less the vertical scroll bar, with a height of -1.
    const QSizeF size = m_usePageMode ? m_printer->pageSizePixels()
                                      : QSizeF(width() - verticalScrollBar()->width(), -1);
    m_printer->layoutDocument(document(), size);
}

void ExtTextEdit::setUsePageMode(bool use)
{
    if (m_usePageMode == use)
        return;
    m_usePageMode = use;
    if (use) {
        setProperty("class", QStringLiteral("pagestexteditor"));
        viewport()->setStyleSheet(QStringLiteral("background: %1").arg(paperColor().name()));
        // The pages are paper in either theme: the text that names no colour of its own is in
        // the ink it prints with, not in the theme's text colour (light on the dark theme). The
        // editor's own rule outweighs the theme's rule for text edits.
        setStyleSheet(QStringLiteral("ExtTextEdit { color: %1; }").arg(inkColor().name()));
    } else {
        setProperty("class", QString());
        viewport()->setStyleSheet(QString());
        setStyleSheet(QString());
    }
    // The style sheets select on the class: make them look at it again.
    style()->unpolish(this);
    // Unpolishing and then polishing makes the style read the changed class property and style
    // sheets again.
    style()->polish(this);
    m_layoutPending = true;
    viewport()->update();
    // Page numbers follow the mode: turning page mode on shows them, and turning it off hides
    // them, whatever setShowPageNumbers set before.
    m_printer->setShowPageNumbers(use);
    viewport()->update();
}

void ExtTextEdit::setAddSpaceToBottom(bool addSpace)
{
    if (m_addSpaceToBottom == addSpace)
        return;
    m_addSpaceToBottom = addSpace;
    viewport()->update();
}

void ExtTextEdit::updateDocument()
{
    // Margins come first because they change the viewport height that the scroll range is computed
    // from.
    updateViewportMargins();
    updateScrollRange();
}

void ExtTextEdit::updateViewportMargins()
{
    if (!m_usePageMode) {
        setViewportMargins(0, 0, 0, 0);
        updateDocumentGeometry();
        return;
    }
    const int pw = pageWidth();
    const int ph = int(pageHeight());
    const int w = width();
    const int h = height();
    const qint64 pages = shownPages();
    int left = 0;
    int right = 0;
    // With a widget 1000 wide, a page 794 wide and a visible 17-pixel scroll bar, space =
    // 1000-1-794-17-2 = 186, split 93 and 93 to centre the page.
    if (pw < w - 1) {
        const int scrollBar = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
        const int space = w - 1 - pw - scrollBar - 2;
        left = space / 2;
        right = space - left;
    }
    int bottom = 10;
    // The page count is 64-bit, so ph * pages is computed without int overflow. With h = 1200, one
    // page 1123 high and no horizontal bar, bottom = 1200-1-1123-0-11 = 65. If the pages overfill
    // the view, a fixed 10 is used.
    if (h - ph * pages > 20) {
        const int scrollBar =
            horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
        bottom = int(h - 1 - ph * pages - scrollBar - 11);
    }
    setViewportMargins(left, 10, right, bottom);
    updateDocumentGeometry();
}

void ExtTextEdit::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    int maximum;
    if (m_usePageMode) {
        // Three pages 1123 high in an 800-pixel viewport give a maximum of 2569.
        maximum = nearest(shownPages() * pageHeight() - viewport()->height());
    } else {
        double extent = m_laidOutHeight - viewport()->height();
        // Lets the plain view scroll 800 pixels past the end of the text.
        if (m_addSpaceToBottom)
            extent += 800;
        maximum = nearest(extent);
    }
    maximum = std::max(maximum, 0);
    // An equal maximum is not set again; a change emits rangeChanged, which leads to
    // verticalScrollRangeChanged and a new margin pass.
    if (bar->maximum() != maximum)
        bar->setMaximum(maximum);
}

void ExtTextEdit::scrollChanged(int)
{
    hideResizeFrame();
}

void ExtTextEdit::verticalScrollRangeChanged(int, int upper)
{
    updateViewportMargins();
    // When the bar's value lies above the new upper bound, the range is recomputed from this
    // widget's own rule.
    if (verticalScrollBar()->value() > upper)
        updateScrollRange();
}

void ExtTextEdit::paintEvent(QPaintEvent *event)
{
    // Queued so that the range is set after this paint returns, from the height the layout has
    // reached by then.
    QTimer::singleShot(0, this, &ExtTextEdit::updateScrollRange);
    QTextEdit::paintEvent(event);
    // The page frames are drawn after the text, on the same viewport.
    drawPages();
}

void ExtTextEdit::drawPages()
{
    if (!m_usePageMode)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeManager::instance()->isDark();
    const QColor gap = dark ? QColor(0x46, 0x46, 0x46) : QColor(0xE6, 0xE6, 0xE6);
    const QPen outline(dark ? QColor(0x24, 0x24, 0x24) : QColor(0xC4, 0xC4, 0xC4), m_lineWidth);
    const QPen shadow1(dark ? QColor(0x34, 0x34, 0x34) : QColor(0xD4, 0xD4, 0xD4), m_lineWidth);
    const QPen shadow2(dark ? QColor(0x40, 0x40, 0x40) : QColor(0xE0, 0xE0, 0xE0), m_lineWidth);

    const int pw = pageWidth();
    const double ph = pageHeight();
    if (ph <= 0)
        return;
    const QMarginsF margins = m_printer->contentMargins();
    // Each page's gap above and below is its rounded content margin, capped at 4 pixels.
    const int gapAbove = std::min(nearest(margins.top()), 4);
    const int gapBelow = std::min(nearest(margins.bottom()), 4);
    const int gapHeight = gapAbove + gapBelow;
    const int scroll = verticalScrollBar()->value();
    const int pages = shownPages();
    const double lw = m_lineWidth;

    // Starts at the first page reaching the top of the view: a scroll of 2500 with pages 1000 high
    // gives i = 2 and y = -500.
    int i = int(scroll / ph);
    double y = ph * i - scroll;
    while (y < height()) {
        int top = int(y);
        // The first page has no gap above, and the last counted page has no gap below.
        if (i > 0)
            top += gapAbove;
        int bottom = int(y) + nearest(ph) - 1;
        if (i != pages - 1)
            bottom -= gapBelow;
        // The width pw + 3 matches the viewport width of pageWidth() + 3 that resizeEvent waits
        // for.
        const QRectF body(0, top, pw + 3 - 2 * lw, bottom - lw - top);
        m_printer->drawPageDecorations(&painter, body, margins, i + 1);
        // Fills the grey band between this page and the next, gapHeight rows deep, starting at the
        // page's bottom edge.
        painter.fillRect(QRect(QPoint(0, bottom), QPoint(pw + 3, bottom + gapHeight - 1)), gap);
        const double right = pw + 3 - 2 * lw;
        const QPolygonF frame(QVector<QPointF> { QPointF(right, top), QPointF(right, bottom - lw),
                                                 QPointF(0, bottom - lw), QPointF(0, top) });
        painter.setPen(outline);
        painter.drawPolyline(frame);
        const QPen *shadows[] = { &shadow1, &shadow2 };
        // Two shadow lines, offset by one and by two line widths, down the right side and, when
        // the gap has room, along the bottom.
        for (int s = 0; s < 2; ++s) {
            const double shift = (s + 1) * lw;
            painter.setPen(*shadows[s]);
            painter.drawLine(QPointF(right + shift, top + shift),
                             QPointF(right + shift, bottom - lw + shift));
            if (gapHeight > 1)
                painter.drawLine(QPointF(shift, bottom - lw + shift),
                                 QPointF(right + shift, bottom - lw + shift));
        }
        y += ph;
        ++i;
    }
}

void ExtTextEdit::resizeEvent(QResizeEvent *event)
{
    // Margins and scroll range are always refreshed, queued until this resize has finished.
    QTimer::singleShot(0, this, &ExtTextEdit::updateDocument);
    // QTextEdit's own resize handling runs once per pending layout, and only when the viewport is
    // the page width plus 3, e.g. 797 for a 794-pixel page. Other resizes skip it.
    if (m_layoutPending && viewport()->width() == pageWidth() + 3) {
        m_layoutPending = false;
        QTextEdit::resizeEvent(event);
    }
}

bool ExtTextEdit::event(QEvent *event)
{
    // Over the grey space around the pages the wheel still scrolls the pages.
    if (m_usePageMode && event->type() == QEvent::Wheel) {
        // In page mode every wheel event the editor itself receives is consumed and a copy is
        // posted to the viewport, with its position mapped into viewport coordinates.
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPointF pos = viewport()->mapFrom(this, wheel->position().toPoint());
        auto *copy = new QWheelEvent(pos, wheel->globalPosition(), wheel->pixelDelta(),
                                     wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                                     wheel->phase(), wheel->inverted(), wheel->source());
        QCoreApplication::postEvent(viewport(), copy);
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

bool ExtTextEdit::selectImageAt(int x, int y)
{
    // Viewport coordinates plus the scroll offsets give document coordinates; a fuzzy hit returns
    // the nearest position rather than failing between characters.
    const QPointF point(x + horizontalScrollBar()->value(), y + verticalScrollBar()->value());
    const int position = document()->documentLayout()->hitTest(point, Qt::FuzzyHit);
    if (position < 0)
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(position);
    bool found = false;
    // The cursor's format belongs to the character before it. If that is a picture, the picture
    // ends at the caret: width 100 and caret left 250 give a span of 150 to 250, and x = 200 is a
    // hit.
    const QTextCharFormat format = cursor.charFormat();
    if (format.isImageFormat()) {
        const int left = cursorRect(cursor).left();
        const int width = int(format.toImageFormat().width());
        const int from = cursor.atStart() ? left : left - width;
        found = x > from && x < from + width;
    }
    if (!found) {
        // Otherwise tries the character after the hit position.
        cursor.movePosition(QTextCursor::NextCharacter);
        found = cursor.charFormat().isImageFormat();
    }
    if (!found)
        return false;
    // In both cases, stepping back one character leaves the cursor directly in front of the
    // picture.
    if (cursor.position() > 0)
        cursor.movePosition(QTextCursor::PreviousCharacter);
    m_imageCursor = cursor;
    return true;
}

QTextFragment ExtTextEdit::currentImageFragment() const
{
    if (m_imageCursor.isNull())
        return QTextFragment();
    const int position = m_imageCursor.position();
    // Walks the fragments of the cursor's block for the picture fragment that holds the cursor
    // position; a null cursor yields an invalid fragment.
    for (auto it = m_imageCursor.block().begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position) && fragment.charFormat().isImageFormat())
            return fragment;
    }
    return QTextFragment();
}

QImage ExtTextEdit::resourceImage(const QTextImageFormat &format) const
{
    const QVariant resource =
        document()->resource(QTextDocument::ImageResource, QUrl(format.name()));
    // A resource may be stored as an image, a pixmap or raw bytes, which are decoded on each call;
    // any other type yields a null image.
    if (resource.userType() == QMetaType::QImage)
        return resource.value<QImage>();
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    if (resource.userType() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray());
    return QImage();
}

QSize ExtTextEdit::imageSize(const QTextImageFormat &format) const
{
    const QSize stated(int(format.width()), int(format.height()));
    // The stated size is used only when both sides are positive; a width with a height of 0 falls
    // back to the stored picture's size, and without one the stated size is returned as is.
    if (stated.width() > 0 && stated.height() > 0)
        return stated;
    const QImage image = resourceImage(format);
    if (!image.isNull())
        return image.size();
    return stated;
}

QRect ExtTextEdit::imageRect(const QTextCursor &cursor, const QTextImageFormat &format) const
{
    if (!format.isImageFormat())
        return QRect();
    const QTextBlock block = cursor.block();
    QTextLayout *layout = block.layout();
    if (!layout)
        return QRect();
    const QTextLine line = layout->lineForTextPosition(cursor.positionInBlock());
    if (!line.isValid())
        return QRect();
    const QSize size = imageSize(format);
    const double leading = line.leadingIncluded() && line.leading() >= 0 ? line.leading() : 0;
    const QRect caret = cursorRect(cursor);
    // The caret's top plus the line's ascent is the baseline, on which the picture stands: caret
    // top 40, ascent 110 and a 100-pixel picture give a top of 50.
    const int top = int(leading + caret.top() + line.ascent() - size.height());
    return QRect(QPoint(caret.left(), top), size);
}

void ExtTextEdit::hideResizeFrame()
{
    // Also ends any drag in progress.
    m_dragHandle = 0;
    m_frame->hide();
    viewport()->setCursor(Qt::IBeamCursor);
}

void ExtTextEdit::dragResize(const QPoint &pos)
{
    const int w = m_pressRect.width();
    const int h = m_pressRect.height();
    // A picture without width or height cannot keep a ratio.
    if (w <= 0 || h <= 0)
        return;
    const int dx = pos.x() - m_pressPoint.x();
    const int dy = pos.y() - m_pressPoint.y();
    // Corner handles derive the vertical change from the horizontal one, keeping the ratio. For a
    // 200x100 picture dragged 40 right at handle 6, k = 20, giving 240x120. Integer division
    // truncates toward zero. Edge handles move one side only.
    const int k = h * dx / w;
    int left = m_pressRect.left();
    int top = m_pressRect.top();
    int right = m_pressRect.right();
    int bottom = m_pressRect.bottom();
    switch (m_dragHandle) {
    case 1:
        left += dx;
        break;
    case 2:
        left += dx;
        top += k;
        break;
    case 3:
        top += dy;
        break;
    case 4:
        right += dx;
        // On the top-right handle, growing rightward raises the top edge.
        top -= k;
        break;
    case 5:
        right += dx;
        break;
    case 6:
        right += dx;
        bottom += k;
        break;
    case 7:
        bottom += dy;
        break;
    case 8:
        left += dx;
        bottom -= k;
        break;
    default:
        return;
    }
    // Normalizing keeps the rectangle valid when a side is dragged past the opposite one.
    const QRect rect = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
    m_frame->setGeometry(rect);
    // The frame's title shows the size, e.g. "240x120".
    m_frame->setWindowTitle(QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height()));
}

void ExtTextEdit::mouseMoveEvent(QMouseEvent *event)
{
    // While a drag is in progress, moves only reshape the frame and never reach the text.
    if (m_dragHandle != 0 && m_frame->isVisible()) {
        dragResize(event->localPos().toPoint());
        return;
    }
    const QPoint pos = event->pos();
    if (selectImageAt(pos.x(), pos.y())) {
        const QTextFragment fragment = currentImageFragment();
        const QTextImageFormat image =
            fragment.isValid() ? fragment.charFormat().toImageFormat() : QTextImageFormat();
        // Pictures whose format is underlined get no hover frame.
        if (fragment.isValid() && !image.fontUnderline()) {
            QTextCursor at(document());
            at.setPosition(fragment.position());
            m_frame->setGeometry(imageRect(at, image));
            m_frame->setWindowTitle(QString());
            m_frame->show();
            // The cursor takes the shape of the handle under the mouse, or the I-beam away from
            // the edges.
            viewport()->setCursor(handleCursor(handleAt(m_frame->geometry(), pos)));
            return;
        }
    }
    m_frame->hide();
    QTextEdit::mouseMoveEvent(event);
}

void ExtTextEdit::mousePressEvent(QMouseEvent *event)
{
    // A left press on an edge of a visible frame starts a drag. The press point and starting
    // rectangle are kept until release, and the event is not passed on, so the caret does not
    // move.
    if (event->button() == Qt::LeftButton && m_frame->isVisible() && m_dragHandle == 0) {
        const int handle = handleAt(m_frame->geometry(), event->pos());
        if (handle != 0) {
            m_pressPoint = event->pos();
            m_pressRect = m_frame->geometry();
            m_dragHandle = handle;
            viewport()->setCursor(handleCursor(handle));
            event->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}

void ExtTextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_frame->isVisible() && m_dragHandle != 0) {
        // The frame's final size becomes the picture's size before the frame is hidden; the base
        // handler still runs afterwards.
        setImageSize(m_frame->width(), m_frame->height());
        hideResizeFrame();
    }
    QTextEdit::mouseReleaseEvent(event);
}

void ExtTextEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click on a picture opens the size dialog instead of selecting text.
    if (selectImageAt(event->pos().x(), event->pos().y())) {
        setImageSize();
        return;
    }
    QTextEdit::mouseDoubleClickEvent(event);
}

void ExtTextEdit::leaveEvent(QEvent *event)
{
    // During a drag, the frame stays when the mouse leaves the widget.
    if (m_dragHandle == 0)
        hideResizeFrame();
    QTextEdit::leaveEvent(event);
}

void ExtTextEdit::keyPressEvent(QKeyEvent *event)
{
    // Typing can move the picture, so any key hides the frame.
    hideResizeFrame();
    QTextEdit::keyPressEvent(event);
}

void ExtTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Picture actions are offered only when the click lands on a picture; selectImageAt sets the
    // image cursor those actions work on.
    if (!selectImageAt(event->pos().x(), event->pos().y())) {
        QTextEdit::contextMenuEvent(event);
        return;
    }
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->addSeparator();
    menu->addAction(m_copyImageAction);
    menu->addAction(m_resizeAction);
    menu->exec(event->globalPos());
    // The menu is created for this single use and deleted once exec returns.
    delete menu;
}

void ExtTextEdit::setImageSize(int width, int height)
{
    const QTextFragment fragment = currentImageFragment();
    if (!fragment.isValid())
        return;
    QTextImageFormat format = fragment.charFormat().toImageFormat();
    // A negative width or height opens the dialog filled with the current size; cancelling leaves
    // the picture unchanged.
    if (width < 0 || height < 0) {
        const QSize size = imageSize(format);
        width = size.width();
        height = size.height();
        if (!ResizeImageDialog::getSize(this, width, height))
            return;
    }
    format.setWidth(width);
    format.setHeight(height);
    QTextCursor cursor(document());
    cursor.setPosition(fragment.position());
    cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
    // Replaces the format across the picture fragment's whole range; the copied format keeps the
    // picture's name, so its resource still resolves.
    cursor.setCharFormat(format);
}

void ExtTextEdit::resizeImage()
{
    setImageSize();
}

void ExtTextEdit::copyImageToClipboard()
{
    const QTextFragment fragment = currentImageFragment();
    if (!fragment.isValid())
        return;
    const QImage image = resourceImage(fragment.charFormat().toImageFormat());
    // The clipboard is not touched when no stored picture is found.
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

void ExtTextEdit::insertImage()
{
    const QString fileName = getOpenFileNameInLastDir(
        this, tr("Select an image"), QStringLiteral("."), tr("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    if (fileName.isEmpty())
        return;
    // A file that cannot be read as a picture gives a null image, which insertImageAtCursor
    // ignores.
    insertImageAtCursor(QUrl::fromLocalFile(fileName), QImage(fileName));
}

bool ExtTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    // Any URL is accepted here; URLs that are not local files are filtered out only when inserted.
    return source->hasImage() || source->hasUrls() || QTextEdit::canInsertFromMimeData(source);
}

void ExtTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (source->hasImage()) {
        // The counter is shared by every editor, so each dropped picture gets its own resource
        // name.
        const QUrl name(QStringLiteral("dropped_image_%1").arg(++s_droppedImages));
        insertImageAtCursor(name, qvariant_cast<QImage>(source->imageData()));
        return;
    }
    if (source->hasUrls()) {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QUrl &url : source->urls()) {
            const QString path = url.toLocalFile();
            // The suffix is compared in lower case against Qt's readable formats, so "photo.PNG"
            // counts as "png".
            const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
            if (!suffix.isEmpty() && formats.contains(suffix))
                insertImageAtCursor(url, QImage(path));
            else
                insertTextFile(path);
        }
        return;
    }
    QTextEdit::insertFromMimeData(source);
}
