/*
 * Takes its schema from describeSensor and adds one log line when the component awakes.
 */
#include "driving/frontRaycast.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"

namespace game {

void frontRaycast::describe(engine::Schema<frontRaycast>& s) {
    describeSensor(s);
}

void frontRaycast::awake() {
    engine().log().write("ho gay.....");
}

} // namespace game
