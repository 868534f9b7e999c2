#pragma once

#include "reports/lazylibrary.h"

#include <lame/lame.h>

// The LAME MP3 encoder, loaded when chakra music is first written as MP3 rather than when the
// program starts (LazyLibrary). The program takes exactly the functions below from the library
// whose header it was built with (libmp3lame.so.0); the header still gives the types.
class LameLibrary : public LazyLibrary<LameLibrary>
{
public:
    decltype(&::lame_init) lame_init = nullptr;
    decltype(&::lame_set_out_samplerate) lame_set_out_samplerate = nullptr;
    decltype(&::lame_set_num_channels) lame_set_num_channels = nullptr;
    decltype(&::lame_set_mode) lame_set_mode = nullptr;
    decltype(&::lame_set_brate) lame_set_brate = nullptr;
    decltype(&::lame_set_quality) lame_set_quality = nullptr;
    decltype(&::lame_init_params) lame_init_params = nullptr;
    decltype(&::lame_encode_buffer_interleaved) lame_encode_buffer_interleaved = nullptr;
    decltype(&::lame_encode_flush) lame_encode_flush = nullptr;
    decltype(&::lame_close) lame_close = nullptr;

private:
    friend class LazyLibrary<LameLibrary>;
    LameLibrary() = default;
    static QStringList standardLibraryFiles();
    static QString featureName();
    void resolve(LibraryResolver &resolver);
};
