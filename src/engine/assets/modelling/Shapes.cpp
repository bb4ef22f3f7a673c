/*
 * Turns outlines and rings into solids by appending loose triangles, three corners each, to a
 * Piece. Flat-sided solids all come down to extrude, which cuts the outline into triangles once,
 * then lays strips around the rim and a face at each end; the box, the beam and the sideways
 * extrusion feed it a shape and turn or move the result. Round solids come down to loft, which
 * joins neighbouring rings with quads and fans the ends shut. The order in which corners are
 * appended decides which side of a triangle is the outside, so it matters in every helper.
 */
#include "engine/assets/modelling/Shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>
#include <stdexcept>

namespace engine::assets::modelling {

namespace {

// Makes the triangles a b c and c b d, which share the diagonal b c and turn the same way.
// Swapping the two rows, or the two ends of both rows, turns the quad inside out.
void quad(Piece& p, Corner a, Corner b, Corner c, Corner d) { // a b along, c d the next row
    p.corners.insert(p.corners.end(), {a, b, c, c, b, d});
}

// The rim between two rings of the same outline at depths za and zb, v running va..vb.
void rim(Piece& p, const Profile& ra, float za, float va, const Profile& rb, float zb, float vb,
         const std::vector<float>& u) {
    // Both rings need the same corner count, and `u` one entry more: the closing edge of a square
    // runs from u[3] = 0.75 to u[4] = 1 rather than back to 0.
    const std::size_t n = ra.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        quad(p, {{ra[i], za}, {u[i], va}}, {{ra[j], za}, {u[i + 1], va}}, {{rb[i], zb}, {u[i], vb}},
             {{rb[j], zb}, {u[i + 1], vb}});
    }
}

// A flat face over `corners`, cut as the full outline is: an inset outline can fold where its corners
// are tight, but the cut of the full one never does.
void face(Piece& p, const std::vector<std::array<std::uint32_t, 3>>& cut, const Profile& corners, float z,
          bool front, glm::vec2 lo, glm::vec2 size) {
    // The indices in `cut` were made for the full outline; they fit `corners` too because inset
    // keeps the number and order of corners.
    for (const auto& t : cut) {
        Corner c[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec2 q = corners[t[static_cast<std::size_t>(k)]];
            const glm::vec2 uv = (q - lo) / size;
            // The world is drawn with +x to the right of a view along +z: seen from outside, the
            // front face has +x on its left.
            c[k] = {{q, z}, {front ? 1 - uv.x : uv.x, uv.y}};
        }
        // The outline runs counter-clockwise seen from +z, so the back face swaps two corners to
        // look towards -z.
        if (front)
            p.corners.insert(p.corners.end(), {c[0], c[1], c[2]});
        else
            p.corners.insert(p.corners.end(), {c[0], c[2], c[1]});
    }
}

} // namespace

Piece extrude(const Profile& outline, float depth, float bevel, std::string material, float crease) {
    if (outline.size() < 3) throw std::invalid_argument("extrude needs an outline of three points or more");
    if (signedArea(outline) <= 0) throw std::invalid_argument("extrude needs a counter-clockwise outline");
    Piece p{std::move(material), crease, {}};
    glm::vec2 lo = outline[0], hi = outline[0];
    for (glm::vec2 q : outline) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    // face divides by this size, so a vanishing extent is raised to a tiny one.
    const glm::vec2 size = glm::max(hi - lo, glm::vec2(1e-6f));
    // Running length along the outline, with an extra entry for the closing edge: a 4 by 2
    // rectangle gives 0, 4, 6, 10, 12.
    std::vector<float> u{0};
    for (std::size_t i = 0; i < outline.size(); ++i)
        u.push_back(u.back() + glm::length(outline[(i + 1) % outline.size()] - outline[i]));
    // The last entry is the divisor and is itself divided last, so the entries before it still see
    // the whole perimeter.
    for (float& x : u)
        x /= u.back();

    const float half = 0.5f * depth;
    // Staying below half the depth leaves a straight strip between the bevels: depth 1 with bevel
    // 0.8 gets 0.49 and a strip 0.02 deep.
    const float b = std::clamp(bevel, 0.0f, 0.49f * depth);
    const auto cut = triangulate(outline);
    if (b > 0) {
        const Profile inner = inset(outline, b);
        // Depth 2 with bevel 0.2 gives v = 0.1, so the strips cover 0..0.1, 0.1..0.9 and 0.9..1
        // and meet without a jump.
        const float v = b / depth;
        rim(p, outline, -half + b, v, outline, half - b, 1 - v, u);
        rim(p, inner, -half, 0, outline, -half + b, v, u);
        rim(p, outline, half - b, 1 - v, inner, half, 1, u);
        face(p, cut, inner, half, true, lo, size);
        face(p, cut, inner, -half, false, lo, size);
    } else {
        rim(p, outline, -half, 0, outline, half, 1, u);
        face(p, cut, outline, half, true, lo, size);
        face(p, cut, outline, -half, false, lo, size);
    }
    return p;
}

Piece extrudeAcross(const Profile& side, float width, float bevel, std::string material, float crease) {
    // Taking the outline's +x to +z also takes the extrusion's front face from +z to -x.
    return extrude(side, width, bevel, std::move(material), crease).rotate(-90, {0, 1, 0});
}

Piece box(glm::vec3 size, float bevel, std::string material) {
    // One bevel serves both the rectangle's corners and the rim, so it is limited by the smallest
    // of the three sides; otherwise the two would be cut down separately and could differ.
    const float b = std::clamp(bevel, 0.0f, 0.49f * std::min({size.x, size.y, size.z}));
    return extrude(rectangle({size.x, size.y}, b), size.z, b, std::move(material), 0);
}

// Builds the bar upright along y, turns +y onto the wanted direction, then moves it into place.
Piece beam(glm::vec3 from, glm::vec3 to, glm::vec2 section, float bevel, std::string material) {
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    if (length <= 0) throw std::invalid_argument("a beam needs two different ends");
    Piece p = box({section.x, length, section.y}, bevel, std::move(material));
    const glm::vec3 dir = along / length;
    const glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), dir);
    // The cross product's length is the sine of the angle and dir.y its cosine. From the origin to
    // (3, 4, 0), dir is (0.6, 0.8, 0), the axis is (0, 0, -0.6) and the turn about 36.9 degrees.
    const float turn = std::atan2(glm::length(axis), dir.y);
    // A vertical beam leaves no axis to normalize: pointing up it needs no turn, pointing down it
    // is flipped about x.
    if (glm::length(axis) > 1e-6f)
        p.rotate(glm::degrees(turn), glm::normalize(axis));
    else if (dir.y < 0)
        p.rotate(180, {1, 0, 0});
    return p.translate(0.5f * (from + to));
}

Piece loft(const std::vector<Ring>& rings, std::string material, const LoftOptions& options) {
    if (rings.size() < 2) throw std::invalid_argument("a loft needs two rings or more");
    if (options.segments < 3) throw std::invalid_argument("a loft needs three segments or more");
    Piece p{std::move(material), options.crease, {}};
    const int n = options.segments;
    const auto point = [&](const Ring& r, int j) {
        // The seam's last column takes the first one's position exactly, so the two weld and shade as one.
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(j % n) / static_cast<float>(n);
        return glm::vec3(r.centre.x + r.radiusX * std::cos(a), r.y, r.centre.y + r.radiusZ * std::sin(a));
    };
    // v follows the ring's index, not its height: three rings get 0, 0.5 and 1 however they are
    // spaced.
    const float last = static_cast<float>(rings.size() - 1);
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        const float v0 = static_cast<float>(i) / last, v1 = static_cast<float>(i + 1) / last;
        for (int j = 0; j < n; ++j) {
            const float u0 = static_cast<float>(j) / static_cast<float>(n);
            // Unlike the angle, u does not wrap: the last column ends at 1, or its strip would run
            // the texture backwards to 0.
            const float u1 = static_cast<float>(j + 1) / static_cast<float>(n);
            quad(p, {point(rings[i], j), {u0, v0}}, {point(rings[i + 1], j), {u0, v1}},
                 {point(rings[i], j + 1), {u1, v0}}, {point(rings[i + 1], j + 1), {u1, v1}});
        }
    }
    if (options.caps) {
        const auto cap = [&](const Ring& r, bool top) {
            // A ring without area needs no cap, and uv below would divide by its zero radius.
            if (r.radiusX <= 0 || r.radiusZ <= 0) return;
            const Corner centre{{r.centre.x, r.y, r.centre.y}, {0.5f, 0.5f}};
            for (int j = 0; j < n; ++j) {
                const glm::vec3 a = point(r, j), b = point(r, j + 1);
                const auto uv = [&](glm::vec3 q) {
                    return glm::vec2(0.5f + 0.5f * (q.x - r.centre.x) / r.radiusX,
                                     0.5f + 0.5f * (q.z - r.centre.y) / r.radiusZ);
                };
                if (top)
                    p.corners.insert(p.corners.end(), {centre, {b, uv(b)}, {a, uv(a)}});
                else
                    p.corners.insert(p.corners.end(), {centre, {a, uv(a)}, {b, uv(b)}});
            }
        };
        // The first ring's cap faces down and the last one's up, which suits rings listed bottom
        // to top.
        cap(rings.front(), false);
        cap(rings.back(), true);
    }
    return p;
}

Piece lathe(const std::vector<glm::vec2>& profile, std::string material, const LoftOptions& options) {
    std::vector<Ring> rings;
    rings.reserve(profile.size());
    // x is the radius for both axes and y the height; the centre stays on the y axis.
    for (glm::vec2 q : profile)
        rings.push_back({q.y, q.x, q.x});
    return loft(rings, std::move(material), options);
}

} // namespace engine::assets::modelling
