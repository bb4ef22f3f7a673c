#pragma once

#include "engine/platform/JavaBridge.hpp"

namespace engine {
class Engine;
}

namespace game {

// The exit dialog of the Android plug-in, created by the level timer and the level
// selection. Elsewhere there is no plug-in and nothing is called.
void createExitDialog(engine::Engine& engine, engine::JavaClass& exitClass, engine::JavaObject& exitClassObject);

} // namespace game
