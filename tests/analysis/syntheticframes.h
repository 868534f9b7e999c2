#pragma once

// Synthetic 8-bit camera frames for the glow-analysis tests and benchmarks: a glow ring around a
// dark finger on a noisy background, and frames of pure noise. Deterministic for a given seed.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace SyntheticFrames {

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

// Every grey level equally likely.
inline std::vector<std::uint8_t> uniformNoise(int width, int height, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> uniform(0, 255);
    std::vector<std::uint8_t> frame(std::size_t(width) * std::size_t(height));
    for (auto &pixel : frame)
        pixel = std::uint8_t(uniform(engine));
    return frame;
}

// Pixels of level `on` with the given probability, else 0.
inline std::vector<std::uint8_t> speckles(int width, int height, double density, unsigned seed,
                                          std::uint8_t on = 200)
{
    std::mt19937 engine(seed);
    std::bernoulli_distribution lit(density);
    std::vector<std::uint8_t> frame(std::size_t(width) * std::size_t(height));
    for (auto &pixel : frame)
        pixel = lit(engine) ? on : 0;
    return frame;
}

// Draws a glow ring centred on (cx, cy) into the frame: pixels with inner <= distance < outer get a
// level that is brightest at the inner edge (bright for the first `edge` pixels) and fades outward.
// Pixels outside the frame are skipped, so the ring may be cut by the frame edge.
inline void drawRing(std::vector<std::uint8_t> &frame, int width, int height, double cx, double cy,
                     double inner, double outer, int bright = 230, int dim = 60, double edge = 8)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d < inner || d >= outer)
                continue;
            const double t =
                (d - inner) <= edge ? 0.0 : (d - inner - edge) / (outer - inner - edge);
            frame[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                std::uint8_t(bright + (dim - bright) * t);
        }
    }
}

// A finger glow as the camera shows it: an elliptic glow band around the dark fingertip on the
// noisy background, with a ragged outer edge and a few specks of stray glow.
inline std::vector<std::uint8_t> glowFrame(int width, int height, unsigned seed)
{
    std::vector<std::uint8_t> frame = backgroundNoise(width, height, seed);
    std::mt19937 engine(seed + 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double cx = width * 0.5;
    const double cy = height * 0.55;
    const double scale = std::min(width, height) / 285.0;
    const double a = 62.0 * scale; // half-width of the finger
    const double b = 80.0 * scale; // half-length of the finger
    const double band = 34.0 * scale;
    std::vector<double> ragged(360);
    for (auto &r : ragged)
        r = 0.8 + 0.4 * unit(engine);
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
            if (depth >= reach)
                continue;
            const double t = depth / reach;
            const int level = int(235.0 - 180.0 * t + 20.0 * (unit(engine) - 0.5));
            frame[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                std::uint8_t(std::clamp(level, 31, 255));
        }
    }
    std::uniform_int_distribution<int> px(0, width - 3);
    std::uniform_int_distribution<int> py(0, height - 3);
    for (int i = 0; i < 40; ++i) {
        const int x = px(engine);
        const int y = py(engine);
        for (int j = 0; j < 4; ++j)
            frame[std::size_t(y + j / 2) * std::size_t(width) + std::size_t(x + j % 2)] = 120;
    }
    return frame;
}

} // namespace SyntheticFrames
