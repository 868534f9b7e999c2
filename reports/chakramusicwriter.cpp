/*
 * Sends the builder's 16-bit stereo frames either to a WAV file through WavOutFile or to LAME for
 * MP3, each sink fixed at 44100 Hz and two channels. The MP3 sink encodes every block into one
 * fixed buffer and passes the bytes to the one destination its constructor set: a file replaced by
 * path, a C stream or a byte array. finish() flushes the encoder and only then commits a file
 * named by path, and it does its work once however often it is called.
 */
#include "reports/chakramusicwriter.h"

#include "reports/lamelibrary.h"
#include "reports/wavfilesupport.h"
#include "reports/wavoutfile.h"

#include <QByteArray>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

const int mp3SampleRate = 44100;
// The most frames one encoding call may carry with the fixed buffer (see the header).
const int mp3FramesPerCall = 796;

} // namespace

ChakraMusicWriter::~ChakraMusicWriter() = default;

ChakraMusicWriterWav::ChakraMusicWriterWav(const char *fileName)
    : m_wav(std::make_unique<WavOutFile>(fileName, mp3SampleRate, 16, 2))
{ }

ChakraMusicWriterWav::ChakraMusicWriterWav(FILE *file)
    : m_wav(std::make_unique<WavOutFile>(file, mp3SampleRate, 16, 2))
{ }

ChakraMusicWriterWav::ChakraMusicWriterWav(QByteArray *target)
    : m_wav(std::make_unique<WavOutFile>(target, mp3SampleRate, 16, 2))
{ }

ChakraMusicWriterWav::~ChakraMusicWriterWav() = default;

void ChakraMusicWriterWav::write(const short *samples, int count)
{
    m_wav->writeSamples16(samples, count);
}

void ChakraMusicWriterWav::finish()
{
    m_wav->finish();
}

ChakraMusicWriterMP3::ChakraMusicWriterMP3(const char *fileName)
{
    // The encoder first: without LAME no empty file is left behind.
    startEncoder();
    // Once LAME is started the constructor owns an encoder; a constructor that throws runs no
    // destructor, so this catch closes the encoder before passing the error on.
    try {
        m_saved = openSavedFile(fileName);
    } catch (...) {
        m_lame->lame_close(m_encoder);
        throw;
    }
}

ChakraMusicWriterMP3::ChakraMusicWriterMP3(FILE *file)
    : m_file(file)
{
    if (!m_file)
        throw ChakraMusicError(
            QT_TRANSLATE_NOOP("ChakraMusicError", "Error : Unable to access output file stream."));
    startEncoder();
}

ChakraMusicWriterMP3::ChakraMusicWriterMP3(QByteArray *target)
    : m_target(target)
{
    if (!m_target)
        throw ChakraMusicError(
            QT_TRANSLATE_NOOP("ChakraMusicError", "Error : Unable to access output file stream."));
    startEncoder();
}

ChakraMusicWriterMP3::~ChakraMusicWriterMP3()
{
    try {
        finish();
    } catch (...) {
        // A destructor cannot report: a stream keeps what was written, a file by path the old
        // file.
    }
    m_lame->lame_close(m_encoder);
}

void ChakraMusicWriterMP3::finish()
{
    // The flag is set before the flush, so a flush or commit that throws is not tried again by the
    // destructor, which then only closes the encoder.
    if (m_finished)
        return;
    m_finished = true;
    const int size = m_lame->lame_encode_flush(m_encoder, m_buffer, int(sizeof m_buffer));
    if (size > 0)
        output(size);
    if (m_saved)
        commitSavedFile(*m_saved);
}

void ChakraMusicWriterMP3::startEncoder()
{
    QString error;
    m_lame = LameLibrary::load(&error);
    if (!m_lame)
        throw ChakraMusicError::translated(error);
    m_encoder = m_lame->lame_init();
    if (!m_encoder)
        throwWavWriteFailed();
    // The input sample rate keeps LAME's default, 44100 Hz.
    m_lame->lame_set_out_samplerate(m_encoder, mp3SampleRate);
    m_lame->lame_set_num_channels(m_encoder, 2);
    m_lame->lame_set_mode(m_encoder, JOINT_STEREO);
    m_lame->lame_set_brate(m_encoder, 256);
    m_lame->lame_set_quality(m_encoder, 5);
    // The settings above take effect here; when they are refused the encoder is closed now, since
    // the throw leaves the constructor and no destructor will close it.
    if (m_lame->lame_init_params(m_encoder) < 0) {
        m_lame->lame_close(m_encoder);
        throwWavWriteFailed();
    }
}

void ChakraMusicWriterMP3::output(int size)
{
    // Each constructor sets one destination; a short fwrite throws, while the byte array takes
    // every byte.
    if (m_saved) {
        writeSavedFile(*m_saved, m_buffer, size);
    } else if (m_file) {
        if (std::fwrite(m_buffer, 1, size_t(size), m_file) != size_t(size))
            throwWavWriteFailed();
    } else if (m_target) {
        m_target->append(reinterpret_cast<const char *>(m_buffer), size);
    }
}

void ChakraMusicWriterMP3::write(const short *samples, int count)
{
    const int frames = count / 2;
    // Example: 2000 values are 1000 frames, encoded as 796 frames and then 204; each part's bytes
    // are passed on before the next part overwrites the buffer.
    for (int done = 0; done < frames;) {
        const int part = std::min(frames - done, mp3FramesPerCall);
        // LAME takes the samples through a non-const pointer but only reads them.
        const int size = m_lame->lame_encode_buffer_interleaved(
            m_encoder, const_cast<short *>(samples + 2 * done), part, m_buffer,
            int(sizeof m_buffer));
        if (size < 0)
            throwWavWriteFailed();
        output(size);
        done += part;
    }
}
