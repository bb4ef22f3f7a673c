#pragma once

#include <glm/glm.hpp>
#include <string>

struct SDL_Window;

namespace engine::render {

struct WindowOptions {
    std::string title = "Harlow Courier"; // window title
    glm::ivec2 size{1280, 768};           // client size in screen coordinates (landscape)
    bool fullscreen = false;              // start on the whole desktop
    bool hidden = false;                  // never shown (tests, screenshots)
    bool vsync = true;                    // wait for the display's refresh on swap
    bool openGlEs = false;                // OpenGL ES 3.0 only, as a phone or a browser gives
};

// The game's one SDL2 window with an OpenGL 3.3 core context made current on the
// calling thread, or an OpenGL ES 3.0 one where there is no 3.3 core (a browser's
// WebGL 2). Events are polled by the input layer, not here.
class Window {
  public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

    // In pixels; larger than the window size on high-DPI screens.
    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;

    bool isFullscreen() const;
    // False when the window system refuses; the window then stays as it was.
    bool setFullscreen(bool on);
    bool toggleFullscreen() { return setFullscreen(!isFullscreen()); }

    void swap();

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine::render
