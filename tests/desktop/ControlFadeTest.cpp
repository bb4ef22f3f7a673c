// The pads fade in the drawing only: their quads among the others in ImGui's draw list,
// and their sprites in the 3D frame.

#include "desktop/ControlFade.hpp"

#include "engine/render/FrameScene.hpp"

#include <gtest/gtest.h>

namespace desktop {
namespace {

ImTextureID texture(int id) {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id));
}

ImU32 alphaOf(const ImDrawVert& v) {
    return (v.col >> IM_COL32_A_SHIFT) & 0xFF;
}

class ControlFadeTest : public ::testing::Test {
  protected:
    ControlFadeTest() : context(ImGui::CreateContext()), list(ImGui::GetDrawListSharedData()) {
        list._ResetForNewFrame();
        list.PushClipRectFullScreen();
    }
    ~ControlFadeTest() override { ImGui::DestroyContext(context); }

    // One quad of four vertices in `colour` with `id`'s texture.
    void quad(int id, ImU32 colour) { list.AddImage(texture(id), {0, 0}, {10, 10}, {0, 0}, {1, 1}, colour); }

    ImGuiContext* context;
    ImDrawList list;
};

TEST_F(ControlFadeTest, OnlyThePadsQuadsLoseOpacityAndEachVertexOnce) {
    const ImU32 opaque = IM_COL32(255, 255, 255, 255);
    const ImU32 half = IM_COL32(255, 0, 0, 128);
    quad(7, opaque); // a pad
    quad(9, opaque); // a dialog's picture
    quad(7, half);   // the pad again, itself half see-through
    fadeControlPictures(list, {texture(7)});
    ASSERT_EQ(list.VtxBuffer.Size, 12);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(alphaOf(list.VtxBuffer[v]), 89u) << v; // 255 × 0.35
    for (int v = 4; v < 8; ++v)
        EXPECT_EQ(alphaOf(list.VtxBuffer[v]), 255u) << v;
    for (int v = 8; v < 12; ++v)
        EXPECT_EQ(alphaOf(list.VtxBuffer[v]), 45u) << v;              // 128 × 0.35
    EXPECT_EQ(list.VtxBuffer[8].col & 0x00FFFFFF, half & 0x00FFFFFF); // the colour itself stays
}

TEST(ControlFadeSprites, OnlyPadSpritesFade) {
    engine::render::FrameScene frame;
    frame.sprites.push_back({"race", glm::mat4(1.0f), glm::vec4(1.0f), 8});
    frame.sprites.push_back({"coin", glm::mat4(1.0f), glm::vec4(1.0f), 5});
    fadeControlSprites(frame);
    EXPECT_FLOAT_EQ(frame.sprites[0].tint.a, kFadedControlAlpha);
    EXPECT_FLOAT_EQ(frame.sprites[1].tint.a, 1.0f);
}

} // namespace
} // namespace desktop
