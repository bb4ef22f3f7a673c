#pragma once

#include "engine/core/Engine.hpp"
#include "scenario/ScenarioWriter.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace scenario {

// Writes a play, frame by frame, as a scenario file that `harlow-courier scenario FILE`
// replays headless to the same end: the start state, then each frame's time and the
// input that changed since the frame before, and finally expectations of the state
// the play reached: scene, unlocked levels, cash, the control mode, and where the
// object the player controls (courier, vehicle, horse or plane) stands, within
// kPositionTolerance, so a replay checks the play itself and not only its outcome.
//
// The frame loop drives it:
//
//     PlayRecorder recorder(file, engine);   // before the first scene loads
//     engine.loadSceneNow(first);
//     while (playing) {
//         const engine::InputFrame input = sampleInput();
//         recorder.frame(dt, input);          // the same time and input the frame gets
//         runtime.runFrame(dt, input);
//     }
//     recorder.finish();
//
// The replay starts from the scenario start state (random seed 1 among it), so the
// play must use the engine's default seed.
class PlayRecorder {
  public:
    static constexpr double kPositionTolerance = 0.05; // metres
    // Writes the start state: platform, screen, advert stand-in settings, and the
    // progress already stored. Throws std::runtime_error naming the file when it
    // cannot be written. The engine must outlive the recorder.
    PlayRecorder(const std::filesystem::path& file, engine::Engine& engine);

    // Call before each frame runs, with its frame time and input. The first call
    // also writes the load of the scene the play starts in.
    void frame(float dt, const engine::InputFrame& input);

    // Writes the expectations of the state reached and closes the file. Throws
    // std::runtime_error naming the file when it could not be written. Frames
    // recorded after it are not written.
    void finish();

  private:
    void writeStartState();
    void writeScreen();
    void writeInput(const engine::InputFrame& input);
    void writeMouse(const engine::InputFrame& input);
    void writeKeys(const engine::InputFrame& input);
    void writeTouches(const engine::InputFrame& input);
    void writeSensors(const engine::InputFrame& input);
    void expectPref(const char* key);
    void expectPlayerPosition();

    std::filesystem::path path_;
    engine::Engine& engine_;
    std::ofstream file_;
    scenario::ScenarioWriter writer_;
    bool started_ = false;
    bool finished_ = false;

    // What the replay's input holds after the commands written so far.
    double frameTime_ = 1.0 / 60.0;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    engine::Vec2 mouse_{0.0f};
    bool mouseHeld_ = false;
    std::set<std::string> keysHeld_;
    std::map<std::string, float, std::less<>> axes_;
    engine::Vec3 acceleration_{0.0f};
    std::map<int, engine::Vec2> fingers_; // fingers down, by id
};

} // namespace scenario
