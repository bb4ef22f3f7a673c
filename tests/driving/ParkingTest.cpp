/*
 * Places a weightless vehicle over a named bay or in front of a named trigger and checks that
 * Detection parks it and stopCar holds it for a while. Both tests load a scene through a callback,
 * step the world and read the body's kinematic flag and the active state of a helper object. Rows
 * that must not match return early, once they have shown that nothing was triggered.
 */
#include "DrivingWorld.hpp"
#include "driving/Detection.hpp"
#include "driving/stopCar.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/RigidBody.hpp"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A floating vehicle: a body whose collider sits above its origin, as on the game's
// vehicles, so rays down from the origin start clear of it.
engine::GameObject& vehicle(engine::Scene& s, engine::Vec3 at) {
    engine::GameObject& v = object(s, "Truck", at);
    // Without gravity the vehicle keeps its height, so the distance to a bay or marker is exactly
    // what the test set.
    add<engine::RigidBody>(v).useGravity = false;
    auto& hull = add<engine::BoxCollider>(v);
    hull.size = {2.0f, 1.0f, 4.0f};
    // The hull spans 0.5 to 1.5 above the origin, so a ray going down from the origin starts half
    // a metre under it.
    hull.center = {0.0f, 1.0f, 0.0f};
    return v;
}

struct Bay {
    const char* name;
    const char* bayName;
    float below; // metres from the vehicle down to the bay's top
    bool parks;
};

// The 19 m and 21 m rows bracket the reach of the downward look, and the last two rows change
// nothing but the name.
const Bay kBays[] = {
    {"a bay named Parking parks the vehicle", "Parking", 1.0f, true},
    {"a bay 19 m below is still seen", "Parking", 19.0f, true},
    {"a bay 21 m below is out of sight", "Parking", 21.0f, false},
    {"the name is compared exactly: lower case", "parking", 1.0f, false},
    {"the name is compared exactly: a numbered copy", "Parking (1)", 1.0f, false},
};

void PrintTo(const Bay& b, std::ostream* os) {
    *os << b.name;
}

class Parking : public ::testing::TestWithParam<Bay> {};

TEST_P(Parking, SnapsIntoTheBayKeepingItsHeight) {
    const Bay& row = GetParam();
    DrivingWorld world;
    engine::GameObject* truck = nullptr;
    engine::GameObject* shown = nullptr;
    engine::GameObject* ref = nullptr;
    Detection* detection = nullptr;
    const engine::Vec3 start{0.7f, 30.0f, -0.4f};
    world.load([&](engine::Scene& s) {
        // The box is 0.2 thick, so its centre goes 0.1 under the wanted top: for 19 m below, the
        // centre is at 30 - 19 - 0.1 = 10.9 and the top at 11.
        box(s, row.bayName, {0.0f, start.y - row.below - 0.1f, 0.0f}, {6.0f, 0.2f, 8.0f});
        // Its height of 3 differs from the vehicle's 30, so copying the whole position would fail
        // the height check.
        ref = &object(s, "BayRef", {1.5f, 3.0f, 2.5f});
        ref->transform().setLocalEulerAngles({0.0f, 30.0f, 0.0f});
        shown = &object(s, "Parked", {0, 0, 0});
        shown->setActive(false);
        truck = &vehicle(s, start);
        detection = &add<Detection>(*truck);
        detection->parking = shown;
        detection->parkingRef = ref;
    });
    world.frame();
    auto* body = truck->getComponent<engine::RigidBody>();
    EXPECT_EQ(detection->status, row.parks);
    EXPECT_EQ(shown->activeSelf(), row.parks);
    EXPECT_EQ(body->isKinematic(), row.parks);
    if (!row.parks) return;
    const engine::Vec3 p = truck->transform().position();
    EXPECT_NEAR(p.x, 1.5f, 1e-4f);
    EXPECT_NEAR(p.y, start.y, 1e-4f) << "the vehicle keeps its own height";
    EXPECT_NEAR(p.z, 2.5f, 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(glm::abs(glm::dot(truck->transform().rotation(), ref->transform().rotation())), 1.0f, 1e-5f);

    // Parked once, it never acts again.
    truck->transform().setPosition({-1.0f, start.y, -1.0f});
    // At (-1, -1) the truck is still above the 6 by 8 bay, so a second parking would pull it back
    // to x = 1.5.
    world.frames(3);
    EXPECT_NEAR(truck->transform().position().x, -1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Detection, Parking, ::testing::ValuesIn(kBays),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

struct Marker {
    const char* name;
    const char* markerName;
    bool holds;
};

const Marker kMarkers[] = {
    {"a marker named parkingcube holds the vehicle", "parkingcube", true},
    {"any other name does nothing", "Parkingcube", false},
};

void PrintTo(const Marker& m, std::ostream* os) {
    *os << m.name;
}

class StopCar : public ::testing::TestWithParam<Marker> {};

TEST_P(StopCar, HoldsTheVehicleForThreeSecondsOfGameTime) {
    const Marker& row = GetParam();
    DrivingWorld world;
    engine::GameObject* truck = nullptr;
    engine::GameObject* marker = nullptr;
    world.load([&](engine::Scene& s) {
        // The trigger's near face is at z = 3.5 and the hull's front at z = 2, so at 6 m/s they
        // meet after 0.25 s, inside the first half second.
        marker = &box(s, row.markerName, {0.0f, 11.0f, 4.0f}, {3.0f, 3.0f, 1.0f});
        marker->getComponent<engine::BoxCollider>()->isTrigger = true;
        truck = &vehicle(s, {0.0f, 10.0f, 0.0f});
        add<stopCar>(*truck);
    });
    auto* body = truck->getComponent<engine::RigidBody>();
    body->setVelocity({0.0f, 0.0f, 6.0f});
    world.seconds(0.5f);
    EXPECT_EQ(body->isKinematic(), row.holds);
    EXPECT_EQ(marker->activeSelf(), !row.holds);
    EXPECT_EQ(world.logCount("Car Collided with the box!"), row.holds ? 1 : 0);
    if (!row.holds) return;

    const engine::Vec3 held = truck->transform().position();
    world.engine.clock().setTimeScale(0.0f);
    // Real time runs on while game time stands still, so a wait counted in real time would end
    // here.
    world.seconds(5.0f);
    EXPECT_TRUE(body->isKinematic()) << "the wait is in game time";
    world.engine.clock().setTimeScale(1.0f);
    // About 0.25 s of the hold has passed before the pause. Adding 2.5 s gives 2.75 s, still held;
    // the later 0.6 s brings it to 3.35 s, past the release.
    world.seconds(2.5f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(truck->transform().position(), held);
    world.seconds(0.6f);
    EXPECT_FALSE(body->isKinematic()) << "released 3 s after the marker";
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 1e-3f) << "it starts again from rest";
}

INSTANTIATE_TEST_SUITE_P(stopCar, StopCar, ::testing::ValuesIn(kMarkers),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

} // namespace
} // namespace game::testing
