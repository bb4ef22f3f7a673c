// The scenario commands that need physics, run by the game's own scenario host on a tiny scene.

#include "scenario/EngineScenarioHost.hpp"
#include "scenario/Ref.hpp"
#include "scenario/ScenarioRunner.hpp"
#include "support/GameData.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace scenario {
namespace {

namespace fs = std::filesystem;

// A data folder with the shipped build settings and tests/scenes/physics-host.json as scene 0.
class ScenarioHostPhysicsTest : public ::testing::Test {
  protected:
    ScenarioHostPhysicsTest() {
        support::makeGameData(dir, {{"tests/scenes/physics-host.json", "00-physics-host.json"}});
    }

    // Writes the text to a scenario file of its own, runs it and returns the runner's status; what
    // the runner printed is left in output for the caller's checks. The counter gives each run a
    // new file name, which matters when one test calls this several times.
    int run(const std::string& text) {
        const fs::path file = dir / ("case" + std::to_string(++files) + ".scenario");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the runner opens it.
        std::ofstream(file) << text;
        std::ostringstream out;
        const int status = scenario::runScenarioFiles(
            {file.string()}, [&] { return std::make_unique<EngineScenarioHost>(dir.path()); }, out);
        output = out.str();
        return status;
    }

    support::TempDir dir;
    int files = 0;
    std::string output;
};

TEST_F(ScenarioHostPhysicsTest, PlaceSpawnAndKinematicWorkOnBodies) {
    // The heights follow from the shapes: the crate rests with its centre at 0.5, and on the shelf
    // at 2 + 0.1 + 0.5 = 2.6, half the shelf's thickness plus half the crate.
    const int status = run(R"(load 0
expect kinematic crate no
until position crate 0 0.5 0 0.02 within 3
# A dynamic body placed somewhere stays there, and falls from there.
place crate 5 3 0 90
expect position crate 5 3 0
run 1.5
expect position crate 5 0.5 0 0.02
set crate RigidBody.isKinematic yes
expect kinematic crate yes
place crate 5 3 0
run 1
expect position crate 5 3 0
# A spawned collider is solid at once.
spawn shelf tag Shelf box 4 0.2 4 at -5 2 0
set crate RigidBody.isKinematic no
place crate -5 4 0
run 2
expect position crate -5 2.6 0 0.03
spawn zone sphere 1 trigger at 20 1 0 under ground
expect position ground/zone 20 1 0
place boy 8 0 0
expect position boy 8 0 0
contact crate shelf
trigger crate ground/zone
bump boy crate
)");
    EXPECT_EQ(status, scenario::AllHeld) << output;
    // Eight expect lines and the one until line make the nine checks. Adding or removing one in
    // the script changes this number.
    EXPECT_NE(output.find("9 passed, 0 failed"), std::string::npos) << output;
}

struct ErrorCase {
    const char* what;
    const char* line;
    const char* message;
};

const ErrorCase kErrors[] = {
    {"bump needs a character controller", "bump crate ground",
     "\"crate\" has no character controller to bump with"},
    {"the other side needs a collider", "contact crate marker", "\"marker\" has no collider to be met"},
    {"the receiver needs a collider or a body", "trigger marker ground",
     "\"marker\" has no collider or rigid body"},
    {"kinematic needs a body", "expect kinematic ground no", "\"ground\" has no rigid body"},
};

TEST_F(ScenarioHostPhysicsTest, CommandsOnObjectsWithoutTheNeededPartsFailClearly) {
    // Each case loads the scene afresh and runs one command, so a failed status belongs to that
    // command; the message check then rules out a failure for another reason.
    for (const ErrorCase& c : kErrors) {
        EXPECT_EQ(run(std::string("load 0\n") + c.line + "\n"), scenario::SomeFailed) << c.what;
        EXPECT_NE(output.find(c.message), std::string::npos) << c.what << ": " << output;
    }
}

TEST_F(ScenarioHostPhysicsTest, TapsLandOnTheColliderCentreRatherThanTheObjectOrigin) {
    EngineScenarioHost host(dir.path());
    ASSERT_TRUE(host.reset().ok());
    ASSERT_TRUE(host.loadScene(0).ok());
    const auto sign = host.resolve(scenario::parseRef("sign"));
    const auto marker = host.resolve(scenario::parseRef("marker"));
    // Both references must resolve before they are dereferenced for the screen points.
    ASSERT_TRUE(sign && marker);
    const auto onSign = host.screenPoint(*sign, std::nullopt);
    const auto onMarker = host.screenPoint(*marker, std::nullopt);
    ASSERT_TRUE(onSign.ok() && onMarker.ok());
    // The sign's collider sits 2 m above its origin, where the marker stands.
    EXPECT_NEAR(onSign.value().x, onMarker.value().x, 1e-3);
    // Equal screen positions show that the sign was aimed at through its collider: its bare origin
    // would project to a different point than the marker does.
    EXPECT_NEAR(onSign.value().y, onMarker.value().y, 1e-3);
}

} // namespace
} // namespace scenario
