/*
 * Checks what World reports for single rays and swept spheres: which collider is met first, how
 * far along, at which point and with what surface normal. A fixture builds the same boxes, sphere
 * and capsule anew for each of its tests, and its colliders carry a pointer to their own name, so
 * a hit can be turned back into readable text. Two tables of cases run over that scene; the other
 * tests cover refused input, body handles and changes made without a step. Precision on a large
 * floor is tested in a world of its own.
 */
#include "PhysicsTestSupport.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace engine::physics {
namespace {

using test::box;

// Rays accept this as a length without limit, while sphereCast throws on it, so the sphere table
// uses finite lengths.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Lanes of boxes along +Z, one lane per kind of case, with rays cast from z = 0 along +Z.
class RaycastScene : public ::testing::Test {
  protected:
    // Lanes lie 3 m apart in x and the boxes are at most 1 m wide, so a ray along +Z meets only
    // its own lane. The capsule is the widest shape, covering x 16.5 to 19.5, and still clears the
    // sphere, which ends at x = 15.5.
    void SetUp() override {
        add("near", box({0, 0, 5}, {0.5f, 0.5f, 0.5f}));
        add("hidden", box({0, 0, 7}, {0.3f, 0.3f, 0.3f}));
        add("far", box({0, 0, 10}, {0.5f, 0.5f, 0.5f}));

        // add returns a reference to the entry kept in descs, so a setting changed here still
        // reaches the world: the colliders are created only by the loop at the end of SetUp.
        add("disabled", box({3, 0, 3}, {0.5f, 0.5f, 0.5f})).enabled = false;
        add("behindDisabled", box({3, 0, 8}, {0.5f, 0.5f, 0.5f}));

        add("trigger", box({6, 0, 3}, {0.5f, 0.5f, 0.5f})).trigger = true;
        add("behindTrigger", box({6, 0, 8}, {0.5f, 0.5f, 0.5f}));

        add("ignored", box({9, 0, 3}, {0.5f, 0.5f, 0.5f})).layer = kIgnoreRaycastLayer;
        add("behindIgnored", box({9, 0, 8}, {0.5f, 0.5f, 0.5f}));

        // One body, two colliders: the one in front is on the ignore-raycast layer.
        BodyDesc bodyDesc;
        // The two colliders below are placed relative to this body at z = 5. The front one covers
        // z 3.8 to 4.2 and the back one 5.8 to 6.2, which gives the table its distances 3.8 and
        // 5.8.
        bodyDesc.pose.position = {12, 0, 5};
        bodyDesc.kinematic = true;
        bodyDesc.user = &bodyTag;
        body = world.addBody(bodyDesc);
        add("bodyFront", box({0, 0, -1}, {0.5f, 0.5f, 0.2f}, body)).layer = kIgnoreRaycastLayer;
        add("bodyBack", box({0, 0, 1}, {0.5f, 0.5f, 0.2f}, body));

        ColliderDesc sphere;
        sphere.shape = SphereShape{0.5f};
        sphere.localPose.position = {15, 0, 5};
        add("sphere", sphere);
        ColliderDesc capsule;
        // The 3 is the whole length with both round caps. The ends lie 1.5 from the centre, so a
        // ray from x = 25 towards -X hits after 25 - 19.5 = 5.5.
        capsule.shape = CapsuleShape{0.5f, 3, Axis::X};
        capsule.localPose.position = {18, 0, 5};
        add("capsule", capsule);

        for (auto& [name, desc] : descs)
            ids[name] = world.addCollider(desc);
    }

    ColliderDesc& add(const std::string& name, ColliderDesc desc) {
        // user points at a string inside a std::map node, which keeps its address while further
        // names are added, so the pointer holds as long as the fixture does. Pointing at the
        // parameter instead would dangle once the caller's string is gone.
        desc.user = &names.emplace(name, name).first->second;
        return descs[name] = desc;
    }

    // Works only for hits on colliders made through add, because the cast relies on user pointing
    // at a std::string.
    std::string nameOf(const RayHit& hit) const { return *static_cast<const std::string*>(hit.colliderUser); }

    World world;
    std::map<std::string, ColliderDesc> descs;
    std::map<std::string, std::string> names;
    std::map<std::string, ColliderId> ids;
    BodyId body;
    int bodyTag = 0;
};

struct RayCase {
    const char* what;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    std::uint32_t mask;
    bool hitTriggers;
    const char* expected; // collider name, or nullptr for no hit
    // Measured along the normalised direction; not read in rows that expect no hit.
    float distance;
    // The default suits rays along +Z that meet the front face of a box. Rows for round shapes or
    // other directions give their own normal.
    glm::vec3 normal{0, 0, -1};
};

// clang-format off
const RayCase kRayCases[] = {
    {"first hit wins over a farther one", {0, 0, 0}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, false, "near", 4.5f},
    {"the hidden box behind is not hit, from the other side", {0, 0, 20}, {0, 0, -1}, kInfinity,
     kDefaultRaycastLayers, false, "far", 9.5f, {0, 0, 1}},
    {"direction need not be unit", {0, 0, 0}, {0, 0, 7}, kInfinity, kDefaultRaycastLayers, false, "near", 4.5f},
    {"maximum length short of the first box", {0, 0, 0}, {0, 0, 1}, 4.4f, kDefaultRaycastLayers, false, nullptr, 0},
    {"maximum length just reaching it", {0, 0, 0}, {0, 0, 1}, 4.6f, kDefaultRaycastLayers, false, "near", 4.5f},
    {"unlimited from far away", {0, 0, -1000}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, false, "near", 1004.5f},
    {"nothing above", {0, 0, 0}, {0, 1, 0}, kInfinity, kDefaultRaycastLayers, false, nullptr, 0},
    {"disabled collider skipped", {3, 0, 0}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, false, "behindDisabled", 7.5f},
    {"trigger skipped by default", {6, 0, 0}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, false, "behindTrigger", 7.5f},
    {"trigger hit when asked", {6, 0, 0}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, true, "trigger", 2.5f},
    {"ignore-raycast layer skipped by default", {9, 0, 0}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, false,
     "behindIgnored", 7.5f},
    {"ignore-raycast layer hit with all layers", {9, 0, 0}, {0, 0, 1}, kInfinity, kAllLayers, false, "ignored", 2.5f},
    {"only the masked layer", {9, 0, 0}, {0, 0, 1}, kInfinity, 1u << kIgnoreRaycastLayer, false, "ignored", 2.5f},
    {"mask without the layer of anything", {0, 0, 0}, {0, 0, 1}, kInfinity, 1u << 5, false, nullptr, 0},
    {"a body's colliders are masked one by one", {12, 0, 0}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, false,
     "bodyBack", 5.8f},
    {"a body's front collider with all layers", {12, 0, 0}, {0, 0, 1}, kInfinity, kAllLayers, false, "bodyFront", 3.8f},
    {"a ray starting inside a box does not hit it", {0, 0, 5}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, false,
     "hidden", 1.7f},
    {"sphere off its centre line", {15, 0.3f, 0}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, false, "sphere", 4.6f, {0, 0.6f, -0.8f}},
    {"capsule side", {18.8f, 0.3f, 0}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, false, "capsule", 4.6f, {0, 0.6f, -0.8f}},
    {"capsule cap", {19.2f, 0, 0}, {0, 0, 1}, kInfinity, kDefaultRaycastLayers, false, "capsule", 4.5417424f, {0.4f, 0, -0.9165151f}},
    {"capsule end on", {25, 0, 5}, {-1, 0, 0}, kInfinity, kDefaultRaycastLayers, false, "capsule", 5.5f, {1, 0, 0}},
};
// clang-format on

TEST_F(RaycastScene, FirstHitFollowsTheTable) {
    for (const RayCase& c : kRayCases) {
        SCOPED_TRACE(c.what);
        RayQuery ray{c.origin, c.direction, c.maxDistance, c.mask, c.hitTriggers};
        const std::optional<RayHit> hit = world.raycast(ray);
        if (!c.expected) {
            // The streamed message is evaluated only when the check fails, so hit is dereferenced
            // only when it holds a value.
            EXPECT_FALSE(hit.has_value()) << "hit " << nameOf(*hit);
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(nameOf(*hit), c.expected);
        EXPECT_EQ(hit->collider, ids[c.expected]);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // Distances count in world units, not in multiples of the direction. For the row with
        // direction {0, 0, 7} the expected point is therefore z = 4.5, not 31.5.
        const glm::vec3 unit = glm::normalize(c.direction);
        const glm::vec3 expectedPoint = c.origin + unit * c.distance;
        EXPECT_NEAR(glm::distance(hit->point, expectedPoint), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, 1e-4f);
    }
}

struct SphereCase {
    const char* what;
    glm::vec3 origin;
    float radius;
    float maxDistance;
    std::vector<const char*> ignore;
    const char* expected; // collider name, or nullptr for no hit
    float distance;       // travelled by the centre
    float tolerance = 2e-3f;
};

// Every sphere moves along +Z.
// clang-format off
const SphereCase kSphereCases[] = {
    {"stops a radius short of the face", {0, 0, 0}, 0.3f, 20, {}, "near", 4.2f},
    // Bullet's cast meets edges a little early, never late.
    {"meets an edge that a ray beside it would miss", {0.7f, 0, 0}, 0.3f, 20, {}, "near", 4.5f - 0.1732051f, 0.03f},
    {"passes a box a little more than a radius aside", {0.85f, 0, 0}, 0.3f, 6, {}, nullptr, 0},
    {"too short to reach", {0, 0, 0}, 0.3f, 4.1f, {}, nullptr, 0},
    {"ignored colliders are passed over", {0, 0, 0}, 0.3f, 20, {"near"}, "hidden", 6.4f},
    {"triggers are never met", {6, 0, 0}, 0.3f, 20, {}, "behindTrigger", 7.2f},
    {"disabled colliders are never met", {3, 0, 0}, 0.3f, 20, {}, "behindDisabled", 7.2f},
    {"a body's colliders are ignored one by one", {12, 0, 0}, 0.3f, 20, {"bodyBack"}, nullptr, 0},
    {"what it starts in is passed over", {0, 0, 5}, 0.3f, 20, {}, "hidden", 1.4f},
    {"what it starts touching stops it at once", {0, 0, 4.3f}, 0.3f, 20, {}, "near", 0},
};
// clang-format on

TEST_F(RaycastScene, SphereCastsFollowTheTable) {
    // Against a flat face the centre stops one radius early: the face of "near" at z = 4.5 gives
    // 4.5 - 0.3 = 4.2, and that of "hidden" at 6.7 gives 6.4, or 1.4 for a start at z = 5.
    for (const SphereCase& c : kSphereCases) {
        SCOPED_TRACE(c.what);
        std::vector<ColliderId> ignore;
        for (const char* name : c.ignore)
            ignore.push_back(ids.at(name));
        // The direction has length 2 on purpose of the same check as for rays: it must scale
        // neither the distance nor maxDistance. If it did, the row limited to 4.1 would reach 8.2
        // and hit "near".
        const std::optional<RayHit> hit = world.sphereCast({.origin = c.origin,
                                                            .direction = {0, 0, 2},
                                                            .radius = c.radius,
                                                            .maxDistance = c.maxDistance,
                                                            .ignore = ignore});
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value()) << "hit " << nameOf(*hit);
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(nameOf(*hit), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, c.tolerance);
        // A sphere that already touches at the start need not have its contact one radius from the
        // centre. From z = 4.3 the face at 4.5 is only 0.2 away while the radius is 0.3, so the
        // check applies only after some travel.
        if (hit->distance > 0) {
            EXPECT_NEAR(glm::distance(hit->point, c.origin + glm::vec3(0, 0, hit->distance)), c.radius,
                        c.tolerance)
                << "the point is where the sphere touches";
        }
    }
}

TEST_F(RaycastScene, BadSphereCastsAreRefused) {
    // Each query spoils one field and leaves the rest at their defaults, so the exception can be
    // put down to that field.
    EXPECT_THROW(world.sphereCast({.radius = 0.0f}), std::invalid_argument);
    EXPECT_THROW(world.sphereCast({.direction = {0, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(world.sphereCast({.maxDistance = kInfinity}), std::invalid_argument);
}

TEST_F(RaycastScene, HitOnABodyNamesTheBodyAndItsUser) {
    // The default mask passes over "bodyFront", so this ray reaches the body through its back
    // collider.
    const std::optional<RayHit> hit = world.raycast({{12, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, body);
    EXPECT_EQ(hit->bodyUser, &bodyTag);
    // "near" was added without a body, so its hit must carry an empty body handle and a null body
    // user.
    const std::optional<RayHit> staticHit = world.raycast({{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(staticHit.has_value());
    EXPECT_FALSE(staticHit->body);
    EXPECT_EQ(staticHit->bodyUser, nullptr);
}

TEST_F(RaycastScene, ChangesBetweenStepsAreSeenAtOnce) {
    // No step is made anywhere in this test, so each query must see the edit just before it.
    // Moving "near" to z = 2 puts its face at 1.5; moving the body to z = 20 puts the face of
    // "bodyBack" at 20 + 1 - 0.2 = 20.8.
    world.setColliderEnabled(ids["near"], false);
    EXPECT_EQ(nameOf(*world.raycast({{0, 0, 0}, {0, 0, 1}})), "hidden");
    world.setColliderEnabled(ids["near"], true);
    world.setColliderLocalPose(ids["near"], {{0, 0, 2}, {1, 0, 0, 0}});
    const std::optional<RayHit> hit = world.raycast({{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(nameOf(*hit), "near");
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
    world.setBodyPose(body, {{12, 0, 20}, {1, 0, 0, 0}});
    EXPECT_NEAR(world.raycast({{12, 0, 0}, {0, 0, 1}})->distance, 20.8f, 1e-3f);
}

TEST(RaycastPrecision, LargeGroundIsHitExactly) {
    // Wheel rays and taps meet big floors; Bullet's own convex ray cast misses those by decimetres.
    World world;
    // The floor reaches 1000 to each side, so even the origin at (640, 900) stands above it.
    test::addGround(world, 1000);
    for (const glm::vec3 origin :
         {glm::vec3(0, 0.65f, 0), glm::vec3(7.7f, 0.65f, -3.1f), glm::vec3(640, 2, 900)}) {
        const std::optional<RayHit> hit = world.raycast({origin, {0, -1, 0}, 5});
        ASSERT_TRUE(hit.has_value());
        // The top is at y = 0, so a ray straight down travels exactly the height of its origin.
        // The tolerance is a hundred times tighter than the one in the table test.
        EXPECT_NEAR(hit->distance, origin.y, 1e-5f);
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-6f);
    }
}

TEST_F(RaycastScene, BadRaysAreRefused) {
    // In turn: a direction without length, a negative maximum length and an origin that is not a
    // number.
    EXPECT_THROW(world.raycast({{0, 0, 0}, {0, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(world.raycast({{0, 0, 0}, {0, 0, 1}, -1.0f}), std::invalid_argument);
    EXPECT_THROW(world.raycast({{std::nanf(""), 0, 0}, {0, 0, 1}}), std::invalid_argument);
}

} // namespace
} // namespace engine::physics
