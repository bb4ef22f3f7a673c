#include "app/DesktopComponents.hpp"

#include "app/ButtonShortcuts.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace app {

void registerDesktopComponents(engine::ComponentRegistry& registry) {
    registry.add<ButtonShortcuts>();
}

} // namespace app
