#include "reports/chakramusicsample.h"

#include "reports/chakramusicerror.h"
#include "reports/soundtouchlibrary.h"
#include "reports/wavinfile.h"

#include <QFile>

#include <stdexcept>

namespace {

// Values read from the file, and taken from the processor, per step.
const int chakraSampleChunk = 6720;
// SoundTouch processes at most this many channels.
const int chakraSampleMaxChannels = 16;
// The most values a prepared copy may hold (four minutes of 44100 Hz stereo, eight times the
// longest resource sample), checked before it grows: the sample path may name any file.
const int chakraSampleMaxValues = 4 * 60 * 44100 * 2;

// Owns one SoundTouch processor.
class PitchShifter
{
public:
    explicit PitchShifter(const SoundTouchLibrary &library)
        : m_library(library)
        , m_handle(library.soundtouch_createInstance())
    {
        if (!m_handle)
            throw ChakraMusicError(
                QT_TRANSLATE_NOOP("ChakraMusicError", "Error : Unable to start the pitch shifter."));
    }
    ~PitchShifter() { m_library.soundtouch_destroyInstance(m_handle); }
    PitchShifter(const PitchShifter &) = delete;
    PitchShifter &operator=(const PitchShifter &) = delete;

    HANDLE handle() const { return m_handle; }

private:
    const SoundTouchLibrary &m_library;
    HANDLE m_handle;
};

} // namespace

ChakraMusicSample::ChakraMusicSample() = default;
ChakraMusicSample::~ChakraMusicSample() = default;

void ChakraMusicSample::open(const QString &path)
{
    m_file.reset();
    m_file = std::make_unique<WavInFile>(path);
    bits = m_file->bitsPerSample();
    rate = m_file->sampleRate();
    channels = m_file->channels();
}

void ChakraMusicSample::process(double semitones, float gain)
{
    samples.resize(0);
    if (!m_file)
        throw ChakraMusicError(
            QT_TRANSLATE_NOOP("ChakraMusicError", "Error : Unable to access input stream for reading"));
    // The processor divides by both; a header without them describes no sound.
    if (channels < 1 || channels > chakraSampleMaxChannels || rate < 1)
        throw ChakraMusicError(QT_TRANSLATE_NOOP("ChakraMusicError", "Input file uses unsupported encoding."));

    QString error;
    const SoundTouchLibrary *library = SoundTouchLibrary::load(&error);
    if (!library)
        throw ChakraMusicError::translated(error);
    PitchShifter shifter(*library);
    const HANDLE st = shifter.handle();
    if (!library->soundtouch_setSampleRate(st, unsigned(rate))
        || !library->soundtouch_setChannels(st, unsigned(channels)))
        throw ChakraMusicError(QT_TRANSLATE_NOOP("ChakraMusicError", "Input file uses unsupported encoding."));
    library->soundtouch_setPitchSemiTones(st, float(semitones));
    library->soundtouch_setSetting(st, SoundTouchLibrary::useAntiAliasFilter, 1);

    float buffer[chakraSampleChunk];
    const int maxFrames = chakraSampleChunk / channels;
    const auto receive = [&]() {
        for (;;) {
            const int frames =
                int(library->soundtouch_receiveSamples(st, buffer, unsigned(maxFrames)));
            if (frames <= 0)
                break;
            if (frames * channels > chakraSampleMaxValues - samples.size())
                throw ChakraMusicError(
                    QT_TRANSLATE_NOOP("ChakraMusicError", "Error : The sound sample is longer than four minutes."));
            samples.append(buffer, frames * channels);
        }
    };
    while (!m_file->atEnd()) {
        const int read = m_file->read(buffer, chakraSampleChunk);
        // A data block that ends inside a value (odd length) is done when nothing more comes.
        if (read == 0)
            break;
        library->soundtouch_putSamples(st, buffer, unsigned(read / channels));
        receive();
    }
    library->soundtouch_flush(st);
    receive();

    for (float &value : samples)
        value *= gain;
}

void ChakraMusicSample::load(const QString &path, double semitones, float gain)
{
    open(path);
    process(semitones, gain);
    if (samples.isEmpty())
        throw ChakraMusicError(
            QT_TRANSLATE_NOOP("ChakraMusicError", "Error : The file \"%1\" holds no sound."), path);
}
