/*
 * Turns a pointer or a set hold into a stick vector, then into character movement and events. Each
 * update() takes the vector from readStick(), stores it in axes_ and held_, drives the character
 * and only then raises the move event. held_ still tells of the previous update when the stick is
 * found free, which is how a single move-end follows a release. onGUI() draws from axes_ and the
 * same screenRect() the grip is tested against, so picture and touch area agree.
 */
#include "engine/toolkits/VirtualJoystick.hpp"

#include "engine/components/TopLayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/toolkits/JoystickEvents.hpp"

namespace engine {

void VirtualJoystick::describe(Schema<VirtualJoystick>& s) {
    s.field("joystickName", &VirtualJoystick::joystickName)
        .field("anchor", &VirtualJoystick::anchor)
        .field("rect", &VirtualJoystick::rect)
        .field("character", &VirtualJoystick::character)
        .field("moveSpeed", &VirtualJoystick::moveSpeed)
        .field("turnSpeed", &VirtualJoystick::turnSpeed)
        .field("baseImage", &VirtualJoystick::baseImage)
        .field("knobImage", &VirtualJoystick::knobImage);
}

// Each axis is clamped on its own, so (1, 1) stays as it is, while a pointer's stick is cut to
// length 1.
void VirtualJoystick::hold(Vec2 axes) {
    hold_ = glm::clamp(axes, Vec2(-1.0f), Vec2(1.0f));
}

void VirtualJoystick::releaseHold() {
    hold_.reset();
}

Rect VirtualJoystick::screenRect() const {
    const Engine& e = engine();
    return layoutRect(gameObject(), {anchor, rect},
                      {static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())},
                      e.uiScale());
}

std::optional<Vec2> VirtualJoystick::readStick() {
    const Rect base = screenRect();
    const Vec2 centre{base.x + base.width * 0.5f, base.y + base.height * 0.5f};
    const float radius = std::min(base.width, base.height) * 0.5f;
    // The grip is followed even under a hold, so a finger that is down when the hold ends still holds.
    const std::optional<Vec2> pointer = grip_.follow(engine().input().frame(), centre, radius,
                                                     [this](Vec2 p) { return !topLayerTakes(scene(), p); });
    if (hold_) return hold_;
    if (!pointer) return std::nullopt;
    // With a radius of 80 pixels, a pointer 120 to the right gives (1.5, 0), cut to (1, 0); one 40
    // to the right gives (0.5, 0).
    const Vec2 offset = (*pointer - centre) / radius;
    const float length = glm::length(offset);
    return length > 1.0f ? offset / length : offset;
}

void VirtualJoystick::drive(Vec2 stick) {
    if (!character || !character->isActiveAndEnabled()) return;
    Transform& body = character->transform();
    // Full sideways stick at 120 degrees per second turns 2 degrees in a frame of 1/60 s. The turn
    // comes before forward is read, so the step follows the new heading.
    const float turn = stick.x * turnSpeed * engine().clock().deltaTime();
    if (turn != 0.0f) body.setRotation(angleAxis(turn, kUp) * body.rotation());
    Vec3 forward = body.forward();
    // Flattened and rescaled, so a tilted body walks at full speed; one facing straight up or down
    // has no heading and gets a zero move instead of a division by zero.
    forward.y = 0.0f;
    const float length = glm::length(forward);
    forward = length > 0.0f ? forward / length : Vec3(0.0f);
    character->simpleMove(forward * (stick.y * moveSpeed));
}

void VirtualJoystick::update() {
    const std::optional<Vec2> stick = readStick();
    if (!stick) {
        if (!held_) return;
        held_ = false;
        axes_ = Vec2(0.0f);
        JoystickEvents::of(scene()).raiseMoveEnd({joystickName, 0.0f, 0.0f});
        return;
    }
    held_ = true;
    axes_ = *stick;
    drive(*stick);
    // What the character bumped into may have hidden this joystick; then it says nothing more.
    if (!isActiveAndEnabled() || (stick->x == 0.0f && stick->y == 0.0f)) return;
    JoystickEvents::of(scene()).raiseMove({joystickName, stick->x, stick->y});
}

// Clearing held_ here keeps the first update after enabling from raising a late move-end. hold_ is
// left alone, so a set hold applies again once the joystick is enabled.
void VirtualJoystick::onDisable() {
    grip_.letGo();
    held_ = false;
    axes_ = Vec2(0.0f);
}

void VirtualJoystick::onGUI() {
    const Rect base = screenRect();
    const float screenHeight = static_cast<float>(engine().screenHeight());
    // GUI rectangles are measured down from the top of the screen.
    const gui::Rect baseRect{base.x, screenHeight - base.y - base.height, base.width, base.height};
    gui::ImmediateGui& g = engine().gui();
    g.drawTexture(baseRect, baseImage.name);
    const float radius = std::min(base.width, base.height) * 0.5f;
    // Stick y points up but GUI y points down, hence the minus. At full stick the knob's centre
    // lies on the base's radius.
    const Vec2 knob{baseRect.x + base.width * 0.5f + axes_.x * radius,
                    baseRect.y + base.height * 0.5f - axes_.y * radius};
    g.drawTexture(
        {knob.x - base.width * 0.25f, knob.y - base.height * 0.25f, base.width * 0.5f, base.height * 0.5f},
        knobImage.name);
}

} // namespace engine
