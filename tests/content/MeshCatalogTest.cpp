#include "GameCatalog.hpp"
#include "content/Rigs.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <span>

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

// The parts of rigged figures are made in the frame of the joint that carries them: each must fill about
// the box the rig gives that limb (arms and booms carry rams and bulges beside it), or the clips would
// swing it about the wrong point.
TEST(MeshCatalog, RiggedPartsSitInTheirJointsFrames) {
    struct Part {
        const char* mesh;
        std::span<const rig::Joint> joints;
        std::string_view path;
    };
    namespace hu = rig::humanoid;
    namespace ho = rig::horse;
    namespace ex = rig::excavator;
    const Part parts[] = {
        {"person/hips", hu::joints, hu::hips},        {"person/torso", hu::joints, hu::torso},
        {"person/head", hu::joints, hu::head},        {"person/arm", hu::joints, hu::armL},
        {"person/forearm", hu::joints, hu::forearmL}, {"person/leg", hu::joints, hu::legL},
        {"person/shin", hu::joints, hu::shinL},       {"horse/body", ho::joints, ho::body},
        {"horse/neck", ho::joints, ho::neck},         {"horse/head", ho::joints, ho::head},
        {"horse/leg/front", ho::joints, ho::legFL},   {"horse/leg/hind", ho::joints, ho::legBL},
        {"horse/shin", ho::joints, ho::shinFL},       {"horse/tail", ho::joints, ho::tail},
        {"excavator/boom", ex::joints, ex::boom},     {"excavator/stick", ex::joints, ex::stick},
        {"excavator/bucket", ex::joints, ex::bucket},
    };
    for (const Part& p : parts) {
        SCOPED_TRACE(p.mesh);
        const auto joint = std::find_if(p.joints.begin(), p.joints.end(),
                                        [&](const rig::Joint& j) { return j.path == p.path; });
        ASSERT_NE(joint, p.joints.end());
        const Mesh& m = *testing::gameCatalog().mesh(p.mesh);
        const glm::vec3 centre = 0.5f * (m.boundsMin + m.boundsMax), size = m.boundsMax - m.boundsMin;
        const float reach = 0.35f * std::max({joint->size.x, joint->size.y, joint->size.z});
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(centre[axis], joint->centre[axis], reach) << "axis " << axis;
            EXPECT_GT(size[axis], 0.5f * joint->size[axis]) << "axis " << axis;
            EXPECT_LT(size[axis], 2.2f * joint->size[axis]) << "axis " << axis;
        }
    }
}

} // namespace
} // namespace content
