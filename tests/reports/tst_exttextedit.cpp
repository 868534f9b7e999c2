// The paged text editor: its page view, resizing pictures with the mouse and the size dialog,
// dropped pictures and files, and printing onto a PDF printer.

#include "core/imageutils.h"
#include "reports/reportprinter.h"
#include "reports/ui/exttextedit.h"
#include "reports/ui/resizeimagedialog.h"
#include "reports/ui/rubberbandwidget.h"
#include "tests/reports/editortesttools.h"
#include "tests/widgets/fakedialogchooser.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCheckBox>
#include <QMimeData>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QTextImageFormat>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// Qt Test runs each private slot as a test in the order declared. A slot ending in _data supplies
// rows to the slot of the same name, and init and cleanup run around every test function.
class TestExtTextEdit : public QObject
{
    Q_OBJECT

private slots:
    // Gives every test function a fresh EditorTestEnvironment and fails it at once when that
    // environment is not valid.
    void init();
    // Drops the environment after each test, so files and state made through it do not reach the
    // next test.
    void cleanup();
    void pageViewIsAWhiteColumnOfA4Pages();
    void wheelOverTheGreyAreaScrollsThePages();
    void textScrollsPastItsEndOutsidePageMode();
    void dragResizesPicture_data();
    void dragResizesPicture();
    void underlinedPictureShowsNoFrame();
    void zeroWidthPictureIsNotDragResized();
    void keepRatioFollowsTheWidth();
    void cancelledSizeDialogChangesNothing();
    void insertedAndCopiedPicture();
    void droppedPicturesAreNumberedAcrossEditors();
    void droppedFiles_data();
    void droppedFiles();
    void largeDroppedTextIsBounded();
    void printsOntoAPdfPrinter();
    void loadedReportIsScaledAndReachesItsLastPage();

private:
    // An editor holding one picture of the given size (displayed at that size) after "Text ".
    std::unique_ptr<ExtTextEdit> editorWithPicture(int width, int height, bool underlined = false);
    // Moves the mouse over the picture so that the resize frame appears over it.
    static bool showFrameOver(ExtTextEdit *editor);
    // Reads only the first block and returns the first picture's stored width and height truncated
    // to int. It returns an empty QSize when that block holds no picture, which tests use to
    // assert that nothing was inserted.
    static QSize pictureSize(ExtTextEdit *editor);
    // Writes the file and pastes it into the editor as a dropped file would come.
    static bool pasteFile(ExtTextEdit *editor, const QString &path, const QByteArray &bytes)
    {
        // Fails on a failed open or a short write, so a paste is never tried with a partial file.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        // Closing flushes the bytes to disk before paste() reads the file back.
        file.close();
        auto *data = new QMimeData;
        data->setUrls({ QUrl::fromLocalFile(path) });
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        editor->paste();
        return true;
    }
    // A mouse move delivered straight to the widget (the platform's cursor is not involved).
    static void moveMouse(QWidget *widget, const QPoint &pos,
                          Qt::MouseButtons buttons = Qt::NoButton)
    {
        // The buttons argument marks the move as a drag when LeftButton is passed. The global
        // position is mapped from the local one so both coordinates agree.
        QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                         Qt::NoModifier);
        // sendEvent delivers synchronously, so the caller can check the frame on the very next
        // line.
        QApplication::sendEvent(widget, &move);
    }

    // Created in init and destroyed in cleanup, so it lives exactly as long as one test function.
    std::unique_ptr<EditorTestEnvironment> m_env;
};

void TestExtTextEdit::init()
{
    m_env = std::make_unique<EditorTestEnvironment>();
    QVERIFY(m_env->isValid());
}

void TestExtTextEdit::cleanup()
{
    m_env.reset();
}

// Builds a shown 700x500 editor so its layout exists. "Text " fills positions 0 to 4, so the
// picture is the character at position 5, which is where the selection below and showFrameOver
// look for it.
std::unique_ptr<ExtTextEdit> TestExtTextEdit::editorWithPicture(int width, int height,
                                                                bool underlined)
{
    auto editor = std::make_unique<ExtTextEdit>(QStringLiteral("pictures"));
    editor->resize(700, 500);
    editor->show();
    editor->insertPlainText(QStringLiteral("Text "));
    editor->insertImageAtCursor(QUrl(QStringLiteral("picture")),
                                EditorTestEnvironment::picture(width, height));
    if (underlined) {
        // As a picture inside a link is.
        QTextCursor cursor(editor->document());
        // Selects just the picture character, positions 5 to 6, and merges an underlined anchor
        // format onto it.
        cursor.setPosition(5);
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        QTextCharFormat link;
        link.setFontUnderline(true);
        link.setAnchor(true);
        link.setAnchorHref(QStringLiteral("https://example.org/"));
        cursor.mergeCharFormat(link);
    }
    return editor;
}

bool TestExtTextEdit::showFrameOver(ExtTextEdit *editor)
{
    // The cursor sits before the picture at position 5, which imageRect pairs with the picture's
    // format to find its box.
    QTextCursor cursor(editor->document());
    cursor.setPosition(5);
    QTextFragment fragment;
    // Keeps the last image fragment of the first block; with one picture that is the one inserted.
    for (auto it = editor->document()->begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            fragment = it.fragment();
    // Returns false when there is no picture, which also reads as "no frame shown".
    if (!fragment.isValid())
        return false;
    const QRect rect = editor->imageRect(cursor, fragment.charFormat().toImageFormat());
    moveMouse(editor->viewport(), rect.center());
    // Visibility is read straight after the synchronous move, so the frame must appear on that
    // single event.
    return editor->resizeFrame()->isVisible();
}

QSize TestExtTextEdit::pictureSize(ExtTextEdit *editor)
{
    for (auto it = editor->document()->begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isImageFormat())
            return QSize(int(format.toImageFormat().width()), int(format.toImageFormat().height()));
    }
    return QSize();
}

void TestExtTextEdit::pageViewIsAWhiteColumnOfA4Pages()
{
    ExtTextEdit editor(QStringLiteral("pageview"));
    // Replaces the document with one parented to the editor and then calls documentChanged, so the
    // editor works on the new document before page mode is set.
    editor.setDocument(new QTextDocument(&editor));
    editor.documentChanged();
    editor.setUsePageMode(true);
    editor.setHtml(PageTest::pagedHtml(3));
    editor.resize(1000, 1300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    // A4 at 96 dpi is 793.7 pixels wide: 793 plus the outline and two shadow lines.
    QTRY_COMPARE(editor.viewport()->width(), 796);
    QTRY_COMPARE(editor.viewport()->geometry().top(), 10);
    const int left = editor.viewport()->geometry().left();
    // The gap to the right ends at the vertical scroll bar. A difference of at most 3 pixels from
    // the left gap means the column is centred in the space left of the bar.
    const int right = editor.width() - editor.verticalScrollBar()->width()
        - editor.viewport()->geometry().right() - 1;
    QVERIFY2(qAbs(left - right) <= 3, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));

    // Samples one column through the middle of the grabbed viewport: white inside a page, grey
    // 0xE6 in the gap.
    const QImage view = editor.viewport()->grab().toImage();
    const int x = view.width() / 2;
    QCOMPARE(view.pixelColor(x, 100), QColor(Qt::white));
    // Between the first two pages: the page ends, a gap of 8 pixels, the next page begins.
    int y = 200;
    // Scans down from row 200 for the first pure gap grey; failing to find it within the image
    // fails the test.
    while (y < view.height() && view.pixelColor(x, y) != QColor(0xE6, 0xE6, 0xE6))
        ++y;
    QVERIFY(y < view.height());
    int gapEnd = y;
    // gapEnd becomes the first white row after the gap, the top of the next page.
    while (gapEnd < view.height() && view.pixelColor(x, gapEnd) != QColor(Qt::white))
        ++gapEnd;
    // The page's outline ends it (a one-pixel line, antialiased over two rows); below it the
    // gap, whose first rows carry the two shadow lines.
    int outline = y;
    // Walks upward until the row above is white, so outline is the first non-white row of the
    // page's bottom outline.
    while (view.pixelColor(x, outline - 1) != QColor(Qt::white))
        --outline;
    // The darkest row between the outline and the next page is taken as the first shadow line.
    int darkest = outline;
    for (int row = outline; row < gapEnd; ++row)
        if (view.pixelColor(x, row).lightness() < view.pixelColor(x, darkest).lightness())
            darkest = row;
    // Counts the rows strictly between that line and the next page. With darkest at 500 and gapEnd
    // at 509, that gives 509 - 500 - 1 = 8.
    QCOMPARE(gapEnd - darkest - 1, 8);
    // The two rows after the darkest hold the shadow, so every row from darkest + 3 down to the
    // next page must be plain gap grey.
    for (int row = darkest + 3; row < gapEnd; ++row)
        QCOMPARE(view.pixelColor(x, row), QColor(0xE6, 0xE6, 0xE6));
}

void TestExtTextEdit::wheelOverTheGreyAreaScrollsThePages()
{
    ExtTextEdit editor(QStringLiteral("wheel"));
    editor.setUsePageMode(true);
    editor.setHtml(PageTest::pagedHtml(3));
    editor.resize(1000, 600);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTRY_COMPARE(editor.viewport()->width(), 796);
    QCOMPARE(editor.verticalScrollBar()->value(), 0);
    // Left of the page column, outside the viewport.
    const QPoint grey(editor.viewport()->geometry().left() / 2, 300);
    // An angle delta of -120 is one wheel notch downward. It is sent to the editor itself, not to
    // the viewport.
    QWheelEvent wheel(grey, editor.mapToGlobal(grey), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&editor, &wheel);
    QVERIFY(wheel.isAccepted());
    // Polls, since the scroll may be applied after the event returns.
    QTRY_VERIFY(editor.verticalScrollBar()->value() > 0);
}

void TestExtTextEdit::textScrollsPastItsEndOutsidePageMode()
{
    ExtTextEdit editor(QStringLiteral("plain"));
    editor.resize(600, 400);
    editor.setPlainText(QStringLiteral("line\n").repeated(100));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Recomputed on every poll, because the document height and viewport height can change while
    // layout settles.
    const auto expected = [&editor] {
        return qRound(editor.document()->size().height() - editor.viewport()->height() + 800);
    };
    // Outside page mode the range reaches 800 pixels past the text. For example, with a 1700-pixel
    // document and a 398-pixel viewport the maximum is 1700 - 398 + 800 = 2102.
    QTRY_COMPARE(editor.verticalScrollBar()->maximum(), expected());

    editor.setAddSpaceToBottom(false);
    // Without the extra space the maximum is the plain difference between document and viewport
    // heights.
    QTRY_COMPARE(editor.verticalScrollBar()->maximum(), expected() - 800);
}

void TestExtTextEdit::dragResizesPicture_data()
{
    // from is an offset inside the 200x100 frame where the drag starts, by is the mouse movement,
    // and size is the expected frame and picture size.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QSize>("size");

    // Corners keep the aspect ratio, edges change one side.
    QTest::newRow("bottom-right corner") << QPoint(197, 97) << QPoint(50, 0) << QSize(250, 125);
    // On the right edge the vertical 30 is ignored: width 200 + 50 = 250, height stays 100.
    QTest::newRow("right edge") << QPoint(197, 50) << QPoint(50, 30) << QSize(250, 100);
    // On the bottom edge the horizontal 40 is ignored: height 100 + 20 = 120.
    QTest::newRow("bottom edge") << QPoint(100, 97) << QPoint(40, 20) << QSize(200, 120);
    // Moving the top-left corner right by 20 shrinks the width to 180, and the 2:1 ratio gives a
    // height of 90.
    QTest::newRow("top-left corner") << QPoint(2, 2) << QPoint(20, 0) << QSize(180, 90);
}

void TestExtTextEdit::dragResizesPicture()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, by);
    QFETCH(QSize, size);

    auto editor = editorWithPicture(200, 100);
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QVERIFY(showFrameOver(editor.get()));
    RubberBandWidget *frame = editor->resizeFrame();
    QCOMPARE(frame->size(), QSize(200, 100));

    QWidget *viewport = editor->viewport();
    // The frame's geometry is offset by from to get the drag start in viewport coordinates.
    const QPoint start = frame->geometry().topLeft() + from;
    // The hover comes first, so the frame knows which corner or edge is under the mouse before the
    // press.
    moveMouse(viewport, start);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    moveMouse(viewport, start + by, Qt::LeftButton);
    // The frame follows the drag live, before release, and its window title shows the size as
    // WIDTHxHEIGHT.
    QCOMPARE(frame->size(), size);
    QCOMPARE(frame->windowTitle(), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + by);
    // Only the release writes the new size into the picture's format in the document, and it hides
    // the frame.
    QCOMPARE(pictureSize(editor.get()), size);
    QVERIFY(!frame->isVisible());
}

void TestExtTextEdit::underlinedPictureShowsNoFrame()
{
    auto editor = editorWithPicture(200, 100, true);
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QVERIFY(!showFrameOver(editor.get()));
}

void TestExtTextEdit::zeroWidthPictureIsNotDragResized()
{
    auto editor = editorWithPicture(200, 100);
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QVERIFY(showFrameOver(editor.get()));
    RubberBandWidget *frame = editor->resizeFrame();
    // The picture's box has lost its width since the frame appeared.
    const QPoint corner = frame->geometry().bottomRight() - QPoint(2, 2);
    // Setting the width to 0 stands for a picture box that has lost its width. The drag must then
    // leave the picture alone.
    frame->setGeometry(QRect(frame->geometry().topLeft(), QSize(0, 100)));
    QWidget *viewport = editor->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, frame->geometry().topLeft());
    moveMouse(viewport, corner + QPoint(50, 0), Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, corner + QPoint(50, 0));
    // The height staying at 100 shows no resize was applied.
    QCOMPARE(pictureSize(editor.get()).height(), 100);
}

void TestExtTextEdit::keepRatioFollowsTheWidth()
{
    // A 400x300 picture, so the height is width * 3 / 4 while the ratio is kept, and the box
    // starts checked.
    ResizeImageDialog dialog(nullptr, 400, 300);
    QVERIFY(dialog.keepRatioCheck()->isChecked());
    dialog.widthSpin()->setValue(200);
    // Width 200 gives height 200 * 300 / 400 = 150.
    QCOMPARE(dialog.heightSpin()->value(), 150);

    // Off, the sides are free; on again, the height follows the width once more.
    dialog.keepRatioCheck()->setChecked(false);
    dialog.widthSpin()->setValue(100);
    QCOMPARE(dialog.heightSpin()->value(), 150);
    dialog.keepRatioCheck()->setChecked(true);
    // Re-checking recomputes the height from the current width: 100 * 300 / 400 = 75.
    QCOMPARE(dialog.heightSpin()->value(), 75);
    dialog.heightSpin()->setValue(30);
    // With the ratio kept the width also follows the height: 30 * 400 / 300 = 40.
    QCOMPARE(dialog.widthSpin()->value(), 40);
}

void TestExtTextEdit::cancelledSizeDialogChangesNothing()
{
    auto editor = editorWithPicture(200, 100);
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QVERIFY(showFrameOver(editor.get()));
    bool offered = false;
    // resizeImage blocks in the modal dialog's event loop. A zero-delay timer therefore fires
    // inside that loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [&offered] {
        auto *dialog = qobject_cast<ResizeImageDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Records whether the dialog opened with the picture's current 200x100. The width change
        // that follows must be discarded by reject.
        offered = dialog->widthSpin()->value() == 200 && dialog->heightSpin()->value() == 100;
        dialog->widthSpin()->setValue(20);
        dialog->reject();
    });
    // offered stays false if no ResizeImageDialog was open when the timer fired, which fails the
    // next check.
    editor->resizeImage();
    QVERIFY(offered);
    QCOMPARE(pictureSize(editor.get()), QSize(200, 100));

    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<ResizeImageDialog *>(QApplication::activeModalWidget())) {
            dialog->widthSpin()->setValue(20);
            dialog->accept();
        }
    });
    editor->resizeImage();
    // Accepting with width 20 while the ratio is kept gives 20x10 from the 2:1 picture.
    QCOMPARE(pictureSize(editor.get()), QSize(20, 10));
}

void TestExtTextEdit::insertedAndCopiedPicture()
{
    FakeDialogChooser chooser;
    const QString file = m_env->filePath(QStringLiteral("photo.png"));
    QVERIFY(EditorTestEnvironment::picture(64, 48).save(file));
    ExtTextEdit editor(QStringLiteral("insert"));
    // With no file name queued, insertImage inserts nothing, as the empty size below checks.
    chooser.nextFileName.clear();
    editor.insertImage();
    QCOMPARE(pictureSize(&editor), QSize());
    chooser.nextFileName = file;
    editor.insertImage();
    // The chooser records each caption it was shown, and the last one must be the image prompt.
    QCOMPARE(chooser.captions.last(), QStringLiteral("Select an image"));
    QCOMPARE(pictureSize(&editor), QSize(64, 48));

    // Shown smaller, copied at its own size.
    QTextCursor cursor(editor.document());
    // The document holds only the picture, so position 0 is just before it and the cursor
    // rectangle gives its left edge.
    cursor.setPosition(0);
    editor.setTextCursor(cursor);
    editor.resize(400, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Two pixels right of that edge, at mid-height, lies inside the picture. selectImageAt must
    // report a hit there for setImageSize to act on it.
    QVERIFY(editor.selectImageAt(editor.cursorRect(cursor).left() + 2,
                                 editor.cursorRect(cursor).center().y()));
    editor.setImageSize(32, 24);
    QCOMPARE(pictureSize(&editor), QSize(32, 24));
    editor.copyImageToClipboard();
    // The clipboard gets the picture at its stored 64x48, not at the 32x24 it is shown at.
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(64, 48));
}

void TestExtTextEdit::droppedPicturesAreNumberedAcrossEditors()
{
    // Pasting takes the same road as dropping.
    ExtTextEdit first(QStringLiteral("first"));
    ExtTextEdit second(QStringLiteral("second"));
    // One mime data object holding a 10x10 image is pasted into both editors.
    auto *data = new QMimeData;
    data->setImageData(EditorTestEnvironment::picture(10, 10));
    QGuiApplication::clipboard()->setMimeData(data);
    QVERIFY(first.canPaste());
    first.paste();
    second.paste();
    // The closing quote in the search string matches the name exactly, so a longer number such as
    // dropped_image_10 would not count.
    QCOMPARE(first.document()->toHtml().count(QStringLiteral("dropped_image_1\"")), 1);
    // The second editor gets the next number, so the count is not kept per editor.
    QCOMPARE(second.document()->toHtml().count(QStringLiteral("dropped_image_2\"")), 1);
    QCOMPARE(pictureSize(&second), QSize(10, 10));
    // The pasted image must also be reachable as a resource under the name stored in the picture's
    // format.
    QVERIFY(!second
                 .resourceImage(QTextImageFormat(
                     second.document()->begin().begin().fragment().charFormat().toImageFormat()))
                 .isNull());
}

void TestExtTextEdit::droppedFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("picture");

    // PNG bytes are encoded in memory; the inner scope closes the buffer before png is used in the
    // rows.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        EditorTestEnvironment::picture(30, 20).save(&buffer, "PNG");
    }
    // A suffix in capitals must still be recognised as a picture, which is expected to be 30x20.
    QTest::newRow("picture suffix in capitals") << "shot.PNG" << png << QString() << true;
    // The literal is split so that the following e, a hex digit, is not read as part of the last
    // escape. The same applies to the Latin-1 row.
    QTest::newRow("UTF-8 text") << "notes.txt"
                                << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                              "e")
                                << "Grüße" << false;
    // The same text in a single-byte encoding must decode to the same result as the UTF-8 row.
    QTest::newRow("Latin-1 text") << "old.txt"
                                  << QByteArray("Gr\xfc\xdf"
                                                "e")
                                  << "Grüße" << false;
    // The length 12 is given explicitly because building from a plain char pointer would stop at
    // the zero byte.
    QTest::newRow("text ends at a zero byte")
        << "cut.txt" << QByteArray("before\0after", 12) << "before" << false;
    QTest::newRow("no suffix") << "README" << QByteArray("plain") << "plain" << false;
}

void TestExtTextEdit::droppedFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, picture);

    ExtTextEdit editor(QStringLiteral("drops"));
    QVERIFY(pasteFile(&editor, m_env->filePath(fileName), bytes));
    // Removing the object replacement characters that stand for pictures makes a picture-only drop
    // compare equal to the empty expected text.
    QCOMPARE(editor.toPlainText().remove(QChar::ObjectReplacementCharacter), text);
    QCOMPARE(pictureSize(&editor), picture ? QSize(30, 20) : QSize());
}

void TestExtTextEdit::largeDroppedTextIsBounded()
{
    ExtTextEdit editor(QStringLiteral("drops"));
    // Writes 4096 bytes more than the limit.
    QVERIFY(pasteFile(&editor, m_env->filePath(QStringLiteral("large.txt")),
                      QByteArray(ExtTextEdit::maxDroppedTextBytes + 4096, 'a')));
    // The letters are single-byte, so a character count equal to the limit shows the text was cut
    // exactly at the byte bound.
    QCOMPARE(editor.toPlainText().size(), int(ExtTextEdit::maxDroppedTextBytes));
}

void TestExtTextEdit::printsOntoAPdfPrinter()
{
    ExtTextEdit editor(QStringLiteral("printing"));
    editor.setUsePageMode(true);
    editor.setHtml(PageTest::pagedHtml(3));
    // Lays the document out in pages first, so pageCount reports pages and not the count before
    // layout.
    editor.updateDocumentGeometry();
    QCOMPARE(editor.pageCount(), 3);

    const QString pdf = m_env->filePath(QStringLiteral("printed.pdf"));
    // A full-page A4 PDF printer at high resolution; the output file must be non-empty after
    // printing.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    editor.print(&printer);
    QVERIFY(QFileInfo(pdf).size() > 0);

    // Returns an empty string when the PDF is a numbered A4 document of 3 pages, and otherwise
    // text describing what differs.
    const QString problem = EditorTestEnvironment::numberedA4Pdf(pdf, 3);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A report as the report window loads it: its pictures and tables, sized in points, come out at
// the screen's resolution with no table wider than the page inside its margins, as the same
// document loaded and scaled at once has them; and the page view, which lays a long document out
// in steps on its own, ends up with every page, the last one included, in reach of its scroll bar.
void TestExtTextEdit::loadedReportIsScaledAndReachesItsLastPage()
{
    ExtTextEdit editor(QStringLiteral("report"));
    editor.setDocument(new QTextDocument(&editor));
    editor.documentChanged();
    editor.setUsePageMode(true);
    // The resource is 40x20 pixels, but the HTML below asks for 72x36 points, so the expected size
    // comes from the points and not from the image.
    editor.addImageResource(QStringLiteral("mark.png"), EditorTestEnvironment::picture(40, 20));
    editor.resize(1000, 700);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTRY_COMPARE(editor.viewport()->width(), 796);

    const QString html =
        QStringLiteral("<p>Mark <img src=\"mark.png\" width=\"72\" height=\"36\"></p>"
                       "<table width=\"100\"><tr><td>fixed</td></tr></table>"
                       "<table width=\"100%\"><tr><td>whole</td></tr></table>")
        + PageTest::pagedHtml(40) + QStringLiteral("<p>The end</p>");
    editor.setHtmlDocument(html, QStringLiteral("Conclusions"));
    QTextDocument *document = editor.document();
    // Fitting the pictures and tables to the screen is part of loading: nothing to undo.
    QVERIFY(!document->isUndoAvailable());
    QCOMPARE(document->metaInformation(QTextDocument::DocumentTitle),
             QStringLiteral("Conclusions"));

    // A reference document built by hand: same font, page size and root-frame margins, then scaled
    // to the screen's resolution. The loaded document must match its HTML exactly.
    QTextDocument expected;
    expected.setDefaultFont(document->defaultFont());
    expected.setPageSize(editor.printer()->pageSizePixels());
    expected.setHtml(html);
    expected.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Conclusions"));
    QTextFrameFormat root = expected.rootFrame()->frameFormat();
    const QMarginsF margins = editor.printer()->contentMargins();
    root.setLeftMargin(margins.left());
    root.setTopMargin(margins.top());
    root.setRightMargin(margins.right());
    root.setBottomMargin(margins.bottom());
    expected.rootFrame()->setFrameFormat(root);
    scaleDocumentToResolution(&expected, editor.logicalDpiX(), editor.logicalDpiY(), true);
    // Lists picture sizes in block order, then the widths of top-level tables with -1 as a
    // placeholder height, so both fit one list.
    const auto sizes = [](const QTextDocument *doc) {
        QList<QSizeF> found;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                    found << QSizeF(image.width(), image.height());
                }
        for (QTextFrame *frame : doc->rootFrame()->childFrames())
            if (auto *table = qobject_cast<QTextTable *>(frame))
                found << QSizeF(table->format().width().rawValue(), -1);
        return found;
    };
    const double dpi = editor.logicalDpiX();
    const double page =
        editor.printer()->pageSizePixels().width() - margins.left() - margins.right();
    // 72 points is one inch, so the picture is dpi by dpiY / 2 pixels. A 100-point table is 100 *
    // dpi / 72, and the percentage table is capped at the page's content width.
    QCOMPARE(sizes(document),
             (QList<QSizeF> { QSizeF(dpi, editor.logicalDpiY() / 2), QSizeF(100 * dpi / 72, -1),
                              QSizeF(qMin(1000 * dpi / 72, page), -1) }));
    QCOMPARE(document->toHtml(), expected.toHtml());
    QCOMPARE(expected.pageCount(), 40);

    QScrollBar *bar = editor.verticalScrollBar();
    const double pageHeight = editor.printer()->pageSizePixels().height();
    // The scroll range covers every page. For example, 40 pages of 1123 pixels with a 700-pixel
    // viewport give 44920 - 700 = 44220. The check polls because the page view lays out in steps.
    QTRY_COMPARE(bar->maximum(),
                 qRound(expected.pageCount() * pageHeight - editor.viewport()->height()));
    QCOMPARE(editor.pageCount(), expected.pageCount());
    // The top of the last page, where its text begins.
    const int lastPage = qRound((expected.pageCount() - 1) * pageHeight);
    QVERIFY(lastPage <= bar->maximum());
    bar->setValue(lastPage);
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    const QRect last = editor.cursorRect(end);
    QVERIFY2(last.top() >= 0 && last.bottom() < editor.viewport()->height(),
             qPrintable(QStringLiteral("%1..%2").arg(last.top()).arg(last.bottom())));
}

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(TestExtTextEdit)
#include "tst_exttextedit.moc"
