#include "../engine/core/TestEngine.hpp"

#include "shell/Utilsss.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

struct ScaleCase {
    float value;   // design pixels
    int screen;    // width for x, height for y, pixels
    float expected; // the exact single-precision result
};

// Expected values come from stepping in float: divide, * 100, / 100, * screen. A single
// division, a multiply-first order or double precision each land on a different float.
const ScaleCase kXCases[] = {
    {100.0f, 1600, 200.0f},              // the design width maps onto the screen width
    {1.0f, 1920, 2.3999998569488525f},   // not 2.4
    {13.0f, 1366, 22.197498321533203f},  // not 22.1975
    {3.0f, 1280, 4.799999713897705f},    // not 4.8
};
const ScaleCase kYCases[] = {
    {240.0f, 720, 360.0f},               // half the design height is half the screen
    {10.0f, 480, 10.000000953674316f},   // not 10
    {50.0f, 720, 74.99999237060547f},    // not 75
    {13.0f, 1080, 29.249998092651367f},  // not 29.25
};

TEST(UtilsssTest, HorizontalLengthsScaleInSinglePrecisionInTheGameOrder) {
    engine::testing::TestEngine t;
    for (const ScaleCase& c : kXCases) {
        t.engine.setScreenSize(c.screen, 480);
        EXPECT_EQ(Utilsss::getX(t.engine, c.value), c.expected) << c.value << " on " << c.screen;
        EXPECT_EQ(Utilsss::percX(t.engine, c.value), c.expected) << c.value << " on " << c.screen;
    }
}

TEST(UtilsssTest, VerticalLengthsScaleInSinglePrecisionInTheGameOrder) {
    engine::testing::TestEngine t;
    for (const ScaleCase& c : kYCases) {
        t.engine.setScreenSize(800, c.screen);
        EXPECT_EQ(Utilsss::getY(t.engine, c.value), c.expected) << c.value << " on " << c.screen;
        EXPECT_EQ(Utilsss::percY(t.engine, c.value), c.expected) << c.value << " on " << c.screen;
    }
}

TEST(UtilsssTest, BackKeyCountsOnlyInTheFrameItGoesDown) {
    engine::testing::TestEngine t;
    Utilsss* utils = nullptr;
    t.load([&](engine::Scene& s) { utils = &s.createObject("utils").addComponent<Utilsss>(); });
    engine::InputFrame pressed;
    pressed.keysPressed = {"escape"};
    pressed.keysHeld = {"escape"};
    t.engine.runFrame(1.0f / 60.0f, pressed);
    EXPECT_TRUE(utils->isBackKeyPressed());
    engine::InputFrame held;
    held.keysHeld = {"escape"};
    t.engine.runFrame(1.0f / 60.0f, held);
    EXPECT_FALSE(utils->isBackKeyPressed());
    engine::InputFrame released;
    released.keysReleased = {"escape"};
    t.engine.runFrame(1.0f / 60.0f, released);
    EXPECT_FALSE(utils->isBackKeyPressed());
}

} // namespace
} // namespace game
