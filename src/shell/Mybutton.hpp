#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"

#include <memory>

namespace engine {
class Camera;
}

namespace game {

// Tells whether the pointer ray from a camera hits a given object. The class-wide
// tests keep their last ray and hit in one shared, unattached instance.
class Mybutton : public engine::Component {
    HC_COMPONENT(Mybutton)
public:
    engine::Ray ray;         // the last ray tested
    engine::RaycastHit hit;  // what it hit first

    // Set when a Mybutton component starts; empty at app start.
    static std::shared_ptr<Mybutton> mybutton;

    // Whether the ray from the main camera through the pointer hits a collider of
    // `button` first. Ignores whether the pointer is down; false before any Mybutton
    // component has started, and without an enabled main camera.
    static bool HitChecker(engine::Scene& scene, engine::GameObject* button);
    // The same through `hcamera`.
    static bool HitChecker(engine::Scene& scene, engine::GameObject* button, engine::Camera* hcamera);

    bool Basichit(engine::Scene& scene, engine::GameObject* button);
    bool Basichit(engine::Scene& scene, engine::GameObject* button, engine::Camera* hcamera);

    void start() override;
};

} // namespace game
