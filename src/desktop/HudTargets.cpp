#include "desktop/HudTargets.hpp"

#include "driving/CarController.hpp"
#include "driving/TargetPod.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/toolkits/PadVehicle.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"
#include "shell/TimeController.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace desktop::hud {
namespace {

bool moves(const engine::GameObject& vehicle) {
    const auto* body = vehicle.getComponent<engine::RigidBody>();
    return body && !body->isKinematic();
}

bool padShown(const engine::GameObject* pad) {
    if (!pad || !pad->activeInHierarchy()) return false;
    const auto* widget = pad->getComponent<engine::ImageWidget>();
    return !widget || (widget->enabled() && widget->on);
}

bool namesAnArrow(const std::string& field) {
    std::string lower(field);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // A pointing arrow's "arrowTarget" is its goal, not an arrow.
    return lower.find("arrow") != std::string::npos && lower.find("target") == std::string::npos;
}

// Every guide arrow on show, each once.
std::vector<engine::GameObject*> arrowsShown(engine::Scene& scene) {
    std::vector<engine::GameObject*> arrows;
    const auto add = [&arrows](engine::GameObject* o) {
        if (o && o->activeInHierarchy() && std::find(arrows.begin(), arrows.end(), o) == arrows.end())
            arrows.push_back(o);
    };
    for (engine::Component* c : scene.componentsInOrder()) {
        if (auto* pod = dynamic_cast<game::TargetPod*>(c); pod && pod->arrowTarget) add(&pod->gameObject());
        for (const engine::FieldInfo& f : c->type().fields)
            if (f.kind == engine::FieldKind::Object && namesAnArrow(f.name))
                add(engine::ValueTraits<engine::GameObject*>::from(f.get(*c)));
    }
    return arrows;
}

float groundDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

} // namespace

engine::GameObject* drivenVehicle(engine::Scene& scene) {
    for (engine::Component* c : scene.componentsInOrder()) {
        if (!c->isActiveAndEnabled() || !moves(c->gameObject())) continue;
        if (auto* v = dynamic_cast<engine::PadVehicle*>(c); v && padShown(v->race)) return &c->gameObject();
        if (auto* car = dynamic_cast<game::CarController*>(c); car && padShown(car->GasPad))
            return &c->gameObject();
    }
    return nullptr;
}

engine::GameObject* player(engine::Scene& scene) {
    if (engine::GameObject* vehicle = drivenVehicle(scene)) return vehicle;
    for (engine::Component* c : scene.componentsInOrder()) {
        auto* joystick = dynamic_cast<engine::VirtualJoystick*>(c);
        if (joystick && joystick->isActiveAndEnabled() && joystick->character)
            return &joystick->character->gameObject();
    }
    return nullptr;
}

std::optional<Goal> currentGoal(engine::Scene& scene, const engine::GameObject& player) {
    const engine::Vec3 from = player.transform().position();
    std::optional<Goal> best;
    bool bestPoints = false;
    for (engine::GameObject* arrow : arrowsShown(scene)) {
        const auto* pod = arrow->getComponent<game::TargetPod>();
        const bool points = pod && pod->isActiveAndEnabled() && pod->arrowTarget;
        const Goal goal{arrow,
                        points ? pod->arrowTarget->transform().position() : arrow->transform().position()};
        const bool nearer =
            best && groundDistance(from, goal.position) < groundDistance(from, best->position);
        if (!best || (points && !bestPoints) || (points == bestPoints && nearer)) {
            best = goal;
            bestPoints = points;
        }
    }
    return best;
}

engine::Camera* viewingCamera(engine::Scene& scene, int layer) {
    engine::Camera* top = nullptr;
    for (engine::Component* c : scene.componentsInOrder()) {
        auto* camera = dynamic_cast<engine::Camera*>(c);
        if (!camera || !camera->isActiveAndEnabled() || ((camera->cullingMask >> layer) & 1) == 0) continue;
        if (!top || camera->depth >= top->depth) top = camera;
    }
    return top;
}

bool playSuspended() {
    return game::TimeController::isGamePaused || game::TimeController::isTimeOver;
}

} // namespace desktop::hud
