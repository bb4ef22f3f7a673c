#pragma once

#include <cstdint>
#include <vector>

namespace engine::assets {

// An RGBA8 picture, straight (not premultiplied) alpha, row 0 at the top.
struct Image {
    int width = 0;                  // pixels
    int height = 0;                 // pixels
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes, row after row from the top
    int border = 0;                 // 9-slice inset in pixels on every side; 0 = stretch the whole image

    bool operator==(const Image&) const = default;
};

} // namespace engine::assets
