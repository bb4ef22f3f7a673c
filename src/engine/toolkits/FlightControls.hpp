#pragma once

#include "engine/input/Input.hpp"
#include "engine/toolkits/FlightModel.hpp"

#include <functional>
#include <optional>

namespace engine {

class ImageWidget;

namespace flight {

// Which pointer holds an on-screen control: mouse button 0 or a touch that went down
// inside its rectangle holds it for as long as it stays down, wherever it is dragged.
class RectGrip {
  public:
    // The holding pointer's position now (screen pixels, origin bottom left); none
    // when nothing holds the control. A press is taken only where `reachable` lets it through.
    std::optional<Vec2> follow(const InputFrame& input, const Rect& area,
                               const std::function<bool(Vec2)>& reachable = {});
    void letGo() { source_ = Source::None; }

  private:
    enum class Source { None, Mouse, Touch };
    Source source_ = Source::None;
    int fingerId_ = 0;
};

// The cockpit: the on-screen throttle lever and stick. The lever stays where it is
// left; the stick sits at its pointer's offset from the pad's centre, push up for nose
// down as in an aeroplane, and glides back to the centre when let go.
class Cockpit {
  public:
    static constexpr float kStickReturn = 3.0f; // per second that a stick let go comes back

    // Reads this frame's input; either widget may be missing, or switched off. Presses are taken
    // only where `reachable` lets them through (none drawn over the controls).
    Controls read(const Input& input, const ImageWidget* lever, const ImageWidget* stick, float dt,
                  const std::function<bool(Vec2)>& reachable = {});
    const Controls& controls() const { return controls_; }
    void setThrottle(float throttle);

  private:
    bool readLever(const Input& input, const ImageWidget* lever, const std::function<bool(Vec2)>& reachable);
    bool readStick(const Input& input, const ImageWidget* stick, const std::function<bool(Vec2)>& reachable);

    Controls controls_;
    RectGrip leverGrip_;
    RectGrip stickGrip_;
};

} // namespace flight
} // namespace engine
