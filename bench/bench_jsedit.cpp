// The script editor on a 10,000-line script: typing "{" at the top (which changes the brace depth
// of every following line, so every block is highlighted again) and walking the cursor through
// the script line by line (brace matching at every step), against KSyntaxHighlighting's
// JavaScript definition on a plain QPlainTextEdit doing the same.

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

// Every block with text must carry colours, else a side has not done the work being timed.
void checkEveryBlockHighlighted(QTextDocument *document, const char *side)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.text().trimmed().isEmpty() && block.layout()->formats().isEmpty()) {
            std::fprintf(stderr, "%s left line %d without colours\n", side,
                         block.blockNumber() + 1);
            std::exit(1);
        }
    }
}

struct OurSide
{
    OurSide()
    {
        QCoreApplication::sendPostedEvents();
        edit.setPlainText(script());
        checkEveryBlockHighlighted(edit.document(), "JSEdit");
    }
    QPlainTextEdit &editor() { return edit; }
    JSEdit edit;
};

struct PeerSide
{
    PeerSide()
    {
        const auto definition = repository.definitionForName(QStringLiteral("JavaScript"));
        if (!definition.isValid()) {
            std::fprintf(stderr, "no JavaScript definition\n");
            std::exit(1);
        }
        highlighter = new KSyntaxHighlighting::SyntaxHighlighter(edit.document());
        highlighter->setTheme(repository.defaultTheme(KSyntaxHighlighting::Repository::LightTheme));
        highlighter->setDefinition(definition);
        QCoreApplication::sendPostedEvents();
        edit.setPlainText(script());
        checkEveryBlockHighlighted(edit.document(), "KSyntaxHighlighting");
    }
    QPlainTextEdit &editor() { return edit; }
    KSyntaxHighlighting::Repository repository;
    QPlainTextEdit edit;
    KSyntaxHighlighting::SyntaxHighlighter *highlighter = nullptr;
};

template<typename Side>
void typeBraceAtTop(benchmark::State &state)
{
    Side side;
    QPlainTextEdit &edit = side.editor();
    bool checked = false;
    for (auto _ : state) {
        QTextCursor cursor(edit.document());
        cursor.insertText(QStringLiteral("{"));
        state.PauseTiming();
        if (!checked) {
            checkEveryBlockHighlighted(edit.document(), "after typing");
            checked = true;
        }
        cursor.deletePreviousChar();
        state.ResumeTiming();
    }
}

template<typename Side>
void walkCursor(benchmark::State &state)
{
    Side side;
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
    typeBraceAtTop<OurSide>(state);
}

void BM_KSyntaxHighlighting_TypeBrace(benchmark::State &state)
{
    typeBraceAtTop<PeerSide>(state);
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

BENCHMARK(BM_JSEdit_TypeBrace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KSyntaxHighlighting_TypeBrace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JSEdit_WalkCursor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KSyntaxHighlighting_WalkCursor)->Unit(benchmark::kMillisecond);

LUMIVEX_WIDGET_BENCHMARK_MAIN()
