#pragma once

#include "engine/core/SceneSystem.hpp"

#include <vector>

namespace engine {

class FlightController;
class Scene;

// Runs the scene's flight controllers once per fixed step, after the physics has
// stepped, so the loads each step gets follow from the motion the last one left and
// do not depend on the frame rate.
class FlightSystem : public SceneSystem {
  public:
    static FlightSystem& of(Scene& scene);

    void add(FlightController& controller);
    void remove(FlightController& controller);
    void fixedStep(float dt) override;

  private:
    std::vector<FlightController*> controllers_;
};

} // namespace engine
