/*
 * Translates the keys, buttons and axes of an input frame into the game's actions through one
 * table, and merges that table with the player's settings. A query finds the action's row, turns
 * its key names into engine names and looks for these in the frame. bindings_ is the live table,
 * while defaults_ keeps the same rows in the same order, for apply to start from and changes to
 * compare with. Code addresses rows by Action, settings by actionId. capture must see a frame
 * before the queries do, because it removes keyboard keys from it.
 */
#include "desktop/KeyBindings.hpp"

#include "engine/input/KeyNames.hpp"
#include "engine/platform/Log.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace desktop {
namespace {

constexpr std::string_view kShift = "Shift+";
constexpr const char* kBackKeys[] = {"escape", "gamepad-b"}; // a phone's back key, whatever sends it

// The second value is the direction of an axis that counts for the action: the stick's two sides
// share one axis and differ in sign.
const PadInput kRightTrigger{"gamepad-righttrigger", 1.0f};
const PadInput kLeftTrigger{"gamepad-lefttrigger", 1.0f};
const PadInput kStickLeft{"gamepad-leftx", -1.0f};
const PadInput kStickRight{"gamepad-leftx", 1.0f};
const PadInput kStickUp{"gamepad-lefty", 1.0f};
const PadInput kStickDown{"gamepad-lefty", -1.0f};

// A direction of 0 marks a button, which the queries look up among the frame's keys instead of its
// axes.
PadInput button(const char* name) {
    return {std::string("gamepad-") + name, 0.0f};
}

// The defaults, in the order a settings screen lists them.
std::vector<KeyBinding> defaultBindings() {
    // The first key and the first pad input of a row are the ones shown as its glyph, so their
    // order matters. The same key may stand in several contexts, as Space does for the handbrake
    // and for digging. The name also yields the settings id, so renaming an action orphans the
    // entries saved for it.
    return {
        {Action::Gas, "Gas", "Driving", {"W", "Up"}, {kRightTrigger}},
        {Action::Brake, "Brake and reverse", "Driving", {"S", "Down"}, {kLeftTrigger}},
        {Action::SteerLeft, "Steer left", "Driving", {"A", "Left"}, {kStickLeft}},
        {Action::SteerRight, "Steer right", "Driving", {"D", "Right"}, {kStickRight}},
        {Action::Handbrake, "Handbrake", "Driving", {"Space"}, {button("a")}},
        {Action::Gear, "Gear", "Driving", {"G"}, {button("y")}},
        {Action::Horn, "Horn", "Driving", {"H"}, {button("x")}},
        {Action::CameraSwitch, "Camera", "Driving", {"C"}, {button("back")}},
        {Action::GetOut, "Get out", "Driving", {"E"}, {button("leftshoulder")}},
        {Action::Dig, "Dig", "Excavator", {"Space"}, {button("a")}},
        {Action::WalkForward, "Walk forward", "On foot", {"W", "Up"}, {kStickUp}},
        {Action::WalkBack, "Walk back", "On foot", {"S", "Down"}, {kStickDown}},
        {Action::TurnLeft, "Turn left", "On foot", {"A", "Left"}, {kStickLeft}},
        {Action::TurnRight, "Turn right", "On foot", {"D", "Right"}, {kStickRight}},
        {Action::ThrottleUp, "Throttle up", "Flight", {"W"}, {kRightTrigger}},
        {Action::ThrottleDown, "Throttle down", "Flight", {"S"}, {kLeftTrigger}},
        {Action::StickForward, "Nose down", "Flight", {"Up"}, {kStickUp}},
        {Action::StickBack, "Nose up", "Flight", {"Down"}, {kStickDown}},
        {Action::RollLeft, "Roll left", "Flight", {"Left"}, {kStickLeft}},
        {Action::RollRight, "Roll right", "Flight", {"Right"}, {kStickRight}},
        {Action::Pause, "Pause", "Level", {"P", "Escape"}, {button("start")}},
        {Action::Press, "Press the button", "Menus and dialogs", {"Return", "Keypad Enter"}, {button("a")}},
        {Action::Back, "Back", "Menus and dialogs", {"Escape"}, {button("b")}},
        {Action::FocusNext, "Next button", "Menus and dialogs", {"Tab"}, {}},
        {Action::FocusPrevious, "Previous button", "Menus and dialogs", {"Shift+Tab"}, {}},
        {Action::FocusUp, "Button above", "Menus and dialogs", {"Up", "W"}, {button("dpup"), kStickUp}},
        {Action::FocusDown,
         "Button below",
         "Menus and dialogs",
         {"Down", "S"},
         {button("dpdown"), kStickDown}},
        {Action::FocusLeft,
         "Button to the left",
         "Menus and dialogs",
         {"Left", "A"},
         {button("dpleft"), kStickLeft}},
        {Action::FocusRight,
         "Button to the right",
         "Menus and dialogs",
         {"Right", "D"},
         {button("dpright"), kStickRight}},
        {Action::FullScreen, "Full screen", "Window", {"F11"}, {}},
        {Action::Screenshot, "Screenshot", "Window", {"F12"}, {}},
    };
}

bool listed(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool isBackKey(std::string_view key, engine::Platform platform) {
    // On touch platforms these two inputs are kept from triggering actions, whichever row lists
    // them; elsewhere they work like other keys.
    return engine::isTouchPlatform(platform) &&
           std::any_of(std::begin(kBackKeys), std::end(kBackKeys), [key](const char* k) { return key == k; });
}

bool shiftHeld(const engine::InputFrame& frame) {
    return listed(frame.keysHeld, "left shift") || listed(frame.keysHeld, "right shift");
}

// The key of a table entry without its "Shift+".
std::string_view unshifted(std::string_view key) {
    if (key.starts_with(kShift)) key.remove_prefix(kShift.size());
    return key;
}

float axisOf(const engine::InputFrame& frame, std::string_view name) {
    const auto found = frame.axes.find(name);
    // An axis the frame does not carry reads as 0, as if at rest.
    return found == frame.axes.end() ? 0.0f : found->second;
}

const char* padCaption(const PadInput& pad) {
    struct Caption {
        const char* name;
        const char* caption;
    };
    static constexpr Caption kCaptions[] = {
        {"gamepad-righttrigger", "RT"},
        {"gamepad-lefttrigger", "LT"},
        {"gamepad-leftx", "LS"},
        {"gamepad-lefty", "LS"},
        {"gamepad-a", "A"},
        {"gamepad-b", "B"},
        {"gamepad-x", "X"},
        {"gamepad-y", "Y"},
        {"gamepad-back", "Back"},
        {"gamepad-start", "Start"},
        {"gamepad-leftshoulder", "LB"},
        {"gamepad-rightshoulder", "RB"},
        {"gamepad-dpup", "Up"},
        {"gamepad-dpdown", "Down"},
        {"gamepad-dpleft", "Left"},
        {"gamepad-dpright", "Right"},
    };
    for (const Caption& c : kCaptions)
        if (pad.name == c.name) return c.caption;
    // An input without a caption yields an empty string rather than its raw name. Both stick axes
    // share one caption, so a glyph does not tell the direction.
    return "";
}

} // namespace

// Members are initialised in the order the class declares them, so bindings_ has to be declared
// before defaults_, which copies it.
KeyBindings::KeyBindings() : bindings_(defaultBindings()), defaults_(bindings_) {}

void KeyBindings::apply(const std::map<std::string, std::vector<std::string>>& keys, engine::Log& log) {
    // Starting from the defaults makes an action that the settings leave out fall back to its
    // default, and keeps nothing from an earlier apply.
    bindings_ = defaults_;
    for (const auto& [id, names] : keys) {
        const auto binding = std::find_if(bindings_.begin(), bindings_.end(),
                                          [&wanted = id](const KeyBinding& b) { return actionId(b) == wanted; });
        if (binding == bindings_.end()) {
            log.write("Key binding \"" + id + "\" in the settings is not an action of the game; skipped");
            continue;
        }
        std::vector<std::string> spelled;
        for (const std::string& name : names)
            if (const auto sdl = sdlKeyName(name)) spelled.push_back(*sdl);
        // The list is taken whole or not at all: if one of two names is unknown, spelled has one
        // entry against two and the default stays. An empty list keeps the default too, so
        // settings cannot leave an action without keys this way.
        if (spelled.size() != names.size() || spelled.empty()) {
            log.write("Key binding \"" + id +
                      "\" in the settings names a key the game does not know; its default " + "holds");
            continue;
        }
        binding->keys = std::move(spelled);
    }
}

void KeyBindings::capture(engine::InputFrame& frame) {
    if (!capturing) return;
    const auto keyboard = [](const std::string& key) { return !key.starts_with("gamepad-"); };
    // The first pressed key with a known name is captured, and later ones do not replace it. The
    // key must be read before the lines below erase it from the frame.
    for (const std::string& key : frame.keysPressed)
        if (keyboard(key) && !captured) captured = sdlKeyName(key);
    // Keyboard keys are withheld from the rest of the frame's readers, so the key being chosen
    // does not also trigger its present action. Gamepad entries stay.
    std::erase_if(frame.keysPressed, keyboard);
    std::erase_if(frame.keysHeld, keyboard);
}

std::map<std::string, std::vector<std::string>> KeyBindings::changes() const {
    std::map<std::string, std::vector<std::string>> changed;
    // Rows are compared by index, which works because apply copies the whole default table and
    // rebind alters only keys. Binding the horn to J gives one entry, "horn" with "J", in the form
    // that apply reads.
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].keys != defaults_[i].keys) changed[actionId(bindings_[i])] = bindings_[i].keys;
    return changed;
}

// The new key replaces the action's whole list: gas bound to X loses both W and Up. Other actions
// on that key are left alone; sharing finds those in the same context.
void KeyBindings::rebind(Action action, const std::string& sdlName) {
    for (KeyBinding& b : bindings_)
        if (b.action == action) b.keys = {sdlName};
}

std::vector<Action> KeyBindings::sharing(Action action, std::string_view sdlName) const {
    const std::string& context = of(action).context;
    const std::optional<std::string> name = engine::engineKeyName(sdlName);
    std::vector<Action> others;
    // Only actions of the same context are reported: Space for the horn names the handbrake, but
    // not digging, which belongs to the excavator. A name the engine does not know gives an empty
    // list.
    for (const KeyBinding& b : bindings_)
        if (b.action != action && b.context == context && name && bound(b.action, *name))
            others.push_back(b.action);
    return others;
}

// The list in `keys` is either the held or the pressed keys, while Shift is always read from the
// held ones, since it usually goes down before the key it modifies.
bool KeyBindings::matches(std::string_view key, const std::vector<std::string>& keys,
                          const engine::InputFrame& frame, engine::Platform platform) const {
    // Most frames hold no key: nothing to name.
    if (keys.empty()) return false;
    const bool withShift = key.starts_with(kShift);
    const std::optional<std::string> name = engine::engineKeyName(unshifted(key));
    if (!name || isBackKey(*name, platform) || !listed(keys, *name)) return false;
    if (withShift) return shiftHeld(frame);
    // A plain key gives way to its own Shift+ binding while Shift is held.
    return !shiftHeld(frame) || std::none_of(bindings_.begin(), bindings_.end(), [&](const KeyBinding& b) {
        return std::any_of(b.keys.begin(), b.keys.end(), [&](const std::string& k) {
            return k.starts_with(kShift) && engine::engineKeyName(unshifted(k)) == name;
        });
    });
}

const KeyBinding& KeyBindings::of(Action action) const {
    for (const KeyBinding& b : bindings_)
        if (b.action == action) return b;
    // Each action asked about needs a row in the default table; a new Action without one ends up
    // here and not in a silent no-match.
    throw std::logic_error("no key binding for action " + std::to_string(static_cast<int>(action)));
}

bool KeyBindings::keyHeld(Action action, const engine::InputFrame& frame, engine::Platform platform) const {
    const std::vector<std::string>& keys = of(action).keys;
    return std::any_of(keys.begin(), keys.end(),
                       [&](const std::string& k) { return matches(k, frame.keysHeld, frame, platform); });
}

bool KeyBindings::keyPressed(Action action, const engine::InputFrame& frame,
                             engine::Platform platform) const {
    const std::vector<std::string>& keys = of(action).keys;
    return std::any_of(keys.begin(), keys.end(),
                       [&](const std::string& k) { return matches(k, frame.keysPressed, frame, platform); });
}

float KeyBindings::padAmount(Action action, const engine::InputFrame& frame,
                             engine::Platform platform) const {
    float amount = 0.0f;
    for (const PadInput& pad : of(action).pads) {
        // A button gives 0 or 1 and an axis its share in the wanted direction: leftx at -0.6 gives
        // 0.6 for steering left, and -0.6 clamped to 0 for steering right. The strongest input
        // wins, so two inputs do not add up.
        const float value =
            pad.direction == 0.0f
                ? (listed(frame.keysHeld, pad.name) && !isBackKey(pad.name, platform) ? 1.0f : 0.0f)
                : std::clamp(axisOf(frame, pad.name) * pad.direction, 0.0f, 1.0f);
        amount = std::max(amount, value);
    }
    return amount;
}

bool KeyBindings::padPressed(Action action, const engine::InputFrame& frame,
                             engine::Platform platform) const {
    const std::vector<PadInput>& pads = of(action).pads;
    return std::any_of(pads.begin(), pads.end(), [&](const PadInput& pad) {
        // Axes have no press here, so a trigger or stick never makes this true; their travel is
        // read through padAmount.
        return pad.direction == 0.0f && listed(frame.keysPressed, pad.name) && !isBackKey(pad.name, platform);
    });
}

bool KeyBindings::bound(Action action, std::string_view key) const {
    const std::vector<std::string>& keys = of(action).keys;
    // Both sides are compared as engine names, so `key` must already be one. An entry without an
    // engine name is an empty optional and equals no key.
    return std::any_of(keys.begin(), keys.end(),
                       [key](const std::string& k) { return engine::engineKeyName(k) == key; });
}

std::string KeyBindings::keyGlyph(Action action) const {
    const std::vector<std::string>& keys = of(action).keys;
    return keys.empty() ? std::string() : keyCaption(keys.front());
}

std::string KeyBindings::padGlyph(Action action) const {
    const std::vector<PadInput>& pads = of(action).pads;
    return pads.empty() ? std::string() : padCaption(pads.front());
}

// Spaces become hyphens and letters lower case, so "Brake and reverse" gives "brake-and-reverse".
// The cast to unsigned char is needed because std::tolower is undefined for negative values.
std::string actionId(const KeyBinding& binding) {
    std::string id;
    for (const char c : binding.name)
        id += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

// The name goes to its engine form and back to the first keyboard name with that same form, so
// different spellings of one key end up as one string. A name missing from the keyboard list gives
// nullopt, even if the engine knows it.
std::optional<std::string> sdlKeyName(std::string_view name) {
    const std::optional<std::string> engineName = engine::engineKeyName(name);
    if (!engineName) return std::nullopt;
    for (const std::string_view known : engine::keyboardKeyNames())
        if (engine::engineKeyName(known) == engineName) return std::string(known);
    return std::nullopt;
}

// The match is exact, so the name must be spelled as the table has it; other names serve as their
// own caption.
std::string keyCaption(std::string_view sdlName) {
    struct Caption {
        std::string_view name;
        const char* caption;
    };
    static constexpr Caption kCaptions[] = {
        {"Return", "Enter"},
        {"Keypad Enter", "Enter"},
        {"Escape", "Esc"},
    };
    for (const Caption& c : kCaptions)
        if (sdlName == c.name) return c.caption;
    return std::string(sdlName);
}

} // namespace desktop
