#pragma once

#include "engine/components/UiLayout.hpp"
#include "engine/core/Schema.hpp"

namespace engine {

// An on-screen picture (a panel, a pad face, an icon). It can be switched off while
// its object stays active; a button whose image is off cannot be clicked.
class ImageWidget : public Component {
    HC_COMPONENT(ImageWidget)
public:
    Sprite image;                        // picture; empty draws a plain rounded panel in `color`
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // tint, RGBA 0..1
    bool on = true;                      // switched on (drawn and clickable)
    std::string anchor = "center";       // see UiPlacement
    Vec4 rect{0.0f, 0.0f, 100.0f, 40.0f}; // centre offset x, y and size w, h in design pixels

    UiPlacement placement() const { return {anchor, rect}; }
    Rect screenRect() const;
};

} // namespace engine
