#include "content/scenery/Streets.hpp"

#include "content/models/PropMeshes.hpp"
#include "content/scenery/Land.hpp"
#include "content/scenery/MeshMerger.hpp"
#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace content::scenery {
namespace {

using engine::assets::Mesh;
using engine::assets::SceneryTile;
using glm::vec2;
using glm::vec3;
namespace modelling = engine::assets::modelling;

constexpr float kKerbWidth = 0.22f;   // metres
constexpr float kKerbHeight = 0.14f;  // metres over the road
constexpr float kLampEvery = 22.0f;   // metres between lamps along one side
constexpr float kLampSetBack = 0.55f; // metres from the kerb's road edge to the post
constexpr float kBenchSetBack = 2.3f; // metres from the kerb's road edge to the bench's middle
constexpr float kCell = 64.0f;        // metres a side of the squares the furniture is culled in: few draws
constexpr float kFarBeyond = 60.0f;   // metres: past this the furniture is drawn as plain boxes

struct Rect {
    vec2 min, max;
    bool contains(vec2 p, float margin = 0.0f) const {
        return p.x > min.x - margin && p.x < max.x + margin && p.y > min.y - margin && p.y < max.y + margin;
    }
};

std::vector<Rect> rectsOf(const std::vector<float>& numbers) {
    std::vector<Rect> out;
    for (std::size_t i = 0; i + 3 < numbers.size(); i += 4)
        out.push_back({{std::min(numbers[i], numbers[i + 2]), std::min(numbers[i + 1], numbers[i + 3])},
                       {std::max(numbers[i], numbers[i + 2]), std::max(numbers[i + 1], numbers[i + 3])}});
    return out;
}

Mesh solid(vec3 size, const char* material) {
    return modelling::Model()
        .add(modelling::box(size, 0.02f, material).translate({0, size.y * 0.5f, 0}))
        .build({.radius = 0.1f, .ground = 0.0f});
}

// The lamp and the bench as a few plain boxes, for a street seen from down the road.
Mesh plainLamp() {
    modelling::Model m;
    m.add(modelling::beam({0, 0, 0}, {0, 4.3f, 0}, {0.12f, 0.12f}, 0, "metal_dark"));
    m.add(modelling::beam({0, 4.3f, 0}, {0, 4.45f, 0.8f}, {0.06f, 0.06f}, 0, "metal_dark"));
    m.add(modelling::box({0.28f, 0.1f, 0.5f}, 0, "lamp_glow").translate({0, 4.42f, 0.85f}));
    return m.build({.radius = 0.2f, .ground = 0.0f});
}

Mesh plainBench() {
    modelling::Model m;
    m.add(modelling::box({1.8f, 0.06f, 0.45f}, 0, "wood").translate({0, 0.45f, 0}));
    m.add(modelling::box({1.8f, 0.3f, 0.05f}, 0, "wood").translate({0, 0.75f, -0.24f}));
    for (const float x : {-0.75f, 0.75f})
        m.add(modelling::box({0.06f, 0.45f, 0.4f}, 0, "metal_dark").translate({x, 0.22f, 0}));
    return m.build({.radius = 0.2f, .ground = 0.0f});
}

// One side of a road between two junctions: it runs from `from` to `to` along the road's edge,
// `outward` pointing away from the carriageway.
struct Side {
    vec2 from, to, outward;
};

class Layout {
  public:
    explicit Layout(const engine::assets::SceneryRequest& request)
        : seed_(request.seed), roads_(rectsOf(request.roads)), clear_(rectsOf(request.clearings)) {}

    std::vector<SceneryTile> make() {
        for (std::size_t r = 0; r < roads_.size(); ++r) {
            const Rect& road = roads_[r];
            const bool alongZ = road.max.y - road.min.y >= road.max.x - road.min.x;
            for (const float s : {-1.0f, 1.0f})
                for (const Side& side : sidesOf(road, alongZ, s))
                    line(side, static_cast<int>(r), s > 0.0f);
            crossings(road, alongZ, static_cast<int>(r));
        }
        std::vector<SceneryTile> tiles;
        for (auto& [cell, pair] : cells_) {
            SceneryTile tile;
            tile.near = pair.first.finish();
            tile.far = pair.second.finish();
            tile.farBeyond = kFarBeyond;
            if (!tile.near.vertices.empty()) tiles.push_back(std::move(tile));
        }
        return tiles;
    }

  private:
    // The stretches of one edge of `road` that no other road crosses: the kerbs between junctions.
    std::vector<Side> sidesOf(const Rect& road, bool alongZ, float s) const {
        const float edge = alongZ ? (s < 0 ? road.min.x : road.max.x) : (s < 0 ? road.min.y : road.max.y);
        const float begin = alongZ ? road.min.y : road.min.x, end = alongZ ? road.max.y : road.max.x;
        const auto at = [&](float t) { return alongZ ? vec2(edge, t) : vec2(t, edge); };
        std::vector<Side> out;
        constexpr float step = 0.5f;
        float start = begin;  // where the stretch being walked began
        bool walking = false; // whether a stretch is being walked
        for (float t = begin; t <= end; t += step) {
            const vec2 p = at(t) + (alongZ ? vec2(s * 0.3f, 0) : vec2(0, s * 0.3f));
            const bool crossed = std::any_of(roads_.begin(), roads_.end(),
                                             [&](const Rect& o) { return &o != &road && o.contains(p); });
            if (!crossed && !walking) {
                start = t;
                walking = true;
            }
            if ((crossed || t + step > end) && walking) {
                const float last = crossed ? t - step : t;
                if (last - start > 2.0f)
                    out.push_back({at(start), at(last), alongZ ? vec2(s, 0) : vec2(0, s)});
                walking = false;
            }
        }
        return out;
    }

    bool cleared(vec2 p, float margin) const {
        return std::any_of(clear_.begin(), clear_.end(),
                           [&](const Rect& r) { return r.contains(p, margin); });
    }

    std::pair<MeshMerger, MeshMerger>& cellOf(vec2 p) {
        return cells_[{static_cast<int>(std::floor(p.x / kCell)), static_cast<int>(std::floor(p.y / kCell))}];
    }

    // Kerb, lamps and benches along one side.
    void line(const Side& side, int road, bool positive) {
        const vec2 dir = side.to - side.from;
        const float length = glm::length(dir);
        const vec2 along = dir / length;
        const float yaw = std::atan2(-side.outward.x, -side.outward.y); // the furniture faces the road
        const vec2 middle = (side.from + side.to) * 0.5f + side.outward * (kKerbWidth * 0.5f);
        auto& kerbCell = cellOf(middle);
        const Mesh kerb = solid({std::abs(along.x) * length + std::abs(along.y) * kKerbWidth, kKerbHeight,
                                 std::abs(along.y) * length + std::abs(along.x) * kKerbWidth},
                                "concrete");
        for (MeshMerger* m : {&kerbCell.first, &kerbCell.second})
            m->add(kerb, {middle.x, 0.0f, middle.y}, 0.0f);
        // Lamps stagger from one side of the road to the other.
        for (float t = positive ? 4.0f : 4.0f + kLampEvery * 0.5f; t < length - 3.0f; t += kLampEvery) {
            const vec2 p = side.from + along * t + side.outward * (kKerbWidth + kLampSetBack);
            if (cleared(p, 1.0f)) continue;
            auto& cell = cellOf(p);
            cell.first.add(lamp_, {p.x, 0.0f, p.y}, yaw);
            cell.second.add(plainLamp_, {p.x, 0.0f, p.y}, yaw);
        }
        if (length < 20.0f || hash01(seed_, road, positive ? 1 : 2) > 0.6f) return;
        const float t = length * (0.3f + 0.4f * hash01(seed_ + 1, road, positive ? 1 : 2));
        const vec2 p = side.from + along * t + side.outward * (kKerbWidth + kBenchSetBack);
        if (cleared(p, 1.5f)) return;
        auto& cell = cellOf(p);
        cell.first.add(bench_, {p.x, 0.02f, p.y}, yaw);
        cell.second.add(plainBench_, {p.x, 0.02f, p.y}, yaw);
    }

    // Now and then a zebra crossing near a road's junction: stripes across the carriageway.
    void crossings(const Rect& road, bool alongZ, int r) {
        const float width = alongZ ? road.max.x - road.min.x : road.max.y - road.min.y;
        const float centre = alongZ ? (road.min.x + road.max.x) * 0.5f : (road.min.y + road.max.y) * 0.5f;
        for (const Side& side : sidesOf(road, alongZ, -1.0f)) {
            const float from = alongZ ? side.from.y : side.from.x, to = alongZ ? side.to.y : side.to.x;
            for (int end = 0; end < 2; ++end) {
                if (to - from < 24.0f || hash01(seed_ + 2, r * 4 + end, static_cast<int>(from)) > 0.35f)
                    continue;
                const float t = end == 0 ? from + 5.5f : to - 5.5f;
                const vec2 c = alongZ ? vec2(centre, t) : vec2(t, centre);
                if (cleared(c, 2.0f)) continue;
                auto& cell = cellOf(c);
                for (float k = -width * 0.5f + 0.9f; k + 0.5f < width * 0.5f - 0.4f; k += 1.0f) {
                    const vec2 p = c + (alongZ ? vec2(k + 0.25f, 0) : vec2(0, k + 0.25f));
                    for (MeshMerger* m : {&cell.first, &cell.second})
                        m->add(stripe_, {p.x, 0.022f, p.y}, alongZ ? 1.5707963f : 0.0f);
                }
            }
        }
    }

    int seed_;
    std::vector<Rect> roads_, clear_;
    Mesh lamp_ = models::streetLamp();
    Mesh bench_ = models::bench();
    Mesh plainLamp_ = plainLamp();
    Mesh plainBench_ = plainBench();
    Mesh stripe_ = solid({2.2f, 0.01f, 0.5f}, "road_paint");
    std::map<std::pair<int, int>, std::pair<MeshMerger, MeshMerger>> cells_; // near and far of each square
};

} // namespace

std::vector<SceneryTile> streets(const engine::assets::SceneryRequest& request) {
    return Layout(request).make();
}

} // namespace content::scenery
