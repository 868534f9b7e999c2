#pragma once

// A camera looking at the metal test cylinder: every scan draws the cylinder's glow as a disc
// whose size and brightness follow the device's own parameter values, as a real camera's glow
// follows its power and black level.

#include "../device/probedevice.h"
#include "device/deviceparameter.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

// The glow around the test object in one frame: the cylinder is a dark disc, ringed by glow that
// is brightest at the metal ("inner") and darkest at its outer edge ("rim"), on a black
// background.
struct CylinderGlow
{
    double cx = 160;
    double cy = 120;
    double radius = 55; // of the cylinder
    double area = 12300; // of the glow ring
    int inner = 120;
    int rim = 23;
    // false: a camera whose picture the post-processing (brightness, contrast) cannot change
    bool postProcessing = true;

    double outerRadius() const { return std::sqrt(area / M_PI + radius * radius); }
};

inline QImage drawGlow(const CylinderGlow &glow, const QSize &size)
{
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const QPointF centre(glow.cx, glow.cy);
    const double outer = glow.outerRadius();
    QRadialGradient gradient(centre, outer);
    gradient.setColorAt(0, QColor(glow.inner, glow.inner, glow.inner));
    gradient.setColorAt(glow.radius / outer, QColor(glow.inner, glow.inner, glow.inner));
    gradient.setColorAt(1, QColor(glow.rim, glow.rim, glow.rim));
    painter.setBrush(gradient);
    painter.drawEllipse(centre, outer, outer);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, glow.radius, glow.radius);
    return image;
}

// The parameters a calibration reads and writes, by generation.
class CylinderDevice : public ProbeDevice
{
public:
    // Computes the glow from the parameter values (by name) that the device holds.
    using Scene = std::function<CylinderGlow(const CylinderDevice &)>;

    CylinderDevice(DeviceType::Type type, Scene scene)
        : ProbeDevice(type)
        , m_scene(std::move(scene))
    {
        startChipId = QStringLiteral("CYL7");
        startImageSize = QSize(320, 240);
        const bool third = DeviceType(type).isThirdGeneration();
        if (third) {
            addParameter(DeviceParameter::Integer, "hi_volt", "Power", 300, 0, 1000, false);
            addParameter(DeviceParameter::Integer, "gain", "Gain", 140, 0, 255, false);
        } else {
            addParameter(DeviceParameter::Integer, "pulsewidth", "Pulse width", 30, 0, 1000, false);
            addParameter(DeviceParameter::Integer, "blacklevel", "Black level", 32, 0, 255, false);
            addParameter(DeviceParameter::Integer, "voltage", "Voltage", 150, 0, 1000, false);
        }
        addParameter(DeviceParameter::Integer, "delay2", "Delay", 0, 0, 255, false);
        addParameter(DeviceParameter::Integer, "filter_mode", "Filter", 0, 0, 3, false);
    }

    int value(const char *name) const
    {
        const DeviceParameter *parameter = findParameter(QString::fromLatin1(name));
        return parameter ? parameter->value().toInt() : 0;
    }

protected:
    bool getImages(FrameList &out, bool &compressed, int, bool) override
    {
        compressed = false;
        const CylinderGlow glow = m_scene(*this);
        // The base post-processes the frames after this scan when processing is on.
        setProcessImage(glow.postProcessing);
        const QImage image = drawGlow(glow, imageSize());
        QByteArray bytes;
        bytes.reserve(image.width() * image.height());
        for (int y = 0; y < image.height(); ++y)
            bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width());
        out = { bytes };
        return true;
    }

private:
    Scene m_scene;
};
