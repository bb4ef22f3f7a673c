/*
 * Writes simple houses, blocks, towers and tree crowns as flat faces into a caller's mesh. Each
 * building first turns its base and yaw into a frame, then places its corners in local
 * coordinates, with u across, v in depth and y up from the base. Walls and roofs carry a rough
 * outward direction along with their corners, which settles the side they face. Doors and windows
 * are separate faces set slightly in front of the walls, so the walls need no holes.
 */
#include "content/scenery/Buildings.hpp"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace content::scenery {
namespace {

constexpr float kFloor = 3.2f; // metres a storey

struct Frame {
    glm::vec3 base;
    glm::vec3 x, z; // the building's own axes on the ground
    glm::vec3 at(float u, float y, float v) const { return base + x * u + glm::vec3(0, y, 0) + z * v; }
};

// At yaw 0 the local axes match the world's; at a quarter turn x becomes world -z and z becomes
// world +x. Both stay unit length, so local measures remain metres.
Frame frameOf(glm::vec3 base, float yaw) {
    return {base, {std::cos(yaw), 0, -std::sin(yaw)}, {std::sin(yaw), 0, std::cos(yaw)}};
}

// The four walls of a box half `hw` by `hd`, from `y0` to `y1`.
void walls(MeshWriter& out, const Frame& f, float hw, float hd, float y0, float y1, Shade shade) {
    const std::array<std::array<float, 2>, 4> corners{{{-hw, -hd}, {hw, -hd}, {hw, hd}, {-hw, hd}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % 4];
        // Adding a wall's two corners cancels the part along the wall: (-hw, -hd) and (hw, -hd)
        // leave (0, -2hd), which points out through the -z side. It is not unit length.
        const glm::vec3 outward = f.x * (a[0] + b[0]) + f.z * (a[1] + b[1]);
        out.face(f.at(a[0], y0, a[1]), f.at(b[0], y0, b[1]), f.at(b[0], y1, b[1]), f.at(a[0], y1, a[1]),
                 outward, shade, 0.7f, 1.0f);
    }
}

// Corners may come in either winding: if the normal opposes `outward`, it is negated and two
// corners swap so that winding and normal still agree. The corners must not lie in one line, since
// the cross product would then be zero and have no direction to normalize.
void triangleFace(MeshWriter& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward, Shade shade) {
    glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(n, outward) < 0.0f) {
        n = -n;
        std::swap(b, c);
    }
    out.triangle(out.vertex(a, n, shade), out.vertex(b, n, shade), out.vertex(c, n, shade));
}

} // namespace

void gableHouse(MeshWriter& out, glm::vec3 base, float yaw, glm::vec3 size, Shade wallShade, Shade roof) {
    const Frame f = frameOf(base, yaw);
    // The ridge runs along local x and rises 0.45 of the depth, so a house 8 m deep gains 3.6 m
    // above its eaves.
    const float hw = size.x * 0.5f, hd = size.z * 0.5f, eave = size.y, ridge = size.y + size.z * 0.45f;
    walls(out, f, hw, hd, 0.0f, eave, wallShade);
    // Gable ends, then the two slopes reaching a little past the walls.
    for (const float s : {-1.0f, 1.0f})
        triangleFace(out, f.at(s * hw, eave, -hd), f.at(s * hw, eave, hd), f.at(s * hw, ridge, 0), f.x * s,
                     wallShade);
    // The overhang drops the roof's edge by 0.3, a little less than the gable's own slope of 0.9
    // would over 0.4 m. This keeps the roof just above the wall tops: about 0.05 m at 8 m deep.
    const float o = 0.4f;
    for (const float s : {-1.0f, 1.0f})
        out.face(f.at(-hw - o, eave - 0.3f, s * (hd + o)), f.at(hw + o, eave - 0.3f, s * (hd + o)),
                 f.at(hw + o, ridge, 0), f.at(-hw - o, ridge, 0), f.z * s + glm::vec3(0, 1, 0), roof, 0.85f,
                 1.0f);
}

void block(MeshWriter& out, glm::vec3 base, float yaw, glm::vec3 size, Shade wallShade, Windows windows) {
    const Frame f = frameOf(base, yaw);
    const float hw = size.x * 0.5f, hd = size.z * 0.5f;
    walls(out, f, hw, hd, 0.0f, size.y, wallShade);
    out.face(f.at(-hw, size.y, -hd), f.at(hw, size.y, -hd), f.at(hw, size.y, hd), f.at(-hw, size.y, hd),
             {0, 1, 0}, Shade::RoofFlat);
    if (windows == Windows::None) return;
    // A band of glass along each storey, a hand's breadth proud of the wall.
    const float inset = 0.8f, proud = 0.08f;
    // A band is 1.5 high and needs 1.6 clear below the roof. A 10 m block gets bands at 1.0, 4.2
    // and 7.4; one of 2.6 m or less gets none.
    for (float y = 1.0f; y + 1.6f < size.y; y += kFloor)
        for (const float s : {-1.0f, 1.0f}) {
            // The front is the local -z side, the same side houseFront draws on.
            if (s > 0.0f && windows == Windows::Front) continue;
            out.face(f.at(-hw + inset, y, s * (hd + proud)), f.at(hw - inset, y, s * (hd + proud)),
                     f.at(hw - inset, y + 1.5f, s * (hd + proud)),
                     f.at(-hw + inset, y + 1.5f, s * (hd + proud)), f.z * s, Shade::Window);
        }
}

void houseFront(MeshWriter& out, glm::vec3 base, float yaw, glm::vec3 size, float floor, int upper) {
    const Frame f = frameOf(base, yaw);
    const float front = -size.z * 0.5f - 0.06f, hw = size.x * 0.5f;
    // `u` is the pane's centre across the front, but `y` is its foot.
    const auto pane = [&](float u, float y, float w, float h, Shade shade) {
        out.face(f.at(u - w * 0.5f, y, front), f.at(u + w * 0.5f, y, front), f.at(u + w * 0.5f, y + h, front),
                 f.at(u - w * 0.5f, y + h, front), -f.z, shade);
    };
    pane(0.0f, floor, 1.0f, 2.1f, Shade::Timber);
    for (const float s : {-1.0f, 1.0f})
        pane(s * hw * 0.55f, floor + 0.9f, 1.3f, 1.2f, Shade::Window);
    // Upper panes reach 4.5 above the floor, so a lower wall gets the ground storey alone.
    if (size.y - floor < 4.6f) return;
    for (int k = 0; k < upper; ++k) {
        // Each pane sits in the middle of an equal share of the width: two on an 8 m front stand
        // at -2 and 2. With `upper` at zero the loop never runs, so nothing divides by it.
        const float u = -hw + size.x * (static_cast<float>(k) + 0.5f) / static_cast<float>(upper);
        pane(u, floor + 3.4f, 1.1f, 1.1f, Shade::Window);
    }
}

void tower(MeshWriter& out, glm::vec3 base, float yaw, float width, float height, float spire,
           Shade wallShade, Shade roof) {
    const Frame f = frameOf(base, yaw);
    const float h = width * 0.5f;
    walls(out, f, h, h, 0.0f, height, wallShade);
    // A belfry opening on each face under the parapet.
    const std::array<std::array<float, 2>, 4> corners{{{-h, -h}, {h, -h}, {h, h}, {-h, h}}};
    const glm::vec3 apex = f.at(0, height + spire, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % 4];
        const glm::vec3 outward = f.x * (a[0] + b[0]) + f.z * (a[1] + b[1]);
        const glm::vec3 n = glm::normalize(outward);
        // The 0.3 and 0.7 weights leave the middle 40% of the wall, 2 m on a tower 5 m wide. The
        // opening runs from 3.2 to 1.4 below the wall top, so the height should exceed 3.2.
        const glm::vec3 m0 =
            f.at(a[0] * 0.3f + b[0] * 0.7f, height - 3.2f, a[1] * 0.3f + b[1] * 0.7f) + n * 0.05f;
        const glm::vec3 m1 =
            f.at(a[0] * 0.7f + b[0] * 0.3f, height - 3.2f, a[1] * 0.7f + b[1] * 0.3f) + n * 0.05f;
        out.face(m0, m1, m1 + glm::vec3(0, 1.8f, 0), m0 + glm::vec3(0, 1.8f, 0), outward, Shade::Window);
        triangleFace(out, f.at(a[0], height, a[1]), f.at(b[0], height, b[1]), apex,
                     outward + glm::vec3(0, width * 0.5f, 0), roof);
    }
}

// Two five-sided cones share a ring at 0.55 of the height, one rising to the top and one closing
// at 0.3. A 10 m tree has its tips at 10 and 3 and its widest part at 5.5; no trunk is drawn.
void treeCrown(MeshWriter& out, glm::vec3 base, float height, float radius, Shade leaves) {
    const glm::vec3 top = base + glm::vec3(0, height, 0);
    const glm::vec3 low = base + glm::vec3(0, height * 0.3f, 0);
    const float belly = height * 0.55f;
    std::array<glm::vec3, 5> ring;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The place along x turns the ring, so neighbours differ yet a tree at the same spot comes
        // out the same each time.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(ring.size()) + base.x * 0.37f;
        ring[i] = base + glm::vec3(radius * std::cos(a), belly, radius * std::sin(a));
    }
    const glm::vec3 centre = base + glm::vec3(0, belly, 0);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const glm::vec3 a = ring[i], b = ring[(i + 1) % ring.size()];
        const glm::vec3 side = (a + b) * 0.5f - centre;
        // The hint leans up for the upper cone and down for the lower, to match the way their
        // faces slope.
        triangleFace(out, a, b, top, side + glm::vec3(0, radius * 0.5f, 0), leaves);
        triangleFace(out, a, b, low, side - glm::vec3(0, radius * 0.5f, 0), leaves);
    }
}

} // namespace content::scenery
