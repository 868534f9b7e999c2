/*
 * Checks JSHighlighter by reading back the formats it sets on each block's layout, the JSBlockData
 * it attaches and the block states it records, and by counting highlightBlock calls after edits.
 * Most tests build a QTextDocument with a QPlainTextDocumentLayout, attach a highlighter, deliver
 * its posted first pass with settle, and only then set text, so the text is coloured as it goes
 * in. colourCodes turns each block's formats into one letter per character, which lets an expected
 * colouring be written as a string as long as the text. The last two tests drive the same
 * highlighting through a JSEdit's mark, setKeywords and setColor.
 */
#include "script/ui/editorcolor.h"
#include "script/ui/jsblockdata.h"
#include "script/ui/jsedit.h"
#include "script/ui/jshighlighter.h"

#include <QtTest>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// One letter per character: the highlighter role whose colour the character's foreground has,
// "M" for a marked character, "." for none.
QString colourCodes(const QTextBlock &block)
{
    // Keyed by the QRgb of each role colour; a foreground outside this table, or a range with
    // neither the marking background nor a foreground brush, shows as '?'.
    static const QHash<QRgb, QChar> codes = {
        { QColor(112, 112, 112).rgb(), 'C' }, { QColor(0, 128, 0).rgb(), 'N' },
        { QColor(128, 0, 0).rgb(), 'S' },     { QColor(107, 107, 0).rgb(), 'O' },
        { QColor(0, 0, 128).rgb(), 'K' },     { QColor(0, 128, 128).rgb(), 'B' }
    };
    // length() counts the block's trailing separator, so one is taken off to get one code per
    // visible character; ranges reaching past the text are cut by the size check below.
    QString result(block.length() - 1, QLatin1Char('.'));
    const auto formats = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : formats) {
        QChar code = QLatin1Char('?');
        // The marking background is tested first, so a marked character reads 'M' whatever
        // foreground it has; later ranges overwrite earlier ones where they overlap.
        if (range.format.background().color() == QColor(255, 255, 0))
            code = QLatin1Char('M');
        else if (range.format.hasProperty(QTextFormat::ForegroundBrush))
            code = codes.value(range.format.foreground().color().rgb(), QLatin1Char('?'));
        for (int i = range.start; i < range.start + range.length && i < result.size(); ++i)
            result[i] = code;
    }
    return result;
}

QString documentCodes(const QTextDocument &document)
{
    QStringList lines;
    // Block codes are joined with '\n' so a multi-line expectation lines up with its source text.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines << colourCodes(block);
    return lines.join(QLatin1Char('\n'));
}

// The highlighter's first pass over its document is posted; deliver it, as the running program's
// event loop does, so that later text changes are highlighted as they are made.
void settle()
{
    QCoreApplication::sendPostedEvents();
}

QList<int> bracesOf(const QTextBlock &block)
{
    auto *data = dynamic_cast<JSBlockData *>(block.userData());
    // A block with no JSBlockData gives {-1}, which differs from data holding an empty list;
    // blockThatLosesItsBracesKeepsEmptyData relies on telling the two apart.
    return data ? data->bracePositions : QList<int> { -1 };
}

} // namespace

// Each slot builds its own document or editor, so no init or cleanup is needed.
class TestJSHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void coloursPerCharacter_data();
    void coloursPerCharacter();
    void bracePositionsPerBlock_data();
    void bracePositionsPerBlock();
    void commentOverThreeLinesRecordsNoBraces();
    void commentAfterAnUnmatchedClosingBraceContinues();
    void anEditColoursOnlyTheLinesItChanges_data();
    void anEditColoursOnlyTheLinesItChanges();
    void blockThatLosesItsBracesKeepsEmptyData();
    void marks_data();
    void marks();
    void editorMarksCaseInsensitivelyByDefault();
    void keywordsCanBeReplaced();
};

void TestJSHighlighter::coloursPerCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("codes");

    // clang-format off
    QTest::newRow("decimal") << "3.14" << "NONN";
    QTest::newRow("hex colours only its zero") << "0x1F" << "N...";
    QTest::newRow("dollar splits names") << "a$b" << ".O.";
    QTest::newRow("dollar alone") << "$" << "O";
    QTest::newRow("keyword") << "if" << "KK";
    QTest::newRow("keyword is case-sensitive") << "If" << "..";
    QTest::newRow("keyword only as a whole word") << "format" << "......";
    // The '.' between built-in names is an operator, so "Math.PI" reads BBBB, O, BB.
    QTest::newRow("built-in") << "Math.PI" << "BBBBOBB";
    QTest::newRow("escaped quote stays inside") << R"("a\"b")" << "SSSSSS";
    // "\\" is one escaped backslash, so the fifth character, a quote, closes the string and " + x"
    // is code again.
    QTest::newRow("escaped backslash ends the string") << R"("a\\" + x)" << "SSSSS.O..";
    QTest::newRow("single quotes") << R"('a"b' x)" << "SSSSS..";
    QTest::newRow("line comment inside a string") << R"("//" x)" << "SSSS..";
    QTest::newRow("line comment") << "x // it's {" << "..CCCCCCCCC";
    QTest::newRow("quote in a block comment") << R"(/* " */ x)" << "CCCCCCC..";
    QTest::newRow("line comment inside a block comment") << "/* // */ x" << "CCCCCCCC..";
    // A '/' after an operand (a name, a number, ')' or ']') is division and reads O; after '=' or
    // a keyword such as return it opens a regular expression, coloured S from its first slash
    // through its last.
    QTest::newRow("division") << "a / b / c" << "..O...O..";
    QTest::newRow("division after a number and a parenthesis") << "(1) / 2 / x[0] / 3"
                                                               << ".N..O.N.O...N..O.N";
    QTest::newRow("regular expression after =") << "x = /b{2}/.test(s)" << "..O.SSSSSSOBBBB...";
    QTest::newRow("regular expression after a keyword") << "return /x/;" << "KKKKKK.SSSO";
    QTest::newRow("division in a condition") << "if (a / b > 1) {" << "KK....O...O.N...";
    // An unclosed string or regular expression is left uncoloured and carries nothing into the
    // next line, which is coloured afresh.
    QTest::newRow("unclosed string stops at the line end") << "\"abc\nx + 1" << "....\n..O.N";
    QTest::newRow("unclosed regular expression") << "x = /ab\ny" << "..O....\n.";
    QTest::newRow("brackets have no colour") << "f(a[1]);" << "....N..O";
    // Letters of other scripts count as name characters and stay uncoloured, while the
    // Arabic-Indic digit counts as a number.
    QTest::newRow("other scripts") << QString::fromUtf8("日本 = ٣") << "...O.N";
    QTest::newRow("block comment continues") << "{ /*\nfoo" << "..CC\nCCC";
    QTest::newRow("three-line comment") << "/* a\n{ x }\nb */ c" << "CCCC\nCCCCC\nCCCC..";
    // clang-format on
}

void TestJSHighlighter::coloursPerCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, codes);
    QTextDocument document;
    // Text changes reach a highlighter only through a document layout, as in the editor.
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText(text);
    QCOMPARE(documentCodes(document), codes);
}

void TestJSHighlighter::bracePositionsPerBlock_data()
{
    QTest::addColumn<QString>("text");
    // One list per block; {-1} for a block without block data.
    QTest::addColumn<QList<QList<int>>>("braces");

    QTest::newRow("nested") << "function f() {\n  if (x) { y(); }\n}"
                            << QList<QList<int>> { { 13 }, { 9, 16 }, { 0 } };
    QTest::newRow("quoted, commented and regular-expression braces")
        << "\"{\" /* { */ /{/ '}' // {\nx" << QList<QList<int>> { { -1 }, { -1 } };
    QTest::newRow("brace after a division")
        << "if (a / b > 1) {\n}" << QList<QList<int>> { { 15 }, { 0 } };
    QTest::newRow("else on one line") << "} else {" << QList<QList<int>> { { 0, 7 } };
}

void TestJSHighlighter::bracePositionsPerBlock()
{
    QFETCH(QString, text);
    QFETCH(QList<QList<int>>, braces);
    QTextDocument document;
    // Text changes reach a highlighter only through a document layout, as in the editor.
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText(text);
    QList<QList<int>> actual;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        actual << bracesOf(block);
    QCOMPARE(actual, braces);
}

void TestJSHighlighter::commentOverThreeLinesRecordsNoBraces()
{
    QTextDocument document;
    // Text changes reach a highlighter only through a document layout, as in the editor.
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText("{ /* a\n{ x }\nb */ }");
    const QTextBlock middle = document.findBlockByNumber(1);
    QCOMPARE(bracesOf(middle), QList<int> { -1 });
    // The open comment is carried through the middle line.
    QCOMPARE(document.findBlockByNumber(0).userState(), int(JSHighlighter::InComment));
    QCOMPARE(middle.userState(), int(JSHighlighter::InComment));
    QCOMPARE(document.findBlockByNumber(2).userState(), int(JSHighlighter::Start));
    QCOMPARE(bracesOf(document.findBlockByNumber(2)), QList<int> { 5 });
}

void TestJSHighlighter::commentAfterAnUnmatchedClosingBraceContinues()
{
    QTextDocument document;
    // Text changes reach a highlighter only through a document layout, as in the editor.
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    // An unmatched "}" before the comment must not stop the comment state from reaching the next
    // line, so all five characters of "foo {" read C.
    document.setPlainText("} /*\nfoo {");
    QCOMPARE(colourCodes(document.lastBlock()), QString("CCCCC"));
}

void TestJSHighlighter::anEditColoursOnlyTheLinesItChanges_data()
{
    // line is 1-based; highlighted is the number of highlightBlock calls expected from one
    // insertion, and again from its removal.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("highlighted");
    // A brace changes the depth of every later line, but no colour there.
    QTest::newRow("opening brace") << 10 << "{" << 1;
    QTest::newRow("closing brace") << 10 << "}" << 1;
    QTest::newRow("opening brace on the last line") << 50 << "{" << 1;
    // A comment opened on line 10 reaches the "*/" of line 18: lines 10 to 18 change colour.
    QTest::newRow("comment") << 10 << "/*" << 9;
}

// Types at the start of a line of a 50-line script and counts the lines coloured again.
void TestJSHighlighter::anEditColoursOnlyTheLinesItChanges()
{
    QFETCH(int, line);
    QFETCH(QString, typed);
    QFETCH(int, highlighted);

    // Counts every highlightBlock call while leaving the colouring to JSHighlighter; calls is set
    // back to 0 before each measured edit.
    class CountingHighlighter : public JSHighlighter
    {
    public:
        using JSHighlighter::JSHighlighter;
        int calls = 0;

    protected:
        void highlightBlock(const QString &text) override
        {
            ++calls;
            JSHighlighter::highlightBlock(text);
        }
    };

    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    CountingHighlighter highlighter(&document);
    settle();
    QStringList lines;
    for (int i = 1; i <= 50; ++i) {
        lines << (i % 5 == 1       ? QStringLiteral("function f%1() {").arg(i)
                      : i % 5 == 0 ? QStringLiteral("}")
                      : i == 18    ? QStringLiteral("    x(); // */")
                                   : QStringLiteral("    x(%1);").arg(i));
    }
    document.setPlainText(lines.join(QLatin1Char('\n')));
    // Colours before the edit, kept so the removal can be shown to restore them exactly.
    const QString before = documentCodes(document);

    highlighter.calls = 0;
    // findBlockByNumber is 0-based, so line - 1 picks the 1-based line; the cursor sits at its
    // start, so the typed text is put in front of it.
    QTextCursor cursor(document.findBlockByNumber(line - 1));
    cursor.insertText(typed);
    QCOMPARE(highlighter.calls, highlighted);

    // Taking the key back restores every colour.
    highlighter.calls = 0;
    // After insertText the cursor sits just past the typed text; moving back typed.size()
    // characters with KeepAnchor selects exactly what was inserted.
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, typed.size());
    cursor.removeSelectedText();
    QCOMPARE(highlighter.calls, highlighted);
    QCOMPARE(documentCodes(document), before);
}

void TestJSHighlighter::blockThatLosesItsBracesKeepsEmptyData()
{
    QTextDocument document;
    // Text changes reach a highlighter only through a document layout, as in the editor.
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText("x { }\ny");
    // The second block "y" never had braces, so it carries no data at all.
    QCOMPARE(bracesOf(document.firstBlock()), (QList<int> { 2, 4 }));
    QCOMPARE(bracesOf(document.lastBlock()), QList<int> { -1 });

    QTextCursor cursor(&document);
    cursor.setPosition(1);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    // Removing positions 1 to 5, " { }", leaves "x"; the block's data must then hold an empty list
    // rather than vanish, so bracesOf gives {} and not {-1}.
    cursor.removeSelectedText();
    QCOMPARE(document.firstBlock().text(), QString("x"));
    QCOMPARE(bracesOf(document.firstBlock()), QList<int> {});
}

void TestJSHighlighter::marks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("codes");

    // clang-format off
    QTest::newRow("repeated") << "abab" << "ab" << false << "MMMM";
    QTest::newRow("apart") << "ab+ab" << "ab" << false << "MMOMM";
    QTest::newRow("overlapping") << "aaa" << "aa" << false << "MMM";
    QTest::newRow("case-insensitive") << "ABab" << "ab" << false << "MMMM";
    QTest::newRow("case-sensitive") << "ABab" << "ab" << true << "..MM";
    QTest::newRow("over a string") << "x\"abc\"" << "b" << false << ".SSMSS";
    QTest::newRow("empty mark") << "abab" << "" << false << "....";
    // clang-format on
}

void TestJSHighlighter::marks()
{
    QFETCH(QString, text);
    QFETCH(QString, mark);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, codes);
    QTextDocument document;
    // Text changes reach a highlighter only through a document layout, as in the editor.
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText(text);
    // The mark is set after the text, so mark itself has to colour the existing blocks again.
    highlighter.mark(mark, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    QCOMPARE(colourCodes(document.firstBlock()), codes);
    if (!mark.isEmpty()) {
        const auto formats = document.firstBlock().layout()->formats();
        for (const QTextLayout::FormatRange &range : formats) {
            // Every marked range must also carry a black foreground in place of the role colour it
            // would otherwise have.
            if (range.format.background().color() == QColor(255, 255, 0))
                QCOMPARE(range.format.foreground().color(), QColor(0, 0, 0));
        }
    }
}

void TestJSHighlighter::editorMarksCaseInsensitivelyByDefault()
{
    JSEdit edit;
    settle();
    edit.setPlainText("abAB");
    // Without a case argument mark ignores case; each call replaces the earlier mark, and an empty
    // string clears it.
    edit.mark("ab");
    QCOMPARE(colourCodes(edit.document()->firstBlock()), QString("MMMM"));
    edit.mark("ab", Qt::CaseSensitive);
    QCOMPARE(colourCodes(edit.document()->firstBlock()), QString("MM.."));
    edit.mark(QString());
    QCOMPARE(colourCodes(edit.document()->firstBlock()), QString("...."));
}

void TestJSHighlighter::keywordsCanBeReplaced()
{
    JSEdit edit;
    settle();
    edit.setPlainText("let if Math");
    // Duplicates are dropped, so keywords() holds "let" once; the new list replaces the old one,
    // so "if" is no longer a keyword while "Math" stays a built-in.
    edit.setKeywords({ "let", "let" });
    QCOMPARE(edit.keywords(), QStringList { "let" });
    QCOMPARE(colourCodes(edit.document()->firstBlock()), QString("KKK....BBBB"));
    // setColor recolours existing text at once: giving Keyword the operator colour makes "let"
    // read O.
    edit.setColor(Keyword, QColor(107, 107, 0));
    QCOMPARE(colourCodes(edit.document()->firstBlock()), QString("OOO....BBBB"));
}

QTEST_MAIN(TestJSHighlighter)
#include "tst_jshighlighter.moc"
