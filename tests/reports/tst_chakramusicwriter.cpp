/*
 * Exercises the MP3 and WAV music sinks from end to end. Each test builds a sink on a path, a byte
 * array or an open C stream, feeds it a generated stereo tone through write(), and checks the
 * bytes once the sink is destroyed or finished. The output is inspected by outside readers:
 * probeAudio, a python3 script, pythonWaveInfo and soxiInfo. Errors reach the tests as
 * std::runtime_error messages captured by errorOf. FullDisk and LameLibrary::setLibraryFiles
 * change the environment for one test only and are undone within it.
 */
#include "audiotesttools.h"
#include "tests/fulldisk.h"

#include "reports/chakramusicwriter.h"
#include "reports/lamelibrary.h"

#include <QtTest>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace audiotest;

namespace {

// A second of a 440 Hz tone, left and right apart.
std::vector<short> toneSecond()
{
    // Values are interleaved left then right, so 44100 frames give 88200 values, one second at
    // 44100 frames per second.
    std::vector<short> values;
    for (int i = 0; i < 44100; ++i) {
        // Phase of frame i for 440 Hz; at i = 100 it is 2π·440·100/44100 ≈ 6.27, just short of a
        // full cycle.
        const double phase = 2 * M_PI * 440.0 * i / 44100.0;
        values.push_back(short(8000 * std::sin(phase)));
        // The right channel is quieter and shifted by one radian, so any swap or merge of the
        // channels changes the output.
        values.push_back(short(6000 * std::sin(phase + 1.0)));
    }
    return values;
}

// Hands the values to the sink in blocks of `block` values (the last one shorter).
void writeInBlocks(ChakraMusicWriter &sink, const std::vector<short> &values, int block)
{
    // The last block takes what remains: 88200 values in blocks of 4000 are 22 full blocks and one
    // of 200.
    for (size_t done = 0; done < values.size(); done += size_t(block))
        sink.write(values.data() + done, int(std::min(values.size() - done, size_t(block))));
}

// Runs the callable and returns the what() text of a std::runtime_error it throws, read as UTF-8,
// or an empty string when nothing is thrown; other exception types are not caught here.
QString errorOf(const std::function<void()> &make)
{
    try {
        make();
    } catch (const std::runtime_error &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

class tst_ChakraMusicWriter : public QObject
{
    Q_OBJECT

private slots:
    void mp3OfOneSecond();
    void oddBlocks();
    void mp3OnCStreamLeavesItOpen();
    void emptyWavSinkIsValid();
    void unwritablePathIsNamed_data();
    void unwritablePathIsNamed();
    void missingLameIsNamed();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();

private:
    // One temporary folder serves every test of the object, which is why each test writes under
    // its own file name.
    QTemporaryDir m_dir;
};

void tst_ChakraMusicWriter::mp3OfOneSecond()
{
    const QString path = m_dir.filePath(QStringLiteral("tone.mp3"));
    {
        // The sink lives only in this block, so the file is complete before the probe reads it.
        ChakraMusicWriterMP3 sink(QFile::encodeName(path).constData());
        // Blocks larger than one encoder call may carry are split, not refused.
        writeInBlocks(sink, toneSecond(), 4000);
    }
    const QJsonObject probed = probeAudio(path);
    const QJsonObject stream = probed.value(QStringLiteral("streams")).toArray().first().toObject();
    QCOMPARE(probed.value(QStringLiteral("format")).toObject().value(QStringLiteral("format_name")),
             QJsonValue(QStringLiteral("mp3")));
    QCOMPARE(stream.value(QStringLiteral("codec_name")), QJsonValue(QStringLiteral("mp3")));
    // The probe reports sample_rate and bit_rate as strings but channels as a number, so each is
    // compared in that form.
    QCOMPARE(stream.value(QStringLiteral("sample_rate")), QJsonValue(QStringLiteral("44100")));
    QCOMPARE(stream.value(QStringLiteral("channels")), QJsonValue(2));
    QCOMPARE(stream.value(QStringLiteral("bit_rate")), QJsonValue(QStringLiteral("256000")));

    // The channel mode of the first frame header: 1 is joint stereo.
    const QByteArray mode = run(QStringLiteral("/usr/bin/python3"),
                                { QStringLiteral("-c"),
                                  QStringLiteral("import sys\n"
                                                 "data = open(sys.argv[1], 'rb').read()\n"
                                                 "i = next(i for i in range(len(data) - 3)\n"
                                                 "        if data[i] == 0xff"
                                                 " and data[i + 1] & 0xe0 == 0xe0)\n"
                                                 "print(data[i + 3] >> 6)"),
                                  path });
    // The script takes the first 0xff byte whose next byte has its top three bits set and prints
    // the top two bits of the byte three further on; trimmed drops the newline that print adds.
    QCOMPARE(mode.trimmed(), QByteArray("1"));
}

// The MP3 sink encodes whole frames only; the WAV sink writes every value.
void tst_ChakraMusicWriter::oddBlocks()
{
    const std::vector<short> tone = toneSecond();
    QByteArray even;
    QByteArray odd;
    {
        ChakraMusicWriterMP3 sink(&even);
        // Both loops advance 1025 values per step and run while 1025 more fit, which gives 86
        // steps over 88200 values. A 1024-value write is 512 stereo frames; a 1025-value write is
        // those frames plus one lone left value.
        for (size_t done = 0; done + 1025 <= tone.size(); done += 1025)
            sink.write(tone.data() + done, 1024);
    }
    {
        ChakraMusicWriterMP3 sink(&odd);
        for (size_t done = 0; done + 1025 <= tone.size(); done += 1025)
            sink.write(tone.data() + done, 1025);
    }
    QVERIFY(even.size() > 10000);
    // Identical bytes mean the lone value of each 1025-value write was dropped, not carried into
    // the next write.
    QCOMPARE(odd, even);

    QByteArray wav;
    {
        ChakraMusicWriterWav sink(&wav);
        sink.write(tone.data(), 1025);
    }
    // In the 44-byte header the data chunk size sits at offset 40; 1025 values of two bytes each
    // give 2050, so the WAV sink kept the odd value.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), 2050u);
}

void tst_ChakraMusicWriter::mp3OnCStreamLeavesItOpen()
{
    const QString path = m_dir.filePath(QStringLiteral("stream.mp3"));
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    QVERIFY(file);
    {
        ChakraMusicWriterMP3 sink(file);
        writeInBlocks(sink, toneSecond(), 1024);
    }
    // Still ours to write to and close.
    QVERIFY(std::fputs("end", file) >= 0);
    QCOMPARE(std::fclose(file), 0);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.size() > 10000);
    // The text after the MP3 bytes shows the sink neither closed nor truncated the stream.
    QVERIFY(bytes.endsWith("end"));
}

void tst_ChakraMusicWriter::emptyWavSinkIsValid()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.wav"));
    {
        ChakraMusicWriterWav sink(QFile::encodeName(path).constData());
    }
    // With no values written only the 44-byte header remains, and both outside readers must accept
    // it with the same summary.
    QCOMPARE(QFileInfo(path).size(), 44);
    QCOMPARE(pythonWaveInfo(path), QStringLiteral("2 16 44100 0"));
    QCOMPARE(soxiInfo(path), QStringLiteral("2 16 44100 0"));
}

void tst_ChakraMusicWriter::unwritablePathIsNamed_data()
{
    QTest::addColumn<bool>("mp3");
    QTest::newRow("mp3") << true;
    QTest::newRow("wav") << false;
}

void tst_ChakraMusicWriter::unwritablePathIsNamed()
{
    QFETCH(bool, mp3);
    const QString path = m_dir.filePath(QStringLiteral("no/such/folder.mp3"));
    const QByteArray local = QFile::encodeName(path);
    // Construction alone has to throw: the folders in the path do not exist, so opening fails with
    // ENOENT for either sink type.
    const QString error = errorOf([&] {
        std::unique_ptr<ChakraMusicWriter> sink;
        if (mp3)
            sink = std::make_unique<ChakraMusicWriterMP3>(local.constData());
        else
            sink = std::make_unique<ChakraMusicWriterWav>(local.constData());
    });
    // The system's reason follows on a line of its own.
    QCOMPARE(error,
             QStringLiteral("Error : Unable to open file \"%1\" for writing.\n%2")
                 .arg(path, QString::fromLocal8Bit(std::strerror(ENOENT))));
}

void tst_ChakraMusicWriter::missingLameIsNamed()
{
    const QString missing = QStringLiteral("libmp3lame-missing.so.0");
    LameLibrary::setLibraryFiles({ missing });
    const QString path = m_dir.filePath(QStringLiteral("nolame.mp3"));
    const QString error =
        errorOf([&] { ChakraMusicWriterMP3 sink(QFile::encodeName(path).constData()); });
    // The library list is reset before any check, since a failed QVERIFY returns at once and would
    // leave later sinks pointed at the missing file.
    LameLibrary::setLibraryFiles({});
    QVERIFY2(error.contains(missing), qPrintable(error));
    // The failed load left nothing at the target path.
    QVERIFY(!QFile::exists(path));

    // Back to the installed library, the same sink works.
    QByteArray bytes;
    {
        ChakraMusicWriterMP3 sink(&bytes);
        writeInBlocks(sink, toneSecond(), 1024);
    }
    QVERIFY(bytes.size() > 10000);
}

void tst_ChakraMusicWriter::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("mp3");
    QTest::newRow("mp3") << true;
    QTest::newRow("wav") << false;
}

// A file written over an older one replaces it only once it is whole: when the disk fills up
// half-way, the old file stays as it was, the failure is reported, and nothing is left beside it.
void tst_ChakraMusicWriter::fullDiskKeepsTheOldFile()
{
    QFETCH(bool, mp3);
    QTemporaryDir dir;
    const QString path =
        dir.filePath(mp3 ? QStringLiteral("music.mp3") : QStringLiteral("music.wav"));
    const QByteArray local = QFile::encodeName(path);
    // Used twice, once under the size limit and once without it; finish() is called inside so that
    // its failure is caught by errorOf as well.
    const auto writeSecond = [&] {
        std::unique_ptr<ChakraMusicWriter> sink;
        if (mp3)
            sink = std::make_unique<ChakraMusicWriterMP3>(local.constData());
        else
            sink = std::make_unique<ChakraMusicWriterWav>(local.constData());
        writeInBlocks(*sink, toneSecond(), 4096);
        sink->finish();
    };
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the music of an earlier run");
    }
    QString error;
    {
        // The limit holds only while disk is in scope. A second of tone is 176400 bytes of WAV
        // samples and about 32000 bytes at 256 kbit/s, both past 8192.
        FullDisk disk(8192);
        QVERIFY(disk.isValid());
        error = errorOf(writeSecond);
    }
    // The file-size limit fails the write as a full disk does, with its own reason.
    QCOMPARE(error,
             QStringLiteral("Error while writing to a wav file.\n%1")
                 .arg(QString::fromLocal8Bit(std::strerror(EFBIG))));
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the music of an earlier run"));
    // Hidden files are listed too, so a partial file left by either sink would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QFileInfo(path).fileName() });

    // With room on the disk the same writer replaces the file.
    QCOMPARE(errorOf(writeSecond), QString());
    QVERIFY(QFileInfo(path).size() > 10000);
}

QTEST_GUILESS_MAIN(tst_ChakraMusicWriter)
#include "tst_chakramusicwriter.moc"
