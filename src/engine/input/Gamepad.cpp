/*
 * Translates SDL controller events into named keys and axes and merges all pads into one player's
 * input. handle routes an event to open, close, buttonChanged or axisMoved, which update state
 * kept per SDL instance id. After a button change or an unplugged pad, refreshHeld compares the
 * merged buttons with the previous set and queues presses and releases. addTo empties those queues
 * into the frame, so it should run once a frame.
 */
#include "engine/input/Gamepad.hpp"

#include "engine/platform/Log.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// SDL's 16-bit travel reaches -32768 at the negative end, a step beyond this, which is why
// axisMoved clamps.
constexpr float kFullTravel = 32767.0f;

bool isStickY(SDL_GameControllerAxis axis) {
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
}

bool isTrigger(SDL_GameControllerAxis axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// Outside the dead zone the travel is stretched back to the full range, so a stick
// pushed just past it reads small and one pushed home reads 1.
float beyondDeadZone(float value, float deadZone) {
    const float size = std::abs(value);
    if (size <= deadZone) return 0.0f;
    // With a dead zone of 0.15, -0.575 becomes 0.425 / 0.85 = 0.5, and copysign gives it back its
    // direction: -0.5.
    return std::copysign(std::min((size - deadZone) / (1.0f - deadZone), 1.0f), value);
}

std::string padName(SDL_GameController* pad) {
    // SDL may have no name for a pad, and a std::string cannot be made from null.
    const char* name = SDL_GameControllerName(pad);
    return name ? name : "unnamed gamepad";
}

} // namespace

Gamepad::Gamepad(Log& log) : log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log_.write(std::string("No gamepads: ") + SDL_GetError());
        return;
    }
    // Stays false when the start failed, so the destructor does not quit a subsystem it never
    // started.
    system_ = true;
}

Gamepad::~Gamepad() {
    // The pads are closed while the subsystem they belong to is still running.
    for (const auto& [id, pad] : opened_) SDL_GameControllerClose(pad);
    if (system_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::string Gamepad::buttonKey(SDL_GameControllerButton button) {
    const char* name = SDL_GameControllerGetStringForButton(button);
    return std::string(kPrefix) + (name ? name : "button" + std::to_string(static_cast<int>(button)));
}

std::string Gamepad::axisName(SDL_GameControllerAxis axis) {
    const char* name = SDL_GameControllerGetStringForAxis(axis);
    return std::string(kPrefix) + (name ? name : "axis" + std::to_string(static_cast<int>(axis)));
}

void Gamepad::open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        log_.write("Gamepad " + std::to_string(deviceIndex) + " could not be opened: " + SDL_GetError());
        return;
    }
    // The added event carries a device index, but the removed, button and axis events carry the
    // instance id, so the maps are keyed by the latter.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL announces a pad that was open before the game controller system started once more.
    if (!opened_.emplace(id, pad).second) {
        // SDL counts how often a pad is opened, so this gives back only the extra opening and the
        // stored handle stays valid.
        SDL_GameControllerClose(pad);
        return;
    }
    log_.write("Gamepad connected: " + padName(pad));
}

void Gamepad::close(SDL_JoystickID id) {
    if (const auto found = opened_.find(id); found != opened_.end()) {
        // The name has to be read before the handle is closed.
        log_.write("Gamepad disconnected: " + padName(found->second));
        SDL_GameControllerClose(found->second);
        opened_.erase(found);
    }
    // What the pad held comes up with it.
    pads_.erase(id);
    // Buttons that only this pad held are queued as released; one that another pad still holds
    // stays down.
    refreshHeld();
}

void Gamepad::buttonChanged(SDL_JoystickID id, std::uint8_t button, bool down) {
    const std::string key = buttonKey(static_cast<SDL_GameControllerButton>(button));
    Pad& pad = pads_[id];
    if (down) pad.buttons.insert(key);
    else pad.buttons.erase(key);
    refreshHeld();
}

void Gamepad::axisMoved(SDL_JoystickID id, std::uint8_t axis, std::int16_t raw) {
    const auto which = static_cast<SDL_GameControllerAxis>(axis);
    float value = std::clamp(static_cast<float>(raw) / kFullTravel, -1.0f, 1.0f);
    if (isStickY(which)) value = -value; // SDL's sticks read down as positive; the game reads up
    value = beyondDeadZone(value, isTrigger(which) ? kTriggerDeadZone : kStickDeadZone);
    // A stick back in its dead zone overwrites its old value with 0, which addTo leaves out.
    pads_[id].axes[axisName(which)] = value;
}

void Gamepad::refreshHeld() {
    // Edges come from the merged set, not from single pads. If two pads hold the same button, the
    // second press queues nothing, and the release is queued when the last pad lets go.
    std::set<std::string> now;
    for (const auto& [id, pad] : pads_) now.insert(pad.buttons.begin(), pad.buttons.end());
    for (const std::string& key : now)
        if (!held_.contains(key)) pressed_.push_back(key);
    for (const std::string& key : held_)
        if (!now.contains(key)) released_.push_back(key);
    held_ = std::move(now);
}

void Gamepad::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        open(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        buttonChanged(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        axisMoved(e.caxis.which, e.caxis.axis, e.caxis.value);
        break;
    default:
        break;
    }
}

void Gamepad::releaseAll() {
    for (auto& [id, pad] : pads_) {
        pad.buttons.clear();
        // A stick that is still tilted reads as at rest until SDL reports its next movement.
        pad.axes.clear();
    }
    refreshHeld();
}

void Gamepad::addTo(InputFrame& frame) {
    frame.keysHeld.insert(frame.keysHeld.end(), held_.begin(), held_.end());
    frame.keysPressed.insert(frame.keysPressed.end(), pressed_.begin(), pressed_.end());
    frame.keysReleased.insert(frame.keysReleased.end(), released_.begin(), released_.end());
    pressed_.clear();
    released_.clear();
    // Values are compared by size and kept with their sign: 0.4 on one pad and -0.7 on another
    // give -0.7. On a tie the pad with the lower id wins.
    std::map<std::string, float, std::less<>> farthest;
    for (const auto& [id, pad] : pads_)
        for (const auto& [name, value] : pad.axes)
            if (std::abs(value) > std::abs(farthest[name])) farthest[name] = value;
    // The lookup above creates a zero entry for an axis at rest; skipping it leaves any value
    // already in the frame under that name alone.
    for (const auto& [name, value] : farthest)
        if (value != 0.0f) frame.axes[name] = value;
}

} // namespace engine
