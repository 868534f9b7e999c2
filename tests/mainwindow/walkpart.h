#pragma once

// A test that walks a long table (of windows, of languages) may run as several parts side by
// side, each a test of its own (as CTest runs them, see lumivex_test's PARTS):
// LUMIVEX_WALK_PART="k/n" gives part k of n. A part takes every n-th row of the table, from its
// k-th (CTest runs the test's other functions in the last part only).

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace WalkPart {

struct Part
{
    int index = 1;
    int count = 1;

    bool holds(int row) const { return row % count == index - 1; }
};

inline Part current()
{
    const QList<QByteArray> given = qgetenv("LUMIVEX_WALK_PART").split('/');
    Part part;
    if (given.size() == 2) {
        part.index = given.at(0).toInt();
        part.count = given.at(1).toInt();
    }
    if (part.count < 1 || part.index < 1 || part.index > part.count)
        return {};
    return part;
}

} // namespace WalkPart
