// The state hash that the determinism checks compare: equal for equal runs, and changed by the
// smallest change of a transform or a class-wide field.
#include "scenario/StateHash.hpp"

#include "app/GameRuntime.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kLevel = 3; // the first level: traffic, timers and the van

// Builds a new runtime for each call and steps it with a fixed frame time and empty input, so only
// the frame count differs between calls. The load is checked with EXPECT because gtest's ASSERT
// macros need a function that returns void.
std::unique_ptr<app::GameRuntime> levelAfter(int frames) {
    app::RuntimeOptions options;
    options.dataDir = HC_SOURCE_DIR;
    auto runtime = std::make_unique<app::GameRuntime>(options);
    EXPECT_TRUE(runtime->engine().loadSceneNow(kLevel).ok());
    for (int i = 0; i < frames; ++i) runtime->engine().runFrame(1.0f / 60.0f, {});
    return runtime;
}

std::string hashOf(app::GameRuntime& runtime) {
    return scenario::stateHash(runtime.engine(), runtime.registry());
}

TEST(StateHash, TwoFreshRunsOfTheSameFramesAgree) {
    const auto first = levelAfter(300);
    const auto second = levelAfter(300);
    EXPECT_EQ(hashOf(*first), hashOf(*second));
    EXPECT_EQ(hashOf(*first).size(), 16u);
}

TEST(StateHash, MovingOneObjectByTheSmallestStepChangesIt) {
    const auto runtime = levelAfter(10);
    const std::string before = hashOf(*runtime);
    engine::GameObject* last = nullptr;
    // Each visit overwrites the pointer, leaving the last object visited, so a hash that stopped
    // part way through the scene would be caught.
    runtime->engine().scene()->forEachObject([&](engine::GameObject& o) { last = &o; });
    ASSERT_NE(last, nullptr);
    engine::Vec3 p = last->transform().localPosition();
    // Steps to the neighbouring float, for example from 1 to about 1.00000012, which a hash of
    // rounded positions would miss.
    p.y = std::nextafter(p.y, 1e9f);
    last->transform().setLocalPosition(p);
    EXPECT_NE(hashOf(*runtime), before);
}

TEST(StateHash, AClassWideFieldCounts) {
    const auto runtime = levelAfter(0);
    const std::string before = hashOf(*runtime);
    const engine::ComponentType* type = runtime->registry().find("LevelStart");
    ASSERT_NE(type, nullptr);
    const engine::ClassFieldInfo* count = type->classField("count");
    ASSERT_NE(count, nullptr);
    const engine::Value original = count->get();
    count->set(engine::Value(std::get<double>(original) + 1));
    EXPECT_NE(hashOf(*runtime), before);
    // Putting the value back must restore the old hash, which shows that it follows the field's
    // value and not the act of writing it.
    count->set(original);
    EXPECT_EQ(hashOf(*runtime), before);
}

TEST(StateHash, TheSceneCounts) {
    const auto runtime = levelAfter(0);
    const std::string loaded = hashOf(*runtime);
    // The second hash is taken after the unload, so stateHash must also cope without a loaded
    // level.
    runtime->engine().unloadScene();
    EXPECT_NE(hashOf(*runtime), loaded);
}

} // namespace
