// The debug log viewer on a generated 10 MiB log of service messages with their JSON bodies:
// loading it up to the first painted view, and then scrolling to the end and painting there,
// against KSyntaxHighlighting's "Log File (simplified)" definition on a plain QPlainTextEdit
// showing the same file (without folding the bodies).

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

// The first paint, and the paint at the end of the text.
void paintStartAndEnd(QPlainTextEdit &edit)
{
    benchmark::DoNotOptimize(edit.grab());
    edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
    benchmark::DoNotOptimize(edit.grab());
}

void checkColoured(QPlainTextEdit &edit, const char *side)
{
    const QTextBlock last = edit.document()->lastBlock().previous();
    if (edit.document()->blockCount() < 1000 || last.layout()->formats().isEmpty()) {
        std::fprintf(stderr, "%s did not load and colour the log\n", side);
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
        paintStartAndEnd(edit);
        state.PauseTiming();
        checkColoured(edit, "KSyntaxHighlighting");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_LogViewer_OpenAndScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KSyntaxHighlighting_OpenAndScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

LUMIVEX_WIDGET_BENCHMARK_MAIN()
