#pragma once

#include "core/fileutils.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

// What the WAV reader and writer and the chakra music sinks share: their error texts and the
// opening of a file by path.

[[noreturn]] inline void throwWavOpenFailed(const char *fileName, bool writing)
{
    throw std::runtime_error("Error : Unable to open file \""
                             + std::string(fileName ? fileName : "")
                             + (writing ? "\" for writing." : "\" for reading."));
}

[[noreturn]] inline void throwWavWriteFailed()
{
    throw std::runtime_error("Error while writing to a wav file.");
}

[[noreturn]] inline void throwWavSampleWidth(int bits)
{
    throw std::runtime_error("\nOnly 8/16 bit sample WAV files supported. Can't open WAV file with "
                             + std::to_string(bits) + " bit sample format. ");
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
