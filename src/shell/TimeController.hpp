#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"
#include "engine/platform/JavaBridge.hpp"

#include <vector>

namespace engine {
class Camera;
class TextLabel;
} // namespace engine

namespace game {

// The countdown of a level, the pause button and the back key. The scene holds it
// disabled; the level start enables it, and its set-up then starts the countdown.
class TimeController : public engine::Component {
    HC_COMPONENT(TimeController)
public:
    engine::TextLabel* timeTM = nullptr; // shows the whole seconds left
    // Time limit in seconds for each scene index; fixed, not set by scenes.
    std::vector<int> timeToCompleteLevels{500, 180, 120, 150, 150, 200, 150, 200, 150, 150, 150, 150,
                                          200, 400, 400, 300, 350, 100, 180, 180, 180, 180, 180};
    static float timeToCompleteLevel; // seconds left in the current level
    static bool isTimeOver;           // the time has run out
    static bool isGamePaused;         // play is suspended; the countdown stops
    engine::GameObject* buttonPaused = nullptr; // the on-screen pause button (has a collider)
    engine::Camera* cam = nullptr;              // camera through which the pause button is hit-tested
    engine::RaycastHit hit;                     // the last pause-button test
    engine::Ray ray;
    engine::JavaClass exitClass;         // the exit-dialog plug-in (Android only)
    engine::JavaObject exitClassObject;

    void start() override;
    void update() override;
};

} // namespace game
