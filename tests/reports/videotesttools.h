#pragma once

// Shared by the capture video tests: recording grey frames and asking ffprobe what was written.

#include "reports/ffmpeglibrary.h"
#include "reports/videoencoder.h"

#include <QtTest>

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

// The FFmpeg library files with one of them replaced, in the loader's order.
inline QStringList libraryFilesWith(int index, const QString &file)
{
    QStringList files = FfmpegLibrary::libraryFiles();
    files[index] = file;
    return files;
}

// Rows for a video library that is missing or is not the one expected: the files the loader is
// given and the words its error must name.
inline void missingLibraryRows()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("named");
    FfmpegLibrary::setLibraryFiles({});
    const QStringList standard = FfmpegLibrary::libraryFiles();
    const QStringList kinds { "avutil", "swscale", "avcodec", "avformat" };
    for (int i = 0; i < kinds.size(); ++i) {
        const QString missing = QStringLiteral("lib%1-missing.so.1").arg(kinds.at(i));
        QTest::addRow("%s missing", qPrintable(kinds.at(i)))
            << libraryFilesWith(i, missing) << QStringList { missing };
    }
    // A library that loads but lacks the functions: zlib in place of libavformat.
    QTest::newRow("libavformat without its functions")
        << libraryFilesWith(3, QStringLiteral("libz.so.1"))
        << QStringList { QStringLiteral("libz.so.1"), QStringLiteral("avformat_") };
}

// Gives the loader other library files for the life of the object.
class LibraryFilesOverride
{
public:
    explicit LibraryFilesOverride(const QStringList &files)
    {
        FfmpegLibrary::setLibraryFiles(files);
    }
    ~LibraryFilesOverride() { FfmpegLibrary::setLibraryFiles({}); }
    LibraryFilesOverride(const LibraryFilesOverride &) = delete;
    LibraryFilesOverride &operator=(const LibraryFilesOverride &) = delete;
};

} // namespace videotest
