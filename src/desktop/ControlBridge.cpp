#include "desktop/ControlBridge.hpp"

#include "desktop/ButtonShortcuts.hpp"
#include "desktop/SceneComponents.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"

#include <algorithm>
#include <string_view>

namespace desktop {
namespace {

constexpr std::string_view kGamepadPrefix = "gamepad-";
constexpr const char* kStickX = "gamepad-leftx";
constexpr const char* kStickY = "gamepad-lefty";
constexpr const char* kBackKey = "escape";
constexpr const char* kBackButton = "gamepad-b";

enum class Press { Pause, Main };

struct Shortcut {
    const char* key;
    Press press;
    bool desktopOnly; // on a phone this key means something else
};

constexpr Shortcut kShortcuts[] = {
    {"p", Press::Pause, false},
    {"escape", Press::Pause, true}, // a phone's Escape is its back key
    {"gamepad-start", Press::Pause, false},
    {"return", Press::Main, false},
    {"keypad enter", Press::Main, false},
    {"gamepad-a", Press::Main, false},
};

// What holds each kind of pad: an axis past the threshold (its sign gives the direction), or a button.
struct PadHold {
    std::vector<engine::GameObject*> ButtonShortcuts::*pads;
    const char* axis;
    float threshold;
    const char* button;
};

const PadHold kPadHolds[] = {
    {&ButtonShortcuts::gas, "gamepad-righttrigger", ControlBridge::kPadThreshold, nullptr},
    {&ButtonShortcuts::brake, "gamepad-lefttrigger", ControlBridge::kPadThreshold, nullptr},
    {&ButtonShortcuts::handbrake, nullptr, 0.0f, "gamepad-a"},
    {&ButtonShortcuts::steerLeft, kStickX, -ControlBridge::kPadThreshold, nullptr},
    {&ButtonShortcuts::steerRight, kStickX, ControlBridge::kPadThreshold, nullptr},
};

bool isGamepadName(std::string_view name) {
    return name.starts_with(kGamepadPrefix);
}

bool contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

float axisOf(const engine::InputFrame& frame, std::string_view name) {
    const auto found = frame.axes.find(name);
    return found == frame.axes.end() ? 0.0f : found->second;
}

bool anyKey(const engine::InputFrame& frame, bool gamepad) {
    for (const auto* keys : {&frame.keysHeld, &frame.keysPressed, &frame.keysReleased})
        for (const std::string& key : *keys)
            if (isGamepadName(key) == gamepad) return true;
    return false;
}

bool gamepadAxisMoved(const engine::InputFrame& frame) {
    return std::any_of(frame.axes.begin(), frame.axes.end(),
                       [](const auto& axis) { return isGamepadName(axis.first) && axis.second != 0.0f; });
}

bool padHeld(const engine::InputFrame& frame, const PadHold& hold) {
    if (hold.button) return contains(frame.keysHeld, hold.button);
    const float value = axisOf(frame, hold.axis);
    return hold.threshold > 0.0f ? value >= hold.threshold : value <= hold.threshold;
}

// The pads of that kind that the live shortcuts name, each once, with the camera that sees them.
std::vector<std::pair<engine::GameObject*, const engine::Camera*>>
padsFor(const std::vector<ButtonShortcuts*>& shortcuts, const PadHold& hold) {
    std::vector<std::pair<engine::GameObject*, const engine::Camera*>> out;
    for (const ButtonShortcuts* s : shortcuts)
        for (engine::GameObject* pad : s->*hold.pads)
            if (pad && std::none_of(out.begin(), out.end(), [pad](const auto& p) { return p.first == pad; }))
                out.emplace_back(pad, s->camera);
    return out;
}

// The shortcuts of the screen on top: the last live ones that name its buttons.
ButtonShortcuts* topShortcuts(const std::vector<ButtonShortcuts*>& shortcuts) {
    const auto top = std::find_if(shortcuts.rbegin(), shortcuts.rend(),
                                  [](const ButtonShortcuts* s) { return s->namesButtons(); });
    return top == shortcuts.rend() ? nullptr : *top;
}

} // namespace

void ControlBridge::followSource(engine::Engine& engine, bool playerDown, bool gamepadUsed) {
    const Source next = playerDown ? Source::TouchAndKeys : gamepadUsed ? Source::Gamepad : source_;
    if (next == source_) return;
    source_ = next;
    engine.log().write(gamepadInUse() ? "Controls: gamepad" : "Controls: touch, mouse and keys");
}

void ControlBridge::pressShortcuts(engine::Engine& engine, engine::Scene& scene,
                                   const engine::InputFrame& frame, bool pointerBusy) {
    ButtonShortcuts* shortcuts = topShortcuts(liveComponentsOf<ButtonShortcuts>(scene));
    if (!shortcuts) return;
    const bool desktop = !engine::isTouchPlatform(engine.platform());
    for (const Shortcut& s : kShortcuts) {
        if (!contains(frame.keysPressed, s.key) || (s.desktopOnly && !desktop)) continue;
        const auto point = s.press == Press::Pause ? shortcuts->pressPoint(shortcuts->pauseButton)
                                                   : shortcuts->mainPressPoint();
        if (!point) continue;
        if (pointerBusy) {
            engine.log().write(std::string("Shortcut ") + s.key +
                               " not pressed: a finger or the mouse button is down");
            continue;
        }
        fingers_.tap(s.key, *point);
    }
}

void ControlBridge::holdPads(engine::Scene& scene, const engine::InputFrame& frame) {
    const std::vector<ButtonShortcuts*> shortcuts = liveComponentsOf<ButtonShortcuts>(scene);
    for (const PadHold& hold : kPadHolds) {
        if (!padHeld(frame, hold)) continue;
        for (const auto& [pad, camera] : padsFor(shortcuts, hold))
            if (auto point = pressPointOf(pad, camera)) fingers_.hold(pad->path(), *point);
    }
}

void ControlBridge::walkJoystick(engine::Scene& scene, engine::Vec2 stick) {
    const bool walk = gamepadInUse() && stick != engine::Vec2(0.0f);
    if (!walk && !holdingJoystick_) return;
    // Hidden ones too: a hold set now works one once it is shown.
    for (engine::VirtualJoystick* joystick : componentsOf<engine::VirtualJoystick>(scene)) {
        if (joystick->joystickName != kJoystickName) continue;
        if (walk)
            joystick->hold(stick);
        else
            joystick->releaseHold();
    }
    holdingJoystick_ = walk;
}

engine::InputFrame ControlBridge::frameFor(engine::Engine& engine, engine::InputFrame frame, float dt) {
    keyAxes_.update(frame.keysHeld, dt);
    for (const auto& [name, value] : keyAxes_.values()) {
        float& axis = frame.axes[name];
        axis = std::clamp(axis + value, -1.0f, 1.0f);
    }
    // The game has one pointer: while the player's is in use no shortcut may move it.
    const bool pointerBusy =
        !frame.touches.empty() || frame.mouseHeld || frame.mousePressed || frame.mouseReleased;
    followSource(engine, pointerBusy || anyKey(frame, false), anyKey(frame, true) || gamepadAxisMoved(frame));

    const engine::Vec2 stick(axisOf(frame, kStickX), axisOf(frame, kStickY));
    if (engine::Scene* scene = engine.scene()) {
        pressShortcuts(engine, *scene, frame, pointerBusy);
        if (gamepadInUse()) holdPads(*scene, frame);
        walkJoystick(*scene, stick);
    }
    if (gamepadInUse()) {
        float& horizontal = frame.axes["Horizontal"];
        horizontal = std::clamp(horizontal + stick.x, -1.0f, 1.0f);
    }
    // The gamepad's B is the phone's back key, with its own press and release.
    if (contains(frame.keysPressed, kBackButton)) frame.keysPressed.emplace_back(kBackKey);
    if (contains(frame.keysHeld, kBackButton)) frame.keysHeld.emplace_back(kBackKey);
    if (contains(frame.keysReleased, kBackButton)) frame.keysReleased.emplace_back(kBackKey);

    fingers_.writeTo(frame);
    return frame;
}

} // namespace desktop
