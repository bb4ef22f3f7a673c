/*
 * Toggles the interior camera from mouse presses on this object. awake looks the cameras up by tag
 * and keeps the sprite's current face as cam1; update then hit-tests a press and changes the flag,
 * the camera object and the face together.
 */
#include "driving/CameraSwitchScript.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/core/Engine.hpp"
#include "shell/Mybutton.hpp"

namespace game {

namespace {
constexpr int kLastSceneWithMainCameraButtons =
    20; // scenes up to this index test presses through the main camera
}

void CameraSwitchScript::describe(engine::Schema<CameraSwitchScript>& s) {
    s.field("FlagForCameraChange", &CameraSwitchScript::FlagForCameraChange)
        .field("InsideCamera", &CameraSwitchScript::InsideCamera)
        .field("UpperCamera", &CameraSwitchScript::UpperCamera)
        .field("clip", &CameraSwitchScript::clip)
        .field("cam1", &CameraSwitchScript::cam1)
        .field("cam2", &CameraSwitchScript::cam2)
        .operation("CameraEnableDisable", &CameraSwitchScript::CameraEnableDisable);
}

void CameraSwitchScript::awake() {
    InsideCamera = scene().findWithTag("innerCamera");
    // Up to index 20 UpperCamera is overwritten, with null if nothing has the tag. From 21 on it
    // keeps the value it already holds, such as one set through the schema.
    if (engine().sceneIndex() <= kLastSceneWithMainCameraButtons) {
        engine::GameObject* mainCamera = scene().findWithTag("MainCamera");
        UpperCamera = mainCamera ? mainCamera->getComponent<engine::Camera>() : nullptr;
    }
    // Replaces a cam1 set through the schema; without a sprite renderer that value stays.
    if (auto* face = gameObject().getComponent<engine::SpriteRenderer>()) cam1 = face->sprite;
}

void CameraSwitchScript::update() {
    if (!engine().input().mouseButtonDown(0)) return;
    // Both early returns come before the sound and the flag, so a press elsewhere changes nothing.
    if (!Mybutton::HitChecker(scene(), &gameObject(), UpperCamera)) return;
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->playOneShot(clip);
    if (FlagForCameraChange) {
        FlagForCameraChange = false;
        if (InsideCamera) InsideCamera->setActive(false);
        showFace(cam1);
    } else {
        FlagForCameraChange = true;
        if (InsideCamera) InsideCamera->setActive(true);
        showFace(cam2);
    }
}

// The next press still goes by the flag: after a call with true while the flag is false, that
// press shows the camera again.
void CameraSwitchScript::CameraEnableDisable(bool a) {
    if (InsideCamera) InsideCamera->setActive(a);
}

void CameraSwitchScript::showFace(const engine::Sprite& face) {
    if (auto* r = gameObject().getComponent<engine::SpriteRenderer>()) r->sprite = face;
}

} // namespace game
