#pragma once

// Shared by the organ chart tests: the value band colours and the independent check of a picture.

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace charttest {

// The colour energyColor gives for band 1 (lowest) to 5.
inline QColor bandColour(int band)
{
    const char *bands[5] = { "#E6859F", "#F0BA8A", "#B3D79C", "#FBF9D2", "#FCF5A5" };
    return QColor(QLatin1String(bands[band - 1]));
}

// The picture as rsvg-convert renders it at its own size, once xmllint found it well-formed; a
// null image when either tool refused it.
inline QImage independentlyRendered(const QString &svg)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), svg });
    if (!xmllint.waitForFinished(60000) || xmllint.exitCode() != 0)
        return {};
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("picture.png"));
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"), { svg, QStringLiteral("-o"), png });
    if (!rsvg.waitForFinished(60000) || rsvg.exitCode() != 0)
        return {};
    return QImage(png);
}

} // namespace charttest
