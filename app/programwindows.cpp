#include "app/programwindows.h"

#include "app/offlineexpeditordialog.h"
#include "app/singleinstance.h"
#include "compare/compare.h"
#include "core/debuglogger.h"
#include "data/datafile.h"
#include "device/zovhardwareweb.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ui/deviceconfigform.h"
#include "mainwindow/mainwindow.h"
#include "reports/ui/styledebug.h"
#include "results/resultwindows.h"
#include "scan/ui/newexperimentwindow.h"
#include "views/experimentpropertycache.h"
#include "web/networkmanager.h"
#include "web/userdata.h"

#include <QApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

#include <memory>

namespace {

// The relay transport asks for its address on the device thread, while the service endpoints live
// on this one and are rebuilt when the server changes: the address is copied under a lock.
QMutex relayUrlLock;
QUrl relayUrl;
QMetaObject::Connection relayUrlFollower;

void followServiceRelay()
{
    NetworkManager *endpoints = NetworkManager::instance();
    const auto copy = [endpoints] {
        QMutexLocker locker(&relayUrlLock);
        relayUrl = endpoints->webSocketUrl();
    };
    copy();
    QObject::disconnect(relayUrlFollower);
    relayUrlFollower = QObject::connect(endpoints, &NetworkManager::urlsChanged, endpoints, copy);
    ZovHardwareWeb::setUrlSource([] {
        QMutexLocker locker(&relayUrlLock);
        return relayUrl;
    });
}

} // namespace

ProgramWindows *ProgramWindows::module()
{
    static ProgramWindows windows;
    return &windows;
}

void ProgramWindows::start()
{
    // Whether one-finger series are items is the account's word; the experiments ask through this.
    DataFile::setItemModeQuery([] {
        return UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                     QStringLiteral("one_finger_not_finger"));
    });
    followServiceRelay();
    // Stored experiments open in the result window of their type, in the lists and on their own.
    installResultWindows();
    // Edit on the Upload page opens the offline experiment's finger images.
    OfflineExpEditorDialog::install();
}

void ProgramWindows::installStyleSheetEditor(const QKeySequence &key)
{
    if (!m_styleDebug)
        m_styleDebug = StyleDebug::install(key);
}

int ProgramWindows::runMainWindow(SingleInstance &instance, const QString &startMessage)
{
    auto window = std::make_unique<MainWindow>();
    window->handleMessage(startMessage);
    window->show();
    writeDebugLog(QStringLiteral("Main window opened for %1").arg(UserData::instance()->login()));
    QObject::connect(&instance, &SingleInstance::messageReceived, window.get(),
                     &MainWindow::handleMessage);
    instance.setActivationWindow(window.get(), false);
    QObject::connect(window.get(), &MainWindow::needToShow, &instance,
                     &SingleInstance::activateWindow);
    return QApplication::exec();
}

QWidget *ProgramWindows::createDeviceConfigForm()
{
    // Without parent: it stays open whatever the login window does.
    return new DeviceConfigForm;
}

QDialog *ProgramWindows::createOfflineWindow(QWidget *parent)
{
    // Modal over the login window; it deletes itself.
    return new NewExperimentWindow(parent);
}

void ProgramWindows::endSession()
{
    Compare::instance()->clear();
}

void ProgramWindows::stopWidgets()
{
    delete m_styleDebug;
    uninstallResultWindows();
    OfflineExpEditorDialog::uninstall();
}

void ProgramWindows::stop()
{
    // Stops the device thread and stores the device settings while the settings store is there.
    DeviceController::destroyInstance();
    ZovHardwareWeb::setUrlSource({});
    QObject::disconnect(relayUrlFollower);
    Compare::destroyInstance();
    // Writes the values fetched in this run to the cache file (only when the cache was used).
    ExperimentPropertyCache::destroyInstance();
    DataFile::setItemModeQuery({});
}
