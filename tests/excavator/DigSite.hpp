#pragma once

#include "ExcavatorWorld.hpp"

#include <vector>

namespace game {
class excavatormovement;
}

namespace game::excavatortest {

struct DigSiteOptions {
    int sceneIndex = 18;
    std::vector<int> pictimeCal = {}; // empty: the component's own default table
    int loadsAt18 =
        3; // appended at index 18 when pictimeCal is empty and the scene is 18; -1 appends nothing
    float dt = kFrame; // s per frame: the swing counts frames, the digging clip seconds
};

// An excavator level built in code: the excavator with its digging clip and upper body,
// the lever and a second tappable box seen through the tap camera, the sand objects and
// the prompt, and a vehicle switch on the main camera that hands over to a dumper.
struct DigSite {
    ExcavatorWorld world;
    excavatormovement* digger = nullptr;
    engine::Camera* tapCamera = nullptr;
    engine::GameObject* lever = nullptr;
    engine::GameObject* otherButton = nullptr; // a collider beside the lever
    engine::GameObject* body = nullptr;
    engine::GameObject* bucketSand = nullptr;
    engine::GameObject* pile = nullptr;
    engine::GameObject* prompt = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::GameObject* particles = nullptr;
    engine::GameObject* dumper = nullptr;

    explicit DigSite(const DigSiteOptions& options = {});

    void tapLever() { world.tap(*lever, *tapCamera); }
    // Taps the lever and runs frames until the load is dug and the body is at rest again.
    void digLoad();
    // Degrees the upper body has turned about its vertical axis since the scene was built.
    float bodyYaw() const;
    std::string leverFace() const;
    bool dumperDriven() const;
    float pileHeight() const;
};

} // namespace game::excavatortest
