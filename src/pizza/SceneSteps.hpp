#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

class GameDialogs;

// The small scene steps the pizza components are written in. Each takes the object a
// scene field holds and does nothing when the field is empty or the object lacks the
// component the step needs, so a missing reference skips only its own step.
namespace steps {

void show(engine::GameObject* o);
void hide(engine::GameObject* o);
// Switches the object's image widget on or off; the object itself stays active.
void setWidget(engine::GameObject* o, bool on);
// Enables or disables the object's path follower.
void setFollower(engine::GameObject* o, bool enabled);
void setKinematic(engine::GameObject* o, bool kinematic);
// Enables or disables the object's camera component (the object stays active).
void setCamera(engine::GameObject* o, bool enabled);
// A cross-fade of the object's animation player to a clip.
void crossFade(engine::GameObject* o, std::string_view clip);
// Puts `o` at the world position and rotation of `marker`.
void placeAt(engine::GameObject* o, const engine::GameObject* marker);
// The result dialogs on an object (the main camera field of a component).
GameDialogs* dialogsOn(engine::GameObject* holder);
// The result dialogs on the object tagged "MainCamera".
GameDialogs* mainCameraDialogs(engine::Scene& scene);

} // namespace steps
} // namespace game
