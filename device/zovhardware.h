#pragma once

#include "device/hardwareitem.h"

#include <QIODevice>
#include <QString>
#include <QVector>

#include <atomic>

// The base of every byte transport that carries the camera protocols. The device classes read
// and write frames with QIODevice's blocking read() and write(); on top of that a transport
// lists the units it can see, opens the preferred one, polls the link and can be aborted.
//
// Threads: a transport belongs to the device thread. abort() (and the stop() slot) is the one
// call that may come from another thread while a read waits: it only sets an atomic flag that
// waiting reads poll.
class ZovHardware : public QIODevice
{
    Q_OBJECT

public:
    explicit ZovHardware(QObject *parent = nullptr);
    ~ZovHardware() override;

    bool isSequential() const override;
    // Refuses (false) when already open; otherwise clears the last error and the aborted flag,
    // opens the link (openDevice) and then the device read-write, unbuffered. The mode is
    // ignored.
    bool open(OpenMode mode) override;
    // Aborts a waiting read, forgets the unit's texts and closes the device.
    void close() override;

    // The transport's name, also the value of the preferred-transport setting.
    virtual QString typeName() const = 0;
    // False only for the emulator, which is tried only when it is the preferred transport.
    virtual bool isPhysical() const = 0;
    // Rebuilds the device list; false when the listing itself failed. The base empties it.
    virtual bool enumerateDevices();
    // Whether the open link is still usable.
    virtual bool checkStatus() = 0;
    virtual bool setTimeout(int ms);
    // Sets the aborted flag; a read that waits gives up.
    virtual void abort();

    int timeout() const { return m_timeout; }
    bool isAborted() const { return m_aborted.load(std::memory_order_acquire); }
    QString expectedDescription() const { return m_expectedDescription; }

    // Stores the unit key; on an open transport a different key closes and reopens it.
    void setPreferredDevice(const QString &key);
    QString preferredDevice() const { return m_preferredDevice; }
    QString lastError() const { return m_lastError; }
    QString serialNumber() const { return m_serialNumber; }
    QString chipId() const { return m_chipId; }
    void setChipId(const QString &chipId) { m_chipId = chipId; }
    QString iconName() const { return m_iconName; }
    const QVector<HardwareItem> &deviceList() const { return m_deviceList; }

public slots:
    void stop();

protected:
    // Opens the link to the preferred unit (the transport's own choice when none is set); on
    // failure sets the last error.
    virtual bool openDevice() = 0;
    // Drops all unread input and returns 0: transports call it before they send, so that stale
    // bytes of an earlier exchange never reach the next answer.
    qint64 writeData(const char *data, qint64 len) override;

    void setLastError(const QString &text) { m_lastError = text; }
    void setSerialNumber(const QString &serialNumber) { m_serialNumber = serialNumber; }
    void setIconName(const QString &iconName) { m_iconName = iconName; }
    QVector<HardwareItem> &devices() { return m_deviceList; }
    void clearAborted() { m_aborted.store(false, std::memory_order_release); }

private:
    int m_timeout = 2000;
    QString m_expectedDescription = QStringLiteral("Zov Camera");
    std::atomic<bool> m_aborted { false };
    QString m_preferredDevice;
    QString m_lastError;
    QString m_serialNumber;
    QString m_chipId;
    QString m_iconName;
    QVector<HardwareItem> m_deviceList;
};
