#include "content/scenery/ParkedCars.hpp"

#include "content/models/CarMeshes.hpp"
#include "content/scenery/Land.hpp"
#include "content/scenery/MeshMerger.hpp"
#include "content/scenery/MeshWriter.hpp"
#include "content/scenery/TownRing.hpp"

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace content::scenery {
namespace {

using engine::assets::Mesh;
using engine::assets::SceneryTile;
using glm::vec2;
using glm::vec3;

constexpr float kCell = 120.0f;      // metres a side of the squares the cars are culled in: few draws
constexpr float kFarBeyond = 100.0f; // metres from a square's middle: past this the cars are boxes
constexpr float kKerbGap = 1.15f;    // metres from the pavement's edge to a car's middle
constexpr float kSlot = 5.8f;        // metres of kerb a parked car takes
constexpr float kJunction = 7.0f;    // metres kept clear of parking at each end of a kerb
constexpr float kTaken = 0.42f;      // share of the slots with a car in them
constexpr float kPavement = kTownStreet * 0.5f; // metres from a block's edge to its pavement's edge

constexpr std::array<Shade, 5> kPaints{Shade::CarRed, Shade::CarBlue, Shade::CarSilver, Shade::CarGreen,
                                       Shade::CarWhite};

// The swatch each of the car's materials is drawn in: the whole car in the land's one material, so
// a square's cars are a single draw however many paints they show.
constexpr std::array<std::pair<const char*, Shade>, 7> kSwatches{{{"plastic_black", Shade::Tyre},
                                                                  {"tyre", Shade::Tyre},
                                                                  {"glass", Shade::Window},
                                                                  {"rim", Shade::CarSilver},
                                                                  {"plate", Shade::CarWhite},
                                                                  {"headlight", Shade::CarWhite},
                                                                  {"taillight", Shade::CarRed}}};

// A car seen from down the street: its body, a glass house with a roof over it, and its tyres.
void farCar(MeshWriter& out, vec2 at, float yaw, Shade paint) {
    const vec3 along(std::sin(yaw), 0, std::cos(yaw)), across(along.z, 0, -along.x);
    const vec3 base(at.x, Land::kGround, at.y);
    const auto box = [&](float z0, float z1, float halfWidth, float y0, float y1, float topIn, Shade shade,
                         bool top) {
        const auto p = [&](float z, float x, float y) {
            return base + along * z + across * x + vec3(0, y, 0);
        };
        const float w0 = halfWidth, w1 = halfWidth - topIn;
        const float t0 = z0 + topIn, t1 = z1 - topIn;
        for (const float s : {-1.0f, 1.0f})
            out.face(p(z0, s * w0, y0), p(z1, s * w0, y0), p(t1, s * w1, y1), p(t0, s * w1, y1), across * s,
                     shade, 0.7f, 1.0f);
        out.face(p(z1, -w0, y0), p(z1, w0, y0), p(t1, w1, y1), p(t1, -w1, y1), along, shade, 0.7f, 1.0f);
        out.face(p(z0, -w0, y0), p(z0, w0, y0), p(t0, w1, y1), p(t0, -w1, y1), -along, shade, 0.7f, 1.0f);
        if (top) out.face(p(t0, -w1, y1), p(t1, -w1, y1), p(t1, w1, y1), p(t0, w1, y1), {0, 1, 0}, paint);
    };
    box(-2.0f, 2.0f, 0.9f, 0.25f, 0.98f, 0.05f, paint, true);
    box(-1.3f, 0.85f, 0.8f, 0.98f, 1.5f, 0.25f, Shade::Window, true);
    for (const float z : {-1.3f, 1.3f})
        box(z - 0.35f, z + 0.35f, 0.92f, 0.0f, 0.3f, 0.0f, Shade::Tyre, false);
}

// The cars of one square: the close models, and the boxes drawn in their place from afar.
struct Cell {
    MeshMerger near;
    MeshWriter far{"scenery"};
};

// The close model in each paint, every vertex coloured from the palette.
std::array<Mesh, kPaints.size()> closeModels() {
    const Mesh car = models::parkedCar("paint");
    std::array<Mesh, kPaints.size()> out;
    for (std::size_t p = 0; p < kPaints.size(); ++p) {
        Mesh& m = out[p];
        m = car;
        for (const auto& part : car.parts) {
            Shade shade = kPaints[p];
            for (const auto& [material, swatch] : kSwatches)
                if (part.material == material) shade = swatch;
            for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
                m.vertices[m.indices[i]].uv = paletteUv(shade);
        }
        m.parts = {{"scenery", 0, static_cast<std::uint32_t>(m.indices.size())}};
    }
    return out;
}

class Layout {
  public:
    explicit Layout(const engine::assets::SceneryRequest& request) : request_(request) {}

    std::vector<SceneryTile> make() {
        const int n = static_cast<int>(std::ceil(request_.extent / kTownBlock));
        for (int i = -n; i < n; ++i)
            for (int j = -n; j < n; ++j)
                blockAt(i, j);
        std::vector<SceneryTile> tiles;
        for (auto& [place, cell] : cells_) {
            SceneryTile tile;
            tile.near = cell.near.finish();
            tile.far = cell.far.finish();
            tile.farBeyond = kFarBeyond;
            tiles.push_back(std::move(tile));
        }
        return tiles;
    }

  private:
    // One block's four kerbs, each walked from corner to corner with the pavement on its left.
    void blockAt(int bx, int bz) {
        const vec2 a = vec2(static_cast<float>(bx), static_cast<float>(bz)) * kTownBlock;
        const vec2 b = a + vec2(kTownBlock);
        if (touchesHole(request_, a, b)) return;
        const vec2 in0 = a + vec2(kPavement), in1 = b - vec2(kPavement);
        const std::array<std::pair<vec2, vec2>, 4> kerbs{{{{in0.x, in0.y}, {1, 0}},
                                                          {{in1.x, in0.y}, {0, 1}},
                                                          {{in1.x, in1.y}, {-1, 0}},
                                                          {{in0.x, in1.y}, {0, -1}}}};
        const int seed = request_.seed + 201;
        for (std::size_t k = 0; k < kerbs.size(); ++k) {
            const auto& [start, along] = kerbs[k];
            const vec2 outward(along.y, -along.x); // away from the pavement, onto the road
            const float length = kTownBlock - kTownStreet;
            const int side = bx * 4 + static_cast<int>(k);
            for (int slot = 0; kJunction + kSlot * static_cast<float>(slot + 1) <= length - kJunction;
                 ++slot) {
                if (hash01(seed, side, bz * 16 + slot) > kTaken) continue;
                const float t = kJunction + kSlot * (static_cast<float>(slot) + 0.5f) +
                                0.6f * (hash01(seed + 1, side, bz * 16 + slot) - 0.5f);
                const vec2 at = start + along * t + outward * kKerbGap;
                const float heading = std::atan2(along.x, along.y) +
                                      (hash01(seed + 2, side, bz * 16 + slot) < 0.5f ? 0.0f : 3.1415927f) +
                                      0.04f * (hash01(seed + 3, side, bz * 16 + slot) - 0.5f);
                const std::size_t paint = hash(seed + 4, side, bz * 16 + slot) % kPaints.size();
                auto& cell = cells_[{static_cast<int>(std::floor(at.x / kCell)),
                                     static_cast<int>(std::floor(at.y / kCell))}];
                cell.near.add(close_[paint], {at.x, Land::kGround, at.y}, heading);
                farCar(cell.far, at, heading, kPaints[paint]);
            }
        }
    }

    engine::assets::SceneryRequest request_;
    std::array<Mesh, kPaints.size()> close_ = closeModels();
    std::map<std::pair<int, int>, Cell> cells_;
};

} // namespace

std::vector<SceneryTile> parkedCars(const engine::assets::SceneryRequest& request) {
    return Layout(request).make();
}

} // namespace content::scenery
