#include "../engine/core/TestEngine.hpp"

#include "engine/components/Camera.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "shell/Mybutton.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// A small button in front of a large board, seen by the main camera from the front and by a
// second camera from behind the board.
class MybuttonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::componentType<Mybutton>().resetToAppStart();
        t.engine.addSceneSetup([](engine::Scene& s) { s.addSystem(std::make_unique<engine::PhysicsSystem>(s)); });
        t.load([this](engine::Scene& s) {
            engine::GameObject& main = s.createObject("Main Camera");
            main.setTag("MainCamera");
            main.addComponent<engine::Camera>();
            engine::GameObject& rear = s.createObject("Rear Camera");
            rear.transform().setPosition({0, 0, 30});
            rear.transform().setEulerAngles({0, 180, 0});
            rearCamera = &rear.addComponent<engine::Camera>();
            button = &s.createObject("button");
            button->transform().setPosition({0, 0, 10});
            button->addComponent<engine::BoxCollider>();
            board = &s.createObject("board");
            board->transform().setPosition({0, 0, 20});
            board->addComponent<engine::BoxCollider>().size = {8, 8, 1};
            s.createObject("hit test").addComponent<Mybutton>();
        });
    }
    void TearDown() override { engine::componentType<Mybutton>().resetToAppStart(); }

    void pointAt(engine::Vec2 p) {
        engine::InputFrame f;
        f.mousePosition = p;
        t.engine.runFrame(1.0f / 60.0f, f);
    }

    engine::testing::TestEngine t;
    engine::Camera* rearCamera = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* board = nullptr;
};

TEST_F(MybuttonTest, TheSharedInstanceComesWithTheFirstStartAndALaterStartReplacesIt) {
    EXPECT_FALSE(Mybutton::HitChecker(t.scene(), button));
    pointAt({400, 240});
    const std::shared_ptr<Mybutton> first = Mybutton::mybutton;
    ASSERT_TRUE(first);
    // A fresh instance of its own, not the component of the scene.
    EXPECT_NE(first.get(), t.scene().findByName("hit test", false)->getComponent<Mybutton>());
    EXPECT_TRUE(Mybutton::HitChecker(t.scene(), button));
    board->addComponent<Mybutton>();
    pointAt({400, 240});
    EXPECT_NE(Mybutton::mybutton, first);
}

struct HitCase {
    const char* what;
    engine::Vec2 pointer; // screen pixels of an 800 x 480 screen
    bool rear;            // through the rear camera instead of the main one
    bool button;          // expected for the button
    bool board;           // expected for the board
};
const HitCase kCases[] = {
    {"centre: the button hides the board", {400, 240}, false, true, false},
    {"beside the button: the board", {460, 240}, false, false, true},
    {"the sky: nothing", {400, 470}, false, false, false},
    {"from behind the board hides the button", {400, 240}, true, false, true},
};

TEST_F(MybuttonTest, OnlyTheFirstColliderAlongThePointerRayCounts) {
    for (const HitCase& c : kCases) {
        pointAt(c.pointer); // the pointer is never pressed: the test ignores buttons and fingers
        const bool onButton = c.rear ? Mybutton::HitChecker(t.scene(), button, rearCamera)
                                     : Mybutton::HitChecker(t.scene(), button);
        const bool onBoard = c.rear ? Mybutton::HitChecker(t.scene(), board, rearCamera)
                                    : Mybutton::HitChecker(t.scene(), board);
        EXPECT_EQ(onButton, c.button) << c.what;
        EXPECT_EQ(onBoard, c.board) << c.what;
    }
}

TEST_F(MybuttonTest, TheSharedInstanceKeepsTheLastRayAndHit) {
    pointAt({400, 240});
    ASSERT_TRUE(Mybutton::HitChecker(t.scene(), button));
    EXPECT_EQ(Mybutton::mybutton->hit.gameObject(), button);
    EXPECT_NEAR(Mybutton::mybutton->ray.direction.z, 1.0f, 1e-4f);
    // Without an enabled main camera there is no ray to test.
    t.scene().findWithTag("MainCamera")->getComponent<engine::Camera>()->setEnabled(false);
    EXPECT_FALSE(Mybutton::HitChecker(t.scene(), button));
}

} // namespace
} // namespace game
