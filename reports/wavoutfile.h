#pragma once

#include <cstdio>
#include <memory>

class QByteArray;
class QSaveFile;

// Writes PCM sample data (8 or 16 bits) as a RIFF WAVE file with the canonical 44-byte header,
// to a file, an open C file stream or a byte array. The header is written at once with a data
// length of 0 and finished by finish(), or when the object is destroyed, which also closes the
// file stream (one that was handed in, too). A file named by path takes the place of an older
// one only when it is finished whole; until then, and when a write fails, the old file stays.
//
// Errors are thrown as std::runtime_error; a byte-array target never fails a write.
class WavOutFile
{
public:
    // Creates the file (binary); throws "Error : Unable to open file "<path>" for writing." when
    // it cannot.
    WavOutFile(const char *fileName, int sampleRate, int bits, int channels);
    // Takes over an open C file stream; null throws.
    WavOutFile(FILE *file, int sampleRate, int bits, int channels);
    // Writes into the array, which is emptied first.
    WavOutFile(QByteArray *target, int sampleRate, int bits, int channels);
    ~WavOutFile();

    WavOutFile(const WavOutFile &) = delete;
    WavOutFile &operator=(const WavOutFile &) = delete;

    // 8-bit samples as they are stored (unsigned, silence at 128); only for 8-bit files.
    void write(const unsigned char *buffer, int count);
    // 16-bit samples; an 8-bit file stores each as its high byte, offset to unsigned.
    void write(const short *buffer, int count);
    // Samples of full scale ±1.0, truncated to 16 bits and clipped.
    void write(const float *buffer, int count);
    // 16-bit samples written directly; only for 16-bit files.
    void writeSamples16(const short *buffer, int count);

    int bytesWritten() const { return m_bytesWritten; }
    // Writes the final header and, for a file named by path, puts it in place; throws when that
    // fails. Nothing may be written after it.
    void finish();

private:
    void writeBytes(const void *data, int size);
    void writeHeader();

    FILE *m_file = nullptr;
    std::unique_ptr<QSaveFile> m_saved;
    QByteArray *m_target = nullptr;
    bool m_finished = false;
    int m_sampleRate = 0;
    int m_bits = 0;
    int m_channels = 0;
    int m_bytesWritten = 0;
};
