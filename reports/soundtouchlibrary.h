#pragma once

#include "reports/lazylibrary.h"

// SoundTouch's own C interface (libSoundTouchDll): a plain C library, so it is loaded by name like
// the others instead of through the C++ classes, whose layout the program would have to share.
#include <SoundTouchDLL.h>
// The header defines these for its Windows build; nothing else here needs them.
#undef TRUE
#undef FALSE
#undef __cdecl

// SoundTouch's pitch shifter, loaded when chakra music is first made rather than when the
// program starts (LazyLibrary). The program takes exactly the functions below from the library
// whose header it was built with (libSoundTouchDll.so.1).
class SoundTouchLibrary : public LazyLibrary<SoundTouchLibrary>
{
public:
    // The setting that turns the anti-alias filter on or off (SoundTouch's SETTING_USE_AA_FILTER).
    static constexpr int useAntiAliasFilter = 0;

    decltype(&::soundtouch_createInstance) soundtouch_createInstance = nullptr;
    decltype(&::soundtouch_destroyInstance) soundtouch_destroyInstance = nullptr;
    decltype(&::soundtouch_setSampleRate) soundtouch_setSampleRate = nullptr;
    decltype(&::soundtouch_setChannels) soundtouch_setChannels = nullptr;
    decltype(&::soundtouch_setPitchSemiTones) soundtouch_setPitchSemiTones = nullptr;
    decltype(&::soundtouch_setSetting) soundtouch_setSetting = nullptr;
    decltype(&::soundtouch_putSamples) soundtouch_putSamples = nullptr;
    decltype(&::soundtouch_receiveSamples) soundtouch_receiveSamples = nullptr;
    decltype(&::soundtouch_flush) soundtouch_flush = nullptr;

private:
    friend class LazyLibrary<SoundTouchLibrary>;
    SoundTouchLibrary() = default;
    static QStringList standardLibraryFiles();
    static QString featureName();
    void resolve(LibraryResolver &resolver);
};
