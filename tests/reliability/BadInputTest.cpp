// Bad input in play: in every scene of scenes/, the cases of the table are played one after the
// other, and after each the game must still be working: a scene loaded, every position a number,
// normal frames running; at the end the scene must still load.
#include "app/GameRuntime.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Touch 0 and the mouse tell the same story: Began is pressed and held, Moved is held only, Ended
// is released and no longer held.
engine::InputFrame pointerAt(engine::Vec2 p, engine::TouchPhase phase) {
    engine::InputFrame frame;
    frame.touches.push_back({0, p, {0.0f, 0.0f}, phase});
    frame.mousePosition = p;
    frame.mouseHeld = phase != engine::TouchPhase::Ended;
    frame.mousePressed = phase == engine::TouchPhase::Began;
    frame.mouseReleased = phase == engine::TouchPhase::Ended;
    return frame;
}

// Press and release take a frame each, since one frame carries a single phase for the touch.
void tapAt(engine::Engine& engine, engine::Vec2 p, float dt = kFrame) {
    engine.runFrame(dt, pointerAt(p, engine::TouchPhase::Began));
    engine.runFrame(dt, pointerAt(p, engine::TouchPhase::Ended));
}

// Each finger has its own id; half of them land outside the 800 x 480 screen.
engine::InputFrame manyTouches(int count, engine::TouchPhase phase) {
    // The fixed seed is set anew on each call, so calls with the same count put each id in the
    // same place whatever the phase. By the ranges, x is on the screen for 800 of 2400 units and y
    // for 480 of 1440, so about one touch in nine is expected to land on it.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-800.0f, 1600.0f);
    std::uniform_real_distribution<float> y(-480.0f, 960.0f);
    engine::InputFrame frame;
    for (int id = 0; id < count; ++id) frame.touches.push_back({id, {x(random), y(random)}, {1.0f, -1.0f}, phase});
    return frame;
}

// One row of the table: `what` labels its failures, and `play` gets the engine with the index of
// the scene under test.
struct BadInput {
    const char* what;
    std::function<void(engine::Engine&, int scene)> play;
};

// The rows share one engine and run in this order, so whatever a case leaves behind is carried
// into the next.
const BadInput kCases[] = {
    {"taps and touches outside the screen",
     [](engine::Engine& e, int) {
         // From one unit past an edge, through the corner where both coordinates equal the screen
         // size, to a million units away.
         const engine::Vec2 outside[] = {{-1, 240}, {800, 480}, {801, 100}, {400, -1},
                                         {-50, -50}, {1e6f, 1e6f}, {-1e6f, 3e5f}};
         for (const engine::Vec2 p : outside) tapAt(e, p);
         // A drag that never touches the screen: held from x -20 to -920 in steps of 100, then
         // released at -2000.
         e.runFrame(kFrame, pointerAt({-20, -20}, engine::TouchPhase::Began));
         for (int i = 0; i < 10; ++i) e.runFrame(kFrame, pointerAt({-20.0f - 100.0f * static_cast<float>(i), 900}, engine::TouchPhase::Moved));
         e.runFrame(kFrame, pointerAt({-2000, 900}, engine::TouchPhase::Ended));
     }},
    {"five thousand touches in one frame",
     [](engine::Engine& e, int) {
         // The same 5000 ids begin, move and end, so no finger is left down for the next case.
         e.runFrame(kFrame, manyTouches(5000, engine::TouchPhase::Began));
         e.runFrame(kFrame, manyTouches(5000, engine::TouchPhase::Moved));
         e.runFrame(kFrame, manyTouches(5000, engine::TouchPhase::Ended));
     }},
    {"a screen of 1 x 1 pixels",
     [](engine::Engine& e, int) {
         e.setScreenSize(1, 1);
         for (int i = 0; i < 20; ++i) tapAt(e, {0, 0});
         // Later cases tap at (400, 240) and count on the 800 x 480 screen being back.
         e.setScreenSize(800, 480);
     }},
    {"a frame time of 0",
     [](engine::Engine& e, int) {
         for (int i = 0; i < 30; ++i) tapAt(e, {400, 240}, 0.0f);
         for (int i = 0; i < 60; ++i) e.runFrame(0.0f, {});
     }},
    {"a frame time of 1 second",
     [](engine::Engine& e, int) {
         for (int i = 0; i < 5; ++i) tapAt(e, {400, 240}, 1.0f);
         for (int i = 0; i < 5; ++i) e.runFrame(1.0f, {});
     }},
    {"a scene load requested twice in one frame",
     [](engine::Engine& e, int scene) {
         // Requested while the frame runs, as a component would; the later request wins.
         auto requested = std::make_shared<bool>(false); // the hook outlives this case
         // The hook stays registered after its first run; without the flag it would ask for two
         // more loads in every later frame.
         e.addFrameHook([&e, requested, scene] {
             if (*requested) return;
             *requested = true;
             // When the scene under test is itself scene 2, this becomes the same load requested
             // twice.
             e.requestSceneLoad(2);
             e.requestSceneLoad(scene);
         });
         e.runFrame(kFrame, {});
         EXPECT_EQ(e.sceneIndex(), scene);
         // The index was already `scene` before the requests, so only the time since the load
         // shows that a new load took place.
         EXPECT_LT(e.clock().timeSinceLevelLoad(), 1e-6) << "the scene was not loaded afresh";
         e.runFrame(kFrame, {});
     }},
};

// Gives the path of the first object with a NaN or infinite coordinate, or an empty string when
// there is none.
std::string brokenObject(engine::Scene& scene) {
    std::string broken;
    scene.forEachObject([&](engine::GameObject& o) {
        const engine::Vec3 p = o.transform().position();
        if (broken.empty() && !(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))) broken = o.path();
    });
    return broken;
}

// A failed ASSERT leaves only this helper, so the test still goes on to the next case.
void expectStillWorking(engine::Engine& e) {
    ASSERT_NE(e.scene(), nullptr) << "no scene is loaded any more";
    const std::uint64_t before = e.clock().frameCount();
    for (int i = 0; i < 30; ++i) e.runFrame(kFrame, {});
    EXPECT_EQ(e.clock().frameCount(), before + 30);
    // Asked for again because a frame can replace the scene; a pointer kept from before the loop
    // could be stale.
    ASSERT_NE(e.scene(), nullptr) << "no scene is loaded after normal frames";
    EXPECT_EQ(brokenObject(*e.scene()), "") << "a position is not a number";
}

// Every scene file, found when the test starts, so new scenes join by themselves.
std::vector<std::filesystem::path> sceneFiles() {
    app::RuntimeOptions options;
    options.dataDir = HC_SOURCE_DIR;
    std::vector<std::filesystem::path> files;
    for (const auto& [index, file] : app::GameRuntime(options).sceneFiles().sceneFiles()) files.push_back(file);
    return files;
}

class BadInputInPlay : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(BadInputInPlay, TheGameKeepsWorking) {
    app::RuntimeOptions options;
    options.dataDir = HC_SOURCE_DIR;
    options.platform = engine::Platform::Android;
    app::GameRuntime game(options);
    game.log().setCapacity(1000);
    engine::Engine& e = game.engine();
    // The first two characters of the file name are the scene index: 03-town.json gives 3. A name
    // that starts with no number makes std::stoi throw.
    const int scene = std::stoi(GetParam().filename().string().substr(0, 2));
    ASSERT_TRUE(e.loadSceneNow(scene).ok());
    for (int i = 0; i < 30; ++i) e.runFrame(kFrame, {});
    for (const BadInput& c : kCases) {
        SCOPED_TRACE(c.what);
        // An exception fails this case without ending the loop, so the state it left is still
        // checked.
        EXPECT_NO_THROW(c.play(e, scene));
        expectStillWorking(e);
    }
    EXPECT_TRUE(e.loadSceneNow(scene).ok()) << "the scene no longer loads";
}

INSTANTIATE_TEST_SUITE_P(Scenes, BadInputInPlay, ::testing::ValuesIn(sceneFiles()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& row) {
                             // GoogleTest accepts no dashes or dots in a test name, so the stem
                             // 03-town becomes scene03town.
                             std::string name;
                             for (const char c : row.param.stem().string())
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return "scene" + name;
                         });

} // namespace
