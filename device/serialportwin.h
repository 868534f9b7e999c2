#pragma once

#include <QIODevice>
#include <QObject>
#include <QString>

// A small blocking serial port: opens a port by name, applies the line settings, reads and
// writes synchronously, reports the queued input and the modem lines, and turns system error
// numbers into an error code and a text. Settings, error codes and modem-line bits are numbered
// as in Qt's serial-port module, so they pass on without translation.
//
// On this platform the port is a terminal device under termios. A name that does not start with
// "/" is looked up under "/dev/".
class SerialPortWin : public QObject
{
    Q_OBJECT

public:
    enum Parity { NoParity = 0, EvenParity = 2, OddParity = 3, SpaceParity = 4, MarkParity = 5 };
    enum StopBits { OneStop = 1, TwoStop = 2, OneAndHalfStop = 3 };
    enum FlowControl { NoFlowControl = 0, HardwareControl = 1, SoftwareControl = 2 };
    enum Error {
        NoError = 0,
        DeviceNotFoundError = 1,
        PermissionError = 2,
        ResourceError = 9,
        UnsupportedOperationError = 10,
        UnknownError = 11,
        TimeoutError = 12
    };
    enum PinoutSignal {
        DataCarrierDetectSignal = 0x08,
        DataTerminalReadySignal = 0x04,
        DataSetReadySignal = 0x10,
        RingIndicatorSignal = 0x20,
        RequestToSendSignal = 0x40,
        ClearToSendSignal = 0x80
    };

    explicit SerialPortWin(QObject *parent = nullptr);
    // Releases the members only; the owner closes the port first.
    ~SerialPortWin() override;

    QString portName() const { return m_portName; }
    void setPortName(const QString &name) { m_portName = name; }
    // The settings apply at the next open().
    void setBaudRate(int baudRate) { m_baudRate = baudRate; }
    void setDataBits(int dataBits) { m_dataBits = dataBits; }
    void setParity(int parity) { m_parity = parity; }
    void setStopBits(int stopBits) { m_stopBits = stopBits; }
    void setFlowControl(int flowControl) { m_flowControl = flowControl; }
    // How long a write waits for room in the output queue before it reports what went out.
    void setWriteTimeout(int ms) { m_writeTimeout = ms; }
    int writeTimeout() const { return m_writeTimeout; }

    // The file the port name stands for.
    static QString deviceFileName(const QString &portName);

    // Opens the port with the settings, dropping whatever was queued in either direction. A port
    // that is open is closed first.
    bool open(QIODevice::OpenMode mode);
    void close();
    bool isOpen() const { return m_handle >= 0; }
    // Reads count bytes; the caller asks only for bytes that bytesAvailable() reported. Returns
    // the count read, 0 on failure.
    qint64 read(char *data, qint64 count);
    // Returns the count that went out, short when the output queue stayed full for the write
    // time-out; 0 on failure.
    qint64 write(const char *data, qint64 count);
    // Bytes in the input queue; 0 on failure.
    qint64 bytesAvailable();
    // The modem lines as PinoutSignal bits; 0 on failure.
    int pinoutSignals();
    bool isDataTerminalReady();

    int error() const { return m_errorCode; }
    QString errorString() const { return m_errorText; }
    void clearError();
    // Records a system error number (errno); -1 takes the calling thread's errno.
    void setError(int number);
    // The system's text for an error number.
    static QString systemErrorText(int number);
    // The error code of a system error number.
    static int errorCode(int number);

private:
    bool applySettings();

    QString m_portName = QStringLiteral("COM1");
    int m_dataBits = 8;
    int m_parity = NoParity;
    int m_stopBits = OneStop;
    int m_flowControl = NoFlowControl;
    int m_baudRate = 9600;
    int m_writeTimeout = 5000;
    int m_handle = -1;
    int m_errorCode = NoError;
    QString m_errorText;
};
