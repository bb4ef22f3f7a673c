/*
 * Feeds whole engine frames made-up pointer input and checks which button bindings get called. The
 * fixture loads a scene with one button, play, whose onClick is bound to the hit operation of a
 * Clicks component on another object. A tap is a press frame followed by a release frame, and the
 * click tests read the Clicks count afterwards. The last test clicks nothing and instead checks
 * where the same button lies on screens of other sizes.
 */
#include "../core/TestEngine.hpp"

#include "engine/components/ImageWidget.hpp"
#include "engine/components/TopLayer.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/components/UiSystem.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Clicks : public Component {
    HC_COMPONENT(Clicks)
public:
    int count = 0;
    void hit() { ++count; }
};
void Clicks::describe(Schema<Clicks>& s) { s.operation("hit", &Clicks::hit); }

GameObject& button(Scene& s, const char* name, Vec4 rect, Clicks& target, GameObject* parent = nullptr) {
    GameObject& o = s.createObject(name, parent);
    // Attached unstarted, so that anchor, rect and binding are filled in before the components
    // start.
    auto& img = static_cast<ImageWidget&>(o.attachUnstarted(std::make_unique<ImageWidget>()));
    img.anchor = "bottom-left";
    img.rect = rect;
    auto& b = static_cast<UiButton&>(o.attachUnstarted(std::make_unique<UiButton>()));
    Binding call;
    call.target = &target.gameObject();
    call.type = "Clicks";
    call.name = "hit";
    b.onClick = {call};
    return o;
}

// Pressed and held are set together, so a release frame (down false, up true) reports the mouse
// button as neither.
InputFrame pointer(Vec2 p, bool down, bool up) {
    InputFrame f;
    f.mousePosition = p;
    f.mousePressed = down;
    f.mouseHeld = down;
    f.mouseReleased = up;
    return f;
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.engine.addSceneSetup([](Scene& s) { s.addSystem(std::make_unique<UiSystem>(s)); });
        t.load([this](Scene& s) {
            clicks = &s.createObject("target").addComponent<Clicks>();
            play = &button(s, "play", {100, 100, 100, 50}, *clicks);
        });
    }
    void tap(Vec2 at) {
        t.engine.runFrame(1.0f / 60, pointer(at, true, false));
        t.engine.runFrame(1.0f / 60, pointer(at, false, true));
    }
    testing::TestEngine t;
    Clicks* clicks = nullptr;
    GameObject* play = nullptr;
};

TEST_F(UiTest, AClickCallsTheBindingOnlyWhenTheButtonCanTakeIt) {
    struct Case {
        const char* why;
        std::function<void(GameObject&)> setUp;
        Vec2 at;
        int clicks;
    };
    // Play is 100 wide around x = 100, so it ends at 150 and the tap at 160 falls 10 beside it.
    const Case cases[] = {
        {"a tap on the button", [](GameObject&) {}, {100, 100}, 1},
        {"a tap beside it", [](GameObject&) {}, {160, 100}, 0},
        {"its image switched off", [](GameObject& o) { o.getComponent<ImageWidget>()->on = false; }, {100, 100}, 0},
        {"its button disabled", [](GameObject& o) { o.getComponent<UiButton>()->setEnabled(false); }, {100, 100}, 0},
        {"its object hidden", [](GameObject& o) { o.setActive(false); }, {100, 100}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one button, so what any of them may change is put back first; otherwise
        // the image switched off by the third would also explain the zeros after it.
        play->setActive(true);
        play->getComponent<ImageWidget>()->on = true;
        play->getComponent<UiButton>()->setEnabled(true);
        clicks->count = 0;
        c.setUp(*play);
        tap(c.at);
        EXPECT_EQ(clicks->count, c.clicks);
    }
}

TEST_F(UiTest, ADialogOnTheTopLayerTakesThePressesOverWhatIsUnderIt) {
    GameObject& dialog = t.scene().createObject("dialog");
    dialog.addComponent<TopLayer>();
    auto& panel = dialog.addComponent<ImageWidget>();
    panel.anchor = "bottom-left";
    panel.rect = {170, 120, 200, 100}; // over the right of the play button (50..150 by 75..125)
    Clicks& okClicks = t.scene().createObject("ok target").addComponent<Clicks>();
    GameObject& ok = t.scene().createObject("ok", &dialog);
    auto& okImage = ok.addComponent<ImageWidget>();
    okImage.anchor = "center"; // of the panel
    // Centred on the panel's own centre (170, 120), so ok covers 140..200 by 100..140 and the tap
    // at (110, 110) reaches the panel but not ok.
    okImage.rect = {0, 0, 60, 40};
    Binding call;
    call.target = &okClicks.gameObject();
    call.type = "Clicks";
    call.name = "hit";
    ok.addComponent<UiButton>().onClick = {call};

    tap({110, 110}); // on the panel, over play
    EXPECT_EQ(clicks->count, 0);
    tap({170, 120}); // the dialog's own button
    EXPECT_EQ(okClicks.count, 1);
    tap({60, 100}); // on play, beside the panel
    EXPECT_EQ(clicks->count, 1);

    panel.on = false; // a layer with nothing shown takes nothing
    // Just the image is off: the dialog object and its TopLayer stay active, and the press still
    // goes through to play.
    tap({110, 110});
    EXPECT_EQ(clicks->count, 2);
}

TEST_F(UiTest, PressAndReleaseMustBothBeOnTheButton) {
    t.engine.runFrame(1.0f / 60, pointer({100, 100}, true, false));
    t.engine.runFrame(1.0f / 60, pointer({400, 400}, false, true));
    EXPECT_EQ(clicks->count, 0);
    // The opposite way round. The release above has ended the first press, so nothing carries over
    // into this pair.
    t.engine.runFrame(1.0f / 60, pointer({400, 400}, true, false));
    t.engine.runFrame(1.0f / 60, pointer({100, 100}, false, true));
    EXPECT_EQ(clicks->count, 0);
}

TEST_F(UiTest, DesignScreenScalesToTheScreenKeepingShape) {
    struct Case {
        int width, height;
        Rect expected;
    };
    // 100 × 50 centred 100, 100 from the bottom-left corner of the 800 × 480 design screen.
    const Case cases[] = {
        {800, 480, {50, 75, 100, 50}},
        {1600, 960, {100, 150, 200, 100}},
        {1600, 480, {50, 75, 100, 50}}, // wider screen: scaled by the height, still in the corner
    };
    for (const Case& c : cases) {
        t.engine.setScreenSize(c.width, c.height);
        // Read with no frame in between, so the rect has to follow setScreenSize at once. x and y
        // are the lower-left corner: 100 - 100 / 2 = 50 and 100 - 50 / 2 = 75, both doubled at
        // 1600 × 960.
        const Rect r = play->getComponent<ImageWidget>()->screenRect();
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

} // namespace
} // namespace engine
