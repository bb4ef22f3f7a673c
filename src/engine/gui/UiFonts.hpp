#pragma once

#include <utility>
#include <vector>

struct ImFont;

namespace engine::gui {

// The faces the game's on-screen texts are drawn in: one bold face baked into the
// GUI's font atlas at a few sizes, so a HUD read-out or a dialog title is drawn from
// the nearest size and stays crisp at any window size. Falls back to the GUI
// library's own face when the system's is missing.
class UiFonts {
  public:
    static constexpr const char* kFaceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr float kSizes[] = {16.0f, 26.0f, 42.0f, 68.0f}; // baked heights (pixels)
    static constexpr float kDefaultSize = 16.0f;                    // the GUI's own labels (pixels)

    // Adds the faces to the current ImGui context's atlas and makes the smallest the
    // default. Call once after the GUI backend starts and before its first frame.
    UiFonts();

    // The face to draw text of this height (pixels) from: the smallest baked size
    // that is not much smaller, so glyphs are mostly scaled down.
    ImFont* forSize(float pixels) const;
    bool systemFace() const { return systemFace_; }

  private:
    std::vector<std::pair<float, ImFont*>> faces_; // by baked height, smallest first
    bool systemFace_ = false;
};

} // namespace engine::gui
