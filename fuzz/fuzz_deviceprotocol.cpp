// Feeds bytes to the device classes as if a camera sent them: the identity answer, then
// whatever the first, second or third generation reads while it opens, scans, reads and writes
// parameters. The first byte picks the generation.

#include "device/deviceidentity.h"
#include "device/zovlumivex.h"
#include "device/zovlumivex2.h"
#include "device/zovlumivex3.h"
#include "device/zovhardware.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Hands out the fuzzer's bytes to every read at once; writes are taken and dropped.
class FuzzTransport : public ZovHardware
{
public:
    explicit FuzzTransport(const QByteArray &bytes)
        : m_bytes(bytes)
    { }

    QString typeName() const override { return QStringLiteral("FTDI"); }
    bool isPhysical() const override { return true; }
    bool checkStatus() override { return true; }

protected:
    bool openDevice() override { return true; }
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin<qint64>(maxSize, m_bytes.size() - m_position);
        std::memcpy(data, m_bytes.constData() + m_position, size_t(count));
        m_position += int(count);
        return count;
    }
    qint64 writeData(const char *, qint64 len) override { return len; }

private:
    QByteArray m_bytes;
    int m_position = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int generation = data[0] % 3;
    FuzzTransport transport(QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)));
    transport.setTimeout(0);
    if (!transport.open(QIODevice::ReadWrite))
        return 0;

    QString identity;
    QString error;
    DeviceIdentity::exchange(&transport, &identity, &error);
    DeviceIdentity::deviceClass(identity);

    std::unique_ptr<ZovDevice> device;
    if (generation == 0) {
        auto *first = new ZovLumivex;
        first->setSwitchOnWait(0);
        device.reset(first);
    } else if (generation == 1) {
        auto *second = new ZovLumivex2;
        second->setSwitchOnWait(0);
        device.reset(second);
    } else {
        device.reset(new ZovLumivex3);
    }
    if (!device->open(&transport))
        return 0;
    ZovDevice::FrameList frames;
    bool compressed = false;
    device->grabImages(frames, compressed, 3, false);
    device->grabImages(frames, compressed, 3, true);
    device->readParams();
    device->setParameters({ { QStringLiteral("gain"), 7 }, { QStringLiteral("fan_on"), 1 } });
    device->processTicker(5);
    return 0;
}
