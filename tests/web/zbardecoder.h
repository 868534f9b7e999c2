#pragma once

// zbarimg, a QR decoder independent of ours, reading a picture; the text it found, or a null text.

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

// The picture gets a light margin of its own first: the decoder wants a quiet zone around a code.
inline QString decodeWithZbar(const QImage &image, int margin = 20)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    QImage framed(image.width() + 2 * margin, image.height() + 2 * margin, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter(&framed).drawImage(margin, margin, image);
    if (!framed.save(path))
        return QString();
    QProcess zbar;
    // Binary: the bytes as they are (our UTF-8), not a guess at their character set.
    zbar.start(QStringLiteral("zbarimg"),
               { QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), path });
    if (!zbar.waitForFinished(60000) || zbar.exitCode() != 0)
        return QString();
    QByteArray out = zbar.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return QString::fromUtf8(out);
}
