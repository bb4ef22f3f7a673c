/*
 * Drives the excavator shop with taps and checks which model is shown, whether it is locked, and
 * what reaches the log, the preferences and the scene index. Shop sets the stored cash and the
 * platform before loading scene 1, then runs one frame, so a test starts with the first page
 * drawn. The script's sel and bus are static and outlive a Shop, so a value can carry over from
 * one test until the next shop starts.
 */
#include "ExcavatorWorld.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/TextLabel.hpp"
#include "excavator/excavatorselectionscript.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace game::excavatortest {
namespace {

// The shop as scene 1 builds it, seen by a main camera at the origin looking along +z.
struct Shop {
    ExcavatorWorld world;
    excavatorselectionscript* shop = nullptr;
    engine::Camera* cam = nullptr;
    engine::GameObject* yellow = nullptr;
    engine::GameObject* red = nullptr;
    engine::GameObject* three = nullptr;
    engine::GameObject* four = nullptr;
    engine::GameObject* next = nullptr;     // the shop's `left` button
    engine::GameObject* previous = nullptr; // its `right` button
    engine::GameObject* select = nullptr;
    engine::GameObject* locked = nullptr;
    engine::GameObject* priceTag = nullptr;
    engine::TextLabel* price = nullptr;
    engine::TextLabel* cash = nullptr;

    explicit Shop(std::optional<int> storedCash, engine::Platform platform = engine::Platform::Android,
                  int sceneExnumber = 1) {
        if (storedCash) world.prefs.setInt("myCash", *storedCash);
        world.engine.setPlatform(platform);
        world.load(
            [=, this](engine::Scene& s) {
                cam = &camera(s, "Main Camera", true);
                // The models share one place, so with one active at a time a tap there meets the
                // model on show.
                yellow = &box(s, "yellow", {0, 0, 10}, {2, 2, 2});
                red = &box(s, "red", {0, 0, 10}, {2, 2, 2});
                three = &box(s, "three", {0, 0, 10}, {2, 2, 2});
                four = &box(s, "four", {0, 0, 10}, {2, 2, 2});
                // The object names are written to the log when a tap meets them, so tests match on
                // left and right, not on next and previous.
                next = &box(s, "left", {4, 0, 10});
                previous = &box(s, "right", {-4, 0, 10});
                select = &box(s, "select", {0, -3, 10}, {2, 1, 1});
                locked = &object(s, "Locked", {0, 2, 9});
                priceTag = &object(s, "Price Tag", {0, -1.6f, 9});
                price = &add<engine::TextLabel>(object(s, "Price", {0, 0, 0}, priceTag));
                price->text = "Price";
                cash = &add<engine::TextLabel>(object(s, "Cash", {-5, 3, 10}));
                engine::GameObject& host = object(s, "Shop", {0, 0, 0});
                shop = &add<excavatorselectionscript>(host);
                shop->exnumber = sceneExnumber;
                shop->textLocked = locked;
                shop->prizeObj = priceTag;
                shop->red = red;
                shop->yellow = yellow;
                shop->left = next;
                shop->right = previous;
                shop->three = three;
                shop->four = four;
                shop->prices = price;
                shop->totalSCore = cash;
            },
            1);
        world.frame();
    }
    void tap(const engine::GameObject* o) { world.tap(*o, *cam); }
    // Meant for models 1 and 2: the third and fourth must be hidden whichever is asked for.
    bool showing(int model) const {
        return yellow->activeSelf() == (model == 1) && red->activeSelf() == (model == 2) &&
               !three->activeSelf() && !four->activeSelf();
    }
};

TEST(excavatorselectionscript, LocksTheRedModelBelowItsPrice) {
    // The price itself is enough: 2499 stays locked and 2500 opens the model. A missing amount
    // reads as 0.
    const struct {
        std::optional<int> cash;
        const char* cashLine;
        bool locked;
    } rows[] = {
        {std::nullopt, "Total Score: 0 $", true},
        {2499, "Total Score: 2499 $", true},
        {2500, "Total Score: 2500 $", false},
        {1000000, "Total Score: 1000000 $", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cashLine);
        Shop shop(row.cash);
        EXPECT_EQ(shop.cash->text, row.cashLine);
        EXPECT_TRUE(shop.showing(1));
        // The yellow model can be selected with no cash at all.
        EXPECT_TRUE(excavatorselectionscript::sel);
        EXPECT_FALSE(shop.locked->activeSelf());
        EXPECT_FALSE(shop.priceTag->activeSelf());
        EXPECT_EQ(shop.price->text, " ");

        // The tap runs two frames, so the page turned in the first is already drawn in the second.
        shop.tap(shop.next);
        EXPECT_TRUE(shop.showing(2));
        EXPECT_EQ(excavatorselectionscript::bus, 2);
        EXPECT_EQ(excavatorselectionscript::sel, !row.locked);
        EXPECT_EQ(shop.locked->activeSelf(), row.locked);
        EXPECT_EQ(shop.priceTag->activeSelf(), row.locked);
        EXPECT_EQ(shop.price->text, row.locked ? "Price: 2500 $" : " ");

        shop.tap(shop.select);
        EXPECT_EQ(shop.world.engine.sceneIndex(), row.locked ? 1 : 2)
            << "select loads the next scene when unlocked";
        // The default of -1 tells an unset key from a stored 0, so the row without cash also
        // proves that no amount gets written.
        EXPECT_EQ(shop.world.prefs.getInt("myCash", -1), row.cash.value_or(-1)) << "no cash is taken";
    }
}

TEST(excavatorselectionscript, StoresChoiceOneInEveryFrameOnEitherModel) {
    Shop shop(3000);
    for (int model : {1, 2}) {
        SCOPED_TRACE("model " + std::to_string(model));
        if (model == 2) shop.tap(shop.next);
        // Cleared after the tap, so the counts cover the three frames below alone.
        shop.world.log.clear();
        for (int i = 0; i < 3; ++i) {
            // Overwritten with 7 before each frame, so reading 1 again shows that the script
            // stores it anew every time, not just on a change of model.
            shop.world.prefs.setInt("choice", 7);
            shop.world.frame();
            EXPECT_EQ(shop.world.prefs.getInt("choice"), 1);
        }
        EXPECT_EQ(shop.world.logCount("update"), 3);
        EXPECT_EQ(shop.world.logCount(model == 1 ? "left click1xx" : "left click2yy"), 3);
    }
}

TEST(excavatorselectionscript, ArrowButtonsStopAtTheEnds) {
    Shop shop(0);
    // One run, not separate cases: each step starts on the page the one before left. The number in
    // the click line is the page before the move, so left from page 1 writes "left click1" and
    // ends on page 2.
    const struct {
        const char* button; // which arrow is tapped
        int shownAfter;
        const char* line; // the click line written, or empty for none
    } steps[] = {
        {"right", 1, ""}, // no previous model before the first
        {"left", 2, "left click1"},
        {"left", 2, "left click2"}, // the click is written, but there is no model 3
        {"right", 1, "rite click2"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " to " + std::to_string(step.shownAfter));
        shop.world.log.clear();
        shop.tap(std::string(step.button) == "left" ? shop.next : shop.previous);
        EXPECT_EQ(shop.shop->exnumber, step.shownAfter);
        EXPECT_TRUE(shop.showing(step.shownAfter));
        // The count is of whole lines: "left" is found once even though "left click1" may be
        // written as well.
        EXPECT_EQ(shop.world.logCount(step.button), 1) << "the name of the object met";
        for (const char* click : {"left click1", "left click2", "rite click1", "rite click2"})
            EXPECT_EQ(shop.world.logCount(click), std::string(step.line) == click ? 1 : 0) << click;
    }
}

TEST(excavatorselectionscript, APageChangeShowsInTheNextFrame) {
    Shop shop(0);
    const engine::Vec3 at = shop.cam->worldToScreenPoint(shop.next->transform().position());
    engine::InputFrame down;
    down.mousePosition = {at.x, at.y};
    down.mouseHeld = down.mousePressed = true;
    shop.world.frame(down);
    // The page number changes in the frame of the press and the models follow one frame later.
    // Tests that use tap don't meet this gap, as the release frame closes it.
    EXPECT_EQ(shop.shop->exnumber, 2);
    EXPECT_TRUE(shop.showing(1));
    shop.world.frame();
    EXPECT_TRUE(shop.showing(2));
}

TEST(excavatorselectionscript, TapsOnNothingOrOnAModelChangeNothing) {
    // Logging the name of the object met is the one effect expected of a tap on the model; a tap
    // on nothing and a held finger leave no name.
    const struct {
        const char* name;
        void (*act)(Shop&);
        const char* named; // the object name written to the log, or empty
    } rows[] = {
        {"a tap that meets nothing",
         [](Shop& s) {
             s.world.tapAt({5.0f, 5.0f});
         },
         ""},
        {"a tap on the model", [](Shop& s) { s.tap(s.yellow); }, "yellow"},
        {"a finger resting on an arrow",
         [](Shop& s) {
             const engine::Vec3 at = s.cam->worldToScreenPoint(s.next->transform().position());
             // Held is set without pressed, as for a touch that began earlier.
             engine::InputFrame held;
             held.mousePosition = {at.x, at.y};
             held.mouseHeld = true;
             s.world.frame(held);
         },
         ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Shop shop(0);
        shop.world.log.clear();
        row.act(shop);
        EXPECT_EQ(shop.shop->exnumber, 1);
        EXPECT_TRUE(shop.showing(1));
        EXPECT_EQ(shop.world.engine.sceneIndex(), 1);
        for (const char* name : {"yellow", "left", "right", "select"})
            EXPECT_EQ(shop.world.logCount(name), std::string(row.named) == name ? 1 : 0) << name;
    }
}

TEST(excavatorselectionscript, StartsOnTheYellowModelWhateverWasShownBefore) {
    // bus is static, so this stands for a value left by an earlier shop. The scene's own 2 must
    // give way as well.
    excavatorselectionscript::bus = 2;
    Shop shop(0, engine::Platform::Android, 2); // a scene that asks for model 2
    EXPECT_EQ(shop.shop->exnumber, 1);
    EXPECT_EQ(excavatorselectionscript::bus, 1);
    EXPECT_TRUE(shop.showing(1));
}

TEST(excavatorselectionscript, BackLeavesForThePreviousSceneOnAndroidOnly) {
    const struct {
        engine::Platform platform;
        int sceneAfter;
    } rows[] = {{engine::Platform::Android, 0}, {engine::Platform::IPhone, 1}, {engine::Platform::Linux, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE("platform " + std::to_string(static_cast<int>(row.platform)));
        // A new shop for each row, since the platform is set before the load and the Android row
        // leaves the scene.
        Shop shop(0, row.platform);
        engine::InputFrame back;
        back.keysReleased = {"escape"};
        shop.world.frame(back);
        EXPECT_EQ(shop.world.engine.sceneIndex(), row.sceneAfter);
    }
}

} // namespace
} // namespace game::excavatortest
