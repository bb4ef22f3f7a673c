// The line-of-sight check over a real level: a wall put between the courier and a camera that does
// not keep clear of it fails the check; the follow camera keeps its line past the same wall.

#include "scenario/EngineScenarioHost.hpp"
#include "scenario/ScenarioRunner.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace scenario {
namespace {

namespace fs = std::filesystem;

// Level 1 just started: the courier stands at (19, 0, 8.4) facing +z, the main camera behind him.
// The wall goes up between them.
constexpr const char* kWallBehindHim = R"(load 3
run 1
tap controllers/MD/LSB via "controllers/UI Camera"
run 0.2
CLEARANCE
spawn Wall box 6 4 0.3 at 19 2 4.5
run 0.5
expect scene 3
)";

class SightCheckTest : public ::testing::Test {
  protected:
    int run(const std::string& clearance) {
        std::string text = kWallBehindHim;
        text.replace(text.find("CLEARANCE"), 9, clearance);
        const fs::path file =
            fs::temp_directory_path() / ("hc-sight-" + std::to_string(getpid()) + ".scenario");
        std::ofstream(file) << text;
        std::ostringstream out;
        const int status = runScenarioFiles(
            {file.string()}, [] { return std::make_unique<EngineScenarioHost>(HC_SOURCE_DIR); }, out, nullptr,
            0.25);
        fs::remove(file);
        output = out.str();
        return status;
    }
    std::string output;
};

TEST_F(SightCheckTest, AWallBetweenACameraThatIgnoresItAndTheCourierFails) {
    // With no clearance the camera passes through walls, as cameras did before they kept their line.
    EXPECT_EQ(run(R"(set "Camera Rig" FollowCamera.clearance 0)"), SomeFailed) << output;
    EXPECT_NE(output.find("1 passed, 1 failed"), std::string::npos) << "only the sight check fails: " << output;
    EXPECT_NE(output.find("expected level geometry between the following camera and its target for at most "
                          "0.25 s at a time, got 0.5"),
              std::string::npos)
        << output;
}

TEST_F(SightCheckTest, TheFollowCameraKeepsItsLinePastTheSameWall) {
    EXPECT_EQ(run("# the camera as the level sets it"), AllHeld) << output;
    EXPECT_NE(output.find("line of sight: 0 of "), std::string::npos) << output;
}

} // namespace
} // namespace scenario
