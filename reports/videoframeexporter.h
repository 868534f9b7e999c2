#pragma once

#include <QString>
#include <QtGlobal>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
class FfmpegLibrary;

// Breaks a recorded capture video into JPG pictures, one per frame interval from the start to
// the end of the video. The pictures are named after the video's file name up to its first dot,
// an underscore and the frame number, padded with zeros to the width of the largest number.
//
// The steps return FFmpeg result codes: negative on failure, 0 or positive on success.
class VideoFrameExporter
{
public:
    VideoFrameExporter();
    ~VideoFrameExporter();
    VideoFrameExporter(const VideoFrameExporter &) = delete;
    VideoFrameExporter &operator=(const VideoFrameExporter &) = delete;

    // targetPrefix is a folder path that ends with the path separator. Pictures written before
    // a failure stay on disk; pictures of the same name are overwritten.
    bool exportVideoFrames(const QString &videoPath, const QString &targetPrefix);
    // Why the last export could not start (FFmpeg missing, the video unreadable), or why a picture
    // could not be written (the system's reason); empty otherwise, also when decoding failed later.
    QString errorString() const { return m_error; }

    // The success code of a frame position after the last frame when the video holds no frame.
    static constexpr int NoFrameAtPosition = 2;

private:
    int selectVideoStream();
    int updateFormat();
    int measureFrameRate();
    int canSeek(bool *seekable) const;
    int getDuration(qint64 *duration) const;
    int saveAllFrames(const QString &baseName, const QString &targetPrefix);
    int saveFrameAt(qint64 position, const QString &picturePath);
    int savePicture(const AVFrame *frame, const QString &picturePath);
    void releaseReader();

    // FFmpeg, loaded by the first export.
    const FfmpegLibrary *m_ff = nullptr;
    QString m_error;
    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_decoder = nullptr;
    AVFrame *m_frame = nullptr;
    AVFrame *m_heldFrame = nullptr;
    AVPacket *m_packet = nullptr;
    SwsContext *m_scaler = nullptr;
    int m_streamIndex = -1;
    quint32 m_width = 0;
    quint32 m_height = 0;
    qint64 m_duration = 0; // 100-ns units
    quint32 m_fpsNumerator = 0;
    quint32 m_fpsDenominator = 0;
};
