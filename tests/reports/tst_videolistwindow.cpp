// The list of recorded capture videos: its summary line, the buttons that follow the selection,
// and saving, deleting, playing and breaking videos into pictures.

#include "core/appconfig.h"
#include "core/fileutils.h"
#include "reports/ui/videolistwindow.h"
#include "tests/reports/videotesttools.h"
#include "tests/widgets/fakedialogchooser.h"
#include "tests/writefailure.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QStorageInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

// Receives the URLs the window asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // The URLs in the order the window asked to open them.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this slot by the name "open" given to setUrlHandler.
    void open(const QUrl &url) { opened.append(url); }
};

// True only if the file opens for writing and every byte is written. A file already at the path is
// overwritten.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestVideoListWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void summaryCountsEveryFile();
    void figuresFromTheFirstShow_data();
    void figuresFromTheFirstShow();
    void buttonsFollowTheSelection();
    void deleteAsksOnceForAll();
    void failedDeletionsAreNamed();
    void saveNeverOverwrites();
    void exportFramesOfABrokenAndAGoodVideo();
    void doubleClickOpensTheVideo();

private:
    // The window is shown and then owned by the calling test, so it is destroyed before cleanup
    // runs.
    std::unique_ptr<VideoListWindow> openWindow();
    // The rows the window lists (the file model reads the folder on a thread of its own).
    int rows(VideoListWindow *window) const
    {
        // Counts the rows under the view's root index. The count stays 0 until the model has read
        // the folder, which is why the tests wait with QTRY.
        return window->model()->rowCount(view(window)->rootIndex());
    }
    QToolButton *button(VideoListWindow *window, const char *name) const
    {
        return window->findChild<QToolButton *>(QLatin1String(name));
    }
    QString label(VideoListWindow *window) const
    {
        return window->findChild<QLabel *>(QStringLiteral("InfoLabel"))->text();
    }
    QTableView *view(VideoListWindow *window) const
    {
        return window->findChild<QTableView *>(QStringLiteral("FileListTableView"));
    }
    // The tests append file names straight onto this path.
    QString videoFolder() const { return dataSubDirPath(QStringLiteral("video")); }

    // Both are created again in init for every test, so each test starts with an empty data folder
    // and a fresh dialog chooser.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDialogChooser> m_chooser;
};

void TestVideoListWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The application folder is moved into the temporary folder, so the configuration and the
    // video folder are created there.
    setAppDirPathOverride(m_dir->path());
    AppConfig::instance()->load(configFilePath());
    m_chooser = std::make_unique<FakeDialogChooser>();
}

void TestVideoListWindow::cleanup()
{
    // Teardown runs in reverse order of init: the chooser, then the configuration singleton, then
    // the override, and last the temporary folder, which is removed with everything in it.
    m_chooser.reset();
    AppConfig::destroyInstance();
    setAppDirPathOverride(QString());
    m_dir.reset();
}

std::unique_ptr<VideoListWindow> TestVideoListWindow::openWindow()
{
    auto window = std::make_unique<VideoListWindow>();
    window->show();
    return window;
}

void TestVideoListWindow::summaryCountsEveryFile()
{
    // 1048576 + 3145728 bytes make 4194304 bytes, which is 4096 × 1024.
    QVERIFY(writeBytes(videoFolder() + "a.wmv", QByteArray(1048576, 'a')));
    QVERIFY(writeBytes(videoFolder() + "b.wmv", QByteArray(3145728, 'b')));
    auto window = openWindow();
    // A long timeout is used because the file model reads the folder on its own thread.
    QTRY_COMPARE_WITH_TIMEOUT(rows(window.get()), 2, 20000);
    // 4096 KB, written with the English group separator.
    const QString start = QStringLiteral("Total number of files: <b>2</b> (<b>4,096.00 KB</b>) / "
                                         "Free space: <b>");
    QTRY_VERIFY2_WITH_TIMEOUT(label(window.get()).startsWith(start),
                              qPrintable(label(window.get())), 20000);
    // The free space figure is the last value on the line and closes the bold tag.
    QVERIFY(label(window.get()).endsWith(QStringLiteral("</b>")));
    QCOMPARE(window->videoFolder(), videoFolder());

    // A name without a dot counts too.
    QVERIFY(writeBytes(videoFolder() + "nodot", QByteArray(10, 'c')));
    // A file added while the window is open must update the line.
    QTRY_VERIFY2_WITH_TIMEOUT(
        label(window.get()).startsWith(QStringLiteral("Total number of files: <b>3</b>")),
        qPrintable(label(window.get())), 20000);
}

void TestVideoListWindow::figuresFromTheFirstShow_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QString>("figures");
    // An empty folder shows an empty line, not a zero count.
    QTest::newRow("no video") << QList<int>() << QString();
    QTest::newRow("two videos") << QList<int> { 1048576, 3145728 }
                                << QStringLiteral("Total number of files: <b>2</b> "
                                                  "(<b>4,096.00 KB</b>) / Free space: <b>");
}

// The line tells the folder's real figures as soon as the page shows, before the file model has
// read the folder (an empty folder never reports rows); the free space is what the file system
// says.
void TestVideoListWindow::figuresFromTheFirstShow()
{
    QFETCH(QList<int>, sizes);
    QFETCH(QString, figures);
    for (int i = 0; i < sizes.size(); ++i)
        QVERIFY(writeBytes(videoFolder() + QStringLiteral("%1.wmv").arg(i),
                           QByteArray(sizes.at(i), 'v')));
    auto window = openWindow();
    const QString shown = label(window.get());
    if (figures.isEmpty()) {
        QCOMPARE(shown, QString());
    } else {
        QVERIFY2(shown.startsWith(figures), qPrintable(shown));
        // "56.12 GB": back to bytes, against the available blocks that stat reads.
        const QStringList free = shown.mid(figures.size()).chopped(4).split(QLatin1Char(' '));
        QCOMPARE(free.size(), 2);
        const QHash<QString, double> units { { "Bytes", 1 },
                                             { "KB", 1024.0 },
                                             { "MB", 1048576.0 },
                                             { "GB", 1073741824.0 } };
        QVERIFY2(units.contains(free.at(1)), qPrintable(shown));
        bool number = false;
        // The English locale reads group separators such as "1,024.50".
        const double shownBytes =
            QLocale(QLocale::English).toDouble(free.at(0), &number) * units.value(free.at(1));
        QVERIFY2(number, qPrintable(shown));
        QProcess stat;
        // stat -f prints the file system's blocks available to non-root users (%a) and its block
        // size (%S). Their product is the available space in bytes.
        stat.start(QStringLiteral("stat"),
                   { QStringLiteral("-f"), QStringLiteral("-c"), QStringLiteral("%a %S"),
                     videoFolder() });
        QVERIFY(stat.waitForFinished(60000));
        QCOMPARE(stat.exitCode(), 0);
        const QStringList blocks = QString::fromUtf8(stat.readAllStandardOutput()).split(' ');
        QCOMPARE(blocks.size(), 2);
        const double available = blocks.at(0).toDouble() * blocks.at(1).toDouble();
        // Two decimals of the unit, and what other programs wrote meanwhile.
        QVERIFY2(qAbs(shownBytes - available) <= qMax(available / 100, 64.0 * 1048576),
                 qPrintable(QStringLiteral("%1 shown, %2 available").arg(shown).arg(available)));
    }

    // Files that come and go later still change it.
    QVERIFY(writeBytes(videoFolder() + "late.wmv", "x"));
    // The count must include the new file.
    const QString count = QStringLiteral("Total number of files: <b>%1</b>").arg(sizes.size() + 1);
    QTRY_VERIFY2_WITH_TIMEOUT(label(window.get()).startsWith(count),
                              qPrintable(label(window.get())), 20000);
    QVERIFY(QFile::remove(videoFolder() + "late.wmv"));
    // After the removal the line returns to its earlier figures, or to empty for the empty folder.
    if (figures.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(label(window.get()), QString(), 20000);
    else
        QTRY_VERIFY2_WITH_TIMEOUT(label(window.get()).startsWith(figures),
                                  qPrintable(label(window.get())), 20000);
}

void TestVideoListWindow::buttonsFollowTheSelection()
{
    QVERIFY(writeBytes(videoFolder() + "a.wmv", "x"));
    auto window = openWindow();
    QTRY_COMPARE_WITH_TIMEOUT(rows(window.get()), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(
        !label(window.get()).startsWith(QStringLiteral("Total number of files 100")), 20000);
    // With nothing selected, all three buttons are disabled.
    for (const char *name : { "ExportButton", "ExportFramesButton", "DeleteButton" })
        QVERIFY2(!button(window.get(), name)->isEnabled(), name);
    view(window.get())->selectAll();
    for (const char *name : { "ExportButton", "ExportFramesButton", "DeleteButton" })
        QVERIFY2(button(window.get(), name)->isEnabled(), name);
    view(window.get())->clearSelection();
    // Clearing the selection disables deleting again.
    QVERIFY(!button(window.get(), "DeleteButton")->isEnabled());
}

void TestVideoListWindow::deleteAsksOnceForAll()
{
    for (const char *name : { "a.wmv", "b.wmv", "c.wmv" })
        QVERIFY(writeBytes(videoFolder() + name, "x"));
    auto window = openWindow();
    QTRY_COMPARE_WITH_TIMEOUT(rows(window.get()), 3, 20000);
    // Counts videoRemoved emissions, which must be one per delete action that removed something,
    // not one per file.
    QSignalSpy removed(window.get(), &VideoListWindow::videoRemoved);
    view(window.get())->selectAll();

    // Answering no means one question, all files kept and no signal.
    m_chooser->nextYes = false;
    button(window.get(), "DeleteButton")->click();
    QCOMPARE(m_chooser->questions, QStringList(QStringLiteral("Delete file?")));
    QCOMPARE(QDir(videoFolder()).entryList(QDir::Files).size(), 3);
    QCOMPARE(removed.count(), 0);

    m_chooser->nextYes = true;
    // Answering yes means one more question for all three files, an empty folder, one signal and
    // no warnings.
    button(window.get(), "DeleteButton")->click();
    QCOMPARE(m_chooser->questions.size(), 2);
    QVERIFY(QDir(videoFolder()).entryList(QDir::Files).isEmpty());
    QCOMPARE(removed.count(), 1);
    QVERIFY(m_chooser->warnings.isEmpty());
}

void TestVideoListWindow::failedDeletionsAreNamed()
{
    const QString locked = videoFolder() + "a.wmv";
    QVERIFY(writeBytes(locked, "x"));
    QVERIFY(writeBytes(videoFolder() + "b.wmv", "x"));
    // An immutable file cannot be deleted, not even by root.
    if (QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), locked }) != 0)
        QSKIP("This file system has no immutable files");
    // The guard clears the immutable flag on every way out of the test, including a failed check,
    // so the temporary folder can be removed.
    const auto unlock = qScopeGuard([locked] {
        QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), locked });
    });
    auto window = openWindow();
    QTRY_COMPARE_WITH_TIMEOUT(rows(window.get()), 2, 20000);
    QSignalSpy removed(window.get(), &VideoListWindow::videoRemoved);
    m_chooser->nextYes = true;

    view(window.get())->selectAll();
    button(window.get(), "DeleteButton")->click();
    // One question and one warning, which names only the locked file with native separators. One
    // signal, because b.wmv went.
    QCOMPARE(m_chooser->questions.size(), 1);
    QCOMPARE(m_chooser->warnings.size(), 1);
    QVERIFY(m_chooser->warnings.first().contains(QDir::toNativeSeparators(locked)));
    QVERIFY(!m_chooser->warnings.first().contains(QStringLiteral("b.wmv")));
    QCOMPARE(removed.count(), 1);

    // Nothing went: no signal.
    QTRY_COMPARE_WITH_TIMEOUT(rows(window.get()), 1, 20000);
    view(window.get())->selectAll();
    button(window.get(), "DeleteButton")->click();
    // Deleting only the locked file gives another warning and no new signal.
    QCOMPARE(m_chooser->warnings.size(), 2);
    QCOMPARE(removed.count(), 1);
    // The locked file is still there after the failed deletion.
    QVERIFY(QFileInfo::exists(locked));
}

void TestVideoListWindow::saveNeverOverwrites()
{
    QVERIFY(writeBytes(videoFolder() + "a.wmv", "new a"));
    QVERIFY(writeBytes(videoFolder() + "b.wmv", "new b"));
    const QString target = m_dir->filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeBytes(target + "/a.wmv", "old a"));
    auto window = openWindow();
    QTRY_COMPARE_WITH_TIMEOUT(rows(window.get()), 2, 20000);
    view(window.get())->selectAll();

    // An empty directory answers like a cancelled dialog, so nothing is copied.
    m_chooser->nextDirectory.clear();
    button(window.get(), "ExportButton")->click();
    QVERIFY(!QFileInfo::exists(target + "/b.wmv"));

    m_chooser->nextDirectory = target;
    button(window.get(), "ExportButton")->click();
    QCOMPARE(m_chooser->directoryTitles.last(),
             QStringLiteral("Select a directory to save the video"));
    // The existing a.wmv is kept and b.wmv is copied. The single warning names the source a.wmv
    // and gives the system's text for an existing file.
    QCOMPARE(readFileBytes(target + "/a.wmv"), QByteArray("old a"));
    QCOMPARE(readFileBytes(target + "/b.wmv"), QByteArray("new b"));
    QCOMPARE(m_chooser->warnings.size(), 1);
    QVERIFY(
        m_chooser->warnings.first().contains(QDir::toNativeSeparators(videoFolder() + "a.wmv")));
    QVERIFY(!m_chooser->warnings.first().contains(QStringLiteral("b.wmv")));
    // The file there is the reason, in the system's words.
    QVERIFY2(m_chooser->warnings.first().contains(QString::fromLocal8Bit(std::strerror(EEXIST))),
             qPrintable(m_chooser->warnings.first()));

    // A folder that the system refuses: each video with the system's reason.
    const WriteFailure refusal(WriteFailure::PlainFileInPath, m_dir->path(),
                               QStringLiteral("a.wmv"));
    // The refused folder makes every video fail. The warning gets one "path: reason" entry per
    // video, and no file, hidden ones included, may appear in the folder.
    PREPARE_WRITE_FAILURE(refusal);
    m_chooser->nextDirectory = refusal.folder();
    button(window.get(), "ExportButton")->click();
    QCOMPARE(m_chooser->warnings.size(), 2);
    const QString message = m_chooser->warnings.last();
    for (const char *name : { "a.wmv", "b.wmv" })
        QVERIFY2(message.contains(QDir::toNativeSeparators(videoFolder() + QLatin1String(name))
                                  + QStringLiteral(": ") + refusal.reason()),
                 qPrintable(message));
    QCOMPARE(QDir(refusal.folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestVideoListWindow::exportFramesOfABrokenAndAGoodVideo()
{
    const QString broken = videoFolder() + "a_broken.wmv";
    const QString good = videoFolder() + "b_good.wmv";
    // 1300 bytes of text that no reader can take as video.
    QVERIFY(writeBytes(broken, QByteArray("no video here").repeated(100)));
    QVERIFY(videotest::recordVideo(good, 1, 4));
    const QString target = m_dir->filePath(QStringLiteral("frames"));
    QVERIFY(QDir().mkpath(target));
    auto window = openWindow();
    QTRY_COMPARE_WITH_TIMEOUT(rows(window.get()), 2, 20000);
    view(window.get())->selectAll();

    m_chooser->nextDirectory = target;
    QSignalSpy exported(window.get(), &VideoListWindow::framesExported);
    button(window.get(), "ExportFramesButton")->click();
    // The export runs in the background. Right after the click the window reports it as running
    // and deleting is disabled until framesExported arrives.
    QVERIFY(window->isExportingFrames());
    QVERIFY(!button(window.get(), "DeleteButton")->isEnabled());
    QVERIFY(exported.wait(60000));
    QVERIFY(!window->isExportingFrames());
    QVERIFY(button(window.get(), "DeleteButton")->isEnabled());
    // The broken video gives exactly one critical message naming its path. The good video is still
    // exported.
    QCOMPARE(m_chooser->criticals,
             QStringList(QStringLiteral("Error exporting frames for file \"%1\"\n"
                                        "%1 is not a readable video")
                             .arg(broken)));

    // One picture per frame interval over the video's length, and one at its end.
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  { QStringLiteral("-v"), QStringLiteral("error"),
                    QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                    QStringLiteral("-show_entries"),
                    QStringLiteral("stream=r_frame_rate:format=duration"), QStringLiteral("-of"),
                    QStringLiteral("default=noprint_wrappers=1"), good });
    QVERIFY(ffprobe.waitForFinished(60000));
    QCOMPARE(ffprobe.exitCode(), 0);
    double duration = 0;
    double rate = 0;
    for (const QString &line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QStringLiteral("duration=")))
            duration = line.section('=', 1).toDouble();
        if (line.startsWith(QStringLiteral("r_frame_rate="))) {
            const QString value = line.section('=', 1);
            // r_frame_rate is a fraction "num/den". For example, "1/1" gives 1 frame per second.
            rate = value.section('/', 0, 0).toDouble() / value.section('/', 1, 1).toDouble();
        }
    }
    QVERIFY(duration > 0 && rate > 0);
    // Example: a duration of 4 s at 1 frame per second gives 5 pictures, b_good_1.jpg to
    // b_good_5.jpg.
    const int count = int(std::lround(duration * rate)) + 1;
    QStringList expected;
    for (int n = 1; n <= count; ++n)
        expected << QStringLiteral("b_good_%1.jpg").arg(n);
    QCOMPARE(QDir(target).entryList(QDir::Files, QDir::Name), expected);
}

void TestVideoListWindow::doubleClickOpensTheVideo()
{
    QVERIFY(writeBytes(videoFolder() + "a.wmv", "x"));
    auto window = openWindow();
    QTRY_COMPARE_WITH_TIMEOUT(rows(window.get()), 1, 20000);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    QTableView *table = view(window.get());
    // The first row under the view's root is a.wmv.
    const QModelIndex index = window->model()->index(0, 0, table->rootIndex());
    emit table->doubleClicked(index);
    // An invalid index must open nothing, so exactly one URL is recorded.
    emit table->doubleClicked(QModelIndex());
    // The handler is removed before the recorder goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.opened, QList<QUrl>({ QUrl::fromLocalFile(videoFolder() + "a.wmv") }));
}

int main(int argc, char *argv[])
{
    // The sizes are written in the system's language: pinned to English.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    // The environment is set before QApplication is created, so the application starts with the
    // English locale.
    QApplication app(argc, argv);
    TestVideoListWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videolistwindow.moc"
