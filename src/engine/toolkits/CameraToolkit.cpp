/*
 * Adds FollowCamera to a ComponentRegistry, the table SceneBuilder is given for building
 * components.
 */
#include "engine/toolkits/CameraToolkit.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "engine/toolkits/FollowCamera.hpp"

namespace engine {

void registerCameraComponents(ComponentRegistry& registry) {
    registry.add<FollowCamera>();
}

} // namespace engine
