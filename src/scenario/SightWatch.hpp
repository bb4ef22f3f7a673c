#pragma once

#include "scenario/HostTypes.hpp"

namespace engine {
class Scene;
struct SightLine;
} // namespace engine

namespace scenario {

// Whether a collider other than the target's own stands on a following camera's line to it.
bool sightBlocked(engine::Scene& scene, const engine::SightLine& line);

// Watches, frame by frame, the lines that the drawing following cameras keep to their targets, and
// keeps count of the frames in which level geometry stood on one.
class SightWatch {
  public:
    void reset() { *this = SightWatch(); }
    // After a frame of `seconds` in `scene`.
    void afterFrame(engine::Scene& scene, double seconds);
    const SightRecord& record() const { return record_; }

  private:
    SightRecord record_;
    const engine::Scene* scene_ = nullptr; // a run of blocked frames ends with its scene
    double elapsed_ = 0;                   // seconds since reset
    double run_ = 0;                       // seconds of the run of blocked frames going on
    double runFrom_ = 0;
};

} // namespace scenario
