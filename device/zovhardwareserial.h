#pragma once

#include "device/zovhardware.h"

#include <QElapsedTimer>

#include <functional>

class SerialPortWin;

// The transport for a camera reached as a serial port: lists the ports that look like the
// camera, opens the preferred one at 921600 baud, 8N1 with RTS/CTS flow control, and reads by
// polling with an inactivity time-out (the time-out bounds the silence between two chunks, not
// the whole read).
class ZovHardwareSerial : public ZovHardware
{
    Q_OBJECT

public:
    explicit ZovHardwareSerial(QObject *parent = nullptr);
    // Releases a port that is still open.
    ~ZovHardwareSerial() override;

    void close() override;
    QString typeName() const override;
    bool isPhysical() const override;
    bool enumerateDevices() override;
    // Whether the port still answers the modem-line query.
    bool checkStatus() override;
    // Also bounds how long a write waits for room in the port's output queue.
    bool setTimeout(int ms) override;
    qint64 bytesAvailable() const override;

    // Replaces the monotonic clock (milliseconds) that times a read's silence; for tests.
    void setClock(std::function<qint64()> now);

protected:
    bool openDevice() override;
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    qint64 clockMs() const;

    SerialPortWin *m_port;
    QElapsedTimer m_monotonic;
    std::function<qint64()> m_clock;
};
