/*
 * Parses and prints four-part versions, and compares them field by field in major, minor, build,
 * revision order.
 */
#include "versionnumber.h"

#include <QStringList>

#include <tuple>

bool VersionNumber::parse(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    int *fields[] = { &major, &minor, &build, &revision };
    bool complete = true;
    for (int i = 0; i < 4; ++i) {
        if (!complete || i >= parts.size()) {
            *fields[i] = 0;
            continue;
        }
        bool ok = false;
        *fields[i] = parts.at(i).toInt(&ok, 10);
        if (!ok) {
            *fields[i] = 0;
            complete = false;
        }
    }
    return complete;
}

QString VersionNumber::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(build).arg(revision);
}

bool operator<(const VersionNumber &a, const VersionNumber &b)
{
    return std::tie(a.major, a.minor, a.build, a.revision)
        < std::tie(b.major, b.minor, b.build, b.revision);
}

bool operator==(const VersionNumber &a, const VersionNumber &b)
{
    return std::tie(a.major, a.minor, a.build, a.revision)
        == std::tie(b.major, b.minor, b.build, b.revision);
}
