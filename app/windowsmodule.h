#pragma once

#include <QString>

class QDialog;
class QKeySequence;
class QWidget;
class SingleInstance;

// The windows that open after the login, and those the login window opens besides itself (the
// device configuration, the offline New experiment dialog), live in a module of their own
// ("LumivexWindows" beside the program), loaded when one of them is first needed: the login
// window appears without waiting for the libraries and the code of all the others. A program or
// a test that links these windows in installs them with install() instead.
class WindowsModule
{
public:
    virtual ~WindowsModule() = default;

    // The module's file name, as QLibrary takes it, and its entry, resolved by name.
    static QString fileName();
    static const char *entryName();

    // The module, loaded and started on the first call; null with the reason in *error when its
    // file or its entry is missing. Later calls give the same result without trying again.
    static WindowsModule *instance(QString *error = nullptr);
    // The module when it has been installed or loaded, else null; loads nothing.
    static WindowsModule *loaded();
    // Makes module the one instance() gives (a program or test that links the windows in); null
    // makes the next instance() load the module file again.
    static void install(WindowsModule *module);
    // The folder the module is loaded from: the program's folder unless set.
    static void setModuleFolder(const QString &folder);
    static QString moduleFolder();

    // The engine's end: the widget side first (the windows' shared state, F5's editor), then the
    // rest (the device thread, the compare list, the value cache). Nothing when never started.
    static void stopWidgetsOfStarted();
    static void stopStarted();

    // What the module sets up once for the whole program: the result window of each experiment
    // type, the relay's address for the devices, the experiments' item mode.
    virtual void start() = 0;
    // F5 (with debug information) opens the style sheet editor anywhere in the program.
    virtual void installStyleSheetEditor(const QKeySequence &key) = 0;
    // Opens the main window for the logged-in account, runs the event loop until it ends and
    // returns its exit code; later starts hand their messages to the window meanwhile.
    virtual int runMainWindow(SingleInstance &instance, const QString &startMessage) = 0;
    // The windows the login window opens: the device configuration (without parent) and the
    // offline New experiment dialog, modal over the login window.
    virtual QWidget *createDeviceConfigForm() = 0;
    virtual QDialog *createOfflineWindow(QWidget *parent) = 0;
    // After a log-out: the compare list of the ended session is emptied.
    virtual void endSession() = 0;

protected:
    virtual void stopWidgets() = 0;
    virtual void stop() = 0;
};

// The module's entry: the module object, owned by the module.
using WindowsModuleEntry = WindowsModule *(*)();
