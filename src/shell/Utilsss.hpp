#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class Engine;
}

namespace game {

// Turns lengths on the 800 x 480 design screen into pixels of the real screen; the
// on-screen pads and the steering wheel are placed with it.
class Utilsss : public engine::Component {
    HC_COMPONENT(Utilsss)
public:
    // Single precision, in exactly this order: / 800, * 100, / 100, * screen width.
    static float getX(const engine::Engine& engine, float valX);
    // Single precision, in exactly this order: / 480, * 100, / 100, * screen height.
    static float getY(const engine::Engine& engine, float valY);
    static float percX(const engine::Engine& engine, float valX);
    static float percY(const engine::Engine& engine, float valY);

    // The back key (escape) went down in this frame.
    bool isBackKeyPressed();
};

} // namespace game
