// Qt's own count of the pixmap cache's use (exported, declared only for its tests).
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include "core/iconcache.h"

#include <QtTest>

namespace {

// A 24 x 24 picture, solid blue.
const char blueSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                       "<rect width='24' height='24' fill='#0000ff'/></svg>";

} // namespace

class TestIconCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const QString &name : { QStringLiteral("a.svg"), QStringLiteral("b.svg") }) {
            QFile file(m_dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(blueSvg);
        }
    }

    void oneIconPerFile()
    {
        const QString a = m_dir.filePath(QStringLiteral("a.svg"));
        const QString b = m_dir.filePath(QStringLiteral("b.svg"));
        const int before = IconCache::count();
        const QIcon first = IconCache::icon(a);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(IconCache::icon(a).cacheKey(), first.cacheKey());
            QVERIFY(IconCache::icon(b).cacheKey() != first.cacheKey());
        }
        QCOMPARE(IconCache::count(), before + 2);
        QCOMPARE(first.pixmap(24, 24).toImage().pixelColor(12, 12), QColor(Qt::blue));
    }

    // Each icon made anew leaves its rendering in the pixmap cache; the shared one renders once.
    // (The cache counts its use in whole MiB: each rendering here is larger than one.)
    void drawingAgainAddsNothingToThePixmapCache()
    {
        const QString a = m_dir.filePath(QStringLiteral("a.svg"));
        IconCache::icon(a).pixmap(640, 640);
        const int used = QPixmapCache::totalUsed();
        for (int i = 0; i < 5; ++i)
            QVERIFY(!IconCache::icon(a).pixmap(640, 640).isNull());
        QCOMPARE(QPixmapCache::totalUsed(), used);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestIconCache)
#include "tst_iconcache.moc"
