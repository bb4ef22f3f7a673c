/*
 * Checks what a truck and a plane do on entering a trigger zone, and how soon and how often an end
 * dialog follows. The fixture's open() loads a scene with one vehicle carrying the tested
 * component, then sets its speed. Most tests step frames and watch for an object to be shown or
 * hidden, while the repeat-entry test raises the contacts by hand. The zone's name decides whether
 * the component reacts.
 */
#include "HorseWorld.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/RigidBody.hpp"
#include "horses/PlaneController.hpp"
#include "horses/TruckWoring.hpp"

#include <gtest/gtest.h>

namespace game::horsetest {
namespace {

// A vehicle body gliding at 10 m/s along +z, without gravity, towards a trigger zone
// 10 m ahead.
struct GoalZoneTest : ::testing::Test {
    HorseWorld w;
    engine::RigidBody* body = nullptr;

    // The vehicle's front starts at z = 1 and the zone's near face lies at 10 - 1.5 = 8.5, so they
    // meet after 7.5 m, or about 0.75 s. PlaneController::des is left unset here; a test that
    // needs it sets it before running a frame.
    template <class Goal> Goal& open(int scene, const std::string& vehicle, const std::string& zone) {
        Goal* goal = nullptr;
        w.load(
            [&](engine::Scene& s) {
                mainCamera(s);
                engine::GameObject& v = box(s, vehicle, {0, 1, 0}, 2.0f);
                body = &add<engine::RigidBody>(v);
                body->useGravity = false;
                goal = &add<Goal>(v);
                box(s, zone, {0, 1, 10}, 3.0f, "Untagged", true);
                box(s, "Sign", {0, 1, -10}, 3.0f, "Untagged", true);
                object(s, "Goal Marker");
            },
            scene);
        body->setVelocity({0, 0, 10});
        return *goal;
    }
    bool shown(const std::string& path) { return w.find(path).activeSelf(); }
    // Frames until the condition holds; -1 if it does not within `limit` seconds.
    int framesUntil(const std::function<bool()>& done, double limit) {
        // A frame runs before each check, so the earliest answer is 1, and -1 fails the callers'
        // lower bounds.
        for (int i = 1; i <= static_cast<int>(limit / kFrame); ++i) {
            w.frames(1);
            if (done()) return i;
        }
        return -1;
    }
};

TEST_F(GoalZoneTest, TruckEnteringDestinationWinsAtOnce) {
    open<TruckWoring>(16, "Truck", "Destination");
    const int arrived = framesUntil([&] { return shown("Main Camera/success"); }, 2.0);
    EXPECT_GT(arrived, 20) << "it has to get there first";
    EXPECT_EQ(w.endDialogs(), 1);
}

TEST_F(GoalZoneTest, TruckWinsAgainOnEveryEntryAndIgnoresOtherZones) {
    open<TruckWoring>(16, "Truck", "Destination");
    // Held kinematic, the truck does not glide into the zone itself, so the dialogs counted come
    // from the calls below.
    body->setKinematic(true);
    w.trigger(w.find("Truck"), w.find("Sign"));
    EXPECT_EQ(w.endDialogs(), 0);
    w.trigger(w.find("Truck"), w.find("Destination"));
    w.trigger(w.find("Truck"), w.find("Destination"));
    EXPECT_EQ(w.endDialogs(), 2) << "nothing guards a second entry";
}

TEST_F(GoalZoneTest, PlaneEnteringTheLandingZoneStopsAndWinsOnceTwoSecondsLater) {
    auto& landing = open<PlaneController>(15, "Plane", "truckDesCube");
    landing.des = &w.find("Goal Marker");
    const int entered = framesUntil([&] { return !shown("truckDesCube"); }, 2.0);
    ASSERT_GT(entered, 0);
    EXPECT_FALSE(shown("Goal Marker"));
    EXPECT_TRUE(body->isKinematic());
    const engine::Vec3 stoppedAt = w.find("Plane").transform().position();
    w.seconds(1.9);
    EXPECT_FALSE(shown("Main Camera/success"));
    EXPECT_EQ(w.find("Plane").transform().position(), stoppedAt) << "it stands where it entered";
    // 1.9 s and 0.15 s bracket the two-second delay: 2.05 s have passed here. The further 5 s show
    // that the win is not repeated.
    w.seconds(0.15);
    EXPECT_TRUE(shown("Main Camera/success"));
    w.seconds(5);
    EXPECT_EQ(w.endDialogs(), 1);
}

TEST_F(GoalZoneTest, PlaneIgnoresOtherZones) {
    open<PlaneController>(15, "Plane", "Landing Zone");
    w.seconds(3);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(w.endDialogs(), 0);
}

TEST_F(GoalZoneTest, WithoutTheGoalMarkerThePlaneFliesOnAndNoDialogComes) {
    open<PlaneController>(15, "Plane", "truckDesCube");
    // With des unset the zone is hidden but the body never turns kinematic, so stopping comes
    // after the marker's step.
    w.seconds(3);
    EXPECT_FALSE(shown("truckDesCube")) << "the step before the missing one stays done";
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(w.endDialogs(), 0);
}

} // namespace
} // namespace game::horsetest
