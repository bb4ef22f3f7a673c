#pragma once

namespace engine {

// A per-scene service run by the frame loop, such as the physics world or the UI.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After input is sampled and before physics: routes pointer input (UI clicks).
    virtual void frameStart() {}
    // One fixed step of 0.02 s of game time; contact reports are delivered inside it.
    virtual void fixedStep(float) {}
    // After the frame's fixed steps (also in a frame too short for one), before the updates.
    virtual void afterFixedSteps() {}
};

} // namespace engine
