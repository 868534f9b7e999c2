#pragma once

#include <atomic>
#include <cstdint>

// The background noise of emulated frames: 1000 Gaussian levels around 10 (0..20), drawn once
// per process and handed out in a circle by a shared cursor.
class NoiseTable
{
public:
    static constexpr int Size = 1000;

    static NoiseTable &instance();

    int cursor() const { return m_cursor.load(std::memory_order_relaxed); }
    void setCursor(int cursor) { m_cursor.store(cursor % Size, std::memory_order_relaxed); }
    std::uint8_t at(int index) const { return m_values[index]; }
    // The next count values into bytes, going on from the cursor.
    void fill(std::uint8_t *bytes, int count);

private:
    NoiseTable();

    std::uint8_t m_values[Size];
    std::atomic<int> m_cursor { 0 };
};
