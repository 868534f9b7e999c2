#pragma once

#include <QString>

// A program version major.minor.build.revision, ordered field by field.
struct VersionNumber
{
    int major = 1;
    int minor = 0;
    int build = 0;
    int revision = 0;

    // Reads "a.b.c.d"; missing parts are 0 (so "7" is 7.0.0.0). A part that is not a decimal
    // number becomes 0 and ends the reading with false. Parts beyond the fourth are ignored.
    bool parse(const QString &text);
    QString toString() const;

    friend bool operator<(const VersionNumber &a, const VersionNumber &b);
    friend bool operator>(const VersionNumber &a, const VersionNumber &b) { return b < a; }
    friend bool operator==(const VersionNumber &a, const VersionNumber &b);
    friend bool operator!=(const VersionNumber &a, const VersionNumber &b) { return !(a == b); }
};
