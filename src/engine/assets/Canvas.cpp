/*
 * Converts the canvas's premultiplied float pixels to 8-bit straight-alpha RGBA.
 */
#include "engine/assets/Canvas.hpp"

namespace engine::assets {

Image Canvas::toImage(int border) const {
    Image image{width_, height_, std::vector<std::uint8_t>(pixels_.size() * 4), border};
    const auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const glm::vec4& p = pixels_[i];
        // Dividing by alpha undoes the premultiplication: red 0.25 at alpha 0.5 becomes 0.5,
        // stored as 128. Fully transparent pixels become black, which avoids dividing by zero.
        const glm::vec3 straight = p.a > 0 ? glm::vec3(p) / p.a : glm::vec3(0);
        std::uint8_t* out = &image.rgba[i * 4];
        out[0] = byte(straight.r);
        out[1] = byte(straight.g);
        out[2] = byte(straight.b);
        out[3] = byte(p.a);
    }
    return image;
}

} // namespace engine::assets
