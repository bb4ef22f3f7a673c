#include "content/scenery/TownRing.hpp"

#include "content/scenery/Buildings.hpp"
#include "content/scenery/Land.hpp"
#include "content/scenery/MeshWriter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace content::scenery {
namespace {

using engine::assets::SceneryTile;
using glm::vec2;
using glm::vec3;

constexpr float kTile = 240.0f; // metres a side of one tile: four blocks by four
constexpr float kBlock = kTownBlock;
constexpr float kStreet = kTownStreet;
constexpr float kFloor = 3.2f; // metres a storey
constexpr float kFarBeyond =
    240.0f; // metres from a tile's middle: past this its windows are lost in the haze
constexpr const char* kMaterial = "scenery";

// One building along a block's front: where it stands, how it is turned and what it looks like.
struct Building {
    vec3 base;
    float yaw;
    vec3 size;
    Shade walls;
    bool gabled;
    Shade roof;
};

// The carriageway of each block along its four sides, the stretches of one side's blocks in a row
// joined, so a map draws a tile's streets in a few strips.
std::vector<std::array<float, 4>> streetsOf(const engine::assets::SceneryRequest& request, vec2 origin) {
    const int n = static_cast<int>(kTile / kBlock);
    const float half = kStreet * 0.5f;
    const auto present = [&](int i, int j) {
        const vec2 a = origin + vec2(static_cast<float>(i), static_cast<float>(j)) * kBlock;
        return !touchesHole(request, a, a + vec2(kBlock));
    };
    std::vector<std::array<float, 4>> out;
    // Along x: the south and north side of each row of blocks; along z: the west and east side of
    // each column. Both are the same walk with the axes swapped.
    for (const bool alongX : {true, false})
        for (int row = 0; row < n; ++row) {
            int first = 0;
            while (first < n) {
                const auto at = [&](int k) { return alongX ? present(k, row) : present(row, k); };
                if (!at(first)) {
                    ++first;
                    continue;
                }
                int last = first;
                while (last + 1 < n && at(last + 1))
                    ++last;
                const float from = static_cast<float>(first) * kBlock,
                            to = static_cast<float>(last + 1) * kBlock;
                const float low = static_cast<float>(row) * kBlock, high = low + kBlock;
                for (const float side : {low, high - half}) {
                    const vec2 a = alongX ? vec2(from, side) : vec2(side, from);
                    const vec2 b = alongX ? vec2(to, side + half) : vec2(side + half, to);
                    out.push_back({origin.x + a.x, origin.y + a.y, origin.x + b.x, origin.y + b.y});
                }
                first = last + 1;
            }
        }
    return out;
}

class TileMaker {
  public:
    TileMaker(const Land& land, vec2 origin, bool near)
        : land_(land), origin_(origin), near_(near), out_(kMaterial) {}

    engine::assets::Mesh make() {
        const int n = static_cast<int>(kTile / kBlock);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                blockAt(origin_ + vec2(static_cast<float>(i), static_cast<float>(j)) * kBlock);
        return out_.finish();
    }

  private:
    void flat(vec2 a, vec2 b, float y, Shade shade) {
        out_.face({a.x, y, a.y}, {b.x, y, a.y}, {b.x, y, b.y}, {a.x, y, b.y}, {0, 1, 0}, shade);
    }

    // One block between street middles: the road round it, its pavement, and buildings along its
    // fronts, or now and then a small park.
    void blockAt(vec2 a) {
        const vec2 b = a + vec2(kBlock);
        if (touchesHole(land_.request(), a, b)) return;
        flat(a, b, Land::kGround, Shade::Road);
        const vec2 inner0 = a + vec2(kStreet * 0.5f), inner1 = b - vec2(kStreet * 0.5f);
        flat(inner0, inner1, Land::kGround + 0.12f, Shade::Pavement);
        const int seed = land_.request().seed + 101;
        const int bx = static_cast<int>(std::floor(a.x / kBlock)),
                  bz = static_cast<int>(std::floor(a.y / kBlock));
        if (hash01(seed, bx, bz) < 0.12f) {
            park(inner0 + vec2(2.0f), inner1 - vec2(2.0f), seed, bx, bz);
            return;
        }
        // Taller toward the edge, so the streets nearest the player stay low and the far ones rise.
        const vec2 centre = (a + b) * 0.5f;
        const float reach =
            std::min(std::max(std::abs(centre.x), std::abs(centre.y)) / land_.request().extent, 1.0f);
        const float edge = kBlock - kStreet - 4.0f; // metres of buildings along each front
        const vec2 fronts[4][2] = {{{inner0.x + 2, inner0.y + 2}, {1, 0}},
                                   {{inner1.x - 2, inner0.y + 2}, {0, 1}},
                                   {{inner1.x - 2, inner1.y - 2}, {-1, 0}},
                                   {{inner0.x + 2, inner1.y - 2}, {0, -1}}};
        int k = 0;
        for (const auto& front : fronts) {
            const vec2 along = front[1];
            const vec2 inward(-along.y, along.x);
            const float yaw = std::atan2(-along.y, along.x);
            std::vector<Building> row;
            for (float t = 0; t + 8.0f <= edge; ++k) {
                const float w = std::min(8.0f + 5.0f * hash01(seed + 1, bx * 31 + k, bz), edge - t);
                const float depth = 11.0f + 3.0f * hash01(seed + 2, bx, bz * 17 + k);
                const float floors = std::floor(2.0f + 3.0f * hash01(seed + 3, bx + k, bz) +
                                                12.0f * reach * reach * hash01(seed + 4, bx, bz + k));
                const vec2 at = front[0] + along * (t + w * 0.5f) + inward * (depth * 0.5f);
                const float dice = hash01(seed + 5, bx * 7 + k, bz);
                const Shade walls = dice < 0.3f    ? Shade::WallBrick
                                    : dice < 0.55f ? Shade::WallLight
                                    : dice < 0.8f  ? Shade::WallWarm
                                                   : Shade::WallGrey;
                const Shade roof = hash01(seed + 6, bx, bz + k) < 0.5f ? Shade::RoofRed : Shade::RoofSlate;
                row.push_back({{at.x, Land::kGround, at.y},
                               yaw,
                               {w - 0.3f, floors * kFloor + 0.6f, depth},
                               walls,
                               floors <= 3.0f && dice < 0.6f,
                               roof});
                t += w;
            }
            near_ ? buildings(row) : terrace(row, front[0], along, inward, edge);
        }
    }

    void buildings(const std::vector<Building>& row) {
        for (const Building& h : row) {
            if (h.gabled)
                gableHouse(out_, h.base, h.yaw, h.size, h.walls, h.roof);
            else
                block(out_, h.base, h.yaw, h.size, h.walls, Windows::Front); // the back faces a yard
        }
    }

    // From far away a front's buildings are one block of their average height, its windows lost in
    // the haze.
    void terrace(const std::vector<Building>& row, vec2 start, vec2 along, vec2 inward, float edge) {
        if (row.empty()) return;
        float height = 0.0f, depth = 0.0f;
        for (const Building& h : row) {
            height += h.size.y;
            depth += h.size.z;
        }
        height /= static_cast<float>(row.size());
        depth /= static_cast<float>(row.size());
        const vec2 at = start + along * (edge * 0.5f) + inward * (depth * 0.5f);
        block(out_, {at.x, Land::kGround, at.y}, row.front().yaw, {edge, height, depth}, row.front().walls,
              Windows::None);
    }

    void park(vec2 a, vec2 b, int seed, int bx, int bz) {
        flat(a, b, Land::kGround + 0.14f, Shade::Pasture);
        const int trees = near_ ? 6 : 2;
        for (int k = 0; k < trees; ++k) {
            const vec2 t = a + (b - a) * vec2(hash01(seed + 7, bx + k, bz), hash01(seed + 8, bx, bz + k));
            treeCrown(out_, {t.x, Land::kGround, t.y}, 8.0f + 4.0f * hash01(seed + 9, bx, k), 3.5f,
                      Shade::Canopy);
        }
    }

    const Land& land_;
    vec2 origin_;
    bool near_;
    MeshWriter out_;
};

} // namespace

bool touchesHole(const engine::assets::SceneryRequest& r, vec2 a, vec2 b) {
    const auto& h = r.hole;
    return h[2] > h[0] && a.x < h[2] && b.x > h[0] && a.y < h[3] && b.y > h[1];
}

std::vector<SceneryTile> townRing(const engine::assets::SceneryRequest& request) {
    const Land land(request);
    std::vector<SceneryTile> tiles;
    const int span = static_cast<int>(std::ceil(request.extent / kTile));
    for (int i = -span; i < span; ++i)
        for (int j = -span; j < span; ++j) {
            const vec2 origin = vec2(static_cast<float>(i), static_cast<float>(j)) * kTile;
            SceneryTile tile;
            tile.near = TileMaker(land, origin, true).make();
            if (tile.near.vertices.empty()) continue;
            tile.far = TileMaker(land, origin, false).make();
            tile.farBeyond = kFarBeyond;
            tile.streets = streetsOf(request, origin);
            tiles.push_back(std::move(tile));
        }
    return tiles;
}

} // namespace content::scenery
