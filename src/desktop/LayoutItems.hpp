#pragma once

#include "engine/gui/ScreenItems.hpp"

#include <optional>

// The screen census with what only the game can tell: whom the player moves and the guide
// arrow shown now, where the camera drawing them shows them.
namespace desktop {

std::vector<engine::gui::ScreenItem> layoutItems(engine::Scene& scene, const engine::AdService& ads);

// Where the camera drawing them shows whom the player moves: the solid colliders of their body
// and of what rides with it. None when they are out of sight.
std::optional<engine::Rect> playerOnScreen(engine::Scene& scene, engine::GameObject& player);
// Where the camera drawing it shows a guide arrow: what is drawn of it.
std::optional<engine::Rect> arrowDrawnOnScreen(engine::Scene& scene, engine::GameObject& arrow);

} // namespace desktop
