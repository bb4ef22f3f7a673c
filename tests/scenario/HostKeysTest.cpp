// The scenario host takes keys by SDL's names, into the same desktop layer as a window.

#include "scenario/EngineScenarioHost.hpp"
#include "scenario/ScenarioRunner.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace scenario {
namespace {

struct Played {
    int status;
    std::string output;
};

Played play(const std::string& text) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("hc-host-keys-" + std::to_string(::getpid()) + "-" + info->name() + ".scenario");
    std::ofstream(file) << text;
    std::ostringstream out;
    const int status = runScenarioFiles(
        {file.string()}, [] { return std::make_unique<EngineScenarioHost>(HC_SOURCE_DIR); }, out);
    std::filesystem::remove(file);
    return {status, out.str()};
}

TEST(HostKeys, AnUnknownKeyNameFailsTheFileAndSaysWhy) {
    const Played p = play("load 0\nkey Spacebar down\nexpect scene 0\n");
    EXPECT_EQ(p.status, 1);
    EXPECT_NE(p.output.find("no key is named \"Spacebar\""), std::string::npos) << p.output;
    EXPECT_NE(p.output.find("0 passed, 1 failed"), std::string::npos) << p.output;
}

TEST(HostKeys, SdlsNamesInAnyCaseReachTheGame) {
    // On the desktop P presses the pause button of a level, whichever way the file spells it.
    for (const char* name : {"P", "p"}) {
        const Played p = play(std::string("platform linux\nload 3\nframes 1\nkey Return down\nframes 1\n"
                                          "key Return up\nrun 0.5\nkey ") +
                              name + " down\nframes 1\nkey " + name +
                              " up\nframes 1\nexpect active controllers/Dialogs/paused yes\n");
        EXPECT_EQ(p.status, 0) << name << ": " << p.output;
    }
}

} // namespace
} // namespace scenario
