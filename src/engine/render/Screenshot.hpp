#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine::render {

// The default framebuffer's back buffer, that is what the next swap shows; call
// after drawing and before swapping. RGBA, top row first.
std::vector<std::uint8_t> readPixels(glm::ivec2 size);

// Throws with the path when the file cannot be written or the size does not match.
void writePng(const std::string& path, glm::ivec2 size, const std::vector<std::uint8_t>& rgba);

inline void saveScreenshot(const std::string& path, glm::ivec2 size) {
    writePng(path, size, readPixels(size));
}

} // namespace engine::render
