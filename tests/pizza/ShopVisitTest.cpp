/*
 * Checks three pizza scripts by building a small scene in code for each, sending trigger or bump
 * events through the world, and reading which objects were switched on or off. Delayed steps are
 * measured with secondsUntil, under a limit slightly above the expected time. The fixtures share
 * the world and the two result dialogs; their pointers are filled by the builder passed to
 * world.load, so a scene has to be loaded before a test body uses them. A finished level shows as
 * an active dialog together with a time scale of zero.
 */
#include "PizzaWorld.hpp"

#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Colliders.hpp"
#include "pizza/CollisionDetection.hpp"
#include "pizza/maincharacter.hpp"
#include "pizza/pizzaboy1.hpp"
#include "shell/GameDialogs.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace game::testing {
namespace {

// Counting this line reveals repeated dialog calls, which activeSelf cannot, because a dialog that
// is already shown just stays active.
constexpr const char* kDialogCalls = "Interstitial is not ready yet"; // written by every end dialog here

// The main camera with the success and failed dialogs.
struct Dialogs {
    // Both dialogs are created inactive, so finding one active later proves that the script under
    // test called for it. build has to run inside the scene builder, since it creates its objects
    // in the scene it is given.
    engine::GameObject* success = nullptr;
    engine::GameObject* failed = nullptr;
    void build(engine::Scene& s) {
        success = &object(s, "success", "Untagged", false);
        failed = &object(s, "failed", "Untagged", false);
        auto& d = add<GameDialogs>(object(s, "Main Camera", "MainCamera"));
        d.success = success;
        d.failed = failed;
    }
};

class ShopVisitTest : public ::testing::Test {
protected:
    PizzaWorld world;
    Dialogs dialogs;
};

// ---- the walking character who boards the car and reaches the parking spot ----

class MainCharacterTest : public ShopVisitTest {
protected:
    void SetUp() override {
        world.load(
            [this](engine::Scene& s) {
                dialogs.build(s);
                walker = &object(s, "Walker");
                add<engine::CharacterController>(*walker);
                add<engine::AnimationPlayer>(*walker).clips = {"idle", "walk"};
                auto& m = add<maincharacter>(*walker);
                // Each object starts in the state opposite to the one its event should leave it
                // in, so an expectation about a change cannot pass by default. For example, canvas
                // starts hidden and boarding must show it, while joystick starts shown and must
                // disappear.
                auto hidden = [&](const char* name) { return &object(s, name, "Untagged", false); };
                auto shown = [&](const char* name) { return &object(s, name); };
                m.arrowmen = arrowmen = shown("arrowmen");
                m.pizzalady = pizzalady = hidden("pizzalady");
                m.menupizaaheading = heading = shown("heading");
                // The chained assignments give the script and the fixture the same object. The
                // index matters for slot 1, the car camera, which the parking test reads to tell
                // that boarding did not happen.
                m.canvas = hiddenOnes[0] = hidden("canvas");
                m.carcamera = hiddenOnes[1] = hidden("carcamera");
                m.charactersit = hiddenOnes[2] = hidden("charactersit");
                m.arrowcar = hiddenOnes[3] = hidden("arrowcar");
                m.kkmh = hiddenOnes[4] = hidden("kkmh");
                m.rpm = hiddenOnes[5] = hidden("rpm");
                m.carcontrol = hiddenOnes[6] = hidden("carcontrol");
                m.joystick = joystick = shown("joystick");
                m.character = character = shown("character");
                // The array holds the addresses of the script's pointer fields, so one loop can
                // create a pad, store it in the field and keep it for the test. The images start
                // off because boarding has to turn them on.
                engine::GameObject** padFields[] = {&m.gas, &m.brake, &m.handbrake, &m.right, &m.left};
                for (int i = 0; i < 5; ++i) {
                    pads[i] = *padFields[i] = shown("pad");
                    add<engine::ImageWidget>(*pads[i]).on = false;
                }
                boarding = &box(s, "Cubecollidecar", "Untagged", true, true);
                parking = &box(s, "Parkingpizadelivery2", "Untagged", true, true);
                // Both zones are moved away while the walker keeps the position it was created
                // with, so contact comes from world.trigger rather than from an overlap at load.
                for (engine::GameObject* zone : {boarding, parking}) zone->transform().setPosition({50, 0, 50});
            },
            20);
        world.frames(1);
    }
    maincharacter& logic() const { return *walker->getComponent<maincharacter>(); }
    engine::GameObject* walker = nullptr;
    engine::GameObject* arrowmen = nullptr;
    engine::GameObject* pizzalady = nullptr;
    engine::GameObject* heading = nullptr;
    engine::GameObject* joystick = nullptr;
    engine::GameObject* character = nullptr;
    engine::GameObject* hiddenOnes[7]{};
    engine::GameObject* pads[5]{};
    engine::GameObject* boarding = nullptr;
    engine::GameObject* parking = nullptr;
};

// Seating only once rests on the zone's collider being disabled by the first contact; the test
// sends a single trigger and checks that. The pizza lady and the success dialog must stay hidden,
// as they belong to the parking branch.
TEST_F(MainCharacterTest, TheBoardingZoneSeatsTheDriverOnce) {
    world.trigger(*walker, *boarding);
    EXPECT_FALSE(boarding->getComponent<engine::BoxCollider>()->enabled());
    for (engine::GameObject* o : hiddenOnes) EXPECT_TRUE(o->activeSelf()) << o->name();
    for (engine::GameObject* p : pads) EXPECT_TRUE(p->getComponent<engine::ImageWidget>()->on);
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_FALSE(character->activeSelf());
    EXPECT_FALSE(pizzalady->activeSelf());
    EXPECT_FALSE(dialogs.success->activeSelf());
}

TEST_F(MainCharacterTest, TheParkingSpotEndsTheLevelTenPointTwoSecondsLater) {
    world.trigger(*walker, *parking);
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_FALSE(arrowmen->activeSelf());
    EXPECT_TRUE(pizzalady->activeSelf());
    EXPECT_EQ(walker->getComponent<engine::AnimationPlayer>()->lastRequested(), "idle");
    EXPECT_FALSE(hiddenOnes[1]->activeSelf()) << "the boarding steps are not run";
    // One kFrame is added to the measured wait for the frame in which the trigger is delivered;
    // the lvlcomplete test starts its sequence directly and adds none. The tolerance is two frames
    // around 10.2 seconds.
    const double shown = world.secondsUntil([&] { return dialogs.success->activeSelf(); }, 12.0);
    EXPECT_NEAR(kFrame + shown, 10.2, 2 * kFrame);
    EXPECT_EQ(world.engine.clock().timeScale(), 0.0f);
    // The scene was loaded with index 20, so the stored level number is one less than the index.
    EXPECT_EQ(world.prefs.getInt("LevelOpen"), 19);
}

TEST_F(MainCharacterTest, LvlcompleteHidesTheHeadingAndEndsThreeSecondsLater) {
    // The sequence is started by name, without a trigger. ASSERT ends the test if it does not
    // start, since the wait below would then have nothing to measure.
    ASSERT_TRUE(logic().startSequence("lvlcomplete"));
    EXPECT_FALSE(heading->activeSelf());
    const double shown = world.secondsUntil([&] { return dialogs.success->activeSelf(); }, 4.0);
    EXPECT_NEAR(shown, 3.0, 2 * kFrame);
    EXPECT_EQ(world.engine.clock().timeScale(), 0.0f);
}

// ---- the shop's pizza boy who brings the pizza ----

TEST_F(ShopVisitTest, ThePizzaBoyHandsOverAfterTenPointSevenSecondsAndLeavesAfterAsManyAgain) {
    engine::GameObject* box = nullptr;
    engine::GameObject* pizza = nullptr;
    engine::GameObject* baba = nullptr;
    world.load(
        [&](engine::Scene& s) {
            engine::GameObject& boy = object(s, "Pizza Boy");
            // The box is a child of the boy and has to vanish with him, whereas the pizza is
            // created without a parent and must outlive him.
            box = &object(s, "Box", "Untagged", true, &boy);
            pizza = &object(s, "Pizza", "Untagged", false);
            baba = &object(s, "Baba");
            add<engine::AnimationPlayer>(*baba).clips = {"idlebaba"};
            auto& p = add<pizzaboy1>(boy);
            p.pizzaboyBox = box;
            p.pizza = pizza;
            p.animationBaba = baba;
        },
        21);
    auto* player = baba->getComponent<engine::AnimationPlayer>();
    const double handed = world.secondsUntil([&] { return pizza->activeSelf(); }, 11.0);
    EXPECT_NEAR(handed, 10.7, 2 * kFrame);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(player->lastRequested(), "idlebaba");
    // The second wait begins where the first ended, so the two are summed: about 10.7 seconds to
    // the handover and 10.7 more until he is gone make 21.4.
    const double gone = world.secondsUntil([&] { return !world.scene().findByName("Pizza Boy", true); }, 11.0);
    EXPECT_NEAR(handed + gone, 21.4, 2 * kFrame);
    EXPECT_EQ(world.scene().findByName("Box", true), nullptr) << "with everything under him";
    EXPECT_TRUE(pizza->activeSelf());
}

// ---- the walk to the goal "destination" ----

class CollisionDetectionTest : public ShopVisitTest {
protected:
    // Loading is a separate call and not SetUp, because the reward test has to store the cash
    // before the scene opens and reopens the scene for each case.
    void open() {
        world.load(
            [this](engine::Scene& s) {
                dialogs.build(s);
                walker = &object(s, "Walker");
                add<engine::CharacterController>(*walker);
                auto& c = add<CollisionDetection>(*walker);
                c.controls = controls = &object(s, "Controls");
                c.playerCube = cube = &object(s, "Cube");
                c.tmCash = cash = &add<engine::TextLabel>(object(s, "Cash"));
                // The goal has a telling name but the default tag, the obstacle has the tag "fail"
                // under an unrelated name, and the wall has neither. The wall thus serves as the
                // neutral contact. All three are solid boxes, which is why the tests use bump and
                // not trigger.
                goal = &box(s, "destination");
                obstacle = &box(s, "Puddle", "fail");
                wall = &box(s, "Wall");
                for (engine::GameObject* o : {goal, obstacle, wall}) o->transform().setPosition({50, 0, 50});
            },
            22);
        world.frames(1);
    }
    engine::GameObject* walker = nullptr;
    engine::GameObject* controls = nullptr;
    engine::GameObject* cube = nullptr;
    engine::TextLabel* cash = nullptr;
    engine::GameObject* goal = nullptr;
    engine::GameObject* obstacle = nullptr;
    engine::GameObject* wall = nullptr;
};

struct RewardCase {
    // An empty optional leaves the key out of the preferences, which is a different case from a
    // stored zero.
    std::optional<int> stored;
    int after;
};
// The goal adds 100 to what is stored: 250 becomes 350, a missing value counts as 0 and gives 100,
// and a debt of -40 becomes 60 without being raised to zero first.
const RewardCase kRewardCases[] = {{250, 350}, {std::nullopt, 100}, {0, 100}, {-40, 60}};

TEST_F(CollisionDetectionTest, TheGoalRewardsOneHundredOnce) {
    for (const RewardCase& c : kRewardCases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "nothing stored");
        world.prefs.clear();
        if (c.stored) world.prefs.setInt("myCash", *c.stored);
        // The previous case ended with the success dialog, which left the time scale at 0. It is
        // restored before the next scene opens, and the log is emptied so that the counts below
        // cover one case.
        world.engine.clock().setTimeScale(1.0f);
        world.log.clear();
        open();
        EXPECT_FALSE(cube->activeSelf());
        // val belongs to the class and not to one component, and the previous case left it true.
        // From the second case on, this checks that opening the scene resets it.
        EXPECT_FALSE(CollisionDetection::val);
        world.bump(*walker, *goal);
        EXPECT_EQ(world.prefs.getInt("myCash"), c.after);
        EXPECT_EQ(cash->text, std::to_string(c.after));
        EXPECT_TRUE(CollisionDetection::val);
        EXPECT_TRUE(dialogs.success->activeSelf());
        EXPECT_FALSE(controls->activeSelf());
        EXPECT_EQ(world.engine.clock().timeScale(), 0.0f);
        world.bump(*walker, *goal);
        EXPECT_EQ(world.prefs.getInt("myCash"), c.after) << "no second reward";
        EXPECT_EQ(world.logCount(kDialogCalls), 1) << "no second dialog";
        // Two bumps with two lines each make four, so the second bump is still logged although it
        // pays nothing and opens no dialog.
        EXPECT_EQ(world.logCount("destination"), 4) << "each bump writes the name twice";
    }
}

TEST_F(CollisionDetectionTest, EveryTouchOfAFailObjectCallsTheFailedDialog) {
    open();
    world.bump(*walker, *wall);
    EXPECT_FALSE(dialogs.failed->activeSelf());
    EXPECT_EQ(world.log.lines().back(), "Wall");
    world.bump(*walker, *obstacle);
    EXPECT_TRUE(dialogs.failed->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_EQ(world.engine.clock().timeScale(), 0.0f);
    world.bump(*walker, *obstacle);
    // Unlike the goal, a fail object has no once-only guard: two bumps give two dialog calls, even
    // with the dialog already shown.
    EXPECT_EQ(world.logCount(kDialogCalls), 2);
    EXPECT_EQ(world.prefs.getInt("myCash"), 0);
}

} // namespace
} // namespace game::testing
