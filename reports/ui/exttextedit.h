#pragma once

// The rich-text editor of report documents. Besides plain editing it shows the document as a
// column of paper pages (page mode) decorated exactly as they print, and lets the user insert,
// drop, resize and copy pictures inside the text. Its report printer, named after the document,
// keeps the page settings of that name and does the printing. GUI thread only.

#include <QMap>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QVariant>

class PageItem;
class QAction;
class QPagedPaintDevice;
class QTextDocument;
class QTextFragment;
class QTextImageFormat;
class ReportPrinter;
class RubberBandWidget;

class ExtTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    // A dropped file that is no picture goes in as text of at most this many bytes.
    static constexpr qint64 maxDroppedTextBytes = 1048576;

    explicit ExtTextEdit(const QString &name, QWidget *parent = nullptr);
    ~ExtTextEdit() override;

    ReportPrinter *printer() const { return m_printer; }
    PageItem *block(const QString &name) const;
    // Pages are 1-based; 0 and 0 print every page.
    void print(QPagedPaintDevice *device, int fromPage = 0, int toPage = 0,
               bool lastPageFirst = false, int copies = 1, bool collate = false);

    void setPageMargins(const QMarginsF &marginsMm);
    void setPaperSize(int pageSizeId);
    int paperSize() const;
    QString paperSizeName() const;
    QSizeF paperSizeMM() const;
    QMarginsF pageMargins() const;
    bool showPageNumbers() const;
    int pageNumbersAlignment() const;
    int pageNumbersFontSize() const;
    bool usePageMode() const { return m_usePageMode; }
    bool addSpaceToBottom() const { return m_addSpaceToBottom; }
    int pageCount() const;

    // Loads the HTML, keeps the title as the document's title and scales its pictures and fixed
    // table widths to this screen's resolution.
    void setHtmlDocument(const QString &html, const QString &title);
    void addImageResource(const QString &name, const QImage &image);
    void addPixmapResource(const QString &name, const QPixmap &pixmap);
    void addImageResources(const QMap<QUrl, QVariant> &images);
    // Inserts a non-null picture at the text cursor at its own pixel size, kept under url.
    void insertImageAtCursor(const QUrl &url, const QImage &image);
    // Inserts the file's text (bounded, up to its first zero byte) at the text cursor.
    void insertTextFile(const QString &fileName);

    // The resize frame over the picture under the mouse (for tests and the window).
    RubberBandWidget *resizeFrame() const { return m_frame; }
    // Finds the picture at (x, y) of the viewport and places the image cursor in front of it.
    bool selectImageAt(int x, int y);
    // The picture fragment at the image cursor; invalid when there is none.
    QTextFragment currentImageFragment() const;
    // Sets the displayed size of the picture at the image cursor; a negative size asks for one.
    void setImageSize(int width = -1, int height = -1);
    // The stored picture of an image format (its resource), null when there is none.
    QImage resourceImage(const QTextImageFormat &format) const;
    QSize imageSize(const QTextImageFormat &format) const;
    QRect imageRect(const QTextCursor &cursor, const QTextImageFormat &format) const;

public slots:
    void resizeImage();
    void copyImageToClipboard();
    void scrollChanged(int value);
    void verticalScrollRangeChanged(int lower, int upper);
    void documentChanged();
    void updateDocumentGeometry();
    void insertImage();
    void setUsePageMode(bool use);
    void setAddSpaceToBottom(bool addSpace);
    void setShowPageNumbers(bool show);
    void setPageNumbersAlignment(int align);
    void setPageNumbersFontSize(int size);
    void updateDocument();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void updateViewportMargins();
    void updateScrollRange();
    void drawPages();
    void dragResize(const QPoint &pos);
    void hideResizeFrame();
    int pageWidth() const;
    // The pages the view lays out: the document's count, at least one.
    int shownPages() const;
    double pageHeight() const;

    QTextCursor m_imageCursor;
    QAction *m_resizeAction = nullptr;
    QAction *m_copyImageAction = nullptr;
    RubberBandWidget *m_frame = nullptr;
    int m_dragHandle = 0;
    QPoint m_pressPoint;
    QRect m_pressRect { QPoint(0, 0), QPoint(-1, -1) };
    QPointer<QTextDocument> m_connectedDocument;
    bool m_usePageMode = false;
    bool m_addSpaceToBottom = true;
    bool m_layoutPending = true;
    double m_lineWidth = 1;
    // The document's height as far as its layout has come (it lays long documents out in steps).
    double m_laidOutHeight = 0;
    ReportPrinter *m_printer = nullptr;
};
