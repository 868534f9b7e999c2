#pragma once

#include "device/zovhardwarebluetoothbase.h"

#include <QByteArray>
#include <QMutex>

class QLibrary;

// The Bluetooth LE transport: reaches the camera through the Kyte library, which it loads from
// the application folder when it first lists or opens cameras (a search for another transport's
// camera never loads it), and calls through its five C functions. The library delivers the
// camera's notifications on a thread of its own; they are posted here as queued calls and wait in
// the receive buffer until a read takes them.
class ZovHardwareBluetoothWin : public ZovHardwareBluetoothBase
{
    Q_OBJECT

public:
    explicit ZovHardwareBluetoothWin(QObject *parent = nullptr);
    ~ZovHardwareBluetoothWin() override;

    void close() override;
    QString typeName() const override;
    bool isPhysical() const override;
    bool enumerateDevices() override;
    // Always true: a lost link shows as failed writes and reads that run into the time-out.
    bool checkStatus() override;

    bool isLibraryLoaded() const;

public slots:
    void receiveData(const QByteArray &data);

protected:
    bool openDevice() override;
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    using DataCallback = void (*)(const unsigned char *data, int size, void *userValue);
    using ConnectFunction = bool (*)(const char *, const char *, const char *, const char *, const char *,
                                     DataCallback, void *);
    using SendFunction = bool (*)(const unsigned char *, int);
    using CloseFunction = void (*)();
    using TextFunction = const char *(*)();

    static void dataCallback(const unsigned char *data, int size, void *userValue);
    QString libraryError() const;
    // Loads the library and takes its functions on the first call; whether it is loaded.
    bool loadLibrary();

    QLibrary *m_library = nullptr;
    bool m_libraryTried = false;
    ConnectFunction m_connect = nullptr;
    SendFunction m_send = nullptr;
    CloseFunction m_close = nullptr;
    TextFunction m_lastError = nullptr;
    TextFunction m_mac = nullptr;

    QMutex m_receiveLock;
    QByteArray m_receiveBuffer;
};
