/*
 * Casts a ray from a camera through the pointer and compares the first object hit with a given
 * button. The static tests forward to one shared instance, which start creates.
 */
#include "shell/Mybutton.hpp"

#include "engine/components/Camera.hpp"
#include "engine/core/Engine.hpp"

namespace game {

std::shared_ptr<Mybutton> Mybutton::mybutton;

void Mybutton::describe(engine::Schema<Mybutton>& s) {
    s.onAppStart([] { mybutton.reset(); });
}

// Each start replaces the shared instance, so its stored ray and hit begin afresh.
void Mybutton::start() { mybutton = std::make_shared<Mybutton>(); }

bool Mybutton::HitChecker(engine::Scene& scene, engine::GameObject* button) {
    return mybutton && mybutton->Basichit(scene, button);
}

bool Mybutton::HitChecker(engine::Scene& scene, engine::GameObject* button, engine::Camera* hcamera) {
    return mybutton && mybutton->Basichit(scene, button, hcamera);
}

bool Mybutton::Basichit(engine::Scene& scene, engine::GameObject* button) {
    return Basichit(scene, button, engine::Camera::main(scene));
}

bool Mybutton::Basichit(engine::Scene& scene, engine::GameObject* button, engine::Camera* hcamera) {
    if (!hcamera) return false;
    ray = hcamera->screenPointToRay(scene.engine().input().mousePosition());
    // Cleared so that a miss leaves no object from the previous test.
    hit = {};
    return engine::raycast(scene, ray, hit) && hit.gameObject() == button;
}

} // namespace game
