#pragma once

#include "GameWorld.hpp"

// Pizza scenes name their objects by tag and switch them on and off more than they place them.
namespace game::testing {

using PizzaWorld = GameWorld;

engine::GameObject& object(engine::Scene& scene, const std::string& name, const std::string& tag = "Untagged",
                           bool active = true, engine::GameObject* parent = nullptr);
// An object with a box collider (a trigger when told).
engine::GameObject& box(engine::Scene& scene, const std::string& name, const std::string& tag = "Untagged",
                        bool active = true, bool trigger = false);

} // namespace game::testing
