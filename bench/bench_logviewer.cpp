// The debug log viewer on a generated 10 MiB log of service messages with their JSON bodies:
// loading it up to the first painted view, and then scrolling to the end and painting there,
// against KSyntaxHighlighting's "Log File (simplified)" definition on a plain QPlainTextEdit
// showing the same file. Both fold every JSON body into its message's line, so that both show
// the same lines: the peer hides the body's lines of its highlighted text (as an editor folds),
// our viewer keeps each body aside as the coloured text that a click on its line shows. What
// differs: the peer highlights the hidden lines too, our viewer colours the bodies in its own way
// and writes "JSON sent (click to view)" in place of the opening brace.

#include "mainwindow/logviewer.h"

#include "widgetbenchmain.h"

#include <benchmark/benchmark.h>

#include <KSyntaxHighlighting/Definition>
#include <KSyntaxHighlighting/Repository>
#include <KSyntaxHighlighting/SyntaxHighlighter>
#include <KSyntaxHighlighting/Theme>

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr qint64 logBytes = 10 * 1024 * 1024;

// A log as the program writes it: service calls with their indented JSON bodies between device
// messages, a program start now and then.
QByteArray generatedLog()
{
    QByteArray log;
    log.reserve(logBytes + 4096);
    for (int i = 0; log.size() < logBytes; ++i) {
        const QByteArray time = "2026-12-14 11:" + QByteArray::number(10 + i / 60000 % 50) + ":"
            + QByteArray::number(10 + i / 1000 % 50) + ":" + QByteArray::number(100 + i % 900)
            + "|";
        if (i % 500 == 0)
            log += time + "-------------------------\n" + time + "Lumivex 1.0.0.0 started\n";
        log += time
            + "sending:  {\n"
              "    \"id\": "
            + QByteArray::number(i)
            + ",\n"
              "    \"jsonrpc\": \"2.0\",\n"
              "    \"method\": \"exp_getExperiments\",\n"
              "    \"params\": {\n"
              "        \"cardid\": "
            + QByteArray::number(i * 7)
            + ",\n"
              "        \"login\": \"demo\"\n"
              "    }\n"
              "}\n";
        log += time
            + "received:  {\n"
              "    \"id\": "
            + QByteArray::number(i)
            + ",\n"
              "    \"result\": [\n"
              "        { \"expid\": 1, \"name\": \"Full scan\" }\n"
              "    ]\n"
              "}\n";
        log += time + "ZovDevice: Sending GetDeviceStateCommand [state 2] \"ready\"\n";
        if (i % 40 == 0)
            log += time + "Image: 11_12_13_" + QByteArray::number(i % 1000) + ".png (370x285)\n";
    }
    return log;
}

const QString &logFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("debug.txt"));
        QFile out(file);
        if (!dir.isValid() || !out.open(QIODevice::WriteOnly) || out.write(generatedLog()) < 0) {
            std::fprintf(stderr, "cannot write the generated log\n");
            std::exit(1);
        }
        return file;
    }();
    return path;
}

// The first paint, and the paint at the end of the text, reached as Ctrl+End reaches it: the
// last page of lines in view. (The scroll bar's maximum of a plain text view holds only the last
// line at the top until the view has laid out the end.)
void paintStartAndEnd(QPlainTextEdit &edit)
{
    benchmark::DoNotOptimize(edit.grab());
    edit.moveCursor(QTextCursor::End);
    benchmark::DoNotOptimize(edit.grab());
}

// The peer's folding: the lines after a message that opens a JSON body ("sending:  {" or
// "received:  {" after the time) up to the next line with a time are hidden.
void foldJsonBodies(QPlainTextEdit &edit)
{
    constexpr int messageColumn = 24;
    bool inBody = false;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (inBody && text.size() >= messageColumn && text.at(messageColumn - 1) == '|')
            inBody = false;
        if (inBody) {
            block.setVisible(false);
            continue;
        }
        const QStringRef message = text.midRef(messageColumn);
        inBody =
            message == QLatin1String("sending:  {") || message == QLatin1String("received:  {");
    }
    edit.document()->markContentsDirty(0, edit.document()->characterCount());
}

int visibleLines(const QPlainTextEdit &edit)
{
    int count = 0;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        count += block.isVisible();
    return count;
}

void checkColoured(QPlainTextEdit &edit, const char *side)
{
    const QTextBlock last = edit.document()->lastBlock().previous();
    // The view ends with the last line, a page of lines above it.
    const int above = last.blockNumber() - edit.cursorForPosition(QPoint(0, 0)).blockNumber();
    if (edit.document()->blockCount() < 1000 || last.layout()->formats().isEmpty() || above < 10
        || !edit.viewport()->rect().contains(edit.cursorRect())) {
        std::fprintf(stderr, "%s did not load and colour the log\n", side);
        std::exit(1);
    }
}

// Both sides show the same lines: the number our viewer shows, counted once.
void checkShownLines(QPlainTextEdit &edit, const char *side)
{
    static const int expected = [] {
        LogViewer viewer;
        if (!viewer.loadLogFile(logFile(), QString()))
            return -1;
        return visibleLines(viewer);
    }();
    const int shown = visibleLines(edit);
    if (shown != expected) {
        std::fprintf(stderr, "%s shows %d lines of the log, our viewer %d\n", side, shown,
                     expected);
        std::exit(1);
    }
}

void BM_LogViewer_OpenAndScrollToEnd(benchmark::State &state)
{
    const QString file = logFile();
    for (auto _ : state) {
        LogViewer viewer;
        viewer.resize(1200, 700);
        if (!viewer.loadLogFile(file, QString()))
            state.SkipWithError("not loaded");
        paintStartAndEnd(viewer);
        state.PauseTiming();
        checkColoured(viewer, "LogViewer");
        checkShownLines(viewer, "LogViewer");
        state.ResumeTiming();
    }
}

void BM_KSyntaxHighlighting_OpenAndScrollToEnd(benchmark::State &state)
{
    const QString file = logFile();
    KSyntaxHighlighting::Repository repository;
    const auto definition = repository.definitionForName(QStringLiteral("Log File (simplified)"));
    if (!definition.isValid()) {
        state.SkipWithError("no \"Log File (simplified)\" definition");
        return;
    }
    for (auto _ : state) {
        QPlainTextEdit edit;
        edit.setReadOnly(true);
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.resize(1200, 700);
        auto *highlighter = new KSyntaxHighlighting::SyntaxHighlighter(edit.document());
        highlighter->setTheme(repository.defaultTheme(KSyntaxHighlighting::Repository::LightTheme));
        highlighter->setDefinition(definition);
        QCoreApplication::sendPostedEvents();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            state.SkipWithError("not read");
        edit.setPlainText(QString::fromUtf8(in.readAll()));
        foldJsonBodies(edit);
        paintStartAndEnd(edit);
        state.PauseTiming();
        checkColoured(edit, "KSyntaxHighlighting");
        checkShownLines(edit, "KSyntaxHighlighting");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_LogViewer_OpenAndScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KSyntaxHighlighting_OpenAndScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

LUMIVEX_WIDGET_BENCHMARK_MAIN()
