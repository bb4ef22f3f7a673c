/*
 * Lets the van touch goals, traffic, pedestrians and walls, or presses its get-out button, and
 * checks lives, timers, cameras and controls. A contact is judged twice: the tag decides whether
 * it costs a life, the name decides what else happens. Reaching a goal or getting out puts the boy
 * on foot and LevelStart::count back to 1, while a pedestrian or the fifth lost life starts the
 * failure sequence. Timed checks add the frames already used by a contact to the time measured
 * after it.
 */
#include "VanLevel.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/physics/RigidBody.hpp"
#include "pizza/CartoonBoyWorking.hpp"
#include "pizza/CharterScript.hpp"
#include "pizza/PizzaCarWorking.hpp"
#include "shell/LevelStart.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace game::testing {
namespace {

constexpr const char* kFailedCalls = "Interstitial is not ready yet"; // written by every end dialog here

class VanTest : public ::testing::Test {
protected:
    // The count has to agree with how the level was loaded: 2 when the player starts in the van, 1
    // when he starts on foot.
    void start(int scene, bool drivingStart) {
        level.load(world, scene, drivingStart);
        LevelStart::count = drivingStart ? 2 : 1;
        world.frames(1);
    }
    int vibrations() { return dynamic_cast<engine::RecordingVibrator&>(world.services.vibrator()).count(); }
    int stoppedTraffic() const {
        int n = 0;
        for (engine::GameObject* car : level.traffic) n += level.following(car) ? 0 : 1;
        return n;
    }
    // Compares position and rotation with small tolerances. The dot product of two unit
    // quaternions is the cosine of half the angle between them, so 0.9999 allows about 1.6
    // degrees.
    bool at(engine::GameObject* o, const engine::GameObject* marker) const {
        return glm::distance(o->transform().position(), marker->transform().position()) < 1e-4f &&
               glm::dot(o->transform().rotation(), marker->transform().rotation()) > 0.9999f;
    }
    PizzaWorld world;
    VanLevel level;
};

// What one contact of the van did.
enum class Effect { None, FirstGoal, SecondGoal, Pedestrian };

// The cost and the effect are separate columns because they are independent: a wall costs a life
// without effect, a goal has an effect without cost, and a pedestrian has both.
struct ContactCase {
    const char* what;
    // Takes the level as an argument because the table exists before any level is loaded; each row
    // changes the object's tag, name or visibility just before the contact.
    std::function<engine::GameObject*(VanLevel&)> touched; // sets the object up and returns it
    bool costsLife;
    Effect effect;
};

const ContactCase kContactCases[] = {
    {"an object tagged Ground", [](VanLevel& l) { l.wall->setTag("Ground"); return l.wall; }, false, Effect::None},
    {"the goal Destination tagged Destination", [](VanLevel& l) { return l.destination; }, false, Effect::FirstGoal},
    {"the boy", [](VanLevel& l) { return l.boy; }, false, Effect::None},
    {"an untagged wall", [](VanLevel& l) { return l.wall; }, true, Effect::None},
    // The name makes the arrival, the tag the cost.
    {"an untagged object named Destination", [](VanLevel& l) { l.destination->setTag("Untagged"); return l.destination; },
     true, Effect::FirstGoal},
    {"the second goal Destination (2)", [](VanLevel& l) { l.destinationB->setActive(true); return l.destinationB; },
     false, Effect::SecondGoal},
    {"another object tagged Destination", [](VanLevel& l) { l.wall->setTag("Destination"); return l.wall; }, false,
     Effect::None},
    {"a pedestrian", [](VanLevel& l) { return l.pedestrian; }, true, Effect::Pedestrian},
    {"a car whose name is in no row", [](VanLevel& l) { l.wall->setName("Car Green"); return l.wall; }, true,
     Effect::None},
};

TEST_F(VanTest, ContactsCostALifeByTagAndActByName) {
    for (const ContactCase& c : kContactCases) {
        SCOPED_TRACE(c.what);
        // Lives, stopped followers and hidden goals would carry over from row to row, so each row
        // gets its own world.
        PizzaWorld fresh;
        VanLevel l;
        l.load(fresh, 4, true);
        LevelStart::count = 2;
        fresh.frames(1);
        engine::GameObject* touched = c.touched(l);
        fresh.contact(*l.van, *touched);

        const int lives = l.vanLogic().lifecount;
        EXPECT_EQ(lives, c.costsLife ? 1 : 0);
        // Each lost life comes with exactly one vibration and one log line, so both must equal the
        // number of lives lost.
        EXPECT_EQ(dynamic_cast<engine::RecordingVibrator&>(fresh.services.vibrator()).count(), lives);
        EXPECT_EQ(fresh.logCount("Car is Hitting with some Objects"), lives);
        EXPECT_EQ(!l.destination->activeSelf(), c.effect == Effect::FirstGoal);
        // The load cleared the flag, so it can be true only if this contact handed over the second
        // pizza.
        EXPECT_EQ(c.effect == Effect::SecondGoal, CartoonBoyWorking::pizzawalk);
        EXPECT_EQ(!l.following(l.pedestrian), c.effect == Effect::Pedestrian);
        EXPECT_EQ(l.clipOf(l.pedestrian) == "death", c.effect == Effect::Pedestrian);
        // No row touches a traffic car, so the whole traffic must keep driving, even in the row
        // that borrows a car's name.
        for (engine::GameObject* car : l.traffic) EXPECT_TRUE(l.following(car)) << car->name();
        const bool onFoot = c.effect == Effect::FirstGoal || c.effect == Effect::SecondGoal;
        // Either goal parks the van and puts the boy on foot; any other contact leaves the player
        // driving.
        EXPECT_EQ(LevelStart::count, onFoot ? 1 : 2);
        EXPECT_EQ(l.kinematic(), onFoot);
    }
}

TEST_F(VanTest, EachTrafficCarStopsAndItsFieldDrivesOnFiveSecondsLater) {
    for (std::size_t row = 0; row < kTrafficNames.size(); ++row) {
        SCOPED_TRACE(kTrafficNames[row]);
        PizzaWorld fresh;
        VanLevel l;
        l.load(fresh, 8, true);
        fresh.frames(1);
        engine::GameObject* car = l.traffic[row];
        // Read before the contact, so the car may not move even in the frame of the contact
        // itself.
        const engine::Vec3 stoppedAt = car->transform().position();
        fresh.contact(*l.van, *car);

        EXPECT_EQ(l.vanLogic().lifecount, 1);
        EXPECT_FALSE(l.following(car));
        // Each name must stop its own car only. A mix-up between two rows would leave the wrong
        // one standing.
        for (engine::GameObject* other : l.traffic) {
            if (other != car) {
                EXPECT_TRUE(l.following(other)) << other->name();
            }
        }
        fresh.seconds(4.9);
        EXPECT_FALSE(l.following(car));
        EXPECT_EQ(car->transform().position(), stoppedAt) << "a stopped car stands where it was hit";
        // Waits on from 4.9 s, so about 0.1 s more is expected.
        const double restart = fresh.secondsUntil([&] { return l.following(car); }, 1.0);
        EXPECT_NEAR(4.9 + restart, 5.0, 2 * kFrame);
    }
}

TEST_F(VanTest, TheFieldNotTheTouchedCarIsStartedAgain) {
    start(6, true);
    // tc4 wired to another car: the hit car stays stopped, the field's car is (re-)enabled.
    level.vanLogic().tc4 = level.traffic[0];
    // Disabled first, as a follower that was already running could not show that it had been
    // started.
    level.traffic[0]->getComponent<CharterScript>()->setEnabled(false);
    world.contact(*level.van, *level.traffic[3]); // "Car Red (1)"
    // Just past the five seconds after which a hit car's field is started again.
    world.seconds(5.1);
    EXPECT_FALSE(level.following(level.traffic[3]));
    EXPECT_TRUE(level.following(level.traffic[0]));
}

// The second hit does not put off the restart: with hits at 0 s and 3 s the car drives on at 5 s,
// not at 8 s.
TEST_F(VanTest, ASecondHitWithinFiveSecondsRestartsFiveSecondsAfterTheFirst) {
    start(4, true);
    engine::GameObject* car = level.traffic[8]; // "Car Red"
    world.contact(*level.van, *car);
    world.seconds(3.0);
    world.contact(*level.van, *car);
    EXPECT_FALSE(level.following(car));
    const double more = world.secondsUntil([&] { return level.following(car); }, 3.0);
    // Three seconds and the frame of the second contact have passed, so just under two seconds
    // should remain.
    EXPECT_NEAR(3.0 + kFrame + more, 5.0, 2 * kFrame);
    EXPECT_EQ(level.vanLogic().lifecount, 2);
}

TEST_F(VanTest, TheFifthHitFailsTheLevelOnce) {
    start(4, true);
    for (int hit = 1; hit <= 4; ++hit) {
        world.contact(*level.van, *level.wall);
        // The icons go from the last to the first: hit 1 hides index 4, hit 2 index 3, and after
        // hit 4 only index 0 is left.
        for (int icon = 0; icon < 5; ++icon)
            EXPECT_EQ(level.lives[static_cast<std::size_t>(icon)]->activeSelf(), icon < 5 - hit) << "after hit " << hit << ", life" << icon + 1;
    }
    // Cleared before the fifth hit, so the count at the end covers only messages from the failure
    // sequence.
    world.log.clear();
    world.contact(*level.van, *level.wall);
    EXPECT_FALSE(level.lives[0]->activeSelf());
    // A frame lasts longer than 0.01 s, so a single one is enough.
    world.frames(1);
    // The controls go 0.01 s after the fifth hit.
    EXPECT_TRUE(level.padsOff());
    EXPECT_FALSE(level.joystick->activeSelf());
    EXPECT_FALSE(level.outofcarbtn->activeSelf());
    EXPECT_FALSE(level.lifes->activeSelf());
    EXPECT_TRUE(level.kinematic());
    world.contact(*level.van, *level.wall); // a sixth hit starts nothing more
    const double shown = world.secondsUntil([&] { return level.failed->activeSelf(); }, 5.0);
    // The time runs from the fifth hit: one frame waited, one used by the sixth contact, and the
    // rest measured here. Were the sixth hit to start the sequence anew, the dialog would come
    // later.
    EXPECT_NEAR(2 * kFrame + shown, 4.01, 2 * kFrame);
    // Long enough for a second sequence, had the sixth hit started one, to write its own message.
    world.seconds(5.0);
    EXPECT_EQ(world.logCount(kFailedCalls), 1);
}

TEST_F(VanTest, TheLivesAreLoggedEveryFrame) {
    start(4, true);
    world.contact(*level.van, *level.wall);
    world.log.clear();
    // The line is written on each frame, not on each change, so ten frames without a contact give
    // ten lines.
    world.frames(10);
    EXPECT_EQ(world.logCount("My Life is 1"), 10);
}

TEST_F(VanTest, HittingAPedestrianSwitchesToTheMainCameraAndFailsAfterFourSeconds) {
    start(10, true);
    EXPECT_FALSE(level.mainCameraOn());
    world.contact(*level.van, *level.pedestrian);
    auto* audio = level.van->getComponent<engine::AudioSource>();
    EXPECT_EQ(audio->clip.name, "hit");
    EXPECT_EQ(audio->oneShotCount(), 1u);
    EXPECT_FALSE(level.carCamera->activeSelf());
    EXPECT_TRUE(level.mainCameraOn());
    EXPECT_FALSE(level.following(level.pedestrian));
    EXPECT_EQ(level.clipOf(level.pedestrian), "death");
    // Only one life is gone, so the failure that follows comes from the pedestrian and not from
    // running out of lives.
    EXPECT_EQ(level.vanLogic().lifecount, 1);
    const double shown = world.secondsUntil([&] { return level.failed->activeSelf(); }, 5.0);
    // The delay matches that of the fifth hit: 4.01 s from the contact, whose own frame is added
    // here.
    EXPECT_NEAR(kFrame + shown, 4.01, 2 * kFrame);
    EXPECT_TRUE(level.padsOff());
    EXPECT_TRUE(level.kinematic());
}

TEST_F(VanTest, ReachingAGoalAtSpeedParksTheVanAndPutsTheBoyOnFoot) {
    start(3, true);
    // The van is moving when it arrives, so leftover speed would carry it off the parking place if
    // it were not made kinematic.
    level.van->getComponent<engine::RigidBody>()->setVelocity({0, 0, 25});
    world.frames(3);
    world.contact(*level.van, *level.destination);
    EXPECT_TRUE(at(level.van, level.parkingref));
    EXPECT_TRUE(level.kinematic());
    EXPECT_TRUE(level.boy->activeSelf());
    EXPECT_TRUE(at(level.boy, level.boypos));
    EXPECT_EQ(LevelStart::count, 1);
    EXPECT_TRUE(level.padsOff());
    EXPECT_TRUE(level.joystick->activeSelf());
    EXPECT_FALSE(level.carCamera->activeSelf());
    EXPECT_TRUE(level.mainCameraOn());
    EXPECT_FALSE(level.lifes->activeSelf());
    EXPECT_FALSE(level.outofcarbtn->activeSelf());
    EXPECT_TRUE(level.destination2->activeSelf());
    EXPECT_FALSE(level.vanArrow->activeSelf());
    // Checked again after a second, since a van that still moved could pass the check made right
    // after the contact.
    world.seconds(1.0);
    EXPECT_TRUE(at(level.van, level.parkingref)) << "a kinematic van stays parked";
}

TEST_F(VanTest, TheSecondGoalHandsTheBoyTheSecondPizza) {
    start(12, true);
    // The boy's second van trigger, which would show this goal, is not played here, so the goal
    // and its arrow are shown by hand.
    level.destinationB->setActive(true);
    level.vanArrow2->setActive(true);
    world.contact(*level.van, *level.destinationB);
    // Each goal has its own parking place, and this must be the second; the boy is put at the same
    // spot for both.
    EXPECT_TRUE(at(level.van, level.parkingref2));
    EXPECT_FALSE(level.destinationB->activeSelf());
    EXPECT_TRUE(CartoonBoyWorking::pizzawalk);
    EXPECT_TRUE(level.pizzabox->activeSelf());
    EXPECT_TRUE(level.destination3->activeSelf());
    EXPECT_FALSE(level.vanArrow2->activeSelf());
    EXPECT_TRUE(at(level.boy, level.boypos));
    EXPECT_EQ(LevelStart::count, 1);
}

// What the get-out button shows and hides, by scene and by whether the first of two
// customers has been served.
struct GetOutCase {
    int scene;
    // Set before the button is pressed. In the two-customer scenes 5, 7 and 12 it tells which leg
    // the player is on.
    bool secondcustomer;
    bool destination2, destination, drivecar;                  // first leg
    bool pizzawalk, pizzabox, destination3, destination4, drivecar1; // second leg
};
// Scene 7 shows the choice: before the first customer destination is hidden and driveCar shown;
// afterwards destinationB is hidden, driveCar1 shown and the pizza given to the boy. Scene 11 with
// the flag set gives the same row as scene 3 without it.
const GetOutCase kGetOutCases[] = {
    // Every goal starts shown, every trigger and the box hidden.
    // scene  2nd    d2    d      drive  walk   box    d3     d4     drive1
    {7, false, true, false, true, false, false, true, true, false},   // before the first customer
    {7, true, true, true, false, true, true, true, false, true},      // after the first customer
    {5, false, true, false, true, false, false, true, true, false},
    {12, true, true, true, false, true, true, true, false, true},
    {3, false, true, false, true, false, false, false, true, false},  // one leg: destination3 hidden
    {11, true, true, false, true, false, false, false, true, false},  // the flag means nothing here
    {13, false, true, true, false, false, false, true, true, false},  // no pizza level: only the get-out steps
};

TEST_F(VanTest, TheGetOutButtonShowsTheGoalOfTheCurrentLeg) {
    for (const GetOutCase& c : kGetOutCases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + (c.secondcustomer ? ", after the first customer" : ""));
        PizzaWorld fresh;
        VanLevel l;
        l.load(fresh, c.scene, true);
        fresh.frames(1);
        LevelStart::count = 2;
        // Every goal shown and every trigger hidden first, so each step shows.
        for (engine::GameObject* o : {l.destination2, l.destination3, l.destination, l.destinationB}) o->setActive(true);
        for (engine::GameObject* o : {l.driveCar, l.driveCar1, l.pizzabox}) o->setActive(false);
        // Has to come after the load, which clears the flag.
        CartoonBoyWorking::secondcustomer = c.secondcustomer;
        // Called directly and checked without running a frame, so all of these changes must be
        // made within the call.
        l.vanLogic().Out_of_car();

        EXPECT_EQ(LevelStart::count, 1);
        EXPECT_TRUE(l.boy->activeSelf());
        EXPECT_TRUE(l.kinematic());
        EXPECT_TRUE(l.padsOff());
        EXPECT_FALSE(l.outofcarbtn->activeSelf());
        EXPECT_FALSE(l.vanArrow->activeSelf());
        EXPECT_FALSE(l.lifes->activeSelf());
        EXPECT_EQ(l.destination2->activeSelf(), c.destination2);
        EXPECT_EQ(l.destination->activeSelf(), c.destination);
        EXPECT_EQ(l.driveCar->activeSelf(), c.drivecar);
        EXPECT_EQ(CartoonBoyWorking::pizzawalk, c.pizzawalk);
        EXPECT_EQ(l.pizzabox->activeSelf(), c.pizzabox);
        EXPECT_EQ(l.destination3->activeSelf(), c.destination3);
        EXPECT_EQ(l.destinationB->activeSelf(), c.destination4);
        EXPECT_EQ(l.driveCar1->activeSelf(), c.drivecar1);
    }
}

TEST_F(VanTest, GettingOutLeavesTheVanWhereItStands) {
    start(9, true);
    // Away from the parking place, because this is the difference from reaching a goal: the button
    // stops the van but must not move it.
    level.van->transform().setPosition({40, 1, 40});
    // Gives the physics a frame to take over the new position before the van is made kinematic.
    world.frames(1);
    level.vanLogic().Out_of_car();
    world.frames(1);
    EXPECT_NEAR(glm::distance(level.van->transform().position(), engine::Vec3(40, 1, 40)), 0.0f, 1e-3f);
    EXPECT_TRUE(level.mainCameraOn());
    EXPECT_FALSE(level.carCamera->activeSelf());
}

} // namespace
} // namespace game::testing
