#include "content/scenery/Countryside.hpp"
#include "content/scenery/Land.hpp"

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

template <class F> void forEachMesh(const std::vector<SceneryTile>& tiles, F f) {
    for (const SceneryTile& tile : tiles) {
        f(tile.near);
        f(tile.far);
    }
}

TEST(Countryside, TheSameRequestMakesTheSameLandAndAnotherSeedOther) {
    const auto a = countryside(farm());
    const auto b = countryside(farm());
    const auto c = countryside(farm(6));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(a[i].near == b[i].near && a[i].far == b[i].far) << i;
    bool differs = a.size() != c.size();
    for (std::size_t i = 0; !differs && i < a.size(); ++i)
        differs = !(a[i].near == c[i].near);
    EXPECT_TRUE(differs);
}

// What the drawing relies on: one part in the land's material over all the indices, indices in range,
// unit normals, light 0..1, colours picked from inside one palette swatch, and the far mesh of a
// tile coarser than its near one.
TEST(Countryside, EveryTileIsOneWellFormedPartAndCoarserFarAway) {
    const auto tiles = countryside(farm());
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
    }
}

// The scene's own places stay as they are: nothing of the land inside the hole, nothing standing
// and no slope in a clearing, and hills only away from both.
TEST(Countryside, LeavesTheHoleEmptyAndTheClearingsFlat) {
    const SceneryRequest r = farm();
    const auto tiles = countryside(r);
    float highest = 0.0f;
    for (const SceneryTile& tile : tiles) {
        const Mesh& m = tile.near;
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            const glm::vec3 c = (m.vertices[m.indices[t]].position + m.vertices[m.indices[t + 1]].position +
                                 m.vertices[m.indices[t + 2]].position) /
                                3.0f;
            // Cells that reach into the hole lie under the scene's ground; none lies wholly inside.
            EXPECT_FALSE(c.x > -110 && c.x < 110 && c.z > -110 && c.z < 110) << c.x << " " << c.z;
        }
    }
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

} // namespace
} // namespace content::scenery
