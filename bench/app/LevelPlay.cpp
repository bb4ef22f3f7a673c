/*
 * Brings a level to running play and can crowd its town. Construction builds the runtime first,
 * since restart() loads the scene through it and then feeds frames with a Return press and its
 * release. multiplyTraffic() works on a scene already loaded, and runs one frame of it even when
 * no copies are asked for.
 */
#include "LevelPlay.hpp"

#include "pizza/CharterScript.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace app::bench {

LevelPlay::LevelPlay(int scene) : scene_(scene) {
    RuntimeOptions options;
    options.dataDir = HC_SOURCE_DIR;
    options.screenWidth = 1280;
    options.screenHeight = 768;
    runtime_ = std::make_unique<GameRuntime>(options);
    restart();
}

void LevelPlay::restart() {
    const engine::Status loaded = runtime_->engine().loadSceneNow(scene_);
    if (!loaded) throw std::runtime_error("scene " + std::to_string(scene_) + ": " + loaded.message());
    frames(30);
    engine::InputFrame start;
    start.keysPressed = {"return"};
    start.keysHeld = {"return"};
    frame(start);
    engine::InputFrame release;
    release.keysReleased = {"return"};
    frame(release);
    frames(60);
}

void multiplyTraffic(engine::Scene& scene, int copies) {
    // Each copy with the index of the marker after its own, held until the frame below has run.
    std::vector<std::pair<game::CharterScript*, int>> placed;
    for (const char* group : {"Town/Traffic", "Town/Walkers"}) {
        engine::GameObject* parent = scene.find(group);
        if (!parent) throw std::runtime_error(std::string("the level has no ") + group);
        std::vector<engine::GameObject*> originals;
        for (engine::Transform* child : parent->transform().children())
            originals.push_back(&child->gameObject());
        for (engine::GameObject* original : originals) {
            auto* follower = original->getComponent<game::CharterScript>();
            // An empty route is skipped, which also keeps the modulo below from dividing by zero.
            if (!follower || follower->Targets.empty()) continue;
            const int markers = static_cast<int>(follower->Targets.size());
            for (int c = 1; c <= copies; ++c) {
                // Spaces the copies evenly and leaves marker 0 out when there are enough markers:
                // 10 markers and 3 copies give 2, 5 and 7, heading next for 3, 6 and 8.
                const int marker = c * markers / (copies + 1);
                engine::GameObject& copy =
                    scene.instantiate(*original, follower->Targets[static_cast<std::size_t>(marker)]->transform().position(),
                                      original->transform().rotation());
                placed.emplace_back(copy.getComponent<game::CharterScript>(), (marker + 1) % markers);
            }
        }
    }
    // A copy starts its route at the first marker; once started it is sent on from where it stands.
    scene.engine().runFrame(kFrameTime, {});
    for (auto [follower, next] : placed)
        follower->counter = next;
}

} // namespace app::bench
