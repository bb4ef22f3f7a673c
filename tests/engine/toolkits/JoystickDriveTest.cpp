/*
 * Puts a virtual joystick, a character controller and the physics system into one scene and checks
 * where the character ends up and which way it faces. SetUp builds the scene and lets the
 * character settle; each test then sets the stick with hold(), runs frames or seconds, and reads
 * the result back through boy() and yaw(). The stick is set in code, without pointer input. A hold
 * keeps acting until releaseHold(), so the tests that loop over cases let go before the next case
 * starts.
 */
#include "../core/TestEngine.hpp"
#include "JoystickSpy.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Hides the joystick when its character bumps into the wall, as a hand-over to another joystick does.
class HideOnWall : public Component {
    HC_COMPONENT(HideOnWall)
  public:
    GameObject* joystick = nullptr;
    std::uint64_t hiddenInFrame = 0;
    void onControllerColliderHit(const ControllerColliderHit& hit) override {
        // Once the joystick is hidden, later hits return here, so hiddenInFrame keeps the frame of
        // the first bump. Hits on other objects, or without an object, are ignored.
        if (!hit.gameObject || hit.gameObject->name() != "wall" || !joystick->activeSelf()) return;
        joystick->setActive(false);
        hiddenInFrame = engine().clock().frameCount();
    }
};
void HideOnWall::describe(Schema<HideOnWall>&) {}

// A boy on a wide floor, walked by a joystick at 3 m/s and turned at 90 degrees/s.
class JoystickDriveTest : public ::testing::Test {
  protected:
    // The physics system is registered before load() so that the scene is set up with it. The
    // floor is 1 m thick and centred at y = -0.5, which puts its top at y = 0. The wall is centred
    // at z = 40 and 1 m thick, so its near face is at z = 39.5.
    void SetUp() override {
        t.engine.addSceneSetup([](Scene& s) { s.addSystem(std::make_unique<PhysicsSystem>(s)); });
        t.load([this](Scene& s) {
            GameObject& floor = s.createObject("floor");
            floor.transform().setPosition({0.0f, -0.5f, 0.0f});
            floor.addComponent<BoxCollider>().size = {200.0f, 1.0f, 200.0f};
            GameObject& boy = s.createObject("boy");
            controller = &boy.addComponent<CharacterController>();
            stick = &s.createObject("joystick").addComponent<VirtualJoystick>();
            stick->joystickName = "Move_Turn_Joystick";
            stick->character = controller;
            stick->moveSpeed = 3.0f;
            stick->turnSpeed = 90.0f;
            spy = &s.createObject("listener").addComponent<testing::JoystickSpy>();
            GameObject& wall = s.createObject("wall");
            wall.transform().setPosition({0.0f, 1.0f, 40.0f});
            wall.addComponent<BoxCollider>().size = {20.0f, 2.0f, 1.0f};
        });
        t.frames(10); // settle on the floor
    }
    Transform& boy() { return controller->transform(); }
    float yaw() { return boy().eulerAngles().y; }

    testing::TestEngine t;
    CharacterController* controller = nullptr;
    VirtualJoystick* stick = nullptr;
    testing::JoystickSpy* spy = nullptr;
};

TEST_F(JoystickDriveTest, TheStickWalksTheCharacterAlongItsForwardAndTurnsItAboutUp) {
    struct Case {
        const char* why;
        Vec2 stick;
        float startYaw; // degrees
        Vec3 moved;     // metres after one second
        float endYaw;   // degrees
    };
    // The distance is stick.y times moveSpeed over one second, along the starting forward: -0.5 *
    // 3 = -1.5 m. The turn is stick.x times turnSpeed: half left from 90 degrees ends at 90 - 0.5
    // * 90 = 45.
    const Case cases[] = {
        {"full forward", {0.0f, 1.0f}, 0.0f, {0.0f, 0.0f, 3.0f}, 0.0f},
        {"half back", {0.0f, -0.5f}, 0.0f, {0.0f, 0.0f, -1.5f}, 0.0f},
        {"forward while facing +x", {0.0f, 1.0f}, 90.0f, {3.0f, 0.0f, 0.0f}, 90.0f},
        {"full right turns clockwise seen from above, on the spot",
         {1.0f, 0.0f},
         0.0f,
         {0.0f, 0.0f, 0.0f},
         90.0f},
        {"half left", {-0.5f, 0.0f}, 90.0f, {0.0f, 0.0f, 0.0f}, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        boy().setPositionAndRotation({0.0f, 0.0f, 0.0f}, angleAxis(c.startYaw, kUp));
        stick->hold({0.0f, 0.0f}); // settles on the floor, at the gap the capsule keeps
        t.frames(5);
        // Read after the settling frames, so that the drop onto the floor does not count in
        // moved.y, which is allowed just 1 cm.
        const Vec3 start = boy().position();
        stick->hold(c.stick);
        t.seconds(1.0);
        stick->releaseHold();
        t.frames(1);
        const Vec3 moved = boy().position() - start;
        EXPECT_NEAR(moved.x, c.moved.x, 0.1f);
        EXPECT_NEAR(moved.y, c.moved.y, 0.01f);
        EXPECT_NEAR(moved.z, c.moved.z, 0.1f);
        EXPECT_NEAR(yaw(), c.endYaw, 1.0f);
    }
}

TEST_F(JoystickDriveTest, TurningFollowsTheFrameTimeAndTheClockSpeed) {
    // A quarter turn in one second at 30 frames a second, as at 60.
    stick->hold({1.0f, 0.0f});
    t.seconds(1.0, 1.0f / 30.0f);
    EXPECT_NEAR(yaw(), 90.0f, 1.0f);
    // Stopped game clock: the stick is held but nothing turns or walks.
    t.engine.clock().setTimeScale(0.0f);
    // Both axes are held, so a turn or a walk would show. The yaw expected is still the 90 degrees
    // left by the first part.
    stick->hold({1.0f, 1.0f});
    const Vec3 before = boy().position();
    t.seconds(1.0);
    EXPECT_NEAR(yaw(), 90.0f, 1.0f);
    EXPECT_NEAR(glm::length(boy().position() - before), 0.0f, 0.01f);
}

TEST_F(JoystickDriveTest, HeldTheCharacterFallsUnderGravity) {
    boy().setPosition({0.0f, 3.0f, 0.0f});
    stick->hold({0.0f, 0.0f}); // held at the centre: no walking, but a move under gravity each frame
    // At 9.81 m/s² a fall of 3 m takes about 0.8 s, so two seconds leave ample time to land.
    t.seconds(2.0);
    EXPECT_NEAR(boy().position().y, 0.0f, 0.1f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(JoystickDriveTest, NothingMovesTheCharacterWhenTheStickIsLetGoOrPutAway) {
    struct Case {
        const char* why;
        std::function<void()> stop;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"let go", [this] { stick->releaseHold(); }, [] {}},
        {"joystick hidden", [this] { stick->gameObject().setActive(false); },
         [this] { stick->gameObject().setActive(true); }},
        {"joystick disabled", [this] { stick->setEnabled(false); }, [this] { stick->setEnabled(true); }},
        {"character's controller disabled", [this] { controller->setEnabled(false); },
         [this] { controller->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        stick->hold({1.0f, 1.0f});
        // No frame runs between hold() and stop(), so a change measured below can come only from
        // frames run in the stopped state.
        c.stop();
        const Vec3 before = boy().position();
        const float yawBefore = yaw();
        t.seconds(0.5);
        EXPECT_NEAR(glm::length(boy().position() - before), 0.0f, 0.01f);
        EXPECT_NEAR(yaw(), yawBefore, 0.01f);
        c.undo();
        // A hold outlasts the hiding of its joystick, so it is ended here, before another frame
        // can walk him.
        stick->releaseHold();
    }
}

TEST_F(JoystickDriveTest, AJoystickHiddenByWhatItsCharacterBumpedIntoSaysNothingMore) {
    HideOnWall& hider = controller->gameObject().addComponent<HideOnWall>();
    hider.joystick = &stick->gameObject();
    boy().setPosition({0.0f, 0.0f, 37.0f});
    // From z = 37 the wall's face is 2.5 m away, at most 0.84 s at 3 m/s, so the two seconds are
    // enough to reach it.
    stick->hold({0.0f, 1.0f});
    t.seconds(2.0);
    // Letting go of the hidden joystick and running two more frames gives a late move-end the
    // chance to show up in the spy.
    stick->releaseHold();
    t.frames(2);
    ASSERT_NE(hider.hiddenInFrame, 0u) << "the boy never reached the wall";
    // A move in every frame up to the one before the bump; none in the bump's frame, and no move-end.
    ASSERT_FALSE(spy->heard.empty());
    // This relies on the character being moved before the frame's event is raised: the bump hides
    // the joystick in between, which cuts off that frame's own move.
    EXPECT_EQ(spy->heard.back().frame, hider.hiddenInFrame - 1);
    for (const testing::Heard& h : spy->heard)
        EXPECT_FALSE(h.end);
    EXPECT_LT(boy().position().z, 39.5f - controller->radius + 0.01f) << "it stopped at the wall";
}

} // namespace
} // namespace engine
