#include "engine/input/SdlInput.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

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
    drawable_ = glm::max(drawableSize, glm::ivec2(1));
    const glm::vec2 window = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    pointsToPixels_ = glm::vec2(drawable_) / window;
}

Vec2 SdlInput::toPixels(float windowX, float windowY) const {
    return {windowX * pointsToPixels_.x, static_cast<float>(drawable_.y) - windowY * pointsToPixels_.y};
}

Vec2 SdlInput::normalizedToPixels(float x, float y) const {
    return {x * static_cast<float>(drawable_.x), (1.0f - y) * static_cast<float>(drawable_.y)};
}

std::string SdlInput::keyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

SdlInput::Finger* SdlInput::finger(SDL_FingerID source) {
    for (Finger& f : fingers_)
        if (f.source == source && !f.lifted && !f.cancelled) return &f;
    return nullptr;
}

void SdlInput::fingerDown(SDL_FingerID source, Vec2 position) {
    if (finger(source)) return;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
        ++id;
    fingers_.push_back({source, id, position, position});
}

void SdlInput::fingerMoved(SDL_FingerID source, Vec2 position) {
    if (Finger* f = finger(source)) f->position = position;
}

void SdlInput::fingerUp(SDL_FingerID source, Vec2 position) {
    if (Finger* f = finger(source)) {
        f->position = position;
        f->lifted = true;
    }
}

void SdlInput::keyDown(const std::string& name) {
    if (keysHeld_.insert(name).second) keysPressed_.push_back(name);
}

void SdlInput::keyUp(const std::string& name) {
    if (keysHeld_.erase(name) > 0) keysReleased_.push_back(name);
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break; // the finger's own events tell it
        mouse_ = toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        if (mouseIsTouch_) fingerMoved(kMouseFinger, mouse_);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouse_ = toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (mouseIsTouch_) {
            if (down)
                fingerDown(kMouseFinger, mouse_);
            else
                fingerUp(kMouseFinger, mouse_);
        } else if (down != mouseHeld_) {
            mouseHeld_ = down;
            (down ? mousePressed_ : mouseReleased_) = true;
        }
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
        if (!e.key.repeat) keyDown(keyName(e.key.keysym.sym));
        break;
    case SDL_KEYUP:
        keyUp(keyName(e.key.keysym.sym));
        break;
    case SDL_SENSORUPDATE:
        // SDL reads m/s² with gravity pushing up; the game reads g pulling down.
        acceleration_ = Vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]) / -SDL_STANDARD_GRAVITY;
        break;
    default:
        break;
    }
}

void SdlInput::releaseAll() {
    for (const std::string& key : std::vector<std::string>(keysHeld_.begin(), keysHeld_.end()))
        keyUp(key);
    if (mouseHeld_) {
        mouseHeld_ = false;
        mouseReleased_ = true;
    }
    for (Finger& f : fingers_)
        f.cancelled = true;
    axes_.reset();
}

InputFrame SdlInput::nextFrame(float dt) {
    InputFrame frame;
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (!f.began) {
            // A finger seen for the first time begins, even if it has already lifted.
            t.phase = TouchPhase::Began;
            f.began = true;
        } else if (f.cancelled) {
            t.phase = TouchPhase::Canceled;
            f.finished = true;
        } else if (f.lifted) {
            t.phase = TouchPhase::Ended;
            f.finished = true;
        } else {
            t.phase = f.position != f.reported ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        t.deltaPosition = t.phase == TouchPhase::Began ? Vec2(0.0f) : f.position - f.reported;
        f.reported = f.position;
        frame.touches.push_back(t);
    }
    // A finger whose last phase was just reported is gone.
    std::erase_if(fingers_, [](const Finger& f) { return f.finished; });

    frame.mousePosition = mouse_;
    frame.mouseHeld = mouseHeld_;
    frame.mousePressed = std::exchange(mousePressed_, false);
    frame.mouseReleased = std::exchange(mouseReleased_, false);
    frame.keysHeld.assign(keysHeld_.begin(), keysHeld_.end());
    frame.keysPressed = std::exchange(keysPressed_, {});
    frame.keysReleased = std::exchange(keysReleased_, {});
    axes_.update(frame.keysHeld, dt);
    frame.axes = axes_.values();
    frame.acceleration = acceleration_;
    return frame;
}

} // namespace engine
