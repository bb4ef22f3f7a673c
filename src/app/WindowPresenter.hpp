#pragma once

#include "engine/audio/SoundMirror.hpp"
#include "engine/core/Engine.hpp"
#include "engine/gui/HouseAds.hpp"
#include "engine/render/SceneFrame.hpp"
#include "engine/render/ScreenShake.hpp"

#include <chrono>
#include <filesystem>
#include <optional>

namespace desktop {
class ControlBridge;
}

namespace app {

class WindowDevices;

// Draws each frame into the window: the 3D frame of the scene's cameras, then the
// on-screen widgets in scene order, the components' immediate-mode GUI and the house
// adverts over everything; plays the frame's sound and swaps. Not tied to one
// engine: it draws whichever engine's scene it is handed.
class WindowPresenter : public engine::FramePresenter {
  public:
    explicit WindowPresenter(WindowDevices& devices);

    void present(engine::Scene& scene) override;

    // The adverts' answer to the pointer, which the frame loop asks before each frame.
    engine::gui::HouseAds& houseAds() { return houseAds_; }
    // The vibrator's stand-in on a desktop.
    void shake() { shake_.start(); }
    // Silences sound while the game is suspended.
    void setSuspended(bool suspended) { sound_.setSuspended(suspended); }
    // The player's music and effects volumes, 0..1.
    void setVolumes(float music, float effects) { sound_.setVolumes(music, effects); }
    // The on-screen pads are drawn faded while these controls say a gamepad has them.
    void setControls(const desktop::ControlBridge* controls) { controls_ = controls; }
    // The next frame is saved as a PNG before it is shown.
    void requestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }
    // Whether a screenshot asked for has been written (a failure is in the engine log).
    bool screenshotWritten() const { return screenshotWritten_; }

    // For replays: keep the window the size of the game's screen, answer its events,
    // and show each frame for its frame time. Closing the window stops the drawing
    // (the replay goes on to its end without it).
    void setReplay(bool replay) { replay_ = replay; }

  private:
    void followReplayWindow(const engine::Engine& engine);
    void waitForFrameTime(const engine::Engine& engine);

    WindowDevices& devices_;
    engine::render::FrameBuilder frames_;
    engine::render::ScreenShake shake_;
    engine::audio::SoundMirror sound_;
    engine::gui::HouseAds houseAds_;
    std::optional<std::filesystem::path> screenshot_;
    bool screenshotWritten_ = false;
    bool replay_ = false;
    bool closed_ = false;
    const desktop::ControlBridge* controls_ = nullptr;
    std::chrono::steady_clock::time_point lastShown_{};
};

} // namespace app
