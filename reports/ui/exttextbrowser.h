#pragma once

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

class InformationLabel;
class QMovie;
class QNetworkAccessManager;
class QTextEdit;

// A read-only HTML view whose pictures may live on web servers: http(s) pictures are fetched
// through the access manager (and its disk cache) while a placeholder and a "Loading images..."
// note show. Nothing else is loaded but the program's own resources: no local file, whatever
// the document names. Links open in the system's browser when asked to, and only web links.
class ExtTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    // A picture larger than this many bytes, or wider or higher than maxPictureSide, is refused.
    static constexpr qint64 maxPictureBytes = 16 * 1024 * 1024;
    static constexpr int maxPictureSide = 4096;

    explicit ExtTextBrowser(QNetworkAccessManager *manager, QWidget *parent = nullptr);
    ~ExtTextBrowser() override;

    void setOpenLinksExternally(bool external);
    bool openLinksExternally() const { return m_openLinksExternally; }
    // Animates the document's picture under the URL with a movie file.
    void addMovie(const QUrl &url, const QString &fileName);

    QVariant loadResource(int type, const QUrl &name) override;

    // Every picture of the editor's document, by its URL.
    static QMap<QUrl, QVariant> documentImages(QTextEdit *editor);

    // The note shown while pictures are downloaded.
    InformationLabel *loadingNote() const { return m_loadingNote; }

public slots:
    void downloadFinished();

private:
    void startDownload(const QUrl &url);
    void showPicture(const QUrl &url, const QVariant &picture);
    static QImage decodePicture(const QByteArray &data);

    QHash<QMovie *, QUrl> m_movies;
    QMutex m_mutex;
    QNetworkAccessManager *m_manager;
    QStringList m_pendingDownloads;
    int m_runningDownloads = 0;
    InformationLabel *m_loadingNote;
    bool m_openLinksExternally = false;
};
