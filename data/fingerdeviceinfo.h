#pragma once

#include <QObject>
#include <QString>

class DeviceInfo;
class LVDNode;

// The device settings with which a finger image was captured, as the data file records them.
// Settings that the file does not name are -1.
class FingerDeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceInfo *device READ device CONSTANT)
    Q_PROPERTY(QString chipId READ chipId CONSTANT)
    Q_PROPERTY(int blackLevel READ blackLevel CONSTANT)
    Q_PROPERTY(int gain READ gain CONSTANT)
    Q_PROPERTY(int energyLevel READ energyLevel CONSTANT)
    Q_PROPERTY(int frequencyCode READ frequencyCode CONSTANT)
    Q_PROPERTY(int pulseWidth READ pulseWidth CONSTANT)
    Q_PROPERTY(int delay READ delay CONSTANT)
    Q_PROPERTY(int advance READ advance CONSTANT)

public:
    // Value of a setting that is not known.
    static constexpr int unset = -1;

    explicit FingerDeviceInfo(QObject *parent = nullptr);
    ~FingerDeviceInfo() override;

    // Reads the settings from the child of that name of the finger node. Third-generation devices
    // store the energy as "hi_volt" and the frequency as "freq". Without such a child every
    // setting becomes unknown.
    void parse(const LVDNode *fingerNode, const QString &childName);

    DeviceInfo *device() const { return m_device; }
    QString chipId() const { return m_chipId; }
    int blackLevel() const { return m_blackLevel; }
    int gain() const { return m_gain; }
    int energyLevel() const { return m_energyLevel; }
    int frequencyCode() const { return m_frequencyCode; }
    int pulseWidth() const { return m_pulseWidth; }
    int delay() const { return m_delay; }
    int advance() const { return m_advance; }

private:
    DeviceInfo *m_device;
    QString m_chipId;
    int m_blackLevel = 0;
    int m_gain = 0;
    int m_energyLevel = 0;
    int m_frequencyCode = 0;
    int m_pulseWidth = 0;
    int m_delay = 0;
    int m_advance = 0;
};
