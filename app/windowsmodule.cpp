/*
 * Keeps one process-wide record of the windows module: the object, whether loading was tried,
 * whether it was started, the load error and an optional folder. instance() loads the library from
 * moduleFolder() at most once, calls its resolved entry for the object, and starts it on the first
 * call that finds one. install() puts a linked-in module in place and clears the started flag. The
 * stop functions act only on a started module; stopStarted() clears that flag, so
 * stopWidgetsOfStarted() must come first.
 */
#include "app/windowsmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

struct ModuleState
{
    WindowsModule *module = nullptr;
    bool tried = false;
    bool started = false;
    QString error;
    QString folder;
};

ModuleState &state()
{
    static ModuleState s;
    return s;
}

} // namespace

QString WindowsModule::fileName()
{
    return QStringLiteral("LumivexWindows");
}

const char *WindowsModule::entryName()
{
    return "lumivexWindowsModule";
}

QString WindowsModule::moduleFolder()
{
    const QString &folder = state().folder;
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void WindowsModule::setModuleFolder(const QString &folder)
{
    state().folder = folder;
}

void WindowsModule::install(WindowsModule *module)
{
    ModuleState &s = state();
    s.module = module;
    // Installing null leaves tried false, so the next instance() tries the file again.
    s.tried = module != nullptr;
    s.started = false;
    s.error.clear();
}

WindowsModule *WindowsModule::loaded()
{
    return state().module;
}

WindowsModule *WindowsModule::instance(QString *error)
{
    ModuleState &s = state();
    // Tried is set before loading, so a failure is not retried; later calls get the stored error.
    if (!s.tried) {
        s.tried = true;
        // Only the named file in the program's folder is loaded, never one found on a search
        // path. It stays loaded: the windows come from its code until the program ends.
        QLibrary library(QDir(moduleFolder()).filePath(fileName()));
        const auto entry = reinterpret_cast<WindowsModuleEntry>(library.resolve(entryName()));
        if (entry)
            s.module = entry();
        else
            s.error = QCoreApplication::translate("WindowsModule",
                                                  "The program's windows (the module %1 beside "
                                                  "the program) could not be loaded: %2")
                          .arg(fileName(), library.errorString());
    }
    if (!s.module) {
        if (error)
            *error = s.error;
        return nullptr;
    }
    if (!s.started) {
        // Set before start() so a nested instance() call does not start the module twice.
        s.started = true;
        s.module->start();
    }
    return s.module;
}

void WindowsModule::stopWidgetsOfStarted()
{
    const ModuleState &s = state();
    if (s.module && s.started)
        s.module->stopWidgets();
}

void WindowsModule::stopStarted()
{
    ModuleState &s = state();
    if (s.module && s.started) {
        s.started = false;
        s.module->stop();
    }
}
