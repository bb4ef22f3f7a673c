/*
 * Records GUI calls as commands instead of drawing them. Colour, matrix, depth, owner and subject
 * are current state, copied into each command by record(), so later changes do not touch what is
 * already recorded. beginFrame() empties the list, and drawOrder() sorts pointers into it for
 * whoever draws.
 */
#include "engine/gui/ImmediateGui.hpp"

#include <algorithm>
#include <cmath>

namespace engine::gui {

std::array<glm::vec2, 4> corners(const GuiCommand& command) {
    const Rect& r = command.rect;
    const std::array<glm::vec2, 4> local{glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y),
                                         glm::vec2(r.x + r.width, r.y + r.height),
                                         glm::vec2(r.x, r.y + r.height)};
    std::array<glm::vec2, 4> out{};
    for (std::size_t i = 0; i < local.size(); ++i)
        out[i] = glm::vec2(command.matrix * glm::vec3(local[i], 1.0f));
    return out;
}

void ImmediateGui::beginFrame() {
    commands_.clear();
    owner_ = nullptr;
    resetState();
}

// The owner is left alone, so resetting between components keeps it; only beginFrame() clears it.
void ImmediateGui::resetState() {
    matrix_ = glm::mat3(1.0f);
    color_ = glm::vec4(1.0f);
    depth_ = 0;
    subject_ = nullptr;
}

void ImmediateGui::rotateAroundPivot(float angleDegrees, const glm::vec2& pivot) {
    // With y down, the usual rotation matrix turns clockwise on screen.
    const float a = glm::radians(angleDegrees);
    const float c = std::cos(a);
    const float s = std::sin(a);
    // glm takes columns, so each group of three numbers is a column and the offset sits in the
    // last one.
    const glm::mat3 toOrigin(1, 0, 0, 0, 1, 0, -pivot.x, -pivot.y, 1);
    const glm::mat3 rotation(c, s, 0, -s, c, 0, 0, 0, 1);
    const glm::mat3 back(1, 0, 0, 0, 1, 0, pivot.x, pivot.y, 1);
    // Multiplying from the left applies the new turn after the earlier ones, so the pivot is a
    // screen position that they do not move. At 90 degrees, a point 10 right of the pivot ends 10
    // below it.
    matrix_ = back * rotation * toOrigin * matrix_;
}

void ImmediateGui::record(CommandKind kind, const Rect& rect, std::string_view name) {
    // The values follow the field order of GuiCommand and must change with it. The 0.0f is the
    // line width, which frame() fills in afterwards.
    commands_.push_back({kind, rect, std::string(name), color_, matrix_, depth_, owner_, 0.0f, subject_});
}

void ImmediateGui::drawTexture(const Rect& rect, std::string_view texture) {
    record(CommandKind::Texture, rect, texture);
}

void ImmediateGui::label(const Rect& rect, std::string_view text) {
    record(CommandKind::Label, rect, text);
}

void ImmediateGui::box(const Rect& rect) {
    record(CommandKind::Box, rect, {});
}

void ImmediateGui::frame(const Rect& rect, float lineWidth) {
    record(CommandKind::Frame, rect, {});
    commands_.back().lineWidth = lineWidth;
}

std::vector<const GuiCommand*> ImmediateGui::drawOrder() const {
    std::vector<const GuiCommand*> order;
    order.reserve(commands_.size());
    // The pointers lead into commands_, so they hold only until the next command is recorded or
    // the next frame begins.
    for (const GuiCommand& command : commands_)
        order.push_back(&command);
    // Stability keeps equal depths as recorded: depths 0, 5, 0 come out as the second, first and
    // third command.
    std::stable_sort(order.begin(), order.end(),
                     [](const GuiCommand* a, const GuiCommand* b) { return a->depth > b->depth; });
    return order;
}

} // namespace engine::gui
