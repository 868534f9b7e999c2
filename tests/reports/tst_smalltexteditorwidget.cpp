/*
 * Drives SmallTextEditorWidget through its text edit and its public actions and buttons. The tests
 * check that html() gives only the body, that bold without a selection applies to the word under
 * the cursor, and that the alignment actions and the colour button follow the text at the cursor.
 * placeCursorIn leaves the cursor inside a word with nothing selected, which is the state the
 * widget reacts to. The colour test keeps a FakeDialogChooser alive; its nextColor is what the
 * colour dialog answers.
 */
#include "../widgets/fakedialogchooser.h"
#include "reports/ui/smalltexteditorwidget.h"

#include <QtTest>
#include <QAction>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Puts the cursor inside the first occurrence of the word, without a selection.
void placeCursorIn(QTextEdit *edit, const QString &word)
{
    // find selects the first match, so its selectionStart is the position of the word's first
    // letter.
    QTextCursor cursor = edit->document()->find(word);
    QVERIFY(!cursor.isNull());
    // Calling setPosition with one argument moves the anchor as well, so nothing stays selected.
    // In "calm morning air", "morning" starts at 5, so the cursor is placed at 6.
    cursor.setPosition(cursor.selectionStart() + 1);
    edit->setTextCursor(cursor);
}

} // namespace

class tst_SmallTextEditorWidget : public QObject
{
    Q_OBJECT

private slots:
    void htmlIsTheBodyOnly()
    {
        SmallTextEditorWidget editor;
        editor.setHtml(QStringLiteral("<p>one <b>two</b></p>"));
        const QString html = editor.html();
        QVERIFY2(html.startsWith(QStringLiteral("<p")), qPrintable(html));
        QVERIFY2(html.endsWith(QStringLiteral("</p>")), qPrintable(html));
        QVERIFY(!html.contains(QStringLiteral("<head")));
        QVERIFY(!html.contains(QStringLiteral("<body")));
        QVERIFY(html.contains(QStringLiteral("two")));
        // Comparing with the trimmed text shows html() adds no leading or trailing whitespace.
        QCOMPARE(html, html.trimmed());

        // After clear, html() must still drop the head and body wrapper.
        editor.clear();
        const QString empty = editor.html();
        QVERIFY(!empty.contains(QStringLiteral("two")));
        QVERIFY(!empty.contains(QStringLiteral("<body")));
        QCOMPARE(empty, empty.trimmed());
    }

    void boldWithoutSelectionTakesTheWord()
    {
        SmallTextEditorWidget editor;
        editor.setHtml(QStringLiteral("<p>calm morning air</p>"));
        placeCursorIn(editor.textEdit(), QStringLiteral("morning"));
        editor.boldAction()->trigger();
        QTextCursor probe = editor.textEdit()->document()->find(QStringLiteral("morning"));
        // charFormat gives the format of the character before the position. Offsets 1 to 7
        // therefore cover the seven letters of "morning", and position start − 1 reads the last
        // letter of "calm", which must stay normal.
        for (int offset = 1; offset <= 7; ++offset) {
            QTextCursor at(editor.textEdit()->document());
            at.setPosition(probe.selectionStart() + offset);
            QCOMPARE(at.charFormat().fontWeight(), int(QFont::Bold));
        }
        QTextCursor before(editor.textEdit()->document());
        before.setPosition(probe.selectionStart() - 1);
        QCOMPARE(before.charFormat().fontWeight(), int(QFont::Normal));
        // The bold action must also show as checked for the cursor's text.
        QVERIFY(editor.boldAction()->isChecked());
    }

    void alignmentActionsFollowTheParagraph()
    {
        SmallTextEditorWidget editor;
        editor.setHtml(QStringLiteral("<p align=\"right\">right</p><p align=\"justify\">just</p>"
                                      "<p align=\"center\">centre</p>"));
        placeCursorIn(editor.textEdit(), QStringLiteral("right"));
        // Moving the cursor into a paragraph updates the checked alignment action.
        QVERIFY(editor.alignRightAction()->isChecked());
        // A justified paragraph leaves them as they were.
        placeCursorIn(editor.textEdit(), QStringLiteral("just"));
        QVERIFY(editor.alignRightAction()->isChecked());
        QVERIFY(!editor.alignLeftAction()->isChecked());
        placeCursorIn(editor.textEdit(), QStringLiteral("centre"));
        QVERIFY(editor.alignCenterAction()->isChecked());
    }

    void colourLineFollowsTheText()
    {
        FakeDialogChooser dialogs;
        SmallTextEditorWidget editor;
        editor.setHtml(QStringLiteral("<p>plain <span style=\"color:#ff0000\">red</span></p>"));
        placeCursorIn(editor.textEdit(), QStringLiteral("red"));
        // The colour button's style sheet carries the text colour found at the cursor. Text with
        // no colour of its own leaves the sheet empty.
        QVERIFY(editor.fontColorButton()->styleSheet().contains(QStringLiteral("#ff0000")));
        placeCursorIn(editor.textEdit(), QStringLiteral("plain"));
        QCOMPARE(editor.fontColorButton()->styleSheet(), QString());

        // Triggering the font colour action asks the dialog chooser, which answers with nextColor.
        // Blue must appear both in the button's underline style and in the exported html.
        dialogs.nextColor = QColor(0, 0, 255);
        editor.fontColorAction()->trigger();
        QCOMPARE(editor.fontColorButton()->styleSheet(),
                 QStringLiteral("padding-bottom: -1px; border-bottom: 2px solid #0000ff;"));
        QVERIFY(editor.html().contains(QStringLiteral("#0000ff")));
        // A cancelled colour changes nothing.
        dialogs.nextColor = QColor();
        editor.backgroundAction()->trigger();
        QCOMPARE(editor.backgroundButton()->styleSheet(), QString());
    }
};

QTEST_MAIN(tst_SmallTextEditorWidget)
#include "tst_smalltexteditorwidget.moc"
