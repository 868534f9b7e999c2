#include "web/ui/sharehelper.h"

#include "core/debuglogger.h"
#include "widgets/dialogchooser.h"

namespace {

ShareHelper::Handler &handler()
{
    static ShareHelper::Handler installed;
    return installed;
}

} // namespace

ShareHelper::ShareHelper(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void ShareHelper::share(const QString &title, const QString &image, const QString &type, int kind)
{
    if (handler()) {
        handler()(this, title, image, type, kind);
        return;
    }
    writeDebugLog(QStringLiteral("Sharing is not available: %1 (kind %2) was not shared")
                      .arg(title)
                      .arg(kind));
    DialogChooser::current()->information(parentWidget(), tr("Share"),
                                          tr("Sharing is not available in this version."));
}

void ShareHelper::setHandler(Handler installed)
{
    handler() = std::move(installed);
}
