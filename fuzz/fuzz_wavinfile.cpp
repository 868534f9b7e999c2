// Fuzzes the WAV reader, which reads chakra sound samples from any file a path names. Every input
// must either open and read to its end, or be refused with an error, without a crash, a leak or
// undefined behaviour; reading again from the start must give the same values.

#include "reports/wavinfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

// Every value of the data, in reads of an odd size so that reads end inside frames.
std::vector<float> readAll(WavInFile &wav)
{
    std::vector<float> values;
    float buffer[333];
    while (!wav.atEnd()) {
        const int read = wav.read(buffer, 333);
        if (read == 0)
            break;
        values.insert(values.end(), buffer, buffer + read);
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The reader takes the stream over and closes it.
    FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "rb");
    if (!file)
        return 0;
    try {
        WavInFile wav(file);
        const std::vector<float> first = readAll(wav);
        // Each value takes at least one byte of the data.
        if (first.size() > size_t(wav.dataSize())) {
            std::fprintf(stderr, "more values than the data holds\n");
            std::abort();
        }
        wav.restart();
        if (readAll(wav) != first) {
            std::fprintf(stderr, "a second reading differs\n");
            std::abort();
        }
    } catch (const std::runtime_error &) {
        // Refused with a text: fine.
    }
    return 0;
}
