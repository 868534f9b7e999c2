/*
 * Describes the SoundTouch library for loading at run time: which shared file to look for, the
 * feature's translated name and the functions taken from it.
 */
#include "reports/soundtouchlibrary.h"

#include <QCoreApplication>

#include <soundtouch/SoundTouch.h>

// Stops the build when this class's setting number differs from the library header's.
static_assert(SoundTouchLibrary::useAntiAliasFilter == SETTING_USE_AA_FILTER,
              "SoundTouch numbers its settings differently");

QStringList SoundTouchLibrary::standardLibraryFiles()
{
    return { sharedLibraryFile("SoundTouchDll", 1) };
}

QString SoundTouchLibrary::featureName()
{
    return QCoreApplication::translate("SoundTouchLibrary", "Chakra music");
}

void SoundTouchLibrary::resolve(LibraryResolver &resolver)
{
// Each function is looked up in library 0 under its own name into the variable of that name.
#define LUMIVEX_TAKE(name) resolver.take(0, #name, name)
    LUMIVEX_TAKE(soundtouch_createInstance);
    LUMIVEX_TAKE(soundtouch_destroyInstance);
    LUMIVEX_TAKE(soundtouch_setSampleRate);
    LUMIVEX_TAKE(soundtouch_setChannels);
    LUMIVEX_TAKE(soundtouch_setPitchSemiTones);
    LUMIVEX_TAKE(soundtouch_setSetting);
    LUMIVEX_TAKE(soundtouch_putSamples);
    LUMIVEX_TAKE(soundtouch_receiveSamples);
    LUMIVEX_TAKE(soundtouch_flush);
#undef LUMIVEX_TAKE
}
