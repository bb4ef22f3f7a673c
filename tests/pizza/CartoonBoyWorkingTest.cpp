/*
 * Bumps the walking boy into the triggers and goals of a van level and checks what gets shown,
 * which static flags change and when the success dialog comes up. The fixture loads a scene, puts
 * LevelStart::count at 1 and runs a frame; a contact then drives the logic, and results are read
 * through VanLevel's object pointers. In these tests the count is 1 on foot, 2 in the van and 3
 * after a fetched pizza is handed over. The flags pizzawalk and secondcustomer are static and
 * outlive a level, while loading a new boy clears them, so a test must set them after the load.
 */
#include "VanLevel.hpp"

#include "pizza/CartoonBoyWorking.hpp"
#include "pizza/PizzaCarWorking.hpp"
#include "shell/LevelStart.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

// Every object's own active flag, in scene order.
std::vector<bool> shownFlags(engine::Scene& scene) {
    // An object added between two snapshots changes the vector's length, so comparing snapshots
    // catches spawned objects as well as toggled ones.
    std::vector<bool> flags;
    scene.forEachObject([&](engine::GameObject& o) { flags.push_back(o.activeSelf()); });
    return flags;
}

class BoyTest : public ::testing::Test {
protected:
    // The count is set after the load and before the first frame, so the level's first update
    // already sees the on-foot value.
    void start(int scene) {
        level.load(world, scene, false);
        LevelStart::count = 1;
        world.frames(1);
    }
    // Measures from the call, not from the touch: the frame spent on the contact is already gone,
    // so the caller adds kFrame. A negative result means the limit passed without a dialog.
    double secondsToSuccess(double limit) { return world.secondsUntil([&] { return level.success->activeSelf(); }, limit); }
    PizzaWorld world;
    VanLevel level;
};

TEST_F(BoyTest, TheCounterGivesThePizzaOnce) {
    start(3);
    // One touch sets the carry flag, swaps the pizza on show for the one in the boy's hands, and
    // moves the guidance from the counter to the car.
    world.bump(*level.boy, *level.counter);
    EXPECT_FALSE(level.counter->activeSelf());
    EXPECT_TRUE(CartoonBoyWorking::pizzawalk);
    EXPECT_FALSE(level.pizzabox->activeSelf());
    EXPECT_TRUE(level.pizzaboxfake->activeSelf());
    EXPECT_TRUE(level.driveCar->activeSelf());
    EXPECT_FALSE(level.arrowCounter->activeSelf());
    EXPECT_TRUE(level.arrowCar->activeSelf());
}

TEST_F(BoyTest, DriveCarHandsControlToTheVan) {
    start(3);
    // The counter is not visited here, so the trigger it would reveal is shown by hand. The goal
    // and the arrow are shown too, because hiding them could not be noticed if they started
    // hidden.
    level.driveCar->setActive(true);
    level.destination2->setActive(true);
    level.arrowCar->setActive(true);
    world.bump(*level.boy, *level.driveCar);
    EXPECT_EQ(LevelStart::count, 2);
    EXPECT_FALSE(level.driveCar->activeSelf());
    EXPECT_FALSE(level.boy->activeSelf());
    EXPECT_TRUE(level.padsOn());
    EXPECT_FALSE(level.joystick->activeSelf());
    EXPECT_TRUE(level.outofcarbtn->activeSelf());
    EXPECT_TRUE(level.destination->activeSelf());
    EXPECT_FALSE(level.mainCameraOn());
    // A kinematic body ignores forces, so the van has to be released here or it could not be
    // driven.
    EXPECT_FALSE(level.kinematic());
    EXPECT_TRUE(level.carCamera->activeSelf());
    EXPECT_FALSE(level.arrowCar->activeSelf());
    EXPECT_TRUE(level.arrowDestination->activeSelf());
    EXPECT_TRUE(level.arrowOfCar->activeSelf());
    EXPECT_TRUE(level.lifes->activeSelf());
    EXPECT_FALSE(level.destination2->activeSelf());
}

TEST_F(BoyTest, TheSecondTriggerShowsTheSecondLegOnly) {
    start(7);
    // Both walk-to goals are shown beforehand: the touch must hide destination3 and leave
    // destination2 alone, and only a shown object can tell these apart.
    level.driveCar1->setActive(true);
    level.destination2->setActive(true);
    level.destination3->setActive(true);
    world.bump(*level.boy, *level.driveCar1);
    EXPECT_EQ(LevelStart::count, 2);
    EXPECT_FALSE(level.driveCar1->activeSelf());
    EXPECT_TRUE(level.destinationB->activeSelf());
    EXPECT_TRUE(level.arrowDestination2->activeSelf());
    EXPECT_TRUE(level.arrowOfCar2->activeSelf());
    // The first leg's arrow must stay off, otherwise two arrows would guide the player at once.
    EXPECT_FALSE(level.arrowOfCar->activeSelf());
    EXPECT_FALSE(level.destination3->activeSelf());
    EXPECT_TRUE(level.destination2->activeSelf()) << "the first leg's goal stays as it was";
    EXPECT_FALSE(level.kinematic());
}

TEST_F(BoyTest, BumpingIntoAnythingElseDoesNothing) {
    start(5);
    for (engine::GameObject* other : {level.wall, level.van, level.pedestrian}) {
        // Taken anew for each object, so a change caused by one bump is reported against that
        // object and not against the next one too.
        const std::vector<bool> before = shownFlags(world.scene());
        world.bump(*level.boy, *other);
        EXPECT_EQ(shownFlags(world.scene()), before) << other->name();
        EXPECT_FALSE(CartoonBoyWorking::pizzawalk);
        EXPECT_EQ(LevelStart::count, 1);
    }
}

// How a walk-to goal closes a leg, by scene.
enum class Closing { None, Delivery, SecondCustomer, PizzaBoy9, PizzaBoy7, PizzaThere };
// One row is a scene, the goal touched in it and the closing expected. The same scene may appear
// twice, since scenes 5, 7 and 12 close each of their two goals differently.
struct GoalCase {
    int scene;
    bool thirdGoal; // "Destination (3)", else "Destination (1)"
    Closing closing;
};
// The rows with None prove the negative: scenes 3 and 10 ignore the third goal, and scene 13
// ignores the first, although the goal is shown and touched.
const GoalCase kGoalCases[] = {
    {3, false, Closing::Delivery},        {9, false, Closing::Delivery},
    {5, false, Closing::SecondCustomer},  {7, false, Closing::SecondCustomer}, {12, false, Closing::SecondCustomer},
    {5, true, Closing::Delivery},         {7, true, Closing::Delivery},        {12, true, Closing::Delivery},
    {4, false, Closing::PizzaBoy9},       {8, false, Closing::PizzaBoy9},
    {6, false, Closing::PizzaBoy7},       {11, false, Closing::PizzaBoy7},
    {10, false, Closing::PizzaThere},
    {3, true, Closing::None},             {10, true, Closing::None},           {13, false, Closing::None},
};

// Seconds from the touch to the success dialog.
double dialogSeconds(Closing c) {
    // None and SecondCustomer both fall to the default. Its negative value means that no dialog
    // may appear: after the first of two customers the level still has a delivery to go.
    switch (c) {
    case Closing::Delivery: return 0.6;
    case Closing::PizzaBoy9: return 11.1;
    case Closing::PizzaBoy7: return 9.1;
    case Closing::PizzaThere: return 2.1;
    default: return -1.0;
    }
}

TEST_F(BoyTest, EachSceneClosesItsGoalWithItsOwnSequence) {
    for (const GoalCase& c : kGoalCases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + (c.thirdGoal ? ", Destination (3)" : ", Destination (1)"));
        // A world per row keeps shown objects and running sequences from leaking into the next
        // case. The static flags do survive, and it is the load below that clears them, which the
        // secondcustomer check relies on.
        PizzaWorld fresh;
        VanLevel l;
        l.load(fresh, c.scene, false);
        LevelStart::count = 1;
        fresh.frames(1);
        // Deliveries bring the pizza; in the fetch levels the shop has it.
        const bool fetch = c.closing == Closing::PizzaBoy9 || c.closing == Closing::PizzaBoy7 || c.closing == Closing::PizzaThere;
        // Set after the load and the first frame, because the new boy would have cleared it.
        CartoonBoyWorking::pizzawalk = !fetch;
        l.pizzaboxfake->setActive(CartoonBoyWorking::pizzawalk);
        l.pizzabox->setActive(false);
        // Both arrows start shown so that the checks can tell which one the closing hides.
        l.arrowDestination->setActive(true);
        l.arrowDestination2->setActive(true);
        engine::GameObject* goal = c.thirdGoal ? l.destination3 : l.destination2;
        goal->setActive(true);
        fresh.bump(*l.boy, *goal);

        // A goal that closes a leg hides itself; one that the scene does not handle stays shown.
        EXPECT_EQ(goal->activeSelf(), c.closing == Closing::None);
        EXPECT_EQ(CartoonBoyWorking::secondcustomer, c.closing == Closing::SecondCustomer);
        // The second arrow goes only with a handled third goal. In scene 5 it stays for
        // Destination (1) and goes for Destination (3); in scene 3 it stays for both.
        EXPECT_EQ(l.arrowDestination2->activeSelf(), !c.thirdGoal || c.closing == Closing::None);
        if (c.closing == Closing::PizzaBoy9 || c.closing == Closing::PizzaBoy7) {
            // Looks in on the long fetch sequences while the pizza boy is still walking. This
            // second is part of the time to the dialog and is added back below.
            fresh.seconds(1.0);
            EXPECT_TRUE(l.following(l.pizzaBoy)) << "the pizza boy walks";
            EXPECT_EQ(l.clipOf(l.pizzaBoy), "pizzawalk");
            EXPECT_TRUE(l.pizzaboxfake->activeSelf()) << "in his hands";
        }
        const double expected = dialogSeconds(c.closing);
        // Twelve seconds outlast the longest sequence of 11.1 s, so a negative result really means
        // no dialog and not an early end of the wait.
        const double shown = fresh.secondsUntil([&] { return l.success->activeSelf(); }, 12.0);
        if (expected < 0) {
            EXPECT_LT(shown, 0) << "no dialog";
        } else {
            // The search starts late by the contact frame and, in two closings, by the second
            // waited above. For PizzaBoy9, 1.0 + one frame + shown must come to 11.1, so shown is
            // about 10.1 less a frame.
            const double already = (c.closing == Closing::PizzaBoy9 || c.closing == Closing::PizzaBoy7) ? 1.0 : 0.0;
            EXPECT_NEAR(already + kFrame + shown, expected, 2 * kFrame);
        }
        switch (c.closing) {
        case Closing::None:
            EXPECT_TRUE(l.joystick->activeSelf());
            EXPECT_EQ(LevelStart::count, 1);
            break;
        case Closing::Delivery:
        case Closing::SecondCustomer:
            EXPECT_FALSE(CartoonBoyWorking::pizzawalk);
            EXPECT_FALSE(l.pizzaboxfake->activeSelf());
            EXPECT_FALSE(l.arrowDestination->activeSelf());
            EXPECT_EQ(l.clipOf(l.boy), "idle");
            EXPECT_EQ(LevelStart::count, 1) << "deliveries leave the boy on foot";
            // By now the search has run its full 12 s for a second customer, so the joystick is
            // back; after a final delivery the dialog is up and it stays away.
            EXPECT_EQ(l.joystick->activeSelf(), c.closing == Closing::SecondCustomer);
            break;
        default:
            // The three fetch closings share these results.
            EXPECT_EQ(LevelStart::count, 3);
            EXPECT_FALSE(l.joystick->activeSelf());
            EXPECT_FALSE(l.arrowDestination->activeSelf());
            EXPECT_EQ(l.clipOf(l.boy), "idle");
            EXPECT_TRUE(l.pizzabox->activeSelf()) << "the pizza is handed over";
            EXPECT_FALSE(l.pizzaboxfake->activeSelf());
            EXPECT_FALSE(l.following(l.pizzaBoy)) << "the pizza boy has stopped";
            // Only a pizza boy who walked ends on idle; in the PizzaThere scene his clip name
            // stays empty.
            EXPECT_EQ(l.clipOf(l.pizzaBoy), c.closing == Closing::PizzaThere ? "" : "idle");
        }
    }
}

TEST_F(BoyTest, TheFirstCustomerSendsTheBoyBackToTheVan) {
    start(12);
    // Shown by hand so that the swap from the first van trigger to the second can be seen.
    level.driveCar->setActive(true);
    level.destination2->setActive(true);
    world.bump(*level.boy, *level.destination2);
    // The two waits bracket the delay: the joystick is still away at 0.5 s and back at 0.7 s, each
    // plus the contact frame.
    world.seconds(0.5);
    EXPECT_FALSE(level.joystick->activeSelf());
    world.seconds(0.2);
    EXPECT_TRUE(level.joystick->activeSelf());
    EXPECT_TRUE(level.arrowCar->activeSelf());
    EXPECT_FALSE(level.driveCar->activeSelf());
    EXPECT_TRUE(level.driveCar1->activeSelf());
    EXPECT_FALSE(level.customer->activeSelf());
    EXPECT_FALSE(level.success->activeSelf());
}

// The two-customer level played through by its contacts, the van's and the boy's.
TEST_F(BoyTest, TwoCustomerCourse) {
    // Unlike the tests above, nearly nothing is set up by hand: each contact must reveal what the
    // next one needs, so a break in the chain shows at the step after it.
    start(7);
    world.bump(*level.boy, *level.counter);
    world.bump(*level.boy, *level.driveCar);
    EXPECT_EQ(LevelStart::count, 2);
    world.contact(*level.van, *level.destination);
    EXPECT_EQ(LevelStart::count, 1);
    EXPECT_TRUE(CartoonBoyWorking::pizzawalk) << "he still carries the pizza he took";
    EXPECT_TRUE(level.destination2->activeSelf());
    world.bump(*level.boy, *level.destination2);
    // The second van trigger appears only when the customer's sequence ends, so the boy has to
    // wait before he can touch it.
    world.seconds(1.0);
    EXPECT_TRUE(CartoonBoyWorking::secondcustomer);
    EXPECT_FALSE(CartoonBoyWorking::pizzawalk);
    world.bump(*level.boy, *level.driveCar1);
    EXPECT_EQ(LevelStart::count, 2);
    EXPECT_TRUE(level.destinationB->activeSelf());
    world.contact(*level.van, *level.destinationB);
    // The flag was false after the first customer, so this true can only come from the van
    // reaching the second goal.
    EXPECT_TRUE(CartoonBoyWorking::pizzawalk) << "the second pizza";
    EXPECT_TRUE(level.pizzabox->activeSelf());
    EXPECT_TRUE(level.destination3->activeSelf());
    world.bump(*level.boy, *level.destination3);
    const double shown = secondsToSuccess(2.0);
    EXPECT_NEAR(kFrame + shown, 0.6, 2 * kFrame);
    EXPECT_EQ(level.vanLogic().lifecount, 0) << "goals tagged Destination cost nothing";
    EXPECT_EQ(world.prefs.getInt("LevelOpen"), 6);
}

TEST_F(BoyTest, TheFlagsAreClearedByANewBoyOnly) {
    start(5);
    CartoonBoyWorking::pizzawalk = true;
    CartoonBoyWorking::secondcustomer = true;
    // A scene without a boy leaves both flags set, which shows that a scene change by itself does
    // not reset them.
    world.load([](engine::Scene& s) { object(s, "nobody"); }, 13);
    world.frames(1);
    EXPECT_TRUE(CartoonBoyWorking::pizzawalk);
    EXPECT_TRUE(CartoonBoyWorking::secondcustomer);
    VanLevel again;
    // No frame runs after this load, so the flags must be cleared during the load and not by a
    // later update.
    again.load(world, 5, false);
    EXPECT_FALSE(CartoonBoyWorking::pizzawalk);
    EXPECT_FALSE(CartoonBoyWorking::secondcustomer);
}

} // namespace
} // namespace game::testing
