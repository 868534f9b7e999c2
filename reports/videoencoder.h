#pragma once

#include <QObject>
#include <QString>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;
class FfmpegLibrary;

// Records grey camera frames as a Windows Media Video 2 stream in an ASF file, one frame per
// capture interval, so that the video plays back at the pace of the capture.
//
// The frame size announced to the codec is rounded up to a multiple of 4; the frames themselves
// keep their size and the extra rows and columns repeat the last ones.
class VideoEncoder : public QObject
{
    Q_OBJECT

public:
    explicit VideoEncoder(QObject *parent = nullptr);
    // An open recording is completed, so that it stays playable.
    ~VideoEncoder() override;

    // Opens a new video for frames of width × height grey bytes at numerator/denominator frames
    // per second. A recording still open is completed first.
    bool start(const QString &fileName, int fpsNumerator, int fpsDenominator, int width,
               int height);
    // Appends one frame: width × height grey bytes, row after row with nothing between the rows.
    bool addFrame(const uchar *greyBytes);
    // Completes the file; true when nothing was recording.
    bool finish();

    static QString fileExtension();

    // Why the last start() failed; empty after a successful one.
    QString errorString() const { return m_error; }

private:
    bool writePendingPackets();
    void release();

    // FFmpeg, loaded by the first start().
    const FfmpegLibrary *m_ff = nullptr;
    QString m_error;
    int m_width = 0;
    int m_height = 0;
    bool m_started = false;
    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVStream *m_stream = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    SwsContext *m_scaler = nullptr;
    qint64 m_frameIndex = 0;
};
