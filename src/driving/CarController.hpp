#pragma once

#include "driving/DriverInput.hpp"
#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"

namespace engine {
class AudioSource;
class Camera;
class RigidBody;
class WheelCollider;
} // namespace engine

namespace game {

// Makes a road vehicle drivable with on-screen pads: 3D pad objects with colliders
// seen through the pad camera `hcamera`, hit by rays through the touches (phones) or
// the mouse (desktop). Gas, brake, gear, horn, interior camera and a rising engine
// note; steering comes from the steering wheel (Rotation), which writes `steer`.
// Each control frame reads the pads into the latches, then drives from a DriverInput
// made of them, so reading and driving stay apart.
class CarController : public engine::Component {
    HC_COMPONENT(CarController)
  public:
    std::vector<engine::GameObject*> wheels;  // wheel colliders: 0, 1 steered; 2, 3 driven; 4, 5 spun
    std::vector<engine::GameObject*> frdisks; // the two front-wheel visuals, turned to show the steering
    std::vector<engine::GameObject*> tyre;    // tyre meshes spun with the wheels
    engine::Vec3 Center_of_Mass{0.0f};        // body-local centre of mass while not braking, metres
    engine::Vec3 Center_of_Mass_Break{0.0f};  // body-local centre of mass while braking, metres
    float enginePower = 0.0f;  // motor torque at full throttle, N·m (multiplies the ±0.6 throttle)
    float power = 0.0f;        // throttle, then this frame's motor torque, N·m
    float brake = 0.0f;        // this frame's brake torque, N·m
    float steer = 0.0f;        // front wheels' steer angle, degrees (written by the steering wheel)
    float divider = 30.0f;     // steering-wheel degrees per degree of steer angle (270 / "steer")
    bool isForwardGear = true; // forward gear; false is reverse
    bool isjoystickup = true;  // face of the two-face `joystick` button
    engine::GameObject* GasPad = nullptr;   // gas pad: collider and sprite; turned 30° about x while pressed
    engine::GameObject* BreakPad = nullptr; // brake pad, as the gas pad
    engine::GameObject* GearPad = nullptr;  // gear pad: shows gearForward or gearReverse
    engine::GameObject* joystick = nullptr; // button that only swaps its own face when touched
    engine::Sprite gearForward;             // gear pad face in forward gear
    engine::Sprite gearReverse;             // gear pad face in reverse
    engine::Sprite joyForward;              // joystick face
    engine::Sprite joyReverse;              // joystick's other face
    engine::Camera* hcamera = nullptr;      // pad camera: touch rays are cast and pads placed through it
    static bool apply_gas;                  // gas latched on (class-wide)
    static bool apply_brakes;               // brake latched on (class-wide)
    bool isPaused = false;                  // the control frame is suspended (tyres still spin)
    int platform = 0;                       // the engine's platform code, read at creation
    engine::RaycastHit hit;                 // last pad ray cast
    engine::Ray ray;                        // this frame's ray through the mouse (desktop path)
    bool isGameOver = false;                // the control frame is suspended after a crash
    bool isFourWheelDrive = false;          // the front pair is driven too ("fourwheeldrive" is 1)
    bool isGameStart = false;               // the control frame runs only while set
    engine::AudioClip sound_carIdle;        // looping engine sound
    engine::AudioSource* carIdle_audio = nullptr; // plays sound_carIdle; its pitch is the engine note
    bool EngineStart = true;                      // desktop path: the horn sounds only while this is false
    bool StartTheCar = false;                     // touch path: the horn sounds only while this is true
    engine::GameObject* hornButton = nullptr;     // horn button
    engine::AudioClip hornSound;                  // horn sound
    bool isGameHasMoreTires = false;       // six wheels: tyres 4 and 5 also spin with wheel colliders 4 and 5
    bool camS = false;                     // the interior camera is shown
    engine::GameObject* cameraS = nullptr; // interior-camera toggle button
    engine::GameObject* inerCam = nullptr; // the interior camera object the button shows and hides
    static bool touchDown; // some touch (or the held mouse) is on the gas pad this frame (class-wide)

    void awake() override;
    void update() override;

    void Pause(bool val);
    void SetGameOverWithCrash(bool val);
    void isGameStarted(bool temp);
    void Default();
    void ApplyBreaks();
    void SoundStop();
    void stopAllSounds();
    engine::WheelCollider* GetCollider(int n) const;
    void RotateTyres();
    bool isTouchDown() const;
    bool isTouchMoved() const;
    bool isTouchEnded() const;

  private:
    engine::RigidBody* body() const;
    void placePad(engine::GameObject* pad, float fromRightEdge);
    // Centre of mass at rest, pads up, no torque: how each control frame starts.
    void startControlFrame();

    // Reading the pads (CarPads.cpp): latches gas and brake, works gear, horn and the
    // interior camera, and moves the engine note.
    void readPads();
    // The object whose collider the ray from the pad camera through a screen point hits first.
    engine::GameObject* padAt(engine::Vec2 screenPoint);
    void touchPath(int touchCount);
    void touchBegan(engine::GameObject* hitObject);
    void mousePath();
    void releasePedals();
    void switchGear();
    void toggleInteriorCamera();
    void playHorn();

    // Driving (CarDriving.cpp): the wheel colliders, disks and tyres from what the driver asks.
    void drive(const DriverInput& input);
    void throttleAndBrake(const DriverInput& input);
    void driveWheels(float steerAngle);
    void turnFrontDisks();
    void spinExtraTyres();
};

} // namespace game
