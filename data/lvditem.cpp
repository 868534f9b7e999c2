/*
 * Holds the leaf base class's destructor and the shared double-to-int clamp.
 */
#include "lvditem.h"

#include <cmath>
#include <limits>

LVDItem::~LVDItem() = default;

int LVDItem::truncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // 3e9 gives the int maximum, and -1.7 gives -1.
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
