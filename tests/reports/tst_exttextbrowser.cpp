// The text browser with remote pictures, against a picture server on 127.0.0.1 that the test
// starts: requests and log lines, the loading note, repeated addresses, the disk cache, a missing
// picture, a redirect, and which clicked links leave the program.

#include "../web/localservice.h"
#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/debuglogger.h"
#include "data/datafile.h"
#include "reports/qvreport.h"
#include "web/contentsourcemanager.h"
#include "web/networkmanager.h"
#include "web/remotedownloadsource.h"
#include "reports/ui/exttextbrowser.h"
#include "widgets/informationlabel.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QThreadPool>
#include <QtTest>

namespace {

// Encodes a single-colour picture of the given size as PNG in memory; the server's bodies come
// from it, so tests can check a decoded picture by its size and first pixel.
QByteArray pngBytes(const QColor &colour, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Serves /red.png, /green.png, /blue.png (cacheable), /moved (302 to /green.png) and a 404 for
// anything else. While holding, answers wait until release().
class PictureServer : public QObject
{
public:
    PictureServer()
    {
        // Port 0 lets the system choose a free port, which url and foreignUrl read back, so
        // several servers can run at once.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection may stand for several queued connections, so every pending socket
            // is taken; each is deleted once its client disconnects.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl url(const QString &path) const
    {
        // With an empty path this is just the scheme, host and port; init stores its authority as
        // the web service's server.
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    // The same server under a host name that is not the web service's.
    QUrl foreignUrl(const QString &path) const
    {
        // Same port as url, but under a host name other than the numeric one stored as the
        // service's server.
        return QUrl(QStringLiteral("http://localhost:%1%2").arg(m_server.serverPort()).arg(path));
    }

    // While true, complete requests are queued for release instead of being answered.
    bool hold = false;
    // Path and query of every complete request in arrival order, whether it was held or answered.
    QStringList requests;

    // Answers the first `count` waiting requests (all by default).
    void release(int count = -1)
    {
        // count-- != 0 stops after count answers; the default -1 never reaches zero and so answers
        // the whole queue.
        while (!m_waiting.isEmpty() && count-- != 0) {
            const auto entry = m_waiting.takeFirst();
            answer(entry.first, entry.second);
        }
    }

private:
    void read(QTcpSocket *socket)
    {
        // Request bytes gather per socket until the blank line that ends the headers has arrived,
        // since one readyRead may carry only part of them.
        QByteArray &head = m_heads[socket];
        head += socket->readAll();
        if (!head.contains("\r\n\r\n"))
            return;
        // The request line's second word is the path with its query: 'GET /red.png?key=secret
        // HTTP/1.1' gives '/red.png?key=secret'.
        const QString path = QString::fromLatin1(head.split(' ').value(1));
        m_heads.remove(socket);
        requests << path;
        if (hold)
            m_waiting.append({ socket, path });
        else
            answer(socket, path);
    }

    void answer(QTcpSocket *socket, const QString &path)
    {
        // The query is cut off before the reply is chosen, so '/red.png?key=secret' is answered as
        // '/red.png'.
        const QString name = path.section(QLatin1Char('?'), 0, 0);
        QByteArray reply;
        // Pictures are sent with a one-hour max-age and a Last-Modified header so that the
        // manager's disk cache may keep them, which the cached-picture test relies on.
        const auto ok = [](const QByteArray &body) {
            return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nCache-Control: max-age=3600\r\n"
                   "Last-Modified: Mon, 01 Jan 2024 00:00:00 GMT\r\nConnection: close\r\n"
                   "Content-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        };
        // Any path starting with /large gets the same large picture, so a document can name many
        // distinct addresses of equal size; /moved redirects to /green.png on the same host,
        // /elsewhere redirects to it under the foreign host name, and every other path gets a 404.
        if (name == QLatin1String("/red.png"))
            reply = ok(pngBytes(Qt::red, QSize(30, 20)));
        else if (name == QLatin1String("/green.png"))
            reply = ok(pngBytes(Qt::green, QSize(40, 10)));
        else if (name == QLatin1String("/blue.png"))
            reply = ok(pngBytes(Qt::blue, QSize(12, 12)));
        else if (name.startsWith(QLatin1String("/large")))
            reply = ok(largePng());
        else if (name == QLatin1String("/moved"))
            reply = "HTTP/1.1 302 Found\r\nLocation: " + url("/green.png").toEncoded()
                + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        else if (name == QLatin1String("/elsewhere"))
            reply = "HTTP/1.1 302 Found\r\nLocation: " + foreignUrl("/green.png").toEncoded()
                + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        else
            reply = "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        socket->write(reply);
        // Every answer closes the connection, so each request comes on a socket of its own.
        socket->disconnectFromHost();
    }

    // A picture of 2048 x 2048 pixels in 32-bit colour: 16 MiB once decoded.
    static QByteArray largePng()
    {
        // Encoded on first use and reused for every /large request.
        static const QByteArray bytes = pngBytes(QColor(0, 128, 255, 200), QSize(2048, 2048));
        return bytes;
    }

    QTcpServer m_server;
    // Partial request bytes per socket, removed once the request is complete.
    QHash<QTcpSocket *, QByteArray> m_heads;
    // Held requests in arrival order, each with the socket to answer on.
    QList<QPair<QTcpSocket *, QString>> m_waiting;
};

// Receives the links that the browser hands to the system.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    // Every address the system was asked to open, in order.
    QList<QUrl> opened;

public slots:
    // Named 'open' because setUrlHandler is given this slot's name.
    void open(const QUrl &url) { opened << url; }
};

QImage pictureOf(ExtTextBrowser &browser, const QUrl &url)
{
    // Asks the document for the resource under that address and returns it as a QImage, whether a
    // QPixmap or a QImage is stored.
    const QVariant value = browser.document()->resource(QTextDocument::ImageResource, url);
    return value.userType() == QMetaType::QPixmap ? value.value<QPixmap>().toImage()
                                                  : value.value<QImage>();
}

// The format of the first run of the word in the browser's document; an empty one when it is not
// there.
QTextCharFormat formatOf(const QTextEdit &view, const QString &word)
{
    // Walks every fragment of every block and returns the format of the first fragment whose text
    // contains the word; a word split over two fragments is not found.
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(word))
                return it.fragment().charFormat();
    return QTextCharFormat();
}

} // namespace

class TestExtTextBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void threePicturesThreeRequests();
    void repeatedAddressesAskOnce();
    void cachedPictureWithoutARequest();
    void missingPictureShowsTheAlert();
    void redirectGivesThePicture();
    void plainHttpOnlyFromTheServiceHost();
    void plainHttpOnlyFromTheServicePort();
    void picturesOfADocumentShareOneBudget();
    void picturesAreDecodedOffTheGuiThread();
    void onlyWebLinksLeave();
    void nonWebAddressesAreRefused_data();
    void nonWebAddressesAreRefused();
    void localPictureInAProductsReportIsRefused();
    void documentImages();
    void reportInkFollowsTheView_data();
    void reportInkFollowsTheView();
    void movieAnimatesAPicture();
    void serviceReportDataFillsTheBrowser();

private:
    QString html(const QStringList &paths) const;

    // Made anew in init, so requests holds only the current test's requests.
    std::unique_ptr<PictureServer> m_server;
    // Also made anew in init, with a disk cache in a randomly named subfolder, so each test starts
    // with an empty cache; all browsers of one test share it.
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QTemporaryDir m_cacheDir;
    QTemporaryDir m_configDir;
};

void TestExtTextBrowser::initTestCase()
{
    // Set once for the run; init clears the logger so that lastLogLines sees only the current
    // test's lines.
    DebugLogger::instance()->setLogFolder(QStringLiteral("logs"));
}

void TestExtTextBrowser::init()
{
    // The picture server stands on the web service's host and port.
    m_server = std::make_unique<PictureServer>();
    // Settings come from a file in m_configDir, and the picture server's host and port become the
    // web service's server; the tests below expect only that host and port to be fetched over
    // plain HTTP.
    AppConfig::instance()->load(m_configDir.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("web/server"),
                                    m_server->url(QString()).authority());
    NetworkManager::instance()->setServer(QStringLiteral("en"));
    m_manager = std::make_unique<QNetworkAccessManager>();
    // The manager is the cache's parent, so the cache goes with the manager.
    auto *cache = new QNetworkDiskCache(m_manager.get());
    cache->setCacheDirectory(
        m_cacheDir.filePath(QString::number(QRandomGenerator::global()->generate())));
    m_manager->setCache(cache);
    DebugLogger::instance()->clear();
}

QString TestExtTextBrowser::html(const QStringList &paths) const
{
    QString text = QStringLiteral("<p>Products</p>");
    // A 'Products' paragraph followed by one img per path, each as an absolute address on the
    // picture server.
    for (const QString &path : paths)
        text += QStringLiteral("<img src=\"%1\" />").arg(m_server->url(path).toString());
    return text;
}

void TestExtTextBrowser::threePicturesThreeRequests()
{
    ExtTextBrowser browser(m_manager.get());
    browser.resize(400, 300);
    browser.show();
    // Holding keeps all three downloads pending, so the loading note can be checked while they are
    // outstanding.
    m_server->hold = true;
    browser.setHtml(html({ "/red.png?key=secret", "/green.png", "/blue.png" }));
    QTRY_COMPARE(m_server->requests.size(), 3);
    QVERIFY(browser.loadingNote()->isVisible());
    const QString log = DebugLogger::instance()->lastLogLines(20);
    // One start line per picture, and the query's key value must not be logged.
    QCOMPARE(log.count(QStringLiteral("Start download image: ")), 3);
    QVERIFY(!log.contains(QStringLiteral("secret")));
    // Until the last reply the note stays.
    m_server->release(2);
    // Counts the addresses whose resource is no longer the 64 x 64 placeholder, that is, whose
    // picture has arrived.
    const auto arrived = [&] {
        int count = 0;
        for (const char *path : { "/red.png?key=secret", "/green.png", "/blue.png" })
            count += pictureOf(browser, m_server->url(QLatin1String(path))).size() != QSize(64, 64);
        return count;
    };
    QTRY_COMPARE(arrived(), 2);
    QVERIFY(browser.loadingNote()->isVisible());
    m_server->release();
    QTRY_VERIFY(!browser.loadingNote()->isVisible());
    // Green is 40 x 10 and red's first pixel is red, so each picture landed under its own address.
    QTRY_COMPARE(pictureOf(browser, m_server->url("/green.png")).size(), QSize(40, 10));
    QTRY_COMPARE(pictureOf(browser, m_server->url("/red.png?key=secret")).pixelColor(0, 0),
                 QColor(Qt::red));
    // No address was requested a second time after its picture arrived.
    QCOMPARE(m_server->requests.size(), 3);
}

void TestExtTextBrowser::repeatedAddressesAskOnce()
{
    ExtTextBrowser browser(m_manager.get());
    m_server->hold = true;
    const QUrl url = m_server->url("/blue.png");
    QUrl upper = url;
    upper.setPath(QStringLiteral("/BLUE.png"));
    // loadResource returns a non-null placeholder at once while the download runs.
    const QVariant placeholder = browser.loadResource(QTextDocument::ImageResource, url);
    QVERIFY(!placeholder.value<QImage>().isNull());
    browser.loadResource(QTextDocument::ImageResource, url);
    // The same address again, and one differing only in the case of its path, are both expected to
    // join the first download.
    browser.loadResource(QTextDocument::ImageResource, upper);
    QTRY_COMPARE(m_server->requests.size(), 1);
    m_server->release();
    QTRY_VERIFY(browser.loadingNote()->isHidden());
    // Exactly one request, with the path as first written.
    QCOMPARE(m_server->requests, QStringList { "/blue.png" });
}

// A picture in the disk cache is decoded from there: no request, no loading note.
void TestExtTextBrowser::cachedPictureWithoutARequest()
{
    {
        // The first browser fetches from the server; the shared manager's disk cache keeps the
        // picture after this browser is gone.
        ExtTextBrowser first(m_manager.get());
        first.loadResource(QTextDocument::ImageResource, m_server->url("/red.png"));
        // The note appears as soon as the download starts and hides when it ends.
        QVERIFY(!first.loadingNote()->isHidden());
        QTRY_VERIFY(first.loadingNote()->isHidden());
        QTRY_COMPARE(pictureOf(first, m_server->url("/red.png")).size(), QSize(30, 20));
    }
    ExtTextBrowser second(m_manager.get());
    second.loadResource(QTextDocument::ImageResource, m_server->url("/red.png"));
    // With the picture found in the cache, no note appears at all, before or after the picture is
    // in place.
    QVERIFY(second.loadingNote()->isHidden());
    QTRY_COMPARE(pictureOf(second, m_server->url("/red.png")).size(), QSize(30, 20));
    QCOMPARE(pictureOf(second, m_server->url("/red.png")).pixelColor(0, 0), QColor(Qt::red));
    QVERIFY(second.loadingNote()->isHidden());
    // Only the first browser's request reached the server.
    QCOMPARE(m_server->requests.size(), 1);
}

void TestExtTextBrowser::missingPictureShowsTheAlert()
{
    ExtTextBrowser browser(m_manager.get());
    browser.loadResource(QTextDocument::ImageResource, m_server->url("/gone.png"));
    QTRY_VERIFY(browser.loadingNote()->isHidden());
    // A 404 ends the download and leaves the 24 x 24 alert picture under the address, with a 'not
    // loaded' line in the log.
    QCOMPARE(pictureOf(browser, m_server->url("/gone.png")).size(), QSize(24, 24));
    QVERIFY(DebugLogger::instance()->lastLogLines(5).contains(QStringLiteral("not loaded")));
}

void TestExtTextBrowser::redirectGivesThePicture()
{
    ExtTextBrowser browser(m_manager.get());
    browser.loadResource(QTextDocument::ImageResource, m_server->url("/moved"));
    QTRY_VERIFY(browser.loadingNote()->isHidden());
    // The picture from /green.png is stored under /moved, the address the document asked for.
    QTRY_COMPARE(pictureOf(browser, m_server->url("/moved")).size(), QSize(40, 10));
    QCOMPARE(m_server->requests, QStringList({ "/moved", "/green.png" }));
    // The pending entry was the requested address: asking again sends a new request.
    browser.document()->addResource(QTextDocument::ImageResource, m_server->url("/moved"),
                                    QVariant());
    // The empty QVariant removed the stored picture; with the cache cleared as well, /moved and
    // /green.png both go to the server again, giving four requests.
    m_manager->cache()->clear();
    browser.loadResource(QTextDocument::ImageResource, m_server->url("/moved"));
    QTRY_COMPARE(m_server->requests.size(), 4);
}

void TestExtTextBrowser::plainHttpOnlyFromTheServiceHost()
{
    ExtTextBrowser browser(m_manager.get());
    // The same server under the foreign host name, expected to be refused without any request.
    browser.loadResource(QTextDocument::ImageResource, m_server->foreignUrl("/red.png"));
    // A redirect may not lead to another host over plain HTTP either.
    browser.loadResource(QTextDocument::ImageResource, m_server->url("/elsewhere"));
    QTRY_VERIFY(browser.loadingNote()->isHidden());
    // Only /elsewhere reached the server, so neither the foreign address nor the redirect target
    // was fetched.
    QCOMPARE(m_server->requests, QStringList({ "/elsewhere" }));
    // The refused redirect leaves the 24 x 24 alert under /elsewhere and a log line naming the
    // target.
    QCOMPARE(pictureOf(browser, m_server->url("/elsewhere")).size(), QSize(24, 24));
    QVERIFY(DebugLogger::instance()->lastLogLines(5).contains(
        QStringLiteral("Redirect not followed: http://localhost:")));
}

// Another port of the service's host may be another server: plain HTTP is not taken from it.
void TestExtTextBrowser::plainHttpOnlyFromTheServicePort()
{
    // A second server on the same numeric host but on another port.
    PictureServer other;
    ExtTextBrowser browser(m_manager.get());
    browser.loadResource(QTextDocument::ImageResource, other.url("/red.png"));
    browser.loadResource(QTextDocument::ImageResource, m_server->url("/blue.png"));
    // Once the allowed picture has arrived, the other server must still have had no request at
    // all.
    QTRY_COMPARE(pictureOf(browser, m_server->url("/blue.png")).size(), QSize(12, 12));
    QVERIFY(other.requests.isEmpty());
    // The log names the refused address with the other server's port.
    QVERIFY(DebugLogger::instance()->lastLogLines(5).contains(
        QStringLiteral("Resource not loaded: http://127.0.0.1:%1/red.png")
            .arg(other.url(QString()).port())));
}

// The pictures of one document take at most the browser's budget once decoded: those past it
// show the alert, and the log says why. A new document has the whole budget again.
void TestExtTextBrowser::picturesOfADocumentShareOneBudget()
{
    ExtTextBrowser browser(m_manager.get());
    browser.resize(400, 300);
    browser.show();
    // Decoded size of one large picture: 2048 x 2048 pixels at 4 bytes each, 16 MiB.
    const qint64 each = 2048 * 2048 * 4;
    // Whole pictures that fit the budget, rounded down: a budget of 100 MiB would give 6, using 96
    // MiB.
    const int fitting = int(ExtTextBrowser::maxDocumentPictureBytes / each);
    const auto paths = [](int from, int count) {
        QStringList list;
        for (int i = from; i < from + count; ++i)
            list << QStringLiteral("/large%1.png").arg(i);
        return list;
    };
    const auto countOf = [&](const QStringList &shown, const QSize &size) {
        int count = 0;
        for (const QString &path : shown)
            count += pictureOf(browser, m_server->url(path)).size() == size;
        return count;
    };
    // Twelve distinct addresses of the same large picture in one document.
    const QStringList first = paths(0, 12);
    browser.setHtml(html(first));
    // Waits up to 60 seconds until every picture has either its full size or the 24 x 24 alert.
    QTRY_COMPARE_WITH_TIMEOUT(countOf(first, QSize(2048, 2048)) + countOf(first, QSize(24, 24)),
                              12, 60000);
    // Exactly the pictures that fit are read; the other 12 - fitting show the alert, with one log
    // line each quoting the budget in MiB.
    QCOMPARE(countOf(first, QSize(2048, 2048)), fitting);
    const QString log = DebugLogger::instance()->lastLogLines(40);
    QCOMPARE(log.count(QStringLiteral("pixels is not read: with the pictures read before it, it "
                                      "would take more than the %1 MiB")
                           .arg(ExtTextBrowser::maxDocumentPictureBytes / (1024 * 1024))),
             12 - fitting);

    // New addresses in a new document: all fitting pictures load again, so the budget counts per
    // document, not per browser.
    const QStringList second = paths(12, fitting);
    browser.setHtml(html(second));
    QTRY_COMPARE_WITH_TIMEOUT(countOf(second, QSize(2048, 2048)), fitting, 60000);
}

// A picture is decoded on Qt's thread pool: while the pool is busy, the download has ended and
// the GUI thread goes on, the placeholder still stands; the picture comes when the pool is free.
void TestExtTextBrowser::picturesAreDecodedOffTheGuiThread()
{
    // The pool's one thread waits at a gate that opens when the test ends, however it ends.
    struct BusyPool
    {
        // Saves the thread count, limits the pool to one thread and then occupies that thread with
        // a job waiting on the gate; the limit comes first, since with more threads a decode job
        // could run beside the blocker.
        BusyPool()
            : threads(QThreadPool::globalInstance()->maxThreadCount())
        {
            QThreadPool::globalInstance()->setMaxThreadCount(1);
            QThreadPool::globalInstance()->start([this] { gate.acquire(); });
        }
        // As a destructor it runs however the test ends, even after a failing check returns early:
        // it opens the gate, waits for the queued jobs and restores the thread count.
        ~BusyPool()
        {
            free();
            QThreadPool::globalInstance()->waitForDone();
            QThreadPool::globalInstance()->setMaxThreadCount(threads);
        }
        void free()
        {
            // The gate is released only once, matching the blocker's single acquire.
            if (!freed)
                gate.release();
            freed = true;
        }
        const int threads;
        QSemaphore gate;
        bool freed = false;
    } pool;

    ExtTextBrowser browser(m_manager.get());
    const QUrl url = m_server->url("/green.png");
    browser.loadResource(QTextDocument::ImageResource, url);
    QVERIFY(!browser.loadingNote()->isHidden());
    QTRY_VERIFY(browser.loadingNote()->isHidden());
    QCOMPARE(m_server->requests, QStringList { "/green.png" });
    // The download has finished and the note is gone, yet the decode job waits behind the blocker,
    // so the resource is still not the 40 x 10 picture.
    QVERIFY(pictureOf(browser, url).size() != QSize(40, 10));

    pool.free();
    // With the only thread free, the queued decode runs and the picture replaces the placeholder.
    QTRY_COMPARE(pictureOf(browser, url).size(), QSize(40, 10));
}

void TestExtTextBrowser::onlyWebLinksLeave()
{
    LinkCatcher catcher;
    // Routes https, file and mailto addresses to the catcher, so nothing reaches the real system
    // handler during the test.
    for (const char *scheme : { "https", "file", "mailto" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    ExtTextBrowser browser(m_manager.get());
    // Opening links externally turns off the browser's own link following.
    browser.setOpenLinksExternally(true);
    QVERIFY(!browser.openLinks());
    for (const char *link :
         { "file:///etc/passwd", "https://www.example.com/", "mailto:a@example.com" })
        emit browser.anchorClicked(QUrl(QLatin1String(link)));
    // Of the three clicked links, only the https one was handed to the system.
    QCOMPARE(catcher.opened, QList<QUrl>({ QUrl(QStringLiteral("https://www.example.com/")) }));
    browser.setOpenLinksExternally(false);
    QVERIFY(browser.openLinks());
    // With external opening off, a clicked https link is not handed out, so the count stays at 1.
    emit browser.anchorClicked(QUrl(QStringLiteral("https://www.example.com/b")));
    QCOMPARE(catcher.opened.size(), 1);
    // The handlers are removed so that no other code's links reach the catcher.
    for (const char *scheme : { "https", "file", "mailto" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestExtTextBrowser::nonWebAddressesAreRefused_data()
{
    // type is the QTextDocument resource type asked for, name is the address with %1 replaced by
    // the test folder's path, and loads says whether a result is expected.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loads");
    const int image = QTextDocument::ImageResource;
    QTest::newRow("file picture") << image << "file://%1/local.png" << false;
    QTest::newRow("file picture, host named") << image << "file://localhost%1/local.png" << false;
    QTest::newRow("absolute path") << image << "%1/local.png" << false;
    // A bare name that the search path set in the test would resolve to the test folder.
    QTest::newRow("name on the search path") << image << "local.png" << false;
    QTest::newRow("style sheet") << int(QTextDocument::StyleSheetResource)
                                 << "file://%1/local.css" << false;
    QTest::newRow("page") << int(QTextDocument::HtmlResource) << "file://%1/local.html" << false;
    QTest::newRow("ftp picture") << image << "ftp://127.0.0.1/local.png" << false;
    // The program's own pictures stay.
    QTest::newRow("program picture") << image << ":/images/loader@2x.gif" << true;
    QTest::newRow("program picture, qrc") << image << "qrc:/images/loader@2x.gif" << true;
}

void TestExtTextBrowser::nonWebAddressesAreRefused()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(bool, loads);
    QTemporaryDir folder;
    // A 5 x 5 magenta picture and two text files containing the word 'secret', so a refused load
    // can be told apart from a read file by colour or text.
    QImage local(QSize(5, 5), QImage::Format_RGB32);
    local.fill(Qt::magenta);
    QVERIFY(local.save(folder.filePath("local.png")));
    for (const char *file : { "local.css", "local.html" }) {
        QFile text(folder.filePath(QLatin1String(file)));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("p { color: red; } <p>secret</p>");
    }
    ExtTextBrowser browser(m_manager.get());
    // Puts the test folder on the search path, so the bare-name row would find local.png if it
    // were allowed.
    browser.setSearchPaths({ folder.path() });
    // Through the document, which reads a local file itself when the browser gives nothing.
    const QVariant value = browser.document()->resource(type, QUrl(name.arg(folder.path())));
    // No address here is on the picture server, and the server must stay untouched.
    QVERIFY(m_server->requests.isEmpty());
    // The value may be a pixmap, an image or raw bytes; bytes are decoded too, so a file read by
    // the document itself would still show as magenta.
    const QImage picture = value.userType() == QMetaType::QPixmap
        ? value.value<QPixmap>().toImage()
        : value.userType() == QMetaType::QImage ? value.value<QImage>()
                                                : QImage::fromData(value.toByteArray());
    if (loads) {
        QVERIFY(!picture.isNull());
        return;
    }
    // Refused means no text from the file and no magenta picture, and the log records the refusal.
    QVERIFY(!value.toString().contains(QStringLiteral("secret")));
    QVERIFY(picture.isNull() || picture.pixelColor(0, 0) != QColor(Qt::magenta));
    QVERIFY(DebugLogger::instance()->lastLogLines(3).contains(
        QStringLiteral("Resource not loaded: ")));
}

void TestExtTextBrowser::localPictureInAProductsReportIsRefused()
{
    // The service's report data may carry HTML in a description: a local picture in it stays
    // out of the document.
    QTemporaryDir folder;
    QImage local(QSize(7, 3), QImage::Format_RGB32);
    local.fill(Qt::magenta);
    QVERIFY(local.save(folder.filePath("local.png")));
    const QUrl url = QUrl::fromLocalFile(folder.filePath("local.png"));
    // Report data whose description carries an img tag pointing at the local magenta file.
    const QString json =
        QStringLiteral("{\"items\": [{\"title\": \"Tea\", \"description\": \"<img src='%1' />\","
                       " \"url\": \"https://shop.example.com/tea\"}]}")
            .arg(url.toString());
    DataFile file;
    QVReport report;
    report.setDataFile(&file);
    report.setJsonContent(json);
    // QVReport passes the local address through into the HTML, so the refusal must come from the
    // browser.
    QVERIFY(report.content().contains(url.toString()));
    ExtTextBrowser browser(m_manager.get());
    browser.resize(500, 400);
    browser.show();
    browser.setHtml(report.content());
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // Showing and grabbing the widget lays out and paints the document, so its pictures are asked
    // for before the checks.
    browser.grab();
    QVERIFY(browser.toPlainText().contains(QStringLiteral("Tea")));
    // The alert stands in its place.
    QCOMPARE(pictureOf(browser, url).size(), QSize(24, 24));
    // The local file was not read, and nothing went to the picture server either.
    QVERIFY(m_server->requests.isEmpty());
}

// A report is written for paper, its text in the printer's black (as the products templates say:
// "p, td { color: #000000 }"). Shown, that black is the view's own text colour, so that the page
// follows the theme; text on a ground of its own keeps its black, and other colours stay.
void TestExtTextBrowser::reportInkFollowsTheView_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("word");
    // follows is true where the shown run must carry no colour of its own and false where it must
    // keep the written colour.
    QTest::addColumn<bool>("follows");
    QTest::newRow("paragraph") << "<p>Calm words</p>"
                               << "Calm" << true;
    // The bold heading cell has no ground colour of its own, so its text follows the view.
    QTest::newRow("bold heading row of a table")
        << "<table border=\"1\"><tr><td colspan=\"2\"><b>Right fore</b></td></tr>"
           "<tr><td bgcolor=\"#fdfcea\">Sacrum</td><td>x</td></tr></table>"
        << "Right fore" << true;
    // In the same table, the cell with a bgcolor keeps its black.
    QTest::newRow("cell of its own colour")
        << "<table border=\"1\"><tr><td colspan=\"2\"><b>Right fore</b></td></tr>"
           "<tr><td bgcolor=\"#fdfcea\">Sacrum</td><td>x</td></tr></table>"
        << "Sacrum" << false;
    QTest::newRow("table inside a coloured cell")
        << "<table><tr><td bgcolor=\"#fcf5a5\"><table><tr><td>Inner</td></tr></table>"
           "</td></tr></table>"
        << "Inner" << false;
    QTest::newRow("highlighted run")
        << "<p>A <span style=\"background-color:#ffff00\">marked</span> word</p>"
        << "marked" << false;
    QTest::newRow("shaded paragraph") << "<p style=\"background-color:#eeeeee\">Shaded</p>"
                                      << "Shaded" << false;
    QTest::newRow("red run") << "<p><span style=\"color:#d31145\">Warning</span></p>"
                             << "Warning" << false;
    QTest::newRow("link") << "<p><a href=\"https://shop.example.com/tea\">Shop</a></p>"
                          << "Shop" << false;
}

void TestExtTextBrowser::reportInkFollowsTheView()
{
    QFETCH(QString, body);
    QFETCH(QString, word);
    QFETCH(bool, follows);
    // Wraps the body in a style sheet that makes p and td text black at 9 points, as a report
    // written for paper does.
    const QString html = QStringLiteral("<html><head><style type=\"text/css\">p, td { "
                                        "font-size: 9pt; color: #000000; }</style></head>"
                                        "<body>%1</body></html>")
                             .arg(body);
    // The document as written.
    QTextEdit written;
    // A plain QTextEdit parses the same HTML, giving the run's format as written, for comparison.
    written.setHtml(html);
    const QTextCharFormat asWritten = formatOf(written, word);
    // Guards the test: if the written run had no colour, the checks below would prove nothing.
    QVERIFY2(asWritten.hasProperty(QTextFormat::ForegroundBrush), "the run names no colour");

    ExtTextBrowser browser(m_manager.get());
    browser.showReport(html);
    QVERIFY(browser.toPlainText().contains(word));
    const QTextCharFormat shown = formatOf(browser, word);
    if (follows) {
        // Following the view means the foreground property is gone, so the view's own text colour
        // applies; a failure prints the colour left behind.
        QVERIFY2(!shown.hasProperty(QTextFormat::ForegroundBrush),
                 qPrintable(shown.foreground().color().name()));
    } else {
        QCOMPARE(shown.foreground(), asWritten.foreground());
    }
    // Everything else of the run is as written.
    QCOMPARE(shown.fontWeight(), asWritten.fontWeight());
    // Weight, size and anchor state must be unchanged, so only the colour was touched.
    QCOMPARE(shown.fontPointSize(), asWritten.fontPointSize());
    QCOMPARE(shown.isAnchor(), asWritten.isAnchor());
}

void TestExtTextBrowser::documentImages()
{
    QTextEdit editor;
    QCOMPARE(ExtTextBrowser::documentImages(&editor).size(), 0);
    QImage red(3, 3, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The picture is added as a document resource under a relative address before the HTML names
    // it.
    editor.document()->addResource(QTextDocument::ImageResource, QUrl("a.png"), red);
    editor.setHtml(QStringLiteral("<p>x<img src=\"a.png\" /> and <img src=\"a.png\" /></p>"));
    const QMap<QUrl, QVariant> images = ExtTextBrowser::documentImages(&editor);
    // The two img tags share one address, so the map holds a single key.
    QCOMPARE(images.keys(), QList<QUrl> { QUrl("a.png") });
    QCOMPARE(images.value(QUrl("a.png")).value<QImage>().pixelColor(1, 1), QColor(Qt::red));
}

void TestExtTextBrowser::movieAnimatesAPicture()
{
    ExtTextBrowser browser(m_manager.get());
    browser.setHtml(QStringLiteral("<img src=\"lx-wait-loader.gif\" />"));
    // Plays the GIF from the program's resources under the img address; the test waits for its 64
    // x 64 frames to be stored there.
    browser.addMovie(QUrl(QStringLiteral("lx-wait-loader.gif")),
                     QStringLiteral(":/images/loader@2x.gif"));
    QTRY_COMPARE(pictureOf(browser, QUrl(QStringLiteral("lx-wait-loader.gif"))).size(),
                 QSize(64, 64));
}

void TestExtTextBrowser::serviceReportDataFillsTheBrowser()
{
    QTemporaryDir config;
    // Loads settings from a folder belonging to this test alone.
    AppConfig::instance()->load(config.filePath(QStringLiteral("config.ini")));
    LocalService service;
    QVERIFY2(service.isValid(), qPrintable(service.errors()));
    service.useForProgram();
    // The service's report data of experiment 7 names two of the service's own pictures.
    const QByteArray json =
        QStringLiteral(
            "{\"items\": ["
            "{\"title\": \"Tea\", \"description\": \"<p>calm</p>\", \"url\": "
            "\"https://shop.example.com/tea\","
            " \"image\": {\"url\": \"%1\", \"width\": 300, \"height\": 200}},"
            "{\"title\": \"Oil\", \"description\": \"\", \"url\": \"https://shop.example.com/oil\","
            " \"image\": {\"url\": \"%2\", \"width\": 40, \"height\": 10}}]}")
            .arg(service.url().resolved(QUrl(QStringLiteral("/products/1.png"))).toString(),
                 service.url().resolved(QUrl(QStringLiteral("/products/2.png"))).toString())
            .toUtf8();
    // The report data for experiment 7 is placed under files/demo in the service's folder and
    // names two pictures on the service itself.
    QVERIFY(QDir().mkpath(service.folder() + QStringLiteral("/files/demo")));
    QFile data(service.folder() + QStringLiteral("/files/demo/7.json"));
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write(json);
    data.close();

    QTemporaryDir cache;
    // Fetches report data from the service's report address into a temporary cache folder, logged
    // in with the demo credentials.
    RemoteDownloadSource source(cache.path() + QLatin1Char('/'),
                                ContentSourceManager::REPORT_DOWNLOAD_SOURCE,
                                QStringLiteral("json"), NetworkManager::instance()->expReportUrl());
    source.setCredentials(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
    QSignalSpy finished(&source, &DownloadSource::finished);
    source.append(7);
    // Waits up to 30 seconds for the download to finish; the signal's second argument is expected
    // to be false.
    QVERIFY(finished.wait(30000));
    QVERIFY(!finished.first().at(1).toBool());

    QFile cached(source.getTempCacheFileName(7));
    QVERIFY(cached.open(QIODevice::ReadOnly));
    QByteArray bytes = cached.readAll();
    // Everything from the first NUL byte on is dropped before the text is parsed; without a NUL,
    // the whole file is kept.
    bytes.truncate(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    DataFile file;
    QVReport report;
    report.setDataFile(&file);
    report.setJsonContent(QString::fromUtf8(bytes));
    ExtTextBrowser browser(m_manager.get());
    browser.resize(500, 400);
    browser.show();
    // The report's HTML names the two service pictures, so the browser fetches them from the
    // service.
    browser.setHtml(report.content());
    for (const char *path : { "/products/1.png", "/products/2.png" })
        QTRY_COMPARE(
            pictureOf(browser, service.url().resolved(QUrl(QLatin1String(path)))).size(),
            QSize(64, 64));
    QTRY_VERIFY(browser.loadingNote()->isHidden());
    QVERIFY(browser.toPlainText().contains(QStringLiteral("Tea")));
    QVERIFY(service.stop());
    AppConfig::instance()->load(config.filePath(QStringLiteral("other.ini")));
}

QTEST_MAIN(TestExtTextBrowser)
#include "tst_exttextbrowser.moc"
