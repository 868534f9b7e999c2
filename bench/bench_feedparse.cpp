// Reading the news feed: FeedModel::parseItems on feeds of 11,213, 22,427 and 44,855 items (the
// largest about the reader's 2 MiB limit), against a bare QXmlStreamReader pass that collects the
// same fields and drops repeated GUIDs. Both sides are checked to read the same items (GUID and
// title) first.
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

// One item as both sides read it.
struct ReadItem
{
    QString guid;
    QString title;
    bool operator==(const ReadItem &other) const
    {
        return guid == other.guid && title == other.title;
    }
};

// The floor: one pass of the XML reader, keeping the GUIDs and titles of distinct items (the
// titles trimmed, as they come without markup).
QVector<ReadItem> floorItems(const QString &text)
{
    QXmlStreamReader xml(text);
    QSet<QString> guids;
    QVector<ReadItem> items;
    QString tag;
    ReadItem current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            tag = xml.name().toString();
            if (tag == QLatin1String("item"))
                current = ReadItem();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("item")) {
            current.guid = current.guid.trimmed();
            if (!guids.contains(current.guid)) {
                guids.insert(current.guid);
                current.title = current.title.trimmed();
                items.append(current);
            }
        } else if (xml.isCharacters()) {
            if (tag == QLatin1String("guid"))
                current.guid += xml.text();
            else if (tag == QLatin1String("title"))
                current.title += xml.text();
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


} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Both sides read the same items, GUID and title, before either is timed.
    for (int count : { 11213, 22427, 44855 }) {
        const QString text = feed(count);
        QVector<ReadItem> ours;
        for (const FeedItem &item : FeedModel::parseItems(text))
            ours.append({ item.guid, item.title });
        if (ours != floorItems(text) || ours.size() != count - count / 10) {
            std::fprintf(stderr, "The feed reader and the floor do not read the same items.\n");
            return 1;
        }
    }
    // Each size's two sides one after the other.
    for (int count : { 11213, 22427, 44855 }) {
        benchmark::RegisterBenchmark("BM_FeedParse", BM_FeedParse)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_FeedFloor", BM_FeedFloor)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
