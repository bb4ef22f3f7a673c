#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"

namespace game {

// How the two probes of the aeroplane differ; everything else they share.
struct ProbeDesign {
    enum class Axis { Forward, Up };
    Axis axis;                // the plane's local axis the ray runs along
    double successWait;       // s of game time from the goal hit to the success dialog
    bool stopClockOnSuccess;  // the clock stops just before the success dialog
    bool destroyPlaneOnCrash; // the plane is removed just before the failure dialog
};

// The twins: the nose probe is AeroplaneFunctions, the roof probe AeroplaneFunctions1.
inline constexpr ProbeDesign kNoseProbe{.axis = ProbeDesign::Axis::Forward,
                                        .successWait = 1.0,
                                        .stopClockOnSuccess = true,
                                        .destroyPlaneOnCrash = false};
inline constexpr ProbeDesign kRoofProbe{.axis = ProbeDesign::Axis::Up,
                                        .successWait = 0.01,
                                        .stopClockOnSuccess = false,
                                        .destroyPlaneOnCrash = true};

// Every frame casts a short ray from the plane along one of its axes: meeting the
// landing goal (tag "lvlcmplt") wins the level, meeting anything but the goal or the
// ground (tag "ground") crashes the plane. Nothing guards the repeats: a sequence
// starts in every frame in which the ray meets such a collider.
class AeroplaneProbe : public engine::Component {
    HC_COMPONENT_BASE(AeroplaneProbe)
  public:
    engine::RaycastHit hit;              // the last probe's result
    engine::Vec3 frontoffSets{0.0f};     // world-axis offset from the object to the ray's origin, metres
    engine::GameObject* blast = nullptr; // explosion effect copied on a crash (a template object)
    engine::GameObject* plane = nullptr; // the aeroplane, removed on a crash where the design says so
    engine::GameObject* arrow = nullptr; // guide marker towards the landing goal
    engine::GameObject* destination = nullptr; // the landing-goal marker
    engine::GameObject* blastclone = nullptr;  // the explosion made by the last crash sequence
    engine::GameObject* blastpos = nullptr;    // where (position and rotation) the explosion is made

    static constexpr float kProbeLength = 2.0f; // metres

    void update() override;

    engine::Sequence LevelComplete();
    engine::Sequence LevelFailed();

  protected:
    explicit AeroplaneProbe(const ProbeDesign& design) : design_(design) {}

    template <class T> static void describeProbe(engine::Schema<T>& s) {
        s.field("frontoffSets", static_cast<engine::Vec3 T::*>(&AeroplaneProbe::frontoffSets))
            .field("blast", static_cast<engine::GameObject * T::*>(&AeroplaneProbe::blast))
            .field("plane", static_cast<engine::GameObject * T::*>(&AeroplaneProbe::plane))
            .field("arrow", static_cast<engine::GameObject * T::*>(&AeroplaneProbe::arrow))
            .field("destination", static_cast<engine::GameObject * T::*>(&AeroplaneProbe::destination))
            .field("blastclone", static_cast<engine::GameObject * T::*>(&AeroplaneProbe::blastclone))
            .field("blastpos", static_cast<engine::GameObject * T::*>(&AeroplaneProbe::blastpos))
            .sequence("LevelComplete", static_cast<engine::Sequence (T::*)()>(&AeroplaneProbe::LevelComplete))
            .sequence("LevelFailed", static_cast<engine::Sequence (T::*)()>(&AeroplaneProbe::LevelFailed));
    }

  private:
    const ProbeDesign& design_;
};

} // namespace game
