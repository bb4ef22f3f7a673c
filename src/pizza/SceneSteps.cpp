/*
 * Wraps single changes to a scene object, such as its activity, a component's enabled state or its
 * placement, behind null checks, so callers can chain steps without testing each field. The
 * component is looked up anew on each call and no state is kept between calls. The two dialog
 * lookups return a pointer instead, which may be null.
 */
#include "pizza/SceneSteps.hpp"

#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/RigidBody.hpp"
#include "pizza/CharterScript.hpp"
#include "shell/GameDialogs.hpp"

namespace game::steps {

void show(engine::GameObject* o) {
    if (o) o->setActive(true);
}

void hide(engine::GameObject* o) {
    if (o) o->setActive(false);
}

void setWidget(engine::GameObject* o, bool on) {
    if (!o) return;
    if (auto* widget = o->getComponent<engine::ImageWidget>()) widget->on = on;
}

void setFollower(engine::GameObject* o, bool enabled) {
    if (!o) return;
    if (auto* follower = o->getComponent<CharterScript>()) follower->setEnabled(enabled);
}

void setKinematic(engine::GameObject* o, bool kinematic) {
    if (!o) return;
    if (auto* body = o->getComponent<engine::RigidBody>()) body->setKinematic(kinematic);
}

void setCamera(engine::GameObject* o, bool enabled) {
    if (!o) return;
    if (auto* camera = o->getComponent<engine::Camera>()) camera->setEnabled(enabled);
}

void crossFade(engine::GameObject* o, std::string_view clip) {
    if (!o) return;
    if (auto* player = o->getComponent<engine::AnimationPlayer>()) player->crossFade(clip);
}

// Position and rotation are copied once, so the object does not follow the marker afterwards, and
// its scale is left alone.
void placeAt(engine::GameObject* o, const engine::GameObject* marker) {
    if (!o || !marker) return;
    o->transform().setPositionAndRotation(marker->transform().position(), marker->transform().rotation());
}

GameDialogs* dialogsOn(engine::GameObject* holder) { return holder ? holder->getComponent<GameDialogs>() : nullptr; }

// When the tag search yields null, dialogsOn passes it on, so the caller must test the result
// before using it.
GameDialogs* mainCameraDialogs(engine::Scene& scene) { return dialogsOn(scene.findWithTag("MainCamera")); }

} // namespace game::steps
