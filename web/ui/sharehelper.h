#pragma once

#include <QWidget>

#include <functional>

class RPCWorker;

// The kinds of a share: a social site's share page (Facebook, Twitter, Telegram), an e-mail that
// the web service sends, or the link dialog with its QR code.
enum ShareKind {
    ShareFacebook = 0,
    ShareTwitter = 1,
    ShareTelegram = 2,
    ShareEmail = 3,
    ShareLink = 4
};

// Runs one share of a picture or document: stores it on the web service, which answers with a
// public link, then hands the link on by the kind. Never shown itself; its parent is the share
// button, disabled while the service is asked. The share pages' hosts are the settings
// "share/facebookHost", "share/twitterHost" and "share/telegramHost".
class ShareHelper : public QWidget
{
    Q_OBJECT

public:
    explicit ShareHelper(QWidget *parent = nullptr);
    ~ShareHelper() override;

    // The image is the content as text (Base64 of a PNG picture or a PDF document), the type
    // empty for pictures and "pdf" for documents. Returns when the share is over, including any
    // dialog it showed.
    void share(const QString &title, const QString &image, const QString &type, ShareKind kind);

    // Takes the shares in place of the service, as tests of the share buttons do (an empty
    // handler restores the service).
    using Handler = std::function<void(ShareHelper *helper, const QString &title,
                                       const QString &image, const QString &type, ShareKind kind)>;
    static void setHandler(Handler handler);

    // The share page of a social-site kind for a link and title; empty for the other kinds.
    static QString sharePageUrl(ShareKind kind, const QString &link, const QString &title);

private:
    RPCWorker *m_worker;
};
