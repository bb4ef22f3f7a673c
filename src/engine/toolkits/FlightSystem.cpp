/*
 * Keeps a list of flight controllers for a scene and flies each one in every fixed step, in the
 * order they were added. The list holds plain pointers and owns nothing, so a controller has to be
 * removed before it is destroyed.
 */
#include "engine/toolkits/FlightSystem.hpp"

#include "engine/core/Scene.hpp"
#include "engine/toolkits/FlightController.hpp"

#include <algorithm>
#include <memory>

namespace engine {

FlightSystem& FlightSystem::of(Scene& scene) {
    if (auto* system = scene.system<FlightSystem>()) return *system;
    auto made = std::make_unique<FlightSystem>();
    FlightSystem& system = *made;
    scene.addSystem(std::move(made));
    return system;
}

void FlightSystem::add(FlightController& controller) {
    // A second add of the same controller changes nothing, so it flies once per step.
    if (std::find(controllers_.begin(), controllers_.end(), &controller) == controllers_.end())
        controllers_.push_back(&controller);
}

void FlightSystem::remove(FlightController& controller) {
    std::erase(controllers_, &controller);
}

void FlightSystem::fixedStep(float) {
    // A copy: flying may hide an object, and a controller may leave the list meanwhile.
    const std::vector<FlightController*> flying = controllers_;
    for (FlightController* c : flying)
        if (std::find(controllers_.begin(), controllers_.end(), c) != controllers_.end()) c->fly();
}

} // namespace engine
