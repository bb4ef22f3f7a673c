/*
 * Checks five crash sensors against the same expectations, with one table row per sensor. Crash
 * builds a vehicle turned 90 degrees, hangs a sensor on it and sets an obstacle along the ray; the
 * tests then run frames and read the body, the vehicle's parts, the failure dialog, the clock and
 * the spawned wrecks. The front sensor is the exception throughout: it freezes the vehicle but
 * doesn't fail the level.
 */
#include "DrivingWorld.hpp"
#include "driving/bottomRaycast.hpp"
#include "driving/frontRaycast.hpp"
#include "driving/leftRaycast.hpp"
#include "driving/rightRaycast.hpp"
#include "driving/topRaycas.hpp"
#include "engine/components/Camera.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/RigidBody.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/TimeController.hpp"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

struct Member {
    const char* name;
    CrashSensor& (*attach)(engine::GameObject&);
    float reach;        // metres
    engine::Vec3 world; // the ray's world direction with the vehicle turned 90° to the right
    bool failsLevel;
};

// Gives the sensor types one common signature: add<T> returns the concrete sensor, which converts
// to its base, so the instances fit in a table of plain function pointers.
template <class T> CrashSensor& attach(engine::GameObject& o) {
    return add<T>(o);
}

// Turned 90° right, the vehicle's forward is world +x and its left is world +z.
const Member kMembers[] = {
    {"frontRaycast", attach<frontRaycast>, 20.0f, {1, 0, 0}, false},
    {"bottomRaycast", attach<bottomRaycast>, 1.5f, {0, -1, 0}, true},
    {"leftRaycast", attach<leftRaycast>, 15.0f, {0, 0, 1}, true},
    {"rightRaycast", attach<rightRaycast>, 15.0f, {0, 0, -1}, true},
    {"topRaycas", attach<topRaycas>, 8.0f, {0, 1, 0}, true},
};

void PrintTo(const Member& m, std::ostream* os) {
    *os << m.name;
}

// Added to the sensor's position in world axes; read in the vehicle's axes it would
// send the ray past the obstacle.
constexpr engine::Vec3 kOffset{0.6f, 0.6f, 0.0f};

struct Crash {
    DrivingWorld world;
    engine::GameObject* fighter = nullptr;
    engine::RigidBody* body = nullptr;
    CrashSensor* sensor = nullptr;
    engine::GameObject* failedDialog = nullptr;

    // An obstacle `distance` metres along the ray from its origin (its near face 0.25 m closer).
    Crash(const Member& m, float distance, const std::string& tag, bool withEffect = false) {
        world.load([&](engine::Scene& s) {
            engine::GameObject& cam = object(s, "Main Camera", {0, 10, -20});
            cam.setTag("MainCamera");
            add<engine::Camera>(cam);
            auto& dialogs = add<GameDialogs>(cam);
            failedDialog = &object(s, "Failed", {0, 0, 0});
            failedDialog->setActive(false);
            dialogs.failed = failedDialog;

            fighter = &object(s, "Truck", {0, 20, 0});
            fighter->transform().setLocalEulerAngles({0, 90, 0});
            body = &add<engine::RigidBody>(*fighter);
            // Without gravity the vehicle stays at height 20, so the ray stays aimed at the
            // obstacle during the longer runs.
            body->useGravity = false;
            add<engine::SphereCollider>(*fighter).radius = 0.3f;
            // Created before the sensor node so that they are children 0 to 3, the indices
            // partShown is called with.
            for (int i = 0; i < 4; ++i)
                object(s, "Part" + std::to_string(i), {0, 0, 0}, fighter);
            // One metre out from the vehicle's centre, so the ray starts clear of its collider.
            engine::GameObject& node = object(s, "Sensor", {0, 0, 0}, fighter);
            sensor = &m.attach(node);
            // The direction is in the vehicle's axes, as is the node's local position; the turned
            // parent maps it to m.world.
            node.transform().setLocalPosition(sensor->kind().direction);
            sensor->fighter = fighter;
            sensor->frontoffSets = kOffset;
            const engine::Vec3 origin = engine::Vec3(0, 20, 0) + m.world + kOffset;
            engine::GameObject& obstacle =
                box(s, "Obstacle", origin + m.world * distance, engine::Vec3(0.5f));
            obstacle.setTag(tag);
            if (withEffect) {
                // The template is parked far below the vehicle, out of the ray's way.
                engine::GameObject& wreck = object(s, "Wreck", {0, -50, 0});
                auto& wreckBody = add<engine::RigidBody>(wreck);
                wreckBody.useGravity = false;
                add<engine::SphereCollider>(wreck).radius = 0.2f;
                sensor->Effect = &wreck;
            }
        });
    }

    bool partShown(std::size_t i) const { return fighter->child(i)->activeSelf(); }
    int wrecks() {
        int n = 0;
        // Matches clones only, so the template named Wreck isn't counted.
        world.scene().forEachObject([&](engine::GameObject& o) { n += o.name() == "Wreck(Clone)"; });
        return n;
    }
};

class Sensor : public ::testing::TestWithParam<Member> {};

TEST_P(Sensor, ACrashWithinReachFreezesTheVehicleAndHidesTwoParts) {
    const Member& m = GetParam();
    // The near face lies 0.3 inside the reach: for the bottom sensor at 1.2 of 1.5.
    Crash c(m, m.reach - 0.05f, "crash");
    // Shows that the frame below causes the freeze, not the setup.
    ASSERT_FALSE(c.body->isKinematic());
    c.world.frame();
    EXPECT_TRUE(c.body->isKinematic());
    EXPECT_TRUE(c.partShown(0));
    EXPECT_TRUE(c.partShown(1));
    EXPECT_FALSE(c.partShown(2));
    EXPECT_FALSE(c.partShown(3));
    EXPECT_EQ(c.wrecks(), 0) << "with Effect unset nothing is spawned";
}

TEST_P(Sensor, AllButTheFrontOneFailTheLevelASecondLaterWithTheClockStopped) {
    const Member& m = GetParam();
    Crash c(m, m.reach - 0.05f, "crash");
    // 0.9 s and then 1.1 s lie on both sides of the one-second delay, so a failure that comes too
    // early or too late is caught.
    c.world.seconds(0.9f);
    EXPECT_FALSE(c.failedDialog->activeSelf());
    EXPECT_FLOAT_EQ(c.world.engine.clock().timeScale(), 1.0f);
    c.world.seconds(0.2f);
    EXPECT_EQ(c.failedDialog->activeSelf(), m.failsLevel);
    EXPECT_EQ(TimeController::isGamePaused, m.failsLevel);
    EXPECT_FLOAT_EQ(c.world.engine.clock().timeScale(), m.failsLevel ? 0.0f : 1.0f);
    // Created once, then once for every frame the ray hit.
    EXPECT_EQ(c.world.logCount("ho gay....."), m.failsLevel ? 0 : 1 + 66);
}

TEST_P(Sensor, RepeatsEveryFrameWhileTheRayKeepsHitting) {
    const Member& m = GetParam();
    Crash c(m, m.reach - 0.05f, "crash", true);
    c.world.frames(10);
    EXPECT_EQ(c.wrecks(), 10);
    // Each hit starts a failure sequence of its own, and ten frames are too short for the first to
    // finish, so all ten are still running.
    EXPECT_EQ(c.world.scene().sequences().runningCount(), m.failsLevel ? 10u : 0u);
    // One more frame lets the physics turn the torque into spin; a single spinning clone is
    // enough.
    c.world.frame();
    bool tumbling = false;
    c.world.scene().forEachObject([&](engine::GameObject& o) {
        if (o.name() != "Wreck(Clone)") return;
        tumbling = tumbling || glm::length(o.getComponent<engine::RigidBody>()->angularVelocity()) > 0.0f;
    });
    EXPECT_TRUE(tumbling) << "each wreck gets a random torque";
}

TEST_P(Sensor, IgnoresCrashesOutOfReachAndEveryOtherTag) {
    const Member& m = GetParam();
    const struct {
        const char* name;
        // Adding 0.45 leaves the near face 0.2 beyond the reach. The wall's face is just 0.05 from
        // the ray's start, so only its tag can spare the vehicle.
        float distance;
        const char* tag;
    } rows[] = {
        {"a crash obstacle just out of reach", m.reach + 0.45f, "crash"},
        {"a wall at point-blank range", 0.3f, "wall"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Crash c(m, row.distance, row.tag);
        // Longer than the one-second delay, so a failure already on its way would have shown up.
        c.world.seconds(1.5f);
        EXPECT_FALSE(c.body->isKinematic());
        EXPECT_TRUE(c.partShown(2));
        EXPECT_TRUE(c.partShown(3));
        EXPECT_FALSE(c.failedDialog->activeSelf());
        EXPECT_EQ(c.world.scene().sequences().runningCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(CrashSensors, Sensor, ::testing::ValuesIn(kMembers),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace game::testing
