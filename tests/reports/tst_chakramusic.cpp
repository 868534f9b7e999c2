/*
 * Checks the chakra music mixer, which mixes seven tracks, each a WAV sample with a level, shift
 * and delay, into a 16-bit stereo WAV held in a buffer or into a WAV or MP3 file. The tests write
 * short synthetic samples into a temporary folder, run writeToBuffer or writeToFile, and read the
 * mix back as raw values from past the 44-byte header. The last two float arguments are the
 * lengths in seconds of the two sections: in each section every chakra plays one copy in whole
 * repetitions of its sample, after its delay. Warnings are collected by a fake dialog chooser that
 * lives as long as the test object, so cases that count warnings clear it first.
 */
#include "audiotesttools.h"
#include "tests/data/faketranslator.h"
#include "tests/widgets/fakedialogchooser.h"
#include "tests/writefailure.h"

#include "reports/chakramusicsample.h"
#include "reports/chakramusicwriter.h"
#include "reports/soundtouchlibrary.h"
#include "reports/ui/chakramusic.h"
#include "reports/wavinfile.h"
#include "reports/wavoutfile.h"

#include <QtTest>

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>

using namespace audiotest;

namespace {

// Writes a 16-bit stereo sample at 44100 Hz; value(frame, channel) gives full-scale fractions.
void writeSample(const QString &path, int frames, const std::function<double(int, int)> &value)
{
    // Values are interleaved, left then right for each frame, and scaled so that 1.0 becomes
    // 32767.
    QVector<short> values;
    for (int i = 0; i < frames; ++i) {
        for (int channel = 0; channel < 2; ++channel)
            values << short(std::lround(value(i, channel) * 32767));
    }
    // The count passed to write is the number of values, which is twice the number of frames.
    WavOutFile wav(QFile::encodeName(path).constData(), 44100, 16, 2);
    wav.write(values.constData(), values.size());
}

double tone(int frame, int channel)
{
    // A 440 Hz tone at a quarter of full scale, about 8192 at its peak; the right channel is one
    // radian ahead, so the two channels differ.
    return 0.25 * std::sin(2 * M_PI * 440.0 * frame / 44100.0 + channel);
}

double silence(int, int)
{
    return 0.0;
}

// The sample values of a WAV file held in bytes.
QVector<short> wavValues(const QByteArray &wav)
{
    QVector<short> values;
    // Reads little-endian 16-bit pairs starting after a 44-byte header; an odd byte left at the
    // end is ignored.
    for (int offset = 44; offset + 1 < wav.size(); offset += 2)
        values << qFromLittleEndian<qint16>(wav.constData() + offset);
    return values;
}

} // namespace

// Every case shares one temporary folder and one fake chooser; samples written under the same name
// replace the earlier file.
class tst_ChakraMusic : public QObject
{
    Q_OBJECT

private slots:
    void copiesFollowTheLevel_data();
    void copiesFollowTheLevel();
    void sumsClip();
    void lengthIsWholeRepetitions();
    void progressRisesOnce();
    void badSampleWarns_data();
    void badSampleWarns();
    void missingSoundTouchIsNamed();
    void fractionalDelayKeepsTheChannels();
    void unwritableFileWarns_data();
    void unwritableFileWarns();
    void warningsSpeakTheInterfaceLanguage();
    void resourceSamplesAsMp3();

private:
    // Seven tracks on the given sample paths, all at level 1, shift 0, delay 0.
    static ChakraMusicTracks tracksOn(const QStringList &paths);
    QString sample(const QString &name, int frames, const std::function<double(int, int)> &value);

    QTemporaryDir m_dir;
    FakeDialogChooser m_dialogs;
};

ChakraMusicTracks tst_ChakraMusic::tracksOn(const QStringList &paths)
{
    ChakraMusicTracks tracks;
    // Paths repeat in a cycle: with { voice, quiet }, tracks 0, 2, 4 and 6 get voice and tracks 1,
    // 3 and 5 get quiet.
    for (size_t k = 0; k < tracks.size(); ++k)
        tracks[k].samplePath = paths.at(int(k) % paths.size());
    return tracks;
}

QString tst_ChakraMusic::sample(const QString &name, int frames,
                                const std::function<double(int, int)> &value)
{
    const QString path = m_dir.filePath(name);
    writeSample(path, frames, value);
    return path;
}

void tst_ChakraMusic::copiesFollowTheLevel_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("ratio");
    QTest::newRow("level 1 leaves the copy alike") << 1.0 << 1.0;
    // The rows give the ratio of a first-section value to the matching second-section value.
    QTest::newRow("level 11 doubles it") << 11.0 << 2.0;
}

// One voice over six silent ones: the first section plays the shifted copy, the second the plain
// one, each twice.
void tst_ChakraMusic::copiesFollowTheLevel()
{
    QFETCH(double, level);
    QFETCH(double, ratio);
    const QString voice = sample(QStringLiteral("voice.wav"), 4410, tone);
    const QString quiet = sample(QStringLiteral("quiet.wav"), 4410, silence);
    ChakraMusicTracks tracks = tracksOn({ voice, quiet });
    // Only track 0 keeps the voice, because tracks 2, 4 and 6 are moved to the silent sample.
    for (size_t k = 2; k < tracks.size(); k += 2)
        tracks[k].samplePath = quiet;
    tracks[0].level = level;

    ChakraMusic music;
    QByteArray wav;
    // Two sections of 0.2 s are 8820 frames each, which is two repetitions of the 4410-frame
    // sample; two sections times 8820 frames times 2 channels gives the 4 * 8820 values.
    QVERIFY(music.writeToBuffer(tracks, 5.0, 0.1, 0.2f, 0.2f, wav, false));
    const QVector<short> values = wavValues(wav);
    QCOMPARE(values.size(), 4 * 8820);
    const int half = 2 * 8820;
    int largest = 0;
    for (int i = 0; i < half; ++i) {
        const int first = values[i];
        const int second = values[half + i];
        QVERIFY2(std::abs(first - ratio * second) <= 1.0,
                 qPrintable(QStringLiteral("value %1: %2 and %3").arg(i).arg(first).arg(second)));
        // The plain copy is the sample at full level (the pitch shifter passes it nearly as is).
        const double original = tone(i % 8820 / 2, i % 2) * 32767;
        QVERIFY2(
            std::abs(second - original) < 300,
            qPrintable(QStringLiteral("value %1: %2, sample %3").arg(i).arg(second).arg(original)));
        largest = std::max(largest, std::abs(second));
    }
    // The plain copy has to be audible, close to the tone's peak of about 8192.
    QVERIFY(largest > 7000);
    QVERIFY(m_dialogs.warnings.isEmpty());
}

void tst_ChakraMusic::sumsClip()
{
    // Seven voices of 0.6 on the left and -0.6 on the right sum to 4.2 and -4.2.
    const QString loud = sample(QStringLiteral("loud.wav"), 2000,
                                [](int, int channel) { return channel == 0 ? 0.6 : -0.6; });
    ChakraMusicTracks tracks = tracksOn({ loud });
    ChakraMusic music;
    QByteArray wav;
    // Sections of 0.1 s are 4410 frames, which holds two repetitions of the 2000-frame sample, so
    // 4000 frames or 8000 values each and 16000 values in all.
    QVERIFY(music.writeToBuffer(tracks, 5.0, 0.1, 0.1f, 0.1f, wav, false));
    const QVector<short> values = wavValues(wav);
    QVERIFY(values.size() >= 16000);
    int clipped = 0;
    for (int i = 0; i < values.size(); i += 2) {
        QVERIFY2(values[i] > 0 && values[i + 1] < 0, qPrintable(QString::number(i)));
        if (values[i] == 32767 && values[i + 1] == -32768)
            ++clipped;
    }
    // More than nine in ten frames must sit at the 16-bit limits, 32767 and -32768.
    QVERIFY2(clipped > values.size() / 2 * 9 / 10, qPrintable(QString::number(clipped)));
}

// Each chakra enters after its delay and plays both copies in whole repetitions; the piece ends
// with the chakra that ends last.
void tst_ChakraMusic::lengthIsWholeRepetitions()
{
    QStringList paths;
    for (int k = 0; k < 7; ++k)
        paths << sample(QStringLiteral("length%1.wav").arg(k), 500 + 100 * k, tone);
    ChakraMusicTracks tracks = tracksOn(paths);
    for (size_t k = 0; k < tracks.size(); ++k)
        tracks[k].delay = float(k) / 64; // 689.0625 frames a step
    ChakraMusic music;
    QByteArray wav;
    QVERIFY(music.writeToBuffer(tracks, 5.0, 0.1, 0.25f, 0.2f, wav, false));

    // Whole frames: 0, 689, 1378, 2067, 2756, 3445 and 4134 frames, as values.
    const int offsets[7] = { 0, 1378, 2756, 4134, 5512, 6890, 8268 };
    // A section of 0.25 s is 22050 values, and the span left after the latest start is 22050 -
    // 8268 = 13782; the 0.2 s section leaves 17640 - 8268 = 9372.
    const qint64 spanA = qint64(0.25 * 88200) - 8268;
    const qint64 spanB = qint64(0.2 * 88200) - 8268;
    qint64 total = 0;
    for (int k = 0; k < 7; ++k) {
        QCOMPARE(tracks[size_t(k)].startOffset, offsets[k]);
        const qint64 size = 2 * (500 + 100 * k);
        // Each chakra ends at its start plus both spans cut to whole repetitions of its size; for
        // the seventh, with 2200 values, that is 8268 + 13200 + 8800 = 30268 values.
        total = std::max(total, offsets[k] + spanA - spanA % size + spanB - spanB % size);
    }
    QCOMPARE(wavValues(wav).size(), int(total));
    // Only the last chakra (entering latest) sounds in the last values.
    QVERIFY(total == offsets[6] + (spanA - spanA % 2200) + (spanB - spanB % 2200));
}

void tst_ChakraMusic::progressRisesOnce()
{
    const QString voice = sample(QStringLiteral("progress.wav"), 22050, tone);
    ChakraMusicTracks tracks = tracksOn({ voice });
    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    QByteArray wav;
    // Sections of 2 s give a long mix, so many progress steps are expected.
    QVERIFY(music.writeToBuffer(tracks, 5.0, 0.1, 2.0f, 2.0f, wav, false));
    QList<int> percents;
    for (const QList<QVariant> &signal : spy)
        percents << signal.at(0).toInt();
    QVERIFY(percents.size() > 50);
    QCOMPARE(percents.first(), 0);
    QCOMPARE(percents.last(), 100);
    // Strictly rising values mean no percentage is reported twice.
    for (int i = 1; i < percents.size(); ++i)
        QVERIFY2(percents[i] > percents[i - 1], qPrintable(QString::number(percents[i])));
}

void tst_ChakraMusic::badSampleWarns_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("warning");
    QTest::newRow("empty sample") << wav16({}) << QStringLiteral("holds no sound");
    // A null array means the sample file is removed and not written again, so the path does not
    // exist.
    QTest::newRow("no file") << QByteArray() << QStringLiteral("for reading.");
    QTest::newRow("not a WAV file")
        << QByteArray("plain text, not sound") << QStringLiteral("not a WAV file");
    // A format block that declares zero channels, followed by two data values.
    QTest::newRow("no channels") << riff(block("fmt ", formatBody(1, 0, 44100, 16))
                                         + block("data", samples16({ 1, 2 })))
                                 << QStringLiteral("unsupported encoding");
}

// A sample that yields nothing ends the piece with the warning, before anything is mixed.
void tst_ChakraMusic::badSampleWarns()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, warning);
    const QString bad = m_dir.filePath(QStringLiteral("bad.wav"));
    QFile::remove(bad);
    if (!file.isNull())
        QVERIFY(writeFile(bad, file));
    const QString voice = sample(QStringLiteral("good.wav"), 1000, tone);
    ChakraMusicTracks tracks = tracksOn({ voice });
    // Only track 3 is bad; all the other tracks use one good sample.
    tracks[3].samplePath = bad;

    m_dialogs.warnings.clear();
    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    QByteArray wav;
    QVERIFY(!music.writeToBuffer(tracks, 5.0, 0.1, 0.1f, 0.1f, wav, false));
    QCOMPARE(m_dialogs.warnings.size(), 1);
    QVERIFY2(m_dialogs.warnings.first().contains(warning), qPrintable(m_dialogs.warnings.first()));
    // A single progress report of 0 shows that the failure came before any mixing.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toInt(), 0);
    // The sink is still finished: a valid, empty WAV file.
    QCOMPARE(wav.size(), 44);
}

void tst_ChakraMusic::missingSoundTouchIsNamed()
{
    const QString missing = QStringLiteral("libSoundTouchDll-missing.so.1");
    SoundTouchLibrary::setLibraryFiles({ missing });
    const QString voice = sample(QStringLiteral("nost.wav"), 1000, tone);
    ChakraMusicTracks tracks = tracksOn({ voice });
    m_dialogs.warnings.clear();
    ChakraMusic music;
    QByteArray wav;
    const bool written = music.writeToBuffer(tracks, 5.0, 0.1, 0.1f, 0.1f, wav, false);
    // The library files are reset before the checks, because a failed QVERIFY returns at once and
    // would leave the missing name for the later cases.
    SoundTouchLibrary::setLibraryFiles({});
    QVERIFY(!written);
    QCOMPARE(m_dialogs.warnings.size(), 1);
    QVERIFY2(m_dialogs.warnings.first().contains(missing), qPrintable(m_dialogs.warnings.first()));
}

// A delay of 2.6 frames starts the chakra at frame 2: never between a left and a right value.
void tst_ChakraMusic::fractionalDelayKeepsTheChannels()
{
    const QString sided = sample(QStringLiteral("sided.wav"), 2000,
                                 [](int, int channel) { return channel == 0 ? 0.25 : -0.25; });
    const QString quiet = sample(QStringLiteral("quiet.wav"), 2000, silence);
    ChakraMusicTracks tracks = tracksOn({ quiet });
    tracks[2].samplePath = sided;
    // 2.6 / 44100 s is 2.6 frames, which is cut to frame 2, so the offset is 4 values.
    tracks[2].delay = 2.6f / 44100;
    ChakraMusic music;
    QByteArray wav;
    QVERIFY(music.writeToBuffer(tracks, 5.0, 0.1, 0.1f, 0.1f, wav, false));
    QCOMPARE(tracks[2].startOffset, 4);
    const QVector<short> values = wavValues(wav);
    QVERIFY(values.size() > 8000);
    // The left values must never turn negative nor the right ones positive; a start at an odd
    // value would swap the channels.
    for (int i = 0; i + 1 < values.size(); i += 2) {
        QVERIFY2(
            values[i] >= 0 && values[i + 1] <= 0,
            qPrintable(
                QStringLiteral("frame %1: %2 %3").arg(i / 2).arg(values[i]).arg(values[i + 1])));
    }
}

// A piece that the system refuses names the system's reason after the engine's text.
void tst_ChakraMusic::unwritableFileWarns_data()
{
    QTest::addColumn<bool>("mp3");
    QTest::addColumn<int>("failure");
    QTest::newRow("WAV into a missing folder") << false << int(WriteFailure::MissingFolder);
    QTest::newRow("MP3 into a locked folder") << true << int(WriteFailure::LockedFolder);
    QTest::newRow("WAV onto a full disk") << false << int(WriteFailure::DiskFull);
}

void tst_ChakraMusic::unwritableFileWarns()
{
    QFETCH(bool, mp3);
    QFETCH(int, failure);
    const QString voice = sample(QStringLiteral("unwritable.wav"), 1000, tone);
    ChakraMusicTracks tracks = tracksOn({ voice });
    QTemporaryDir folder;
    // The refusal is tied to piece.wav or piece.mp3 inside a fresh folder; its path and reason
    // feed the expected warning.
    const WriteFailure refusal(WriteFailure::Kind(failure), folder.path(),
                               mp3 ? QStringLiteral("piece.mp3") : QStringLiteral("piece.wav"));
    PREPARE_WRITE_FAILURE(refusal);
    m_dialogs.warnings.clear();
    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    QVERIFY(!music.writeToFile(tracks, 5.0, 0.1, 0.1f, 0.1f, refusal.path(), mp3));
    // A full disk refuses the bytes once the piece is written; the other folders refuse the file.
    const QString text = failure == WriteFailure::DiskFull
        ? QStringLiteral("Error while writing to a wav file.")
        : QStringLiteral("Error : Unable to open file \"%1\" for writing.").arg(refusal.path());
    QCOMPARE(m_dialogs.warnings, QStringList { text + QLatin1Char('\n') + refusal.reason() });
    // Refusals that happen when the file is opened come before any progress report.
    if (failure != WriteFailure::DiskFull)
        QCOMPARE(spy.size(), 0);
    // A refused piece leaves no file behind.
    QVERIFY(!QFile::exists(refusal.path()));
}

// The engine's errors reach the user in the interface language, the file name filled in; the log
// keeps them in English.
void tst_ChakraMusic::warningsSpeakTheInterfaceLanguage()
{
    // The translator maps each English text in the ChakraMusicError context to a German one.
    const FakeTranslator german(
        { { { QStringLiteral("ChakraMusicError"),
              QStringLiteral("Error : Unable to open file \"%1\" for writing.") },
            QStringLiteral("Fehler: Die Datei „%1“ kann nicht geschrieben werden.") },
          { { QStringLiteral("ChakraMusicError"),
              QStringLiteral("Error : The file \"%1\" holds no sound.") },
            QStringLiteral("Fehler: Die Datei „%1“ enthält keinen Klang.") } });
    const QString voice = sample(QStringLiteral("german.wav"), 1000, tone);
    // The folders on this path do not exist, so the system's reason is the text for ENOENT.
    const QString path = m_dir.filePath(QStringLiteral("no/such/piece.wav"));
    m_dialogs.warnings.clear();
    ChakraMusic music;
    ChakraMusicTracks tracks = tracksOn({ voice });
    QVERIFY(!music.writeToFile(tracks, 5.0, 0.1, 0.1f, 0.1f, path, false));
    // The system's reason follows on a line of its own.
    QCOMPARE(m_dialogs.warnings,
             QStringList {
                 QStringLiteral("Fehler: Die Datei „%1“ kann nicht geschrieben werden.").arg(path)
                 + QLatin1Char('\n') + QString::fromLocal8Bit(std::strerror(ENOENT)) });

    const QString silent = m_dir.filePath(QStringLiteral("silent.wav"));
    QVERIFY(writeFile(silent, wav16({})));
    tracks = tracksOn({ voice });
    tracks[1].samplePath = silent;
    m_dialogs.warnings.clear();
    QByteArray wav;
    QVERIFY(!music.writeToBuffer(tracks, 5.0, 0.1, 0.1f, 0.1f, wav, false));
    QCOMPARE(m_dialogs.warnings,
             QStringList { QStringLiteral("Fehler: Die Datei „%1“ enthält keinen Klang.").arg(silent) });
}

// The program's own samples with the energy window's values, the sections cut to 100 seconds:
// with the last chakra entering at 60 s, every chakra plays each copy once, and the 32-s sample
// of the crown chakra ends the piece at 60 + 32 + 32 seconds.
void tst_ChakraMusic::resourceSamplesAsMp3()
{
    const double values[7] = { 2.5, 3.1, 4.0, 3.6, 1.8, 4.4, 3.0 };
    const double asymmetry[7] = { 0.1, -0.2, 0.05, 0.0, 0.3, -0.1, 0.2 };
    ChakraMusicTracks tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        tracks[i].level = values[i];
        tracks[i].shift = asymmetry[i];
        // Delays of 10 s per track make the seventh chakra enter at 60 s.
        tracks[i].delay = 10.0f * float(i);
        tracks[i].samplePath = QStringLiteral(":/music/chakra_sample%1.wav").arg(i + 1);
        WavInFile resource(tracks[i].samplePath);
        QCOMPARE(resource.channels(), 2);
        QCOMPARE(resource.bitsPerSample(), 16);
        QCOMPARE(resource.sampleRate(), 44100);
        // The third and sixth samples last 24 s and the others 32 s.
        QCOMPARE(resource.lengthMs(), i == 2 || i == 5 ? 24000 : 32000);
    }
    const QString path = m_dir.filePath(QStringLiteral("chakras.mp3"));
    m_dialogs.warnings.clear();
    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    // The 40 s left after the last entry hold one 32 s repetition of each copy.
    QVERIFY(music.writeToFile(tracks, 5.0, 0.1, 100.0f, 100.0f, path, true));
    QVERIFY(m_dialogs.warnings.isEmpty());
    QCOMPARE(spy.last().at(0).toInt(), 100);

    const QJsonObject probed = probeAudio(path);
    const QJsonObject format = probed.value(QStringLiteral("format")).toObject();
    const QJsonObject stream = probed.value(QStringLiteral("streams")).toArray().first().toObject();
    QCOMPARE(format.value(QStringLiteral("format_name")), QJsonValue(QStringLiteral("mp3")));
    QCOMPARE(stream.value(QStringLiteral("channels")), QJsonValue(2));
    QCOMPARE(stream.value(QStringLiteral("sample_rate")), QJsonValue(QStringLiteral("44100")));
    const double duration = format.value(QStringLiteral("duration")).toString().toDouble();
    // The expected 124 s is 60 + 32 + 32, checked to within 0.3 s.
    QVERIFY2(std::abs(duration - 124.0) < 0.3, qPrintable(QString::number(duration)));
}

QTEST_MAIN(tst_ChakraMusic)
#include "tst_chakramusic.moc"
