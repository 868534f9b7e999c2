#pragma once

// Offline experiment files for the upload tests, written through the program's own DataFile.

#include "data/datafile.h"
#include "data/experimenttypes.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QString>

namespace OfflineFiles {

// A finger scan's upload data: one finger with a small PNG picture.
inline QString fingerData()
{
    QImage picture(4, 3, QImage::Format_Grayscale8);
    picture.fill(40);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("!expdatasplitter!3!expdatasplitter_int!120!expdatasplitter_int!90"
                          "!expdatasplitter_int!%1!expdatasplitter_int!")
        .arg(QString::fromLatin1(png.toBase64()));
}

// Writes an offline experiment and dates its file; false when it could not be written.
inline bool write(const QString &path, ExperimentTypes::Type type, const QString &person,
                  const QDateTime &created, const QDateTime &modified,
                  const QString &data = fingerData())
{
    DataFile file;
    file.setFileName(path);
    file.setUserName(person);
    file.setChipId(QStringLiteral("0042"));
    file.setExpType(type);
    file.setCreated(created);
    file.setExpLength(60);
    file.setOfflineDataString(data);
    if (!file.saveFile())
        return false;
    QFile written(path);
    return written.open(QIODevice::ReadWrite)
        && written.setFileTime(modified, QFileDevice::FileModificationTime);
}

} // namespace OfflineFiles
