#pragma once

#include "device/zovdevice.h"

#include <cstdint>
#include <memory>

// The emulated camera: every scan yields one synthetic glow frame of 370 x 285, a ring of
// flame-like glow drawn by a small cellular automaton around a dark disc, on a noisy background,
// with a fixed bright square beside it. Its parameters (battery, fan, fan time-out) have the
// shape of the third generation's, so that the parameter editor and the fan control have
// something to work on. It never reads or writes its transport.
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

public slots:
    void processTicker(int counter) override;

protected:
    bool initialise() override;
    bool getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer) override;
    bool writeParams(const QStringList &names) override;

private:
    void buildPixelMap();

    std::unique_ptr<std::uint8_t[]> m_generationA;
    std::unique_ptr<std::uint8_t[]> m_generationB;
    std::unique_ptr<std::uint8_t[]> m_frame;
    std::unique_ptr<quint16[]> m_pixelMap;
    qint64 m_clockStart = 0;
    bool m_clockStarted = false;
};
