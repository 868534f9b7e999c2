#include "updater/extractupdate/extractupdate.h"
#include "updater/src/createupdate.h"

#include "updatertestsupport.h"

#include <QtTest>

#include <utime.h>

using namespace fernlift;

class TestCreateUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void equalTreesGiveNothing();
    void withoutPreviousEverythingIsArchived();
    void removalsFilesFirstThenFolders();
    void onlyChangedContentIsArchived();
    void deepFilesBringTheirFolders();
    void existingOutputIsReplaced();
    void missingFolderFails();
    void filesEqualSeesKindAndTarget();
    void roundTrip();

private:
    bool create(Capture &capture, bool previousGiven = true);
    // The archive as python3's zipfile reads it: name -> data, after its own CRC test; "#order"
    // holds the names in the order of their data in the file.
    QMap<QString, QByteArray> readZip();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
    QString m_current;
    QString m_output;
};

void TestCreateUpdate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_previous = m_dir->filePath("previous");
    m_current = m_dir->filePath("current");
    m_output = m_dir->filePath("out/patch.zip");
    QVERIFY(QDir().mkpath(m_previous));
    QVERIFY(QDir().mkpath(m_current));
    QVERIFY(QDir().mkpath(m_dir->filePath("out")));
}

bool TestCreateUpdate::create(Capture &capture, bool previousGiven)
{
    return CreateUpdateRunnable(capture.reporter())
        .createPatch(m_previous.toStdString(), m_current.toStdString(), m_output.toStdString(),
                     previousGiven);
}

QMap<QString, QByteArray> TestCreateUpdate::readZip()
{
    QProcess python;
    python.start("python3",
                 { "-c",
                   "import sys, zipfile, json\n"
                   "z = zipfile.ZipFile(sys.argv[1])\n"
                   "assert z.testzip() is None\n"
                   "print(json.dumps([[i.filename, z.read(i).hex()] for i in sorted(z.infolist(), "
                   "key=lambda i: i.header_offset)]))\n",
                   m_output });
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    QMap<QString, QByteArray> entries;
    const QJsonArray list = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    for (const QJsonValue &item : list) {
        const QJsonArray pair = item.toArray();
        entries.insert(pair.at(0).toString(),
                       QByteArray::fromHex(pair.at(1).toString().toLatin1()));
    }
    entries.insert("#order", [&list] {
        QByteArray names;
        for (const QJsonValue &item : list)
            names += item.toArray().at(0).toString().toUtf8() + ' ';
        return names.trimmed();
    }());
    return entries;
}

static const QByteArray header = ";Example:\n"
                                 ";sh===<command>===<arguments delimited by ||||| string>\n"
                                 ";rm===<remove file name>\n"
                                 ";cp===<copy file name>===<dest file name>\n"
                                 ";mv===<move file name>===<dest file name>\n"
                                 ";mkd===<make directory>\n"
                                 ";mkf===<make file>\n"
                                 ";chmod===<file name>===rwx flags (ex 110)\n"
                                 ";symlink===<file name>===<dest file name>\n"
                                 "\n";

void TestCreateUpdate::equalTreesGiveNothing()
{
    for (const QString &folder : { m_previous, m_current }) {
        writeFile(folder + "/a.txt", "same");
        writeFile(folder + "/bin/b.dll", "same too");
        QVERIFY(QFile::link("a.txt", folder + "/link"));
    }
    Capture capture;
    QVERIFY(create(capture));
    QVERIFY(capture.output().endsWith("Nothing to add.\n"));
    QVERIFY(!QFile::exists(m_output));
    QCOMPARE(QDir(m_dir->filePath("out"))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList());
}

void TestCreateUpdate::withoutPreviousEverythingIsArchived()
{
    writeFile(m_previous + "/ignored.txt", "not looked at");
    writeFile(m_current + "/a.txt", "a");
    writeFile(m_current + "/bin/tool", "#!/bin/sh\n");
    QVERIFY(QFile::setPermissions(m_current + "/bin/tool",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    writeFile(m_current + "/readonly.dat", "r");
    QVERIFY(QFile::setPermissions(m_current + "/readonly.dat", QFile::ReadOwner));
    Capture capture;
    QVERIFY(create(capture, false));
    const auto entries = readZip();
    QCOMPARE(entries.value("#order"),
             QByteArray("a.txt bin/tool readonly.dat __app_upd_actions.txt"));
    QCOMPARE(entries.value("bin/tool"), QByteArray("#!/bin/sh\n"));
    QCOMPARE(entries.value("__app_upd_actions.txt"),
             header
                 + ";File modes\nchmod===a.txt===110\nchmod===bin\\tool===111\n"
                   "chmod===readonly.dat===100\n");
    const QList<QByteArray> lines = capture.output().trimmed().split('\n');
    QVERIFY(lines.at(lines.size() - 2).startsWith("File: __app_upd_actions.txt (size: "));
    QCOMPARE(lines.last(), QByteArray("End creating patch archive..."));
}

void TestCreateUpdate::removalsFilesFirstThenFolders()
{
    writeFile(m_previous + "/keep.txt", "k");
    writeFile(m_previous + "/bin/old.dll", "o");
    writeFile(m_previous + "/gone/x.txt", "x");
    writeFile(m_previous + "/gone/sub/y.txt", "y");
    writeFile(m_current + "/keep.txt", "k");
    QVERIFY(QDir().mkpath(m_current + "/bin"));
    Capture capture;
    QVERIFY(create(capture));
    const auto entries = readZip();
    QCOMPARE(entries.value("#order"), QByteArray("__app_upd_actions.txt"));
    QCOMPARE(entries.value("__app_upd_actions.txt"),
             header
                 + "rm===bin\\old.dll\nrm===gone\\sub\\y.txt\nrm===gone\\x.txt\n"
                   "rm===gone\\\nrm===gone\\sub\\\n");
}

void TestCreateUpdate::onlyChangedContentIsArchived()
{
    const QByteArray data(3 * 1048576 + 17, 'd'); // more than one comparison block
    for (const QString &folder : { m_previous, m_current }) {
        writeFile(folder + "/touched.bin", data);
        writeFile(folder + "/changed.bin", data);
    }
    struct utimbuf old
    {
        1000000000, 1000000000
    };
    QCOMPARE(::utime(QFile::encodeName(m_previous + "/touched.bin").constData(), &old), 0);
    QByteArray changed = data;
    changed[2 * 1048576 + 5] = 'e';
    writeFile(m_current + "/changed.bin", changed);
    Capture capture;
    QVERIFY(create(capture));
    const auto entries = readZip();
    QCOMPARE(entries.value("#order"), QByteArray("changed.bin __app_upd_actions.txt"));
    QVERIFY(entries.value("changed.bin") == changed);
}

void TestCreateUpdate::deepFilesBringTheirFolders()
{
    writeFile(m_current + "/bin/plugins/x.dll", "x");
    writeFile(m_current + "/bin/y.dll", "y");
    writeFile(m_current + "/lib/z.so", "z");
    Capture capture;
    QVERIFY(create(capture));
    QCOMPARE(
        readZip().value("#order"),
        QByteArray("bin/ bin/plugins/ bin/plugins/x.dll bin/y.dll lib/z.so __app_upd_actions.txt"));
    QVERIFY(capture.output().contains("Directory: bin/\nDirectory: bin/plugins/\nFile: "
                                      "bin/plugins/x.dll (size: 1 B, compressed: "));
    for (const QString &tool : { "unzip", "zipinfo" }) {
        QProcess check;
        check.start(tool,
                    tool == "unzip" ? QStringList { "-t", m_output } : QStringList { m_output });
        QVERIFY(check.waitForFinished(60000));
        QVERIFY2(check.exitCode() == 0, check.readAll().constData());
    }
}

void TestCreateUpdate::existingOutputIsReplaced()
{
    writeFile(m_output, QByteArray(100000, 'o'));
    writeFile(m_current + "/a.txt", "a");
    Capture capture;
    QVERIFY(create(capture));
    QVERIFY(QFileInfo(m_output).size() < 2000);
    QCOMPARE(readZip().value("a.txt"), QByteArray("a"));
    QCOMPARE(QDir(m_dir->filePath("out"))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList { "patch.zip" });
}

void TestCreateUpdate::missingFolderFails()
{
    writeFile(m_current + "/a.txt", "a");
    writeFile(m_dir->filePath("file"), "f");
    const std::vector<std::pair<QString, QString>> cases {
        { m_dir->filePath("nothing"), "Path not found: " + m_dir->filePath("nothing") },
        { m_dir->filePath("file"), "Invalid argument: not a directory: " + m_dir->filePath("file") }
    };
    for (const auto &[previous, error] : cases) {
        Capture capture;
        QVERIFY(!CreateUpdateRunnable(capture.reporter())
                     .createPatch(previous.toStdString(), m_current.toStdString(),
                                  m_output.toStdString(), true));
        QCOMPARE(capture.ui->errors(), std::vector<std::string> { error.toStdString() });
        QVERIFY(!QFile::exists(m_output));
    }
}

void TestCreateUpdate::filesEqualSeesKindAndTarget()
{
    writeFile(m_dir->filePath("f1"), "same");
    writeFile(m_dir->filePath("f2"), "same");
    writeFile(m_dir->filePath("f3"), "sane");
    QVERIFY(QFile::link("f1", m_dir->filePath("l1")));
    QVERIFY(QFile::link("f1", m_dir->filePath("l2")));
    QVERIFY(QFile::link("f2", m_dir->filePath("l3")));
    const auto file = [this](const char *name) {
        return TreeEntry { m_dir->filePath(name).toStdString(), TreeEntry::Kind::File };
    };
    const auto link = [this](const char *name) {
        return TreeEntry { m_dir->filePath(name).toStdString(), TreeEntry::Kind::Link };
    };
    QVERIFY(filesEqual(file("f1"), file("f2")));
    QVERIFY(!filesEqual(file("f1"), file("f3")));
    QVERIFY(filesEqual(link("l1"), link("l2")));
    QVERIFY(!filesEqual(link("l1"), link("l3")));
    QVERIFY(!filesEqual(file("f1"), link("l1")));
}

// A patch of two releases applied to a copy of the old one gives the new one, modes and links
// included.
void TestCreateUpdate::roundTrip()
{
    writeFile(m_previous + "/a.txt", "version 1");
    writeFile(m_previous + "/bin/app", "app 1");
    writeFile(m_previous + "/lib/libx.so.1", "x1");
    QVERIFY(QFile::link("libx.so.1", m_previous + "/lib/libx.so"));
    QVERIFY(QFile::link("a.txt", m_previous + "/became-file"));
    writeFile(m_previous + "/gone.txt", "gone");
    writeFile(m_previous + "/olddir/sub/f.txt", "f");
    writeFile(m_previous + "/same.dat", "same");

    writeFile(m_current + "/a.txt", "version 2");
    writeFile(m_current + "/bin/app", "app 2");
    writeFile(m_current + "/bin/run.sh", "#!/bin/sh\n");
    writeFile(m_current + "/lib/libx.so.1", "x1");
    writeFile(m_current + "/lib/libx.so.2", "x2");
    QVERIFY(QFile::link("libx.so.2", m_current + "/lib/libx.so"));
    writeFile(m_current + "/became-file", "now a file");
    QVERIFY(QFile::link("../a.txt", m_current + "/bin/a-link"));
    writeFile(m_current + "/data/deep/z.dat", QByteArray(70000, 'z'));
    writeFile(m_current + "/same.dat", "same");
    const auto exe = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(m_current + "/bin/app", exe));
    QVERIFY(QFile::setPermissions(m_current + "/bin/run.sh", exe));

    const QString target = m_dir->filePath("target");
    QProcess copy;
    copy.start("cp", { "-a", m_previous, target });
    QVERIFY(copy.waitForFinished());
    QCOMPARE(copy.exitCode(), 0);

    Capture capture;
    QVERIFY(create(capture));
    bool restart = false;
    QVERIFY2(ExtractUpdateRunnable(capture.reporter())
                 .applyPatch(m_output.toStdString(), target.toStdString(), "", restart),
             capture.errors().constData());
    QVERIFY(capture.ui->errors().empty());
    QCOMPARE(snapshot(target), snapshot(m_current));
}

QTEST_GUILESS_MAIN(TestCreateUpdate)
#include "tst_createupdate.moc"
