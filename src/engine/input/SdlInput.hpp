#pragma once

#include "engine/input/DeviceInput.hpp"

#include <SDL.h>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Turns SDL's events into what the devices hold (DeviceInput), and so into the input
// of one frame. Positions are drawable pixels with the origin at the bottom left.
// Touches are real multi-touch, each with a small id (the lowest free). As a phone
// (`mouseIsTouch`) the mouse is touch 0 and never the mouse. The phone's back key
// arrives as "escape".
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
    // The input of the frame about to run.
    InputFrame nextFrame() { return devices_.nextFrame(); }

    // The engine's name of a key: SDL's name in lower case ("left", "space", "f11").
    static std::string keyName(SDL_Keycode key);
    static constexpr SDL_FingerID kMouseFinger = -1; // the mouse's touch as a phone

  private:
    Vec2 toPixels(float windowX, float windowY) const;
    Vec2 normalizedToPixels(float x, float y) const;
    void fingerDown(SDL_FingerID source, Vec2 position);
    void fingerMoved(SDL_FingerID source, Vec2 position);
    void fingerUp(SDL_FingerID source, Vec2 position);
    void openAccelerometers();

    bool mouseIsTouch_;
    glm::vec2 pointsToPixels_{1.0f};
    glm::ivec2 drawable_{1, 1};
    DeviceInput devices_;
    std::map<SDL_FingerID, int> fingers_; // SDL's fingers down, and the ids they are reported with
    std::vector<SDL_Sensor*> sensors_;
    bool sensorSystem_ = false;
};

} // namespace engine
