#pragma once

union SDL_Event;
struct SDL_Window;

namespace engine::gui {

// Dear ImGui on the SDL2 and OpenGL 3 backends for one window. Owns the ImGui
// context; one backend per process at a time, as ImGui keeps a current context.
class ImGuiBackend {
  public:
    ImGuiBackend(SDL_Window* window, void* glContext);
    ~ImGuiBackend();
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;

    void processEvent(const SDL_Event& event);
    // Starts ImGui's frame; draw lists and widgets can be filled until render().
    void newFrame();
    // Draws the frame's ImGui output over whatever the renderer drew.
    void render();
};

} // namespace engine::gui
