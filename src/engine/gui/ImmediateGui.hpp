#pragma once

// The immediate-mode GUI that components draw with from their GUI hook. It only
// records: each call becomes a command with the GUI state of the moment, and a
// backend draws the frame's commands later (or a headless test reads them).
// Coordinates are GUI pixels: origin at the top left of the screen, y down.

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gui {

struct Rect {
    float x = 0.0f;      // left edge (GUI pixels)
    float y = 0.0f;      // top edge (GUI pixels, down from the top)
    float width = 0.0f;  // GUI pixels
    float height = 0.0f; // GUI pixels
};

enum class CommandKind {
    Texture, // an image stretched into the rectangle
    Label,   // text wrapped inside the rectangle
    Box,     // a dark panel
    Frame,   // an outline along the inside of the rectangle in the GUI colour, for a focus ring
};

struct GuiCommand {
    CommandKind kind = CommandKind::Texture;
    Rect rect;                     // before the GUI matrix
    std::string name;              // the texture's name, or a label's text
    glm::vec4 color{1.0f};         // GUI colour when recorded (RGBA 0..1), tints the texture
    glm::mat3 matrix{1.0f};        // GUI matrix when recorded (2D affine, GUI pixels)
    int depth = 0;                 // GUI depth when recorded; lower draws on top
    const void* owner = nullptr;   // the object whose GUI hook recorded it, for layout checks
    float lineWidth = 0.0f;        // a frame's line (GUI pixels)
    const void* subject = nullptr; // the object it captions (a key cap's control), for layout checks
};

// The rectangle's corners after its matrix: top left, top right, bottom right,
// bottom left.
std::array<glm::vec2, 4> corners(const GuiCommand& command);

class ImmediateGui {
  public:
    // Starts a frame: no commands, and the state of resetState().
    void beginFrame();
    // Identity matrix, opaque white, depth 0. Called before each component's GUI
    // hook so a rotation or colour set by one component does not leak into the next.
    void resetState();

    void setDepth(int depth) { depth_ = depth; }
    // What the commands recorded from now on belong to (the frame loop sets the object whose GUI hook runs).
    void setOwner(const void* owner) { owner_ = owner; }
    // The object the commands recorded from now on caption, so they may sit on it (none: their own thing).
    void setSubject(const void* subject) { subject_ = subject; }
    void setColor(const glm::vec4& rgba) { color_ = rgba; }
    // Turns everything drawn afterwards about `pivot` (GUI pixels), clockwise on
    // screen for positive angles, on top of the rotations already made.
    void rotateAroundPivot(float angleDegrees, const glm::vec2& pivot);

    void drawTexture(const Rect& rect, std::string_view texture);
    void label(const Rect& rect, std::string_view text);
    void box(const Rect& rect);
    void frame(const Rect& rect, float lineWidth);

    const std::vector<GuiCommand>& commands() const { return commands_; }
    // Back to front: higher depth first; equal depths in the order recorded.
    std::vector<const GuiCommand*> drawOrder() const;

  private:
    void record(CommandKind kind, const Rect& rect, std::string_view name);

    std::vector<GuiCommand> commands_;
    glm::mat3 matrix_{1.0f};
    glm::vec4 color_{1.0f};
    int depth_ = 0;
    const void* owner_ = nullptr;
    const void* subject_ = nullptr;
};

} // namespace engine::gui
