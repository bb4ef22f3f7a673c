/*
 * Checks how joystick events choose the boy's animation clip: by push strength, by which stick was
 * moved and by whether he carries the box. Most checks raise events directly on the scene's event
 * hub, where the component listens, and read the clip last requested from the animation player.
 * The last test holds a real virtual joystick instead, so the whole way from stick to hub to clip
 * is covered, along with the walking itself.
 */
#include "PizzaWorld.hpp"

#include "engine/components/AnimationPlayer.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/toolkits/JoystickEvents.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"
#include "pizza/CartoonBoyWorking.hpp"
#include "pizza/JoystickEvent.hpp"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The one stick name the component reacts to; the fixture's own stick carries it too, so its
// events pass the filter.
constexpr const char* kWalking = "Move_Turn_Joystick";

class ClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.load(
            [this](engine::Scene& s) {
                person = &object(s, "Boy");
                add<engine::AnimationPlayer>(*person).clips = {"walk", "run", "idle", "pizzawalk", "pizzaidle"};
                add<engine::CharacterController>(*person);
                // The component sits on an object of its own and reaches the boy through its
                // person field, so it can be destroyed without taking the boy along.
                events = &add<JoystickEvent>(object(s, "Clips"));
                events->person = person;
                stick = &add<engine::VirtualJoystick>(object(s, "Stick"));
                stick->joystickName = kWalking;
                stick->character = person->getComponent<engine::CharacterController>();
            },
            3);
        world.frames(1);
    }
    engine::AnimationPlayer& player() { return *person->getComponent<engine::AnimationPlayer>(); }
    // The hub belongs to a scene, so it has to be asked for by the scene the component lives in.
    engine::JoystickEvents& hub() { return engine::JoystickEvents::of(world.scene()); }
    PizzaWorld world;
    engine::GameObject* person = nullptr;
    JoystickEvent* events = nullptr;
    engine::VirtualJoystick* stick = nullptr;
};

struct ClipCase {
    const char* what;
    bool pizzawalk;
    const char* joystick;
    bool moveEnd;
    float x, y;
    const char* clip; // after the event; the player was last told "start"
};
const ClipCase kClipCases[] = {
    {"a gentle push walks", false, kWalking, false, 0.0f, 0.3f, "walk"},
    {"a gentle pull walks", false, kWalking, false, 0.4f, -0.49f, "walk"},
    {"half the way runs", false, kWalking, false, 0.0f, 0.5f, "run"},
    {"a hard pull runs", false, kWalking, false, 0.0f, -1.0f, "run"},
    {"exactly sideways changes nothing", false, kWalking, false, 1.0f, 0.0f, "start"},
    {"with the box, a gentle push walks with it", true, kWalking, false, 0.0f, 0.2f, "pizzawalk"},
    {"with the box, a hard push keeps the clip", true, kWalking, false, 0.0f, 0.8f, "start"},
    {"with the box, sideways changes nothing", true, kWalking, false, -1.0f, 0.0f, "start"},
    {"another joystick is ignored", false, "Camera_Joystick", false, 0.0f, 0.3f, "start"},
    {"letting go stands", false, kWalking, true, 0.0f, 0.0f, "idle"},
    {"letting go with the box stands with it", true, kWalking, true, 0.0f, 0.0f, "pizzaidle"},
    {"letting go of another joystick is ignored", true, "Camera_Joystick", true, 0.0f, 0.0f, "start"},
};

TEST_F(ClipTest, ClipChoiceByStickAndBox) {
    for (const ClipCase& c : kClipCases) {
        SCOPED_TRACE(c.what);
        CartoonBoyWorking::pizzawalk = c.pizzawalk;
        // "start" is not one of the player's clips. It serves as a mark: finding it afterwards
        // proves that the event requested nothing.
        player().crossFade("start");
        const engine::JoystickMove event{c.joystick, c.x, c.y};
        // The clip is checked with no frame in between, so the component has to answer within the
        // call.
        if (c.moveEnd) hub().raiseMoveEnd(event);
        else hub().raiseMove(event);
        EXPECT_EQ(player().lastRequested(), c.clip);
    }
}

TEST_F(ClipTest, ADisabledComponentHearsNothingUntilEnabledAgain) {
    events->setEnabled(false);
    // This push would request "walk", so the empty name shows that it was not heard.
    hub().raiseMove({kWalking, 0.0f, 0.3f});
    EXPECT_EQ(player().lastRequested(), "");
    events->setEnabled(true);
    hub().raiseMove({kWalking, 0.0f, 0.3f});
    EXPECT_EQ(player().lastRequested(), "walk");
    world.scene().destroy(events->gameObject());
    // A frame lets the destruction take effect before the next event is raised.
    world.frames(1);
    // A hard push would request "run", so the clip staying at "walk" shows that the destroyed
    // component no longer listens.
    hub().raiseMove({kWalking, 0.0f, 0.9f});
    EXPECT_EQ(player().lastRequested(), "walk");
}

TEST_F(ClipTest, TheWalkingJoystickWalksAndStandsTheBoy) {
    // A held stick raises its events from the frame update, so the clip changes only once frames
    // have run.
    stick->hold({0.0f, 0.3f});
    world.frames(5);
    EXPECT_EQ(player().lastRequested(), "walk");
    EXPECT_GT(person->transform().position().z, 0.0f) << "the joystick itself moves him";
    stick->hold({0.0f, 1.0f});
    world.frames(1);
    EXPECT_EQ(player().lastRequested(), "run");
    // Letting go takes one frame to reach the component, which then requests the standing clip.
    stick->releaseHold();
    world.frames(1);
    EXPECT_EQ(player().lastRequested(), "idle");
}

} // namespace
} // namespace game::testing
