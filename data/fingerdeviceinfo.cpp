/*
 * Fills the device settings of one finger image from a child of the data file's finger node. Every
 * call overwrites every field, so one object can be reused from image to image, and each time the
 * owned DeviceInfo's device is renamed or cleared its deviceChanged signal is emitted.
 */
#include "fingerdeviceinfo.h"

#include "analysis/deviceinfo.h"
#include "data/lvdnode.h"

FingerDeviceInfo::FingerDeviceInfo(QObject *parent)
    : QObject(parent)
    , m_device(new DeviceInfo(this))
{
    m_device->device().clear();
}

FingerDeviceInfo::~FingerDeviceInfo() = default;

void FingerDeviceInfo::parse(const LVDNode *fingerNode, const QString &childName)
{
    const LVDNode *node = fingerNode ? fingerNode->childNode(childName) : nullptr;
    if (!node) {
        // No settings recorded for this image: nothing of an earlier image may show through.
        m_chipId.clear();
        m_blackLevel = m_gain = m_energyLevel = m_frequencyCode = unset;
        m_pulseWidth = m_delay = m_advance = unset;
        // Clears and signals only when a device is set, so repeated images without settings send
        // no needless change signals.
        if (m_device->type() != DeviceType::UNKNOWN) {
            m_device->device().clear();
            emit m_device->deviceChanged();
        }
        return;
    }

    m_device->device().setName(node->getString(QStringLiteral("type")).toLocal8Bit());
    emit m_device->deviceChanged();

    // The stored chip id may carry this marker in front: "%cid%A12" becomes "A12", and an id
    // without it is kept as it is.
    static const QString chipPrefix = QStringLiteral("%cid%");
    m_chipId = node->getString(QStringLiteral("chipid"));
    if (m_chipId.startsWith(chipPrefix))
        m_chipId.remove(0, chipPrefix.size());

    const bool third = m_device->device().isThirdGeneration();
    // A key the node lacks yields unset (-1) rather than 0.
    m_blackLevel = node->getInt(QStringLiteral("blacklevel"), unset);
    m_gain = node->getInt(QStringLiteral("gain"), unset);
    m_energyLevel =
        node->getInt(third ? QStringLiteral("hi_volt") : QStringLiteral("energy"), unset);
    m_frequencyCode =
        node->getInt(third ? QStringLiteral("freq") : QStringLiteral("frequency"), unset);
    m_pulseWidth = node->getInt(QStringLiteral("pulsewidth"), unset);
    m_delay = node->getInt(QStringLiteral("delay2"), unset);
    m_advance = node->getInt(QStringLiteral("advance"), unset);
}
