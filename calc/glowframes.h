#pragma once

// Glow frames as the camera takes them, drawn for the demo data and for the tests and benchmarks
// of the glow analysis: an elliptic glow band around the dark fingertip on the camera's noisy
// background, with a ragged outer edge and a few specks of stray glow. The shape (size, width and
// brightness of the band, raggedness, gaps without glow) is a parameter, so that fingers, people
// and days differ as real ones do. Deterministic for a given seed and shape.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace GlowFrames {

// Lengths are pixels of a frame 285 pixels high (the cameras' frames), scaled with the frame.
struct GlowShape
{
    double centreX = 0.5; // the fingertip's centre, as shares of the frame's width and height
    double centreY = 0.55;
    double halfWidth = 62.0; // of the dark fingertip
    double halfLength = 80.0;
    double band = 34.0; // how far the glow reaches beyond the fingertip
    int brightness = 235; // the glow's level at the fingertip
    int fade = 180; // how much darker it is at the outer end of the band
    double raggedMin = 0.8; // the reach of the band varies by degree within these shares
    double raggedSpread = 0.4;
    // Arcs without glow, each a start and a width in degrees (0 along +x, growing clockwise).
    std::vector<std::pair<double, double>> gaps;
    int specks = 40; // small spots of stray glow on the background
};

// The camera's dark background: 10 + 5 g for a standard normal g, truncated to 0..20.
inline std::vector<std::uint8_t> backgroundNoise(int width, int height, unsigned seed)
{
    std::mt19937 engine(seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<std::uint8_t> frame(std::size_t(width) * std::size_t(height));
    for (auto &pixel : frame)
        pixel = std::uint8_t(std::clamp(int(10.0 + 5.0 * normal(engine)), 0, 20));
    return frame;
}

inline bool inGap(const GlowShape &shape, int degree)
{
    for (const auto &[start, width] : shape.gaps) {
        const double offset = std::fmod(degree - start + 720.0, 360.0);
        if (offset < width)
            return true;
    }
    return false;
}

inline std::vector<std::uint8_t> glowFrame(int width, int height, unsigned seed,
                                           const GlowShape &shape = GlowShape())
{
    std::vector<std::uint8_t> frame = backgroundNoise(width, height, seed);
    std::mt19937 engine(seed + 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double cx = width * shape.centreX;
    const double cy = height * shape.centreY;
    const double scale = std::min(width, height) / 285.0;
    const double a = shape.halfWidth * scale;
    const double b = shape.halfLength * scale;
    const double band = shape.band * scale;
    std::vector<double> ragged(360);
    for (auto &r : ragged)
        r = shape.raggedMin + shape.raggedSpread * unit(engine);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x - cx) / a;
            const double dy = (y - cy) / b;
            const double rho = std::sqrt(dx * dx + dy * dy);
            if (rho < 1.0)
                continue;
            const double angle = std::atan2(y - cy, x - cx);
            const int degree = (int(std::floor(angle * 180.0 / 3.14159265358979)) + 360) % 360;
            const double depth = (rho - 1.0) * std::min(a, b);
            const double reach = band * ragged[std::size_t(degree)];
            if (depth >= reach || inGap(shape, degree))
                continue;
            const double t = depth / reach;
            const int level =
                int(shape.brightness - shape.fade * t + 20.0 * (unit(engine) - 0.5));
            frame[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                std::uint8_t(std::clamp(level, 31, 255));
        }
    }
    std::uniform_int_distribution<int> px(0, width - 3);
    std::uniform_int_distribution<int> py(0, height - 3);
    for (int i = 0; i < shape.specks; ++i) {
        const int x = px(engine);
        const int y = py(engine);
        for (int j = 0; j < 4; ++j)
            frame[std::size_t(y + j / 2) * std::size_t(width) + std::size_t(x + j % 2)] = 120;
    }
    return frame;
}

} // namespace GlowFrames
