/*
 * Reads RIFF WAVE files from a C stream or through QFile, with readBytes and sourceAtEnd hiding
 * which of the two is used. readHeaders walks the blocks up to "data", storing the "fmt " fields
 * and leaving the source at the first sample. The read overloads then take samples until
 * m_bytesRead reaches the data size. The float read draws on the 16-bit one, and the 16-bit one
 * draws on the 8-bit one for 8-bit files, so every width is checked in one place.
 */
#include "reports/wavinfile.h"

#include "reports/wavfilesupport.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

const char wavCorrupt[] =
    QT_TRANSLATE_NOOP("ChakraMusicError", "Input file is corrupt or not a WAV file");
const int wavFormatPcm = 1;

[[noreturn]] void failCorrupt()
{
    throw ChakraMusicError(wavCorrupt);
}

// A block tag: the characters before the first zero byte are printable ASCII up to 'z'.
bool isValidTag(const char tag[4])
{
    // Only the bytes before a zero are checked, so a tag such as "ab" followed by two zero bytes
    // is accepted.
    for (int i = 0; i < 4 && tag[i] != 0; ++i) {
        if (tag[i] < ' ' || tag[i] > 'z')
            return false;
    }
    return true;
}

} // namespace

WavInFile::WavInFile(const char *fileName)
    : WavInFile(openWavFile(fileName, false))
{ }

WavInFile::WavInFile(FILE *file)
    : m_file(file)
{
    if (!m_file)
        throw ChakraMusicError(
            QT_TRANSLATE_NOOP("ChakraMusicError", "Error : Unable to access input stream for reading"));
    // A throwing constructor runs no destructor, so the stream taken over is closed here.
    try {
        readHeaders();
    } catch (...) {
        std::fclose(m_file);
        throw;
    }
}

WavInFile::WavInFile(const QString &fileName)
    : m_qfile(std::make_unique<QFile>(fileName))
{
    if (!m_qfile->open(QIODevice::ReadOnly))
        throwWavOpenFailed(QFile::encodeName(fileName).constData(), false);
    // A throw from here needs no cleanup: the QFile is owned by the unique_ptr.
    readHeaders();
}

WavInFile::~WavInFile()
{
    if (m_file)
        std::fclose(m_file);
}

int WavInFile::readBytes(void *data, int size)
{
    if (size <= 0)
        return 0;
    if (m_file)
        return int(std::fread(data, 1, size_t(size), m_file));
    const qint64 read = m_qfile->read(static_cast<char *>(data), size);
    // A read error counts as nothing read, which the callers treat as a short read.
    return read < 0 ? 0 : int(read);
}

bool WavInFile::sourceAtEnd() const
{
    if (m_file)
        return std::feof(m_file) != 0;
    return m_qfile->atEnd();
}

void WavInFile::readHeaders()
{
    // Cleared first, so a restart that fails leaves no fields of the earlier headers.
    m_format = m_channels = m_sampleRate = m_bytesPerSecond = m_bytesPerFrame = 0;
    m_bitsPerSample = 0;
    m_dataSize = 0;
    m_bytesRead = 0;

    char riff[12];
    // The 12 bytes are "RIFF", a 32-bit size that is not checked, and "WAVE".
    if (readBytes(riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "WAVE", 4) != 0)
        failCorrupt();

    const auto readLength = [this]() -> qint32 {
        uchar bytes[4];
        if (readBytes(bytes, 4) != 4)
            failCorrupt();
        return qFromLittleEndian<qint32>(bytes);
    };
    // Skips a block's bytes; a block of odd length is followed by a pad byte. Reaching the end of
    // the source first means the file is cut short.
    const auto skip = [this](qint64 length) {
        char scratch[4096];
        while (length > 0) {
            const int chunk = int(std::min<qint64>(length, sizeof scratch));
            if (readBytes(scratch, chunk) != chunk)
                failCorrupt();
            length -= chunk;
        }
    };

    bool formatSeen = false;
    for (;;) {
        char tag[4];
        if (readBytes(tag, 4) != 4 || !isValidTag(tag))
            failCorrupt();
        const qint32 length = readLength();
        if (std::memcmp(tag, "fmt ", 4) == 0) {
            if (length < 0)
                failCorrupt();
            uchar fields[16] = {};
            // Takes at most the 16 bytes of the basic fields; a shorter block leaves the rest
            // zero. Example: a block of 18 bytes reads 16 and skips 2; one of 17 reads 16 and
            // skips 1 plus the pad byte.
            const int wanted = std::min<qint32>(length, 16);
            if (readBytes(fields, wanted) != wanted)
                failCorrupt();
            m_format = qFromLittleEndian<quint16>(fields);
            m_channels = qFromLittleEndian<quint16>(fields + 2);
            m_sampleRate = qFromLittleEndian<qint32>(fields + 4);
            m_bytesPerSecond = qFromLittleEndian<qint32>(fields + 8);
            m_bytesPerFrame = qFromLittleEndian<quint16>(fields + 12);
            m_bitsPerSample = qFromLittleEndian<quint16>(fields + 14);
            skip(qint64(length) - wanted + (length & 1));
            formatSeen = true;
        } else if (std::memcmp(tag, "data", 4) == 0) {
            // The length is taken as unsigned, so lengths above INT_MAX stay positive. Reading
            // stops here with the source at the first sample byte.
            m_dataSize = quint32(length);
            break;
        } else {
            if (length < 0)
                failCorrupt();
            skip(qint64(length) + (length & 1));
        }
    }
    // A "data" block before any "fmt " block leaves nothing to interpret the samples by.
    if (!formatSeen)
        failCorrupt();
    if (m_format != wavFormatPcm)
        throw ChakraMusicError(QT_TRANSLATE_NOOP("ChakraMusicError", "Input file uses unsupported encoding."));
}

int WavInFile::remainingBytes() const
{
    // Capped at INT_MAX so it fits the int counts of the read methods.
    return int(std::min<quint32>(m_dataSize - std::min(m_bytesRead, m_dataSize), INT_MAX));
}

int WavInFile::read(unsigned char *buffer, int maxCount)
{
    if (m_bitsPerSample != 8)
        throw ChakraMusicError(QT_TRANSLATE_NOOP(
            "ChakraMusicError", "Error: WavInFile::read(char*, int) works only with 8bit samples."));
    const int read = readBytes(buffer, std::min(maxCount, remainingBytes()));
    m_bytesRead += quint32(read);
    return read;
}

int WavInFile::read(short *buffer, int maxCount)
{
    if (maxCount < 1)
        return 0;
    if (m_bitsPerSample == 8) {
        // 8-bit PCM is unsigned: 128 is silence.
        unsigned char *bytes = reinterpret_cast<unsigned char *>(buffer);
        // Read into the upper half of the buffer, then widen from the front.
        const int read = this->read(bytes + maxCount, maxCount);
        for (int i = 0; i < read; ++i)
            buffer[i] = short((int(bytes[maxCount + i]) - 128) * 256);
        return read;
    }
    if (m_bitsPerSample != 16)
        throwWavSampleWidth(m_bitsPerSample);
    const int wantedBytes =
        std::min(remainingBytes(), maxCount > INT_MAX / 2 ? INT_MAX : maxCount * 2) & ~1;
    const int read = readBytes(buffer, wantedBytes);
    m_bytesRead += quint32(read);
    const int values = read / 2;
    for (int i = 0; i < values; ++i)
        buffer[i] = qFromLittleEndian<qint16>(&buffer[i]);
    return values;
}

int WavInFile::read(float *buffer, int maxCount)
{
    short values[4096];
    int total = 0;
    while (total < maxCount) {
        // Every chunk goes through the 16-bit read, so 8-bit files give floats as well; -32768
        // becomes -1.0 and 32767 about 0.99997.
        const int read = this->read(values, std::min<int>(maxCount - total, std::size(values)));
        for (int i = 0; i < read; ++i)
            buffer[total + i] = float(values[i]) / 32768.0f;
        total += read;
        // A short read ends the loop: the data or the source is exhausted.
        if (read == 0)
            break;
    }
    return total;
}

bool WavInFile::atEnd() const
{
    // All data bytes read, or the source ended before its announced data size.
    if (m_bytesRead == m_dataSize)
        return true;
    return sourceAtEnd();
}

void WavInFile::restart()
{
    if (m_file) {
        std::rewind(m_file);
    } else {
        m_qfile->seek(0);
    }
    // Reading the headers again leaves the source at the first sample and m_bytesRead at 0.
    readHeaders();
}

int WavInFile::frameCount() const
{
    if (m_bytesPerFrame == 0)
        return 0;
    // Uses the block size the header states rather than frameBytes(); a zero there gives 0 frames.
    return int(m_dataSize / quint32(m_bytesPerFrame));
}

int WavInFile::lengthMs() const
{
    if (m_bytesPerFrame == 0 || m_sampleRate <= 0)
        return 0;
    const quint64 frames = m_dataSize / quint32(m_bytesPerFrame);
    // Example: 88200 frames at 44100 Hz are 2000 ms, rounded to the nearest millisecond.
    return int(std::llround(double(frames) * 1000.0 / m_sampleRate));
}
