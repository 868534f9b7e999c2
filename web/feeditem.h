#pragma once

#include <QDateTime>
#include <QString>

// One item of the maker's news feed. The GUID is its identity; an item is new while its GUID is
// not in the read list.
struct FeedItem
{
    QString guid;
    // Plain text on one line.
    QString title;
    // Invalid when the feed's date does not read as an RFC 2822 date-time.
    QDateTime pubDate;
    // HTML text.
    QString description;
    QString link;
    bool isNew = true;
};
