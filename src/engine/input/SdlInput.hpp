#pragma once

#include "engine/input/InputFrame.hpp"
#include "engine/input/KeyAxes.hpp"

#include <SDL.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Turns SDL's events into the input of one frame. Positions are drawable pixels with
// the origin at the bottom left. Touches are real multi-touch, each with a small id
// (the lowest free) and one phase per frame, so a finger that goes down and up
// between two frames still shows began, then ended. As a phone (`mouseIsTouch`) the
// mouse is touch 0 and never the mouse. The phone's back key arrives as "escape".
class SdlInput {
  public:
    explicit SdlInput(bool mouseIsTouch);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Sizes of the window (SDL's mouse coordinates) and of its drawable (pixels);
    // set before the events of a frame are handled.
    void setScreen(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    void handle(const SDL_Event& event);
    // Everything let go: keys and buttons come up, fingers are cancelled (the window
    // lost focus, and would not hear their release).
    void releaseAll();
    // The input of the frame about to run, `dt` seconds after the last one.
    InputFrame nextFrame(float dt);

    // The engine's name of a key: SDL's name in lower case ("left", "space", "f11").
    static std::string keyName(SDL_Keycode key);
    static constexpr SDL_FingerID kMouseFinger = -1; // the mouse's touch as a phone

  private:
    struct Finger {
        SDL_FingerID source = 0;
        int id = 0;
        Vec2 position{0.0f};
        Vec2 reported{0.0f}; // where the last frame saw it
        bool began = false;  // its began phase has been reported
        bool lifted = false;
        bool cancelled = false;
        bool finished = false; // its last phase has been reported
    };

    Vec2 toPixels(float windowX, float windowY) const;
    Vec2 normalizedToPixels(float x, float y) const;
    Finger* finger(SDL_FingerID source);
    void fingerDown(SDL_FingerID source, Vec2 position);
    void fingerMoved(SDL_FingerID source, Vec2 position);
    void fingerUp(SDL_FingerID source, Vec2 position);
    void keyDown(const std::string& name);
    void keyUp(const std::string& name);
    void openAccelerometers();

    bool mouseIsTouch_;
    glm::vec2 pointsToPixels_{1.0f};
    glm::ivec2 drawable_{1, 1};
    std::vector<Finger> fingers_; // in the order they went down
    Vec2 mouse_{0.0f};
    bool mouseHeld_ = false;
    bool mousePressed_ = false;
    bool mouseReleased_ = false;
    std::set<std::string> keysHeld_;
    std::vector<std::string> keysPressed_;
    std::vector<std::string> keysReleased_;
    KeyAxes axes_;
    Vec3 acceleration_{0.0f};
    std::vector<SDL_Sensor*> sensors_;
    bool sensorSystem_ = false;
};

} // namespace engine
