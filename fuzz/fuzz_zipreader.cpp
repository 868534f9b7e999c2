// Feeds arbitrary bytes to the updater's sequential ZIP reader: it must not crash, hang or hand out
// more data than an entry declares, and an entry it accepts must have the declared size.
#include "extractupdate/zipreader.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    fernlift::ZipReader reader(in);
    constexpr std::uint64_t limit = 1 << 20;
    try {
        for (fernlift::ZipEntryInfo entry; reader.next(entry);) {
            std::uint64_t delivered = 0;
            reader.readData(entry, limit, [&delivered](const char *, std::size_t n) {
                delivered += n;
                if (delivered > limit)
                    std::abort();
            });
            if (!entry.sizesFollow() && delivered != entry.uncompressedSize)
                std::abort();
        }
    } catch (const std::exception &) {
        // A refused archive is the expected outcome of most inputs.
    }
    return 0;
}
