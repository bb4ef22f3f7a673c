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

Profile rounded(const std::vector<RoundedPoint>& p, int steps) {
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
        // The nearest corners either side that are not on top of this one give the edges' directions.
        const glm::vec2 here = outline[i];
        std::size_t back = (i + n - 1) % n, ahead = (i + 1) % n;
        while (back != i && outline[back] == here)
            back = (back + n - 1) % n;
        while (ahead != i && outline[ahead] == here)
            ahead = (ahead + 1) % n;
        if (back == i || ahead == i) {
            out.push_back(here);
            continue;
        }
        const glm::vec2 e1 = glm::normalize(here - outline[back]), e2 = glm::normalize(outline[ahead] - here);
        const glm::vec2 n1(-e1.y, e1.x), n2(-e2.y, e2.x); // inward for a counter-clockwise outline
        // The miter grows without bound at a hairpin; four times the distance keeps it tame.
        const float along = std::min(1.0f / std::max(1.0f + glm::dot(n1, n2), 1e-6f), 8.0f);
        out.push_back(here + (n1 + n2) * (distance * along));
    }
    // Edges shorter than the inset turn back on themselves; each such run shrinks to one point instead (its
    // corners stay, on top of each other, so the outline keeps its corner count).
    const auto reversed = [&](std::size_t i) {
        const std::size_t j = (i + 1) % n;
        return out[i] != out[j] && glm::dot(out[j] - out[i], outline[j] - outline[i]) <= 0;
    };
    for (std::size_t pass = 0; pass < n; ++pass) {
        std::size_t start = n;
        for (std::size_t i = 0; i < n && start == n; ++i)
            if (reversed(i)) start = i;
        if (start == n) break;
        std::size_t end = start; // the run covers corners start..end+1
        while (end - start + 1 < n && reversed((end + 1) % n))
            ++end;
        glm::vec2 sum(0);
        for (std::size_t k = start; k <= end + 1; ++k)
            sum += out[k % n];
        const glm::vec2 point = sum / static_cast<float>(end - start + 2);
        for (std::size_t k = start; k <= end + 1; ++k)
            out[k % n] = point;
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
    const float area = signedArea(outline);
    if (area <= 0) throw std::invalid_argument("an outline must run counter-clockwise");
    const float eps = 1e-7f * area;
    // Corners closer together than this are one corner: insets fold short edges onto a point.
    const float near = 1e-5f * std::sqrt(area);
    std::vector<std::uint32_t> left;
    for (std::uint32_t i = 0; i < outline.size(); ++i)
        if (left.empty() || glm::length(outline[i] - outline[left.back()]) > near) left.push_back(i);
    while (left.size() > 1 && glm::length(outline[left.back()] - outline[left.front()]) <= near)
        left.pop_back();
    std::vector<std::array<std::uint32_t, 3>> out;
    // Only a reflex corner can reach into an ear; one on the ear's edge counts, as the cut would pass
    // through it (straight runs are dropped before they get here).
    const auto blocks = [&](std::size_t k, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        const std::size_t n = left.size();
        const glm::vec2 p = outline[left[k]];
        if (p == a || p == b || p == c) return false;
        if (cross(p - outline[left[(k + n - 1) % n]], outline[left[(k + 1) % n]] - p) > 0) return false;
        return cross(b - a, p - a) >= -eps && cross(c - b, p - b) >= -eps && cross(a - c, p - c) >= -eps;
    };
    while (left.size() >= 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            const std::size_t n = left.size();
            const std::uint32_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
            const glm::vec2 a = outline[ia], b = outline[ib], c = outline[ic];
            const float turn = cross(b - a, c - b);
            if (std::abs(turn) <= eps || std::abs(turn) <= 1e-5f * glm::length(b - a) * glm::length(c - b)) {
                // A point on a straight run (or a hairpin) covers nothing: drop it.
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                continue;
            }
            if (turn < 0) continue; // a reflex corner is no ear
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k)
                if (left[k] != ia && left[k] != ib && left[k] != ic && blocks(k, a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) throw std::invalid_argument("an outline crosses itself and cannot be covered");
    }
    return out;
}

} // namespace engine::assets::modelling
