#pragma once

#include "device/zovdevice.h"

class QDataStream;

// The third camera generation, which serves four models. Its commands are single bytes; the
// camera describes its own parameters as a stream of (name, type, value) records closed by a 0
// byte and followed by an XOR checksum byte, and the program writes changed parameters back in
// the same form. A scan answers with a block of raw or run-length coded images.
class ZovLumivex3 : public ZovDevice
{
    Q_OBJECT

public:
    // How long a text value may be (characters).
    static constexpr int MaxTextLength = 9999;
    static constexpr qint64 BatteryInterval = 60000;

    explicit ZovLumivex3(QObject *parent = nullptr);
    ~ZovLumivex3() override;

    bool readParams() override;
    // Not for the CORVANE model.
    bool calibrationSupported() const override;
    bool fanSupported() const override;
    int fanTimeout() const override;
    bool setFanOn(bool on) override;

    int retryCount() const { return m_retryCount; }
    int firstByteWaitTime() const { return m_firstByteWaitTime; }
    int imageWaitTime() const { return m_imageWaitTime; }
    bool hasBattery() const { return m_hasBattery; }

    bool sendByte(quint8 byte);
    bool sendBytes(const char *bytes, int count);
    // Sends C1 and reads the camera's records into the parameter list, then the checksum byte.
    bool readParameterStream();
    // One record: true when one was consumed (the parameter, or null when its value could not
    // be read); false at the end of the stream.
    bool readParameterRecord(QDataStream &stream, DeviceParameter **parameter);
    // A zero-terminated Latin-1 text; null when longer than MaxTextLength.
    QString readText(QDataStream &stream);
    // Reads the parameters and gives each its caption, bounds and read-only flag by name; at
    // initialisation the identity records set chip id, image size and model.
    bool loadParameters(bool initialisation);
    // Reads the parameters again once the battery level is older than a minute.
    void checkBattery();
    void pollBattery();

    // One scan attempt: the scan command and one image block.
    bool receiveImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer);
    // Saves an incomplete frame to the log folder as a "bad_" picture.
    void saveBadImage(const QByteArray &frame);

public slots:
    void processTicker(int counter) override;

protected:
    bool initialise() override;
    // Up to retryCount attempts, each failure followed by the identity request.
    bool getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer) override;
    bool writeParams(const QStringList &names) override;

private:
    void applyAttributes(DeviceParameter *parameter, bool initialisation);
    bool readByte(quint8 *byte);

    int m_retryCount = 5;
    int m_firstByteWaitTime = 500;
    int m_imageWaitTime = 2500;
    bool m_hasBattery = false;
    qint64 m_batteryStart = 0;
};
