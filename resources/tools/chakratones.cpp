// Makes the chakra music's sound samples: a steady tone per chakra, 16-bit stereo PCM at
// 44100 Hz, written as a WAV file.
//
//     lumivex_chakratones <output.wav> <chakra 1-7> <seconds>
//
// Every chakra sounds its own note of a rising scale with two overtones, mixed a little
// differently on the left and the right. The notes are whole multiples of 10 Hz, so the sound
// repeats exactly every tenth of a second: the resource compressor then stores the long samples in
// a small fraction of their size. Short fades at both ends keep the repetitions in the piece from
// clicking.

#include <QByteArray>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const int toneRate = 44100;
// Root to crown: close to C4, D4, E4, F4, G4, A4 and B4.
const int toneFrequencies[7] = { 260, 290, 330, 350, 390, 440, 490 };
// Seven voices sound together in the piece; each stays well below a seventh of full scale.
const double toneLevel = 0.12;
const double fadeSeconds = 0.05;

void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <output.wav> <chakra 1-7> <seconds>\n", argv[0]);
        return 2;
    }
    const int chakra = std::atoi(argv[2]);
    const int seconds = std::atoi(argv[3]);
    if (chakra < 1 || chakra > 7 || seconds < 1 || seconds > 600) {
        std::fprintf(stderr, "chakra must be 1 to 7 and seconds 1 to 600\n");
        return 2;
    }

    const double pi = std::acos(-1.0);
    const double frequency = toneFrequencies[chakra - 1];
    const quint32 frames = quint32(seconds) * toneRate;
    const quint32 dataSize = frames * 4;
    const double fadeFrames = fadeSeconds * toneRate;

    QByteArray wav;
    wav.reserve(int(44 + dataSize));
    wav.append("RIFF");
    appendLittleEndian(wav, dataSize + 36, 4);
    wav.append("WAVEfmt ");
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2);
    appendLittleEndian(wav, 2, 2);
    appendLittleEndian(wav, toneRate, 4);
    appendLittleEndian(wav, toneRate * 4, 4);
    appendLittleEndian(wav, 4, 2);
    appendLittleEndian(wav, 16, 2);
    wav.append("data");
    appendLittleEndian(wav, dataSize, 4);

    for (quint32 n = 0; n < frames; ++n) {
        const double t = double(n) / toneRate;
        const double fundamental = std::sin(2 * pi * frequency * t);
        const double octave = std::sin(2 * pi * 2 * frequency * t);
        const double twelfth = std::sin(2 * pi * 3 * frequency * t);
        const double fade = std::min({ 1.0, n / fadeFrames, (frames - 1 - n) / fadeFrames });
        const double left = (0.70 * fundamental + 0.20 * octave + 0.10 * twelfth) * fade;
        const double right = (0.70 * fundamental + 0.10 * octave + 0.20 * twelfth) * fade;
        appendLittleEndian(wav, quint16(qint16(std::lround(left * toneLevel * 32767))), 2);
        appendLittleEndian(wav, quint16(qint16(std::lround(right * toneLevel * 32767))), 2);
    }

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
