/*
 * Checks a component that moves its object from marker to marker along a route and starts over
 * after the last one. The fixture builds a route and a follower in a new scene, then the tests run
 * frames and read the position, the index of the marker being approached (counter) and the
 * end-of-lap flag (isComplete). The list of targets is made from the route only once the follower
 * runs enabled, so the fields must be filled in before the first frame.
 */
#include "PizzaWorld.hpp"

#include "pizza/CharterScript.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

class PathTest : public ::testing::Test {
protected:
    // A follower standing at `from`, on a route through `points`.
    void build(engine::Vec3 from, const std::vector<engine::Vec3>& points, float speed, bool enabled = true) {
        // The fields are set inside the build callback, before any frame runs, so the follower
        // sees its speed, route and enabled state from its first update.
        world.load(
            [&](engine::Scene& s) {
                engine::GameObject& r = route(s, "Route", points);
                mover = &object(s, "Mover");
                mover->transform().setPosition(from);
                path = &add<CharterScript>(*mover);
                path->speed = speed;
                path->pathsGiven = &r;
                path->setEnabled(enabled);
            },
            3);
    }
    engine::Vec3 position() const { return mover->transform().position(); }
    // Reads the route's children and not the follower's own Targets, so it works before that list
    // has been built.
    engine::Vec3 marker(int i) const { return path->pathsGiven->child(static_cast<std::size_t>(i))->transform().position(); }
    PizzaWorld world;
    engine::GameObject* mover = nullptr;
    CharterScript* path = nullptr;
};

TEST_F(PathTest, LoopsThroughTheMarkersInOrderAndNeverStops) {
    build({0, 0, 0}, {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}, 4.0f);
    // Seeded with the starting index and extended only on a change, so the list holds 0, 1, 2, 0,
    // 1 and so on, and entry i must equal i % 3.
    std::vector<int> approached{path->counter};
    int lapEnds = 0;
    int stillFrames = 0;
    // At 4 m/s twelve seconds cover 48 m. A lap is 3 + 3 + 4.24 = 10.24 m, so more than four laps
    // fit, well above the nine entries and two lap ends asked for.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        const engine::Vec3 before = position();
        const bool wasComplete = path->isComplete;
        world.frames(1);
        if (path->counter != approached.back()) approached.push_back(path->counter);
        if (path->isComplete && !wasComplete) ++lapEnds;
        if (position() == before) ++stillFrames;
    }
    EXPECT_LE(stillFrames, 1) << "only the first frame, standing on the first marker";
    ASSERT_GE(approached.size(), 9u);
    for (std::size_t i = 0; i < approached.size(); ++i) EXPECT_EQ(approached[i], static_cast<int>(i % 3)) << i;
    EXPECT_GE(lapEnds, 2);
}

TEST_F(PathTest, TurnsToTheNextMarkerWithinATenthOfAMetre) {
    // 1 m to go at 1 m/s in frames of 1/60 s: the follower never stands exactly on the marker.
    build({0, 0, 0}, {{0, 0, 1}, {5, 0, 1}}, 1.0f);
    while (path->counter == 0) world.frames(1);
    const float cut = glm::distance(position(), marker(0));
    // Steps are about 0.017 m long, so the switch comes a few steps short of the marker: the
    // distance left is under 0.1 m but not zero.
    EXPECT_GT(cut, 0.0f);
    EXPECT_LT(cut, 0.1f);
}

TEST_F(PathTest, TheLastMarkerEndsTheLapForOneFrame) {
    // The first marker lies on the start, so the follower turns at once to the second, half a
    // metre away, and a lap ends quickly.
    build({0, 0, 0}, {{0, 0, 0}, {0, 0, 0.5f}}, 2.0f);
    while (!path->isComplete) world.frames(1);
    // In the frame that reports the end of the lap the index still names the last marker; it wraps
    // to 0 one frame later, together with the flag being dropped.
    EXPECT_EQ(path->counter, 1);
    world.frames(1);
    EXPECT_FALSE(path->isComplete);
    EXPECT_EQ(path->counter, 0) << "back to the first marker";
}

TEST_F(PathTest, FollowsTheMarkersHeightButFacesLevel) {
    build({0, 0, 0}, {{4, 3, 4}, {8, 0, 0}}, 1.0f);
    world.seconds(1.0);
    const engine::Vec3 p = position();
    // The marker is √41 = 6.4 m away, so after 1 m of travel the height is 3 / 6.4 = 0.47 m.
    EXPECT_GT(p.y, 0.4f) << "the move is in three dimensions";
    const engine::Vec3 toMarker = glm::normalize(engine::Vec3(4, 3, 4) - engine::Vec3(0, 0, 0));
    EXPECT_NEAR(glm::dot(glm::normalize(p), toMarker), 1.0f, 1e-4f) << "straight at the marker";
    const engine::Vec3 forward = mover->transform().forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    // The facing drops the height: the direction (4, 3, 4) becomes (4, 0, 4), which is (1, 0, 1)
    // normalised.
    EXPECT_NEAR(glm::dot(forward, glm::normalize(engine::Vec3(1, 0, 1))), 1.0f, 1e-4f);
    EXPECT_NEAR(mover->transform().up().y, 1.0f, 1e-5f);
}

TEST_F(PathTest, ADisabledFollowerStaysAndThenGoesOnToTheSameMarker) {
    // Two seconds at 2 m/s end at about 4 m of the 10 m leg, so the follower is stopped well
    // before its first marker.
    build({0, 0, 0}, {{0, 0, 10}, {10, 0, 10}}, 2.0f);
    world.seconds(2.0);
    const engine::Vec3 stoppedAt = position();
    path->setEnabled(false);
    world.seconds(5.0);
    EXPECT_EQ(position(), stoppedAt);
    path->setEnabled(true);
    world.seconds(1.0);
    EXPECT_EQ(path->counter, 0);
    // One more second adds 2 m on the same line. Time spent disabled must not be made up, which
    // would have added 10 m.
    EXPECT_NEAR(position().z, stoppedAt.z + 2.0f, 0.05f);
    EXPECT_NEAR(position().x, 0.0f, 1e-5f);
}

TEST_F(PathTest, AFollowerThatStartsDisabledBuildsItsRouteWhenFirstEnabled) {
    build({0, 0, 0}, {{0, 0, 2}, {2, 0, 2}}, 1.0f, false);
    world.seconds(1.0);
    EXPECT_TRUE(path->Targets.empty());
    EXPECT_EQ(position(), engine::Vec3(0, 0, 0));
    path->setEnabled(true);
    world.frames(1);
    ASSERT_EQ(path->Targets.size(), 2u);
    EXPECT_EQ(path->counter, 0);
    EXPECT_GT(position().z, 0.0f);
}

TEST_F(PathTest, ALargeFrameTimeLandsExactlyOnTheMarker) {
    // The marker is √26 = 5.1 m away and a 10 s frame at 2 m/s allows 20 m. The step has to be cut
    // at the marker, and the rest must not be spent on the next leg.
    build({0, 0, 0}, {{3, 1, 4}, {-3, 0, 0}}, 2.0f);
    world.frames(1);
    world.engine.runFrame(10.0f, {});
    EXPECT_EQ(position(), engine::Vec3(3, 1, 4));
    EXPECT_EQ(path->counter, 1);
}

TEST_F(PathTest, SpeedZeroTurnsWithoutMoving) {
    build({0, 0, 0}, {{-5, 0, 0}}, 0.0f);
    world.frames(3);
    EXPECT_EQ(position(), engine::Vec3(0, 0, 0));
    // Turning does not depend on covering ground, so even a follower that cannot move faces its
    // marker at -x.
    EXPECT_NEAR(mover->transform().forward().x, -1.0f, 1e-5f);
}

TEST_F(PathTest, TheHoldFlagKeepsItStill) {
    build({0, 0, 0}, {{0, 0, 5}}, 3.0f);
    // The component stays enabled here; the flag alone must hold the follower back.
    path->isCollideWithPoliceCar = true;
    world.seconds(1.0);
    EXPECT_EQ(position(), engine::Vec3(0, 0, 0));
}

TEST_F(PathTest, ARouteWithoutMarkersLeavesItStanding) {
    // With no markers there is no target to index, so the update has to do nothing.
    build({1, 0, 1}, {}, 3.0f);
    world.seconds(0.5);
    EXPECT_EQ(position(), engine::Vec3(1, 0, 1));
}

} // namespace
} // namespace game::testing
