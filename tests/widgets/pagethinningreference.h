#pragma once

// The page row's thinning done the literal way: a list of entries from which one entry is removed
// or replaced per pass, each removal moving the entries behind it, at most 100,001 passes. The
// widget computes the same rows another way; tests and the benchmark compare the two.

#include <QString>
#include <QVector>

#include <functional>

namespace PageThinningReference {

struct Entry
{
    int page; // -1: a mark
    QString text;
    int width;
};

inline QVector<Entry> thin(int count, int current, int width,
                           const std::function<int(const QString &)> &itemWidth)
{
    QVector<Entry> items;
    if (count <= 0)
        return items;
    const auto entry = [&](int page) {
        const QString text = page < 0 ? QString(QChar(0x2026)) : QString::number(page);
        return Entry { page, text, itemWidth(text) };
    };
    for (int page = 1; page <= count; ++page)
        items.append(entry(page));
    int c = current - 1;
    bool leftMark = false;
    bool rightMark = false;
    for (int pass = 0; pass < 100001; ++pass) {
        qint64 total = 0;
        for (const Entry &e : items)
            total += e.width;
        if (width >= total)
            break;
        const int n = items.size();
        const int left = c - 1 - (leftMark ? 1 : 0);
        const int right = n - c - 2 - (rightMark ? 1 : 0);
        if (left > right) {
            if (left <= 0)
                break;
            if (leftMark) {
                items.remove(2);
                --c;
            } else {
                items[1] = entry(-1);
                leftMark = true;
            }
        } else {
            if (right <= 0)
                break;
            if (rightMark) {
                items.remove(n - 3);
            } else {
                items[n - 2] = entry(-1);
                rightMark = true;
            }
        }
    }
    return items;
}

} // namespace PageThinningReference
