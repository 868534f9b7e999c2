/*
 * Builds the process-wide noise table on first use and copies values out of it around the circle.
 */
#include "device/noisetable.h"

#include "analysis/numerichelpers.h"

NoiseTable &NoiseTable::instance()
{
    static NoiseTable table;
    return table;
}

NoiseTable::NoiseTable()
{
    for (std::uint8_t &value : m_values) {
        const int level = truncToInt(10.0 + 5.0 * randomGaussian());
        // A draw outside 0 to 20, on either side, becomes 20.
        value = std::uint8_t(level < 0 || level > 20 ? 20 : level);
    }
}

void NoiseTable::fill(std::uint8_t *bytes, int count)
{
    // The cursor is loaded once and stored once, so fills that run at the same time can hand out
    // the same values.
    int position = cursor();
    for (int i = 0; i < count; ++i) {
        bytes[i] = m_values[position];
        position = (position + 1) % Size;
    }
    setCursor(position);
}
