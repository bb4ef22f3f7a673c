#include "driving/Rotation.hpp"

#include "driving/CarController.hpp"
#include "engine/assets/Catalog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/gui/ImmediateGui.hpp"
#include "shell/TimeController.hpp"
#include "shell/Utilsss.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

bool Rotation::stopsteer = true;

namespace {
constexpr float kLock = 270.0f;      // the wheel turns this far either way, degrees
constexpr float kKeySteer = 8.0f;    // degrees per frame at full axis
constexpr float kReturnStep = 14.0f; // design-screen pixels, turned into degrees per frame
} // namespace

void Rotation::describe(engine::Schema<Rotation>& s) {
    s.field("isMouseUp", &Rotation::isMouseUp)
        .classField("stopsteer", &Rotation::stopsteer, true)
        .field("texture_steering", &Rotation::texture_steering)
        .field("stx", &Rotation::stx)
        .field("sty", &Rotation::sty)
        .field("carScript", &Rotation::carScript)
        .field("angle2", &Rotation::angle2)
        .field("angle1", &Rotation::angle1)
        .field("total", &Rotation::total)
        .field("isPaused", &Rotation::isPaused)
        .field("Platform", &Rotation::Platform)
        .field("steeringTouchPoint", &Rotation::steeringTouchPoint)
        .operation("Pause", &Rotation::Pause)
        .operation("OnDown", &Rotation::OnDown)
        .operation("OnDrag", &Rotation::OnDrag)
        .operation("OnUp", &Rotation::OnUp);
}

void Rotation::awake() {
    texture_steering.name = "steering";
    const engine::assets::Image* image = engine().assets().image(texture_steering.name);
    const float width = image ? static_cast<float>(image->width) : 0.0f;
    const float height = image ? static_cast<float>(image->height) : 0.0f;
    const engine::Engine& e = engine();
    sty = Utilsss::getY(e, 300.0f);
    stx = Utilsss::getX(e, 30.0f);
    carScript = gameObject().getComponent<CarController>();
    // Both sides scale with the screen width, so the wheel stays round.
    steeringRect = {stx, sty, Utilsss::getX(e, width - 100.0f), Utilsss::getX(e, height - 100.0f)};
    // The 30 is real pixels: the zone reaches a little above the wheel on every screen.
    steeringRect2 = {0.0f, sty - 30.0f, Utilsss::getX(e, width - 10.0f), Utilsss::getY(e, height + 40.0f)};
    Platform = static_cast<int>(e.platform());
}

engine::Vec2 Rotation::centre() const {
    return {stx + steeringRect.width / 2.0f,
            static_cast<float>(engine().screenHeight()) - sty - steeringRect.height / 2.0f};
}

float Rotation::GetAngleOfLineBetweenTwoPoints(engine::Vec2 a, engine::Vec2 b) {
    return std::atan2(b.y - a.y, b.x - a.x) * (180.0f / std::numbers::pi_v<float>);
}

bool Rotation::isInBounds(float x, float y) const {
    return steeringRect2.contains({x, static_cast<float>(engine().screenHeight()) - y});
}

void Rotation::writeSteer() {
    if (carScript) carScript->steer = total / carScript->divider;
}

void Rotation::OnDown(float x, float y) {
    isMouseUp = false;
    p1 = {x, y};
    angle1 = GetAngleOfLineBetweenTwoPoints(centre(), p1);
}

void Rotation::OnDrag(float x, float y) {
    // The step measured is the one into the previous sample; the new point counts next time.
    angle2 = GetAngleOfLineBetweenTwoPoints(centre(), p1);
    total = std::clamp(total, -kLock, kLock);
    const int a1 = static_cast<int>(angle1);
    const int a2 = static_cast<int>(angle2);
    const bool sameSide = (a1 >= 1 && a2 >= 1) || (a1 <= -1 && a2 <= -1);
    if (a1 != a2 && sameSide) {
        total = total + static_cast<float>(a1 - a2);
        writeSteer();
    }
    angle1 = angle2;
    p1 = {x, y};
}

void Rotation::OnUp() {
    isMouseUp = true;
    angle1 = angle2;
}

void Rotation::Pause(bool val) {
    isPaused = val;
}

void Rotation::update() {
    if (isPaused) return;
    const auto platform = static_cast<engine::Platform>(Platform);
    if (platform == engine::Platform::Linux)
        desktopInput();
    else if (!engine::isTouchPlatform(platform))
        mouseInput();
    else
        touchInput();
    if (isMouseUp) returnToCentre();
}

// The desktop build: fingers (a touch screen's, and those the keys put on the pads) take
// the touch path; the mouse alone grabs the wheel only inside its zone, so a click on a
// pad does not hold the wheel where it is. The keys and the gamepad turn it through the
// "Horizontal" axis, after the pointer, and let it return once they let go, whatever the
// pointer holds.
void Rotation::desktopInput() {
    const engine::Input& in = engine().input();
    if (in.touchCount() > 0) {
        mouseGrab_ = false;
        touchInput();
    } else {
        const engine::Vec2 mouse = in.mousePosition();
        if (in.mouseButtonDown(0) && isInBounds(mouse.x, mouse.y)) {
            mouseGrab_ = true;
            OnDown(mouse.x, mouse.y);
        }
        if (mouseGrab_ && in.mouseButton(0)) {
            OnDrag(mouse.x, mouse.y);
        } else if (mouseGrab_) {
            mouseGrab_ = false;
            OnUp();
        }
    }
    const float axis = in.axis("Horizontal");
    if (axis != 0.0f) {
        keySteered_ = true;
        isMouseUp = false;
        total = total + axis * kKeySteer;
        writeSteer();
    } else if (keySteered_) {
        keySteered_ = false;
        OnUp();
    }
}

void Rotation::mouseInput() {
    const engine::Input& in = engine().input();
    const float axis = in.axis("Horizontal");
    // No clamp here: only the drawing clamps a wheel turned by the keyboard.
    if (axis > 0.0f || axis < 0.0f) {
        isMouseUp = false;
        total = total + axis * kKeySteer;
        writeSteer();
    }
    const engine::Vec2 mouse = in.mousePosition();
    if (in.mouseButtonDown(0)) OnDown(mouse.x, mouse.y);
    if (in.mouseButton(0))
        OnDrag(mouse.x, mouse.y);
    else if (in.mouseButtonUp(0))
        OnUp();
}

void Rotation::touchInput() {
    const engine::Input& in = engine().input();
    if (in.touchCount() == 0) OnUp();
    for (int i = 0; i < in.touchCount(); ++i) {
        const engine::Touch& t = in.touch(i);
        if (t.phase == engine::TouchPhase::Began && isInBounds(t.position.x, t.position.y)) {
            OnDown(t.position.x, t.position.y);
            steeringTouchPoint = i;
        }
        const bool lifted = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        if (t.phase == engine::TouchPhase::Moved && isInBounds(t.position.x, t.position.y))
            OnDrag(t.position.x, t.position.y);
        else if (lifted && i == steeringTouchPoint)
            OnUp();
    }
}

void Rotation::returnToCentre() {
    const float step = Utilsss::getX(engine(), kReturnStep);
    if (total > 0.0f) {
        total = total - step;
        if (total < 0.0f) {
            total = 0.0f;
            isMouseUp = false;
        }
        writeSteer();
    } else if (total < 0.0f) {
        total = total + step;
        if (total > 0.0f) {
            total = 0.0f;
            isMouseUp = false;
        }
        writeSteer();
    }
}

void Rotation::onGUI() {
    draw(engine().gui());
}

void Rotation::draw(engine::gui::ImmediateGui& gui) {
    if (gameObject().isDestroyRequested()) return;
    total = std::clamp(total, -kLock, kLock);
    gui.setDepth(2);
    gui.setColor({1.0f, 1.0f, 1.0f, 1.0f});
    gui.rotateAroundPivot(total, {stx + steeringRect.width / 2.0f, sty + steeringRect.height / 2.0f});
    if (stopsteer && !TimeController::isTimeOver && !TimeController::isGamePaused)
        gui.drawTexture({steeringRect.x, steeringRect.y, steeringRect.width, steeringRect.height},
                        texture_steering.name);
}

} // namespace game
