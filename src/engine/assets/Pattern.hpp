#pragma once

// Noise and patterns for the surfaces of the world (ground, walls, roofs), all tiling:
// a texture made from them repeats across a road or a wall without a seam. Positions
// are in cells of a lattice that repeats every `period` cells.

#include "engine/assets/Canvas.hpp"

#include <cstdint>
#include <glm/vec2.hpp>

namespace engine::assets::pattern {

// A random number 0..1 for a lattice cell, the same for the same cell and seed.
float cellRandom(glm::ivec2 cell, std::uint32_t seed);

// Smooth value noise 0..1 that repeats every `period` cells along x and y.
float noise(glm::vec2 p, int period, std::uint32_t seed);

// `octaves` of noise, each twice as fine and half as strong as the last, 0..1.
float fractal(glm::vec2 p, int period, int octaves, std::uint32_t seed);

// Where a point falls in rows of bricks or slabs laid over a unit square: `count`
// cells across and down, every other row shifted by `shift` of a cell.
struct Cell {
    glm::ivec2 index; // which cell, wrapped into 0..count-1
    glm::vec2 local;  // 0..1 across the cell
    float edge;       // distance to the nearest edge of the cell, in cells of the shorter side
};
Cell bricks(glm::vec2 uv, glm::ivec2 count, float shift);

// A texture painted pixel by pixel: `colourAt` gets the pixel's centre as 0..1 across
// the picture (x right, y down) and returns its colour.
template <class ColourAt> Image surface(int width, int height, ColourAt&& colourAt) {
    Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4), 0};
    const auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba c = colourAt(glm::vec2((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height)));
            std::uint8_t* out = &image.rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            out[0] = byte(c.r);
            out[1] = byte(c.g);
            out[2] = byte(c.b);
            out[3] = byte(c.a);
        }
    return image;
}

} // namespace engine::assets::pattern
