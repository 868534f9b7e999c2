#pragma once

// Reads a PNG file with python3 PIL, independently of Qt.

#include <QProcess>
#include <QString>
#include <QStringList>

// "w h" of the picture, then for each asked point "r g b" of that pixel, all on one line; empty
// when PIL cannot read the file.
inline QString pngProbe(const QString &file, const QList<QPoint> &points = {})
{
    QStringList args { QStringLiteral("-c"),
                       QStringLiteral("import sys\n"
                                      "from PIL import Image\n"
                                      "im=Image.open(sys.argv[1]).convert('RGB')\n"
                                      "out=['%d %d'%im.size]\n"
                                      "for p in sys.argv[2:]:\n"
                                      "    x,y=map(int,p.split(','))\n"
                                      "    out.append('%d %d %d'%im.getpixel((x,y)))\n"
                                      "print(' | '.join(out))"),
                       file };
    for (const QPoint &point : points)
        args << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), args);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QString();
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}
