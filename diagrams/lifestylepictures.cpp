#include "lifestylepictures.h"

#include <QHash>

#include <algorithm>

namespace {

// Qt's pixmap cache holds 10 MB, less than one large copy, so the lifestyle pictures would be
// scaled again at every paint there. They keep their own: its keys are bounded by the resource
// files and the power-of-two edges up to the limit, and the theme's pictures differ by file name.
QHash<QString, QPixmap> &pictureCache()
{
    static QHash<QString, QPixmap> cache;
    return cache;
}

} // namespace

int lifestylePictureEdge(const QSize &size, double scale)
{
    const int wanted = int(std::max(size.width() * scale, size.height() * scale));
    int edge = 8;
    while (edge < wanted && edge < lifestylePictureLimit)
        edge *= 2;
    return edge;
}

QString lifestylePictureKey(const QString &fileName, const QSize &size, double scale, bool flag)
{
    return QStringLiteral("__lifestyle_%1_%2_%3")
        .arg(fileName)
        .arg(lifestylePictureEdge(size, scale))
        .arg(flag ? 1 : 0);
}

QPixmap cachedLifestylePixmap(const QString &fileName, const QSize &size, double scale, bool flag)
{
    const QString key = lifestylePictureKey(fileName, size, scale, flag);
    QHash<QString, QPixmap> &cache = pictureCache();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QPixmap picture(fileName);
    if (picture.isNull())
        return picture;
    const int edge = lifestylePictureEdge(size, scale);
    picture = picture.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(scale);
    cache.insert(key, picture);
    return picture;
}

bool isLifestylePictureCached(const QString &key)
{
    return pictureCache().contains(key);
}

QPixmap lifestyleSphereIcon(int number, const QSize &size, double scale, bool dark, bool hover)
{
    const QString fileName = QStringLiteral(":/images/lifestyle/sphere_%1%2/icon%3.png")
                                 .arg(dark ? QStringLiteral("dark") : QStringLiteral("white"),
                                      hover ? QStringLiteral("_hover") : QString())
                                 .arg(number);
    return cachedLifestylePixmap(fileName, size, scale, hover);
}
