/*
 * Loads test scenes from files and supplies the floor and mouse input that driving tests share.
 * loadFile swaps the engine's scene source for a file-reading one during a single load.
 */
#include "DrivingWorld.hpp"

#include "engine/scene/SceneLoader.hpp"

#include <stdexcept>

namespace game::testing {

void DrivingWorld::loadFile(const std::string& name, int index) {
    const std::string root = HC_SOURCE_DIR;
    // root and name are captured by value because the function stays in fileSource after this call
    // returns.
    fileSource.make = [this, root, name](engine::Engine& e, int i) {
        engine::SceneFiles files(root + "/scenes", registry);
        return files.buildFile(e, root + "/tests/driving/scenes/" + name, i);
    };
    engine.setSceneSource(&fileSource);
    const engine::Status loaded = engine.loadSceneNow(index);
    // Restored before the status is checked, so a failed load leaves the usual source in place
    // too.
    engine.setSceneSource(&source);
    if (!loaded) throw std::runtime_error("test scene " + name + " failed to load: " + loaded.message());
}

engine::GameObject& ground(engine::Scene& scene) {
    return box(scene, "Ground", {0, -0.5f, 0}, {4000, 1, 4000});
}

engine::InputFrame mouse(const Mouse& m) {
    engine::InputFrame f;
    f.mousePosition = m.at;
    f.mouseHeld = m.held;
    f.mouseReleased = m.released;
    f.mousePressed = m.pressed;
    return f;
}

} // namespace game::testing
