/*
 * Copies the back buffer into an RGBA image with its top row first and writes such images to PNG
 * files, throwing when the bytes do not fit the size or the write fails.
 */
#include "engine/render/Screenshot.hpp"

#include "compat/gl.hpp"

#include <cstring>
#include <stb_image_write.h>
#include <stdexcept>

namespace engine::render {

std::vector<std::uint8_t> readPixels(glm::ivec2 size) {
    // An empty image here makes writePng throw when saveScreenshot passes it on.
    if (size.x <= 0 || size.y <= 0) return {};
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows must follow each other without gaps, as rowBytes assumes: at an alignment of 8 a
    // 3-pixel row of 12 bytes would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL rows start at the bottom; images start at the top.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(&topDown[static_cast<std::size_t>(y) * rowBytes],
                    &bottomUp[static_cast<std::size_t>(size.y - 1 - y) * rowBytes], rowBytes);
    }
    return topDown;
}

void writePng(const std::string& path, glm::ivec2 size, const std::vector<std::uint8_t>& rgba) {
    const auto expected = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
    // The signs need their own test: -1 x -1 wraps around to 4 expected bytes.
    if (size.x <= 0 || size.y <= 0 || rgba.size() != expected) {
        throw std::invalid_argument("screenshot '" + path + "': " + std::to_string(rgba.size()) +
                                    " bytes do not make a " + std::to_string(size.x) + " x " +
                                    std::to_string(size.y) + " RGBA image");
    }
    if (stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) == 0) {
        throw std::runtime_error("screenshot: cannot write PNG file '" + path + "'");
    }
}

} // namespace engine::render
