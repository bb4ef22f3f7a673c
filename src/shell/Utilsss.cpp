/*
 * Scales design-screen lengths to the real screen, x by its width and y by its height
 * independently, and reads the back key. The scaling is static and takes the engine as an
 * argument; only the key test needs an instance.
 */
#include "shell/Utilsss.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void Utilsss::describe(engine::Schema<Utilsss>& s) {
    // The unary plus turns each lambda into a plain function pointer.
    s.classOperation("getX", +[](engine::Engine& e, float v) { return getX(e, v); })
        .classOperation("getY", +[](engine::Engine& e, float v) { return getY(e, v); })
        .classOperation("percX", +[](engine::Engine& e, float v) { return percX(e, v); })
        .classOperation("percY", +[](engine::Engine& e, float v) { return percY(e, v); })
        .operation("isBackKeyPressed", &Utilsss::isBackKeyPressed);
}

float Utilsss::getX(const engine::Engine& engine, float valX) {
    // Each step is rounded to float on its own; the pads land on the same pixels as on phones.
    float v = valX / 800.0f;
    // With valX 400 the steps give 0.5, 50 and 0.5, so a screen 1280 pixels wide yields 640.
    v = v * 100.0f;
    v = v / 100.0f;
    return v * static_cast<float>(engine.screenWidth());
}

float Utilsss::getY(const engine::Engine& engine, float valY) {
    float v = valY / 480.0f;
    v = v * 100.0f;
    v = v / 100.0f;
    return v * static_cast<float>(engine.screenHeight());
}

float Utilsss::percX(const engine::Engine& engine, float valX) { return getX(engine, valX); }
float Utilsss::percY(const engine::Engine& engine, float valY) { return getY(engine, valY); }

bool Utilsss::isBackKeyPressed() { return engine().input().keyDown("escape"); }

} // namespace game
