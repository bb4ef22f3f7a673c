// The game itself in a real window: it starts, draws the main menu and a level, saves
// screenshots of them, and plays silent without a sound device. Needs an X display;
// CI runs the tests under xvfb-run.

#define STB_IMAGE_IMPLEMENTATION
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <spawn.h>
#include <sstream>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // RGBA packed
};

Picture load(const fs::path& file) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
    if (data == nullptr) return p;
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height);
    std::memcpy(p.pixels.data(), data, p.pixels.size() * 4);
    stbi_image_free(data);
    return p;
}

class WindowSmoke : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
        dir_ = fs::temp_directory_path() / ("hc-window-smoke-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Runs the game with these arguments and sound driver; returns its exit status.
    int run(std::vector<std::string> args, const std::string& soundDrivers = "null") {
        std::map<std::string, std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            const auto eq = entry.find('=');
            if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        env["ALSOFT_DRIVERS"] = soundDrivers;
        env["XDG_STATE_HOME"] = (dir_ / "state").string();
        env["XDG_DATA_HOME"] = (dir_ / "data").string();
        std::vector<std::string> envStrings;
        for (const auto& [k, v] : env)
            envStrings.push_back(k + "=" + v);
        std::vector<char*> envp;
        for (std::string& s : envStrings)
            envp.push_back(s.data());
        envp.push_back(nullptr);

        args.insert(args.begin(), HC_GAME);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, HC_GAME, nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string logText() const {
        std::ifstream in(dir_ / "state" / "harlow-courier" / "harlow-courier.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    Picture screenshot(int scene) {
        const fs::path file = dir_ / ("scene" + std::to_string(scene) + ".png");
        EXPECT_EQ(run({"--scene", std::to_string(scene), "--frames", "120", "--screenshot", file.string()}),
                  0)
            << logText();
        return load(file);
    }

    fs::path dir_;
};

// Neither blank nor one colour: many colours, none covering most of the screen.
void expectAPicture(const Picture& p, const char* what) {
    ASSERT_EQ(p.width, 1280) << what;
    ASSERT_EQ(p.height, 768) << what;
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t px : p.pixels)
        ++counts[px];
    int commonest = 0;
    for (const auto& [colour, n] : counts)
        commonest = std::max(commonest, n);
    EXPECT_GT(counts.size(), 200u) << what;
    EXPECT_LT(commonest, static_cast<int>(p.pixels.size()) / 2) << what;
}

TEST_F(WindowSmoke, DrawsTheMainMenuAndALevel) {
    const Picture menu = screenshot(0);
    expectAPicture(menu, "main menu");
    const Picture level = screenshot(3);
    expectAPicture(level, "level 1");
    EXPECT_NE(menu.pixels, level.pixels);
}

TEST_F(WindowSmoke, PlaysSilentWithoutASoundDevice) {
    struct Case {
        const char* drivers;
        const char* sound; // what the log says of the sound
    };
    const Case cases[] = {
        {"null", "Sound: sound device"},                 // OpenAL's output to nowhere
        {"none-such", "Sound: silent: no sound device"}, // no device at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run({"--scene", "3", "--frames", "60"}, c.drivers), 0) << c.drivers;
        EXPECT_NE(logText().find(c.sound), std::string::npos) << c.drivers << "\n" << logText();
    }
}

TEST_F(WindowSmoke, BadWindowOptionsAreRefusedWithTheirReason) {
    EXPECT_EQ(run({"--size", "wide", "--frames", "1"}), 1);
    EXPECT_EQ(run({"--screenshot", (dir_ / "x.png").string()}), 1);
    EXPECT_FALSE(fs::exists(dir_ / "x.png"));
}

} // namespace
