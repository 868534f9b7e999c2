#pragma once

// Synthetic 8-bit camera frames for the glow-analysis tests and benchmarks: a glow ring around a
// dark finger on a noisy background (the generator of the demo data), and frames of pure noise.
// Deterministic for a given seed.

#include "calc/glowframes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace SyntheticFrames {

using GlowFrames::backgroundNoise;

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

// A finger glow as the camera shows it, with the default shape of the demo data's generator.
inline std::vector<std::uint8_t> glowFrame(int width, int height, unsigned seed)
{
    return GlowFrames::glowFrame(width, height, seed);
}

} // namespace SyntheticFrames
