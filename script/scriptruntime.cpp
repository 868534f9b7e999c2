#include "script/scriptruntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {
QString &folderSetting()
{
    static QString folder;
    return folder;
}
} // namespace

QString ScriptRuntime::moduleFolder()
{
    const QString &folder = folderSetting();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void ScriptRuntime::setModuleFolder(const QString &folder)
{
    folderSetting() = folder;
}

std::unique_ptr<ScriptRuntime> ScriptRuntime::create(ScriptHost *host, QString *error)
{
    // Only the named file in the program's folder is loaded, never one found on a search path.
    // The library stays loaded: engines and their objects come from its code.
    QLibrary library(QDir(moduleFolder()).filePath(QStringLiteral(LUMIVEX_SCRIPT_MODULE)));
    auto create =
        reinterpret_cast<CreateScriptRuntimeFunction>(library.resolve(LUMIVEX_SCRIPT_ENTRY));
    if (!create) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    return std::unique_ptr<ScriptRuntime>(create(host));
}
