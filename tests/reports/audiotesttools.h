#pragma once

// Shared by the WAV and chakra music tests: WAV bytes made by hand, and the independent tools
// (python3's wave module, soxi, ffprobe) that read what we write.

#include <QtTest>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtEndian>

namespace audiotest {

inline QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

inline QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(value, bytes.data());
    return bytes;
}

// A block: tag, length, body (and the pad byte after a body of odd length when padded).
inline QByteArray block(const QByteArray &tag, const QByteArray &body, bool padded = true)
{
    QByteArray bytes = tag + le32(quint32(body.size())) + body;
    if (padded && body.size() % 2 == 1)
        bytes.append('\0');
    return bytes;
}

// The body of a "fmt " block; extra bytes follow the 16 standard ones.
inline QByteArray formatBody(int format, int channels, int rate, int bits,
                             const QByteArray &extra = {})
{
    const int frameBytes = channels * bits / 8;
    return le16(quint16(format)) + le16(quint16(channels)) + le32(quint32(rate))
        + le32(quint32(rate * frameBytes)) + le16(quint16(frameBytes)) + le16(quint16(bits))
        + extra;
}

inline QByteArray samples16(const QVector<short> &values)
{
    QByteArray bytes;
    for (short value : values)
        bytes += le16(quint16(value));
    return bytes;
}

// A RIFF WAVE file of the given blocks.
inline QByteArray riff(const QByteArray &blocks)
{
    return "RIFF" + le32(quint32(blocks.size() + 4)) + "WAVE" + blocks;
}

// A 16-bit PCM file of the values.
inline QByteArray wav16(const QVector<short> &values, int channels = 2, int rate = 44100)
{
    return riff(block("fmt ", formatBody(1, channels, rate, 16))
                + block("data", samples16(values)));
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Runs a program; its standard output, or a null array when it failed.
inline QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning().noquote() << program << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

// python3's wave module's view: "channels bits rate frames".
inline QString pythonWaveInfo(const QString &path)
{
    return QString::fromUtf8(run(QStringLiteral("/usr/bin/python3"),
                                 { QStringLiteral("-c"),
                                   QStringLiteral("import sys, wave\n"
                                                  "w = wave.open(sys.argv[1], 'rb')\n"
                                                  "print(w.getnchannels(), 8 * w.getsampwidth(),"
                                                  " w.getframerate(), w.getnframes())"),
                                   path }))
        .trimmed();
}

// soxi's view: "channels bits rate frames".
inline QString soxiInfo(const QString &path)
{
    QStringList values;
    for (const char *option : { "-c", "-b", "-r", "-s" })
        values << QString::fromUtf8(run(QStringLiteral("soxi"), { QLatin1String(option), path }))
                      .trimmed();
    return values.join(QLatin1Char(' '));
}

// ffprobe's view of the first audio stream and the container.
inline QJsonObject probeAudio(const QString &path)
{
    const QByteArray json =
        run(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
              QStringLiteral("a:0"), QStringLiteral("-show_entries"),
              QStringLiteral("stream=codec_name,sample_rate,channels,bit_rate"
                             ":format=format_name,duration"),
              QStringLiteral("-of"), QStringLiteral("json"), path });
    return QJsonDocument::fromJson(json).object();
}

} // namespace audiotest
