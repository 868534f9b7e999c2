#pragma once

#include "core/fileutils.h"
#include "reports/chakramusicerror.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <memory>

// What the WAV reader and writer and the chakra music sinks share: their error texts and the
// opening of a file by path.

[[noreturn]] inline void throwWavOpenFailed(const char *fileName, bool writing)
{
    const QString name = QFile::decodeName(fileName ? fileName : "");
    if (writing)
        throw ChakraMusicError(
            QT_TRANSLATE_NOOP("ChakraMusicError", "Error : Unable to open file \"%1\" for writing."),
            name);
    throw ChakraMusicError(
        QT_TRANSLATE_NOOP("ChakraMusicError", "Error : Unable to open file \"%1\" for reading."),
        name);
}

[[noreturn]] inline void throwWavWriteFailed()
{
    throw ChakraMusicError(QT_TRANSLATE_NOOP("ChakraMusicError", "Error while writing to a wav file."));
}

[[noreturn]] inline void throwWavSampleWidth(int bits)
{
    throw ChakraMusicError(QT_TRANSLATE_NOOP("ChakraMusicError",
                                             "\nOnly 8/16 bit sample WAV files supported. Can't "
                                             "open WAV file with %1 bit sample format. "),
                           QString::number(bits));
}

// Opens the file in binary mode for reading or writing; throws the "Unable to open" text.
inline FILE *openWavFile(const char *fileName, bool writing)
{
    FILE *file = fileName ? std::fopen(fileName, writing ? "wb" : "rb") : nullptr;
    if (!file)
        throwWavOpenFailed(fileName, writing);
    return file;
}

// A file written by path replaces the file there only once it is whole (QSaveFile): a disk that
// fills up half-way leaves the old file as it was. Throws the "Unable to open" text.
inline std::unique_ptr<QSaveFile> openSavedFile(const char *fileName)
{
    auto file = std::make_unique<QSaveFile>(QFile::decodeName(fileName ? fileName : ""));
    if (!fileName || !file->open(QIODevice::WriteOnly))
        throwWavOpenFailed(fileName, true);
    return file;
}

inline void writeSavedFile(QSaveFile &file, const void *data, qint64 size)
{
    if (file.write(static_cast<const char *>(data), size) != size)
        throwWavWriteFailed();
}

// Puts the written file in the place of the old one; when any write failed, or this fails, the
// old file stays and the write-failed text is thrown.
inline void commitSavedFile(QSaveFile &file)
{
    if (!commitSaveFile(file))
        throwWavWriteFailed();
}
