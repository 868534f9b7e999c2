#pragma once

#include <QString>
#include <QVarLengthArray>

#include <memory>

class WavInFile;

// One prepared copy of a chakra's sound sample: read from its WAV file, pitch-shifted with
// SoundTouch and scaled by a gain, as float values of full scale ±1.0, interleaved by channel.
// The chakra music builder prepares two per chakra in Qt's global thread pool; each copy is used
// by one task only. Errors are thrown as std::runtime_error.
class ChakraMusicSample
{
public:
    ChakraMusicSample();
    ~ChakraMusicSample();
    ChakraMusicSample(const ChakraMusicSample &) = delete;
    ChakraMusicSample &operator=(const ChakraMusicSample &) = delete;

    // Opens the WAV file through the Qt file layer (resource paths work) and takes its format.
    void open(const QString &path);
    // Fills samples with the whole file shifted by the semitones (tempo unchanged), times gain.
    void process(double semitones, float gain);
    // open, then process; a sample that yields no values is refused, since the builder repeats
    // every copy by position.
    void load(const QString &path, double semitones, float gain);

    QVarLengthArray<float, 256> samples;
    int bits = 0;
    int rate = 0;
    int channels = 0;

private:
    std::unique_ptr<WavInFile> m_file;
};
