#pragma once

#include "core/fileutils.h"
#include "reports/chakramusicerror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <memory>

// What the WAV reader and writer and the chakra music sinks share: their error texts and the
// opening of a file by path.

// reason: the system's, where it said one.
[[noreturn]] inline void throwWavOpenFailed(const char *fileName, bool writing,
                                            const QString &reason = QString())
{
    const QString name = QFile::decodeName(fileName ? fileName : "");
    if (writing)
        throw ChakraMusicError(QT_TRANSLATE_NOOP("ChakraMusicError",
                                                 "Error : Unable to open file \"%1\" for writing."),
                               name, reason);
    throw ChakraMusicError(
        QT_TRANSLATE_NOOP("ChakraMusicError", "Error : Unable to open file \"%1\" for reading."),
        name, reason);
}

[[noreturn]] inline void throwWavWriteFailed(const QString &reason = QString())
{
    throw ChakraMusicError(
        QT_TRANSLATE_NOOP("ChakraMusicError", "Error while writing to a wav file."), QString(),
        reason);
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
    if (!fileName)
        throwWavOpenFailed(fileName, true);
    if (!file->open(QIODevice::WriteOnly))
        throwWavOpenFailed(fileName, true, file->errorString());
    return file;
}

// The write-failed text with the reason why the file took no more (the system's where the disk
// refused).
[[noreturn]] inline void throwSavedFileFailed(const QSaveFile &file)
{
    throwWavWriteFailed(
        writeFailure(file.errorString(), QFileInfo(file.fileName()).absolutePath()));
}

inline void writeSavedFile(QSaveFile &file, const void *data, qint64 size)
{
    if (file.write(static_cast<const char *>(data), size) != size)
        throwSavedFileFailed(file);
}

// Puts the written file in the place of the old one; when any write failed, or this fails, the
// old file stays and the write-failed text is thrown with the reason.
inline void commitSavedFile(QSaveFile &file)
{
    QString reason;
    if (!commitSaveFile(file, &reason))
        throwWavWriteFailed(reason);
}
