#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class Camera;
}

namespace game {

// An on-screen button (a sprite with a collider) that shows and hides the vehicle's
// interior camera, swapping its own face. Presses are hit-tested through UpperCamera,
// which in every scene of the game is the main camera.
class CameraSwitchScript : public engine::Component {
    HC_COMPONENT(CameraSwitchScript)
  public:
    bool FlagForCameraChange = false;           // the interior camera is shown
    engine::GameObject* InsideCamera = nullptr; // the object tagged "innerCamera", found at creation
    engine::Camera* UpperCamera = nullptr;      // camera the presses are tested through
    engine::AudioClip clip;                     // click sound
    engine::Sprite cam1; // face while the interior camera is hidden: the face shown at creation
    engine::Sprite cam2; // face while the interior camera is shown

    void awake() override;
    void update() override;
    // Shows or hides the interior camera; the flag and the face stay as they are.
    void CameraEnableDisable(bool a);

  private:
    void showFace(const engine::Sprite& face);
};

} // namespace game
