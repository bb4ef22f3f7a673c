/*
 * Rewrites one frame of device input so that keys and gamepad act as fingers and axes on the
 * game's own controls. The source in charge is settled first, because the holds and directions
 * worked out afterwards depend on it. Axes and the walking stick follow, then taps and holds on
 * the scene's buttons, and last the collected fingers are written into the frame. Glides, the
 * focus, the source and a delayed mouse press carry over from frame to frame, so the work must be
 * done once per frame and in order.
 */
#include "desktop/ControlBridge.hpp"

#include "desktop/ButtonShortcuts.hpp"
#include "desktop/SceneComponents.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace desktop {
namespace {

using Pads = std::vector<engine::GameObject*> ButtonShortcuts::*;

// Keyboard and gamepad names share the same key lists and axes; this prefix is all that tells them
// apart.
constexpr std::string_view kGamepadPrefix = "gamepad-";
constexpr const char* kBackKey = "escape";
constexpr const char* kBackButton = "gamepad-b";

// The pads held down while their action's keys (or gamepad input) are.
struct PadHold {
    Action action;
    Pads pads;
};

// Each row pairs an action with a pointer to a list member of ButtonShortcuts, so one loop serves
// every kind of pad. A new kind needs a row here, not new code.
constexpr PadHold kPadHolds[] = {
    {Action::Gas, &ButtonShortcuts::gas},
    {Action::Brake, &ButtonShortcuts::brake},
    {Action::Handbrake, &ButtonShortcuts::handbrake},
    {Action::SteerLeft, &ButtonShortcuts::steerLeft},
    {Action::SteerRight, &ButtonShortcuts::steerRight},
};

// The pads tapped once when their action's key (or gamepad button) goes down.
constexpr PadHold kPadTaps[] = {
    {Action::Gear, &ButtonShortcuts::gear},
    {Action::Horn, &ButtonShortcuts::horn},
    {Action::CameraSwitch, &ButtonShortcuts::cameraSwitch},
    {Action::GetOut, &ButtonShortcuts::getOut},
    {Action::Dig, &ButtonShortcuts::dig},
};

bool isGamepadName(std::string_view name) {
    return name.starts_with(kGamepadPrefix);
}

bool contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// With `gamepad` false this looks for a name without the prefix. The pressed list is searched as
// well as the held one, so a key found only there still counts as use.
bool anyKey(const engine::InputFrame& frame, bool gamepad) {
    for (const auto* keys : {&frame.keysHeld, &frame.keysPressed})
        for (const std::string& key : *keys)
            if (isGamepadName(key) == gamepad) return true;
    return false;
}

bool gamepadAxisMoved(const engine::InputFrame& frame) {
    return std::any_of(frame.axes.begin(), frame.axes.end(),
                       [](const auto& axis) { return isGamepadName(axis.first) && axis.second != 0.0f; });
}

// The pads of that kind that the live shortcuts name, each once, with the camera that sees them.
std::vector<std::pair<engine::GameObject*, const engine::Camera*>>
padsFor(const std::vector<ButtonShortcuts*>& shortcuts, Pads kind) {
    std::vector<std::pair<engine::GameObject*, const engine::Camera*>> out;
    // When two shortcuts name the same pad, the earlier one's camera is kept. Without the check
    // the pad would be tapped or held twice in a frame.
    for (const ButtonShortcuts* s : shortcuts)
        for (engine::GameObject* pad : s->*kind)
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

// The screen the focus is on: the last live shortcuts with an item to focus now, so a level's
// dialogs take it over the level's own items (the order counter's pizzas) while they show.
const ButtonShortcuts* focusScreen(const std::vector<ButtonShortcuts*>& shortcuts) {
    // Stricter than the search for the top shortcuts: naming focus items is not enough, one of
    // them must be pressable now. A screen whose items are all hidden is passed over for the one
    // before it.
    const auto screen = std::find_if(shortcuts.rbegin(), shortcuts.rend(), [](const ButtonShortcuts* s) {
        return std::any_of(s->focus.begin(), s->focus.end(),
                           [s](engine::GameObject* item) { return s->pressPoint(item).has_value(); });
    });
    return screen == shortcuts.rend() ? nullptr : *screen;
}

} // namespace

// Drops both glides at once, so the wheel and the walking stick do not drift back over the next
// frames.
void ControlBridge::releaseAll() {
    keyAxes_.reset();
    walkStick_.reset();
}

// Under the pointer source this is false for every action, so no pad is held by keys while the
// player's finger or mouse has the controls.
bool ControlBridge::held(engine::Engine& engine, Action action, const engine::InputFrame& frame) const {
    switch (source_) {
    case Source::Keyboard:
        return bindings_.keyHeld(action, frame, engine.platform());
    case Source::Gamepad:
        return bindings_.padHeld(action, frame, engine.platform());
    case Source::Pointer:
        break;
    }
    return false;
}

// Unlike a hold, a press does not depend on the source in use: the keyboard and the gamepad are
// both asked.
bool ControlBridge::pressed(engine::Engine& engine, Action action, const engine::InputFrame& frame) const {
    return bindings_.keyPressed(action, frame, engine.platform()) ||
           bindings_.padPressed(action, frame, engine.platform());
}

float ControlBridge::direction(engine::Engine& engine, Action negative, Action positive,
                               const engine::InputFrame& frame) const {
    if (source_ == Source::Gamepad)
        return bindings_.padAmount(positive, frame, engine.platform()) -
               bindings_.padAmount(negative, frame, engine.platform());
    // Opposite keys held together cancel out: 1 - 1 = 0. The pointer source gives 0 too, as
    // nothing counts as held.
    return static_cast<float>(held(engine, positive, frame)) -
           static_cast<float>(held(engine, negative, frame));
}

void ControlBridge::followSource(engine::Engine& engine, bool pointerDown, bool keyboardDown,
                                 bool gamepadUsed) {
    // The order is the priority when several are used at once. With nothing down the last source
    // stays, so letting go of a key does not end the keyboard's turn.
    const Source next = pointerDown    ? Source::Pointer
                        : keyboardDown ? Source::Keyboard
                        : gamepadUsed  ? Source::Gamepad
                                       : source_;
    if (next == source_) return;
    source_ = next;
    constexpr const char* kNames[] = {"Controls: touch and mouse", "Controls: keyboard", "Controls: gamepad"};
    // The names are indexed by the enum's value, so they must stay in the order Pointer, Keyboard,
    // Gamepad.
    engine.log().write(kNames[static_cast<int>(source_)]);
}

void ControlBridge::pressButtons(engine::Engine& engine, engine::Scene& scene,
                                 const engine::InputFrame& frame, bool pointerBusy) {
    const std::vector<ButtonShortcuts*> live = liveComponentsOf<ButtonShortcuts>(scene);
    // True only when a finger was really put down. The missing point is tested first, so the log
    // speaks only of buttons that could otherwise have been pressed.
    const auto tap = [&](Action action, const std::string& finger, std::optional<engine::Vec2> point) {
        if (!point) return false;
        if (pointerBusy) {
            engine.log().write("Shortcut " + bindings_.of(action).name +
                               " not pressed: a finger or the mouse button is down");
            return false;
        }
        fingers_.tap(finger, *point);
        return true;
    };
    ButtonShortcuts* top = topShortcuts(live);
    // Runs before the Press action below, which asks the focus for its point, so a move and a
    // press in one frame hit the newly focused item. It also runs with no screen on top, to keep
    // the focus and the stick's last way up to date.
    focus_.update(focusScreen(live), focusMove(engine, frame));
    if (top) {
        // Escape is the back key and pause both: where a back button shows, it goes back.
        const bool wentBack = pressed(engine, Action::Back, frame) &&
                              tap(Action::Back, "back", top->firstPressPoint(top->backButtons));
        if (pressed(engine, Action::Press, frame)) {
            const std::optional<engine::Vec2> focused = focus_.pressPoint();
            tap(Action::Press, "main", focused ? focused : top->firstPressPoint(top->mainButtons));
        }
        // Pause is tried whenever no back button was tapped, so on a screen without one the same
        // key reaches the pause button.
        if (!wentBack && pressed(engine, Action::Pause, frame))
            tap(Action::Pause, "pause", top->pressPoint(top->pauseButton));
    }
    for (const PadHold& kind : kPadTaps) {
        if (!pressed(engine, kind.action, frame)) continue;
        // Taps go to the pads of all live shortcuts, not just the top one's. The pad's path names
        // the finger.
        for (const auto& [pad, camera] : padsFor(live, kind.pads))
            tap(kind.action, pad->path(), pressPointOf(pad, camera));
    }
}

MenuFocus::Move ControlBridge::focusMove(engine::Engine& engine, const engine::InputFrame& frame) {
    using Move = MenuFocus::Move;
    struct Way {
        Action action;
        Move move;
    };
    static constexpr Way kWays[] = {
        {Action::FocusPrevious, Move::Previous},
        {Action::FocusNext, Move::Next},
        {Action::FocusUp, Move::Up},
        {Action::FocusDown, Move::Down},
        {Action::FocusLeft, Move::Left},
        {Action::FocusRight, Move::Right},
    };
    // The gamepad (its pad or its stick) moves the focus once each time it is pushed a new way.
    Move held = Move::None;
    // If two ways are held at once, the later row of the table wins.
    for (const Way& w : kWays)
        if (bindings_.padHeld(w.action, frame, engine.platform())) held = w.move;
    // Holding down for thirty frames moves the focus once, in the first; the way must change, or
    // return to None and be pushed again, for another move.
    const bool padMoved = held != Move::None && held != stickMove_;
    // Stored before the keys can return early, and also when it is None; otherwise a later push
    // the same way could be missed or an old one counted again.
    stickMove_ = held;
    for (const Way& w : kWays)
        if (bindings_.keyPressed(w.action, frame, engine.platform())) return w.move;
    return padMoved ? held : Move::None;
}

void ControlBridge::holdPads(engine::Engine& engine, engine::Scene& scene, const engine::InputFrame& frame) {
    const std::vector<ButtonShortcuts*> shortcuts = liveComponentsOf<ButtonShortcuts>(scene);
    for (const PadHold& hold : kPadHolds) {
        // Asked anew each frame from what is held now; this method itself sends no release.
        if (!held(engine, hold.action, frame)) continue;
        for (const auto& [pad, camera] : padsFor(shortcuts, hold.pads))
            if (auto point = pressPointOf(pad, camera)) fingers_.hold(pad->path(), *point);
    }
}

void ControlBridge::walkJoystick(engine::Scene& scene, engine::Vec2 stick) {
    const bool walk = stick != engine::Vec2(0.0f);
    // Zero is passed on once, in the frame after walking stops, to release the hold. After that
    // the joystick is left alone, so the player's own finger can work it.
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

void ControlBridge::holdBackPress(engine::InputFrame& frame) {
    // A quick click during a key hold takes three frames: the first hides the press, the second
    // delivers it as pressed and held, the third delivers the release.
    if (std::exchange(pressWaiting_, false)) {
        frame.mousePressed = true;
        if (!frame.mouseHeld) {
            // Let go within that frame: the press comes now and its release next.
            frame.mouseHeld = true;
            frame.mouseReleased = false;
            releaseWaiting_ = true;
        }
        // Leaving here keeps the delivered press from being held back a second time.
        return;
    }
    // The flag is cleared either way, but if the mouse is down again by now the old release is
    // dropped, as it would end the new hold.
    if (std::exchange(releaseWaiting_, false) && !frame.mouseHeld) frame.mouseReleased = true;
    // The fingers seen here are those of earlier frames, since this frame's taps and holds are
    // made later.
    if (frame.mousePressed && fingers_.onScreen()) {
        frame.mousePressed = false;
        frame.mouseHeld = false;
        pressWaiting_ = true;
    }
}

engine::InputFrame ControlBridge::frameFor(engine::Engine& engine, engine::InputFrame frame, float dt) {
    bindings_.capture(frame);
    // The game has one pointer: while the player's is in use no shortcut may move it.
    const bool pointerBusy =
        !frame.touches.empty() || frame.mouseHeld || frame.mousePressed || frame.mouseReleased;
    // The pointer's state was taken from the devices before holdBackPress can clear it, so even a
    // press being delayed gives the pointer the controls and blocks shortcuts in this frame.
    followSource(engine, pointerBusy, anyKey(frame, false), anyKey(frame, true) || gamepadAxisMoved(frame));
    const bool keys = source_ == Source::Keyboard;
    holdBackPress(frame);

    keyAxes_.update(
        {{"Horizontal", keys ? direction(engine, Action::SteerLeft, Action::SteerRight, frame) : 0.0f},
         {"Vertical", keys ? direction(engine, Action::Brake, Action::Gas, frame) : 0.0f}},
        dt);
    // The glides are updated toward 0 when the keyboard is not in charge, so the wheel eases back
    // after a switch. Values are added to the device's own axis and clamped: 0.6 + 0.7 gives 1.
    for (const auto& [name, value] : keyAxes_.values()) {
        float& axis = frame.axes[name];
        axis = std::clamp(axis + value, -1.0f, 1.0f);
    }
    // The gamepad's steering skips the glide, since its travel is already gradual.
    if (gamepadInUse()) {
        float& horizontal = frame.axes["Horizontal"];
        horizontal = std::clamp(horizontal + direction(engine, Action::SteerLeft, Action::SteerRight, frame),
                                -1.0f, 1.0f);
    }

    const engine::Vec2 walk(direction(engine, Action::TurnLeft, Action::TurnRight, frame),
                            direction(engine, Action::WalkBack, Action::WalkForward, frame));
    walkStick_.update({{"x", keys ? walk.x : 0.0f}, {"y", keys ? walk.y : 0.0f}}, dt);
    // Only the keys' stick glides; the gamepad's is used as it is. Under the pointer source it is
    // zero, which makes walkJoystick let go.
    const engine::Vec2 stick = keys ? engine::Vec2(walkStick_.value("x"), walkStick_.value("y")) : walk;

    if (engine::Scene* scene = engine.scene()) {
        pressButtons(engine, *scene, frame, pointerBusy);
        holdPads(engine, *scene, frame);
        walkJoystick(*scene, stick);
        flight_.update(*scene, direction(engine, Action::ThrottleDown, Action::ThrottleUp, frame),
                       {direction(engine, Action::RollLeft, Action::RollRight, frame),
                        direction(engine, Action::StickBack, Action::StickForward, frame)},
                       keys, dt, fingers_);
    }
    // The gamepad's B is the phone's back key, with its own press and release.
    if (contains(frame.keysPressed, kBackButton)) frame.keysPressed.emplace_back(kBackKey);
    // The escape entries are added after the shortcuts have read the frame, so B does not also
    // count there as the Escape key.
    if (contains(frame.keysHeld, kBackButton)) frame.keysHeld.emplace_back(kBackKey);
    if (contains(frame.keysReleased, kBackButton)) frame.keysReleased.emplace_back(kBackKey);

    // Comes last, once the taps, the pad holds and the flight controls have all placed their
    // fingers.
    fingers_.writeTo(frame);
    return frame;
}

} // namespace desktop
