#include "content/scenery/Village.hpp"

#include "content/scenery/Buildings.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace content::scenery {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float kLaneWidth = 5.0f;  // metres of a village lane
constexpr float kTrackWidth = 3.5f; // metres of a farm track
constexpr float kCorner = 26.0f;    // metres a side of each corner plot at the crossroads
constexpr float kPlotDepth = 30.0f; // metres from a house's front hedge to its back hedge
constexpr float kVerge = 1.0f;      // metres of grass between a lane and the hedges along it

// The house's own z axis is `inward`, so its front (its -z face) looks back out at the lane.
float yawFacing(vec2 inward) {
    return std::atan2(inward.x, inward.y);
}

// Which way the nearest country road lies from `from`, straight along x or z, and how far; a
// distance of 0 when none is in reach.
struct RoadLink {
    vec2 dir;
    float distance;
};

RoadLink nearestRoad(const Land& land, vec2 from) {
    RoadLink best{{0, 1}, 0.0f};
    float nearest = 1e9f;
    for (const bool acrossX : {true, false}) {
        const float size = acrossX ? Land::kFieldX : Land::kFieldZ;
        const float c = acrossX ? from.x : from.y;
        for (int k = -4; k <= 4; ++k) {
            const float line = (std::round(c / size) + static_cast<float>(k)) * size;
            const float d = line - c;
            if (!land.roadAt(line, acrossX) || std::abs(d) >= nearest) continue;
            nearest = std::abs(d);
            const float s = d < 0.0f ? -1.0f : 1.0f;
            best = {acrossX ? vec2(s, 0) : vec2(0, s), nearest};
        }
    }
    return best;
}

class Builder {
  public:
    Builder(MeshWriter& out, const Land& land, bool near, int seed)
        : out_(out), land_(land), near_(near), seed_(seed) {}

    bool near() const { return near_; }
    float dice(int a, int b) const { return hash01(seed_, a, b); }
    vec3 ground(vec2 p) const { return {p.x, land_.height(p), p.y}; }

    // A strip of lane or track from a to b over the ground, left out where it would reach a clearing.
    void strip(vec2 a, vec2 b, float width, Shade shade, float lift) {
        const float length = glm::distance(a, b);
        if (length < 0.5f) return;
        const vec2 dir = (b - a) / length, side = vec2(-dir.y, dir.x) * (width * 0.5f);
        const float step = near_ ? 40.0f : 160.0f;
        const vec3 up(0, near_ ? lift : lift + 1.2f, 0);
        for (float t = 0; t < length; t += step) {
            const vec2 p0 = a + dir * t, p1 = a + dir * std::min(t + step, length);
            if (land_.nearClearing(p0, 20.0f) || land_.nearClearing(p1, 20.0f)) continue;
            out_.face(ground(p0 - side) + up, ground(p1 - side) + up, ground(p1 + side) + up,
                      ground(p0 + side) + up, {0, 1, 0}, shade);
        }
    }

    // A flat patch centred on `c`, `halfU` metres along `u` and `halfV` across it.
    void patch(vec2 c, vec2 u, float halfU, float halfV, Shade shade, float lift) {
        const vec2 v(-u.y, u.x);
        const vec3 up(0, near_ ? lift : lift + 0.4f, 0);
        out_.face(ground(c - u * halfU - v * halfV) + up, ground(c + u * halfU - v * halfV) + up,
                  ground(c + u * halfU + v * halfV) + up, ground(c - u * halfU + v * halfV) + up, {0, 1, 0},
                  shade);
    }

    // A garden hedge from a to b, trimmed square and a little over a metre tall.
    void lowHedge(vec2 a, vec2 b) {
        const vec2 dir = glm::normalize(b - a), side = vec2(-dir.y, dir.x) * 0.45f;
        const vec3 up(0, 1.1f, 0), out(side.x, 0, side.y);
        const vec3 a0 = ground(a - side), a1 = ground(a + side), b0 = ground(b - side), b1 = ground(b + side);
        out_.face(a0, b0, b0 + up, a0 + up, -out, Shade::Hedge, 0.6f, 0.95f);
        out_.face(a1, b1, b1 + up, a1 + up, out, Shade::Hedge, 0.6f, 0.95f);
        out_.face(a0 + up, b0 + up, b1 + up, a1 + up, {0, 1, 0}, Shade::Hedge);
    }

    void tree(vec2 p, float height, Shade leaves = Shade::Canopy) {
        treeCrown(out_, ground(p), height, height * 0.33f, leaves);
    }

    // A building with its front toward the lane it stands back from: `inward` points away from it.
    // `upperWindows` below 0 for a barn or a shed, which has no windowed front.
    void house(vec2 centre, vec2 inward, vec3 size, Shade walls, Shade roof, int upperWindows) {
        const vec3 base = ground(centre) - vec3(0, 0.6f, 0);
        gableHouse(out_, base, yawFacing(inward), size, walls, roof);
        if (near_ && upperWindows >= 0) houseFront(out_, base, yawFacing(inward), size, 0.6f, upperWindows);
    }

    // A cottage in its garden: the plot's lane-side edge is centred on `front`, `width` metres wide.
    void plot(vec2 front, vec2 inward, float width, int k) {
        const vec2 along(-inward.y, inward.x);
        const float h = dice(k, 11);
        const vec3 size(std::min(width - 4.0f, 7.5f + 3.5f * h), 4.9f + 1.2f * dice(k, 12), 6.5f + 1.5f * h);
        constexpr std::array<Shade, 4> kWalls{Shade::WallLight, Shade::WallWarm, Shade::WallBrick,
                                              Shade::Stone};
        const Shade walls = kWalls[static_cast<std::size_t>(dice(k, 13) * 4.0f) % kWalls.size()];
        const Shade roof = dice(k, 14) < 0.6f ? Shade::RoofRed : Shade::RoofSlate;
        house(front + inward * (6.0f + size.z * 0.5f), inward, size, walls, roof, 2);
        if (!near_) return;
        const float half = width * 0.5f;
        patch(front + inward * (kPlotDepth * 0.5f), inward, kPlotDepth * 0.5f, half - 0.2f, Shade::Lawn,
              0.07f);
        patch(front + inward * 3.0f, inward, 3.0f, 0.6f, Shade::Gravel, 0.09f);
        lowHedge(front - along * half, front - along * 1.0f);
        lowHedge(front + along * 1.0f, front + along * half);
        lowHedge(front - along * half, front - along * half + inward * kPlotDepth);
        lowHedge(front + inward * kPlotDepth - along * half, front + inward * kPlotDepth + along * half);
        if (dice(k, 15) < 0.55f)
            tree(front + inward * (kPlotDepth - 4.0f) + along * (width * 0.6f * (dice(k, 16) - 0.5f)),
                 6.5f + 4.0f * dice(k, 17));
    }

    // A walled plot of lawn with a few trees: a churchyard, a beer garden, the green.
    void garden(vec2 centre, vec2 u, float half, int trees, Shade leaves, int k) {
        patch(centre, u, half, half, Shade::Lawn, 0.07f);
        if (!near_) return;
        for (int t = 0; t < trees; ++t) {
            const vec2 v(-u.y, u.x);
            const vec2 p = centre + u * (half * 1.6f * (dice(k, t) - 0.5f)) +
                           v * (half * 1.6f * (dice(k + 1, t) - 0.5f));
            tree(p, 7.0f + 5.0f * dice(k + 2, t), leaves);
        }
    }

    void post(vec2 at, float yaw, float height, float across, Shade board) {
        const vec3 base = ground(at);
        block(out_, base, yaw, {0.2f, height, 0.2f}, Shade::Timber, Windows::None);
        block(out_, base + vec3(0, height - 1.1f, 0), yaw, {across, 0.9f, 0.1f}, board, Windows::None);
    }

  private:
    MeshWriter& out_;
    const Land& land_;
    bool near_;
    int seed_;
};

} // namespace

std::vector<Settlement> settlementsOf(const engine::assets::SceneryRequest& request) {
    std::vector<Settlement> out;
    for (std::size_t i = 0; i + 2 < request.villages.size(); i += 3)
        out.push_back({{request.villages[i], request.villages[i + 1]}, request.villages[i + 2], 0.0f, false});
    for (std::size_t i = 0; i + 2 < request.farmsteads.size(); i += 3)
        out.push_back({{request.farmsteads[i], request.farmsteads[i + 1]},
                       Land::kFarmRadius,
                       glm::radians(request.farmsteads[i + 2]),
                       true});
    return out;
}

void village(MeshWriter& out, const Land& land, const Settlement& place, bool near) {
    Builder b(out, land, near, land.request().seed + 131 + static_cast<int>(place.centre.x));
    const RoadLink link = nearestRoad(land, place.centre);
    const vec2 c = place.centre, u = link.dir, v(-u.y, u.x);
    const float reach = place.radius, hw = kLaneWidth * 0.5f;
    const float toRoad = link.distance > 0.0f ? link.distance : reach;
    const float lift = 0.2f;
    b.strip(c - u * reach, c + u * toRoad, kLaneWidth, Shade::Road, lift);
    b.strip(c - v * (reach * 0.7f), c + v * (reach * 0.7f), kLaneWidth, Shade::Road, lift);

    // The four corners of the crossroads: the church, the pub, the shop and the green.
    const auto corner = [&](float su, float sv) {
        return c + u * (su * (hw + kVerge + kCorner * 0.5f)) + v * (sv * (hw + kVerge + kCorner * 0.5f));
    };
    const float half = kCorner * 0.5f;
    const vec2 church = corner(-1, -1);
    b.garden(church, u, half, 2, Shade::CanopyDark, 40);
    b.house(church + u * 2.5f, -v, {17.0f, 7.5f, 9.0f}, Shade::Stone, Shade::RoofSlate, 0);
    tower(out, b.ground(church - u * 8.8f) - vec3(0, 0.6f, 0), yawFacing(-v), 5.5f, 15.5f, 10.0f,
          Shade::Stone, Shade::RoofSlate);

    const vec2 pub = corner(1, 1);
    b.garden(pub, u, half, 1, Shade::Canopy, 50);
    b.house(pub - v * 3.0f, v, {15.0f, 6.2f, 9.0f}, Shade::WallWarm, Shade::RoofRed, 4);
    if (near) b.post(pub - v * (half - 1.5f) + u * 8.5f, yawFacing(v), 3.6f, 1.3f, Shade::RoofRed);

    const vec2 shop = corner(1, -1);
    b.garden(shop, u, half, 1, Shade::Canopy, 60);
    block(out, b.ground(shop + v * 4.0f) - vec3(0, 0.6f, 0), yawFacing(-v), {12.0f, 4.8f, 9.0f},
          Shade::WallLight, near ? Windows::Front : Windows::None);

    b.garden(corner(-1, 1), u, half, 3, Shade::Canopy, 70);

    // Cottages along both lanes, on both sides, with now and then a paddock left between them.
    const auto row = [&](vec2 dir, float from, float to, int lane) {
        for (const float s : {-1.0f, 1.0f}) {
            const vec2 inward = vec2(-dir.y, dir.x) * s;
            const int side = lane * 2 + (s > 0.0f ? 1 : 0);
            int k = 0;
            for (float t = from;; ++k) {
                const float width = 15.0f + 5.0f * b.dice(side, k);
                if (t + width > to) break;
                const vec2 front = c + dir * (t + width * 0.5f) + inward * (hw + kVerge);
                t += width;
                const vec2 middle = front + inward * (kPlotDepth * 0.5f);
                if (b.dice(side + 10, k) < 0.12f || land.nearRoad(middle, kPlotDepth * 0.5f + 4.0f) ||
                    land.nearClearing(middle, kPlotDepth))
                    continue;
                b.plot(front, inward, width, side * 100 + k);
            }
        }
    };
    const float mainFrom = hw + kVerge + kCorner + 2.0f, crossFrom = hw + kVerge + kPlotDepth + 1.0f;
    row(u, mainFrom, std::min(reach, toRoad - 12.0f), 0);
    row(-u, mainFrom, reach, 1);
    row(v, crossFrom, reach * 0.7f, 2);
    row(-v, crossFrom, reach * 0.7f, 3);
}

void farmstead(MeshWriter& out, const Land& land, const Settlement& place, bool near) {
    Builder b(out, land, near, land.request().seed + 171 + static_cast<int>(place.centre.x));
    const vec2 c = place.centre, fwd(std::sin(place.heading), std::cos(place.heading)), right(fwd.y, -fwd.x);
    const auto at = [&](float x, float z) { return c + right * x + fwd * z; };
    const RoadLink link = nearestRoad(land, c);
    if (link.distance > 0.0f) b.strip(c, c + link.dir * link.distance, kTrackWidth, Shade::Gravel, 0.2f);
    b.patch(c, fwd, 12.0f, 14.0f, Shade::Gravel, 0.24f);

    const Shade walls = b.dice(0, 1) < 0.5f ? Shade::WallLight : Shade::WallBrick;
    b.house(at(-6.0f, -19.0f), -fwd, {11.0f, 5.8f, 8.0f}, walls, Shade::RoofRed, 3);
    b.house(at(21.0f, 0.0f), right, {24.0f, 6.5f, 12.0f}, Shade::Timber, Shade::RoofSlate, -1);
    b.house(at(-21.0f, 4.0f), -right, {9.0f, 3.5f, 6.0f}, Shade::Timber, Shade::RoofRed, -1);
    if (!near) return;
    b.patch(at(-6.0f, -30.0f), fwd, 6.0f, 8.0f, Shade::Lawn, 0.07f);
    b.lowHedge(at(-14.0f, -36.0f), at(2.0f, -36.0f));
    b.lowHedge(at(-14.0f, -36.0f), at(-14.0f, -24.0f));
    b.lowHedge(at(2.0f, -36.0f), at(2.0f, -24.0f));
    const std::array<vec2, 4> trees{{{-24, -22}, {10, -32}, {-28, 18}, {32, 24}}};
    for (std::size_t k = 0; k < trees.size(); ++k)
        b.tree(at(trees[k].x, trees[k].y), 8.0f + 5.0f * b.dice(static_cast<int>(k), 2));
}

} // namespace content::scenery
