/*
 * Writes 16-bit or 8-bit PCM WAV data to a QByteArray, to a C stream, or to a path through a
 * QSaveFile. The constructors write a 44-byte header with zero sizes first. writeBytes appends the
 * samples to whichever target is set and counts them. finish writes the header again with the
 * final sizes and, for a path, replaces the old file. The write overloads funnel into writeBytes:
 * floats are scaled to shorts, and shorts are narrowed to 8 bits when the file holds 8-bit
 * samples.
 */
#include "reports/wavoutfile.h"

#include "reports/wavfilesupport.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

const int wavHeaderSize = 44;

} // namespace

WavOutFile::WavOutFile(const char *fileName, int sampleRate, int bits, int channels)
    : m_saved(openSavedFile(fileName))
    , m_sampleRate(sampleRate)
    , m_bits(bits)
    , m_channels(channels)
{
    writeHeader();
}

WavOutFile::WavOutFile(FILE *file, int sampleRate, int bits, int channels)
    : m_file(file)
    , m_sampleRate(sampleRate)
    , m_bits(bits)
    , m_channels(channels)
{
    if (!m_file)
        throw ChakraMusicError(
            QT_TRANSLATE_NOOP("ChakraMusicError", "Error : Unable to access output file stream."));
    try {
        writeHeader();
    } catch (...) {
        std::fclose(m_file);
        throw;
    }
}

WavOutFile::WavOutFile(QByteArray *target, int sampleRate, int bits, int channels)
    : m_target(target)
    , m_sampleRate(sampleRate)
    , m_bits(bits)
    , m_channels(channels)
{
    if (!m_target)
        throw ChakraMusicError(
            QT_TRANSLATE_NOOP("ChakraMusicError", "Error : Unable to access output file stream."));
    m_target->clear();
    writeHeader();
}

WavOutFile::~WavOutFile()
{
    try {
        // finish may throw when the header or commit fails; it has already marked itself done, so
        // it is not tried twice.
        finish();
    } catch (...) {
        // A destructor cannot report: a stream keeps the data written so far, a file by path
        // keeps the old file.
    }
    if (m_file)
        std::fclose(m_file);
}

void WavOutFile::finish()
{
    if (m_finished)
        return;
    // Marked before writing, so a failed header write or commit is not retried, and finish after a
    // failure does nothing.
    m_finished = true;
    writeHeader();
    if (m_saved)
        commitSavedFile(*m_saved);
}

void WavOutFile::writeHeader()
{
    const int frameBytes = m_channels * m_bits / 8;
    uchar header[wavHeaderSize];
    std::copy_n("RIFF", 4, header);
    // The RIFF size counts everything after its own field: the 36 remaining header bytes plus the
    // data, for example 1036 for 1000 data bytes.
    qToLittleEndian<quint32>(quint32(m_bytesWritten) + 36, header + 4);
    std::copy_n("WAVEfmt ", 8, header + 8);
    qToLittleEndian<quint32>(16, header + 16);
    qToLittleEndian<quint16>(1, header + 20);
    qToLittleEndian<quint16>(quint16(m_channels), header + 22);
    qToLittleEndian<quint32>(quint32(m_sampleRate), header + 24);
    // Bytes per second = rate × bytes per frame: 44100 Hz stereo 16-bit gives 44100 × 4 = 176400.
    qToLittleEndian<quint32>(quint32(m_sampleRate) * quint32(frameBytes), header + 28);
    qToLittleEndian<quint16>(quint16(frameBytes), header + 32);
    qToLittleEndian<quint16>(quint16(m_bits), header + 34);
    std::copy_n("data", 4, header + 36);
    qToLittleEndian<quint32>(quint32(m_bytesWritten), header + 40);

    if (m_target) {
        // The first call appends the header; later calls overwrite it in place before the samples.
        if (m_target->size() < wavHeaderSize)
            m_target->append(reinterpret_cast<const char *>(header), wavHeaderSize);
        else
            m_target->replace(0, wavHeaderSize, reinterpret_cast<const char *>(header),
                              wavHeaderSize);
        return;
    }
    if (m_saved) {
        const qint64 end = m_saved->size();
        if (!m_saved->seek(0))
            throwSavedFileFailed(*m_saved);
        writeSavedFile(*m_saved, header, wavHeaderSize);
        // Returns to the end so the next data appends; on the first call the file is empty and
        // this moves just past the header.
        if (!m_saved->seek(qMax<qint64>(end, wavHeaderSize)))
            throwSavedFileFailed(*m_saved);
        return;
    }
    // The header is rewritten at the start, then the stream returns to its end for further data.
    if (std::fseek(m_file, 0, SEEK_SET) != 0
        || std::fwrite(header, 1, wavHeaderSize, m_file) != size_t(wavHeaderSize)
        || std::fseek(m_file, 0, SEEK_END) != 0)
        throwWavWriteFailed();
}

void WavOutFile::writeBytes(const void *data, int size)
{
    if (size <= 0)
        return;
    // The header counts the data in 32 bits; this stays well below where that would wrap.
    if (size > INT_MAX - m_bytesWritten)
        throwWavWriteFailed();
    if (m_target) {
        m_target->append(static_cast<const char *>(data), size);
    } else if (m_saved) {
        writeSavedFile(*m_saved, data, size);
    } else if (std::fwrite(data, 1, size_t(size), m_file) != size_t(size)) {
        throwWavWriteFailed();
    }
    // Counted only after a successful write, so the header gives the size actually stored.
    m_bytesWritten += size;
}

void WavOutFile::write(const unsigned char *buffer, int count)
{
    if (m_bits != 8)
        throw ChakraMusicError(QT_TRANSLATE_NOOP(
            "ChakraMusicError", "Error: WavOutFile::write(const char*, int) accepts only 8bit samples."));
    writeBytes(buffer, count);
}

void WavOutFile::write(const short *buffer, int count)
{
    if (count < 1)
        return;
    if (m_bits == 8) {
        // 8-bit PCM is unsigned: 128 is silence.
        unsigned char bytes[4096];
        for (int done = 0; done < count;) {
            const int chunk = std::min<int>(count - done, std::size(bytes));
            for (int i = 0; i < chunk; ++i)
                bytes[i] = static_cast<unsigned char>((buffer[done + i] >> 8) + 128);
            writeBytes(bytes, chunk);
            done += chunk;
        }
        return;
    }
    writeSamples16(buffer, count);
}

void WavOutFile::writeSamples16(const short *buffer, int count)
{
    if (m_bits != 16)
        throwWavSampleWidth(m_bits);
    short values[4096];
    for (int done = 0; done < count;) {
        const int chunk = std::min<int>(count - done, std::size(values));
        // Stored in little-endian order through a copy, so the caller's buffer is left as it was.
        qToLittleEndian<qint16>(buffer + done, chunk, values);
        writeBytes(values, chunk * 2);
        done += chunk;
    }
}

void WavOutFile::write(const float *buffer, int count)
{
    short values[4096];
    for (int done = 0; done < count;) {
        const int chunk = std::min<int>(count - done, std::size(values));
        for (int i = 0; i < chunk; ++i) {
            // Scaled by 32768 and cut towards zero. 1.0 reaches 32768 and is clamped to 32767,
            // -1.0 gives -32768, and NaN gives silence.
            const double scaled = std::trunc(double(buffer[done + i]) * 32768.0);
            values[i] =
                std::isnan(scaled) ? short(0) : short(std::clamp(scaled, -32768.0, 32767.0));
        }
        // Goes through the short write, so 8-bit files are narrowed as well.
        write(values, chunk);
        done += chunk;
    }
}
