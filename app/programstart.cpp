#include "programstart.h"

#include "core/debuglogger.h"
#include "appenginewidgets.h"
#include "fatalsignalreport.h"
#include "singleinstance.h"
#include "windowsmodule.h"
#include "core/textutils.h"
#include "mainwindow/mainwindow.h"
#include "lists/exptypesmodel.h"
#include "web/loginmanager.h"
#include "web/ui/logindialog.h"
#include "widgets/dialogchooser.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

// Noted in the log once the engine has opened it.
QString &pendingStartNote()
{
    static QString note;
    return note;
}

} // namespace

int ProgramStart::run(int &argc, char **argv, const QString &instanceId)
{
    FatalSignalReport::install(AppEngine::productName());
    AppEngine::applyStartupSettings();
    SingleInstance instance(instanceId, argc, argv);
    const QString message = startMessage(arguments(argc, argv));
    // A program that already runs takes over this start; nothing of ours is created here, and
    // the running program notes the start in its log.
    if (instance.sendMessage(message, startMessageTimeout)) {
        const qint64 pid = instance.primaryProcessId();
        reportEarlyEnd(pid > 0 ? QStringLiteral("%1 is already running (process %2): this start "
                                                "was handed over to it")
                                     .arg(AppEngine::productName())
                                     .arg(pid)
                               : QStringLiteral("%1 is already running: this start was handed "
                                                "over to it")
                                     .arg(AppEngine::productName()),
                       false);
        return 0;
    }
    if (!instance.aloneReason().isEmpty()) {
        const QString note =
            QStringLiteral("%1 runs alone: it neither hands over to a running %1 nor takes later "
                           "starts, since the user has no private runtime folder: %2")
                .arg(AppEngine::productName(), instance.aloneReason());
        std::fprintf(stderr, "%s\n", qPrintable(note));
        pendingStartNote() = note;
    } else if (!instance.isPrimary()) {
        const QString note =
            QStringLiteral("Another %1 (process %2) holds the single-instance lock but did not "
                           "answer within %3 ms: later starts cannot reach this one")
                .arg(AppEngine::productName())
                .arg(instance.primaryProcessId())
                .arg(startMessageTimeout);
        std::fprintf(stderr, "%s\n", qPrintable(note));
        pendingStartNote() = note;
    }
    return runLoginLoop(instance, message);
}

void ProgramStart::reportEarlyEnd(const QString &reason, bool inLog)
{
    std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
    std::fflush(stderr);
    if (inLog)
        writeDebugLog(reason);
}

QStringList ProgramStart::arguments(int argc, char **argv)
{
    QStringList list;
    for (int i = 1; i < argc; ++i)
        list.append(QString::fromUtf8(argv[i]));
    return list;
}

QString ProgramStart::startMessage(const QStringList &arguments)
{
    return arguments.join(MainWindow::messageSeparator());
}

bool ProgramStart::continueDespiteLowDiskSpace()
{
    const AppEngineWidgets *engine = AppEngineWidgets::instance();
    QMessageBox box(QMessageBox::Critical,
                    QApplication::translate("QApplication", "Not enough free disk space"),
                    QApplication::translate("QApplication",
                                            "%1 requires additional free space. Please free up "
                                            "more disk space by deleting old or unnecessary "
                                            "files.\n\nFree space %2 (%3)")
                        .arg(AppEngine::productName(), formatByteSize(engine->freeDiskSpace()),
                             formatByteSize(engine->totalDiskSpace())),
                    QMessageBox::Abort | QMessageBox::Ignore);
    box.setDefaultButton(QMessageBox::Abort);
    return box.exec() != QMessageBox::Abort;
}

WindowsModule *ProgramStart::windowsOrWarning(QWidget *parent)
{
    QString error;
    WindowsModule *windows = WindowsModule::instance(&error);
    if (!windows) {
        writeDebugLog(error);
        DialogChooser::current()->warning(parent, AppEngine::productName(), error);
    }
    return windows;
}

void ProgramStart::installLoginWindowFactories()
{
    // Both come from the windows module, which loads on the first call.
    LoginDialog::setDeviceConfigFactory([]() -> QWidget * {
        WindowsModule *windows = windowsOrWarning(nullptr);
        return windows ? windows->createDeviceConfigForm() : nullptr;
    });
    // "Work offline": the New experiment dialog.
    LoginDialog::setOfflineWindowFactory([](QWidget *parent) -> QDialog * {
        WindowsModule *windows = windowsOrWarning(parent);
        return windows ? windows->createOfflineWindow(parent) : nullptr;
    });
}

int ProgramStart::runLoginLoop(SingleInstance &instance, const QString &startMessage)
{
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    if (!pendingStartNote().isEmpty()) {
        writeDebugLog(pendingStartNote());
        pendingStartNote().clear();
    }
    // Later starts hand over to this run; each is noted in the log.
    QObject startsLog;
    QObject::connect(
        &instance, &SingleInstance::messageReceived, &startsLog, [](const QString &message) {
            const QStringList parts =
                message.split(MainWindow::messageSeparator(), Qt::SkipEmptyParts);
            writeDebugLog(parts.isEmpty() ? QStringLiteral("A later start was handed over")
                                          : QStringLiteral("A later start was handed over: %1")
                                                .arg(parts.join(QLatin1Char(' '))));
        });

    // Abort leaves at once: the engine's shutdown does not run on this path.
    if (engine->isNoFreeDiskSpace() && !continueDespiteLowDiskSpace()) {
        instance.release();
        reportEarlyEnd(QStringLiteral("%1 ends: not enough free disk space (%2 free of %3), and "
                                      "the user chose Abort")
                           .arg(AppEngine::productName(), formatByteSize(engine->freeDiskSpace()),
                                formatByteSize(engine->totalDiskSpace())),
                       true);
        return -1;
    }

    installLoginWindowFactories();
    for (;;) {
        // While only the login window is open, a later start just raises it.
        auto login = std::make_unique<LoginDialog>();
        instance.setActivationWindow(login.get(), true);
        if (login->exec() == QDialog::Rejected) {
            login.reset();
            // A start made from now on must not hand over to a program that is ending.
            instance.release();
            AppEngineWidgets::destroyInstance();
            return 0;
        }

        // The account's scan options decide which experiment types are offered.
        ExpTypesModel::instance()->reload();
        WindowsModule *windows = windowsOrWarning(login.get());
        if (!windows) {
            login.reset();
            instance.release();
            reportEarlyEnd(QStringLiteral("%1 ends: its main window cannot open")
                               .arg(AppEngine::productName()),
                           true);
            AppEngineWidgets::destroyInstance();
            return 1;
        }
        // The login window is done with: its widgets and pictures need not stay in memory
        // beside the main window's.
        login.reset();
        const int result = windows->runMainWindow(instance, startMessage);

        if (result != MainWindow::logOutExitCode) {
            instance.release();
            AppEngineWidgets::destroyInstance();
            return result;
        }
        windows->endSession();
        // Logging out forgets the remembered password.
        LoginManager::forgetRemembered();
    }
}
