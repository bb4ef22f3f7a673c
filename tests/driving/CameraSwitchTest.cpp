/*
 * Presses the in-car camera button with simulated mouse frames and checks the interior camera, the
 * button's picture, its flag and its click sound. Each test builds its own small world through
 * Switch, whose constructor loads the scene and runs one frame. A press flips the flag, and camera
 * and picture follow it; CameraEnableDisable moves the camera alone.
 */
#include "DrivingWorld.hpp"
#include "driving/CameraSwitchScript.hpp"
#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/physics/Colliders.hpp"
#include "shell/Mybutton.hpp"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The button floats in front of the main camera, at the screen's centre.
struct Switch {
    DrivingWorld world;
    // The scene in `world` owns what these pointers refer to, so they are good only as long as
    // this struct lives.
    CameraSwitchScript* button = nullptr;
    engine::GameObject* inside = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* padCamera = nullptr;

    // The default of 16 lies in the range where the script swaps in the main camera; the limit is
    // 20.
    explicit Switch(int sceneIndex = 16) {
        world.load(
            [this](engine::Scene& s) {
                engine::GameObject& cam = object(s, "Main Camera", {0, 0, -10});
                cam.setTag("MainCamera");
                mainCamera = &add<engine::Camera>(cam);
                add<Mybutton>(cam);
                inside = &object(s, "Inside", {0, 1, 0});
                inside->setTag("innerCamera");
                add<engine::Camera>(*inside);
                engine::GameObject& other = object(s, "PadCamera", {0, 0, -10});
                padCamera = &add<engine::Camera>(other);
                engine::GameObject& b = box(s, "CameraButton", {0, 0, 0}, {1, 1, 0.2f});
                add<engine::SpriteRenderer>(b).sprite.name = "cameraOutside";
                add<engine::AudioSource>(b).playOnAwake = false;
                button = &add<CameraSwitchScript>(b);
                button->clip.name = "click";
                button->cam2.name = "cameraInside";
                // Set to the pad camera on purpose, so a test can tell whether the script replaced
                // it. InsideCamera and cam1 are left unset, for the script to fill in itself.
                button->UpperCamera = padCamera;
            },
            sceneIndex);
        world.frame();
    }
    // The three flags are held, went down in this frame and went up in this frame. A press needs
    // both frames, down and then up.
    void press(engine::Vec2 at = {400, 240}) {
        world.frame(mouse({at, true, true, false}));
        world.frame(mouse({at, false, false, true}));
    }
    std::string face() const {
        return button->gameObject().getComponent<engine::SpriteRenderer>()->sprite.name;
    }
    std::uint64_t clicks() const {
        return button->gameObject().getComponent<engine::AudioSource>()->oneShotCount();
    }
};

TEST(CameraSwitchScript, FindsTheInteriorCameraAndItsFacesAtCreation) {
    Switch sw;
    EXPECT_EQ(sw.button->InsideCamera, sw.inside);
    EXPECT_EQ(sw.button->UpperCamera, sw.mainCamera) << "scenes up to 20 test through the main camera";
    EXPECT_EQ(sw.button->cam1.name, "cameraOutside");
    EXPECT_FALSE(sw.button->FlagForCameraChange);
}

// 21 is the first index past the limit, so the camera assigned in the scene must survive.
TEST(CameraSwitchScript, ScenesAbove20KeepTheirOwnCamera) {
    Switch sw(21);
    EXPECT_EQ(sw.button->UpperCamera, sw.padCamera);
}

TEST(CameraSwitchScript, EachPressFlipsTheCameraAndTheFaceWithAClick) {
    Switch sw;
    const struct {
        bool shown;
        const char* face;
    } presses[] = {{true, "cameraInside"}, {false, "cameraOutside"}, {true, "cameraInside"}};
    // The sound count is a running total, so it is compared with the number of presses so far.
    std::uint64_t n = 0;
    for (const auto& p : presses) {
        sw.press();
        EXPECT_EQ(sw.inside->activeSelf(), p.shown) << "press " << n;
        EXPECT_EQ(sw.button->FlagForCameraChange, p.shown);
        EXPECT_EQ(sw.face(), p.face);
        EXPECT_EQ(sw.clicks(), ++n);
    }
}

// The mouse goes down in a corner, is dragged onto the button and let go there. Only the start
// over the button is lacking, and that alone must stop the press.
TEST(CameraSwitchScript, APressThatBeginsOffTheButtonDoesNothing) {
    Switch sw;
    sw.world.frame(mouse({{40, 40}, true, true, false}));
    sw.world.frames(3, mouse({{400, 240}, true, false, false}));
    sw.world.frame(mouse({{400, 240}, false, false, true}));
    EXPECT_FALSE(sw.button->FlagForCameraChange);
    EXPECT_EQ(sw.face(), "cameraOutside");
    EXPECT_EQ(sw.clicks(), 0u);
}

TEST(CameraSwitchScript, CameraEnableDisableLeavesTheFlagSoTheNextPressShowsAgain) {
    Switch sw;
    sw.button->CameraEnableDisable(false);
    EXPECT_FALSE(sw.inside->activeSelf());
    sw.button->CameraEnableDisable(true);
    EXPECT_TRUE(sw.inside->activeSelf());
    EXPECT_EQ(sw.face(), "cameraOutside");
    // The flag is still false although the camera is already showing, so this press turns it true
    // and shows the camera once more instead of hiding it.
    sw.press();
    EXPECT_TRUE(sw.inside->activeSelf());
    EXPECT_EQ(sw.face(), "cameraInside");
}

} // namespace
} // namespace game::testing
