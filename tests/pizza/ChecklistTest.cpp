/*
 * Taps pizzas and a cash counter on screen and checks the order counts, the cash setup and the
 * timed sequences that follow. Each test opens a counter scene, turns an object's position into a
 * mouse press through the camera, and reads the outcome from static counts, stored preferences,
 * the log and the active flags. The order counts start again with each counter, while the cash
 * setup is guarded by a static flag that lasts until the registry is reset to the start of the
 * app.
 */
#include "PizzaWorld.hpp"
#include "driving/CarController.hpp"
#include "driving/Rotation.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/RigidBody.hpp"
#include "pizza/checklistSelect.hpp"
#include "support/Taps.hpp"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// An order counter: the camera at the origin looks along +z at three pizzas, the cash
// counter and an untagged sign, 10 m away.
struct Counter {
    // These pointers belong to the scene that was built last; loading another scene makes them
    // stale, so they are refilled on each build.
    engine::Camera* camera = nullptr;
    engine::GameObject* small = nullptr;
    engine::GameObject* medium = nullptr;
    engine::GameObject* large = nullptr;
    engine::GameObject* cash = nullptr;
    engine::GameObject* sign = nullptr;
    engine::GameObject* sedan = nullptr;
    engine::GameObject* sedanCamera = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* controls = nullptr;
    engine::GameObject* wrongItem = nullptr;
    engine::TextLabel* balance = nullptr;

    void build(engine::Scene& s) {
        camera = &add<engine::Camera>(object(s, "Main Camera", "MainCamera"));
        // Puts the items side by side at the same height and depth, 1.5 m apart, so that aiming at
        // one object's position does not hit its neighbour's.
        auto place = [&](const std::string& name, const std::string& tag, float x) {
            engine::GameObject& o = box(s, name, tag);
            o.transform().setPosition({x, 0, 10});
            return &o;
        };
        small = place("Small", "pizza1", -3.0f);
        medium = place("Medium", "pizza2", -1.5f);
        large = place("Large", "pizza3", 0.0f);
        cash = place("Cash", "gotocashcounter", 1.5f);
        sign = place("Sign", "Untagged", 3.0f);
        // Starts hidden and kinematic, so that both steps of its hand-over, being shown and being
        // dropped, can be observed.
        sedan = &object(s, "Sedan", "Untagged", false);
        sedan->transform().setPosition({0, 0, 100});
        add<engine::RigidBody>(*sedan).setKinematic(true);
        add<engine::BoxCollider>(*sedan);
        sedanCamera = &object(s, "Sedan Camera", "Untagged", false);
        canvas = &object(s, "Canvas", "Untagged", false);
        car = &object(s, "Car", "Untagged", false);
        // Behind the camera, which looks along +z, so the car cannot lie under a tap.
        car->transform().setPosition({0, 0, -100});
        add<engine::RigidBody>(*car).setKinematic(true);
        // The controllers start disabled because the hand-over is expected to enable them.
        add<CarController>(*car).setEnabled(false);
        add<Rotation>(*car).setEnabled(false);
        controls = &object(s, "Controls", "Untagged", false);
        wrongItem = &object(s, "Wrong Item");
        balance = &add<engine::TextLabel>(object(s, "Balance"));
        // A marker text that tells a label left alone apart from one that was written to.
        balance->text = "scene text";
        auto& c = add<checklistSelect>(object(s, "Counter"));
        c.cam = camera;
        c.car = car;
        c.gamecontroll = controls;
        c.txtwrongitem = wrongItem;
        c.carsedan = sedan;
        c.cameracar = sedanCamera;
        c.canvas = canvas;
        c.cbalance = balance;
    }
    // Finds the component through the label's scene, so it can be used only after a build.
    checklistSelect& logic() const {
        return *balance->gameObject().scene().findByName("Counter", true)->getComponent<checklistSelect>();
    }
};

class ChecklistTest : public ::testing::Test {
protected:
    // The old pointers are dropped before the new scene is built. Calling this twice in one test
    // stands for visiting a second counter in the same run.
    void open() {
        counter = Counter{};
        world.load([this](engine::Scene& s) { counter.build(s); }, 19);
        world.frames(1);
    }
    // Runs four frames: one for the press, two with the button held and one for the release. Tests
    // that time something from a tap have to allow for the three that follow the press.
    void tap(engine::GameObject* o) {
        const engine::InputFrame down = support::mouseDown(support::onScreen(*counter.camera, *o));
        world.frames(1, down);
        engine::InputFrame held = down;
        // The press is an edge: it is true in the first frame only, while the rest of the input
        // says the button is still down.
        held.mousePressed = false;
        world.frames(2, held); // holding the button down does not count again
        world.frames(1, support::mouseUp(down.mousePosition));
    }
    void tapAt(engine::Vec2 p) {
        world.frames(1, support::mouseDown(p));
        world.frames(1);
    }
    bool kinematic(engine::GameObject* o) const { return o->getComponent<engine::RigidBody>()->isKinematic(); }
    PizzaWorld world;
    Counter counter;
};

TEST_F(ChecklistTest, TheCashIsSetUpOncePerRunOfTheApp) {
    // Values that differ from the expected ones, so the checks prove that the setup wrote over
    // them.
    world.prefs.setInt("myCash", 1234);
    world.prefs.setInt("expns", 9);
    open();
    EXPECT_EQ(world.prefs.getInt("myCash"), 500);
    EXPECT_EQ(world.prefs.getInt("levelbonus"), 100);
    EXPECT_EQ(world.prefs.getInt("expns"), 0);
    EXPECT_EQ(counter.balance->text, "500");
    EXPECT_TRUE(checklistSelect::cashcheck);

    // A second counter in the same run leaves the cash and the label alone.
    world.prefs.setInt("myCash", 800);
    world.prefs.setInt("levelbonus", 3);
    world.prefs.setInt("expns", 9);
    open();
    EXPECT_EQ(world.prefs.getInt("myCash"), 800);
    EXPECT_EQ(world.prefs.getInt("levelbonus"), 3);
    EXPECT_EQ(world.prefs.getInt("expns"), 0);
    EXPECT_EQ(counter.balance->text, "scene text");

    // A new run of the app sets it up again.
    world.registry.resetToAppStart();
    // The reset has cleared the static guard, so the stored 800 gives way to 500 once more.
    open();
    EXPECT_EQ(world.prefs.getInt("myCash"), 500);
    EXPECT_EQ(counter.balance->text, "500");
}

TEST_F(ChecklistTest, EachTapCountsOnePizzaOfItsSize) {
    open();
    tap(counter.small);
    tap(counter.small);
    tap(counter.small);
    tap(counter.large);
    // The sign can be hit but has no pizza tag, and the sky hits nothing; neither may add a line
    // to the order.
    tap(counter.sign);
    tapAt({400.0f, 470.0f}); // the sky
    const std::vector<std::string> expected{"Total Number of Small Pizza1", "Total Number of Small Pizza2",
                                            "Total Number of Small Pizza3", "Total Number of Large Pizza1"};
    std::vector<std::string> orders;
    // Only order lines are kept, so other messages in the log cannot disturb the comparison. The
    // number at the end of a line is the running count for that size.
    for (const std::string& line : world.log.lines())
        if (line.rfind("Total Number of", 0) == 0) orders.push_back(line);
    EXPECT_EQ(orders, expected);
    tap(counter.medium);
    EXPECT_EQ(world.log.lines().back(), "Total Number of MediuumPizza1");
    EXPECT_EQ(checklistSelect::countsmallpiza, 3);
    EXPECT_EQ(checklistSelect::countMediumpiza, 1);
    EXPECT_EQ(checklistSelect::countlargepiza, 1);

    // The counts are static like the cash guard, yet a new counter sets them to zero.
    open();
    EXPECT_EQ(checklistSelect::countsmallpiza, 0) << "a new counter starts a new order";
    EXPECT_EQ(checklistSelect::countlargepiza, 0);
}

TEST_F(ChecklistTest, TheCashCounterShowsTheSedanAndDropsItASecondLater) {
    open();
    tap(counter.cash);
    EXPECT_TRUE(counter.sedan->activeSelf());
    EXPECT_TRUE(counter.sedanCamera->activeSelf());
    EXPECT_TRUE(counter.canvas->activeSelf());
    EXPECT_TRUE(kinematic(counter.sedan));
    const double dropped = world.secondsUntil([&] { return !kinematic(counter.sedan); }, 2.0);
    // The second runs from the press frame. The tap used three more frames, so these are added to
    // the time measured after it.
    EXPECT_NEAR(3 * kFrame + dropped, 1.0, 2 * kFrame);
    tap(counter.small);
    EXPECT_EQ(checklistSelect::countsmallpiza, 1) << "pizzas still count after the hand-over";
}

TEST_F(ChecklistTest, RankokHandsOverTheCarEvenWithoutTheSedan) {
    open();
    // Started by name, without a tap on the cash counter, so the sedan has not been shown before
    // the car is handed over.
    ASSERT_TRUE(counter.logic().startSequence("rankok"));
    // The checks at 1.4 s and 1.55 s bracket the moment when the car is shown, freed from its
    // kinematic state and given its controls.
    world.seconds(1.4);
    EXPECT_FALSE(counter.car->activeSelf());
    world.seconds(0.15);
    EXPECT_TRUE(counter.car->activeSelf());
    EXPECT_FALSE(kinematic(counter.car));
    EXPECT_TRUE(counter.car->getComponent<CarController>()->enabled());
    EXPECT_TRUE(counter.car->getComponent<Rotation>()->enabled());
    EXPECT_TRUE(counter.controls->activeSelf());
    EXPECT_FALSE(counter.sedan->activeSelf());
}

TEST_F(ChecklistTest, WrongselectHidesTheNoticeASecondLater) {
    open();
    ASSERT_TRUE(counter.logic().startSequence("wrongselect"));
    // The notice is shown from the start in this scene, so the sequence only has to hide it,
    // somewhere between 0.95 s and 1.05 s.
    world.seconds(0.95);
    EXPECT_TRUE(counter.wrongItem->activeSelf());
    world.seconds(0.1);
    EXPECT_FALSE(counter.wrongItem->activeSelf());
}

} // namespace
} // namespace game::testing
