#pragma once

#include "engine/core/Schema.hpp"

namespace engine {

// A picture on a quad facing the object's -Z (towards a camera that looks at it).
class SpriteRenderer : public Component {
    HC_COMPONENT(SpriteRenderer)
public:
    Sprite sprite;                      // the picture shown
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f}; // tint, RGBA 0..1
    float size = 1.0f;                  // world height of the quad, metres; the width keeps the picture's aspect
};

} // namespace engine
