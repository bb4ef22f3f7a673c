/*
 * Sets up SDL video, then a window, then a GL context made current on the calling thread, and
 * takes them down in reverse order. Each step needs the one before it, so a failed step undoes the
 * earlier ones and throws with SDL's error text. The remaining methods query or change that one
 * window through SDL.
 */
#include "engine/render/Window.hpp"

#include <SDL.h>
#include <stdexcept>

namespace engine::render {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("window: " + what + ": " + SDL_GetError());
}

struct ContextKind {
    int profile;
    int major;
    int minor;
    int flags;
};
constexpr ContextKind kCore33{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG};
constexpr ContextKind kEs30{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, 0};

// SDL keeps these attributes as global state and reads them when a window or context is created,
// so a call affects what is created after it.
void askFor(const ContextKind& kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, kind.flags);
}

} // namespace

Window::Window(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start SDL video");

    // The attributes come before SDL_CreateWindow because the window's pixel format, with its
    // depth and stencil bits, is chosen from them.
    askFor(options.openGlEs ? kEs30 : kCore33);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.size.x, options.size.y, flags);
    // The destructor does not run for a constructor that throws, so what was started is released
    // by hand here and after a failed context.
    if (window_ == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("cannot create a " + std::to_string(options.size.x) + " x " + std::to_string(options.size.y) +
             " window");
    }
    context_ = SDL_GL_CreateContext(window_);
    // Where 3.3 core is refused, the same window is tried again with ES 3.0. With openGlEs set, ES
    // was the first request, so there is nothing left to try.
    if (context_ == nullptr && !options.openGlEs) {
        askFor(kEs30);
        context_ = SDL_GL_CreateContext(window_);
    }
    if (context_ == nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail(options.openGlEs ? "cannot create an OpenGL ES 3.0 context"
                              : "cannot create an OpenGL 3.3 core or OpenGL ES 3.0 context");
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Vsync is a wish: some drivers refuse it and the game still runs.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::windowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

bool Window::isFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test is true
    // for either kind of fullscreen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Window::setFullscreen(bool on) {
    return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

} // namespace engine::render
