/*
 * Measures how long level geometry hides the target of a following camera. Once a frame,
 * afterFrame tests the current sight lines with sightBlocked and extends or ends the running
 * stretch of blocked frames, from which the record keeps the longest.
 */
#include "scenario/SightWatch.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Raycast.hpp"

namespace scenario {
namespace {

// Thin enough to be a line; a sphere cast because it passes over the target's own colliders.
constexpr float kLineRadius = 0.02f;

} // namespace

bool sightBlocked(engine::Scene& scene, const engine::SightLine& line) {
    const engine::Vec3 toCamera = line.from - line.to;
    const float length = glm::length(toCamera);
    // A line this short has no room for an obstacle, and returning here also avoids dividing by a
    // zero length below.
    if (length < kLineRadius) return false;
    engine::RaycastHit hit;
    return engine::sphereCast(scene, line.to, kLineRadius, toCamera / length, hit, length, line.target);
}

void SightWatch::afterFrame(engine::Scene& scene, double seconds) {
    if (&scene != scene_) run_ = 0;
    scene_ = &scene;
    bool followed = false;
    bool blocked = false;
    scene.sightLines().forEachCurrent(scene.engine().clock().frameCount(),
                                      [&](const engine::SightLine& line) {
                                          if (!line.camera->isActiveAndEnabled()) return;
                                          followed = true;
                                          blocked = blocked || sightBlocked(scene, line);
                                      });
    if (followed) ++record_.followedFrames;
    if (blocked) {
        ++record_.blockedFrames;
        // elapsed_ does not yet include this frame, so the run starts where the frame began. With
        // frames of 0.5 s and the third and fourth blocked, the record becomes 1.0 s from 1.0 s.
        if (run_ == 0) runFrom_ = elapsed_;
        run_ += seconds;
        // Of two equally long runs the earlier one is kept.
        if (run_ > record_.longestBlocked) {
            record_.longestBlocked = run_;
            record_.longestFrom = runFrom_;
        }
    } else {
        // A frame without any followed line ends the run too.
        run_ = 0;
    }
    elapsed_ += seconds;
}

} // namespace scenario
