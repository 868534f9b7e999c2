/*
 * Compares plot records by value alone, using Qt's relative fuzzy comparison.
 */
#include "plotvalue.h"

#include <QtGlobal>

bool PlotValue::fuzzyEquals(const PlotValue &other) const
{
    return qFuzzyCompare(value, other.value);
}
