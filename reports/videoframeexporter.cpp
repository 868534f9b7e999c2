/*
 * Turns a seekable video into one JPG per frame interval. The reader opens the file, picks the
 * best video stream and opens its decoder, then takes the frame size and a frame rate, either the
 * container's or one measured from the first timestamps. saveAllFrames walks positions from 0 to
 * the duration in steps of one frame time. For each, saveFrameAt seeks, decodes up to the first
 * frame not earlier than the position, and hands it to savePicture, which converts it to a 32-bit
 * RGB QImage and writes it. All FFmpeg objects live in members from exportVideoFrames until
 * releaseReader, which the next export and the destructor call.
 */
#include "reports/videoframeexporter.h"

#include "core/imageutils.h"
#include "core/textutils.h"
#include "reports/ffmpeglibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <limits>

namespace {

// Positions and durations are counted in 100-ns units.
constexpr AVRational kHundredNanoseconds { 1, 10000000 };
// A decoded frame whose time lies within this distance before the wanted position still counts as
// the frame at that position.
constexpr qint64 kPositionTolerance = 100000; // 10 ms
// Caps both the packets read while measuring the rate and the early frames skipped per position,
// so a broken stream cannot keep either loop going.
constexpr int kMaxSkippedFrames = 100;
constexpr int kJpegQuality = 100;

// Error codes returned by the steps below; negative, so callers treat them as failures like
// FFmpeg's own codes.
constexpr int kUnexpectedFormat = AVERROR_INVALIDDATA;
constexpr int kInvalidFormat = AVERROR_PATCHWELCOME;
constexpr int kPictureNotWritable = AVERROR(EIO);

} // namespace

VideoFrameExporter::VideoFrameExporter() = default;

VideoFrameExporter::~VideoFrameExporter()
{
    releaseReader();
}

bool VideoFrameExporter::exportVideoFrames(const QString &videoPath, const QString &targetPrefix)
{
    // A second export on the same object starts from nothing: the previous file, decoder and
    // measured rate are dropped first.
    releaseReader();
    m_error.clear();
    m_ff = FfmpegLibrary::load(&m_error);
    if (!m_ff)
        return false;
    const QByteArray path = QFile::encodeName(videoPath);
    // Opening, probing or stream selection failing all give the same "not readable" text; later
    // decoding failures leave m_error empty.
    if (m_ff->avformat_open_input(&m_format, path.constData(), nullptr, nullptr) < 0
        || m_ff->avformat_find_stream_info(m_format, nullptr) < 0 || selectVideoStream() < 0) {
        m_error = QCoreApplication::translate("VideoFrameExporter", "%1 is not a readable video")
                      .arg(videoPath);
        return false;
    }
    // baseName is the file name up to its first dot, so "cam.2.asf" yields pictures named "cam_…".
    return saveAllFrames(QFileInfo(videoPath).baseName(), targetPrefix) >= 0;
}

int VideoFrameExporter::selectVideoStream()
{
    const AVCodec *codec = nullptr;
    // Returns the chosen stream's index and sets codec to a decoder for it, or returns a negative
    // code when there is no video stream.
    m_streamIndex = m_ff->av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_streamIndex < 0)
        return m_streamIndex;
    m_decoder = m_ff->avcodec_alloc_context3(codec);
    if (!m_decoder)
        return AVERROR(ENOMEM);
    const AVStream *stream = m_format->streams[m_streamIndex];
    int result = m_ff->avcodec_parameters_to_context(m_decoder, stream->codecpar);
    if (result >= 0)
        result = m_ff->avcodec_open2(m_decoder, codec, nullptr);
    if (result < 0)
        return result;
    // With the other streams discarded, the demuxer drops their packets.
    for (int i = 0; i < int(m_format->nb_streams); ++i) {
        if (i != m_streamIndex)
            m_format->streams[i]->discard = AVDISCARD_ALL;
    }
    m_frame = m_ff->av_frame_alloc();
    m_heldFrame = m_ff->av_frame_alloc();
    m_packet = m_ff->av_packet_alloc();
    if (!m_frame || !m_heldFrame || !m_packet)
        return AVERROR(ENOMEM);
    // The measured rate is only a fallback: it runs just when the container announced none.
    result = updateFormat();
    if (result >= 0 && m_fpsNumerator == 0)
        result = measureFrameRate();
    return result;
}

// ASF keeps no frame rate of its own: a capture video shows one frame per interval, so the
// interval is the distance between the first two frames, or the whole video when it holds one.
int VideoFrameExporter::measureFrameRate()
{
    const AVStream *stream = m_format->streams[m_streamIndex];
    qint64 first = AV_NOPTS_VALUE;
    qint64 step = 0;
    // Stops at the first two timestamps of the chosen stream; packets of other streams still count
    // towards the limit.
    for (int packets = 0; packets < kMaxSkippedFrames && step <= 0; ++packets) {
        const int result = m_ff->av_read_frame(m_format, m_packet);
        if (result == AVERROR_EOF)
            break;
        if (result < 0)
            return result;
        // The presentation time is preferred; the decoding time stands in when a packet has none.
        const qint64 time = m_packet->pts != AV_NOPTS_VALUE ? m_packet->pts : m_packet->dts;
        if (m_packet->stream_index == m_streamIndex && time != AV_NOPTS_VALUE) {
            if (first == AV_NOPTS_VALUE)
                first = time;
            else
                step = qAbs(time - first);
        }
        // The packets read here are not decoded; saveFrameAt seeks before it decodes, so the read
        // position left behind does not matter.
        m_ff->av_packet_unref(m_packet);
    }
    // Only one timestamp was found, so the single frame spans the whole video: its duration,
    // turned back into stream time-base units, is the step.
    if (step <= 0 && first != AV_NOPTS_VALUE) {
        qint64 duration = 0;
        getDuration(&duration);
        step = m_ff->av_rescale_q(duration, kHundredNanoseconds, stream->time_base);
    }
    int numerator = 0;
    int denominator = 0;
    // Frames per second = time_base.den / (step × time_base.num), reduced. With ASF's 1/1000 time
    // base and a step of 40, that is 1000/40 = 25/1. The bound keeps the product within an int;
    // when it fails or no timestamp was found, the rate stays 0/0 and saveAllFrames refuses the
    // video.
    if (step > 0 && stream->time_base.num > 0
        && step <= std::numeric_limits<int>::max() / stream->time_base.num)
        m_ff->av_reduce(&numerator, &denominator, stream->time_base.den,
                        step * stream->time_base.num, std::numeric_limits<int>::max());
    m_fpsNumerator = quint32(qMax(numerator, 0));
    m_fpsDenominator = quint32(qMax(denominator, 0));
    // Success even without a rate: the missing rate is reported by saveAllFrames.
    return 0;
}

int VideoFrameExporter::updateFormat()
{
    const AVStream *stream = m_format->streams[m_streamIndex];
    // A stream whose size the decoder does not know yet cannot be converted to pictures.
    if (m_decoder->width <= 0 || m_decoder->height <= 0)
        return kUnexpectedFormat;
    m_width = quint32(m_decoder->width);
    m_height = quint32(m_decoder->height);
    // A rate the container announces; the reader's guess from the first timestamps is not one.
    const AVRational rate = stream->avg_frame_rate;
    // Without a usable rate here, the previous values stay, which on the first call are 0 and lead
    // to measureFrameRate.
    if (rate.num > 0 && rate.den > 0) {
        m_fpsNumerator = quint32(rate.num);
        m_fpsDenominator = quint32(rate.den);
    }
    return 0;
}

int VideoFrameExporter::canSeek(bool *seekable) const
{
    *seekable = m_format->pb && (m_format->pb->seekable & AVIO_SEEKABLE_NORMAL);
    return 0;
}

int VideoFrameExporter::getDuration(qint64 *duration) const
{
    const AVStream *stream = m_format->streams[m_streamIndex];
    // The stream's own duration is preferred. Otherwise the container's, which counts in
    // AV_TIME_BASE units (microseconds); otherwise 0, which saveAllFrames rejects.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        *duration = m_ff->av_rescale_q(stream->duration, stream->time_base, kHundredNanoseconds);
    else if (m_format->duration != AV_NOPTS_VALUE)
        *duration = m_ff->av_rescale_q(m_format->duration, AV_TIME_BASE_Q, kHundredNanoseconds);
    else
        *duration = 0;
    return 0;
}

int VideoFrameExporter::saveAllFrames(const QString &baseName, const QString &targetPrefix)
{
    bool seekable = false;
    int result = canSeek(&seekable);
    if (result < 0)
        return result;
    if (!seekable)
        return kInvalidFormat;
    result = getDuration(&m_duration);
    if (result < 0)
        return result;
    // A zero rate or an empty video leaves no frame time to step by.
    if (m_fpsNumerator == 0 || m_fpsDenominator == 0 || m_duration <= 0)
        return kInvalidFormat;

    // The time of one frame, rounded to the nearest 100 ns.
    const qint64 frameStep =
        m_ff->av_rescale_rnd(10000000, m_fpsDenominator, m_fpsNumerator, AV_ROUND_NEAR_INF);
    // With a rate of 25/1 the step is 10000000 × 1 / 25 = 400000; 30000/1001 gives 333666.67,
    // rounded to 333667.
    if (frameStep <= 0)
        return kInvalidFormat;
    // The loop below runs duration / step + 1 times, so this is the highest frame number: 10 s at
    // 25 fps is 100000000 / 400000 + 1 = 251, giving three-digit names such as "_001".
    const qint64 lastNumber = m_duration / frameStep + 1;
    if (lastNumber > std::numeric_limits<int>::max())
        return kInvalidFormat;
    const int digits = decimalDigitCount(int(lastNumber));

    int number = 1;
    // Positions include the duration itself, so a video shorter than one step still yields one
    // picture.
    for (qint64 position = 0; position <= m_duration; position += frameStep, ++number) {
        const QString picturePath = targetPrefix + baseName
            + QStringLiteral("_%1.jpg").arg(number, digits, 10, QLatin1Char('0'));
        // A position with no frame returns NoFrameAtPosition, which is not negative, so the loop
        // goes on; only failures stop it, leaving the pictures already written.
        result = saveFrameAt(position, picturePath);
        if (result < 0)
            return result;
    }
    return result;
}

int VideoFrameExporter::saveFrameAt(qint64 position, const QString &picturePath)
{
    const AVStream *stream = m_format->streams[m_streamIndex];
    const qint64 target = m_ff->av_rescale_q(position, kHundredNanoseconds, stream->time_base);
    // Seeking backwards lands on a key frame at or before the target, from which the decoder can
    // build the wanted frame.
    int result = m_ff->av_seek_frame(m_format, m_streamIndex, target, AVSEEK_FLAG_BACKWARD);
    if (result < 0)
        return result;
    // Frames buffered from before the seek must not be mistaken for frames at the new position.
    m_ff->avcodec_flush_buffers(m_decoder);
    m_ff->av_frame_unref(m_heldFrame);

    bool held = false;
    bool draining = false;
    int skipped = 0;
    // Reads and decodes until a frame reaches the position. When the stream ends first, the last
    // frame decoded, which is the nearest one before the position, is saved instead.
    for (;;) {
        result = m_ff->avcodec_receive_frame(m_decoder, m_frame);
        if (result == AVERROR_EOF)
            return held ? savePicture(m_heldFrame, picturePath) : NoFrameAtPosition;
        // The decoder needs more input. After the end-of-stream signal, it has none left to give.
        if (result == AVERROR(EAGAIN)) {
            if (draining)
                return held ? savePicture(m_heldFrame, picturePath) : NoFrameAtPosition;
            result = m_ff->av_read_frame(m_format, m_packet);
            if (result == AVERROR_EOF) {
                // Sending a null packet tells the decoder the input has ended, so it releases the
                // frames it still holds.
                draining = true;
                result = m_ff->avcodec_send_packet(m_decoder, nullptr);
            } else if (result >= 0) {
                // Packets of other streams are freed without decoding.
                if (m_packet->stream_index == m_streamIndex)
                    result = m_ff->avcodec_send_packet(m_decoder, m_packet);
                m_ff->av_packet_unref(m_packet);
            }
            // The send may report end of stream once the decoder has been drained; that is not a
            // failure.
            if (result < 0 && result != AVERROR_EOF)
                return result;
            continue;
        }
        if (result < 0)
            return result;

        m_ff->av_frame_unref(m_heldFrame);
        m_ff->av_frame_move_ref(m_heldFrame, m_frame);
        held = true;
        // The stream changed size mid-way; the stored size follows it.
        if (m_decoder->width != int(m_width) || m_decoder->height != int(m_height)) {
            result = updateFormat();
            if (result < 0)
                return result;
        }
        const qint64 timestamp = m_heldFrame->best_effort_timestamp;
        // Example: for position 400000, a frame at 395000 is taken, since 495000 is not below
        // 400000. A frame at 280000 is skipped, since 380000 is. A frame without a timestamp, or
        // one past the skip limit, is taken as it is.
        if (skipped < kMaxSkippedFrames && timestamp != AV_NOPTS_VALUE
            && m_ff->av_rescale_q(timestamp, stream->time_base, kHundredNanoseconds) + kPositionTolerance
                < position) {
            ++skipped;
            continue;
        }
        return savePicture(m_heldFrame, picturePath);
    }
}

int VideoFrameExporter::savePicture(const AVFrame *frame, const QString &picturePath)
{
    // Blue, green, red and an unused byte per pixel: the layout of a 32-bit RGB picture.
    m_scaler = m_ff->sws_getCachedContext(m_scaler, frame->width, frame->height,
                                    AVPixelFormat(frame->format), frame->width, frame->height,
                                    AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return kUnexpectedFormat;
    QImage picture(frame->width, frame->height, QImage::Format_RGB32);
    if (picture.isNull())
        return AVERROR(ENOMEM);
    uint8_t *target[4] = { picture.bits(), nullptr, nullptr, nullptr };
    const int targetStride[4] = { int(picture.bytesPerLine()), 0, 0, 0 };
    // sws_scale returns the number of rows it wrote; fewer than the frame holds means the picture
    // is incomplete.
    if (m_ff->sws_scale(m_scaler, frame->data, frame->linesize, 0, frame->height, target, targetStride)
        != frame->height)
        return kUnexpectedFormat;
    QString reason;
    // The reason writePictureFile gives becomes the exporter's error text.
    if (!writePictureFile(picture, picturePath, "JPG", kJpegQuality, &reason)) {
        m_error = reason;
        return kPictureNotWritable;
    }
    return 0;
}

void VideoFrameExporter::releaseReader()
{
    // Without a loaded library none of the objects below can have been made.
    if (!m_ff)
        return;
    m_ff->sws_freeContext(m_scaler);
    m_scaler = nullptr;
    m_ff->av_frame_free(&m_frame);
    m_ff->av_frame_free(&m_heldFrame);
    m_ff->av_packet_free(&m_packet);
    m_ff->avcodec_free_context(&m_decoder);
    m_ff->avformat_close_input(&m_format);
    m_streamIndex = -1;
    m_width = m_height = 0;
    m_duration = 0;
    // A zero rate makes the next export take or measure the rate afresh.
    m_fpsNumerator = m_fpsDenominator = 0;
}
