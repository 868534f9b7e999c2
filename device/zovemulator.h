#pragma once

#include "device/zovdevice.h"

#include <cstdint>
#include <memory>

// The emulated camera: every scan yields one synthetic glow frame of 370 x 285, a ring of
// flame-like glow drawn by a small cellular automaton around a dark disc, on a noisy background,
// with a fixed bright square beside it. Its parameters (battery, fan, fan time-out, power) have
// the shape of the third generation's, so that the parameter editor, the fan control and a
// calibration have something to work on: the ring widens and narrows with the power as a
// camera's glow does. It never reads or writes its transport.
class ZovEmulator : public ZovDevice
{
    Q_OBJECT

public:
    static constexpr int FrameWidth = 370;
    static constexpr int FrameHeight = 285;
    static constexpr int CentreX = 185;
    static constexpr int CentreY = 142;
    static constexpr int FrameLength = FrameWidth * FrameHeight;
    static constexpr int CellsPerRow = 360;
    static constexpr int CellRows = 30;
    static constexpr int CellCount = CellsPerRow * CellRows;
    static constexpr int InnerRadius = 50;
    static constexpr int OuterRadius = 80;
    static constexpr quint16 NoCell = 0xFFFF;
    // How often the parameters (the battery level) are read again while scanning.
    static constexpr qint64 RefreshInterval = 60000;
    // The power ("hi_volt") at which the ring ends at OuterRadius. Each unit more widens the ring
    // by about RingAreaPerPower pixels, of which about 75 glow (the dim outer flames do not):
    // the glow area per unit that a calibration expects of a third-generation camera.
    static constexpr int DefaultPower = 250;
    static constexpr int RingAreaPerPower = 88;
    // The widest ring: it stays clear of the bright square.
    static constexpr int MaxOuterRadius = 94;

    explicit ZovEmulator(QObject *parent = nullptr);
    ~ZovEmulator() override;

    // The fixed chip id of the emulator: 24 hexadecimal digits.
    static QString fixedChipId();

    bool readParams() override;
    bool fanSupported() const override;
    int fanTimeout() const override;
    bool setFanOn(bool on) override;

    // The automaton's newest generation and the one frames are drawn from; the pixel map.
    const std::uint8_t *newestGeneration() const { return m_generationA.get(); }
    const std::uint8_t *drawnGeneration() const { return m_generationB.get(); }
    const quint16 *pixelMap() const { return m_pixelMap.get(); }
    void stepAutomaton();
    // Where the ring ends at that power, in pixels from the centre.
    static double outerRadiusAt(int power);

public slots:
    void processTicker(int counter) override;

protected:
    bool initialise() override;
    bool getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer) override;
    bool writeParams(const QStringList &names) override;

private:
    // Maps the ring from InnerRadius to that outer radius onto the automaton's rows.
    void buildPixelMap(double outerRadius);
    int power() const;

    std::unique_ptr<std::uint8_t[]> m_generationA;
    std::unique_ptr<std::uint8_t[]> m_generationB;
    std::unique_ptr<std::uint8_t[]> m_frame;
    std::unique_ptr<quint16[]> m_pixelMap;
    qint64 m_clockStart = 0;
    bool m_clockStarted = false;
    // The power the pixel map was built for.
    int m_mappedPower = DefaultPower;
};
