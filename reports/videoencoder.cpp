/*
 * Writes greyscale frames into an ASF file with the WMV2 encoder through a loaded FFmpeg library.
 * start() sets up, in order, the output context, codec, stream, file, header, frame, packet and a
 * grey-to-YUV420P scaler, and frees everything on any failure. addFrame() converts one frame, pads
 * it to the coded size and sends it. finish() drains the encoder and writes the trailer. start()
 * and the destructor call finish() first, so an open video is completed before it is replaced or
 * destroyed.
 */
#include "reports/videoencoder.h"

#include "reports/ffmpeglibrary.h"

#include <QFile>

#include <climits>
#include <cstring>

namespace {

// The target bit rate of the encoder, in bits per second.
constexpr int kBitRate = 800000;

// Rounds up to a multiple of four: 641 gives (641 + 3) / 4 × 4 = 644, while 640 stays 640.
int roundUpToFour(int value)
{
    return (value + 3) / 4 * 4;
}

// Repeats the last written column and row of a plane into the padding around it.
void fillPadding(uint8_t *plane, int lineSize, int usedWidth, int usedHeight, int fullWidth,
                 int fullHeight)
{
    // Needs usedWidth and usedHeight of at least 1, with the full sizes no smaller than the used
    // ones.
    for (int y = 0; y < usedHeight; ++y) {
        uint8_t *row = plane + y * lineSize;
        std::memset(row + usedWidth, row[usedWidth - 1], size_t(fullWidth - usedWidth));
    }
    // The rows below copy the whole last row, including its filled padding.
    const uint8_t *lastRow = plane + (usedHeight - 1) * lineSize;
    for (int y = usedHeight; y < fullHeight; ++y)
        std::memcpy(plane + y * lineSize, lastRow, size_t(fullWidth));
}

} // namespace

VideoEncoder::VideoEncoder(QObject *parent)
    : QObject(parent)
{ }

VideoEncoder::~VideoEncoder()
{
    finish();
}

QString VideoEncoder::fileExtension()
{
    return QStringLiteral("wmv");
}

bool VideoEncoder::start(const QString &fileName, int fpsNumerator, int fpsDenominator, int width,
                         int height)
{
    // Any earlier video is completed before its fields are overwritten.
    finish();
    m_width = width;
    m_height = height;
    m_frameIndex = 0;
    m_error.clear();
    if (fileName.isEmpty() || fpsNumerator <= 0 || fpsDenominator <= 0 || width <= 0
        || height <= 0) {
        m_error = tr("Invalid video file name, frame rate or frame size");
        return false;
    }
    m_ff = FfmpegLibrary::load(&m_error);
    if (!m_ff)
        return false;

    const QByteArray path = QFile::encodeName(fileName);
    // Example: a 642×481 picture is coded as 644×484, and fillPadding fills the extra columns and
    // rows.
    const int codedWidth = roundUpToFour(width);
    const int codedHeight = roundUpToFour(height);

    bool ok =
        m_ff->avformat_alloc_output_context2(&m_format, nullptr, "asf", path.constData()) >= 0;
    const AVCodec *encoder = ok ? m_ff->avcodec_find_encoder(AV_CODEC_ID_WMV2) : nullptr;
    ok = ok && encoder && (m_codec = m_ff->avcodec_alloc_context3(encoder));
    if (ok) {
        m_codec->width = codedWidth;
        m_codec->height = codedHeight;
        // One tick of the codec's clock is one frame: the capture interval.
        m_codec->time_base = AVRational { fpsDenominator, fpsNumerator };
        m_codec->framerate = AVRational { fpsNumerator, fpsDenominator };
        m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
        m_codec->bit_rate = kBitRate;
        // The encoder wants room for one frame's worth of bits, and frames can last a minute.
        m_codec->bit_rate_tolerance =
            int(qMin<qint64>(INT_MAX, qint64(kBitRate) * fpsDenominator / fpsNumerator + 1));
        m_codec->sample_aspect_ratio = AVRational { 1, 1 };
        m_codec->field_order = AV_FIELD_PROGRESSIVE;
        // Some containers want the codec headers in the stream's global header instead of in the
        // first packets.
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ok = m_ff->avcodec_open2(m_codec, encoder, nullptr) >= 0;
    }
    ok = ok && (m_stream = m_ff->avformat_new_stream(m_format, nullptr));
    if (ok) {
        // avformat_write_header may still change the stream's time base, which is why packets are
        // rescaled from the codec's time base in writePendingPackets.
        m_stream->time_base = m_codec->time_base;
        m_stream->avg_frame_rate = m_codec->framerate;
        m_stream->r_frame_rate = m_codec->framerate;
        m_stream->sample_aspect_ratio = m_codec->sample_aspect_ratio;
        ok = m_ff->avcodec_parameters_from_context(m_stream->codecpar, m_codec) >= 0;
    }
    ok = ok && m_ff->avio_open(&m_format->pb, path.constData(), AVIO_FLAG_WRITE) >= 0;
    ok = ok && m_ff->avformat_write_header(m_format, nullptr) >= 0;
    ok = ok && (m_frame = m_ff->av_frame_alloc()) && (m_packet = m_ff->av_packet_alloc());
    if (ok) {
        m_frame->format = AV_PIX_FMT_YUV420P;
        m_frame->width = codedWidth;
        m_frame->height = codedHeight;
        ok = m_ff->av_frame_get_buffer(m_frame, 0) >= 0;
    }
    // The scaler keeps the picture size and changes only the pixel format; padding to the coded
    // size happens afterwards.
    ok = ok
        && (m_scaler = m_ff->sws_getContext(width, height, AV_PIX_FMT_GRAY8, width, height,
                                      AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr));
    if (!ok) {
        // A file left half set up would only look like a video.
        const bool fileCreated = m_format && m_format->pb;
        release();
        if (fileCreated)
            QFile::remove(fileName);
        // One message replaces any detail from the call that failed.
        m_error = tr("The video file %1 could not be set up").arg(fileName);
        return false;
    }
    m_started = true;
    return true;
}

bool VideoEncoder::addFrame(const uchar *greyBytes)
{
    if (!m_started || greyBytes == nullptr)
        return false;
    // The encoder may still hold a reference to the frame's buffer; in that case this gives the
    // frame fresh buffers before it is overwritten.
    if (m_ff->av_frame_make_writable(m_frame) < 0)
        return false;

    const uint8_t *source[4] = { greyBytes, nullptr, nullptr, nullptr };
    const int sourceStride[4] = { m_width, 0, 0, 0 };
    // sws_scale returns the number of output rows written; anything short of the full height
    // counts as a failure.
    if (m_ff->sws_scale(m_scaler, source, sourceStride, 0, m_height, m_frame->data,
                        m_frame->linesize)
        != m_height)
        return false;
    fillPadding(m_frame->data[0], m_frame->linesize[0], m_width, m_height, m_frame->width,
                m_frame->height);
    // The chroma planes are half size, rounded up: a width of 641 uses 321 of the 322 coded
    // columns.
    for (int plane = 1; plane <= 2; ++plane)
        fillPadding(m_frame->data[plane], m_frame->linesize[plane], (m_width + 1) / 2,
                    (m_height + 1) / 2, m_frame->width / 2, m_frame->height / 2);

    // pts counts frames, which matches the codec's time base of one frame per tick.
    m_frame->pts = m_frameIndex;
    if (m_ff->avcodec_send_frame(m_codec, m_frame) < 0 || !writePendingPackets())
        return false;
    ++m_frameIndex;
    return true;
}

bool VideoEncoder::finish()
{
    if (!m_started)
        return true;
    m_started = false;
    // A null frame starts draining, and writePendingPackets then runs until the encoder reports
    // EOF.
    bool ok = m_ff->avcodec_send_frame(m_codec, nullptr) >= 0 && writePendingPackets();
    // The trailer is written even when draining failed, because the write comes before the && with
    // the earlier result.
    ok = m_ff->av_write_trailer(m_format) >= 0 && ok;
    release();
    return ok;
}

bool VideoEncoder::writePendingPackets()
{
    for (;;) {
        const int received = m_ff->avcodec_receive_packet(m_codec, m_packet);
        // EAGAIN means the encoder needs more input, and EOF means draining has ended; both end
        // the loop without error.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return true;
        if (received < 0)
            return false;
        // A zero duration is set to one frame tick before the rescale to the stream's time base.
        if (m_packet->duration == 0)
            m_packet->duration = 1;
        m_ff->av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        // Takes the packet's data and leaves it blank for the next round.
        if (m_ff->av_interleaved_write_frame(m_format, m_packet) < 0)
            return false;
    }
}

void VideoEncoder::release()
{
    // Without a loaded library nothing was allocated, so there is nothing to free.
    if (!m_ff)
        return;
    m_ff->sws_freeContext(m_scaler);
    m_scaler = nullptr;
    // These free functions also set the pointers to null, so calling release() a second time is
    // harmless.
    m_ff->av_frame_free(&m_frame);
    m_ff->av_packet_free(&m_packet);
    m_ff->avcodec_free_context(&m_codec);
    if (m_format) {
        if (m_format->pb)
            m_ff->avio_closep(&m_format->pb);
        m_ff->avformat_free_context(m_format);
        m_format = nullptr;
    }
    m_stream = nullptr;
}
