/*
 * Runs a share either through an installed Handler or through the web service. For e-mail it first
 * asks for the address and checks it. It then stores the content with RPCWorker's sharePut, which
 * yields the public link. Last it opens the social page, confirms the e-mail or shows the link
 * dialog. The static handler is shared by every ShareHelper.
 */
#include "web/ui/sharehelper.h"

#include "core/appconfig.h"
#include "core/textutils.h"
#include "web/rpcworker.h"
#include "web/ui/sharelinkdialog.h"
#include "widgets/dialogchooser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <memory>

namespace {

// Each party's public web site unless the settings name another host.
QString host(const char *key, const char *fallback)
{
    // Returns the setting's value when it is present, otherwise the fallback host.
    return AppConfig::instance()->stringValue(QLatin1String(key), QLatin1String(fallback));
}

// Every byte but letters, digits and "-._~" as %XX, so that the link cannot change the page's
// own query.
QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

ShareHelper::ShareHelper(QWidget *parent)
    : QWidget(parent)
    , m_worker(new RPCWorker(this))
{ }

ShareHelper::~ShareHelper() = default;

QString ShareHelper::sharePageUrl(ShareKind kind, const QString &link, const QString &title)
{
    switch (kind) {
    case ShareFacebook:
        return QStringLiteral("https://%1/sharer/sharer.php?u=%2")
            .arg(host("share/facebookHost", "www.facebook.com"), encoded(link));
    case ShareTwitter:
        return QStringLiteral("https://%1/intent/tweet?url=%2")
            .arg(host("share/twitterHost", "twitter.com"), encoded(link));
    case ShareTelegram:
        return QStringLiteral("https://%1/share/url?url=%2&text=%3")
            .arg(host("share/telegramHost", "t.me"), encoded(link), encoded(title));
    default:
        return QString();
    }
}

namespace {
ShareHelper::Handler &installedHandler()
{
    // One function-local handler for the whole program, made on first use and empty until
    // setHandler installs one.
    static ShareHelper::Handler handler;
    return handler;
}
} // namespace

void ShareHelper::setHandler(Handler handler)
{
    installedHandler() = std::move(handler);
}

void ShareHelper::share(const QString &title, const QString &image, const QString &type,
                        ShareKind kind)
{
    // An installed handler takes over the whole share, including the e-mail prompt and the service
    // call.
    if (installedHandler()) {
        installedHandler()(this, title, image, type, kind);
        return;
    }
    DialogChooser *dialogs = DialogChooser::current();
    QString email;
    if (kind == ShareEmail) {
        email = dialogs
                    ->textInput(this, tr("Please enter email address"),
                                tr("Please enter recipient email address."))
                    .trimmed();
        // Cancelling, or entering only blanks, ends the share without a message.
        if (email.isEmpty())
            return;
        if (!isValidEmail(email)) {
            dialogs->critical(this, windowTitle(), tr("Invalid email address."));
            return;
        }
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget *button = parentWidget();
    if (button)
        button->setEnabled(false);
    QString link;
    // The link comes back through the reference; the share button stays disabled and the wait
    // cursor shows until the call returns.
    const bool stored = m_worker->sharePut(title, image, email, type, link);
    if (button)
        button->setEnabled(true);
    // On failure the cursor is restored and nothing is opened.
    if (!stored) {
        dialogs->critical(this, windowTitle(), tr("Error sharing."));
        QApplication::restoreOverrideCursor();
        return;
    }
    QApplication::restoreOverrideCursor();

    switch (kind) {
    case ShareFacebook:
    case ShareTwitter:
    case ShareTelegram:
        QDesktopServices::openUrl(QUrl(sharePageUrl(kind, link, title), QUrl::TolerantMode));
        break;
    case ShareEmail:
        dialogs->information(this, windowTitle(), tr("Message sent."));
        break;
    case ShareLink: {
        // The dialog has no parent; the unique_ptr deletes it once exec returns.
        auto dialog = std::make_unique<ShareLinkDialog>(link);
        dialog->setWindowTitle(title);
        dialog->exec();
        break;
    }
    }
}
