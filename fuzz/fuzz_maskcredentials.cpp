// Feeds arbitrary text to the log's credential masking: it must not crash, and masking what it
// already masked must change nothing.
#include "core/credentialmask.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString masked = maskCredentials(text);
    if (maskCredentials(masked) != masked)
        std::abort();
    return 0;
}
