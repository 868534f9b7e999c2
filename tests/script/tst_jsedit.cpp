/*
 * Drives a shown JSEdit through its public setters, mouse presses and wheel events, then checks
 * the results on its sidebar child, its extra selections, the visibility of its blocks and its
 * font. Each test function gets a fresh 400 by 300 editor from init with a pinned font, and
 * cleanup deletes it, so no editor state carries from one test to the next. Text goes in through
 * the setText helper, which also calls updateSidebar so the sidebar's width and lines list match
 * the new blocks before a test reads them. Expected pixel sizes are worked out from QFontMetrics
 * of the editor's own font rather than written as fixed numbers.
 */
#include "script/ui/jsblockdata.h"
#include "script/ui/jsedit.h"
#include "script/ui/sidebarwidget.h"

#include <QtTest>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// The editor asks for "Courier New" and takes what the system answers; the tests pin one font
// and measure with the editor's own metrics.
QFont pinnedFont(int pointSize = 10)
{
    // Only the family is pinned here; the point size defaults to 10, which shiftCtrlWheelScrolls
    // expects to find unchanged after its wheel event.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(pointSize);
    return font;
}

// Gives count lines holding 0 to count - 1 joined by newlines, so the document gets exactly count
// blocks; lines(1) is the single line "0".
QString lines(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::number(i);
    return list.join(QLatin1Char('\n'));
}

} // namespace

// Each behaviour has its own slot, and the _data slots feed rows to the slot of the same name; the
// editor is rebuilt before every row.
class TestJSEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void numberColumnGrowsWithBlockCount_data();
    void numberColumnGrowsWithBlockCount();
    void sideBarSwitches();
    void clickFoldsAndUnfolds();
    void clickOutsideAnArrowDoesNothing_data();
    void clickOutsideAnArrowDoesNothing();
    void foldRegions_data();
    void foldRegions();
    void braceMatching_data();
    void braceMatching();
    void readOnlyEditorHasNoSelections();
    void zoom_data();
    void zoom();
    void shiftCtrlWheelScrolls();
    void settingAPropertyAlwaysNotifies_data();
    void settingAPropertyAlwaysNotifies();
    void textWrapSwitch();

private:
    void setText(const QString &text);
    // Looks the sidebar up among the editor's children on every call instead of keeping a pointer;
    // findChild returns null if there is none.
    SidebarWidget *sidebar() const { return edit->findChild<SidebarWidget *>(); }
    QList<int> selectionsIn(const QColor &color) const;

    // Created in init and deleted in cleanup around each test function and each data row.
    JSEdit *edit = nullptr;
};

void TestJSEdit::init()
{
    edit = new JSEdit;
    edit->setFont(pinnedFont());
    edit->resize(400, 300);
    // The editor is shown and exposed so that sizes, isVisible on the sidebar and grabbed pixels
    // come from a real layout; a child of a hidden widget reports isVisible as false.
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    // The highlighter's first pass over the document is posted: deliver it, as the event loop
    // of the running program does, so that text set from now on is highlighted at once.
    QCoreApplication::sendPostedEvents();
}

void TestJSEdit::cleanup()
{
    delete edit;
    edit = nullptr;
}

void TestJSEdit::setText(const QString &text)
{
    edit->setPlainText(text);
    // Called right after setting the text so the sidebar's width and lines list belong to the new
    // blocks when the test reads them.
    edit->updateSidebar();
}

// Collects, in list order, the start positions of the extra selections whose background is color.
// If any such selection is not exactly one character wide, the whole result becomes {-1}, which no
// expected list in the tests equals, so a wrongly sized brace highlight fails the comparison.
QList<int> TestJSEdit::selectionsIn(const QColor &color) const
{
    QList<int> positions;
    const auto selections = edit->extraSelections();
    // Index 0 is skipped: it is the full-width current-line selection, which braceMatching checks
    // on its own.
    for (int i = 1; i < selections.size(); ++i) {
        if (selections.at(i).format.background().color() == color) {
            const QTextCursor &cursor = selections.at(i).cursor;
            if (cursor.selectionEnd() - cursor.selectionStart() != 1)
                return { -1 };
            positions << cursor.selectionStart();
        }
    }
    return positions;
}

void TestJSEdit::numberColumnGrowsWithBlockCount_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("digits");
    // The number column gains a 'w' only once the block count passes a power of ten: 10 blocks fit
    // in 2, 11 need 3, 100 fit in 3, 101 need 4, and the single block already takes 2.
    QTest::newRow("empty") << 1 << 2;
    QTest::newRow("10") << 10 << 2;
    QTest::newRow("11") << 11 << 3;
    QTest::newRow("100") << 100 << 3;
    QTest::newRow("101") << 101 << 4;
}

void TestJSEdit::numberColumnGrowsWithBlockCount()
{
    QFETCH(int, blocks);
    QFETCH(int, digits);
    setText(lines(blocks));
    // The block count equals the line count, so lines() leaves no trailing empty block.
    QCOMPARE(edit->blockCount(), blocks);
    const QFontMetrics metrics(edit->font());
    const int w = metrics.horizontalAdvance(QLatin1Char('w'));
    // The fold column is the larger of one 'w' advance and the line spacing; for 11 blocks the
    // whole sidebar is then expected to be 3 * w + fold wide.
    const int fold = std::max(w, metrics.lineSpacing());
    QCOMPARE(sidebar()->foldColumnWidth, fold);
    QCOMPARE(sidebar()->width(), digits * w + fold);
    // The text viewport begins right after the frame plus the full sidebar width, so text and
    // sidebar never overlap.
    QCOMPARE(edit->viewport()->x(), edit->frameWidth() + sidebar()->width());
    QVERIFY(sidebar()->isVisible());
    // Sidebar numbers are 1-based, even though lines() writes "0" on the first line.
    QCOMPARE(sidebar()->lines.first().number, 1);
}

void TestJSEdit::sideBarSwitches()
{
    setText(lines(20));
    // With both numbers and folding off, the sidebar hides, takes no width, and the viewport sits
    // directly after the frame.
    edit->setLineNumbersVisible(false);
    edit->setCodeFoldingEnabled(false);
    QVERIFY(!sidebar()->isVisible());
    QCOMPARE(sidebar()->width(), 0);
    QCOMPARE(edit->viewport()->x(), edit->frameWidth());

    // Folding alone leaves only the fold column, so the whole sidebar width equals
    // foldColumnWidth.
    edit->setCodeFoldingEnabled(true);
    const QFontMetrics metrics(edit->font());
    const int fold = std::max(metrics.horizontalAdvance(QLatin1Char('w')), metrics.lineSpacing());
    QVERIFY(sidebar()->isVisible());
    QCOMPARE(sidebar()->foldColumnWidth, fold);
    QCOMPARE(sidebar()->width(), fold);
    QCOMPARE(edit->viewport()->x(), edit->frameWidth() + fold);

    edit->setLineNumbersVisible(true);
    edit->setCodeFoldingEnabled(false);
    QCOMPARE(sidebar()->foldColumnWidth, 0);
    // Numbers alone for 20 blocks take 3 'w' advances, as the 11 to 100 rows of
    // numberColumnGrowsWithBlockCount do, and the fold column shrinks to 0.
    QCOMPARE(sidebar()->width(), 3 * metrics.horizontalAdvance(QLatin1Char('w')));
    for (const SidebarLine &line : qAsConst(sidebar()->lines))
        QVERIFY(!line.foldable);
}

void TestJSEdit::clickFoldsAndUnfolds()
{
    setText("{\nplain\n}");
    QVERIFY(edit->isFoldable(1));
    QVERIFY(!edit->isFoldable(2));
    SidebarWidget *bar = sidebar();
    QCOMPARE(bar->lines.size(), 3);
    QVERIFY(bar->lines.at(0).foldable);
    QVERIFY(!bar->lines.at(0).folded);
    // The rightmost sidebar pixel at half a line below the first line's top, inside the fold
    // column; clickOutsideAnArrowDoesNothing shows that the line's top pixel row does not count as
    // the arrow.
    const QPoint onArrow(bar->width() - 1,
                         bar->lines.at(0).top + bar->fontMetrics().lineSpacing() / 2);

    // A square of side foldColumnWidth at the right end of the sidebar, starting at the line's
    // top; its first grab is the unfolded arrow image later grabs are compared with.
    const QRect arrowCell(bar->width() - bar->foldColumnWidth, bar->lines.at(0).top,
                          bar->foldColumnWidth, bar->foldColumnWidth);
    const QImage downArrow = bar->grab(arrowCell).toImage();
    // The arrow is painted in its colour on the white fold column.
    QVERIFY(downArrow.pixelColor(arrowCell.width() / 2, arrowCell.height() / 2).red() < 255);

    // A press alone folds: the body hides, the closing "}" stays visible, the sidebar drops the
    // hidden line and keeps the real number 3 for the next one.
    QTest::mousePress(bar, Qt::LeftButton, {}, onArrow);
    QVERIFY(edit->isFolded(1));
    QVERIFY(bar->grab(arrowCell).toImage() != downArrow);
    QVERIFY(!edit->document()->findBlockByNumber(1).isVisible());
    QVERIFY(edit->document()->findBlockByNumber(2).isVisible());
    QCOMPARE(bar->lines.size(), 2);
    QVERIFY(bar->lines.at(0).folded);
    QCOMPARE(bar->lines.at(1).number, 3);

    // A second press on the same point unfolds, and the arrow is painted pixel for pixel as
    // before.
    QTest::mousePress(bar, Qt::LeftButton, {}, onArrow);
    QVERIFY(!edit->isFolded(1));
    QVERIFY(edit->document()->findBlockByNumber(1).isVisible());
    QCOMPARE(bar->lines.size(), 3);
    QVERIFY(!bar->lines.at(0).folded);
    QCOMPARE(bar->grab(arrowCell).toImage(), downArrow);
}

void TestJSEdit::clickOutsideAnArrowDoesNothing_data()
{
    QTest::addColumn<bool>("topRow");
    QTest::newRow("top pixel row of the line") << true;
    QTest::newRow("left of the fold column") << false;
}

void TestJSEdit::clickOutsideAnArrowDoesNothing()
{
    QFETCH(bool, topRow);
    // The leading "x;" line makes the brace line the second sidebar entry, so its top is not the
    // sidebar's top edge.
    setText("x;\n{\nplain\n}");
    QVERIFY(edit->isFoldable(2));
    SidebarWidget *bar = sidebar();
    const SidebarLine line = bar->lines.at(1);
    const int middle = line.top + bar->fontMetrics().lineSpacing() / 2;
    // Either the line's top pixel row at the right edge, or the leftmost pixel of the fold cell at
    // mid-line; a press at either must not fold.
    const QPoint pos = topRow ? QPoint(bar->width() - 1, line.top)
                              : QPoint(bar->width() - bar->foldColumnWidth, middle);
    QTest::mousePress(bar, Qt::LeftButton, {}, pos);
    QVERIFY(!edit->isFolded(2));
    QVERIFY(edit->document()->findBlockByNumber(2).isVisible());
}

void TestJSEdit::foldRegions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("foldable");

    // line is 1-based. A "{" whose partner lies two or more lines below folds; a pair with no line
    // between, a pair closed on its own line even if another brace reopens after it, braces in
    // strings or regular expressions, and an unmatched "{" do not, and a line past the end just
    // reports false.
    QTest::newRow("brace, line, brace") << "{\nplain\n}" << 1 << true;
    QTest::newRow("pair on two lines") << "{\n}" << 1 << false;
    QTest::newRow("pair on one line") << "{ x }\ny\n}" << 1 << false;
    QTest::newRow("} else { closing on the next line") << "if (a) {\n} else {\n}" << 2 << false;
    QTest::newRow("} else { over a body") << "if (a) {\nx;\n} else {\ny;\n}" << 3 << true;
    QTest::newRow("closed and reopened on one line") << "if (a) { x; } else {\ny;\n}" << 1 << false;
    QTest::newRow("division before the brace") << "if (a / b > 1) {\nx;\n}" << 1 << true;
    QTest::newRow("brace in a string") << "x = \"{\";\ny;\n}" << 1 << false;
    QTest::newRow("brace in a regular expression") << "x = /{/;\ny;\n}" << 1 << false;
    QTest::newRow("unmatched") << "{\nx\ny" << 1 << false;
    QTest::newRow("nested inner") << "{\n{\nx\n}\n}" << 2 << true;
    QTest::newRow("line outside the document") << "{\nplain\n}" << 7 << false;
}

void TestJSEdit::foldRegions()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(bool, foldable);
    setText(text);
    QCOMPARE(edit->isFoldable(line), foldable);
    const int blocks = edit->blockCount();
    // fold is called on every row: for a line that cannot fold it must hide nothing and leave
    // isFolded false, and unfold must show every block again without changing the count.
    edit->fold(line);
    int hidden = 0;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        hidden += block.isVisible() ? 0 : 1;
    QCOMPARE(hidden > 0, foldable);
    QCOMPARE(edit->isFolded(line), foldable);
    edit->unfold(line);
    QCOMPARE(edit->blockCount(), blocks);
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        QVERIFY(block.isVisible());
}

void TestJSEdit::braceMatching_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QList<int>>("match");
    QTest::addColumn<QList<int>>("error");

    // cursor is a 0-based position. match lists brace starts in selection order, the brace next to
    // the cursor first and then its partner: "{ x }" gives {0, 4} from before the "{" and {4, 0}
    // from after the "}". Between "}{" both neighbours are matched, the following "{" (2 with 3)
    // before the preceding "}" (1 with 0).
    QTest::newRow("before an opening brace")
        << "{ x }" << 0 << QList<int> { 0, 4 } << QList<int> {};
    QTest::newRow("after a closing brace") << "{ x }" << 5 << QList<int> { 4, 0 } << QList<int> {};
    QTest::newRow("between }{") << "{}{}" << 2 << QList<int> { 2, 3, 1, 0 } << QList<int> {};
    QTest::newRow("over lines") << "{\n x\n}" << 6 << QList<int> { 5, 0 } << QList<int> {};
    QTest::newRow("nested") << "{ { } }" << 0 << QList<int> { 0, 6 } << QList<int> {};
    // An unmatched brace gets one error selection at its own position: "x }" with the cursor at 3
    // flags the "}" at 2.
    QTest::newRow("unmatched opening") << "{ x" << 0 << QList<int> {} << QList<int> { 0 };
    QTest::newRow("unmatched closing") << "x }" << 3 << QList<int> {} << QList<int> { 2 };
    // Cursor 1 is just before the quoted "{", and a brace inside a string gets no highlight of
    // either kind.
    QTest::newRow("brace in a string") << "\"{\" x" << 1 << QList<int> {} << QList<int> {};
    QTest::newRow("string brace between a pair")
        << "{ \"}\" }" << 0 << QList<int> { 0, 6 } << QList<int> {};
    QTest::newRow("away from braces") << "{ x }" << 2 << QList<int> {} << QList<int> {};
}

void TestJSEdit::braceMatching()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QList<int>, match);
    QFETCH(QList<int>, error);
    setText(text);
    QTextCursor textCursor = edit->textCursor();
    textCursor.setPosition(cursor);
    edit->setTextCursor(textCursor);

    const auto selections = edit->extraSelections();
    // One current-line selection plus one per listed position, which also rules out selections in
    // any other colour.
    QCOMPARE(selections.size(), 1 + match.size() + error.size());
    QCOMPARE(selections.first().format.background().color(), QColor(255, 255, 192));
    QVERIFY(selections.first().format.property(QTextFormat::FullWidthSelection).toBool());
    QVERIFY(!selections.first().cursor.hasSelection());
    QCOMPARE(selectionsIn(QColor(180, 238, 180)), match);
    QCOMPARE(selectionsIn(QColor(224, 128, 128)), error);

    // Turning matching off recomputes the selections at once, without moving the cursor, leaving
    // only the current-line one.
    edit->setBracketsMatchingEnabled(false);
    QCOMPARE(edit->extraSelections().size(), 1);
}

void TestJSEdit::readOnlyEditorHasNoSelections()
{
    setText("{ x }");
    edit->setReadOnly(true);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(5);
    // Both brace positions are visited; a read-only editor shows neither the current-line
    // highlight nor any brace highlight.
    edit->setTextCursor(cursor);
    cursor.setPosition(0);
    edit->setTextCursor(cursor);
    QVERIFY(edit->extraSelections().isEmpty());
}

void TestJSEdit::zoom_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    // A full notch of 120 units moves the size a few points either way (10 up to 13, 16 down to
    // 13), a third of a notch moves it by 2, 19 units move it by none, and the result stays within
    // 10 to 40.
    QTest::newRow("notch up") << 10 << 120 << 13;
    QTest::newRow("notch down") << 16 << -120 << 13;
    QTest::newRow("never below 10") << 11 << -120 << 10;
    QTest::newRow("never above 40") << 39 << 120 << 40;
    QTest::newRow("delta 40") << 20 << 40 << 22;
    QTest::newRow("delta -40") << 20 << -40 << 18;
    QTest::newRow("small delta") << 20 << 19 << 20;
}

void TestJSEdit::zoom()
{
    QFETCH(int, size);
    QFETCH(int, delta);
    QFETCH(int, expected);
    edit->setFont(pinnedFont(size));
    const QPoint centre = edit->viewport()->rect().center();
    // Plain Control with the wheel zooms; the event goes to the viewport, where
    // QAbstractScrollArea receives wheel events, and the editor must accept it.
    QWheelEvent event(centre, edit->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit->viewport(), &event);
    QVERIFY(event.isAccepted());
    QCOMPARE(edit->font().pointSize(), expected);
    // The side bar follows the new size.
    QCOMPARE(sidebar()->font.pointSize(), expected);
}

void TestJSEdit::shiftCtrlWheelScrolls()
{
    setText(lines(200));
    QScrollBar *bar = edit->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    const QPoint centre = edit->viewport()->rect().center();
    // Shift together with Control must not zoom: the font keeps size 10 and the 200-line text
    // scrolls instead.
    QWheelEvent event(centre, edit->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ShiftModifier | Qt::ControlModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(edit->viewport(), &event);
    QCOMPARE(edit->font().pointSize(), 10);
    QVERIFY(bar->value() > 0);
    // The side bar follows the scrolled text.
    QTRY_VERIFY(sidebar()->lines.first().number > 1);
}

void TestJSEdit::settingAPropertyAlwaysNotifies_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("bracketsMatchingEnabled") << QByteArray("bracketsMatchingEnabled");
    QTest::newRow("codeFoldingEnabled") << QByteArray("codeFoldingEnabled");
    QTest::newRow("lineNumbersVisible") << QByteArray("lineNumbersVisible");
    QTest::newRow("textWrapEnabled") << QByteArray("textWrapEnabled");
}

void TestJSEdit::settingAPropertyAlwaysNotifies()
{
    QFETCH(QByteArray, name);
    const QMetaObject *meta = edit->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    QVERIFY(property.isValid());
    QVERIFY(property.hasNotifySignal());
    // Each of these properties starts true and emits its notify signal on every write, even one
    // that repeats the current value, so the spy count goes 1, 2, 3 after writing true, false,
    // false.
    QCOMPARE(property.read(edit).toBool(), true);
    QSignalSpy spy(edit, property.notifySignal());
    QVERIFY(property.write(edit, true));
    QCOMPARE(spy.count(), 1);
    QVERIFY(property.write(edit, false));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(property.read(edit).toBool(), false);
    QVERIFY(property.write(edit, false));
    QCOMPARE(spy.count(), 3);
}

void TestJSEdit::textWrapSwitch()
{
    // Wrapping is on by default as WidgetWidth; off gives NoWrap, and on again restores
    // WidgetWidth.
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    edit->setTextWrapEnabled(false);
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    edit->setTextWrapEnabled(true);
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

QTEST_MAIN(TestJSEdit)
#include "tst_jsedit.moc"
