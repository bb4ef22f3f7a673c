#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"

namespace engine {
class Camera;
}

namespace game {

// Works a parked excavator: a tap on the on-screen lever digs one load (the digging
// clip plays, the upper body swings out with sand in the bucket and back again), and
// once the scene's number of loads has been dug the dumper truck takes over through
// the vehicle switch on the main camera. The swing moves a fixed amount per frame.
class excavatormovement : public engine::Component {
    HC_COMPONENT(excavatormovement)
  public:
    static constexpr std::string_view kDigClip = "Take 001"; // the excavator's digging clip

    std::vector<int> pictimeCal = defaultLoads();  // loads needed, by scene index
    engine::GameObject* dumperArrow = nullptr;     // guide towards the dumper, shown once every load is dug
    bool status = false;                           // the body is swinging out
    float yamount = 0.0f;                          // degrees the body turns in the current frame
    engine::RaycastHit hit;                        // the last tap test
    engine::Camera* hcamera = nullptr;             // camera through which taps are cast
    engine::Ray ray;                               // the last tap ray
    engine::GameObject* excavatorinsand = nullptr; // sand in the bucket, shown during the out-swing
    engine::GameObject* sandindumper = nullptr;    // sand pile in the dumper, raised from the second load on
    engine::GameObject* excavatorbody = nullptr;   // the upper body, swung about its own vertical axis
    engine::GameObject* joystick = nullptr;        // the lever the player taps (has a sprite renderer)
    engine::GameObject* sandpar = nullptr;         // sand particles, hidden at creation; may be empty
    engine::Sprite joyForward;                     // lever face while it can be tapped
    engine::Sprite joyReverse;                     // lever face while a load is dug
    engine::GameObject* fillAgainTextMesh = nullptr; // the prompt to dig again (a text label)
    engine::Vec3 fillAgainTextMeshPos{0.0f};         // the prompt's local position, metres, kept at creation
    int howManyTimesPick = 0;                        // loads needed in this scene, from pictimeCal
    int Counter = 0;                                 // loads started in this level; never reset
    bool dumped = false;                             // the pile has been raised for the current load
    bool isJoyStickPressed = false;                  // a load is being dug and the lever is locked

    void awake() override;
    void update() override;

    // Waits `t` seconds of game time (the digging clip's length), then unlocks the lever
    // and either asks for the next load or hands over to the dumper.
    engine::Sequence SwitchVehicle(float t);

  private:
    // None in the screens before the levels (scenes 0 to 2), one in each level (3 to 17).
    static std::vector<int> defaultLoads();
    void swing();
    void tap();
};

} // namespace game
