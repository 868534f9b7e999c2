#include "fingerpicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

QImage readChecked(QIODevice *device)
{
    QImageReader reader(device);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > maxFingerPictureSide
        || size.height() > maxFingerPictureSide)
        return QImage();
    return reader.read();
}

} // namespace

QImage decodeFingerPicture(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QImage();
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return readChecked(&buffer);
}

QImage fingerPictureFromBase64(const QString &text)
{
    if (text.isEmpty())
        return QImage();
    return decodeFingerPicture(QByteArray::fromBase64(text.toLatin1()));
}

bool loadFingerPicture(const QString &path, QImage &image)
{
    QFile file(path);
    image = file.open(QIODevice::ReadOnly) ? readChecked(&file) : QImage();
    return !image.isNull();
}
