#pragma once

// Shared by the capture video tests: recording grey frames and asking ffprobe what was written.

#include "reports/videoencoder.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <vector>

namespace videotest {

// A frame of one grey value whose top half is lighter, so that a picture shows which way up it is.
inline std::vector<uchar> greyFrame(int width, int height, uchar value)
{
    std::vector<uchar> frame(size_t(width) * size_t(height), value);
    for (size_t i = 0; i < size_t(width) * size_t(height / 2); ++i)
        frame[i] = uchar(qMin(255, value + 60));
    return frame;
}

// Records frameCount frames at 1/interval frames per second; frame k has grey value 20 + 10 × k.
inline bool recordVideo(const QString &path, int intervalSeconds, int frameCount, int width = 64,
                        int height = 48)
{
    VideoEncoder encoder;
    if (!encoder.start(path, 1, intervalSeconds, width, height))
        return false;
    for (int k = 0; k < frameCount; ++k) {
        const std::vector<uchar> frame = greyFrame(width, height, uchar(20 + 10 * (k % 18)));
        if (!encoder.addFrame(frame.data()))
            return false;
    }
    return encoder.finish();
}

// ffprobe's view of the file's first video stream and container, counting the frames it decodes
// and listing the time at which each is shown.
inline QJsonObject probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                    QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                    QStringLiteral("-show_entries"),
                    QStringLiteral("stream=codec_name,width,height,nb_read_frames"
                                   ":format=format_name,duration:frame=best_effort_timestamp_time"),
                    QStringLiteral("-of"), QStringLiteral("json"), path });
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return { { QStringLiteral("error"),
                   QString::fromLocal8Bit(ffprobe.readAllStandardError()) } };
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

inline QJsonObject probedStream(const QJsonObject &probed)
{
    return probed.value(QStringLiteral("streams")).toArray().first().toObject();
}

inline QJsonObject probedFormat(const QJsonObject &probed)
{
    return probed.value(QStringLiteral("format")).toObject();
}

// The times in seconds at which ffprobe shows the decoded frames.
inline QList<double> probedFrameTimes(const QJsonObject &probed)
{
    QList<double> times;
    for (const QJsonValue &frame : probed.value(QStringLiteral("frames")).toArray())
        times << frame.toObject()
                     .value(QStringLiteral("best_effort_timestamp_time"))
                     .toString()
                     .toDouble();
    return times;
}

inline int probedFrameCount(const QString &path)
{
    return probedStream(probe(path)).value(QStringLiteral("nb_read_frames")).toString().toInt();
}

} // namespace videotest
