#pragma once

#include "engine/platform/Devices.hpp"

#include <functional>
#include <string>
#include <vector>

struct _SDL_Haptic;

namespace engine {

class Log;

// Opens web and mail addresses in the player's browser or mail program through SDL,
// which hands them to the desktop's opener without a shell. Anything else (a file,
// a program, a word that could pass for an option) is refused and logged.
class SdlUrlOpener final : public UrlOpener {
  public:
    explicit SdlUrlOpener(Log& log) : log_(log) {}
    void open(const std::string& url) override;
    static bool isOpenable(const std::string& url);

  private:
    Log& log_;
};

// Rumbles every haptic device that can (a phone's vibrator, a force-feedback pad);
// where there is none, the screen shakes instead.
class SdlVibrator final : public Vibrator {
  public:
    static constexpr float kStrength = 0.75f;  // 0..1
    static constexpr unsigned kLengthMs = 400; // as long as a phone's default buzz

    explicit SdlVibrator(std::function<void()> shakeScreen);
    ~SdlVibrator() override;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;

    void vibrate() override;

  private:
    std::function<void()> shakeScreen_;
    std::vector<_SDL_Haptic*> haptics_;
    bool hapticSystem_ = false;
};

} // namespace engine
