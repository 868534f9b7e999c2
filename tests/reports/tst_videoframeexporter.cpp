/*
 * Records videos with videotest::recordVideo, reads them back with
 * VideoFrameExporter::exportVideoFrames into a target folder, and checks the picture names, the
 * pixel content, the failures and errorString. freshFolder supplies the target folders: it empties
 * and recreates a subfolder of the shared temporary folder and returns it with a trailing slash,
 * the form exportVideoFrames is given here. The number of pictures is one more than the number of
 * frames, because the position at the very end gives a picture too. One exporter is reused after a
 * failure to show that the next export clears its error.
 */
#include "reports/videoframeexporter.h"

#include "videotesttools.h"
#include "tests/writefailure.h"

#include <QtTest>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// Reading a recorded capture video back into pictures: which pictures, named how, showing what.
class TestVideoFrameExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesNamed_data();
    void picturesNamed();
    void picturesShowTheFrames();
    void failsWithoutPictures_data();
    void failsWithoutPictures();
    void unwritablePicturesFail();
    void missingLibraryIsNamed_data();
    void missingLibraryIsNamed();

private:
    QString freshFolder(const QString &name) const;

    QTemporaryDir m_dir;
};

void TestVideoFrameExporter::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestVideoFrameExporter::freshFolder(const QString &name) const
{
    const QString folder = m_dir.filePath(name);
    // Removing the folder first keeps pictures from earlier rows out of the count. An empty string
    // is returned if the folder cannot be created.
    QDir(folder).removeRecursively();
    return QDir().mkpath(folder) ? folder + QLatin1Char('/') : QString();
}

// Builds the expected names base_n.jpg with n zero-padded to the given digits. For example,
// ("nine", 10, 2) gives nine_01.jpg through nine_10.jpg.
static QStringList numberedNames(const QString &baseName, int count, int digits)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("%1_%2.jpg").arg(baseName).arg(n, digits, 10, QLatin1Char('0'));
    return names;
}

void TestVideoFrameExporter::picturesNamed_data()
{
    QTest::addColumn<QString>("videoName");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QStringList>("pictures");

    // 19 frames of 5 s: positions 0, 5, ..., 95 s.
    QTest::newRow("95 s, one frame per 5 s")
        << "2026-03-01-10-15_Dynamic_1772359200.wmv" << 5 << 19
        << numberedNames(QStringLiteral("2026-03-01-10-15_Dynamic_1772359200"), 20, 2);
    // Four 1 s frames give positions 0 to 4, so 5 pictures with single-digit numbers.
    QTest::newRow("4 s, one frame per second")
        << "short.wmv" << 1 << 4 << numberedNames(QStringLiteral("short"), 5, 1);
    // Nine frames give 10 pictures, and the number 10 makes every name take two digits.
    QTest::newRow("9 s, ten numbers need two digits")
        << "nine.wmv" << 1 << 9 << numberedNames(QStringLiteral("nine"), 10, 2);
    // The base name stops at the first dot, so "session.2.wmv" gives "session". One frame of 2 s
    // gives 2 pictures.
    QTest::newRow("name up to the first dot")
        << "session.2.wmv" << 2 << 1 << numberedNames(QStringLiteral("session"), 2, 1);
}

void TestVideoFrameExporter::picturesNamed()
{
    QFETCH(QString, videoName);
    QFETCH(int, interval);
    QFETCH(int, frames);
    QFETCH(QStringList, pictures);

    const QString video = m_dir.filePath(videoName);
    QVERIFY(videotest::recordVideo(video, interval, frames));
    const QString target = freshFolder(QStringLiteral("named"));
    QVERIFY(!target.isEmpty());

    VideoFrameExporter exporter;
    QVERIFY(exporter.exportVideoFrames(video, target));
    // Sorting by name gives the order of the zero-padded numbers.
    QCOMPARE(QDir(target).entryList(QDir::Files, QDir::Name), pictures);
}

// qGray turns the pixel into one grey level from 0 to 255.
static int greyAt(const QImage &picture, int x, int y)
{
    return qGray(picture.pixel(x, y));
}

// Picture n is the frame shown at (n - 1) intervals, upright; the position at the very end shows
// the last frame.
void TestVideoFrameExporter::picturesShowTheFrames()
{
    const QString video = m_dir.filePath(QStringLiteral("content.wmv"));
    QVERIFY(videotest::recordVideo(video, 1, 4, 64, 48));
    const QString target = freshFolder(QStringLiteral("content"));
    VideoFrameExporter exporter;
    QVERIFY(exporter.exportVideoFrames(video, target));

    // shownFrame maps picture n to the recorded frame it must show. Picture 5 sits at the end of
    // the video and shows the last frame, 3.
    const int shownFrame[] = { 0, 1, 2, 3, 3 };
    for (int n = 1; n <= 5; ++n) {
        const QImage picture(target + QStringLiteral("content_%1.jpg").arg(n), "JPG");
        QCOMPARE(picture.size(), QSize(64, 48));
        // The grey levels expected of recordVideo's frames are 20 + 10k at the bottom and 60 more
        // at the top. For example, picture 3 shows frame 2: 40 at the bottom and 100 at the top,
        // within 6. Checking the top and the bottom separately also shows the picture is upright.
        const int bottom = 20 + 10 * shownFrame[n - 1];
        QVERIFY2(qAbs(greyAt(picture, 32, 40) - bottom) <= 6,
                 qPrintable(QStringLiteral("picture %1: bottom %2, expected %3")
                                .arg(n)
                                .arg(greyAt(picture, 32, 40))
                                .arg(bottom)));
        QVERIFY2(qAbs(greyAt(picture, 32, 8) - (bottom + 60)) <= 6,
                 qPrintable(QStringLiteral("picture %1: top %2, expected %3")
                                .arg(n)
                                .arg(greyAt(picture, 32, 8))
                                .arg(bottom + 60)));
    }
}

void TestVideoFrameExporter::failsWithoutPictures_data()
{
    QTest::addColumn<QString>("videoName");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("missing file") << "missing.wmv" << false << QByteArray();
    QTest::newRow("not a video") << "text.wmv" << false
                                 << QByteArray("just some words, no video\n");
    // A recording with no frames must also produce no pictures.
    QTest::newRow("no frames, duration 0") << "empty.wmv" << true << QByteArray();
}

void TestVideoFrameExporter::failsWithoutPictures()
{
    QFETCH(QString, videoName);
    QFETCH(bool, recorded);
    QFETCH(QByteArray, content);

    const QString video = m_dir.filePath(videoName);
    if (recorded) {
        QVERIFY(videotest::recordVideo(video, 5, 0));
    } else if (!content.isEmpty()) {
        QFile file(video);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString target = freshFolder(QStringLiteral("failed"));
    VideoFrameExporter exporter;
    QVERIFY(!exporter.exportVideoFrames(video, target));
    // Every failure must leave the target folder without files.
    QVERIFY(QDir(target).entryList(QDir::Files).isEmpty());
}

void TestVideoFrameExporter::unwritablePicturesFail()
{
    const QString video = m_dir.filePath(QStringLiteral("unwritable.wmv"));
    QVERIFY(videotest::recordVideo(video, 1, 2));
    VideoFrameExporter exporter;
    {
        // The system's reason for the picture is the export's.
        const WriteFailure refusal(WriteFailure::MissingFolder, m_dir.path(),
                                   QStringLiteral("unwritable_1.jpg"));
        PREPARE_WRITE_FAILURE(refusal);
        // The target is the refused folder with a trailing slash. The export must fail and report
        // the system's reason as its errorString.
        QVERIFY(!exporter.exportVideoFrames(video, refusal.folder() + QLatin1Char('/')));
        QCOMPARE(exporter.errorString(), refusal.reason());
    }
    // The same exporter goes on with the next video.
    const QString target = freshFolder(QStringLiteral("after"));
    QVERIFY(exporter.exportVideoFrames(video, target));
    // A successful export clears the previous error.
    QCOMPARE(exporter.errorString(), QString());
    // Two 1 s frames give 3 pictures.
    QCOMPARE(QDir(target).entryList(QDir::Files).size(), 3);
}

void TestVideoFrameExporter::missingLibraryIsNamed_data()
{
    videotest::missingLibraryRows();
}

// A recorded video cannot be broken into pictures without the video libraries: the export fails
// naming the library and writes nothing.
void TestVideoFrameExporter::missingLibraryIsNamed()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, named);
    const QString video = m_dir.filePath(QStringLiteral("before-missing.wmv"));
    QVERIFY(videotest::recordVideo(video, 1, 2));
    const QString target = freshFolder(QStringLiteral("missing-library"));
    // The video is recorded before the override takes effect. The override lasts until the end of
    // the function.
    videotest::LibraryFilesOverride override(files);
    VideoFrameExporter exporter;
    QVERIFY(!exporter.exportVideoFrames(video, target));
    for (const QString &word : named)
        QVERIFY2(exporter.errorString().contains(word), qPrintable(exporter.errorString()));
    QVERIFY(QDir(target).entryList(QDir::Files).isEmpty());
}

QTEST_MAIN(TestVideoFrameExporter)
#include "tst_videoframeexporter.moc"
