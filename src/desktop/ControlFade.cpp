/*
 * Draws the on-screen controls fainter by scaling their alpha, by picture name for the frame's
 * sprites and by texture for an ImGui draw list. Both ways rest on one table of names, and the
 * texture set must be built from it before a list is faded. The scaling is done in place, so
 * fading the same data twice makes it fainter still.
 */
#include "desktop/ControlFade.hpp"

#include "engine/render/FrameScene.hpp"
#include "engine/render/TextureCache.hpp"

#include <algorithm>
#include <cstdint>
#include <imgui.h>
#include <vector>

namespace desktop {
namespace {

constexpr std::string_view kControlPictures[] = {
    "race",         "brake",        "handbrake",     "left",       "right", // the pad vehicle's pads
    "joystickBase", "joystickKnob",                                         // the walking joystick
    "steering",                                                             // the steering wheel
    "gearForward",  "gearReverse",  "joyForward",    "joyReverse",          // the car controller's pads
    "horn",         "cameraInside", "cameraOutside",
};

// Only the alpha bits change. With a factor of 0.5, alpha 255 becomes 127.5, and adding 0.5 before
// the cast rounds it to 128.
ImU32 faded(ImU32 colour) {
    const auto alpha = static_cast<float>((colour >> IM_COL32_A_SHIFT) & 0xFF) * kFadedControlAlpha;
    return (colour & ~IM_COL32_A_MASK) | (static_cast<ImU32>(alpha + 0.5f) << IM_COL32_A_SHIFT);
}

} // namespace

bool isControlPicture(std::string_view picture) {
    return std::find(std::begin(kControlPictures), std::end(kControlPictures), picture) !=
           std::end(kControlPictures);
}

void fadeControlSprites(engine::render::FrameScene& frame) {
    for (engine::render::SpriteDraw& sprite : frame.sprites)
        if (isControlPicture(sprite.image)) sprite.tint.a *= kFadedControlAlpha;
}

std::set<ImTextureID> controlTextures(engine::render::TextureCache& textures) {
    std::set<ImTextureID> pads;
    for (std::string_view picture : kControlPictures)
        pads.insert(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(textures.texture(picture))));
    return pads;
}

void fadeControlPictures(ImDrawList& list, const std::set<ImTextureID>& pads) {
    // A vertex can be shared by several indices; each is faded once.
    std::vector<bool> done(static_cast<std::size_t>(list.VtxBuffer.Size), false);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        // Commands with a user callback are skipped, as they carry no triangles to fade.
        if (cmd.UserCallback || !pads.contains(cmd.TextureId)) continue;
        for (unsigned i = cmd.IdxOffset; i < cmd.IdxOffset + cmd.ElemCount; ++i) {
            // Indices are relative to the command's vertex offset: offset 1000 and index 3 mean
            // vertex 1003.
            const unsigned vertex = cmd.VtxOffset + list.IdxBuffer[static_cast<int>(i)];
            // A quad has four vertices but six indices, so without this check two corners would
            // come out fainter than the others.
            if (vertex >= done.size() || done[vertex]) continue;
            done[vertex] = true;
            ImU32& colour = list.VtxBuffer[static_cast<int>(vertex)].col;
            colour = faded(colour);
        }
    }
}

} // namespace desktop
