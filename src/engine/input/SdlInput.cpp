/*
 * Translates SDL events into calls on the shared DeviceInput, whose state nextFrame then hands
 * out. Mouse and finger positions are first converted with the sizes from setScreen, so that call
 * has to precede the events. Finger events pass through a map from SDL's finger ids to small touch
 * ids, and in touch mode the left mouse button enters the same path under a reserved id.
 * Accelerometers are opened at construction and closed at destruction.
 */
#include "engine/input/SdlInput.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

SdlInput::SdlInput(bool mouseIsTouch) : mouseIsTouch_(mouseIsTouch) {
    openAccelerometers();
}

SdlInput::~SdlInput() {
    for (SDL_Sensor* sensor : sensors_)
        SDL_SensorClose(sensor);
    if (sensorSystem_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlInput::openAccelerometers() {
    // A device without sensors (a desktop) reads no tilt; that is not an error.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    sensorSystem_ = true;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) sensors_.push_back(sensor);
    }
}

void SdlInput::setScreen(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // Both sizes are held to at least 1, so a window reported as zero-sized cannot cause a
    // division by zero below.
    drawable_ = glm::max(drawableSize, glm::ivec2(1));
    const glm::vec2 window = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    pointsToPixels_ = glm::vec2(drawable_) / window;
}

Vec2 SdlInput::toPixels(float windowX, float windowY) const {
    // SDL counts y down from the top, so it is flipped. With an 800×600 window and a 1600×1200
    // drawable the factor is 2, and window point (100, 100) becomes (200, 1000).
    return {windowX * pointsToPixels_.x, static_cast<float>(drawable_.y) - windowY * pointsToPixels_.y};
}

Vec2 SdlInput::normalizedToPixels(float x, float y) const {
    // Finger coordinates run from 0 to 1 across the window, so they scale by the drawable
    // directly: y 0.25 on a height of 1200 gives 900.
    return {x * static_cast<float>(drawable_.x), (1.0f - y) * static_cast<float>(drawable_.y)};
}

std::string SdlInput::keyName(SDL_Keycode key) {
    // Handled before the name lookup, as SDL has a different name for this key.
    if (key == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void SdlInput::fingerDown(SDL_FingerID source, Vec2 position) {
    // A second press without a release is ignored, so the finger keeps the id it already has.
    if (fingers_.contains(source)) return;
    int id = 0;
    // uses() also counts lifted fingers whose end is still to be reported, so a new finger cannot
    // take over an id too early. With 0 and 2 in use, the new one gets 1.
    while (devices_.touches().uses(id))
        ++id;
    fingers_[source] = id;
    devices_.touches().press(id, position);
}

void SdlInput::fingerMoved(SDL_FingerID source, Vec2 position) {
    if (const auto found = fingers_.find(source); found != fingers_.end())
        devices_.touches().move(found->second, position);
}

void SdlInput::fingerUp(SDL_FingerID source, Vec2 position) {
    const auto found = fingers_.find(source);
    // A finger can be unknown here after releaseAll, which empties the map; its late release is
    // then dropped.
    if (found == fingers_.end()) return;
    devices_.touches().lift(found->second, position);
    fingers_.erase(found);
}

void SdlInput::handle(const SDL_Event& e) {
    Vec2 mouse;
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break; // the finger's own events tell it
        mouse = toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        devices_.mouseMove(mouse);
        if (mouseIsTouch_) fingerMoved(kMouseFinger, mouse);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouse = toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        // The position is updated before the button, so a click lands where it happened even
        // without a motion event first.
        devices_.mouseMove(mouse);
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (!mouseIsTouch_)
            devices_.mouseButton(down);
        else if (down)
            fingerDown(kMouseFinger, mouse);
        else
            fingerUp(kMouseFinger, mouse);
        break;
    }
    case SDL_FINGERDOWN:
        fingerDown(e.tfinger.fingerId, normalizedToPixels(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        fingerMoved(e.tfinger.fingerId, normalizedToPixels(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERUP:
        fingerUp(e.tfinger.fingerId, normalizedToPixels(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_KEYDOWN:
        // Auto-repeat is skipped, so holding a key counts as one press.
        if (!e.key.repeat) devices_.key(keyName(e.key.keysym.sym), true);
        break;
    case SDL_KEYUP:
        devices_.key(keyName(e.key.keysym.sym), false);
        break;
    // A device at rest with its y axis up reads about (0, 9.81, 0), which becomes (0, -1, 0).
    case SDL_SENSORUPDATE:
        // SDL reads m/s² with gravity pushing up; the game reads g pulling down.
        devices_.accelerometer(Vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]) /
                               -SDL_STANDARD_GRAVITY);
        break;
    default:
        break;
    }
}

void SdlInput::releaseAll() {
    devices_.releaseAll();
    fingers_.clear();
}

} // namespace engine
