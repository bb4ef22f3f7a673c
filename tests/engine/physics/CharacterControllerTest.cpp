/*
 * Plays whole scenes with a CharacterController component on a game object and checks where it
 * ends up and what it reports. Each test first calls load, which builds the scene and fills the
 * fixture's pointers, then runs frames and reads the transform, the controller or the spy. The
 * Walker component moves the controller at a set speed while the frames run, so most tests only
 * choose a start and a speed. The ReportSpy on the same object collects the hits that are reported
 * to it.
 */
#include "PhysicsSceneFixture.hpp"
#include "engine/physics/Raycast.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace physicstest;

// Ground, a wall whose face is at x = 2.5, and a walking boy at the origin (capsule 1 m wide, 2 m tall).
class CharacterControllerTest : public ::testing::Test {
  protected:
    // Has to run before the pointers of the fixture are used, as they are null until then. With
    // gravity false the walker leaves the fall out.
    void load(Vec3 start, Vec3 speed, bool gravity = true) {
        p.load([&](Scene& s) {
            ground(s);
            GameObject& wall = object(s, "wall", {3, 2, 0});
            wall.setTag("Wall");
            box(wall, {1, 4, 20});
            GameObject& boy = object(s, "boy", start);
            controller = &add<CharacterController>(boy);
            walker = &add<Walker>(boy);
            walker->speed = speed;
            walker->gravity = gravity;
            spy = &add<ReportSpy>(boy);
        });
    }
    Vec3 position() { return p.find("boy").transform().position(); }

    PhysicsScene p;
    CharacterController* controller = nullptr;
    Walker* walker = nullptr;
    ReportSpy* spy = nullptr;
};

TEST_F(CharacterControllerTest, StopsAtAWallAndReportsWallAndGroundOnEveryMoveThatTouchesThem) {
    load({0, 0, 0}, {3, 0, 0});
    p.seconds(2);
    // In open space 2 s at 3 m/s would carry it 6 m. The wall stops it with its centre a radius of
    // 0.5 before x = 2.5, and the tolerance leaves room for a small gap.
    EXPECT_NEAR(position().x, 2.5f - 0.5f, 0.1f);
    EXPECT_NEAR(position().y, 0.0f, 0.1f);
    EXPECT_TRUE(controller->isGrounded());
    // Forgets the hits of the approach, so the counts below cover exactly the next ten frames.
    spy->heard.clear();
    spy->hits.clear();
    p.steps(10); // one move a frame
    EXPECT_EQ(spy->count("hit wall Wall"), 10);
    EXPECT_EQ(spy->count("hit ground Ground"), 10);
    const auto wall = std::find_if(spy->hits.begin(), spy->hits.end(), [](const ControllerColliderHit& h) {
        return h.gameObject->name() == "wall";
    });
    ASSERT_NE(wall, spy->hits.end());
    EXPECT_EQ(wall->controller, controller);
    EXPECT_EQ(wall->collider, p.find("wall").getComponent<BoxCollider>());
    // The normal points from the wall back to the walker, while moveDirection is the way it was
    // going.
    EXPECT_TRUE(near(wall->normal, {-1, 0, 0}, 0.01f));
    EXPECT_TRUE(near(wall->moveDirection, {1, 0, 0}, 0.01f));
    EXPECT_NEAR(wall->point.x, 2.5f, 0.01f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    load({0, 0, 0}, {3, 0, 3});
    p.seconds(2);
    EXPECT_NEAR(position().x, 2.0f, 0.1f);
    // The wall takes away only the x part of the motion. Along z it keeps 3 m/s, which makes 6 m
    // in 2 s.
    EXPECT_NEAR(position().z, 6.0f, 0.3f);
}

TEST_F(CharacterControllerTest, SimpleMoveFallsToTheGroundThenWalksAtItsSpeed) {
    // A fall of 3 m takes about 0.8 s, so it is still in the air after one step and has landed
    // well within the next 2 s.
    load({-5, 3, 0}, {1, 0, 0});
    p.steps(1);
    EXPECT_FALSE(controller->isGrounded());
    p.seconds(2);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(position().y, 0.0f, 0.1f);
    // The speed of the fall must be gone from the velocity after landing.
    EXPECT_TRUE(near(controller->velocity(), {1, 0, 0}, 0.01f));
}

TEST_F(CharacterControllerTest, MoveLeavesGravityToTheCaller) {
    load({-5, 3, 0}, {1, 0, 0}, false);
    p.seconds(1);
    EXPECT_TRUE(near(position(), {-4, 3, 0}, 0.01f));
    EXPECT_TRUE(near(controller->velocity(), {1, 0, 0}, 0.01f));
    EXPECT_FALSE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, SettingItsTransformTeleportsIt) {
    load({-5, 0, 0}, {1, 0, 0});
    p.seconds(1);
    p.find("boy").transform().setPosition({-10, 0, 5});
    p.seconds(1);
    // It walks on from its new place, from -10 to -9 in a second, and isn't pulled back to where
    // the controller was before.
    EXPECT_TRUE(near(position(), {-9, 0, 5}, 0.1f));
}

TEST_F(CharacterControllerTest, HiddenControllerStaysOutOfTheWorldAndComesBackAtItsTransform) {
    load({-5, 0, 0}, {1, 0, 0});
    p.seconds(0.5);
    p.find("boy").setActive(false);
    RaycastHit hit;
    // The boy stands at x = -4.5 after half a second at 1 m/s. If his capsule were still in the
    // world, this ray from above would meet it before the ground.
    ASSERT_TRUE(raycast(p.scene(), Vec3(-4.5f, 5, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.gameObject()->name(), "ground");
    controller->move({1, 0, 0}); // game code moving a hidden controller: nothing happens
    // Moved while hidden, so the controller must take up this place when it comes back. Walking
    // from there for a second ends at -7.
    p.find("boy").transform().setPosition({-8, 0, 0});
    p.find("boy").setActive(true);
    ASSERT_TRUE(raycast(p.scene(), Vec3(-8, 5, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider, controller); // rays hit the capsule
    p.seconds(1);
    EXPECT_TRUE(near(position(), {-7, 0, 0}, 0.1f));
}

TEST_F(CharacterControllerTest, NothingMovesWhileTheClockIsStopped) {
    load({-5, 3, 0}, {1, 0, 0});
    // Three steps leave it in the middle of its fall and walking, so any motion that ignored the
    // stopped clock would show in the exact comparison.
    p.steps(3);
    const Vec3 before = position();
    p.t.engine.clock().setTimeScale(0.0f);
    p.t.seconds(1);
    EXPECT_EQ(position(), before);
}

} // namespace
} // namespace engine
