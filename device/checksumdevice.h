#pragma once

#include <QIODevice>

// Stands in front of another device and passes every read and write through to it, keeping the
// XOR of the bytes that went through in each direction. Sequential and unbuffered, so a parser
// on it takes from the inner device exactly the bytes it parses. It neither closes nor owns the
// inner device.
class ChecksumDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit ChecksumDevice(QIODevice *inner, QObject *parent = nullptr);

    quint8 readChecksum() const { return m_readChecksum; }
    quint8 writeChecksum() const { return m_writeChecksum; }

    bool isSequential() const override;
    // On an open inner device this succeeds only for a mode other than the inner device's own;
    // a closed inner device is opened with the mode.
    bool open(OpenMode mode) override;
    // Closes this device only; the inner one stays open and the checksums keep their values.
    void close() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    QIODevice *m_inner;
    quint8 m_readChecksum = 0;
    quint8 m_writeChecksum = 0;
};
