#include "GameCatalog.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace content {
namespace {

// Models the scenes ask for by name.
const char* const needed[] = {
    "wheel/car",  "wheel/van",      "wheel/traffic", "wheel/truck", "wheel/aircraft",  "car/traffic",
    "car/family", "car/ordered",    "van/pizza",     "person/hips", "person/torso",    "person/head",
    "person/arm", "person/forearm", "person/leg",    "person/shin", "person/hair/cap", "person/hair/chef",
    "horse/body", "horse/neck",     "horse/mane",    "horse/head",  "horse/leg/front", "horse/leg/hind",
    "horse/shin", "horse/tail",
};

TEST(MeshCatalog, HoldsEveryModelTheScenesAskFor) {
    const Catalog& c = testing::gameCatalog();
    for (const char* name : needed) {
        EXPECT_TRUE(c.hasMesh(name)) << name;
        EXPECT_NE(c.mesh(name), nullptr) << name;
    }
    EXPECT_FALSE(c.hasMesh("wheel"));
    EXPECT_EQ(c.mesh("Wheel/car"), nullptr);
    const auto names = c.meshNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

// What the drawing relies on in every model: parts that cover the indices in order, indices in range,
// unit normals, occlusion in 0..1, bounds that hold the vertices, and a low-poly budget.
TEST(MeshCatalog, EveryModelIsWellFormed) {
    const Catalog& c = testing::gameCatalog();
    for (const std::string& name : c.meshNames()) {
        SCOPED_TRACE(name);
        const Mesh& m = *c.mesh(name);
        ASSERT_FALSE(m.parts.empty());
        std::uint32_t next = 0;
        for (const MeshPart& p : m.parts) {
            EXPECT_FALSE(p.material.empty());
            EXPECT_EQ(p.firstIndex, next);
            EXPECT_GT(p.indexCount, 0u);
            EXPECT_EQ(p.indexCount % 3, 0u);
            next = p.firstIndex + p.indexCount;
        }
        EXPECT_EQ(next, m.indices.size());
        for (std::uint32_t i : m.indices)
            ASSERT_LT(i, m.vertices.size());
        for (const MeshVertex& v : m.vertices) {
            ASSERT_NEAR(glm::length(v.normal), 1, 1e-4f);
            ASSERT_GE(v.occlusion, 0);
            ASSERT_LE(v.occlusion, 1);
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(v.position, m.boundsMin)));
            ASSERT_TRUE(glm::all(glm::lessThanEqual(v.position, m.boundsMax)));
        }
        EXPECT_GE(m.triangleCount(), 12u);
        EXPECT_LE(m.triangleCount(), 6000u);
    }
}

} // namespace
} // namespace content
