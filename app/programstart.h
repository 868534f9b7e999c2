#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class SingleInstance;
class WindowsModule;

// The program's run from start to exit code: one instance per user, the engine's start-up, the
// low-disk warning and the login loop. The program's entry only calls run(). A run that ends
// before its login window says why, in one line on standard error and in the debug log.
class ProgramStart
{
public:
    static constexpr int startMessageTimeout = 5000;

    // The whole run under the single-instance id; argc and argv as main() received them.
    static int run(int &argc, char **argv, const QString &instanceId);

    // The arguments after the program path, each decoded from UTF-8.
    static QStringList arguments(int argc, char **argv);
    // The arguments joined with the message separator; empty without arguments.
    static QString startMessage(const QStringList &arguments);

    // From the engine's start-up to the exit code, in the instance that runs first.
    static int runLoginLoop(SingleInstance &instance, const QString &startMessage);
    // Gives the login window the windows it opens itself: the device configuration that the
    // service access code opens, and the offline New experiment dialog.
    static void installLoginWindowFactories();

    // Says on standard error why the program ends before its window; with inLog also in the
    // debug log, which a start that hands over to a running program does not open.
    static void reportEarlyEnd(const QString &reason, bool inLog);

private:
    static bool continueDespiteLowDiskSpace();
    // The windows module, or null after a warning over parent that says why it cannot load.
    static WindowsModule *windowsOrWarning(QWidget *parent);
};
