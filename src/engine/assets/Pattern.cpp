/*
 * Computes repeatable noise and brick layouts from integer lattice cells. cellRandom hashes a
 * cell, noise blends the four cells around a point, and fractal sums noise at rising detail.
 * Wrapping cell indices to the period before hashing makes opposite edges meet.
 */
#include "engine/assets/Pattern.hpp"

#include <algorithm>
#include <cmath>

namespace engine::assets::pattern {
namespace {

// The % operator keeps the sign of v, so -1 with period 4 gives -1, which is moved up to 3.
int wrap(int v, int period) {
    const int r = v % period;
    return r < 0 ? r + period : r;
}

// The slope is 0 at both ends, so neighbouring cells join without a crease.
float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

float cellRandom(glm::ivec2 cell, std::uint32_t seed) {
    // A few rounds of integer mixing: cheap, and no pattern shows between neighbours.
    std::uint32_t h = static_cast<std::uint32_t>(cell.x) * 0x8da6b343u ^ static_cast<std::uint32_t>(cell.y) * 0xd8163841u ^
                      seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // 24 bits fit a float exactly, so both 0 and 1 can occur.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float noise(glm::vec2 p, int period, std::uint32_t seed) {
    period = std::max(period, 1);
    const glm::vec2 base(std::floor(p.x), std::floor(p.y));
    const glm::vec2 f = p - base;
    const int x0 = wrap(static_cast<int>(base.x), period), y0 = wrap(static_cast<int>(base.y), period);
    const int x1 = wrap(x0 + 1, period), y1 = wrap(y0 + 1, period);
    const float a = cellRandom({x0, y0}, seed), b = cellRandom({x1, y0}, seed);
    const float c = cellRandom({x0, y1}, seed), d = cellRandom({x1, y1}, seed);
    const float u = smooth(f.x), v = smooth(f.y);
    // Blends along x on both rows, then along y between the two results.
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}

float fractal(glm::vec2 p, int period, int octaves, std::uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += noise(p, period, seed + static_cast<std::uint32_t>(o) * 101u) * weight;
        total += weight;
        p *= 2.0f;
        // The period doubles with the position, so each octave still repeats over the same area.
        period *= 2;
        weight *= 0.5f;
    }
    // Dividing by the weights used restores 0..1: three octaves add up to 0.875. At least one
    // octave is needed.
    return sum / total;
}

Cell bricks(glm::vec2 uv, glm::ivec2 count, float shift) {
    const glm::vec2 p = uv * glm::vec2(count);
    const int row = static_cast<int>(std::floor(p.y));
    // Odd rows are shifted, so the pattern tiles downwards only with an even count.y, unless the
    // shift is a whole number.
    const float x = p.x - shift * static_cast<float>(wrap(row, 2));
    const int column = static_cast<int>(std::floor(x));
    const glm::vec2 local(x - std::floor(x), p.y - std::floor(p.y));
    // Cells are wider than tall in the picture's own units; measure the edge in the short side.
    const glm::vec2 size(1.0f / static_cast<float>(count.x), 1.0f / static_cast<float>(count.y));
    const float shorter = std::min(size.x, size.y);
    // With count {4, 8}, shift 0.5 and uv (0.1, 0.2), x is -0.1, which wraps to column 3 with
    // local (0.9, 0.6). The sides lie 0.025 and 0.05 away, and 0.025 over the shorter 0.125 gives
    // an edge of 0.2.
    const float edge = std::min(std::min(local.x, 1.0f - local.x) * size.x, std::min(local.y, 1.0f - local.y) * size.y) /
                       shorter;
    return {{wrap(column, count.x), wrap(row, count.y)}, local, edge};
}

} // namespace engine::assets::pattern
