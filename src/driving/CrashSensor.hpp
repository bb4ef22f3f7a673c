#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"

namespace game {

// How one member of the crash-sensor family differs from the others.
struct SensorKind {
    engine::Vec3 direction; // the sensor node's local direction of the ray
    float rayLength;        // metres the ray reaches
    bool failsLevel;        // after Dead: start Dai_Fail; otherwise log "ho gay....." before Dead
};

// The five members, side by side.
namespace sensors {
// clang-format off
//                                    local direction        reach  fails the level
inline constexpr SensorKind front  = {{0.0f, 0.0f, 1.0f},   20.0f, false};
inline constexpr SensorKind bottom = {{0.0f, -1.0f, 0.0f},  1.5f,  true};
inline constexpr SensorKind left   = {{-1.0f, 0.0f, 0.0f},  15.0f, true};
inline constexpr SensorKind right  = {{1.0f, 0.0f, 0.0f},   15.0f, true};
inline constexpr SensorKind top    = {{0.0f, 1.0f, 0.0f},   8.0f,  true};
// clang-format on
} // namespace sensors

// A ray sensor on a vehicle: every frame it casts one ray from its node; a hit on a
// collider tagged "crash" freezes the vehicle (`fighter`), spawns the wreck effect,
// hides two of the vehicle's parts and, for most members, fails the level a second
// later. Nothing latches it: while the ray keeps hitting, all of that repeats each frame.
class CrashSensor : public engine::Component {
    HC_COMPONENT_BASE(CrashSensor)
  public:
    engine::RaycastHit hit;                // the last cast
    engine::GameObject* Effect = nullptr;  // wreck effect copied on a crash; may be unset
    engine::GameObject* fighter = nullptr; // the guarded vehicle: frozen, gives the wreck its pose and speed
    engine::Vec3 frontoffSets{0.0f};       // metres, world axes: added to the node's position for the origin

    void update() override;
    void Dead();
    engine::Sequence Dai_Fail();

    const SensorKind& kind() const { return kind_; }

  protected:
    explicit CrashSensor(const SensorKind& kind) : kind_(kind) {}

    template <class T> static void describeSensor(engine::Schema<T>& s) {
        s.template field<engine::GameObject*>("Effect", &CrashSensor::Effect)
            .template field<engine::GameObject*>("fighter", &CrashSensor::fighter)
            .template field<engine::Vec3>("frontoffSets", &CrashSensor::frontoffSets)
            .operation("Dead", static_cast<void (T::*)()>(&CrashSensor::Dead))
            .sequence("Dai_Fail", static_cast<engine::Sequence (T::*)()>(&CrashSensor::Dai_Fail));
    }

  private:
    const SensorKind& kind_;
};

} // namespace game
