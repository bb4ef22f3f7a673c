#include "content/scenery/Countryside.hpp"
#include "content/scenery/Land.hpp"
#include "content/scenery/TownRing.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace content::scenery {
namespace {

using engine::assets::Mesh;
using engine::assets::SceneryRequest;
using engine::assets::SceneryTile;

// A farm in a hole of its own ground, a strip of runway kept clear, hills around.
SceneryRequest farm(int seed = 5) {
    SceneryRequest r;
    r.seed = seed;
    r.extent = 1500.0f;
    r.hills = 90.0f;
    r.hole = {-150.0f, -150.0f, 150.0f, 150.0f};
    r.clearings = {300.0f, -600.0f, 420.0f, 600.0f};
    return r;
}

// The same farm with a village of its own beside the strip and two farmsteads.
SceneryRequest farmWithVillage() {
    SceneryRequest r = farm();
    r.villages = {620.0f, 60.0f, 130.0f};
    r.farmsteads = {-400.0f, 300.0f, 30.0f, 250.0f, -420.0f, 200.0f};
    return r;
}

// Back streets round a town of its own 300 m across.
SceneryRequest town() {
    SceneryRequest r;
    r.seed = 3;
    r.extent = 480.0f;
    r.hole = {-150.0f, -150.0f, 150.0f, 150.0f};
    return r;
}

struct Generator {
    const char* name;
    std::vector<SceneryTile> (*make)(const SceneryRequest&);
    SceneryRequest request;
};
const Generator generators[] = {{"countryside", countryside, farm()},
                                {"countryside with a village", countryside, farmWithVillage()},
                                {"town", townRing, town()}};

template <class F> void forEachMesh(const std::vector<SceneryTile>& tiles, F f) {
    for (const SceneryTile& tile : tiles) {
        f(tile.near);
        f(tile.far);
    }
}

TEST(Scenery, TheSameRequestMakesTheSameLandAndAnotherSeedOther) {
    for (const Generator& g : generators) {
        SCOPED_TRACE(g.name);
        SceneryRequest other = g.request;
        ++other.seed;
        const auto a = g.make(g.request), b = g.make(g.request), c = g.make(other);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_TRUE(a[i].near == b[i].near && a[i].far == b[i].far) << i;
        bool differs = a.size() != c.size();
        for (std::size_t i = 0; !differs && i < a.size(); ++i)
            differs = !(a[i].near == c[i].near);
        EXPECT_TRUE(differs);
    }
}

// What the drawing relies on: one part in the land's material over all the indices, indices in range,
// unit normals, light 0..1, colours picked from inside one palette swatch, the far mesh of a tile
// coarser than its near one, and nothing of the land wholly inside the hole (cells that reach into
// it lie under the scene's own ground).
TEST(Scenery, EveryTileIsOneWellFormedPartCoarserFarAwayAndOutOfTheHole) {
    for (const Generator& g : generators) {
        SCOPED_TRACE(g.name);
        const auto tiles = g.make(g.request);
        ASSERT_FALSE(tiles.empty());
        forEachMesh(tiles, [](const Mesh& m) {
            ASSERT_EQ(m.parts.size(), 1u);
            EXPECT_EQ(m.parts[0].material, "scenery");
            EXPECT_EQ(m.parts[0].indexCount, m.indices.size());
            for (const std::uint32_t i : m.indices)
                ASSERT_LT(i, m.vertices.size());
            for (const auto& v : m.vertices) {
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
                EXPECT_GE(v.occlusion, 0.0f);
                EXPECT_LE(v.occlusion, 1.0f);
                const float swatch = v.uv.x * static_cast<float>(Shade::Count);
                EXPECT_NEAR(swatch - std::floor(swatch), 0.5f, 1e-4f);
                EXPECT_TRUE(glm::all(glm::lessThanEqual(m.boundsMin, v.position)));
                EXPECT_TRUE(glm::all(glm::lessThanEqual(v.position, m.boundsMax)));
            }
        });
        for (const SceneryTile& tile : tiles) {
            EXPECT_LT(tile.far.triangleCount() * 3, tile.near.triangleCount());
            EXPECT_GT(tile.farBeyond, 0.0f);
            const Mesh& m = tile.near;
            for (std::size_t t = 0; t < m.indices.size(); t += 3) {
                const glm::vec3 c =
                    (m.vertices[m.indices[t]].position + m.vertices[m.indices[t + 1]].position +
                     m.vertices[m.indices[t + 2]].position) /
                    3.0f;
                EXPECT_FALSE(c.x > -100 && c.x < 100 && c.z > -100 && c.z < 100) << c.x << " " << c.z;
            }
        }
    }
}

// The scene's own places stay as they are: nothing standing and no slope in a clearing, hills
// only away from it; with or without a village set beside it.
TEST(Countryside, KeepsTheClearingsFlatAndRaisesHillsElsewhere) {
    for (const SceneryRequest& r : {farm(), farmWithVillage()}) {
        const auto tiles = countryside(r);
        float highest = 0.0f;
        forEachMesh(tiles, [&](const Mesh& m) {
            for (const auto& v : m.vertices) {
                const glm::vec3 p = v.position;
                if (p.x > 300 && p.x < 420 && p.z > -600 && p.z < 600) {
                    EXPECT_LE(p.y, Land::kGround + 1e-4f);
                }
                highest = std::max(highest, p.y);
            }
        });
        EXPECT_GT(highest, r.hills * 0.5f);
    }
}

// The highest point drawn within `radius` metres of `centre` (x, z), over the ground there.
float tallestNear(const std::vector<SceneryTile>& tiles, const Land& land, glm::vec2 centre, float radius,
                  bool near) {
    float tallest = -1.0f;
    for (const SceneryTile& tile : tiles)
        for (const auto& v : (near ? tile.near : tile.far).vertices)
            if (glm::distance(glm::vec2(v.position.x, v.position.z), centre) < radius)
                tallest = std::max(tallest, v.position.y - land.height({v.position.x, v.position.z}));
    return tallest;
}

// A village stands where the request sets it, on level ground among the hills, its church spire the
// tallest thing in it close up and from afar; the farmsteads' barns stand at theirs; and without
// them the same places are open fields.
TEST(Countryside, SetsTheVillageAndFarmsteadsWhereTheRequestAsks) {
    const SceneryRequest with = farmWithVillage();
    const Land land(with);
    const glm::vec2 village(620.0f, 60.0f);
    for (const float reach : {0.0f, 60.0f, 120.0f})
        EXPECT_NEAR(land.height(village + glm::vec2(reach, 0)), Land::kGround, 1e-4f) << reach;
    const auto tiles = countryside(with), bare = countryside(farm());
    for (const bool near : {true, false}) {
        SCOPED_TRACE(near ? "near" : "far");
        EXPECT_GT(tallestNear(tiles, land, village, 40.0f, near),
                  22.0f); // the church's spire; trees and woods stay lower
        EXPECT_LT(tallestNear(bare, Land(farm()), village, 40.0f, near), 18.0f);
        for (const glm::vec2 yard : {glm::vec2(-400.0f, 300.0f), glm::vec2(250.0f, -420.0f)})
            EXPECT_GT(tallestNear(tiles, land, yard, 30.0f, near), 6.0f); // a barn's ridge
    }
}

// The back streets carry on the town's own grid, so every street of the town leads on into
// them: nothing stands on a street's carriageway. And the buildings rise toward the edge, so a
// skyline closes the view down each street.
TEST(TownRing, KeepsTheStreetsOpenAndRisesToASkyline) {
    const auto tiles = townRing(town());
    float innerTop = 0.0f, outerTop = 0.0f;
    for (const SceneryTile& tile : tiles)
        for (const auto& v : tile.near.vertices) {
            const glm::vec3 p = v.position;
            const float dx = std::abs(p.x - 60.0f * std::round(p.x / 60.0f));
            const float dz = std::abs(p.z - 60.0f * std::round(p.z / 60.0f));
            if (p.y > Land::kGround + 0.2f) {
                EXPECT_GT(std::min(dx, dz), 3.0f) << p.x << " " << p.y << " " << p.z;
            }
            const float reach = std::max(std::abs(p.x), std::abs(p.z));
            if (reach < 240.0f) innerTop = std::max(innerTop, p.y);
            if (reach > 380.0f) outerTop = std::max(outerTop, p.y);
        }
    EXPECT_GT(outerTop, innerTop + 10.0f);
}

} // namespace
} // namespace content::scenery
