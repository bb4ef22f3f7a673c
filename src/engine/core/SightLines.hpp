#pragma once

#include "engine/core/Math.hpp"

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The line a following camera keeps to what it follows, from the camera to the point it looks at.
// Cameras set theirs anew every frame they are placed; what stands on the line of a camera that draws
// is shown faded, and play tests check that level geometry never stays on it for long.
struct SightLine {
    const Component* camera = nullptr;  // the camera component the line starts at
    const GameObject* target = nullptr; // followed: it and its children never block the line
    Vec3 from{0.0f};                    // world, the camera
    Vec3 to{0.0f};                      // world, the point kept in view
    std::uint64_t frame = 0;            // the clock's frame it was set in
};

class SightLines {
public:
    void set(const SightLine& line);
    // Lines set in this frame; older ones belong to cameras that are no longer placed (and whose
    // components may be gone).
    template <class F> void forEachCurrent(std::uint64_t frame, F&& visit) const {
        for (const SightLine& line : lines_)
            if (line.frame == frame) visit(line);
    }

private:
    std::vector<SightLine> lines_; // one per camera
};

} // namespace engine
