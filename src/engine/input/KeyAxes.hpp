#pragma once

#include <map>
#include <string>

namespace engine {

// Axes that keys hold: each glides toward the direction its keys point (-1, 0 or 1)
// rather than jumping, and snaps through zero when the direction reverses, so a tap
// steers a little and a hold steers fully. Which keys point where is the caller's.
class KeyAxes {
  public:
    static constexpr float kSensitivity = 3.0f; // rise toward a pressed direction (units per second)
    static constexpr float kGravity = 3.0f;     // fall back to 0 once released (units per second)

    // Moves each named axis on by `dt` seconds toward its target.
    void update(const std::map<std::string, float, std::less<>>& targets, float dt);
    void reset() { values_.clear(); }
    // The axes moved so far, -1..1.
    const std::map<std::string, float, std::less<>>& values() const { return values_; }
    float value(const std::string& axis) const;

  private:
    std::map<std::string, float, std::less<>> values_;
};

} // namespace engine
