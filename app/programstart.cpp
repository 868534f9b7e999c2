#include "programstart.h"

#include "core/debuglogger.h"
#include "appenginewidgets.h"
#include "singleinstance.h"
#include "compare/compare.h"
#include "core/textutils.h"
#include "devicecontrol/ui/deviceconfigform.h"
#include "mainwindow/mainwindow.h"
#include "web/loginmanager.h"
#include "web/ui/logindialog.h"
#include "web/userdata.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

int ProgramStart::run(int &argc, char **argv, const QString &instanceId)
{
    AppEngine::applyStartupSettings();
    SingleInstance instance(instanceId, argc, argv);
    const QString message = startMessage(arguments(argc, argv));
    // A program that already runs takes over this start; nothing of ours is created here.
    if (instance.sendMessage(message, startMessageTimeout))
        return 0;
    return runLoginLoop(instance, message);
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

void ProgramStart::installLoginWindowFactories()
{
    // Without parent: it stays open whatever the login window does.
    LoginDialog::setDeviceConfigFactory([] { return new DeviceConfigForm; });
}

int ProgramStart::runLoginLoop(SingleInstance &instance, const QString &startMessage)
{
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    // Abort leaves at once: the engine's shutdown does not run on this path.
    if (engine->isNoFreeDiskSpace() && !continueDespiteLowDiskSpace())
        return -1;

    installLoginWindowFactories();
    for (;;) {
        // While only the login window is open, a later start just raises it.
        auto login = std::make_unique<LoginDialog>();
        instance.setActivationWindow(login.get(), true);
        if (login->exec() == QDialog::Rejected) {
            login.reset();
            AppEngineWidgets::destroyInstance();
            return 0;
        }

        auto window = std::make_unique<MainWindow>();
        window->handleMessage(startMessage);
        window->show();
        writeDebugLog(
            QStringLiteral("Main window opened for %1").arg(UserData::instance()->login()));
        QObject::connect(&instance, &SingleInstance::messageReceived, window.get(),
                         &MainWindow::handleMessage);
        instance.setActivationWindow(window.get(), false);
        QObject::connect(window.get(), &MainWindow::needToShow, &instance,
                         &SingleInstance::activateWindow);

        const int result = QApplication::exec();
        window.reset();
        login.reset();

        if (result != MainWindow::logOutExitCode) {
            AppEngineWidgets::destroyInstance();
            return result;
        }
        Compare::instance()->clear();
        // Logging out forgets the remembered password.
        LoginManager::forgetRemembered();
    }
}
