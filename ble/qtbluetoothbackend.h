#pragma once

#include "kytebackend.h"

#include <QtBluetooth/QBluetoothDeviceInfo>
#include <QtBluetooth/QLowEnergyCharacteristic>
#include <QtCore/QList>
#include <QtCore/QPointer>

#include <functional>
#include <mutex>

class QThread;
class QObject;
class QLowEnergyController;
class QLowEnergyService;

namespace kyte {

// The system backend: Qt Bluetooth (BlueZ on Linux). Qt's Bluetooth objects need an event loop, so
// they live on a thread of the library's own; every call of the five functions waits there for its
// answer, with a time-out, while the client's thread blocks.
class QtBluetoothBackend : public Backend
{
public:
    QtBluetoothBackend();
    ~QtBluetoothBackend() override;

    bool devices(std::vector<Device> &list) override;
    bool openDevice(int index, unsigned &error) override;
    void closeDevice() override;
    ListStatus services(std::vector<Service> &list) override;
    bool openService(const Service &service, bool &noService, unsigned &error) override;
    void closeService() override;
    ListStatus characteristics(std::vector<Characteristic> &list) override;
    ListStatus descriptors(const Characteristic &characteristic, std::vector<Descriptor> &list) override;
    long enableNotifications(const Characteristic &characteristic, const Descriptor &descriptor) override;
    long registerValueChanged(const Characteristic &characteristic, ValueHandler handler) override;
    void unregisterValueChanged() override;
    bool write(const Characteristic &characteristic, const uint8_t *data, int size, int &error) override;

private:
    bool runOnThread(const std::function<void()> &job);

    QThread *m_thread = nullptr;
    QObject *m_context = nullptr; // lives on m_thread
    QList<QBluetoothDeviceInfo> m_devices;
    QLowEnergyController *m_controller = nullptr;
    QLowEnergyService *m_service = nullptr;
    QList<QLowEnergyCharacteristic> m_characteristics;

    std::mutex m_handlerLock;
    ValueHandler m_handler;
    QBluetoothUuid m_notifyUuid;
};

} // namespace kyte
