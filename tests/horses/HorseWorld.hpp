#pragma once

#include "GameWorld.hpp"

// Horse-level scenes in a fresh run of the app whose adverts never fill (so every end
// dialog logs one line).
namespace game::horsetest {

using testing::add;
using testing::kFrame;

inline constexpr const char* kEndDialogLine = "Interstitial is not ready yet"; // logged by every end dialog

struct HorseWorld : testing::GameWorld {
    HorseWorld();
    engine::GameObject& find(const std::string& path);
    long endDialogs() const { return logCount(kEndDialogLine); }
};

engine::GameObject& object(engine::Scene& scene, const std::string& name, bool active = true,
                           engine::GameObject* parent = nullptr);
// An object with a box collider of edge `size` at `position`.
engine::GameObject& box(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                        float size = 1.0f, const std::string& tag = "Untagged", bool trigger = false);
// The object tagged "MainCamera" with the result dialogs, whose "success" and "failed"
// dialogs are hidden children.
engine::GameObject& mainCamera(engine::Scene& scene);

} // namespace game::horsetest
