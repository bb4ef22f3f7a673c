#pragma once

#include "engine/core/Schema.hpp"

namespace engine {

// A text drawn in the world at its object (a 3D text label).
class TextLabel : public Component {
    HC_COMPONENT(TextLabel)
public:
    std::string text;                        // what the label shows; "\n" breaks lines
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};      // RGBA 0..1
    float characterSize = 0.1f;              // world height of one line, metres
    std::string anchor = "middle-center";    // which point of the text sits at the object
};

} // namespace engine
