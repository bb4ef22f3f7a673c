#pragma once

#include "engine/assets/Image.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine::assets {

using Rgba = glm::vec4; // straight alpha, components 0..1

constexpr Rgba hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f,
            alpha};
}
inline Rgba shade(Rgba c, float factor) {
    return {glm::clamp(glm::vec3(c) * factor, 0.0f, 1.0f), c.a};
}
inline Rgba withAlpha(Rgba c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

struct Rect {
    glm::vec2 min;
    glm::vec2 max;
};
inline Rect around(glm::vec2 centre, glm::vec2 half) {
    return {centre - half, centre + half};
}
inline Rect around(glm::vec2 centre, float radius) {
    return around(centre, glm::vec2(radius));
}
inline Rect grow(Rect r, float by) {
    return {r.min - by, r.max + by};
}
inline Rect moved(Rect r, glm::vec2 by) {
    return {r.min + by, r.max + by};
}

// A floating-point painting surface. Shapes are given as signed distances in pixels (negative inside), so
// every edge is anti-aliased and the same shape serves for its shadow (blurred) and outline (grown).
// Coordinates are pixels from the top-left corner; pixel (x, y) has its centre at (x + 0.5, y + 0.5).
class Canvas {
  public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec2 size() const { return {float(width_), float(height_)}; }

    // Paints `paint(p)` (a colour) over the shape `distance(p)` within `bounds`; `soft` is the half-width in
    // pixels of the edge's blur (0.5 for a crisp anti-aliased edge, more for shadows and glows).
    template <class Distance, class Paint>
    void fill(Rect bounds, Distance&& distance, Paint&& paint, float soft = 0.5f) {
        const Rect r = grow(bounds, soft + 1);
        const int x0 = std::max(0, int(std::floor(r.min.x))), x1 = std::min(width_, int(std::ceil(r.max.x)));
        const int y0 = std::max(0, int(std::floor(r.min.y))), y1 = std::min(height_, int(std::ceil(r.max.y)));
        const float perPixel = 1 / (2 * soft);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                const float t = std::clamp(0.5f - distance(p) * perPixel, 0.0f, 1.0f);
                if (t <= 0) continue;
                blend(pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)], paint(p), t * t * (3 - 2 * t));
            }
    }
    template <class Distance> void fill(Rect bounds, Distance&& distance, Rgba colour, float soft = 0.5f) {
        fill(
            bounds, distance, [colour](glm::vec2) { return colour; }, soft);
    }

    Image toImage(int border = 0) const;

  private:
    static void blend(glm::vec4& dst, Rgba src, float coverage) {
        const float a = src.a * coverage;
        dst = glm::vec4(glm::vec3(src) * a, a) + dst * (1 - a);
    }

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_; // premultiplied
};

// Colour ramps for `Canvas::fill`.
inline auto linearGradient(glm::vec2 from, glm::vec2 to, Rgba a, Rgba b) {
    const glm::vec2 axis = to - from;
    const float lengthSq = std::max(1e-6f, axis.x * axis.x + axis.y * axis.y);
    return [=](glm::vec2 p) {
        const float t =
            std::clamp(((p.x - from.x) * axis.x + (p.y - from.y) * axis.y) / lengthSq, 0.0f, 1.0f);
        return glm::mix(a, b, t);
    };
}
inline auto radialGradient(glm::vec2 centre, float radius, Rgba inner, Rgba outer) {
    return [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        return glm::mix(inner, outer, std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / radius, 0.0f, 1.0f));
    };
}

} // namespace engine::assets
