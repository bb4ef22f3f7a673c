/*
 * Draws key and gamepad captions over the on-screen controls, afresh in each onGUI call.
 * ControlsAccess leads to the ControlBridge, which gives the key table, the device in use and the
 * menu focus; Painter turns an action into its caption and a point into a cap. Control positions
 * have their origin at the bottom left while the GUI counts y downwards, so they are flipped
 * before drawing. The focus ring and the caps need keys in use, and the driving, walking and
 * flying caps also need play not to be suspended.
 */
#include "desktop/KeyGlyphs.hpp"

#include "desktop/ButtonShortcuts.hpp"
#include "desktop/ControlBridge.hpp"
#include "desktop/HudTargets.hpp"
#include "desktop/SceneComponents.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/core/Engine.hpp"
#include "engine/gui/ImmediateGui.hpp"
#include "engine/toolkits/FlightController.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"

namespace desktop {
namespace {

using Pads = std::vector<engine::GameObject*> ButtonShortcuts::*;

// Pairs a list in ButtonShortcuts, held as a pointer to member, with the action its pads show, so
// one loop in onGUI serves all the lists.
struct PadGlyph {
    Pads pads;
    Action action;
};

constexpr PadGlyph kPadGlyphs[] = {
    {&ButtonShortcuts::gas, Action::Gas},
    {&ButtonShortcuts::brake, Action::Brake},
    {&ButtonShortcuts::handbrake, Action::Handbrake},
    {&ButtonShortcuts::steerLeft, Action::SteerLeft},
    {&ButtonShortcuts::steerRight, Action::SteerRight},
    {&ButtonShortcuts::gear, Action::Gear},
    {&ButtonShortcuts::horn, Action::Horn},
    {&ButtonShortcuts::cameraSwitch, Action::CameraSwitch},
    {&ButtonShortcuts::getOut, Action::GetOut},
    {&ButtonShortcuts::dig, Action::Dig},
};

constexpr float kCharWidth = 9.0f;    // GUI pixels a character of the GUI's font takes, at scale 1
constexpr float kCapHeight = 19.0f;   // GUI pixels, at scale 1
constexpr float kCapPadding = 5.0f;   // GUI pixels either side of the caption, at scale 1
constexpr float kBelowCentre = 16.0f; // GUI pixels from a control's middle down to its cap, at scale 1
constexpr int kOnTop = -10;           // GUI depth: over the pads and the wheel
constexpr float kRingGrow = 5.0f;     // GUI pixels from the focused item out to its ring, at scale 1
constexpr float kRingWidth = 3.0f;    // GUI pixels of each line of the ring, at scale 1
const glm::vec4 kRingColour{1.0f, 0.95f, 0.55f, 1.0f};
const glm::vec4 kRingShadow{0.08f, 0.1f, 0.16f, 0.9f};

// Keeps references to the engine and the key table, so it must not outlive them; onGUI makes a new
// one per call, which picks up the current scale and device.
class Painter {
  public:
    Painter(engine::Engine& engine, const KeyBindings& bindings, bool gamepad)
        : engine_(engine), bindings_(bindings), gamepad_(gamepad), scale_(engine.uiScale()) {}

    std::string caption(Action action) const {
        return gamepad_ ? bindings_.padGlyph(action) : bindings_.keyGlyph(action);
    }
    // Joins the captions with spaces in the order given, leaving out empty ones and those already
    // in the line: W, A, S, D gives "W A S D", while four directions that read alike give one
    // caption.
    std::string captions(std::initializer_list<Action> actions) const {
        std::string out;
        for (Action a : actions) {
            const std::string c = caption(a);
            if (c.empty() || out.find(c) != std::string::npos) continue;
            out += (out.empty() ? "" : " ") + c;
        }
        return out;
    }
    // A cap on `control`, under the middle of a point of it seen on the screen (pixels, origin
    // bottom left).
    void capUnder(engine::Vec2 screenPoint, const std::string& text, const engine::GameObject& control) {
        // Flips y, then goes down by the offset: on a screen 720 high at scale 1, a point at y 100
        // lands at 720 - 100 + 16 = 636.
        const float guiY = static_cast<float>(engine_.screenHeight()) - screenPoint.y + kBelowCentre * scale_;
        cap({screenPoint.x, guiY}, text, &control);
    }
    void cap(engine::Vec2 guiPoint, const std::string& text, const engine::GameObject* control) {
        // An empty caption draws nothing, so callers pass on what caption() gives without checking
        // it.
        if (text.empty()) return;
        const engine::Rect r = KeyGlyphs::capAt(guiPoint, text.size(), scale_);
        engine::gui::ImmediateGui& g = engine_.gui();
        // Subject, depth and colour are set anew for each cap, as the focus ring leaves its own
        // behind.
        g.setSubject(control);
        g.setDepth(kOnTop);
        g.setColor({1.0f, 1.0f, 1.0f, 1.0f});
        g.box({r.x, r.y, r.width, r.height});
        g.label({r.x + kCapPadding * scale_, r.y + 2.0f * scale_, r.width, r.height}, text);
    }

  private:
    engine::Engine& engine_;
    const KeyBindings& bindings_;
    bool gamepad_;
    float scale_;
};

engine::Vec2 middle(const engine::Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// Null for no object, no image, or an image that is inactive or switched off, so such a lever or
// stick gets no cap.
const engine::ImageWidget* usable(const engine::GameObject* o) {
    const engine::ImageWidget* w = o ? o->getComponent<engine::ImageWidget>() : nullptr;
    return w && w->isActiveAndEnabled() && w->on ? w : nullptr;
}

} // namespace

void KeyGlyphs::describe(engine::Schema<KeyGlyphs>& s) {
    s.field("missionDialog", &KeyGlyphs::missionDialog);
}

engine::Rect KeyGlyphs::capAt(engine::Vec2 guiPoint, std::size_t characters, float scale) {
    // Three characters at scale 1 make a cap 3 * 9 + 2 * 5 = 37 wide and 19 high; centred on (100,
    // 200), its corner is at (81.5, 190.5).
    const float width = (static_cast<float>(characters) * kCharWidth + 2.0f * kCapPadding) * scale;
    const float height = kCapHeight * scale;
    return {guiPoint.x - width * 0.5f, guiPoint.y - height * 0.5f, width, height};
}

void KeyGlyphs::onGUI() {
    const auto* access = scene().system<ControlsAccess>();
    if (!access) return;
    const ControlBridge& bridge = access->bridge;
    engine::Engine& e = engine();
    Painter paint(e, bridge.bindings(), bridge.gamepadInUse());

    const bool desktop = !engine::isTouchPlatform(e.platform());
    // Comes before the test for keys in use, so the hint shows on a desktop whichever device has
    // the controls.
    if (desktop && missionDialog && missionDialog->activeInHierarchy()) {
        const std::string skip = paint.caption(Action::Press) + ": skip";
        paint.cap({static_cast<float>(e.screenWidth()) * 0.5f,
                   static_cast<float>(e.screenHeight()) - 24.0f * e.uiScale()},
                  skip, nullptr);
    }
    if (!bridge.keysInUse()) return;
    const std::optional<engine::Rect> focused = bridge.focus().rect();
    if (focused) {
        // A light ring inside a dark one reads on any button and any background.
        engine::gui::ImmediateGui& g = e.gui();
        g.setDepth(kOnTop);
        g.setSubject(bridge.focus().focused());
        const engine::Rect r = *focused;
        // The GUI wants the top edge: a rectangle at y 100 and 40 high, on a screen 720 high,
        // starts 720 - 100 - 40 = 580 down.
        const float top = static_cast<float>(e.screenHeight()) - r.y - r.height;
        // At scale 1 the dark ring stands 5 + 3 = 8 out and the light one 5, one line width apart.
        // Both sides move out, hence twice the amount in width and height.
        for (const auto& [grow, colour] :
             {std::pair{kRingGrow + kRingWidth, kRingShadow}, std::pair{kRingGrow, kRingColour}}) {
            const float out = grow * e.uiScale();
            g.setColor(colour);
            g.frame({r.x - out, top - out, r.width + 2.0f * out, r.height + 2.0f * out},
                    kRingWidth * e.uiScale());
        }
    }

    const std::vector<ButtonShortcuts*> live = liveComponentsOf<ButtonShortcuts>(scene());
    // Searched from the back: the last live component that names buttons gets the caps for pause
    // and the main button.
    const auto top =
        std::find_if(live.rbegin(), live.rend(), [](const ButtonShortcuts* s) { return s->namesButtons(); });
    if (top != live.rend()) {
        const ButtonShortcuts& s = **top;
        if (auto at = s.pressPoint(s.pauseButton))
            paint.capUnder(*at, paint.caption(Action::Pause), *s.pauseButton);
        if (!focused)
            if (engine::GameObject* button = s.firstPressable(s.mainButtons))
                paint.capUnder(*s.pressPoint(button), paint.caption(Action::Press), *button);
    }
    // The controls' caps only while play goes on: under a dialog its own buttons have the keys.
    if (hud::playSuspended()) return;

    // Here every live component counts, not just the one chosen above; a pad without a press point
    // is passed over.
    for (const ButtonShortcuts* s : live)
        for (const PadGlyph& g : kPadGlyphs)
            for (engine::GameObject* pad : s->*g.pads)
                if (auto at = pressPointOf(pad, s->camera))
                    paint.capUnder(*at, paint.caption(g.action), *pad);
    for (const engine::VirtualJoystick* stick : liveComponentsOf<engine::VirtualJoystick>(scene()))
        if (stick->joystickName == ControlBridge::kJoystickName)
            paint.capUnder(
                middle(stick->screenRect()),
                paint.captions({Action::WalkForward, Action::TurnLeft, Action::WalkBack, Action::TurnRight}),
                stick->gameObject());
    for (const engine::FlightController* plane : liveComponentsOf<engine::FlightController>(scene())) {
        if (const engine::ImageWidget* lever = usable(plane->throttleLever))
            paint.capUnder(middle(lever->screenRect()),
                           paint.captions({Action::ThrottleUp, Action::ThrottleDown}), lever->gameObject());
        if (const engine::ImageWidget* pad = usable(plane->stick))
            paint.capUnder(middle(pad->screenRect()),
                           paint.captions({Action::StickForward, Action::StickBack, Action::RollLeft,
                                           Action::RollRight}),
                           pad->gameObject());
    }
}

} // namespace desktop
