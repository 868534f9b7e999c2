// The script editor on a 10,000-line script against KSyntaxHighlighting's JavaScript definition on
// a plain QPlainTextEdit, both given the same edits:
// - typing "{" at the start of line 10 and of line 10,000 (a key must cost the same wherever it
//   is typed: only the typed line needs colouring again on either side);
// - walking the cursor through the script line by line (brace matching at every step).
// Before timing, each side's colours after the typed key are checked against the colours that
// side gives the edited text from scratch, so a side that leaves stale colours behind, or skips
// work, cannot pass for a fast one.

#include "script/ui/jsedit.h"

#include "widgetbenchmain.h"

#include <benchmark/benchmark.h>

#include <KSyntaxHighlighting/Definition>
#include <KSyntaxHighlighting/Repository>
#include <KSyntaxHighlighting/SyntaxHighlighter>
#include <KSyntaxHighlighting/Theme>

#include <QApplication>
#include <QTextBlock>
#include <QTextLayout>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int scriptLines = 10000;

// Every line holds something either side colours.
QString script()
{
    static const char *const chunk[] = { "function sum%1(values) {",
                                         "    var total = 0; // running sum",
                                         "    for (var i = 0; i < values.length; i++) {",
                                         "        total += values[i] / 2 + \"x{\".length;",
                                         "    } // loop",
                                         "    return total * 3.14;",
                                         "} // sum%1",
                                         "/* a note */ var re%1 = /ab+c/;" };
    QStringList lines;
    for (int i = 0; lines.size() < scriptLines; ++i) {
        for (const char *line : chunk)
            lines << QString::fromLatin1(line).replace(QLatin1String("%1"), QString::number(i));
    }
    lines = lines.mid(0, scriptLines);
    return lines.join(QLatin1Char('\n'));
}

[[noreturn]] void fail(const char *side, const char *what, int line)
{
    std::fprintf(stderr, "%s: %s at line %d\n", side, what, line);
    std::exit(1);
}

// Every block with text must carry colours, else a side has not done the work being timed.
void checkEveryBlockHighlighted(QTextDocument *document, const char *side)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.text().trimmed().isEmpty() && block.layout()->formats().isEmpty())
            fail(side, "no colours", block.blockNumber() + 1);
    }
}

// The colours of two documents with the same text must be the same, block by block.
void checkSameColours(QTextDocument *edited, QTextDocument *fresh, const char *side)
{
    if (edited->toPlainText() != fresh->toPlainText())
        fail(side, "the texts differ", 0);
    QTextBlock other = fresh->begin();
    for (QTextBlock block = edited->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->formats() != other.layout()->formats())
            fail(side, "colours differ from a fresh highlighting", block.blockNumber() + 1);
        other = other.next();
    }
}

struct OurSide
{
    static constexpr const char *name = "JSEdit";
    explicit OurSide(const QString &text)
    {
        QCoreApplication::sendPostedEvents();
        edit.setPlainText(text);
        checkEveryBlockHighlighted(edit.document(), name);
    }
    QPlainTextEdit &editor() { return edit; }
    JSEdit edit;
};

struct PeerSide
{
    static constexpr const char *name = "KSyntaxHighlighting";
    explicit PeerSide(const QString &text)
    {
        const auto definition = repository.definitionForName(QStringLiteral("JavaScript"));
        if (!definition.isValid())
            fail(name, "no JavaScript definition", 0);
        highlighter = new KSyntaxHighlighting::SyntaxHighlighter(edit.document());
        highlighter->setTheme(repository.defaultTheme(KSyntaxHighlighting::Repository::LightTheme));
        highlighter->setDefinition(definition);
        QCoreApplication::sendPostedEvents();
        edit.setPlainText(text);
        checkEveryBlockHighlighted(edit.document(), name);
    }
    QPlainTextEdit &editor() { return edit; }
    KSyntaxHighlighting::Repository repository;
    QPlainTextEdit edit;
    KSyntaxHighlighting::SyntaxHighlighter *highlighter = nullptr;
};

// Types "{" at the start of the line given as the benchmark's argument, then takes it back
// outside the timing.
template<typename Side>
void typeBrace(benchmark::State &state)
{
    Side side(script());
    QPlainTextEdit &edit = side.editor();
    const int line = int(state.range(0));
    const int position = edit.document()->findBlockByNumber(line - 1).position();
    {
        QTextCursor cursor(edit.document());
        cursor.setPosition(position);
        cursor.insertText(QStringLiteral("{"));
        Side fresh(edit.toPlainText());
        checkSameColours(edit.document(), fresh.editor().document(), Side::name);
        cursor.deletePreviousChar();
        Side again(edit.toPlainText());
        checkSameColours(edit.document(), again.editor().document(), Side::name);
    }
    for (auto _ : state) {
        QTextCursor cursor(edit.document());
        cursor.setPosition(position);
        cursor.insertText(QStringLiteral("{"));
        state.PauseTiming();
        cursor.deletePreviousChar();
        state.ResumeTiming();
    }
}

template<typename Side>
void walkCursor(benchmark::State &state)
{
    Side side(script());
    QPlainTextEdit &edit = side.editor();
    for (auto _ : state) {
        QTextCursor cursor(edit.document());
        edit.setTextCursor(cursor);
        while (cursor.movePosition(QTextCursor::NextBlock))
            edit.setTextCursor(cursor);
        benchmark::DoNotOptimize(edit.textCursor().position());
    }
}

void BM_JSEdit_TypeBrace(benchmark::State &state)
{
    typeBrace<OurSide>(state);
}

void BM_KSyntaxHighlighting_TypeBrace(benchmark::State &state)
{
    typeBrace<PeerSide>(state);
}

void BM_JSEdit_WalkCursor(benchmark::State &state)
{
    walkCursor<OurSide>(state);
}

void BM_KSyntaxHighlighting_WalkCursor(benchmark::State &state)
{
    walkCursor<PeerSide>(state);
}

} // namespace

BENCHMARK(BM_JSEdit_TypeBrace)
    ->ArgName("line")
    ->Arg(10)
    ->Arg(scriptLines)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KSyntaxHighlighting_TypeBrace)
    ->ArgName("line")
    ->Arg(10)
    ->Arg(scriptLines)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JSEdit_WalkCursor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KSyntaxHighlighting_WalkCursor)->Unit(benchmark::kMillisecond);

LUMIVEX_WIDGET_BENCHMARK_MAIN()
