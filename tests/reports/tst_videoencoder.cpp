/*
 * Records capture videos with VideoEncoder, either through the videotest helpers or directly, and
 * checks the files with ffprobe: container, codec, coded size, frame count, frame times and
 * duration. It also covers the encoder's call order. addFrame fails before start and after finish,
 * finish succeeds even when nothing is open, a rejected start leaves no file, and an unfinished
 * recording is completed by the next start or by destroying the encoder. LibraryFilesOverride
 * hides the video libraries so that start must fail and name the missing one. All files go into
 * one temporary folder shared by every test function.
 */
#include "reports/videoencoder.h"

#include "videotesttools.h"

#include <QtTest>
#include <QJsonArray>
#include <QTemporaryDir>

// The capture video as an independent reader (ffprobe) sees it.
class TestVideoEncoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ffprobeSeesTheRecording_data();
    void ffprobeSeesTheRecording();
    void refusesFramesWithoutARecording();
    void badStartLeavesNoFile_data();
    void badStartLeavesNoFile();
    void openRecordingIsCompleted_data();
    void openRecordingIsCompleted();
    void missingLibraryIsNamed_data();
    void missingLibraryIsNamed();

private:
    // Shared by all test functions. The file names come from data tags or test-specific names, so
    // rows do not overwrite each other's files.
    QTemporaryDir m_dir;
};

void TestVideoEncoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A failure in initTestCase stops the whole run, so no test reaches ffprobe without it.
    if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        QFAIL("ffprobe is missing (tools/setup.sh installs it)");
}

void TestVideoEncoder::ffprobeSeesTheRecording_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("codedWidth");
    QTest::addColumn<int>("codedHeight");

    // codedWidth and codedHeight are the sizes ffprobe must report. They differ from the requested
    // size only when that size is rounded up, as in 642×481 becoming 644×484.
    QTest::newRow("640x480 every 5 s") << 640 << 480 << 5 << 4 << 640 << 480;
    QTest::newRow("642x481 rounded up to 644x484") << 642 << 481 << 5 << 3 << 644 << 484;
    QTest::newRow("every second") << 64 << 48 << 1 << 7 << 64 << 48;
    QTest::newRow("every 60 s") << 64 << 48 << 60 << 3 << 64 << 48;
    QTest::newRow("a single frame") << 64 << 48 << 2 << 1 << 64 << 48;
}

void TestVideoEncoder::ffprobeSeesTheRecording()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, interval);
    QFETCH(int, frames);
    QFETCH(int, codedWidth);
    QFETCH(int, codedHeight);

    // The data tag becomes the file name, so each row writes its own file, for example "every
    // second" plus the encoder's extension.
    const QString path = m_dir.filePath(
        QStringLiteral("%1.%2").arg(QTest::currentDataTag(), VideoEncoder::fileExtension()));
    QVERIFY(videotest::recordVideo(path, interval, frames, width, height));

    const QJsonObject probed = videotest::probe(path);
    QVERIFY2(!probed.contains(QStringLiteral("error")),
             qPrintable(probed.value(QStringLiteral("error")).toString()));
    const QJsonObject format = videotest::probedFormat(probed);
    const QJsonObject stream = videotest::probedStream(probed);
    QCOMPARE(format.value(QStringLiteral("format_name")).toString(), QStringLiteral("asf"));
    QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("wmv2"));
    QCOMPARE(stream.value(QStringLiteral("width")).toInt(), codedWidth);
    QCOMPARE(stream.value(QStringLiteral("height")).toInt(), codedHeight);
    // ffprobe gives nb_read_frames as a JSON string, so the value is read as text and then
    // converted.
    QCOMPARE(stream.value(QStringLiteral("nb_read_frames")).toString().toInt(), frames);
    // The container keeps no frame rate field: the rate is in the frames' times, one frame per
    // interval, the last one lasting until the end of the video.
    QList<double> expectedTimes;
    // Example: interval 5 with 4 frames gives times 0, 5, 10 and 15, and a duration of 20.
    for (int k = 0; k < frames; ++k)
        expectedTimes << double(k * interval);
    QCOMPARE(videotest::probedFrameTimes(probed), expectedTimes);
    QCOMPARE(format.value(QStringLiteral("duration")).toString().toDouble(),
             double(frames * interval));
}

void TestVideoEncoder::refusesFramesWithoutARecording()
{
    VideoEncoder encoder;
    // One buffer of 64 × 48 bytes, all set to 128, sized for the 64×48 recordings used below.
    const std::vector<uchar> frame(64 * 48, 128);
    QVERIFY(!encoder.addFrame(frame.data()));
    // finish succeeds even when no recording was ever started.
    QVERIFY(encoder.finish());

    const QString path = m_dir.filePath(QStringLiteral("finished.wmv"));
    // Start with a rate of 1/5, that is one frame every 5 s, at 64×48.
    QVERIFY(encoder.start(path, 1, 5, 64, 48));
    QVERIFY(encoder.addFrame(frame.data()));
    QVERIFY(encoder.finish());
    // After finish, addFrame is refused again and a second finish still succeeds. The file keeps
    // its single frame.
    QVERIFY(!encoder.addFrame(frame.data()));
    QVERIFY(encoder.finish());
    QCOMPARE(videotest::probedFrameCount(path), 1);
}

void TestVideoEncoder::badStartLeavesNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // Each row breaks one start argument: a zero numerator or denominator, a zero or negative
    // size, or a folder that does not exist.
    QTest::newRow("zero frame rate") << "rate.wmv" << 0 << 5 << 64 << 48;
    QTest::newRow("zero interval") << "interval.wmv" << 1 << 0 << 64 << 48;
    QTest::newRow("no width") << "width.wmv" << 1 << 5 << 0 << 48;
    QTest::newRow("negative height") << "height.wmv" << 1 << 5 << 64 << -4;
    QTest::newRow("missing folder") << "missing/video.wmv" << 1 << 5 << 64 << 48;
}

void TestVideoEncoder::badStartLeavesNoFile()
{
    QFETCH(QString, name);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, width);
    QFETCH(int, height);

    const QString path = m_dir.filePath(name);
    VideoEncoder encoder;
    QVERIFY(!encoder.start(path, numerator, denominator, width, height));
    const std::vector<uchar> frame(64 * 48, 128);
    QVERIFY(!encoder.addFrame(frame.data()));
    QVERIFY(encoder.finish());
    // A failed start must leave no file at the path.
    QVERIFY(!QFile::exists(path));
}

void TestVideoEncoder::openRecordingIsCompleted_data()
{
    QTest::addColumn<bool>("byNextStart");
    QTest::newRow("by the next start") << true;
    QTest::newRow("by the encoder's end") << false;
}

// A recording that was never finished must still be a complete, playable file.
void TestVideoEncoder::openRecordingIsCompleted()
{
    QFETCH(bool, byNextStart);
    const QString first = m_dir.filePath(QStringLiteral("open-%1.wmv").arg(byNextStart));
    const std::vector<uchar> frame = videotest::greyFrame(64, 48, 90);
    {
        VideoEncoder encoder;
        QVERIFY(encoder.start(first, 1, 5, 64, 48));
        for (int k = 0; k < 3; ++k)
            QVERIFY(encoder.addFrame(frame.data()));
        if (byNextStart) {
            const QString second = m_dir.filePath(QStringLiteral("second.wmv"));
            QVERIFY(encoder.start(second, 1, 5, 64, 48));
            QVERIFY(encoder.addFrame(frame.data()));
            QVERIFY(encoder.finish());
            QCOMPARE(videotest::probedFrameCount(second), 1);
        }
    }
    const QJsonObject probed = videotest::probe(first);
    // Three frames at one per 5 s must give 3 frames and a duration of 15 s.
    QCOMPARE(videotest::probedStream(probed).value(QStringLiteral("nb_read_frames")).toString(),
             QStringLiteral("3"));
    QCOMPARE(
        videotest::probedFormat(probed).value(QStringLiteral("duration")).toString().toDouble(),
        15.0);
}

void TestVideoEncoder::missingLibraryIsNamed_data()
{
    // Uses the same missing-library rows as the frame exporter test.
    videotest::missingLibraryRows();
}

// Without its video libraries the encoder refuses to start, says which library it lacks and
// leaves no file; once they are back it records again.
void TestVideoEncoder::missingLibraryIsNamed()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, named);
    const QString path = m_dir.filePath(QStringLiteral("%1.wmv").arg(QTest::currentDataTag()));
    {
        // The override lasts only until the closing brace.
        videotest::LibraryFilesOverride override(files);
        VideoEncoder encoder;
        QVERIFY(!encoder.start(path, 1, 5, 64, 48));
        for (const QString &word : named)
            QVERIFY2(encoder.errorString().contains(word), qPrintable(encoder.errorString()));
        const std::vector<uchar> frame(64 * 48, 128);
        QVERIFY(!encoder.addFrame(frame.data()));
        QVERIFY(encoder.finish());
        QVERIFY(!QFile::exists(path));
    }
    // The same path is reused, which works because the failed start left no file behind. Recording
    // must work again once the libraries are back.
    QVERIFY(videotest::recordVideo(path, 5, 1));
    QCOMPARE(videotest::probedFrameCount(path), 1);
}

QTEST_GUILESS_MAIN(TestVideoEncoder)
#include "tst_videoencoder.moc"
