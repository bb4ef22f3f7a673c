/*
 * Casts rays through scenes built from components and checks which collider is met and what the
 * hit says about distance, point, normal and body. The fixture loads the same scene for each of
 * its tests: rows of unit boxes 3 apart in x, so a ray straight down one lane cannot graze the
 * next. A table of cases walks those lanes, and the other fixture tests move or hide objects or
 * send odd rays through the same scene. Two further tests build scenes of their own, one without a
 * physics system and one for the centre of an object's collider.
 */
#include "PhysicsSceneFixture.hpp"
#include "engine/physics/Raycast.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace physicstest;

// Lanes along +Z, one per kind of case; each ray starts at z = 0 in its lane and looks along +Z.
class ComponentRaycastTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // In lanes 3 to 12 the object to be skipped stands at z = 3 with a plain one behind it at
        // z = 8. A ray that fails to skip it returns the wrong name, and a ray stopped by it
        // returns no hit, so both mistakes show.
        p.load([&](Scene& s) {
            lane(s, 0, "near", 5);
            lane(s, 0, "far", 10);
            lane(s, 3, "hidden", 3).setActive(false);
            lane(s, 3, "behindHidden", 8);
            lane(s, 6, "disabled", 3).getComponent<BoxCollider>()->setEnabled(false);
            lane(s, 6, "behindDisabled", 8);
            lane(s, 9, "trigger", 3).getComponent<BoxCollider>()->isTrigger = true;
            lane(s, 9, "behindTrigger", 8);
            lane(s, 12, "ignored", 3).setLayer(kIgnoreRaycastLayer);
            lane(s, 12, "behindIgnored", 8);
            body(lane(s, 15, "crate", 5), 5.0f, true);
        });
    }

    // Makes a unit cube centred on z, so its near face is at z - 0.5: the box at 5 is met at
    // distance 4.5. The tag is derived from the name, which lets the table test check both from
    // one expected string.
    static GameObject& lane(Scene& s, float x, const std::string& name, float z) {
        GameObject& o = object(s, name, {x, 0, z});
        o.setTag(name + "Tag");
        box(o, {1, 1, 1});
        return o;
    }

    PhysicsScene p;
};

struct RayCase {
    const char* what;
    float lane;
    float maxDistance;
    const char* expected; // nullptr: nothing is hit
};

// The limits 4.4 and 4.6 lie on either side of the near box's face at 4.5. Lane 18 is empty
// because SetUp places its last object at x = 15.
const RayCase kCases[] = {
    {"the first hit wins over a farther one", 0, kInfinity, "near"},
    {"a limit short of the first face hits nothing", 0, 4.4f, nullptr},
    {"a limit just past the first face hits it", 0, 4.6f, "near"},
    {"a hidden object is not hit", 3, kInfinity, "behindHidden"},
    {"a disabled collider is not hit", 6, kInfinity, "behindDisabled"},
    {"a trigger is not hit", 9, kInfinity, "behindTrigger"},
    {"the ignore-raycast layer is not hit", 12, kInfinity, "behindIgnored"},
    {"an empty lane hits nothing", 18, kInfinity, nullptr},
};

TEST_F(ComponentRaycastTest, FirstHitAlongTheRay) {
    for (const RayCase& c : kCases) {
        // A new hit for each row keeps a collider found by an earlier row out of the null check
        // after a miss.
        RaycastHit hit;
        const bool found = raycast(p.scene(), Ray{{c.lane, 0, 0}, {0, 0, 1}}, hit, c.maxDistance);
        if (!c.expected) {
            EXPECT_FALSE(found) << c.what;
            EXPECT_EQ(hit.collider, nullptr) << c.what;
            continue;
        }
        // Stops the test on an unexpected miss, because the next lines dereference the object that
        // was hit.
        ASSERT_TRUE(found) << c.what;
        EXPECT_EQ(hit.gameObject()->name(), c.expected) << c.what;
        EXPECT_EQ(hit.gameObject()->tag(), std::string(c.expected) + "Tag") << c.what;
    }
}

TEST_F(ComponentRaycastTest, HitTellsThePointDistanceNormalAndBody) {
    RaycastHit hit;
    // Were the distance counted in lengths of the direction vector, this ray would report 4.5 / 2
    // = 2.25. Expecting 4.5 pins it to world units.
    ASSERT_TRUE(raycast(p.scene(), Vec3(0, 0, 0), Vec3(0, 0, 2), hit)); // any direction length
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    ASSERT_TRUE(raycast(p.scene(), Vec3(15, 0, 0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.rigidbody(), p.find("crate").getComponent<RigidBody>());
}

TEST_F(ComponentRaycastTest, ObjectsHiddenAndMovedDuringAFrameAreSeenAtOnce) {
    RaycastHit hit;
    // No frame runs between the changes and the rays in this test, so the raycast itself must take
    // them in. With the near box hidden the ray goes on to the far one; shown again at z = 2, the
    // box is met at 2 - 0.5 = 1.5.
    p.find("near").setActive(false);
    ASSERT_TRUE(raycast(p.scene(), Vec3(0, 0, 0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject()->name(), "far");
    p.find("near").setActive(true);
    p.find("near").transform().setPosition({0, 0, 2});
    ASSERT_TRUE(raycast(p.scene(), Vec3(0, 0, 0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject()->name(), "near");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

TEST_F(ComponentRaycastTest, DegenerateRaysMeetNothing) {
    RaycastHit hit;
    // The lane holds boxes that a proper ray would meet, so each miss is due to the ray: a zero
    // direction, a negative limit, then an origin that is not a number.
    EXPECT_FALSE(raycast(p.scene(), Vec3(0, 0, 0), Vec3(0, 0, 0), hit));
    EXPECT_FALSE(raycast(p.scene(), Vec3(0, 0, 0), Vec3(0, 0, 1), hit, -1.0f));
    EXPECT_FALSE(raycast(p.scene(), Vec3(std::nanf(""), 0, 0), Vec3(0, 0, 1), hit));
}

TEST(ComponentRaycastWithoutPhysicsTest, ASceneWithoutAPhysicsSystemHasNothingToHit) {
    // Uses the bare test engine because PhysicsScene would add a physics system to the scenes it
    // loads. The wall lies squarely in the ray's path, so only the lack of a system explains the
    // miss.
    testing::TestEngine t;
    t.load([](Scene& s) { box(object(s, "wall", {0, 0, 5}), {1, 1, 1}); });
    RaycastHit hit;
    EXPECT_FALSE(raycast(t.scene(), Vec3(0, 0, 0), Vec3(0, 0, 1), hit));
    // Bounds still come from the object's own pose and scale.
    const Bounds b = t.scene().findPath("wall", true)->getComponent<BoxCollider>()->bounds();
    EXPECT_TRUE(near(b.center(), {0, 0, 5}));
    EXPECT_TRUE(near(b.max - b.min, {1, 1, 1}));
}

// Where a pointer tap on an object lands: its collider's bounds centre.
TEST(ColliderCentreTest, CentreOfTheFirstEnabledCollidersBounds) {
    PhysicsScene p;
    p.load([](Scene& s) {
        GameObject& sign = object(s, "sign", {2, 0, 0});
        sign.transform().setLocalScale({2, 2, 2});
        // This box comes first but is disabled. Had it been used, the centre would be at y = 5 * 2
        // = 10, while the second box gives 1 * 2 = 2, so the expected value tells which one was
        // picked.
        auto& off = box(sign, {1, 1, 1});
        off.center = {0, 5, 0};
        off.setEnabled(false);
        box(sign, {1, 1, 1}).center = {0, 1, 0};
        object(s, "empty", {0, 0, 0});
        GameObject& ball = object(s, "ball", {0, 3, 0});
        add<SphereCollider>(ball).center = {1, 0, 0};
        ball.setActive(false);
    });
    EXPECT_TRUE(
        near(colliderCentre(p.find("sign")).value(), {2, 2, 0})); // the centre offset scales with the object
    EXPECT_EQ(colliderCentre(p.find("empty")), std::nullopt);
    EXPECT_TRUE(near(colliderCentre(p.find("ball")).value(), {1, 3, 0})); // hidden: from its own pose
    p.find("sign").transform().setPosition({-4, 0, 0});
    EXPECT_TRUE(near(colliderCentre(p.find("sign")).value(), {-4, 2, 0})); // moved this frame: seen at once
}

} // namespace
} // namespace engine
