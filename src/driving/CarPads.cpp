#include "driving/CarController.hpp"
#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"

// The car controller's first half: reading its pads from the frame's input, by rays from
// the pad camera through the touches (phones) or the mouse (the desktop editors), into
// the latched gas and brake, the gear, the horn, the interior camera and the engine note.

namespace game {
namespace {
using engine::GameObject;
using engine::TouchPhase;

constexpr float kNoteTop = 1.4f;  // the engine note climbs while at or below this pitch
constexpr float kNoteIdle = 1.0f; // and falls back while at or above this one

// The editors' mouse path serves the desktop build too (code 13) while no finger is on
// the screen; a touch screen's fingers, and those the desktop's keys and gamepad put on
// the pads, take the touch path, which follows every finger and not only the first.
bool usesMousePath(int platform, int touchCount) {
    const bool desktop = platform == static_cast<int>(engine::Platform::Linux);
    return platform == static_cast<int>(engine::Platform::EditorMac) ||
           platform == static_cast<int>(engine::Platform::EditorWin) || (desktop && touchCount == 0);
}

bool clearsWithoutTouches(int platform) {
    return platform == static_cast<int>(engine::Platform::Android) ||
           platform == static_cast<int>(engine::Platform::IPhone);
}

void showSprite(GameObject* o, const engine::Sprite& sprite) {
    if (!o) return;
    if (auto* r = o->getComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}
} // namespace

void CarController::readPads() {
    const int touchCount = engine().input().touchCount();
    if (touchCount == 0 && clearsWithoutTouches(platform)) {
        apply_brakes = false;
        apply_gas = false;
    }
    touchDown = false;
    if (usesMousePath(platform, touchCount))
        mousePath();
    else
        touchPath(touchCount);
}

GameObject* CarController::padAt(engine::Vec2 screenPoint) {
    if (!hcamera) return nullptr;
    return engine::raycast(scene(), hcamera->screenPointToRay(screenPoint), hit) ? hit.gameObject() : nullptr;
}

void CarController::touchPath(int touchCount) {
    const engine::Input& in = engine().input();
    for (int i = 0; i < touchCount; ++i) {
        const engine::Touch& t = in.touch(i);
        GameObject* o = padAt(t.position);
        if (!o) continue;
        if (t.phase == TouchPhase::Began) touchBegan(o);
        if (t.phase == TouchPhase::Ended && (o == GasPad || o == BreakPad)) releasePedals();
    }
    // A finger resting on the gas pad keeps the gas, whichever finger began where.
    touchDown = false;
    for (int i = 0; i < touchCount; ++i) {
        GameObject* o = padAt(in.touch(i).position);
        if (o && o == GasPad) {
            touchDown = true;
            break;
        }
    }
    if (!carIdle_audio || !carIdle_audio->isPlaying()) return;
    if (touchDown) {
        if (carIdle_audio->pitch <= kNoteTop) {
            carIdle_audio->pitch += 0.01f;
            apply_gas = true;
            apply_brakes = false;
        }
    } else if (carIdle_audio->pitch >= kNoteIdle) {
        carIdle_audio->pitch -= 0.02f;
        power = 0.0f;
        brake = 0.0f;
        apply_gas = false;
    }
}

void CarController::touchBegan(GameObject* o) {
    if (o == hornButton && StartTheCar) playHorn();
    if (o == GasPad) {
        apply_gas = true;
        apply_brakes = false;
        touchDown = true;
    }
    if (o == BreakPad) {
        apply_brakes = true;
        apply_gas = false;
    }
    if (o == joystick) {
        showSprite(joystick, isjoystickup ? joyReverse : joyForward);
        isjoystickup = !isjoystickup;
    }
    if (o == GearPad) switchGear();
    if (o == cameraS) toggleInteriorCamera();
}

void CarController::mousePath() {
    const engine::Input& in = engine().input();
    if (hcamera) {
        ray = hcamera->screenPointToRay(in.mousePosition());
        if (engine::raycast(scene(), ray, hit)) {
            GameObject* o = hit.gameObject();
            if (in.mouseButton(0)) {
                if (o == hornButton && !EngineStart) playHorn();
                if (o == GasPad) {
                    apply_gas = true;
                    apply_brakes = false;
                    touchDown = true;
                }
            }
            if (in.mouseButtonDown(0)) {
                if (o == BreakPad) {
                    engine().log().write(o->name());
                    apply_brakes = true;
                    apply_gas = false;
                }
                if (o == cameraS) toggleInteriorCamera();
                if (o == GearPad) {
                    engine().log().write(o->name());
                    switchGear();
                }
            }
            if (in.mouseButtonUp(0) && engine::raycast(scene(), ray, hit)) {
                GameObject* up = hit.gameObject();
                if (up == GasPad || up == BreakPad) releasePedals();
            }
        }
    }
    if (!carIdle_audio) return;
    float& pitch = carIdle_audio->pitch;
    if (touchDown) {
        if (pitch <= kNoteTop) pitch += 0.01f;
    } else if (pitch > kNoteIdle) {
        pitch -= 0.02f;
    } else if (pitch < 0.0f) {
        pitch = 0.0f;
    }
}

void CarController::releasePedals() {
    power = 0.0f;
    brake = 0.0f;
    apply_brakes = false;
    apply_gas = false;
}

void CarController::switchGear() {
    showSprite(GearPad, isForwardGear ? gearReverse : gearForward);
    isForwardGear = !isForwardGear;
}

void CarController::toggleInteriorCamera() {
    if (camS) {
        if (inerCam) inerCam->setActive(false);
        camS = false;
    } else {
        if (inerCam) inerCam->setActive(true);
        camS = true;
    }
}

void CarController::playHorn() {
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->playOneShot(hornSound);
}

void CarController::Default() {
    showSprite(GearPad, gearForward);
}

} // namespace game
