#pragma once

#include <QString>

#include <cstdio>
#include <memory>

class QFile;

// Reads PCM sample data (8 or 16 bits) from a RIFF WAVE file: from a path, an open C file stream,
// or through the Qt file layer (which also reads resource paths). The headers are read when the
// object is made; blocks other than "fmt " and "data" are skipped.
//
// Errors are thrown as std::runtime_error: "Input file is corrupt or not a WAV file" for a
// header that cannot be read, "Input file uses unsupported encoding." for anything but PCM.
class WavInFile
{
public:
    // Opens the file (binary); throws "Error : Unable to open file "<path>" for reading." when it
    // cannot.
    explicit WavInFile(const char *fileName);
    // Takes over an open C file stream, positioned at the start of the file; null throws.
    explicit WavInFile(FILE *file);
    // Opens the file through the Qt file layer; throws as the path constructor when it cannot.
    explicit WavInFile(const QString &fileName);
    ~WavInFile();

    WavInFile(const WavInFile &) = delete;
    WavInFile &operator=(const WavInFile &) = delete;

    // 8-bit samples as they are stored (unsigned, silence at 128); only for 8-bit files. Returns
    // the number read, at most what remains of the data.
    int read(unsigned char *buffer, int maxCount);
    // 16-bit samples (8-bit ones centred on 0 and scaled up); the number read, never beyond the
    // data.
    int read(short *buffer, int maxCount);
    // Samples of full scale ±1.0.
    int read(float *buffer, int maxCount);

    bool atEnd() const;
    // Back to the first sample: the headers are read again.
    void restart();

    int channels() const { return m_channels; }
    int bitsPerSample() const { return m_bitsPerSample; }
    int sampleRate() const { return m_sampleRate; }
    int dataSize() const { return int(m_dataSize); }
    int frameBytes() const { return m_bitsPerSample * m_channels / 8; }
    int frameCount() const;
    int lengthMs() const;

private:
    void readHeaders();
    int readBytes(void *data, int size);
    bool sourceAtEnd() const;
    int remainingBytes() const;

    FILE *m_file = nullptr;
    std::unique_ptr<QFile> m_qfile;

    // The header fields as read.
    int m_format = 0;
    int m_channels = 0;
    int m_sampleRate = 0;
    int m_bytesPerSecond = 0;
    int m_bytesPerFrame = 0;
    int m_bitsPerSample = 0;
    quint32 m_dataSize = 0;
    quint32 m_bytesRead = 0;
};
