#pragma once

// Signed distances in pixels (negative inside) for the shapes the built-in pictures are drawn from.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <span>

namespace engine::assets::sdf {

inline float circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// A box of half-size `half` with corners rounded by `radius`.
inline float box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius = 0) {
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A stroke of width 2 * radius from a to b with round ends.
inline float capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(1e-6f, glm::dot(ab, ab)), 0.0f, 1.0f);
    return glm::length(p - a - ab * t) - radius;
}

inline float ring(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth) {
    return std::abs(glm::length(p - centre) - radius) - halfWidth;
}

inline float ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
    // A first-order estimate: exact on the outline, close enough off it for soft edges and shadows.
    const glm::vec2 d = p - centre;
    const float k0 = glm::length(d / radii), k1 = glm::length(d / (radii * radii));
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radii.x, radii.y);
}

// Any simple polygon, by its corners in order.
inline float polygon(glm::vec2 p, std::span<const glm::vec2> v) {
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

inline float unite(float a, float b) {
    return std::min(a, b);
}
inline float intersect(float a, float b) {
    return std::max(a, b);
}

// `p` turned by -angle about `centre`: draw a shape rotated by +angle (radians, clockwise on screen).
inline glm::vec2 rotated(glm::vec2 p, glm::vec2 centre, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const glm::vec2 d = p - centre;
    return centre + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
}

} // namespace engine::assets::sdf
