#pragma once

#include "engine/input/InputFrame.hpp"

#include <functional>
#include <optional>

namespace engine {

// Which pointer holds an on-screen stick: a touch, or mouse button 0, that went down
// inside the stick's base circle; it holds it for as long as it stays down, wherever
// it is dragged.
class StickGrip {
  public:
    // The holding pointer's position in this frame (screen pixels, origin bottom left),
    // taking a pointer that went down inside the circle now if none holds it yet and
    // `reachable` lets a press there through (a dialog drawn over the stick does not);
    // none when nothing holds the stick.
    std::optional<Vec2> follow(const InputFrame& input, Vec2 centre, float radius,
                               const std::function<bool(Vec2)>& reachable = {});
    void letGo() { source_ = Source::None; }

  private:
    enum class Source { None, Mouse, Touch };
    std::optional<Vec2> current(const InputFrame& input);

    Source source_ = Source::None;
    int fingerId_ = 0;
};

} // namespace engine
