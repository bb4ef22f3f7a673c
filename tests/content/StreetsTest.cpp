#include "content/scenery/Streets.hpp"

#include "content/scenery/Palette.hpp"
#include "content/scenery/ParkedCars.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <set>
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

// The back streets of a town of its own 240 m across, parked up to 180 m out.
SceneryRequest backStreets() {
    SceneryRequest r;
    r.seed = 3;
    r.extent = 180.0f;
    r.hole = {-120.0f, -120.0f, 120.0f, 120.0f};
    return r;
}

// Metres from `p` to the middle of the nearest street of the 60 m grid, across that street.
float offMiddle(float p) {
    return std::abs(p - 60.0f * std::round(p / 60.0f));
}

// Every car stands at a kerb, out of the scene's own town and off the middle of the street, close
// up and from afar; both in the land's one material, so one draw a square; close up in several
// paints (blue and green show on no trim), from afar in far fewer triangles; the same request parks
// the same cars.
TEST(ParkedCars, LineTheKerbsOutsideTheTownInSeveralPaints) {
    const auto tiles = parkedCars(backStreets());
    ASSERT_FALSE(tiles.empty());
    std::set<int> swatches;
    std::size_t nearTriangles = 0, farTriangles = 0;
    for (const SceneryTile& tile : tiles) {
        nearTriangles += tile.near.triangleCount();
        farTriangles += tile.far.triangleCount();
        for (const Mesh* mesh : {&tile.near, &tile.far}) {
            ASSERT_EQ(mesh->parts.size(), 1u);
            EXPECT_EQ(mesh->parts[0].material, "scenery");
        }
        for (const auto& v : tile.near.vertices)
            swatches.insert(static_cast<int>(v.uv.x * static_cast<float>(Shade::Count)));
        for (const Mesh* mesh : {&tile.near, &tile.far})
            forEachVertex(*mesh, [&](const std::string&, glm::vec3 p) {
                EXPECT_FALSE(std::abs(p.x) < 120.0f && std::abs(p.z) < 120.0f) << p.x << " " << p.z;
                EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), 185.0f);
                // Along one street or the other, never in its middle where a car would drive.
                EXPECT_GT(std::min(offMiddle(p.x), offMiddle(p.z)), 2.5f) << p.x << " " << p.z;
                EXPECT_LT(p.y, 1.7f);
            });
    }
    for (const Shade paint : {Shade::CarBlue, Shade::CarGreen})
        EXPECT_EQ(swatches.count(static_cast<int>(paint)), 1u);
    EXPECT_LT(farTriangles * 10, nearTriangles);
    const auto again = parkedCars(backStreets());
    ASSERT_EQ(again.size(), tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i)
        EXPECT_TRUE(again[i].near == tiles[i].near && again[i].far == tiles[i].far) << i;
}

} // namespace
} // namespace content::scenery
