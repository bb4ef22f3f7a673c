#pragma once

#include "DrivingWorld.hpp"

namespace engine {
class Camera;
class RigidBody;
class WheelCollider;
} // namespace engine

namespace game {
class CarController;
class Rotation;
} // namespace game

namespace game::testing {

// A drivable car as the scenes build it: a rigid body on four wheel colliders, tyres
// and front disks, the steering wheel, and the pads seen through a pad camera far
// below the world.
struct CarRig {
    engine::GameObject* car = nullptr;
    CarController* controller = nullptr;
    Rotation* steering = nullptr;
    engine::RigidBody* body = nullptr;
    std::vector<engine::GameObject*> wheels; // front left, front right, rear left, rear right
    std::vector<engine::GameObject*> disks;  // front disks
    std::vector<engine::GameObject*> tyres;  // one per wheel
    engine::Camera* padCamera = nullptr;
    engine::GameObject* gas = nullptr;
    engine::GameObject* brake = nullptr;
    engine::GameObject* gear = nullptr;
    engine::GameObject* horn = nullptr;
    engine::GameObject* cameraButton = nullptr;
    engine::GameObject* joystick = nullptr;
    engine::GameObject* interior = nullptr;

    engine::WheelCollider& wheel(int i) const;
    // Where a pad shows on the screen through the pad camera (after the controller placed it).
    engine::Vec2 screenOf(const engine::GameObject* pad) const;
};

struct CarOptions {
    engine::Vec3 position{0.0f, 0.45f, 0.0f}; // metres; the wheels rest on the ground
    float mass = 1000.0f;                     // kg
    float enginePower = 500.0f;               // N·m at full throttle
};

// Only builds objects: call it inside DrivingWorld::load.
CarRig buildCar(engine::Scene& scene, const CarOptions& options = {});

// A screen point over none of the pads.
inline constexpr engine::Vec2 kOffPads{400.0f, 240.0f};

} // namespace game::testing
