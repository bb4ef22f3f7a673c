#include "content/scenery/Streets.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace content::scenery {
namespace {

using engine::assets::Mesh;
using engine::assets::SceneryRequest;
using engine::assets::SceneryTile;

// A crossroads of two 8 m roads 80 m long, a bay kept clear on the pavement of one arm.
SceneryRequest crossroads() {
    SceneryRequest r;
    r.seed = 3;
    r.roads = {-4, -40, 4, 40, -40, -4, 40, 4};
    r.clearings = {10, 4, 30, 8};
    return r;
}

// Within a vehicle's height over a road: a lamp's lantern may reach out above the kerb.
bool onCarriageway(glm::vec3 p) {
    return p.y < 4.0f && ((std::abs(p.x) < 3.99f && std::abs(p.z) < 40.0f) ||
                          (std::abs(p.z) < 3.99f && std::abs(p.x) < 40.0f));
}

template <class F> void forEachVertex(const Mesh& m, F f) {
    for (const auto& part : m.parts)
        for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
            f(part.material, m.vertices[m.indices[i]].position);
}

// Kerbs run along both sides of every arm up to the junction and no further; only road paint lies
// on a carriageway (lanterns overhang it high up); the bay stays empty; the far meshes carry the
// same furniture in half the vertices or fewer.
TEST(Streets, LinesEveryArmUpToTheJunctionAndKeepsRoadsAndBaysClear) {
    const auto tiles = streets(crossroads());
    ASSERT_FALSE(tiles.empty());
    // Kerb seen at the middle of each of the eight stretches between the junction and a road's end.
    const glm::vec2 stretches[8] = {{4.1f, 20}, {-4.1f, 20}, {4.1f, -20}, {-4.1f, -20},
                                    {20, 4.1f}, {20, -4.1f}, {-20, 4.1f}, {-20, -4.1f}};
    bool kerbSeen[8] = {};
    std::size_t furnitureNear = 0, furnitureFar = 0;
    for (const SceneryTile& tile : tiles) {
        furnitureNear += tile.near.vertices.size();
        furnitureFar += tile.far.vertices.size();
        for (const Mesh* mesh : {&tile.near, &tile.far})
            forEachVertex(*mesh, [&](const std::string& material, glm::vec3 p) {
                if (material != "road_paint") {
                    EXPECT_FALSE(onCarriageway(p)) << material << " at " << p.x << " " << p.z;
                }
                if (material != "concrete") {
                    EXPECT_FALSE(p.x > 10 && p.x < 30 && p.z > 4.3f && p.z < 8) << material << " in the bay";
                } else {
                    EXPECT_FALSE(std::abs(p.x) < 4.0f && std::abs(p.z) < 4.0f) << "kerb across the junction";
                    for (int k = 0; k < 8; ++k)
                        kerbSeen[k] = kerbSeen[k] || glm::distance(glm::vec2(p.x, p.z), stretches[k]) < 18.0f;
                }
            });
    }
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(kerbSeen[k]) << "no kerb by " << stretches[k].x << " " << stretches[k].y;
    EXPECT_GT(furnitureFar, 0u);
    EXPECT_LT(furnitureFar * 2, furnitureNear);
}

} // namespace
} // namespace content::scenery
