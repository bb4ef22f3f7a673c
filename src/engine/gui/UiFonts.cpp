/*
 * Bakes one face per size into the current ImGui context's atlas and picks among them by the
 * height wanted. The constructor fills the list in ascending size, which the lookup relies on.
 */
#include "engine/gui/UiFonts.hpp"

#include <filesystem>
#include <imgui.h>
#include <stdexcept>

namespace engine::gui {

UiFonts::UiFonts() {
    if (ImGui::GetCurrentContext() == nullptr)
        throw std::logic_error(
            "UI fonts made before the GUI backend: there is no ImGui context to add them to");
    ImGuiIO& io = ImGui::GetIO();
    std::error_code missing;
    systemFace_ = std::filesystem::is_regular_file(kFaceFile, missing);
    for (const float size : kSizes) {
        ImFontConfig config;
        // Large glyphs gain nothing from sub-pixel placement; it only widens the atlas.
        config.OversampleH = size < 30.0f ? 2 : 1;
        config.OversampleV = 1;
        config.PixelSnapH = true;
        config.SizePixels = size;
        ImFont* font = systemFace_ ? io.Fonts->AddFontFromFileTTF(kFaceFile, size, &config) : nullptr;
        if (font == nullptr) {
            // After one failed load the sizes still to come skip the file too.
            systemFace_ = false;
            font = io.Fonts->AddFontDefault(&config);
        }
        faces_.emplace_back(size, font);
    }
    io.FontDefault = forSize(kDefaultSize);
}

ImFont* UiFonts::forSize(float pixels) const {
    // A face is enlarged by at most 1 / 0.85 while a bigger one exists: 30 pixels needs 25.5 and
    // takes the 26 face, 31 needs 26.35 and takes the 42. Above 80 pixels the largest face is
    // stretched.
    for (const auto& [size, font] : faces_)
        if (size >= pixels * 0.85f) return font;
    return faces_.back().second;
}

} // namespace engine::gui
