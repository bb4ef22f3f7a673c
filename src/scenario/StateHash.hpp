#pragma once

#include "engine/core/Engine.hpp"
#include "engine/scene/ComponentRegistry.hpp"

#include <string>

namespace scenario {

// A hash of the game's state for telling two runs apart: the scene index, every object's name,
// own active flag and local transform in scene order, and every class-wide field of every
// registered class. Numbers are hashed by their exact bits, so any drift shows. 16 hex digits.
std::string stateHash(engine::Engine& engine, const engine::ComponentRegistry& registry);

} // namespace scenario
