/*
 * Loads the car and the van from saved scenes and works them by touch, so that the links between
 * pads, cameras, scripts and wheels are tested together. CarYard finds objects by path, turns a
 * pad's place in the world into a screen point and taps or holds it there; the van's pads are
 * widgets, so that test aims at their screen rectangles. The paths have to match the object names
 * in the scene files, since the lookups are used without a null check.
 */
#include "DrivingWorld.hpp"
#include "driving/CameraSwitchScript.hpp"
#include "driving/CarController.hpp"
#include "driving/Rotation.hpp"
#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"
#include "engine/toolkits/PadVehicle.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace game::testing {
namespace {

using engine::TouchPhase;

// The car prefab in a yard, on a phone, with the level spine's main camera pose.
struct CarYard {
    DrivingWorld world;
    engine::GameObject* car = nullptr;
    CarController* controller = nullptr;

    CarYard() {
        world.engine.setPlatform(engine::Platform::Android);
        world.loadFile("car-yard.json");
        car = world.scene().findPath("DrivableCar/Car", true);
        controller = car->getComponent<CarController>();
        world.seconds(0.5f);
    }
    engine::GameObject& find(const std::string& path) { return *world.scene().findPath(path, true); }
    // These pads are objects in the world, so their screen position depends on the camera that
    // shows them, here the controller's hcamera.
    engine::Vec2 onPad(const std::string& name) {
        return support::onScreen(*controller->hcamera, find("DrivableCar/Controls/PadCamera/" + name));
    }
    // Press and release get a frame each, and the last frame has no fingers, so a second tap with
    // the same finger id counts as a new press.
    void tap(engine::Vec2 at) {
        world.frame(fingers({finger(0, at, TouchPhase::Began)}));
        world.frame(fingers({finger(0, at, TouchPhase::Ended)}));
        world.frame();
    }
};

TEST(DrivingPrefabs, TheCarDrivesOnItsGasPadAndSteersWithTheWheel) {
    CarYard yard;
    const engine::Vec2 gas = yard.onPad("GasPad");
    // The touch begins on the pad and is then held, as a real finger would do it.
    yard.world.frame(fingers({finger(0, gas, TouchPhase::Began)}));
    yard.world.seconds(3.0f, fingers({finger(0, gas, TouchPhase::Stationary)}));
    EXPECT_TRUE(CarController::apply_gas);
    EXPECT_GT(yard.car->transform().position().z, 5.0f) << "it drives forward";
    EXPECT_NEAR(yard.car->transform().position().x, 0.0f, 0.3f);

    // A second finger turns the wheel counter-clockwise by 60 degrees: 60 / 18 degrees of lock to the left.
    const engine::Vec2 c{110.0f, 100.0f};
    // Gives a point 60 pixels from the wheel's centre c, with 0 degrees to the right and 90 up.
    auto on = [&](float degrees) {
        return c + 60.0f * engine::Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    };
    yard.world.frame(
        fingers({finger(0, gas, TouchPhase::Stationary), finger(1, on(60.5f), TouchPhase::Began)}));
    // The finger moves 90 degrees in all, from 60.5 to 150.5, but a step counts only at the next
    // drag. The last 30 degrees are therefore still waiting, and 60 reach the steering.
    for (float a : {90.5f, 120.5f, 150.5f})
        yard.world.frame(
            fingers({finger(0, gas, TouchPhase::Stationary), finger(1, on(a), TouchPhase::Moved)}));
    EXPECT_FLOAT_EQ(yard.controller->steer, -60.0f / 18.0f);
    const float heading = yard.car->transform().eulerAngles().y;
    // Both fingers stay down: lifting the second would let the wheel return and straighten the
    // car.
    yard.world.seconds(1.0f, fingers({finger(0, gas, TouchPhase::Stationary),
                                      finger(1, on(150.5f), TouchPhase::Stationary)}));
    // Wraps the change of heading into -180 to 180. Going from 0 to 350 gives 350 + 540 = 890,
    // which leaves 170 after the modulo and -10 after the subtraction: ten degrees left, not 350
    // right.
    const float turned = std::fmod(yard.car->transform().eulerAngles().y - heading + 540.0f, 360.0f) - 180.0f;
    EXPECT_LT(turned, -3.0f) << "turned left";
    EXPECT_GT(turned, -40.0f);
    const engine::GameObject& disk = yard.find("DrivableCar/Car/WheelFL/Disk");
    // Euler angles read back as 0 to 360, so 3.33 degrees to the left shows as about 356.67.
    EXPECT_NEAR(disk.transform().localEulerAngles().y, 360.0f - 60.0f / 18.0f, 1e-3f)
        << "the front disk shows the steering";
}

TEST(DrivingPrefabs, TheCarsButtonsWorkThroughTheirCameras) {
    CarYard yard;
    yard.tap(yard.onPad("Horn"));
    EXPECT_EQ(yard.car->getComponent<engine::AudioSource>()->oneShotCount(), 1u);

    engine::GameObject& driver = yard.find("DrivableCar/Car/DriverCamera");
    // Two taps show that the button toggles: the first turns the driver's camera on, the second
    // turns it off again.
    yard.tap(yard.onPad("CameraS"));
    EXPECT_TRUE(driver.activeSelf());
    yard.tap(yard.onPad("CameraS"));
    EXPECT_FALSE(driver.activeSelf());

    yard.tap(yard.onPad("GearPad"));
    EXPECT_FALSE(yard.controller->isForwardGear);

    // The camera switch is hit-tested through the main camera, where the spine puts it.
    auto* camSwitch = yard.find("DrivableCar/Controls/CameraSwitch").getComponent<CameraSwitchScript>();
    engine::GameObject& inner = yard.find("DrivableCar/Car/InnerCamera");
    ASSERT_EQ(camSwitch->InsideCamera, &inner);
    // A fixed screen point is used because onPad would project through hcamera, which is not the
    // camera that this switch is tested against.
    yard.tap({280.0f, 340.0f});
    EXPECT_TRUE(camSwitch->FlagForCameraChange);
    yard.tap({280.0f, 340.0f});
    EXPECT_FALSE(camSwitch->FlagForCameraChange);
    EXPECT_FALSE(inner.activeSelf());
    EXPECT_EQ(camSwitch->gameObject().getComponent<engine::SpriteRenderer>()->sprite.name, "cameraOutside");
}

TEST(DrivingPrefabs, TheVanDrivesOnItsPadsAndStandsWhileKinematic) {
    DrivingWorld world;
    world.loadFile("van-yard.json");
    engine::GameObject* van = world.scene().findPath("PadVan/Van", true);
    auto* body = van->getComponent<engine::RigidBody>();
    world.seconds(0.5f);
    auto centre = [&](const char* pad) {
        const engine::Rect r = world.scene()
                                   .findPath(std::string("PadVan/Pads/") + pad, true)
                                   ->getComponent<engine::ImageWidget>()
                                   ->screenRect();
        return engine::Vec2(r.x + r.width / 2.0f, r.y + r.height / 2.0f);
    };
    world.seconds(2.0f, fingers({finger(0, centre("race"), TouchPhase::Stationary),
                                 finger(1, centre("right"), TouchPhase::Stationary)}));
    EXPECT_GT(van->transform().position().z, 3.0f);
    EXPECT_GT(van->transform().position().x, 0.2f) << "turned right";
    engine::Vec3 wheelAt;
    engine::Quat wheelTurn;
    world.scene()
        .findPath("PadVan/Van/WheelFL", true)
        ->getComponent<engine::WheelCollider>()
        ->getWorldPose(wheelAt, wheelTurn);
    // The visible wheel is a separate object from the collider, so it has to be moved to the pose
    // the collider reports, which includes the spring travel.
    EXPECT_NEAR(glm::distance(world.scene().findPath("PadVan/Van/WheelFLModel", true)->transform().position(),
                              wheelAt),
                0.0f, 1e-4f);

    body->setKinematic(true);
    // Read after the switch to kinematic, so the second of held gas that follows must not move the
    // van at all.
    const engine::Vec3 at = van->transform().position();
    world.seconds(1.0f, fingers({finger(0, centre("race"), TouchPhase::Stationary)}));
    EXPECT_EQ(van->transform().position(), at);
}

} // namespace
} // namespace game::testing
