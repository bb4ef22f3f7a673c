#pragma once

#include <cstdint>
#include <vector>

namespace engine::render {

// One level of a texture's mip chain: tightly packed 8-bit pixels, rows as they come.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The next level down: half as wide and as high (rounded down, never below 1), each pixel the
// rounded mean of the two by two it covers. Made on the processor: a software renderer builds its
// mip chains by drawing, and compiling that drawing costs more at start-up than the sums do.
MipLevel halveLevel(int width, int height, int channels, const std::uint8_t* pixels);

} // namespace engine::render
