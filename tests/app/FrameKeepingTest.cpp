// The frame a run keeps up to date from one frame to the next is the frame listed afresh from the
// scene, over real plays: walking, driving, traffic, camera switches, dialogs, flights and scene
// loads, every frame.

#include "app/HeadlessPresenter.hpp"
#include "scenario/EngineScenarioHost.hpp"
#include "scenario/ScenarioRunner.hpp"
#include "support/FrameDifference.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace app {
namespace {

// Plays as a run does and lists every frame afresh beside the kept one.
class ComparingPresenter final : public engine::FramePresenter {
  public:
    void present(engine::Scene& scene) override {
        played_.present(scene);
        ++frames_;
        engine::render::FrameBuilder fresh;
        const std::string difference = support::firstDifference(played_.frame(), fresh.build(scene));
        if (!difference.empty() && firstDifference_.empty())
            firstDifference_ = "scene " + std::to_string(scene.index()) + ", frame " +
                               std::to_string(frames_) + ": " + difference;
        faded_ += static_cast<int>(std::count_if(played_.frame().meshes.begin(), played_.frame().meshes.end(),
                                                 [](const engine::render::MeshDraw& m) { return m.faded; }));
    }

    int frames_ = 0;
    int faded_ = 0; // faded meshes over every frame: the plays do put things on a sight line
    std::string firstDifference_;

  private:
    HeadlessPresenter played_;
};

TEST(FrameKeepingTest, TheKeptFrameIsTheFrameListedAfresh) {
    const std::string dir = std::string(HC_SOURCE_DIR) + "/tests/scenarios/";
    // The busiest pizza level to a win, a pedestrian hit, a flight over the countryside, the
    // excavator mission and the cameras' switch, from the menus on.
    const std::vector<std::string> plays = {
        dir + "pizza/level10-win.scenario",
        dir + "pizza/level03-pedestrian.scenario",
        dir + "horses/level13-landing-win.scenario",
        dir + "excavator/mission-win.scenario",
        dir + "driving/truck-drive.scenario",
        dir + "shell/menu.scenario",
        dir + "shell/pause.scenario",
    };
    int faded = 0;
    for (const std::string& play : plays) {
        ComparingPresenter presenter;
        std::ostringstream out;
        const int status = scenario::runScenarioFiles(
            {play}, [&] { return std::make_unique<scenario::EngineScenarioHost>(HC_SOURCE_DIR, &presenter); },
            out);
        EXPECT_EQ(status, scenario::AllHeld) << play << "\n" << out.str();
        EXPECT_GT(presenter.frames_, 20) << play;
        EXPECT_EQ(presenter.firstDifference_, "") << play;
        faded += presenter.faded_;
    }
    EXPECT_GT(faded, 0) << "nothing ever stood on a sight line: the fading went untested";
}

} // namespace
} // namespace app
