/*
 * Implements the Kyte backend on Qt Bluetooth, with every Qt Bluetooth object living on a private
 * thread owned by the backend. Each method that touches those objects hands its work to that
 * thread through runOnThread, which blocks the caller until the job has finished, and waitFor
 * turns Qt's signal-driven operations into timed, blocking waits inside the job. The backend keeps
 * the last discovery result, one controller, one open service and that service's characteristics.
 * Characteristic and descriptor ids are indices into those cached lists, so they hold only until
 * the service is reopened or closed. Value frames reach the registered handler on the backend
 * thread under m_handlerLock.
 */
#include "qtbluetoothbackend.h"

#include <QtBluetooth/QBluetoothDeviceDiscoveryAgent>
#include <QtBluetooth/QBluetoothLocalDevice>
#include <QtBluetooth/QLowEnergyController>
#include <QtBluetooth/QLowEnergyDescriptor>
#include <QtBluetooth/QLowEnergyService>
#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QMetaObject>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <cstring>

namespace kyte {

namespace {

// The discovery wait in devices() allows 2000 ms beyond this, so the agent's own timeout normally
// ends it.
constexpr int discoveryTimeoutMs = 5000;
constexpr int connectTimeoutMs = 15000;
constexpr int gattTimeoutMs = 10000;
constexpr long timeoutCode = 0x800705B4; // the system's "operation timed out" result

// Copies the 16 bytes unchanged into quint128, the same order fromQt reads back, so a round trip
// returns the same UUID.
QBluetoothUuid toQt(const Uuid &uuid)
{
    quint128 value;
    std::memcpy(value.data, uuid.data(), 16);
    return QBluetoothUuid(value);
}

Uuid fromQt(const QBluetoothUuid &uuid)
{
    Uuid result{};
    const quint128 value = uuid.toUInt128();
    std::memcpy(result.data(), value.data, 16);
    return result;
}

// True for UUIDs Qt can express as a 16-bit value; these are marked as not long and the connection
// logic never matches them.
bool isShort(const QBluetoothUuid &uuid)
{
    bool ok = false;
    uuid.toUInt16(&ok);
    return ok;
}

// Runs a local event loop until one of the signals fires or the time is up; true when a signal came.
template<typename Setup>
bool waitFor(int timeoutMs, Setup setup)
{
    QEventLoop loop;
    bool done = false;
    auto finish = [&] {
        done = true;
        loop.quit();
    };
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The setup connects its signals to finish and starts the operation; the timer starts only
    // after it returns.
    QList<QMetaObject::Connection> connections = setup(finish);
    timer.start(timeoutMs);
    loop.exec();
    // The connections are removed before returning because finish refers to this frame's loop and
    // flag. The timer quits the loop without setting done, which is how a timeout returns false.
    for (const QMetaObject::Connection &c : connections)
        QObject::disconnect(c);
    return done;
}

} // namespace

// The context object is moved to the thread before it starts, so jobs invoked on it run there.
QtBluetoothBackend::QtBluetoothBackend()
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("Kyte"));
    m_context = new QObject;
    m_context->moveToThread(m_thread);
    m_thread->start();
}

QtBluetoothBackend::~QtBluetoothBackend()
{
    // Clears the handler first, so no frame reaches the library while the objects are freed.
    unregisterValueChanged();
    // The library may be unloaded after the application object is gone, when no call can be run on the
    // thread any more: stop the thread first, then free its objects from here.
    m_thread->quit();
    m_thread->wait();
    delete m_service;
    delete m_controller;
    delete m_context;
    delete m_thread;
}

// Runs the job directly when already on the backend thread, since a blocking queued call into its
// own thread would never return. Otherwise the caller waits until the job has run, which keeps the
// job's by-reference captures valid. Returns false when the job could not run; callers then keep
// their default results.
bool QtBluetoothBackend::runOnThread(const std::function<void()> &job)
{
    // Qt's Bluetooth stack needs an application object for its event handling.
    if (!QCoreApplication::instance() || !m_context)
        return false;
    if (QThread::currentThread() == m_thread) {
        job();
        return true;
    }
    return QMetaObject::invokeMethod(m_context, job, Qt::BlockingQueuedConnection);
}

bool QtBluetoothBackend::devices(std::vector<Device> &list)
{
    bool present = false;
    runOnThread([&] {
        m_devices.clear();
        // With no local Bluetooth adapter nothing is discovered, and the result is false with an
        // empty list.
        if (QBluetoothLocalDevice::allDevices().isEmpty())
            return;
        QBluetoothDeviceDiscoveryAgent agent;
        agent.setLowEnergyDiscoveryTimeout(discoveryTimeoutMs);
        // The wait ends on finish, cancel or error, or after the agent's timeout plus 2000 ms.
        waitFor(discoveryTimeoutMs + 2000, [&](auto finish) {
            QList<QMetaObject::Connection> c;
            c << QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::finished, finish);
            c << QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::canceled, finish);
            c << QObject::connect(&agent,
                                  QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(
                                      &QBluetoothDeviceDiscoveryAgent::error),
                                  finish);
            agent.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
            return c;
        });
        // Stopped in every case, so a wait that timed out leaves no discovery running.
        agent.stop();
        const QList<QBluetoothDeviceInfo> found = agent.discoveredDevices();
        for (const QBluetoothDeviceInfo &info : found) {
            // Only devices with a Low Energy configuration are kept, and openDevice indexes this
            // list.
            if (info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration)
                m_devices.append(info);
        }
        present = !m_devices.isEmpty();
    });
    list.clear();
    // Converted outside the job from the list the job just filled; nameError stays 0 because this
    // backend reports no name errors.
    for (const QBluetoothDeviceInfo &info : qAsConst(m_devices)) {
        Device device;
        // Colons are removed: "AA:BB:CC:DD:EE:FF" becomes "AABBCCDDEEFF".
        device.mac = info.address().toString().remove(QLatin1Char(':')).toStdString();
        device.name = info.name().toStdString();
        list.push_back(device);
    }
    return present;
}

bool QtBluetoothBackend::openDevice(int index, unsigned &error)
{
    bool connected = false;
    error = 0;
    const bool ran = runOnThread([&] {
        if (index < 0 || index >= m_devices.size()) {
            error = QLowEnergyController::UnknownRemoteDeviceError;
            return;
        }
        // A previous controller is deleted, so one device connection exists at a time.
        delete m_controller;
        m_controller = QLowEnergyController::createCentral(m_devices.at(index));
        connected = waitFor(connectTimeoutMs, [&](auto finish) {
            QList<QMetaObject::Connection> c;
            c << QObject::connect(m_controller, &QLowEnergyController::connected, finish);
            m_controller->connectToDevice();
            return c;
        });
        // A connected signal followed by an unconnected state also counts as failure. The error is
        // the controller's code, or timeoutCode when the wait simply ran out.
        if (!connected || m_controller->state() == QLowEnergyController::UnconnectedState) {
            connected = false;
            const QLowEnergyController::Error failure = m_controller->error();
            error = failure != QLowEnergyController::NoError ? unsigned(failure)
                                                             : unsigned(timeoutCode);
            delete m_controller;
            m_controller = nullptr;
        }
    });
    // Also false when the job could not run, with error left at 0.
    return ran && connected;
}

void QtBluetoothBackend::closeDevice()
{
    runOnThread([this] {
        if (m_controller) {
            m_controller->disconnectFromDevice();
            delete m_controller;
            m_controller = nullptr;
        }
    });
}

ListStatus QtBluetoothBackend::services(std::vector<Service> &list)
{
    ListStatus status;
    list.clear();
    runOnThread([&] {
        if (!m_controller) {
            // Without a connected device the failure is reported as the size-query step, which the
            // connection logic turns into a services error.
            status = {ListStatus::SizeQuery, timeoutCode};
            return;
        }
        const bool finished = waitFor(gattTimeoutMs, [&](auto finish) {
            QList<QMetaObject::Connection> c;
            c << QObject::connect(m_controller, &QLowEnergyController::discoveryFinished, finish);
            m_controller->discoverServices();
            return c;
        });
        if (!finished) {
            status = {ListStatus::SizeQuery, m_controller->error() ? long(m_controller->error()) : timeoutCode};
            return;
        }
        for (const QBluetoothUuid &uuid : m_controller->services()) {
            Service service;
            service.uuid = fromQt(uuid);
            service.longUuid = !isShort(uuid);
            list.push_back(service);
        }
    });
    // When the job cannot run, the status stays Ok and the list empty, so no service matches.
    return status;
}

bool QtBluetoothBackend::openService(const Service &service, bool &noService, unsigned &error)
{
    bool opened = false;
    noService = false;
    error = 0;
    runOnThread([&] {
        // Any earlier service and its cached characteristics go first, so ids handed out before
        // are no longer valid.
        delete m_service;
        m_service = nullptr;
        m_characteristics.clear();
        if (!m_controller) {
            noService = true;
            return;
        }
        m_service = m_controller->createServiceObject(toQt(service.uuid));
        // noService tells the caller that the device offers no such service, as opposed to a
        // failed discovery.
        if (!m_service) {
            noService = true;
            return;
        }
        waitFor(gattTimeoutMs, [&](auto finish) {
            QList<QMetaObject::Connection> c;
            c << QObject::connect(m_service, &QLowEnergyService::stateChanged,
                                  [finish](QLowEnergyService::ServiceState state) {
                                      if (state == QLowEnergyService::ServiceDiscovered)
                                          finish();
                                  });
            c << QObject::connect(m_service,
                                  QOverload<QLowEnergyService::ServiceError>::of(&QLowEnergyService::error),
                                  finish);
            m_service->discoverDetails();
            return c;
        });
        // The state is checked rather than the wait result, because an error signal also ends the
        // wait.
        if (m_service->state() == QLowEnergyService::ServiceDiscovered) {
            opened = true;
            // Cached here, so characteristics() and descriptors() work without switching threads.
            m_characteristics = m_service->characteristics();
        } else {
            error = m_service->error() != QLowEnergyService::NoError ? unsigned(m_service->error())
                                                                      : unsigned(timeoutCode);
            delete m_service;
            m_service = nullptr;
        }
    });
    return opened;
}

void QtBluetoothBackend::closeService()
{
    runOnThread([this] {
        delete m_service;
        m_service = nullptr;
        m_characteristics.clear();
    });
}

// Reads the cached list; the id of each entry is its index there. Without an open service it
// reports a read failure, which makes the connection logic move on to the next service.
ListStatus QtBluetoothBackend::characteristics(std::vector<Characteristic> &list)
{
    list.clear();
    if (!m_service)
        return {ListStatus::Read, timeoutCode};
    for (int i = 0; i < m_characteristics.size(); ++i) {
        const QLowEnergyCharacteristic &c = m_characteristics.at(i);
        const QLowEnergyCharacteristic::PropertyTypes p = c.properties();
        Characteristic characteristic;
        characteristic.uuid = fromQt(c.uuid());
        characteristic.longUuid = !isShort(c.uuid());
        characteristic.readable = p & QLowEnergyCharacteristic::Read;
        characteristic.notifiable = p & QLowEnergyCharacteristic::Notify;
        characteristic.writable = p & QLowEnergyCharacteristic::Write;
        characteristic.writableWithoutResponse = p & QLowEnergyCharacteristic::WriteNoResponse;
        characteristic.signedWritable = p & QLowEnergyCharacteristic::WriteSigned;
        characteristic.id = i;
        list.push_back(characteristic);
    }
    return {};
}

// The descriptor id is its index in the characteristic's descriptor list, which
// enableNotifications looks up again.
ListStatus QtBluetoothBackend::descriptors(const Characteristic &characteristic, std::vector<Descriptor> &list)
{
    list.clear();
    if (characteristic.id < 0 || characteristic.id >= m_characteristics.size())
        return {ListStatus::Read, timeoutCode};
    const QList<QLowEnergyDescriptor> found = m_characteristics.at(characteristic.id).descriptors();
    for (int i = 0; i < found.size(); ++i)
        list.push_back(Descriptor{found.at(i).handle(), i});
    return {};
}

long QtBluetoothBackend::enableNotifications(const Characteristic &characteristic, const Descriptor &descriptor)
{
    long result = timeoutCode;
    runOnThread([&] {
        // A missing service or an id out of range leaves the result at timeoutCode.
        if (!m_service || characteristic.id < 0 || characteristic.id >= m_characteristics.size())
            return;
        const QList<QLowEnergyDescriptor> all = m_characteristics.at(characteristic.id).descriptors();
        if (descriptor.id < 0 || descriptor.id >= all.size())
            return;
        const QLowEnergyDescriptor target = all.at(descriptor.id);
        // Only the client configuration descriptor switches notifications on; the others need nothing.
        if (target.type() != QBluetoothUuid::ClientCharacteristicConfiguration) {
            result = 0;
            return;
        }
        const bool written = waitFor(gattTimeoutMs, [&](auto finish) {
            QList<QMetaObject::Connection> c;
            c << QObject::connect(m_service, &QLowEnergyService::descriptorWritten,
                                  [finish](const QLowEnergyDescriptor &, const QByteArray &) { finish(); });
            // Writes the 16-bit value 1 in little-endian order to the client configuration
            // descriptor, the value the Bluetooth standard defines for enabling notifications.
            m_service->writeDescriptor(target, QByteArray::fromHex("0100"));
            return c;
        });
        // Adding one to the service error keeps a timeout without a recorded error non-zero:
        // NoError (0) becomes 1.
        result = written && m_service->error() == QLowEnergyService::NoError ? 0 : long(m_service->error() + 1);
    });
    return result;
}

long QtBluetoothBackend::registerValueChanged(const Characteristic &characteristic, ValueHandler handler)
{
    long result = timeoutCode;
    runOnThread([&] {
        if (!m_service || characteristic.id < 0 || characteristic.id >= m_characteristics.size())
            return;
        {
            // Handler and UUID change together under the lock, so the slot never sees one without
            // the other.
            std::lock_guard<std::mutex> lock(m_handlerLock);
            m_handler = std::move(handler);
            m_notifyUuid = m_characteristics.at(characteristic.id).uuid();
        }
        // With m_context as receiver the slot runs on the backend thread; the connection ends when
        // m_service is deleted.
        QObject::connect(m_service, &QLowEnergyService::characteristicChanged, m_context,
                         [this](const QLowEnergyCharacteristic &changed, const QByteArray &value) {
                             std::lock_guard<std::mutex> lock(m_handlerLock);
                             // Frames of other characteristics of the same service are ignored.
                             if (m_handler && changed.uuid() == m_notifyUuid)
                                 m_handler(reinterpret_cast<const uint8_t *>(value.constData()), value.size());
                         });
        result = 0;
    });
    return result;
}

// Not sent to the thread: taking the lock waits for a handler call in progress, so none runs after
// return.
void QtBluetoothBackend::unregisterValueChanged()
{
    std::lock_guard<std::mutex> lock(m_handlerLock);
    m_handler = nullptr;
}

bool QtBluetoothBackend::write(const Characteristic &characteristic, const uint8_t *data, int size, int &error)
{
    bool written = false;
    error = 0;
    runOnThread([&] {
        if (!m_service || characteristic.id < 0 || characteristic.id >= m_characteristics.size()) {
            error = QLowEnergyService::OperationError;
            return;
        }
        const QLowEnergyCharacteristic target = m_characteristics.at(characteristic.id);
        // The bytes are copied, so the caller's buffer is not needed after the call.
        const QByteArray bytes(reinterpret_cast<const char *>(data), size);
        // Characteristics without the Write property are written without response, and only the
        // immediate service error is checked; writable ones wait for the confirmation or an error
        // signal.
        if (!characteristic.writable) {
            m_service->writeCharacteristic(target, bytes, QLowEnergyService::WriteWithoutResponse);
            written = m_service->error() == QLowEnergyService::NoError;
        } else {
            written = waitFor(gattTimeoutMs, [&](auto finish) {
                QList<QMetaObject::Connection> c;
                c << QObject::connect(m_service, &QLowEnergyService::characteristicWritten,
                                      [finish](const QLowEnergyCharacteristic &, const QByteArray &) { finish(); });
                c << QObject::connect(m_service,
                                      QOverload<QLowEnergyService::ServiceError>::of(&QLowEnergyService::error),
                                      finish);
                m_service->writeCharacteristic(target, bytes, QLowEnergyService::WriteWithResponse);
                return c;
            });
            written = written && m_service->error() == QLowEnergyService::NoError;
        }
        if (!written)
            error = m_service->error() != QLowEnergyService::NoError ? int(m_service->error()) : int(timeoutCode);
    });
    return written;
}

// Returned through the Backend interface; backend() in the connection logic creates it on first
// use.
std::unique_ptr<Backend> createSystemBackend()
{
    return std::make_unique<QtBluetoothBackend>();
}

} // namespace kyte
