#pragma once

// Helpers of the chart tests for the pictures the charts make.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QProcess>
#include <QString>

// Width and height ("w h") of a PNG file as python3 reads its header, independently of Qt; empty
// when it is no PNG file.
inline QString pngHeader(const QString &file)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 { "-c",
                   "import struct,sys\n"
                   "d=open(sys.argv[1],'rb').read()\n"
                   "assert d[:8]==b'\\x89PNG\\r\\n\\x1a\\n' and d[12:16]==b'IHDR'\n"
                   "w,h=struct.unpack('>II',d[16:24])\n"
                   "print(w,h)",
                   file });
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QString();
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}

// The font every chart test measures with: DejaVu Sans, 12 pixels.
inline void pinChartTestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

inline bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}
