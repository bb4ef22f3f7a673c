#pragma once

#include "engine/assets/Clip.hpp"
#include "engine/assets/Rig.hpp"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine::assets {

// sin and cos of a phase given in turns, so that gait code reads in fractions of a stride.
float sinTurns(float turns);
float cosTurns(float turns);
// A bump that is 0 except while cos(turns) > 0, peaking at 1: a limb's lift during its swing.
float liftTurns(float turns);

// Builds a clip on a rig: each track states the offset from the joint's rest pose, so clips stay in step
// with the rig's table and a zero offset means the rest pose.
class ClipBuilder {
  public:
    using Offset = std::function<glm::vec3(float phase)>; // phase in turns: 0 at the start, 1 at the end

    ClipBuilder(std::string name, float length, bool loop, std::span<const rig::Joint> joints);

    // A smooth motion sampled at `keys` even steps (a key at 0 and at the length, so a periodic offset
    // loops).
    ClipBuilder& rotate(std::string_view path, const Offset& degrees, int keys = 16);
    ClipBuilder& move(std::string_view path, const Offset& metres, int keys = 16);
    // A posed motion: offsets at given times in seconds.
    ClipBuilder& rotateKeys(std::string_view path, std::initializer_list<Keyframe> degrees);
    // A pose kept through the whole clip.
    ClipBuilder& hold(std::string_view path, glm::vec3 degrees);
    // Holds at rest every joint no track turns yet: a cross-fade into this clip then leaves no limb
    // where the last clip put it.
    ClipBuilder& restOthers();
    ClipBuilder& moveKeys(std::string_view path, std::initializer_list<Keyframe> metres);

    Clip build() &&;

  private:
    const rig::Joint& joint(std::string_view path) const;
    ClipBuilder& sampled(std::string_view path, Property property, glm::vec3 rest, const Offset& offset,
                         int keys);
    ClipBuilder& keyed(std::string_view path, Property property, glm::vec3 rest,
                       std::initializer_list<Keyframe> keys);

    Clip clip_;
    std::span<const rig::Joint> joints_;
};

} // namespace engine::assets
