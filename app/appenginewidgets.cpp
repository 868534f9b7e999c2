#include "appenginewidgets.h"

#include "windowsmodule.h"

#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "core/ui/thememanager.h"
#include "data/iconsource.h"
#include "widgets/screenfit.h"
#include "widgets/toolbaricons.h"

#include <QKeySequence>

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

    // Every window opens on a screen that exists and inside its available area.
    ScreenFit::install();

    setLargeToolBarIcons(AppConfig::instance()->boolValue(QLatin1String(kLargeIconsKey), false));
    connect(ToolBarIconsNotifier::instance(), &ToolBarIconsNotifier::largeChanged, this,
            &AppEngineWidgets::largeIconsChanged);
    // The choice is kept as it is made (and again at the end), not only at a clean exit.
    connect(ToolBarIconsNotifier::instance(), &ToolBarIconsNotifier::largeChanged, this,
            [](bool large) {
                AppConfig::instance()->setValue(QLatin1String(kLargeIconsKey), large);
            });

    // The windows module loads when its windows are first needed, unless the program links it
    // in. With debug information F5 opens the style sheet editor anywhere in the program, the
    // login window included, so the module loads at once.
    if (WindowsModule::loaded() || isDebug()) {
        QString error;
        WindowsModule *windows = WindowsModule::instance(&error);
        if (!windows)
            writeDebugLog(error);
        else if (isDebug())
            windows->installStyleSheetEditor(QKeySequence(Qt::Key_F5));
    }
}

AppEngineWidgets::~AppEngineWidgets()
{
    WindowsModule::stopWidgetsOfStarted();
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
