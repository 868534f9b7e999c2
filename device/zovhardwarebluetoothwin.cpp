/*
 * Runs the Bluetooth LE transport through the Kyte library, loading it on first use and resolving
 * its C functions into member pointers. openDevice connects by name prefix or by a preferred MAC
 * and passes this object as the callback's user value. dataCallback copies each notification and
 * queues it to receiveData, which appends it to a mutex-guarded buffer. readData waits until
 * enough bytes have arrived, pumping events so that those queued calls run. writeData clears the
 * buffer before each send so that the answer starts fresh.
 */
#include "zovhardwarebluetoothwin.h"

#include "core/checksums.h"
#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "device/bluetoothdevicelist.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>
#include <QMutexLocker>

#include <climits>
#include <cstring>

namespace {

// The library's file in the application folder, under the platform's own name for it.
QString kyteFile()
{
#if defined(Q_OS_WIN)
    return appDirPath() + QStringLiteral("Kyte.dll");
#elif defined(Q_OS_MACOS)
    return appDirPath() + QStringLiteral("libKyte.dylib");
#else
    return appDirPath() + QStringLiteral("libKyte.so");
#endif
}

} // namespace

ZovHardwareBluetoothWin::ZovHardwareBluetoothWin(QObject *parent)
    : ZovHardwareBluetoothBase(parent)
    , m_library(new QLibrary(kyteFile(), this))
{ }

bool ZovHardwareBluetoothWin::loadLibrary()
{
    // Loading is tried once per transport: later calls only report whether the first attempt
    // loaded it and never retry.
    if (m_libraryTried)
        return m_library->isLoaded();
    m_libraryTried = true;
    // Only the one file, and only when it is there: the loader is not sent after a name that the
    // folder does not hold (a program without Bluetooth support has none).
    if (!QFileInfo::exists(m_library->fileName()) || !m_library->load()) {
        DebugLogger::instance()->write(QStringLiteral("Error loading library: ") + m_library->fileName());
        return false;
    }
    struct Entry
    {
        const char *name;
        QFunctionPointer *target;
    };
    // Each resolved address is written straight into its member pointer. A missing function is
    // logged and its pointer stays null, yet loadLibrary still returns true: openDevice, writeData
    // and close each check the pointers they need.
    const Entry entries[] = {
        { "connectKyte", reinterpret_cast<QFunctionPointer *>(&m_connect) },
        { "sendKyte", reinterpret_cast<QFunctionPointer *>(&m_send) },
        { "closeKyte", reinterpret_cast<QFunctionPointer *>(&m_close) },
        { "getLastErrorKyte", reinterpret_cast<QFunctionPointer *>(&m_lastError) },
        { "getConnectedDeviceMAC", reinterpret_cast<QFunctionPointer *>(&m_mac) },
    };
    for (const Entry &entry : entries) {
        *entry.target = m_library->resolve(entry.name);
        if (!*entry.target)
            DebugLogger::instance()->write(QStringLiteral("Cant resolve function: ") + QLatin1String(entry.name));
    }
    return true;
}

ZovHardwareBluetoothWin::~ZovHardwareBluetoothWin()
{
    // The library would go on posting notifications to a destroyed transport: end its connection.
    if (isOpen())
        close();
}

bool ZovHardwareBluetoothWin::isLibraryLoaded() const
{
    return m_library->isLoaded();
}

void ZovHardwareBluetoothWin::close()
{
    // The library's connection is ended before the base close aborts reads and clears the unit's
    // texts.
    if (m_close)
        m_close();
    ZovHardwareBluetoothBase::close();
}

QString ZovHardwareBluetoothWin::typeName() const
{
    return QStringLiteral("Bluetooth");
}

bool ZovHardwareBluetoothWin::isPhysical() const
{
    return true;
}

bool ZovHardwareBluetoothWin::checkStatus()
{
    return true;
}

void ZovHardwareBluetoothWin::receiveData(const QByteArray &data)
{
    QMutexLocker locker(&m_receiveLock);
    // The lock guards the buffer that readData and writeData also take from and clear.
    m_receiveBuffer.append(data);
}

void ZovHardwareBluetoothWin::dataCallback(const unsigned char *data, int size, void *userValue)
{
    if (!userValue || size <= 0)
        return;
    // The bytes are copied into a QByteArray so that the queued call carries its own data;
    // userValue is the transport passed to connectKyte.
    const QByteArray bytes(reinterpret_cast<const char *>(data), size);
    QMetaObject::invokeMethod(static_cast<QObject *>(userValue), "receiveData", Qt::QueuedConnection,
                              Q_ARG(QByteArray, bytes));
}

QString ZovHardwareBluetoothWin::libraryError() const
{
    // Empty when the library's error function was not resolved.
    return m_lastError ? QString::fromLocal8Bit(m_lastError()) : QString();
}

bool ZovHardwareBluetoothWin::openDevice()
{
    // Connecting needs connectKyte, getLastErrorKyte and getConnectedDeviceMAC, so any of them
    // missing fails the open without an error text.
    if (!loadLibrary() || !m_connect || !m_lastError || !m_mac)
        return false;
    const QByteArray service = uuidText(serviceUuid);
    const QByteArray notify = uuidText(notifyCharacteristicUuid);
    const QByteArray write = uuidText(writeCharacteristicUuid);
    const QString preferred = preferredDevice();
    if (preferred.isEmpty()) {
        // Without a preferred unit, the library picks a camera by the name prefix and the serial
        // number becomes the MAC it reports.
        const bool connected = m_connect(namePrefix, nullptr, service.constData(), notify.constData(),
                                         write.constData(), dataCallback, this);
        if (connected)
            setSerialNumber(QString::fromLocal8Bit(m_mac()));
        else
            setLastError(QStringLiteral("Failed to open Kyte device %1, error: %2")
                             .arg(QLatin1String(namePrefix), libraryError()));
        return connected;
    }
    // A preferred key is passed as the MAC address with no name, and the key itself becomes the
    // serial number.
    const QByteArray mac = preferred.toLatin1();
    const bool connected = m_connect(nullptr, mac.constData(), service.constData(), notify.constData(),
                                     write.constData(), dataCallback, this);
    if (connected)
        setSerialNumber(preferred);
    else
        setLastError(QStringLiteral("Failed to open Kyte device %1, error: %2").arg(preferred, libraryError()));
    return connected;
}

qint64 ZovHardwareBluetoothWin::readData(char *data, qint64 maxSize)
{
    if (!isLibraryLoaded() || maxSize <= 0)
        return 0;
    QElapsedTimer elapsed;
    elapsed.start();
    // Waits until the buffer holds maxSize bytes or timeout() ms pass. After a time-out, whatever
    // has arrived is returned: with maxSize 100 and 60 bytes received, the read yields 60 and
    // empties the buffer.
    while (elapsed.elapsed() <= timeout()) {
        if (isAborted())
            return 0;
        {
            QMutexLocker locker(&m_receiveLock);
            if (m_receiveBuffer.size() >= maxSize)
                break;
        }
        // Delivers the queued receiveData calls while the read waits.
        processEventsBriefly();
    }
    QMutexLocker locker(&m_receiveLock);
    const int count = int(qMin<qint64>(maxSize, m_receiveBuffer.size()));
    std::memcpy(data, m_receiveBuffer.constData(), size_t(count));
    m_receiveBuffer.remove(0, count);
    return count;
}

qint64 ZovHardwareBluetoothWin::writeData(const char *data, qint64 len)
{
    // The base writeData is called first to drain unread input.
    ZovHardwareBluetoothBase::writeData(data, len);
    if (!m_send || !m_lastError)
        return 0;
    {
        // The answer to this block starts in an empty buffer.
        QMutexLocker locker(&m_receiveLock);
        m_receiveBuffer.clear();
    }
    // The library's send takes an int length.
    if (len > INT_MAX) {
        setLastError(QStringLiteral("Failed to send to Kyte device: %2").arg(QStringLiteral("block too large")));
        return 0;
    }
    // A successful send reports the whole block as written.
    if (m_send(reinterpret_cast<const unsigned char *>(data), int(len)))
        return len;
    setLastError(QStringLiteral("Failed to send to Kyte device: %2").arg(libraryError()));
    return 0;
}

bool ZovHardwareBluetoothWin::enumerateDevices()
{
    // The base empties the list first. If the library cannot load, the result is an empty list and
    // true, since a missing library is not a listing failure.
    ZovHardwareBluetoothBase::enumerateDevices();
    if (!loadLibrary())
        return true;
    QVector<BluetoothDeviceEntry> entries;
    int errorCode = 0;
    if (!BluetoothDeviceList::read(entries, errorCode)) {
        DebugLogger::instance()->write(QStringLiteral("SetupDiGetClassDevs error: %1").arg(errorCode));
        return false;
    }
    for (const BluetoothDeviceEntry &entry : qAsConst(entries)) {
        HardwareItem item;
        item.name = entry.name;
        // The key, which the report shows as the MAC address, is what openDevice passes to the
        // library once it is the preferred unit.
        item.key = BluetoothDeviceList::keyFromPath(entry.path);
        item.detail = entry.address;
        item.report = QStringLiteral("Bluetooth device: %1\n").arg(entry.name)
            + QStringLiteral(" MAC Address: %1\n").arg(item.key)
            + QStringLiteral(" Manufacturer: %1\n").arg(entry.manufacturer)
            + QStringLiteral(" Description: %1\n").arg(entry.description);
        devices().append(item);
    }
    return true;
}
