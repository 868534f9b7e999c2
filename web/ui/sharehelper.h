#pragma once

#include <QWidget>

#include <functional>

// Runs one share of a picture or document for the share buttons: the content is to be stored on
// the web service and its link handed on by the kind of share (0 Facebook, 1 Twitter,
// 2 Telegram, 3 e-mail, 4 link dialog). Never shown; its parent is the share button.
//
// Only the calls the share buttons make exist so far. The service side of sharing is not built
// yet: until it is, share() hands the call to the installed handler, and without one tells the
// user that sharing is not available.
class ShareHelper : public QWidget
{
    Q_OBJECT

public:
    using Handler = std::function<void(ShareHelper *helper, const QString &title,
                                       const QString &image, const QString &type, int kind)>;

    explicit ShareHelper(QWidget *parent);

    // Returns when the share has ended, including any dialog it showed.
    void share(const QString &title, const QString &image, const QString &type, int kind);

    // Takes the shares in place of the service (an empty handler restores the default).
    static void setHandler(Handler handler);
};
