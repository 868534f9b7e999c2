#include "core/debuglogger.h"
#include "updater/src/updatelog.h"
#include "updater/src/updateui.h"

#include <QtTest>

using namespace fernlift;

class TestUpdateLog : public QObject
{
    Q_OBJECT

private slots:
    void sizeDecidesAppendOrRestart_data();
    void sizeDecidesAppendOrRestart();
    void twoRunsAppend();
    void nothingIsWrittenBeforeOpen();
    void folderIsTheOneTheProgramReads();
    void homeTakesOverWhenDataFolderCannotBeMade();
    void urlsLoseCredentials_data();
    void urlsLoseCredentials();
    void formatSize_data();
    void formatSize();
};

static QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestUpdateLog::sizeDecidesAppendOrRestart_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("kept");
    QTest::newRow("exactly 1 MiB is appended to") << qint64(1048576) << true;
    QTest::newRow("one byte more starts anew") << qint64(1048577) << false;
}

void TestUpdateLog::sizeDecidesAppendOrRestart()
{
    QFETCH(qint64, size);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath("app.log");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(int(size), 'x')) == size);
    }
    {
        UpdateLog log;
        log.open(path.toStdString());
        log.writeLine("hello");
    }
    const QByteArray text = readAll(path);
    QCOMPARE(text.startsWith(QByteArray(int(size), 'x')), kept);
    QVERIFY(text.contains(":\tStart program") || text.contains("---------- Start program"));
    QVERIFY(text.contains(":\thello\n"));
    QVERIFY(text.endsWith(":\t---------- End program ----------\n"));
    if (!kept)
        QVERIFY(text.size() < 200);
}

void TestUpdateLog::twoRunsAppend()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("app.log");
    for (int run = 0; run < 2; ++run) {
        UpdateLog log;
        log.open(path.toStdString());
        log.writeError("run " + std::to_string(run));
    }
    const QList<QByteArray> lines = readAll(path).split('\n');
    QCOMPARE(lines.size(), 7); // three lines per run and the empty rest after the last break
    const QRegularExpression stamped("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\t");
    QVERIFY(stamped.match(QString::fromLatin1(lines.at(0))).hasMatch());
    QVERIFY(lines.at(0).endsWith("---------- Start program ----------"));
    QVERIFY(lines.at(1).endsWith(":\tError: run 0"));
    QVERIFY(lines.at(2).endsWith("---------- End program ----------"));
    QVERIFY(lines.at(3).endsWith("---------- Start program ----------"));
    QVERIFY(lines.at(4).endsWith(":\tError: run 1"));
}

void TestUpdateLog::nothingIsWrittenBeforeOpen()
{
    UpdateLog log;
    log.writeLine("lost");
    log.close();
    QVERIFY(log.filePath().empty());
}

void TestUpdateLog::folderIsTheOneTheProgramReads()
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    const std::string folder = updateLogFilePath("Tobrik", "Fernlift");
    QCOMPARE(QString::fromStdString(folder + "/app.log"), DebugLogger::updaterLogFilePath());
    QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
}

void TestUpdateLog::homeTakesOverWhenDataFolderCannotBeMade()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath("blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("XDG_DATA_HOME", blocker.toLocal8Bit());
    qputenv("HOME", dir.path().toLocal8Bit());
    const std::string folder = updateLogFilePath("Tobrik", "Fernlift");
    qputenv("HOME", oldHome);
    QCOMPARE(QString::fromStdString(folder), dir.filePath("Tobrik/Fernlift"));
    QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
}

void TestUpdateLog::urlsLoseCredentials_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("logged");
    QTest::newRow("user and password") << "http://bob:secret@host:8080/upd?x=1"
                                       << "http://host:8080/upd?x=1";
    QTest::newRow("pass value") << "http://host/list?user=bob&pass=secret&v=2"
                                << "http://host/list?user=bob&pass=***&v=2";
    QTest::newRow("plain") << "http://host/a@b"
                           << "http://host/a@b";
}

void TestUpdateLog::urlsLoseCredentials()
{
    QFETCH(QString, url);
    QFETCH(QString, logged);
    QCOMPARE(QString::fromStdString(maskedUrl(url.toStdString())), logged);
}

void TestUpdateLog::formatSize_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint64(0) << "0 B";
    QTest::newRow("1023") << quint64(1023) << "1,023 B";
    QTest::newRow("1024") << quint64(1024) << "1 KB";
    QTest::newRow("1500") << quint64(1500) << "1.46 KB";
    QTest::newRow("1536") << quint64(1536) << "1.50 KB";
    QTest::newRow("1 MiB") << quint64(1048576) << "1 MB";
    QTest::newRow("50 MiB") << quint64(52428800) << "50 MB";
    QTest::newRow("5 GiB") << quint64(5) * 1073741824 << "5 GB";
    QTest::newRow("1100 GiB") << quint64(1100) * 1073741824 << "1,100 GB";
}

void TestUpdateLog::formatSize()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(fernlift::formatSize(bytes)), text);
}

QTEST_GUILESS_MAIN(TestUpdateLog)
#include "tst_updatelog.moc"
