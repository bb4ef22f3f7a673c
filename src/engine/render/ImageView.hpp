#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine::render {

// A named image as the asset catalog holds it: rows from the top, 8-bit RGBA.
struct ImageView {
    int width = 0;                      // pixels
    int height = 0;                     // pixels
    const std::uint8_t* rgba = nullptr; // width * height * 4 bytes, top row first
};

// Returns the image of a name, or nullptr when there is none. The image must stay
// alive while anything that looked it up draws.
using ImageLookup = std::function<const ImageView*(std::string_view name)>;

} // namespace engine::render
