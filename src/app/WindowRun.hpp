#pragma once

#include "app/Commands.hpp"
#include "engine/input/InputFrame.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace app {

class GameRuntime;

// Sees each frame's time and the input the game is given, just before the frame runs
// (a recorder of the play).
using FrameObserver = std::function<void(float dt, const engine::InputFrame& input)>;

// The game in a window, from the window's opening to its closing. Opening it gives
// the game the window's screen size and the device services (URL opener, vibration,
// quit), so the first scene should load after it.
class WindowRun {
  public:
    // Opens the window as the options ask (size, full screen, phone mode) and starts the
    // log file. Throws std::runtime_error naming what could not start.
    WindowRun(GameRuntime& runtime, const PlayOptions& options);
    // Puts the services' stand-ins back: nothing the runtime keeps points into the window.
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    // Plays until the player closes the window, the game asks to quit or `--frames`
    // have run; returns the exit status. While the window is minimised or out of focus
    // the game runs no frames, as a phone app is suspended; a run of `--frames` plays
    // straight through.
    int play(const FrameObserver& observer);

    // One turn of play(): takes the window's events and, unless the game is suspended,
    // plays one frame. False once the run is over; the browser calls it once for each
    // frame it draws.
    bool frame(const FrameObserver& observer);
    bool suspended() const;
    // The exit status, once frame() has returned false.
    int finish() const;

  private:
    void handle(const SDL_Event& e);
    // Sleeps until an event comes or a short while has passed, so a suspended game idles.
    void waitWhileSuspended();

    struct Parts;
    GameRuntime& runtime_;
    std::unique_ptr<Parts> parts_;
};

// `--size WxH` (or WXH): the window's size in screen units. Throws std::invalid_argument
// naming the text when it is not two positive whole numbers with an x between.
glm::ivec2 parseWindowSize(const std::string& text);

// `scenario --show`: plays the files in a window at their frame rate.
int showScenarios(const std::filesystem::path& dataDir, const std::vector<std::string>& files);

} // namespace app
