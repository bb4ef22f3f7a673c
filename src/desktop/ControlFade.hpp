#pragma once

#include <imgui.h>
#include <set>
#include <string_view>

namespace engine::render {
struct FrameScene;
class TextureCache;
} // namespace engine::render

namespace desktop {

// While the keyboard or a gamepad works the controls, the on-screen pads are drawn
// see-through, so the player sees that they are not the way in now (their key caps show
// the way). Only the drawing fades: the pads' state
// as the game sets it (shown, switched on, pressed) stays as it is. The pads are known by
// their pictures: the pad vehicle's pads, the walking joystick, the steering wheel and
// the car controller's pads.
inline constexpr float kFadedControlAlpha = 0.35f; // of the pads' own opacity

bool isControlPicture(std::string_view picture);

// The pads among the frame's sprites (the car controller's pads on their camera).
void fadeControlSprites(engine::render::FrameScene& frame);
// The textures the pads' pictures are drawn with.
std::set<ImTextureID> controlTextures(engine::render::TextureCache& textures);
// The pads among what is already in `list` (widgets and the immediate-mode GUI), by
// the textures they are drawn with.
void fadeControlPictures(ImDrawList& list, const std::set<ImTextureID>& padTextures);

} // namespace desktop
