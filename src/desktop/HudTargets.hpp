#pragma once

#include "engine/core/Math.hpp"

#include <optional>

namespace engine {
class Camera;
class GameObject;
class Scene;
} // namespace engine

// What the HUD help shows, read from the game's own state each frame: it decides
// nothing for the game.
namespace desktop::hud {

// The vehicle the player drives now: its pads are on the screen and its body moves
// (the pad vehicle, the car controller's vehicle or the aeroplane); none on foot.
engine::GameObject* drivenVehicle(engine::Scene& scene);
// Whom the player moves now: the driven vehicle, else the character the walking
// joystick on the screen moves.
engine::GameObject* player(engine::Scene& scene);
struct Goal {
    engine::GameObject* arrow; // the guide arrow shown for it
    engine::Vec3 position;     // where the goal is
};
// The goal of a guide arrow shown now. Guide arrows are the objects the game's
// components hold in fields named for arrows ("arrow_counter", "arrowcar", "arrow1")
// and every pointing arrow (TargetPod): a pointing arrow rides with the player and its
// goal is what it points at; any other arrow floats over its goal. A pointing arrow
// comes first, as it guides the drive under way; among arrows of a kind the goal
// nearest to `player` counts.
std::optional<Goal> currentGoal(engine::Scene& scene, const engine::GameObject& player);
// The camera whose picture of `layer` is on top now: the latest drawn among the
// cameras that see that layer.
engine::Camera* viewingCamera(engine::Scene& scene, int layer);
// A dialog is up or the level's time is over.
bool playSuspended();
// The level's countdown runs (the mission dialog is closed) and play is not suspended.
bool playUnderWay(engine::Scene& scene);

} // namespace desktop::hud
