#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"
#include "engine/platform/JavaBridge.hpp"

#include <vector>

namespace game {

// The level selection: opens as many level buttons as the stored progress allows,
// starts the level of a clicked button, clicks on every tap that hits something.
class LevelSelection : public engine::Component {
    HC_COMPONENT(LevelSelection)
public:
    static constexpr int kLevelButtons = 15; // button0 .. button14

    engine::GameObject* loading = nullptr;      // loading indicator, shown when a level starts
    engine::RaycastHit hit;                     // the last tap test
    std::vector<engine::GameObject*> levels;    // level buttons in level order; each has a UiButton, its first child is its lock icon
    engine::GameObject* lockicon = nullptr;     // the lock icon hidden last
    int levelOpen = 0;                          // number of unlocked levels
    engine::AudioClip bsound;                   // click sound
    engine::JavaClass exitClass;                // the exit-dialog plug-in (Android only)
    engine::JavaObject exitClassObject;

    void awake() override;
    void start() override;
    void update() override;

    // buttonN: shows the loading indicator and loads level N + 1 (scene N + 3).
    template <int N> void button();
    void backbuttton();
};

} // namespace game
