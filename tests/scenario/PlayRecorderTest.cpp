/*
 * Plays input through a GameRuntime while PlayRecorder writes a scenario file, then runs that file
 * with runScenarioFiles and checks that it holds. Replays go two ways. InputCapture sits on the
 * fake host and keeps the input of each frame, so recorded and replayed frames can be compared as
 * text; EngineScenarioHost runs the real engine, so the expectations in the file judge the end
 * state. The recording must be finished before its file is read or replayed. Some recordings are
 * also replayed with lines taken out, and must then fail.
 */
#include "scenario/PlayRecorder.hpp"

#include "FakeHost.hpp"
#include "app/GameRuntime.hpp"
#include "engine/input/DeviceInput.hpp"
#include "scenario/EngineScenarioHost.hpp"
#include "scenario/Format.hpp"
#include "scenario/ScenarioRunner.hpp"
#include "support/GameData.hpp"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <unistd.h>

namespace scenario {
namespace {

using engine::InputFrame;
using engine::Touch;
using engine::TouchPhase;

struct Frame {
    float dt = 1.0f / 60.0f;
    InputFrame input;
    engine::Vec2 resize{0.0f}; // the window's new size before this frame; (0, 0): unchanged
};

// Plays the frames through the engine while recording them, as the frame loop does.
void record(app::GameRuntime& runtime, const std::filesystem::path& file, std::optional<int> scene,
            const std::vector<Frame>& frames) {
    // The recorder is built before the scene loads and finished after the last frame, so the load
    // and all frames fall within the recording.
    PlayRecorder recorder(file, runtime.engine());
    if (scene) {
        // A fatal assertion needs a function returning void. On failure it leaves only this
        // function, before any frame is recorded, and the calling test carries on.
        ASSERT_TRUE(runtime.engine().loadSceneNow(*scene));
    }
    for (const Frame& f : frames) {
        // The resize comes before the recorder sees the frame, because the frame's mouse points
        // are already laid out for the new size.
        if (f.resize != engine::Vec2(0.0f))
            runtime.engine().setScreenSize(static_cast<int>(f.resize.x), static_cast<int>(f.resize.y));
        // The recorder gets the frame before the engine runs it, so whatever it reads from the
        // engine here is the state the input is about to act on.
        recorder.frame(f.dt, f.input);
        runtime.runFrame(f.dt, f.input);
    }
    // Called once the last frame has run: the tests below expect the position written to the file
    // to be the one the engine holds after the whole play.
    recorder.finish();
}

// ---- the input a replay feeds its frames ----

// Plays scenario input into the same device state the engine's scenario host uses, and keeps the frames.
class InputCapture : public scenario::testing::FakeHost {
  public:
    InputCapture(std::shared_ptr<scenario::testing::FakeState> state, std::vector<Frame>& frames)
        : FakeHost(std::move(state)), frames_(frames) {}

    // The time is kept until the next call, so a single setting applies to all the frames run
    // after it.
    scenario::HostStatus setFrameTime(double seconds) override {
        dt_ = seconds;
        return FakeHost::setFrameTime(seconds);
    }
    scenario::HostStatus runFrame() override {
        // nextFrame turns the presses, moves and lifts made since the last frame into one
        // InputFrame, so it must be called exactly once per frame run. The step time narrows from
        // double back to the float a Frame carries.
        frames_.push_back({static_cast<float>(dt_), input_.nextFrame()});
        return FakeHost::runFrame();
    }
    scenario::HostStatus touchBegin(int id, scenario::ScreenPoint p) override {
        input_.touches().press(id, vec(p));
        return scenario::Done{};
    }
    scenario::HostStatus touchMove(int id, scenario::ScreenPoint p) override {
        // A finger that is not down gives an error instead of being ignored, so a recording that
        // moves or lifts a finger it never pressed shows up in the replay.
        if (!input_.touches().isDown(id))
            return scenario::HostError{"touch " + std::to_string(id) + " is not down"};
        input_.touches().move(id, vec(p));
        return scenario::Done{};
    }
    scenario::HostStatus touchEnd(int id) override {
        // Same rule as for a move: only a finger that is down can be lifted, which also rules out
        // lifting it twice.
        if (!input_.touches().isDown(id))
            return scenario::HostError{"touch " + std::to_string(id) + " is not down"};
        input_.touches().lift(id);
        return scenario::Done{};
    }
    scenario::HostStatus mouseMove(scenario::ScreenPoint p) override {
        input_.mouseMove(vec(p));
        return scenario::Done{};
    }
    scenario::HostStatus mouseButton(bool down) override {
        input_.mouseButton(down);
        return scenario::Done{};
    }
    scenario::HostStatus key(const std::string& name, bool down) override {
        input_.key(name, down);
        return scenario::Done{};
    }
    scenario::HostStatus axis(const std::string& name, double value) override {
        input_.axis(name, static_cast<float>(value));
        return scenario::Done{};
    }
    scenario::HostStatus accelerometer(scenario::Vec3 r) override {
        input_.accelerometer({r.x, r.y, r.z});
        return scenario::Done{};
    }

  private:
    static engine::Vec2 vec(scenario::ScreenPoint p) {
        return {static_cast<float>(p.x), static_cast<float>(p.y)};
    }
    // A reference, because the host is gone by the time the test looks at the frames; the vector
    // belongs to roundTrip.
    std::vector<Frame>& frames_; // outlives the host, which the runner drops after the file
    engine::DeviceInput input_;
    double dt_ = 1.0 / 60.0;
};

// What the game can read of a frame, in a form two frames compare by.
std::string describe(const Frame& f) {
    // The stream's default precision of six significant digits sets how closely numbers must
    // agree: a step of 1/60 prints as 0.0166667 on both sides, and smaller differences go unseen.
    std::ostringstream s;
    const InputFrame& in = f.input;
    s << "dt " << f.dt << " mouse " << in.mousePosition.x << "," << in.mousePosition.y
      << (in.mouseHeld ? " held" : "") << (in.mousePressed ? " pressed" : "")
      << (in.mouseReleased ? " released" : "");
    // Takes the names by value so that sorting leaves the frame untouched. The order in which keys
    // are listed thus plays no part in the comparison.
    auto keys = [&](const char* what, std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        s << " " << what << "[";
        for (const auto& n : names)
            s << n << " ";
        s << "]";
    };
    keys("held", in.keysHeld);
    keys("pressed", in.keysPressed);
    keys("released", in.keysReleased);
    // An axis not listed reads as 0.
    for (const auto& [name, value] : in.axes)
        if (value != 0.0f) s << " axis " << name << "=" << value;
    s << " accel " << in.acceleration.x << "," << in.acceleration.y << "," << in.acceleration.z;
    // Touches are written in the order they are listed, without sorting, so unlike keys their
    // order counts.
    for (const Touch& t : in.touches)
        s << " touch " << t.fingerId << "@" << t.position.x << "," << t.position.y << " d"
          << t.deltaPosition.x << "," << t.deltaPosition.y << " phase " << static_cast<int>(t.phase);
    return s.str();
}

// Compares a recording with its replay frame by frame. The replay side uses the fake host, so only
// the input and step times are under test, not what the game makes of them.
class PlayRecorderInputTest : public ::testing::Test {
  protected:
    // Records the frames (no scene), replays the file into an InputCapture, returns its frames.
    std::vector<Frame> roundTrip(const std::vector<Frame>& frames) {
        app::RuntimeOptions o;
        o.dataDir = HC_SOURCE_DIR;
        app::GameRuntime runtime(o);
        const auto file = dir / "play.scenario";
        record(runtime, file, std::nullopt, frames);
        auto state = std::make_shared<scenario::testing::FakeState>();
        // Filled through the reference each InputCapture holds, so it must be declared here and
        // outlive the run.
        std::vector<Frame> replayed;
        std::ostringstream out;
        const int status = scenario::runScenarioFiles(
            {file.string()}, [&] { return std::make_unique<InputCapture>(state, replayed); }, out);
        // The recorded text joins the message, since the temporary directory does not keep the
        // file for a later look.
        EXPECT_EQ(status, scenario::AllHeld) << out.str() << support::readText(file);
        return replayed;
    }
    support::TempDir dir;
};

// held is the state at the end of the frame, while pressed and released tell what happened during
// it. So (false, true, true) is a whole click inside one frame, and (true, true, true) is a button
// let go and pressed again.
InputFrame mouse(engine::Vec2 at, bool held, bool pressed = false, bool released = false) {
    InputFrame f;
    f.mousePosition = at;
    f.mouseHeld = held;
    f.mousePressed = pressed;
    f.mouseReleased = released;
    return f;
}

// The three lists follow the same rule as the mouse flags: a key in pressed and released but not
// in held was tapped inside the frame.
InputFrame keys(std::vector<std::string> held, std::vector<std::string> pressed = {},
                std::vector<std::string> released = {}) {
    InputFrame f;
    f.keysHeld = std::move(held);
    f.keysPressed = std::move(pressed);
    f.keysReleased = std::move(released);
    return f;
}

// Takes a frame by value and hands it back, so it can wrap keys(...) in a list of frames. Axes
// already in the frame are replaced, not merged.
InputFrame withAxes(InputFrame f, std::map<std::string, float, std::less<>> axes, engine::Vec3 accel) {
    f.axes = std::move(axes);
    f.acceleration = accel;
    return f;
}

InputFrame touches(std::vector<Touch> list) {
    InputFrame f;
    f.touches = std::move(list);
    return f;
}

// The frames form one continuous play, so each must follow from the one before: a release needs an
// earlier press, and finger 0 going from (200, 200) to (210, 220) must carry the delta (10, 20).
// Changing one frame usually means adjusting its neighbours. The step time changes along the way,
// to show that it is recorded per frame.
TEST_F(PlayRecorderInputTest, TheReplayFeedsEveryFrameTheInputAndTimeThatWereRecorded) {
    const engine::Vec2 m{100, 100};
    const std::vector<Frame> frames{
        {1.0f / 60.0f, InputFrame{}},
        {1.0f / 60.0f, mouse(m, true, true)},                     // pressed
        {1.0f / 60.0f, mouse({120, 110.5f}, true)},               // dragged
        {1.0f / 60.0f, mouse({120, 110.5f}, false, false, true)}, // released
        {1.0f / 60.0f, mouse(m, false, true, true)},              // a click inside one frame
        {1.0f / 60.0f, mouse(m, true, true)},
        {1.0f / 60.0f, mouse(m, true, true, true)},  // let go and pressed again inside one frame
        {1.0f / 60.0f, mouse(m, false, true, true)}, // let go, pressed and let go again
        {1.0f / 60.0f, mouse(m, false)},
        {1.0f / 30.0f, withAxes(keys({"w"}, {"w"}), {{"Horizontal", 0.5f}}, {0, -1, 0})},
        {1.0f / 30.0f, keys({"w"}, {"a"}, {"escape", "a"})}, // the back key; a key tapped inside one frame
        {0.0213f, withAxes(keys({"w"}, {"w"}, {"w"}), {{"Horizontal", -1}, {"Vertical", 0.25f}}, {0, -1, 0})},
        {0.0213f,
         withAxes(keys({}, {}, {"w"}), {{"Vertical", 0.25f}}, {0.5f, -0.5f, 0})}, // Horizontal let go
        {0.02f,
         touches({{0, {200, 200}, {0, 0}, TouchPhase::Began}, {1, {600, 300}, {0, 0}, TouchPhase::Began}})},
        {0.02f, touches({{0, {210, 220}, {10, 20}, TouchPhase::Moved},
                         {1, {600, 300}, {0, 0}, TouchPhase::Stationary}})},
        {0.02f, touches({{0, {210, 220}, {0, 0}, TouchPhase::Stationary},
                         {1, {600, 300}, {0, 0}, TouchPhase::Ended}})},
        {0.02f, touches({{0, {210, 220}, {0, 0}, TouchPhase::Ended}})},
        {0.02f, InputFrame{}},
    };
    const std::vector<Frame> replayed = roundTrip(frames);
    // Fatal, because the loop below indexes replayed by the size of frames.
    ASSERT_EQ(replayed.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(describe(replayed[i]), describe(frames[i])) << "frame " << i;
}

// Finger 3 is down in frame 0 and simply missing from frame 1. The replay is expected to lift it
// there, so frame 1 differs from the recorded one on purpose: it holds one touch, in phase Ended.
// Without that lift the finger would still be down when frame 2 begins it again.
TEST_F(PlayRecorderInputTest, AFingerThatVanishesWithoutAnEndComesUpInTheReplay) {
    const std::vector<Frame> frames{
        {1.0f / 60.0f, touches({{3, {50, 60}, {0, 0}, TouchPhase::Began}})},
        {1.0f / 60.0f, InputFrame{}},
        {1.0f / 60.0f, touches({{3, {70, 80}, {0, 0}, TouchPhase::Began}})},
    };
    const std::vector<Frame> replayed = roundTrip(frames);
    ASSERT_EQ(replayed.size(), 3u);
    ASSERT_EQ(replayed[1].input.touches.size(), 1u);
    EXPECT_EQ(replayed[1].input.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(describe(replayed[2]), describe(frames[2])) << "the same finger can go down again";
}

// ---- a recorded play replays to the same end ----

// A boy walked by a joystick on a floor, and a button that hides a flag.
const char* const kFixtureScene = R"({
  "name": "Recorder fixture",
  "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 6, -12], "rotation": [20, 0, 0],
     "components": [{"type": "Camera"}]},
    {"name": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
    {"name": "boy", "components": [{"type": "CharacterController"}]},
    {"name": "joystick", "components": [
      {"type": "VirtualJoystick", "joystickName": "Move_Turn_Joystick", "anchor": "bottom-left",
       "rect": [120, 120, 160, 160], "character": "boy", "moveSpeed": 3, "turnSpeed": 90}]},
    {"name": "hide flag", "components": [
      {"type": "ImageWidget", "anchor": "top-right", "rect": [-60, -30, 100, 40]},
      {"type": "UiButton", "onClick": [{"hide": "flag"}]}]},
    {"name": "flag"}
  ]
})";

// Replays in the real engine against a small game data directory, whose fixture scene the tests
// load as scene 0. Recording and replay read the same directory, so both start from the same
// scene.
class RecordedPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        support::makeGameData(dir, {});
        support::writeText(dir / "scenes" / "00-recorder.json", kFixtureScene);
    }
    // Each call replaces what out held, so one string can serve several replays in a row. The
    // hosts are built anew by the factory, not shared with the recording runtime.
    int replay(const std::filesystem::path& file, std::string& out) {
        std::ostringstream o;
        const int status = scenario::runScenarioFiles(
            {file.string()}, [this] { return std::make_unique<EngineScenarioHost>(dir.path()); }, o);
        out = o.str();
        return status;
    }
    support::TempDir dir;
};

// Leaves resize at (0, 0) in each copy, so a size change has to be set on a single frame
// afterwards. Since the copies are identical, f should hold keys, buttons or fingers rather than
// press them. n must not be negative, as it is cast to an unsigned size.
std::vector<Frame> repeat(int n, float dt, const InputFrame& f) {
    return std::vector<Frame>(static_cast<std::size_t>(n), {dt, f});
}
// The two vectors must be different objects, since inserting a vector's own range into itself is
// undefined.
void append(std::vector<Frame>& to, const std::vector<Frame>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The button's centre on the 800 × 480 screen, and the joystick's.
constexpr engine::Vec2 kButton{800 - 60, 480 - 30};
// Both points follow from the anchors in the scene. Bottom-left gives (120, 120) directly;
// top-right with the offset (-60, -30) gives (740, 450), so y counts upward from the bottom edge.
constexpr engine::Vec2 kStick{120, 120};

// Mouse points are laid out for a screen `scale` times the design screen; with `resizeTo`, the
// window takes that size (and the points its scale) when the mouse part begins.
std::vector<Frame> desktopPlay(float scale, std::optional<float> resizeTo = std::nullopt) {
    std::vector<Frame> f = repeat(5, 1.0f / 60.0f, {});
    // Even frames last 1/60 s and odd ones 1/45 s, so the step time changes on every frame. Only
    // the first one reports w as pressed; the rest just hold it.
    for (int i = 0; i < 30; ++i)
        f.push_back({i % 2 ? 1.0f / 45.0f : 1.0f / 60.0f,
                     keys({"w"}, i == 0 ? std::vector<std::string>{"w"} : std::vector<std::string>{})});
    append(f, repeat(10, 1.0f / 50.0f, keys({"w", "d"})));
    f.push_back({1.0f / 60.0f, keys({}, {}, {"w", "d"})});
    // Remembered before the mouse frames are added, so the resize can be put on the first of them
    // at the end.
    const std::size_t mousePart = f.size();
    // No mouse point comes earlier, so with a resize the scale passed in is replaced before its
    // first use. For 2.0 the button lies at (1480, 900) in a window of 1600 × 960.
    if (resizeTo) scale = *resizeTo;
    // Press and release come in two frames at the same point, which makes the click that hides the
    // flag.
    f.push_back({1.0f / 60.0f, mouse(kButton * scale, true, true)});
    f.push_back({1.0f / 60.0f, mouse(kButton * scale, false, false, true)});
    // Right of and above the stick's centre: (150, 180) on the design screen. Holding it there for
    // the next frames walks and turns the boy at once.
    f.push_back({1.0f / 60.0f, mouse((kStick + engine::Vec2(30, 60)) * scale, true, true)});
    append(f, repeat(20, 1.0f / 60.0f, mouse((kStick + engine::Vec2(30, 60)) * scale, true)));
    f.push_back({1.0f / 60.0f, mouse(kStick * scale, false, false, true)});
    append(f, repeat(5, 1.0f / 60.0f, {}));
    // record applies this before the frame runs, so the first click already meets the new size.
    if (resizeTo) f[mousePart].resize = engine::Vec2(800, 480) * *resizeTo;
    return f;
}

// A finger must be listed in every frame while it is down, even when it rests, since one that goes
// missing counts as lifted. After its Ended frame it is left out.
std::vector<Frame> phonePlay() {
    std::vector<Frame> f = repeat(3, 1.0f / 60.0f, {});
    f.push_back({1.0f / 60.0f, touches({{0, kStick + engine::Vec2(-30, 60), {0, 0}, TouchPhase::Began}})});
    append(f, repeat(25, 1.0f / 40.0f,
                     touches({{0, kStick + engine::Vec2(-30, 60), {0, 0}, TouchPhase::Stationary}})));
    // A second finger taps the button while the first still walks the boy.
    f.push_back({1.0f / 60.0f, touches({{0, kStick + engine::Vec2(50, 50), {90, -20}, TouchPhase::Moved},
                                        {1, kButton, {0, 0}, TouchPhase::Began}})});
    f.push_back({1.0f / 60.0f, touches({{0, kStick + engine::Vec2(50, 50), {0, 0}, TouchPhase::Stationary},
                                        {1, kButton, {0, 0}, TouchPhase::Ended}})});
    append(f, repeat(20, 1.0f / 60.0f,
                     touches({{0, kStick + engine::Vec2(50, 50), {0, 0}, TouchPhase::Stationary}})));
    f.push_back({1.0f / 60.0f, touches({{0, kStick + engine::Vec2(50, 50), {0, 0}, TouchPhase::Ended}})});
    // The button again, with the first finger: on a phone that is the pointer.
    f.push_back({1.0f / 60.0f, touches({{0, kButton, {0, 0}, TouchPhase::Began}})});
    f.push_back({1.0f / 60.0f, touches({{0, kButton, {0, 0}, TouchPhase::Ended}})});
    append(f, repeat(5, 1.0f / 60.0f, {}));
    return f;
}

// Each case records a play, checks that it had an effect, replays the file to the same end, and
// then replays it without its start state to see it fail.
TEST_F(RecordedPlayTest, ARecordedPlayReplaysHeadlessToTheSameEnd) {
    struct Case {
        const char* why;
        engine::Platform platform;
        engine::Vec2 screen;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"desktop: keys walk and turn the boy, the mouse clicks a button and drags the stick",
         engine::Platform::Linux,
         {800, 480},
         desktopPlay(1.0f)},
        {"a bigger window, resized during the play",
         engine::Platform::EditorWin,
         {1280, 768},
         desktopPlay(1.6f, 2.0f)},
        {"phone: one finger on the stick while another taps the button",
         engine::Platform::Android,
         {800, 480},
         phonePlay()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        app::RuntimeOptions o;
        o.dataDir = dir.path();
        o.platform = c.platform;
        o.screenWidth = static_cast<int>(c.screen.x);
        o.screenHeight = static_cast<int>(c.screen.y);
        app::GameRuntime runtime(o);
        // Set before record, so that they belong to the start state of the recording and not to
        // what the play achieved.
        runtime.prefs().setInt("LevelOpen", 4); // progress the player had before this play
        runtime.prefs().setInt("myCash", 250);
        const auto file = dir / "play.scenario";
        record(runtime, file, 0, c.frames);

        // The play really went somewhere: the boy walked and the button was clicked.
        engine::Scene& scene = *runtime.engine().scene();
        const engine::Vec3 boy = scene.findPath("boy", true)->transform().position();
        // Only x and z are measured, so a change of height does not pass for walking.
        ASSERT_GT(glm::length(engine::Vec2(boy.x, boy.z)), 1.0f);
        ASSERT_FALSE(scene.findPath("flag", true)->activeSelf());
        // The test adds this line itself, so the replay also has to click the button. It must
        // follow record, which finishes the file, and come before readText, so that the stripped
        // copy has it too.
        std::ofstream(file, std::ios::app) << "expect active flag no\n";

        // The recording ends where the play did: the boy the joystick walks, and the control mode.
        const std::string text = support::readText(file);
        // Built with formatNumber from the live position, because the search below compares text:
        // another spelling of the same number would not be found. The last number is the
        // tolerance.
        const std::string where = "expect position boy " + scenario::formatNumber(boy.x) + " " +
                                  scenario::formatNumber(boy.y) + " " + scenario::formatNumber(boy.z) +
                                  " 0.05";
        for (const std::string& line :
             {std::string("expect scene 0"), std::string("expect pref \"LevelOpen\" 4"),
              std::string("expect pref \"myCash\" 250"), std::string("expect field LevelStart.count 0"),
              where})
            EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
        std::string out;
        EXPECT_EQ(replay(file, out), scenario::AllHeld) << out << text;
        // The five lines looked for above and the flag line added by the test make six.
        EXPECT_TRUE(out.ends_with("6 passed, 0 failed\n")) << out;

        // Without the start state the same frames end elsewhere: the expectations are not empty words.
        std::string stripped;
        // Drops the lines that set progress, platform and screen but keeps all input and
        // expectations. LevelOpen, for one, is still expected to be 4 though nothing sets it now.
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with("prefs set") && !line.starts_with("platform") &&
                !line.starts_with("screen"))
                stripped += line + "\n";
        support::writeText(dir / "stripped.scenario", stripped);
        EXPECT_EQ(replay(dir / "stripped.scenario", out), scenario::SomeFailed) << out;
    }
}

// A drive in the game's own level 2: the replay checks where the car ended, not only the scene.
TEST(RecordedDrive, TheReplayChecksWhereTheCarEndedAndTheControlMode) {
    // Uses the game's own data from the source tree, unlike the tests above, so changes to that
    // level can change the outcome here.
    app::RuntimeOptions o;
    o.dataDir = HC_SOURCE_DIR;
    o.platform = engine::Platform::Linux;
    app::GameRuntime runtime(o);
    const support::TempDir dir;
    const auto file = dir / "drive.scenario";
    std::vector<Frame> frames = repeat(1, 1.0f / 60.0f, {});
    frames.push_back({1.0f / 60.0f, keys({"return"}, {"return"})}); // the mission's start button
    frames.push_back({1.0f / 60.0f, keys({}, {}, {"return"})});
    append(frames, repeat(20, 1.0f / 60.0f, {}));
    frames.push_back({1.0f / 60.0f, keys({"w"}, {"w"})});
    // With the pressing frame before it, w is held for 101 frames, about 1.7 seconds of gas.
    append(frames, repeat(100, 1.0f / 60.0f, keys({"w"})));
    frames.push_back({1.0f / 60.0f, keys({}, {}, {"w"})});
    record(runtime, file, 4, frames);

    const engine::Vec3 car = runtime.engine().scene()->findPath("Car", true)->transform().position();
    const std::string text = support::readText(file);
    EXPECT_NE(text.find("expect field LevelStart.count 2"), std::string::npos) << text;
    // The search stops after x; the replay below judges the full position.
    EXPECT_NE(text.find("expect position Car " + scenario::formatNumber(car.x)), std::string::npos) << text;
    std::ostringstream out;
    const auto replay = [&out](const std::filesystem::path& f) {
        // Empties the stream first, so that the checks and messages after each replay see the
        // output of that run alone.
        out.str("");
        return scenario::runScenarioFiles(
            {f.string()}, [] { return std::make_unique<EngineScenarioHost>(HC_SOURCE_DIR); }, out);
    };
    EXPECT_EQ(replay(file), scenario::AllHeld) << out.str() << text;

    // The same scene and progress reached without the gas: only the car's place tells.
    std::string idle;
    std::istringstream lines(text);
    // Takes out the lines for both pressing and releasing w and leaves the rest, so the mission
    // still starts and the same time passes, but the car gets no gas.
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("key w")) idle += line + "\n";
    support::writeText(dir / "idle.scenario", idle);
    EXPECT_EQ(replay(dir / "idle.scenario"), scenario::SomeFailed) << out.str();
    EXPECT_NE(out.str().find("expected position"), std::string::npos) << out.str();
    // Exactly one failure: the scene, progress and control mode still hold, so the position is
    // what tells the two drives apart.
    EXPECT_TRUE(out.str().ends_with("4 passed, 1 failed\n")) << out.str();
}

TEST_F(RecordedPlayTest, TheJoystickCommandHoldsTheStickUntilReleased) {
    // With turnSpeed 90, one second at (1, 0) turns the boy by 90 degrees to face +x; one second
    // at (0, 1) with moveSpeed 3 then takes him to x = 3. After the release he stays. Pushing the
    // stick back while it is hidden moves nothing, but the push is kept: once the stick is shown,
    // one second takes him back to x = 0.
    support::writeText(dir / "hold.scenario", R"(load 0
joystick Move_Turn_Joystick 1 0
run 1
joystick Move_Turn_Joystick 0 1
run 1
expect position boy 3 0.08 0 0.1
joystick Move_Turn_Joystick release
run 1
expect position boy 3 0.08 0 0.1
hide joystick
joystick Move_Turn_Joystick 0 -1
run 1
expect position boy 3 0.08 0 0.1
show joystick
run 1
expect position boy 0 0.08 0 0.1
)");
    std::string out;
    EXPECT_EQ(replay(dir / "hold.scenario", out), scenario::AllHeld) << out;

    struct Bad {
        const char* command;
        const char* says;
    };
    // The range case names a stick that exists in the scene, so it can fail only for its 1.5. The
    // last case shows that a release needs a known name as well.
    const Bad bad[] = {
        {"joystick Camera_Joystick 0 1", "no VirtualJoystick of that name"},
        {"joystick Move_Turn_Joystick 1.5 0", "X and Y must lie within -1..1"},
        {"joystick Other release", "no VirtualJoystick of that name"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.command);
        support::writeText(dir / "bad.scenario", std::string("load 0\n") + b.command + "\n");
        // A bad command counts as a failed run, and its reason has to reach the output.
        EXPECT_EQ(replay(dir / "bad.scenario", out), scenario::SomeFailed);
        EXPECT_NE(out.find(b.says), std::string::npos) << out;
    }
}

} // namespace
} // namespace scenario
