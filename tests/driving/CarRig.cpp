/*
 * Builds the car that the driving tests use, object by object, and records each piece in a CarRig.
 * The body and hull come first, then wheels with disks and tyres, the interior camera, the pads
 * under their own camera, and last the controller, whose fields are pointed at those pieces. The
 * rig holds plain pointers and frees nothing, so it is usable only while the scene's objects live.
 */
#include "CarRig.hpp"

#include "driving/CarController.hpp"
#include "driving/Rotation.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"

namespace game::testing {

namespace {
// The pad is a child of the camera, so at is an offset in the camera's view, 3 in front of it.
engine::GameObject& pad(engine::Scene& scene, const std::string& name, engine::Vec2 at,
                        engine::GameObject& camera, const std::string& sprite) {
    engine::GameObject& o = box(scene, name, {at.x, at.y, 3.0f}, {0.5f, 0.5f, 0.1f}, &camera);
    add<engine::SpriteRenderer>(o).sprite.name = sprite;
    return o;
}
} // namespace

// at() throws for an index outside the list, including a negative one, which the cast turns into a
// huge number.
engine::WheelCollider& CarRig::wheel(int i) const {
    return *wheels.at(static_cast<std::size_t>(i))->getComponent<engine::WheelCollider>();
}

engine::Vec2 CarRig::screenOf(const engine::GameObject* p) const {
    return support::onScreen(*padCamera, *p);
}

CarRig buildCar(engine::Scene& scene, const CarOptions& options) {
    CarRig rig;
    rig.car = &object(scene, "Car", options.position);
    rig.body = &add<engine::RigidBody>(*rig.car);
    rig.body->mass = options.mass;
    auto& hull = add<engine::BoxCollider>(*rig.car);
    // Centred at 0.7 and 0.8 high, the hull spans 0.3 to 1.1 above the car's origin.
    hull.size = {1.8f, 0.8f, 4.0f};
    hull.center = {0.0f, 0.7f, 0.0f};
    // Front is +z and left is -x. This order sets the wheel indices, and the loop below relies on
    // the front pair coming first.
    const engine::Vec3 corners[] = {
        {-0.8f, 0.3f, 1.3f}, {0.8f, 0.3f, 1.3f}, {-0.8f, 0.3f, -1.3f}, {0.8f, 0.3f, -1.3f}};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& w = object(scene, "Wheel" + std::to_string(i), corners[i], rig.car);
        auto& collider = add<engine::WheelCollider>(w);
        collider.radius = 0.35f;
        rig.wheels.push_back(&w);
        engine::GameObject* holder = &w;
        // Front tyres hang on a disk under the wheel, rear tyres directly on the wheel.
        if (i < 2) {
            holder = &object(scene, "Disk" + std::to_string(i), {0, 0, 0}, &w);
            rig.disks.push_back(holder);
        }
        rig.tyres.push_back(&object(scene, "Tyre" + std::to_string(i), {0, 0, 0}, holder));
    }
    rig.interior = &object(scene, "Interior", {0.0f, 1.2f, 0.3f}, rig.car);
    add<engine::Camera>(*rig.interior);
    // Starts hidden; the camera button tests expect it to show only after a press.
    rig.interior->setActive(false);

    engine::GameObject& camera = object(scene, "PadCamera", {0.0f, -1000.0f, 0.0f});
    rig.padCamera = &add<engine::Camera>(camera);
    rig.gas = &pad(scene, "GasPad", {2.0f, -1.0f}, camera, "race");
    rig.brake = &pad(scene, "BreakPad", {1.2f, -1.0f}, camera, "brake");
    rig.gear = &pad(scene, "GearPad", {2.0f, 0.3f}, camera, "gearForward");
    rig.horn = &pad(scene, "Horn", {-2.2f, -1.0f}, camera, "horn");
    rig.cameraButton = &pad(scene, "CameraS", {-2.2f, 0.6f}, camera, "cameraInside");
    rig.joystick = &pad(scene, "Joystick", {0.0f, 1.2f}, camera, "joyForward");

    auto& c = add<CarController>(*rig.car);
    c.wheels = rig.wheels;
    c.frdisks = rig.disks;
    c.tyre = rig.tyres;
    c.Center_of_Mass = {0.0f, 0.2f, 0.0f};
    c.Center_of_Mass_Break = {0.0f, 0.2f, 0.6f};
    c.enginePower = options.enginePower;
    c.GasPad = rig.gas;
    c.BreakPad = rig.brake;
    c.GearPad = rig.gear;
    c.joystick = rig.joystick;
    // The names are what the tests compare to tell which face is showing, and gearForward matches
    // the face the gear pad starts with.
    c.gearForward.name = "gearForward";
    c.gearReverse.name = "gearReverse";
    c.joyForward.name = "joyForward";
    c.joyReverse.name = "joyReverse";
    c.hcamera = rig.padCamera;
    c.sound_carIdle.name = "engine";
    c.hornButton = rig.horn;
    c.hornSound.name = "horn";
    c.cameraS = rig.cameraButton;
    c.inerCam = rig.interior;
    rig.controller = &c;
    rig.steering = &add<Rotation>(*rig.car);
    return rig;
}

} // namespace game::testing
