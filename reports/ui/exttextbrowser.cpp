#include "reports/ui/exttextbrowser.h"

#include "core/debuglogger.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "core/picturebudget.h"
#include "web/networkmanager.h"
#include "web/replyreader.h"
#include "widgets/informationlabel.h"

#include <QAbstractNetworkCache>
#include <QBuffer>
#include <QDesktopServices>
#include <QFutureWatcher>
#include <QIcon>
#include <QImageReader>
#include <QMovie>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QtConcurrent>
#include <QTextEdit>

#include <memory>

namespace {

// Picture addresses go to the log without their query, which may carry keys.
QString loggedUrl(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// Plain HTTP proves nothing about who answers, so pictures come over it only from the web
// service's own host; any other server must speak HTTPS.
bool isWebPicture(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return QSslSocket::supportsSsl();
    if (scheme != QLatin1String("http") || url.host().isEmpty())
        return false;
    // Another port of the same host may be another server altogether.
    const QUrl service(QStringLiteral("http://") + NetworkManager::instance()->host());
    return url.host().compare(service.host(), Qt::CaseInsensitive) == 0
        && url.port(80) == service.port(80);
}

// The program's own resources ("qrc:/..." or ":/..."), which report templates use for their
// pictures.
bool isProgramResource(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return url.host().isEmpty();
    return scheme.isEmpty() && url.host().isEmpty() && url.path().startsWith(QLatin1String(":/"));
}

bool hasBrush(const QBrush &brush)
{
    return brush.style() != Qt::NoBrush;
}

// Whether the text at the block's start lies on a ground of the document's own: a background of
// the block, of a table cell or table it lies in (nested ones too), or of a frame around it.
bool onOwnGround(const QTextBlock &block)
{
    if (hasBrush(block.blockFormat().background()))
        return true;
    const int position = block.position();
    for (QTextFrame *frame = QTextCursor(block).currentFrame(); frame;
         frame = frame->parentFrame()) {
        if (hasBrush(frame->frameFormat().background()))
            return true;
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            const QTextTableCell cell = table->cellAt(position);
            if (cell.isValid() && hasBrush(cell.format().background()))
                return true;
        }
    }
    return false;
}

// Stands where a picture could not be had.
QPixmap alertPicture()
{
    return IconCache::icon(QStringLiteral(":/images/icons/alert-circle-outline_red.svg")).pixmap(24, 24);
}

} // namespace

ExtTextBrowser::ExtTextBrowser(QNetworkAccessManager *manager, QWidget *parent)
    : QTextBrowser(parent)
    , m_budget(std::make_shared<PictureBudget>(maxDocumentPictureBytes))
    , m_manager(manager)
    , m_loadingNote(new InformationLabel(this))
{
    m_loadingNote->setAlignment(Qt::AlignCenter);
    m_loadingNote->setPadding(10);
    m_loadingNote->setTextColor(Qt::white);
    // Teal, opaque and dark enough for the white text over any page.
    m_loadingNote->setCustomColors(legibleColor(QColor(80, 171, 194), Qt::white), Qt::transparent);
    m_loadingNote->setText(tr("Loading images..."));
    m_loadingNote->adjustSize();
    m_loadingNote->move(0, 0);
    m_loadingNote->hide();
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (!m_openLinksExternally)
            return;
        // Only web links leave the program: a link in a report must not start a program, a
        // mail client or open a local file.
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            QDesktopServices::openUrl(url);
        else
            DebugLogger::instance()->write(QStringLiteral("Link not opened: ") + loggedUrl(url));
    });
}

ExtTextBrowser::~ExtTextBrowser() = default;

void ExtTextBrowser::setOpenLinksExternally(bool external)
{
    m_openLinksExternally = external;
    setOpenLinks(!external);
}

QVariant ExtTextBrowser::loadResource(int type, const QUrl &name)
{
    if (name.isEmpty())
        return QVariant();
    // A document from the service may name any address: local files, relative names that
    // QTextBrowser would look up on disk, other schemes. Only web pictures and the program's own
    // resources are loaded.
    if (type != QTextDocument::ImageResource || !isWebPicture(name)) {
        if (isProgramResource(name))
            return QTextBrowser::loadResource(type, name);
        DebugLogger::instance()->write(QStringLiteral("Resource not loaded: ") + loggedUrl(name));
        // Something that is not null: for nothing, the document would read a local file itself.
        if (type == QTextDocument::ImageResource)
            return alertPicture();
        return QString(QLatin1String(""));
    }
    // A picture being decoded arrives on its own: neither the cache nor the server is asked.
    if (!m_decoding.contains(name)) {
        QAbstractNetworkCache *cache = m_manager ? m_manager->cache() : nullptr;
        const std::unique_ptr<QIODevice> cached(cache ? cache->data(name) : nullptr);
        if (cached)
            decodePicture(name, cached->read(maxPictureBytes + 1));
        else
            startDownload(name);
    }
    QImageReader placeholder(QStringLiteral(":/images/loader@2x.gif"));
    return placeholder.read();
}

void ExtTextBrowser::showReport(const QString &html)
{
    setHtml(html);
    // The ranges are gathered first: changing a format merges fragments under the iterator.
    struct Range
    {
        int start;
        int length;
        QTextCharFormat format;
    };
    QVector<Range> ink;
    QTextDocument *text = document();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        bool ground = false;
        bool groundKnown = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!fragment.isValid() || format.isImageFormat() || hasBrush(format.background())
                || !format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            const QBrush brush = format.foreground();
            if (brush.style() != Qt::SolidPattern || brush.color() != QColor(Qt::black))
                continue;
            if (!groundKnown) {
                ground = onOwnGround(block);
                groundKnown = true;
            }
            if (ground)
                break;
            QTextCharFormat plain = format;
            plain.clearForeground();
            ink.append({ fragment.position(), fragment.length(), plain });
        }
    }
    if (ink.isEmpty())
        return;
    QTextCursor cursor(text);
    cursor.beginEditBlock();
    for (const Range &range : qAsConst(ink)) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(range.format);
    }
    cursor.endEditBlock();
}

void ExtTextBrowser::startDownload(const QUrl &url)
{
    if (!m_manager)
        return;
    QMutexLocker locker(&m_mutex);
    const QString text = url.toString();
    if (m_pendingDownloads.contains(text, Qt::CaseInsensitive))
        return;
    DebugLogger::instance()->write(QStringLiteral("Start download image: ") + loggedUrl(url));
    if (m_runningDownloads++ == 0)
        m_loadingNote->show();
    m_pendingDownloads.append(text);
    QNetworkRequest request(url);
    // Redirects are followed to where a picture may come from, but never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = m_manager->get(request);
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        const bool lessSafe =
            reply->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
        if (isWebPicture(target) && !lessSafe) {
            emit reply->redirectAllowed();
        } else {
            DebugLogger::instance()->write(QStringLiteral("Redirect not followed: ")
                                           + loggedUrl(target));
            reply->abort();
        }
    });
    // A picture that says or shows itself too large, or comes with an error status, is not waited
    // for.
    auto *reader = new ReplyReader(reply, BoundedRead(BoundedRead::Download, maxPictureBytes),
                                   ReplyReader::Keep, this);
    connect(reader, &ReplyReader::finished, this,
            [this, url, reader] { downloadFinished(url, reader); });
}

void ExtTextBrowser::downloadFinished(const QUrl &url, ReplyReader *reader)
{
    reader->deleteLater();
    QMutexLocker locker(&m_mutex);
    if (--m_runningDownloads <= 0) {
        m_runningDownloads = 0;
        m_loadingNote->hide();
    }
    // The picture belongs to the address the document asked for, also after a redirect.
    m_pendingDownloads.removeAll(url.toString());
    locker.unlock();
    if (reader->outcome() == ReplyReader::Complete) {
        decodePicture(url, reader->body());
    } else {
        showPicture(url, alertPicture());
        DebugLogger::instance()->write(
            QStringLiteral("Picture %1 not loaded: %2").arg(loggedUrl(url), reader->errorText()));
    }
    viewport()->update();
}

void ExtTextBrowser::showPicture(const QUrl &url, const QVariant &picture)
{
    document()->addResource(QTextDocument::ImageResource, url, picture);
    viewport()->update();
}

void ExtTextBrowser::decodePicture(const QUrl &url, const QByteArray &data)
{
    if (m_decoding.contains(url))
        return;
    m_decoding.insert(url);
    dropUnusedPictures();
    // The picture that this one replaces goes first.
    if (m_pictureBytes.contains(url))
        m_budget->release(m_pictureBytes.take(url));

    struct Decoded
    {
        QImage picture;
        QString error;
    };
    auto *watcher = new QFutureWatcher<Decoded>(this);
    connect(watcher, &QFutureWatcher<Decoded>::finished, this, [this, watcher, url] {
        const Decoded decoded = watcher->result();
        watcher->deleteLater();
        m_decoding.remove(url);
        if (decoded.picture.isNull()) {
            DebugLogger::instance()->write(
                QStringLiteral("Picture %1 not loaded: %2").arg(loggedUrl(url), decoded.error));
            showPicture(url, alertPicture());
            return;
        }
        m_pictureBytes.insert(url, decodedPictureBytes(decoded.picture.size(),
                                                       decoded.picture.format()));
        showPicture(url, decoded.picture);
    });
    // The task holds the budget itself: it may finish after the browser is gone.
    watcher->setFuture(QtConcurrent::run([data, budget = m_budget] {
        Decoded decoded;
        if (data.size() > maxPictureBytes)
            decoded.error = QStringLiteral("more than %1 bytes").arg(maxPictureBytes);
        else
            decoded.picture = readBoundedImage(data, &decoded.error, budget.get());
        return decoded;
    }));
}

void ExtTextBrowser::dropUnusedPictures()
{
    QSet<QUrl> shown;
    const QTextDocument *text = document();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                shown.insert(QUrl(fragment.charFormat().toImageFormat().name()));
        }
    }
    for (auto it = m_pictureBytes.begin(); it != m_pictureBytes.end();) {
        if (shown.contains(it.key())) {
            ++it;
            continue;
        }
        document()->addResource(QTextDocument::ImageResource, it.key(), QVariant());
        m_budget->release(it.value());
        it = m_pictureBytes.erase(it);
    }
}

void ExtTextBrowser::addMovie(const QUrl &url, const QString &fileName)
{
    auto *movie = new QMovie(fileName, QByteArray(), this);
    m_movies.insert(movie, url);
    connect(movie, &QMovie::frameChanged, this,
            [this, movie] { showPicture(m_movies.value(movie), movie->currentPixmap()); });
    movie->start();
}

QMap<QUrl, QVariant> ExtTextBrowser::documentImages(QTextEdit *editor)
{
    QMap<QUrl, QVariant> images;
    if (!editor)
        return images;
    QTextDocument *document = editor->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QUrl url(fragment.charFormat().toImageFormat().name());
            images.insert(url, document->resource(QTextDocument::ImageResource, url));
        }
    }
    return images;
}
