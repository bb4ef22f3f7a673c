#pragma once

namespace engine {

class ComponentRegistry;

// Colliders, rigid bodies, the character controller and wheel colliders.
void registerPhysicsComponents(ComponentRegistry& registry);

} // namespace engine
