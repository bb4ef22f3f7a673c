/*
 * Runs the settings screen, whose values live in two places: the settings service holds volumes,
 * scales, window and switches, while the preference store holds steering, tilt and four-wheel
 * drive. step() and toggle() find a setting by its name in the tables below, write it to the place
 * it belongs to, and then call refresh(), which reads the values back into the texts. The menu
 * keeps no copy of a value itself. Its one piece of state is which covered items were active,
 * noted by open() and used up by close().
 */
#include "desktop/SettingsMenu.hpp"

#include "desktop/SettingsService.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PreferenceStore.hpp"

#include <algorithm>
#include <array>

namespace desktop {
namespace {

constexpr int kPercentStep = 10;

struct WindowSize {
    int width;
    int height;
};

// Screen units; the first three fit a small laptop, the last a full-HD screen.
constexpr std::array<WindowSize, 5> kWindowSizes{
    {{1024, 600}, {1280, 720}, {1280, 768}, {1600, 900}, {1920, 1080}}};

// A game option in the preference store, with its default when absent.
struct PrefOption {
    // The name that step() and toggle() are called with; it may differ from the key in the store,
    // as "fourwheel" does from "fourwheeldrive".
    const char* setting;
    const char* key;
    int defaultValue;
};

constexpr PrefOption kTilt{"tilt", "steering", 0};
constexpr PrefOption kFourWheel{"fourwheel", "fourwheeldrive", 0};
constexpr PrefOption kSteer{"steer", "steer", SettingsMenu::kSteerDefault};
// resetAll() walks this list, so an option missing from it would keep its value on a reset.
constexpr PrefOption kPrefOptions[] = {kTilt, kFourWheel, kSteer};

// A whole-percent setting of the settings file, stepped by 10 within its range.
struct PercentSetting {
    const char* setting;
    // A pointer to the field lets step() change whichever percentage was named with the same code.
    int engine::PlayerSettings::*member;
    int low;
    int high;
};

constexpr PercentSetting kPercents[] = {
    {"music", &engine::PlayerSettings::musicVolume, 0, 100},
    {"effects", &engine::PlayerSettings::effectsVolume, 0, 100},
    {"scale", &engine::PlayerSettings::uiScale, 100, 200},
    {"render", &engine::PlayerSettings::renderScale, 50, 100},
};

// An on/off setting of the settings file.
struct FlagSetting {
    const char* setting;
    bool engine::PlayerSettings::*member;
};

// The name "particles" switches the field `effects`; the name "effects" belongs to the volume in
// the table above.
constexpr FlagSetting kFlags[] = {
    {"fullscreen", &engine::PlayerSettings::fullscreen},
    {"shadows", &engine::PlayerSettings::shadows},
    {"particles", &engine::PlayerSettings::effects},
};

std::string onOff(bool on) {
    return on ? "ON" : "OFF";
}
std::string percent(int value) {
    return std::to_string(value) + " %";
}

void show(engine::UiText* text, const std::string& value) {
    // A text that is not set is skipped, so a screen may go without some of the lines.
    if (text) text->text = value;
}

// The next listed size up or down from the window's size now, which need not be listed.
WindowSize nextWindowSize(int width, int height, int direction) {
    // Sizes are compared by area, so the list must stay sorted from small to large area for the
    // first match to be the nearest. From 1300x700 (910000) a step up gives 1280x720 (921600) and
    // a step down gives 1024x600 (614400).
    const auto area = [](int w, int h) { return static_cast<long>(w) * h; };
    if (direction > 0) {
        for (const WindowSize& s : kWindowSizes)
            if (area(s.width, s.height) > area(width, height)) return s;
        return kWindowSizes.back();
    }
    // Searched from the largest down, so the first smaller size found is the closest one below.
    for (auto it = kWindowSizes.rbegin(); it != kWindowSizes.rend(); ++it)
        if (area(it->width, it->height) < area(width, height)) return *it;
    return kWindowSizes.front();
}

} // namespace

void SettingsMenu::describe(engine::Schema<SettingsMenu>& s) {
    s.field("screen", &SettingsMenu::screen)
        .field("coveredItems", &SettingsMenu::coveredItems)
        .field("musicText", &SettingsMenu::musicText)
        .field("effectsText", &SettingsMenu::effectsText)
        .field("scaleText", &SettingsMenu::scaleText)
        .field("windowText", &SettingsMenu::windowText)
        .field("fullscreenText", &SettingsMenu::fullscreenText)
        .field("steerText", &SettingsMenu::steerText)
        .field("tiltText", &SettingsMenu::tiltText)
        .field("fourWheelText", &SettingsMenu::fourWheelText)
        .field("renderScaleText", &SettingsMenu::renderScaleText)
        .field("shadowsText", &SettingsMenu::shadowsText)
        .field("particlesText", &SettingsMenu::particlesText)
        .operation("open", &SettingsMenu::open)
        .operation("close", &SettingsMenu::close)
        .operation("step", &SettingsMenu::step)
        .operation("toggle", &SettingsMenu::toggle)
        .operation("resetAll", &SettingsMenu::resetAll);
}

SettingsService* SettingsMenu::service() {
    // Looked up in the scene on each call and not stored; callers check the result for null.
    return SettingsAccess::of(scene());
}

void SettingsMenu::open() {
    coveredWereActive_.clear();
    for (engine::GameObject* item : coveredItems) {
        // A null item still gets an entry, which keeps both lists in step by index for close().
        coveredWereActive_.push_back(item && item->activeSelf());
        if (item) item->setActive(false);
    }
    if (screen) screen->setActive(true);
    refresh();
}

void SettingsMenu::close() {
    if (screen) screen->setActive(false);
    // Items that were already hidden before open() stay hidden. The second bound covers a close()
    // without an open(), where the list of notes is empty and nothing is switched on.
    for (std::size_t i = 0; i < coveredItems.size() && i < coveredWereActive_.size(); ++i)
        if (coveredItems[i] && coveredWereActive_[i]) coveredItems[i]->setActive(true);
    coveredWereActive_.clear();
}

void SettingsMenu::changeFile(const std::function<void(engine::PlayerSettings&)>& edit) {
    SettingsService* s = service();
    // Without a service the edit is dropped silently; the caller still goes on to refresh().
    if (!s) return;
    // The edit works on a copy, and the service is then handed the whole changed set in one call.
    engine::PlayerSettings next = s->settings();
    edit(next);
    s->change(next);
}

void SettingsMenu::step(std::string setting, int direction) {
    engine::PreferenceStore& prefs = engine().prefs();
    // Just the sign of the direction counts, so 5 moves one step like 1 does, and 0 counts as
    // down.
    const int sign = direction > 0 ? 1 : -1;
    // Inside this method the name `percent` means the table entry found, hiding the function that
    // formats a value.
    const auto percent = std::find_if(std::begin(kPercents), std::end(kPercents),
                                      [&](const PercentSetting& p) { return setting == p.setting; });
    if (percent != std::end(kPercents)) {
        changeFile([&](auto& p) {
            int& value = p.*percent->member;
            // Clamping lets a value off the grid of tens still reach the end of its range: music
            // at 95 steps up to 100, and render at 55 steps down to 50.
            value = std::clamp(value + sign * kPercentStep, percent->low, percent->high);
        });
    } else if (setting == "window") {
        changeFile([&](auto& p) {
            const WindowSize next = nextWindowSize(p.windowWidth, p.windowHeight, direction);
            p.windowWidth = next.width;
            p.windowHeight = next.height;
        });
    } else if (setting == kSteer.setting) {
        // A key not yet in the store reads as its default, so the first step starts from there.
        const int now = prefs.getInt(kSteer.key, kSteer.defaultValue);
        prefs.setInt(kSteer.key, std::clamp(now + sign * kSteerStep, kSteerMin, kSteerMax));
    } else {
        engine().log().write("SettingsMenu.step: no setting named \"" + setting + "\" on " +
                             gameObject().path());
        // Returns before refresh(), since nothing was changed.
        return;
    }
    refresh();
}

void SettingsMenu::toggle(std::string setting) {
    engine::PreferenceStore& prefs = engine().prefs();
    const auto flag = std::find_if(std::begin(kFlags), std::end(kFlags),
                                   [&](const FlagSetting& f) { return setting == f.setting; });
    if (flag != std::end(kFlags)) {
        changeFile([&](auto& p) { p.*flag->member = !(p.*flag->member); });
    } else if (setting == kTilt.setting || setting == kFourWheel.setting) {
        const PrefOption& option = setting == kTilt.setting ? kTilt : kFourWheel;
        // A stored value other than 0 counts as on and turns to 0; the toggle writes nothing but 0
        // and 1.
        prefs.setInt(option.key, prefs.getInt(option.key, option.defaultValue) == 0 ? 1 : 0);
    } else {
        engine().log().write("SettingsMenu.toggle: no setting named \"" + setting + "\" on " +
                             gameObject().path());
        return;
    }
    refresh();
}

void SettingsMenu::resetAll() {
    engine::PreferenceStore& prefs = engine().prefs();
    // Only keys a player has changed are written back; a fresh store stays empty.
    for (const PrefOption& option : kPrefOptions)
        if (prefs.hasKey(option.key)) prefs.setInt(option.key, option.defaultValue);
    // The settings held by the service are reset separately from the preferences, and this part is
    // skipped when there is no service.
    if (SettingsService* s = service()) s->reset();
    refresh();
}

void SettingsMenu::refresh() {
    const engine::PreferenceStore& prefs = engine().prefs();
    // Without a service these texts keep what they last showed, while the three preference texts
    // below are still updated.
    if (SettingsService* s = service()) {
        const engine::PlayerSettings& p = s->settings();
        show(musicText, percent(p.musicVolume));
        show(effectsText, percent(p.effectsVolume));
        show(scaleText, percent(p.uiScale));
        show(windowText, std::to_string(p.windowWidth) + "x" + std::to_string(p.windowHeight));
        show(fullscreenText, onOff(p.fullscreen));
        show(renderScaleText, percent(p.renderScale));
        show(shadowsText, onOff(p.shadows));
        show(particlesText, onOff(p.effects));
    }
    show(steerText, std::to_string(prefs.getInt(kSteer.key, kSteer.defaultValue)));
    show(tiltText, onOff(prefs.getInt(kTilt.key, kTilt.defaultValue) != 0));
    show(fourWheelText, onOff(prefs.getInt(kFourWheel.key, kFourWheel.defaultValue) == 1));
}

} // namespace desktop
