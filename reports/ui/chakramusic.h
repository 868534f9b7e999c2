#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <exception>
#include <functional>
#include <memory>

class ChakraMusicWriter;

// One chakra's voice in the piece.
struct ChakraMusicTrack
{
    // The chakra's level; 1 is neutral. Sets the loudness of the shifted copy.
    double level = 1.0;
    // The chakra's deviation; 0 is neutral. Sets the pitch of the shifted copy.
    double shift = 0.0;
    // Seconds after the start of the piece at which the chakra enters.
    float delay = 0.0f;
    // Filled in by ChakraMusic::generate: the delay in interleaved sample values.
    int startOffset = 0;
    // The chakra's WAV sample (a resource path or a file path).
    QString samplePath;
};

using ChakraMusicTracks = std::array<ChakraMusicTrack, 7>;

// Turns the seven chakra values of a full scan into a piece of music written as MP3 or WAV. Every
// chakra's sample is prepared twice in Qt's global thread pool, pitch-shifted and voiced by its
// value and unchanged; each chakra enters after its delay, repeats the shifted copy over the first
// section and the unchanged one over the second (whole repetitions), and the seven voices are
// mixed on the caller's thread into 16-bit stereo at 44100 Hz.
//
// A failure (a sample that cannot be read, a sink that cannot be written) ends the piece with a
// warning box titled "Application" and a line in the debug log; what was written stays.
class ChakraMusic : public QObject
{
    Q_OBJECT

public:
    explicit ChakraMusic(QObject *parent = nullptr);

    // Writes the piece to the file; false (after the warning) when the file could not be made or
    // the piece not written.
    bool writeToFile(ChakraMusicTracks &tracks, double pitchScale, double levelScale,
                     float firstSection, float secondSection, const QString &path, bool mp3);
    // The same into the array, which then holds the whole MP3 stream or WAV file.
    bool writeToBuffer(ChakraMusicTracks &tracks, double pitchScale, double levelScale,
                       float firstSection, float secondSection, QByteArray &target, bool mp3);
    // Mixes the piece into the sink; false (after the warning) when it failed. The sink is
    // finished by its owner.
    bool generate(ChakraMusicWriter &sink, ChakraMusicTracks &tracks, double pitchScale,
                  double levelScale, float firstSection, float secondSection);

signals:
    // 0 first, then each new whole percentage, then 100 when the piece is written.
    void progress(int percent);

private:
    using SinkMaker = std::function<std::unique_ptr<ChakraMusicWriter>()>;
    bool writeWith(const SinkMaker &makeSink, ChakraMusicTracks &tracks, double pitchScale,
                   double levelScale, float firstSection, float secondSection);
    void warn(const std::exception &error);
};
