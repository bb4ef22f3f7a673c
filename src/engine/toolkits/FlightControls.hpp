#pragma once

#include "engine/input/Input.hpp"
#include "engine/toolkits/FlightModel.hpp"

#include <optional>

namespace engine {

class ImageWidget;

namespace flight {

// Which pointer holds an on-screen control: mouse button 0 or a touch that went down
// inside its rectangle holds it for as long as it stays down, wherever it is dragged.
class RectGrip {
  public:
    // The holding pointer's position now (screen pixels, origin bottom left); none
    // when nothing holds the control.
    std::optional<Vec2> follow(const InputFrame& input, const Rect& area);
    void letGo() { source_ = Source::None; }

  private:
    enum class Source { None, Mouse, Touch };
    Source source_ = Source::None;
    int fingerId_ = 0;
};

// How the keys work the controls on the desktop.
struct KeyRates {
    float throttle = 0.4f; // per second that W or S moves the throttle
    float stick = 3.0f;    // per second that the arrows move the stick, and it centres once they are let go
};

// The cockpit: the on-screen throttle lever and stick, and the keys. The lever stays
// where it is left (W raises it, S lowers it); the stick sits at its pointer's offset
// from the pad's centre, push up for nose down as in an aeroplane (the up arrow
// pushes, the down arrow pulls, left and right roll), and centres when let go.
class Cockpit {
  public:
    // Reads this frame's input; either widget may be missing, or switched off.
    Controls read(const Input& input, const ImageWidget* lever, const ImageWidget* stick, float dt,
                  const KeyRates& rates = {});
    const Controls& controls() const { return controls_; }
    void setThrottle(float throttle);

  private:
    bool readLever(const Input& input, const ImageWidget* lever);
    bool readStick(const Input& input, const ImageWidget* stick);
    void readKeys(const Input& input, float dt, const KeyRates& rates, bool stickHeld);

    Controls controls_;
    RectGrip leverGrip_;
    RectGrip stickGrip_;
};

} // namespace flight
} // namespace engine
