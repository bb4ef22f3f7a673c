/*
 * Connects two device interfaces to SDL: one opens addresses that pass a scheme and character
 * check, the other rumbles the haptic devices that were opened at construction. The vibrator keeps
 * those handles until it is destroyed, and devices attached later are not picked up.
 */
#include "engine/input/SdlDevices.hpp"

#include "engine/platform/Log.hpp"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace engine {

bool SdlUrlOpener::isOpenable(const std::string& url) {
    constexpr const char* kSchemes[] = {"https://", "http://", "mailto:"};
    const auto startsWith = [&url](const char* scheme) {
        const std::string_view s(scheme);
        return url.size() > s.size() && std::equal(s.begin(), s.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    // Spaces and control characters are refused anywhere in the address; bytes above 0x7f pass.
    const bool printable =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return printable && std::any_of(std::begin(kSchemes), std::end(kSchemes), startsWith);
}

void SdlUrlOpener::open(const std::string& url) {
    if (!isOpenable(url)) {
        log_.write("Not opening \"" + url + "\": only web and mail addresses are opened");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) log_.write("Cannot open " + url + ": " + SDL_GetError());
}

SdlVibrator::SdlVibrator(std::function<void()> shakeScreen) : shakeScreen_(std::move(shakeScreen)) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    hapticSystem_ = true;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic == nullptr) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
            haptics_.push_back(haptic);
        else
            SDL_HapticClose(haptic);
    }
}

SdlVibrator::~SdlVibrator() {
    for (SDL_Haptic* haptic : haptics_)
        SDL_HapticClose(haptic);
    // Quit only after the devices are closed, and only if this object's own init succeeded, since
    // SDL counts inits per subsystem.
    if (hapticSystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibrator::vibrate() {
    bool rumbled = false;
    // The |= does not short-circuit, so every device plays even after one has succeeded.
    for (SDL_Haptic* haptic : haptics_)
        rumbled |= SDL_HapticRumblePlay(haptic, kStrength, kLengthMs) == 0;
    if (!rumbled && shakeScreen_) shakeScreen_();
}

} // namespace engine
