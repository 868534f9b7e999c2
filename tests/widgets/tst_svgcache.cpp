/*
 * Tests SVGCacheInternal's bounded store of QSvgRenderer objects, keyed by file, and SVGCache's
 * paint and pixmap helpers. Each file p0.svg to p<maximumCost>.svg holds the same red 100 x 50
 * picture. A hit shows as the same shared renderer coming back. An eviction shows as a
 * QWeakPointer going null once the cache drops its reference.
 */
#include "widgets/svgcache.h"
#include "widgets/svgcacheinternal.h"

#include <QtTest>
#include <QSvgRenderer>

class TestSvgCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void evictsLeastRecentlyUsedAtItsBound();
    void heldRendererOutlivesEviction();
    void paintsCentredWithAspectRatio();
    void unreadableFileGivesTransparentPixmap();

private:
    QString file(int i) const { return m_dir.filePath(QStringLiteral("p%1.svg").arg(i)); }
    QTemporaryDir m_dir;
};

// A 100 x 50 picture, solid red.
static const char redSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
                             "<rect width='100' height='50' fill='#ff0000'/></svg>";

void TestSvgCache::initTestCase()
{
    // maximumCost + 1 files: one more than the cache keeps, so asking for all of them evicts one.
    for (int i = 0; i <= SVGCacheInternal::maximumCost; ++i) {
        QFile f(file(i));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(redSvg);
    }
}

void TestSvgCache::evictsLeastRecentlyUsedAtItsBound()
{
    SVGCacheInternal cache;
    QWeakPointer<QSvgRenderer> first = cache.renderer(file(0));
    QCOMPARE(cache.renderer(file(0)), first.toStrongRef()); // a hit
    QWeakPointer<QSvgRenderer> last;
    for (int i = 1; i <= SVGCacheInternal::maximumCost; ++i)
        last = cache.renderer(file(i));
    // Of the 101 files asked for, 100 are kept.
    QCOMPARE(cache.count(), 100);
    QVERIFY(first.isNull()); // the 101st file pushed the first one out
    QVERIFY(!last.isNull());
    QCOMPARE(cache.renderer(file(100)), last.toStrongRef());
    QVERIFY(cache.renderer(file(0))->isValid()); // parsed again
}

void TestSvgCache::heldRendererOutlivesEviction()
{
    SVGCacheInternal cache;
    const QSharedPointer<QSvgRenderer> held = cache.renderer(file(0));
    for (int i = 1; i <= SVGCacheInternal::maximumCost; ++i)
        cache.renderer(file(i));
    // After eviction the cache builds a new renderer, while the held one still renders.
    QVERIFY(cache.renderer(file(0)) != held); // evicted and created anew
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The whole 100 x 50 picture is drawn scaled into the 20 x 10 image, so its centre is red.
    held->render(&painter);
    painter.end();
    QCOMPARE(image.pixelColor(10, 5), QColor(Qt::red));
}

void TestSvgCache::paintsCentredWithAspectRatio()
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // 100 x 50 fitted into 200 x 200 with its aspect kept gives 200 x 100, centred: rows 50 to 149
    // are red and the rest stays transparent.
    SVGCache::paint(file(3), &painter, QRectF(0, 0, 200, 200), Qt::KeepAspectRatio);
    painter.end();
    QCOMPARE(image.pixelColor(100, 49).alpha(), 0);
    QCOMPARE(image.pixelColor(100, 50), QColor(Qt::red));
    QCOMPARE(image.pixelColor(0, 149), QColor(Qt::red));
    QCOMPARE(image.pixelColor(199, 100), QColor(Qt::red));
    QCOMPARE(image.pixelColor(100, 150).alpha(), 0);

    const QPixmap pixmap = SVGCache::pixmap(file(3), QSize(40, 40));
    // Kept within 40 x 40 with its aspect, the picture gives 40 x 20.
    QCOMPARE(pixmap.size(), QSize(40, 20));
}

void TestSvgCache::unreadableFileGivesTransparentPixmap()
{
    const QPixmap pixmap =
            SVGCache::pixmap(m_dir.filePath(QStringLiteral("missing.svg")), QSize(30, 20));
    // A missing file still gives a pixmap of the asked size, filled transparent.
    QCOMPARE(pixmap.size(), QSize(30, 20));
    QCOMPARE(pixmap.toImage().pixelColor(15, 10).alpha(), 0);
}

QTEST_MAIN(TestSvgCache)
#include "tst_svgcache.moc"
