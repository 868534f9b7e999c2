/*
 * Builds the share tool button and runs a share. The constructor fills a menu with one action per
 * target, each carrying its ShareKind as int data and each triggering share(). share() recovers
 * the kind from the sending action and asks the stored share-data function for the title, content
 * and type. It then hands them to a ShareHelper while an overlay covers the native window; the
 * helper and then the overlay are destroyed when share() returns.
 */
#include "reports/ui/sharebutton.h"

#include "core/iconcache.h"
#include "web/ui/sharehelper.h"
#include "widgets/guihelpers.h"
#include "widgets/overlaywidget.h"

#include <QAction>
#include <QMenu>

#include <memory>

ShareButton::ShareButton(QWidget *parent, ShareData shareData)
    : QToolButton(parent)
    , m_shareData(std::move(shareData))
{
    // With InstantPopup a click anywhere on the button opens the menu at once, so the button has
    // no action of its own.
    setPopupMode(QToolButton::InstantPopup);
    setIcon(IconCache::icon(QStringLiteral(":/images/icons/share-variant.svg")));
    setIconSize(QSize(24, 24));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setToolTip(tr("Share picture"));

    auto *menu = new QMenu(this);
    const struct
    {
        QString text;
        const char *icon;
        ShareKind kind;
    } targets[] = { { QStringLiteral("Facebook"), "facebook.svg", ShareFacebook },
                    { QStringLiteral("Twitter"), "twitter.svg", ShareTwitter },
                    { QStringLiteral("Telegram"), "telegram.svg", ShareTelegram },
                    { tr("Link"), "link.svg", ShareLink } };
    for (const auto &target : targets) {
        QAction *action = menu->addAction(
            IconCache::icon(QStringLiteral(":/images/icons/") + QLatin1String(target.icon)),
            target.text);
        // An empty key sequence leaves the menu entries without any keyboard shortcut.
        action->setShortcut(QKeySequence());
        // The kind travels as an int in the action's data and share() casts it back, so each
        // ShareKind value must survive that round trip.
        action->setData(int(target.kind));
        connect(action, &QAction::triggered, this, &ShareButton::share);
    }
    setMenu(menu);
}

void ShareButton::share()
{
    auto *action = qobject_cast<QAction *>(sender());
    // Only actions of this button's own menu are accepted; any other sender, or a direct call with
    // no sender, does nothing.
    if (!action || !menu() || !menu()->actions().contains(action))
        return;
    const auto kind = ShareKind(action->data().toInt());
    if (!m_shareData)
        return;
    QString title;
    QString content;
    QString type;
    m_shareData(title, content, type);
    // Nothing to share: the window could not make the content (and has said why).
    if (content.isEmpty())
        return;

    std::unique_ptr<OverlayWidget> overlay;
    // Without a native window no overlay is made, but the share still runs.
    if (QWidget *window = nativeWindowWidget(parentWidget())) {
        overlay = std::make_unique<OverlayWidget>(window);
        overlay->setAlpha(196);
        overlay->setBgColor(Qt::white);
        overlay->setIcon(IconCache::icon(QStringLiteral(":/images/icons/cloud-upload.svg")));
        overlay->setClickable(true);
        overlay->show();
    }
    auto helper = std::make_unique<ShareHelper>(this);
    helper->share(title, content, type, kind);
    // The helper goes first, then the overlay, so the window stays covered until the helper is
    // gone.
    helper.reset();
    overlay.reset();
}
