#pragma once

#include <cstdio>
#include <memory>

class QByteArray;
class QSaveFile;
class WavOutFile;
class LameLibrary;
struct lame_global_struct;

// Where the chakra music builder's 16-bit stereo samples at 44100 Hz go, in blocks of
// interleaved left and right values. A sink is finished by finish(), or by destroying it: only
// then are a WAV header's sizes or an MP3 encoder's last frames written, and a file named by path
// put in the place of an older one, which stays until then (and for good when a write fails).
// Errors are thrown as std::runtime_error; only finish() reports those of the end.
class ChakraMusicWriter
{
public:
    virtual ~ChakraMusicWriter();
    // count: the number of values (two per frame).
    virtual void write(const short *samples, int count) = 0;
    // Ends the music; nothing may be written after it.
    virtual void finish() = 0;
};

// A WAV file (44100 Hz, 16 bits, 2 channels) through WavOutFile.
class ChakraMusicWriterWav : public ChakraMusicWriter
{
public:
    explicit ChakraMusicWriterWav(const char *fileName);
    explicit ChakraMusicWriterWav(FILE *file);
    explicit ChakraMusicWriterWav(QByteArray *target);
    ~ChakraMusicWriterWav() override;

    void write(const short *samples, int count) override;
    void finish() override;

private:
    std::unique_ptr<WavOutFile> m_wav;
};

// An MP3 stream through LAME (44100 Hz, joint stereo, constant 256 kbit/s), written to a file
// it creates, to an open C file stream (left open) or into a byte array. An unpaired last value
// of a block is dropped.
class ChakraMusicWriterMP3 : public ChakraMusicWriter
{
public:
    // Throws the WAV writer's "for writing." text when the file cannot be created, and the
    // library loader's text when LAME cannot be loaded.
    explicit ChakraMusicWriterMP3(const char *fileName);
    explicit ChakraMusicWriterMP3(FILE *file);
    explicit ChakraMusicWriterMP3(QByteArray *target);
    ~ChakraMusicWriterMP3() override;

    ChakraMusicWriterMP3(const ChakraMusicWriterMP3 &) = delete;
    ChakraMusicWriterMP3 &operator=(const ChakraMusicWriterMP3 &) = delete;

    void write(const short *samples, int count) override;
    void finish() override;

private:
    void startEncoder();
    void output(int size);

    FILE *m_file = nullptr;
    std::unique_ptr<QSaveFile> m_saved;
    bool m_finished = false;
    QByteArray *m_target = nullptr;
    // LAME's worst case for n frames is 1.25 × n + 7200 bytes, so one call may carry at most
    // 796 frames; longer blocks are encoded in parts.
    unsigned char m_buffer[8196] = {};
    const LameLibrary *m_lame = nullptr;
    lame_global_struct *m_encoder = nullptr;
};
