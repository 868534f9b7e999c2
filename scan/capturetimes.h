#pragma once

#include <QObject>
#include <QString>

// The timings of the scanning workflow: the interval between the images of a series, the wait
// after each finger image (energy wait), how long an environment run waits before its first
// record and how many of its first images are only a preview, and how many images a one-finger
// series needs. The delay and the energy wait exist once per device generation; applyDefaults()
// copies the connected generation's pair into the active values.
class CaptureTimes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int captureDelayTime READ captureDelayTime WRITE setCaptureDelayTime NOTIFY
                   captureDelayTimeChanged)
    Q_PROPERTY(int captureDelayTimeLX2 READ captureDelayTimeLX2 WRITE setCaptureDelayTimeLX2 NOTIFY
                   captureDelayTimeLX2Changed)
    Q_PROPERTY(
        int energyWaitTime READ energyWaitTime WRITE setEnergyWaitTime NOTIFY energyWaitTimeChanged)
    Q_PROPERTY(int numSkipTime READ numSkipTime WRITE setNumSkipTime NOTIFY numSkipTimeChanged)
    Q_PROPERTY(
        int numSkipPoints READ numSkipPoints WRITE setNumSkipPoints NOTIFY numSkipPointsChanged)
    Q_PROPERTY(int numSkipPreviewPointsEnvironment READ numSkipPreviewPointsEnvironment WRITE
                   setNumSkipPreviewPointsEnvironment NOTIFY numSkipPreviewPointsEnvironmentChanged)
    Q_PROPERTY(int oneFingerMinImages READ oneFingerMinImages WRITE setOneFingerMinImages NOTIFY
                   oneFingerMinImagesChanged)

public:
    explicit CaptureTimes(QObject *parent = nullptr);

    int captureDelayTime() const { return m_captureDelayTime; }
    // A delay of 0 or less is refused: the skip points divide by it.
    void setCaptureDelayTime(int ms);
    int captureDelayTimeLX2() const { return m_captureDelayTimeLX2; }
    // As above: 0 or less is refused, since it becomes the active delay of later devices.
    void setCaptureDelayTimeLX2(int ms);
    int energyWaitTime() const { return m_energyWaitTime; }
    void setEnergyWaitTime(int ms);
    int numSkipTime() const { return m_numSkipTime; }
    void setNumSkipTime(int ms);
    int numSkipPoints() const { return m_numSkipPoints; }
    void setNumSkipPoints(int points);
    int numSkipPreviewPointsEnvironment() const { return m_numSkipPreviewPointsEnvironment; }
    void setNumSkipPreviewPointsEnvironment(int points);
    int oneFingerMinImages() const { return m_oneFingerMinImages; }
    void setOneFingerMinImages(int images);

    Q_INVOKABLE void loadFromConfig(const QString &section = QStringLiteral("captimes"));
    Q_INVOKABLE void saveToConfig(const QString &section = QStringLiteral("captimes")) const;
    // 1 selects the first-generation pair, any other number the later-generation pair.
    Q_INVOKABLE void applyDefaults(int deviceVersion);

signals:
    void captureDelayTimeLX2Changed();
    void energyWaitTimeChanged();
    void numSkipPointsChanged();
    void numSkipPreviewPointsEnvironmentChanged();
    void oneFingerMinImagesChanged();
    void captureDelayTimeChanged();
    void numSkipTimeChanged();

private:
    void updateSkipPoints();

    int m_captureDelayTime = 5000;
    int m_numSkipTime = 180000;
    int m_captureDelayTimeLX1 = 5000;
    int m_energyWaitTimeLX1 = 5000;
    int m_energyWaitTimeLX2 = 0;
    int m_captureDelayTimeLX2 = 1000;
    int m_energyWaitTime = 5000;
    int m_numSkipPoints = 0;
    int m_numSkipPreviewPointsEnvironment = 5;
    int m_oneFingerMinImages = 4;
};
