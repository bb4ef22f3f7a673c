// The game itself in a real window: it starts, draws the main menu and a level, saves
// screenshots of them, and plays silent without a sound device. Needs an X display;
// CI runs the tests under xvfb-run.

#define STB_IMAGE_IMPLEMENTATION
#include "support/TempDir.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <spawn.h>
#include <sstream>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// POSIX has the program declare this itself.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A picture in memory for comparing and counting whole pixels; the byte order inside a value does
// not matter to these tests.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // RGBA packed
};

// An unreadable file gives a Picture without pixels instead of an error, which expectAPicture then
// fails.
Picture load(const fs::path& file) {
    Picture p;
    int channels = 0;
    // The final 4 asks stb_image for four channels whatever the file holds, so the copy of 4 bytes
    // a pixel below matches the buffer.
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
    if (data == nullptr) return p;
    p.pixels.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    std::memcpy(p.pixels.data(), data, p.pixels.size() * 4);
    stbi_image_free(data);
    return p;
}

class WindowSmoke : public ::testing::Test {
  protected:
    // Skipping in SetUp keeps the test body from running, so a machine without a display reports
    // these tests as skipped, not failed.
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
    }

    // Runs the game with these arguments and sound driver, and any further environment;
    // returns its exit status.
    int run(std::vector<std::string> args, const std::string& soundDrivers = "null",
            const std::map<std::string, std::string>& extraEnv = {}) {
        // A map keeps one value for a name, so the settings below replace inherited variables
        // instead of standing beside them as duplicates.
        std::map<std::string, std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            const auto eq = entry.find('=');
            if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        env["ALSOFT_DRIVERS"] = soundDrivers;
        // The game's files go to the test's temporary folder; logText() reads the log back from
        // there.
        env["XDG_STATE_HOME"] = (dir_ / "state").string();
        env["XDG_DATA_HOME"] = (dir_ / "data").string();
        // These come last so that a caller's value wins over the inherited one and over those set
        // above.
        for (const auto& [k, v] : extraEnv)
            env[k] = v;
        std::vector<std::string> envStrings;
        for (const auto& [k, v] : env)
            envStrings.push_back(k + "=" + v);
        // posix_spawn wants arrays of char pointers ended by a null. The pointers lead into
        // envStrings and args, so neither may change once they are taken.
        std::vector<char*> envp;
        for (std::string& s : envStrings)
            envp.push_back(s.data());
        envp.push_back(nullptr);

        // The program's own name goes in as argv[0], before the pointers are taken, because
        // inserting moves the strings.
        args.insert(args.begin(), HC_GAME);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        // posix_spawn returns an error number rather than setting errno. The -1 returned here
        // cannot be mistaken for an exit status, which is 0 to 255.
        if (posix_spawn(&pid, HC_GAME, nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return -1;
        // Death by a signal becomes 128 plus its number, as in a shell: SIGSEGV, 11 on Linux,
        // gives 139 and so fails a check for 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Gives an empty text when the game wrote no log, so it can be used in failure messages at any
    // point.
    std::string logText() const {
        std::ifstream in(dir_ / "state" / "harlow-courier" / "harlow-courier.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    Picture screenshot(int scene) {
        const fs::path file = dir_ / ("scene" + std::to_string(scene) + ".png");
        // EXPECT, not ASSERT: a fatal check needs a function that returns void, and this one
        // returns the picture.
        EXPECT_EQ(run({"--scene", std::to_string(scene), "--frames", "120", "--screenshot", file.string()}),
                  0)
            << logText();
        return load(file);
    }

    support::TempDir dir_;
};

// Neither blank nor one colour: many colours, none covering most of the screen.
void expectAPicture(const Picture& p, const char* what) {
    // A fatal check leaves only this helper; the test that called it goes on.
    ASSERT_EQ(p.width, 1280) << what;
    ASSERT_EQ(p.height, 768) << what;
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t px : p.pixels)
        ++counts[px];
    int commonest = 0;
    for (const auto& [colour, n] : counts)
        commonest = std::max(commonest, n);
    // Of the 1280 x 768 = 983040 pixels, the commonest colour must cover fewer than 491520.
    EXPECT_GT(counts.size(), 200u) << what;
    EXPECT_LT(commonest, static_cast<int>(p.pixels.size()) / 2) << what;
}

TEST_F(WindowSmoke, DrawsTheMainMenuAndALevel) {
    const Picture menu = screenshot(0);
    expectAPicture(menu, "main menu");
    const Picture level = screenshot(3);
    expectAPicture(level, "level 1");
    // Two good pictures could still show the same scene if the scene option had no effect.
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
        // A missing sound device must not be an error: the game still exits with 0 and only the
        // log tells the difference.
        EXPECT_EQ(run({"--scene", "3", "--frames", "60"}, c.drivers), 0) << c.drivers;
        EXPECT_NE(logText().find(c.sound), std::string::npos) << c.drivers << "\n" << logText();
    }
}

// The root mean square of a wave file's samples (0..1), as OpenAL's wave writer makes it:
// 16-bit or float samples, plain or in the extensible format; -1 when it cannot be read.
double loudness(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads a little-endian number from its highest byte down: the bytes FE FF give first 0xFF,
    // then 0xFF00 | 0xFE = 0xFFFE.
    const auto word = [&](std::size_t at, int size) {
        std::uint32_t v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        return v;
    };
    // A file that could not be opened leaves no bytes and is refused here too.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return -1;
    std::uint32_t format = 0, bits = 0;
    // The chunks follow the 12-byte header, each with a 4-byte name and a 4-byte size before its
    // body.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        // A chunk that claims more than the file holds is cut to the bytes that are left.
        const std::size_t size = std::min<std::size_t>(word(at + 4, 4), bytes.size() - at - 8);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            format = word(body, 2);
            bits = word(body + 14, 2);
            // The sub-format is a GUID whose first two bytes are the ordinary format code, 1 for
            // integer and 3 for float samples.
            if (format == 0xFFFE) format = word(body + 24, 2); // the extensible format's sub-format
        } else if (id == "data") {
            double sum = 0;
            std::size_t count = 0;
            // Samples of all channels are summed together, and an incomplete one at the end is
            // left out. If no format chunk came before, format and bits are still 0 and the loop
            // returns -1.
            for (std::size_t i = body; i + bits / 8 <= body + size; i += bits / 8, ++count) {
                double v = 0;
                if (format == 3 && bits == 32) {
                    const std::uint32_t raw = word(i, 4);
                    float f = 0;
                    // Copying the bytes reinterprets them as a float without breaking the aliasing
                    // rules.
                    std::memcpy(&f, &raw, 4);
                    v = f;
                } else if (format == 1 && bits == 16) {
                    // The cast restores the sign: 0x8000 becomes -32768 and so -1.0, and 0x4000
                    // becomes 0.5.
                    v = static_cast<std::int16_t>(word(i, 2)) / 32768.0;
                } else {
                    return -1;
                }
                sum += v * v;
            }
            // A data chunk without samples counts as silence, not as an unreadable file.
            return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
        }
        // Chunks are padded to an even length: after a body of 5 bytes the next chunk starts 6
        // bytes on.
        at = body + size + (size & 1);
    }
    return -1;
}

// Plays each case into a wave file instead of a device and measures it. Turning one volume to 0
// while the other stays at 100 shows which of the two a scene's sound obeys.
TEST_F(WindowSmoke, EachSceneHasItsMusicUnderTheMusicVolumeAlone) {
    struct Case {
        const char* what;
        int scene;
        int music;   // the player's volumes, percent
        int effects;
        bool heard;
    };
    const Case cases[] = {
        {"the menu's tune", 0, 100, 0, true},
        {"the menu with the music off", 0, 0, 100, false},      // the menu plays no effects
        {"a level's effects with the music off", 3, 0, 100, true}, // the briefing's typing
        {"a level with every sound off", 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        const fs::path config = dir_ / "config";
        fs::create_directories(config / "harlow-courier");
        // The stream is a temporary, closed at the end of the statement, so the settings are on
        // disk before the game starts.
        std::ofstream(config / "harlow-courier" / "settings.json")
            << "{\"musicVolume\": " << c.music << ", \"effectsVolume\": " << c.effects << "}";
        const fs::path wav = dir_ / "sound.wav";
        // Without this, a run that writes no file would be judged by the recording of the case
        // before.
        fs::remove(wav);
        std::ofstream(dir_ / "alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << wav.string() << "\n";
        ASSERT_EQ(run({"--scene", std::to_string(c.scene), "--frames", "180"}, "wave",
                      {{"XDG_CONFIG_HOME", config.string()}, {"ALSOFT_CONF", (dir_ / "alsoft.conf").string()}}),
                  0)
            << c.what << "\n" << logText();
        const double rms = loudness(wav);
        ASSERT_GE(rms, 0.0) << c.what << ": no wave file was written";
        // The silent limit lies below one 16-bit step, 1/32768 or about 3e-5: only about one
        // sample in nine could be a step away from zero.
        if (c.heard)
            EXPECT_GT(rms, 0.005) << c.what;
        else
            EXPECT_LT(rms, 1e-5) << c.what;
    }
}

TEST_F(WindowSmoke, BadWindowOptionsAreRefusedWithTheirReason) {
    EXPECT_EQ(run({"--size", "wide", "--frames", "1"}), 1);
    // Unlike in screenshot(), no frame count is given; the run must fail and leave no picture
    // behind.
    EXPECT_EQ(run({"--screenshot", (dir_ / "x.png").string()}), 1);
    EXPECT_FALSE(fs::exists(dir_ / "x.png"));
}

} // namespace
