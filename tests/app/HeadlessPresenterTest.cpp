// Frames without a window still build the draw list and mirror the sound: the game runtime shows
// every frame to its headless presenter, so a scenario fails when either of them throws.

#include "app/GameRuntime.hpp"
#include "engine/assets/Catalog.hpp"
#include "scenario/EngineScenarioHost.hpp"
#include "scenario/ScenarioRunner.hpp"
#include "support/GameData.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;

// Scene 0 of the test's data folder: a camera, a box, a sign showing a star and a speaker that
// sounds the horn when it starts.
class HeadlessPresenterTest : public ::testing::Test {
  protected:
    HeadlessPresenterTest() {
        support::makeGameData(dir, {{"tests/scenes/headless-presenter.json", "00-headless-presenter.json"}});
    }

    support::TempDir dir;
};

TEST_F(HeadlessPresenterTest, EveryFrameIsBuiltAndItsSoundMirrored) {
    RuntimeOptions options;
    options.dataDir = dir.path();
    GameRuntime runtime(options);
    ASSERT_TRUE(runtime.engine().loadSceneNow(0));
    runtime.engine().runFrame(1.0f / 60.0f, {});
    const engine::render::FrameScene& frame = runtime.headlessPresenter().frame();
    EXPECT_EQ(frame.cameras.size(), 1u);
    EXPECT_EQ(frame.meshes.size(), 1u);
    ASSERT_EQ(frame.sprites.size(), 1u);
    EXPECT_EQ(frame.sprites[0].image, "star");
    EXPECT_EQ(runtime.headlessPresenter().sound().counts().starts, 1u);
}

// A host whose game holds a picture and a sound that cannot be made: only the frame scene asks for
// the picture (a sprite's shape), only the sound mirror for a clip no source plays.
class BrokenContentHost : public scenario::EngineScenarioHost {
  public:
    using EngineScenarioHost::EngineScenarioHost;

    scenario::HostStatus reset() override {
        scenario::HostStatus status = EngineScenarioHost::reset();
        if (GameRuntime* game = runtime()) {
            engine::assets::Catalog& catalog = game->engine().assets();
            catalog.add(engine::assets::Makers<engine::assets::Image>{
                {"broken",
                 []() -> engine::assets::Image { throw std::runtime_error("the broken picture"); }}});
            catalog.add(engine::assets::Makers<engine::assets::Sound>{
                {"broken", []() -> engine::assets::Sound { throw std::runtime_error("the broken sound"); }}});
        }
        return status;
    }
};

TEST_F(HeadlessPresenterTest, AScenarioFailsWhenTheFrameSceneOrTheSoundMirrorThrows) {
    struct Case {
        const char* what;
        const char* line; // the change in the scene; none for a scenario that holds
        int status;
        const char* reported;
    };
    const Case cases[] = {
        {"nothing broken", "", scenario::AllHeld, "1 passed, 0 failed"},
        {"the frame scene", "set sign SpriteRenderer.sprite \"broken\"", scenario::SomeFailed,
         "the broken picture"},
        {"the sound mirror", "set speaker AudioSource.clip \"broken\"", scenario::SomeFailed,
         "the broken sound"},
    };
    int files = 0;
    for (const Case& c : cases) {
        const fs::path file = dir / ("case" + std::to_string(++files) + ".scenario");
        support::writeText(file, std::string("load 0\nrun 0.1\nexpect sprite sign star\n") + c.line +
                                     "\nrun 0.1\n");
        std::ostringstream out;
        const int status = scenario::runScenarioFiles(
            {file.string()}, [this] { return std::make_unique<BrokenContentHost>(dir.path()); }, out);
        EXPECT_EQ(status, c.status) << c.what << "\n" << out.str();
        EXPECT_NE(out.str().find(c.reported), std::string::npos) << c.what << "\n" << out.str();
    }
}

} // namespace
} // namespace app
