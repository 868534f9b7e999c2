/*
 * Checks the WAV reader and writer against byte-level expectations and against outside readers:
 * Python's wave module and soxi must agree with what WavOutFile writes, and WavInFile must read
 * files that Python or the audiotesttools helpers build. Each writer sits in an inner block, so
 * its header is finished when it goes out of scope and only then are the bytes inspected. One data
 * table of hand-built RIFF files shows how the reader walks blocks and which error text it throws.
 * All files are written to one temporary folder that lives as long as the test object.
 */
#include "audiotesttools.h"

#include "reports/wavinfile.h"
#include "reports/wavoutfile.h"

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

using namespace audiotest;

// Needed so that QVector<short> can be a column of QTest data and be fetched with QFETCH.
Q_DECLARE_METATYPE(QVector<short>)

class tst_WavFile : public QObject
{
    Q_OBJECT

private slots:
    void writerOnByteArrayFinishesTheHeader();
    void floatsAreTruncatedAndClipped();
    void emptyWriterLeavesValidFile();
    void independentReadersReadWhatWeWrite();
    void eightBitIsUnsignedBothWays();
    void readsBlocks_data();
    void readsBlocks();
    void readingPastTheEndGivesTheRest();
    void unopenablePathsAreNamed();

private:
    // Shared by every test; readsBlocks rewrites the same blocks.wav for each data row.
    QTemporaryDir m_dir;
};

void tst_WavFile::writerOnByteArrayFinishesTheHeader()
{
    // The earlier contents must not survive: 44 header bytes plus 4 samples of 2 bytes give 52.
    QByteArray bytes("left over");
    {
        WavOutFile wav(&bytes, 44100, 16, 2);
        const short values[4] = { 1, -2, 300, -32768 };
        wav.write(values, 4);
    }
    QCOMPARE(bytes.size(), 52);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    // The RIFF size counts everything after its first 8 bytes (52 - 8 = 44), and offset 40 holds
    // the data size, 8.
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), 44u);
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 40), 8u);
    QCOMPARE(bytes.mid(44), samples16({ 1, -2, 300, -32768 }));
}

void tst_WavFile::floatsAreTruncatedAndClipped()
{
    QByteArray bytes;
    {
        WavOutFile wav(&bytes, 44100, 16, 1);
        // Floats are scaled by 32768, clipped, then truncated toward zero: 0.99999 gives 32767.67
        // and so 32767, and -0.00001 gives -0.33 and so 0.
        const float values[6] = { 1.0f, -1.0f, 2.5f, -3.0f, 0.99999f, -0.00001f };
        wav.write(values, 6);
    }
    QCOMPARE(bytes.mid(44), samples16({ 32767, -32768, 32767, -32768, 32767, 0 }));
}

void tst_WavFile::emptyWriterLeavesValidFile()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.wav"));
    {
        // A writer that receives no samples must still leave a complete 44-byte header that
        // reports 0 frames.
        WavOutFile wav(QFile::encodeName(path).constData(), 44100, 16, 2);
    }
    QCOMPARE(QFileInfo(path).size(), 44);
    QCOMPARE(pythonWaveInfo(path), QStringLiteral("2 16 44100 0"));
}

void tst_WavFile::independentReadersReadWhatWeWrite()
{
    const QString path = m_dir.filePath(QStringLiteral("tone.wav"));
    // 22053 frames of two channels are 44106 samples, and 22053 / 44100 s is 500.07 ms, which
    // lengthMs reports as 500.
    const int frames = 44100 / 2 + 3;
    QVector<short> values;
    for (int i = 0; i < frames; ++i)
        values << short(i % 2000 - 1000) << short(1000 - i % 2000);
    {
        FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
        QVERIFY(file);
        WavOutFile wav(file, 44100, 16, 2);
        // The samples are split across both write methods to check that they continue one stream.
        wav.write(values.constData(), 1000);
        wav.writeSamples16(values.constData() + 1000, values.size() - 1000);
    }
    const QString expected = QStringLiteral("2 16 44100 %1").arg(frames);
    QCOMPARE(pythonWaveInfo(path), expected);
    QCOMPARE(soxiInfo(path), expected);

    WavInFile wav(path);
    QCOMPARE(wav.frameCount(), frames);
    QCOMPARE(wav.lengthMs(), 500);
    // The buffer is 10 samples larger than the data, so read must stop at the end and return the
    // true count.
    QVector<short> read(values.size() + 10);
    QCOMPARE(wav.read(read.data(), read.size()), values.size());
    read.resize(values.size());
    QCOMPARE(read, values);
}

// 8-bit PCM stores unsigned bytes with silence at 128, in both directions.
void tst_WavFile::eightBitIsUnsignedBothWays()
{
    const QString theirs = m_dir.filePath(QStringLiteral("python8.wav"));
    // Python writes the bytes 128, 255, 0, 192, 64; read back as (byte - 128) × 256, they give 0,
    // 32512, -32768, 16384 and -16384.
    QCOMPARE(run(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import sys, wave\n"
                                  "w = wave.open(sys.argv[1], 'wb')\n"
                                  "w.setnchannels(1); w.setsampwidth(1); w.setframerate(8000)\n"
                                  "w.writeframes(bytes([128, 255, 0, 192, 64]))\n"
                                  "w.close()\n"
                                  "print('written')"),
                   theirs })
                 .trimmed(),
             QByteArray("written"));
    WavInFile wav(QFile::encodeName(theirs).constData());
    QCOMPARE(wav.bitsPerSample(), 8);
    short values[8] = {};
    QCOMPARE(wav.read(values, 8), 5);
    QCOMPARE(QVector<short>(values, values + 5),
             (QVector<short> { 0, 127 * 256, -32768, 64 * 256, -64 * 256 }));

    const QString ours = m_dir.filePath(QStringLiteral("ours8.wav"));
    {
        WavOutFile out(QFile::encodeName(ours).constData(), 8000, 8, 1);
        // On writing, byte = sample / 256 + 128: 32767 gives 127 + 128 = 255, -32768 gives 0, and
        // -256 gives 127.
        const short written[4] = { 0, 32767, -32768, -256 };
        out.write(written, 4);
    }
    const QByteArray bytes = run(QStringLiteral("/usr/bin/python3"),
                                 { QStringLiteral("-c"),
                                   QStringLiteral("import sys, wave\n"
                                                  "w = wave.open(sys.argv[1], 'rb')\n"
                                                  "print(list(w.readframes(10)))"),
                                   ours });
    QCOMPARE(bytes.trimmed(), QByteArray("[128, 255, 0, 127]"));
}

void tst_WavFile::readsBlocks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QVector<short>>("values");
    QTest::addColumn<QString>("error");

    // Two stereo frames, so every row that reads must report 2 channels and 8 data bytes.
    const QVector<short> values { 5, -5, 1000, -1000 };
    const QByteArray data = block("data", samples16(values));
    const QByteArray format = block("fmt ", formatBody(1, 2, 44100, 16));
    QTest::newRow("plain") << wav16(values) << values << QString();
    QTest::newRow("extra block between fmt and data")
        << riff(format + block("fact", le32(2)) + data) << values << QString();
    // "INFOabc" is 7 bytes long, so the reader must skip a pad byte to reach the data block.
    QTest::newRow("odd LIST block with its pad byte")
        << riff(format + block("LIST", "INFOabc") + data) << values << QString();
    QTest::newRow("fmt of 18 bytes")
        << riff(block("fmt ", formatBody(1, 2, 44100, 16, le16(0))) + data) << values << QString();
    // '{' follows 'z' in ASCII, so a tag containing it makes the file count as corrupt.
    QTest::newRow("tag character above z")
        << riff(format + block("LIS{", "abcd") + data) << QVector<short>()
        << QStringLiteral("Input file is corrupt or not a WAV file");
    QTest::newRow("no data block") << riff(format) << QVector<short>()
                                   << QStringLiteral("Input file is corrupt or not a WAV file");
    QTest::newRow("not RIFF") << QByteArray("RIFX0000WAVE") + format + data << QVector<short>()
                              << QStringLiteral("Input file is corrupt or not a WAV file");
    // The declared size of 4000 runs past the 4 bytes that actually follow.
    QTest::newRow("block longer than the file")
        << riff(format + "LIST" + le32(4000) + "abcd") << QVector<short>()
        << QStringLiteral("Input file is corrupt or not a WAV file");
    QTest::newRow("float format 3")
        << riff(block("fmt ", formatBody(3, 2, 44100, 32)) + data) << QVector<short>()
        << QStringLiteral("Input file uses unsupported encoding.");
}

// The same through the three ways in: a path, a C file stream, the Qt file layer.
void tst_WavFile::readsBlocks()
{
    QFETCH(QByteArray, file);
    QFETCH(QVector<short>, values);
    QFETCH(QString, error);
    const QString path = m_dir.filePath(QStringLiteral("blocks.wav"));
    QVERIFY(writeFile(path, file));
    const QByteArray local = QFile::encodeName(path);

    // Rows with an error expect the constructor to throw; if it does not, QVERIFY2 fails and names
    // the way that read the file.
    for (int way = 0; way < 3; ++way) {
        try {
            std::unique_ptr<WavInFile> wav;
            if (way == 0)
                wav = std::make_unique<WavInFile>(local.constData());
            else if (way == 1)
                wav = std::make_unique<WavInFile>(std::fopen(local.constData(), "rb"));
            else
                wav = std::make_unique<WavInFile>(path);
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("way %1 read it").arg(way)));
            QCOMPARE(wav->channels(), 2);
            QCOMPARE(wav->dataSize(), 8);
            QVector<short> read(10);
            read.resize(wav->read(read.data(), read.size()));
            QCOMPARE(read, values);
        } catch (const std::runtime_error &e) {
            // When a row expects success, error is empty, so any exception fails this comparison.
            QCOMPARE(QString::fromUtf8(e.what()), error);
        }
    }
}

void tst_WavFile::readingPastTheEndGivesTheRest()
{
    const QString path = m_dir.filePath(QStringLiteral("short.wav"));
    // A trailing block after the data must not be read as samples.
    QVERIFY(writeFile(path,
                      riff(block("fmt ", formatBody(1, 1, 8000, 16))
                           + block("data", samples16({ 1, 2, 3, 4, 5 })) + block("LIST", "abcd"))));
    WavInFile wav(path);
    short values[4] = {};
    QCOMPARE(wav.read(values, 4), 4);
    QVERIFY(!wav.atEnd());
    // Only the one sample that remains is returned, and it lands at the start of the buffer.
    QCOMPARE(wav.read(values, 4), 1);
    QCOMPARE(values[0], short(5));
    QCOMPARE(wav.read(values, 4), 0);
    QVERIFY(wav.atEnd());
    float floats[4] = {};
    QCOMPARE(wav.read(floats, 4), 0);

    // restart goes back to the first sample; float reads give sample / 32768, so the fourth
    // sample, 4, gives 4 / 32768.
    wav.restart();
    QVERIFY(!wav.atEnd());
    QCOMPARE(wav.read(floats, 4), 4);
    QCOMPARE(floats[3], 4.0f / 32768.0f);
}

void tst_WavFile::unopenablePathsAreNamed()
{
    // The folder "no" does not exist, so opening fails with ENOENT both for reading and for
    // writing.
    const QString missing = m_dir.filePath(QStringLiteral("no/such.wav"));
    const QByteArray local = QFile::encodeName(missing);
    const QString reading =
        QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(missing);
    // A file that cannot be written says why, in the system's words.
    const QString writing = QStringLiteral("Error : Unable to open file \"%1\" for writing.\n%2")
                                .arg(missing, QString::fromLocal8Bit(std::strerror(ENOENT)));
    // Returns the text of the runtime_error thrown by make, or an empty string when nothing is
    // thrown.
    const auto errorOf = [](const auto &make) {
        try {
            make();
        } catch (const std::runtime_error &e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    QCOMPARE(errorOf([&] { WavInFile wav(local.constData()); }), reading);
    QCOMPARE(errorOf([&] { WavInFile wav(missing); }), reading);
    QCOMPARE(errorOf([&] { WavOutFile wav(local.constData(), 44100, 16, 2); }), writing);
    // A null stream gets its own message, which names no path.
    QCOMPARE(errorOf([&] { WavOutFile wav(static_cast<FILE *>(nullptr), 44100, 16, 2); }),
             QStringLiteral("Error : Unable to access output file stream."));
}

// Runs the tests with a core application only, without a GUI.
QTEST_GUILESS_MAIN(tst_WavFile)
#include "tst_wavfile.moc"
