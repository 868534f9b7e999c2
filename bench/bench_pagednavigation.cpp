// Laying out the page row under a paged table at ten thousand and at a million pages, against the
// same thinning done step by step on a list (the literal way, which moves the entries behind each
// removed one), with the font the widget uses. Both are checked to give the same row first.

#include "widgets/pagednavigationwidget.h"

#include "pagethinningreference.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int rowWidth = 600;

std::function<int(const QString &)> itemWidth()
{
    static const QFontMetrics metrics { QFont(QStringLiteral("DejaVu Sans"), 9) };
    return [](const QString &text) { return metrics.horizontalAdvance(text) + 6; };
}

bool sameRow(int count)
{
    const auto row = PagedNavigationWidget::layoutRow(count, count / 2, rowWidth, itemWidth());
    const auto reference = PageThinningReference::thin(count, count / 2, rowWidth, itemWidth());
    if (row.size() != reference.size())
        return false;
    for (int i = 0; i < row.size(); ++i)
        if (row.at(i).page != reference.at(i).page)
            return false;
    return true;
}

void BM_PageRow(benchmark::State &state)
{
    const int count = int(state.range(0));
    const auto width = itemWidth();
    for (auto _ : state)
        benchmark::DoNotOptimize(
                PagedNavigationWidget::layoutRow(count, count / 2, rowWidth, width));
}

void BM_PageRowStepByStep(benchmark::State &state)
{
    const int count = int(state.range(0));
    const auto width = itemWidth();
    for (auto _ : state)
        benchmark::DoNotOptimize(PageThinningReference::thin(count, count / 2, rowWidth, width));
}

} // namespace

BENCHMARK(BM_PageRow)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// At a million pages the step-by-step way stops after its 100,001 passes without a row that
// fits, after minutes; it is measured at ten thousand only.
BENCHMARK(BM_PageRowStepByStep)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!sameRow(10000)) {
        std::fprintf(stderr, "the two layouts disagree at 10000 pages\n");
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
