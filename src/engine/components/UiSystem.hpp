#pragma once

#include "engine/core/Scene.hpp"

namespace engine {

class UiButton;

// Routes the primary pointer to on-screen buttons: the topmost button under the
// pointer when it goes down is pressed, and clicked if the pointer comes up on it.
class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene) : scene_(scene) {}
    void frameStart() override;
    // The button a click at this point would reach (the last in scene order wins).
    UiButton* buttonAt(Vec2 screenPoint) const;

private:
    bool isLive(const UiButton& button) const;

    Scene& scene_;
    UiButton* pressed_ = nullptr;
};

} // namespace engine
