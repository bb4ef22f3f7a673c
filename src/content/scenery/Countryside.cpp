/*
 * Builds the countryside as square tiles, each meshed twice: finely for near, coarsely for far.
 * countryside() gathers the request's own settlements, adds diced villages, and hands the same
 * Land and village list to one TileMaker per tile and detail. A TileMaker lays ground cells, then
 * skirts, roads and houses into one MeshWriter. Tiles share no state while building: they agree at
 * their borders because choices come from the seed and world positions. Canopies and hedges go
 * into the near mesh only.
 */
#include "content/scenery/Countryside.hpp"

#include "content/scenery/Buildings.hpp"
#include "content/scenery/Land.hpp"
#include "content/scenery/MeshWriter.hpp"
#include "content/scenery/Village.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>

namespace content::scenery {
namespace {

using engine::assets::SceneryTile;
using glm::vec2;
using glm::vec3;

// 960 m gives 24 close cells or 6 far ones a side, and 4 field blocks along x and 6 along z, so
// field edges fall on close cell edges.
constexpr float kTile = 960.0f;    // metres a side of one tile: a whole number of cells of both details
constexpr float kCell = 40.0f;     // metres a side of a ground cell close up
constexpr float kFarCell = 160.0f; // and far away
constexpr float kFarBeyond = 1300.0f;
constexpr float kVillageSpan = 1600.0f; // metres between the places a village may stand
constexpr float kRoadWidth = 7.0f;
constexpr const char* kMaterial = "scenery";

// planned points into the vector given to villagesOf(), so that vector must stay alive and
// unchanged while the list is in use.
struct Village {
    vec2 centre;
    float radius;
    bool town;
    const Settlement* planned; // the request's own village or farmstead; none for one the dice placed
};

// Planned places go in first, untested, then each 1600 m square rolls for one village. Rolled ones
// are not tested against each other: centres keep to the middle 0.2 to 0.8 of their squares, so
// neighbours are at least 640 m apart, while two of the largest radii add up to under 560 m.
std::vector<Village> villagesOf(const Land& land, const std::vector<Settlement>& planned) {
    const auto& r = land.request();
    std::vector<Village> out;
    for (const Settlement& s : planned)
        out.push_back({s.centre, s.radius, false, &s});
    const std::size_t ownCount = out.size();
    const int span = static_cast<int>(std::ceil(r.extent / kVillageSpan));
    for (int i = -span; i < span; ++i)
        for (int j = -span; j < span; ++j) {
            const int seed = r.seed + 51;
            if (hash01(seed, i, j) > 0.55f) continue;
            const vec2 centre(kVillageSpan * (static_cast<float>(i) + 0.2f + 0.6f * hash01(seed + 1, i, j)),
                              kVillageSpan * (static_cast<float>(j) + 0.2f + 0.6f * hash01(seed + 2, i, j)));
            const bool town = hash01(seed + 3, i, j) < 0.3f;
            const float radius =
                town ? 200.0f + 80.0f * hash01(seed + 4, i, j) : 70.0f + 70.0f * hash01(seed + 4, i, j);
            // Rounding span up takes the squares past the land (an extent of 2000 gives squares
            // out to 3200), so the whole circle is tested here.
            if (std::abs(centre.x) + radius > r.extent || std::abs(centre.y) + radius > r.extent) continue;
            if (land.nearClearing(centre, radius + 80.0f)) continue;
            // Well apart from the places the scene sets, so each keeps the look it was given.
            if (std::any_of(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(ownCount),
                            [&](const Village& v) {
                                return glm::distance(v.centre, centre) < v.radius + radius + 250.0f;
                            }))
                continue;
            out.push_back({centre, radius, town, nullptr});
        }
    return out;
}

bool inVillage(const std::vector<Village>& villages, vec2 p, float margin = 0.0f) {
    return std::any_of(villages.begin(), villages.end(),
                       [&](const Village& v) { return glm::distance(v.centre, p) < v.radius + margin; });
}

// Builds one tile at one detail.
class TileMaker {
  public:
    TileMaker(const Land& land, const std::vector<Village>& villages, vec2 origin, float cell, bool near)
        : land_(land), villages_(villages), origin_(origin), cell_(cell), near_(near), out_(kMaterial) {}

    engine::assets::Mesh make() {
        const int n = static_cast<int>(kTile / cell_);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                cellAt(i, j);
        edges(n);
        roads();
        houses();
        return out_.finish();
    }

  private:
    vec2 point(int i, int j) const {
        return origin_ + vec2(static_cast<float>(i), static_cast<float>(j)) * cell_;
    }
    vec3 ground(vec2 p) const { return {p.x, land_.height(p), p.y}; }

    // Decided once per cell, at its centre, so the road margin is a whole cell: a close cell
    // beside a road has its centre 20 m from the road's middle, under the 40 m margin, and stays
    // bare.
    bool isWood(vec2 centre) const {
        return land_.isWood(centre) && !inVillage(villages_, centre, 20.0f) && !land_.nearRoad(centre, cell_);
    }

    // A ground vertex, shared by every cell of the same shade that meets at that corner.
    std::uint32_t groundVertex(int i, int j, Shade shade) {
        // The shade is part of the key because colour belongs to the vertex: cells of one shade
        // share corners, while a wheat cell beside a pasture gets its own and the border stays
        // sharp.
        const auto key = std::make_tuple(i, j, static_cast<int>(shade));
        if (const auto found = shared_.find(key); found != shared_.end()) return found->second;
        const vec2 p = point(i, j);
        const float mottle = 0.88f + 0.12f * valueNoise(land_.request().seed + 61, p / 55.0f);
        const std::uint32_t v = out_.vertex(ground(p), land_.normal(p), shade, mottle);
        shared_.emplace(key, v);
        return v;
    }

    void cellAt(int i, int j) {
        const vec2 a = point(i, j), b = point(i + 1, j + 1);
        if (land_.inHole(a, b)) return;
        const vec2 centre = (a + b) * 0.5f;
        const bool wood = isWood(centre);
        const Shade shade = wood                           ? Shade::CanopyDark
                            : inVillage(villages_, centre) ? Shade::Pasture
                                                           : land_.field(centre);
        out_.quad(groundVertex(i, j, shade), groundVertex(i + 1, j, shade), groundVertex(i + 1, j + 1, shade),
                  groundVertex(i, j + 1, shade), {0, 1, 0});
        if (wood && near_) canopy(a, b);
        if (near_ && !wood) hedges(a, b, centre);
    }

    float canopyHeight(vec2 p) const {
        // 9 to 16 m over the ground, from the position alone, so roofs of neighbouring cells and
        // the walls below them meet at the same height.
        return land_.height(p) + 9.0f + 7.0f * valueNoise(land_.request().seed + 71, p / 17.0f);
    }

    // A wood is its lumpy roof of leaves, closed by a wall of leaves where it meets open ground.
    void canopy(vec2 a, vec2 b) {
        constexpr int steps = 2;
        const vec2 step = (b - a) / static_cast<float>(steps);
        const int seed = land_.request().seed + 72;
        vec3 top[steps + 1][steps + 1];
        for (int u = 0; u <= steps; ++u)
            for (int v = 0; v <= steps; ++v) {
                const vec2 p = a + step * vec2(u, v);
                top[u][v] = {p.x, canopyHeight(p), p.y};
            }
        // One vertex per point of the grid, its normal across its neighbours in the cell.
        std::uint32_t index[steps + 1][steps + 1];
        for (int u = 0; u <= steps; ++u)
            for (int v = 0; v <= steps; ++v) {
                // At the rim the clamped index makes the difference one-sided. Crossing dz with
                // dx, in that order, points the normal up.
                const vec3 dx = top[std::min(u + 1, steps)][v] - top[std::max(u - 1, 0)][v];
                const vec3 dz = top[u][std::min(v + 1, steps)] - top[u][std::max(v - 1, 0)];
                const vec3 n = glm::normalize(glm::cross(dz, dx));
                const vec3& p = top[u][v];
                index[u][v] =
                    out_.vertex(p, n, Shade::Canopy, 0.72f + 0.28f * valueNoise(seed, vec2(p.x, p.z) / 9.0f));
            }
        for (int u = 0; u < steps; ++u)
            for (int v = 0; v < steps; ++v)
                out_.quad(index[u][v], index[u + 1][v], index[u + 1][v + 1], index[u][v + 1], {0, 1, 0});
        const vec2 c = (a + b) * 0.5f, size = b - a;
        const vec2 sides[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const vec2 s : sides) {
            // Looks at the centre of the cell next door, which may lie in another tile; where that
            // is wood too, its roof carries on and no wall is wanted.
            if (isWood(c + s * size)) continue;
            const vec2 along(-s.y, s.x);
            const vec2 p0 = c + s * size * 0.5f - along * size * 0.5f,
                       p1 = c + s * size * 0.5f + along * size * 0.5f;
            for (int k = 0; k < steps; ++k) {
                // Split at the same steps as the roof, so the wall's top lands on the roof's own
                // edge points: 0, 20 and 40 m along.
                const vec2 q0 = p0 + (p1 - p0) * (static_cast<float>(k) / steps);
                const vec2 q1 = p0 + (p1 - p0) * (static_cast<float>(k + 1) / steps);
                out_.face(ground(q0), ground(q1), {q1.x, canopyHeight(q1), q1.y},
                          {q0.x, canopyHeight(q0), q0.y}, {s.x, 0, s.y}, Shade::Canopy, 0.6f, 0.95f);
                // Crowns standing out of the edge break its straight line into trees.
                if (k != 0) continue;
                // With two steps the first q1 is the middle of the side, so each open side gets
                // one crown. Centred 2.5 m outside with a radius of 6 m, it reaches back through
                // the wall.
                const vec2 t = q1 + s * 2.5f;
                treeCrown(out_, ground(t), canopyHeight(t) - land_.height(t) + 1.5f, 6.0f, Shade::Canopy);
            }
        }
    }

    // Hedgerows where two fields meet, now and then a tree standing in them.
    void hedges(vec2 a, vec2 b, vec2 centre) {
        if (land_.nearClearing(centre, 40.0f) || inVillage(villages_, centre, 10.0f)) return;
        const int seed = land_.request().seed + 81;
        const unsigned here = land_.fieldId(centre);
        // Looking only toward +x and +z gives each border to one cell, so no hedge is laid twice.
        // Borders with a wood are left out, because the canopy's wall already closes them.
        for (const bool acrossX : {true, false}) {
            const vec2 next = centre + (acrossX ? vec2(cell_, 0) : vec2(0, cell_));
            if (land_.fieldId(next) == here || isWood(next) || land_.nearClearing(next, 40.0f)) continue;
            const vec2 p0 = acrossX ? vec2(b.x, a.y) : vec2(a.x, b.y);
            const vec2 p1 = b;
            // Roads follow field edges too, so a hedge whose middle is within 7 m of a road's line
            // would stand on it.
            if (land_.nearRoad((p0 + p1) * 0.5f, kRoadWidth)) continue;
            hedge(p0, p1);
            const int ix = static_cast<int>(std::floor(p0.x)), iz = static_cast<int>(std::floor(p0.y));
            // One corner can begin both a hedge along x and one along z, from two different cells;
            // the 1 added here gives them separate rolls.
            if (hash01(seed, ix, iz + (acrossX ? 1 : 0)) < 0.35f) {
                const vec2 t = p0 + (p1 - p0) * hash01(seed + 1, ix, iz);
                treeCrown(out_, ground(t), 9.0f + 4.0f * hash01(seed + 2, ix, iz), 3.5f, Shade::Canopy);
            }
        }
    }

    // A rounded bank of hedge: four vertices across each end, their normals turning from the sides
    // over the top.
    void hedge(vec2 p0, vec2 p1) {
        const vec2 dir = glm::normalize(p1 - p0);
        const vec2 side(-dir.y, dir.x);
        constexpr float half = 0.8f, tall = 1.9f;
        const vec3 out(side.x, 0, side.y), up(0, 1, 0);
        const vec3 normals[4] = {-out, glm::normalize(up - out), glm::normalize(up + out), out};
        const float across[4] = {-half, -half, half, half};
        const float height[4] = {0.0f, tall, tall, 0.0f};
        const float light[4] = {0.55f, 0.95f, 0.95f, 0.55f};
        std::uint32_t ends[2][4];
        for (int e = 0; e < 2; ++e)
            for (int k = 0; k < 4; ++k) {
                const vec2 p = (e == 0 ? p0 : p1) + side * across[k];
                ends[e][k] = out_.vertex(ground(p) + up * height[k], normals[k], Shade::Hedge, light[k]);
            }
        // Three strips: one side, the top and the other side. Adding the two normals gives the way
        // a strip faces; for the top the sideways parts cancel.
        for (int k = 0; k < 3; ++k)
            out_.quad(ends[0][k], ends[1][k], ends[1][k + 1], ends[0][k + 1], normals[k] + normals[k + 1]);
    }

    // A skirt hanging from every edge of the tile hides the cracks where a close tile meets a coarse one.
    void edges(int n) {
        for (int k = 0; k < n; ++k)
            for (int side = 0; side < 4; ++side) {
                const int i0 = side == 0 ? 0 : side == 1 ? n : k, j0 = side == 2 ? 0 : side == 3 ? n : k;
                const int i1 = side < 2 ? i0 : k + 1, j1 = side < 2 ? k + 1 : j0;
                const vec2 p0 = point(i0, j0), p1 = point(i1, j1);
                const vec2 inward = side == 0   ? vec2(1, 0)
                                    : side == 1 ? vec2(-1, 0)
                                    : side == 2 ? vec2(0, 1)
                                                : vec2(0, -1);
                // The middle of the cell just inside this stretch: if cellAt() left that cell out
                // for the hole, there is no ground here for a skirt to hang from.
                const vec2 mid = (p0 + p1) * 0.5f + inward * cell_ * 0.5f;
                if (land_.inHole(mid - vec2(cell_ * 0.5f), mid + vec2(cell_ * 0.5f))) continue;
                const vec3 down(0, 25.0f, 0);
                out_.face(ground(p0), ground(p1), ground(p1) - down, ground(p0) - down,
                          {-inward.x, 0, -inward.y}, Shade::Meadow, 0.8f, 0.8f);
            }
    }

    // Straight country roads along some of the field edges, raised a little over the fields they cross.
    void roads() {
        // Far ground runs straight between points 160 m apart and can rise above the true height
        // the road is measured from, which is why the far road is lifted more.
        const float lift = near_ ? 0.25f : 1.5f;
        for (const bool acrossX : {true, false}) {
            const float size = acrossX ? Land::kFieldX : Land::kFieldZ;
            const float from = acrossX ? origin_.x : origin_.y;
            // Takes the tile's low border but not its high one, so a road on a shared border is
            // drawn by one tile only. A tile from -960 with 240 m blocks takes -960, -720, -480
            // and -240.
            for (float line = std::ceil(from / size) * size; line < from + kTile; line += size) {
                if (!land_.roadAt(line, acrossX)) continue;
                for (float t = 0; t < kTile; t += cell_) {
                    const float start = (acrossX ? origin_.y : origin_.x) + t;
                    const vec2 p0 = acrossX ? vec2(line, start) : vec2(start, line);
                    const vec2 p1 = acrossX ? vec2(line, start + cell_) : vec2(start + cell_, line);
                    if (crossesClearing(p0, p1, 25.0f)) continue;
                    const vec2 side = acrossX ? vec2(kRoadWidth * 0.5f, 0) : vec2(0, kRoadWidth * 0.5f);
                    const vec3 up(0, lift, 0);
                    out_.face(ground(p0 - side) + up, ground(p1 - side) + up, ground(p1 + side) + up,
                              ground(p0 + side) + up, {0, 1, 0}, Shade::Road);
                }
            }
        }
    }

    // Samples at gaps no wider than the margin, so a clearing cannot slip between two: a 40 m
    // stretch with a 25 m margin is tried at 0, 20 and 40 m. The ends must differ, as the fraction
    // divides by steps.
    bool crossesClearing(vec2 p0, vec2 p1, float margin) const {
        const int steps = static_cast<int>(std::ceil(glm::distance(p0, p1) / margin));
        for (int k = 0; k <= steps; ++k)
            if (land_.nearClearing(p0 + (p1 - p0) * (static_cast<float>(k) / static_cast<float>(steps)),
                                   margin))
                return true;
        return false;
    }

    void houses() {
        const vec2 min = origin_, max = origin_ + vec2(kTile);
        for (const Village& v : villages_) {
            // A village belongs to the one tile holding its centre, so it is built once per detail
            // even when its houses spill over into the next tile.
            if (v.centre.x < min.x || v.centre.x >= max.x || v.centre.y < min.y || v.centre.y >= max.y)
                continue;
            if (v.planned) {
                (v.planned->farm ? farmstead : village)(out_, land_, *v.planned, near_);
                continue;
            }
            // Seeded from the village, not the detail, so near and far meshes put the same houses
            // in the same places. Rolls also take k, so a skipped plot does not shift the others.
            const int seed = land_.request().seed + 91 + static_cast<int>(v.centre.x);
            // Plots tried, not houses built: a village of radius 100 tries 15, a town of radius
            // 250 tries 69, and those by roads or clearings drop out.
            const int count = static_cast<int>(v.radius * v.radius / (v.town ? 900.0f : 650.0f));
            for (int k = 0; k < count; ++k) {
                const float angle = 6.2831853f * hash01(seed, k, 1);
                // The square root spreads plots evenly over the disc; a plain roll would crowd
                // them at the centre.
                const float reach = v.radius * std::sqrt(hash01(seed, k, 2));
                const vec2 at = v.centre + reach * vec2(std::cos(angle), std::sin(angle));
                if (land_.nearRoad(at, 12.0f) || land_.nearClearing(at, 40.0f)) continue;
                const float yaw = 1.5707963f * static_cast<float>(hash(seed, k, 3) % 4) +
                                  0.15f * (hash01(seed, k, 4) - 0.5f);
                const float dice = hash01(seed, k, 5);
                // Sunk 0.6 m so that on a gentle slope the downhill walls still reach the ground.
                const vec3 base = ground(at) - vec3(0, 0.6f, 0);
                const bool centreOfTown = v.town && reach < v.radius * 0.55f;
                if (centreOfTown) {
                    const vec3 size(12.0f + 10.0f * dice,
                                    9.0f + 26.0f * hash01(seed, k, 6) * (1.0f - reach / v.radius),
                                    11.0f + 8.0f * hash01(seed, k, 7));
                    block(out_, base, yaw, size, dice < 0.5f ? Shade::WallGrey : Shade::WallLight,
                          near_ ? Windows::FrontAndBack : Windows::None);
                } else {
                    const Shade walls = dice < 0.35f  ? Shade::WallLight
                                        : dice < 0.7f ? Shade::WallWarm
                                                      : Shade::WallBrick;
                    const vec3 size(8.0f + 5.0f * hash01(seed, k, 6), 5.0f + 1.5f * hash01(seed, k, 7),
                                    6.5f + 2.0f * dice);
                    gableHouse(out_, base, yaw, size, walls,
                               hash01(seed, k, 8) < 0.6f ? Shade::RoofRed : Shade::RoofSlate);
                }
            }
        }
    }

    const Land& land_;
    const std::vector<Village>& villages_;
    vec2 origin_;
    float cell_;
    bool near_;
    MeshWriter out_;
    std::map<std::tuple<int, int, int>, std::uint32_t> shared_;
};

} // namespace

std::vector<SceneryTile> countryside(const engine::assets::SceneryRequest& request) {
    const Land land(request);
    const std::vector<Settlement> planned = settlementsOf(request);
    // These hold pointers into planned, so planned has to live as long as they do.
    const std::vector<Village> villages = villagesOf(land, planned);
    std::vector<SceneryTile> tiles;
    const int span = static_cast<int>(std::ceil(request.extent / kTile));
    for (int i = -span; i < span; ++i)
        for (int j = -span; j < span; ++j) {
            const vec2 origin = vec2(static_cast<float>(i), static_cast<float>(j)) * kTile;
            if (land.inHole(origin, origin + vec2(kTile))) continue;
            SceneryTile tile;
            // Every tile gets the whole village list, because a village also changes the ground
            // and woods of tiles it merely overlaps.
            tile.near = TileMaker(land, villages, origin, kCell, true).make();
            tile.far = TileMaker(land, villages, origin, kFarCell, false).make();
            tile.farBeyond = kFarBeyond;
            if (!tile.near.vertices.empty()) tiles.push_back(std::move(tile));
        }
    return tiles;
}

} // namespace content::scenery
