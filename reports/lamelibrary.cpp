/*
 * Tells LazyLibrary which file to load for MP3 encoding, how to name the feature in its error
 * texts, and which encoder functions to take by name.
 */
#include "reports/lamelibrary.h"

#include <QCoreApplication>

QStringList LameLibrary::standardLibraryFiles()
{
    // The library's interface has kept major version 0 since its first shared release.
    return { sharedLibraryFile("mp3lame", 0) };
}

QString LameLibrary::featureName()
{
    return QCoreApplication::translate("LameLibrary", "MP3 chakra music");
}

void LameLibrary::resolve(LibraryResolver &resolver)
{
// Each entry looks up the member's own name in file 0 and stores it in that member; after the
// first missing function, later entries leave their members null.
#define LUMIVEX_TAKE(name) resolver.take(0, #name, name)
    LUMIVEX_TAKE(lame_init);
    LUMIVEX_TAKE(lame_set_out_samplerate);
    LUMIVEX_TAKE(lame_set_num_channels);
    LUMIVEX_TAKE(lame_set_mode);
    LUMIVEX_TAKE(lame_set_brate);
    LUMIVEX_TAKE(lame_set_quality);
    LUMIVEX_TAKE(lame_init_params);
    LUMIVEX_TAKE(lame_encode_buffer_interleaved);
    LUMIVEX_TAKE(lame_encode_flush);
    LUMIVEX_TAKE(lame_close);
#undef LUMIVEX_TAKE
}
