#include "engine/gui/ImGuiBackend.hpp"

#include "engine/render/ShaderVersion.hpp"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stdexcept>
#include <string>

namespace engine::gui {

ImGuiBackend::ImGuiBackend(SDL_Window* window, void* glContext) {
    if (ImGui::GetCurrentContext() != nullptr) {
        throw std::logic_error(
            "GUI backend created while another one is alive: ImGui has one current context");
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no window layout file in the player's working directory
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
        ImGui::DestroyContext();
        throw std::runtime_error("GUI backend: cannot start ImGui's SDL2 backend");
    }
    // Same shading language as the renderer.
    if (!ImGui_ImplOpenGL3_Init(std::string(engine::render::shaderVersionLine()).c_str())) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        throw std::runtime_error("GUI backend: cannot start ImGui's OpenGL 3 backend");
    }
}

ImGuiBackend::~ImGuiBackend() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiBackend::processEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiBackend::newFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    // Once the font texture is on the GPU, the atlas's own pixels and font files (some 8 MB)
    // are only memory: the fonts are never rebuilt.
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    if (fonts.TexID != nullptr && (fonts.TexPixelsAlpha8 != nullptr || fonts.TexPixelsRGBA32 != nullptr)) {
        fonts.ClearTexData();
        fonts.ClearInputData();
    }
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiBackend::render() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace engine::gui
