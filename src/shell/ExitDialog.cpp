/*
 * Gets the plug-in's class, then its instance, then has that instance create the dialog; the
 * caller receives both handles, which stay untouched on other platforms.
 */
#include "shell/ExitDialog.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/PlatformServices.hpp"

namespace game {

void createExitDialog(engine::Engine& engine, engine::JavaClass& exitClass, engine::JavaObject& exitClassObject) {
    if (engine.platform() != engine::Platform::Android) return;
    engine::JavaBridge& bridge = engine.services().javaBridge();
    exitClass = bridge.getClass("com.vantor.exitdialog.MainActivity");
    exitClassObject = bridge.callStatic(exitClass, "instance", {});
    bridge.call(exitClassObject, "CreateExitDialog", {});
}

} // namespace game
