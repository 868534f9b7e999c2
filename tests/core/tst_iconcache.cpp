// Qt's own count of the pixmap cache's use (exported, declared only for its tests).
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include "core/iconcache.h"

#include <QApplication>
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

    // On a screen scaled by a factor (this test runs at twice the pixels) the file's icon hands
    // out a new copy of its rendering at every call; its styled rendering is still kept once,
    // however often the icon is drawn (each repaint of an upload cover, a list row, a button).
    void scaledDrawingAgainAddsNothingToThePixmapCache()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        // The program's limit, so large that nothing is pushed out to make room.
        const int limit = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(1048576);
        const auto restore = qScopeGuard([limit] { QPixmapCache::setCacheLimit(limit); });
        const QString b = m_dir.filePath(QStringLiteral("b.svg"));
        const QIcon icon = IconCache::icon(b);
        const QPixmap first = icon.pixmap(QSize(320, 320));
        QVERIFY(first.devicePixelRatio() > 1.0);
        const int used = QPixmapCache::totalUsed();
        for (int i = 0; i < 5; ++i) {
            const QPixmap again = icon.pixmap(QSize(320, 320));
            QCOMPARE(again.size(), first.size());
            QCOMPARE(again.toImage().pixelColor(100, 100), QColor(Qt::blue));
        }
        QCOMPARE(QPixmapCache::totalUsed(), used);
    }

private:
    QTemporaryDir m_dir;
};

int main(int argc, char *argv[])
{
    // A screen scaled by two with pixmaps at its resolution, as the program has them and the
    // scaled case above needs; set before the application is.
    qputenv("QT_SCALE_FACTOR", "2");
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    TestIconCache test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_iconcache.moc"
