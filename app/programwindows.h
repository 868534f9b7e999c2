#pragma once

#include "app/windowsmodule.h"

#include <QPointer>

class StyleDebug;

// The windows module's side of the program: everything the program reaches only after the login
// or from the login window's extra windows. The module file's entry hands out module(); a program
// or test that links it in installs module() with WindowsModule::install.
class ProgramWindows : public WindowsModule
{
public:
    static ProgramWindows *module();

    void start() override;
    void installStyleSheetEditor(const QKeySequence &key) override;
    int runMainWindow(SingleInstance &instance, const QString &startMessage) override;
    QWidget *createDeviceConfigForm() override;
    QDialog *createOfflineWindow(QWidget *parent) override;
    void endSession() override;

protected:
    void stopWidgets() override;
    void stop() override;

private:
    ProgramWindows() = default;

    // Belongs to the application object; removed with the engine's widget side.
    QPointer<StyleDebug> m_styleDebug;
};
