/*
 * Records draws in an ImmediateGui and inspects the commands, with no window or pixels involved.
 * After beginFrame, colour, depth and rotation are running state, and each draw stores that state
 * as it stands in its own command. corners() then applies a command's matrix to its rectangle, and
 * drawOrder() sorts the commands by depth. Positions are in pixels with y pointing down, which is
 * why a positive angle looks clockwise.
 */
#include "engine/gui/ImmediateGui.hpp"

#include <gtest/gtest.h>

namespace engine::gui {
namespace {

// The label goes into the message because a failure is reported at these lines, not at the
// caller's.
void expectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 100 x 50 rectangle at (200, 300), turned about its centre (250, 325).
TEST(ImmediateGui, RotatesAboutThePivotClockwiseOnScreen) {
    struct Case {
        const char* name;
        float degrees;
        glm::vec2 topLeft; // where the rectangle's top-left corner lands
    };
    // The corner starts at (-50, -25) from the pivot. With y down, a clockwise quarter takes (x,
    // y) to (-y, x), giving (25, -50) and so (275, 275). The anticlockwise quarter gives (-25, 50)
    // and so (225, 375).
    const Case cases[] = {
        {"no turn", 0.0f, {200, 300}},
        {"a quarter clockwise: top left swings to the top right", 90.0f, {275, 275}},
        {"half a turn", 180.0f, {300, 350}},
        {"a quarter anticlockwise", -90.0f, {225, 375}},
        {"a full turn", 360.0f, {200, 300}},
    };
    for (const Case& c : cases) {
        ImmediateGui gui;
        gui.beginFrame();
        gui.rotateAroundPivot(c.degrees, {250, 325});
        gui.drawTexture({200, 300, 100, 50}, "steering");
        const auto quad = corners(gui.commands().at(0));
        expectNear(quad[0], c.topLeft, c.name);
        // Corners 0 and 2 are opposite, so their midpoint is the rectangle's centre. It sits on
        // the pivot and must not move at any angle, which catches a matrix that turns about the
        // wrong point.
        const glm::vec2 centre = (quad[0] + quad[2]) * 0.5f;
        expectNear(centre, {250, 325}, c.name);
    }
}

TEST(ImmediateGui, RotationsAccumulateAndOnlyAffectLaterDraws) {
    ImmediateGui gui;
    gui.beginFrame();
    gui.drawTexture({0, 0, 10, 10}, "before");
    gui.rotateAroundPivot(30.0f, {5, 5});
    gui.rotateAroundPivot(60.0f, {5, 5});
    gui.drawTexture({0, 0, 10, 10}, "after");
    // A second pivot: a quarter turn about (0, 0) moves the point (10, 0) to (0, 10).
    gui.rotateAroundPivot(-90.0f, {5, 5});
    // The turn about (5, 5) was undone first, so this one starts from an unturned matrix. Left in
    // place, it would have moved the third rectangle as well.
    gui.rotateAroundPivot(90.0f, {0, 0});
    gui.drawTexture({10, 0, 1, 1}, "about the origin");

    expectNear(corners(gui.commands()[0])[0], {0, 0}, "drawn before the rotation");
    // Seen from (5, 5) the corner goes from (-5, -5) to (5, -5), which is (10, 0).
    expectNear(corners(gui.commands()[1])[0], {10, 0}, "30 + 60 degrees is a quarter turn");
    expectNear(corners(gui.commands()[2])[0], {0, 10}, "undone, then turned about the origin");
}

TEST(ImmediateGui, DrawsHigherDepthsFirstSoLowerDepthsEndOnTop) {
    ImmediateGui gui;
    gui.beginFrame();
    // "wheel" and "wheel shadow" share depth 2 to check that equal depths keep the order they were
    // recorded in; a sort that is not stable could swap them.
    const std::pair<int, const char*> draws[] = {
        {2, "wheel"}, {0, "hud"}, {5, "backdrop"}, {2, "wheel shadow"}};
    for (const auto& [depth, name] : draws) {
        gui.setDepth(depth);
        gui.drawTexture({0, 0, 1, 1}, name);
    }
    std::vector<std::string> order;
    for (const GuiCommand* command : gui.drawOrder())
        order.push_back(command->name);
    EXPECT_EQ(order, (std::vector<std::string>{"backdrop", "wheel", "wheel shadow", "hud"}));
}

TEST(ImmediateGui, RecordsTheStateOfTheMomentAndResetsIt) {
    ImmediateGui gui;
    gui.beginFrame();
    gui.setColor({1, 0, 0, 0.5f});
    gui.setDepth(3);
    gui.rotateAroundPivot(90.0f, {0, 0});
    gui.label({1, 2, 30, 10}, "Cash 40");
    gui.resetState();
    gui.box({0, 0, 5, 5});

    ASSERT_EQ(gui.commands().size(), 2u);
    // The label was recorded before the reset and must keep its colour and depth, so a command
    // cannot merely refer to the current state.
    const GuiCommand& label = gui.commands()[0];
    EXPECT_EQ(label.kind, CommandKind::Label);
    EXPECT_EQ(label.name, "Cash 40");
    EXPECT_EQ(label.color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(label.depth, 3);
    const GuiCommand& box = gui.commands()[1];
    EXPECT_EQ(box.kind, CommandKind::Box);
    EXPECT_EQ(box.color, glm::vec4(1.0f)) << "a reset is opaque white";
    EXPECT_EQ(box.depth, 0);
    EXPECT_EQ(box.matrix, glm::mat3(1.0f));

    // Depth and rotation are left changed on purpose, with no resetState, so that beginFrame alone
    // has to clear them.
    gui.setDepth(7);
    gui.rotateAroundPivot(45.0f, {3, 3});
    gui.beginFrame();
    EXPECT_TRUE(gui.commands().empty()) << "a new frame starts empty";
    gui.drawTexture({0, 0, 2, 2}, "next frame");
    EXPECT_EQ(gui.commands()[0].depth, 0);
    EXPECT_EQ(gui.commands()[0].matrix, glm::mat3(1.0f)) << "the GUI matrix starts each frame unturned";
}

} // namespace
} // namespace engine::gui
