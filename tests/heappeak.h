#pragma once

// The most heap a stretch of a test takes at once, for tests that prove a memory bound: under
// AddressSanitizer every allocation and release of the process passes hooks that keep a running
// total. A HeapPeak measures from its construction: peak() is the highest the total rose above
// what it was then, counting every thread. Without the sanitizer available() is false and
// nothing is measured. One HeapPeak at a time.

#include <QtGlobal>

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define LUMIVEX_HEAPPEAK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMIVEX_HEAPPEAK 1
#endif
#endif

#ifdef LUMIVEX_HEAPPEAK
#include <sanitizer/allocator_interface.h>
#endif

class HeapPeak
{
public:
    HeapPeak()
        : m_start(available() ? total().load() : 0)
    {
        highest().store(m_start);
    }

    static bool available()
    {
#ifdef LUMIVEX_HEAPPEAK
        // Hooks cannot be removed again: they are installed once and count all the time.
        static const bool installed =
            __sanitizer_install_malloc_and_free_hooks(&allocated, &released) != 0;
        return installed;
#else
        return false;
#endif
    }
    // Bytes above the start.
    qint64 peak() const { return highest().load() - m_start; }

private:
    static std::atomic<qint64> &total()
    {
        static std::atomic<qint64> bytes { 0 };
        return bytes;
    }
    static std::atomic<qint64> &highest()
    {
        static std::atomic<qint64> bytes { 0 };
        return bytes;
    }
#ifdef LUMIVEX_HEAPPEAK
    static void allocated(const volatile void *, size_t size)
    {
        const qint64 now = total().fetch_add(qint64(size)) + qint64(size);
        qint64 seen = highest().load();
        while (now > seen && !highest().compare_exchange_weak(seen, now)) { }
    }
    static void released(const volatile void *pointer)
    {
        if (pointer)
            total().fetch_sub(qint64(__sanitizer_get_allocated_size(
                const_cast<const void *>(pointer))));
    }
#endif

    const qint64 m_start;
};
