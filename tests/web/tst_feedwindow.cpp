/*
 * Drives the feed window against a local service: each test copies a feed fixture into the
 * service's folder, builds a FeedReader for it and wraps that reader in a FeedWindow. The tests
 * click the read-all, close and list controls, then check the reader's new-item state, the model's
 * read list and which URLs the catcher saw opened. Two tests call the list's item delegate
 * directly, painting into an image or asking for a size hint, to check bold titles and the capped
 * description height. Before each test, init points the web/feedUrl setting at the service's
 * /news/rss path, and cleanup drops the device environment afterwards.
 */
#include "../device/devicetestenv.h"
#include "localservice.h"
#include "urlcatcher.h"

#include "web/feedmodel.h"
#include "web/feedreader.h"
#include "web/ui/feedwindow.h"
#include "web/ui/newsfeeddelegate.h"

#include <QtTest>
#include <QDesktopServices>
#include <QListView>
#include <QPainter>
#include <QToolButton>

namespace {

// How many pixels of the colour a painted item holds.
int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    // Every pixel is compared by exact QColor equality, so antialiased edge pixels in a slightly
    // different shade add nothing to the count.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

class tst_FeedWindow : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and stopped in cleanupTestCase, so all tests share one running
    // service and its folder.
    std::unique_ptr<LocalService> m_service;
    // Rebuilt for every test in init and released in cleanup.
    std::unique_ptr<DeviceTestEnv> m_env;
    // Collects the URLs the code under test asks to open; init empties its list so each test sees
    // only its own.
    UrlCatcher m_catcher;

    // Puts the named fixture from the source tree in place as feed.xml in the service folder, then
    // makes a reader and waits up to 60 seconds for its loadingChanged signal before handing it
    // over.
    std::unique_ptr<FeedReader> reader(const QString &fixture)
    {
        const QString target = m_service->folder() + QStringLiteral("/feed.xml");
        // QFile::copy does not overwrite an existing file, so the previous test's copy is removed
        // first.
        QFile::remove(target);
        QFile::copy(QStringLiteral(LUMIVEX_SOURCE_DIR "/tests/data/feed/") + fixture, target);
        auto reader = std::make_unique<FeedReader>();
        QSignalSpy loaded(reader.get(), &FeedReader::loadingChanged);
        // wait() runs the event loop, which is where the reader's loading can progress and emit
        // the signal.
        loaded.wait(60000);
        return reader;
    }

    // Paints one item through the list's own delegate into a 400 by 120 image, taking palette and
    // font from the viewport, so no shown window is needed.
    static QImage paintedItem(QListView *list, const QModelIndex &index)
    {
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = QRect(0, 0, 400, 120);
        QImage image(400, 120, QImage::Format_RGB32);
        QPainter painter(&image);
        list->itemDelegate()->paint(&painter, option, index);
        return image;
    }

private slots:
    void initTestCase()
    {
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
    }
    void cleanupTestCase()
    {
        QVERIFY(m_service->stop());
    }
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        AppConfig::instance()->setValue(QStringLiteral("web/feedUrl"),
                                        m_service->url().toString() + QStringLiteral("/news/rss"));
        NetworkManager::instance()->setServer(QStringLiteral("en"));
        m_catcher.opened.clear();
    }
    void cleanup() { m_env.reset(); }

    void readAllOnlyWithNewItems()
    {
        auto feed = reader(QStringLiteral("links.xml"));
        FeedWindow window(feed.get());
        auto *readAll = window.findChild<QToolButton *>(QStringLiteral("ReadAllButton"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(readAll->isVisible());
        readAll->click();
        QVERIFY(!window.isVisible());
        QVERIFY(!feed->newItems());
        // Both fixture entries end up in the read list, in this order.
        QCOMPARE(feed->model()->readList(), (QStringList { "web", "script" }));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!readAll->isVisible());
        // A window made for a reader with nothing new has no button from the start.
        FeedWindow second(feed.get());
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QVERIFY(!second.findChild<QToolButton *>(QStringLiteral("ReadAllButton"))->isVisible());
        // Close hides the second window just as read-all hid the first.
        second.findChild<QToolButton *>(QStringLiteral("CloseButton"))->click();
        QVERIFY(!second.isVisible());
    }

    // Row 0 of links.xml is a web link and row 1 a script link; clicking either marks it read, but
    // only the web one reaches the catcher.
    void clickOpensWebPagesOnly()
    {
        auto feed = reader(QStringLiteral("links.xml"));
        FeedWindow window(feed.get());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *list = window.findChild<QListView *>(QStringLiteral("FeedList"));
        const QModelIndex web = feed->model()->index(0);
        const QModelIndex script = feed->model()->index(1);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(web).center());
        QCOMPARE(m_catcher.opened, QList<QUrl> { QUrl("http://news.test/one") });
        // The clicked row's IsNewRole drops at once, yet the unread script row still keeps
        // newItems true.
        QCOMPARE(web.data(FeedModel::IsNewRole), QVariant(false));
        QVERIFY(window.isVisible());
        QVERIFY(feed->newItems());

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(script).center());
        QCOMPARE(m_catcher.opened.size(), 1); // the script link opens nothing
        QCOMPARE(script.data(FeedModel::IsNewRole), QVariant(false));
        // Only with both rows read does newItems turn false, and the read-all button hides with
        // it.
        QVERIFY(!feed->newItems());
        QVERIFY(!window.findChild<QToolButton *>(QStringLiteral("ReadAllButton"))->isVisible());

        // Clicked again: opened again, nothing else changes.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(web).center());
        QCOMPARE(m_catcher.opened.size(), 2);
        QVERIFY(!feed->newItems());
    }

    // Counts pixels of the palette's Highlight colour before and after markRead(0); the bold
    // drawing must hold over 10% more. With integer maths, normalInk 500 gives 500 * 11 / 10 =
    // 550, so boldInk must reach 551.
    void newTitleIsBoldUntilRead()
    {
        auto feed = reader(QStringLiteral("links.xml"));
        FeedWindow window(feed.get());
        auto *list = window.findChild<QListView *>(QStringLiteral("FeedList"));
        const QModelIndex web = feed->model()->index(0);
        const QColor title = QApplication::palette().color(QPalette::Highlight);
        const int boldInk = pixelsOf(paintedItem(list, web), title);
        feed->markRead(0);
        const int normalInk = pixelsOf(paintedItem(list, web), title);
        QVERIFY2(boldInk > normalInk * 11 / 10,
                 qPrintable(QStringLiteral("%1 vs %2").arg(boldInk).arg(normalInk)));
    }

    // Rebuilds the delegate's expected layout: a 400 px row less 8 px on each side gives 384 px of
    // text width, 4 * 8 covers four 8 px spacings, and the title and date heights come from their
    // fonts. With a 15 px base font the title is 15 * 6 / 5 = 18 px bold and the date 15 * 4 / 5 =
    // 12 px.
    void descriptionHeightIsCapped()
    {
        auto feed = reader(QStringLiteral("links.xml"));
        FeedWindow window(feed.get());
        auto *list = window.findChild<QListView *>(QStringLiteral("FeedList"));
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        // A zero height leaves the delegate to pick the height; only the 400 px width bounds the
        // wrapping.
        option.rect = QRect(0, 0, 400, 0);
        const QSize tall = list->itemDelegate()->sizeHint(option, feed->model()->index(0));
        const QSize shortOne = list->itemDelegate()->sizeHint(option, feed->model()->index(1));
        QCOMPARE(tall.width(), 400 - 16);
        // Six paragraphs would take more than 60 pixels: the tall one is given exactly 60.
        QVERIFY(tall.height() > shortOne.height());
        QFont title = option.font;
        title.setPixelSize(QFontInfo(option.font).pixelSize() * 6 / 5);
        title.setBold(true);
        QFont date = option.font;
        date.setPixelSize(QFontInfo(option.font).pixelSize() * 4 / 5);
        // The title is measured word-wrapped in 384 px, the date as a single line in the smaller
        // font; the description's share must then be exactly 60 px.
        const int fixed = 4 * 8
            + QFontMetrics(title)
                  .boundingRect(QRect(8, 0, 384, 0), Qt::TextWordWrap | Qt::AlignTop,
                                QStringLiteral("A web page"))
                  .height()
            + QFontMetrics(date)
                  .boundingRect(QRect(8, 0, 384, 0), Qt::AlignTop, QStringLiteral("000"))
                  .height();
        QCOMPARE(tall.height(), fixed + 60);
    }
};

QTEST_MAIN(tst_FeedWindow)
#include "tst_feedwindow.moc"
#include "moc_urlcatcher.cpp"
