/*
 * Builds a chakra music piece. writeToFile and writeToBuffer only choose an MP3 or WAV sink;
 * writeWith makes it, runs generate and finishes it, turning each exception into a warning and a
 * false result. generate loads two copies of each track's sample as parallel jobs and turns each
 * delay into a whole-frame offset, which it writes back into the tracks. It then sizes both
 * sections as whole repetitions of each copy and mixes value by value into 16-bit blocks for the
 * sink, emitting progress as it goes.
 */
#include "reports/ui/chakramusic.h"

#include "core/debuglogstream.h"
#include "data/paralleljobs.h"
#include "reports/chakramusicerror.h"
#include "reports/chakramusicsample.h"
#include "reports/chakramusicwriter.h"
#include "widgets/dialogchooser.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The piece is always 16-bit stereo at this rate, whatever the samples say.
const qint64 musicRate = 44100;
const qint64 musicChannels = 2;
// Values handed to the sink at a time.
const int musicBlock = 1024;

// A count of values, truncated toward zero; nothing for what is not a positive number.
qint64 valueCount(double values, double limit)
{
    // The limit caps the value before the cast, so a huge or infinite product cannot overflow
    // qint64. NaN and negatives give 0 because the comparison fails.
    return values > 0 ? qint64(std::min(std::trunc(values), limit)) : 0;
}

// The values of a span that whole repetitions of a copy fill; none when the span is empty (a
// section shorter than the latest entry).
qint64 wholeRepetitions(qint64 span, qint64 size)
{
    // Example: a span of 1000 values and a copy of 300 gives 900, three whole repetitions; that
    // track is silent for the remaining 100.
    return span <= 0 ? 0 : span - span % size;
}

} // namespace

ChakraMusic::ChakraMusic(QObject *parent)
    : QObject(parent)
{ }

void ChakraMusic::warn(const std::exception &error)
{
    // The log keeps the English text; the user reads it in the interface language.
    const QString english = QString::fromUtf8(error.what());
    DebugLogStream().noquote() << english;
    // Only the program's own error type carries a message for the dialog; any other exception
    // shows its English text.
    const auto *engineError = dynamic_cast<const ChakraMusicError *>(&error);
    DialogChooser::current()->warning(nullptr, tr("Application"),
                                      engineError ? engineError->message() : english);
}

bool ChakraMusic::writeToFile(ChakraMusicTracks &tracks, double pitchScale, double levelScale,
                              float firstSection, float secondSection, const QString &path,
                              bool mp3)
{
    const QByteArray fileName = QFile::encodeName(path);
    // The lambda captures fileName by reference; writeWith calls it before this function returns,
    // while fileName still exists.
    const auto makeSink = [&]() -> std::unique_ptr<ChakraMusicWriter> {
        if (mp3)
            return std::make_unique<ChakraMusicWriterMP3>(fileName.constData());
        return std::make_unique<ChakraMusicWriterWav>(fileName.constData());
    };
    return writeWith(makeSink, tracks, pitchScale, levelScale, firstSection, secondSection);
}

bool ChakraMusic::writeToBuffer(ChakraMusicTracks &tracks, double pitchScale, double levelScale,
                                float firstSection, float secondSection, QByteArray &target,
                                bool mp3)
{
    const auto makeSink = [&]() -> std::unique_ptr<ChakraMusicWriter> {
        if (mp3)
            return std::make_unique<ChakraMusicWriterMP3>(&target);
        return std::make_unique<ChakraMusicWriterWav>(&target);
    };
    return writeWith(makeSink, tracks, pitchScale, levelScale, firstSection, secondSection);
}

bool ChakraMusic::writeWith(const SinkMaker &makeSink, ChakraMusicTracks &tracks, double pitchScale,
                            double levelScale, float firstSection, float secondSection)
{
    std::unique_ptr<ChakraMusicWriter> sink;
    try {
        // A sink that cannot be made ends the piece here, before any sample is loaded.
        sink = makeSink();
    } catch (const std::exception &e) {
        warn(e);
        return false;
    }
    // A sink left unfinished after a failure finishes when it is destroyed.
    if (!generate(*sink, tracks, pitchScale, levelScale, firstSection, secondSection))
        return false;
    try {
        sink->finish();
    } catch (const std::exception &e) {
        warn(e);
        return false;
    }
    return true;
}

bool ChakraMusic::generate(ChakraMusicWriter &sink, ChakraMusicTracks &tracks, double pitchScale,
                           double levelScale, float firstSection, float secondSection)
{
    emit progress(0);
    const size_t count = tracks.size();

    // Two copies of every sample, prepared in parallel; a task's error is carried back here.
    std::vector<ChakraMusicSample> shifted(count);
    std::vector<ChakraMusicSample> plain(count);
    // Each track has two error slots, 2k for the shifted copy and 2k+1 for the plain one, so no
    // two jobs write the same element.
    std::vector<std::exception_ptr> errors(2 * count);
    std::vector<std::function<void()>> jobs;
    for (size_t k = 0; k < count; ++k) {
        const ChakraMusicTrack &track = tracks[k];
        // Example: pitchScale 0.5 and shift 4 give 2 semitones; levelScale 0.5 and level 1.4 give
        // a gain of 1 + 0.5 × 0.4 = 1.2.
        const double semitones = pitchScale * track.shift;
        const float gain = float(1.0 + levelScale * (track.level - 1.0));
        jobs.push_back([&, k, semitones, gain] {
            try {
                shifted[k].load(tracks[k].samplePath, semitones, gain);
            } catch (...) {
                errors[2 * k] = std::current_exception();
            }
        });
        jobs.push_back([&, k] {
            try {
                plain[k].load(tracks[k].samplePath, 0.0, 1.0f);
            } catch (...) {
                errors[2 * k + 1] = std::current_exception();
            }
        });
    }
    runParallelJobs(jobs);

    try {
        // The first failure in slot order (shifted before plain, track by track) is rethrown and
        // reported; the others are dropped.
        for (const std::exception_ptr &error : errors) {
            if (error)
                std::rethrow_exception(error);
        }

        // Whole frames, so that a fractional delay never swaps left and right.
        qint64 maxOffset = 0;
        for (size_t k = 0; k < count; ++k) {
            const ChakraMusicSample &a = shifted[k];
            // The sample's own rate is used. Example: 44100 Hz stereo with a delay of 0.5 s gives
            // 22050 frames, so an offset of 44100 values.
            const qint64 frames = valueCount(double(a.rate) * double(tracks[k].delay), 1.0e9);
            tracks[k].startOffset = int(std::min<qint64>(frames * a.channels, INT_MAX));
            maxOffset = std::max<qint64>(maxOffset, tracks[k].startOffset);
        }
        const auto span = [&](float section) {
            // Sections are counted in values at the piece's rate, less the latest entry. Example:
            // a 10 s section gives 882000 values; with maxOffset 44100 the span is 837900.
            return valueCount(double(section) * musicRate * musicChannels, 1.0e15) - maxOffset;
        };
        const qint64 spanA = span(firstSection);
        const qint64 spanB = span(secondSection);

        std::vector<qint64> lengthA(count);
        std::vector<qint64> lengthB(count);
        qint64 total = 0;
        for (size_t k = 0; k < count; ++k) {
            lengthA[k] = wholeRepetitions(spanA, shifted[k].samples.size());
            lengthB[k] = wholeRepetitions(spanB, plain[k].samples.size());
            // The piece lasts until the track that ends last; tracks share span lengths but enter
            // at their own offsets.
            total = std::max(total, tracks[k].startOffset + lengthA[k] + lengthB[k]);
        }

        short block[musicBlock];
        int filled = 0;
        int lastPercent = 0;
        // Each i is one interleaved value. Track k is silent before its offset, then plays its
        // shifted copy for lengthA[k] values and its plain copy for lengthB[k], then falls silent.
        for (qint64 i = 0; i < total; ++i) {
            float sum = 0.0f;
            for (size_t k = 0; k < count; ++k) {
                const qint64 j = i - tracks[k].startOffset;
                if (j < 0)
                    continue;
                if (j < lengthA[k]) {
                    sum += shifted[k].samples[int(j % shifted[k].samples.size())];
                } else {
                    const qint64 j2 = j - lengthA[k];
                    if (j2 < lengthB[k])
                        sum += plain[k].samples[int(j2 % plain[k].samples.size())];
                }
            }
            // A full block is written only when the next value arrives, and any partial block
            // after the loop. Progress is emitted at most once a block, and only when the whole
            // percentage changes.
            if (filled == musicBlock) {
                const int percent = int(i * 100 / total);
                if (percent != lastPercent) {
                    lastPercent = percent;
                    emit progress(percent);
                }
                sink.write(block, filled);
                filled = 0;
            }
            // The sum of seven voices can pass 1.0, so the scaled value is clamped to the 16-bit
            // range; a NaN sum becomes silence.
            const float scaled = std::trunc(sum * 32768.0f);
            block[filled++] =
                std::isnan(scaled) ? short(0) : short(std::clamp(scaled, -32768.0f, 32767.0f));
        }
        if (filled > 0)
            sink.write(block, filled);
    } catch (const std::exception &e) {
        warn(e);
        return false;
    }
    emit progress(100);
    return true;
}
