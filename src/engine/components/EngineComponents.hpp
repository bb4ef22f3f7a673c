#pragma once

namespace engine {

class ComponentRegistry;

// Cameras, labels, sprites, meshes, animation, sound and the UI widgets.
void registerEngineComponents(ComponentRegistry& registry);

} // namespace engine
