#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// The "Horizontal" and "Vertical" axes from the arrow keys and A-D / W-S. An axis
// glides toward the keys' direction rather than jumping, and snaps through zero when
// the direction reverses, so a tap steers a little and a hold steers fully.
class KeyAxes {
  public:
    static constexpr float kSensitivity = 3.0f; // rise toward a pressed direction (units per second)
    static constexpr float kGravity = 3.0f;     // fall back to 0 once released (units per second)

    // Moves the axes on by `dt` seconds with these keys held (engine key names).
    void update(const std::vector<std::string>& keysHeld, float dt);
    void reset() { values_.clear(); }
    // Both axes, -1..1.
    const std::map<std::string, float, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, float, std::less<>> values_{{"Horizontal", 0.0f}, {"Vertical", 0.0f}};
};

} // namespace engine
