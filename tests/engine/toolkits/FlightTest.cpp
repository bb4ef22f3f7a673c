/*
 * Flies a complete plane through the physics simulation and checks how it behaves over seconds
 * rather than single forces. Each test opens a FlightWorld at a chosen position and velocity, sets
 * the held keys, steps time with seconds() or until(), and then reads the plane's state. hold()
 * replaces the whole set of keys and lasts until the next call, so the order of hold and step
 * calls is the flight plan.
 */
#include "FlightWorld.hpp"
#include "engine/toolkits/FlightModel.hpp"

#include <gtest/gtest.h>

namespace engine::flighttest {
namespace {

struct FlightTest : ::testing::Test {
    FlightWorld w;
};

TEST_F(FlightTest, ClosedThrottleHoldsThePlaneOnItsBrakes) {
    w.open();
    w.seconds(3);
    EXPECT_LT(glm::length(w.velocity()), 0.05f);
    EXPECT_GT(w.up().y, 0.999f) << "it stands level on its three wheels";
}

TEST_F(FlightTest, TakeOffRunReachesFlyingSpeedAndClimbs) {
    w.open();
    w.hold({"w"});
    // until() returns -1 when time runs out, so the assertion on a positive result is what detects
    // that the speed was never reached.
    const double run = w.until([&] { return w.plane->airspeed > 33.0f; }, 20.0);
    ASSERT_GT(run, 0.0) << "full throttle reaches rotation speed";
    EXPECT_LT(run, 15.0);
    // The origin rests at y = 1.3 on the wheels, so 1.6 allows 0.3 of movement before it counts as
    // airborne.
    EXPECT_LT(w.position().y, 1.6f) << "still on its wheels";
    EXPECT_LT(w.position().z, 250.0f) << "within the runway";
    // "w" is repeated because the new list replaces the old one.
    w.hold({"w", "down"}); // rotate
    w.seconds(1.5);
    w.hold({"w"});
    w.seconds(8);
    EXPECT_GT(w.position().y, 15.0f);
    EXPECT_GT(w.velocity().y, 0.0f);
    EXPECT_GT(w.plane->airspeed, flight::stallSpeed(w.plane->airframe()));
    EXPECT_FALSE(w.plane->stalled);
    EXPECT_NEAR(w.heading(), 0.0f, 0.5f) << "nothing but the player steers it";
}

TEST_F(FlightTest, ABankedTurnTurns) {
    w.open({0, 300, 0}, {0, 0, 45});
    w.hold({"w"});
    w.seconds(1.5); // about 0.6 throttle
    w.hold({"right"});
    w.seconds(0.5);
    // Letting go centres the stick, but the lever stays where it was left, so the turn continues
    // under the same power.
    w.hold({});
    // Taken after the roll-in, so the 30 degrees must come from the held bank alone. The heading
    // is that of the flight path, not of the nose.
    const float startHeading = w.heading();
    w.seconds(10);
    EXPECT_GT(w.bank(), 10.0f) << "the bank holds once the stick is centred";
    EXPECT_GT(w.heading() - startHeading, 30.0f) << "turned right";
    EXPECT_GT(w.position().y, 200.0f) << "a turn, not a spiral dive";
}

TEST_F(FlightTest, HandsOffItKeepsItsHeadingAndWingsLevel) {
    w.open({0, 300, 0}, {0, 0, 45});
    w.hold({"w"});
    w.seconds(1.5);
    w.hold({});
    w.seconds(20);
    EXPECT_NEAR(w.heading(), 0.0f, 0.5f);
    EXPECT_NEAR(w.bank(), 0.0f, 0.5f);
}

TEST_F(FlightTest, BelowStallSpeedTheLiftCollapsesAndThePlaneDrops) {
    w.open({0, 300, 0}, {0, 0, 40});
    w.hold({"down"}); // throttle closed, full back stick: the speed bleeds away
    const double stalledAfter = w.until([&] { return w.plane->stalled; }, 10.0);
    ASSERT_GT(stalledAfter, 0.0);
    EXPECT_LT(w.plane->airspeed, 36.0f);
    w.seconds(3);
    EXPECT_TRUE(w.plane->stalled);
    EXPECT_LT(w.velocity().y, -8.0f) << "falling, though the stick is still held back";
}

TEST_F(FlightTest, AGlideWithTheThrottleClosedLandsAndStopsOnTheRunway) {
    w.open({0, 15, 0}, {0, 0, 40});
    const double touched = w.until([&] { return w.position().y < 1.6f; }, 20.0);
    ASSERT_GT(touched, 0.0);
    w.seconds(20);
    EXPECT_LT(glm::length(w.velocity()), 0.1f) << "the brakes stop it";
    EXPECT_GT(w.up().y, 0.99f) << "upright on its wheels";
    EXPECT_LT(w.position().z, 400.0f);
    EXPECT_NEAR(w.position().x, 0.0f, 0.5f);
}

TEST_F(FlightTest, AKinematicPlaneIsLeftAlone) {
    w.open({0, 300, 0});
    // Must come after open(), which creates the body, and before the first frame, since the
    // position is compared exactly.
    w.body->setKinematic(true);
    w.hold({"w", "down", "right"});
    w.seconds(3);
    EXPECT_EQ(w.position(), Vec3(0, 300, 0));
}

TEST_F(FlightTest, TheFlightDoesNotDependOnTheFrameRate) {
    // Each run builds its own world, so nothing carries over. Rounding 25 / frame gives 1500
    // frames at 60 a second and 625 at 25, the same 25 seconds of flight.
    auto flyFor = [](float frame) {
        FlightWorld f;
        f.open();
        f.hold({"w"});
        for (int i = 0; i < static_cast<int>(std::lround(25.0 / frame)); ++i)
            f.frame(frame);
        return f.position();
    };
    const Vec3 at60 = flyFor(1.0f / 60.0f);
    const Vec3 at25 = flyFor(1.0f / 25.0f);
    // Also keeps the height tolerance below meaningful, since that is 5 percent of this value.
    EXPECT_GT(at60.y, 5.0f) << "it flew";
    EXPECT_NEAR(at60.z, at25.z, 0.01f * at60.z);
    EXPECT_NEAR(at60.y, at25.y, 0.05f * at60.y);
}

} // namespace
} // namespace engine::flighttest
