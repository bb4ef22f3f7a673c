#pragma once

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/SoundMirror.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/SceneFrame.hpp"

namespace app {

// What a run without a window shows: every frame's draw list built as the window builds it, and its
// sound mirrored into a silent device that keeps the timing of what plays. Nothing is drawn or heard,
// but scenarios, soaks and fuzzing run the same code between the game and the screen as a window run.
class HeadlessPresenter final : public engine::FramePresenter {
  public:
    void present(engine::Scene& scene) override;

    // The last frame's draw list and what the mirror has played, for tests.
    const engine::render::FrameScene& frame() const { return frames_.frame(); }
    const engine::audio::SoundMirror& sound() const { return sound_; }

  private:
    engine::render::FrameBuilder frames_;
    engine::audio::AudioDevice device_{engine::audio::Output::Silent};
    engine::audio::SoundMirror sound_{device_};
};

} // namespace app
