#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/Schema.hpp"
#include "engine/toolkits/JoystickEvents.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace engine::testing {

// One event as a subscriber heard it, with the frame it came in.
struct Heard {
    std::uint64_t frame = 0;
    bool end = false; // a move-end; else a move
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Heard&, const Heard&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << "frame " << h.frame << (h.end ? " end " : " move ") << h.name << " (" << h.x << ", " << h.y
               << ")";
}

// Subscribes as game components do: when enabled, and lets go when disabled or destroyed.
class JoystickSpy : public Component {
    HC_COMPONENT(JoystickSpy)
  public:
    std::vector<Heard> heard;
    std::vector<Heard>* copyTo = nullptr; // also written here, to be read after the spy is gone

    void onEnable() override {
        subscription_ =
            JoystickEvents::of(scene()).subscribe([this](const JoystickMove& e) { note(false, e); },
                                                  [this](const JoystickMove& e) { note(true, e); });
    }
    void onDisable() override { subscription_.reset(); }
    void onDestroy() override { subscription_.reset(); }

  private:
    void note(bool end, const JoystickMove& e) {
        heard.push_back({engine().clock().frameCount(), end, e.joystickName, e.x, e.y});
        if (copyTo) copyTo->push_back(heard.back());
    }
    JoystickSubscription subscription_;
};
inline void JoystickSpy::describe(Schema<JoystickSpy>&) {}

} // namespace engine::testing
