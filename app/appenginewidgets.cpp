#include "appenginewidgets.h"

#include "app/offlineexpeditordialog.h"
#include "core/appconfig.h"
#include "core/ui/thememanager.h"
#include "data/iconsource.h"
#include "reports/ui/styledebug.h"
#include "results/resultwindows.h"
#include "widgets/toolbaricons.h"

namespace {

AppEngineWidgets *s_engine = nullptr;

const char kLargeIconsKey[] = "theme/largeicons";

} // namespace

AppEngineWidgets *AppEngineWidgets::instance()
{
    if (!s_engine)
        s_engine = new AppEngineWidgets;
    return s_engine;
}

void AppEngineWidgets::destroyInstance()
{
    delete s_engine;
    s_engine = nullptr;
}

AppEngineWidgets::AppEngineWidgets()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));

    IconSource::registerExperimentTypeIcons();

    setLargeToolBarIcons(AppConfig::instance()->boolValue(QLatin1String(kLargeIconsKey), false));
    connect(ToolBarIconsNotifier::instance(), &ToolBarIconsNotifier::largeChanged, this,
            &AppEngineWidgets::largeIconsChanged);

    // Stored experiments open in the result window of their type, in the lists and on their own.
    installResultWindows();
    // Edit on the Upload page opens the offline experiment's finger images.
    OfflineExpEditorDialog::install();

    // With debug information F5 opens the style sheet editor anywhere in the program.
    if (isDebug())
        m_styleDebug = StyleDebug::install(QKeySequence(Qt::Key_F5));
}

AppEngineWidgets::~AppEngineWidgets()
{
    delete m_styleDebug;
    uninstallResultWindows();
    OfflineExpEditorDialog::uninstall();
    AppConfig::instance()->setValue(QLatin1String(kLargeIconsKey), largeToolBarIcons());
    ThemeManager::destroyInstance();
}

bool AppEngineWidgets::largeIcons() const
{
    return largeToolBarIcons();
}

void AppEngineWidgets::setLargeIcons(bool on)
{
    setLargeToolBarIcons(on);
}

QSize AppEngineWidgets::toolbarIconSize() const
{
    return toolBarIconSize();
}
