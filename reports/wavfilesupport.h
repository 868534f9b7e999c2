#pragma once

#include <cstdio>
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
