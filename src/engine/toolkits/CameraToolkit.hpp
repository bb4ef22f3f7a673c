#pragma once

namespace engine {

class ComponentRegistry;

// The camera toolkit's component classes: FollowCamera.
void registerCameraComponents(ComponentRegistry& registry);

} // namespace engine
