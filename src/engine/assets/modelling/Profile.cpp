#include "engine/assets/modelling/Profile.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <stdexcept>

namespace engine::assets::modelling {

namespace {

float cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void addArc(Profile& out, glm::vec2 before, glm::vec2 corner, glm::vec2 after, float radius, int steps) {
    const glm::vec2 toBefore = before - corner, toAfter = after - corner;
    const float lenBefore = glm::length(toBefore), lenAfter = glm::length(toAfter);
    if (radius <= 0 || lenBefore <= 0 || lenAfter <= 0) {
        out.push_back(corner);
        return;
    }
    const glm::vec2 u = toBefore / lenBefore, w = toAfter / lenAfter;
    const float halfAngle = 0.5f * std::acos(std::clamp(glm::dot(u, w), -1.0f, 1.0f));
    if (halfAngle < 1e-3f || halfAngle > 0.5f * std::numbers::pi_v<float> - 1e-3f) {
        out.push_back(corner); // a spike or a straight run: nothing to round
        return;
    }
    float tangent = radius / std::tan(halfAngle);
    tangent = std::min(tangent, 0.5f * std::min(lenBefore, lenAfter));
    radius = tangent * std::tan(halfAngle);
    const glm::vec2 centre = corner + glm::normalize(u + w) * (radius / std::sin(halfAngle));
    const glm::vec2 from = corner + u * tangent - centre, to = corner + w * tangent - centre;
    const float a0 = std::atan2(from.y, from.x);
    float sweep = std::atan2(to.y, to.x) - a0;
    if (sweep > std::numbers::pi_v<float>) sweep -= 2 * std::numbers::pi_v<float>;
    if (sweep < -std::numbers::pi_v<float>) sweep += 2 * std::numbers::pi_v<float>;
    for (int k = 0; k <= steps; ++k) {
        const float a = a0 + sweep * static_cast<float>(k) / static_cast<float>(steps);
        out.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
}

} // namespace

Profile rounded(std::initializer_list<RoundedPoint> points, int steps) {
    const std::vector<RoundedPoint> p(points);
    Profile out;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        addArc(out, p[(i + n - 1) % n].point, p[i].point, p[(i + 1) % n].point, p[i].radius,
               std::max(1, steps));
    return out;
}

Profile rectangle(glm::vec2 size, float chamfer) {
    const glm::vec2 h = 0.5f * size;
    if (chamfer <= 0) return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    const float c = std::min({chamfer, 0.49f * size.x, 0.49f * size.y});
    return {{-h.x + c, -h.y}, {h.x - c, -h.y}, {h.x, -h.y + c}, {h.x, h.y - c},
            {h.x - c, h.y},   {-h.x + c, h.y}, {-h.x, h.y - c}, {-h.x, -h.y + c}};
}

Profile circle(float radius, int segments) {
    Profile out;
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        out.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return out;
}

Profile inset(const Profile& outline, float distance) {
    const std::size_t n = outline.size();
    Profile out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        const glm::vec2 e1 = glm::normalize(here - prev), e2 = glm::normalize(next - here);
        const glm::vec2 n1(-e1.y, e1.x), n2(-e2.y, e2.x); // inward for a counter-clockwise outline
        // The miter grows without bound at a hairpin; four times the distance keeps it tame.
        const float along = std::min(1.0f / std::max(1.0f + glm::dot(n1, n2), 1e-6f), 8.0f);
        out.push_back(here + (n1 + n2) * (distance * along));
    }
    return out;
}

float signedArea(const Profile& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    return 0.5f * twice;
}

std::vector<std::array<std::uint32_t, 3>> triangulate(const Profile& outline) {
    if (outline.size() < 3) throw std::invalid_argument("an outline needs at least three points");
    if (signedArea(outline) <= 0) throw std::invalid_argument("an outline must run counter-clockwise");
    std::vector<std::uint32_t> left(outline.size());
    for (std::uint32_t i = 0; i < left.size(); ++i)
        left[i] = i;
    std::vector<std::array<std::uint32_t, 3>> out;
    const auto inside = [&](glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
    };
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            const std::uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                                ic = left[(i + 1) % left.size()];
            const glm::vec2 a = outline[ia], b = outline[ib], c = outline[ic];
            if (cross(b - a, c - b) <= 0) continue; // a reflex or flat corner is no ear
            bool empty = true;
            for (std::uint32_t other : left)
                if (other != ia && other != ib && other != ic && outline[other] != a && outline[other] != b &&
                    outline[other] != c && inside(outline[other], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.push_back({ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // Only points in a line are left: nothing with area remains to cover.
        if (!clipped) return out;
    }
    if (cross(outline[left[1]] - outline[left[0]], outline[left[2]] - outline[left[1]]) > 0)
        out.push_back({left[0], left[1], left[2]});
    return out;
}

} // namespace engine::assets::modelling
