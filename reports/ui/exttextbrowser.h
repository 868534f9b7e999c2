#pragma once

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

#include <memory>

class InformationLabel;
class PictureBudget;
class QMovie;
class QNetworkAccessManager;
class QTextEdit;
class ReplyReader;

// A read-only HTML view whose pictures may live on web servers: http(s) pictures are fetched
// through the access manager (and its disk cache) while a placeholder and a "Loading images..."
// note show, and decoded on Qt's thread pool, never on the GUI thread. Nothing else is loaded
// but the program's own resources: no local file, whatever the document names. Links open in
// the system's browser when asked to, and only web links.
class ExtTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    // A picture larger than this many bytes, or wider or higher than maxPictureSide, is refused.
    static constexpr qint64 maxPictureBytes = 16 * 1024 * 1024;
    static constexpr int maxPictureSide = 4096;
    // The pictures of the document shown take at most this many bytes once decoded, together; one
    // that would take more is refused like a picture that cannot be had. A product picture of a
    // report is a few hundred pixels a side (300 x 200 take 234 KiB), and one picture at the
    // side limit still fits.
    static constexpr qint64 maxDocumentPictureBytes = qint64(64) * 1024 * 1024;

    explicit ExtTextBrowser(QNetworkAccessManager *manager, QWidget *parent = nullptr);
    ~ExtTextBrowser() override;

    void setOpenLinksExternally(bool external);
    bool openLinksExternally() const { return m_openLinksExternally; }
    // Animates the document's picture under the URL with a movie file.
    void addMovie(const QUrl &url, const QString &fileName);

    QVariant loadResource(int type, const QUrl &name) override;

    // Shows a report written for paper. Its text is in the printer's black, which on screen is the
    // view's own text colour, so that the page follows the theme as every other view does; text on
    // a ground of its own (a coloured table cell, a highlighted run) keeps its black there, and
    // every other colour stays. Printed or saved, the page is the report as written: text without a
    // colour of its own prints black.
    void showReport(const QString &html);

    // Every picture of the editor's document, by its URL.
    static QMap<QUrl, QVariant> documentImages(QTextEdit *editor);

    // The note shown while pictures are downloaded.
    InformationLabel *loadingNote() const { return m_loadingNote; }

private:
    void startDownload(const QUrl &url);
    void downloadFinished(const QUrl &url, ReplyReader *reader);
    void showPicture(const QUrl &url, const QVariant &picture);
    // Decodes the picture's data on the thread pool and then shows it, or the alert picture.
    void decodePicture(const QUrl &url, const QByteArray &data);
    // Drops the pictures that the browser put into the document but the document no longer
    // shows, and gives their share of the budget back.
    void dropUnusedPictures();

    QHash<QMovie *, QUrl> m_movies;
    // The decoded pictures that the browser put into its document, with their bytes, and those
    // being decoded. Both claim from the budget, which decodings on the pool share.
    std::shared_ptr<PictureBudget> m_budget;
    QHash<QUrl, qint64> m_pictureBytes;
    QSet<QUrl> m_decoding;
    QMutex m_mutex;
    QNetworkAccessManager *m_manager;
    QStringList m_pendingDownloads;
    int m_runningDownloads = 0;
    InformationLabel *m_loadingNote;
    bool m_openLinksExternally = false;
};
