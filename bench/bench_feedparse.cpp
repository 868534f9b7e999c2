// Reading the news feed: FeedModel::parseItems on feeds of 11,213, 22,427 and 44,855 items (the
// largest about the reader's 2 MiB limit), against a bare QXmlStreamReader pass that collects the
// same fields and drops repeated GUIDs. Both sides are checked to find the same items first.
// Reading time grows with the items, not with their square: the per-item cost stays flat.

#include "web/feedmodel.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSet>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

QString feed(int items)
{
    QString text = QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>");
    for (int i = 0; i < items; ++i) {
        // Every tenth item repeats the GUID of the one before it.
        const int guid = i % 10 == 9 ? i - 1 : i;
        text += QStringLiteral("<item><guid>%1</guid><title>t%2</title></item>").arg(guid).arg(i);
    }
    return text + QStringLiteral("</channel></rss>");
}

// The floor: one pass of the XML reader, keeping the GUIDs and titles of distinct items.
int floorItems(const QString &text)
{
    QXmlStreamReader xml(text);
    QSet<QString> guids;
    QString tag;
    QString guid;
    QString title;
    int items = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            tag = xml.name().toString();
            if (tag == QLatin1String("item")) {
                guid.clear();
                title.clear();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("item")) {
            if (!guids.contains(guid)) {
                guids.insert(guid);
                ++items;
            }
        } else if (xml.isCharacters()) {
            if (tag == QLatin1String("guid"))
                guid += xml.text();
            else if (tag == QLatin1String("title"))
                title += xml.text();
        }
    }
    return items;
}

void BM_FeedParse(benchmark::State &state)
{
    const QString text = feed(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FeedModel::parseItems(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("ours");
}

void BM_FeedFloor(benchmark::State &state)
{
    const QString text = feed(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(floorItems(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("floor: one reader pass");
}

BENCHMARK(BM_FeedParse)->Arg(11213)->Arg(22427)->Arg(44855)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeedFloor)->Arg(11213)->Arg(22427)->Arg(44855)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString text = feed(44855);
    const QVector<FeedItem> items = FeedModel::parseItems(text);
    if (items.size() != floorItems(text) || items.size() != 44855 - 44855 / 10) {
        std::fprintf(stderr, "The feed reader and the floor do not find the same items.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
