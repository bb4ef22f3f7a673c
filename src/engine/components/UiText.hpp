#pragma once

#include "engine/components/UiLayout.hpp"
#include "engine/core/Schema.hpp"

namespace engine {

// An on-screen text (a dialog title, a button caption, a HUD read-out).
class UiText : public Component {
    HC_COMPONENT(UiText)
public:
    std::string text;                      // "\n" breaks lines
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};    // RGBA 0..1
    float fontSize = 24.0f;                // line height in design pixels
    std::string align = "center";          // left, center or right within the rectangle
    std::string verticalAlign = "center";  // top, center or bottom: where the lines sit in the rectangle
    std::string anchor = "center";         // see UiPlacement
    Vec4 rect{0.0f, 0.0f, 200.0f, 40.0f};  // centre offset x, y and size w, h in design pixels

    UiPlacement placement() const { return {anchor, rect}; }
    Rect screenRect() const;
    // How far below the rectangle's top its lines begin, for lines `linesHeight` tall in a rectangle
    // `rectHeight` tall (any one unit).
    float linesBelowTop(float rectHeight, float linesHeight) const;
};

} // namespace engine
